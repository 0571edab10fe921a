#pragma once
// The host layer's file services. Every path here is Windows path text
// ("C:\Quillfen\Project\x.prj"): on Windows it is used as it is; elsewhere it
// is mapped onto the host through the drive table of drive_map.h. A path whose
// drive has no mapping names a drive that does not exist: every query on it is
// false and every operation on it fails.
//
// Nothing here throws. Operations that can fail return a FileResult whose
// reason is a short text for the user ("Permission denied", "No such drive").

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

struct FileResult {
    bool ok = true;
    std::string reason;  // empty when ok

    explicit operator bool() const { return ok; }
    static FileResult Success() { return {}; }
    static FileResult Failure(std::string why) { return {false, std::move(why)}; }
};

// Windows' own limit: a full path of this many characters or more is refused.
inline constexpr std::size_t MaxPathLength = 260;

// True for characters Windows refuses in a path: control characters, < > " | ? *,
// and a colon anywhere but after a leading drive letter.
bool HasInvalidPathCharacters(std::string_view path);

// The full form of path: drive letter and "\" separators, "." and ".." resolved.
// A rooted path without drive ("\Configs") lies on the drive of the current folder;
// a relative path is taken from the current folder. Empty on blank input.
std::string AbsolutePath(std::string_view path);

// The Windows form of the current working folder, and changing it.
std::string CurrentFolder();
bool SetCurrentFolder(std::string_view folder);

bool FileExists(std::string_view path);    // an existing file (not a folder)
bool FolderExists(std::string_view path);  // an existing folder
bool RootExists(std::string_view path);    // the drive (root) of the absolute path exists

// Creates folder and every missing parent; success when it exists afterwards.
FileResult CreateFolders(std::string_view folder);

// Copies source over target, replacing an existing target.
FileResult CopyFileReplacing(std::string_view source, std::string_view target);

// The whole file, or nullopt when it cannot be read (missing, a folder, no access).
std::optional<std::string> ReadWholeFile(std::string_view path);

// Writes bytes as the new content of path so that a crash at any moment leaves
// either the old file or the new one, never a mix: a temporary file in the
// same folder is written, flushed and synced, then renamed over the target.
// On failure the old file is untouched and the temporary file is gone.
FileResult ReplaceFileAtomically(std::string_view path, std::string_view bytes);

}  // namespace Platform
