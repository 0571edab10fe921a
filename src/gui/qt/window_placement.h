#pragma once
// Keeping windows on the visible screens. Positions and sizes are those of the
// whole window, frame included, in the desktop's coordinates.

#include "app/project/window_parms.h"

class QRect;
class QWidget;

namespace Gui {

// Top, left, outer height and width, state (0 normal, 1 minimised,
// 2 maximised) and visibility of form; without a form all zero and visible.
window_parms_struct CaptureWindowPlacement(const QWidget* form);

// Sets form's top, left, height, width, state and visibility from placement;
// when the window then lies on no monitor (a monitor that is gone), from
// fallback instead. Nothing happens without a form. Apply it before the
// window first shows: a window manager frames a new window later, and until
// then Qt cannot tell the frame's position from the client area's.
void ApplyWindowPlacement(QWidget* form, const window_parms_struct& placement, const window_parms_struct& fallback);

// True when the window's rectangle overlaps at least one monitor.
bool IsOnAnyMonitor(const QWidget* window);

// Moves form to (x, y) from the top left corner of the primary screen's work area.
void PlaceOnWorkArea(QWidget* form, int x, int y);

// Moves form so that it is centred on the primary screen's work area.
void CentreOnScreen(QWidget* form);

// Moves form so that it is centred on the main window (on the screen when
// there is none).
void CentreOnMainForm(QWidget* form);

// Moves form just below area (desktop coordinates), or just above it when the
// work area of area's screen ends first, so that form does not hide it; form
// stays on that work area.
void PlaceClearOf(QWidget* form, const QRect& area);

// Moves form to (dx, dy) from the main window's top left corner; (0, 0) means
// the standard offset of 20 right and 60 down. The main window is the
// application's QMainWindow; without one, the work area stands in.
void PlaceNearMainForm(QWidget* form, int dx, int dy);

}  // namespace Gui
