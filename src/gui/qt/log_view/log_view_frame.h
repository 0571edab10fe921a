#pragma once
// The text viewer that windows embed wherever they show a log or a release
// text: it fills a panel of its owner, shows plain or rich text (editable
// only when the owner allows it), and offers searching, filtering, files and
// printing from its context menu and keys. The caret's line and column go to
// a status line that the owner may show.
//
// The Find and Replace dialogs keep out of the way of the match they find:
// they sit below or above the selection and move when a match would be
// hidden. F3 repeats the search from the dialog as well as from the text; the
// style keys (Ctrl+B, Ctrl+I, Ctrl+U) act only on editable text.
//
// The rules (search, replace, filter, files) are LogViewController's; this
// frame shows the text, the menu and the dialogs, and forwards the commands.
//
// Owner's use: create it with the panel to fill, set the modes, then fill it:
//   auto* view = new Gui::TLogViewFrame("What's New", path, panel);
//   view->SetWordWrap(true);
//   for (const std::string& line : lines) view->AppendLine(line);
//   view->GoToStart();

#include <QFrame>
#include <memory>
#include <string>

#include "gui/log_view/log_view_controller.h"

class QAction;
class QDialog;
class QLabel;
class QMenu;
class QPrinter;
class QStatusBar;
class QTextEdit;

namespace Gui {

class TFindDialog;
class TReplaceDialog;

class TLogViewFrame : public QFrame {
    Q_OBJECT

public:
    // documentName goes into the print title; filePath is the file Save
    // writes and near which Open and Save As start. dialogs answers the
    // filter prompt and the file choices (nullptr: the desktop's dialogs).
    TLogViewFrame(const std::string& documentName, const std::string& filePath, QWidget* panel,
                  std::unique_ptr<LogViewDialogs> dialogs = nullptr);
    ~TLogViewFrame() override;

    // Replace, Paste, Open, Save and Save As are offered only when editable.
    void SetEditable(bool editable);
    // Rich text keeps bold, italic and underline and reads and writes .rtf files.
    void SetRichText(bool rich);
    // With word wrap there is no horizontal scroll bar.
    void SetWordWrap(bool wrap);

    // Adds line as the new last line and scrolls to it, caret at the end.
    void AppendLine(const std::string& line);
    // Removes all text; an active filter ends without bringing its text back.
    void Clear();
    // Caret to the start, nothing selected.
    void GoToStart();

    // Prints without asking, headed by the print title; false (after an error
    // message) when the printer fails.
    bool PrintTo(QPrinter& printer);

    QTextEdit* Log() const { return log_; }
    QStatusBar* StatusBar() const { return statusBar_; }
    QMenu* PopupMenu() const { return popupMenu_; }
    const LogViewController& Controller() const { return *controller_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class TextArea;

    // Edits of one Replace All are undone together.
    enum class EditGrouping { Single, FirstOfMany, NextOfMany };

    void PlaceIn(QWidget* panel);
    void CreateMenu();
    QAction* AddCommand(const QString& caption, void (TLogViewFrame::*command)(), const QKeySequence& keys = {});
    void ConnectSearchDialogs();
    void UpdateStatus();

    void ShowFind();
    void FindNext();
    void FindFromReplaceDialog();
    void ShowReplace();
    void Replace();
    void ReplaceAll();
    void Filter();
    void Open();
    void Save();
    void SaveAs();
    void Print();
    void Escape();
    void ToggleBold();
    void ToggleItalic();
    void ToggleUnderline();
    void CloseSearchDialogs();
    // Shown beside the text they search, not over it.
    void ShowSearchDialog(QDialog& dialog);
    void KeepClearOfSelection(QDialog& dialog);
    QRect SelectionOnScreen() const;
    void AppendParagraph(const QString& text);

    QTextEdit* log_;
    QStatusBar* statusBar_;
    QLabel* statusText_;
    QMenu* popupMenu_;
    TFindDialog* findDialog_;
    TReplaceDialog* replaceDialog_;
    QList<QAction*> editingCommands_;
    std::unique_ptr<LogViewDialogs> dialogs_;
    std::unique_ptr<TextArea> textArea_;
    std::unique_ptr<LogViewController> controller_;
    bool linesAppended_ = false;
    EditGrouping editGrouping_ = EditGrouping::Single;
};

}  // namespace Gui
