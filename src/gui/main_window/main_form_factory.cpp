/*
 * Links the two objects in both directions; the returned reference stays good while the window
 * keeps this controller.
 */
#include "gui/main_window/main_form_factory.h"

#include "gui/main_window/main_form_controller.h"

namespace Gui {

MainFormController& CreateMainFormController(MainFormView& mainForm) {
    auto* controller = new MainFormController;
    mainForm.SetController(controller);
    controller->SetView(&mainForm);
    return *controller;
}

}  // namespace Gui
