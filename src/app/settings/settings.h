#pragma once
// App::Settings: the application settings file ("corvane.ini" beside the
// executable), one typed accessor per setting. Open one for an operation
// and drop it at the end: the file is saved then. The setters marked "saves"
// write the file at once; the others reach it when the object ends.
// Reads on a file that cannot be opened give the defaults below.

#include <cstdint>
#include <string>
#include <vector>

#include "app/ini/ini_settings.h"
#include "app/project/project_parms.h"

namespace App {

// Monthly: the Options dialog's list index for the update check (the
// frequencies are listed in update/update_schedule.h).
inline constexpr int32_t DefaultUpdateCheckFrequency = 3;

// What the Options dialog's application page edits. Only the update check
// frequency is stored; the databases folder lives elsewhere.
struct ApplicationSettings {
    std::string DatabasesFolder;
    bool ShowDatabasesFolder = true;
    int32_t UpdateCheckFrequency = DefaultUpdateCheckFrequency;
};

struct WindowPosition {
    int32_t Top = 0;
    int32_t Left = 0;
};

// The main window's size inside its frame, out of the maximised state, and
// whether it was maximised. A file written before sizes were kept has none:
// Height and Width are then 0 and the window keeps its designed size.
struct WindowSize {
    int32_t Height = 0;
    int32_t Width = 0;
    bool Maximised = false;
};

// Told when the settings file could not be opened or saved, with the file and
// the reason: once, until a later save succeeds again, so that a folder
// nobody may write is not reported at every change.
using SettingsFailureHandler = void (*)(const std::string& path, const std::string& reason);
void SetSettingsFailureHandler(SettingsFailureHandler handler);

class Settings : public IniSettings {
public:
    Settings();
    // Saves what is not saved yet and reports a failure (SetSettingsFailureHandler).
    ~Settings() override;

    std::string CurrentProject() const;
    void SetCurrentProject(const std::string& path);  // saves

    // Most recent first.
    std::vector<std::string> RecentProjects() const;
    void SetRecentProjects(const std::vector<std::string>& paths);

    std::string DefaultProjectPath() const;
    void SetDefaultProjectPath(const std::string& path);  // saves

    // Installation folder of a companion program: the settings value, else the
    // installer's registry entry, else C:\Quillfen\<program>. Never empty; what
    // the registry or the default gives is not written back.
    std::string ProgramFolder(int32_t type) const;
    std::string ProgramFolderByName(const std::string& name) const;
    void SetProgramFolder(int32_t type, const std::string& folder);  // saves
    ProgramFolders AllProgramFolders() const;
    void SetProgramFolders(const ProgramFolders& folders);  // saves after each folder
    // ProgramFolder(type) + "\" + the program's executable
    std::string ProgramExePath(int32_t type) const;

    bool HasMainWindowSettings() const;
    WindowPosition MainWindowPosition() const;
    void SetMainWindowPosition(int32_t top, int32_t left);  // saves
    WindowSize MainWindowSize() const;
    void SetMainWindowSize(const WindowSize& size);  // saves
    bool SlimView() const;
    void SetSlimView(bool slim);  // saves

    int32_t UpdateCheckFrequency() const;
    void SetUpdateCheckFrequency(int32_t frequency);
    // The current date and time when none is stored.
    Utils::DateTime LastUpdateCheck() const;
    void SetLastUpdateCheck(Utils::DateTime when);
};

}  // namespace App
