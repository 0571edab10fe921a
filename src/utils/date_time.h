#pragma once
// Wall-clock date and time as the user's clock shows it, without a time zone,
// to the second. The zero value is 30 December 1899 00:00:00, the epoch of the
// date-time values stored in the companion files.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Utils {

using DateTime = std::chrono::local_seconds;

DateTime Now();
DateTime ZeroDateTime();

// "2026-12-16 08:09:48": day first would be ambiguous between regions, so the
// stored text is always year-month-day with a 24-hour clock.
std::string FormatDateTime(DateTime value);

// Reads what FormatDateTime writes; nullopt for anything else or an impossible date.
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace Utils
