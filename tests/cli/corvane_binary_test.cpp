// The built corvane program, run as a user runs it, on sandboxed drives.

#include <gtest/gtest.h>

#ifndef _WIN32

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/sandbox.h"

namespace {

// The build puts the program in src/ beside the tests' folder.
std::filesystem::path CorvaneProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "corvane";
}

struct Outcome {
    int status;
    std::string output;  // standard output and error together
};

bool operator==(const Outcome& a, const Outcome& b) { return a.status == b.status && a.output == b.output; }

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome) {
    return stream << "status " << outcome.status << ", output \"" << outcome.output << "\"";
}

class CorvaneProgramRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(CorvaneProgram())) GTEST_SKIP() << "not built: " << CorvaneProgram();
    }

    // The sandbox's CORVANE_DRIVES and CORVANE_HOME reach the program through
    // the environment; an empty Wine prefix keeps the machine's registry out.
    Outcome Run(const std::string& arguments) const {
        const auto output = sandbox.Drive('D') / "output.txt";
        const std::string command = "WINEPREFIX='" + (sandbox.Drive('D') / "wine").string() + "' '" +
                                    CorvaneProgram().string() + "' " + arguments + " </dev/null >'" +
                                    output.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(output);
        std::stringstream text;
        text << in.rdbuf();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
    }

    Testing::Sandbox sandbox;
};

TEST_F(CorvaneProgramRun, SetsAndCreatesAProjectAndRefusesBadInput) {
    EXPECT_EQ(Run("--version"), (Outcome{0, "Corvane " CORVANE_TEST_VERSION "\n"}));
    EXPECT_EQ(Run("set Name=Binary 'Folder=D:\\Binary'"), (Outcome{0, "C:\\Corvane\\Project\\Binary.prj\n"}));
    EXPECT_TRUE(sandbox.Exists("C:\\Corvane\\corvane.ini"));

    const Outcome created = Run("create");
    EXPECT_EQ(created.status, 0) << created.output;
    EXPECT_TRUE(sandbox.Exists("C:\\Quillfen\\Draymor\\Project\\Binary.dryx"));
    EXPECT_TRUE(sandbox.Exists("D:\\Binary\\FBPicks"));

    EXPECT_EQ(Run("set Wenlow.CRSCode=abc"),
              (Outcome{2, "corvane: Wenlow.CRSCode takes a whole number, not \"abc\"\n"}));
}

}  // namespace

#endif  // _WIN32
