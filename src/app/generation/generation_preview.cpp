/*
 * Puts a generation preview into words and tells whether the run would fail. PreviewHeading gives
 * the short line, ChangeDetails the longer text and StatusName the word for scripts. They choose
 * by the status, because the comparison belongs to an overwrite and the reason to a preview that
 * failed.
 */
#include "app/generation/generation_preview.h"

namespace App {
namespace {

using Status = ProgramPreview::Status;

const char* StatusWords(Status status) {
    switch (status) {
        case Status::NewFile: return "new file";
        case Status::Overwrite: return "overwrite";
        case Status::CannotRead: return "cannot read";
        case Status::CannotWrite: return "cannot write";
        case Status::CannotCompare: return "cannot compare";
    }
    // Reached only by a value outside the enum; without it such a call would run off the end of
    // the function.
    return "";
}

}  // namespace

// One failing program or folder is enough.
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
    if (program.status != Status::NewFile) heading += ": " + program.reason;
    return heading;
}

std::string ChangeDetails(const ProgramPreview& program) {
    if (program.status != Status::Overwrite) return "The changes cannot be shown: " + program.reason;
    return ChangeDetails(program.comparison);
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
