#pragma once
// The desktop program, put together: the Qt application with the product's
// icon, the desktop services, the update windows and checks, and the main
// window paired with its controller, running until the main window closes.
// An exception from a command is shown as an error and the program goes on;
// one from starting up is shown and ends the program (status 1).

int RunDesktop(int argc, char** argv);
