// The settings file: round trip, damaged files, silent failures, and a write that cannot finish.
#include "core/settings_file.h"

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <utility>

#include "core/state.h"
#include "core_fixture.h"

namespace qv::test {
namespace {

class SettingsFileTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        QDir().mkpath(temp_.path() + "/Quorvan");
        S.SettingsPath = temp_.path() + "/Quorvan/Set.Kastrel";
        path_ = S.SettingsPath;
    }
    void Read(const QByteArray& content, bool helpBefore = false) {
        WriteFile(path_, content);
        S.SelMaxFiles = 7;
        S.HelpAtStart = helpBefore;
        S.SkipUndoWarning = true;
        S.LastFolder = QStringLiteral("/before/");
        ReadSettingsFile();
    }
    QString path_;
};

TEST_F(SettingsFileTest, RoundTrip) {
    S.SelMaxFiles = 250;
    S.HelpAtStart = true;
    S.SkipUndoWarning = false;
    S.LastFolder = QStringLiteral("/home/mira/Photos, 2024/");
    WriteSettingsFile();
    EXPECT_EQ(ReadFile(path_), QByteArray("\"250\"\r\n\"1\"\r\n\"0\"\r\n\"/home/mira/Photos, 2024/\"\r\n"));

    ResetState();
    S.SettingsPath = path_;
    ReadSettingsFile();
    EXPECT_EQ(S.SelMaxFiles, 250);
    EXPECT_TRUE(S.HelpAtStart);
    EXPECT_FALSE(S.SkipUndoWarning);
    EXPECT_EQ(S.LastFolder, "/home/mira/Photos, 2024/");
    EXPECT_FALSE(QFile::exists(path_ + ".new"));
}

TEST_F(SettingsFileTest, LineValues) {
    Read("\"0\"\r\n\"\"\r\n\"yes\"\r\n\"\"\r\n");
    EXPECT_EQ(S.SelMaxFiles, 0);     // no maximum, not the default
    EXPECT_FALSE(S.HelpAtStart);     // empty reads as "0"
    EXPECT_TRUE(S.SkipUndoWarning);  // anything but "0" is True
    EXPECT_EQ(S.LastFolder, "");

    Read("\"\"\r\n\"yes\"\r\n\"0\"\r\n\"/srv/x/\"\r\n");
    EXPECT_EQ(S.SelMaxFiles, 100);
    EXPECT_TRUE(S.HelpAtStart);
    EXPECT_FALSE(S.SkipUndoWarning);
    EXPECT_EQ(S.LastFolder, "/srv/x/");
}

// A hand-edited maximum with a fraction is rounded as the runtime's Integer conversion rounds it,
// not taken for a damaged file.
TEST_F(SettingsFileTest, AFractionOnTheFirstLineIsRounded) {
    const std::pair<const char*, int> cases[] = {{"1.5", 2},   {"2.5", 2},         {"7.49", 7},
                                                 {" 12 ", 12}, {"32767.4", 32767}, {"-0.4", 0}};
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        Read(QByteArray("\"") + line + "\"\r\n\"1\"\r\n\"1\"\r\n\"/srv/x/\"\r\n");
        EXPECT_EQ(S.SelMaxFiles, expected);
        EXPECT_TRUE(S.SkipUndoWarning);
        EXPECT_EQ(S.LastFolder, "/srv/x/");
    }
}

TEST_F(SettingsFileTest, DamagedFilesGiveTheErrorDefaults) {
    for (const QByteArray& content :
         {QByteArray("\"40000\"\r\n\"1\"\r\n\"1\"\r\n\"/srv/x/\"\r\n"),
          QByteArray("\"12\"\r\n\"1\"\r\n\"1\"\r\n"),
          QByteArray("\"many\"\r\n\"1\"\r\n\"1\"\r\n\"/srv/x/\"\r\n"), QByteArray(""),
          QByteArray("\"32767.5\"\r\n\"1\"\r\n\"1\"\r\n\"/srv/x/\"\r\n"),
          QByteArray("\"-3\"\r\n\"1\"\r\n\"1\"\r\n\"/srv/x/\"\r\n"),
          QByteArray("\"nan\"\r\n\"1\"\r\n\"1\"\r\n\"/srv/x/\"\r\n"),
          QByteArray("\"inf\"\r\n\"1\"\r\n\"1\"\r\n\"/srv/x/\"\r\n"),
          QByteArray("\"1.5.2\"\r\n\"1\"\r\n\"1\"\r\n\"/srv/x/\"\r\n")}) {
        SCOPED_TRACE(content.toStdString());
        Read(content, true);
        EXPECT_EQ(S.SelMaxFiles, 100);
        EXPECT_FALSE(S.SkipUndoWarning);
        EXPECT_EQ(S.LastFolder, "");
        EXPECT_TRUE(S.HelpAtStart);  // not touched by the error path
    }
    QFile::remove(path_);
    S.HelpAtStart = true;
    ReadSettingsFile();  // no file
    EXPECT_EQ(S.SelMaxFiles, 100);
    EXPECT_TRUE(S.HelpAtStart);
}

TEST_F(SettingsFileTest, FolderThatCannotBeQuotedIsNotRemembered) {
    S.SelMaxFiles = 5;
    S.LastFolder = QStringLiteral("/home/a \"quoted\" name/");
    WriteSettingsFile();
    EXPECT_EQ(ReadFile(path_), QByteArray("\"5\"\r\n\"0\"\r\n\"0\"\r\n\"\"\r\n"));
    S.LastFolder = QStringLiteral("/home/two\nlines/");
    S.SelMaxFiles = 6;
    WriteSettingsFile();
    EXPECT_EQ(ReadFile(path_), QByteArray("\"6\"\r\n\"0\"\r\n\"0\"\r\n\"\"\r\n"));
    ReadSettingsFile();
    EXPECT_EQ(S.SelMaxFiles, 6);
}

TEST_F(SettingsFileTest, WriteWithoutTheFolderFailsSilently) {
    QDir(temp_.path() + "/Quorvan").removeRecursively();
    S.SelMaxFiles = 9;
    WriteSettingsFile();
    EXPECT_FALSE(QFile::exists(path_));
    ReadSettingsFile();
    EXPECT_EQ(S.SelMaxFiles, 100);
}

TEST_F(SettingsFileTest, AWriteThatCannotFinishKeepsTheOldFile) {
    const QByteArray old("\"42\"\r\n\"1\"\r\n\"1\"\r\n\"/srv/old/\"\r\n");
    WriteFile(path_, old);
    // The new contents cannot be put down in full (as on a full disk): the old file must stay whole,
    // and nothing of the write is left beside it.
    {
        struct rlimit before {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = before;
        small.rlim_cur = 8;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        S.SelMaxFiles = 3;
        S.LastFolder = QStringLiteral("/srv/new/");
        WriteSettingsFile();
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldSignal);
    }
    EXPECT_EQ(ReadFile(path_), old);
    EXPECT_EQ(
        QDir(temp_.path() + "/Quorvan").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"Set.Kastrel"});

    // Debris an earlier version left at its fixed name beside the file does not matter to the next
    // read or write.
    WriteFile(path_ + ".new", "\"1");
    ReadSettingsFile();
    EXPECT_EQ(S.SelMaxFiles, 42);
    EXPECT_EQ(S.LastFolder, "/srv/old/");
    S.SelMaxFiles = 3;
    WriteSettingsFile();
    ReadSettingsFile();
    EXPECT_EQ(S.SelMaxFiles, 3);
}

// A link planted beside the file or at its name is never written through: the settings are put in
// place as a file of their own, and what a link points at stays as it was.
TEST_F(SettingsFileTest, APlantedLinkIsNotWrittenThrough) {
    const QByteArray theirs("someone else's file\n");
    const QString elsewhere = temp_.path() + "/elsewhere";
    for (const QString& planted : {path_ + ".new", path_}) {
        SCOPED_TRACE(planted.toStdString());
        QFile::remove(path_);
        QFile::remove(path_ + ".new");
        WriteFile(elsewhere, theirs);
        ASSERT_TRUE(QFile::link(elsewhere, planted));
        S.SelMaxFiles = 8;
        S.HelpAtStart = true;
        S.SkipUndoWarning = false;
        S.LastFolder = QStringLiteral("/srv/w/");
        WriteSettingsFile();
        EXPECT_EQ(ReadFile(elsewhere), theirs);
        EXPECT_FALSE(QFileInfo(path_).isSymLink());
        EXPECT_EQ(ReadFile(path_), QByteArray("\"8\"\r\n\"1\"\r\n\"0\"\r\n\"/srv/w/\"\r\n"));
    }
}

}  // namespace
}  // namespace qv::test
