/*
 * Carries out a log view's commands by reading the text from the window, working out the change
 * and writing it back through the window. Filtering passes through ApplyFilter, which fills the
 * backup once, and KeepOnlyLinesWith, which rebuilds the window's text; RemoveFilter reverses
 * both. Whether a filter is active is not stored separately: it is whether the backup holds a
 * file. Replacing the whole text must therefore also drop the backup, as Load does through
 * ForgetFilter.
 */
#include "gui/log_view/log_view_controller.h"

#include <algorithm>

#include "app/message_boxes.h"
#include "gui/log_view/log_view_texts.h"
#include "platform/unicode.h"

namespace Gui {
namespace {

std::u16string_view SelectedText(std::u16string_view text, TextRange selection) {
    // substr throws when the start lies past the end, hence the clamp; a length that is too long
    // is cut by substr itself.
    const std::size_t start = std::min(selection.start, text.size());
    return text.substr(start, selection.length);
}

std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The views point into text, which must outlive them. A final line break yields an empty last
// line: "a\nb\n" gives "a", "b" and "", and empty text gives one empty line.
std::vector<std::u16string_view> LinesOf(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(u'\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::u16string_view::npos) return lines;
        start = end + 1;
    }
}

}  // namespace

LogViewController::LogViewController(std::string documentName, std::string filePath, LogViewWindow& window,
                                     LogViewDialogs& dialogs)
    : documentName_(std::move(documentName)), filePath_(std::move(filePath)), window_(window), dialogs_(dialogs) {}

// An empty phrase that finds nothing returns false without a message.
bool LogViewController::Find(const SearchRequest& request) {
    const std::optional<TextRange> found =
        FindPhrase(window_.Text(), request.phrase, window_.Selection(), request.direction, request.options);
    if (found)
        window_.Select(*found);
    else if (!request.phrase.empty())
        App::ShowInformation(CannotFindText(Platform::Utf16ToUtf8(request.phrase)));
    return found.has_value();
}

void LogViewController::Replace(const ReplaceRequest& request) {
    if (request.phrase.empty()) return;
    if (SamePhrase(SelectedText(window_.Text(), window_.Selection()), request.phrase, request.options.matchCase))
        window_.ReplaceSelection(request.replacement);
}

void LogViewController::ReplaceAll(const ReplaceRequest& request) {
    // A working copy that gets the same replacements as the window, so that positions found in it
    // stay valid there without fetching the text again.
    std::u16string text = window_.Text();
    const TextRange selection = window_.Selection();
    const ReplaceScope scope = selection.length > 0 ? ReplaceScope::Selection : ReplaceScope::Document;
    std::size_t caret = scope == ReplaceScope::Selection ? selection.start : 0;
    std::size_t end = scope == ReplaceScope::Selection ? selection.End() : text.size();
    if (scope == ReplaceScope::Document) window_.Select({0, 0});
    int count = 0;
    while (const std::optional<TextRange> found = FindPhraseWithin(text, request.phrase, caret, end, request.options)) {
        window_.Select(*found);
        window_.ReplaceSelection(request.replacement);
        text.replace(found->start, found->length, request.replacement);
        // The end of the range moves with each change in length, and the search resumes behind the
        // inserted text, so a replacement that contains the phrase is not replaced again. With a
        // two-letter phrase found at 4, a three-letter replacement and end 10, end becomes 11 and
        // caret 7.
        end = end - found->length + request.replacement.size();
        caret = found->start + request.replacement.size();
        ++count;
    }
    App::ShowInformation(ReplaceAllReport(count, scope), App::mbOK);
}

void LogViewController::Filter() {
    const CheckBoxAnswer answer =
        dialogs_.AskWithCheckBox({"Filter", "Type filter phrase (cancel to remove filter):", "", "Case sensitive"});
    if (answer.accepted)
        ApplyFilter(Platform::Utf8ToUtf16(answer.value), answer.ticked);
    else
        RemoveFilter();
}

void LogViewController::ApplyFilter(const std::u16string& phrase, bool caseSensitive) {
    window_.SetBusy(true);
    // Only the first filter saves the text. A second one would otherwise overwrite the backup with
    // lines already filtered, and the full text would be lost.
    if (!backup_.Holds()) {
        const Platform::FileResult kept = backup_.Keep(window_.Document());
        if (!kept) {
            window_.SetBusy(false);
            // File() still names the place that failed, because a failed Keep does not clear it.
            App::ShowError(App::UnableToSaveText(PathText(backup_.File()), kept.reason), App::mbOK);
            return;
        }
        // Recorded once with the backup, since RemoveFilter brings back that text and needs the
        // modified state belonging to it.
        modifiedBeforeFilter_ = window_.IsModified();
    }
    // Read before the refill and put back after it, so that rebuilding the text does not count as
    // an edit.
    const bool modified = window_.IsModified();
    KeepOnlyLinesWith(phrase, caseSensitive);
    window_.SetModified(modified);
    window_.SetBusy(false);
}

void LogViewController::KeepOnlyLinesWith(const std::u16string& phrase, bool caseSensitive) {
    // Must be a copy: the lines are views into it while the window's own text is being rebuilt.
    const std::u16string text = window_.Text();
    window_.BeginRefill();
    stopFilter_ = false;
    for (std::u16string_view line : LinesOf(text)) {
        // Lets the window handle input during a long filter, which is how StopFilter can be called
        // in mid-loop. The flag is tested right afterwards, so the line at hand is no longer
        // added.
        window_.ProcessPendingEvents();
        if (stopFilter_) break;
        if (LineContains(line, phrase, caseSensitive)) window_.AppendLine(line);
    }
    window_.EndRefill();
}

void LogViewController::RemoveFilter() {
    if (!backup_.Holds()) return;
    const std::optional<Utils::RichText> unfiltered = backup_.Restore();
    // On failure the backup is kept and the filter stays active, so removing it can be tried
    // again.
    if (!unfiltered) {
        App::ShowError(App::UnableToOpenText(PathText(backup_.File()), "The file cannot be read."), App::mbOK);
        return;
    }
    window_.ShowDocument(*unfiltered);
    window_.SetModified(modifiedBeforeFilter_);
    // Discarded last, once the window shows the full text again.
    backup_.Discard();
}

void LogViewController::Open() {
    if (!AskToSaveChanges()) return;
    window_.CloseSearchDialogs();
    if (const std::optional<std::string> file = dialogs_.ChooseFileToOpen(FileDialog("Open File"))) Load(*file);
}

bool LogViewController::AskToSaveChanges() {
    if (!window_.IsModified()) return true;
    switch (App::ShowInformation("Save changes?", App::mbYesNoCancel)) {
        case App::idYes: return Save();
        case App::idNo: return true;
        // Cancel, or any answer other than Yes and No, stops Open before a file is chosen.
        default: return false;
    }
}

void LogViewController::Load(const std::string& file) {
    const LogFileContent content = ReadLogFile(file, mode_);
    // Checked before anything is changed: an unreadable file leaves the shown text and an active
    // filter as they were.
    if (!content.document) {
        App::ShowError(App::UnableToOpenText(file, content.problem), App::mbOK);
        return;
    }
    ForgetFilter();
    window_.ShowDocument(*content.document);
    window_.SetModified(false);
}

// A failed first write shows no error of its own; the user gets the Save As dialog instead.
bool LogViewController::Save() { return WriteTo(filePath_) || SaveAs(); }

bool LogViewController::SaveAs() {
    const std::optional<std::string> file = dialogs_.ChooseFileToSave(FileDialog("Save File"));
    if (!file) return true;
    const Platform::FileResult written = WriteLogFile(*file, window_.Document(), mode_);
    if (!written) {
        App::ShowError(App::UnableToSaveText(*file, written.reason), App::mbOK);
        return false;
    }
    window_.SetModified(false);
    return true;
}

bool LogViewController::WriteTo(const std::string& file) {
    if (!WriteLogFile(file, window_.Document(), mode_)) return false;
    window_.SetModified(false);
    return true;
}

FileDialogRequest LogViewController::FileDialog(const char* title) const {
    return {title, filePath_, LogFileFilters(mode_), SelectedLogFileFilter(mode_)};
}

std::string LogViewController::PrintTitle() const { return LogPrintTitle(documentName_); }

}  // namespace Gui
