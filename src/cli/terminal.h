#pragma once
// The streams a command-line run talks through.

#include <iosfwd>

namespace Cli {

struct Terminal {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    bool interactive;  // a person at a terminal answers on in
};

}  // namespace Cli
