#pragma once
// The host layer's file services. Every path here is Windows path text
// ("C:\Quillfen\Project\x.prj"): on Windows it is used as it is; elsewhere it
// is mapped onto the host through the drive table of drive_map.h. A path whose
// drive has no mapping names a drive that does not exist: every query on it is
// false and every operation on it fails.
//
// Nothing here throws. Operations that can fail return a FileResult whose
// reason is a short text for the user: the system's own wording of the error
// ("Permission denied", "No space left on device") or the reason from
// PathProblem.

#include <cstdint>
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

// The full form of path: drive letter (in the letter case given) and "\"
// separators ("/" is taken as one), "." and ".." resolved as text, never above
// the root. A rooted path without drive ("\Configs") lies on the drive of the
// current folder; a relative path is taken from the current folder, and so is
// "X:name" when the current folder lies on X: (else it is taken from X:\).
// A trailing separator is kept; a bare root ends in one ("C:\"). Empty on
// blank input. Pure text: nothing needs to exist.
std::string AbsolutePath(std::string_view path);

// Why path cannot be used, or "" when it can: "The path is empty.", "The path
// holds characters that are not allowed.", "The path is too long." (its
// absolute form has MaxPathLength UTF-16 characters or more) or "The drive X:
// does not exist.". Every operation below fails with this reason, and every
// query is false, for such a path.
std::string PathProblem(std::string_view path);

// The Windows form of the current working folder, and changing it (false
// when folder is unusable or no folder).
std::string CurrentFolder();
bool SetCurrentFolder(std::string_view folder);

bool FileExists(std::string_view path);    // an existing file (not a folder)
bool FolderExists(std::string_view path);  // an existing folder
bool RootExists(std::string_view path);    // the drive (root) of the path, made absolute, exists

// Creates folder and every missing parent; success when it exists afterwards.
FileResult CreateFolders(std::string_view folder);

// Creates path as an empty file unless something exists there already. A new
// empty file holds nothing to lose, so it is not synced to disk.
FileResult CreateEmptyFile(std::string_view path);

// Copies source over target, replacing an existing target as ReplaceFileAtomically
// does. The copy gets the permissions of source but stays writable for its
// owner, and a read-only target is replaced all the same: a backup copy of a
// read-only file must never block the next backup. The source is read as
// ReadWholeFile reads: a source that is no regular file, or is larger than
// MaxReadableFileSize, is refused and never waited on.
FileResult CopyFileReplacing(std::string_view source, std::string_view target);

// Gives the file at source the name target in one atomic step, replacing a
// file of that name, and makes the step durable: at every instant the file
// is under one of the two names. Both must lie in the same folder. A symbolic
// link is renamed itself, not the file it points to.
FileResult RenameFile(std::string_view source, std::string_view target);

// The most ReadWholeFile reads: far beyond any file of the system, far below
// what would exhaust memory.
inline constexpr std::uint64_t MaxReadableFileSize = 64ull << 20;

// The whole file, or nullopt when it cannot be read: missing, no access, or
// no regular file (a folder, a FIFO, a device: these are never waited on or
// read), or larger than MaxReadableFileSize. reason, when given, gets why.
std::optional<std::string> ReadWholeFile(std::string_view path, std::string* reason = nullptr);

// Writes bytes as the new content of path so that a crash at any moment leaves
// either the old file or the new one, never a mix: a temporary file in the
// same folder is written, flushed and synced, then renamed over the target.
// The file keeps its permissions (a new file gets the default ones); a file
// the user may not write (read-only) is refused; a target that is a symbolic
// link has the file it points to replaced.
// On failure the old file is untouched and the temporary file is gone.
FileResult ReplaceFileAtomically(std::string_view path, std::string_view bytes);

// Whether ReplaceFileAtomically could write path now, found without writing
// anything: a file there must be writable (not read-only, not a folder), and
// the folder that holds it, or the nearest existing folder above it when
// folders are missing, must take new entries. Success tells what the host
// allows today, not that a later write cannot fail (a full disk).
FileResult CheckWritable(std::string_view path);

// A new, empty folder of its own in the host's temporary folder, for work
// that must not touch the user's files; readable by this user only. Where no
// drive of the drive table holds the temporary folder, a free letter is lent
// to it until RemoveTemporaryFolder. Folders that runs killed before they
// could remove theirs left behind are removed first.
struct TemporaryFolderResult {
    FileResult result;
    std::string path;     // Windows path; empty on failure
    char lentDrive = 0;   // the letter lent for it, or 0
};
TemporaryFolderResult CreateTemporaryFolder();
// Removes the folder with everything in it and returns a lent letter.
FileResult RemoveTemporaryFolder(const TemporaryFolderResult& folder);

// Removes folder and everything in it; a missing folder is no failure.
FileResult RemoveFolderTree(std::string_view folder);

}  // namespace Platform
