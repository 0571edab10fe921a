#pragma once
// The texts a log view shows: its status line, the heading of a printout and
// its messages. File names in messages are given as the user chose them.

#include <cstddef>
#include <string>

namespace Gui {

enum class ReplaceScope { Selection, Document };

// "Line: 3  Col: 7" for the caret on line index 2, column index 6.
std::string LogStatusText(std::size_t lineIndex, std::size_t columnIndex);

// The application's title, then " - " and the document name when there is one.
std::string LogPrintTitle(const std::string& documentName);

// "2 replacements made throughout selection".
std::string ReplaceAllReport(int count, ReplaceScope scope);

// "Cannot find "phrase"": a search that reached the end of the text.
std::string CannotFindText(const std::string& phrase);

}  // namespace Gui
