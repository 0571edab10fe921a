/*
 * Checks the name of each program type and whether it counts as a project program. Type 7 has a
 * name but no project file, and numbers outside 1 to 7 give an empty name.
 */
#include "app/project/project_parms.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramTypes, NamesAndProjectPrograms) {
    const struct {
        int32_t type;
        const char* name;
        bool hasProjectFile;
    } cases[] = {
        {0, "", false},        {1, "Tessaly", true}, {2, "Orvello", true}, {3, "Lumbra", true},
        {4, "Kestrin", true},  {5, "Draymor", true}, {6, "Wenlow", true},  {7, "Hollin", false},
        {8, "", false},        {-1, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(App::ProgramName(c.type), c.name);
        EXPECT_EQ(App::IsProjectProgram(c.type), c.hasProjectFile);
    }
}

}  // namespace
