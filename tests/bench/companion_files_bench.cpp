// Writes the six companion project files of one project into empty folders,
// and, as the floor, the same bytes with one open, write and close per file.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "app/project/project_manager.h"
#include "support/sandbox.h"
#include "support/scripted_presenter.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration elapsed) { return std::chrono::duration<double, std::milli>(elapsed).count(); }

// The folders go in by position, not by name, so their order has to match the order in which
// ProgramFolders takes them; main reads them back by name.
App::ProgramFolders FoldersUnder(const std::string& root) {
    return {root + "\\Tessaly", root + "\\Kestrin", root + "\\Lumbra", root + "\\Draymor",
            root + "\\Orvello", root + "\\Wenlow",  root + "\\Hollin"};
}

// Takes a copy, so sorting leaves the caller's run order alone. For an even count it gives the
// upper of the two middle values, not their average: with 40 runs, index 20, the 21st smallest.
// The list must not be empty.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main() {
    Testing::Sandbox sandbox;
    Testing::ScriptedPresenter quiet;
    App::ProjectManager manager;
    App::ProjectParms project;
    project.Details.Name = "Bench";
    project.Lumbra.Use = project.Wenlow.Use = true;  // all six; no project folder, so no data folders

    constexpr int Runs = 40;
    std::vector<double> writers, floor, durableFloor;
    for (int run = 0; run < Runs; ++run) {
        // A root of its own for each run, C:\Run0 to C:\Run39, so that no run writes over the
        // files of an earlier one.
        const std::string root = "C:\\Run" + std::to_string(run);
        const App::ProgramFolders folders = FoldersUnder(root);
        const auto start = Clock::now();
        manager.CreateProjectFiles(project, folders);
        writers.push_back(Milliseconds(Clock::now() - start));

        // Asked for after the writers' clock has stopped, so working out the paths counts for
        // neither side.
        const std::vector<std::string> paths = {
            manager.ProgramFilePath(App::ptTessaly, project, folders.Tessaly), manager.ProgramFilePath(App::ptOrvello, project, folders.Orvello),
            manager.ProgramFilePath(App::ptKestrin, project, folders.Kestrin), manager.ProgramFilePath(App::ptLumbra, project, folders.Lumbra),
            manager.ProgramFilePath(App::ptDraymor, project, folders.Draymor), manager.ProgramFilePath(App::ptWenlow, project, folders.Wenlow)};
        std::vector<std::string> contents;
        std::vector<std::filesystem::path> targets;
        for (const std::string& path : paths) {
            // The bytes are read back before the floor's clock starts, so the floor times writing
            // alone and writes exactly what the writers produced.
            contents.push_back(sandbox.ReadFile(path));
            targets.push_back(sandbox.Drive('D') / ("Floor" + std::to_string(run)) /
                              std::filesystem::path(sandbox.Host(path)).filename());
        }
        // One call is enough because all targets of a run share one folder. It has to come first,
        // since fopen creates no folders.
        std::filesystem::create_directories(targets.front().parent_path());
        const auto floorStart = Clock::now();
        for (std::size_t i = 0; i < targets.size(); ++i) {
            std::FILE* file = std::fopen(targets[i].c_str(), "wb");
            std::fwrite(contents[i].data(), 1, contents[i].size(), file);
            std::fclose(file);
        }
        floor.push_back(Milliseconds(Clock::now() - floorStart));

        // The same with each file synced to disk, as a save that survives a power cut must be.
        const auto durableStart = Clock::now();
        for (std::size_t i = 0; i < targets.size(); ++i) {
            // The suffix makes these new files, so this pass creates its files as the first one
            // did instead of truncating them.
            std::FILE* file = std::fopen((targets[i].string() + ".durable").c_str(), "wb");
            std::fwrite(contents[i].data(), 1, contents[i].size(), file);
            // fsync reaches only what the kernel already holds. Without the flush, bytes still in
            // the stdio buffer would be written by fclose, after the sync.
            std::fflush(file);
            fsync(fileno(file));
            std::fclose(file);
        }
        durableFloor.push_back(Milliseconds(Clock::now() - durableStart));
    }
    const double writersMs = Median(writers), floorMs = Median(floor), durableMs = Median(durableFloor);
    std::printf("six companion files, median of %d runs\n", Runs);
    std::printf("writers:              %8.3f ms\n", writersMs);
    // Writers over floor: 3 ms against 1.5 ms prints 2.00. In the fsync line below, a ratio under
    // 1 means the writers took less time than synced plain writes.
    std::printf("floor (write, close): %8.3f ms   ratio %6.2f\n", floorMs, writersMs / floorMs);
    std::printf("floor with fsync:     %8.3f ms   ratio %6.2f\n", durableMs, writersMs / durableMs);
    return 0;
}
