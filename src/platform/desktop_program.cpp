/*
 * Supplies the desktop program's file name, fixed when compiled.
 */
#include "platform/desktop_program.h"

namespace Platform {

std::string DesktopProgramName() { return CORVANE_DESKTOP_PROGRAM; }

}  // namespace Platform
