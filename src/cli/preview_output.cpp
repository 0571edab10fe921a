/*
 * Turns a preview of pending changes into either text lines or a single JSON line on the given
 * stream. PrintPreview and PrintImport choose the format. For JSON, small helpers each return a
 * string for one change, comparison, program or folder, and the caller puts the commas between
 * array items. Comparisons are printed the same way for generation and import. Nothing is stored
 * between calls.
 */
#include "cli/preview_output.h"

#include <ostream>

#include "cli/json_text.h"

namespace Cli {
namespace {

using App::IniChange;

const char* ChangeName(IniChange::Kind kind) {
    switch (kind) {
        case IniChange::Kind::Added: return "added";
        case IniChange::Kind::Removed: return "removed";
        case IniChange::Kind::Changed: return "changed";
    }
    return "";
}

std::string ChangeJson(const IniChange& change) {
    std::string json =
        "{" + JsonField("section", change.section) + "," + JsonField("change", ChangeName(change.kind)) + ",";
    // For a whole line, key holds the line's text and there is no old or new value, so the object
    // ends here.
    if (change.isLine) return json + JsonField("line", change.key) + "}";
    json += JsonField("key", change.key);
    // An added key has no old value and a removed one no new value; a key changed from 1 to 2 gets
    // both, "old":"1","new":"2".
    if (change.kind != IniChange::Kind::Added) json += "," + JsonField("old", change.oldValue);
    if (change.kind != IniChange::Kind::Removed) json += "," + JsonField("new", change.newValue);
    return json + "}";
}

// ,"unchanged":N,"changes":[...]
std::string ComparisonJson(const App::IniComparison& comparison) {
    // Starts with a comma because the fragment continues an object that already has members; it
    // must not be the first thing after an opening brace.
    std::string json = ",\"unchanged\":" + std::to_string(comparison.unchanged) + ",\"changes\":[";
    for (std::size_t i = 0; i < comparison.changes.size(); ++i)
        json += (i ? "," : "") + ChangeJson(comparison.changes[i]);
    return json + "]";
}

std::string ProgramJson(const App::ProgramPreview& program) {
    std::string json = "{" + JsonField("program", program.name) + "," + JsonField("path", program.path) + "," +
                       JsonField("status", App::StatusName(program.status));
    if (!program.reason.empty()) json += "," + JsonField("reason", program.reason);
    // The comparison is printed for an overwrite alone; with other statuses scripts find neither
    // unchanged nor changes, rather than zeros.
    if (program.status == App::ProgramPreview::Status::Overwrite) json += ComparisonJson(program.comparison);
    return json + "}";
}

std::string FolderJson(const App::FolderPreview& folder) {
    // An empty reason means the folder can be made, so create and reason never contradict each
    // other.
    std::string json =
        "{" + JsonField("path", folder.path) + ",\"create\":" + (folder.reason.empty() ? "true" : "false");
    if (!folder.reason.empty()) json += "," + JsonField("reason", folder.reason);
    return json + "}";
}

void PrintJson(const App::GenerationPreview& preview, std::ostream& out) {
    out << "{\"programs\":[";
    for (std::size_t i = 0; i < preview.programs.size(); ++i) out << (i ? "," : "") << ProgramJson(preview.programs[i]);
    out << "],\"folders\":[";
    for (std::size_t i = 0; i < preview.folders.size(); ++i) out << (i ? "," : "") << FolderJson(preview.folders[i]);
    out << "],\"ok\":" << (preview.WouldFail() ? "false" : "true") << "}\n";
}

void PrintChanges(const App::IniComparison& comparison, std::ostream& out) {
    for (const std::string& line : App::ChangeLines(comparison)) out << "    " << line << "\n";
}

void PrintText(const App::GenerationPreview& preview, std::ostream& out) {
    if (preview.programs.empty()) out << "No program is ticked.\n";
    for (const App::ProgramPreview& program : preview.programs) {
        out << App::PreviewHeading(program) << "\n";
        if (program.status == App::ProgramPreview::Status::Overwrite) PrintChanges(program.comparison, out);
    }
    // Reached without ticked programs too, so the folder part is printed in either case.
    if (preview.folders.empty()) {
        out << "Folders: none to create\n";
        return;
    }
    out << "Folders:\n";
    for (const App::FolderPreview& folder : preview.folders)
        out << (folder.reason.empty() ? "    create " + folder.path
                                      : "    cannot create " + folder.path + ": " + folder.reason)
            << "\n";
}

}  // namespace

void PrintImport(const App::ImportPreview& preview, OutputFormat format, std::ostream& out) {
    if (format == OutputFormat::Json) {
        out << "{" << JsonField("program", preview.program) << "," << JsonField("path", preview.path)
            << ComparisonJson(preview.changes) << "}\n";
        return;
    }
    out << App::ImportHeading(preview) << "\n";
    PrintChanges(preview.changes, out);
}

void PrintPreview(const App::GenerationPreview& preview, OutputFormat format, std::ostream& out) {
    if (format == OutputFormat::Json)
        PrintJson(preview, out);
    else
        PrintText(preview, out);
}

}  // namespace Cli
