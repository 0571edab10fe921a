/*
 * Saves and loads Corvane's own project file by walking the field tables, so no field is named
 * here apart from the project name that gives the path. Saving opens the file, sets each row's key
 * in its page's section and writes it out at the end. Loading goes page by page, the tick ahead of
 * the other fields, since the tick can decide whether they are read.
 */
#include "app/project/project_manager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "app/ini/ini_settings.h"
#include "app/project/project_fields.h"
#include "utils/application.h"

namespace App {
namespace {

constexpr std::array<const char*, 25> ReservedDeviceNames{
    "CON",  "PRN",  "AUX",  "CLOCK$", "NUL",  "COM0", "COM1", "COM2", "COM3",
    "COM4", "COM5", "COM6", "COM7",   "COM8", "COM9", "LPT0", "LPT1", "LPT2",
    "LPT3", "LPT4", "LPT5", "LPT6",   "LPT7", "LPT8", "LPT9"};

constexpr std::string_view CharactersNotInFileNames = "\\/:*?\"<>|";

bool IsReservedDeviceName(const std::string& name) {
    std::string upper = name;
    // toupper needs a value in the range of unsigned char; a plain char above 127 may be negative.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return std::find(ReservedDeviceNames.begin(), ReservedDeviceNames.end(), upper) != ReservedDeviceNames.end();
}

void WriteField(IniSettings& file, const char* section, const ProjectField& field, const ProjectParms& project) {
    file.WriteString(section, field.key, FieldText(field.get(project)));
}

// The fallback has two uses here: its alternative picks the typed read, and its value is the
// answer when the key is absent. The result thus holds the alternative that field.set expects.
FieldValue ReadField(const IniSettings& file, const char* section, const ProjectField& field) {
    if (const bool* tick = std::get_if<bool>(&field.fallback)) return file.ReadBool(section, field.key, *tick);
    if (const int32_t* number = std::get_if<int32_t>(&field.fallback))
        return file.ReadInteger(section, field.key, *number);
    return file.ReadString(section, field.key, std::get<std::string>(field.fallback));
}

}  // namespace

std::string MakeValidFileName(const std::string& name) {
    // Only a whole name counts as reserved: "con" becomes "_con_", while "CON1" stays. The test
    // comes before the replacement below, so "a/b" simply becomes "a_b".
    std::string result = IsReservedDeviceName(name) ? "_" + name + "_" : name;
    for (char& c : result)
        if (CharactersNotInFileNames.find(c) != std::string_view::npos) c = '_';
    return result;
}

std::string ProjectManager::ProjectFilePath(const std::string& name) const {
    return Utils::ExecutableFolder() + ProjectSubFolder + MakeValidFileName(name) + ProjectFileExtension;
}

SavedProject ProjectManager::SaveProject(const ProjectParms& project) const {
    const std::string path = ProjectFilePath(project.Details.Name);
    IniSettings file(path);
    // Leaves before any field is set, with the reason taken from the file object.
    if (!file.IsOpen()) return {path, WriteResult::NotWritten(file.LastError())};
    for (const ProjectPageFields& page : ProjectPages())
        for (const ProjectField& field : page.fields) WriteField(file, page.section, field, project);
    return {path, WriteResult::Saved(file.Save())};
}

Platform::FileResult ProjectManager::LoadProject(const std::string& path, ProjectParms& project) const {
    const IniSettings file(path, IniAccess::ReadOnly);
    // A path where nothing exists reads as reader defaults; something there
    // that cannot be read must not pass for an empty project.
    if (!file.IsOpen() && (Platform::FileExists(path) || Platform::FolderExists(path)))
        return Platform::FileResult::Failure(file.LastError());
    for (const ProjectPageFields& page : ProjectPages()) {
        const ProjectField* tick = TickOf(page);
        // The tick from the file must be in the record before the next line, because IsPageInUse
        // looks at the record. Otherwise the tick of the previously held project would decide.
        if (tick) tick->set(project, ReadField(file, page.section, *tick));
        if (page.untickedFields == UntickedFields::Kept && !IsPageInUse(project, page.page)) continue;
        // Compares addresses, which works because tick points into this same vector. On the
        // project's page tick is null, so no row is skipped.
        for (const ProjectField& field : page.fields)
            if (&field != tick) field.set(project, ReadField(file, page.section, field));
    }
    return Platform::FileResult::Success();
}

}  // namespace App
