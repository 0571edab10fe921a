#include "platform/console.h"

#include <unistd.h>

namespace Platform {

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

bool StandardInputIsTerminal() { return isatty(STDIN_FILENO) != 0; }

// The terminal's own encoding is the user's business; the program prints UTF-8.
void UseUtf8Console() {}

}  // namespace Platform
