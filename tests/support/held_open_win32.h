#pragma once
// Keeps a file open as a Windows program that works on it does: others may
// read it, but may neither write, rename, replace nor delete it until the
// object ends. Windows only; POSIX has no such lock.

#include <windows.h>

#include <filesystem>

namespace Testing {

class HeldOpen {
public:
    explicit HeldOpen(const std::filesystem::path& file)
        : handle_(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)) {}
    ~HeldOpen() {
        if (valid()) CloseHandle(handle_);
    }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

}  // namespace Testing
