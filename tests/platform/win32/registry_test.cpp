// The local-machine registry on Windows: the test writes its own keys in the
// 64-bit and the 32-bit view (which needs the right to write there, as in a
// Wine prefix or an administrator's session) and removes them afterwards.
#include "platform/registry.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "support/environment.h"

namespace {

using Platform::ReadLocalMachineString;

// The process id keeps test programs running at the same time out of each other's keys. Both
// constants name the same key, wide for the Windows calls and narrow for the function under test,
// so they must change together.
const std::wstring TestRoot = L"Software\\Quillfen\\Corvane Test " + std::to_wstring(Testing::ProcessId());
const std::string TestKey = "Software\\Quillfen\\Corvane Test " + std::to_string(Testing::ProcessId());

class Win32Registry : public ::testing::Test {
protected:
    void SetUp() override {
        HKEY key = nullptr;
        // Creating the key doubles as the check for rights. Denied access skips the test, while
        // another error fails it.
        const LSTATUS status = RegCreateKeyExW(HKEY_LOCAL_MACHINE, TestRoot.c_str(), 0, nullptr, 0,
                                               KEY_WRITE | KEY_WOW64_64KEY, nullptr, &key, nullptr);
        if (status == ERROR_ACCESS_DENIED) GTEST_SKIP() << "no right to write HKEY_LOCAL_MACHINE";
        ASSERT_EQ(status, ERROR_SUCCESS);
        RegCloseKey(key);
        Set(L"Tessaly", L"InstalledPath", REG_SZ, Text(L"C:\\Quillfen\\Tessaly 5"));
        Set(L"Tessaly", L"Quoted", REG_SZ, Text(L"say \"hi\" \\ bye"));
        Set(L"Tessaly", L"Accented", REG_SZ, Text(L"Caf\u00e9 \U0001F600 \u041F"));
        Set(L"Tessaly", L"", REG_SZ, Text(L"the default value"));
        // The length is given because a plain literal would end at its first zero byte. The four
        // bytes are the number 2, lowest byte first.
        Set(L"Tessaly", L"Count", REG_DWORD, std::string("\x02\0\0\0", 4));
        Set(L"Orvello", L"InstalledPath", REG_EXPAND_SZ, Text(L"%ProgramFiles%\\Orvello"));
        // Two literals are joined because \0 followed directly by 2 would be read as the single
        // octal escape \02. The length 4 keeps the inner zeros, and Text adds the further zero
        // that closes the list.
        Set(L"Orvello", L"Versions", REG_MULTI_SZ, Text(std::wstring(L"1\0" L"2\0", 4)));
        Set(L"Kestrin", L"InstalledPath", REG_BINARY, "\x01\x02");
        // The 64-bit key exists but has no InstalledPath, so a reader that stops at the first key
        // it can open would miss the path in the 32-bit view.
        Set(L"Lumbra", L"Name", REG_SZ, Text(L"Lumbra"));
        Set(L"Lumbra", L"InstalledPath", REG_SZ, Text(L"C:\\Program Files (x86)\\Lumbra"), KEY_WOW64_32KEY);
        Set(L"Draymor", L"InstalledPath", REG_SZ, Text(L"C:\\Draymor 32"), KEY_WOW64_32KEY);
        // The two views hold different texts, so the result shows which one was asked first.
        Set(L"Wenlow", L"InstalledPath", REG_SZ, Text(L"C:\\Wenlow 64"));
        Set(L"Wenlow", L"InstalledPath", REG_SZ, Text(L"C:\\Wenlow 32"), KEY_WOW64_32KEY);
    }

    void TearDown() override {
        // RegDeleteTreeW takes no view of its own and works in that of the key it is given, so the
        // parent is opened once for each view. A view without the parent has nothing to delete.
        for (REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
            HKEY key = nullptr;
            if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Quillfen", 0, KEY_ALL_ACCESS | view, &key) != ERROR_SUCCESS)
                continue;
            // The part after the last backslash, such as Corvane Test 1234. Only this subtree
            // goes, and the parent key stays.
            const std::wstring name = TestRoot.substr(TestRoot.find_last_of(L'\\') + 1);
            RegDeleteTreeW(key, name.c_str());
            RegCloseKey(key);
        }
    }

    // The bytes of a string value, with its terminating zero.
    static std::string Text(const std::wstring& text) {
        // Counting by size rather than up to the first zero keeps zeros inside the text. Lumbra
        // becomes (6 + 1) * 2 = 14 bytes.
        return std::string(reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * sizeof(wchar_t));
    }

    static void Set(const wchar_t* program, const wchar_t* name, DWORD type, const std::string& bytes,
                    REGSAM view = KEY_WOW64_64KEY) {
        HKEY key = nullptr;
        const std::wstring path = TestRoot + L"\\" + program;
        // Creating opens the key if it is already there, so repeated calls for one program add
        // values to the same key. The assertion leaves Set on failure, before the handle is used.
        ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_WRITE | view, nullptr, &key,
                                  nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExW(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                                 static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
};

TEST_F(Win32Registry, StringValuesAreReadFromEitherView) {
    struct Case {
        std::string key;
        const char* value;
        const char* expected;
    };
    // Besides plain reads, these cover names in another letter case, a key with outer backslashes,
    // and an empty name for the default value. The accented text includes a character that takes
    // two UTF-16 units and must become the four bytes F0 9F 98 80.
    const Case cases[] = {
        {TestKey + "\\Tessaly", "InstalledPath", "C:\\Quillfen\\Tessaly 5"},
        {"SOFTWARE\\quillfen\\corvane test " + std::to_string(Testing::ProcessId()) + "\\TESSALY", "installedpath",
         "C:\\Quillfen\\Tessaly 5"},
        {"\\" + TestKey + "\\Tessaly\\", "InstalledPath", "C:\\Quillfen\\Tessaly 5"},
        {TestKey + "\\Tessaly", "Quoted", "say \"hi\" \\ bye"},
        {TestKey + "\\Tessaly", "Accented", "Caf\xC3\xA9 \xF0\x9F\x98\x80 \xD0\x9F"},
        {TestKey + "\\Tessaly", "", "the default value"},
        {TestKey + "\\Orvello", "InstalledPath", "%ProgramFiles%\\Orvello"},  // kept unexpanded
        {TestKey + "\\Lumbra", "InstalledPath", "C:\\Program Files (x86)\\Lumbra"},  // 64-bit key lacks it
        {TestKey + "\\Draymor", "InstalledPath", "C:\\Draymor 32"},  // only in the 32-bit view
        {TestKey + "\\Wenlow", "InstalledPath", "C:\\Wenlow 64"},  // the 64-bit view comes first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " " + c.value);
        EXPECT_EQ(ReadLocalMachineString(c.key, c.value), c.expected);
    }
}

// The empty result does not tell these cases apart: a value of another type, a missing value, a
// missing key, and a key that holds only subkeys.
TEST_F(Win32Registry, MissingOrNonStringValuesAreEmpty) {
    const std::pair<std::string, const char*> cases[] = {
        {TestKey + "\\Tessaly", "Count"},          // a number
        {TestKey + "\\Orvello", "Versions"},       // a list of strings
        {TestKey + "\\Kestrin", "InstalledPath"},  // binary
        {TestKey + "\\Tessaly", "Missing"},
        {TestKey + "\\Hollin", "InstalledPath"},
        {TestKey, "InstalledPath"},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key + " " + value);
        EXPECT_EQ(ReadLocalMachineString(key, value), "");
    }
}

}  // namespace
