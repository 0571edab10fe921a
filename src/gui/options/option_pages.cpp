/*
 * Converts between a project record and the cells of one option page, driven by the project's
 * field tables. Rows, cells and commit take their order from RowFields, so a cell's index
 * identifies its field in both directions. Showing goes from a field's getter through ToCell;
 * committing goes through FromCell to the field's setter on a copy of the record, which the
 * controller then receives.
 */
#include "gui/options/option_pages.h"

#include <algorithm>

#include "app/project/acquisition_systems.h"
#include "gui/main_window/main_form_controller.h"
#include "utils/text.h"

namespace Gui {
namespace {

using App::FieldValue;
using App::ProjectField;
using App::ProjectParms;

// The stored type decides the form here, while FromCell goes by kind, so a field's kind must match
// the type its getter returns and its setter takes.
OptionCell ToCell(ParamKind kind, const FieldValue& value) {
    if (const bool* tick = std::get_if<bool>(&value)) return {"", *tick};
    if (const int32_t* number = std::get_if<int32_t>(&value))
        return {kind == ParamKind::AcquisitionSystem ? App::AcquisitionSystemName(*number) : std::to_string(*number)};
    return {std::get<std::string>(value)};
}

FieldValue FromCell(ParamKind kind, const OptionCell& cell) {
    switch (kind) {
        case ParamKind::CheckBox: return cell.Checked;
        case ParamKind::AcquisitionSystem: return App::AcquisitionSystemIndex(cell.Text);
        case ParamKind::Integer: return Utils::TrimToInteger(cell.Text, 0);
        default: return cell.Text;
    }
}

// The fields page shows as rows, in display order; none for a page outside 0 to 6.
std::vector<const ProjectField*> RowFields(int32_t page) {
    std::vector<const ProjectField*> rows;
    const App::ProjectPageFields* found = App::FindProjectPage(page);
    if (!found) return rows;
    for (const ProjectField& field : found->fields)
        if (field.row != App::NotOnPage) rows.push_back(&field);
    std::sort(rows.begin(), rows.end(), [](const ProjectField* a, const ProjectField* b) { return a->row < b->row; });
    return rows;
}

}  // namespace

std::string PageCaption(int32_t page) { return page == ProjectPage ? "Project" : App::ProgramName(page); }

std::vector<OptionRow> OptionRows(int32_t page) {
    std::vector<OptionRow> rows;
    for (const ProjectField* field : RowFields(page)) rows.push_back({field->label, field->kind});
    return rows;
}

std::vector<OptionCell> PageCells(const ProjectParms& project, int32_t page) {
    std::vector<OptionCell> cells;
    if (!IsPageInUse(project, page)) return cells;
    for (const ProjectField* field : RowFields(page)) cells.push_back(ToCell(field->kind, field->get(project)));
    return cells;
}

void CommitPageCells(MainFormController& controller, int32_t page, const std::vector<OptionCell>& cells) {
    // Starting from the current record keeps the values of fields that have no row on this page.
    ProjectParms edited = controller.GetProjectParms();
    if (!IsPageInUse(edited, page)) return;
    const std::vector<const ProjectField*> rows = RowFields(page);
    // Stops at the shorter list: with 5 rows and 3 cells the last two fields keep their values.
    for (std::size_t row = 0; row < rows.size() && row < cells.size(); ++row)
        rows[row]->set(edited, FromCell(rows[row]->kind, cells[row]));
    controller.SetPageParms(page, edited);
}

}  // namespace Gui
