#pragma once
// The texts of the main window's two layouts and of its launch panel. In the
// slim view only the launch panel shows, so the window has no caption and the
// status line no prefix; the normal view names the product and version.

#include <cstdint>
#include <string>

#include "app/project/project_parms.h"

namespace Gui {

struct LayoutTexts {
    std::string Caption;
    std::string StatusPrefix;
    std::string LayoutButton;
};

LayoutTexts LayoutTextsOf(bool slim);

// What pressing a launch button does, for its tool tip.
std::string LaunchButtonToolTip(int32_t programType);

}  // namespace Gui
