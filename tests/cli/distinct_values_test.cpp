// corvane create on projects whose every field holds a value of its own, so
// that a value written under another field's key, a value dropped or one
// taken from a neighbour field shows as a line that differs from the golden
// file. The values come from the field tables: a new field gets one too.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/acquisition_systems.h"
#include "app/project_fields.h"
#include "cli/command_line_fixture.h"
#include "support/golden.h"

namespace {

using App::FieldKind;

// Every number differs from every other and from each record's defaults;
// each folder or file names its own page and key.
std::vector<std::string> EveryFieldDistinct(const std::string& name, int32_t type) {
    std::vector<std::string> assignments;
    int32_t number = 11;
    for (const App::ProjectPageFields& page : App::ProjectPages())
        for (const App::ProjectField& field : page.fields) {
            const std::string place = std::string("D:\\Distinct\\") + page.section + "\\" + field.key;
            std::string value;
            switch (field.kind) {
                case FieldKind::CheckBox:
                    // A tick on the page is turned from its default; a program's tick is on.
                    value = field.row == App::NotOnPage || !std::get<bool>(field.get(App::ProjectParms{})) ? "1" : "0";
                    break;
                case FieldKind::Folder: value = place; break;
                case FieldKind::File: value = place + ".txt"; break;
                case FieldKind::AcquisitionSystem: value = std::to_string(type); break;
                case FieldKind::Integer: value = std::to_string(number += 12); break;
                case FieldKind::Text: value = name; break;
            }
            assignments.push_back(std::string(field.name) + "=" + value);
        }
    return assignments;
}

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
