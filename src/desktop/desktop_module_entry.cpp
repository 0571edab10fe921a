// The one name the desktop library shows to the program that loads it.

#include "desktop/desktop_app.h"

extern "C" __attribute__((visibility("default"))) int CorvaneRunDesktop(int argc, char** argv) {
    return RunDesktop(argc, argv);
}
