#pragma once
// Designs are laid out for 96 pixels per inch. Qt already draws in
// device-independent pixels, so on a scaled screen (200 %) the density reported
// here stays 96 and nothing is scaled twice; only a screen whose density Qt
// does not take up itself makes these functions change anything.

class QWidget;

namespace Gui {

inline constexpr int DesignPixelsPerInch = 96;

// The density of the monitor that shows control's window; the primary
// screen's when there is no control.
int PixelsPerInch(const QWidget* control);

// Scales the size of control and the positions and sizes of every widget in it
// by PixelsPerInch / 96.
void ScaleToPixelDensity(QWidget* control);

// Font size × PixelsPerInch / 96, rounded to the nearest whole size.
void ScaleFontToPixelDensity(QWidget* control);

}  // namespace Gui
