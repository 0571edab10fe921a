/*
 * Works out one state for each ticked program from its file preview and from whether its
 * executable exists. TakeProgramStateQuery first copies the project, the folders and the
 * executable paths; ComputeProgramStates then runs the previews on that copy and passes each
 * through StateOf. StateText, StateName and StateDetails turn the result into words.
 */
#include "app/generation/program_states.h"

#include <algorithm>

#include "app/companions/companion_programs.h"
#include "app/project/project_fields.h"
#include "app/settings/settings.h"
#include "platform/file_system.h"

namespace App {
namespace {

using Kind = ProgramState::Kind;
using Status = ProgramPreview::Status;

ProgramState StateOf(const ProgramPreview& preview, const std::string& executable) {
    ProgramState state;
    state.type = preview.type;
    state.name = preview.name;
    state.file = preview.path;
    state.executable = executable;
    // The order of these tests is the ranking: a file that cannot be written is reported even when
    // the executable is missing too, and changes are counted only when both earlier tests pass.
    if (preview.Fails()) {
        state.kind = Kind::CannotBeWritten;
        state.reason = preview.reason;
    } else if (!Platform::FileExists(executable)) {
        state.kind = Kind::ProgramNotFound;
    } else if (preview.status == Status::NewFile) {
        state.kind = Kind::NewFile;
    } else {
        state.changes = preview.comparison.changes.size();
        // An overwrite whose comparison lists 0 changes is UpToDate; with 3 it is Changes, and
        // StateText gives "3 changes".
        state.kind = state.changes == 0 ? Kind::UpToDate : Kind::Changes;
    }
    return state;
}

}  // namespace

ProgramStateQuery TakeProgramStateQuery(const ProjectParms& project, const Settings& settings) {
    ProgramStateQuery query{project, settings.AllProgramFolders(), {}};
    for (const CompanionProgram* program : ProjectPrograms())
        if (IsPageInUse(project, program->type))
            query.executables[program->type] = settings.ProgramExePath(program->type);
    return query;
}

std::vector<ProgramState> ComputeProgramStates(const ProjectManager& manager, const ProgramStateQuery& query) {
    std::vector<ProgramState> states;
    for (const ProgramPreview& preview : manager.PreviewProgramFiles(query.project, query.folders)) {
        // Looked up with find because the query is const and operator[] would insert; a program
        // without an entry gets an empty executable path.
        const auto executable = query.executables.find(preview.type);
        states.push_back(StateOf(preview, executable == query.executables.end() ? "" : executable->second));
    }
    return states;
}

std::string StateText(const ProgramState& state) {
    switch (state.kind) {
        case Kind::NewFile: return "new file";
        case Kind::UpToDate: return "up to date";
        case Kind::Changes: return std::to_string(state.changes) + (state.changes == 1 ? " change" : " changes");
        case Kind::CannotBeWritten: return "cannot be written";
        case Kind::ProgramNotFound: return "program not found";
    }
    return "";
}

std::string StateName(Kind kind) {
    switch (kind) {
        case Kind::NewFile: return "new_file";
        case Kind::UpToDate: return "up_to_date";
        case Kind::Changes: return "changes";
        case Kind::CannotBeWritten: return "cannot_be_written";
        case Kind::ProgramNotFound: return "program_not_found";
    }
    return "";
}

std::string StateDetails(const ProgramState& state) {
    if (state.kind == Kind::ProgramNotFound) return state.executable;
    if (state.kind == Kind::CannotBeWritten) return state.file + "\n" + state.reason;
    return state.file;
}

// False for an empty list, as when no program is ticked.
bool AnyCannotBeWritten(const std::vector<ProgramState>& states) {
    return std::any_of(states.begin(), states.end(),
                       [](const ProgramState& state) { return state.kind == Kind::CannotBeWritten; });
}

}  // namespace App
