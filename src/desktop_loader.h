#pragma once
// On Linux the desktop program lives in a library of its own, loaded only when
// the desktop program runs, so that a command does not pay for loading the
// windowing toolkit. The library is looked for beside the executable (a build
// folder) and then where an installation puts it.

// Runs the desktop program, or says on standard error why its library could
// not be loaded and returns 1.
int RunDesktopFromLibrary(int argc, char** argv);
