#include "app/wenlow_project_manager.h"

#include <utility>

#include "app/ini_settings.h"
#include "app/project_manager.h"
#include "app/project_parms.h"

namespace App {
namespace {

constexpr const char* WenlowFileExtension = ".prj";

}  // namespace

WenlowProjectManager::WenlowProjectManager(std::string programFolder) : programFolder_(std::move(programFolder)) {}

std::string WenlowProjectManager::ProjectFilePath(const std::string& projectName) const {
    return programFolder_ + ProjectSubFolder + MakeValidFileName(projectName) + WenlowFileExtension;
}

WriteResult WenlowProjectManager::WriteProjectFile(const wenlow_project_struct& project) const {
    IniSettings store(ProjectFilePath(project.project_name));
    if (!store.IsOpen()) return WriteResult::NotWritten(store.LastError());
    const std::string section = "PROJECT";
    store.WriteInteger(section, "CRS_Code", project.crs_code);
    store.WriteString(section, "StationFile", project.station_file);
    store.WriteString(section, "WorkFolder", project.work_folder);
    return WriteResult::Saved(store.Save());
}

WriteResult WriteWenlowProjectFile(const ProjectParms& project, const ProjectFileTarget& target) {
    wenlow_project_struct wenlow;
    wenlow.crs_code = project.Wenlow.CRSCode;
    wenlow.station_file = project.Wenlow.StationFile;
    wenlow.work_folder = project.Wenlow.WorkFolder;
    wenlow.project_name = project.Details.Name;
    return WenlowProjectManager(target.folder).WriteProjectFile(wenlow);
}

}  // namespace App
