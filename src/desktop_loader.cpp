#include "desktop_loader.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/posix/home_folder.h"

namespace {

using DesktopEntry = int (*)(int, char**);

// folder is the executable's; the library is never looked for on the
// system's search path, which could hold another program's file of that name.
std::filesystem::path DesktopLibrary(const std::filesystem::path& folder) {
    const std::filesystem::path beside = folder / CORVANE_DESKTOP_LIBRARY_NAME;
    std::error_code error;
    if (std::filesystem::exists(beside, error)) return beside;
    return (folder / CORVANE_DESKTOP_LIBRARY_INSTALLED).lexically_normal();
}

}  // namespace

int RunDesktopFromLibrary(int argc, char** argv) {
    const std::filesystem::path executable = Platform::Posix::RunningExecutable();
    if (executable.empty()) {
        std::fputs("Corvane's desktop program could not be loaded: the executable's folder is unknown.\n", stderr);
        return 1;
    }
    const std::filesystem::path library = DesktopLibrary(executable.parent_path());
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "Corvane's desktop program could not be loaded: %s\n", dlerror());
        return 1;
    }
    const auto run = reinterpret_cast<DesktopEntry>(dlsym(handle, "CorvaneRunDesktop"));
    if (!run) {
        std::fprintf(stderr, "%s is not Corvane's desktop library: %s\n", library.c_str(), dlerror());
        return 1;
    }
    // The library stays loaded until the process ends: Qt's exit handlers live in it.
    return run(argc, argv);
}
