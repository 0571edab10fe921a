#pragma once
// The logo of a companion program on its launch button: a badge in the
// program's colour with three traces across it, drawn for 100 % and 200 %
// screens so it stays sharp on both.

#include <QIcon>
#include <cstdint>

namespace Gui {

inline constexpr int ProgramLogoSize = 24;  // device-independent pixels

QIcon ProgramLogo(int32_t programType);

}  // namespace Gui
