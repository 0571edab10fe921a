/*
 * Feeds arguments and a string of input to the command line and returns its exit status with both
 * output texts.
 */
#pragma once
// The command line run in-process on a sandboxed installation.

#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "support/installation_fixture.h"

namespace Testing {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

class CommandLineTest : public InstallationTest {
protected:
    // With interactive left false the run counts as having no terminal, so overwrite questions are
    // declined whatever input holds.
    Outcome Run(const std::vector<std::string>& arguments, const std::string& input = "", bool interactive = false) {
        std::istringstream in(input);
        std::ostringstream out, err;
        const int status = Cli::RunCommandLine(arguments, {in, out, err, interactive});
        return {status, out.str(), err.str()};
    }
};

}  // namespace Testing
