#pragma once
// The desktop program, put together: the Qt application with the product's
// icon, the desktop services, the update windows and checks, and the main
// window paired with its controller, running until the main window closes.
// An exception from a command is shown as an error and the program goes on;
// one from starting up is shown and ends the program (status 1). Qt takes
// its own options from the arguments (-style fusion); any other argument is
// refused with an error that points to the command line (status 2).

int RunDesktop(int argc, char** argv);
