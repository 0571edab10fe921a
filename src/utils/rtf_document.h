#pragma once
// The formatted text that the log view can hold and that its RTF reader and
// writer exchange: paragraphs of runs, each run one piece of text in one
// style. Only what the view itself can produce is kept (bold, italic,
// underline); fonts, sizes and colours are the view's, not the document's.

#include <string>
#include <vector>

namespace Utils {

struct TextStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;  // UTF-8, never a line break
    TextStyle style;

    bool operator==(const TextRun&) const = default;
};

// A paragraph with no runs is an empty line.
using RichParagraph = std::vector<TextRun>;

// An empty document is one empty paragraph; a document never has zero.
using RichText = std::vector<RichParagraph>;

}  // namespace Utils
