/*
 * Keeps the lent drives in one list behind a mutex. LendDrive asks the drive map whether a letter
 * is free, and since that map includes the lent drives, a letter lent earlier counts as taken.
 */
#include "platform/scratch_drive.h"

#include <algorithm>
#include <mutex>

#include "platform/drive_map.h"

namespace Platform {
namespace {

std::mutex lentLock;
std::vector<LentDrive>& Lent() {
    static std::vector<LentDrive> lent;
    return lent;
}

}  // namespace

std::optional<char> LendDrive(const std::filesystem::path& root) {
    for (char letter = 'Z'; letter >= 'A'; --letter) {
        // Asked before the lock is taken: the drive map reads the lent drives itself.
        if (ToHostPath(std::string{letter, ':', '\\'})) continue;
        const std::lock_guard<std::mutex> hold(lentLock);
        Lent().push_back({letter, root});
        return letter;
    }
    return std::nullopt;
}

// A letter that is not lent changes nothing.
void ReturnDrive(char letter) {
    const std::lock_guard<std::mutex> hold(lentLock);
    std::vector<LentDrive>& lent = Lent();
    lent.erase(std::remove_if(lent.begin(), lent.end(), [&](const LentDrive& drive) { return drive.letter == letter; }),
               lent.end());
}

// Returns a copy, so the caller can walk it without the lock.
std::vector<LentDrive> LentDrives() {
    const std::lock_guard<std::mutex> hold(lentLock);
    return Lent();
}

}  // namespace Platform
