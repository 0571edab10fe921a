/*
 * Turns the command line into a Request or throws a UsageError for the first problem met. Help and
 * version are looked for before anything else; then the arguments are split into options and the
 * rest, the first of the rest names the command, and each option is checked against that command.
 * Once all options are applied, their combinations are checked, and last the operands are read.
 * This order matters: options may stand before the command, so they can only be judged when the
 * command is known. Program names and numbers come from the companion program table.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "app/companions/companion_programs.h"
#include "app/project/project_parms.h"
#include "cli/usage_error.h"
#include "platform/desktop_program.h"

namespace Cli {
namespace {

struct Option {
    std::string name;
    std::string value;
};

bool Has(const std::vector<std::string>& arguments, const char* text) {
    return std::find(arguments.begin(), arguments.end(), text) != arguments.end();
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Commands match in lower case only, so "Show" is unknown, whereas program names are accepted in
// any case.
Command CommandNamed(const std::string& name) {
    if (name == "show") return Command::Show;
    if (name == "set") return Command::Set;
    if (name == "create") return Command::Create;
    if (name == "restore") return Command::Restore;
    if (name == "import") return Command::Import;
    if (name == "launch") return Command::Launch;
    if (name == "status") return Command::Status;
    std::string problem = "unknown command \"" + name + "\"; corvane --help lists the commands";
    // Most likely one of Qt's options, meant for the desktop program.
    if (name.starts_with('-')) problem += " (Qt's options go to " + Platform::DesktopProgramName() + ")";
    throw UsageError(problem);
}

AnswerMode AnswerModeNamed(const std::string& value) {
    if (value == "ask") return AnswerMode::Ask;
    if (value == "yes") return AnswerMode::Yes;
    if (value == "no") return AnswerMode::No;
    throw UsageError("--overwrite takes ask, yes or no, not \"" + value + "\"");
}

bool IsChoice(const App::CompanionProgram& program, ProgramChoice which) {
    switch (which) {
        case ProgramChoice::WithProjectFile: return program.HasProjectFile();
        case ProgramChoice::Importable: return program.CanImport();
        case ProgramChoice::All: return true;
    }
    // Reached only by a value outside the enum.
    return false;
}

std::vector<const App::CompanionProgram*> ProgramsByType(ProgramChoice which) {
    std::vector<const App::CompanionProgram*> programs;
    for (const App::CompanionProgram* program : App::CompanionPrograms())
        if (IsChoice(*program, which)) programs.push_back(program);
    // Sorting by type makes help and error texts list the programs in the order of the numbers
    // that ProgramNamed accepts.
    std::sort(programs.begin(), programs.end(),
              [](const App::CompanionProgram* a, const App::CompanionProgram* b) { return a->type < b->type; });
    return programs;
}

// A program by name in any letter case, or by its number.
int32_t ProgramNamed(const std::string& text) {
    // The number must be written as to_string writes it: for type 3, "3" matches and "03" does
    // not.
    for (const App::CompanionProgram* program : App::CompanionPrograms())
        if (Lower(program->name) == Lower(text) || std::to_string(program->type) == text) return program->type;
    throw UsageError("unknown program \"" + text + "\"; the programs are " +
                     ProgramNameList(ProgramChoice::All, " and "));
}

OutputFormat FormatNamed(const std::string& value) {
    if (value == "text") return OutputFormat::Text;
    if (value == "json") return OutputFormat::Json;
    throw UsageError("--format takes text or json, not \"" + value + "\"");
}

// The options that take a value; --dry-run is a flag.
bool TakesValue(const std::string& option) {
    // A new option with a value has to be added here and in ApplyOption; if it is only listed
    // here, it falls through there to the branches for --dry-run.
    return option == "--project" || option == "--overwrite" || option == "--format";
}

// Splits the arguments into options and the rest, in order.
void Split(const std::vector<std::string>& arguments, std::vector<Option>& options, std::vector<std::string>& rest) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A single dash does not make an option: "-style" lands in the rest and, standing first,
        // is reported by CommandNamed.
        if (!argument.starts_with("--")) {
            rest.push_back(argument);
            continue;
        }
        const std::size_t equals = argument.find('=');
        // Without an equals sign find gives npos, and substr then takes the whole argument as the
        // name.
        Option option{argument.substr(0, equals), ""};
        if (option.name == "--dry-run" && equals == std::string::npos) {
            options.push_back(option);
            continue;
        }
        // Any --dry-run that gets this far was written with an equals sign, even "--dry-run=".
        if (option.name == "--dry-run") throw UsageError("--dry-run takes no value");
        if (!TakesValue(option.name))
            throw UsageError("unknown option \"" + option.name + "\"; corvane --help lists the options");
        // Only the first equals sign separates, so "--project=a=b" gives the value "a=b". In the
        // two-word form the next argument is consumed, unless it starts with two dashes:
        // "--project --dry-run" leaves the value empty and is refused below, while "--project=--x"
        // is accepted.
        if (equals != std::string::npos)
            option.value = argument.substr(equals + 1);
        else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--"))
            option.value = arguments[++i];
        if (option.value.empty()) throw UsageError(option.name + " needs a value");
        options.push_back(option);
    }
}

// Needs request.command to be set already. An option given twice is applied twice, so the last
// value stays.
void ApplyOption(const Option& option, Request& request) {
    if (option.name == "--project") {
        request.projectFile = option.value;
    } else if (option.name == "--overwrite") {
        if (request.command != Command::Create && request.command != Command::Restore &&
            request.command != Command::Import)
            throw UsageError("--overwrite is an option of create, restore and import only");
        request.overwrite = AnswerModeNamed(option.value);
    } else if (option.name == "--format") {
        if (request.command != Command::Create && request.command != Command::Import &&
            request.command != Command::Status)
            throw UsageError("--format is an option of create --dry-run, import --dry-run and status only");
        request.format = FormatNamed(option.value);
    } else if (request.command != Command::Create && request.command != Command::Import) {
        // Split lets only four option names through and three are handled above, so this branch
        // and the next deal with --dry-run.
        throw UsageError(option.name + " is an option of create and import only");
    } else {
        request.dryRun = true;
    }
}

// --format shapes the preview (or the states) only, and a preview asks nothing.
void CheckOptionsFit(const std::vector<Option>& options, const Request& request) {
    // The options are searched again because the request cannot show whether a value was given or
    // is the default: "--overwrite ask" leaves it just as it was.
    const auto given = [&](const char* name) {
        return std::any_of(options.begin(), options.end(), [&](const Option& option) { return option.name == name; });
    };
    // Checked after all options are applied, so "--format json --dry-run" is as good as the other
    // order.
    if (given("--format") && request.command != Command::Status && !request.dryRun)
        throw UsageError("--format needs --dry-run");
    if (given("--overwrite") && request.dryRun) throw UsageError("--dry-run asks nothing, so it takes no --overwrite");
}

void TakeOperands(const std::vector<std::string>& operands, Request& request) {
    switch (request.command) {
        case Command::Set:
            if (operands.empty()) throw UsageError("set needs at least one Field=Value");
            // A bad assignment is thrown here, before any project is opened.
            request.assignments = ParseAssignments(operands);
            return;
        case Command::Restore:
            if (operands.size() != 1)
                throw UsageError("restore needs one program or all: " +
                                 ProgramNameList(ProgramChoice::WithProjectFile, " or "));
            // The type stays 0, which RestorePreviousProjectFiles takes as every program.
            if (Lower(operands.front()) == "all") return;
            request.programType = ProgramNamed(operands.front());
            // ProgramNamed accepts every companion program, so whether this one has a file to
            // restore needs a test of its own, as import does below.
            if (!App::IsProjectProgram(request.programType))
                throw UsageError(App::ProgramName(request.programType) + " has no project file to restore");
            return;
        case Command::Import: {
            if (operands.size() != 2)
                throw UsageError("import needs a program and a file: " +
                                 ProgramNameList(ProgramChoice::Importable, " or ") + ", then its project file");
            request.programType = ProgramNamed(operands.front());
            if (!App::FindCompanionProgram(request.programType)->CanImport())
                throw UsageError(App::ProgramName(request.programType) + " has no project file to import");
            request.importFile = operands.back();
            return;
        }
        case Command::Launch:
            if (operands.size() != 1)
                throw UsageError("launch needs one program: " + ProgramNameList(ProgramChoice::All, " or "));
            request.programType = ProgramNamed(operands.front());
            return;
        default:
            // Show, create and status take no operands; the message names only the first surplus
            // one.
            if (!operands.empty()) throw UsageError("unexpected argument \"" + operands.front() + "\"");
    }
}

}  // namespace

std::string ProgramNameList(ProgramChoice which, const char* lastSeparator) {
    const std::vector<const App::CompanionProgram*> programs = ProgramsByType(which);
    std::string list;
    // The last separator goes before the final name only: with " or ", three names read "A, B or
    // C", two "A or B", and a single one stands alone.
    for (std::size_t i = 0; i < programs.size(); ++i)
        list += std::string(i == 0 ? "" : i + 1 == programs.size() ? lastSeparator : ", ") + programs[i]->name;
    return list;
}

Request ParseArguments(const std::vector<std::string>& arguments) {
    Request request;
    // A new Request already has the command Help. Since this comes before Split, "--help" wins
    // even beside an unknown option.
    if (Has(arguments, "--help")) return request;
    if (Has(arguments, "--version")) {
        request.command = Command::Version;
        return request;
    }
    std::vector<Option> options;
    std::vector<std::string> rest;
    Split(arguments, options, rest);
    if (rest.empty()) throw UsageError("no command given; corvane --help lists the commands");
    request.command = CommandNamed(rest.front());
    for (const Option& option : options) ApplyOption(option, request);
    CheckOptionsFit(options, request);
    // The rest is known to hold at least the command, so begin() + 1 is valid and gives an empty
    // list when nothing follows it.
    TakeOperands({rest.begin() + 1, rest.end()}, request);
    return request;
}

}  // namespace Cli
