// The built corvane program, run as a user runs it, on sandboxed drives.

#include <gtest/gtest.h>

#ifndef _WIN32

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

// corvane given no argument at all becomes the desktop program that lies
// beside it. A copy of corvane in a folder of the test's own starts a shell
// script in the desktop program's place, which prints its process id, its
// number of arguments and its own path.
class DesktopProgramStart : public CorvaneProgramRun {
protected:
    void SetUp() override {
        CorvaneProgramRun::SetUp();
        if (IsSkipped()) return;
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(CorvaneProgram(), folder / "corvane");
    }

    void PlaceDesktopProgram(std::filesystem::perms permissions) const {
        std::ofstream(desktopProgram) << "#!/bin/sh\necho \"desktop $$ $# $0\"\n";
        std::filesystem::permissions(desktopProgram, permissions);
    }

    // Runs script in sh, its standard output and error together.
    Outcome Shell(const std::string& script) const {
        const auto output = sandbox.Drive('D') / "shell-output.txt";
        const std::string command = "sh -c '" + script + "' </dev/null >'" + output.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(output);
        std::stringstream text;
        text << in.rdbuf();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
    }

    const std::filesystem::path folder = sandbox.Drive('D') / "programs";
    const std::filesystem::path desktopProgram = folder / "corvane-desktop";
};

TEST_F(DesktopProgramStart, TheProcessBecomesTheDesktopProgramBesideItWithoutArguments) {
    PlaceDesktopProgram(std::filesystem::perms::owner_all);
    const Outcome started = Shell("echo shell $$; exec " + (folder / "corvane").string());
    ASSERT_EQ(started.status, 0) << started.output;
    const std::string shellPid = started.output.substr(6, started.output.find('\n') - 6);
    EXPECT_EQ(started.output, "shell " + shellPid + "\ndesktop " + shellPid + " 0 " + desktopProgram.string() + "\n");

    // A link to corvane elsewhere (/usr/local/bin, say) finds the program beside corvane itself.
    const auto elsewhere = sandbox.Drive('D') / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    std::filesystem::create_symlink(folder / "corvane", elsewhere / "corvane");
    const Outcome linked = Shell((elsewhere / "corvane").string());
    EXPECT_EQ(linked.status, 0) << linked.output;
    EXPECT_TRUE(linked.output.ends_with(" 0 " + desktopProgram.string() + "\n")) << linked.output;
}

TEST_F(DesktopProgramStart, AnyArgumentIsTheCommandLines) {
    PlaceDesktopProgram(std::filesystem::perms::owner_all);
    const Outcome styled = Shell((folder / "corvane").string() + " -style fusion");
    EXPECT_EQ(styled.status, 2);
    EXPECT_TRUE(styled.output.starts_with("corvane: unknown command \"-style\"")) << styled.output;
    EXPECT_EQ(Shell((folder / "corvane").string() + " --version").output, "Corvane " CORVANE_TEST_VERSION "\n");
}

TEST_F(DesktopProgramStart, SaysWhyTheDesktopProgramDidNotStart) {
    const auto saying = [&](const std::string& reason) {
        return Outcome{1, "The desktop program " + desktopProgram.string() + " could not be started: " + reason +
                              "; corvane --help lists the commands.\n"};
    };
    EXPECT_EQ(Shell((folder / "corvane").string()), saying("No such file or directory"));

    PlaceDesktopProgram(std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(Shell((folder / "corvane").string()), saying("Permission denied"));
}

}  // namespace

#endif  // _WIN32
