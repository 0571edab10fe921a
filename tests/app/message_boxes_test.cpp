/*
 * Pins the exact text of two file messages: a headline, the path indented by four blanks between
 * blank lines, and the reason as given.
 */
#include "app/message_boxes.h"

#include <gtest/gtest.h>

namespace {

TEST(FileProblemTexts, SetTheFileApartWithBlankLinesAndAnIndent) {
    EXPECT_EQ(App::UnableToOpenText("C:\\Logs\\a.log", "The file does not exist."),
              "Unable to open file:\n\n    C:\\Logs\\a.log\n\nThe file does not exist.");
    EXPECT_EQ(App::UnableToSaveText("C:\\Logs\\a.log", "Permission denied"),
              "Unable to save file:\n\n    C:\\Logs\\a.log\n\nPermission denied");
}

}  // namespace
