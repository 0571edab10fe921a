// "Create Project Files": the companion project files and the data folders.

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/companions/companion_programs.h"
#include "app/generation/generation_preview.h"
#include "app/message_boxes.h"
#include "app/project/project_fields.h"
#include "app/project/project_manager.h"
#include "platform/file_system.h"
#include "platform/path_text.h"

namespace App {
namespace {

// What a generation run reports at its end. anyFailed covers files and folders and selects a
// warning instead of an information box; allTickedWritten also turns false for a file whose
// overwrite the user declined, which does not count as a failure.
struct GenerationSummary {
    std::string text;
    bool anyFailed = false;
    bool allTickedWritten = true;
};

// Sorts the outcomes into a list of written files and a list of failed ones, each failure with its
// reason. A declined file has an empty path and appears in neither.
GenerationSummary Summarise(const std::vector<ProgramOutcome>& outcomes, const std::vector<FolderFailure>& folders) {
    std::string written = "The following project files have been created:\n\n";
    std::string failed = "The following project files could not be written:\n\n";
    bool anyWritten = false;
    GenerationSummary summary;
    for (const ProgramOutcome& outcome : outcomes) {
        if (outcome.path.empty() || !outcome.result) summary.allTickedWritten = false;
        if (outcome.path.empty()) continue;
        const std::string label = outcome.name + ": \n";
        if (outcome.result) {
            written += label + outcome.path + outcome.ending;
            anyWritten = true;
        } else {
            failed += label + outcome.path + "\n" + outcome.result.reason + "\n\n";
            summary.anyFailed = true;
        }
    }
    summary.text = anyWritten ? written : "No project files were created.";
    if (summary.anyFailed) summary.text += (anyWritten ? "" : "\n\n") + failed;
    if (folders.empty()) return summary;
    summary.text += std::string(anyWritten || summary.anyFailed ? "" : "\n\n") +
                    "The following folders could not be created:\n\n";
    for (const FolderFailure& folder : folders) summary.text += "    " + folder.path + "\n" + folder.reason + "\n\n";
    summary.anyFailed = true;
    return summary;
}

}  // namespace

// Empty for an unknown type or a program without a project file, where ProjectProgramOf throws for
// the same types.
std::string ProjectManager::ProgramFilePath(int32_t type, const ProjectParms& project,
                                            const std::string& folder) const {
    const CompanionProgram* program = FindCompanionProgram(type);
    return program && program->HasProjectFile() ? CompanionFilePath(*program, project.Details.Name, folder) : "";
}

// Has three answers: nullopt when the user declines, BackupFailed when the copy could not be made,
// and Written when the way is free, which here means only that the real writer may now run.
std::optional<WriteResult> ProjectManager::ConfirmOverwrite(const std::string& programName, const std::string& path,
                                                            const std::string& details) const {
    if (!Platform::FileExists(path)) return WriteResult::Written();
    const int answer = App::ShowWarning(
        programName + " project file already exists:\n\n    " + path + "\n\nDo you want to overwrite it?", App::mbYesNo,
        details);
    if (answer != App::idYes) return std::nullopt;
    // The copy is made after the answer and before the writer runs, so a declined overwrite leaves
    // an earlier copy alone, and a failed copy is reported while the file still has its old
    // content.
    const std::string backup = path + BackupSuffix;
    if (auto copied = Platform::CopyFileReplacing(path, backup); !copied)
        return WriteResult::BackupFailed("Unable to keep a copy of the existing " + programName +
                                         " project file:\n\n    " + path + "\n\nas:\n\n    " + backup + "\n\n" +
                                         copied.reason);
    return WriteResult::Written();
}

bool ProjectManager::CreateFolder(const std::string& path) const { return CreateFolder(path, nullptr); }

// True means the folder is there on return, whether it already existed or was just made. An empty
// path gives false with no message and no entry in failures, so an unset folder field is not
// reported; a real failure shows an error box and is recorded when a list was given.
bool ProjectManager::CreateFolder(const std::string& path, std::vector<FolderFailure>* failures) const {
    if (path.empty()) return false;
    if (Platform::FolderExists(path)) return true;
    const Platform::FileResult created = Platform::CreateFolders(path);
    if (created) return true;
    App::ShowError("Unable to create folder:\n\n    " + path);
    if (failures) failures->push_back({path, created.reason});
    return false;
}

std::vector<FolderFailure> ProjectManager::CreateFolderTree(const ProjectParms& project) const {
    std::vector<FolderFailure> failures;
    WalkFolderTree(project, [&](const std::string& path) { return CreateFolder(path, &failures); });
    return failures;
}

// Visits the folders a project needs, parents before sub-folders, and leaves the meaning of a
// visit to the callback: CreateFolderTree makes them, PreviewProjectFiles only records them. The
// callback returns true when the folder is, or would be, there; false for the project folder ends
// the walk, and false for a program's folder skips its sub-folders.
void ProjectManager::WalkFolderTree(const ProjectParms& project,
                                    const std::function<bool(const std::string&)>& CreateFolder) const {
    if (!CreateFolder(project.Details.Folder)) return;
    for (const CompanionProgram* program : ProjectPrograms()) {
        if (!IsPageInUse(project, program->type)) continue;
        for (const ProjectField& field : program->page.fields) {
            if (field.made == MadeOnDisk::Nothing) continue;
            // std::get throws when the field holds another type, so a field that is made on disk
            // must have a string value.
            const std::string value = std::get<std::string>(field.get(project));
            if (field.made == MadeOnDisk::FileFolder) {
                if (!value.empty()) CreateFolder(Platform::ExtractFileDir(value));
                continue;
            }
            // Without the folder the sub-folders would land at the root of the current drive.
            if (CreateFolder(value) && field.made == MadeOnDisk::FolderWithSubFolders)
                for (const char* sub : program->subFolders) CreateFolder(value + "\\" + sub);
        }
    }
}

namespace {

const CompanionProgram& ProjectProgramOf(int32_t type) {
    const CompanionProgram* program = FindCompanionProgram(type);
    if (!program || !program->HasProjectFile())
        throw std::invalid_argument("no companion program with a project file has type " + std::to_string(type));
    return *program;
}

// The ticked programs, or all of them, in generation order.
enum class Programs { Ticked, All };

std::vector<const CompanionProgram*> InGenerationOrder(const ProjectParms& project, Programs which) {
    std::vector<const CompanionProgram*> programs;
    for (const CompanionProgram* program : ProjectPrograms())
        if (which == Programs::All || IsPageInUse(project, program->type)) programs.push_back(program);
    return programs;
}

// A temporary folder that is gone again when the preview of one file ends.
class ScratchFolder {
public:
    ScratchFolder() : created_(Platform::CreateTemporaryFolder()) {}
    ~ScratchFolder() { Platform::RemoveTemporaryFolder(created_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const Platform::TemporaryFolderResult& Created() const { return created_; }

private:
    Platform::TemporaryFolderResult created_;
};

// The content the writer gives the file when it starts from `current`: the
// writer runs on a copy of it in a scratch folder that stands in for the
// installation folder.
std::optional<std::string> RewrittenCopy(const CompanionProgram& program, const ProjectParms& project,
                                         const std::string& current, std::string& reason) {
    // Lives to the end of the function, so the folder is removed on each return path; the
    // rewritten content is already in memory by then.
    const ScratchFolder scratch;
    if (!scratch.Created().result) {
        reason = scratch.Created().result.reason;
        return std::nullopt;
    }
    const std::string copy = CompanionFilePath(program, project.Details.Name, scratch.Created().path);
    // The file goes into a sub-folder of the program folder, "Project" for Wenlow, which a fresh
    // scratch folder does not have yet.
    Platform::FileResult placed = Platform::CreateFolders(Platform::ExtractFileDir(copy));
    if (placed) placed = Platform::ReplaceFileAtomically(copy, current);
    if (!placed) {
        reason = placed.reason;
        return std::nullopt;
    }
    if (const WriteResult written = program.write(project, {scratch.Created().path, copy}); !written) {
        reason = written.reason;
        return std::nullopt;
    }
    std::optional<std::string> rewritten = Platform::ReadWholeFile(copy);
    if (!rewritten) reason = "The rewritten copy cannot be read.";
    return rewritten;
}

}  // namespace

// Checks in a fixed order: an existing file must be readable, then the path must be writable, and
// only then is an existing file compared with its rewritten copy. The status starts as NewFile and
// stays so when there is no file and the path is writable.
ProgramPreview ProjectManager::PreviewFile(int32_t type, const ProjectParms& project,
                                           const std::string& folder) const {
    const CompanionProgram& program = ProjectProgramOf(type);
    ProgramPreview preview;
    preview.type = type;
    preview.name = program.name;
    preview.path = CompanionFilePath(program, project.Details.Name, folder);
    using Status = ProgramPreview::Status;
    const bool exists = Platform::FileExists(preview.path);
    std::optional<std::string> current = exists ? Platform::ReadWholeFile(preview.path) : std::nullopt;
    if (exists && !current) {
        preview.status = Status::CannotRead;
        preview.reason = "The file cannot be read.";
    } else if (const Platform::FileResult writable = Platform::CheckWritable(preview.path); !writable) {
        preview.status = Status::CannotWrite;
        preview.reason = writable.reason;
    } else if (exists) {
        const std::optional<std::string> rewritten = RewrittenCopy(program, project, *current, preview.reason);
        preview.status = rewritten ? Status::Overwrite : Status::CannotCompare;
        if (rewritten) preview.comparison = CompareIniFiles(*current, *rewritten);
    }
    return preview;
}

std::vector<ProgramPreview> ProjectManager::PreviewProgramFiles(const ProjectParms& project,
                                                                const ProgramFolders& folders) const {
    std::vector<ProgramPreview> previews;
    // The program's folder entry is a pointer to member, so this picks that program's own folder;
    // for Wenlow it is folders.Wenlow.
    for (const CompanionProgram* program : InGenerationOrder(project, Programs::Ticked))
        previews.push_back(PreviewFile(program->type, project, folders.*program->folder));
    return previews;
}

GenerationPreview ProjectManager::PreviewProjectFiles(const ProjectParms& project,
                                                      const ProgramFolders& folders) const {
    GenerationPreview preview;
    preview.programs = PreviewProgramFiles(project, folders);
    // Remembers the paths already recorded, so a missing folder that several fields name with the
    // same text is listed once.
    std::vector<std::string> planned;
    WalkFolderTree(project, [&](const std::string& path) {
        if (path.empty()) return false;
        if (Platform::FolderExists(path) || std::find(planned.begin(), planned.end(), path) != planned.end())
            return true;
        planned.push_back(path);
        Platform::FileResult creatable = Platform::FileExists(path)
                                             ? Platform::FileResult::Failure("A file of that name is in the way.")
                                             : Platform::CheckWritable(path);
        preview.folders.push_back({path, creatable.reason});
        // False for a folder that could not be made keeps the walk from listing its sub-folders,
        // as CreateFolder does in the real run.
        return creatable.ok;
    });
    return preview;
}

// A programType of 0 searches all the project programs, ticked or not; another value limits the
// search to that one. The paths returned are those of the project files, not of their copies,
// which is what RestorePreviousFile takes.
std::vector<PreviousFile> ProjectManager::PreviousProjectFiles(const ProjectParms& project,
                                                               const ProgramFolders& folders,
                                                               int32_t programType) const {
    std::vector<PreviousFile> found;
    for (const CompanionProgram* program : InGenerationOrder(project, Programs::All)) {
        if (programType != 0 && programType != program->type) continue;
        const std::string path = CompanionFilePath(*program, project.Details.Name, folders.*program->folder);
        // A restore cut short may have left the copy under the swap name only.
        if (Platform::FileExists(path + BackupSuffix) || Platform::FileExists(path + SwapSuffix))
            found.push_back({program->name, path});
    }
    return found;
}

// The swap of a file and its copy is three renames: the file to the swap
// name, the copy to the file's name, the swap name to the copy's. Cut short
// after the first, the file's name is free; after the second, the copy's.
// Undoing goes back over the same steps, each again one rename, so a second
// cut leaves a state this undoes as well.
Platform::FileResult ProjectManager::UndoInterruptedRestore(const std::string& path) const {
    const std::string backup = path + BackupSuffix;
    const std::string swap = path + SwapSuffix;
    if (!Platform::FileExists(swap)) return Platform::FileResult::Success();
    const bool hasFile = Platform::FileExists(path);
    // The renames move two files among three names, so a swap cut short leaves at most two names
    // in use. With all three present it cannot be told which file to keep, and nothing is moved.
    if (hasFile && Platform::FileExists(backup))
        return Platform::FileResult::Failure("An interrupted restore left " + swap +
                                             " beside the file and its copy; move it away to go on.");
    // A file without a copy means the cut came after the second rename: path holds the former
    // copy, which goes back to the copy's name first and so frees path for the swap file.
    if (hasFile)
        if (Platform::FileResult moved = Platform::RenameFile(path, backup); !moved) return moved;
    return Platform::RenameFile(swap, path);
}

Platform::FileResult ProjectManager::RestorePreviousFile(const std::string& path) const {
    // A half-done swap is undone first, because the swap name has to be free, and the file and its
    // copy in their own places, before a new swap starts.
    if (Platform::FileResult undone = UndoInterruptedRestore(path); !undone) return undone;
    const std::string backup = path + BackupSuffix;
    const std::string swap = path + SwapSuffix;
    // Only files that can be read are swapped: a FIFO or a device in either
    // place is refused, not waited on.
    if (!Platform::ReadWholeFile(backup)) return Platform::FileResult::Failure("The copy " + backup + " cannot be read.");
    // With no current file there is nothing to swap, so the copy is duplicated and stays available
    // under its own name.
    if (!Platform::FileExists(path)) return Platform::CopyFileReplacing(backup, path);
    if (!Platform::ReadWholeFile(path)) return Platform::FileResult::Failure("The file cannot be read.");
    if (Platform::FileResult moved = Platform::RenameFile(path, swap); !moved) return moved;
    if (Platform::FileResult restored = Platform::RenameFile(backup, path); !restored) {
        // The current file is moved back to its name; only when that fails too does the message
        // tell where it was left.
        const Platform::FileResult back = Platform::RenameFile(swap, path);
        return Platform::FileResult::Failure(
            restored.reason + (back ? std::string() : "\nThe current file is kept as " + swap + "."));
    }
    // The former current file becomes the copy, so restoring a second time swaps the two back. A
    // failure here leaves the restored file at path and the former one under the swap name, a
    // state that UndoInterruptedRestore reverses at the next restore or generation.
    if (Platform::FileResult kept = Platform::RenameFile(swap, backup); !kept)
        return Platform::FileResult::Failure("The current file is kept as " + swap + ": " + kept.reason);
    return Platform::FileResult::Success();
}

// The order of the steps matters: an interrupted restore is undone before the file is looked for,
// the changes are worked out before the user is asked, and the copy is kept before the writer
// touches the file.
ProgramOutcome ProjectManager::Generate(int32_t type, const ProjectParms& project, const std::string& folder) const {
    const CompanionProgram& program = ProjectProgramOf(type);
    const std::string path = CompanionFilePath(program, project.Details.Name, folder);
    const auto outcome = [&](std::string written, WriteResult result) {
        return ProgramOutcome{program.name, program.summaryEnding, std::move(written), std::move(result)};
    };
    if (const Platform::FileResult undone = UndoInterruptedRestore(path); !undone)
        return outcome(path, WriteResult::BackupFailed(undone.reason));
    const std::string details = Platform::FileExists(path) ? ChangeDetails(PreviewFile(type, project, folder)) : "";
    const std::optional<WriteResult> kept = ConfirmOverwrite(program.name, path, details);
    // The empty path marks a declined overwrite: Summarise leaves it out of both lists, and
    // CreateProjectFiles goes on with the next program.
    if (!kept) return outcome("", {});
    if (!*kept) return outcome(path, *kept);
    return outcome(path, program.write(project, {folder, path}));
}

GenerationResult ProjectManager::CreateProjectFiles(const ProjectParms& project, const ProgramFolders& folders) const {
    std::vector<ProgramOutcome> outcomes;
    for (const CompanionProgram* program : InGenerationOrder(project, Programs::Ticked)) {
        outcomes.push_back(Generate(program->type, project, folders.*program->folder));
        // A copy that could not be kept stops the whole run: later programs and the data folders
        // are skipped and no summary is shown, while files already written stay. Other write
        // failures are only collected for the summary.
        if (const WriteResult& result = outcomes.back().result; result.status == WriteResult::Status::BackupFailed) {
            App::ShowError(result.reason);
            return GenerationResult::Stopped;
        }
    }
    const GenerationSummary summary = Summarise(outcomes, CreateFolderTree(project));
    if (summary.anyFailed)
        App::ShowWarning(summary.text);
    else
        App::ShowInformation(summary.text);
    // Both flags are needed: a declined file clears only allTickedWritten, and a folder that could
    // not be created sets only anyFailed.
    return summary.allTickedWritten && !summary.anyFailed ? GenerationResult::AllWritten
                                                          : GenerationResult::NotAllWritten;
}

}  // namespace App
