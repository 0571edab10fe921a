#pragma once
// A file handle closed when it goes out of scope.

#include <windows.h>

namespace Platform::Win32 {

class Handle {
public:
    explicit Handle(HANDLE value) : value_(value) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE get() const { return value_; }
    bool valid() const { return value_ != INVALID_HANDLE_VALUE && value_ != nullptr; }

    // False when closing reports an error (the last error says which).
    bool Close() {
        const bool closed = !valid() || CloseHandle(value_);
        value_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE value_;
};

}  // namespace Platform::Win32
