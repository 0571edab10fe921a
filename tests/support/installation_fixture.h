#pragma once
// A sandboxed installation for the project session and the main window: Corvane in
// C:\Corvane, each companion program's folder set to C:\Quillfen\<program> in
// the settings (none installed), and a scripted message presenter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/project/project_parms.h"
#include "app/settings/settings.h"
#include "support/sandbox.h"
#include "support/scripted_presenter.h"

namespace Testing {

// Field=Value lines with the line of each change's field replaced by the change.
inline std::string WithLines(const std::string& lines, const std::vector<std::string>& changes) {
    std::string text = "\n" + lines;
    for (const std::string& change : changes) {
        const std::string field = change.substr(0, change.find('=') + 1);
        const std::size_t start = text.find("\n" + field);
        if (start == std::string::npos) {
            ADD_FAILURE() << "no field " << field;
            continue;
        }
        text.replace(start + 1, text.find('\n', start + 1) - start - 1, change);
    }
    return text.substr(1);
}

// The Field=Value lines of after that differ from before, one a line: what a
// change did to a project, for a golden file.
inline std::string ChangedLines(const std::string& before, const std::string& after) {
    std::string changed;
    std::size_t at = 0, from = 0;
    for (std::size_t end; (end = after.find('\n', from)) != std::string::npos; from = end + 1) {
        const std::size_t beforeEnd = before.find('\n', at);
        const std::string line = after.substr(from, end + 1 - from);
        if (beforeEnd == std::string::npos || before.compare(at, beforeEnd + 1 - at, line) != 0) changed += line;
        at = beforeEnd == std::string::npos ? before.size() : beforeEnd + 1;
    }
    if (at != before.size()) ADD_FAILURE() << "a field went missing";
    return changed;
}

// Compares Field=Value lines one by one, so that a failure names only the fields that differ.
inline void ExpectSameFields(const std::string& actual, const std::string& expected) {
    auto split = [](const std::string& text) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    };
    const auto actualLines = split(actual), expectedLines = split(expected);
    ASSERT_EQ(actualLines.size(), expectedLines.size());
    for (std::size_t i = 0; i < actualLines.size(); ++i) EXPECT_EQ(actualLines[i], expectedLines[i]);
}

inline std::string ProgramFolderOf(int32_t type) { return "C:\\Quillfen\\" + App::ProgramName(type); }
inline std::string ProgramExeOf(int32_t type) {
    return ProgramFolderOf(type) + "\\" + App::ProgramName(type) + ".exe";
}

class InstallationTest : public ::testing::Test {
protected:
    InstallationTest() {
        App::Settings().SetProgramFolders({.Tessaly = ProgramFolderOf(App::ptTessaly),
                                           .Kestrin = ProgramFolderOf(App::ptKestrin),
                                           .Lumbra = ProgramFolderOf(App::ptLumbra),
                                           .Draymor = ProgramFolderOf(App::ptDraymor),
                                           .Orvello = ProgramFolderOf(App::ptOrvello),
                                           .Wenlow = ProgramFolderOf(App::ptWenlow),
                                           .Hollin = ProgramFolderOf(App::ptHollin)});
    }

    void Install(int32_t type) const { sandbox.WriteFile(ProgramExeOf(type), "MZ"); }

    Sandbox sandbox;
    ScriptedPresenter messages;
};

}  // namespace Testing
