/*
 * Parses, trims, splits and formats short texts without throwing on malformed input: a number that
 * cannot be read becomes the caller's default.
 */
#include "utils/text.h"

#include <algorithm>
#include <charconv>

#include "platform/path_text.h"

namespace Utils {
namespace {

// The cast keeps UTF-8 bytes from 0x80 up from being negative where char is signed, and so from
// counting as blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::string FileNameOf(std::string_view path) { return Platform::ExtractFileName(path); }

int ToInteger(std::string_view text, int defaultValue) {
    // from_chars takes "-" but not "+"; a lone sign or "+-1" must still fail.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Overflow and empty text set error; "12a" parses as 12 but leaves stop before end, so it
    // fails too.
    if (error != std::errc() || stop != end) return defaultValue;
    return value;
}

int TrimToInteger(std::string_view text, int defaultValue) { return ToInteger(Trim(text), defaultValue); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // The result is a view into the caller's text and is valid only as long as that is.
    return text;
}

std::vector<std::string> SplitText(std::string_view text, char separator, bool trim) {
    std::vector<std::string> fields;
    for (;;) {
        const std::size_t end = text.find(separator);
        const std::string_view field = text.substr(0, end);
        fields.emplace_back(trim ? Trim(field) : field);
        // Tested after the field is stored, so the piece behind the last separator counts: "a,,b"
        // gives "a", "" and "b", and an empty text gives one empty field.
        if (end == std::string_view::npos) return fields;
        text.remove_prefix(end + 1);
    }
}

std::string CountText(int count, const std::string& singular, const std::string& plural) {
    std::string result = std::to_string(count);
    if (singular.empty()) return result;
    return result + " " + (count == 1 ? singular : (plural.empty() ? singular + "s" : plural));
}

bool HasControlCharacters(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

}  // namespace Utils
