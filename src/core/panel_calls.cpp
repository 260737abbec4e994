#include "core/panel_calls.h"

#include <QStringList>

#include "core/state.h"
#include "core/windows.h"

namespace qv {

// Without windows a key handed over is still consumed, as the controller would.
void SetButtons() {
    // While the criteria dialog opens or has just closed, a refresh only rebuilds the little help and
    // leaves the key as it was.
    const bool helpOnly = S.CriteriaDialogLoading || S.CriteriaDialogClosed;
    windows().SetButtons();
    if (!helpOnly)
        S.SetButKey.clear();
}

void SetNullByTag() {
    windows().SetNullByTag();
    S.SetNullKey.clear();
}

void SetValueByKey() {
    windows().SetValueByKey();
}

void SetButPictures() {
    windows().SetButPictures();
}

void ShowRenameCriteria() {
    windows().ShowRenameCriteria();
}

namespace {

bool IsOn(SlotId op) {
    if (op == SlotId::Insert)
        return S.InsertOn == 1;
    if (op == SlotId::Replace)
        return S.ReplaceOn == 1;
    if (op == SlotId::Remove)
        return S.RemoveOn == 1;
    return false;
}

// The committed choice (the words its lists showed) as an order of the three operations; a damaged
// choice falls back on the default order for what it lacks, so that every operation has its place.
QList<SlotId> ChoiceOrder() {
    QList<SlotId> order;
    for (const QString& word : {S.PriorityChoice1, S.PriorityChoice2, S.PriorityChoice3}) {
        const std::optional<SlotId> op = KeyFromQString<SlotId>(word);
        if (op && op != SlotId::Auto && !order.contains(*op))
            order << *op;
    }
    for (const SlotId op : {SlotId::Insert, SlotId::Replace, SlotId::Remove})
        if (!order.contains(op))
            order << op;
    return order;
}

}  // namespace

// Slots from the choice: the operations that are on, in the chosen order; after them the others,
// continuing the choice cyclically after the last one that is on. With none on nothing changes.
void SetValuePriorityAdjust() {
    const QList<SlotId> order = ChoiceOrder();
    QList<SlotId> slots;
    int last = -1;
    for (int i = 0; i < 3; ++i) {
        if (IsOn(order[i])) {
            slots << order[i];
            last = i;
        }
    }
    if (last < 0)
        return;
    for (int k = 1; k <= 3; ++k) {
        const SlotId op = order[(last + k) % 3];
        if (!slots.contains(op))
            slots << op;
    }
    S.PrioritySlot1 = slots[0];
    S.PrioritySlot2 = slots[1];
    S.PrioritySlot3 = slots[2];
}

void SetValuePriorityLabels() {
    windows().SetValuePriorityLabels();
}

}  // namespace qv
