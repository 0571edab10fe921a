#pragma once
// The option pages of the main window, as the project's field tables describe
// them: each row's label, the kind of editor its value cell takes and the
// project field it shows. The options grid only shows these rows and the cells' texts; turning a page's
// cells into a project record and back, and handing the record to the
// controller, happens here, so the window holds neither project data nor
// conversion rules.

#include <cstdint>
#include <string>
#include <vector>

#include "app/project/project_fields.h"

namespace Gui {

class MainFormController;

// The editor of a value cell, and how its text is read back: an Integer row
// as a whole number, 0 when it is none.
using ParamKind = App::FieldKind;

// Page 0 shows the project; pages 1 to 6 the companion program whose
// ProgramType is the page number (the row of its node in the project tree).
using App::ProjectPage;
inline constexpr int32_t OptionPageCount = App::ProjectPageCount;

// The only row of a program's page while the program is not ticked; its value cell is empty.
inline constexpr const char* NotInUseLabel = "< not in use >";

struct OptionRow {
    std::string Label;
    ParamKind Kind;
};

// A value cell as the grid holds it: its text, and for a CheckBox row its tick.
struct OptionCell {
    std::string Text;
    bool Checked = false;

    bool operator==(const OptionCell&) const = default;
};

// "Project" for page 0, the program's name for pages 1 to 6.
std::string PageCaption(int32_t page);

// The rows of page in display order; none for a page outside 0 to 6.
std::vector<OptionRow> OptionRows(int32_t page);

using App::IsPageInUse;

// One cell per row of page: integers in plain decimal, the project type as its
// system's name, a CheckBox row's value as its tick. None for a page not in use.
std::vector<OptionCell> PageCells(const App::ProjectParms& project, int32_t page);

// Reads the cells of page back (see ParamKind; an unknown system name is
// type 0) over the controller's current record and hands that page's record
// to the page's setter, with the program's tick as its use flag. A page not in
// use takes nothing over.
void CommitPageCells(MainFormController& controller, int32_t page, const std::vector<OptionCell>& cells);

}  // namespace Gui
