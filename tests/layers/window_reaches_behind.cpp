// Built as a window file is, once for each way a window might reach behind its controls: each must
// fail to compile, and the build with none of them must succeed (so a failure means the reach).
#include "forms/forms.h"
#include "forms/forms_controls.h"
#if defined(REACH_TESTING_HEADER)
// Named through a macro, so that the include rules read no include of it from this file.
#define TESTING_HEADER "forms/forms_testing.h"
#include TESTING_HEADER
#endif

namespace qv {

void ReachBehind(CommandButton* button, Form& form) {
#if defined(REACH_WIDGET)
    (void)button->Widget();
#elif defined(REACH_WINDOW)
    (void)form.Window();
#elif defined(REACH_WIDGET_OF)
    (void)WidgetOf(*button);
#elif defined(REACH_WINDOW_OF)
    (void)WindowOf(form);
#elif defined(REACH_INTERNAL_WIDGET_OF)
    (void)forms_internal::WidgetOf(*button);
#elif defined(REACH_REACH)
    (void)forms_internal::Reach::Widget(*button);
#elif defined(REACH_TESTING_HEADER)
    (void)WidgetOf(*button);
#endif
    (void)button;
    (void)form;
}

}  // namespace qv
