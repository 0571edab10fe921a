#pragma once
// What the about box shows beside the executable's own version information.

#include <cstdint>
#include <string>

namespace App {

struct AboutInfo {
    std::string ProductName;
    // Days since 30 December 1899 (day 0); below 1 the box shows no build date.
    int32_t BuildDate = 0;
};

}  // namespace App
