/*
 * Checks that string values of the local machine's registry are read from the system.reg file of a
 * Wine prefix. The fixture writes a sample file into a sandbox drive and points WINEPREFIX at it;
 * the tests then look up keys and values by name. Values that are absent or not single strings
 * must come back as empty text.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <fstream>

#include "scoped_variable.h"
#include "support/sandbox.h"

namespace {

#ifndef _WIN32
// The registry as a Wine prefix keeps it; Windows: see win32/registry_test.cpp.

using Platform::ReadLocalMachineString;

// Written as Wine writes it: escaped names, \x escapes for characters outside
// ASCII, time stamps after the key names, a long hex value on continued lines.
constexpr const char* SystemReg = R"(WINE REGISTRY Version 2
;; All keys relative to \\Machine

#arch=win64

[Software\\Quillfen\\Tessaly] 1700000000
#time=1da2f1c2b3a4d5e
"InstalledPath"="C:\\Quillfen\\Tessaly"
"Count"=dword:00000002
"Quoted"="say \"hi\" \\ bye"
"Accented"="Caf\xe9 \xd83d\xde00 B\x00e9b\xe9"
@="the default value"

[Software\\Quillfen\\Orvello] 1700000000
"installedpath"=str(2):"%ProgramFiles%\\Orvello"
"Versions"=str(7):"1\0002\000"

[Software\\Quillfen\\Lumbra] 1700000000
"Name"="Lumbra"

[Software\\Wow6432Node\\Quillfen\\Lumbra] 1700000000
"InstalledPath"="C:\\Program Files (x86)\\Lumbra"

[Software\\Wow6432Node\\Quillfen\\Draymor] 1700000000
"InstalledPath"=hex(2):43,00,3a,00,5c,00,44,00,72,00,61,00,79,00,6d,00,6f,00,72,\
  00,00,00

[Software\\Quillfen\\Kestrin] 1700000000
"InstalledPath"=hex:01,02
)";

class Registry : public ::testing::Test {
protected:
    // Binary mode writes the sample's line ends and escapes unchanged.
    void SetUp() override { std::ofstream(sandbox_.Drive('C') / "system.reg", std::ios::binary) << SystemReg; }

    Testing::Sandbox sandbox_;
    // Declared after sandbox_, whose drive it uses, and destroyed before it, so WINEPREFIX is
    // restored while the folder still exists.
    Testing::ScopedVariable prefix_{"WINEPREFIX", sandbox_.Drive('C').string()};
};

// Keys and value names match in any letter case, and backslashes around a key are ignored. An
// empty value name reads the default value, written as @. A value missing from the plain key is
// looked for under Wow6432Node: Lumbra exists in both places, but only the second has
// InstalledPath.
TEST_F(Registry, StringValuesAreReadFromSystemReg) {
    struct Case {
        const char* key;
        const char* value;
        const char* expected;
    };
    // In the Accented row an escape takes at most four hex digits, so \x00e9b is an accented e
    // followed by the letter b, and the two surrogate escapes join into one four-byte character.
    const Case cases[] = {
        {"Software\\Quillfen\\Tessaly", "InstalledPath", "C:\\Quillfen\\Tessaly"},
        {"SOFTWARE\\quillfen\\TESSALY", "installedpath", "C:\\Quillfen\\Tessaly"},
        {"\\Software\\Quillfen\\Tessaly\\", "InstalledPath", "C:\\Quillfen\\Tessaly"},
        {"Software\\Quillfen\\Tessaly", "Quoted", "say \"hi\" \\ bye"},
        {"Software\\Quillfen\\Tessaly", "Accented", "Caf\xC3\xA9 \xF0\x9F\x98\x80 B\xC3\xA9" "b\xC3\xA9"},
        {"Software\\Quillfen\\Tessaly", "", "the default value"},
        {"Software\\Quillfen\\Orvello", "InstalledPath", "%ProgramFiles%\\Orvello"},  // kept unexpanded
        {"Software\\Quillfen\\Lumbra", "InstalledPath", "C:\\Program Files (x86)\\Lumbra"},
        {"Software\\Quillfen\\Draymor", "InstalledPath", "C:\\Draymor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        EXPECT_EQ(ReadLocalMachineString(c.key, c.value), c.expected);
    }
}

// A lookup must stop at the end of its own section, or Orvello would pick up the Name of Lumbra
// below it. Software\Quillfen is only the beginning of other key names and has no section of its
// own.
TEST_F(Registry, MissingOrNonStringValuesAreEmpty) {
    const std::pair<const char*, const char*> cases[] = {
        {"Software\\Quillfen\\Tessaly", "Count"},          // a number
        {"Software\\Quillfen\\Orvello", "Versions"},       // a list of strings
        {"Software\\Quillfen\\Kestrin", "InstalledPath"},  // binary
        {"Software\\Quillfen\\Tessaly", "Missing"},
        {"Software\\Quillfen\\Orvello", "Name"},           // only in the next key
        {"Software\\Quillfen\\Hollin", "InstalledPath"},
        {"Software\\Quillfen", "InstalledPath"},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(std::string(key) + " " + value);
        EXPECT_EQ(ReadLocalMachineString(key, value), "");
    }
}

TEST_F(Registry, APrefixWithoutSystemRegHasNoValues) {
    // Hides the fixture's setting for this test; nothing has written a system.reg to drive D.
    Testing::ScopedVariable emptyPrefix("WINEPREFIX", sandbox_.Drive('D').string());
    EXPECT_EQ(ReadLocalMachineString("Software\\Quillfen\\Tessaly", "InstalledPath"), "");
}

#endif

}  // namespace
