#pragma once
// Prints a text document on a printer the user has set up: every page is
// headed by the title and numbered at its foot ("2 / 5"), lines never split
// across pages, and a page range chosen in the print dialog is honoured.

class QPrintDialog;
class QPrinter;
class QString;
class QTextDocument;

namespace Gui {

// False when the printer could not be started (no printer, an output file
// that cannot be written) or failed at the end.
bool PrintTextDocument(const QTextDocument& document, QPrinter& printer, const QString& title);

// The file that "Print to File (PDF)" proposes: title + ".pdf" in the folder
// Qt proposes. Qt's own proposal drops everything from the title's first full
// stop on, a version number's too. Nothing where the dialog has no file name
// box (the system's own print dialog).
void ProposePrintFileName(QPrintDialog& dialog, const QString& title);

}  // namespace Gui
