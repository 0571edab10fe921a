#pragma once
// The project's fields as the command line names them: Name, Type, Folder,
// and "Program.Field" for the companion programs' pages (Tessaly.Use,
// Orvello.SeqStart, Wenlow.CRSCode). One table serves both printing and
// changing them. Booleans read 1, 0, true or false and print as 1 or 0; Type
// reads an acquisition system's name or id and prints its name.

#include <string>
#include <string_view>
#include <vector>

#include "app/project_parms.h"

namespace Gui {
class MainFormController;
}

namespace Cli {

// The main window's option pages, in the order the window shows them.
enum class Page { Project, Tessaly, Orvello, Lumbra, Kestrin, Draymor, Wenlow };

struct ProjectField {
    const char* name;
    Page page;
    std::string (*read)(const App::ProjectParms& project);
    // Stores text in the field; false, and nothing stored, when it is no value of the field's kind.
    bool (*write)(App::ProjectParms& project, std::string_view text);
    const char* expected;  // what a value must be, for the error; "" when any text will do
};

// Every field, page by page in page order.
const std::vector<ProjectField>& ProjectFields();

// "Field=Value" lines of every field, in table order.
std::string FieldLines(const App::ProjectParms& project);

struct Assignment {
    const ProjectField* field;
    std::string value;
};

// Checks "Field=Value" texts; UsageError names the first unknown field or bad value.
std::vector<Assignment> ParseAssignments(const std::vector<std::string>& texts);

// Takes the values over as the main window would: page by page in page order,
// each page through the controller's own setter, starting from what the
// controller holds after the pages before it, so derived folders and the
// copies between programs follow. Pages without a value are left alone.
void ApplyAssignments(Gui::MainFormController& controller, const std::vector<Assignment>& assignments);

}  // namespace Cli
