// Records owned by the panel controller; see core/state.h.
#pragma once

#include <QString>
#include <QStringList>

#include "core/keys.h"

namespace qv {

struct PanelKeys {
    SetButKeyField SetButKey;
    SetNullKeyField SetNullKey;
    FrameKeyField FrameKey;
    FrameKeyField FrameKeySaved;
    PanelKeyField PanelKey;
    bool SelectionEmptied = false;
    bool KeepViewLocked = false;
};

// The committed selection settings. SelMaxFiles is also the settings file's first line:
// ReadSettingsFile sets it, and falls back to 100 when the file is missing or damaged. Start-up
// sets SelectionMode back to "Manual".
struct SelectionSettings {
    QString SelectionMode = QStringLiteral("Manual");
    int SelMaxFiles = 100;  // 0: no maximum
    int SelSkip = 0;
    bool SelKeep = false;
    int SelNumber = 0;
    QString SelString;
    bool SelCaseSensitive = false;
    QString SelExtension;
    int SelKind = 0;
    int SelNumKind = -1;
};

// The pending copies of the selection fields above, with the same defaults as their committed
// halves.
struct SelectionSettingsPending {
    int SelMaxFilesPending = 100;
    int SelSkipPending = 0;
    bool SelKeepPending = false;
    int SelNumberPending = 0;
    QString SelStringPending;
    bool SelCaseSensitivePending = false;
    QString SelExtensionPending;
    int EditSelKind = 0;
    int EditSelNumKind = -1;
};

struct ActionSettings {
    // Start-up sets ActionName back to Rename and ActionIndex to Rename's list index. The
    // rename-criteria commit reads ActionName to keep the preview of Delete and Set Attribute.
    Action ActionName = Action::Rename;  // its words: ActionWords
    int ActionIndex = 0;
    int EditActionIndex = 0;
    int ActionAttribute = 0;
    int EditActionAttribute = 0;
    bool OverwriteConfirmed = false;
    bool OverwritePending = false;
    int ReviewMode = 0;  // 1 on
    int ReviewModePending = 0;
};

// The priority combos' committed choice (the run order itself is PriorityOrder).
struct PriorityChoices {
    // The defaults name the same order as PriorityOrder's default slots (Insert, Replace, Remove),
    // at list indexes 0, 1 and 2.
    QString PriorityChoice1 = QStringLiteral("Insert");
    QString PriorityChoice2 = QStringLiteral("Replace");
    QString PriorityChoice3 = QStringLiteral("Remove");
    int PriorityChoiceIndex1 = 0;
    int PriorityChoiceIndex2 = 1;
    int PriorityChoiceIndex3 = 2;
    int PriorityChanged = 0;
    bool PriorityFrameDue = false;
};

// The destination line the Action panel shows.
struct ActionPanelLabel {
    QString DestLabelText;
};

struct ButtonStateFlags {
    bool ShowFramePending = false;
    int OptionsNonDefault = 0;
    // NonDefaultCount is stepped up or down by the criteria commit each time Insert, Replace,
    // Remove or Auto switches on or off.
    int NonDefaultCount = 0;
};

struct PanelRecords : PanelKeys,
                      SelectionSettings,
                      SelectionSettingsPending,
                      ActionSettings,
                      PriorityChoices,
                      ActionPanelLabel,
                      ButtonStateFlags {};

}  // namespace qv
