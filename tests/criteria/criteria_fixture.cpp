/*
 * Test fixture for the criteria dialog. SetUp installs the program's windows and this file's
 * CriteriaWindows, unloads every form, resets state, fakes a 1280 by 1024 screen and in-memory
 * settings, then loads the dialog. TearDown first checks that every scripted message box was seen,
 * then undoes the same steps. Open goes through the program's own opening call.
 */
#include "criteria_fixture.h"

#include "core/state.h"
#include "criteria/criteria.h"

namespace qv::test {

// Only a rename-set key counts as a commit and stores its value. The key is cleared whatever it
// held.
void CriteriaWindows::SetValueByKey() {
    if (S.PanelKey == PanelId::RenameSet) {
        ++commits;
        criteria::SetValueRenameSet();
    }
    S.PanelKey.clear();
}

void CriteriaWindows::SetButtons() {
    // The first call during loading ends the loading flag and marks the help as shown. Later calls
    // change nothing.
    if (S.CriteriaDialogLoading) {
        S.CriteriaDialogLoading = false;
        S.CriteriaHelpShown = true;
    }
}

void CriteriaTest::SetUp() {
    InstallProgramWindows();  // registers the message work of every key
    InstallWindows(&windows_);
    UnloadEveryForm();
    ResetState();
    FakeSystem& system = services_.useSystem<FakeSystem>();
    system.screenWidthTwips = 1280 * 15;
    system.screenHeightTwips = 1024 * 15;
    services_.useSettings<MemorySettingsStore>();
    script_ = std::make_unique<ModalScript>();
    frmRen().Load();
}

void CriteriaTest::TearDown() {
    // Run before the script is dropped, so an expected box that never appeared fails the test.
    script_->verifyDone();
    script_.reset();
    UnloadEveryForm();
    ResetState();
    InstallWindows(nullptr);
}

FrmRen& CriteriaTest::Open() {
    criteria::OpenRenameCriteria();
    return frmRen();
}

void CriteriaTest::ExpectBox(bool ok) {
    // Queues one expected message box: it records the message key and label, then presses OK or
    // Cancel as asked.
    script_->expect(QStringLiteral("frmMessage"), [this, ok](Form& form) {
        auto& box = static_cast<FrmMessage&>(form);
        seen.push_back({S.MessageKey.text(), box.LabelMessage->Caption()});
        (ok ? box.CommandOK : box.CommandCancel)->UserClicks();
    });
}

}  // namespace qv::test
