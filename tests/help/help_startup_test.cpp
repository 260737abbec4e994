// Start-up of the help with fake screen, system folder and settings, and a real program folder.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QWidget>

#include "help/help_message.h"
#include "help/help_startup.h"
#include "help_fixture.h"

namespace qv::test {
namespace {

// Fixture for the help's start-up: each test gets a program folder with a quorvan file and a
// Help/quorvanhelp file in their default places, and the tests record parent_ as Quorvan's folder.
class HelpStartup : public HelpTest {
  protected:
    void SetUp() override {
        HelpTest::SetUp();
        parent_ = temp_.path() + "/prog/";
        WriteFile(parent_ + "quorvan");
        WriteFile(parent_ + "Help/quorvanhelp");
    }
    // Runs the start-up; returns false when it ended the program.
    bool Start() {
        // help::Main reports a refusal by throwing ProgramEnded. Catching only that exception
        // turns a refusal into false, so a test can assert either outcome, while any other
        // exception still fails the test.
        try {
            help::Main();
            return true;
        } catch (const ProgramEnded&) {
            return false;
        }
    }
    QString parent_;
};

// Slot 0 names another program and slot 1 names Quorvan. Marker 1 lets the search reach slot 1, so
// this also shows that the search passes over a non-matching slot before it.
TEST_F(HelpStartup, FindsQuorvanGreetsTheUserAndOffersToStartIt) {
    Record(0, "Plenvix", "/nowhere/");
    Record(1, "Quorvan", parent_);
    Marker(1);
    store_->SaveSetting("Holvent", "NidraBhanga", "NickName", "Mira");
    store_->SaveSetting("Holvent", "NidraBhanga", "PicCaption", "Me");
    ModalScript script;  // no box at all
    ASSERT_TRUE(Start());
    EXPECT_TRUE(help::HS.ParentFound);
    EXPECT_EQ(help::HS.ParentExePath, parent_ + "quorvan");
    auto& w = help::frmMain();
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.Caption(), "QuorvanHelp");
    EXPECT_TRUE(shownOnScreen(*w.CommandActivate));
    EXPECT_EQ(caption(*w.CommandActivate), "Activate - Quorvan");
    EXPECT_TRUE(caption(*w.LabelGreeting).contains("Mira"));
    EXPECT_EQ(instance_->acquired, QStringList{"QuorvanHelp"});
    // Start page: frame 6, no arrows.
    EXPECT_TRUE(w.FrameIntro[6]->Visible());
    EXPECT_FALSE(w.FrameGo->Visible());

    // The first click goes to the fake system's start call. Then startProgramResult is set to
    // false, so the second click fails and must bring exactly one message box. That box carries
    // the saved nickname as its head and inside its caption.
    ASSERT_TRUE(click(*w.CommandActivate));
    EXPECT_EQ(system_->startedPrograms, QStringList{parent_ + "quorvan"});
    system_->startProgramResult = false;
    std::vector<HelpBoxSeen> seen;
    script.expect("frmMessage", NoteAndOK(seen));
    ASSERT_TRUE(click(*w.CommandActivate));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "There was some error. Could not run the program.");
    EXPECT_EQ(seen[0].caption, "Message For - Mira");
    EXPECT_EQ(seen[0].head, "Mira");
    EXPECT_TRUE(w.Visible()) << "the help goes on";
}

// The marker's slot is an inclusive upper bound on the search: a match in slot 3 is found under
// marker 3, but a match in slot 5 is not. Names compare case-sensitively. A marker that cannot be
// read counts as slot 0, and no marker at all finds nothing.
TEST_F(HelpStartup, MarkerBoundsTheSearchAndNamesMatchExactly) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        bool found;
    };
    const Case cases[] = {
        {"match in slot 5 beyond a marker of slot 3",
         [this] {
             Record(5, "Quorvan", parent_);
             Marker(3);
         },
         false},
        {"match in slot 3 with a marker of slot 3",
         [this] {
             Record(3, "Quorvan", parent_);
             Marker(3);
         },
         true},
        {"name in another case",
         [this] {
             Record(0, "quorvan", parent_);
             Marker(0);
         },
         false},
        {"garbage marker reads as slot 0",
         [this] {
             Record(0, "Quorvan", parent_);
             store_->SaveSetting("Holvent", "NidraGavir", "AnekGuru", "zz");
         },
         true},
        {"garbage marker hides slot 1",
         [this] {
             Record(1, "Quorvan", parent_);
             store_->SaveSetting("Holvent", "NidraGavir", "AnekGuru", "abcdefgh");
         },
         false},
        {"no marker", [this] { Record(0, "Quorvan", parent_); }, false},
    };
    // The store and the help state are cleared before each case so records from the previous case
    // cannot match. Quorvan's file exists in every case, so only the record search is tested and
    // ParentNotFound must stay false.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store_->values.clear();
        help::ResetHelpState();
        c.setUp();
        help::FindParentProgram();
        EXPECT_EQ(help::HS.ParentNotPresent, !c.found);
        EXPECT_FALSE(help::HS.ParentNotFound);
    }
    // MarkerFor(9, 31) must read back as slot 9. The empty string and "12345" read as slot 0, like
    // the unreadable markers in the table.
    EXPECT_EQ(help::MarkerSlot(MarkerFor(9, 31)), 9);
    EXPECT_EQ(help::MarkerSlot(""), 0);
    EXPECT_EQ(help::MarkerSlot("12345"), 0);
}

// The record points at a folder that is never created, so Quorvan counts as not found. The saved
// nickname is then not read, and the box falls back to "Zantipo" and "Amblet". Activate stays
// hidden, the help registers no path of its own, and the HM fields are emptied after the box.
TEST_F(HelpStartup, ProfileIsReadOnlyWhenQuorvanIsThere) {
    store_->SaveSetting("Holvent", "NidraBhanga", "NickName", "Mira");
    Record(0, "Quorvan", temp_.path() + "/gone/");
    Marker(0);
    std::vector<HelpBoxSeen> seen;
    ModalScript script;
    script.expect("frmMessage", NoteAndOK(seen));
    ASSERT_TRUE(Start());
    EXPECT_TRUE(help::HS.ParentNotFound);
    EXPECT_TRUE(help::HS.ProfileNickName.isEmpty());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].text.contains("-Quorvan to find out how"));
    EXPECT_EQ(seen[0].caption, "Zantipo");
    EXPECT_EQ(seen[0].head, "Amblet");
    EXPECT_FALSE(seen[0].cancelShown);
    EXPECT_FALSE(help::frmMain().CommandActivate->Visible());
    EXPECT_FALSE(store_->contains("Holvent", "RoziZidivo", "QuorvanHelp"));
    EXPECT_TRUE(help::HM.MessageKey.isEmpty() && help::HM.MessageText.isEmpty() &&
                help::HM.MessageHead.isEmpty());
}

// An empty folder in the record must count as a missing Quorvan. If it did not, "quorvan" could
// resolve against the current folder and be started.
TEST_F(HelpStartup, EmptyFolderRecordIsAMissingProgramNotAnEmptyStart) {
    Record(0, "Quorvan", "");
    Marker(0);
    std::vector<HelpBoxSeen> seen;
    ModalScript script;
    script.expect("frmMessage", NoteAndOK(seen));
    ASSERT_TRUE(Start());
    EXPECT_TRUE(help::HS.ParentNotFound);
    EXPECT_FALSE(help::HS.ParentFound);
    EXPECT_TRUE(help::HS.ParentExePath.isEmpty());
    EXPECT_FALSE(help::frmMain().CommandActivate->Visible());
    EXPECT_TRUE(system_->startedPrograms.isEmpty());
}

// With no records at all, exactly one box explains the situation, and the main window still opens
// afterwards.
TEST_F(HelpStartup, NoQuorvanAtAll) {
    std::vector<HelpBoxSeen> seen;
    ModalScript script;
    script.expect("frmMessage", NoteAndOK(seen));
    ASSERT_TRUE(Start());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].text.contains("the program - Quorva. Since"));
    EXPECT_TRUE(help::frmMain().Visible());
}

// The help is the first to read a damaged records file: its own box says what it found and where
// the file is kept, Quorvan is not called missing for it (at the next start of the help either),
// and Quorvan is left a note to tell it again.
TEST_F(HelpStartup, ADamagedRecordsFileIsToldNotTakenForAMissingQuorvan) {
    // ConfigFolder restores XDG_CONFIG_HOME when it goes out of scope, and unsets it if it was
    // unset before, so later tests see the old environment even when an ASSERT returns early.
    const QString config = temp_.path() + "/config";
    // The real records file, in a configuration folder of the test's own.
    struct ConfigFolder {
        QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        bool had = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        explicit ConfigFolder(const QString& path) { qputenv("XDG_CONFIG_HOME", QFile::encodeName(path)); }
        ~ConfigFolder() { had ? qputenv("XDG_CONFIG_HOME", saved) : qunsetenv("XDG_CONFIG_HOME"); }
    } configFolder(config);
    // The fake store is replaced by the INI-backed one, so the bytes written next are really
    // parsed from disk.
    services_.setSettings(makeIniSettingsStore());
    WriteFile(config + "/Holvent.ini", QByteArray("[NidraGavir\n\x01=\xff\n[[", 16));
    // The forms and the help state are reset between the two starts, but the disk is not. The
    // second start therefore meets the file that was kept aside after the first start, not the
    // original damaged one.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        UnloadEveryForm();
        help::ResetHelpState();
        std::vector<HelpBoxSeen> seen;
        {
            ModalScript script;
            script.expect("frmMessage", NoteAndOK(seen));
            ASSERT_TRUE(Start());
        }
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].text.contains(config + "/Holvent.ini could not be read"))
            << seen[0].text.toStdString();
        EXPECT_TRUE(seen[0].text.contains("It is kept as " + config + "/Holvent.ini.damaged,"))
            << seen[0].text.toStdString();
        EXPECT_FALSE(seen[0].text.contains("no use of this Help")) << seen[0].text.toStdString();
        EXPECT_TRUE(help::frmMain().Visible());
        EXPECT_FALSE(help::frmMain().CommandActivate->Visible());
    }
    EXPECT_TRUE(QFile::exists(config + "/Holvent.ini.damaged"));
    // A newly made store must find the notice on disk, which proves it was written out rather than
    // held in memory.
    const QString left = makeIniSettingsStore()->TakeNoticeLeft("Holvent");
    EXPECT_TRUE(left.contains("It is kept as " + config + "/Holvent.ini.damaged,")) << left.toStdString();
}

// In these cases the help writes its own path under RoziZidivo/QuorvanHelp only when it is not
// beside Quorvan and the stored path names no existing file. If neither place holds it, the help
// refuses to start.
TEST_F(HelpStartup, RegistersItsOwnPathOnlyWhenQuorvanCannotFindIt) {
    const QString stored = temp_.path() + "/elsewhere/quorvanhelp";
    const QString own = temp_.path() + "/prog/Help/quorvanhelp";
    struct Case {
        const char* what;
        bool defaultThere;
        QString storedValue;
        bool storedThere;
        bool ownThere;
        QString expectStored;  // "" untouched
        bool ends;
    };
    const Case cases[] = {
        {"beside Quorvan: nothing written", true, "/old/path", false, true, "/old/path", false},
        {"stored path alive: nothing written", false, stored, true, true, stored, false},
        {"stored path dead: own path replaces it", false, stored, false, true, own, false},
        {"lost everywhere: refused", false, "", false, false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnloadEveryForm();
        help::ResetHelpState();
        store_->values.clear();
        // The whole temp folder is rebuilt for each case, so files written by the previous case
        // cannot count as present.
        QDir(temp_.path()).removeRecursively();
        QDir().mkpath(temp_.path());
        // The help runs from a folder of its own; Quorvan's default place may or may not hold it.
        const QString helpFolder = temp_.path() + "/prog/Help/";
        // programFolder is the folder the help runs from. Setting it to Quorvan's Help folder puts
        // the help in its default place; otherwise it runs from /other/.
        system_->programFolder = c.defaultThere ? helpFolder : temp_.path() + "/other/";
        WriteFile(parent_ + "quorvan");
        if (c.defaultThere)
            WriteFile(own);
        const QString ownPath = c.defaultThere ? own : temp_.path() + "/other/quorvanhelp";
        if (c.ownThere && !c.defaultThere)
            WriteFile(ownPath);
        if (c.storedThere)
            WriteFile(stored);
        if (!c.storedValue.isEmpty())
            store_->SaveSetting("Holvent", "RoziZidivo", "QuorvanHelp", c.storedValue);
        Record(0, "Quorvan", parent_);
        Marker(0);
        std::vector<HelpBoxSeen> seen;
        ModalScript script;
        if (c.ends)
            script.expect("frmMessage", NoteAndOK(seen));
        EXPECT_EQ(Start(), !c.ends);
        // The table can only name the default own path. When the help runs apart, the expected
        // value becomes the /other/ path. For example, the "stored path dead" case expects
        // temp/other/quorvanhelp.
        const QString expected = c.expectStored == own && !c.defaultThere ? ownPath : c.expectStored;
        EXPECT_EQ(Value("RoziZidivo", "QuorvanHelp"), expected);
        if (c.ends) {
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_TRUE(seen[0].text.startsWith("Did you rename Quorvan.exe or QuorvanHelp.exe"));
            EXPECT_TRUE(seen[0].text.contains("\r\n     1. Rename the files"));
            EXPECT_FALSE(help::frmMain().Loaded());
        }
    }
}

// The current folder is moved to the home folder, yet HelpFolder must come from programFolder. The
// help is absent from Quorvan's Help folder and nothing is stored, so it registers
// temp/apart/quorvanhelp.
TEST_F(HelpStartup, OwnFolderIsTheProgramsNotTheCurrentOne) {
    Record(0, "Quorvan", parent_);
    Marker(0);
    QFile::remove(parent_ + "Help/quorvanhelp");  // the help lies apart from Quorvan
    QDir::setCurrent(QDir::homePath());           // as a desktop launcher would leave it
    system_->programFolder = temp_.path() + "/apart/";
    WriteFile(temp_.path() + "/apart/quorvanhelp");
    ModalScript script;
    ASSERT_TRUE(Start());
    EXPECT_EQ(help::HS.HelpFolder, temp_.path() + "/apart/");
    EXPECT_EQ(Value("RoziZidivo", "QuorvanHelp"), temp_.path() + "/apart/quorvanhelp");
}

// The screen limits are inclusive: 11500 by 8500 twips is accepted, and one twip less in either
// dimension is refused. The help's folder inside or equal to the system folder is refused, a
// sibling that only shares a text prefix ("/pro") is accepted, and an empty system folder refuses
// nothing.
TEST_F(HelpStartup, SystemFolderAndScreenRefusals) {
    struct Case {
        const char* what;
        QString system;
        int width, height;
        const char* textStart;  // "" accepted
    };
    const QString prog = temp_.path() + "/prog/Help/";
    const Case cases[] = {
        {"inside", temp_.path() + "/prog", 19200, 15360,
         "The Program will not run from inside System Folder."},
        {"equal", prog, 19200, 15360, "The Program will not run from inside System Folder."},
        {"look-alike sibling", temp_.path() + "/pro", 19200, 15360, ""},
        {"empty protects nothing", "", 19200, 15360, ""},
        {"narrow", "/usr/", 11499, 8500, "To run the Program Screen Resolution"},
        {"low", "/usr/", 11500, 8499, "To run the Program Screen Resolution"},
        {"smallest accepted", "/usr/", 11500, 8500, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnloadEveryForm();
        help::ResetHelpState();
        store_->values.clear();
        Record(0, "Quorvan", parent_);
        Marker(0);
        system_->systemFolder = c.system;
        system_->screenWidthTwips = c.width;
        system_->screenHeightTwips = c.height;
        std::vector<HelpBoxSeen> seen;
        ModalScript script;
        // An empty textStart means the case is accepted, so testing its first character is enough
        // to tell the two kinds of case apart.
        const bool refused = *c.textStart != 0;
        if (refused)
            script.expect("frmMessage", NoteAndOK(seen));
        EXPECT_EQ(Start(), !refused);
        if (refused) {
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_TRUE(seen[0].text.startsWith(c.textStart));
            EXPECT_FALSE(help::frmMain().Loaded());
        }
    }
}

// The box is minimised and then a second start is requested through the instance fake. The box
// must come back restored and visible before OK is clicked.
TEST_F(HelpStartup, SecondStartBringsTheStartUpMessageForward) {
    bool restored = false;
    ModalScript script;
    script.expect("frmMessage", [&](Form& f) {
        QWidget* box = WindowOf(f);
        box->setWindowState(box->windowState() | Qt::WindowMinimized);
        instance_->requestActivation();
        restored = !(box->windowState() & Qt::WindowMinimized) && box->isVisible();
        click(*static_cast<help::FrmMessage&>(f).ImageOK);
    });
    ASSERT_TRUE(Start());  // no family records: the box about the missing Quorvan comes first
    EXPECT_TRUE(restored) << "the message stays minimised";
}

// acquireResult false means another copy already holds the instance. This start must end at once,
// before the main form is loaded.
TEST_F(HelpStartup, SecondCopyEndsAndTheFirstComesForward) {
    instance_->acquireResult = false;
    ModalScript script;
    EXPECT_FALSE(Start());
    EXPECT_FALSE(help::frmMain().Loaded());
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

using HelpMessageBox = HelpTest;

// After the box, the key, buttons and reply must be empty. The second key is one the parent
// builder does not handle, so script.count() stays at the single box already seen.
TEST_F(HelpMessageBox, CaptionHeadAndUnknownKeys) {
    std::vector<HelpBoxSeen> seen;
    ModalScript script;
    script.expect("frmMessage", NoteAndOK(seen));
    help::HS.ProfileNickName = "Amblet";
    help::HM.MessageKey = help::HelpMessageId::MessageRunParentError;
    help::ShowParentMessage();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "Zantipo");
    EXPECT_EQ(seen[0].head, "Amblet");
    EXPECT_EQ(seen[0].okFace, "OK");
    EXPECT_TRUE(help::HM.MessageKey.isEmpty() && help::HM.MessageButtons.isEmpty() &&
                help::HM.MessageReply.isEmpty());
    // The parent builder shows nothing for a key it does not know.
    help::HM.MessageKey = help::HelpMessageId::MessageSmallScreen;
    help::ShowParentMessage();
    EXPECT_EQ(script.count(), 1);
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// The button as it draws now, and as it draws once the focus has left it.
bool DrawsFocusMark(QWidget* button) {
    // The two grabs differ only if the button draws a focus mark. Focus is handed back to whatever
    // widget held it, so the caller continues with the focus unchanged.
    const QImage focused = button->grab().toImage();
    QWidget* keep = button->window()->focusWidget();
    button->clearFocus();
    const QImage unfocused = button->grab().toImage();
    if (keep)
        keep->setFocus(Qt::OtherFocusReason);
    return focused != unfocused;
}

// Each of the four keys must close the box with its focus still on ImageOK. The box must not be
// left loaded and the message fields must not be left set.
TEST_F(HelpMessageBox, KeyboardAnswersTheBoxAsItOpens) {
    for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space}) {
        SCOPED_TRACE(k);
        ModalScript script;
        script.expect("frmMessage", [k](Form& f) {
            // The keyboard user sees where the key goes.
            auto& box = static_cast<help::FrmMessage&>(f);
            QApplication::setActiveWindow(WindowOf(f));
            EXPECT_TRUE(QTest::qWaitForWindowActive(WindowOf(f)));
            EXPECT_EQ(focused(f), box.ImageOK);
            EXPECT_TRUE(DrawsFocusMark(WidgetOf(*box.ImageOK)));
            // The pane where the focus rests after a click is read out by a name, not as nothing.
            EXPECT_FALSE(box.PictureMessage->AccessibleName().isEmpty());
            // The key goes where the user's key goes: the control in the focus, else the window.
            QWidget* target = WindowOf(f)->focusWidget();
            // The key goes to the focused control, else to the window, as a real key press would.
            QTest::keyClick(target ? target : WindowOf(f), k);
            // Pending events are run so the key is handled before the script callback returns.
            QCoreApplication::processEvents();
        });
        help::HM.MessageKey = help::HelpMessageId::MessageRunParentError;
        help::ShowParentMessage();
        script.verifyDone();
        EXPECT_FALSE(help::frmMessage().Loaded());
        EXPECT_TRUE(help::HM.MessageKey.isEmpty() && help::HM.MessageText.isEmpty());
    }
}

}  // namespace
}  // namespace qv::test
