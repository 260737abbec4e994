// Renders the program's drawings once, at build time, for a screen of the usual pixel density: each
// X.svg becomes X.px, its pixels as the drawing is read at start (premultiplied ARGB, 32 bits each,
// after a header of a tag, the width and the height), and drawn.qrc lists them under ":/drawn/".
// Usage: render_drawings OUT_FOLDER DRAWING.svg...
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT_FOLDER DRAWING.svg...\n", argv[0]);
        return 2;
    }
    const QString out = QFile::decodeName(argv[1]);
    QDir().mkpath(out);
    QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/drawn\">\n";
    for (int i = 2; i < argc; ++i) {
        const QString svg = QFile::decodeName(argv[i]);
        // As the program reads a drawing for a screen of pixel density 1.
        QImageReader reader(svg);
        reader.setAutoTransform(true);
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            std::fprintf(stderr, "cannot render %s: %s\n", argv[i], qPrintable(reader.errorString()));
            return 1;
        }
        const QString name = QFileInfo(svg).completeBaseName() + QStringLiteral(".px");
        QByteArray bytes("QVDRAWN1");
        char size[8];
        qToLittleEndian<quint32>(static_cast<quint32>(image.width()), size);
        qToLittleEndian<quint32>(static_cast<quint32>(image.height()), size + 4);
        bytes.append(size, sizeof size);
        for (int y = 0; y < image.height(); ++y)
            bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
        QFile file(out + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        qrc += "    <file>" + QFile::encodeName(name) + "</file>\n";
    }
    qrc += "</qresource>\n</RCC>\n";
    QFile list(out + QStringLiteral("/drawn.qrc"));
    if (!list.open(QIODevice::WriteOnly) || list.write(qrc) != qrc.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(list.fileName()));
        return 1;
    }
    return 0;
}
