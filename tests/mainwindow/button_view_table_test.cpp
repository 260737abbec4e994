// What the buttons and frames show in each state a user reaches, worked out from the state alone: no
// window is built. Each row names a state and lists every button that is enabled in it (all others
// are off), the faces that are not plain, and the status picture with what it says.
#include "core/button_view.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/state.h"

namespace qv::test {
namespace {

// Fixture that resets the shared state S before and after each test. Every view read here is
// worked out from S alone, so without the reset one test's values would carry into the next.
class ButtonViewTable : public ::testing::Test {
  protected:
    void SetUp() override { ResetState(); }
    void TearDown() override { ResetState(); }
};

// The enabled buttons, in the order of the rules, by short name.
QString Enabled(const ButtonActiveness& v) {
    // Pairs each enabled flag with a short name. The order of this array fixes the order of names
    // in the result, so each row's expected string must list its buttons in this same order. For
    // example, if only help and run are true, the result is "help run". If no flag is set, it is
    // an empty string.
    const std::pair<const char*, bool> named[] = {
        {"fileSizeOff", v.fileSizeOff},
        {"spaceNeedGone", v.spaceNeedGone},
        {"choiceSetName", v.choiceSetName},
        {"choiceSetPic", v.choiceSetPic},
        {"job", v.job},
        {"reject", v.reject},
        {"selection", v.selection},
        {"clearSelection", v.clearSelection},
        {"action", v.action},
        {"clearAction", v.clearAction},
        {"renameCriteria", v.renameCriteria},
        {"clearRename", v.clearRename},
        {"rigidity", v.rigidity},
        {"clearRigidity", v.clearRigidity},
        {"help", v.help},
        {"run", v.run},
        {"resetAll", v.resetAll},
        {"preview", v.preview},
        {"undo", v.undo},
        {"viewPriority", v.viewPriority},
        {"viewChoice", v.viewChoice},
        {"infoHide", v.infoHide},
        {"easyProcess", v.easyProcess},
        {"actionBrowse", v.actionBrowse},
    };
    QStringList on;
    for (const auto& [name, value] : named)
        if (value)
            on << QLatin1String(name);
    // Joins with single spaces and adds no trailing space, so expected strings in the rows must
    // match exactly.
    return on.join(QLatin1Char(' '));
}

// The faces other than plain, then the job labels' colour.
QString Faces(const ButtonFaces& v) {
    // Only faces that differ from kFacePlain are written, as "name:number". The renameCriteria
    // face is written as "criteria". For example, a selection face of 5 gives "selection:5", and a
    // plain face gives nothing.
    const std::pair<const char*, int> named[] = {
        {"help", v.help},
        {"run", v.run},
        {"selection", v.selection},
        {"criteria", v.renameCriteria},
        {"rigidity", v.rigidity},
        {"action", v.action},
        {"job", v.job},
    };
    QStringList faces;
    for (const auto& [name, face] : named)
        if (face != kFacePlain)
            faces << QStringLiteral("%1:%2").arg(QLatin1String(name)).arg(face);
    // The job label colour is always appended last. The three known colours become words, and any
    // other value is written in hexadecimal. With kViewGreen and a job face of 8, the whole string
    // ends "job:8 green".
    faces << (v.jobLabel == kViewBlue      ? QStringLiteral("blue")
              : v.jobLabel == kViewDarkRed ? QStringLiteral("red")
              : v.jobLabel == kViewGreen   ? QStringLiteral("green")
                                           : QString::number(v.jobLabel, 16));
    return faces.join(QLatin1Char(' '));
}

// Marks files as picked. HasSelection becomes 1 only for a positive count, so Pick(0) leaves no
// selection.
void Pick(int files) {
    S.SelectedCount = files;
    S.HasSelection = files > 0 ? 1 : 0;
}
void Act(int index) {
    // Setting both the committed and the edited index to the same value leaves no pending change
    // for the Action panel. Any index other than 0 adds one to NonDefaultCount each call, so
    // calling Act twice would count twice.
    S.ActionIndex = S.EditActionIndex = index;
    if (index != 0)
        ++S.NonDefaultCount;
}
// Turns on one case criterion. CriteriaCount is set to 1 rather than incremented, while
// NonDefaultCount is incremented.
void CaseCriterion() {
    S.CaseOn = 1;
    S.CriteriaCount = 1;
    ++S.NonDefaultCount;
}
// Opens a panel and locks the view as well. Most rows with a panel open rely on that lock to leave
// only the panel's own buttons and the choice-set buttons enabled.
void OpenPanel(PanelId key) {
    S.PanelKey = key;
    S.PanelOpen = true;
    S.ViewLocked = true;
}
// Sets both the options flag and the permission. Setting only OptionsNonDefault, as one row does,
// gives rigidity face 5 with the ready status. Adding AllowSystemFolders gives face 3, a red job
// label and a warning status.
void SystemFoldersAllowed() {
    S.OptionsNonDefault = 1;
    S.AllowSystemFolders = true;
}

// One reached state per row. The set function changes S after a reset. enabled and faces are
// compared with the Enabled and Faces strings. status is the status picture number, and said is
// its description.
struct Row {
    const char* state;
    std::function<void()> set;
    const char* enabled;
    const char* faces;
    int status;
    const char* said;
};

TEST_F(ButtonViewTable, ButtonsFacesAndStatusByState) {
    const char* const nothing = "Nothing set yet";
    const char* const ready = "Ready: settings in effect";
    const char* const review = "Review mode is on";
    // Each row resets S before it is set, so the order of rows does not matter.
    const Row rows[] = {
        {"no panel, nothing set", [] {},
         "fileSizeOff spaceNeedGone choiceSetName choiceSetPic selection action renameCriteria rigidity help "
         "run viewChoice easyProcess",
         "job:8 green", 0, nothing},
        {"files picked by hand, a criterion on: ready to preview",
         [] { Pick(2), CaseCriterion(), S.NamesToBuild = true; },
         "choiceSetName choiceSetPic selection clearSelection action renameCriteria clearRename rigidity "
         "help "
         "run resetAll preview viewChoice easyProcess",
         "selection:5 criteria:5 job:8 green", 1, ready},
        {"automatic selection chosen, nothing found", [] { S.SelKind = 2, ++S.NonDefaultCount; },
         "fileSizeOff spaceNeedGone choiceSetName choiceSetPic selection clearSelection action "
         "renameCriteria "
         "rigidity help run resetAll viewChoice",
         "selection:5 job:8 green", 1, ready},
        {"one positional criterion on: no order to view",
         [] { S.InsertOn = 1, S.CriteriaCount = 1, S.NonDefaultCount = 1, S.PriorityCount = 1; },
         "fileSizeOff spaceNeedGone choiceSetName choiceSetPic selection action renameCriteria clearRename "
         "rigidity help run resetAll viewChoice easyProcess",
         "criteria:5 job:8 green", 1, ready},
        {"two positional criteria on, the Little Help shown",
         [] {
             // Two positional criteria give PriorityCount 2, which is what enables viewPriority.
             // The single-criterion row with PriorityCount 1 does not get it. The InfoFrame key
             // adds infoHide.
             S.InsertOn = S.ReplaceOn = 1, S.CriteriaCount = 2, S.NonDefaultCount = 2, S.PriorityCount = 2;
             S.FrameKey = FrameId::InfoFrame;
         },
         "fileSizeOff spaceNeedGone choiceSetName choiceSetPic selection action renameCriteria clearRename "
         "rigidity help run resetAll viewPriority viewChoice infoHide easyProcess",
         "criteria:5 job:8 green", 1, ready},
        {"Selection panel open over picked files and a criterion",
         [] { Pick(2), CaseCriterion(), S.NamesToBuild = true, OpenPanel(PanelId::Selection); },
         "choiceSetName choiceSetPic selection clearSelection", "selection:6 criteria:5 job:8 green", 1,
         ready},
        {"Action panel open, Copy being chosen", [] { OpenPanel(PanelId::Action), S.EditActionIndex = 4; },
         "fileSizeOff spaceNeedGone choiceSetName choiceSetPic action actionBrowse", "action:6 job:8 green",
         0, nothing},
        {"Action panel open, the folder dialog choosing the destination",
         [] { OpenPanel(PanelId::Action), S.EditActionIndex = 4, S.MoveDestinationMode = true; },
         "fileSizeOff spaceNeedGone choiceSetName choiceSetPic action", "action:6 job:8 green", 0, nothing},
        {"Options panel open, options changed, undo possible, two positional criteria, Little Help shown",
         [] {
             // UndoAvailable is set, yet undo is not expected among the enabled buttons: with the
             // Options panel open only rigidity joins the choice-set and file buttons. The
             // criteria face still shows 5 from CriteriaCount.
             S.OptionsNonDefault = 1, S.UndoAvailable = true, S.PriorityCount = 2, S.CriteriaCount = 2;
             S.FrameKey = FrameId::InfoFrame;
             OpenPanel(PanelId::Options);
         },
         "fileSizeOff spaceNeedGone choiceSetName choiceSetPic rigidity", "criteria:5 rigidity:6 job:8 green",
         1, ready},
        {"Help panel open", [] { OpenPanel(PanelId::Help); },
         "fileSizeOff spaceNeedGone choiceSetName choiceSetPic help", "help:6 job:8 green", 0, nothing},
        {"Run panel open", [] { OpenPanel(PanelId::Family); },
         "fileSizeOff spaceNeedGone choiceSetName choiceSetPic run", "run:6 job:8 green", 0, nothing},
        {"Rename And Copy, files picked, no criterion", [] { Act(1), Pick(1); },
         "choiceSetName choiceSetPic selection clearSelection action clearAction renameCriteria rigidity "
         "help "
         "run resetAll viewChoice easyProcess actionBrowse",
         "selection:5 action:5 job:8 green", 1, ready},
        {"Copy And Rename, files picked, a criterion on",
         [] { Act(2), Pick(1), CaseCriterion(), S.NamesToBuild = true; },
         "choiceSetName choiceSetPic selection clearSelection action clearAction renameCriteria clearRename "
         "rigidity help run resetAll preview viewChoice easyProcess actionBrowse",
         "selection:5 criteria:5 action:5 job:8 green", 1, ready},
        {"Move And Rename, nothing picked", [] { Act(3); },
         "fileSizeOff spaceNeedGone choiceSetName choiceSetPic selection action clearAction renameCriteria "
         "rigidity help run resetAll viewChoice easyProcess actionBrowse",
         "action:5 job:8 green", 1, ready},
        {"Copy, files picked: conflicts to check", [] { Act(4), Pick(3), S.ConflictCheckDue = true; },
         "choiceSetName choiceSetPic selection clearSelection action clearAction rigidity help run resetAll "
         "preview viewChoice easyProcess actionBrowse",
         "selection:5 action:5 job:8 green", 1, ready},
        {"Move, files picked: conflicts to check", [] { Act(5), Pick(1), S.ConflictCheckDue = true; },
         "choiceSetName choiceSetPic selection clearSelection action clearAction rigidity help run resetAll "
         "preview viewChoice easyProcess actionBrowse",
         "selection:5 action:5 job:8 green", 1, ready},
        {"Delete, files picked: ready at once", [] { Act(6), Pick(1), S.ReadyToFinalize = true; },
         "choiceSetName choiceSetPic job reject selection clearSelection action clearAction rigidity help "
         "run "
         "resetAll viewChoice easyProcess",
         "selection:5 action:3 job:3 red", 3, "Warning: Delete is the action"},
        {"Set Attribute, files picked: ready at once", [] { Act(7), Pick(1), S.ReadyToFinalize = true; },
         "choiceSetName choiceSetPic job reject selection clearSelection action clearAction rigidity help "
         "run "
         "resetAll viewChoice easyProcess",
         "selection:5 action:5 job:8 green", 1, ready},
        {"Set Attribute ready, the view kept locked",
         [] { Act(7), Pick(1), S.ReadyToFinalize = true, S.ViewLocked = true; },
         "choiceSetName choiceSetPic job reject selection clearSelection action clearAction",
         "selection:5 action:5 job:8 green", 1, ready},
        {"rename preview passed: ready to finalize, the view locked",
         [] { Pick(2), CaseCriterion(), S.ReadyToFinalize = true, S.ViewLocked = true; },
         "choiceSetName choiceSetPic job reject", "selection:5 criteria:5 job:8 green", 1, ready},
        {"review mode, rename preview passed",
         [] {
             // Both ReviewMode and ReviewModePending are 1. The expected result is action face 4,
             // job face 4, a blue label and status picture 4 with the review text.
             Pick(2), CaseCriterion(), S.ReadyToFinalize = true, S.ViewLocked = true;
             S.ReviewMode = S.ReviewModePending = 1;
         },
         "choiceSetName choiceSetPic job reject", "selection:5 criteria:5 action:4 job:4 blue", 4, review},
        {"review mode, Delete ready, the view kept locked",
         [] {
             // Here review mode takes over from the Delete warning. Compared with the Delete row
             // (action:3, job:3 red, picture 3), the faces become 4 and blue, and reject is no
             // longer enabled.
             Act(6), Pick(1), S.ReadyToFinalize = true, S.ViewLocked = true;
             S.ReviewMode = S.ReviewModePending = 1;
         },
         "choiceSetName choiceSetPic job selection clearSelection action clearAction",
         "selection:5 action:4 job:4 blue", 4, review},
        {"Easy Process, a batch criterion on", [] { S.EasyProcessMode = true, CaseCriterion(); },
         "fileSizeOff spaceNeedGone choiceSetName choiceSetPic action rigidity help run resetAll viewChoice "
         "easyProcess",
         "criteria:5 job:8 green", 1, ready},
        {"Easy Process, nothing else set", [] { S.EasyProcessMode = true; },
         "fileSizeOff spaceNeedGone choiceSetName choiceSetPic action rigidity help run viewChoice "
         "easyProcess",
         "job:8 green", 1, ready},
        {"Easy Process, Action panel open", [] { S.EasyProcessMode = true, OpenPanel(PanelId::Action); },
         "fileSizeOff spaceNeedGone choiceSetName choiceSetPic action", "action:6 job:8 green", 1, ready},
        {"job busy: a copy runs",
         [] { Act(4), Pick(2), S.ReadyToFinalize = true, S.ViewLocked = true, S.JobBusy = true; },
         "fileSizeOff actionBrowse", "selection:5 action:5 job:8 green", 1, ready},
        {"undo available after an action, the criterion kept",
         [] { CaseCriterion(), S.UndoAvailable = true; },
         "fileSizeOff spaceNeedGone choiceSetName choiceSetPic selection action renameCriteria clearRename "
         "rigidity help run resetAll undo viewChoice easyProcess",
         "criteria:5 job:8 green", 1, ready},
        {"the folder dialog choosing the user's picture",
         [] { S.MovePictureMode = true, S.FrameKey = FrameId::ChoiceFrame; },
         "fileSizeOff spaceNeedGone selection action renameCriteria rigidity help run viewChoice easyProcess",
         "job:8 green", 0, nothing},
        {"options changed, system folders kept out", [] { S.OptionsNonDefault = 1; },
         "fileSizeOff spaceNeedGone choiceSetName choiceSetPic selection action renameCriteria rigidity "
         "clearRigidity help run resetAll viewChoice easyProcess",
         "rigidity:5 job:8 green", 1, ready},
        {"system folders allowed, Rename", [] { SystemFoldersAllowed(); },
         "fileSizeOff spaceNeedGone choiceSetName choiceSetPic selection action renameCriteria rigidity "
         "clearRigidity help run resetAll viewChoice easyProcess",
         "rigidity:3 job:3 red", 3, "Warning: system folders are allowed"},
        {"system folders allowed, Delete ready",
         [] { SystemFoldersAllowed(), Act(6), Pick(1), S.ReadyToFinalize = true; },
         "choiceSetName choiceSetPic job reject selection clearSelection action clearAction rigidity "
         "clearRigidity help run resetAll viewChoice easyProcess",
         "selection:5 rigidity:3 action:3 job:3 red", 3,
         "Warning: Delete is the action and system folders are allowed"},
        {"system folders allowed, review mode",
         [] { SystemFoldersAllowed(), S.ReviewMode = S.ReviewModePending = 1; },
         "fileSizeOff spaceNeedGone choiceSetName choiceSetPic selection action renameCriteria rigidity "
         "clearRigidity help run resetAll viewChoice easyProcess",
         "rigidity:3 action:4 job:4 blue", 4, review},
    };
    // The trace labels any failure with the row's state. The reset and set then run before all
    // three views are read, so the views see only that row's changes.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.state);
        ResetState();
        r.set();
        EXPECT_EQ(Enabled(ButtonActivenessView()), QLatin1String(r.enabled));
        EXPECT_EQ(Faces(ButtonFacesView()), QLatin1String(r.faces));
        // For example, the Delete row expects picture 3 with "Warning: Delete is the action".
        // Adding system folders keeps picture 3 and joins both warnings into one sentence.
        const StatusLook status = StatusView();
        EXPECT_EQ(status.image, r.status);
        EXPECT_EQ(status.description, QLatin1String(r.said));
    }
}

// Default state, ViewFrame, and a key read from an unknown name all show the View frame. Each
// other known key shows its own frame.
TEST_F(ButtonViewTable, TheFrameShownFollowsTheFrameKey) {
    const std::pair<std::function<void()>, ShownFrame> rows[] = {
        {[] {}, ShownFrame::View},
        {[] { S.FrameKey = FrameId::AboutFrame; }, ShownFrame::About},
        {[] { S.FrameKey = FrameId::ChoiceFrame; }, ShownFrame::Choice},
        {[] { S.FrameKey = FrameId::InfoFrame; }, ShownFrame::Info},
        {[] { S.FrameKey = FrameId::PriorityFrame; }, ShownFrame::Priority},
        {[] { S.FrameKey = FrameId::ViewFrame; }, ShownFrame::View},
        {[] { S.FrameKey = FrameKeyField::FromText(QStringLiteral("NoSuchFrame")); }, ShownFrame::View},
    };
    // Rows carry no names, so the index is used as the trace.
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        ResetState();
        rows[i].first();
        EXPECT_EQ(ShownFrameView(), rows[i].second);
    }
}

// Whether the Action panel's OK is enabled, and its face, depend on the edited choice against the
// committed one. Delete edited but not committed (EditActionIndex 6, ActionIndex 0) is enabled
// with the warning face. Once both are 6 it is disabled, yet the face stays the warning face. Copy
// is enabled only when DestPathChosen is set and DestPath differs from WorkPath.
TEST_F(ButtonViewTable, ActionOKByThePendingChoice) {
    struct ActionRow {
        const char* state;
        std::function<void()> set;
        bool enabled;
        int face;
    };
    const ActionRow rows[] = {
        {"Rename kept", [] {}, false, kFacePlain},
        {"review mode asked for", [] { S.ReviewModePending = 1; }, true, kFaceReview},
        {"review mode given up", [] { S.ReviewMode = 1; }, true, kFacePlain},
        {"Delete chosen", [] { S.EditActionIndex = 6; }, true, kFaceWarning},
        {"Delete kept", [] { S.ActionIndex = S.EditActionIndex = 6; }, false, kFaceWarning},
        {"Copy, no destination chosen", [] { S.EditActionIndex = 4, S.WorkPath = S.DestPath = "/w"; }, false,
         kFacePlain},
        {"Copy, a destination left from before, none chosen",
         [] { S.EditActionIndex = 4, S.WorkPath = "/w", S.DestPath = "/d"; }, false, kFacePlain},
        {"Copy, the work folder chosen as destination",
         [] { S.EditActionIndex = 4, S.WorkPath = S.DestPath = "/w", S.DestPathChosen = true; }, false,
         kFacePlain},
        {"Copy, another folder chosen",
         [] { S.EditActionIndex = 4, S.WorkPath = "/w", S.DestPath = "/d", S.DestPathChosen = true; }, true,
         kFacePlain},
        {"Move kept, another folder chosen",
         [] {
             // Move is already committed here (both indices 5), yet OK is expected enabled because
             // a destination other than the work folder was chosen.
             S.ActionIndex = S.EditActionIndex = 5, S.WorkPath = "/w", S.DestPath = "/d";
             S.DestPathChosen = true;
         },
         true, kFacePlain},
        {"Set Attribute chosen, no attribute", [] { S.EditActionIndex = 7; }, false, kFacePlain},
        {"Set Attribute chosen with an attribute", [] { S.EditActionIndex = 7, S.EditActionAttribute = 1; },
         true, kFacePlain},
        {"Set Attribute kept, its attribute kept",
         [] { S.ActionIndex = S.EditActionIndex = 7, S.ActionAttribute = S.EditActionAttribute = 1; }, false,
         kFacePlain},
    };
    // Each row starts from a reset, so values such as DestPath never leak between rows.
    for (const ActionRow& r : rows) {
        SCOPED_TRACE(r.state);
        ResetState();
        r.set();
        const ActionOKLook v = ActionOKView();
        EXPECT_EQ(v.enabled, r.enabled);
        EXPECT_EQ(v.face, r.face);
    }
}

// The face follows only the argument. Plain for false and warning for true.
TEST_F(ButtonViewTable, OptionsAndPriorityButtons) {
    EXPECT_EQ(RigidityView(false).okFace, kFacePlain);
    EXPECT_EQ(RigidityView(true).okFace, kFaceWarning);
    EXPECT_FALSE(RigidityView(false).okEnabled);
    EXPECT_FALSE(RigidityView(false).defaultEnabled);
    // S is not reset between these checks. A pending code of 5 that differs from the committed one
    // enables OK, while the default button stays off.
    S.OptionsCodePending = 5;
    EXPECT_TRUE(RigidityView(false).okEnabled);
    EXPECT_FALSE(RigidityView(false).defaultEnabled);
    // Once the committed code equals the pending 5, OK turns off and the default button turns on.
    S.OptionsCode = 5;
    EXPECT_FALSE(RigidityView(false).okEnabled);
    EXPECT_TRUE(RigidityView(false).defaultEnabled);

    // Three criterion names in the order chosen, with the four flags PriorityView is expected to
    // give for them.
    struct PriorityRow {
        const char *first, *second, *third;
        bool sameTwice, newOrder, ok, backToCommitted;
    };
    // The first order gives no new order and nothing to go back to. Swapping first and third gives
    // a new order that can be accepted. Any name used twice sets sameTwice and disables OK, but
    // still allows going back to the committed order.
    const PriorityRow rows[] = {
        {"Insert", "Replace", "Remove", false, false, false, false},
        {"Remove", "Replace", "Insert", false, true, true, true},
        {"Insert", "Insert", "Remove", true, false, false, true},
        {"Insert", "Replace", "Replace", true, false, false, true},
        {"Remove", "Replace", "Remove", true, false, false, true},
    };
    for (const PriorityRow& r : rows) {
        // The trace joins the three names so a failing row can be told apart.
        SCOPED_TRACE(std::string(r.first) + " " + r.second + " " + r.third);
        const PriorityLook v =
            PriorityView(QLatin1String(r.first), QLatin1String(r.second), QLatin1String(r.third));
        EXPECT_EQ(v.sameTwice, r.sameTwice);
        EXPECT_EQ(v.newOrder, r.newOrder);
        EXPECT_EQ(v.okEnabled, r.ok);
        EXPECT_EQ(v.backToCommitted, r.backToCommitted);
    }
}

// In the reset state all three boxes are enabled in light grey. Back and forward are off, each
// showing picture 2.
TEST_F(ButtonViewTable, FolderBoxesByState) {
    FolderBoxesLook v = FolderBoxesView();
    EXPECT_TRUE(v.folders && v.files && v.home);
    EXPECT_EQ(v.foldersColour, kViewLightGrey);
    EXPECT_EQ(v.filesColour, kViewLightGrey);
    EXPECT_FALSE(v.disableInfo);
    EXPECT_FALSE(v.back);
    EXPECT_EQ(v.backPicture, 2);
    EXPECT_FALSE(v.forward);
    EXPECT_EQ(v.forwardPicture, 2);

    // With 2 history entries at position 1, both back and forward are on with picture 0. Moving to
    // position 2, equal to the count, turns forward off with picture 2 while back stays on.
    S.FolderHistoryCount = 2, S.FolderHistoryPos = 1;
    v = FolderBoxesView();
    EXPECT_TRUE(v.back);
    EXPECT_EQ(v.backPicture, 0);
    EXPECT_TRUE(v.forward);
    EXPECT_EQ(v.forwardPicture, 0);
    S.FolderHistoryPos = 2;
    v = FolderBoxesView();
    EXPECT_TRUE(v.back);
    EXPECT_FALSE(v.forward);
    EXPECT_EQ(v.forwardPicture, 2);

    // A pending finalize greys and disables the folder box and home, but leaves the file box
    // usable. The info text names only the drive and directory box.
    S.ReadyToFinalize = true;
    v = FolderBoxesView();
    EXPECT_FALSE(v.folders);
    EXPECT_EQ(v.foldersColour, kViewGrey);
    EXPECT_TRUE(v.files);
    EXPECT_EQ(v.filesColour, kViewLightGrey);
    EXPECT_FALSE(v.home);
    EXPECT_EQ(v.disableInfo.value_or(QString()),
              "Drive and Directory box.\r\n\r\nWill be Activated on completion or cancellation of Action.");

    // ReadyToFinalize is still true here. With a panel open as well, the file box is greyed too,
    // and the info text changes to the one for work at hand.
    S.PanelOpen = true;
    v = FolderBoxesView();
    EXPECT_FALSE(v.folders || v.files || v.home);
    EXPECT_EQ(v.filesColour, kViewGrey);
    EXPECT_EQ(v.disableInfo.value_or(QString()),
              "Drive, Directory and File box.\r\n\r\nWill be Activated after finishing your work at hand.");
}

// The caption is the program name alone until a user name is set. One user name still leaves it
// unchanged, while another is appended after " - ".
TEST_F(ButtonViewTable, CaptionsAndInformationFrames) {
    S.ProgName = "Quorvan";
    EXPECT_EQ(MainCaptionView(), "Quorvan");
    S.UserName = "Amblet";
    EXPECT_EQ(MainCaptionView(), "Quorvan");
    S.UserName = "Mira";
    EXPECT_EQ(MainCaptionView(), "Quorvan - Mira");

    S.ProgVersion = "Version 1.0";
    AboutLook about = AboutView();
    EXPECT_EQ(about.name, "Quorvan");
    EXPECT_EQ(about.version, "Version 1.0");
    EXPECT_FALSE(about.info);
    // While a job is busy, the About frame shows a wait name, an empty version, and a working line
    // as info.
    S.JobBusy = true;
    about = AboutView();
    EXPECT_EQ(about.name, "Please Wait");
    EXPECT_EQ(about.version, "");
    EXPECT_EQ(about.info.value_or(QString()), "Working...");

    // The finalize lines exist only once ReadyToFinalize is set. Each action index gives three
    // lines: what to press, how to cancel, and that one of the two is required. S is not reset
    // here, so JobBusy is still true while these are checked.
    EXPECT_FALSE(FinalizeView());
    S.ReadyToFinalize = true;
    const std::pair<int, std::array<const char*, 3>> finalize[] = {
        {0,
         {"To Rename please press :- Rename", "To Cancel please press :- Cancel.",
          "You must Rename files or Cancel it to continue."}},
        {3,
         {"To Move And Rename please press :- Move.", "To Cancel please press :- Cancel.",
          "You must Move And Rename files or Cancel it to continue."}},
        {6,
         {"To Delete please press :- Delete.", "To Cancel please press :- Cancel.",
          "You must Delete files or Cancel it to continue."}},
    };
    // ActionIndex is changed in place for each entry, and the view must be present before its
    // three lines are read.
    for (const auto& [index, lines] : finalize) {
        SCOPED_TRACE(index);
        S.ActionIndex = index;
        const auto view = FinalizeView();
        ASSERT_TRUE(view);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ((*view)[i], QLatin1String(lines[i]));
    }

    // Reset so the info frame checks do not see the busy job or the finalize state above.
    ResetState();
    InfoFramesLook frames = InfoFramesView();
    EXPECT_TRUE(frames.renInfo);
    EXPECT_FALSE(frames.priInfo);
    // The priority info frame needs PriorityCount of at least 2. A count of 1 leaves it hidden,
    // and 2 shows it.
    S.PriorityCount = 1;
    EXPECT_FALSE(InfoFramesView().priInfo);
    S.PriorityCount = 2;
    EXPECT_TRUE(InfoFramesView().priInfo);
    // Easy Process mode hides both info frames.
    S.EasyProcessMode = true;
    frames = InfoFramesView();
    EXPECT_FALSE(frames.renInfo || frames.priInfo);
    // An action index of 4 also hides both info frames, even with Easy Process turned off again.
    S.EasyProcessMode = false, S.ActionIndex = 4;
    frames = InfoFramesView();
    EXPECT_FALSE(frames.renInfo || frames.priInfo);
}

}  // namespace
}  // namespace qv::test
