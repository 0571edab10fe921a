#pragma once
// What the rules of a log view need from the window that shows the text.
// Positions and lengths count UTF-16 code units, the text area's own unit,
// and the text's lines are joined with "\n".

#include <string>
#include <string_view>

#include "gui/log_view/log_view_search.h"
#include "utils/rtf_document.h"

namespace Gui {

class LogViewWindow {
public:
    virtual ~LogViewWindow() = default;

    virtual std::u16string Text() const = 0;
    virtual TextRange Selection() const = 0;
    // Selects range and scrolls it into view.
    virtual void Select(TextRange range) = 0;
    // Puts text in place of the selection; the caret ends after it.
    virtual void ReplaceSelection(std::u16string_view text) = 0;

    virtual Utils::RichText Document() const = 0;
    // Replaces the whole text; the caret goes to the start.
    virtual void ShowDocument(const Utils::RichText& document) = 0;

    // Whether the text changed since it was last loaded or saved.
    virtual bool IsModified() const = 0;
    virtual void SetModified(bool modified) = 0;

    // The wait cursor while a long command runs.
    virtual void SetBusy(bool busy) = 0;

    // A filter fills the text area again: BeginRefill hides and empties it,
    // AppendLine adds one unformatted line, EndRefill shows it again with the
    // caret at the start.
    virtual void BeginRefill() = 0;
    virtual void AppendLine(std::u16string_view line) = 0;
    virtual void EndRefill() = 0;

    // Lets the window handle what the user did meanwhile (Escape among it).
    virtual void ProcessPendingEvents() = 0;

    // Closes the find and replace dialogs.
    virtual void CloseSearchDialogs() = 0;
};

}  // namespace Gui
