#pragma once
// Starting a program of the start-up benchmark and reaping it with what the
// kernel counted for it (CPU time, peak resident memory). Leaves watching its
// windows to MapWatch.

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Bench {

struct ChildProcess {
    std::vector<std::string> Arguments;                           // the program first
    std::vector<std::pair<std::string, std::string>> Environment;  // set on top of ours
    bool Quiet = false;                                            // standard output and error to /dev/null
};

struct Finished {
    int Status = 0;  // as wait4 gives it
    rusage Usage{};
};

// Forks and executes; throws std::system_error when fork fails. A program
// that cannot be executed ends with status 127.
pid_t Start(const ChildProcess& child);

// Waits for the process to end, calling idle between looks; gives nothing
// when it is still running at the deadline (the process is left running).
std::optional<Finished> WaitUntil(pid_t pid, std::chrono::steady_clock::time_point deadline,
                                  const std::function<void()>& idle);

// Kills the process and reaps it.
void Kill(pid_t pid);

// "exit status 3", "killed by signal 11".
std::string Describe(int status);

double CpuMilliseconds(const rusage& usage);
// What the running process's threads have spent on a CPU so far, from the
// scheduler's nanosecond counts; unlike the time on the clock, it hardly
// changes with what else the machine runs.
double CpuMillisecondsSoFar(pid_t pid);
double PeakMebibytes(const rusage& usage);

}  // namespace Bench
