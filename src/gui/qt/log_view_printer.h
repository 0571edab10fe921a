#pragma once
// Prints a text document on a printer the user has set up: every page is
// headed by the title and numbered at its foot ("2 / 5"), lines never split
// across pages, and a page range chosen in the print dialog is honoured.

class QPrinter;
class QString;
class QTextDocument;

namespace Gui {

// False when the printer could not be started (no printer, an output file
// that cannot be written) or failed at the end.
bool PrintTextDocument(const QTextDocument& document, QPrinter& printer, const QString& title);

}  // namespace Gui
