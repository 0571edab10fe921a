/*
 * Compares a result with a reference file byte by byte and, when they differ, reports the first
 * differing line. Equal bytes return at once. Otherwise the result is saved beside the reference,
 * and both texts are walked in step, one line at a time, with their line ends made visible.
 */
#include "support/golden.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Testing {
namespace {

// Returns the line at position and moves position past it. At the end of the text it returns an
// empty string, while a blank line still shows its \n, so a missing line and a blank one differ.
std::string VisibleLine(const std::string& text, std::size_t& position) {
    std::size_t end = text.find('\n', position);
    std::string line = text.substr(position, end == std::string::npos ? std::string::npos : end + 1 - position);
    position = end == std::string::npos ? text.size() : end + 1;
    std::string shown;
    for (char c : line) {
        if (c == '\r')
            shown += "\\r";
        else if (c == '\n')
            shown += "\\n";
        else
            shown += c;
    }
    return shown;
}

}  // namespace

std::string TestDataPath(const std::string& relativePath) { return std::string(CORVANE_TEST_DATA) + "/" + relativePath; }

// Read as binary so that line ends stay as stored. A file that cannot be opened reads as empty.
std::string ReadTestData(const std::string& relativePath) {
    std::ifstream in(TestDataPath(relativePath), std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

void ExpectMatchesGolden(const std::string& actualBytes, const std::string& goldenRelativePath) {
    const std::string expected = ReadTestData(goldenRelativePath);
    if (expected == actualBytes) return;
    const std::string actualPath = TestDataPath(goldenRelativePath) + ".actual";
    std::ofstream(actualPath, std::ios::binary) << actualBytes;
    std::size_t expectedAt = 0, actualAt = 0;
    for (int line = 1;; ++line) {
        const std::string want = VisibleLine(expected, expectedAt);
        const std::string got = VisibleLine(actualBytes, actualAt);
        if (want != got) {
            ADD_FAILURE() << goldenRelativePath << " differs at line " << line << "\n  expected: " << want
                          << "\n  actual:   " << got << "\n  whole actual file: " << actualPath;
            return;
        }
    }
}

}  // namespace Testing
