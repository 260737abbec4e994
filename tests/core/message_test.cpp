// The message box: builders, texts, button and input modes, reply words and the name box.
#include "core/message.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <cerrno>
#include <memory>

#include "core/state.h"
#include "core_fixture.h"

namespace qv::test {
namespace {

using MessageBoxTest = CoreTest;

// Three system boxes are scripted in order, each answered with OK, while Box copies what each one
// showed into seen.
TEST_F(MessageBoxTest, SystemBuilderHeadCaptionTextAndButtons) {
    ModalScript script;
    std::vector<BoxSeen> seen;
    script.expect(kMessageBox, Box(seen, PressOK))
        .expect(kMessageBox, Box(seen, PressOK))
        .expect(kMessageBox, Box(seen, PressOK));

    S.MessageKey = MessageId::MessageSmallScreen;
    MessageShowSystem();
    // The second box gets the same name the first one showed as its head, and its caption stays as
    // the first one's was.
    S.UserName = QStringLiteral("Amblet");
    S.MessageKey = MessageId::MessageRunFamilyError;
    MessageShowSystem();
    // A different name makes the caption "Message For - " followed by that name, and the head
    // shows the name as well.
    S.UserName = QStringLiteral("Mira");
    S.MessageKey = MessageId::MessageRunHelpSiteError;
    MessageShowSystem();

    // There is one record per answered box; fewer would mean a builder showed nothing.
    ASSERT_EQ(seen.size(), 3u);
    const BoxSeen& a = seen[0];
    EXPECT_EQ(a.caption, "Zantipo");
    EXPECT_EQ(a.head, "Amblet");
    EXPECT_EQ(
        a.text,
        "To run the Program Screen Resolution must be 800/600 or higher.\r\n\r\nTo set Screen Resolution "
        "right click on an empty area of your Desktop, select Properties and then click on Settings.");
    // The system builder offers OK alone. Cancel keeps its face but is disabled, and neither the
    // input box nor the tick box shows.
    EXPECT_TRUE(a.okEnabled);
    EXPECT_FALSE(a.cancelEnabled);
    EXPECT_EQ(a.okFace, "OK");
    EXPECT_EQ(a.cancelFace, "Cancel");
    EXPECT_FALSE(a.inputVisible);
    EXPECT_FALSE(a.checkVisible);

    EXPECT_EQ(seen[1].caption, "Zantipo");
    EXPECT_EQ(seen[1].head, "Amblet");
    EXPECT_EQ(seen[1].text, "Could not run the Program.");

    EXPECT_EQ(seen[2].caption, "Message For - Mira");
    EXPECT_EQ(seen[2].head, "Mira");
    EXPECT_EQ(seen[2].text,
              "Could not run the Web Browser to take you to the site https://quorvan.example.org/.");
    // Every request field is empty once the box is answered.
    EXPECT_TRUE(S.MessageKey.isEmpty());
    EXPECT_TRUE(S.MessageHead.isEmpty());
    EXPECT_TRUE(S.MessageText.isEmpty());
    EXPECT_TRUE(S.MessageButtons.isEmpty());
    EXPECT_TRUE(S.MessageInput.isEmpty());
}

// The stored program name is capitalised, yet the steps name the program's file in lower case.
TEST_F(MessageBoxTest, ProgramFileNamesAreThisPlatformsOnes) {
    ModalScript script;
    std::vector<BoxSeen> seen;
    script.expect(kMessageBox, Box(seen, PressOK));
    S.ProgName = QStringLiteral("Quorvan");
    S.MessageKey = MessageId::MessageProgInSystem;
    MessageShowSystem();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text,
              "The Program will not run from inside System Folder. Please do the followings :\r\n\r\n"
              "1. Press OK to exit the Program.\r\n2. Copy quorvan to a different Folder outside System "
              "Folder.\r\n3. Delete quorvan from within System Folder.\r\n4. Run quorvan that you copied on "
              "step 2.");
}

// Each builder handles an unrecognised key differently. Only two boxes are scripted because the
// work builder shows none.
TEST_F(MessageBoxTest, UnknownKeysPerBuilder) {
    ModalScript script;
    std::vector<BoxSeen> seen;
    script.expect(kMessageBox, Box(seen, PressOK)).expect(kMessageBox, Box(seen, PressOK));

    S.MessageKey = MessageKeyField::FromText(QStringLiteral("MessageNoSuchThing"));
    MessageShowSystem();  // a box with the head, OK and no text
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "");
    EXPECT_EQ(seen[0].head, "Amblet");
    EXPECT_TRUE(seen[0].okEnabled);

    S.MessageKey = MessageKeyField::FromText(QStringLiteral("MessageNoSuchThing"));
    S.MessageReadyText = QStringLiteral("caller's own words");
    MessageShowReady();  // the caller's text with OK
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].text, "caller's own words");
    EXPECT_FALSE(seen[1].cancelEnabled);
    // The ready builder consumes MessageReadyText, so a later call cannot show stale words.
    EXPECT_TRUE(S.MessageReadyText.isEmpty());

    S.MessageKey = MessageKeyField::FromText(QStringLiteral("MessageNoSuchThing"));
    MessageShowWork();  // nothing at all
    EXPECT_EQ(seen.size(), 2u);
    // No box was shown, and the message form is not left loaded.
    EXPECT_FALSE(frmMessage().Loaded());
}

// Four ready boxes are scripted; the last one is answered Cancel to reach the conflict box's other
// reply.
TEST_F(MessageBoxTest, ReadyBuilderExtraLinesAndModes) {
    ModalScript script;
    std::vector<BoxSeen> seen;
    script.expect(kMessageBox, Box(seen, PressOK))
        .expect(kMessageBox, Box(seen, PressOK))
        .expect(kMessageBox, Box(seen, PressOK))
        .expect(kMessageBox, Box(seen, PressCancel));

    S.MessageKey = MessageId::MessageReadyOnlyDigit;
    S.MessageReadyText = QStringLiteral("Skip box.");
    MessageShowReady();
    // For these keys the caller's text follows the fixed text after one blank line.
    EXPECT_EQ(seen[0].text, "Only Digits 0 to 9 is allowed.\r\n\r\nSkip box.");
    EXPECT_TRUE(S.MessageReadyText.isEmpty());

    S.MessageKey = MessageId::MessageReadyOnlyAlpha;
    S.MessageReadyText = QStringLiteral("Name.");
    MessageShowReady();
    EXPECT_EQ(seen[1].text, "Only Alphabets A to Z or a to z is allowed.\r\n\r\nName.");

    S.MessageKey = MessageId::MessageReadyIncompleteRen;
    S.MessageReadyText = QStringLiteral("Incomplete.");
    MessageShowReady();
    // For an incomplete rename the caller's text stands alone under Yes and No faces, and Yes
    // stores CriteriaSetAgain.
    EXPECT_EQ(seen[2].text, "Incomplete.");
    EXPECT_EQ(seen[2].okFace, "Yes");
    EXPECT_EQ(seen[2].cancelFace, "No");
    EXPECT_EQ(S.MessageReply, ReplyId::CriteriaSetAgain);
    // Cleared so this reply cannot be mistaken for the next box's.
    S.MessageReply.clear();

    S.MessageKey = MessageId::MessageReadyFoundConflict;
    S.MessageReadyText = QStringLiteral("Conflicts.");
    MessageShowReady();
    EXPECT_EQ(seen[3].okFace, "OK");
    EXPECT_TRUE(seen[3].okEnabled);
    EXPECT_TRUE(seen[3].cancelEnabled);
    // Cancel on the conflict box sets ReplyResetConlict, with the key word used as it is spelt.
    EXPECT_EQ(S.MessageReply, ReplyId::ReplyResetConlict);
    EXPECT_TRUE(S.MessageReadyText.isEmpty());
}

TEST_F(MessageBoxTest, ReplyWords) {
    struct Case {
        KeyName<MessageId> key;
        bool ready;
        bool ok;
        ReplyField reply;
    };
    // Each key is tried with both answers, and an empty ReplyField means the answer leaves no
    // reply. For MessageMultiNameRenOK it is Cancel that sets the reply and OK that leaves none.
    const Case cases[] = {
        {"MessageHelpShow", false, true, ReplyId::GoToWebSite},
        {"MessageHelpShow", false, false, {}},
        {"MessageReadyFoundConflict", true, true, ReplyId::ReplyClearConflict},
        {"MessageReadyFoundConflict", true, false, ReplyId::ReplyResetConlict},
        {"MessageReadyIncompleteRen", true, true, ReplyId::CriteriaSetAgain},
        {"MessageReadyIncompleteRen", true, false, {}},
        {"MessageMultiNameRenOK", false, false, ReplyId::SetRenameABOKAgain},
        {"MessageMultiNameRenOK", false, true, {}},
        {"MessageOldUndoExist", false, true, ReplyId::ActionContinue},
        {"MessageOldUndoExist", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KeyText(c.key.id)) + (c.ok ? " OK" : " Cancel"));
        ModalScript script;
        std::vector<BoxSeen> seen;
        script.expect(kMessageBox, Box(seen, c.ok ? BoxAnswer(PressOK) : BoxAnswer(PressCancel)));
        // Clearing first means an empty expected reply really checks that the answer set nothing.
        S.MessageReply.clear();
        S.MessageKey = c.key.id;
        if (c.ready)
            MessageShowReady();
        else
            MessageShowWork();
        EXPECT_EQ(S.MessageReply, c.reply);
        // Every answer, OK or Cancel, leaves the message form unloaded.
        EXPECT_FALSE(frmMessage().Loaded());
    }
}

// Ticking the box and answering No still sets SkipUndoWarning while keeping the undo. A second
// showing answered Yes drops the undo and asks the action to continue.
TEST_F(MessageBoxTest, OldUndoQuestionKeepsTheTickOnBothAnswers) {
    ModalScript script;
    std::vector<BoxSeen> seen;
    script
        .expect(kMessageBox, Box(seen,
                                 [](FrmMessage& f) {
                                     f.CheckDoNotShow->UserClicks();
                                     PressCancel(f);
                                 }))
        .expect(kMessageBox, Box(seen, PressOK));
    S.UndoAvailable = true;
    S.MessageKey = MessageId::MessageOldUndoExist;
    MessageShowWork();
    EXPECT_TRUE(seen[0].checkVisible);
    EXPECT_EQ(seen[0].okFace, "Yes");
    EXPECT_TRUE(S.SkipUndoWarning);  // No with the tick still makes it permanent
    EXPECT_TRUE(S.UndoAvailable);

    S.MessageKey = MessageId::MessageOldUndoExist;
    MessageShowWork();
    EXPECT_FALSE(S.UndoAvailable);  // Yes ends the undo
    EXPECT_EQ(S.MessageReply, ReplyId::ActionContinue);
}

TEST_F(MessageBoxTest, BugReportEndsWithTheTag) {
    ModalScript script;
    std::vector<BoxSeen> seen;
    script.expect(kMessageBox, Box(seen, PressOK));
    // A key outside the vocabulary still carries its own text. The bug builder appends that text
    // after a blank line as the tag.
    S.MessageKey = MessageKeyField::FromText(QStringLiteral("Bug-Quorvan-OnRestCheckFamily"));
    MessageShowBug();
    EXPECT_EQ(
        seen[0].text,
        "There was some error.\r\nIt will be helpful if you please report it to bugs@quorvan.example.org . "
        "Just include the following message in your email :\r\n\r\nBug-Quorvan-OnRestCheckFamily");
}

// The user's own files and drives stopping an operation is no program fault: the box says plainly
// what could not be done, which file and why, and what to do, and asks for no bug report. A fault of
// the program itself still gets the bug-report form.
TEST_F(MessageBoxTest, AFailureOfTheUsersFilesIsToldPlainlyAndAFaultOfTheProgramAsksForAReport) {
    // Uses the POSIX file system so the failures come from the operating system itself.
    std::unique_ptr<FileSystem> files = makePosixFileSystem();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath("a.txt");
    const QString target = dir.filePath("b.txt");
    for (const QString& f : {source, target}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The target is made read-only so the copy below cannot overwrite it.
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner));
    ModalScript script;
    std::vector<BoxSeen> seen;
    script.expect(kMessageBox, Box(seen, PressOK))
        .expect(kMessageBox, Box(seen, PressOK))
        .expect(kMessageBox, Box(seen, PressOK))
        .expect(kMessageBox, Box(seen, PressOK));
    // Trapped runs the lambda under the given routine name and must report false in all four
    // cases. Each failure still shows one box, which is answered OK.
    EXPECT_FALSE(Trapped("ActionDoCopy", [&] { files->CopyFile(source, target); }));
    // Listing a folder that was never created fails with the system's no-such-file reason.
    EXPECT_FALSE(Trapped("FindConflictWithMove", [&] { files->FileNames(dir.filePath("gone")); }));
    // An ExplainedError carries its own file, target and reason lines plus an errno; ENOSPC adds
    // the full-drive advice.
    EXPECT_FALSE(Trapped("ActionDoMove", [] {
        throw ExplainedError("File : /w/a\r\nTarget : /d/a\r\nReason : No space left on device", ENOSPC);
    }));
    // A PlatformError counts as a fault of the program. Its box is the bug-report form, with the
    // routine name as the tag and the error text after it.
    EXPECT_FALSE(Trapped("ActionDoRename", [] { throw PlatformError("\"a/b\" is not a usable file name"); }));
    ASSERT_EQ(seen.size(), 4u);
    // Only the first three boxes come from the user's files, so only they must lack every part of
    // the bug-report form.
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(seen[i].text.contains("report it to")) << seen[i].text.toStdString();
        EXPECT_FALSE(seen[i].text.contains("Bug-Quorvan-")) << seen[i].text.toStdString();
        EXPECT_FALSE(seen[i].text.startsWith("There was some error")) << seen[i].text.toStdString();
        EXPECT_TRUE(seen[i].okEnabled);
    }
    EXPECT_TRUE(seen[0].text.startsWith("The action could not be finished."));
    // The reason names the target path and the read-only state, followed by a blank line before
    // the advice.
    EXPECT_TRUE(seen[0].text.contains("Cannot overwrite " + target + ": the file is read-only\r\n\r\n"))
        << seen[0].text.toStdString();
    EXPECT_TRUE(
        seen[0].text.endsWith("Change that with your file manager, or choose another Folder, then "
                              "try again."));
    EXPECT_TRUE(seen[1].text.startsWith("The files could not be checked before the action"));
    EXPECT_TRUE(seen[1].text.contains("Cannot read the folder " + dir.filePath("gone") +
                                      ": No such file or directory"));
    EXPECT_TRUE(seen[1].text.contains("is not there any more"));
    EXPECT_TRUE(seen[2].text.contains("File : /w/a\r\nTarget : /d/a\r\nReason : No space left on device"));
    EXPECT_TRUE(seen[2].text.contains("The drive is full."));
    EXPECT_TRUE(
        seen[3].text.startsWith("There was some error.\r\nIt will be helpful if you please report "
                                "it to bugs@quorvan.example.org"));
    EXPECT_TRUE(seen[3].text.endsWith("Bug-Quorvan-ActionDoRename\r\n\r\n\"a/b\" is not a usable file name"))
        << seen[3].text.toStdString();
    // Gives the owner write permission back on the target.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(MessageBoxTest, NameBoxKeyRulesTypedAndPasted) {
    S.ProgName = QStringLiteral("Quorvan");
    {
        ModalScript script;
        std::vector<BoxSeen> seen;
        script.expect(kMessageBox, Box(seen, [](FrmMessage& f) {
                          // An empty name box keeps OK disabled until a letter is in it.
                          EXPECT_FALSE(f.CommandOK->Enabled());
                          // Typed keys other than letters are refused one by one: the space, the
                          // digit and the dash are dropped, leaving three letters.
                          f.TextInput0->UserTypes(QStringLiteral("Jo 3-e"));
                          EXPECT_EQ(f.TextInput0->Text(), "Joe");
                          EXPECT_TRUE(f.CommandOK->Enabled());
                          PressOK(f);
                      }));
        S.MessageKey = MessageId::MessageGetUserName;
        MessageShowSystem();
        EXPECT_EQ(seen[0].head, "Your Name Please");
        EXPECT_TRUE(seen[0].inputVisible);
        EXPECT_TRUE(seen[0].cancelEnabled);
        EXPECT_TRUE(seen[0].text.startsWith("Thank you for trying Quorvan.\r\n\r\n"));
        EXPECT_EQ(S.UserName, "Joe");
        // The accepted name is both put in S and saved to the settings store.
        EXPECT_EQ(store_->GetSetting("Holvent", "NidraBhanga", "NickName"), "Joe");
    }
    {
        // A paste skips the key check; the rule still holds for what is stored.
        ModalScript script;
        std::vector<BoxSeen> seen;
        script.expect(kMessageBox, Box(seen, [](FrmMessage& f) {
                          // A paste bypasses the key handler, but the stored name keeps only the
                          // letters before the space and digits.
                          f.TextInput0->UserPastes(QStringLiteral("Ann 42"));
                          PressOK(f);
                      }));
        S.MessageKey = MessageId::MessageChangeUserName;
        MessageShowSystem();
        // The change-name key uses the same box with a head of its own.
        EXPECT_EQ(seen[0].head, "New Name Please");
        EXPECT_EQ(S.UserName, "Ann");
        EXPECT_EQ(store_->GetSetting("Holvent", "NidraBhanga", "NickName"), "Ann");
    }
    // Enter in an empty box, the window's close command and Escape all answer Cancel: "Amblet" stored
    // and saved.
    for (BoxAnswer answer : {BoxAnswer([](FrmMessage& f) { f.TextInput0->UserTypes(QStringLiteral("\r")); }),
                             BoxAnswer([](FrmMessage& f) { f.UserCloses(); }), BoxAnswer([](FrmMessage& f) {
                                 f.TextInput0->UserTypes(QStringLiteral("Eve"));
                                 // 27 is the Escape key code, and processEvents lets the box
                                 // handle it before the script step returns.
                                 key(*f.TextInput0, 27);
                                 QCoreApplication::processEvents();
                             })}) {
        // Both the stored setting and S are emptied, so each way of cancelling starts with no
        // name.
        store_->SaveSetting("Holvent", "NidraBhanga", "NickName", "");
        S.UserName.clear();
        ModalScript script;
        std::vector<BoxSeen> seen;
        script.expect(kMessageBox, Box(seen, answer));
        S.MessageKey = MessageId::MessageGetUserName;
        MessageShowSystem();
        // With no name given, the default name is both stored and saved, and the form is unloaded.
        EXPECT_EQ(S.UserName, "Amblet");
        EXPECT_EQ(store_->GetSetting("Holvent", "NidraBhanga", "NickName"), "Amblet");
        EXPECT_FALSE(frmMessage().Loaded());
    }
    {
        // Enter with a name is OK; a cancelled change keeps the old name.
        ModalScript script;
        std::vector<BoxSeen> seen;
        script
            .expect(kMessageBox,
                    Box(seen, [](FrmMessage& f) { f.TextInput0->UserTypes(QStringLiteral("Bo\r")); }))
            .expect(kMessageBox, Box(seen, [](FrmMessage& f) {
                        f.TextInput0->UserTypes(QStringLiteral("Zed"));
                        PressCancel(f);
                    }));
        S.MessageKey = MessageId::MessageGetUserName;
        MessageShowSystem();
        EXPECT_EQ(S.UserName, "Bo");
        S.MessageKey = MessageId::MessageChangeUserName;
        MessageShowSystem();
        // Cancelling the change leaves the earlier name in S, even though other letters were
        // typed.
        EXPECT_EQ(S.UserName, "Bo");
    }
}

// A paste or a tool's write (dictation, a switch tool) is held to the rule typed keys meet: what the
// rule refuses never shows in the box.
TEST_F(MessageBoxTest, NameBoxHoldsWritesAndPastesToTheKeyRule) {
    ModalScript script;
    std::vector<QString> shown;
    script
        .expect(kMessageBox,
                [&](Form& form) {
                    auto& f = static_cast<FrmMessage&>(form);
                    // Writing letters followed by a digit at the start keeps only the letters, so
                    // four letters show.
                    f.TextInput0->UserWrites(0, 0, QStringLiteral("Mira1"));
                    shown.push_back(f.TextInput0->Text());
                    // A write made only of refused characters changes nothing.
                    f.TextInput0->UserWrites(2, 2, QStringLiteral(" 7"));
                    shown.push_back(f.TextInput0->Text());
                    // Replacing the first four characters with digits removes the letters and
                    // inserts nothing. This leaves the box empty and OK disabled.
                    f.TextInput0->UserWrites(0, 4, QStringLiteral("42"));
                    shown.push_back(f.TextInput0->Text());
                    EXPECT_FALSE(f.CommandOK->Enabled());
                    f.TextInput0->UserPastes(QStringLiteral("Ann 42"));
                    // The paste keeps the three letters before the space and enables OK.
                    shown.push_back(f.TextInput0->Text());
                    EXPECT_TRUE(f.CommandOK->Enabled());
                    PressOK(f);
                })
        .expect(kMessageBox, [&](Form& form) {
            // Another box's text keeps what is written into it.
            auto& f = static_cast<FrmMessage&>(form);
            f.TextInput0->UserWrites(0, 0, QStringLiteral("a1"));
            shown.push_back(f.TextInput0->Text());
            PressOK(f);
        });
    S.MessageKey = MessageId::MessageGetUserName;
    MessageShowSystem();
    EXPECT_EQ(S.UserName, "Ann");
    FrmMessage& box = frmMessage();
    // A request presented directly, with nameInput and OK enabled, drives the second scripted box,
    // whose text keeps the digit written into it.
    MessageBoxRequest r;
    r.okEnabled = r.nameInput = true;
    box.Present(r);
    // The recorded texts in order, one for each write or paste across both boxes.
    EXPECT_EQ(shown, (std::vector<QString>{"Mira", "Mira", "", "Ann", "a1"}));
}

TEST_F(MessageBoxTest, ClosingTheWindowAnswersTheBox) {
    {
        // Cancel offered: a close is Cancel.
        ModalScript script;
        std::vector<BoxSeen> seen;
        script.expect(kMessageBox, Box(seen, [](FrmMessage& f) { f.UserCloses(); }));
        S.MessageKey = MessageId::MessageReadyFoundConflict;
        MessageShowReady();
        // With Cancel offered, closing the window gives the Cancel reply and the request is
        // cleared.
        EXPECT_EQ(S.MessageReply, ReplyId::ReplyResetConlict);
        EXPECT_TRUE(S.MessageKey.isEmpty());
    }
    {
        // Only OK offered: a close is OK.
        ModalScript script;
        std::vector<BoxSeen> seen;
        script.expect(kMessageBox, Box(seen, [](FrmMessage& f) { f.UserCloses(); }));
        S.MessageReply.clear();
        S.MessageKey = MessageId::MessageHelpShow;  // Yes/No: Cancel offered
        MessageShowWork();
        // Closing the Yes/No help box counts as No, which leaves no reply.
        EXPECT_EQ(S.MessageReply, ReplyField());
        S.AutoLetterCapacity = 12;
        script.expect(kMessageBox, Box(seen, [](FrmMessage& f) { f.UserCloses(); }));
        S.MessageKey = MessageId::MessageAutoLetterImpossible;
        MessageShowWork();
        // This box offers only OK, and closing it has the effect OK has: the capacity is reset to
        // zero.
        EXPECT_EQ(S.AutoLetterCapacity, 0);
    }
    {
        // The program cannot go on without its own path, however the box goes.
        ModalScript script;
        std::vector<BoxSeen> seen;
        script.expect(kMessageBox, Box(seen, [](FrmMessage& f) { f.UserCloses(); }));
        S.ProgName = QStringLiteral("Quorvan");
        S.MessageKey = MessageId::MessageMyPathNotFound;
        // This key ends the program whatever the answer: the end call throws ProgramEnded and
        // system_ records an exit code.
        EXPECT_THROW(MessageShowSystem(), ProgramEnded);
        EXPECT_TRUE(system_->endCode.has_value());
    }
}

TEST_F(MessageBoxTest, WorkTextsInsertTheirValues) {
    ModalScript script;
    std::vector<BoxSeen> seen;
    script.expect(kMessageBox, Box(seen, PressOK))
        .expect(kMessageBox, Box(seen, PressOK))
        .expect(kMessageBox, Box(seen, PressCancel));
    S.ActionName = Action::Move;
    S.MessageKey = MessageId::MessageSourceDestSame;
    MessageShowWork();
    // The current action's word is put into the text.
    EXPECT_EQ(seen[0].text,
              "You have selected to Move files.\r\n\r\nFor this action Source and Destination folder must be "
              "different. Please change your Destination folder by pressing Action | Set Destination.");
    S.MessageKey = MessageId::MessageNewNameChars;
    MessageShowWork();
    EXPECT_EQ(
        seen[1].text,
        "For new name only the following characters can be used :\r\n\r\n1. Dollar sign : $\r\n2. Dash : "
        "-\r\n3. Underscore : _\r\n4. Digits : 0 to 9\r\n5. Alphabets");
    S.MessageKey = MessageId::MessageMultiNameRenOK;
    MessageShowWork();
    EXPECT_EQ(seen[2].okFace, "Yes");
    EXPECT_TRUE(seen[2].text.endsWith("\r\n\r\nDo you want to set Auto option?"));
    // This box is Yes/No, and answering Cancel is what sets the reply.
    EXPECT_EQ(S.MessageReply, ReplyId::SetRenameABOKAgain);
}

// Three long texts, one from each builder, check that the box grows to fit its text.
TEST_F(MessageBoxTest, LongTextsAreShownWhole) {
    S.ProgName = QStringLiteral("Quorvan");
    struct Case {
        KeyName<MessageId> key;
        void (*builder)();
    };
    for (const Case& c :
         {Case{"MessageHelpShow", MessageShowWork}, Case{"MessageMyPathNotFound", MessageShowSystem},
          Case{"MessageGetUserName", MessageShowSystem}}) {
        SCOPED_TRACE(std::string(KeyText(c.key.id)));
        ModalScript script;
        script.expect(kMessageBox, [&](Form& form) {
            auto& f = static_cast<FrmMessage&>(form);
            QWidget* label = WidgetOf(*f.LabelMessage);
            // The label must be at least as tall as its text needs at its width, so no line is cut
            // off.
            EXPECT_LE(label->heightForWidth(f.LabelMessage->Width()), f.LabelMessage->Height());
            // Text, input box and buttons do not overlap, and all lie inside the window.
            EXPECT_LE(f.LabelMessage->Top() + f.LabelMessage->Height(), f.CommandOK->Top());
            // The input box sits above the text, and the text sits above the buttons.
            EXPECT_LE(f.TextInput0->Top() + f.TextInput0->Height(), f.LabelMessage->Top());
            EXPECT_LE(f.CommandCancel->Left() + f.CommandCancel->Width(), WindowOf(f)->width());
            EXPECT_LE(f.CommandOK->Top() + f.CommandOK->Height(), WindowOf(f)->height());
            // A screenshot for each key is saved in the fixture's temporary folder and must not be
            // blank.
            const QString png = temp_.filePath(KeyWord(c.key.id) + ".png");
            EXPECT_TRUE(grabToPng(f, png));
            EXPECT_FALSE(isBlank(QImage(png)));
            // Cancel is pressed whenever it is enabled, so each box closes with an answer it
            // allows.
            if (f.CommandCancel->Enabled())
                PressCancel(f);
            else
                PressOK(f);
        });
        S.MessageKey = c.key.id;
        // This key ends the program, so its builder is expected to throw.
        if (S.MessageKey == MessageId::MessageMyPathNotFound) {
            EXPECT_THROW(c.builder(), ProgramEnded);
        } else {
            c.builder();
        }
    }
    // A short text keeps the box at its designed size.
    ModalScript script;
    script.expect(kMessageBox, [](Form& form) {
        // 440 by 300 is the designed size, which a short text leaves unchanged.
        EXPECT_EQ(form.Width(), 440);
        EXPECT_EQ(form.Height(), 300);
        PressOK(static_cast<FrmMessage&>(form));
    });
    S.MessageKey = MessageId::MessageRunFamilyError;
    MessageShowSystem();
}

}  // namespace
}  // namespace qv::test
