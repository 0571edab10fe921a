/*
 * Turns typed values into key text by handing them to the INI store, the empty kind type in the
 * argument list choosing the overload. Only kinds with parameters, such as decimals or bounds, are
 * read at run time.
 */
#include "app/companions/file_keys.h"

#include <algorithm>
#include <string_view>

#include "platform/code_page.h"

namespace App::Keys {

void WriteKey(IniSettings& store, const std::string& section, const char* key, TextKind, const std::string& value) {
    store.WriteString(section, key, value);
}

void WriteKey(IniSettings& store, const std::string& section, const char* key, IntegerKind, int32_t value) {
    store.WriteInteger(section, key, value);
}

void WriteKey(IniSettings& store, const std::string& section, const char* key, BoolKind, bool value) {
    store.WriteBool(section, key, value);
}

void WriteKey(IniSettings& store, const std::string& section, const char* key, RealKind kind, double value) {
    store.WriteDouble(section, key, value, kind.decimals);
}

// With Bounded(0, 10), 12 is written as 10 and -3 as 0. The lowest bound must not exceed the
// highest, as std::clamp requires.
void WriteKey(IniSettings& store, const std::string& section, const char* key, BoundedKind kind, int32_t value) {
    store.WriteInteger(section, key, std::clamp(value, kind.lowest, kind.highest));
}

void WriteKey(IniSettings& store, const std::string& section, const char* key, CountedKind,
              const std::vector<std::string>& items) {
    store.WriteStringList(section, key, items);
}

std::string CodePageBufferText(const char* buffer, std::size_t capacity) {
    // Without a zero byte the search ends at buffer + capacity, so the length is the full
    // capacity.
    const char* end = std::find(buffer, buffer + capacity, '\0');
    return Platform::CodePageToUtf8(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

}  // namespace App::Keys
