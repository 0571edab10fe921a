/*
 * Translates between the project's records and the rows and cells of the option pages. Each page
 * has a constant table that binds a label and a kind to one field, through a pair of functions
 * made from member pointers. PageCells reads a page through its table; CommitPageCells writes the
 * cells into a copy of the project and hands the page's record to the controller. Cells and rows
 * are matched by position alone, so both directions must use the same table.
 */
#include "gui/option_pages.h"

#include <span>

#include "app/acquisition_systems.h"
#include "gui/main_form_controller.h"
#include "utils/text.h"

namespace Gui {
namespace {

using App::ProjectParms;

// The type of the field picks the overload, and the kind matters only for integers. Text, Folder
// and File values therefore all travel unchanged as text.
OptionCell ToCell(ParamKind, const std::string& value) { return {value}; }
// Without this overload a bool would be promoted to an integer and shown as "1" or "0" instead of
// setting the check mark.
OptionCell ToCell(ParamKind, bool value) { return {"", value}; }
// An integer is shown as a number, 120 as "120", unless its kind is AcquisitionSystem, where it is
// an index shown by name.
OptionCell ToCell(ParamKind kind, int32_t value) {
    return {kind == ParamKind::AcquisitionSystem ? App::AcquisitionSystemName(value) : std::to_string(value)};
}

void FromCell(ParamKind, const OptionCell& cell, std::string& value) { value = cell.Text; }
void FromCell(ParamKind, const OptionCell& cell, bool& value) { value = cell.Checked; }
// Must make the same choice by kind as ToCell, or a value shown as a name would be read back as a
// number.
void FromCell(ParamKind kind, const OptionCell& cell, int32_t& value) {
    value = kind == ParamKind::AcquisitionSystem ? App::AcquisitionSystemIndex(cell.Text)
                                                 : Utils::TrimToInteger(cell.Text, 0);
}

// A row bound to one field of one record of the project.
struct BoundRow {
    // Show and Take are plain function pointers, so rows for fields of different types can stand
    // in one constant table.
    const char* Label;
    ParamKind Kind;
    OptionCell (*Show)(const ProjectParms&, ParamKind);
    void (*Take)(ProjectParms&, ParamKind, const OptionCell&);
};

// Record selects the member of ProjectParms and Field the member inside it, both at compile time,
// so each row gets its own function.
template <auto Record, auto Field>
OptionCell ShowField(const ProjectParms& project, ParamKind kind) {
    return ToCell(kind, (project.*Record).*Field);
}

template <auto Record, auto Field>
void TakeField(ProjectParms& project, ParamKind kind, const OptionCell& cell) {
    FromCell(kind, cell, (project.*Record).*Field);
}

// Takes both functions from the same pair of member pointers, so a row cannot show one field and
// write another. The kind is not checked against the type of the field; whoever adds a row has to
// match them.
template <auto Record, auto Field>
constexpr BoundRow Row(const char* label, ParamKind kind) {
    return {label, kind, &ShowField<Record, Field>, &TakeField<Record, Field>};
}

using enum ParamKind;
using App::ProjectDetails, App::ProjectTessaly, App::ProjectOrvello, App::ProjectLumbra, App::ProjectKestrin,
    App::ProjectDraymor, App::ProjectWenlow;

// The order of the entries is the order of rows and cells on the page. A row may be moved freely
// only because OptionRows, PageCells and CommitPageCells all read this table.
constexpr BoundRow projectRows[] = {
    Row<&ProjectParms::Details, &ProjectDetails::Name>("Project name", Text),
    Row<&ProjectParms::Details, &ProjectDetails::Type>("Project type", AcquisitionSystem),
    Row<&ProjectParms::Details, &ProjectDetails::Folder>("Project folder", Folder),
};

constexpr BoundRow tessalyRows[] = {
    Row<&ProjectParms::Tessaly, &ProjectTessaly::P2Folder>("P2 folder", Folder),
    Row<&ProjectParms::Tessaly, &ProjectTessaly::DatabaseFolder>("Database folder", Folder),
    Row<&ProjectParms::Tessaly, &ProjectTessaly::OutputFolder>("Output folder", Folder),
    Row<&ProjectParms::Tessaly, &ProjectTessaly::ReportsFolder>("Reports folder", Folder),
    Row<&ProjectParms::Tessaly, &ProjectTessaly::AcousticOutputFolder>("Acoustic output folder", Folder),
    Row<&ProjectParms::Tessaly, &ProjectTessaly::SPSLineNumStart>("SPS line number from line name: start", Integer),
    Row<&ProjectParms::Tessaly, &ProjectTessaly::SPSLineNumLength>("SPS line number from line name: length", Integer),
};

// The last row is a bool: its cell has empty text and carries the value in Checked.
constexpr BoundRow orvelloRows[] = {
    Row<&ProjectParms::Orvello, &ProjectOrvello::ProjectFolder>("Project folder", Folder),
    Row<&ProjectParms::Orvello, &ProjectOrvello::SeqStart>("Sequence no. from line name - start column", Integer),
    Row<&ProjectParms::Orvello, &ProjectOrvello::SeqLength>("Sequence no. from line name - length", Integer),
    Row<&ProjectParms::Orvello, &ProjectOrvello::SeqFromRight>("Sequence no. from line name - from right", CheckBox),
};

constexpr BoundRow lumbraRows[] = {
    Row<&ProjectParms::Lumbra, &ProjectLumbra::SourcePingerSPSFolder>("Source/pinger SPS file folder", Folder),
    Row<&ProjectParms::Lumbra, &ProjectLumbra::SPSReceiverPreplotFolder>("Receiver preplot SPS file folder", Folder),
    Row<&ProjectParms::Lumbra, &ProjectLumbra::SPSReceiverPostplotFolder>("Receiver postplot SPS file folder", Folder),
    Row<&ProjectParms::Lumbra, &ProjectLumbra::AcousticDataFileFolder>("Acoustic data file folder", Folder),
};

// Folder and File rows convert alike; the difference reaches the caller only as the kind that
// OptionRows passes on.
constexpr BoundRow kestrinRows[] = {
    Row<&ProjectParms::Kestrin, &ProjectKestrin::SourceFolder>("Source file folder", Folder),
    Row<&ProjectParms::Kestrin, &ProjectKestrin::ReceiverFolder>("Receiver file folder", Folder),
    Row<&ProjectParms::Kestrin, &ProjectKestrin::RelationalFolder>("Relational file folder", Folder),
    Row<&ProjectParms::Kestrin, &ProjectKestrin::AuxiliaryFolder>("Auxiliary file folder", Folder),
    Row<&ProjectParms::Kestrin, &ProjectKestrin::CompareReportFolder>("Compare report folder", Folder),
    Row<&ProjectParms::Kestrin, &ProjectKestrin::ScanReportFile>("Scan report file", File),
};

constexpr BoundRow draymorRows[] = {
    Row<&ProjectParms::Draymor, &ProjectDraymor::SEGYFolder>("SegY folder", Folder),
    Row<&ProjectParms::Draymor, &ProjectDraymor::OutputFolder>("Output folder", Folder),
};

constexpr BoundRow wenlowRows[] = {
    Row<&ProjectParms::Wenlow, &ProjectWenlow::WorkFolder>("Work Folder", Folder),
    Row<&ProjectParms::Wenlow, &ProjectWenlow::StationFile>("Station File", File),
    Row<&ProjectParms::Wenlow, &ProjectWenlow::CRSCode>("Default CRS (EPSG Code)", Integer),
};

// The spans refer to the constant tables above, so they stay valid after the return. A new page
// needs a case here, in HandToSetter and in IsPageInUse: missing here it has no rows, missing in
// HandToSetter its edits are dropped, and missing in IsPageInUse it shows no cells.
std::span<const BoundRow> BoundRows(int32_t page) {
    switch (page) {
        case ProjectPage: return projectRows;
        case App::ptTessaly: return tessalyRows;
        case App::ptOrvello: return orvelloRows;
        case App::ptLumbra: return lumbraRows;
        case App::ptKestrin: return kestrinRows;
        case App::ptDraymor: return draymorRows;
        case App::ptWenlow: return wenlowRows;
        default: return {};
    }
}

// Passes on only the record that belongs to the page, through the controller's own setter for it;
// the other records of the edited copy go nowhere.
void HandToSetter(MainFormController& controller, int32_t page, const ProjectParms& edited) {
    switch (page) {
        case ProjectPage: controller.SetProjectDetails(edited.Details); break;
        case App::ptTessaly: controller.SetTessalyParms(edited.Tessaly); break;
        case App::ptOrvello: controller.SetOrvelloParms(edited.Orvello); break;
        case App::ptLumbra: controller.SetLumbraParms(edited.Lumbra); break;
        case App::ptKestrin: controller.SetKestrinParms(edited.Kestrin); break;
        case App::ptDraymor: controller.SetDraymorParms(edited.Draymor); break;
        case App::ptWenlow: controller.SetWenlowParms(edited.Wenlow); break;
        default: break;
    }
}

}  // namespace

std::string PageCaption(int32_t page) { return page == ProjectPage ? "Project" : App::ProgramName(page); }

// Does not ask whether the page is in use: an unused program's page still has its rows, while
// PageCells gives no cells for it.
std::vector<OptionRow> OptionRows(int32_t page) {
    std::vector<OptionRow> rows;
    for (const BoundRow& row : BoundRows(page)) rows.push_back({row.Label, row.Kind});
    return rows;
}

// The project page has no Use flag and always counts as used; an unknown page never does. No table
// has a row for a Use flag, so committing cells cannot switch a program on or off.
bool IsPageInUse(const ProjectParms& project, int32_t page) {
    switch (page) {
        case ProjectPage: return true;
        case App::ptTessaly: return project.Tessaly.Use;
        case App::ptOrvello: return project.Orvello.Use;
        case App::ptLumbra: return project.Lumbra.Use;
        case App::ptKestrin: return project.Kestrin.Use;
        case App::ptDraymor: return project.Draymor.Use;
        case App::ptWenlow: return project.Wenlow.Use;
        default: return false;
    }
}

std::vector<OptionCell> PageCells(const ProjectParms& project, int32_t page) {
    std::vector<OptionCell> cells;
    if (!IsPageInUse(project, page)) return cells;
    for (const BoundRow& row : BoundRows(page)) cells.push_back(row.Show(project, row.Kind));
    return cells;
}

// Starts from a copy of the whole project, so fields of the record without a row or a cell keep
// their present values when the record goes to its setter. A page that is not in use is left
// alone, whatever cells are given.
void CommitPageCells(MainFormController& controller, int32_t page, const std::vector<OptionCell>& cells) {
    ProjectParms edited = controller.GetProjectParms();
    if (!IsPageInUse(edited, page)) return;
    const std::span<const BoundRow> rows = BoundRows(page);
    // Stops at the shorter of the two: five cells for the seven Tessaly rows set the five folders
    // and leave both SPS line numbers as they were, and surplus cells are ignored.
    for (std::size_t row = 0; row < rows.size() && row < cells.size(); ++row)
        rows[row].Take(edited, rows[row].Kind, cells[row]);
    HandToSetter(controller, page, edited);
}

}  // namespace Gui
