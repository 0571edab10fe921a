#pragma once
// App::ProjectManager carries the operations on a project: Corvane's own
// project file here, and the generation of the companion programs' project
// files (project_generation.cpp). It holds no state; saving and loading
// Corvane's own project file say in their results whether they succeeded, and
// leave it to the caller to tell the user.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/generation/generation_preview.h"
#include "app/generation/write_result.h"
#include "app/project/project_parms.h"
#include "platform/file_system.h"

namespace App {

// One ticked program's part of a generation.
struct ProgramOutcome {
    std::string name;
    const char* ending;  // of its summary entry
    std::string path;  // empty when the user declined to overwrite the file
    WriteResult result;  // BackupFailed, with the message for the user, stops generation
};

enum class GenerationResult {
    AllWritten,     // every ticked program's file was written and every data folder made
    NotAllWritten,  // some were declined or could not be written, or a folder not made; the summary says which
    Stopped,        // a backup copy failed; nothing after it was done
};

// A data folder that could not be made, and why.
struct FolderFailure {
    std::string path;
    std::string reason;
};

// Where Corvane's own project file was to be saved, and whether it was.
struct SavedProject {
    std::string path;
    WriteResult result;
};

// What the copy of an overwritten project file adds to its full name.
inline constexpr const char* BackupSuffix = "._bak";
// The name a project file goes by for a moment while a restore swaps it with
// its copy; one left by a restore that was cut short is put back by the next
// restore or generation of that file.
inline constexpr const char* SwapSuffix = "._swap";

// A companion program's project file that has the "._bak" copy generation
// kept of it before overwriting it.
struct PreviousFile {
    std::string name;  // the program's name in messages
    std::string path;  // the project file; its copy is path + "._bak"
};

// A project name turned into a name Windows accepts for a file, so that any
// name a user types can be saved: device names (CON, COM1, ..., any case) are
// wrapped in "_", and each of \ / : * ? " < > | is replaced by "_". Blanks,
// dots and the empty name are left as they are.
std::string MakeValidFileName(const std::string& name);

class ProjectManager {
public:
    // Corvane's own project file: <executable folder>\Project\<valid name>.prj.
    std::string ProjectFilePath(const std::string& name) const;

    // Writes the project at ProjectFilePath(Details.Name). Keys of an existing
    // file that this program does not write survive. The result says whether
    // the file was written and, if not, why; the old file is then untouched.
    SavedProject SaveProject(const ProjectParms& project) const;

    // Fills project from the file at path. Files written by older versions
    // lack some keys, so a few fields fall back to values of their own there;
    // Lumbra's folders are taken from the file only when it ticks Lumbra.
    // Never writes: a missing file reads as those fall-back values, and one
    // that cannot be read (no access, no text, not a regular file) fails with
    // the reason and leaves project untouched.
    Platform::FileResult LoadProject(const std::string& path, ProjectParms& project) const;

    // The "Create Project Files" command, start to finish: a file for each
    // ticked program (with a question and a "._bak" copy where one would be
    // replaced), then the data folders, then one summary for the user. A copy
    // that cannot be made ends the run there, with an error box naming it,
    // since overwriting without the copy could lose the user's file.
    GenerationResult CreateProjectFiles(const ProjectParms& project, const ProgramFolders& folders) const;

    // Where companion program type 1 to 6 keeps this project's file, under
    // the program's installation folder; absolute. "" for any other type.
    std::string ProgramFilePath(int32_t type, const ProjectParms& project, const std::string& folder) const;

    // What CreateProjectFiles would write and create, with nothing changed and
    // nothing asked.
    GenerationPreview PreviewProjectFiles(const ProjectParms& project, const ProgramFolders& folders) const;
    // Its project files only, in generation order: no data folder is looked at.
    std::vector<ProgramPreview> PreviewProgramFiles(const ProjectParms& project, const ProgramFolders& folders) const;

    // The project files that have a "._bak" copy, in generation order: of
    // every companion program when programType is 0, else of that one (1 to 6).
    std::vector<PreviousFile> PreviousProjectFiles(const ProjectParms& project, const ProgramFolders& folders,
                                                   int32_t programType) const;
    // Puts the "._bak" copy back in place of the file at path and keeps that
    // file as the new copy, byte for byte, so that a second restore undoes the
    // first. Where the file itself is missing the copy is put back and stays.
    // The two swap names by atomic renames: whenever the run is cut short,
    // each version is in a file of its own, under the file's name, the
    // copy's or the swap name, and the next restore first undoes what is
    // half done. On failure both files are as they were, or the reason says
    // otherwise.
    Platform::FileResult RestorePreviousFile(const std::string& path) const;
    // Puts a file and its copy back as they were before a restore that was
    // cut short; nothing when there was none. Fails, changing nothing, where
    // the file, its copy and the swap name are all taken.
    Platform::FileResult UndoInterruptedRestore(const std::string& path) const;

    // Creates folder with its parents; an error box names a folder that cannot be made.
    bool CreateFolder(const std::string& path) const;
    // The data folders, in creation order; those that could not be made.
    std::vector<FolderFailure> CreateFolderTree(const ProjectParms& project) const;

private:
    // The user's say over replacing a file that is there: a question that can
    // show the changes, and on Yes a copy at path + "._bak". Nothing when the
    // user says No; BackupFailed (its reason ready for the user) when the copy
    // fails; else Written.
    std::optional<WriteResult> ConfirmOverwrite(const std::string& programName, const std::string& path,
                                                const std::string& details) const;
    // One ticked program's file: its path (empty when the user kept the old
    // file) and how writing it went.
    ProgramOutcome Generate(int32_t type, const ProjectParms& project, const std::string& folder) const;
    ProgramPreview PreviewFile(int32_t type, const ProjectParms& project, const std::string& folder) const;
    bool CreateFolder(const std::string& path, std::vector<FolderFailure>* failures) const;
    // Calls CreateFolder for each data folder in creation order; a false
    // answer for a folder that others lie in skips those.
    void WalkFolderTree(const ProjectParms& project,
                        const std::function<bool(const std::string&)>& CreateFolder) const;
};

}  // namespace App
