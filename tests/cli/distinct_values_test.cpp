// corvane create on projects whose every field holds a value of its own, so
// that a value written under another field's key, a value dropped or one
// taken from a neighbour field shows as a line that differs from the golden
// file. The values come from the field tables: a new field gets one too.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/project/acquisition_systems.h"
#include "cli/command_line_fixture.h"
#include "cli/distinct_fields.h"
#include "support/golden.h"

namespace {

using Testing::EveryFieldDistinct;

struct GoldenFile {
    std::string written;
    std::string golden;
};

struct DistinctCase {
    std::string name;
    int32_t type;
    std::vector<std::string> onlyTicked;  // empty: all six programs
    std::vector<GoldenFile> files;
};

std::vector<DistinctCase> Cases() {
    const std::string all = "Distinct";
    std::vector<DistinctCase> cases{
        {all,
         13,
         {},
         {{"C:\\Quillfen\\Tessaly\\Project\\Distinct.knproj", "app/golden/distinct/tessaly.knproj"},
          {"C:\\Quillfen\\Orvello\\Project\\Distinct.prj", "app/golden/distinct/orvello.prj"},
          {"C:\\Quillfen\\Kestrin\\Project\\Distinct.prj", "app/golden/distinct/kestrin.prj"},
          {"C:\\Quillfen\\Lumbra\\Project\\Distinct.lumx", "app/golden/distinct/lumbra.lumx"},
          {"C:\\Quillfen\\Draymor\\Project\\Distinct.dryx", "app/golden/distinct/draymor.dryx"},
          {"C:\\Quillfen\\Wenlow\\Project\\Distinct.prj", "app/golden/distinct/wenlow.prj"}}},
    };
    // Only Tessaly's file carries the acquisition system.
    for (int32_t type = 0; !App::AcquisitionSystemName(type).empty(); ++type) {
        if (type == cases.front().type) continue;
        const std::string name = "System " + std::to_string(type);
        cases.push_back({name,
                         type,
                         {"Tessaly.Use=1", "Orvello.Use=0", "Kestrin.Use=0", "Lumbra.Use=0", "Draymor.Use=0",
                          "Wenlow.Use=0"},
                         {{"C:\\Quillfen\\Tessaly\\Project\\" + name + ".knproj",
                           "app/golden/distinct/tessaly_system_" + std::to_string(type) + ".knproj"}}});
    }
    return cases;
}

class DistinctValues : public Testing::CommandLineTest {};

TEST_F(DistinctValues, EachFieldReachesItsOwnKeyInEveryProgramsFile) {
    for (const DistinctCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> set{"set"};
        for (const std::string& assignment : EveryFieldDistinct(c.name, c.type)) set.push_back(assignment);
        set.insert(set.end(), c.onlyTicked.begin(), c.onlyTicked.end());
        const Testing::Outcome setting = Run(set);
        ASSERT_EQ(setting.status, Cli::exitDone) << setting.err;
        const Testing::Outcome created = Run({"create"});
        ASSERT_EQ(created.status, Cli::exitDone) << created.err;
        for (const GoldenFile& file : c.files) {
            ASSERT_TRUE(sandbox.Exists(file.written)) << file.written;
            Testing::ExpectMatchesGolden(sandbox.ReadFile(file.written), file.golden);
        }
    }
}

}  // namespace
