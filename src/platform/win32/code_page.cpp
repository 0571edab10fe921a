#include "platform/code_page.h"

#include <windows.h>

#include "platform/unicode.h"
#include "platform/win32/wide_text.h"

namespace Platform {

std::string CodePageToUtf8(std::string_view bytes) {
    if (bytes.empty()) return {};
    const UINT codePage = GetACP();
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data(), length);
    return Win32::Narrow(text);
}

std::optional<std::string> Utf8ToCodePage(std::string_view utf8) {
    const std::wstring text = Win32::Wide(utf8);
    const UINT codePage = GetACP();
    // A system set to use UTF-8 as its code page holds every character, and
    // the API refuses the no-best-fit flag for it.
    if (codePage == CP_UTF8) return Win32::Narrow(text);
    if (text.empty()) return std::string();
    const int size = static_cast<int>(text.size());
    // Without best fit, a character the code page lacks becomes the default
    // character instead of a look-alike ("e" for e acute), and is reported.
    BOOL usedDefault = FALSE;
    const int length =
        WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, text.data(), size, nullptr, 0, nullptr, &usedDefault);
    if (length == 0 || usedDefault) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, text.data(), size, bytes.data(), length, nullptr, &usedDefault);
    if (usedDefault) return std::nullopt;
    return bytes;
}

// Every ANSI code page of Windows, UTF-8 among them, begins with ASCII.
bool CodePageKeepsAscii() { return true; }

}  // namespace Platform
