// A logic file that calls a window procedure past core/windows.h, linked whole beside the logic:
// the program of the logic alone must not link with it.
namespace qv::panels {
void SetButtons();
}  // namespace qv::panels

namespace qv {

void ReachAWindow() {
    panels::SetButtons();
}

}  // namespace qv
