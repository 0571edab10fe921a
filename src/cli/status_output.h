#pragma once
// How `corvane status` prints the ticked programs' states (App::ProgramState).
//
// Text: one line per ticked program, in generation order: the name, the
// state as the project tree shows it, and the project file it is about, or
// for a missing program the executable; why a file cannot be written follows
// after ": ". Without a ticked program: "No program is ticked.".
//   Tessaly: 3 changes C:\Quillfen\Tessaly\Project\North.knproj
//   Lumbra: cannot be written X:\Lumbra\Project\North.lumx: The drive X: does not exist.
//   Draymor: program not found C:\Quillfen\Draymor\Draymor.exe
//
// JSON: one document on one line:
//   {"programs":[{"program","state","text","path","executable"[,"changes"][,"reason"]}],"ok":true|false}
// state is App::StateName, text as in the tree; changes (a number) for
// up_to_date and changes; ok is false when a file cannot be written.

#include <iosfwd>
#include <vector>

#include "app/generation/program_states.h"
#include "cli/arguments.h"

namespace Cli {

void PrintProgramStates(const std::vector<App::ProgramState>& states, OutputFormat format, std::ostream& out);

}  // namespace Cli
