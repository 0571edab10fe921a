#pragma once
// What a companion writer achieved. Generation lists a file as created only
// when it was written; a failed backup copy ends the whole generation.

#include <string>
#include <utility>

#include "platform/file_system.h"

namespace App {

struct WriteResult {
    enum class Status { Written, NotWritten, BackupFailed };

    Status status = Status::Written;
    std::string reason;  // for the user: why the file was not written or backed up

    static WriteResult Written() { return {}; }
    static WriteResult NotWritten(std::string why) { return {Status::NotWritten, std::move(why)}; }
    static WriteResult BackupFailed(std::string why) { return {Status::BackupFailed, std::move(why)}; }
    // The end of every writer: the result of saving its store.
    static WriteResult Saved(const Platform::FileResult& saved) {
        return saved ? Written() : NotWritten(saved.reason);
    }
    explicit operator bool() const { return status == Status::Written; }
};

}  // namespace App
