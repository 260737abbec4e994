// New names and the rename conflict checks over 1,000 to 100,000 selected files.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "core/state.h"
#include "engine/conflicts.h"
#include "engine/names.h"
#include "engine/selection.h"
#include "platform/services.h"

namespace {

// Builds the criteria every round applies: a case change, spaces replaced by "_", one insert
// placed after the string "_" as the only priority slot, and an automatic number starting at 1
// with a zero fill of 3, placed by AutoBeforeNumChars at 0.
void SetCriteria() {
    using qv::S;
    S.CaseOn = 1;
    S.CaseScope = QStringLiteral("FirstLetterOfWords");
    S.CaseTo = QStringLiteral("Upper Case");
    S.SpaceOn = 1;
    S.SpaceWith = QStringLiteral("_");
    S.PriorityCount = 1;
    S.PrioritySlot1 = qv::SlotId::Insert;
    S.InsertType = qv::InsertTypeId::InsertAfterAString;
    S.InsertAfterString = QStringLiteral("_");
    S.InsertText = QStringLiteral("2024-");
    S.AutoOn = 1;
    S.RenAutoKind = QStringLiteral("Number");
    S.RenAutoPlace = qv::AutoPlaceId::AutoBeforeNumChars;
    S.RenAutoBeforeNumChars = 0;
    S.RenAutoStartNumber = 1;
    S.RenAutoZeroFill = 3;
}

// Only the naming work is timed. Resetting the state, setting the criteria and filling the table
// run with the clock paused, then new names and three conflict checks run over the same rows each
// iteration.
void NamesAndChecks(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    QTemporaryDir work;
    for (auto _ : state) {
        state.PauseTiming();
        // Resetting first empties the table, so SelectionTableAppend fills rows 0 to rows-1 afresh
        // each round.
        qv::ResetState();
        qv::S.WorkPath = qv::WithTrailingSlash(work.path());
        qv::S.ActionName = qv::Action::Rename;
        SetCriteria();
        for (int i = 0; i < rows; ++i) {
            // Every hundredth name has no place for the insert: some rows are marked.
            const QString file = i % 100 == 7 ? QStringLiteral("scan%1.pdf").arg(i)
                                              : QStringLiteral("holiday photo %1 final.jpg").arg(i);
            qv::SelectionTableAppend(file, i);
        }
        qv::S.SelectedCount = rows;
        state.ResumeTiming();

        // The names are built before the checks so that the checks see this round's names.
        qv::FinalizeNewNames();
        qv::FindConflictNameZeroLength();
        qv::FindConflictWithExistName();
        qv::FindConflictWithNewName();
        // Keeps the result observable so the timed calls are not dropped.
        benchmark::DoNotOptimize(qv::S.ConflictTotal);
    }
    state.counters["rows"] = rows;
    // Holds the last iteration's total. With 1,000 rows, the scan names at i % 100 == 7 are ten
    // rows: 7, 107, up to 907.
    state.counters["marked"] = qv::S.ConflictTotal;
}

}  // namespace

BENCHMARK(NamesAndChecks)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
