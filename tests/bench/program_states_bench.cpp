// The refresh of the program states beside the project tree, which follows
// every change of a value: all six programs ticked, the settings read for the
// query, then each file previewed by its real writer on a copy. Measured
// with every file new, and with every file there (the slow case: a copy, a
// write and a comparison each), on the sandbox's drives.
//
//   build/tests/program_states_bench [--benchmark_repetitions=5]
#include <benchmark/benchmark.h>

#include "app/generation/program_states.h"
#include "app/settings/settings.h"
#include "support/sandbox.h"
#include "support/scripted_presenter.h"

namespace {

class ProgramStatesFixture {
public:
    ProgramStatesFixture() {
        project_.Details.Name = "Bench";
        project_.Details.Folder = "D:\\Bench";
        project_.Lumbra.Use = project_.Wenlow.Use = true;  // with the defaults' four: all six
        for (const auto& [type, executable] : Query().executables) sandbox_.WriteFile(executable, "");
    }

    App::ProgramStateQuery Query() const { return App::TakeProgramStateQuery(project_, App::Settings()); }
    void WriteFiles() const { manager_.CreateProjectFiles(project_, App::Settings().AllProgramFolders()); }
    const App::ProjectManager& Manager() const { return manager_; }

private:
    Testing::Sandbox sandbox_;
    Testing::ScriptedPresenter quiet_;
    App::ProjectManager manager_;
    App::ProjectParms project_;
};

void Refresh(benchmark::State& run, bool filesThere) {
    const ProgramStatesFixture fixture;
    if (filesThere) fixture.WriteFiles();
    for (auto _ : run) {
        const std::vector<App::ProgramState> states = App::ComputeProgramStates(fixture.Manager(), fixture.Query());
        if (states.size() != 6) run.SkipWithError("not all six programs were looked at");
        benchmark::DoNotOptimize(states);
    }
}

void AllSixNewFiles(benchmark::State& run) { Refresh(run, false); }
void AllSixFilesThere(benchmark::State& run) { Refresh(run, true); }

// The part that stays on the user-interface thread however the rest runs.
void TakingTheQuery(benchmark::State& run) {
    const ProgramStatesFixture fixture;
    for (auto _ : run) benchmark::DoNotOptimize(fixture.Query());
}

BENCHMARK(AllSixNewFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(AllSixFilesThere)->Unit(benchmark::kMillisecond);
BENCHMARK(TakingTheQuery)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
