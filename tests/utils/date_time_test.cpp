/*
 * Checks the one text form in which dates are stored, the zero date and the reading of the local
 * clock. Formatting and parsing are held to be exact inverses over the listed dates, and the
 * parser must refuse other spellings.
 */
#include "utils/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "support/environment.h"

namespace {

using namespace std::chrono;

// Builds a local time without any time zone, so the expected values do not depend on the machine.
Utils::DateTime At(year_month_day date, int h, int m, int s) {
    return local_days{date} + hours{h} + minutes{m} + seconds{s};
}

// Includes times before 1970, whose count is negative: 1969-12-31 23:59:59 is second -1 and must
// be split by rounding down, to the day before and not to day 0.
TEST(DateTime, FormatsAndReadsBackAcrossTheCalendar) {
    const struct {
        Utils::DateTime value;
        const char* text;
    } cases[] = {
        {At(2026y / December / 16, 8, 9, 48), "2026-12-16 08:09:48"},
        {At(1899y / December / 30, 0, 0, 0), "1899-12-30 00:00:00"},
        {At(1969y / December / 31, 23, 59, 59), "1969-12-31 23:59:59"},
        {At(1600y / February / 29, 12, 0, 0), "1600-02-29 12:00:00"},
        {At(2024y / February / 29, 0, 0, 1), "2024-02-29 00:00:01"},
        {At(9999y / December / 31, 23, 59, 59), "9999-12-31 23:59:59"},
        {At(year{12345} / January / 1, 0, 0, 0), "12345-01-01 00:00:00"},
        {At(year{-44} / March / 15, 10, 0, 0), "-0044-03-15 10:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utils::FormatDateTime(c.value), c.text);
        EXPECT_EQ(Utils::ParseDateTime(c.text), c.value);
    }
}

TEST(DateTime, RefusesAnythingItDoesNotWrite) {
    const char* texts[] = {
        "",
        "2023-02-29 00:00:00",   // not a leap year
        "1900-02-29 00:00:00",   // century, not a leap year
        "2026-13-01 00:00:00",
        "2026-00-10 00:00:00",
        "2026-04-31 00:00:00",
        "2026-12-16 24:00:00",
        "2026-12-16 08:60:00",
        "2026-12-16 08:09:60",
        "2026-12-16 08:09:48 ",
        " 2026-12-16 08:09:48",
        "2026-12-16T08:09:48",
        "16.12.2026 08:09:48",
        "2026-12-16",
        "2026-1-16 08:09:48",
        "99999-01-01 00:00:00",  // beyond the calendar's range
        "+2026-12-16 08:09:48",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Utils::ParseDateTime(text).has_value());
    }
}

TEST(DateTime, ZeroIsTheEpochOfStoredDates) { EXPECT_EQ(Utils::FormatDateTime(Utils::ZeroDateTime()), "1899-12-30 00:00:00"); }

TEST(DateTime, NowIsTheLocalWallClock) {
    const char* saved = std::getenv("TZ");
    // Copied because changing TZ may invalidate the text getenv points to; afterwards saved serves
    // only to tell an unset variable from an empty one.
    const std::string savedZone = saved ? saved : "";
    Testing::SetVariable("TZ", "XYZ-05:30");  // POSIX sign (Windows' too): five and a half hours east of UTC
    tzset();
    // Read before the local time, so a delay between the two can only make the offset larger; the
    // upper bound below leaves two seconds for it.
    const auto utc = floor<seconds>(system_clock::now()).time_since_epoch();
    const auto local = Utils::Now().time_since_epoch();
    if (saved)
        Testing::SetVariable("TZ", savedZone);
    else
        Testing::UnsetVariable("TZ");
    // Brings the C library back to the restored zone for the tests that follow in this process.
    tzset();
    const auto offset = local - utc;
    // std::time reads a coarse clock that may still show the second before
    // the one system_clock has just entered.
    EXPECT_GE(offset, hours{5} + minutes{30} - seconds{1});
    EXPECT_LE(offset, hours{5} + minutes{30} + seconds{2});
}

}  // namespace
