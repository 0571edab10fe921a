/*
 * Maps each application setting to a key in a section of the settings file, using the typed reads
 * and writes of IniSettings. Some setters save at once, the others leave their value for a later
 * save, at the latest the one in the destructor. The destructor is also where a failed open or
 * save is reported, through a handler and a flag shared by all Settings objects in the process.
 * Program folders are looked up through a chain of sources and so may come from outside the file.
 */
#include "app/settings/settings.h"

#include <atomic>

#include "app/companions/companion_programs.h"
#include "app/settings/registry.h"

namespace App {
namespace {

// These section names are part of the file format: after a renaming, values in existing files
// would no longer be found and the defaults would be read.
constexpr const char* ProjectsSection = "PROJECTS";
constexpr const char* ProgramFoldersSection = "PROGRAM FOLDERS";
constexpr const char* MainWindowSection = "MAIN WINDOW";
constexpr int32_t MaximisedStateCode = 2;
constexpr const char* ApplicationSection = "APPLICATION";

}  // namespace

namespace {

std::atomic<SettingsFailureHandler> failureHandler{nullptr};
std::atomic<bool> failureReported{false};

}  // namespace

// Set the handler before the first Settings object ends: a failure raises the reported flag even
// while there is no handler.
void SetSettingsFailureHandler(SettingsFailureHandler handler) { failureHandler = handler; }

// An empty path binds the store to the application settings file.
Settings::Settings() : IniSettings("", IniAccess::ReadWrite, 100) {}

Settings::~Settings() {
    SaveChanges();
    if (IsOpen() && LastSave()) {
        // Only an object that has really saved clears the flag; one that merely read proves
        // nothing about writing.
        if (HasSaved()) failureReported = false;
        return;
    }
    // The exchange sets the flag and returns its old value in one step, so of two objects failing
    // at the same time only one reports.
    if (failureReported.exchange(true)) return;
    // The handler is read once into a local, so the pointer tested is the one called even if
    // another thread changes it in between.
    if (const SettingsFailureHandler handler = failureHandler)
        handler(FilePath(), IsOpen() ? LastSave().reason : LastError());
}

std::string Settings::CurrentProject() const { return ReadString(ProjectsSection, "CurrentProject", ""); }

void Settings::SetCurrentProject(const std::string& path) {
    WriteString(ProjectsSection, "CurrentProject", path);
    SaveChanges();
}

std::vector<std::string> Settings::RecentProjects() const { return ReadStringList(ProjectsSection, "RecentProjects"); }

void Settings::SetRecentProjects(const std::vector<std::string>& paths) {
    WriteStringList(ProjectsSection, "RecentProjects", paths);
}

std::string Settings::DefaultProjectPath() const { return ReadString(ProjectsSection, "DefaultProjectPath", ""); }

void Settings::SetDefaultProjectPath(const std::string& path) {
    WriteString(ProjectsSection, "DefaultProjectPath", path);
    SaveChanges();
}

std::string Settings::ProgramFolder(int32_t type) const { return ProgramFolderByName(ProgramName(type)); }

std::string Settings::ProgramFolderByName(const std::string& name) const {
    // An empty stored value counts as none, so storing "" for a program brings back the registry
    // entry or the default folder.
    std::string folder = ReadString(ProgramFoldersSection, name, "");
    if (folder.empty()) folder = Registry().InstalledPathOf(name);
    if (folder.empty()) folder = std::string(MakerFolder) + "\\" + name;
    return folder;
}

void Settings::SetProgramFolder(int32_t type, const std::string& folder) {
    WriteString(ProgramFoldersSection, ProgramName(type), folder);
    SaveChanges();
}

ProgramFolders Settings::AllProgramFolders() const {
    ProgramFolders folders;
    // The table entry's folder is a pointer to a member of ProgramFolders, so this loop fills the
    // right field for each program without naming it.
    for (const CompanionProgram* program : CompanionPrograms())
        folders.*program->folder = ProgramFolder(program->type);
    return folders;
}

// AllProgramFolders gives resolved folders; passing its result back here stores registry and
// default folders as settings, which then take precedence over the registry.
void Settings::SetProgramFolders(const ProgramFolders& folders) {
    for (const CompanionProgram* program : CompanionPrograms())
        SetProgramFolder(program->type, folders.*program->folder);
}

std::string Settings::ProgramExePath(int32_t type) const {
    const CompanionProgram* program = FindCompanionProgram(type);
    // For a type that is not found nothing follows the backslash, so the result names no file.
    return ProgramFolder(type) + "\\" + (program ? program->executable : "");
}

// Tells a stored position of 0, 0 from none at all, which MainWindowPosition cannot do.
bool Settings::HasMainWindowSettings() const { return SectionExists(MainWindowSection); }

WindowPosition Settings::MainWindowPosition() const {
    return {ReadInteger(MainWindowSection, "Top", 0), ReadInteger(MainWindowSection, "Left", 0)};
}

void Settings::SetMainWindowPosition(int32_t top, int32_t left) {
    WriteInteger(MainWindowSection, "Top", top);
    WriteInteger(MainWindowSection, "Left", left);
    SaveChanges();
}

// State is a window state code, as in window placement records: 0 normal, 2 maximised.
WindowSize Settings::MainWindowSize() const {
    // Only the code 2 reads as maximised; 0, a missing key or another number gives false.
    return {ReadInteger(MainWindowSection, "Height", 0), ReadInteger(MainWindowSection, "Width", 0),
            ReadInteger(MainWindowSection, "State", 0) == MaximisedStateCode};
}

void Settings::SetMainWindowSize(const WindowSize& size) {
    WriteInteger(MainWindowSection, "Height", size.Height);
    WriteInteger(MainWindowSection, "Width", size.Width);
    WriteInteger(MainWindowSection, "State", size.Maximised ? MaximisedStateCode : 0);
    Save();
}

bool Settings::SlimView() const { return ReadBool(MainWindowSection, "SlimView", false); }

void Settings::SetSlimView(bool slim) {
    // The flag is written as the number 1 or 0 and read back with ReadBool.
    WriteInteger(MainWindowSection, "SlimView", slim ? 1 : 0);
    SaveChanges();
}

int32_t Settings::UpdateCheckFrequency() const {
    return ReadInteger(ApplicationSection, "UpdateCheckFrequency", DefaultUpdateCheckFrequency);
}

void Settings::SetUpdateCheckFrequency(int32_t frequency) {
    WriteInteger(ApplicationSection, "UpdateCheckFrequency", frequency);
}

Utils::DateTime Settings::LastUpdateCheck() const {
    // Without a stored date each call gives a new current time, so no time seems to pass until
    // SetLastUpdateCheck stores one.
    return ReadDateTime(ApplicationSection, "LastUpdateCheck", Utils::Now());
}

void Settings::SetLastUpdateCheck(Utils::DateTime when) { WriteDateTime(ApplicationSection, "LastUpdateCheck", when); }

}  // namespace App
