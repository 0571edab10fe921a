/*
 * Builds JSON text by plain concatenation; a field is two quoted strings joined by a colon.
 */
#include "cli/json_text.h"

#include <cstdio>

namespace Cli {

std::string JsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string JsonField(const char* name, const std::string& value) {
    return JsonString(name) + ":" + JsonString(value);
}

}  // namespace Cli
