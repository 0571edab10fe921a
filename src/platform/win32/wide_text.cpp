/*
 * Converts between UTF-8 and wide strings by way of char16_t text, and builds error messages on
 * top of that conversion.
 */
#include "platform/win32/wide_text.h"

#include "platform/unicode.h"

namespace Platform::Win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the wide Windows API uses UTF-16");

std::wstring Wide(std::string_view utf8) {
    const std::u16string text = Utf8ToUtf16(utf8);
    return std::wstring(text.begin(), text.end());
}

std::string Narrow(std::wstring_view utf16) { return Utf16ToUtf8(std::u16string(utf16.begin(), utf16.end())); }

std::string ErrorText(DWORD error) {
    wchar_t* buffer = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address in
    // buffer, hence the cast; LocalFree must release it once the text is copied.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
        0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text(buffer, length);
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) text.pop_back();
    // "Access is denied.\r\n" has lost its line break by now and loses one full stop here.
    if (!text.empty() && text.back() == L'.') text.pop_back();
    if (text.empty()) return "Windows error " + std::to_string(error);
    return Narrow(text);
}

std::string LastErrorText() { return ErrorText(GetLastError()); }

}  // namespace Platform::Win32
