#include "desktop_loader.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

using DesktopEntry = int (*)(int, char**);

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

std::filesystem::path DesktopLibrary() {
    const std::filesystem::path folder = ExecutableFolder();
    const std::filesystem::path beside = folder / CORVANE_DESKTOP_LIBRARY_NAME;
    std::error_code error;
    if (std::filesystem::exists(beside, error)) return beside;
    return (folder / CORVANE_DESKTOP_LIBRARY_INSTALLED).lexically_normal();
}

}  // namespace

int RunDesktopFromLibrary(int argc, char** argv) {
    const std::filesystem::path library = DesktopLibrary();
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
