#include "utils/date_time.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace Utils {
namespace {

using namespace std::chrono;

DateTime MakeDateTime(year_month_day date, int hour, int minute, int second) {
    return local_days{date} + hours{hour} + minutes{minute} + seconds{second};
}

std::tm LocalCalendarTime(std::time_t now) {
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return local;
}

// Reads exactly `digits` decimal digits at the front of text and removes them.
bool TakeNumber(std::string_view& text, std::size_t digits, int& value) {
    if (text.size() < digits) return false;
    for (std::size_t i = 0; i < digits; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    std::from_chars(text.data(), text.data() + digits, value);
    text.remove_prefix(digits);
    return true;
}

bool TakeCharacter(std::string_view& text, char expected) {
    if (text.empty() || text.front() != expected) return false;
    text.remove_prefix(1);
    return true;
}

// Four digits in practice; the sign and a fifth digit cover the rest of the
// calendar's range, so that every date written reads back.
bool TakeYear(std::string_view& text, int& value) {
    const bool negative = TakeCharacter(text, '-');
    const std::size_t digits = text.size() > 4 && text[4] >= '0' && text[4] <= '9' ? 5 : 4;
    if (!TakeNumber(text, digits, value)) return false;
    if (negative) value = -value;
    return true;
}

}  // namespace

DateTime Now() {
    const std::tm local = LocalCalendarTime(std::time(nullptr));
    const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                              day{static_cast<unsigned>(local.tm_mday)}};
    // A leap second (tm_sec 60) is folded into the second before it.
    return MakeDateTime(date, local.tm_hour, local.tm_min, local.tm_sec < 60 ? local.tm_sec : 59);
}

DateTime ZeroDateTime() { return MakeDateTime(year{1899} / December / 30, 0, 0, 0); }

std::string FormatDateTime(DateTime value) {
    const local_days date = floor<days>(value);
    const year_month_day ymd{date};
    const hh_mm_ss time{value - date};
    const int y = static_cast<int>(ymd.year());
    char text[40];
    std::snprintf(text, sizeof text, "%s%04d-%02u-%02u %02d:%02d:%02d", y < 0 ? "-" : "", y < 0 ? -y : y,
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!TakeYear(text, y) || !TakeCharacter(text, '-') || !TakeNumber(text, 2, mo) ||
        !TakeCharacter(text, '-') || !TakeNumber(text, 2, d) || !TakeCharacter(text, ' ') ||
        !TakeNumber(text, 2, h) || !TakeCharacter(text, ':') || !TakeNumber(text, 2, mi) ||
        !TakeCharacter(text, ':') || !TakeNumber(text, 2, s) || !text.empty())
        return std::nullopt;
    // year holds a short: test the range before the value is narrowed.
    if (y < static_cast<int>(year::min()) || y > static_cast<int>(year::max())) return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return MakeDateTime(date, h, mi, s);
}

}  // namespace Utils
