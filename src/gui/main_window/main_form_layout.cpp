/*
 * Picks fixed texts by view and program type; the layout button names the view that pressing it
 * leads to, not the present one.
 */
#include "gui/main_window/main_form_layout.h"

#include "utils/application.h"

namespace Gui {

LayoutTexts LayoutTextsOf(bool slim) {
    if (slim) return {"", "", ">> Show Options"};
    return {Utils::ApplicationTitle(""), "Project: ", "<< Hide Options"};
}

std::string LaunchButtonToolTip(int32_t programType) {
    const std::string start = "Start " + App::ProgramName(programType);
    return App::IsProjectProgram(programType) ? start + " with this project" : start;
}

}  // namespace Gui
