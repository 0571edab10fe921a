#pragma once
// The integrated project's fields, described once per page: the project's own
// details, then each companion program's tick and fields. Each field carries
// the name the command line gives it, the key the project file keeps it
// under, the label and editor of its option-page row and what a project file
// without the key reads as. Corvane's project file, the command line and the
// option pages all go by these tables, so a new field is one row.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "app/project/project_parms.h"

namespace App {

// The editor of a field's option-page row, and the kind of its value: a tick
// holds a bool, an integer or acquisition system an int32_t, the rest text.
enum class FieldKind : int32_t {
    CheckBox = 0,
    Folder = 1,
    File = 2,
    AcquisitionSystem = 3,  // its id; shown and typed as the system's name
    Integer = 4,
    Text = 5,
};

using FieldValue = std::variant<bool, int32_t, std::string>;

// The value as Corvane's project file holds it: a tick as 1 or 0, an integer
// in decimal, text as it stands.
std::string FieldText(const FieldValue& value);

// The row position of a program's tick, which the project tree shows instead.
inline constexpr int32_t NotOnPage = -1;

// What Create Project Files makes of a field's value on disk, while the
// field's program is ticked: nothing, the folder it names, that folder and
// the program's sub-folders in it, or the folder of the file it names.
enum class MadeOnDisk { Nothing, Folder, FolderWithSubFolders, FileFolder };

struct ProjectField {
    const char* name;   // on the command line: "Name", "Tessaly.Use"
    const char* key;    // in its page's section of the project file
    FieldKind kind;
    const char* label;  // of its option-page row
    int32_t row;        // place of that row on the page, from 0; NotOnPage for a tick
    FieldValue fallback;  // what a project file without the key reads as
    FieldValue (*get)(const ProjectParms& project);
    // value holds the alternative of kind.
    void (*set)(ProjectParms& project, const FieldValue& value);
    MadeOnDisk made = MadeOnDisk::Nothing;
    // The place a new project folder gives the value, relative to that
    // folder; null when a new project folder leaves the value alone.
    const char* underProjectFolder = nullptr;

    // The row as a data folder that Create Project Files makes, named `under`
    // the project folder when a new project folder is chosen.
    ProjectField Made(MadeOnDisk how, const char* under = nullptr) const;
    // For a value that a project file without the key reads other than the
    // record's default: files of older versions lack some keys.
    ProjectField FallingBackTo(FieldValue value) const;
};

// Lumbra's folders come from a project file only when the file ticks Lumbra;
// an unticked Lumbra keeps the folders the record already has.
enum class UntickedFields { Read, Kept };

// The project's page is 0; a companion program's page is its ProgramType,
// 1 to 6. Pages in this order are how the main window and the command line
// list them.
inline constexpr int32_t ProjectPage = 0;
inline constexpr int32_t ProjectPageCount = 7;

struct ProjectPageFields {
    int32_t page;
    const char* section;  // of the project file
    UntickedFields untickedFields;
    // In project-file and command-line order; a program's tick comes first.
    std::vector<ProjectField> fields;
};

// The project's own page: name, acquisition system and folder.
const ProjectPageFields& ProjectDetailsPage();

// Every page in the order the project file holds their sections: the project,
// then the programs in the order of CompanionPrograms (companion_programs.h).
const std::vector<ProjectPageFields>& ProjectPages();

// The page's fields; null for a page outside 0 to 6.
const ProjectPageFields* FindProjectPage(int32_t page);

// The program's tick; null for the project's page.
const ProjectField* TickOf(const ProjectPageFields& page);

// The project page always; a program's page while the program is ticked.
bool IsPageInUse(const ProjectParms& project, int32_t page);

// Ticks or unticks program type 1 to 6; other types change nothing.
void SetProgramUsed(ProjectParms& project, int32_t programType, bool used);

}  // namespace App
