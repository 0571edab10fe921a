#pragma once
// Stand-ins for wine, xdg-open and pkexec on a PATH of their own, in a
// sandbox: each records its working folder and then every argument in
// brackets, one a line, in <handler>.txt beside it, and exits with status 0
// unless told otherwise. PATH holds nothing else, so that a handler
// removed by a test is missing rather than found elsewhere on the machine;
// PATH is restored when the object ends. POSIX only: on Windows programs
// and documents are started by the system itself.

#ifndef _WIN32

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "support/sandbox.h"

namespace Testing {

class FakeHandlers {
public:
    explicit FakeHandlers(const Sandbox& sandbox) : bin_(sandbox.Drive('D') / "fake-bin") {
        if (const char* path = std::getenv("PATH")) savedPath_ = path;
        std::filesystem::create_directories(bin_);
        for (const char* handler : {"wine", "xdg-open", "pkexec"}) WriteScript(handler, 0);
        setenv("PATH", bin_.c_str(), 1);
    }
    ~FakeHandlers() { setenv("PATH", savedPath_.c_str(), 1); }
    FakeHandlers(const FakeHandlers&) = delete;
    FakeHandlers& operator=(const FakeHandlers&) = delete;

    // What the handler recorded, waiting up to five seconds for it to run;
    // nullopt when it did not run.
    std::optional<std::string> WaitForRecord(const char* handler) const {
        const auto record = RecordFile(handler);
        for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!std::filesystem::exists(record)) return std::nullopt;
        std::ifstream in(record);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // For a command that decides at once not to start anything.
    bool Ran(const char* handler) const { return std::filesystem::exists(RecordFile(handler)); }

    void Remove(const char* handler) const { std::filesystem::remove(bin_ / handler); }
    // From now on the handler records, says why on its error output, and exits with status.
    void Fail(const char* handler, int status) const { WriteScript(handler, status); }
    void Forget(const char* handler) const { std::filesystem::remove(RecordFile(handler)); }

private:
    void WriteScript(const char* handler, int exitStatus) const {
        const auto script = bin_ / handler;
        const auto record = RecordFile(handler);
        std::ofstream(script) << "#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"[$a]\"; done; } > \"" << record.string()
                              << ".tmp\"\n/bin/mv \"" << record.string() << ".tmp\" \"" << record.string() << "\"\n"
                              << (exitStatus ? "echo \"" + std::string(handler) + ": refused\" >&2\n" : "")
                              << "exit " << exitStatus << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }

    std::filesystem::path RecordFile(const char* handler) const { return bin_ / (std::string(handler) + ".txt"); }

    std::filesystem::path bin_;
    std::string savedPath_;
};

}  // namespace Testing

#endif  // _WIN32
