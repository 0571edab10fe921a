#include "cli/arguments.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "app/project_parms.h"
#include "cli/usage_error.h"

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

Command CommandNamed(const std::string& name) {
    if (name == "show") return Command::Show;
    if (name == "set") return Command::Set;
    if (name == "create") return Command::Create;
    if (name == "launch") return Command::Launch;
    throw UsageError("unknown command \"" + name + "\"; corvane --help lists the commands");
}

AnswerMode AnswerModeNamed(const std::string& value) {
    if (value == "ask") return AnswerMode::Ask;
    if (value == "yes") return AnswerMode::Yes;
    if (value == "no") return AnswerMode::No;
    throw UsageError("--overwrite takes ask, yes or no, not \"" + value + "\"");
}

// A program by name in any letter case, or by its number 1 to 7.
int32_t ProgramNamed(const std::string& text) {
    for (int32_t type = App::ptTessaly; type <= App::ptHollin; ++type)
        if (Lower(App::ProgramName(type)) == Lower(text) || std::to_string(type) == text) return type;
    throw UsageError("unknown program \"" + text +
                     "\"; the programs are Tessaly, Orvello, Lumbra, Kestrin, Draymor, Wenlow and Hollin");
}

// Splits the arguments into options and the rest, in order.
void Split(const std::vector<std::string>& arguments, std::vector<Option>& options, std::vector<std::string>& rest) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!argument.starts_with("--")) {
            rest.push_back(argument);
            continue;
        }
        const std::size_t equals = argument.find('=');
        Option option{argument.substr(0, equals), ""};
        if (option.name != "--project" && option.name != "--overwrite")
            throw UsageError("unknown option \"" + option.name + "\"; corvane --help lists the options");
        if (equals != std::string::npos)
            option.value = argument.substr(equals + 1);
        else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--"))
            option.value = arguments[++i];
        if (option.value.empty()) throw UsageError(option.name + " needs a value");
        options.push_back(option);
    }
}

void ApplyOption(const Option& option, Request& request) {
    if (option.name == "--project") {
        request.projectFile = option.value;
        return;
    }
    if (request.command != Command::Create) throw UsageError("--overwrite is an option of create only");
    request.overwrite = AnswerModeNamed(option.value);
}

void TakeOperands(const std::vector<std::string>& operands, Request& request) {
    switch (request.command) {
        case Command::Set:
            if (operands.empty()) throw UsageError("set needs at least one Field=Value");
            request.assignments = ParseAssignments(operands);
            return;
        case Command::Launch:
            if (operands.size() != 1)
                throw UsageError("launch needs one program: Tessaly, Orvello, Lumbra, Kestrin, Draymor, Wenlow or Hollin");
            request.programType = ProgramNamed(operands.front());
            return;
        default:
            if (!operands.empty()) throw UsageError("unexpected argument \"" + operands.front() + "\"");
    }
}

}  // namespace

Request ParseArguments(const std::vector<std::string>& arguments) {
    Request request;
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
    TakeOperands({rest.begin() + 1, rest.end()}, request);
    return request;
}

}  // namespace Cli
