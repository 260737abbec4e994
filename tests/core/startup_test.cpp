// Start-up as a whole, through Main with fake screen, system folder, settings store and exit, and
// a real temporary program folder.
#include "core/startup.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include "core/family.h"
#include "core/state.h"
#include "core_fixture.h"
#include "mainwindow/frm_but.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/frm_move.h"

namespace qv::test {
namespace {

// Each test gets a program folder below the temporary directory that holds a file named quorvan
// and an empty Quorvan subfolder for the settings file. prog_ keeps its trailing slash, so prog_ +
// "Quorvan/Set.Kastrel" joins without a separator, and tests compare WorkPath, DestPath and
// ProgFolder against prog_ exactly.
class StartupTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        UseProgramFolder(temp_.path() + "/prog/");
    }
    // Moving the program means three things must agree: the files on disk, the fake system's
    // programFolder and the process's current directory. Tests that need another location call
    // this again after SetUp, and prog_ is overwritten.
    void UseProgramFolder(const QString& folder) {
        prog_ = folder;
        WriteFile(prog_ + "quorvan", "program");
        QDir().mkpath(prog_ + "Quorvan");
        system_->programFolder = prog_;
        QDir::setCurrent(prog_);
    }
    QString prog_;
};

// Both checks would refuse here: the system folder is a parent of the program folder, and the
// width is one twip short. Exactly one box appears, and it is the screen box, so the screen check
// runs first and ends the program before the system-folder check is reached.
TEST_F(StartupTest, ScreenIsRefusedBeforeTheSystemFolder) {
    system_->systemFolder = temp_.path() + "/";  // the program lies below it
    system_->screenWidthTwips = 11499;
    ModalScript script;
    std::vector<BoxSeen> seen;
    script.expect(kMessageBox, Box(seen, PressOK));
    // A refusal ends the run by throwing ProgramEnded, before the main form is loaded.
    EXPECT_THROW(Main(), ProgramEnded);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].text.startsWith("To run the Program Screen Resolution"));
    EXPECT_FALSE(frmMain().Loaded());
}

// 11500 by 8500 twips are inclusive minimums for width and height. Each dimension alone, one twip
// under its limit (11499 or 8499), is enough to refuse the start.
TEST_F(StartupTest, ScreenLimitsInTwips) {
    // A named user with a settings file: an accepted start shows no box at all.
    store_->SaveSetting("Holvent", "NidraBhanga", "NickName", "Mira");
    WriteFile(prog_ + "Quorvan/Set.Kastrel", "\"100\"\r\n\"0\"\r\n\"0\"\r\n\"\"\r\n");
    for (auto [w, h, ok] :
         {std::tuple{11500, 8500, true}, std::tuple{11499, 8500, false}, std::tuple{11500, 8499, false}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // Each case unloads every form, resets the state and clears endCode. Without this, a
        // refused start would leave its exit code behind, and the accepted case could not show
        // that no exit code was set.
        UnloadEveryForm();
        ResetState();
        system_->screenWidthTwips = w;
        system_->screenHeightTwips = h;
        system_->endCode.reset();
        ModalScript script;
        std::vector<BoxSeen> seen;
        if (ok) {
            EXPECT_NO_THROW(Main());
            EXPECT_TRUE(frmMain().Visible());
            EXPECT_FALSE(system_->endCode.has_value());
        } else {
            script.expect(kMessageBox, Box(seen, PressOK));
            EXPECT_THROW(Main(), ProgramEnded);
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_TRUE(seen[0].text.startsWith("To run the Program Screen Resolution"));
            EXPECT_FALSE(frmMain().Loaded());
        }
    }
}

// Three starts in turn: inside the system folder, in a sibling folder with a similar name, and
// with no system folder configured.
TEST_F(StartupTest, SystemFolderAndItsSiblings) {
    // Inside the system folder: refused.
    system_->systemFolder = temp_.path() + "/sys";
    UseProgramFolder(temp_.path() + "/sys/prog/");
    {
        ModalScript script;
        std::vector<BoxSeen> seen;
        script.expect(kMessageBox, Box(seen, PressOK));
        EXPECT_THROW(Main(), ProgramEnded);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].text.startsWith("The Program will not run from inside System Folder."));
        EXPECT_FALSE(frmMain().Loaded());
    }
    // A sibling whose name only begins like the system folder: accepted.
    UnloadEveryForm();
    ResetState();
    store_->SaveSetting("Holvent", "NidraBhanga", "NickName", "Mira");
    // "/sys" is a string prefix of "/sysextra/", yet the start is accepted. The containment test
    // therefore works on whole folder names, not raw string prefixes.
    UseProgramFolder(temp_.path() + "/sysextra/");
    WriteFile(prog_ + "Quorvan/Set.Kastrel", "\"100\"\r\n\"0\"\r\n\"0\"\r\n\"\"\r\n");
    {
        ModalScript script;
        EXPECT_NO_THROW(Main());
        EXPECT_TRUE(frmMain().Visible());
        EXPECT_EQ(S.ProgFolder, prog_);
    }
    // No system folder at all protects nothing: not the start, not a folder change.
    UnloadEveryForm();
    ResetState();
    // An empty system folder turns off both the start check and the folder-change check that
    // follow.
    system_->systemFolder = QString();
    UseProgramFolder(temp_.path() + "/sys/prog/");
    WriteFile(prog_ + "Quorvan/Set.Kastrel", "\"100\"\r\n\"0\"\r\n\"0\"\r\n\"\"\r\n");
    ModalScript script;
    EXPECT_NO_THROW(Main());
    EXPECT_TRUE(frmMain().Visible());
    // Browsing into what would be the system folder is allowed. WorkInSystemFolder stays false,
    // and a count of zero shows that no box was raised on the way.
    frmMain().Dir1->SetPath(temp_.path() + "/sys");
    EXPECT_EQ(frmMain().Dir1->Path(), temp_.path() + "/sys");
    EXPECT_FALSE(S.WorkInSystemFolder);
    EXPECT_EQ(script.count(), 0);
}

// With acquireResult false, the fake single-instance lock fails. The lock is asked for once, under
// the name Quorvan, and the program ends with an exit code before any of the three forms loads.
TEST_F(StartupTest, SecondInstanceHandsOver) {
    instance_->acquireResult = false;
    ModalScript script;
    EXPECT_THROW(Main(), ProgramEnded);
    EXPECT_EQ(instance_->acquired, QStringList{"Quorvan"});
    // Ends before loading any form.
    EXPECT_FALSE(frmBut().Loaded());
    EXPECT_FALSE(frmMove().Loaded());
    EXPECT_FALSE(frmMain().Loaded());
    EXPECT_TRUE(system_->endCode.has_value());
}

// No nickname is stored and there is no settings file, so this is a first start. The day of month
// feeds the family marker checked below. The two boxes must come in this order: the name box while
// the main window is still hidden, then the help box after the window is shown and
// StartUpInProgress has cleared.
TEST_F(StartupTest, FirstStartAsksTheNameThenShowsTheWindowThenTheFirstStartMessage) {
    system_->dayOfMonth = 25;
    ModalScript script;
    std::vector<BoxSeen> seen;
    script
        .expect(kMessageBox, Box(seen,
                                 [](FrmMessage& f) {
                                     EXPECT_FALSE(frmMain().Visible());
                                     // Typing into TextInput0 and pressing OK is what stores the
                                     // nickname that is read back from the store afterwards.
                                     f.TextInput0->UserTypes(QStringLiteral("Mira"));
                                     PressOK(f);
                                 }))
        .expect(kMessageBox, Box(seen, [](FrmMessage& f) {
                    EXPECT_TRUE(frmMain().Visible());
                    EXPECT_FALSE(S.StartUpInProgress);
                    PressOK(f);
                }));
    Main();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].head, "Your Name Please");
    EXPECT_TRUE(seen[1].text.startsWith("You can set the Program in Review Mode"));
    // The box is named as the Options panel shows it.
    EXPECT_TRUE(seen[1].text.endsWith("check the 'Show Little Help From Start Of Program' box."));
    EXPECT_EQ(seen[1].caption, "Message For - Mira");
    EXPECT_EQ(store_->GetSetting("Holvent", "NidraBhanga", "NickName"), "Mira");
    // Registered in the family records.
    EXPECT_EQ(store_->GetSetting("Holvent", "GuruNaam", "EkaaGuru"), "Quorvan");
    EXPECT_EQ(store_->GetSetting("Holvent", "GuruGhar", "EkaaGuru"), prog_);
    // The marker is built from the dayOfMonth of 25 set at the top of the test.
    EXPECT_EQ(store_->GetSetting("Holvent", "NidraGavir", "AnekGuru"), FamilyMarker(0, 25));
    // Defaults, and the work folder is the program folder.
    EXPECT_EQ(S.SelMaxFiles, 100);
    // First-start defaults: SelMaxFiles 100 and this OptionsCode. Compare this with the code read
    // on a later start with both flags set.
    EXPECT_EQ(S.OptionsCode, 3);
    EXPECT_FALSE(S.FirstStart);
    EXPECT_EQ(S.WorkPath, prog_);
    EXPECT_EQ(S.DestPath, prog_);
    EXPECT_EQ(S.SettingsPath, prog_ + "Quorvan/Set.Kastrel");
    EXPECT_EQ(frmMain().LabelSpaceFree->Caption(), S.DestSpaceCaption);
    EXPECT_TRUE(S.DestSpaceCaption.startsWith("Drive " + S.MoveDriveLetter + " : Space Available : "));
    EXPECT_TRUE(S.DestSpaceCaption.endsWith(" KB"));
    EXPECT_GT(S.DestFreeKB, 0);
    // Start-up writes no settings file. The next test shows the close writing it.
    EXPECT_FALSE(QFile::exists(S.SettingsPath));  // written at close only
}

// The folder line is stored without a trailing slash. WorkPath gets the slash appended, while Dir1
// shows the path without it.
TEST_F(StartupTest, LaterStartReadsTheSettingsAndCloseWritesThem) {
    const QString work = temp_.path() + "/work";
    QDir().mkpath(work);
    store_->SaveSetting("Holvent", "NidraBhanga", "NickName", "Amblet");
    WriteFile(prog_ + "Quorvan/Set.Kastrel", ("\"7\"\r\n\"1\"\r\n\"1\"\r\n\"" + work + "\"\r\n").toUtf8());
    ModalScript script;
    std::vector<BoxSeen> seen;  // no box at all
    Main();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(S.SelMaxFiles, 7);
    EXPECT_TRUE(S.HelpAtStart);
    EXPECT_TRUE(S.SkipUndoWarning);
    // After start-up the pending code equals the committed one. It differs from the first-start
    // value because both flag lines read as 1.
    EXPECT_EQ(S.OptionsCode, 163);
    EXPECT_EQ(S.OptionsCodePending, 163);
    EXPECT_EQ(S.WorkPath, work + "/");
    EXPECT_EQ(frmMain().Dir1->Path(), work);

    // The value is changed after start so that the file written at close is shown to hold current
    // values (12), not the 7 that was read. The folder line goes back exactly as it was read.
    S.SelMaxFiles = 12;
    frmMain().UserCloses();
    EXPECT_FALSE(frmMain().Loaded());
    EXPECT_EQ(ReadFile(prog_ + "Quorvan/Set.Kastrel"),
              ("\"12\"\r\n\"1\"\r\n\"1\"\r\n\"" + work + "\"\r\n").toUtf8());
}

// The help was the first to read a damaged records file and set it aside: Quorvan's next start
// names the kept file once, before it asks the name again; the start after that names it no more.
TEST_F(StartupTest, ARecordsFileTheHelpSetAsideIsNamedOnceBeforeTheNameIsAsked) {
    const QString config = temp_.path() + "/config";
    // The real records file, in a configuration folder of the test's own.
    struct ConfigFolder {
        // The variable's old value and whether it was set at all are captured before the
        // constructor changes it. The destructor then restores it, or unsets it if it was absent,
        // so later tests see the original environment.
        QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        bool had = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        explicit ConfigFolder(const QString& path) { qputenv("XDG_CONFIG_HOME", QFile::encodeName(path)); }
        ~ConfigFolder() { had ? qputenv("XDG_CONFIG_HOME", saved) : qunsetenv("XDG_CONFIG_HOME"); }
    } configFolder(config);
    // The fake store is swapped for the ini-backed one so that Main reads the real file under the
    // redirected configuration folder.
    services_.setSettings(makeIniSettingsStore());
    // The test's damaged records content is given with an explicit byte length.
    WriteFile(config + "/Holvent.ini", QByteArray("[NidraBhanga\n\x01=\xff\n[[", 17));
    WriteFile(prog_ + "Quorvan/Set.Kastrel", "\"7\"\r\n\"0\"\r\n\"0\"\r\n\"\"\r\n");
    {
        // The help's start: it reads the records first, tells its user and leaves the note.
        auto help = makeIniSettingsStore();
        // The help's store reads the file first, gets an empty value and a notice, and leaves the
        // note. Its scope closes, destroying that store, before Main runs.
        EXPECT_EQ(help->GetSetting("Holvent", "NidraGavir", "AnekGuru"), "");
        ASSERT_FALSE(help->TakeNotice().isEmpty());
        help->LeaveNotice("Holvent");
    }

    std::vector<BoxSeen> seen;
    {
        ModalScript script;
        // Two boxes are expected in order: the notice about the kept file is dismissed with OK,
        // then the name box is filled in.
        script.expect(kMessageBox, Box(seen, PressOK)).expect(kMessageBox, Box(seen, [](FrmMessage& f) {
                                                                  f.TextInput0->UserTypes(
                                                                      QStringLiteral("Mira"));
                                                                  PressOK(f);
                                                              }));
        Main();
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].text.contains("Your user name or picture could not be read"))
        << seen[0].text.toStdString();
    // The message gives the full path of the kept copy, with its .damaged suffix, and offers no
    // address to report to.
    EXPECT_TRUE(seen[0].text.contains("It is kept as " + config + "/Holvent.ini.damaged,"))
        << seen[0].text.toStdString();
    EXPECT_FALSE(seen[0].text.contains("report it to")) << seen[0].text.toStdString();
    EXPECT_EQ(seen[1].head, "Your Name Please");
    frmMain().UserCloses();

    // Second start: the state is reset and the current folder restored. An empty script count
    // proves the notice is not shown again, the stored name reads back, and the kept copy is still
    // on disk.
    UnloadEveryForm();
    ResetState();
    QDir::setCurrent(prog_);
    ModalScript none;
    Main();
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(S.UserName, "Mira");
    EXPECT_TRUE(QFile::exists(config + "/Holvent.ini.damaged"));
}

// Start-up only marks the folder dialog for loading. Every value it used to take from the dialog's
// load is checked as already present, and then the first frmMove() call builds the dialog.
TEST_F(StartupTest, TheFolderDialogIsBuiltWhenFirstReachedWhereStartUpLeftIt) {
    const QString work = temp_.path() + "/work";
    QDir().mkpath(work + "/inner");
    store_->SaveSetting("Holvent", "NidraBhanga", "NickName", "Amblet");
    WriteFile(prog_ + "Quorvan/Set.Kastrel", ("\"7\"\r\n\"0\"\r\n\"0\"\r\n\"" + work + "\"\r\n").toUtf8());
    ModalScript script;
    Main();
    ASSERT_TRUE(frmMain().Visible());
    EXPECT_FALSE(frmMoveAsIs().Loaded()) << "the first window does not wait for the folder dialog";
    EXPECT_TRUE(frmMoveAsIs().LoadPending());
    // What start-up took from the dialog's load it has without it.
    EXPECT_EQ(S.StartFolder, prog_);
    EXPECT_EQ(S.ProgPathUpper, prog_);
    ASSERT_FALSE(S.FolderHistory.isEmpty());
    // The history entry is the program folder without its trailing slash.
    EXPECT_EQ(S.FolderHistory.first(), WithoutTrailingSlash(prog_));
    EXPECT_FALSE(S.StartDriveRoot.isEmpty());
    EXPECT_EQ(S.MoveLastPath, work);
    EXPECT_TRUE(S.DestSpaceCaption.startsWith("Drive " + S.MoveDriveLetter + " : Space Available : "));

    // Reaching frmMove() loads the dialog. It opens on the work folder from the settings file,
    // shows the same space caption and faces, and leaves the start values unchanged.
    FrmMove& d = frmMove();
    ASSERT_TRUE(d.Loaded());
    EXPECT_EQ(d.Dir1->Path(), work) << "on the work folder, as start-up left it";
    EXPECT_EQ(d.LabelMoveSpaceFree->Caption(), S.DestSpaceCaption);
    EXPECT_FALSE(d.CommandActionMoveOK->GetPicture().IsEmpty()) << "with its faces";
    EXPECT_EQ(S.StartFolder, prog_) << "its load changes no start value";
    EXPECT_EQ(S.FolderHistory.first(), WithoutTrailingSlash(prog_));
}

TEST_F(StartupTest, RememberedFolderThatIsGoneStartsInTheProgramFolder) {
    store_->SaveSetting("Holvent", "NidraBhanga", "NickName", "Mira");
    WriteFile(prog_ + "Quorvan/Set.Kastrel",
              ("\"100\"\r\n\"0\"\r\n\"0\"\r\n\"" + temp_.path() + "/gone/\"\r\n").toUtf8());
    ModalScript script;
    Main();
    // The remembered folder no longer exists, so work falls back to prog_, and LastFolder is
    // emptied rather than left pointing at the missing path.
    EXPECT_EQ(S.WorkPath, prog_);
    // The program folder itself is never remembered.
    EXPECT_EQ(S.LastFolder, "");
}

TEST_F(StartupTest, MainWindowAfterStartUpIsDrawn) {
    store_->SaveSetting("Holvent", "NidraBhanga", "NickName", "Mira");
    WriteFile(prog_ + "Quorvan/Set.Kastrel", "\"100\"\r\n\"0\"\r\n\"0\"\r\n\"\"\r\n");
    ModalScript script;
    Main();
    ASSERT_TRUE(frmMain().Visible());
    EXPECT_FALSE(frmMain().Caption().isEmpty());
    const QString png = temp_.filePath("frmMain.png");
    // The main window is saved as a PNG in the temporary folder, then checked to be larger than
    // 100 by 100 pixels and not blank.
    ASSERT_TRUE(grabToPng(frmMain(), png));
    const QImage image(png);
    EXPECT_GT(image.width(), 100);
    EXPECT_GT(image.height(), 100);
    EXPECT_FALSE(isBlank(image));
}

}  // namespace
}  // namespace qv::test
