/*
 * Checks how programs, documents and web addresses are started, and how arguments are quoted for a
 * Windows command line. On POSIX, scripts placed first on PATH take the place of the real handlers
 * and leave a record file, which the tests wait for and compare with what they asked to start. The
 * quoting test needs no process and runs on every platform.
 */
#include "platform/process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/sandbox.h"

namespace {

#ifndef _WIN32
// Windows starts programs itself: see win32/process_test.cpp.

// A stand-in for wine and xdg-open that records its working folder and each
// argument on a line of its own.
class FakeHandlers : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string, since the text getenv returns may change once setenv is called.
        savedPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        bin_ = sandbox.Drive('D') / "bin";
        std::filesystem::create_directories(bin_);
        for (const char* name : {"wine", "xdg-open"}) {
            const auto script = bin_ / name;
            // The record is written under another name and then moved, so record.txt is complete
            // as soon as it exists.
            std::ofstream(script) << "#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"[$a]\"; done; } > \""
                                  << (bin_ / "record.tmp").string() << "\"\nmv \"" << (bin_ / "record.tmp").string()
                                  << "\" \"" << record().string() << "\"\n";
            std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        }
        // The scripts come first; the system folders stay on PATH because the scripts themselves
        // call mv.
        setenv("PATH", (bin_.string() + ":/usr/bin:/bin").c_str(), 1);
    }
    void TearDown() override { setenv("PATH", savedPath_.c_str(), 1); }

    std::filesystem::path record() const { return bin_ / "record.txt"; }

    std::string WaitForRecord() const {
        // Waits at most about five seconds (500 times 10 ms), as the started script runs on its
        // own. If no record appears, the text is empty and the caller's comparison fails instead
        // of hanging.
        for (int i = 0; i < 500 && !std::filesystem::exists(record()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    Testing::Sandbox sandbox;
    std::filesystem::path bin_;
    std::string savedPath_;
};

TEST_F(FakeHandlers, AProgramGetsExactlyOneArgumentWhateverItHolds) {
    sandbox.WriteFile("C:\\Quillfen\\Draymor\\Draymor.exe", "MZ");
    // Blanks and quotes would split this into several arguments if it passed through a shell or
    // were joined into one line.
    const std::string name = "Survey \" --evil \"x";
    auto started = Platform::StartProgram("C:\\Quillfen\\Draymor\\Draymor.exe", "C:\\Quillfen\\Draymor", {name});
    ASSERT_TRUE(started) << started.reason;
    const std::string folder = sandbox.Host("C:\\Quillfen\\Draymor").string();
    const std::string program = sandbox.Host("C:\\Quillfen\\Draymor\\Draymor.exe").string();
    // The working folder comes first, then the program's host path as the first argument to wine,
    // then the name in one piece.
    EXPECT_EQ(WaitForRecord(), folder + "\n[" + program + "]\n[" + name + "]\n");
}

TEST_F(FakeHandlers, AMissingProgramOrWineIsReported) {
    EXPECT_FALSE(Platform::StartProgram("C:\\Missing\\x.exe", "C:\\", {}));
    sandbox.WriteFile("C:\\P\\p.exe", "MZ");
    // Leaves no folder where wine could be found; TearDown restores the real PATH.
    setenv("PATH", "/nonexistent", 1);
    auto started = Platform::StartProgram("C:\\P\\p.exe", "C:\\P", {});
    EXPECT_FALSE(started);
    EXPECT_NE(started.reason.find("wine"), std::string::npos);
}

TEST_F(FakeHandlers, DocumentsAndAddressesOpenWithTheDefaultHandler) {
    sandbox.WriteFile("C:\\Docs\\Manual.pdf", "%PDF");
    ASSERT_TRUE(Platform::OpenWithDefaultHandler("C:\\Docs\\Manual.pdf"));
    EXPECT_NE(WaitForRecord().find("[" + sandbox.Host("C:\\Docs\\Manual.pdf").string() + "]"), std::string::npos);
    // Without this the next wait would return at once with the first record.
    std::filesystem::remove(record());
    ASSERT_TRUE(Platform::OpenWithDefaultHandler("https://www.quillfen.example/x?a=1&b=2"));
    EXPECT_NE(WaitForRecord().find("[https://www.quillfen.example/x?a=1&b=2]"), std::string::npos);
    // Drive Q is not mapped, so there is no document to hand over.
    EXPECT_FALSE(Platform::OpenWithDefaultHandler("Q:\\nowhere.pdf"));
}

#endif

// Backslashes are doubled only in front of a quote, including the closing one: a, two backslashes,
// a quote and b become a, five backslashes, a quote and b inside quotes. A path without blanks
// keeps its last backslash as it is, and an empty argument needs a pair of quotes to exist at all.
TEST(WindowsCommandLine, QuotesEachArgumentByTheWindowsRules) {
    struct Case {
        std::vector<std::string> arguments;
        const char* line;
    };
    const Case cases[] = {
        {{"plain"}, "plain"},
        {{"C:\\Program Files\\x.prj"}, "\"C:\\Program Files\\x.prj\""},
        {{""}, "\"\""},
        {{"say \"hi\""}, "\"say \\\"hi\\\"\""},
        {{"ends in\\"}, "\"ends in\\\\\""},
        {{"a\\\\\"b"}, "\"a\\\\\\\\\\\"b\""},
        {{"C:\\no\\blanks\\"}, "C:\\no\\blanks\\"},
        {{"one", "two words"}, "one \"two words\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Platform::WindowsCommandLine(c.arguments), c.line);
    }
}

}  // namespace
