#pragma once
// What the user asked for on the command line, checked in full before
// anything is opened or saved. Options may stand anywhere after the program
// name, and "--name=value" is the same as "--name value".

#include <cstdint>
#include <string>
#include <vector>

#include "cli/project_fields.h"

namespace Cli {

enum class Command { Show, Set, Create, Restore, Launch, Version, Help };

// How the questions of a command are answered.
enum class AnswerMode { Ask, Yes, No };

// How a preview is printed: lines for people, or one JSON document for scripts.
enum class OutputFormat { Text, Json };

struct Request {
    Command command = Command::Help;
    std::string projectFile;  // as given; empty for the current project
    AnswerMode overwrite = AnswerMode::Ask;  // create and restore
    bool dryRun = false;                      // create
    OutputFormat format = OutputFormat::Text;  // create --dry-run
    std::vector<Assignment> assignments;  // set
    int32_t programType = 0;              // launch; restore, where 0 is every program
};

// UsageError names the first problem: an unknown command or option, a missing
// or surplus argument, an option the command does not take, an unknown field
// or program, a value of the wrong kind. "--help" anywhere asks for the help,
// else "--version" for the version.
Request ParseArguments(const std::vector<std::string>& arguments);

// The companion programs' names by type, which is also their number here:
// "Tessaly, Orvello, ... or Wenlow" with lastSeparator " or ".
enum class ProgramChoice { WithProjectFile, All };
std::string ProgramNameList(ProgramChoice which, const char* lastSeparator);

}  // namespace Cli
