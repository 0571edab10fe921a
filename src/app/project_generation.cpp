// "Create Project Files": the companion project files and the data folders.

#include <functional>
#include <vector>

#include "app/draymor_writer.h"
#include "app/kestrin_writer.h"
#include "app/lumbra_writer.h"
#include "app/orvello_project_setup.h"
#include "app/orvello_writer.h"
#include "app/project_manager.h"
#include "app/tessaly_project.h"
#include "app/wenlow_project_manager.h"
#include "gui/message_boxes.h"
#include "platform/file_system.h"
#include "platform/path_text.h"

namespace App {
namespace {

// The parts are joined as they stand, so the extension has to bring its own dot. Only the name is
// cleaned: a project called "A/B" with ".prj" gives the file "A_B.prj" instead of a file "B.prj"
// in a subfolder "A".
std::string FileOf(const std::string& folder, const std::string& name, const char* extension) {
    return Platform::AbsolutePath(folder + ProjectSubFolder + MakeValidFileName(name) + extension);
}

// The two flags answer different questions. A ticked program whose overwrite the user declined
// clears allTickedWritten but does not set anyFailed, so the message stays an information box
// while the caller still learns that not everything was written.
struct GenerationSummary {
    std::string text;
    bool anyFailed = false;
    bool allTickedWritten = true;
};

// Sorts the outcomes into a written and a failed list. An empty path means no write was attempted,
// so such a program appears in neither list.
GenerationSummary Summarise(const std::vector<ProgramOutcome>& outcomes) {
    std::string written = "The following project files have been created:\n\n";
    std::string failed = "The following project files could not be written:\n\n";
    bool anyWritten = false;
    GenerationSummary summary;
    for (const ProgramOutcome& outcome : outcomes) {
        // This test has to come before the skip below, or a declined overwrite would go uncounted.
        // Unticked programs never clear the flag, so with nothing ticked it stays true.
        if (outcome.ticked && (outcome.path.empty() || !outcome.result)) summary.allTickedWritten = false;
        if (outcome.path.empty()) continue;
        const std::string label = std::string(outcome.name) + ": \n";
        if (outcome.result) {
            written += label + outcome.path + outcome.ending;
            anyWritten = true;
        } else {
            failed += label + outcome.path + "\n" + outcome.result.reason + "\n\n";
            summary.anyFailed = true;
        }
    }
    summary.text = anyWritten ? written : "No project files were created.";
    // The written list already ends in a blank line through each program's ending; the fallback
    // sentence does not, so the gap is added for it alone.
    if (summary.anyFailed) summary.text += (anyWritten ? "" : "\n\n") + failed;
    return summary;
}

}  // namespace

// The path comes from the same class and folder that CreateTessalyFile writes with. The two must
// agree, or the overwrite question and the backup would concern a different file from the one
// written.
std::string ProjectManager::TessalyFilePath(const ProjectParms& project, const std::string& folder) const {
    return Platform::AbsolutePath(TessalyProject(folder).ProjectFilePath(project.Details.Name));
}

std::string ProjectManager::OrvelloFilePath(const ProjectParms& project, const std::string& folder) const {
    return FileOf(folder, project.Details.Name, ".prj");
}

// Shares its extension with Orvello's file, so for one project name the installation folder alone
// tells the two paths apart.
std::string ProjectManager::KestrinFilePath(const ProjectParms& project, const std::string& folder) const {
    return FileOf(folder, project.Details.Name, ".prj");
}

std::string ProjectManager::LumbraFilePath(const ProjectParms& project, const std::string& folder) const {
    return FileOf(folder, project.Details.Name, ".lumx");
}

std::string ProjectManager::DraymorFilePath(const ProjectParms& project, const std::string& folder) const {
    return FileOf(folder, project.Details.Name, DraymorFileExtension);
}

// As with Tessaly, the program's own class works out the path, because its writer is given the
// folder and not this path.
std::string ProjectManager::WenlowFilePath(const ProjectParms& project, const std::string& folder) const {
    return Platform::AbsolutePath(WenlowProjectManager(folder).ProjectFilePath(project.Details.Name));
}

// True means writing may go ahead: there was no file, or the user agreed and a copy was made.
// False means the user declined. A failed copy throws instead, which ends the whole generation and
// not just this program's turn.
bool ProjectManager::ConfirmOverwrite(const std::string& programName, const std::string& path) const {
    if (!Platform::FileExists(path)) return true;
    const int answer = Gui::ShowWarning(
        programName + " project file already exists:\n\n    " + path + "\n\nDo you want to overwrite it?", Gui::mbYesNo);
    if (answer != Gui::idYes) return false;
    // The suffix is appended to the full name, so "Line.prj" is kept as "Line.prj._bak".
    const std::string backup = path + "._bak";
    if (auto copied = Platform::CopyFileReplacing(path, backup); !copied)
        throw BackupCopyFailed("Unable to keep a copy of the existing " + programName + " project file:\n\n    " + path +
                               "\n\nas:\n\n    " + backup + "\n\n" + copied.reason);
    return true;
}

// True when the folder exists on return. An empty path gives false without a message, which lets
// callers pass folders the user left blank; a failed creation is reported here, so callers need
// not report it again.
bool ProjectManager::CreateFolder(const std::string& path) const {
    if (path.empty()) return false;
    if (Platform::FolderExists(path)) return true;
    if (Platform::CreateFolders(path)) return true;
    Gui::ShowError("Unable to create folder:\n\n    " + path);
    return false;
}

// Works through the ticked programs. Apart from the project folder and Orvello's folder, whose
// results decide whether to go on, a folder that cannot be created does not hold up the others.
void ProjectManager::CreateFolderTree(const ProjectParms& project) const {
    if (!CreateFolder(project.Details.Folder)) return;
    if (const ProjectTessaly& t = project.Tessaly; t.Use)
        for (const std::string* folder :
             {&t.P2Folder, &t.DatabaseFolder, &t.OutputFolder, &t.AcousticOutputFolder, &t.ReportsFolder})
            CreateFolder(*folder);
    // Without a project folder the sub-folders would land at the root of the current drive.
    if (const ProjectOrvello& o = project.Orvello; o.Use && CreateFolder(o.ProjectFolder))
        for (const char* sub : {"\\Database", "\\Reports", "\\Output", "\\Configs"}) CreateFolder(o.ProjectFolder + sub);
    if (const ProjectKestrin& k = project.Kestrin; k.Use) {
        for (const std::string* folder : {&k.SourceFolder, &k.ReceiverFolder, &k.RelationalFolder, &k.AuxiliaryFolder,
                                          &k.CompareReportFolder})
            CreateFolder(*folder);
        // This setting names a file, so its parent folder is what has to exist. The test keeps an
        // unset file name from being taken apart.
        if (!k.ScanReportFile.empty()) CreateFolder(Platform::ExtractFileDir(k.ScanReportFile));
    }
    if (const ProjectLumbra& l = project.Lumbra; l.Use)
        for (const std::string* folder : {&l.SourcePingerSPSFolder, &l.AcousticDataFileFolder,
                                          &l.SPSReceiverPreplotFolder, &l.SPSReceiverPostplotFolder})
            CreateFolder(*folder);
    if (project.Draymor.Use) {
        CreateFolder(project.Draymor.SEGYFolder);
        CreateFolder(project.Draymor.OutputFolder);
    }
    if (project.Wenlow.Use) CreateFolder(project.Wenlow.WorkFolder);
}

// The frame shared by the six programs: skip if unticked, ask and back up, then write. The
// returned path is filled in only when write was called, and Summarise relies on that. write runs
// before this returns, so the callers' lambdas can capture their arguments by reference.
ProgramOutcome ProjectManager::Generate(const char* name, const char* ending, bool used, const std::string& path,
                                        const std::function<WriteResult(const std::string&)>& write) const {
    // The caller has already worked out path by now, even for an unticked program, so the path
    // functions must not change anything on disk.
    if (!used) return {name, ending, false, "", {}};
    if (!ConfirmOverwrite(name, path)) return {name, ending, true, "", {}};
    WriteResult result = write(path);
    // A writer can report a failed backup of its own. It is turned into the same exception
    // ConfirmOverwrite throws, so both stop the run; other write failures are returned and the
    // next program still gets its turn.
    if (result.status == WriteResult::Status::BackupFailed) throw BackupCopyFailed(result.reason);
    return {name, ending, true, path, result};
}

// The lambda ignores the path it is given because TessalyProject builds it again from folder and
// Name. Name must therefore be set before writing, and to the same value TessalyFilePath used.
ProgramOutcome ProjectManager::CreateTessalyFile(const ProjectParms& project, const std::string& folder) const {
    return Generate("Tessaly", "\n\n", project.Tessaly.Use, TessalyFilePath(project, folder), [&](const std::string&) {
        TessalyProject tessaly(folder);
        tessaly.Name = project.Details.Name;
        tessaly.AcquisitionSystem = project.Details.Type;
        tessaly.ImportPath = project.Tessaly.P2Folder;
        tessaly.DataPath = project.Tessaly.DatabaseFolder;
        tessaly.ExportPath = project.Tessaly.OutputFolder;
        tessaly.ReportsPath = project.Tessaly.ReportsFolder;
        tessaly.FBPath = project.Tessaly.AcousticOutputFolder;
        tessaly.SPSV2LinenumCol = project.Tessaly.SPSLineNumStart;
        tessaly.SPSV2LinenumLen = project.Tessaly.SPSLineNumLength;
        return tessaly.WriteProjectFile();
    });
}

// Works in two steps: SetupNewProject gets the few project values in main together with an empty
// parm, and parm is what gets written. The type of parm selects Orvello's WriteProjectFile over
// Draymor's function of the same name.
ProgramOutcome ProjectManager::CreateOrvelloFile(const ProjectParms& project, const std::string& folder) const {
    return Generate("Orvello", "\n\n", project.Orvello.Use, OrvelloFilePath(project, folder),
                    [&](const std::string& path) {
                        orvello_main_parm_struct main;
                        main.project_folder = project.Orvello.ProjectFolder;
                        // The values are matched by position, so their order has to follow the
                        // member order of seq_parms.
                        main.seq_parms = {project.Orvello.SeqStart, project.Orvello.SeqLength,
                                          project.Orvello.SeqFromRight, false, ""};
                        orvello_parm_struct parm;
                        SetupNewProject(main, parm);
                        return WriteProjectFile(path, parm);
                    });
}

ProgramOutcome ProjectManager::CreateKestrinFile(const ProjectParms& project, const std::string& folder) const {
    return Generate("Kestrin", "\n\n", project.Kestrin.Use, KestrinFilePath(project, folder),
                    [&](const std::string& path) { return KestrinProjectFile::WriteProjectFile(path, project); });
}

ProgramOutcome ProjectManager::CreateLumbraFile(const ProjectParms& project, const std::string& folder) const {
    return Generate("Lumbra", "\n\n", project.Lumbra.Use, LumbraFilePath(project, folder),
                    [&](const std::string& path) { return LumbraProjectManager::WriteProjectFile(path, project); });
}

ProgramOutcome ProjectManager::CreateDraymorFile(const ProjectParms& project, const std::string& folder) const {
    return Generate("Draymor", " \n\n", project.Draymor.Use, DraymorFilePath(project, folder),
                    [&](const std::string& path) {
                        draymor_parm_struct parms;
                        parms.SegyFile = project.Draymor.SEGYFolder;
                        // The project name goes in uncleaned here, unlike in the project file's
                        // own path. Output folder "D:\Out" and name "Line" give "D:\Out\Line".
                        parms.ExportFile = project.Draymor.OutputFolder + "\\" + project.Details.Name;
                        return WriteProjectFile(path, parms);
                    });
}

// As for Tessaly, the writer finds its own path from the folder and project_name, so the name must
// match the one WenlowFilePath used.
ProgramOutcome ProjectManager::CreateWenlowFile(const ProjectParms& project, const std::string& folder) const {
    return Generate("Wenlow", " \n\n", project.Wenlow.Use, WenlowFilePath(project, folder), [&](const std::string&) {
        wenlow_project_struct wenlow;
        wenlow.crs_code = project.Wenlow.CRSCode;
        wenlow.station_file = project.Wenlow.StationFile;
        wenlow.work_folder = project.Wenlow.WorkFolder;
        wenlow.project_name = project.Details.Name;
        return WenlowProjectManager(folder).WriteProjectFile(wenlow);
    });
}

// Runs the programs in a fixed order and collects one outcome for each. Stopped means a backup
// failed: files written before that stay in place, later programs are not reached, and neither the
// data folders nor the summary follow.
GenerationResult ProjectManager::CreateProjectFiles(const ProjectParms& project, const ProgramFolders& folders) const {
    std::vector<ProgramOutcome> outcomes;
    try {
        outcomes.push_back(CreateTessalyFile(project, folders.Tessaly));
        outcomes.push_back(CreateOrvelloFile(project, folders.Orvello));
        outcomes.push_back(CreateKestrinFile(project, folders.Kestrin));
        outcomes.push_back(CreateLumbraFile(project, folders.Lumbra));
        outcomes.push_back(CreateDraymorFile(project, folders.Draymor));
        outcomes.push_back(CreateWenlowFile(project, folders.Wenlow));
    } catch (const BackupCopyFailed& failure) {
        Gui::ShowError(failure.what());
        return GenerationResult::Stopped;
    }
    // Runs even when some project files failed or were declined, since the data folders do not
    // depend on them. Folder errors show up in their own boxes and do not affect the returned
    // result.
    CreateFolderTree(project);
    const GenerationSummary summary = Summarise(outcomes);
    if (summary.anyFailed)
        Gui::ShowWarning(summary.text);
    else
        Gui::ShowInformation(summary.text);
    return summary.allTickedWritten ? GenerationResult::AllWritten : GenerationResult::NotAllWritten;
}

}  // namespace App
