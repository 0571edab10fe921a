// corvane import: the values a companion project file holds for the project's
// fields taken back into them, shown first, applied only when the user agrees.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "app/project/project_manager.h"
#include "cli/command_line_fixture.h"
#include "cli/distinct_fields.h"
#include "platform/file_system.h"
#include "support/golden.h"

namespace {

using Testing::Outcome;
using namespace std::string_literals;

const std::string WenlowFile = "C:\\Quillfen\\Wenlow\\Project\\North.prj";
// All three keys differ from what NorthProject sets, so importing this text changes three fields:
// CRSCode goes from 4326 to 32631 and both paths move to D:\Kept.
const std::string WenlowText =
    "[PROJECT]\r\nCRS_Code=32631\r\nStationFile=D:\\Kept\\stations.stn\r\nWorkFolder=D:\\Kept\r\n\r\n";

// "Field=Value" line by field name.
std::map<std::string, std::string> LinesByField(const std::string& shown) {
    std::map<std::string, std::string> lines;
    std::size_t start = 0;
    // Text after the last line break is left out. Wenlow.CRSCode=2100 is filed under
    // Wenlow.CRSCode, a line without an equals sign under its whole text, and a repeated field
    // keeps its last line.
    for (std::size_t end; (end = shown.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = shown.substr(start, end - start);
        lines[line.substr(0, line.find('='))] = line;
    }
    return lines;
}

// The runs share the sandbox, and through it the saved projects and the choice of the current one.
// Helpers that return a value check with EXPECT, as gtest allows ASSERT only in functions that
// return void.
class Import : public Testing::CommandLineTest {
protected:
    // A new project, saved, with nothing of any companion file in it.
    std::string EmptyProject() const {
        // Saved directly instead of through corvane set, so the other fields keep the defaults of
        // ProjectParms. Each call saves under the same name again, which gives the next import a
        // fresh start.
        App::ProjectParms project;
        project.Details.Name = "Empty";
        return App::ProjectManager().SaveProject(project).path;
    }

    std::string Show() {
        const Outcome shown = Run({"show"});
        EXPECT_EQ(shown.status, Cli::exitDone) << shown.err;
        return shown.out;
    }

    // North, with only Wenlow ticked, saved as the current project.
    std::string NorthProject() {
        EXPECT_EQ(Run({"set", "Name=North", "Folder=D:\\North", "Wenlow.Use=1", "Wenlow.WorkFolder=D:\\North\\W",
                       "Wenlow.StationFile=D:\\North\\W\\s.stn", "Wenlow.CRSCode=4326"})
                      .status,
                  Cli::exitDone);
        return App::ProjectManager().ProjectFilePath("North");
    }
};

struct RoundTrip {
    const char* program;
    std::string file;  // written by corvane create
};

// Every field generation copies plainly comes back as it was written, and the
// program is ticked; the golden file lists the fields by program. The empty
// project leaves Lumbra and Wenlow unticked, and an unticked Lumbra's folders
// are not read back. A field whose value generation only derives from
// (Draymor's output folder, which names the export file; Orvello's project
// folder, which names its report and configuration files) keeps the empty
// project's value, and so does every other field.
TEST_F(Import, AFileCorvaneCreatedGivesBackEveryFieldItWasWrittenFrom) {
    // create writes one project out to six files, and each file is then imported into an empty
    // project. As the numbers and paths are distinct, one that lands in the wrong field cannot
    // pass for the right one.
    std::vector<std::string> set{"set"};
    for (const std::string& assignment : Testing::EveryFieldDistinct("Distinct", 13)) set.push_back(assignment);
    ASSERT_EQ(Run(set).status, Cli::exitDone);
    // Read before the loop, while Distinct is still the current project.
    const std::map<std::string, std::string> distinct = LinesByField(Show());
    ASSERT_EQ(Run({"create"}).status, Cli::exitDone);

    const RoundTrip cases[] = {
        {"Tessaly", "C:\\Quillfen\\Tessaly\\Project\\Distinct.knproj"},
        {"Orvello", "C:\\Quillfen\\Orvello\\Project\\Distinct.prj"},
        {"Lumbra", "C:\\Quillfen\\Lumbra\\Project\\Distinct.lumx"},
        {"Kestrin", "C:\\Quillfen\\Kestrin\\Project\\Distinct.prj"},
        {"Draymor", "C:\\Quillfen\\Draymor\\Project\\Distinct.dryx"},
        {"Wenlow", "C:\\Quillfen\\Wenlow\\Project\\Distinct.prj"},
    };
    std::string imported;
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.program);
        const std::string empty = EmptyProject();
        // Showing the project by its path also makes it the current one, which the plain Show()
        // calls in this loop depend on.
        ASSERT_EQ(Run({"show", "--project", empty}).status, Cli::exitDone);
        const std::string before = Show();

        const Outcome outcome = Run({"import", "--project", empty, "--overwrite", "yes", c.program, c.file});
        ASSERT_EQ(outcome.status, Cli::exitDone) << outcome.err;
        const std::string changed = Testing::ChangedLines(before, Show());
        const auto changedByField = LinesByField(changed);
        // A changed line has to equal the line of the project the file was written from. Fields
        // the import left alone are not in this map; the golden file is what catches one that
        // should have changed and did not.
        for (const auto& [field, line] : changedByField) EXPECT_EQ(line, distinct.at(field));
        // An import that takes over Name also saves the project under that name, so the path
        // printed is then the one of Distinct.
        const std::string name = changedByField.contains("Name") ? "Distinct" : "Empty";
        EXPECT_EQ(outcome.out, App::ProjectManager().ProjectFilePath(name) + "\n");
        imported += std::string("# ") + c.program + "\n" + changed;
    }
    Testing::ExpectMatchesGolden(imported, "cli/golden/import_round_trip.txt");
}

// Orvello names its project folder under several keys, from Projectfolder to
// Convertdir; its own tools start browsing in the later ones, which it may
// move on.
TEST_F(Import, AFieldSeveralKeysCopyIsReadFromTheFirstOfThem) {
    ASSERT_EQ(Run({"set", "Name=North", "Folder=D:\\North", "Orvello.ProjectFolder=D:\\North\\Orvello"}).status,
              Cli::exitDone);
    ASSERT_EQ(Run({"create", "--overwrite", "yes"}).status, Cli::exitDone);
    const std::string orvello = "C:\\Quillfen\\Orvello\\Project\\North.prj";
    std::string text = sandbox.ReadFile(orvello);
    for (const std::string key : {"P190Compfile1=", "Convertdir="}) {
        const std::size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        const std::size_t value = at + key.size();
        // The value runs from behind the equals sign up to the carriage return, so its old length
        // does not matter and the line break stays in place.
        text.replace(value, text.find('\r', value) - value, "D:\\Moved");
    }
    sandbox.WriteFile(orvello, text);
    // A third value makes the outcome unambiguous: D:\North\Orvello comes from the untouched first
    // key, D:\Moved would mean that a later key was read, and D:\Other that nothing was taken
    // over.
    ASSERT_EQ(Run({"set", "Orvello.ProjectFolder=D:\\Other"}).status, Cli::exitDone);
    const Outcome outcome = Run({"import", "--overwrite", "yes", "orvello", orvello});
    ASSERT_EQ(outcome.status, Cli::exitDone) << outcome.err;
    EXPECT_EQ(LinesByField(Show()).at("Orvello.ProjectFolder"), "Orvello.ProjectFolder=D:\\North\\Orvello");
}

TEST_F(Import, ADryRunShowsTheChangesToTheProjectAndChangesNothing) {
    const std::string project = NorthProject();
    sandbox.WriteFile(WenlowFile, WenlowText);
    const std::string saved = sandbox.ReadFile(project);
    const struct {
        std::vector<std::string> format;
        const char* golden;  // what it prints
    } cases[] = {
        {{}, "cli/golden/import_dry_run.txt"},
        {{"--format", "json"}, "cli/golden/import_dry_run.json"},
    };
    for (const auto& c : cases) {
        // A dry run needs no agreement: neither --overwrite nor an answer is given, and the run
        // still ends with exitDone.
        std::vector<std::string> arguments{"import", "--dry-run", "Wenlow", WenlowFile};
        arguments.insert(arguments.end(), c.format.begin(), c.format.end());
        const Outcome previewed = Run(arguments);
        EXPECT_EQ(previewed.status, Cli::exitDone) << previewed.err;
        Testing::ExpectMatchesGolden(previewed.out, c.golden);
        EXPECT_EQ(sandbox.ReadFile(project), saved);
    }
}

TEST_F(Import, TheValuesAreTakenOnlyWhenTheUserAgrees) {
    const std::string project = NorthProject();
    sandbox.WriteFile(WenlowFile, WenlowText);
    const std::string saved = sandbox.ReadFile(project);
    // The order counts. The three refusals leave the project as saved; the last case changes it,
    // and the checks after the loop read what it left. A refusing case placed behind it would be
    // compared with a project already changed.
    const struct {
        const char* name;
        std::vector<std::string> options;
        std::string input;
        bool interactive;
        int status;
    } cases[] = {
        {"no terminal to ask on", {}, "", false, Cli::exitNotDone},
        {"--overwrite no", {"--overwrite", "no"}, "", true, Cli::exitNotDone},
        {"No typed", {}, "n\n", true, Cli::exitNotDone},
        {"Yes typed", {}, "y\n", true, Cli::exitDone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments{"import", "Wenlow", WenlowFile};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const Outcome outcome = Run(arguments, c.input, c.interactive);
        EXPECT_EQ(outcome.status, c.status) << outcome.err;
        // The question and the list of changes go to standard error, even where no answer can be
        // typed or --overwrite no has settled it.
        EXPECT_NE(outcome.err.find("Do you want to import these values from the Wenlow project file:\n\n    " +
                                   WenlowFile + "\n\ninto the project?"),
                  std::string::npos)
            << outcome.err;
        EXPECT_NE(outcome.err.find("changed CRSCode: 4326 -> 32631"), std::string::npos) << outcome.err;
        if (c.status == Cli::exitNotDone) {
            EXPECT_EQ(sandbox.ReadFile(project), saved);
        }
    }
    const std::map<std::string, std::string> shown = LinesByField(Show());
    EXPECT_EQ(shown.at("Wenlow.WorkFolder"), "Wenlow.WorkFolder=D:\\Kept");
    EXPECT_EQ(shown.at("Wenlow.CRSCode"), "Wenlow.CRSCode=32631");
    EXPECT_EQ(shown.at("Folder"), "Folder=D:\\North") << "nothing else changes";
}

TEST_F(Import, AFileThatChangesNothingIsSaidSoAndTheProjectIsNotSaved) {
    const std::string project = NorthProject();
    sandbox.WriteFile(WenlowFile,
                      "[PROJECT]\r\nCRS_Code=4326\r\nStationFile=D:\\North\\W\\s.stn\r\nWorkFolder=D:\\North\\W\r\n");
    // Saving equal values again could leave the same bytes, so the time of the last write is
    // compared instead. No --overwrite is passed below: with nothing to change, there is nothing
    // to agree to.
    const auto modified = std::filesystem::last_write_time(sandbox.Host(project));
    const Outcome outcome = Run({"import", "Wenlow", WenlowFile});
    EXPECT_EQ(outcome.status, Cli::exitDone) << outcome.err;
    EXPECT_EQ(outcome.out, "Information: The project already holds every value to import from the Wenlow project "
                           "file:\n\n    " +
                               WenlowFile + "\n");
    EXPECT_EQ(std::filesystem::last_write_time(sandbox.Host(project)), modified);
}

// The store reads each encoding; text comes in as the file spells it.
TEST_F(Import, ReadsTheFileInEveryEncodingTheStoreReads) {
    NorthProject();
    // C3 AF is the UTF-8 form of U+00EF, the one character here outside ASCII and so the one that
    // shows whether the code page and UTF-8 were told apart.
    const std::string text = "[PROJECT]\r\nCRS_Code=2100\r\nStationFile=D:\\S.stn\r\nWorkFolder=D:\\Ka\xC3\xAFs\r\n";
    // Builds the same text as UTF-16, mark first. An ASCII character becomes its own byte and a
    // zero byte, which comes second in little-endian order: C is 43 00 there and 00 43 in
    // big-endian.
    const auto utf16 = [&](bool littleEndian) {
        std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
        for (const char c : std::string("[PROJECT]\r\nCRS_Code=2100\r\nStationFile=D:\\S.stn\r\nWorkFolder=D:\\Ka")) {
            bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
        }
        // The length is needed: built from the literal alone, a string ends at the first zero
        // byte, and the big-endian one would be empty.
        bytes += littleEndian ? std::string("\xEF\x00", 2) : std::string("\x00\xEF", 2);
        for (const char c : std::string("s\r\n")) bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
        return bytes;
    };
    // In the code page case the byte EF stands directly before an s, which is not valid UTF-8, and
    // there is no mark either. All four cases have to end as the same C3 AF in the project.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"code page", "[PROJECT]\r\nCRS_Code=2100\r\nStationFile=D:\\S.stn\r\nWorkFolder=D:\\Ka\xEFs\r\n"},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + text},
        {"UTF-16 LE with mark", utf16(true)},
        {"UTF-16 BE with mark", utf16(false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, WorkFolder would still hold the previous turn's result, and the check
        // below would pass even if this encoding were not read.
        ASSERT_EQ(Run({"set", "Wenlow.WorkFolder=D:\\Old"}).status, Cli::exitDone);
        sandbox.WriteFile(WenlowFile, c.bytes);
        const Outcome outcome = Run({"import", "--overwrite", "yes", "Wenlow", WenlowFile});
        ASSERT_EQ(outcome.status, Cli::exitDone) << outcome.err;
        const std::map<std::string, std::string> shown = LinesByField(Show());
        EXPECT_EQ(shown.at("Wenlow.WorkFolder"), "Wenlow.WorkFolder=D:\\Ka\xC3\xAFs");
        EXPECT_EQ(shown.at("Wenlow.CRSCode"), "Wenlow.CRSCode=2100");
    }
}

struct Refusal {
    const char* name;
    const char* program;
    std::string file;
    std::string message;  // after "Error: "
};

// Whatever stands at the path, a refusal names it and why, and neither the
// project nor its file changes.
TEST_F(Import, AFileThatIsNoProjectFileOfTheProgramIsRefusedAndTheProjectStaysAsItWas) {
    const std::string project = NorthProject();
    const std::string tessaly = "C:\\Quillfen\\Tessaly\\Project\\North.knproj";
    sandbox.WriteFile(tessaly, "[PROJECT_DETAILS]\r\nName=North\r\nAcquisitionSystem=3\r\n");
    // All three keys are there, so the refusal comes from the trailing x alone; taking just the
    // leading digits would give 4326 and let the file in.
    sandbox.WriteFile(WenlowFile, "[PROJECT]\r\nCRS_Code=4326x\r\nStationFile=D:\\S.stn\r\nWorkFolder=D:\\W\r\n");
    const std::string binary = "C:\\Quillfen\\Draymor\\Project\\Binary.dryx";
    // The s suffix keeps the zero byte and what follows it. A plain literal would end there, and
    // the file would hold no zero byte to be refused for.
    sandbox.WriteFile(binary, "[SETUP]\r\nSegyFile=D:\\\0\r\n"s);
    const std::string unable = "Unable to open file:\n\n    ";
    std::vector<Refusal> cases{
        {"a Tessaly file as Draymor's", "Draymor", tessaly,
         unable + tessaly +
             "\n\nThe file is no Draymor project file, or it is damaged: it holds no key SegyFile in section "
             "[SETUP]."},
        {"Corvane's own project as Wenlow's", "Wenlow", project,
         unable + project +
             "\n\nThe file is no Wenlow project file, or it is damaged: it holds no key CRS_Code in section "
             "[PROJECT]."},
        {"a number that is none", "Wenlow", WenlowFile,
         unable + WenlowFile +
             "\n\nThe file is damaged: the key CRS_Code in section [PROJECT] holds \"4326x\", not a whole number."},
        {"no text", "Draymor", binary, unable + binary + "\n\nThe file is not a text file."},
        {"nothing there", "Tessaly", "C:\\Quillfen\\Tessaly\\Project\\Missing.knproj",
         "Unable to find file:\n\nC:\\Quillfen\\Tessaly\\Project\\Missing.knproj"},
    };
#ifndef _WIN32
    const std::string folder = "C:\\Quillfen\\Draymor\\Project\\Folder.dryx";
    std::filesystem::create_directories(sandbox.Host(folder));
    cases.push_back({"a folder", "Draymor", folder, unable + folder + "\n\nIs a directory"});
    const std::string fifo = "C:\\Quillfen\\Wenlow\\Project\\Fifo.prj";
    // Opening a FIFO to read normally waits until something opens it to write, and nothing here
    // does, so the import has to refuse it without such a wait.
    ASSERT_EQ(mkfifo(sandbox.Host(fifo).c_str(), 0600), 0);
    cases.push_back({"a FIFO", "Wenlow", fifo, unable + fifo + "\n\nThe path names no regular file."});
    const std::string large = "C:\\Quillfen\\Wenlow\\Project\\Large.prj";
    sandbox.WriteFile(large, WenlowText);
    // Growing the file puts zero bytes behind valid Wenlow text. One byte past the limit is
    // enough, and the expected message names the size, not the zero bytes.
    std::filesystem::resize_file(sandbox.Host(large), Platform::MaxReadableFileSize + 1);
    cases.push_back({"a file too large", "Wenlow", large, unable + large + "\n\nThe file is larger than 64 MB."});
#endif
    const std::string saved = sandbox.ReadFile(project);
    const std::string shown = Show();
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
#ifndef _WIN32
        // The 20 seconds cover both runs of a case. When they are over, the signal ends the whole
        // test program, not just this case.
        alarm(20);  // a read that waits for a writer fails the test instead of hanging it
#endif
        for (const bool dryRun : {false, true}) {
            std::vector<std::string> arguments{"import", c.program, c.file};
            // Either way two arguments are added. With --overwrite yes the agreement is given
            // beforehand, so a lack of it cannot be the reason for the refusal; the dry run has to
            // refuse with the same text.
            arguments.insert(arguments.end(), {dryRun ? "--dry-run" : "--overwrite", dryRun ? "--format=text" : "yes"});
            const Outcome outcome = Run(arguments);
            EXPECT_EQ(outcome.status, Cli::exitNotDone);
            EXPECT_EQ(outcome.out, "");
            EXPECT_EQ(outcome.err, "Error: " + c.message + "\n");
        }
#ifndef _WIN32
        // Cancels the pending signal, which after the last case could otherwise strike a later
        // test.
        alarm(0);
#endif
        EXPECT_EQ(sandbox.ReadFile(project), saved);
        EXPECT_EQ(Show(), shown);
    }
}

}  // namespace
