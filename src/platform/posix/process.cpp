/*
 * Starts other programs without waiting for them to finish: Windows programs through wine, and
 * documents or web addresses through xdg-open. The public functions turn Windows paths into host
 * paths and find the helper with FindOnPath, then SpawnDetached forks twice and reports whether
 * the helper could be executed. Success therefore says nothing about what the helper does
 * afterwards.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/drive_map.h"
#include "platform/host.h"

namespace Platform {
namespace {

// Tries the folders of PATH in order and returns the first executable match. An empty entry means
// the current folder; the loop runs while start <= size so that the empty entry after a trailing
// colon is tried too.
std::optional<std::string> FindOnPath(const std::string& name) {
    std::string path = EnvironmentVariable("PATH");
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        std::string folder = path.substr(start, end - start);
        std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

// Runs command detached (its parent exits at once, so no zombie is left) and
// reports whether exec succeeded, through a pipe that exec closes.
FileResult SpawnDetached(const std::string& executable, const std::vector<std::string>& argv,
                         const std::string& hostFolder) {
    int report[2];
    // With O_CLOEXEC a successful exec closes the write end, and the parent reads end of file. A
    // failure sends an int through the pipe instead.
    if (pipe2(report, O_CLOEXEC) != 0) return FileResult::Failure(std::strerror(errno));
    std::vector<char*> arguments;
    // The pointers borrow the strings of argv, which outlive the call to execv; execv does not
    // modify them despite the type it asks for.
    for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return FileResult::Failure(std::strerror(errno));
    }
    if (child == 0) {
        close(report[0]);
        // A new session detaches the program from the terminal, so Ctrl+C there does not reach it.
        setsid();
        const pid_t grandchild = fork();
        // _exit skips the exit handlers and the flushing of stdio buffers copied from the parent,
        // which would otherwise run twice.
        if (grandchild > 0) _exit(0);
        int error = 0;
        if (grandchild < 0) {
            error = errno;  // the program was never started
        } else if (!hostFolder.empty() && chdir(hostFolder.c_str()) != 0) {
            error = errno;
        } else {
            execv(executable.c_str(), arguments.data());
            error = errno;
        }
        // Reached only when the program was not started, since a successful execv does not return.
        [[maybe_unused]] auto written = write(report[1], &error, sizeof error);
        _exit(127);
    }
    // The parent's own copy of the write end has to be closed before reading, or the read would
    // never see end of file.
    close(report[1]);
    // Collects the middle process, which exits right after its fork, so this wait is short.
    waitpid(child, nullptr, 0);
    int error = 0;
    const ssize_t got = read(report[0], &error, sizeof error);
    close(report[0]);
    if (got == static_cast<ssize_t>(sizeof error)) return FileResult::Failure(std::strerror(error));
    return FileResult::Success();
}

bool IsWebAddress(std::string_view target) {
    return target.starts_with("http://") || target.starts_with("https://") || target.starts_with("mailto:");
}

}  // namespace

FileResult StartProgram(std::string_view program, std::string_view workingFolder,
                        const std::vector<std::string>& arguments) {
    const auto hostProgram = ToHostPath(AbsolutePath(program));
    if (!hostProgram || !FileExists(program)) return FileResult::Failure("The program does not exist.");
    const auto wine = FindOnPath("wine");
    if (!wine) return FileResult::Failure("wine was not found on the PATH.");
    std::string hostFolder;
    if (!workingFolder.empty()) {
        const auto folder = ToHostPath(AbsolutePath(workingFolder));
        if (!folder || !FolderExists(workingFolder)) return FileResult::Failure("The working folder does not exist.");
        hostFolder = folder->string();
    }
    // execv gets the full path of wine, while the first argument is just its name by convention.
    // The caller's arguments stay separate strings and no shell splits them.
    std::vector<std::string> argv{"wine", hostProgram->string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return SpawnDetached(*wine, argv, hostFolder);
}

FileResult OpenWithDefaultHandler(std::string_view target) {
    std::string opened(target);
    // A web address is passed on unchanged; anything else is taken as a Windows path.
    if (!IsWebAddress(target)) {
        const auto host = ToHostPath(AbsolutePath(target));
        if (!host) return FileResult::Failure(PathProblem(target));
        opened = host->string();
    }
    const auto handler = FindOnPath("xdg-open");
    if (!handler) return FileResult::Failure("xdg-open was not found on the PATH.");
    return SpawnDetached(*handler, {"xdg-open", opened}, "");
}

FileResult StartSetupProgram(std::string_view program, const std::vector<std::string>& arguments) {
    const std::string text(program);
    // The program runs in its own folder: "C:\Temp\setup.exe" gives "C:\Temp".
    return StartProgram(program, text.substr(0, text.find_last_of('\\')), arguments);
}

}  // namespace Platform
