/*
 * Checks the program's folder, path and window title, the paths inside a sandboxed C: drive.
 */
#include "utils/application.h"

#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace {

TEST(Application, ExecutableLivesInTheHomeFolder) {
    const Testing::Sandbox sandbox;
    EXPECT_EQ(Utils::ExecutableFolder(), "C:\\Corvane");
    // rfind from position 0 is a test for a prefix; the next line requires a file name after it.
    EXPECT_EQ(Utils::ExecutablePath().rfind("C:\\Corvane\\", 0), 0u);
    EXPECT_GT(Utils::ExecutablePath().size(), std::string("C:\\Corvane\\").size());
}

// The blank before the extra text goes away with it.
TEST(Application, TitleNamesMakerProductExtraAndVersion) {
    EXPECT_EQ(Utils::ApplicationTitle(""), "Quillfen - Corvane - " CORVANE_TEST_VERSION);
    EXPECT_EQ(Utils::ApplicationTitle("x"), "Quillfen - Corvane x - " CORVANE_TEST_VERSION);
    EXPECT_EQ(Utils::ApplicationTitle("North Sea"), "Quillfen - Corvane North Sea - " CORVANE_TEST_VERSION);
}

}  // namespace
