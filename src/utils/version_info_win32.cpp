/*
 * Fills VersionInfo on Windows from the executable's own version resource: first the fixed part,
 * then the translation, then the texts. The order matters, since the translation names the string
 * table that holds the texts. A failed step stores the system's error code and returns, leaving
 * the later members at their defaults.
 */
#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/win32/wide_text.h"
#include "utils/application.h"
#include "utils/version_info.h"

namespace Utils {
namespace {

// A value of the resource block, or nothing when the block lacks it.
const void* QueryValue(const std::vector<BYTE>& block, const std::wstring& path, UINT* length) {
    void* value = nullptr;
    *length = 0;
    // A value of length zero counts as absent, so callers test for null. The result points into
    // block and is valid only while block lives.
    if (!VerQueryValueW(block.data(), path.c_str(), &value, length) || *length == 0) return nullptr;
    return value;
}

std::wstring StringKeyPath(uint16_t language, uint16_t codePage, VersionKey key) {
    wchar_t table[9];
    // Four hex digits for each number: 0x0409 and 0x04B0 give "040904B0", which with its closing
    // zero fills table exactly.
    std::swprintf(table, 9, L"%04X%04X", language, codePage);
    return L"\\StringFileInfo\\" + std::wstring(table) + L"\\" + Platform::Win32::Wide(VersionKeyName(key));
}

}  // namespace

VersionInfo::VersionInfo() : fileName_(ExecutablePath()) {
    wchar_t module[MAX_PATH * 4];
    const DWORD moduleLength = GetModuleFileNameW(nullptr, module, MAX_PATH * 4);
    DWORD ignored = 0;
    const DWORD size = moduleLength ? GetFileVersionInfoSizeW(module, &ignored) : 0;
    if (size == 0) {
        lastError_ = static_cast<int32_t>(GetLastError());
        return;
    }
    std::vector<BYTE> block(size);
    UINT length = 0;
    const void* fixed = nullptr;
    if (!GetFileVersionInfoW(module, 0, size, block.data()) ||
        (fixed = QueryValue(block, L"\\", &length)) == nullptr || length < sizeof fixed_) {
        lastError_ = static_cast<int32_t>(GetLastError());
        return;
    }
    // Copied because block is gone when the constructor ends.
    std::memcpy(&fixed_, fixed, sizeof fixed_);
    const auto* translation = static_cast<const WORD*>(QueryValue(block, L"\\VarFileInfo\\Translation", &length));
    if (translation == nullptr || length < 2 * sizeof(WORD)) {
        lastError_ = static_cast<int32_t>(GetLastError());
        return;
    }
    // Only the first language and code page pair is used.
    language_ = translation[0];
    codePage_ = translation[1];
    for (std::size_t i = 0; i < VersionKeyCount; ++i) {
        const auto key = static_cast<VersionKey>(i);
        const auto* text = static_cast<const wchar_t*>(QueryValue(block, StringKeyPath(language_, codePage_, key), &length));
        // The length counts the closing zero where the resource stores one.
        if (text) texts_[i] = Platform::Win32::Narrow(std::wstring_view(text, wcsnlen(text, length)));
    }
    // A key the record leaves out is an empty text, not an error of the reading.
}

}  // namespace Utils
#endif
