/*
 * Turns two times into whole days and decides whether a check is due.
 */
#include "update/update_schedule.h"

#include <chrono>

namespace Update {

int64_t WholeDaysBetween(Utils::DateTime a, Utils::DateTime b) {
    // Subtracting the earlier time keeps the span non-negative, so floor drops the fraction: 47
    // hours give 1.
    const auto apart = a > b ? a - b : b - a;
    return std::chrono::floor<std::chrono::days>(apart).count();
}

bool IsUpdateCheckDue(int32_t frequency, int64_t daysSinceLastCheck) {
    switch (frequency) {
        case 0: return true;
        case 1: return daysSinceLastCheck > 1;
        case 2: return daysSinceLastCheck > 7;
        case 3: return daysSinceLastCheck > 30;
        default: return false;
    }
}

}  // namespace Update
