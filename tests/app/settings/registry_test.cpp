/*
 * Looks up program folders in the registry of a Wine prefix that each test supplies, and expects
 * an empty string whenever the key, the value or the whole registry is absent.
 */
#include "app/settings/registry.h"

#include <gtest/gtest.h>

#include "app/wine_prefix.h"

namespace {

TEST(Registry, ReadsTheInstallersFolderOfAProgram) {
    // Kestrin is added by hand because its key must exist with a Version but without a folder.
    const std::string systemReg =
        Testing::WinePrefix::SystemReg({{"Lumbra", "D:\\Programs\\Lumbra"}, {"Hollin", "C:\\Tools\\Hollin 2"}}) +
        "[Software\\\\Quillfen\\\\Kestrin] 1765872000\n\"Version\"=\"3.1\"\n\n";
    const Testing::WinePrefix prefix(systemReg);
    const struct {
        const char* program;
        const char* installedPath;
    } cases[] = {
        {"Lumbra", "D:\\Programs\\Lumbra"},
        {"Hollin", "C:\\Tools\\Hollin 2"},
        {"Kestrin", ""},  // key without the value
        {"Tessaly", ""},  // no key
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(App::Registry().InstalledPathOf(c.program), c.installedPath);
    }
}

TEST(Registry, APrefixWithoutRegistryGivesNothing) {
    const Testing::WinePrefix prefix;
    EXPECT_EQ(App::Registry().InstalledPathOf("Lumbra"), "");
}

}  // namespace
