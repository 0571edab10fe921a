#pragma once
// Moves a RichText into and out of the text area's document. Bold means a
// weight above normal; a line separator inside a paragraph (pasted text can
// hold one) starts a new paragraph, as it starts a new line on the screen.

#include "utils/rtf_document.h"

class QTextDocument;

namespace Gui {

Utils::RichText ToRichText(const QTextDocument& document);

// Replaces the document's text; the runs keep the document's font.
void ShowRichText(QTextDocument& document, const Utils::RichText& text);

}  // namespace Gui
