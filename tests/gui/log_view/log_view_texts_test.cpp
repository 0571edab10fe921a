/*
 * Checks the wording of the log view's status line, print title and replacement report.
 */
#include "gui/log_view/log_view_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(LogStatusText, CountsLineAndColumnFromOne) {
    // The arguments count from zero and the text from one, so 11 and 40 show as 12 and 41.
    EXPECT_EQ(Gui::LogStatusText(0, 0), "Line: 1  Col: 1");
    EXPECT_EQ(Gui::LogStatusText(11, 40), "Line: 12  Col: 41");
}

TEST(LogPrintTitle, AddsTheDocumentNameOnlyWhenThereIsOne) {
    // An empty name also drops the separator before it.
    EXPECT_EQ(Gui::LogPrintTitle(""), "Quillfen - Corvane - " CORVANE_TEST_VERSION);
    EXPECT_EQ(Gui::LogPrintTitle("What's New"), "Quillfen - Corvane - " CORVANE_TEST_VERSION " - What's New");
}

TEST(ReplaceAllReport, CountsReplacementsAndNamesTheRange) {
    // Only a count of 1 takes the singular; 0 is plural.
    EXPECT_EQ(Gui::ReplaceAllReport(0, Gui::ReplaceScope::Document), "0 replacements made throughout document");
    EXPECT_EQ(Gui::ReplaceAllReport(1, Gui::ReplaceScope::Selection), "1 replacement made throughout selection");
    EXPECT_EQ(Gui::ReplaceAllReport(12, Gui::ReplaceScope::Document), "12 replacements made throughout document");
}

}  // namespace
