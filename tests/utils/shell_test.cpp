/*
 * Checks, on systems other than Windows, that ShellOpen passes its target to xdg-open. A fake
 * handler records what it receives; Windows paths must arrive as host paths and web addresses
 * unchanged.
 */
#include "utils/shell.h"

#include <gtest/gtest.h>

#include "support/fake_handlers.h"
#include "support/sandbox.h"

#ifndef _WIN32

namespace {

TEST(ShellOpen, HandsDocumentsFoldersAndAddressesToTheDesktopHandler) {
    Testing::Sandbox sandbox;
    Testing::FakeHandlers handlers(sandbox);
    sandbox.WriteFile("C:\\Docs\\Read me.pdf", "%PDF");
    const struct {
        std::string target;
        std::string received;
    } cases[] = {
        {"C:\\Docs\\Read me.pdf", sandbox.Host("C:\\Docs\\Read me.pdf").string()},
        {"C:\\Docs", sandbox.Host("C:\\Docs").string()},
        {"https://www.quillfen.example/support?a=1&b=2", "https://www.quillfen.example/support?a=1&b=2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        ASSERT_TRUE(Utils::ShellOpen(c.target));
        const auto record = handlers.WaitForRecord("xdg-open");
        ASSERT_TRUE(record);
        // The whole target must stand in a single pair of brackets, so a blank in a file name or
        // an & in an address has not split it.
        EXPECT_TRUE(record->ends_with("\n[" + c.received + "]\n")) << *record;
        // Without this the next case could be given the record of this one.
        handlers.Forget("xdg-open");
    }
}

TEST(ShellOpen, AMissingHandlerIsReported) {
    Testing::Sandbox sandbox;
    Testing::FakeHandlers handlers(sandbox);
    handlers.Remove("xdg-open");
    const auto opened = Utils::ShellOpen("https://www.quillfen.example/");
    EXPECT_FALSE(opened);
    EXPECT_NE(opened.reason.find("xdg-open"), std::string::npos);
}

}  // namespace

#endif  // _WIN32
