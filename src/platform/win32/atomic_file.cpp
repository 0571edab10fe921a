#include "platform/win32/atomic_file.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "platform/temporary_name.h"
#include "platform/win32/handle.h"
#include "platform/win32/wide_text.h"

namespace Platform::Win32 {
namespace {

// What a replaced file hands on to its successor; read-only is not among them,
// since a read-only file is never replaced.
constexpr DWORD CarriedAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
constexpr DWORD SettableAttributes = CarriedAttributes | FILE_ATTRIBUTE_READONLY;

std::wstring FolderOf(const std::wstring& path) {
    const std::size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? std::wstring(L".") : path.substr(0, separator);
}

// Removes the temporary files of this target whose process has ended. One
// that a running process is still writing is open without delete sharing, so
// deleting it fails and it stays.
void RemoveAbandonedTemporaries(const std::wstring& folder, const std::string& prefix) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((folder + L"\\" + Wide(prefix) + L"*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::optional<std::uint64_t> owner = TemporaryOwner(Narrow(found.cFileName), prefix);
        if (owner && *owner != GetCurrentProcessId()) DeleteFileW((folder + L"\\" + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// A symbolic link is followed so that the file it points to gets the content
// and the link stays.
std::wstring FinalTarget(const std::wstring& target) {
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return target;
    const Handle file(CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid()) return target;
    std::wstring final(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(file.get(), final.data(), static_cast<DWORD>(final.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) return target;
        const bool fits = length < final.size();
        final.resize(length);
        if (fits) return final;
    }
}

// The file as it is spelled on the disk: the new file takes the name it is
// put in place under, and a user's "Survey.ini" must not turn into "SURVEY.INI"
// because the path was typed that way.
std::wstring ExistingSpelling(const std::wstring& file) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(file.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return file;
    FindClose(search);
    return FolderOf(file) + L"\\" + found.cFileName;
}

}  // namespace

// The temporary file's name is short, hidden and unique to this process, so
// that it fits any file-name limit and a left-over one is easy to recognise.
HANDLE CreateTemporaryFile(const std::wstring& folder, const std::string& prefix, std::wstring& created,
                           SECURITY_ATTRIBUTES* security) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = folder + L"\\" + Wide(TemporaryName(prefix, GetCurrentProcessId(), counter++));
        const HANDLE file = CreateFileW(created.c_str(), GENERIC_WRITE, 0, security, CREATE_NEW,
                                        FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

bool WriteAll(HANDLE file, const char* bytes, std::size_t size) {
    while (size > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max() / 2));
        DWORD written = 0;
        if (!WriteFile(file, bytes, chunk, &written, nullptr)) return false;
        bytes += written;
        size -= written;
    }
    return true;
}

FileResult ReplaceHostFile(const std::wstring& target, std::optional<DWORD> attributes,
                           const std::function<bool(HANDLE file)>& fill) {
    const std::wstring pointedTo = FinalTarget(target);
    WIN32_FILE_ATTRIBUTE_DATA old{};
    const bool replacing = GetFileAttributesExW(pointedTo.c_str(), GetFileExInfoStandard, &old);
    // A folder is never replaced by a file, and a read-only file keeps its content.
    if (replacing && (old.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
        return FileResult::Failure(ErrorText(ERROR_ACCESS_DENIED));
    const std::wstring file = replacing ? ExistingSpelling(pointedTo) : pointedTo;
    if (!attributes) attributes = replacing ? old.dwFileAttributes & CarriedAttributes : 0;

    const std::wstring folder = FolderOf(file);
    const std::string prefix = TemporaryPrefix(Narrow(file.substr(file.find_last_of(L'\\') + 1)));
    RemoveAbandonedTemporaries(folder, prefix);
    std::wstring temporary;
    Handle output(CreateTemporaryFile(folder, prefix, temporary, nullptr));
    if (!output.valid()) return FileResult::Failure(LastErrorText());
    bool written = fill(output.get()) && (!replacing || SetFileTime(output.get(), &old.ftCreationTime, nullptr, nullptr)) &&
                   FlushFileBuffers(output.get());
    DWORD error = written ? ERROR_SUCCESS : GetLastError();
    if (!output.Close() && written) {
        written = false;
        error = GetLastError();
    }
    // Like any file just written, the new one is marked for the next backup.
    const DWORD kept = (*attributes & SettableAttributes) | FILE_ATTRIBUTE_ARCHIVE;
    if (written && SetFileAttributesW(temporary.c_str(), kept) &&
        MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return FileResult::Success();
    if (written) error = GetLastError();
    SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);  // a read-only file cannot be deleted
    DeleteFileW(temporary.c_str());
    return FileResult::Failure(ErrorText(error));
}

}  // namespace Platform::Win32
