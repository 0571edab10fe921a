/*
 * Checks which lines of a version history, newest entry first, are shown to someone running a
 * given version. The cut is made by a scan from the running version's marker line, and the cases
 * pin down where that scan ends.
 */
#include "update/whats_new.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

const Lines History{"Version: 1.27", "Faster generation.",  "Version: 1.26", "Kestrin keys kept.",
                    "Version: 1.25", "Lumbra windows.",     "Version: 1.24", "First release."};

// name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct FilterCase {
    const char* name;
    Lines lines;
    const char* running;
    Lines shown;
};

class FilterWhatsNew : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterWhatsNew, ShowsWhatIsNewerThanTheRunningVersion) {
    const FilterCase& c = GetParam();
    EXPECT_EQ(Update::FilterWhatsNew(c.lines, c.running), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilterWhatsNew,
    ::testing::Values(
        FilterCase{"EntriesAboveTheRunningVersion", History, "1.25",
                   {"Version: 1.27", "Faster generation.", "Version: 1.26", "Kestrin keys kept."}},
        FilterCase{"NothingForTheNewestVersion", History, "1.27", {}},
        FilterCase{"AllWithoutAMarker", History, "1.20", History},
        FilterCase{"AllWhenTheMarkerIsNotAtTheStartOfALine", {"See Version: 1.25", "x"}, "1.25",
                   {"See Version: 1.25", "x"}},
        FilterCase{"NoneWhenEveryLineAfterTheMarkerNamesAVersion",
                   {"Version: 1.26", "Version: 1.25", "Version 1.24 too"}, "1.25", {}},
        // The scan stops at the first line without "Version"; the line before it is not shown.
        FilterCase{"StopsAtTheFirstLineWithoutVersion",
                   {"a", "Version: 1.25", "Version: 1.24", "b"}, "1.25", {"a", "Version: 1.25"}},
        FilterCase{"VersionIsCaseSensitive", {"n", "Version: 1.25", "version: 1.24", "c"}, "1.25", {"n"}},
        FilterCase{"EmptyText", {}, "1.25", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
