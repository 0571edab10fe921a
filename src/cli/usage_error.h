#pragma once
// Bad input on the command line: what() is the one line the user is shown.

#include <stdexcept>

namespace Cli {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Cli
