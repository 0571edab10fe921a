// The INI store on files of growing size and of the shapes that once made it
// slow. Two parts:
// - scaling: load, rewrite every key, clear the lists and save; 100,000 keys
//   may cost no more than 12 times 10,000;
// - shapes: load and save files of 1, 10 and 60 MB made of ordinary keys,
//   short keys, one key repeated, and lines without "="; each measured in a
//   fresh process of its own (this program started again), for time and for
//   the peak of its resident memory above what it held before, beside
//   QSettings on the same file where the build has Qt. The store must load
//   and save at least 50 MB/s and need less than four times the file's size.
// Exit status 0 when every limit holds.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/ini/ini_settings.h"
#include "support/sandbox.h"

#ifdef CORVANE_BENCH_QSETTINGS
#include <QSettings>
#include <QString>
#endif

namespace {

using Clock = std::chrono::steady_clock;

constexpr int KeysPerSection = 100;
constexpr double LeastMegabytesPerSecond = 50.0;
constexpr double MostMemoryPerFileByte = 4.0;

double Seconds(Clock::duration elapsed) { return std::chrono::duration<double>(elapsed).count(); }

// --- Scaling --------------------------------------------------------------

std::string ListFile(int keys) {
    std::string text;
    for (int k = 0; k < keys; ++k) {
        if (k % KeysPerSection == 0) text += "[Section" + std::to_string(k / KeysPerSection) + "]\r\n";
        text += "List_" + std::to_string(k % KeysPerSection) + "=value" + std::to_string(k) + "\r\n";
    }
    return text;
}

double RewriteEveryKey(const Testing::Sandbox& sandbox, int keys) {
    const std::string path = "C:\\Bench\\file" + std::to_string(keys) + ".ini";
    sandbox.WriteFile(path, ListFile(keys));
    const auto start = Clock::now();
    {
        App::IniSettings store(path);
        for (int k = 0; k < keys; ++k) {
            const std::string section = "Section" + std::to_string(k / KeysPerSection);
            store.WriteString(section, "List_" + std::to_string(k % KeysPerSection), "rewritten" + std::to_string(k));
        }
        for (int s = 0; s < keys / KeysPerSection; ++s) store.ClearList("Section" + std::to_string(s), "List");
        store.Save();
    }
    return Seconds(Clock::now() - start) * 1000.0;
}

double Best(const std::function<double()>& run, int runs) {
    double best = 1e300;
    for (int r = 0; r < runs; ++r) best = std::min(best, run());
    return best;
}

bool Scaling(const Testing::Sandbox& sandbox) {
    const double small = Best([&] { return RewriteEveryKey(sandbox, 1'000); }, 9);
    const double medium = Best([&] { return RewriteEveryKey(sandbox, 10'000); }, 5);
    const double large = Best([&] { return RewriteEveryKey(sandbox, 100'000); }, 3);
    std::printf("keys      best ms\n");
    std::printf("1000     %8.2f\n10000    %8.2f\n100000   %8.2f\n", small, medium, large);
    std::printf("ratio 100000/10000: %.2f (limit 12)\n\n", large / medium);
    return large / medium <= 12.0;
}

// --- Shapes ---------------------------------------------------------------

struct Shape {
    const char* name;
    // The n-th line of the file.
    std::function<std::string(long)> line;
};

const Shape Shapes[] = {
    {"ordinary keys",
     [](long n) {
         return (n % KeysPerSection == 0 ? "[Section" + std::to_string(n / KeysPerSection) + "]\r\n" : "") +
                "Parameter_" + std::to_string(n % KeysPerSection) + "=D:\\Survey\\Data\\Value " + std::to_string(n) +
                "\r\n";
     }},
    {"short keys", [](long n) { return (n == 0 ? std::string("[S]\r\n") : "") + "k" + std::to_string(n) + "=1\r\n"; }},
    {"repeated keys",
     [](long n) { return (n == 0 ? std::string("[S]\r\n") : "") + "Repeated=value " + std::to_string(n) + "\r\n"; }},
    {"lines without =",
     [](long n) {
         return (n == 0 ? std::string("[S]\r\n") : "") + "a line without an equals sign " + std::to_string(n) + "\r\n";
     }},
};

std::string ShapedFile(const Shape& shape, std::size_t size) {
    std::string text;
    text.reserve(size + 128);
    for (long n = 0; text.size() < size; ++n) text += shape.line(n);
    return text;
}

// Resident memory of this process, now and at its peak, in bytes.
long StatusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field)) return std::atol(line.c_str() + std::string(field).size()) * 1024;
    return 0;
}

// User and system time of this process: on a machine shared with other work
// the clock also counts the time others had the processor.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// In the measuring process: load and save the file once, print seconds and
// the peak of resident memory above what was resident before.
int Measure(const std::string& store, const std::string& hostFile, const std::string& windowsFile) {
    const long before = StatusBytes("VmRSS:");
    const double startProcessor = ProcessorSeconds();
    const auto start = Clock::now();
    bool read = true;
    if (store == "corvane") {
        App::IniSettings settings(windowsFile);
        read = settings.IsOpen();
        settings.WriteString("Bench", "Touched", "1");
        read = read && settings.Save();
#ifdef CORVANE_BENCH_QSETTINGS
    } else {
        QSettings settings(QString::fromStdString(hostFile), QSettings::IniFormat);
        read = !settings.allKeys().isEmpty();
        settings.setValue("Bench/Touched", 1);
        settings.sync();
        read = read && settings.status() == QSettings::NoError;
#endif
    }
    const double seconds = Seconds(Clock::now() - start);
    std::printf("%.6f %.6f %ld %d\n", seconds, ProcessorSeconds() - startProcessor, StatusBytes("VmHWM:") - before,
                read ? 1 : 0);
    return 0;
}

struct Measured {
    double seconds = 0;
    double processorSeconds = 0;
    long peak = 0;
    bool read = false;
};

// Runs this program again to measure one store on one file.
Measured MeasureApart(const std::string& store, const std::string& hostFile, const std::string& windowsFile) {
    int pipes[2];
    if (pipe(pipes) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipes[1], STDOUT_FILENO);
        close(pipes[0]);
        execl("/proc/self/exe", "ini_store_bench", "--measure", store.c_str(), hostFile.c_str(), windowsFile.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipes[1]);
    std::string output;
    char buffer[256];
    for (ssize_t count; (count = read(pipes[0], buffer, sizeof buffer)) > 0;) output.append(buffer, count);
    close(pipes[0]);
    waitpid(child, nullptr, 0);
    Measured measured;
    int read = 0;
    std::istringstream(output) >> measured.seconds >> measured.processorSeconds >> measured.peak >> read;
    measured.read = read == 1;
    return measured;
}

bool ShapesWithinLimits(const Testing::Sandbox& sandbox) {
    bool within = true;
    std::printf("MB/s: the file's size over the processor time of load + save (the clock time beside it);\n"
                "memory: the peak of resident memory over the file's size\n\n");
    std::printf("%-16s %3s | %-7s %-7s %7s %7s | %-7s %-7s %7s %7s | %s\n", "shape", "MB", "clock", "cpu", "MB/s",
                "memory", "QSettings", "cpu", "MB/s", "memory", "MB/s of 1 MB");
    for (const Shape& shape : Shapes) {
        double smallRate = 0;
        for (const std::size_t megabytes : {1, 10, 60}) {
            const std::string text = ShapedFile(shape, megabytes << 20);
            const std::string windowsFile = "C:\\Bench\\shape.ini";
            const std::string hostFile = sandbox.Host(windowsFile).string();
            const double size = static_cast<double>(text.size());
            auto best = [&](const std::string& store) {
                Measured best;
                for (int run = 0; run < (megabytes < 60 ? 3 : 2); ++run) {
                    sandbox.WriteFile(windowsFile, text);
                    const Measured measured = MeasureApart(store, hostFile, windowsFile);
                    if (run == 0 || measured.processorSeconds < best.processorSeconds) best = measured;
                }
                return best;
            };
            const Measured corvane = best("corvane");
            const double rate = size / (1 << 20) / corvane.processorSeconds;
            const double memory = static_cast<double>(corvane.peak) / size;
            if (megabytes == 1) smallRate = rate;
            within = within && corvane.read && rate >= LeastMegabytesPerSecond && memory < MostMemoryPerFileByte;
            std::printf("%-16s %3zu | %6.3fs %6.3fs %7.1f %6.2fx |", shape.name, megabytes, corvane.seconds,
                        corvane.processorSeconds, rate, memory);
#ifdef CORVANE_BENCH_QSETTINGS
            const Measured qt = best("qsettings");
            if (qt.read)
                std::printf(" %6.3fs %6.3fs %7.1f %6.2fx |", qt.seconds, qt.processorSeconds,
                            size / (1 << 20) / qt.processorSeconds, static_cast<double>(qt.peak) / size);
            else
                std::printf(" %-33s |", "reads no key of it");
#endif
            std::printf(" %.2f\n", rate / smallRate);
        }
    }
    std::printf("\nlimits: at least %.0f MB/s, memory below %.0fx the file\n", LeastMegabytesPerSecond,
                MostMemoryPerFileByte);
    return within;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--measure") return Measure(argv[2], argv[3], argv[4]);
    Testing::Sandbox sandbox;
    const bool scales = Scaling(sandbox);
    const bool within = ShapesWithinLimits(sandbox);
    return scales && within ? 0 : 1;
}
