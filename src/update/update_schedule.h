#pragma once
// When a scheduled update check is due. Frequencies are the Options dialog's
// indexes: 0 "Always", 1 "Every Day", 2 "Every Week", 3 "Every Month",
// 4 "Never"; any other value never checks.

#include <cstdint>

#include "utils/date_time.h"

namespace Update {

// Whole days between two times, fraction dropped, whichever comes first.
int64_t WholeDaysBetween(Utils::DateTime a, Utils::DateTime b);

// Each frequency waits for more than its period: "Every Day" needs two whole
// days since the last check, not one.
bool IsUpdateCheckDue(int32_t frequency, int64_t daysSinceLastCheck);

}  // namespace Update
