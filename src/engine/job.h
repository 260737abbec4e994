// Whether an action or undo runs (JobBusy): the engine's flag, read by the windows.
#pragma once

#include "core/state.h"

namespace qv {

// Finalize is about to run the action; ActionAStartDo clears the flag when it is done.
inline void BeginJob() {
    S.JobBusy = true;
}

}  // namespace qv
