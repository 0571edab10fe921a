// Start-up of the desktop program against a bare Qt main window with a menu
// and a status bar, on the X server of $DISPLAY (best with a window manager,
// started first: a window mapped while one is starting may never show):
// the time from fork to the first map of the main window (and the CPU time
// its threads had used by then, which a busy machine disturbs less) and the
// peak resident memory of each, in alternating runs, and the CPU time of
// `corvane --version`. The desktop program runs with its own settings in a
// temporary folder. Goals: first map within 1.5 times the bare window,
// memory within 1.3 times; the exit status is 1 when either is missed.
//
//   startup_bench [--runs N] [--settle MS] [--corvane PATH] [--reference PATH]
//
// --settle is how long each program runs after its window is mapped (the
// first paint and the scheduled work count towards its peak memory) before
// it is closed as the window manager's close button would.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "child_process.h"
#include "map_watch.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double TimeGoal = 1.5;
constexpr double MemoryGoal = 1.3;
constexpr auto MapTimeout = std::chrono::seconds(30);
constexpr auto CloseTimeout = std::chrono::seconds(10);

struct Options {
    int Runs = 10;
    int SettleMs = 1500;
    std::string Corvane = CORVANE_PROGRAM;
    std::string Reference = CORVANE_BARE_WINDOW;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 == argc) throw std::invalid_argument(option + " needs a value");
        const std::string value = argv[++i];
        if (option == "--runs")
            options.Runs = std::max(1, std::stoi(value));
        else if (option == "--settle")
            options.SettleMs = std::max(0, std::stoi(value));
        else if (option == "--corvane")
            options.Corvane = value;
        else if (option == "--reference")
            options.Reference = value;
        else
            throw std::invalid_argument("unknown option " + option);
    }
    return options;
}

// Settings, project folder and drives of the desktop program, removed at the end.
class Sandbox {
public:
    Sandbox() {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvane-startup-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        root_ = pattern;
        std::filesystem::create_directories(root_ / "C" / "Corvane");
        std::filesystem::create_directories(root_ / "D");
    }
    ~Sandbox() { std::filesystem::remove_all(root_); }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    std::vector<std::pair<std::string, std::string>> Environment() const {
        return {{"CORVANE_DRIVES", "C=" + (root_ / "C").string() + ";D=" + (root_ / "D").string()},
                {"CORVANE_HOME", (root_ / "C" / "Corvane").string()},
                {"WINEPREFIX", (root_ / "wine").string()},
                {"QT_QPA_PLATFORM", "xcb"}};
    }

private:
    std::filesystem::path root_;
};

struct WindowSample {
    double MapMs;
    double MapCpuMs;
    double PeakMiB;
};

double Milliseconds(Clock::duration elapsed) { return std::chrono::duration<double, std::milli>(elapsed).count(); }

// Starts the program, waits for its window, lets it settle, closes it and
// reaps it; it must end by itself with status 0.
WindowSample MeasureWindow(Bench::MapWatch& watch, const Bench::ChildProcess& program, int settleMs) {
    const std::string& name = program.Arguments.front();
    const Clock::time_point start = Clock::now();
    const pid_t pid = Bench::Start(program);
    const auto mapped = watch.WaitForMap(pid, start + MapTimeout);
    if (!mapped) {
        Bench::Kill(pid);
        throw std::runtime_error(name + " showed no window within 30 s");
    }
    const double mapCpuMs = Bench::CpuMillisecondsSoFar(pid);
    const auto pump = [&] { watch.Pump(); };
    if (Bench::WaitUntil(pid, Clock::now() + std::chrono::milliseconds(settleMs), pump))
        throw std::runtime_error(name + " ended before it was closed");
    watch.RequestClose(mapped->Window);
    const auto finished = Bench::WaitUntil(pid, Clock::now() + CloseTimeout, pump);
    if (!finished) {
        Bench::Kill(pid);
        throw std::runtime_error(name + " did not end within 10 s of being closed");
    }
    if (finished->Status != 0) throw std::runtime_error(name + " ended with " + Bench::Describe(finished->Status));
    return {Milliseconds(mapped->At - start), mapCpuMs, Bench::PeakMebibytes(finished->Usage)};
}

double CommandLineCpuMs(const Bench::ChildProcess& command) {
    const pid_t pid = Bench::Start(command);
    const auto finished = Bench::WaitUntil(pid, Clock::now() + CloseTimeout, [] {});
    if (!finished) {
        Bench::Kill(pid);
        throw std::runtime_error("corvane --version did not end within 10 s");
    }
    if (finished->Status != 0) throw std::runtime_error("corvane --version ended with " + Bench::Describe(finished->Status));
    return Bench::CpuMilliseconds(finished->Usage);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Best(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

struct Series {
    std::vector<double> MapMs;
    std::vector<double> MapCpuMs;
    std::vector<double> PeakMiB;
    void Add(const WindowSample& sample) {
        MapMs.push_back(sample.MapMs);
        MapCpuMs.push_back(sample.MapCpuMs);
        PeakMiB.push_back(sample.PeakMiB);
    }
};

// Median and best of each, and the ratio of the medians, which it returns.
double PrintFigures(const char* label, const std::vector<double>& corvane, const std::vector<double>& reference) {
    const double ratio = Median(corvane) / Median(reference);
    std::printf("%-20s %8.1f %8.1f %10.1f %8.1f %7.2f", label, Median(corvane), Best(corvane), Median(reference),
                Best(reference), ratio);
    return ratio;
}

void PrintRow(const char* label, const std::vector<double>& corvane, const std::vector<double>& reference) {
    PrintFigures(label, corvane, reference);
    std::printf("\n");
}

// Whether the ratio is within the goal.
bool PrintRow(const char* label, const std::vector<double>& corvane, const std::vector<double>& reference,
              double goal) {
    const bool within = PrintFigures(label, corvane, reference) <= goal;
    std::printf(" %6.2f  %s\n", goal, within ? "met" : "missed");
    return within;
}

int Run(const Options& options) {
    Bench::MapWatch watch;
    const Sandbox sandbox;
    const Bench::ChildProcess corvane{{options.Corvane}, sandbox.Environment(), true};
    const Bench::ChildProcess reference{{options.Reference}, sandbox.Environment(), true};
    const Bench::ChildProcess version{{options.Corvane, "--version"}, sandbox.Environment(), true};

    // Not counted: fills the page cache and gives the desktop program the
    // settings file a person's start finds.
    MeasureWindow(watch, corvane, options.SettleMs);
    MeasureWindow(watch, reference, options.SettleMs);
    CommandLineCpuMs(version);

    Series corvaneSeries, referenceSeries;
    std::vector<double> versionCpuMs;
    for (int run = 0; run < options.Runs; ++run) {
        // Which goes first alternates, so that neither always follows the other.
        if (run % 2 == 0) {
            corvaneSeries.Add(MeasureWindow(watch, corvane, options.SettleMs));
            referenceSeries.Add(MeasureWindow(watch, reference, options.SettleMs));
        } else {
            referenceSeries.Add(MeasureWindow(watch, reference, options.SettleMs));
            corvaneSeries.Add(MeasureWindow(watch, corvane, options.SettleMs));
        }
        versionCpuMs.push_back(CommandLineCpuMs(version));
    }

    std::printf("Start-up on X display %s, %d alternating runs each (median and best)\n\n",
                watch.DisplayName().c_str(), options.Runs);
    std::printf("%-20s %17s %19s %7s %6s\n", "", "corvane", "bare Qt window", "ratio", "goal");
    std::printf("%-20s %8s %8s %10s %8s\n", "", "median", "best", "median", "best");
    const bool timeMet = PrintRow("first map, ms", corvaneSeries.MapMs, referenceSeries.MapMs, TimeGoal);
    PrintRow("CPU by first map, ms", corvaneSeries.MapCpuMs, referenceSeries.MapCpuMs);
    const bool memoryMet = PrintRow("peak memory, MiB", corvaneSeries.PeakMiB, referenceSeries.PeakMiB, MemoryGoal);
    std::printf("\ncorvane --version, CPU ms: median %.1f, best %.1f\n", Median(versionCpuMs), Best(versionCpuMs));
    return timeMet && memoryMet ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(ParseOptions(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 2;
    }
}
