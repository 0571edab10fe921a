#include "platform/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "platform/host.h"
#include "platform/windows_1252.h"

namespace Platform {
namespace {

constexpr const char* CodePageVariable = "CORVANE_CODEPAGE";
constexpr std::string_view ReplacementUtf8 = "\xEF\xBF\xBD";

// iconv's own Windows-1252 refuses the five unassigned bytes, so every name of
// that code page goes to the built-in table.
bool NamesWindows1252(const std::string& name) {
    std::string compact;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c))) compact += static_cast<char>(std::toupper(c));
    return compact.empty() || compact == "1252" || compact == "CP1252" || compact == "WINDOWS1252" ||
           compact == "MSANSI";
}

// A bare number names the Windows code page of that number, as on Windows.
std::string IconvName(const std::string& name) {
    const bool numeric = std::all_of(name.begin(), name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    return numeric ? "CP" + name : name;
}

class Converter {
public:
    Converter(const std::string& to, const std::string& from) : handle_(iconv_open(to.c_str(), from.c_str())) {}
    ~Converter() {
        if (usable()) iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool usable() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Converts input; a sequence that cannot be converted is handed to
    // onFailure, which either appends its stand-in and returns true, or
    // returns false to give up.
    template <typename OnFailure>
    std::optional<std::string> Convert(std::string_view input, OnFailure onFailure) {
        std::string output;
        char buffer[4096];
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        while (inLeft > 0) {
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
            const int error = errno;
            output.append(buffer, out);
            if (result != static_cast<std::size_t>(-1) || error == E2BIG) continue;
            if (!onFailure(output)) return std::nullopt;
            ++in;  // past the byte that starts the bad or cut-off sequence
            --inLeft;
        }
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        iconv(handle_, nullptr, nullptr, &out, &outLeft);  // ends a shifted state
        output.append(buffer, out);
        return output;
    }

private:
    iconv_t handle_;
};

}  // namespace

std::string CodePageToUtf8(std::string_view bytes) {
    const std::string name = EnvironmentVariable(CodePageVariable);
    if (!NamesWindows1252(name)) {
        Converter converter("UTF-8", IconvName(name));
        if (converter.usable())
            return *converter.Convert(bytes, [](std::string& output) {
                output += ReplacementUtf8;
                return true;
            });
    }
    return Windows1252ToUtf8(bytes);
}

bool CodePageKeepsAscii() {
    const std::string name = EnvironmentVariable(CodePageVariable);
    if (NamesWindows1252(name)) return true;
    Converter converter(IconvName(name), "UTF-8");
    if (!converter.usable()) return true;  // Windows-1252 stands in
    std::string ascii(128, '\0');
    for (std::size_t c = 0; c < ascii.size(); ++c) ascii[c] = static_cast<char>(c);
    return converter.Convert(ascii, [](std::string&) { return false; }) == ascii;
}

std::optional<std::string> Utf8ToCodePage(std::string_view utf8) {
    const std::string name = EnvironmentVariable(CodePageVariable);
    if (!NamesWindows1252(name)) {
        Converter converter(IconvName(name), "UTF-8");
        if (converter.usable()) return converter.Convert(utf8, [](std::string&) { return false; });
    }
    return Utf8ToWindows1252(utf8);
}

}  // namespace Platform
