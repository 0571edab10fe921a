#pragma once
// The desktop program: the Qt application with the product's icon, the
// desktop services and update windows for the core, the main window paired
// with its controller, and the event loop until the main window closes. An exception from a
// command is shown as an error and the program goes on; one from starting up
// is shown and ends the program (status 1).

int RunDesktop(int argc, char** argv);
