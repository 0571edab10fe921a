// A program start whose second fork fails: fork is replaced for this test
// program only, failing in the first child, where the detaching fork happens.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/process.h"
#include "support/sandbox.h"

namespace {

// Calls of fork that still pass through; the count is inherited by the child.
int forksAllowed = -1;

}  // namespace

extern "C" pid_t fork() {
    if (forksAllowed == 0) {
        errno = EAGAIN;
        return -1;
    }
    if (forksAllowed > 0) --forksAllowed;
    using Fork = pid_t (*)();
    static const auto real = reinterpret_cast<Fork>(dlsym(RTLD_NEXT, "fork"));
    return real();
}

namespace {

TEST(ProgramStart, AFailedSecondForkIsAFailure) {
    Testing::Sandbox sandbox;
    const auto bin = sandbox.Drive('D') / "bin";
    std::filesystem::create_directories(bin);
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const std::string savedPath = std::getenv("PATH");
    setenv("PATH", bin.c_str(), 1);
    sandbox.WriteFile("C:\\doc.txt", "x");

    forksAllowed = 1;
    const Platform::FileResult started = Platform::OpenWithDefaultHandler("C:\\doc.txt");
    forksAllowed = -1;
    setenv("PATH", savedPath.c_str(), 1);
    EXPECT_FALSE(started.ok);
    EXPECT_NE(started.reason, "");
}

}  // namespace
#endif
