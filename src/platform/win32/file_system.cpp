/*
 * Carries out file and folder operations on Windows path text. Most functions pass their path
 * through Resolve, which checks it, maps it to a host path through the drive map and gives it the
 * form the API takes; only then is the system called. Content is read in pieces by ReadAll, and
 * whole files are replaced through Win32::ReplaceHostFile, which is given a callback that writes
 * the new content. System errors are turned into text from the thread's last error, so it has to
 * be read before another call can change it.
 */
#include "platform/file_system.h"

#include <windows.h>

#include "platform/drive_map.h"
#include "platform/win32/atomic_file.h"
#include "platform/win32/handle.h"
#include "platform/win32/host_path.h"
#include "platform/win32/wide_text.h"

namespace Platform {
namespace {

using Win32::ApiPath;
using Win32::ErrorText;
using Win32::Handle;
using Win32::IsFolder;
using Win32::LastErrorText;

// The API form of a usable Windows path, or why it cannot be used.
struct HostPath {
    // Empty whenever problem is set, so usable() has to be asked first.
    std::wstring api;
    std::string problem;

    bool usable() const { return problem.empty(); }
};

// The text is checked before the drive is looked up, so a malformed path gets its own message and
// not the one about a missing drive.
HostPath Resolve(std::string_view path) {
    std::string problem = PathProblem(path);
    if (!problem.empty()) return {{}, std::move(problem)};
    const std::optional<std::filesystem::path> host = ToHostPath(path);
    if (!host) return {{}, "The drive of the path does not exist."};
    return {ApiPath(host->wstring()), {}};
}

// A path that cannot be used gives the same answer as a missing file, so the callers need only one
// test.
DWORD AttributesOf(std::string_view path) {
    const HostPath resolved = Resolve(path);
    return resolved.usable() ? GetFileAttributesW(resolved.api.c_str()) : INVALID_FILE_ATTRIBUTES;
}

// Others may go on reading, writing and even replacing a file while it is read.
HANDLE OpenForReading(const std::wstring& api) {
    return CreateFileW(api.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
}

// Reads the file to its end, handing each piece to take; false with the last
// error set when a read or take fails.
template <typename Take>
bool ReadAll(HANDLE file, Take take) {
    char buffer[65536];
    for (;;) {
        DWORD count = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &count, nullptr)) return false;
        // A successful read of zero bytes is the end of the file.
        if (count == 0) return true;
        if (!take(buffer, count)) return false;
    }
}

// The parent of a folder path, keeping the separator of a drive root.
std::wstring ParentOf(const std::wstring& folder) {
    const std::size_t separator = folder.find_last_of(L'\\');
    if (separator == std::wstring::npos) return {};
    // "C:\Data" gives "C:\", because "C:" alone would mean the current folder of that drive. "C:\"
    // gives itself, so a caller that walks upwards must stop once the parent is no shorter than
    // the folder.
    if (separator > 0 && folder[separator - 1] == L':') return folder.substr(0, separator + 1);
    return folder.substr(0, separator);
}

// Makes the folder and whatever parents it lacks. The deepest folder is tried first, and the
// recursion goes up only when the system reports that the path to it is missing; the folders are
// then made on the way back down.
DWORD CreateFolderChain(std::wstring folder) {
    while (folder.size() > 3 && folder.back() == L'\\') folder.pop_back();
    if (IsFolder(folder)) return ERROR_SUCCESS;
    // The second look at the folder covers another process making it in the meantime, which fails
    // the call but gives the wanted result.
    if (CreateDirectoryW(folder.c_str(), nullptr) || IsFolder(folder)) return ERROR_SUCCESS;
    DWORD error = GetLastError();
    const std::wstring parent = ParentOf(folder);
    // Any other error, such as a denied access, would not be cured by making parents. The size
    // comparison ends the recursion at a drive root, which is its own parent.
    if (error != ERROR_PATH_NOT_FOUND || parent.empty() || parent.size() >= folder.size()) return error;
    error = CreateFolderChain(parent);
    if (error != ERROR_SUCCESS) return error;
    if (CreateDirectoryW(folder.c_str(), nullptr) || IsFolder(folder)) return ERROR_SUCCESS;
    return GetLastError();
}

}  // namespace

std::string CurrentFolder() {
    // Without a buffer the call returns the size needed including the final null; the second call
    // returns the length without it.
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    if (size == 0) return {};
    std::wstring folder(size, L'\0');
    const DWORD length = GetCurrentDirectoryW(size, folder.data());
    // A length not below size means the current folder became a longer one between the two calls;
    // the buffer then holds no usable path.
    if (length == 0 || length >= size) return {};
    folder.resize(length);
    return FromHostPath(folder);
}

bool SetCurrentFolder(std::string_view folder) {
    const HostPath resolved = Resolve(folder);
    return resolved.usable() && SetCurrentDirectoryW(resolved.api.c_str());
}

bool FileExists(std::string_view path) {
    const DWORD attributes = AttributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(std::string_view path) {
    const DWORD attributes = AttributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Tells whether the drive or network share of a path can be reached, whether or not the rest of
// the path exists. For "C:\Data\x.ini" the root is "C:", for "\\server\share\x.ini" it is
// "\\server\share"; a path of neither form has no root.
bool RootExists(std::string_view path) {
    const std::string full = AbsolutePath(path);
    std::string root;
    if (full.size() >= 2 && full[1] == ':') {
        root = full.substr(0, 2);
    } else if (full.rfind("\\\\", 0) == 0) {
        const std::size_t server = full.find('\\', 2);
        root = server == std::string::npos ? full : full.substr(0, full.find('\\', server + 1));
    } else {
        return false;
    }
    // The final separator makes this the root folder; "C:" alone would name the drive's current
    // folder.
    const std::optional<std::filesystem::path> host = ToHostPath(root + "\\");
    return host && IsFolder(ApiPath(host->wstring()));
}

FileResult CreateFolders(std::string_view folder) {
    const HostPath resolved = Resolve(folder);
    if (!resolved.usable()) return FileResult::Failure(resolved.problem);
    const DWORD error = CreateFolderChain(resolved.api);
    return error == ERROR_SUCCESS ? FileResult::Success() : FileResult::Failure(ErrorText(error));
}

FileResult CreateEmptyFile(std::string_view path) {
    const HostPath resolved = Resolve(path);
    if (!resolved.usable()) return FileResult::Failure(resolved.problem);
    // CREATE_NEW never opens or empties what is already there.
    const Handle created(CreateFileW(resolved.api.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                     nullptr));
    if (created.valid()) return FileResult::Success();
    const DWORD error = GetLastError();
    // An entry already at the path counts as success and keeps its content. The error was saved
    // before this call, which may change it.
    if (GetFileAttributesW(resolved.api.c_str()) != INVALID_FILE_ATTRIBUTES) return FileResult::Success();
    return FileResult::Failure(ErrorText(error));
}

// Copies through an open handle, so that the checks of kind and size apply to the very file that
// is then read. The copy takes over the source's attributes except read-only.
FileResult CopyFileReplacing(std::string_view source, std::string_view target) {
    const HostPath from = Resolve(source);
    if (!from.usable()) return FileResult::Failure(from.problem);
    const HostPath to = Resolve(target);
    if (!to.usable()) return FileResult::Failure(to.problem);
    Handle input(OpenForReading(from.api));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!input.valid() || !GetFileInformationByHandle(input.get(), &information))
        return FileResult::Failure(LastErrorText());
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return FileResult::Failure(ErrorText(ERROR_ACCESS_DENIED));
    // A pipe or a device would be waited on or read without end.
    if (GetFileType(input.get()) != FILE_TYPE_DISK) return FileResult::Failure("The path names no regular file.");
    // The size comes in two 32-bit halves, and the high one must be widened before the shift.
    // Shifting the limit right by 20 turns bytes into MB for the message.
    if ((static_cast<std::uint64_t>(information.nFileSizeHigh) << 32 | information.nFileSizeLow) > MaxReadableFileSize)
        return FileResult::Failure("The file is larger than " + std::to_string(MaxReadableFileSize >> 20) + " MB.");
    if (const DWORD old = GetFileAttributesW(to.api.c_str());
        old != INVALID_FILE_ATTRIBUTES && (old & FILE_ATTRIBUTE_READONLY) && !(old & FILE_ATTRIBUTE_DIRECTORY))
        SetFileAttributesW(to.api.c_str(), old & ~FILE_ATTRIBUTE_READONLY);
    // The source is closed before the copy is put in place, which may be over the source itself.
    return Win32::ReplaceHostFile(to.api, information.dwFileAttributes & ~FILE_ATTRIBUTE_READONLY, [&](HANDLE output) {
        // The order matters: input is closed only after its last byte has been written, and a
        // failed read, write or close makes the callback return false.
        return ReadAll(input.get(), [&](const char* bytes, DWORD count) { return Win32::WriteAll(output, bytes, count); }) &&
               input.Close();
    });
}

FileResult RenameFile(std::string_view source, std::string_view target) {
    const HostPath from = Resolve(source);
    if (!from.usable()) return FileResult::Failure(from.problem);
    const HostPath to = Resolve(target);
    if (!to.usable()) return FileResult::Failure(to.problem);
    // Write-through returns only once the move has reached the disk. Without MOVEFILE_COPY_ALLOWED
    // a file is not moved to another volume; the call fails instead.
    if (!MoveFileExW(from.api.c_str(), to.api.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return FileResult::Failure(LastErrorText());
    return FileResult::Success();
}

// Gives the content, which may be empty for an empty file, or nullopt with the cause in reason;
// reason may be null.
std::optional<std::string> ReadWholeFile(std::string_view path, std::string* reason) {
    const auto refuse = [&](std::string why) -> std::optional<std::string> {
        if (reason) *reason = std::move(why);
        return std::nullopt;
    };
    const HostPath resolved = Resolve(path);
    if (!resolved.usable()) return refuse(resolved.problem);
    const Handle input(OpenForReading(resolved.api));
    if (!input.valid()) return refuse(LastErrorText());
    // A pipe or a device would be waited on or read without end.
    if (GetFileType(input.get()) != FILE_TYPE_DISK) return refuse("The path names no regular file.");
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(input.get(), &size)) return refuse(LastErrorText());
    const std::string tooLarge = "The file is larger than " + std::to_string(MaxReadableFileSize >> 20) + " MB.";
    if (static_cast<std::uint64_t>(size.QuadPart) > MaxReadableFileSize) return refuse(tooLarge);
    std::string content;
    content.reserve(static_cast<std::size_t>(size.QuadPart));
    const bool read = ReadAll(input.get(), [&](const char* bytes, DWORD count) {
        content.append(bytes, count);
        // The file may grow after its size was taken, as writers are not shut out, so the limit is
        // checked again after each piece.
        return content.size() <= MaxReadableFileSize;
    });
    // Has to come before the test of read: stopping at the limit also makes ReadAll return false,
    // but sets no last error.
    if (content.size() > MaxReadableFileSize) return refuse(tooLarge);
    if (!read) return refuse(LastErrorText());
    return content;
}

FileResult ReplaceFileAtomically(std::string_view path, std::string_view bytes) {
    const HostPath resolved = Resolve(path);
    if (!resolved.usable()) return FileResult::Failure(resolved.problem);
    return Win32::ReplaceHostFile(resolved.api, std::nullopt, [&](HANDLE output) {
        return Win32::WriteAll(output, bytes.data(), bytes.size());
    });
}

// Judges by attributes alone and creates nothing. A missing file passes if the nearest existing
// folder above it is really a folder.
FileResult CheckWritable(std::string_view path) {
    const HostPath resolved = Resolve(path);
    if (!resolved.usable()) return FileResult::Failure(resolved.problem);
    const DWORD attributes = GetFileAttributesW(resolved.api.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
        return FileResult::Failure(ErrorText(ERROR_ACCESS_DENIED));
    // Missing folders are made from the nearest one that exists, which must be a folder.
    std::wstring folder = ParentOf(resolved.api);
    DWORD found = INVALID_FILE_ATTRIBUTES;
    // With only "C:\a" present, "C:\a\b\c\x.ini" is tried as "C:\a\b\c", then "C:\a\b", then
    // "C:\a", where the loop ends with its attributes in found.
    while (!folder.empty() && (found = GetFileAttributesW(folder.c_str())) == INVALID_FILE_ATTRIBUTES) {
        const std::wstring parent = ParentOf(folder);
        // A drive root is its own parent, so a missing drive would otherwise loop forever.
        if (parent.size() >= folder.size()) break;
        folder = parent;
    }
    if (found == INVALID_FILE_ATTRIBUTES || !(found & FILE_ATTRIBUTE_DIRECTORY))
        return FileResult::Failure(ErrorText(ERROR_PATH_NOT_FOUND));
    return FileResult::Success();
}

}  // namespace Platform

