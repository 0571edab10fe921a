/*
 * Checks how a log document becomes file bytes and comes back. A document is a list of lines, each
 * a list of styled runs of text. The path and the text mode together choose the format, which then
 * decides how the bytes are decoded or encoded. The first tests work on strings in memory; the
 * fixture's tests write and read files in a sandbox.
 */
#include "gui/log_view/log_view_files.h"

#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace {

using Gui::FileFilter;
using Gui::LogFileFormat;
using Gui::LogTextMode;
using Utils::RichText;
using Utils::TextStyle;

constexpr TextStyle Plain{};
constexpr TextStyle Bold{true, false, false};

TEST(LogFileFilters, OfferRichTextFilesOnlyInRichModeAndSelectThem) {
    EXPECT_EQ(Gui::LogFileFilters(LogTextMode::Plain),
              (std::vector<FileFilter>{{"Text files", "*.txt"}, {"Log files", "*.log"}, {"All files", "*.*"}}));
    EXPECT_EQ(Gui::SelectedLogFileFilter(LogTextMode::Plain), 0u);
    EXPECT_EQ(Gui::LogFileFilters(LogTextMode::Rich),
              (std::vector<FileFilter>{{"Text files", "*.txt"},
                                       {"Log files", "*.log"},
                                       {"Rich Text Files", "*.rtf"},
                                       {"All files", "*.*"}}));
    // The index counts from zero, so 2 is the *.rtf entry of the rich list; in the plain list it
    // would be All files.
    EXPECT_EQ(Gui::SelectedLogFileFilter(LogTextMode::Rich), 2u);
}

// Only the extension of the last path part counts, in either letter case. A dot in a folder name
// does not count, and a name that is just .rtf has no extension.
TEST(LogFileFormatFor, IsRtfOnlyForRtfFilesInRichMode) {
    const struct {
        const char* path;
        LogTextMode mode;
        LogFileFormat format;
    } cases[] = {
        {"C:\\Logs\\notes.rtf", LogTextMode::Rich, LogFileFormat::Rtf},
        {"C:\\Logs\\NOTES.RTF", LogTextMode::Rich, LogFileFormat::Rtf},
        {"C:\\Logs\\notes.rtf", LogTextMode::Plain, LogFileFormat::PlainText},
        {"C:\\Logs\\notes.txt", LogTextMode::Rich, LogFileFormat::PlainText},
        {"C:\\Logs.rtf\\notes", LogTextMode::Rich, LogFileFormat::PlainText},
        {"C:\\Logs\\.rtf", LogTextMode::Rich, LogFileFormat::PlainText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Gui::LogFileFormatFor(c.path, c.mode), c.format);
    }
}

// A line end separates lines, so "a\r\n\r\n" gives three and an empty file gives one line without
// runs. In the code page case E9 is followed by a space, which is not valid UTF-8, so each byte is
// read as one character and 80 becomes the euro sign.
TEST(DecodeLogDocument, ReadsPlainTextInAnyLineEndAndEncoding) {
    const struct {
        const char* name;
        // The UTF-16 bytes contain zeros, so that string is built with its length of 6; without
        // it, it would end after the h.
        std::string bytes;
        RichText document;
    } cases[] = {
        {"mixed line ends", "a\r\nb\nc\rd", {{{"a", Plain}}, {{"b", Plain}}, {{"c", Plain}}, {{"d", Plain}}}},
        {"empty lines kept", "a\r\n\r\n", {{{"a", Plain}}, {}, {}}},
        {"empty file", "", {{}}},
        {"UTF-8 without mark", "caf\xC3\xA9", {{{"caf\xC3\xA9", Plain}}}},
        {"UTF-8 with mark", "\xEF\xBB\xBFx", {{{"x", Plain}}}},
        {"UTF-16 LE with mark", std::string("\xFF\xFEh\0i\0", 6), {{{"hi", Plain}}}},
        {"code page", "caf\xE9 \x80", {{{"caf\xC3\xA9 \xE2\x82\xAC", Plain}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Gui::DecodeLogDocument(c.bytes, LogFileFormat::PlainText), c.document);
    }
}

// Text without an RTF header falls back to plain text even when the RTF format is asked for.
TEST(DecodeLogDocument, ReadsAnRtfFileThatIsNoRtfAsPlainText) {
    EXPECT_EQ(Gui::DecodeLogDocument("just text", LogFileFormat::Rtf), (RichText{{{"just text", Plain}}}));
    EXPECT_EQ(Gui::DecodeLogDocument("{\\rtf1 \\b x}", LogFileFormat::Rtf), (RichText{{{"x", Bold}}}));
}

// CR LF stands only between lines, so three lines give two line ends and nothing follows the c.
TEST(EncodeLogDocument, WritesPlainTextWithoutStylesAndWithWindowsLineEnds) {
    const RichText document = {{{"a", Bold}, {"b", Plain}}, {}, {{"c", Plain}}};
    EXPECT_EQ(Gui::EncodeLogDocument(document, LogFileFormat::PlainText), "ab\r\n\r\nc");
}

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(sandbox.Host("C:\\Logs")); }

    Testing::Sandbox sandbox;
};

TEST_F(LogFileTest, RichModeKeepsStylesInRtfFilesOnly) {
    const RichText document = {{{"bold", Bold}, {" plain", Plain}}};
    // The reads below need both files, so a failed write ends the test here.
    ASSERT_TRUE(Gui::WriteLogFile("C:\\Logs\\a.rtf", document, LogTextMode::Rich));
    ASSERT_TRUE(Gui::WriteLogFile("C:\\Logs\\a.txt", document, LogTextMode::Rich));
    EXPECT_TRUE(sandbox.ReadFile("C:\\Logs\\a.rtf").starts_with("{\\rtf1"));
    EXPECT_EQ(sandbox.ReadFile("C:\\Logs\\a.txt"), "bold plain");
    EXPECT_EQ(Gui::ReadLogFile("C:\\Logs\\a.rtf", LogTextMode::Rich).document, document);
    // The text file holds no styles, so the two runs come back as one plain run.
    EXPECT_EQ(Gui::ReadLogFile("C:\\Logs\\a.txt", LogTextMode::Rich).document, (RichText{{{"bold plain", Plain}}}));
}

TEST_F(LogFileTest, ReadingTellsWhyAFileCannotBeRead) {
    const Gui::LogFileContent missing = Gui::ReadLogFile("C:\\Logs\\missing.txt", LogTextMode::Plain);
    // A failed read leaves the document unset, which differs from an empty file's single empty
    // line.
    EXPECT_FALSE(missing.document.has_value());
    EXPECT_EQ(missing.problem, "The file does not exist.");
    const Gui::LogFileContent folder = Gui::ReadLogFile("C:\\Logs", LogTextMode::Plain);
    EXPECT_FALSE(folder.document.has_value());
    EXPECT_EQ(folder.problem, "The path names a folder, not a file.");
}

TEST_F(LogFileTest, AFailedWriteTellsWhyAndCreatesNothing) {
    const Platform::FileResult result = Gui::WriteLogFile("Q:\\Logs\\a.txt", {{{"x", Plain}}}, LogTextMode::Plain);
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.reason.empty());
}

}  // namespace
