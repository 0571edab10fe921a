/*
 * Creates a file that must not exist yet, so that it appears under its name only with its full
 * content. The bytes go to a temporary file in the target's folder, are flushed and the handle
 * closed, and the file is then moved to its final name; on failure the temporary file is deleted.
 * For owner-only access the descriptor is built first and given to the creation itself, so there
 * is no moment with wider access.
 */
#include "platform/new_file.h"

#include <windows.h>
#include <sddl.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/temporary_name.h"
#include "platform/win32/atomic_file.h"
#include "platform/win32/handle.h"
#include "platform/win32/wide_text.h"

namespace Platform {
namespace {

// The SID text and the descriptor are allocated by the system and must be released with LocalFree.
struct LocalDeleter {
    void operator()(void* memory) const { LocalFree(memory); }
};

// A protected access list that grants the current user alone full access:
// nothing is inherited from the folder, so no group or administrator that
// may read the folder can read the file.
std::optional<std::wstring> OwnerOnlyDescriptorText() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return std::nullopt;
    Win32::Handle tokenHandle(token);
    DWORD size = 0;
    // Expected to fail: it only reports the size the buffer needs.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> user(size);
    if (size == 0 || !GetTokenInformation(token, TokenUser, user.data(), size, &size)) return std::nullopt;
    wchar_t* sid = nullptr;
    if (!ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &sid)) return std::nullopt;
    const std::unique_ptr<wchar_t, LocalDeleter> sidText(sid);
    return L"D:P(A;;FA;;;" + std::wstring(sidText.get()) + L")";
}

}  // namespace

FileResult CreateNewHostFile(const std::filesystem::path& file, std::string_view bytes, FileAccess access) {
    SECURITY_ATTRIBUTES security{sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
    std::unique_ptr<void, LocalDeleter> descriptor;
    if (access == FileAccess::OwnerOnly) {
        const std::optional<std::wstring> text = OwnerOnlyDescriptorText();
        PSECURITY_DESCRIPTOR made = nullptr;
        if (!text || !ConvertStringSecurityDescriptorToSecurityDescriptorW(text->c_str(), SDDL_REVISION_1, &made,
                                                                            nullptr))
            return FileResult::Failure(Win32::LastErrorText());
        // descriptor keeps the memory alive until the function ends; security only points to it.
        descriptor.reset(made);
        security.lpSecurityDescriptor = made;
    }
    const std::wstring target = file.wstring();
    // A bare file name has no parent, so the current folder is used.
    const std::wstring folder = file.has_parent_path() ? file.parent_path().wstring() : L".";
    std::wstring temporary;
    const std::string prefix = TemporaryPrefix(Win32::Narrow(file.filename().wstring()));
    Win32::Handle output(Win32::CreateTemporaryFile(folder, prefix, temporary, descriptor ? &security : nullptr));
    if (!output.valid()) return FileResult::Failure(Win32::LastErrorText());
    bool written = Win32::WriteAll(output.get(), bytes.data(), bytes.size()) && FlushFileBuffers(output.get());
    // Saved at once, because closing the handle may change the last error.
    DWORD error = written ? ERROR_SUCCESS : GetLastError();
    // A late write error can show up at closing, so it counts as a failed write unless an earlier
    // error is already held.
    if (!output.Close() && written) {
        written = false;
        error = GetLastError();
    }
    // Without MOVEFILE_REPLACE_EXISTING the move refuses a target that exists.
    if (written && SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_ARCHIVE) &&
        MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
        return FileResult::Success();
    // Only a failure of the attribute change or the move is picked up here; a write error keeps
    // its own code.
    if (written) error = GetLastError();
    DeleteFileW(temporary.c_str());
    return FileResult::Failure(Win32::ErrorText(error));
}

}  // namespace Platform
