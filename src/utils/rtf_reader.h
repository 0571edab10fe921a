#pragma once
// Reads the paragraphs, bold, italic and underline of an RTF document into a
// RichText; everything else (fonts, colours, tables' structure, pictures,
// document information) is skipped, and so is every control word the reader
// does not know. Reading never fails once the text starts as RTF: unbalanced
// braces and text after the document's end are tolerated.
//
// \line, \page, \sect and \row start a new paragraph, \cell and \tab give a
// tab. 8-bit characters (\'hh and raw bytes) are read in Windows-1252.
// A document ending with \par does not get an empty paragraph after it.

#include <optional>
#include <string_view>

#include "utils/rtf_document.h"

namespace Utils {

// True when bytes start (after blanks) with "{\rtf".
bool LooksLikeRtf(std::string_view bytes);

// nullopt when bytes do not look like RTF.
std::optional<RichText> ReadRtf(std::string_view bytes);

}  // namespace Utils
