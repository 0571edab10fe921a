#pragma once
// Pairs the main window with its controller. The window must exist first;
// no code may use the controller while the window is being constructed.

#include "gui/main_window/main_form_view.h"

namespace Gui {

// Creates the controller (which loads the current project), gives it to the
// window, which owns it from then on, and gives the controller the window;
// returns it. An exception from loading the project reaches the caller, and
// the window then has no controller.
class MainFormController;
MainFormController& CreateMainFormController(MainFormView& mainForm);

}  // namespace Gui
