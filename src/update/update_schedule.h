#pragma once
// Whether the check at start-up should ask the server this time. The
// frequency is the index of the choice in the Options dialog's list (0 at
// every start, 1 daily, 2 weekly, 3 monthly, 4 never); a value outside it
// never checks, so a damaged settings file cannot make Corvane call the
// server at each start.

#include <cstdint>

#include "utils/date_time.h"

namespace Update {

// Whole days between two times, fraction dropped, whichever comes first.
int64_t WholeDaysBetween(Utils::DateTime a, Utils::DateTime b);

// Each frequency waits for more than its period: "Every Day" needs two whole
// days since the last check, not one.
bool IsUpdateCheckDue(int32_t frequency, int64_t daysSinceLastCheck);

}  // namespace Update
