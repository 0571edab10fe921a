/*
 * Tests the functions that turn a page of project settings into editable cells and back again.
 * PageCells reads a project into one cell per row, and CommitPageCells writes edited cells through
 * the controller, which then holds the result. The tests tie rows to the project's fields through
 * a table of their own, and then cover how typed text is converted and what happens on pages that
 * are unused or do not exist. A page must be in use before its cells can be read or written.
 */
#include "gui/option_pages.h"

#include <gtest/gtest.h>

#include <functional>

#include "gui/main_form_controller.h"
#include "gui/main_form_fixture.h"

namespace {

using App::ProjectParms;
using Gui::OptionCell;
using Gui::ParamKind;
using Testing::MainFormTest;

// The field each row shows, as text, by page and label.
struct RowField {
    // Page and label together find an entry. The label alone would not do, as "Project folder" and
    // "Output folder" each occur on two pages.
    int32_t page;
    std::string label;
    std::function<std::string(const ProjectParms&)> field;
};

std::string Text(int32_t value) { return std::to_string(value); }
// Without this overload a tick would be converted to a number and read as "1" or "0".
std::string Text(bool value) { return value ? "ticked" : "unticked"; }

const std::vector<RowField>& RowFields() {
    // Built once and returned by reference, so the begin and end taken from separate calls belong
    // to the same vector.
    static const std::vector<RowField> fields = {
        {0, "Project name", [](const ProjectParms& p) { return p.Details.Name; }},
        {0, "Project type", [](const ProjectParms& p) { return Text(p.Details.Type); }},
        {0, "Project folder", [](const ProjectParms& p) { return p.Details.Folder; }},
        {1, "P2 folder", [](const ProjectParms& p) { return p.Tessaly.P2Folder; }},
        {1, "Database folder", [](const ProjectParms& p) { return p.Tessaly.DatabaseFolder; }},
        {1, "Output folder", [](const ProjectParms& p) { return p.Tessaly.OutputFolder; }},
        {1, "Reports folder", [](const ProjectParms& p) { return p.Tessaly.ReportsFolder; }},
        {1, "Acoustic output folder", [](const ProjectParms& p) { return p.Tessaly.AcousticOutputFolder; }},
        {1, "SPS line number from line name: start", [](const ProjectParms& p) { return Text(p.Tessaly.SPSLineNumStart); }},
        {1, "SPS line number from line name: length", [](const ProjectParms& p) { return Text(p.Tessaly.SPSLineNumLength); }},
        {2, "Project folder", [](const ProjectParms& p) { return p.Orvello.ProjectFolder; }},
        {2, "Sequence no. from line name - start column", [](const ProjectParms& p) { return Text(p.Orvello.SeqStart); }},
        {2, "Sequence no. from line name - length", [](const ProjectParms& p) { return Text(p.Orvello.SeqLength); }},
        {2, "Sequence no. from line name - from right", [](const ProjectParms& p) { return Text(p.Orvello.SeqFromRight); }},
        {3, "Source/pinger SPS file folder", [](const ProjectParms& p) { return p.Lumbra.SourcePingerSPSFolder; }},
        {3, "Receiver preplot SPS file folder", [](const ProjectParms& p) { return p.Lumbra.SPSReceiverPreplotFolder; }},
        {3, "Receiver postplot SPS file folder", [](const ProjectParms& p) { return p.Lumbra.SPSReceiverPostplotFolder; }},
        {3, "Acoustic data file folder", [](const ProjectParms& p) { return p.Lumbra.AcousticDataFileFolder; }},
        {4, "Source file folder", [](const ProjectParms& p) { return p.Kestrin.SourceFolder; }},
        {4, "Receiver file folder", [](const ProjectParms& p) { return p.Kestrin.ReceiverFolder; }},
        {4, "Relational file folder", [](const ProjectParms& p) { return p.Kestrin.RelationalFolder; }},
        {4, "Auxiliary file folder", [](const ProjectParms& p) { return p.Kestrin.AuxiliaryFolder; }},
        {4, "Compare report folder", [](const ProjectParms& p) { return p.Kestrin.CompareReportFolder; }},
        {4, "Scan report file", [](const ProjectParms& p) { return p.Kestrin.ScanReportFile; }},
        {5, "SegY folder", [](const ProjectParms& p) { return p.Draymor.SEGYFolder; }},
        {5, "Output folder", [](const ProjectParms& p) { return p.Draymor.OutputFolder; }},
        {6, "Work Folder", [](const ProjectParms& p) { return p.Wenlow.WorkFolder; }},
        {6, "Station File", [](const ProjectParms& p) { return p.Wenlow.StationFile; }},
        {6, "Default CRS (EPSG Code)", [](const ProjectParms& p) { return Text(p.Wenlow.CRSCode); }},
    };
    return fields;
}

// A cell that differs from every other row's: the row's own text, number or tick.
OptionCell DistinctCell(ParamKind kind, std::size_t row, const OptionCell& shown) {
    switch (kind) {
        // A tick has only two values, so the one shown is reversed to make sure that the commit
        // changes something.
        case ParamKind::CheckBox: return {"", !shown.Checked};
        case ParamKind::AcquisitionSystem: return {"WISDOM"};
        // Row 2 of a page gives "102". The offset keeps the number clear of small defaults that
        // the field might hold already.
        case ParamKind::Integer: return {std::to_string(100 + row)};
        default: return {"D:\\row" + std::to_string(row)};
    }
}

std::string ExpectedText(ParamKind kind, const OptionCell& cell) {
    switch (kind) {
        case ParamKind::CheckBox: return Text(cell.Checked);
        // The project stores the acquisition system as a number, and 15 is the one that WISDOM
        // stands for. This and the name in DistinctCell have to be changed together.
        case ParamKind::AcquisitionSystem: return "15";
        default: return cell.Text;
    }
}

TEST_F(MainFormTest, EachRowShowsAndTakesOverItsOwnField) {
    Gui::MainFormController controller;
    std::size_t checked = 0;
    for (int32_t page = 0; page < Gui::OptionPageCount; ++page) {
        // An unused page has no cells and takes nothing over, so the tick must come before the
        // cells are read.
        controller.SetProgramUsed(page, true);  // the project page's type unticks Lumbra
        const std::vector<Gui::OptionRow> rows = Gui::OptionRows(page);
        std::vector<OptionCell> cells = Gui::PageCells(controller.GetProjectParms(), page);
        ASSERT_EQ(cells.size(), rows.size());
        // The whole page is changed before a single commit, so two rows that write into each
        // other's field show up as swapped values.
        for (std::size_t row = 0; row < rows.size(); ++row) cells[row] = DistinctCell(rows[row].Kind, row, cells[row]);
        Gui::CommitPageCells(controller, page, cells);

        const ProjectParms project = controller.GetProjectParms();
        EXPECT_EQ(Gui::PageCells(project, page), cells) << "page " << page << " shows what it took over";
        for (std::size_t row = 0; row < rows.size(); ++row) {
            SCOPED_TRACE("page " + std::to_string(page) + ", " + rows[row].Label);
            // Showing the same cells again is not proof enough, since two rows swapped both in
            // reading and in writing would still agree. Looking up the field by label pins the row
            // to the right member.
            const auto field = std::find_if(RowFields().begin(), RowFields().end(), [&](const RowField& f) {
                return f.page == page && f.label == rows[row].Label;
            });
            ASSERT_NE(field, RowFields().end()) << "no such row on this page";
            EXPECT_EQ(field->field(project), ExpectedText(rows[row].Kind, cells[row]));
            ++checked;
        }
    }
    // The loop fails for a row without a table entry. This count catches the reverse, an entry
    // whose row no longer exists.
    EXPECT_EQ(checked, RowFields().size());
}

TEST_F(MainFormTest, CellsShowIntegersInDecimalTheTypeByNameAndTicks) {
    Gui::MainFormController controller;
    controller.SetProjectDetails({"North Sea", 10, "D:\\NS"});
    App::ProjectParms edited = controller.GetProjectParms();
    // Use has to be set, as an unused page would show no cells. The negative start shows that the
    // sign is kept in the text.
    edited.Orvello = {.Use = true, .ProjectFolder = "D:\\O", .SeqStart = -4, .SeqLength = 3, .SeqFromRight = true};
    controller.SetPageParms(App::ptOrvello, edited);
    const ProjectParms project = controller.GetProjectParms();
    EXPECT_EQ(Gui::PageCells(project, Gui::ProjectPage),
              (std::vector<OptionCell>{{"North Sea"}, {"TRIGGERFISH OBS RECEIVER"}, {"D:\\NS"}}));
    EXPECT_EQ(Gui::PageCells(project, App::ptOrvello),
              (std::vector<OptionCell>{{"D:\\O"}, {"-4"}, {"3"}, {"", true}}));
}

TEST_F(MainFormTest, IntegersAreReadWithoutTheirBlanksAndAnythingElseIsZero) {
    const struct {
        // Blanks are dropped at the ends only, so " 12 " gives 12 but "4 2" gives 0. The last
        // value is beyond the 32-bit limit of 2147483647 and becomes 0 instead of being cut to the
        // limit. As "abc" follows -3, its 0 also shows that the previous number is not kept.
        std::string typed;
        int32_t read;
    } cases[] = {{" 12 ", 12}, {"\t7", 7}, {"-3", -3}, {"abc", 0}, {"4 2", 0}, {"", 0}, {"99999999999", 0}};
    Gui::MainFormController controller;
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.typed + "\"");
        std::vector<OptionCell> cells = Gui::PageCells(controller.GetProjectParms(), App::ptOrvello);
        cells[1].Text = c.typed;
        Gui::CommitPageCells(controller, App::ptOrvello, cells);
        EXPECT_EQ(controller.GetProjectParms().Orvello.SeqStart, c.read);
        // The page shows the number as stored, so after "abc" the cell reads "0" and not what was
        // typed.
        EXPECT_EQ(Gui::PageCells(controller.GetProjectParms(), App::ptOrvello)[1].Text, std::to_string(c.read));
    }
}

TEST_F(MainFormTest, ASystemNameNotInTheTableIsType0) {
    Gui::MainFormController controller;
    // Starting from type 9 makes the fall to 0 a real change for the first name.
    controller.SetProjectDetails({"P", 9, "D:\\P"});
    // The name must match exactly: lower case, a trailing blank and an empty text are all unknown,
    // and none of them leaves the old type in place.
    for (const char* name : {"triggerfish", "TRIGGERFISH ", ""}) {
        SCOPED_TRACE(name);
        Gui::CommitPageCells(controller, Gui::ProjectPage, {{"P"}, {name}, {"D:\\P"}});
        EXPECT_EQ(controller.GetProjectParms().Details.Type, 0);
    }
}

TEST_F(MainFormTest, APageNotInUseShowsNoCellsAndTakesNothingOver) {
    Gui::MainFormController controller;
    ASSERT_FALSE(controller.GetProjectParms().Lumbra.Use);
    EXPECT_TRUE(Gui::PageCells(controller.GetProjectParms(), App::ptLumbra).empty());
    // Four cells match the number of Lumbra rows, so it is the missing tick and not a wrong count
    // that stops the commit. The project must not become modified either.
    Gui::CommitPageCells(controller, App::ptLumbra, {{"D:\\a"}, {"D:\\b"}, {"D:\\c"}, {"D:\\d"}});
    EXPECT_EQ(controller.GetProjectParms().Lumbra.SourcePingerSPSFolder, "");
    EXPECT_FALSE(controller.IsModified());
}

TEST_F(MainFormTest, PagesOutsideTheTreeHaveNoRows) {
    // The pages run from 0 to 6, so these lie just before the first and just after the last. They
    // give an empty result and count as not in use.
    for (int32_t page : {-1, 7, 8}) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(Gui::OptionRows(page).empty());
        EXPECT_FALSE(Gui::IsPageInUse(App::ProjectParms{}, page));
    }
    EXPECT_EQ(Gui::PageCaption(0), "Project");
    EXPECT_EQ(Gui::PageCaption(App::ptKestrin), "Kestrin");
}

}  // namespace
