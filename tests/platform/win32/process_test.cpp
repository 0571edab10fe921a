// Program start and the shell's "open" on the Win32 code: a real program
// (echo_args, built beside this test) is started and reports what it got.
#include "platform/process.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/sandbox.h"

namespace {

namespace fs = std::filesystem;

// Asking for the null module gives the full path of the running test program, and its folder is
// joined with the name. The returned length leaves out the terminating zero, so the string is
// built from exactly the characters written.
fs::path BesideThisTest(const wchar_t* name) {
    wchar_t path[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
    return fs::path(std::wstring(path, length)).parent_path() / name;
}

class ProgramStart : public ::testing::Test {
protected:
    void SetUp() override {
        // CopyFileW makes no folders, so an empty file is written first to create them. The copy
        // then replaces it, which the final FALSE permits.
        sandbox.WriteFile("C:\\Quillfen\\Draymor\\Draymor.exe", "");
        ASSERT_TRUE(CopyFileW(BesideThisTest(L"corvane_echo_args.exe").c_str(),
                              sandbox.Host("C:\\Quillfen\\Draymor\\Draymor.exe").c_str(), FALSE));
    }

    // What the program wrote, once it has written it. The file is renamed
    // into place whole, but may be found just as it is being replaced.
    std::string WaitForRecord() const {
        const std::string record = "C:\\Quillfen\\Draymor\\echo_args.txt";
        std::string text;
        // Up to 1000 tries with 10 ms between them give a slow program start about ten seconds. An
        // empty text counts as not yet written, since a file caught during its replacement may
        // read as nothing.
        for (int i = 0; i < 1000 && text.empty(); ++i) {
            if (sandbox.Exists(record)) text = sandbox.ReadFile(record);
            if (text.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Removed so that a later wait cannot take this record for its own. When the time ran out
        // there is nothing to remove, and the empty text makes the caller's comparison fail.
        fs::remove(sandbox.Host(record));
        return text;
    }

    Testing::Sandbox sandbox;
};

TEST_F(ProgramStart, AProgramGetsExactlyOneArgumentWhateverItHolds) {
    sandbox.WriteFile("C:\\Surveys\\North Sea\\keep.txt", "");
    // Windows hands a program one command line, which it splits itself, so blanks, quotes and
    // backslashes must be escaped. The last backslash is the hard case: once the argument is
    // wrapped in quotes, it would escape the closing quote unless doubled.
    const std::string argument = "C:\\Surveys\\North Sea\\Line \"7\" --evil \"x\\";
    const auto started =
        Platform::StartProgram("C:\\Quillfen\\Draymor\\Draymor.exe", "C:\\Surveys\\North Sea", {argument});
    ASSERT_TRUE(started) << started.reason;
    // The whole record is compared, so a second bracketed line from a split argument would fail
    // the test too.
    EXPECT_EQ(WaitForRecord(),
              sandbox.Host("C:\\Surveys\\North Sea").string() + "\n[" + argument + "]\n");
}

TEST_F(ProgramStart, EveryArgumentArrivesAsItWasGiven) {
    // An empty argument vanishes unless quoted, and a tab separates arguments as a blank does. The
    // last one is UTF-8 with two-byte characters, which must survive the way through UTF-16.
    const std::vector<std::string> arguments = {"", "plain", "two words", "ends in\\", "\\\\server\\share\\",
                                                "tab\there", "\xC3\xA9t\xC3\xA9 \xD0\x9F"};
    ASSERT_TRUE(Platform::StartProgram("C:\\Quillfen\\Draymor\\Draymor.exe", "C:\\Quillfen", arguments));
    std::string expected = sandbox.Host("C:\\Quillfen").string() + "\n";
    for (const std::string& argument : arguments) expected += "[" + argument + "]\n";
    EXPECT_EQ(WaitForRecord(), expected);
}

TEST_F(ProgramStart, AMissingProgramOrFolderIsReported) {
    EXPECT_EQ(Platform::StartProgram("C:\\Missing\\x.exe", "C:\\", {}).reason, "The program does not exist.");
    EXPECT_EQ(Platform::StartProgram("Q:\\x.exe", "C:\\", {}).reason, "The program does not exist.");
    // The program exists here, so the working folder is the only thing left to complain about.
    EXPECT_EQ(Platform::StartProgram("C:\\Quillfen\\Draymor\\Draymor.exe", "C:\\Missing", {}).reason,
              "The working folder does not exist.");
    // This file passes as existing, and starting it is what fails. The wording of that reason is
    // left open, so the test asks only that there is one.
    sandbox.WriteFile("C:\\Quillfen\\Broken.exe", "not a program");
    const auto broken = Platform::StartProgram("C:\\Quillfen\\Broken.exe", "C:\\", {});
    EXPECT_FALSE(broken);
    EXPECT_FALSE(broken.reason.empty());
}

// The shell opens a document, or an address of a scheme, with the program
// registered for it: the test registers the stand-in for the current user,
// and for the machine where it may (Wine looks at the machine's classes only).
class ShellOpen : public ProgramStart {
protected:
    void SetUp() override {
        // Comes first because the command registered next names the program copied there.
        ProgramStart::SetUp();
        const std::wstring command =
            L"\"" + sandbox.Host("C:\\Quillfen\\Draymor\\Draymor.exe").wstring() + L"\" \"%1\"";
        // An empty value name sets the key's default value. For an extension it names the class
        // whose open command the shell runs.
        Register(L".corvanetest", L"", L"Corvane.TestDocument");
        Register(L"Corvane.TestDocument\\shell\\open\\command", L"", command);
        Register(L"corvane-test", L"", L"URL:Corvane test");
        // The mere presence of this value marks the key as an address scheme, so its empty text is
        // enough.
        Register(L"corvane-test", L"URL Protocol", L"");
        Register(L"corvane-test\\shell\\open\\command", L"", command);
    }
    void TearDown() override {
        // Deleting these three trees takes along the command keys beneath them. Results are
        // ignored, since the machine's keys may not have been written.
        for (const wchar_t* key : {L".corvanetest", L"Corvane.TestDocument", L"corvane-test"}) {
            RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(L"Software\\Classes\\") + key).c_str());
            RegDeleteTreeW(HKEY_LOCAL_MACHINE, (std::wstring(L"Software\\Classes\\") + key).c_str());
        }
    }

    static void Register(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
        const std::wstring path = L"Software\\Classes\\" + key;
        // The registry counts bytes and wants the terminating zero included: the 20 characters of
        // Corvane.TestDocument give 21 * 2 = 42.
        const auto size = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, path.c_str(), name, REG_SZ, value.c_str(), size), ERROR_SUCCESS);
        // Unlike the current user's entry, this one may be refused for lack of rights, so its
        // result is not checked.
        RegSetKeyValueW(HKEY_LOCAL_MACHINE, path.c_str(), name, REG_SZ, value.c_str(), size);
    }
};

TEST_F(ShellOpen, ADocumentOpensWithTheProgramRegisteredForItsKind) {
    sandbox.WriteFile("C:\\Surveys\\Line 7.corvanetest", "x");
    const auto opened = Platform::OpenWithDefaultHandler("C:\\Surveys\\Line 7.corvanetest");
    ASSERT_TRUE(opened) << opened.reason;
    const std::string record = WaitForRecord();
    // Only the argument line is looked for, as the working folder on the first line is not laid
    // down here. The program receives the host path, not the C: path passed in.
    EXPECT_NE(record.find("\n[" + sandbox.Host("C:\\Surveys\\Line 7.corvanetest").string() + "]\n"),
              std::string::npos)
        << record;
}

TEST_F(ShellOpen, AnAddressIsHandedOnAsItIs) {
    // The ? and & must arrive unescaped and uncut.
    const std::string address = "corvane-test://www.quillfen.example/x?a=1&b=2";
    const auto opened = Platform::OpenWithDefaultHandler(address);
    ASSERT_TRUE(opened) << opened.reason;
    EXPECT_NE(WaitForRecord().find("\n[" + address + "]\n"), std::string::npos);
}

TEST_F(ShellOpen, WhatCannotBeOpenedIsReported) {
    EXPECT_EQ(Platform::OpenWithDefaultHandler("Q:\\nowhere.pdf").reason, "The drive Q: does not exist.");
    EXPECT_FALSE(Platform::OpenWithDefaultHandler("C:\\Surveys\\missing.corvanetest"));
}

}  // namespace
