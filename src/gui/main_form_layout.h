#pragma once
// The texts of the main window's two layouts and of its launch panel. In the
// slim view only the launch panel shows, so the window has no caption and the
// status line no prefix; the normal view names the product and version.

#include <array>
#include <cstdint>
#include <string>

#include "app/project_parms.h"

namespace Gui {

struct LayoutTexts {
    std::string Caption;
    std::string StatusPrefix;
    std::string LayoutButton;
};

LayoutTexts LayoutTextsOf(bool slim);

// The launch buttons from the top, by ProgramType.
inline constexpr std::array<int32_t, 7> LaunchButtonPrograms = {
    App::ptTessaly, App::ptOrvello, App::ptKestrin, App::ptLumbra, App::ptDraymor, App::ptWenlow, App::ptHollin};

// What pressing a launch button does, for its tool tip.
std::string LaunchButtonToolTip(int32_t programType);

}  // namespace Gui
