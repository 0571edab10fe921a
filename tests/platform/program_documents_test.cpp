/*
 * Checks where the program looks for the documents delivered with it. With CORVANE_HOME set, they
 * are named relative to that folder; without it, the running executable's folder decides. The
 * POSIX part tests that decision directly with made-up folders, then once through the public
 * function with the real executable.
 */
#include "platform/program_documents.h"

#include <gtest/gtest.h>

#include <fstream>

#include "scoped_variable.h"
#include "support/sandbox.h"

#ifndef _WIN32
#include "platform/posix/program_documents.h"
#endif

namespace {

namespace fs = std::filesystem;
using Testing::ScopedVariable;

// Neither document is created here, so the path is formed whether or not the file exists.
TEST(ProgramDocuments, CorvaneHomeHoldsTheDocuments) {
    Testing::Sandbox sandbox;  // CORVANE_HOME is C:\Corvane
    EXPECT_EQ(Platform::ProgramDocumentPath("Corvane_Release.pdf"), "C:\\Corvane\\Corvane_Release.pdf");
    EXPECT_EQ(Platform::ProgramDocumentPath("Manual\\Corvane_Manual.pdf"), "C:\\Corvane\\Manual\\Corvane_Manual.pdf");
}

#ifndef _WIN32
// A document beside the executable is used from there. Otherwise the answer is share/doc/corvane
// next to the executable's folder: for usr/bin that is usr/share/doc/corvane, and for build/src it
// is build/share/doc/corvane, even though that folder was never made.
TEST(ProgramDocuments, ABuildFolderHoldsThemBesideTheProgramAnInstallationInItsDocumentationFolder) {
    Testing::Sandbox sandbox;
    const fs::path build = sandbox.Drive('C') / "build" / "src";
    const fs::path installed = sandbox.Drive('C') / "usr" / "bin";
    const fs::path documentation = sandbox.Drive('C') / "usr" / "share" / "doc" / "corvane";
    for (const fs::path& folder : {build, installed, documentation / "Manual"}) fs::create_directories(folder);
    std::ofstream(build / "Corvane_Release.pdf") << "%PDF";
    std::ofstream(documentation / "Corvane_Release.pdf") << "%PDF";

    const struct {
        fs::path executableFolder;
        fs::path relative;
        fs::path expected;
    } cases[] = {
        {build, "Corvane_Release.pdf", build / "Corvane_Release.pdf"},
        {installed, "Corvane_Release.pdf", documentation / "Corvane_Release.pdf"},
        // Missing everywhere: where an installation would hold it, for the message.
        {installed, "Manual/Corvane_Manual.pdf", documentation / "Manual" / "Corvane_Manual.pdf"},
        {build, "Manual/Corvane_Manual.pdf", sandbox.Drive('C') / "build" / "share/doc/corvane/Manual/Corvane_Manual.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.executableFolder / c.relative);
        EXPECT_EQ(Platform::Posix::ProgramDocumentFor(c.executableFolder, c.relative), c.expected);
    }
}

TEST(ProgramDocuments, WithoutCorvaneHomeTheRunningProgramsFolderIsAsked) {
    const fs::path executableFolder = fs::read_symlink("/proc/self/exe").parent_path();
    ScopedVariable home("CORVANE_HOME", std::nullopt);
    // Drive E is the parent of the program's folder, so the documentation folder beside it is
    // named E:\share\doc\corvane. The manual's name must match no real file, or the path beside
    // the program could be returned.
    ScopedVariable drives("CORVANE_DRIVES", "E=" + executableFolder.parent_path().string());
    EXPECT_EQ(Platform::ProgramDocumentPath("Manual\\No_Such_Manual.pdf"),
              "E:\\share\\doc\\corvane\\Manual\\No_Such_Manual.pdf");
}
#endif

}  // namespace
