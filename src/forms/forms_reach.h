// The widget behind a control and the window behind a form, for the runtime's own files (through
// forms_p.h) and the tests (through forms_testing.h). The windows' targets do not have this header
// on their include path, and Control and Form open their insides to Reach alone, so a window that
// asks for either does not compile.
#pragma once

#include "forms/forms.h"

namespace qv {

namespace forms_internal {
class Reach {
  public:
    static QWidget* Widget(const Control& control) { return control.widget_; }
    static QWidget* Window(const Form& form) { return form.Window(); }
};
}  // namespace forms_internal

inline QWidget* WidgetOf(const Control& control) {
    return forms_internal::Reach::Widget(control);
}
inline QWidget* WindowOf(const Form& form) {
    return forms_internal::Reach::Window(form);
}

}  // namespace qv
