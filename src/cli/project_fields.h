#pragma once
// The project's fields as the command line names them: Name, Type, Folder,
// and "Program.Field" for the companion programs' pages (Tessaly.Use,
// Orvello.SeqStart, Wenlow.CRSCode), all taken from the project's field
// tables. Ticks read 1, 0, true or false and print as 1 or 0; Type reads an
// acquisition system's name or id and prints its name.

#include <string>
#include <vector>

#include "app/project/project_fields.h"

namespace App {
class ProjectSession;
}

namespace Cli {

// "Field=Value" lines of every field, page by page in the order the main
// window shows the pages.
std::string FieldLines(const App::ProjectParms& project);

struct Assignment {
    int32_t page;
    const App::ProjectField* field;
    App::FieldValue value;
};

// Checks "Field=Value" texts; UsageError names the first unknown field or bad value.
std::vector<Assignment> ParseAssignments(const std::vector<std::string>& texts);

// Takes the values over as the main window would: page by page in page order,
// each page through the session's own setter, starting from what the
// session holds after the pages before it, so derived folders and the
// copies between programs follow. Pages without a value are left alone.
void ApplyAssignments(App::ProjectSession& session, const std::vector<Assignment>& assignments);

}  // namespace Cli
