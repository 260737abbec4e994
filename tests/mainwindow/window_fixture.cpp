/*
 * Commits panel values as the panels do: each helper writes the pending fields into S, names its
 * panel in S.PanelKey, then calls SetValueByKey.
 */
#include "window_fixture.h"

#include "core/panel_calls.h"
#include "mainwindow/panels.h"

namespace qv::test {

void WindowTest::panels_CommitAction() {
    S.PanelKey = PanelId::Action;
    SetValueByKey();
}

void WindowTest::CommitRule(int kind, int numKind, int max, int skip, int number, const QString& text,
                            bool caseSensitive, bool keep) {
    if (OptionButton* o = frmMain().OptionSelection[kind])
        o->SetValue(true);  // as the panel's option buttons leave it
    S.EditSelKind = kind;
    S.EditSelNumKind = numKind;
    S.SelMaxFilesPending = max;
    S.SelSkipPending = skip;
    S.SelNumberPending = number;
    // Only kind 2 keeps the text as a string and only kind 3 keeps it as an extension; any other
    // kind clears both.
    S.SelStringPending = kind == 2 ? text : QString();
    S.SelExtensionPending = kind == 3 ? text : QString();
    S.SelCaseSensitivePending = caseSensitive;
    S.SelKeepPending = keep;
    S.PanelKey = PanelId::Selection;
    SetValueByKey();
}

void WindowTest::RenameSet() {
    S.PanelKey = PanelId::RenameSet;
    SetValueByKey();
}

}  // namespace qv::test
