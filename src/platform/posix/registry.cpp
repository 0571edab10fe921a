// The local-machine registry as Wine keeps it: the text file system.reg of the
// prefix. Keys are "[" + path + "] " + time stamp lines, followed by their
// values: "name"=value lines, "@" for the unnamed value. Names and strings
// escape "\", quotes and brackets with a backslash and write every character
// outside ASCII as \x + its UTF-16 code in hexadecimal.
#include "platform/registry.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/case_fold.h"
#include "platform/posix/wine_prefix.h"
#include "platform/unicode.h"

namespace Platform {
namespace {

constexpr std::string_view SoftwareKey = "Software\\";
constexpr std::string_view Wow64Node = "Wow6432Node\\";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads up to maxDigits digits of the base at position into value.
char16_t ReadNumber(std::string_view text, std::size_t& position, int base, int maxDigits) {
    unsigned value = 0;
    for (int i = 0; i < maxDigits && position < text.size(); ++i, ++position) {
        const int digit = HexDigit(text[position]);
        if (digit < 0 || digit >= base) break;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    }
    return static_cast<char16_t>(value);
}

char16_t ControlEscape(char c) {
    switch (c) {
        case 'a': return u'\a';
        case 'b': return u'\b';
        case 't': return u'\t';
        case 'n': return u'\n';
        case 'v': return u'\v';
        case 'f': return u'\f';
        case 'r': return u'\r';
        case 'e': return 0x1B;
        default: return static_cast<unsigned char>(c);
    }
}

// The escaped text from position up to the unescaped terminator, which is
// passed; nullopt when the terminator is missing.
std::optional<std::string> Unescape(std::string_view text, std::size_t& position, char terminator) {
    std::u16string result;
    while (position < text.size() && text[position] != terminator) {
        const char c = text[position];
        if (static_cast<unsigned char>(c) >= 0x80) {  // raw UTF-8, in files not written by Wine itself
            std::size_t end = position;
            while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) ++end;
            result += Utf8ToUtf16(text.substr(position, end - position));
            position = end;
        } else if (c != '\\' || position + 1 >= text.size()) {
            result += static_cast<char16_t>(c);
            ++position;
        } else {
            const char escaped = text[position + 1];
            position += 2;
            if (escaped == 'x' && position < text.size() && HexDigit(text[position]) >= 0)
                result += ReadNumber(text, position, 16, 4);
            else if (escaped >= '0' && escaped <= '7')
                result += ReadNumber(text, --position, 8, 3);
            else
                result += ControlEscape(escaped);
        }
    }
    if (position >= text.size()) return std::nullopt;
    ++position;
    return Utf16ToUtf8(result);
}

// "hex(2):41,00,62,00,00,00": a string kept as UTF-16 LE bytes, up to its
// terminating zero.
std::string StringFromHexBytes(std::string_view list) {
    std::u16string text;
    std::optional<unsigned> lowByte;
    std::size_t position = 0;
    while (position < list.size()) {
        if (HexDigit(list[position]) < 0) {
            ++position;
            continue;
        }
        const unsigned byte = ReadNumber(list, position, 16, 2);
        if (!lowByte) {
            lowByte = byte;
            continue;
        }
        const auto unit = static_cast<char16_t>(*lowByte | (byte << 8));
        lowByte.reset();
        if (unit == 0) break;
        text += unit;
    }
    return Utf16ToUtf8(text);
}

// The value text after "=": a string (plain, or "str(2):" for one that holds
// variables to expand) or the hexadecimal form of a string type; nullopt for
// every other type.
std::optional<std::string> StringValue(std::string_view value) {
    for (std::string_view prefix : {"\"", "str(2):\""}) {
        if (value.substr(0, prefix.size()) == prefix) {
            std::size_t position = prefix.size();
            return Unescape(value, position, '"');
        }
    }
    for (std::string_view prefix : {"hex(1):", "hex(2):"})
        if (value.substr(0, prefix.size()) == prefix) return StringFromHexBytes(value.substr(prefix.size()));
    return std::nullopt;
}

std::string_view TrimmedLine(std::string_view line) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.remove_suffix(1);
    return line;
}

// The lines of the file, with the lines that a trailing "\" continues joined.
class RegistryLines {
public:
    explicit RegistryLines(std::string_view text) : text_(text) {}

    std::optional<std::string> Next() {
        if (position_ >= text_.size()) return std::nullopt;
        std::string line;
        do {
            const std::size_t end = std::min(text_.find('\n', position_), text_.size());
            line += TrimmedLine(text_.substr(position_, end - position_));
            position_ = end + 1;
            if (line.empty() || line.back() != '\\') break;
            line.pop_back();
        } while (position_ < text_.size());
        return line;
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

bool IsKeyLine(std::string_view line) { return !line.empty() && line.front() == '['; }

// The string value of the named value in the key of the given path.
std::optional<std::string> FindString(std::string_view text, std::string_view keyPath, std::string_view valueName) {
    RegistryLines lines(text);
    bool inKey = false;
    while (std::optional<std::string> line = lines.Next()) {
        std::size_t position = 1;
        if (IsKeyLine(*line)) {
            if (inKey) return std::nullopt;  // every key is written once
            const std::optional<std::string> key = Unescape(*line, position, ']');
            inKey = key && EqualIgnoringCase(*key, keyPath);
            continue;
        }
        if (!inKey || line->empty()) continue;
        std::optional<std::string> name;
        if (line->front() == '@')
            name = std::string();
        else if (line->front() == '"')
            name = Unescape(*line, position, '"');
        if (!name || position >= line->size() || (*line)[position] != '=' || !EqualIgnoringCase(*name, valueName))
            continue;
        return StringValue(std::string_view(*line).substr(position + 1));
    }
    return std::nullopt;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string WithoutOuterBackslashes(std::string_view path) {
    while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
    while (!path.empty() && path.back() == '\\') path.remove_suffix(1);
    return std::string(path);
}

// Where a 64-bit prefix keeps the key as 32-bit programs see it; "" when the
// key is not redirected.
std::string ThirtyTwoBitView(const std::string& keyPath) {
    if (keyPath.size() <= SoftwareKey.size() || !EqualIgnoringCase(keyPath.substr(0, SoftwareKey.size()), SoftwareKey))
        return {};
    return keyPath.substr(0, SoftwareKey.size()) + std::string(Wow64Node) + keyPath.substr(SoftwareKey.size());
}

}  // namespace

std::string ReadLocalMachineString(std::string_view keyPath, std::string_view valueName) {
    const std::filesystem::path prefix = Posix::WinePrefix();
    if (prefix.empty()) return {};
    const std::string text = ReadFile(prefix / "system.reg");
    const std::string key = WithoutOuterBackslashes(keyPath);
    if (std::optional<std::string> value = FindString(text, key, valueName)) return *value;
    const std::string redirected = ThirtyTwoBitView(key);
    if (redirected.empty()) return {};
    return FindString(text, redirected, valueName).value_or(std::string());
}

}  // namespace Platform
