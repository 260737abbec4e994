/*
 * Draws the help program's pictures (button faces, back and continue arrows, a default user
 * picture and whole mock-up frames) into pixmaps, each built once per string id and kept for the
 * rest of the run. Each public function builds an id from its arguments and hands Cached a drawing
 * callback, which runs only on the first request for that id. Frame drawings place boxes and
 * labels relative to the requested size and the painter's font, and FitText shrinks the font until
 * a label fits its box. MainWindow takes its captions in order from MainWindowDrawingLabels, so
 * that list's order and the order of the Box calls must match.
 */
#include "help/pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>
#include <functional>

namespace qv::help {

namespace {

// One function-local map serves every caller, keyed by id; entries are never removed, so each
// distinct id, such as each frame size and font, stays in memory.
Picture Cached(const QString& id, const std::function<QPixmap()>& draw) {
    static QMap<QString, Picture> cache;
    auto it = cache.find(id);
    if (it == cache.end())
        it = cache.insert(id, Picture(draw(), id));
    return it.value();
}

// A 120 by 40 button face: a vertical gradient from top at y 0 to bottom at y 40, in a rounded
// rectangle inset by 1 pixel so the 1.5 pixel edge pen is not clipped at the pixmap border.
QPixmap Face(QColor top, QColor bottom, QColor edge) {
    QPixmap pm(120, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 40);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.setPen(QPen(edge, 1.5));
    p.drawRoundedRect(QRectF(1, 1, 118, 38), 6, 6);
    return pm;
}

// A 48 by 40 arrow as a seven-point polygon: the head's tip at x 4 for back or x 44 for continue,
// with the head at x 24 from y 3 to 37 and the shaft from y 12 to 28.
QPixmap Arrow(bool back, QColor fill) {
    QPixmap pm(48, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF shape;
    if (back)
        shape << QPointF(4, 20) << QPointF(24, 3) << QPointF(24, 12) << QPointF(44, 12) << QPointF(44, 28)
              << QPointF(24, 28) << QPointF(24, 37);
    else
        shape << QPointF(44, 20) << QPointF(24, 3) << QPointF(24, 12) << QPointF(4, 12) << QPointF(4, 28)
              << QPointF(24, 28) << QPointF(24, 37);
    p.setBrush(fill);
    // The outline is the fill darkened by factor 160, so each colour scheme carries its own
    // matching edge.
    p.setPen(QPen(fill.darker(160), 1.5));
    p.drawPolygon(shape);
    return pm;
}

// A label drawn whole in its place: the painter's font, or a smaller one where it would not fit.
void FitText(QPainter& p, const QRectF& r, int flags, const QString& text) {
    // The painter's font is put back afterwards, so callers keep whatever font they set.
    const QFont saved = p.font();
    QFont f = saved;
    // At most 40 shrink steps, each to 93 percent: 0.93 to the 40th is about 0.055, so a 10 point
    // font can end near 0.55 point; after the last step the text is drawn even if it still does
    // not fit.
    for (int i = 0; i < 40; ++i) {
        // Measured in a box as wide as the target and practically unbounded in height, with the
        // vertical alignment bits removed, so the result is the wrapped text's own height, checked
        // next against the target.
        const QRectF need = QFontMetricsF(f).boundingRect(QRectF(0, 0, r.width(), 1e6),
                                                          flags & ~Qt::AlignVertical_Mask, text);
        if (need.width() <= r.width() && need.height() <= r.height())
            break;
        // A font set in pixels reports a point size of -1, so its pixel size is scaled instead,
        // truncated and held at least 1: 12 pixels becomes 11, 2 becomes 1, and 1 stays 1 until
        // the steps run out.
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * 0.93);
        else
            f.setPixelSize(std::max(1, static_cast<int>(f.pixelSize() * 0.93)));
    }
    p.setFont(f);
    p.drawText(r, flags, text);
    p.setFont(saved);
}

// A labelled box of the main window drawing.
void Box(QPainter& p, const QRectF& r, const QString& label, QColor fill = QColor(0xf4, 0xf4, 0xf4)) {
    p.setBrush(fill);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.drawRect(r);
    p.setPen(Qt::black);
    // The label sits 4 pixels inside the sides and 2 inside the top and bottom, so wrapped text
    // does not touch the border.
    FitText(p, r.adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, label);
}

// The title is drawn bold; afterwards the painter keeps the same font with bold turned off.
void Title(QPainter& p, const QRectF& r, const QString& text) {
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    FitText(p, r, Qt::AlignLeft | Qt::AlignVCenter, text);
    f.setBold(false);
    p.setFont(f);
}

void MainWindow(QPainter& p, int w, int h) {
    const QStringList labels = MainWindowDrawingLabels();
    int next = 0;
    // Each call hands out the next caption; QStringList::value gives an empty string past the end,
    // so a Box without a matching caption draws empty.
    const auto label = [&labels, &next] { return labels.value(next++); };
    p.fillRect(0, 0, w, h, QColor(0xe8, 0xec, 0xf2));
    // Rows as tall as the font needs: a button caption may take two lines.
    const double line = QFontMetricsF(p.font()).height();
    // With a 16 pixel line height: title 22, buttons max(28, 38) = 38, so two caption lines fit,
    // and rows max(24, 24) = 24.
    const double titleH = line + 6, buttonH = std::max(28.0, 2 * line + 6), rowH = std::max(24.0, line + 8);
    Title(p, QRectF(10, 4, w - 20, titleH), label());
    constexpr int kButtons = 7;
    // Seven equal slots across the width less the 10 pixel margins; each button is drawn 2 pixels
    // inside its slot on both sides.
    const double bw = (w - 20.0) / kButtons;
    const double buttonTop = 4 + titleH;
    for (int i = 0; i < kButtons; ++i)
        Box(p, QRectF(10 + i * bw + 2, buttonTop, bw - 4, buttonH), label(), QColor(0xd8, 0xe4, 0xf8));
    // Three columns across the width less 40 pixels: margins and gaps of 10 put them at x 10, 20 +
    // colW and 30 + 2 colW; for a width of 640, colW is 200.
    const double top = buttonTop + buttonH + 8, colW = (w - 40) / 3.0;
    const double listH = h * 0.42;
    // The first column's top row is split 36 and 62 percent, with the second box starting at 38
    // percent to leave a gap.
    Box(p, QRectF(10, top, colW * 0.36, rowH), label());
    Box(p, QRectF(10 + colW * 0.38, top, colW * 0.62, rowH), label());
    Box(p, QRectF(10, top + rowH + 6, colW, listH), label());
    // The second column's top row: 72 percent, then a box from 1.74 colW that is 0.26 colW wide,
    // ending flush with the column.
    Box(p, QRectF(20 + colW, top, colW * 0.72, rowH), label());
    Box(p, QRectF(20 + colW * 1.74, top, colW * 0.26, rowH), label(), QColor(0xd8, 0xe4, 0xf8));
    Box(p, QRectF(20 + colW, top + rowH + 6, colW, listH), label());
    // The third column's box runs from the row down through the list, so its height is the row,
    // the 6 pixel gap and the list.
    Box(p, QRectF(30 + 2 * colW, top, colW, listH + rowH + 6), label());
    // The lower band starts 10 pixels below the lists, which end at top + rowH + 6 + listH.
    const double low = top + rowH + 16 + listH;
    Box(p, QRectF(10, low, colW, h - low - 10), label(), QColor(0xfc, 0xf6, 0xe0));
    // The second column's lower area is split 45 and 50 percent, leaving a 5 percent gap between
    // its two boxes.
    Box(p, QRectF(20 + colW, low, colW, (h - low - 10) * 0.45), label());
    Box(p, QRectF(20 + colW, low + (h - low - 10) * 0.5, colW, (h - low - 10) * 0.5), label(),
        QColor(0xd8, 0xf0, 0xd8));
    Box(p, QRectF(30 + 2 * colW, low, colW, h - low - 10), label(), QColor(0xd8, 0xe4, 0xf8));
}

void Lines(QPainter& p, int w, int h, const QString& title, const QStringList& lines) {
    p.fillRect(0, 0, w, h, QColor(0xf6, 0xf8, 0xfb));
    Title(p, QRectF(12, 6, w - 24, 24), title);
    double y = 38;
    // The height below the title is shared evenly among the lines; with 400 pixels and eight lines
    // each gets 44.5. The max with 1 keeps an empty list from dividing by zero.
    const double step = (h - 44.0) / std::max<qsizetype>(1, lines.size());
    for (const QString& line : lines) {
        p.setBrush(QColor(0x3a, 0x6e, 0xa5));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(20, y + step / 2), 3.5, 3.5);
        p.setPen(Qt::black);
        FitText(p, QRectF(32, y, w - 44, step), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, line);
        y += step;
    }
}

void Introduction(QPainter& p, int w, int h) {
    p.fillRect(0, 0, w, h, QColor(0xf6, 0xf8, 0xfb));
    // Two boxes, each 40 percent of the width and half the height, placed 20 pixels in from the
    // left and right edges.
    const QRectF left(20, 40, w * 0.4, h * 0.5), right(w * 0.6 - 20, 40, w * 0.4, h * 0.5);
    Box(p, left,
        QStringLiteral("quorvan\n\nrenames, copies, moves and deletes the files you select, "
                       "and sets their attributes"),
        QColor(0xd8, 0xe4, 0xf8));
    Box(p, right, QStringLiteral("quorvanhelp\n\nexplains Quorvan topic by topic, with working mock-ups"),
        QColor(0xd8, 0xf0, 0xd8));
    p.setPen(QPen(Qt::black, 2));
    const double y = 40 + h * 0.25;
    p.drawLine(QPointF(left.right() + 6, y - 8), QPointF(right.left() - 6, y - 8));
    p.drawLine(QPointF(left.right() + 6, y + 8), QPointF(right.left() - 6, y + 8));
    // The caption sits in the 44 pixels above the upper line, 2 pixels in from each box.
    FitText(p, QRectF(left.right() + 2, y - 56, right.left() - left.right() - 4, 44),
            Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("each starts the other"));
    Box(p, QRectF(20, h * 0.65, w - 40, h * 0.28),
        QStringLiteral("They share only the per-user settings file under ~/.config: the family records "
                       "(where each program lives) and the user name and picture."),
        QColor(0xfc, 0xf6, 0xe0));
}

void OptionsFrame(QPainter& p, int w, int h) {
    p.fillRect(0, 0, w, h, QColor(0xf0, 0xf0, 0xf0));
    Title(p, QRectF(12, 4, w - 24, 22), QStringLiteral("Options"));
    // Five rows, each a label followed by two round choices.
    const QStringList rows = {
        QStringLiteral("Insert position missing"),    QStringLiteral("Replace position missing"),
        QStringLiteral("Remove position missing"),    QStringLiteral("Fewer characters to replace"),
        QStringLiteral("Fewer characters to remove"),
    };
    double y = 32;
    const double rowH = 26;
    for (const QString& r : rows) {
        p.setPen(Qt::black);
        FitText(p, QRectF(14, y, w * 0.34 - 10, rowH), Qt::AlignVCenter, r);
        p.setBrush(Qt::white);
        // The two choices are circles of radius 6 at 37 and 68 percent of the width, with their
        // texts starting 12 pixels to the right.
        p.drawEllipse(QPointF(w * 0.37, y + rowH / 2), 6, 6);
        FitText(p, QRectF(w * 0.37 + 12, y, w * 0.3 - 16, rowH), Qt::AlignVCenter,
                QStringLiteral("Ignore it. Process file as it is."));
        p.drawEllipse(QPointF(w * 0.68, y + rowH / 2), 6, 6);
        FitText(p, QRectF(w * 0.68 + 12, y, w * 0.31 - 14, rowH), Qt::AlignVCenter | Qt::TextWordWrap,
                QStringLiteral("Mark the file"));
        y += rowH;
    }
    // Then three check boxes and three buttons 110 pixels apart, each section after a small gap.
    y += 10;
    for (const QString& c : {QStringLiteral("Allow Working In System Folder"),
                             QStringLiteral("Show Little Help From Start Of Program"),
                             QStringLiteral("Undo Possible? - Do Not Show This Message")}) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(14, y + 7, 12, 12));
        FitText(p, QRectF(34, y, w - 48, rowH), Qt::AlignVCenter, c);
        y += rowH;
    }
    y += 12;
    const QStringList buttons = {QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("Default")};
    for (int i = 0; i < buttons.size(); ++i)
        Box(p, QRectF(14 + i * 110, y, 100, 28), buttons[i], QColor(0xd8, 0xe4, 0xf8));
}

}  // namespace

// Elements 1, 2, 3 and 6 have their own colours and every other value gets the default scheme;
// each element has its own cache id.
Picture ButtonFace(int element) {
    return Cached(QStringLiteral(":help/face-%1").arg(element), [element] {
        switch (element) {
            case 1:
                return Face(QColor(0xa8, 0xbc, 0xd8), QColor(0xd8, 0xe4, 0xf4), QColor(0x30, 0x50, 0x80));
            case 2:
                return Face(QColor(0xe4, 0xe4, 0xe4), QColor(0xcc, 0xcc, 0xcc), QColor(0xa0, 0xa0, 0xa0));
            case 3:
                return Face(QColor(0xff, 0xf0, 0xb0), QColor(0xf0, 0xc8, 0x60), QColor(0x90, 0x70, 0x20));
            case 6:
                return Face(QColor(0xf0, 0xd8, 0xd8), QColor(0xd8, 0xb0, 0xb0), QColor(0x80, 0x40, 0x40));
            default:
                return Face(QColor(0xf4, 0xf8, 0xff), QColor(0xc8, 0xd8, 0xf0), QColor(0x50, 0x70, 0xa0));
        }
    });
}

namespace {
// Element 1 dark blue, 2 grey, and any other value the default blue; back and continue arrows
// share these.
QColor ArrowColour(int element) {
    switch (element) {
        case 1:
            return QColor(0x20, 0x50, 0x90);
        case 2:
            return QColor(0xc0, 0xc0, 0xc0);
        default:
            return QColor(0x40, 0x80, 0xd0);
    }
}
}  // namespace

// Back and continue use separate ids, so both directions of one element are cached side by side.
Picture BackArrow(int element) {
    return Cached(QStringLiteral(":help/back-%1").arg(element),
                  [element] { return Arrow(true, ArrowColour(element)); });
}

Picture ContinueArrow(int element) {
    return Cached(QStringLiteral(":help/continue-%1").arg(element),
                  [element] { return Arrow(false, ArrowColour(element)); });
}

// Nineteen captions in the order MainWindow uses them: the title, seven buttons, then eleven
// boxes, top to bottom within each column from left to right.
QStringList MainWindowDrawingLabels() {
    // The buttons by the captions Quorvan gives them.
    return {QStringLiteral("Quorvan"),
            QStringLiteral("File Selection"),
            QStringLiteral("Action"),
            QStringLiteral("Help"),
            QStringLiteral("Run"),
            QStringLiteral("Rename Criteria"),
            QStringLiteral("Options"),
            QStringLiteral("Quit"),
            QStringLiteral("Drive box"),
            QStringLiteral("Back  Forward  Start"),
            QStringLiteral("Directory box\n(double-click a folder)"),
            QStringLiteral("Selected Files Size / free space"),
            QStringLiteral("File Size"),
            QStringLiteral("File box\n(select the files here)"),
            QStringLiteral("Preview list / panels"),
            QStringLiteral("Rename Criteria summary"),
            QStringLiteral("Reset buttons"),
            QStringLiteral("Preview  |  Rename  |  Cancel  |  Undo"),
            QStringLiteral("Priority  |  Choice  |  Info\n(Little Help shows here)")};
}

Picture FrameDrawing(int frame, int width, int height, const QFont& font) {
    // Frame, size and font all enter the id, so changing any of them produces and caches a new
    // drawing.
    const QString id =
        QStringLiteral(":help/frame-%1-%2x%3-%4").arg(frame).arg(width).arg(height).arg(font.toString());
    return Cached(id, [=] {
        // Drawn at the screen's own pixel density, so that a scaled desktop shows it sharp.
        const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
        QPixmap pm(QSize(width, height) * ratio);
        pm.setDevicePixelRatio(ratio);
        pm.fill(Qt::white);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(font);
        // Frames 1, 2, 6 and 10 have drawings; any other number yields a plain white pixmap, which
        // is cached like the others.
        switch (frame) {
            case 1:
                Introduction(p, width, height);
                break;
            case 2:
                Lines(p, width, height, QStringLiteral("Quorvan : Features"),
                      {QStringLiteral("Actions: Rename, Rename And Copy, Copy And Rename, Move And Rename, "
                                      "Copy, Move, Delete, Set Attribute"),
                       QStringLiteral(
                           "File selection by hand, or by number, string or extension, with files to "
                           "skip and a maximum"),
                       QStringLiteral(
                           "Rename criteria: case, extension, spaces, a character or string, Insert, "
                           "Replace, Remove, auto number or letters"),
                       QStringLiteral("Preview looks for probable conflicts before any file is touched"),
                       QStringLiteral("Undo of the last action (not of Delete)"),
                       QStringLiteral("Review Mode: everything but the final action"),
                       QStringLiteral("Little Help says what to do next"),
                       QStringLiteral("Easy Process for a single file")});
                break;
            case 6:
                MainWindow(p, width, height);
                break;
            case 10:
                OptionsFrame(p, width, height);
                break;
            default:
                break;
        }
        return pm;
    });
}

Picture DefaultUserPicture() {
    // A 64 by 64 silhouette: a head of radius 12 centred at 32, 24, and a body ellipse centred at
    // y 62 that runs past the bottom edge, so only the shoulders show.
    return Cached(QStringLiteral(":help/user-default"), [] {
        QPixmap pm(64, 64);
        pm.fill(QColor(0xe0, 0xe8, 0xf0));
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0x80, 0x98, 0xb8));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(32, 24), 12, 12);
        QPainterPath body;
        body.addEllipse(QPointF(32, 62), 22, 20);
        p.drawPath(body);
        return pm;
    });
}

}  // namespace qv::help
