#pragma once
// The main window as its controller sees it. The controller never calls it:
// the window calls the controller and then redraws itself from the project.

#include "gui/view_base.h"

namespace Gui {

class MainFormController;

class MainFormView : public ViewBase<MainFormController> {};

}  // namespace Gui
