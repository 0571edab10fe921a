#pragma once
// The state of each ticked companion program, as the project tree shows it
// beside the program's node and `corvane status` prints it: what "Create
// Project Files" would do to the program's project file, as the generation
// preview finds it by running the real writer on a copy, or that the
// program's executable is missing. Nothing is written or asked.
//
// Taking the query reads the settings; computing the states from it reads
// only the files it names, so the states can be computed on another thread
// while the project goes on changing. Showing the states is left to the tree
// and the command line.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/project/project_manager.h"
#include "app/project/project_parms.h"

namespace App {

class Settings;

struct ProgramState {
    // A file that cannot be written outranks a missing program, which
    // outranks what would change: each is what the user must see first.
    enum class Kind { NewFile, UpToDate, Changes, CannotBeWritten, ProgramNotFound };
    int32_t type = 0;  // ProgramType
    std::string name;  // as in messages: "Tessaly", ...
    Kind kind = Kind::NewFile;
    std::string file;        // the project file
    std::string executable;  // where the program is looked for
    std::size_t changes = 0;  // keys and lines Create would change (UpToDate: 0)
    std::string reason;       // CannotBeWritten: why
};

// Everything the states depend on, taken at one moment.
struct ProgramStateQuery {
    ProjectParms project;
    ProgramFolders folders;
    std::map<int32_t, std::string> executables;  // of the ticked programs, by ProgramType
};

ProgramStateQuery TakeProgramStateQuery(const ProjectParms& project, const Settings& settings);

// The ticked programs' states, in generation order.
std::vector<ProgramState> ComputeProgramStates(const ProjectManager& manager, const ProgramStateQuery& query);

// "new file", "up to date", "1 change", "3 changes", "cannot be written", "program not found".
std::string StateText(const ProgramState& state);
// For scripts: "new_file", "up_to_date", "changes", "cannot_be_written", "program_not_found".
std::string StateName(ProgramState::Kind kind);
// What lies behind the state: the project file, or the executable that is
// missing; below it, why the file cannot be written.
std::string StateDetails(const ProgramState& state);

bool AnyCannotBeWritten(const std::vector<ProgramState>& states);

}  // namespace App
