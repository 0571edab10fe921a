#include "platform/new_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/atomic_file.h"
#include "platform/temporary_name.h"

namespace Platform {

FileResult CreateNewHostFile(const std::filesystem::path& file, std::string_view bytes, FileAccess access) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    // The umask can only take permissions away, so an owner-only file is
    // never readable by others, not even while it is being written.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    std::filesystem::path temporary;
    const int descriptor =
        Posix::CreateTemporaryFile(folder, TemporaryPrefix(file.filename().string()), temporary, mode);
    if (descriptor < 0) return FileResult::Failure(Posix::ErrorText(errno));
    bool written = Posix::WriteAll(descriptor, bytes.data(), bytes.size()) && fsync(descriptor) == 0;
    int error = errno;
    if (close(descriptor) != 0 && written) {
        written = false;
        error = errno;
    }
    // Unlike rename, link refuses a target that exists, in the same step that
    // puts the file in place.
    if (written && link(temporary.c_str(), file.c_str()) != 0) {
        written = false;
        error = errno;
    }
    unlink(temporary.c_str());
    if (!written) return FileResult::Failure(Posix::ErrorText(error));
    Posix::SyncFolder(folder);
    return FileResult::Success();
}

}  // namespace Platform
