// Shared set-up of the engine tests: real temporary work and destination folders, fresh state, and
// windows that answer every message box at once and note it. No window is loaded.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include "core/message.h"
#include "core/state.h"
#include "engine/selection.h"
#include "platform/services.h"
#include "support/fake_services.h"
#include "support/recording_windows.h"

namespace qv::test {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetState();
        ASSERT_TRUE(work_.isValid());
        ASSERT_TRUE(dest_.isValid());
        services_.useRealFiles();
        services_.useSystem();
        S.WorkPath = WithTrailingSlash(work_.path());
        S.DestPath = WithTrailingSlash(dest_.path());
    }

    void TearDown() override { ResetState(); }

    static void Write(const QString& path, const QByteArray& content) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    static QByteArray Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static QStringList Files(const QString& folder) {
        QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        return names;
    }

    // Work-folder files whose content is their own name.
    void MakeWorkFiles(const QStringList& names) {
        for (const QString& n : names) {
            Write(S.WorkPath + n, n.toUtf8());
        }
    }

    // Selects these files with these new names (full names, split at the last dot).
    static void Select(const QStringList& files, const QStringList& newNames = {}) {
        SelectionTableClear();
        for (int i = 0; i < files.size(); ++i) {
            SelectionTableAppend(files.at(i), i);
            if (i < newNames.size()) {
                SplitFileName(newNames.at(i), S.ComboName[i], S.ComboDot[i], S.ComboExt[i]);
            }
        }
        S.SelectedCount = static_cast<int>(files.size());
        S.HasSelection = files.isEmpty() ? 0 : 1;
        S.NamesToBuild = false;
        S.ConflictCheckDue = true;
    }

    // The work list shows the work folder as the main window would (hidden files not listed, by
    // name) with the table's files selected, and the table's list indexes follow it.
    void ListWorkFolder() {
        const QStringList listed = QDir(S.WorkPath).entryList(QDir::Files, QDir::Name);
        windows.ShowList(FileList::Work, listed, S.ComboFile1);
        for (int i = 0; i < S.ComboFile1.size(); ++i)
            S.ComboIndex[i] = QString::number(listed.indexOf(S.ComboFile1.at(i)));
    }

    static void SetAction(int index) {
        S.ActionIndex = index;
        S.ActionName = ActionAt(index);
    }

    QTemporaryDir work_;
    QTemporaryDir dest_;
    ScopedServices services_;
    RecordingWindows windows;
    ScopedWindows installed{windows};
    QStringList& shown = windows.shown;  // message keys, in the order the boxes came up
    bool& answerCancel = windows.answerCancel;
};

// A FAT image mounted through the user-space driver: a real case-blind file system, where the
// machine has the tools. Unmounted when it goes.
class FatImage {
  public:
    // Mounts it with the driver's `options`; "" when it is mounted at path(), else why it is not.
    QString Mount(const QString& options) {
        const QString mkfs = Find("mkfs.vfat");
        const QString fuse = Find("fusefat");
        const QString unmount = Find("fusermount");
        if (mkfs.isEmpty() || fuse.isEmpty() || unmount.isEmpty() || !QFile::exists("/dev/fuse"))
            return "no FAT image can be mounted here (needs mkfs.vfat, fusefat, fusermount and /dev/fuse)";
        if (!box_.isValid())
            return "no temporary folder for the image";
        const QString image = box_.path() + "/fat.img";
        const QString mountPoint = box_.path() + "/fat";
        QDir().mkpath(mountPoint);
        if (QProcess::execute(mkfs, {"-C", image, "4096"}) != 0 ||
            QProcess::execute(fuse, {"-o", options, image, mountPoint}) != 0)
            return "the FAT image could not be made or mounted here";
        unmount_ = unmount;
        mountPoint_ = mountPoint;
        return {};
    }
    QString path() const { return mountPoint_; }
    ~FatImage() {
        if (!mountPoint_.isEmpty())
            QProcess::execute(unmount_, {"-u", mountPoint_});
    }

  private:
    static QString Find(const char* program) {
        QString p = QStandardPaths::findExecutable(program);
        return p.isEmpty() ? QStandardPaths::findExecutable(program, {"/usr/sbin", "/sbin"}) : p;
    }
    QTemporaryDir box_;
    QString mountPoint_, unmount_;
};

}  // namespace qv::test
