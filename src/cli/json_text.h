#pragma once
// The pieces of the JSON documents the commands print for scripts.

#include <string>

namespace Cli {

// text as a JSON string, quotes included; control characters as \u escapes.
std::string JsonString(const std::string& text);
// "name":"value"
std::string JsonField(const char* name, const std::string& value);

}  // namespace Cli
