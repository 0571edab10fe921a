/*
 * Prints one entry per program state, in the order of the list, as text lines or as one JSON line.
 * Each entry is built as a string by its format's own helper.
 */
#include "cli/status_output.h"

#include <ostream>

#include "cli/json_text.h"

namespace Cli {
namespace {

using Kind = App::ProgramState::Kind;

std::string StateLine(const App::ProgramState& state) {
    // A missing program is reported with its executable, other states with the project file.
    std::string line = state.name + ": " + App::StateText(state) + " " +
                       (state.kind == Kind::ProgramNotFound ? state.executable : state.file);
    if (state.kind == Kind::CannotBeWritten) line += ": " + state.reason;
    return line;
}

std::string StateJson(const App::ProgramState& state) {
    std::string json = "{" + JsonField("program", state.name) + "," + JsonField("state", App::StateName(state.kind)) +
                       "," + JsonField("text", App::StateText(state)) + "," + JsonField("path", state.file) + "," +
                       JsonField("executable", state.executable);
    // The count is a bare number, not a string, and is left out for other states, so scripts must
    // not expect the member in each object.
    if (state.kind == Kind::UpToDate || state.kind == Kind::Changes)
        json += ",\"changes\":" + std::to_string(state.changes);
    if (state.kind == Kind::CannotBeWritten) json += "," + JsonField("reason", state.reason);
    return json + "}";
}

}  // namespace

void PrintProgramStates(const std::vector<App::ProgramState>& states, OutputFormat format, std::ostream& out) {
    if (format == OutputFormat::Json) {
        out << "{\"programs\":[";
        for (std::size_t i = 0; i < states.size(); ++i) out << (i ? "," : "") << StateJson(states[i]);
        out << "],\"ok\":" << (App::AnyCannotBeWritten(states) ? "false" : "true") << "}\n";
        return;
    }
    if (states.empty()) out << "No program is ticked.\n";
    for (const App::ProgramState& state : states) out << StateLine(state) << "\n";
}

}  // namespace Cli
