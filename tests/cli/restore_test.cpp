// corvane restore: the "._bak" copies put back, the current files kept as the
// new copies.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#ifndef _WIN32
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include "cli/command_line_fixture.h"
#include "support/unreadable_file.h"

#ifndef _WIN32
// A crash at a chosen moment: every rename and every sync (the end of each
// write) is one step, and a process told to die after step n kills itself
// right after it, as a power cut or kill -9 would.
namespace {
// Zero means the process is not to die. The value is set only in a forked child, so the test
// process makes its own renames and syncs unharmed.
int killAfterStep = 0;
// Counts only while killAfterStep is positive, because the condition in Stepped stops at its first
// half. Each child therefore starts from 0, whatever SetUp wrote before the fork.
int stepsTaken = 0;

// Receives the result of a call already made, so the kill falls after its effect. SIGKILL cannot
// be caught, so no destructor or handler tidies up.
int Stepped(int result) {
    if (killAfterStep > 0 && ++stepsTaken == killAfterStep) std::raise(SIGKILL);
    return result;
}
}  // namespace

// A definition in the test program is found before the C library's, so dynamically resolved calls
// land here. RTLD_NEXT looks up the following definition; calling rename by name would come
// straight back to this one.
extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    return Stepped(real(from, to));
}

extern "C" int fsync(int descriptor) {
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return Stepped(real(descriptor));
}
#endif

namespace {

using Testing::Outcome;

const std::string WenlowFile = "C:\\Quillfen\\Wenlow\\Project\\North.prj";
const std::string OrvelloFile = "C:\\Quillfen\\Orvello\\Project\\North.prj";

class Restore : public Testing::CommandLineTest {
protected:
    // Wenlow and Orvello ticked, each file written twice, the first version
    // hand-edited: the "._bak" copies hold the edits.
    void SetUp() override {
        ASSERT_EQ(Run({"set", "Name=North", "Folder=D:\\North", "Tessaly.Use=0", "Orvello.Use=1", "Kestrin.Use=0",
                       "Draymor.Use=0", "Wenlow.Use=1"})
                      .status,
                  Cli::exitDone);
        ASSERT_EQ(Run({"create"}).status, Cli::exitDone);
        for (const std::string& file : {WenlowFile, OrvelloFile})
            sandbox.WriteFile(file, sandbox.ReadFile(file) + "[Crew]\r\nTuned=1\r\n");
        // Index 0 is Wenlow and index 1 Orvello here, in written and in Files(), so the vectors
        // compare directly. The messages list Orvello first.
        tuned = {sandbox.ReadFile(WenlowFile), sandbox.ReadFile(OrvelloFile)};
        // This second create moves the edited text into the "._bak" copies. Without the edit, copy
        // and file could be equal and a swap would not show.
        ASSERT_EQ(Run({"create", "--overwrite", "yes"}).status, Cli::exitDone);
        written = {sandbox.ReadFile(WenlowFile), sandbox.ReadFile(OrvelloFile)};
        orvelloOwnCopy = sandbox.ReadFile(OrvelloFile + ".bak");
    }

    std::vector<std::string> Files(const std::string& suffix = "") const {
        return {sandbox.ReadFile(WenlowFile + suffix), sandbox.ReadFile(OrvelloFile + suffix)};
    }

    std::vector<std::string> tuned, written;
    std::string orvelloOwnCopy;
};

TEST_F(Restore, SwapsEachFileWithItsCopySoThatASecondRestoreUndoesIt) {
    ASSERT_NE(tuned, written);
    const Outcome restored = Run({"restore", "all", "--overwrite", "yes"});
    EXPECT_EQ(restored.status, Cli::exitDone) << restored.err;
    // The question and its echoed answer go to the error stream and the outcome to the output, so
    // the two are compared apart.
    EXPECT_EQ(restored.err,
              "Warning: Do you want to restore these previous project files?\n\n"
              "Orvello: \n    " + OrvelloFile + "._bak\n\nWenlow: \n    " + WenlowFile + "._bak\n\n"
              "Each current file is kept as the new \"._bak\" copy, so restoring again undoes this.\n"
              "Yes/No? Yes\n");
    EXPECT_EQ(restored.out, "Information: The following project files have been restored:\n\n"
                            "Orvello: \n    " + OrvelloFile + "\n\nWenlow: \n    " + WenlowFile + "\n\n\n");
    EXPECT_EQ(Files(), tuned);
    EXPECT_EQ(Files("._bak"), written);

    EXPECT_EQ(Run({"restore", "all", "--overwrite", "yes"}).status, Cli::exitDone);
    EXPECT_EQ(Files(), written);
    EXPECT_EQ(Files("._bak"), tuned);
    EXPECT_EQ(sandbox.ReadFile(OrvelloFile + ".bak"), orvelloOwnCopy) << "Orvello's own copy is left alone";
}

TEST_F(Restore, OneProgramByNameLeavesTheOthersAlone) {
    EXPECT_EQ(Run({"restore", "wenlow", "--overwrite", "yes"}).status, Cli::exitDone);
    EXPECT_EQ(Files(), (std::vector<std::string>{tuned[0], written[1]}));
}

TEST_F(Restore, DecliningOrHavingNothingToRestoreChangesNothingAndExitsOne) {
    const Outcome declined = Run({"restore", "all"});
    EXPECT_EQ(declined.status, Cli::exitNotDone);
    EXPECT_TRUE(declined.err.ends_with("Yes/No? No\n")) << declined.err;
    EXPECT_EQ(Files(), written);

    const Outcome none = Run({"restore", "Kestrin", "--overwrite", "yes"});
    EXPECT_EQ(none.status, Cli::exitNotDone);
    EXPECT_EQ(none.out, "Information: There is no previous Kestrin project file to restore.\n");
    // Kestrin is unticked in SetUp, so asking for it must not leave even a folder behind.
    EXPECT_FALSE(sandbox.Exists("C:\\Quillfen\\Kestrin"));
}

TEST_F(Restore, AMissingFileGetsItsCopyBackAndNothingIsInvented) {
    std::filesystem::remove(sandbox.Host(WenlowFile));
    EXPECT_EQ(Run({"restore", "Wenlow", "--overwrite", "yes"}).status, Cli::exitDone);
    EXPECT_EQ(sandbox.ReadFile(WenlowFile), tuned[0]);
    // With no current file there is nothing to keep as a new copy, so the copy stays and both
    // names hold the edited text.
    EXPECT_EQ(sandbox.ReadFile(WenlowFile + "._bak"), tuned[0]);
}

#ifndef _WIN32
TEST_F(Restore, AKillAtAnyStepLosesNeitherVersionAndTheNextRestoreRepairsIt) {
    const std::string backup = WenlowFile + "._bak", swap = WenlowFile + "._swap";
    const std::string current = written[0], previous = tuned[0];
    int step = 1;
    // Each round kills the child one step later. The loop ends with the first round whose child
    // finishes the whole restore, so the number of steps need not be known; the bound of 40 stops
    // a loop that would never end.
    for (bool killed = true; killed; ++step) {
        SCOPED_TRACE("killed after step " + std::to_string(step));
        ASSERT_LT(step, 40);
        // The restore at the end of the previous round left the two versions swapped, so both
        // files are set afresh.
        sandbox.WriteFile(WenlowFile, current);
        sandbox.WriteFile(backup, previous);
        std::filesystem::remove(sandbox.Host(swap));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            killAfterStep = step;
            Run({"restore", "Wenlow", "--overwrite", "yes"});
            // Ends the child here. Returning would run the fixture's teardown and the remaining
            // tests in a second process, on files the parent still uses.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        killed = WIFSIGNALED(status);

        std::vector<std::string> found;
        for (const std::string& name : {WenlowFile, backup, swap})
            if (sandbox.Exists(name)) found.push_back(sandbox.ReadFile(name));
        EXPECT_NE(std::find(found.begin(), found.end(), current), found.end()) << "the current version is lost";
        EXPECT_NE(std::find(found.begin(), found.end(), previous), found.end()) << "the previous version is lost";
        // Must be read before the next restore, which removes the swap file.
        const bool halfDone = sandbox.Exists(swap);

        const Outcome next = Run({"restore", "Wenlow", "--overwrite", "yes"});
        EXPECT_EQ(next.status, Cli::exitDone) << next.err;
        EXPECT_FALSE(sandbox.Exists(swap));
        // Either order is accepted, since the child may have died before or after its swap was
        // complete. Two different texts must remain: if both files held the same one, the set
        // would have a single element and differ.
        EXPECT_EQ((std::set<std::string>{sandbox.ReadFile(WenlowFile), sandbox.ReadFile(backup)}),
                  (std::set<std::string>{current, previous}));
        if (halfDone) {
            EXPECT_EQ(sandbox.ReadFile(WenlowFile), previous) << "undone, then restored as asked";
        }
    }
    // The loop adds one after the surviving round. With three renames and no other step, rounds 1
    // to 3 die, round 4 survives and step ends at 5.
    EXPECT_GT(step, 4) << "the swap takes three renames";
}

TEST_F(Restore, CreateAfterAnInterruptedRestorePutsTheFileBackFirst) {
    const std::string backup = WenlowFile + "._bak", swap = WenlowFile + "._swap";
    // Recreates by hand the state after the first rename: the current file lies under the swap
    // name and its own name is free.
    std::filesystem::rename(sandbox.Host(WenlowFile), sandbox.Host(swap));
    const Outcome created = Run({"create", "--overwrite", "yes"});
    EXPECT_EQ(created.status, Cli::exitDone) << created.err;
    EXPECT_FALSE(sandbox.Exists(swap));
    EXPECT_EQ(sandbox.ReadFile(backup), written[0]) << "the file the restore had moved aside is the new copy";

    // Now the file, its copy and the swap name are all taken, so putting the swap file back would
    // destroy another version. The restore must refuse and leave it as it is.
    sandbox.WriteFile(swap, "a third version");
    const Outcome stuck = Run({"restore", "Wenlow", "--overwrite", "yes"});
    EXPECT_EQ(stuck.status, Cli::exitNotDone);
    EXPECT_NE(stuck.err.find("An interrupted restore left " + swap), std::string::npos) << stuck.err;
    EXPECT_EQ(sandbox.ReadFile(swap), "a third version");
}

TEST_F(Restore, AFileThatCannotBeReadIsReportedAndTheOthersAreRestored) {
    std::filesystem::remove(sandbox.Host(WenlowFile));
    const Testing::UnreadableFile unreadable(sandbox.Host(WenlowFile));
    const Outcome outcome = Run({"restore", "all", "--overwrite", "yes"});
    EXPECT_EQ(outcome.status, Cli::exitNotDone);
    // One failure makes the whole command exit as not done and sends the combined report to the
    // error stream, even though Orvello was restored.
    EXPECT_NE(outcome.err.find("The following project files have been restored:\n\nOrvello: \n    " + OrvelloFile +
                               "\n\nThe following project files could not be restored:\n\nWenlow: \n    " +
                               WenlowFile + "\n    The file cannot be read.\n\n"),
              std::string::npos)
        << outcome.err;
    EXPECT_EQ(sandbox.ReadFile(WenlowFile + "._bak"), tuned[0]);
    EXPECT_EQ(sandbox.ReadFile(OrvelloFile), tuned[1]);
}
#endif

}  // namespace
