/*
 * Runs a program as a child process and reports how it ended and what it used. The pid from Start
 * stays the caller's to reap, through WaitUntil or Kill; once reaped, it may belong to another
 * process and must not be passed in again. CpuMillisecondsSoFar reads a process that is still
 * there, while CpuMilliseconds and PeakMebibytes work on the usage that reaping gave.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

namespace Bench {

pid_t Start(const ChildProcess& child) {
    std::vector<char*> argv;
    for (const std::string& argument : child.Arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (pid == 0) {
        for (const auto& [name, value] : child.Environment) setenv(name.c_str(), value.c_str(), 1);
        if (child.Quiet) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, which exit would run and flush a second time.
        _exit(127);
    }
    return pid;
}

std::optional<Finished> WaitUntil(pid_t pid, std::chrono::steady_clock::time_point deadline,
                                  const std::function<void()>& idle) {
    Finished finished;
    while (true) {
        // Looking before checking the deadline means a process that has already ended is still
        // reported when the deadline has passed.
        const pid_t reaped = wait4(pid, &finished.Status, WNOHANG, &finished.Usage);
        if (reaped == pid) return finished;
        if (reaped < 0) throw std::system_error(errno, std::generic_category(), "wait4");
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        idle();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void Kill(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

std::string Describe(int status) {
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "exit status " + std::to_string(WEXITSTATUS(status));
}

double CpuMilliseconds(const rusage& usage) {
    // 2 s and 500,000 µs give 2500 ms.
    const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double CpuMillisecondsSoFar(pid_t pid) {
    double nanoseconds = 0;
    std::error_code error;
    // Sums the first schedstat field over the threads listed now, so threads that have ended no
    // longer count. If the folder cannot be opened, the result is 0.
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu) nanoseconds += onCpu;
    }
    return nanoseconds / 1e6;
}

// Linux counts ru_maxrss in KiB.
double PeakMebibytes(const rusage& usage) { return usage.ru_maxrss / 1024.0; }

}  // namespace Bench
