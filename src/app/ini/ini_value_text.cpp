/*
 * Turns numbers into the text that INI values use and reads integers back, without regard to the
 * locale. Decimal text is rounded on its digit string, not in floating point, so the result
 * depends only on the exact binary value. Text from HexText parses back through ParseIniInteger to
 * the same 32 bits, read as signed. The functions share no state.
 */
#include "app/ini/ini_value_text.h"

#include <charconv>
#include <cmath>

namespace App {
namespace {

// Enough digits to hold the exact expansion of any double whose rounding to
// at most ten decimals can be a tie.
constexpr int ExactDigits = 120;

// Adds one unit in the last place of a string of decimal digits ("." skipped).
void IncrementDigits(std::string& digits) {
    // Carries from right to left: "1.99" becomes "2.00", and "9.99" runs off the front and becomes
    // "10.00".
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '.') continue;
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string FixedDecimalText(double value, int decimals) {
    if (!std::isfinite(value)) return "0.0";
    char buffer[512];
    // The sign is left out here so that rounding works on the magnitude, which sends halves away
    // from zero. The largest double has 309 digits before the point, so the buffer holds the text
    // for up to 82 decimals.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed,
                                decimals + ExactDigits);
    std::string exact(buffer, result.ptr);
    const std::size_t point = exact.find('.');
    // The first dropped digit decides alone: 0.125 at two decimals becomes 0.13, while 2.675,
    // stored slightly lower, becomes 2.67.
    const bool roundUp = exact[point + decimals + 1] >= '5';
    std::string text = exact.substr(0, decimals > 0 ? point + 1 + decimals : point);
    if (roundUp) IncrementDigits(text);
    // A negative value that rounds to zero loses its sign: -0.001 at two decimals gives "0.00".
    const bool allZero = text.find_first_not_of("0.") == std::string::npos;
    if (std::signbit(value) && !allZero) text.insert(text.begin(), '-');
    return text.empty() ? "0.0" : text;
}

std::string HexText(uint32_t value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "0x00000000";
    for (int i = 9; i >= 2; --i, value >>= 4) text[i] = digits[value & 0xF];
    return text;
}

std::optional<int32_t> ParseIniInteger(std::string_view text) {
    const char* end = text.data() + text.size();
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        uint32_t pattern = 0;
        auto [ptr, error] = std::from_chars(text.data() + 2, end, pattern, 16);
        // from_chars stops at the first character it cannot use, so trailing text shows as ptr
        // short of end. "0xFFFFFFFF" is accepted and gives -1.
        if (error != std::errc() || ptr != end) return std::nullopt;
        return static_cast<int32_t>(pattern);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a minus but no plus; without the digit check "+-5" would be read as -5.
        if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    }
    int32_t number = 0;
    auto [ptr, error] = std::from_chars(text.data(), end, number, 10);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return number;
}

}  // namespace App
