/*
 * Converts between a QTextDocument and paragraphs of styled runs. Reading walks the blocks and
 * their fragments, reduces each format to bold, italic and underline, and joins neighbours of
 * equal style. Writing clears the document and inserts the runs again through one cursor.
 */
#include "gui/qt/log_view/log_view_rich_text.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace Gui {
namespace {

Utils::TextStyle StyleOf(const QTextCharFormat& format) {
    return {format.fontWeight() > QFont::Normal, format.fontItalic(), format.fontUnderline()};
}

QTextCharFormat FormatOf(const Utils::TextStyle& style) {
    QTextCharFormat format;
    format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italic);
    format.setFontUnderline(style.underline);
    return format;
}

// Empty text adds no run, so an empty line stays a paragraph without runs.
void AppendRun(Utils::RichParagraph& paragraph, const QString& text, const Utils::TextStyle& style) {
    if (text.isEmpty()) return;
    if (!paragraph.empty() && paragraph.back().style == style)
        paragraph.back().text += text.toStdString();
    else
        paragraph.push_back({text.toStdString(), style});
}

void AppendBlock(Utils::RichText& text, const QTextBlock& block) {
    text.emplace_back();
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const Utils::TextStyle style = StyleOf(fragment.fragment().charFormat());
        const QStringList lines = fragment.fragment().text().split(QChar::LineSeparator);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // "a", separator, "b" splits into two lines, and the second opens a paragraph;
            // text.back() is fetched again each time because growing the vector may move its
            // paragraphs.
            if (i > 0) text.emplace_back();
            AppendRun(text.back(), lines[i], style);
        }
    }
}

}  // namespace

Utils::RichText ToRichText(const QTextDocument& document) {
    Utils::RichText text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) AppendBlock(text, block);
    // Callers get at least one paragraph, even if it is empty.
    if (text.empty()) text.emplace_back();
    return text;
}

void ShowRichText(QTextDocument& document, const Utils::RichText& text) {
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A cleared document still has one block, which takes the first paragraph; three
        // paragraphs need two insertions. The plain formats keep a new paragraph from inheriting
        // the style before it.
        if (i > 0) cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        for (const Utils::TextRun& run : text[i]) cursor.insertText(QString::fromStdString(run.text), FormatOf(run.style));
    }
    cursor.endEditBlock();
}

}  // namespace Gui
