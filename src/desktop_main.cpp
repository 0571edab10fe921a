// corvane-desktop (corvane.exe on Windows, a program without a console), the
// desktop program. Its arguments are Qt's own options, such as -style fusion;
// the commands are the command line's (corvane).

#include "desktop/desktop_app.h"

int main(int argc, char** argv) { return RunDesktop(argc, argv); }
