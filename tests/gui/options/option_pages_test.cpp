/*
 * Runs the option pages against a real MainFormController: cells are read from the project
 * parameters with PageCells, changed, handed back with CommitPageCells and read again. One test
 * does this for every page and compares the fields that changed with a golden file. The others fix
 * how text becomes an integer or an acquisition type, and what a page that is not in use or does
 * not exist gives.
 */
#include "gui/options/option_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/project_fields.h"
#include "gui/main_window/main_form_controller.h"
#include "support/golden.h"
#include "support/installation_fixture.h"

namespace {

using App::ProjectParms;
using Gui::OptionCell;
using Gui::ParamKind;
using Testing::InstallationTest;

// A cell that differs from every other row's: the row's own text, number or tick.
OptionCell DistinctCell(ParamKind kind, std::size_t row, const OptionCell& shown) {
    // The row number keeps the values apart: in row 2 an integer becomes 102 and a folder D:\row2.
    // A tick has only two states, so it is inverted instead, and the acquisition system needs a
    // name from the table, as an unknown one would be taken over as type 0.
    switch (kind) {
        case ParamKind::CheckBox: return {"", !shown.Checked};
        case ParamKind::AcquisitionSystem: return {"WISDOM"};
        case ParamKind::Integer: return {std::to_string(100 + row)};
        default: return {"D:\\row" + std::to_string(row)};
    }
}

std::string CellText(ParamKind kind, const OptionCell& cell) {
    return kind == ParamKind::CheckBox ? (cell.Checked ? "ticked" : "unticked") : cell.Text;
}

// Every row of every page gets a value of its own; the golden file lists, by
// page and row, the value and the fields that changed with it (the project
// page's rows also derive the folders of the programs).
TEST_F(InstallationTest, EachRowShowsAndTakesOverItsOwnField) {
    Gui::MainFormController controller;
    std::string taken;
    for (int32_t page = 0; page < Gui::OptionPageCount; ++page) {
        // A page not in use shows no cells and takes nothing over, so each page is switched on
        // right before its turn. Once before the loop would not do, because committing page 0
        // switches another page off again.
        controller.SetProgramUsed(page, true);  // the project page's type unticks Lumbra
        const std::vector<Gui::OptionRow> rows = Gui::OptionRows(page);
        std::vector<OptionCell> cells = Gui::PageCells(controller.GetProjectParms(), page);
        // Fatal, since the loop below indexes cells by row.
        ASSERT_EQ(cells.size(), rows.size());
        taken += "page " + std::to_string(page) + "\n";
        for (std::size_t row = 0; row < rows.size(); ++row) {
            cells[row] = DistinctCell(rows[row].Kind, row, cells[row]);
            taken += "  " + rows[row].Label + ": " + CellText(rows[row].Kind, cells[row]) + "\n";
        }
        // Taken after SetProgramUsed, so that the use flag is not among the changed lines.
        const std::string before = Cli::FieldLines(controller.GetProjectParms());
        Gui::CommitPageCells(controller, page, cells);
        const ProjectParms project = controller.GetProjectParms();
        EXPECT_EQ(Gui::PageCells(project, page), cells) << "page " << page << " shows what it took over";
        taken += Testing::ChangedLines(before, Cli::FieldLines(project));
    }
    Testing::ExpectMatchesGolden(taken, "gui/golden/option_rows.txt");
}

TEST_F(InstallationTest, CellsShowIntegersInDecimalTheTypeByNameAndTicks) {
    Gui::MainFormController controller;
    controller.SetProjectDetails({"North Sea", 10, "D:\\NS"});
    App::ProjectParms edited = controller.GetProjectParms();
    edited.Orvello = {.Use = true, .ProjectFolder = "D:\\O", .SeqStart = -4, .SeqLength = 3, .SeqFromRight = true};
    controller.SetPageParms(App::ptOrvello, edited);
    const ProjectParms project = controller.GetProjectParms();
    // Type 10 from SetProjectDetails comes back as its name, not as a number.
    EXPECT_EQ(Gui::PageCells(project, Gui::ProjectPage),
              (std::vector<OptionCell>{{"North Sea"}, {"TRIGGERFISH OBS RECEIVER"}, {"D:\\NS"}}));
    EXPECT_EQ(Gui::PageCells(project, App::ptOrvello),
              (std::vector<OptionCell>{{"D:\\O"}, {"-4"}, {"3"}, {"", true}}));
}

TEST_F(InstallationTest, IntegersAreReadWithoutTheirBlanksAndAnythingElseIsZero) {
    // Blanks and tabs are dropped at the ends but not inside, so "4 2" gives 0 and neither 4 nor
    // 42. 99999999999 is beyond int32_t (at most 2147483647) and gives 0 too, not the nearest
    // limit.
    const struct {
        std::string typed;
        int32_t read;
    } cases[] = {{" 12 ", 12}, {"\t7", 7}, {"-3", -3}, {"abc", 0}, {"4 2", 0}, {"", 0}, {"99999999999", 0}};
    Gui::MainFormController controller;
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.typed + "\"");
        std::vector<OptionCell> cells = Gui::PageCells(controller.GetProjectParms(), App::ptOrvello);
        // Cell 1 is SeqStart. The controller is kept from case to case, so "abc" meets the -3 of
        // the case before it, and the 0 read back must have been written.
        cells[1].Text = c.typed;
        Gui::CommitPageCells(controller, App::ptOrvello, cells);
        EXPECT_EQ(controller.GetProjectParms().Orvello.SeqStart, c.read);
        // The page shows the number that was read, not the text typed: " 12 " comes back as "12".
        EXPECT_EQ(Gui::PageCells(controller.GetProjectParms(), App::ptOrvello)[1].Text, std::to_string(c.read));
    }
}

TEST_F(InstallationTest, ASystemNameNotInTheTableIsType0) {
    Gui::MainFormController controller;
    controller.SetProjectDetails({"P", 9, "D:\\P"});
    // Names are matched exactly, including case and trailing blanks. The type starts at 9, so the
    // first pass shows that an unknown name replaces the type by 0 instead of leaving it alone.
    for (const char* name : {"triggerfish", "TRIGGERFISH ", ""}) {
        SCOPED_TRACE(name);
        Gui::CommitPageCells(controller, Gui::ProjectPage, {{"P"}, {name}, {"D:\\P"}});
        EXPECT_EQ(controller.GetProjectParms().Details.Type, 0);
    }
}

TEST_F(InstallationTest, APageNotInUseShowsNoCellsAndTakesNothingOver) {
    Gui::MainFormController controller;
    ASSERT_FALSE(controller.GetProjectParms().Lumbra.Use);
    EXPECT_TRUE(Gui::PageCells(controller.GetProjectParms(), App::ptLumbra).empty());
    // Cells are passed although the page shows none; they must neither reach the fields nor mark
    // the project as modified.
    Gui::CommitPageCells(controller, App::ptLumbra, {{"D:\\a"}, {"D:\\b"}, {"D:\\c"}, {"D:\\d"}});
    EXPECT_EQ(controller.GetProjectParms().Lumbra.SourcePingerSPSFolder, "");
    EXPECT_FALSE(controller.IsModified());
}

TEST_F(InstallationTest, PagesOutsideTheTreeHaveNoRows) {
    for (int32_t page : {-1, 7, 8}) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(Gui::OptionRows(page).empty());
        EXPECT_FALSE(Gui::IsPageInUse(App::ProjectParms{}, page));
    }
    EXPECT_EQ(Gui::PageCaption(0), "Project");
    EXPECT_EQ(Gui::PageCaption(App::ptKestrin), "Kestrin");
}

}  // namespace
