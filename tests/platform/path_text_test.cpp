/*
 * Checks the functions that take Windows paths apart and put them together purely as text, so no
 * sandbox or existing file is needed. Tables of cases are run through each splitting function,
 * with the path as the trace that identifies a failing row.
 */
#include "platform/path_text.h"

#include <gtest/gtest.h>

namespace {

struct Split {
    const char* path;
    const char* folder;
    const char* name;
};

// The separator itself belongs to neither part, so C:\x.txt gives the folder "C:" without a
// backslash. A drive colon also ends the folder but stays with it: C:x.txt gives "C:" and "x.txt".
TEST(PathText, FolderAndFileNameSplitAtTheLastSeparator) {
    const Split cases[] = {
        {"C:\\Quillfen\\Project\\x.prj", "C:\\Quillfen\\Project", "x.prj"},
        {"C:\\x.txt", "C:", "x.txt"},
        {"C:\\Data\\", "C:\\Data", ""},
        {"C:/Data/x.txt", "C:/Data", "x.txt"},
        {"C:x.txt", "C:", "x.txt"},
        {"x.txt", "", "x.txt"},
        {"", "", ""},
        {"\\\\server\\share\\x", "\\\\server\\share", "x"},
    };
    for (const Split& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Platform::ExtractFileDir(c.path), c.folder);
        EXPECT_EQ(Platform::ExtractFileName(c.path), c.name);
    }
}

// Only a dot after the last separator counts, so v1.2 in a folder name is left alone, and only the
// last one: x.tar.gz becomes x.tar.zip. An empty extension removes the old one with its dot.
TEST(PathText, ChangeFileExtReplacesOnlyTheFileNamesExtension) {
    struct Case {
        const char* path;
        const char* extension;
        const char* expected;
    };
    const Case cases[] = {
        {"C:\\Corvane\\Corvane.exe", ".ini", "C:\\Corvane\\Corvane.ini"},
        {"C:\\Corvane\\corvane", ".ini", "C:\\Corvane\\corvane.ini"},
        {"C:\\v1.2\\corvane", ".ini", "C:\\v1.2\\corvane.ini"},
        {"C:\\a\\x.tar.gz", ".zip", "C:\\a\\x.tar.zip"},
        {"C:\\a\\x.prj", "", "C:\\a\\x"},
        {"C:\\a\\x.", ".ini", "C:\\a\\x.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Platform::ChangeFileExt(c.path, c.extension), c.expected);
    }
}

TEST(PathText, TrailingBackslashIsAddedOrRemovedOnce) {
    EXPECT_EQ(Platform::IncludeTrailingBackslash("C:\\Data"), "C:\\Data\\");
    EXPECT_EQ(Platform::IncludeTrailingBackslash("C:\\Data\\"), "C:\\Data\\");
    EXPECT_EQ(Platform::IncludeTrailingBackslash("C:"), "C:\\");
    EXPECT_EQ(Platform::IncludeTrailingBackslash(""), "\\");
    EXPECT_EQ(Platform::ExcludeTrailingBackslash("C:\\Data\\"), "C:\\Data");
    EXPECT_EQ(Platform::ExcludeTrailingBackslash("C:\\Data"), "C:\\Data");
    // Only one backslash goes, so a path ending in two keeps one.
    EXPECT_EQ(Platform::ExcludeTrailingBackslash("C:\\Data\\\\"), "C:\\Data\\");
    EXPECT_EQ(Platform::ExcludeTrailingBackslash(""), "");
}

}  // namespace
