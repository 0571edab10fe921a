#pragma once
// Sets (or, with nullopt, removes) an environment variable for the life of
// the object; the host layer reads the environment on every call.

#include <cstdlib>
#include <optional>
#include <string>

#include "support/environment.h"

namespace Testing {

class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        Set(value);
    }
    ~ScopedVariable() { Set(saved_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        if (value)
            SetVariable(name_, *value);
        else
            UnsetVariable(name_);
    }

    const char* name_;
    std::optional<std::string> saved_;
};

}  // namespace Testing
