/*
 * Drives the log view controller against an in-memory text area and scripted dialogs, with its
 * files in a sandbox. A test sets the window's text and selection, queues the answers the user
 * would give, calls the controller and then reads back the window, the recorded requests and the
 * messages shown. The window marks itself modified on each change of text, so the controller has
 * to put that flag right after loading or filtering. The order of queued answers matters, as each
 * dialog takes the next one.
 */
#include "gui/log_view/log_view_controller.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "platform/unicode.h"
#include "support/sandbox.h"
#include "support/scripted_presenter.h"

namespace {

using Gui::LogTextMode;
using Gui::TextRange;

// A text area held in memory, plain text only, as the controller sees it.
class FakeLogWindow : public Gui::LogViewWindow {
public:
    // Lines are separated by a single line feed, with none added at the end. Selections count
    // UTF-16 units of this text.
    std::u16string text;
    TextRange selection;
    bool modified = false;
    bool busy = false;
    bool hidden = false;
    int refilledLines = 0;
    int searchDialogsClosed = 0;
    // Runs whenever the controller lets pending events through, so a test can look at the window
    // or stop the work in the middle of a filter.
    std::function<void()> onPendingEvents;

    std::u16string Text() const override { return text; }
    TextRange Selection() const override { return selection; }
    void Select(TextRange range) override { selection = range; }
    // Leaves an empty selection just after the inserted text, so a search going on from there does
    // not meet the replacement again.
    void ReplaceSelection(std::u16string_view replacement) override {
        text.replace(selection.start, selection.length, replacement);
        selection = {selection.start + replacement.size(), 0};
        modified = true;
    }
    Utils::RichText Document() const override {
        // Starts with one line, so an empty text is a document of one empty line, and a text
        // ending in a line feed gets an empty last line.
        Utils::RichText document(1);
        for (char16_t c : text) {
            if (c == u'\n') {
                document.emplace_back();
                continue;
            }
            // A run is made only when a line gets its first character, so blank lines stay without
            // runs.
            if (document.back().empty()) document.back().emplace_back();
            document.back().back().text += Platform::Utf16ToUtf8(std::u16string(1, c));
        }
        return document;
    }
    void ShowDocument(const Utils::RichText& document) override {
        text.clear();
        for (std::size_t i = 0; i < document.size(); ++i) {
            // Puts the line feed between lines, the reverse of Document(): two lines give one line
            // feed, and a text passes through both unchanged.
            if (i > 0) text += u'\n';
            for (const Utils::TextRun& run : document[i]) text += Platform::Utf8ToUtf16(run.text);
        }
        selection = {0, 0};
        modified = true;  // as a text area does when its text is replaced
    }
    bool IsModified() const override { return modified; }
    void SetModified(bool value) override { modified = value; }
    void SetBusy(bool value) override { busy = value; }
    void BeginRefill() override {
        hidden = true;
        text.clear();
        refilledLines = 0;
    }
    void AppendLine(std::u16string_view line) override {
        // Counts lines instead of testing for empty text, since the first line may itself be
        // empty: "" and then "a" must give a line feed followed by "a".
        if (refilledLines++ > 0) text += u'\n';
        text += line;
        modified = true;
    }
    void EndRefill() override {
        hidden = false;
        selection = {0, 0};
    }
    void ProcessPendingEvents() override {
        if (onPendingEvents) onPendingEvents();
    }
    void CloseSearchDialogs() override { ++searchDialogsClosed; }
};

// Answers the dialogs from a script and records what was asked.
class ScriptedLogDialogs : public Gui::LogViewDialogs {
public:
    // Answers are taken from the front. A dialog that finds its script empty gets the default
    // answer, which counts as a cancel.
    std::deque<Gui::CheckBoxAnswer> prompts;
    std::deque<std::optional<std::string>> filesToOpen;
    std::deque<std::optional<std::string>> filesToSave;
    std::vector<Gui::CheckBoxPrompt> askedPrompts;
    std::vector<Gui::FileDialogRequest> openRequests;
    std::vector<Gui::FileDialogRequest> saveRequests;

    Gui::CheckBoxAnswer AskWithCheckBox(const Gui::CheckBoxPrompt& prompt) override {
        // Recorded before the answer is looked up, so a test can inspect the request even when it
        // queued no answer.
        askedPrompts.push_back(prompt);
        return Next(prompts, Gui::CheckBoxAnswer{});
    }
    std::optional<std::string> ChooseFileToOpen(const Gui::FileDialogRequest& request) override {
        openRequests.push_back(request);
        return Next(filesToOpen, std::optional<std::string>());
    }
    std::optional<std::string> ChooseFileToSave(const Gui::FileDialogRequest& request) override {
        saveRequests.push_back(request);
        return Next(filesToSave, std::optional<std::string>());
    }

    // The leading true marks the prompt as confirmed; CancelPrompt queues an answer whose fields
    // all have their defaults.
    void Filter(const std::string& phrase, bool caseSensitive = false) { prompts.push_back({true, phrase, caseSensitive}); }
    void CancelPrompt() { prompts.push_back({}); }

private:
    template <typename T>
    static T Next(std::deque<T>& script, T fallback) {
        if (script.empty()) return fallback;
        // Copied before pop_front, which destroys the element.
        T answer = script.front();
        script.pop_front();
        return answer;
    }
};

std::string Utf8(const std::u16string& text) { return Platform::Utf16ToUtf8(text); }

class LogViewControllerTest : public ::testing::Test {
protected:
    static constexpr const char* FilePath = "C:\\Logs\\session.log";

    // Members are destroyed in reverse order, so the controller goes first and can still delete
    // its backup file and use the window and dialogs. Keep it declared last.
    Testing::Sandbox sandbox;
    Testing::ScriptedPresenter presenter;
    FakeLogWindow window;
    ScriptedLogDialogs dialogs;
    Gui::LogViewController controller{"Session", FilePath, window, dialogs};

    // The folder must exist for a save to FilePath to succeed; the tests of failing saves use a
    // path on a drive that does not exist.
    void SetUp() override { std::filesystem::create_directories(sandbox.Host("C:\\Logs")); }

    // Writes to the fake directly and leaves the modified flag alone, so tests that depend on the
    // flag set it themselves.
    void SetText(std::u16string_view text, TextRange selection = {}) {
        window.text = text;
        window.selection = selection;
    }
    std::string Text() const { return Utf8(window.text); }
    std::string LastMessage() const {
        return presenter.Messages().empty() ? std::string() : presenter.Messages().back().text;
    }
};

TEST_F(LogViewControllerTest, FindWalksThroughTheTextInBothDirections) {
    // "one" stands at 0, 8 and 16. Each search goes on from the current selection, so three
    // downward finds end at 16 and the fourth fails without wrapping round or moving the
    // selection.
    SetText(u"one two one two one");
    const Gui::SearchRequest down{u"one", {}, Gui::SearchDirection::Down};
    const Gui::SearchRequest up{u"one", {}, Gui::SearchDirection::Up};
    EXPECT_TRUE(controller.Find(down));
    EXPECT_EQ(window.selection, (TextRange{0, 3}));
    EXPECT_TRUE(controller.Find(down));
    EXPECT_TRUE(controller.Find(down));
    EXPECT_EQ(window.selection, (TextRange{16, 3}));
    EXPECT_FALSE(controller.Find(down));
    EXPECT_EQ(window.selection, (TextRange{16, 3}));
    EXPECT_TRUE(controller.Find(up));
    EXPECT_EQ(window.selection, (TextRange{8, 3}));
    EXPECT_TRUE(controller.Find(up));
    EXPECT_FALSE(controller.Find(up));
    EXPECT_EQ(window.selection, (TextRange{0, 3}));
}

TEST_F(LogViewControllerTest, AFindThatReachesTheEndSaysItCannotFindThePhrase) {
    SetText(u"one two");
    EXPECT_TRUE(controller.Find({u"two", {}, Gui::SearchDirection::Down}));
    EXPECT_TRUE(presenter.Messages().empty()) << "a find that finds says nothing";
    EXPECT_FALSE(controller.Find({u"two", {}, Gui::SearchDirection::Down}));
    ASSERT_EQ(presenter.Messages().size(), 1u);
    EXPECT_EQ(presenter.Messages()[0].kind, App::MessageKind::Information);
    EXPECT_EQ(LastMessage(), "Cannot find \"two\"");
    // The phrase is UTF-16 and the message UTF-8, so a letter outside ASCII shows that the
    // conversion is made.
    EXPECT_FALSE(controller.Find({u"caf\u00e9", {}, Gui::SearchDirection::Up}));
    EXPECT_EQ(LastMessage(), "Cannot find \"caf\u00e9\"");
}

TEST_F(LogViewControllerTest, ReplaceChangesTheSelectionOnlyWhenItIsThePhrase) {
    const struct {
        const char* name;
        TextRange selection;
        bool matchCase;
        const char* text;
    } cases[] = {
        {"the phrase selected", {0, 5}, false, "fault here Error"},
        {"another case without match case", {11, 5}, false, "error here fault"},
        {"another case with match case", {11, 5}, true, "error here Error"},
        {"more than the phrase", {0, 6}, false, "error here Error"},
        {"nothing selected", {0, 0}, false, "error here Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetText(u"error here Error", c.selection);
        controller.Replace({u"error", u"fault", {c.matchCase, false}});
        EXPECT_EQ(Text(), c.text);
    }
}

TEST_F(LogViewControllerTest, ReplaceAllCountsAndNamesTheRange) {
    const struct {
        const char* name;
        std::u16string_view phrase;
        std::u16string_view replacement;
        TextRange selection;
        const char* text;
        const char* message;
    } cases[] = {
        {"whole text from its start", u"a", u"b", {5, 0}, "b-b-b-b", "4 replacements made throughout document"},
        {"only the selection", u"a", u"b", {2, 3}, "a-b-b-a", "2 replacements made throughout selection"},
        {"a longer replacement shifts the range end", u"a", u"xyz", {0, 3}, "xyz-xyz-a-a",
         "2 replacements made throughout selection"},
        {"a replacement holding the phrase is not replaced again", u"a", u"aa", {0, 0}, "aa-aa-aa-aa",
         "4 replacements made throughout document"},
        {"one replacement", u"-a-a-", u"", {0, 0}, "aa", "1 replacement made throughout document"},
        {"no match", u"q", u"b", {0, 0}, "a-a-a-a", "0 replacements made throughout document"},
        {"an empty phrase", u"", u"b", {0, 0}, "a-a-a-a", "0 replacements made throughout document"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetText(u"a-a-a-a", c.selection);
        controller.ReplaceAll({std::u16string(c.phrase), std::u16string(c.replacement), {}});
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(presenter.Messages().back().kind, App::MessageKind::Information);
        EXPECT_EQ(presenter.Messages().back().buttons, App::mbOK);
    }
}

TEST_F(LogViewControllerTest, ReplaceAllHonoursMatchCaseAndWholeWord) {
    SetText(u"Cat cat cats cat");
    // Match case rules out "Cat" and whole word rules out "cats", which leaves two matches.
    controller.ReplaceAll({u"cat", u"dog", {true, true}});
    EXPECT_EQ(Text(), "Cat dog cats dog");
    EXPECT_EQ(LastMessage(), "2 replacements made throughout document");
}

// Without regard to case, "error" is in the first, third and fourth lines. Lower-case "disk" is
// only in the third, so the two filters and their case option give different results.
constexpr std::u16string_view LogLines = u"Disk error on C:\nstarted\nERROR: disk full\nnetwork error\nstopped";

TEST_F(LogViewControllerTest, TheFilterPromptAsksForAPhraseAndCaseSensitivity) {
    SetText(LogLines);
    // No answer is queued, so the prompt is cancelled; only the recorded request matters here.
    controller.Filter();
    ASSERT_EQ(dialogs.askedPrompts.size(), 1u);
    EXPECT_EQ(dialogs.askedPrompts[0].caption, "Filter");
    EXPECT_EQ(dialogs.askedPrompts[0].prompt, "Type filter phrase (cancel to remove filter):");
    EXPECT_EQ(dialogs.askedPrompts[0].value, "");
    EXPECT_EQ(dialogs.askedPrompts[0].checkBoxCaption, "Case sensitive");
}

TEST_F(LogViewControllerTest, ASecondFilterFiltersTheFilteredLinesAndCancelRestoresAll) {
    SetText(LogLines);
    dialogs.Filter("error");
    controller.Filter();
    EXPECT_EQ(Text(), "Disk error on C:\nERROR: disk full\nnetwork error");
    ASSERT_TRUE(controller.FilterActive());
    const std::filesystem::path backup = controller.FilterBackupFile();
    EXPECT_TRUE(std::filesystem::exists(backup));

    dialogs.Filter("disk", true);
    controller.Filter();
    EXPECT_EQ(Text(), "ERROR: disk full");
    // The second filter must keep the first backup. A new one would hold only the three filtered
    // lines, and cancelling could not bring back all five.
    EXPECT_EQ(controller.FilterBackupFile(), backup);

    dialogs.CancelPrompt();
    controller.Filter();
    EXPECT_EQ(Text(), Utf8(std::u16string(LogLines)));
    EXPECT_EQ(window.selection, (TextRange{0, 0}));
    EXPECT_FALSE(controller.FilterActive());
    EXPECT_FALSE(std::filesystem::exists(backup));
    // The backup has a folder of its own, which must go with it.
    EXPECT_FALSE(std::filesystem::exists(backup.parent_path()));
}

TEST_F(LogViewControllerTest, AFilterRunsHiddenWithTheWaitCursor) {
    SetText(LogLines);
    std::vector<std::pair<bool, bool>> seen;  // busy, hidden at each line
    window.onPendingEvents = [&] { seen.emplace_back(window.busy, window.hidden); };
    dialogs.Filter("o");
    controller.Filter();
    // Five entries for five lines, although "started" has no "o": events are let through for each
    // line read, not for each line kept.
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>(5, {true, true})));
    EXPECT_FALSE(window.busy);
    EXPECT_FALSE(window.hidden);
}

TEST_F(LogViewControllerTest, CancelInTheFilterPromptWithoutAFilterChangesNothing) {
    // A selection away from the start and a set flag would both show a needless refill, since
    // EndRefill resets the selection.
    SetText(LogLines, {3, 4});
    window.modified = true;
    dialogs.CancelPrompt();
    controller.Filter();
    EXPECT_EQ(Text(), Utf8(std::u16string(LogLines)));
    EXPECT_EQ(window.selection, (TextRange{3, 4}));
    EXPECT_TRUE(window.modified);
    EXPECT_FALSE(controller.FilterActive());
    EXPECT_TRUE(presenter.Messages().empty());
}

TEST_F(LogViewControllerTest, StoppingAFilterKeepsTheLinesSoFarAndTheBackupKeepsAll) {
    SetText(LogLines);
    int line = 0;
    window.onPendingEvents = [&] {
        // The fourth line, "network error", matches the phrase but is missing from the result, so
        // a stop takes effect before the line being handled is added.
        if (++line == 4) controller.StopFilter();
    };
    dialogs.Filter("error");
    controller.Filter();
    EXPECT_EQ(Text(), "Disk error on C:\nERROR: disk full");
    EXPECT_FALSE(window.hidden);
    EXPECT_TRUE(controller.FilterActive());

    window.onPendingEvents = nullptr;
    dialogs.CancelPrompt();
    controller.Filter();
    EXPECT_EQ(Text(), Utf8(std::u16string(LogLines)));
}

TEST_F(LogViewControllerTest, FilteringIsNoChangeOfTheText) {
    // Refilling sets the window's flag each time, so the controller must restore the earlier
    // value. Starting from both values rules out code that merely clears or sets it.
    for (bool modified : {false, true}) {
        SCOPED_TRACE(modified);
        SetText(LogLines);
        window.modified = modified;
        dialogs.Filter("error");
        controller.Filter();
        EXPECT_EQ(window.modified, modified);
        dialogs.Filter("disk");
        controller.Filter();
        EXPECT_EQ(window.modified, modified);
        dialogs.CancelPrompt();
        controller.Filter();
        EXPECT_EQ(window.modified, modified);
    }
}

TEST_F(LogViewControllerTest, OpenLoadsTheChosenFileStartingFromTheFilePath) {
    sandbox.WriteFile("C:\\Logs\\other.log", "first\r\nsecond\r\n");
    SetText(u"old text", {2, 1});
    dialogs.filesToOpen.push_back("C:\\Logs\\other.log");
    controller.Open();
    EXPECT_TRUE(presenter.Messages().empty());
    EXPECT_EQ(window.searchDialogsClosed, 1);
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_EQ(dialogs.openRequests[0].title, "Open File");
    EXPECT_EQ(dialogs.openRequests[0].path, FilePath);
    EXPECT_EQ(dialogs.openRequests[0].filters, Gui::LogFileFilters(LogTextMode::Plain));
    EXPECT_EQ(dialogs.openRequests[0].selectedFilter, 0u);
    // The file's CRLF pairs become single line feeds, and the one at the end is kept.
    EXPECT_EQ(Text(), "first\nsecond\n");
    EXPECT_EQ(window.selection, (TextRange{0, 0}));
    // Showing the document marks the window modified, so the controller must clear the flag after
    // loading, or the next Open would ask to save an untouched text.
    EXPECT_FALSE(window.modified);
}

TEST_F(LogViewControllerTest, OpenAsksToSaveChangesFirst) {
    sandbox.WriteFile("C:\\Logs\\other.log", "new");
    const struct {
        const char* name;
        int answer;
        bool opened;
        bool saved;
    } cases[] = {
        {"Yes saves to the file path, then opens", App::idYes, true, true},
        {"No opens without saving", App::idNo, true, false},
        {"Cancel stops", App::idCancel, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed in each round, so that the file's existence tells whether this round saved it.
        std::filesystem::remove(sandbox.Host(FilePath));
        SetText(u"changed");
        window.modified = true;
        presenter.Answer(c.answer);
        // Assigning replaces the whole script, so an answer left unused by one round cannot reach
        // the next.
        dialogs.filesToOpen = {"C:\\Logs\\other.log"};
        controller.Open();
        EXPECT_EQ(LastMessage(), "Save changes?");
        EXPECT_EQ(presenter.Messages().back().buttons, App::mbYesNoCancel);
        EXPECT_EQ(presenter.Messages().back().kind, App::MessageKind::Information);
        EXPECT_EQ(Text(), c.opened ? "new" : "changed");
        EXPECT_EQ(sandbox.Exists(FilePath), c.saved);
        if (c.saved) {
            EXPECT_EQ(sandbox.ReadFile(FilePath), "changed");
        }
    }
}

TEST_F(LogViewControllerTest, OpenGoesOnWhenTheSaveFailsAndSaveAsIsCancelled) {
    sandbox.WriteFile("C:\\Logs\\other.log", "new");
    // Drive Q: does not exist, so saving fails and the controller turns to the save dialog, which
    // is cancelled. A cancelled dialog counts as saved, so Open goes on; the single message is the
    // question itself.
    Gui::LogViewController unsavable("Session", "Q:\\Nowhere\\session.log", window, dialogs);
    SetText(u"changed");
    window.modified = true;
    presenter.Answer(App::idYes);
    dialogs.filesToSave = {std::nullopt};
    dialogs.filesToOpen = {"C:\\Logs\\other.log"};
    unsavable.Open();
    EXPECT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(presenter.Messages().size(), 1u);
    EXPECT_EQ(Text(), "new");
}

TEST_F(LogViewControllerTest, OpenStopsWhenTheSaveAsFails) {
    Gui::LogViewController unsavable("Session", "Q:\\Nowhere\\session.log", window, dialogs);
    SetText(u"changed");
    window.modified = true;
    presenter.Answer(App::idYes);
    dialogs.filesToSave = {"Q:\\Elsewhere\\copy.log"};
    unsavable.Open();
    // The question and then the error for the file chosen in the save dialog. Unlike a cancel,
    // this failure ends Open before it asks for a file.
    ASSERT_EQ(presenter.Messages().size(), 2u);
    EXPECT_EQ(presenter.Messages()[1].kind, App::MessageKind::Error);
    EXPECT_TRUE(LastMessage().starts_with("Unable to save file:\n\n    Q:\\Elsewhere\\copy.log\n\n")) << LastMessage();
    EXPECT_TRUE(dialogs.openRequests.empty());
    EXPECT_EQ(Text(), "changed");
    EXPECT_TRUE(window.modified);
}

TEST_F(LogViewControllerTest, AFileThatCannotBeReadIsReportedAndTheTextStays) {
    SetText(u"kept");
    dialogs.filesToOpen = {"C:\\Logs\\missing.log"};
    controller.Open();
    EXPECT_EQ(LastMessage(), "Unable to open file:\n\n    C:\\Logs\\missing.log\n\nThe file does not exist.");
    EXPECT_EQ(presenter.Messages().back().kind, App::MessageKind::Error);
    // The text must not be cleared until the file has been read.
    EXPECT_EQ(Text(), "kept");
}

TEST_F(LogViewControllerTest, OpeningAFileEndsTheFilterOfTheOldText) {
    sandbox.WriteFile("C:\\Logs\\other.log", "new error\nnew line");
    SetText(LogLines);
    dialogs.Filter("error");
    controller.Filter();
    const std::filesystem::path backup = controller.FilterBackupFile();
    dialogs.filesToOpen = {"C:\\Logs\\other.log"};
    controller.Open();
    EXPECT_FALSE(controller.FilterActive());
    EXPECT_FALSE(std::filesystem::exists(backup));
    // With no filter active, cancelling the prompt changes nothing. Had the old filter survived,
    // this would bring back the old log lines over the new file.
    dialogs.CancelPrompt();
    controller.Filter();
    EXPECT_EQ(Text(), "new error\nnew line");
}

TEST_F(LogViewControllerTest, SaveWritesTheFilePathAndSaveAsAnotherFileWithoutAdoptingIt) {
    SetText(u"line 1\nline 2");
    window.modified = true;
    EXPECT_TRUE(controller.Save());
    // Line feeds are written as CRLF, and no line end is added after the last line.
    EXPECT_EQ(sandbox.ReadFile(FilePath), "line 1\r\nline 2");
    EXPECT_FALSE(window.modified);
    EXPECT_TRUE(dialogs.saveRequests.empty());

    SetText(u"copy");
    dialogs.filesToSave = {"D:\\Copies\\copy.txt"};
    std::filesystem::create_directories(sandbox.Host("D:\\Copies"));
    EXPECT_TRUE(controller.SaveAs());
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(dialogs.saveRequests[0].title, "Save File");
    EXPECT_EQ(dialogs.saveRequests[0].path, FilePath);
    EXPECT_EQ(sandbox.ReadFile("D:\\Copies\\copy.txt"), "copy");

    // The save after SaveAs must go to FilePath again, which shows that the chosen copy did not
    // become the controller's file.
    SetText(u"again");
    EXPECT_TRUE(controller.Save());
    EXPECT_EQ(sandbox.ReadFile(FilePath), "again");
    EXPECT_TRUE(presenter.Messages().empty());
}

TEST_F(LogViewControllerTest, ACancelledSaveAsCountsAsSavedAndWritesNothing) {
    SetText(u"text");
    window.modified = true;
    dialogs.filesToSave = {std::nullopt};
    // True here means "go on", not "written": the modified flag stays set, and Open relies on this
    // result to continue after a cancel.
    EXPECT_TRUE(controller.SaveAs());
    EXPECT_FALSE(sandbox.Exists(FilePath));
    EXPECT_TRUE(window.modified);
    EXPECT_TRUE(presenter.Messages().empty());
}

TEST_F(LogViewControllerTest, SaveFallsBackToSaveAsWithoutAnErrorForTheFilePath) {
    Gui::LogViewController unsavable("Session", "Q:\\Nowhere\\session.log", window, dialogs);
    SetText(u"text");
    dialogs.filesToSave = {"C:\\Logs\\rescued.log"};
    EXPECT_TRUE(unsavable.Save());
    // The failure at the file path itself is not reported, because the save dialog already offers
    // the way out.
    EXPECT_TRUE(presenter.Messages().empty());
    EXPECT_EQ(sandbox.ReadFile("C:\\Logs\\rescued.log"), "text");
}

TEST_F(LogViewControllerTest, RichModeOffersRtfFilesAndWritesThemAsRtf) {
    controller.SetTextMode(LogTextMode::Rich);
    SetText(u"rich");
    dialogs.filesToSave = {"C:\\Logs\\notes.rtf"};
    EXPECT_TRUE(controller.SaveAs());
    EXPECT_EQ(dialogs.saveRequests[0].filters, Gui::LogFileFilters(LogTextMode::Rich));
    EXPECT_EQ(dialogs.saveRequests[0].selectedFilter, 2u);
    // "{\rtf1" is how an RTF file begins, so the text was not written as plain text under an .rtf
    // name.
    EXPECT_TRUE(sandbox.ReadFile("C:\\Logs\\notes.rtf").starts_with("{\\rtf1"));
}

TEST_F(LogViewControllerTest, ThePrintTitleNamesTheDocument) {
    // CORVANE_TEST_VERSION must be a string literal, as it is joined to its neighbours at compile
    // time. An empty document name drops the last separator as well.
    EXPECT_EQ(controller.PrintTitle(), "Quillfen - Corvane - " CORVANE_TEST_VERSION " - Session");
    Gui::LogViewController unnamed("", FilePath, window, dialogs);
    EXPECT_EQ(unnamed.PrintTitle(), "Quillfen - Corvane - " CORVANE_TEST_VERSION);
}

TEST_F(LogViewControllerTest, TheBackupFileGoesWithTheController) {
    // Declared outside the block, so the path can still be checked after the controller is gone.
    std::filesystem::path backup;
    {
        Gui::LogViewController temporary("", FilePath, window, dialogs);
        SetText(LogLines);
        dialogs.Filter("error");
        temporary.Filter();
        backup = temporary.FilterBackupFile();
        ASSERT_TRUE(std::filesystem::exists(backup));
#ifndef _WIN32  // Windows keeps each user's temporary folder to the user already
        // The backup holds the full log text, so its folder must give rights to its owner alone.
        EXPECT_EQ(std::filesystem::status(backup.parent_path()).permissions(), std::filesystem::perms::owner_all);
#endif
    }
    // The filter is still active when the controller is destroyed, so its destructor has to remove
    // the backup and the folder.
    EXPECT_FALSE(std::filesystem::exists(backup.parent_path()));
}

}  // namespace
