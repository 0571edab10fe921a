// The real registry, opened for reading only: the 64-bit view first, where
// 64-bit installers write, then the 32-bit view (Software\Wow6432Node), where
// 32-bit installers on 64-bit Windows end up.
#include "platform/registry.h"

#include <windows.h>

#include <optional>

#include "platform/win32/wide_text.h"

namespace Platform {
namespace {

std::string WithoutOuterBackslashes(std::string_view path) {
    while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
    while (!path.empty() && path.back() == '\\') path.remove_suffix(1);
    return std::string(path);
}

// Values that hold variables are read as they are stored, unexpanded, as on
// every host; numbers, lists and binary values are not text.
constexpr DWORD StringTypes = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;

std::optional<std::wstring> ReadString(HKEY key, const std::wstring& valueName) {
    std::wstring text;
    for (;;) {
        DWORD bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        const LSTATUS status = RegGetValueW(key, nullptr, valueName.c_str(), StringTypes, nullptr,
                                            text.empty() ? nullptr : text.data(), &bytes);
        if (status == ERROR_SUCCESS && !text.empty()) {
            text.resize(bytes / sizeof(wchar_t));
            while (!text.empty() && text.back() == L'\0') text.pop_back();
            return text;
        }
        if (status != ERROR_SUCCESS && status != ERROR_MORE_DATA) return std::nullopt;
        text.assign(bytes / sizeof(wchar_t) + 1, L'\0');
    }
}

std::optional<std::wstring> ReadFromView(const std::wstring& keyPath, const std::wstring& valueName, REGSAM view) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, KEY_QUERY_VALUE | view, &key) != ERROR_SUCCESS)
        return std::nullopt;
    std::optional<std::wstring> text = ReadString(key, valueName);
    RegCloseKey(key);
    return text;
}

}  // namespace

std::string ReadLocalMachineString(std::string_view keyPath, std::string_view valueName) {
    const std::wstring key = Win32::Wide(WithoutOuterBackslashes(keyPath));
    const std::wstring name = Win32::Wide(valueName);
    for (REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY})
        if (std::optional<std::wstring> text = ReadFromView(key, name, view)) return Win32::Narrow(*text);
    return {};
}

}  // namespace Platform
