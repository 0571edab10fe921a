#include "support/environment.h"

#ifdef _WIN32
#include <process.h>
#include <stdlib.h>

#include "platform/unicode.h"
#else
#include <unistd.h>

#include <cstdlib>
#endif

namespace Testing {

#ifdef _WIN32

namespace {

std::wstring Wide(const std::string& utf8) {
    const std::u16string text = Platform::Utf8ToUtf16(utf8);
    return std::wstring(text.begin(), text.end());
}

}  // namespace

// The C runtime passes the change on to the system's environment; an empty
// value removes the variable, as Windows has no empty ones.
void SetVariable(const char* name, const std::string& value) { _wputenv_s(Wide(name).c_str(), Wide(value).c_str()); }
void UnsetVariable(const char* name) { _wputenv_s(Wide(name).c_str(), L""); }
int ProcessId() { return _getpid(); }

#else

void SetVariable(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }
void UnsetVariable(const char* name) { unsetenv(name); }
int ProcessId() { return static_cast<int>(getpid()); }

#endif

}  // namespace Testing
