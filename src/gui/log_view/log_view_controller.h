#pragma once
// The rules of a log view: find, replace, filter, open, save and the title of
// a printout. It keeps the view's file path, document name, text mode and
// filter state; the text itself stays in the window, which it reaches through
// LogViewWindow, and it asks the user through LogViewDialogs and the message
// boxes. Showing the status line, printing and the text formatting keys are
// left to the window.
//
// A filter keeps only the lines that hold a phrase. The first filter saves
// the whole text to a backup file; later ones filter what the previous left,
// and removing the filter (Cancel in its prompt) brings the whole text back.
// Filtering is no change of the text: its modified state stays as it was.
// Opening a file ends an active filter, whose backup belongs to the old text.

#include <string>

#include "gui/log_view/log_view_backup.h"
#include "gui/log_view/log_view_dialogs.h"
#include "gui/log_view/log_view_files.h"
#include "gui/log_view/log_view_search.h"
#include "gui/log_view/log_view_window.h"

namespace Gui {

struct SearchRequest {
    std::u16string phrase;
    SearchOptions options;
    SearchDirection direction = SearchDirection::Down;
};

struct ReplaceRequest {
    std::u16string phrase;
    std::u16string replacement;
    SearchOptions options;
};

class LogViewController {
public:
    LogViewController(std::string documentName, std::string filePath, LogViewWindow& window,
                      LogViewDialogs& dialogs);

    void SetTextMode(LogTextMode mode) { mode_ = mode; }
    LogTextMode TextMode() const { return mode_; }

    // Selects the next occurrence; when there is none, says so and returns
    // false, the selection as it was.
    bool Find(const SearchRequest& request);
    // Replaces the selection when it is the phrase (in either case unless
    // match case is set).
    void Replace(const ReplaceRequest& request);
    // Replaces every occurrence in the selection, or in the whole text when
    // nothing is selected, and reports the count.
    void ReplaceAll(const ReplaceRequest& request);

    // Asks for a phrase: OK filters, Cancel removes the filter.
    void Filter();
    // Ends a running filter after the current line; the lines kept so far stay.
    void StopFilter() { stopFilter_ = true; }
    bool FilterActive() const { return backup_.Holds(); }
    // The text was replaced as a whole: an active filter ends and its backup
    // is not brought back.
    void ForgetFilter() { backup_.Discard(); }
    // The host path of the backup file while a filter is active.
    const std::filesystem::path& FilterBackupFile() const { return backup_.File(); }

    // Offers to save changes, then opens a file the user chooses.
    void Open();
    // Saves to the file path, or Save As when that fails; whether the text ended up saved.
    bool Save();
    // Saves to a file the user chooses, which does not become the file path.
    // A cancelled choice counts as saved.
    bool SaveAs();

    std::string PrintTitle() const;

private:
    bool AskToSaveChanges();
    void Load(const std::string& file);
    bool WriteTo(const std::string& file);
    FileDialogRequest FileDialog(const char* title) const;
    void ApplyFilter(const std::u16string& phrase, bool caseSensitive);
    void KeepOnlyLinesWith(const std::u16string& phrase, bool caseSensitive);
    void RemoveFilter();

    std::string documentName_;
    std::string filePath_;
    LogViewWindow& window_;
    LogViewDialogs& dialogs_;
    LogTextMode mode_ = LogTextMode::Plain;
    LogViewBackup backup_;
    bool modifiedBeforeFilter_ = false;
    bool stopFilter_ = false;
};

}  // namespace Gui
