/*
 * Answers whether a prepared preview would fail and puts it into words. WouldFail looks at the
 * program and folder results, PreviewHeading gives one line per program, and ChangeDetails adds
 * the changes under their count. They work from the status, reason and comparison stored in the
 * preview and touch no files.
 */
#include "app/generation_preview.h"

namespace App {
namespace {

using Status = ProgramPreview::Status;

std::string Counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string CountText(const IniComparison& comparison) {
    return Counted(comparison.changes.size(), "change", "changes") + ", " +
           std::to_string(comparison.unchanged) + " unchanged";
}

const char* StatusWords(Status status) {
    switch (status) {
        case Status::NewFile: return "new file";
        case Status::Overwrite: return "overwrite";
        case Status::CannotRead: return "cannot read";
        case Status::CannotWrite: return "cannot write";
        case Status::CannotCompare: return "cannot compare";
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // when a new status is not handled.
    return "";
}

}  // namespace

// One failing program or one folder with a reason is enough; a preview with neither, such as an
// empty one, gives false.
bool GenerationPreview::WouldFail() const {
    for (const ProgramPreview& program : programs)
        if (program.Fails()) return true;
    for (const FolderPreview& folder : folders)
        if (!folder.reason.empty()) return true;
    return false;
}

std::string PreviewHeading(const ProgramPreview& program) {
    std::string heading = program.name + ": " + StatusWords(program.status) + " " + program.path;
    if (program.status == Status::Overwrite) return heading + ": " + CountText(program.comparison);
    // A new file has nothing to add.
    if (program.status != Status::NewFile) heading += ": " + program.reason;
    return heading;
}

std::string ChangeDetails(const ProgramPreview& program) {
    if (program.status != Status::Overwrite) return "The changes cannot be shown: " + program.reason;
    std::string details = CountText(program.comparison);
    // The line break goes before each line, so the text ends without one.
    for (const std::string& line : ChangeLines(program.comparison)) details += "\n" + line;
    return details;
}

std::string StatusName(Status status) {
    switch (status) {
        case Status::NewFile: return "new";
        case Status::Overwrite: return "overwrite";
        case Status::CannotRead: return "unreadable";
        case Status::CannotWrite: return "unwritable";
        case Status::CannotCompare: return "uncompared";
    }
    return "";
}

}  // namespace App
