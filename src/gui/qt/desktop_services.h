#pragma once
// What the desktop program gives the core once its QApplication exists:
// message boxes for every message, Qt windows for the core's dialogs, and the
// primary screen's size and work area, kept up to date while it runs.

namespace Gui {

// Call once, after the QApplication is created and before the main window.
void InstallDesktopServices();

}  // namespace Gui
