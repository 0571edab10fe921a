#pragma once
// What "Create Project Files" would do, found without changing anything: for
// each ticked program in generation order, whether its project file is new or
// would be overwritten, and how; then the data folders it would create. The
// changes come from running the program's real writer on a copy of the file
// in a temporary folder, so the preview cannot drift from what is written.

#include <cstdint>
#include <string>
#include <vector>

#include "app/ini/ini_comparison.h"

namespace App {

struct ProgramPreview {
    enum class Status { NewFile, Overwrite, CannotRead, CannotWrite, CannotCompare };
    int32_t type = 0;  // ProgramType
    std::string name;  // as in messages: "Tessaly", ...
    std::string path;
    Status status = Status::NewFile;
    std::string reason;        // why a file cannot be read, written or compared
    IniComparison comparison;  // Overwrite only

    // A preview that cannot show the changes fails too: a script must not take
    // a run it could not check for a safe one.
    bool Fails() const { return status != Status::NewFile && status != Status::Overwrite; }
};

struct FolderPreview {
    std::string path;
    std::string reason;  // empty: the folder would be created
};

struct GenerationPreview {
    std::vector<ProgramPreview> programs;  // the ticked ones
    std::vector<FolderPreview> folders;    // only those that do not exist yet
    bool WouldFail() const;                // a file or folder could not be written, made or checked
};

// "Orvello: overwrite C:\...\North.prj: 3 changes, 120 unchanged",
// "Tessaly: new file C:\...", "Lumbra: cannot write C:\...: Permission denied".
std::string PreviewHeading(const ProgramPreview& program);
// The detailed text of the overwrite question: the counts, then ChangeLines;
// or why the changes cannot be shown.
std::string ChangeDetails(const ProgramPreview& program);
// The status as one word for scripts: "new", "overwrite", "unreadable", "unwritable", "uncompared".
std::string StatusName(ProgramPreview::Status status);

}  // namespace App
