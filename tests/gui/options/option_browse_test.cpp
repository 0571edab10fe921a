/*
 * Checks where browsing for an option's folder begins: at the folder in the cell, else at its
 * nearest parent that exists, else nowhere (an empty string).
 */
#include "gui/options/option_browse.h"

#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace {

TEST(FolderBrowseStart, StartsAtTheCellsFolderOrItsNearestExistingParent) {
    Testing::Sandbox sandbox;
    // Creates C:\Survey\Data as well; one case below leads through the file and has to end at its
    // folder.
    sandbox.WriteFile("C:\\Survey\\Data\\keep.txt", "");
    const struct {
        std::string cell;
        std::string start;
    } cases[] = {
        {"C:\\Survey\\Data", "C:\\Survey\\Data"},
        {"C:\\Survey\\Missing", "C:\\Survey"},
        {"C:\\Survey\\Missing\\Deeper", "C:\\Survey"},
        {"C:\\Survey\\Data\\keep.txt\\Below", "C:\\Survey\\Data"},
        {"Q:\\Unmapped\\Drive", ""},
        {"Relative\\Missing", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(Gui::FolderBrowseStart(c.cell), c.start);
    }
}

}  // namespace
