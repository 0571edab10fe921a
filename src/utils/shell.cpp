/*
 * Passes the target to the platform's default handler and returns its result.
 */
#include "utils/shell.h"

#include "platform/process.h"

namespace Utils {

Platform::FileResult ShellOpen(std::string_view target) { return Platform::OpenWithDefaultHandler(target); }

}  // namespace Utils
