/*
 * Checks the version record that the program carries about itself: its texts by key, and the fixed
 * numbers laid out as in a Windows version resource.
 */
#include "utils/version_info.h"

#include <gtest/gtest.h>

#include "utils/version.h"

namespace {

TEST(VersionInfo, TextsAreTheBuildsInTheRecordsKeyOrder) {
    const Utils::VersionInfo info;
    EXPECT_EQ(info.Text(Utils::VersionKey::ProductName), "Corvane");
    EXPECT_EQ(info.ProductVersion(), Utils::ProductVersion());
    EXPECT_EQ(info.LegalText(), "2020 Quillfen");
    EXPECT_EQ(info.Text(Utils::VersionKey::CompanyName), "Quillfen");
    EXPECT_EQ(info.Text(Utils::VersionKey::Comments), "");
    EXPECT_EQ(info.LastError(), 0);

    // Listed by the numeric value of VersionKey. The loop runs to VersionKeyCount, so a new key
    // needs its name here at the same position.
    const char* expectedKeys[] = {"ProductName",  "ProductVersion", "OriginalFilename", "FileDescription",
                                  "FileVersion",  "CompanyName",    "LegalCopyright",   "LegalTrademarks",
                                  "InternalName", "PrivateBuild",   "SpecialBuild",     "Comments"};
    for (std::size_t i = 0; i < Utils::VersionKeyCount; ++i)
        EXPECT_STREQ(Utils::VersionKeyName(static_cast<Utils::VersionKey>(i)), expectedKeys[i]);
}

TEST(VersionInfo, FixedRecordCarriesMajorAndMinorAsAVersionResourceDoes) {
    const Utils::VersionInfo info;
    EXPECT_EQ(info.Fixed().Signature, 0xFEEF04BDu);
    // Major is in the upper 16 bits and minor in the lower: 1.25 would be 0x00010019. The lower
    // half of the version stays 0.
    EXPECT_EQ(info.Fixed().ProductVersionMS, (CORVANE_TEST_VERSION_MAJOR << 16) | CORVANE_TEST_VERSION_MINOR);
    EXPECT_EQ(info.Fixed().FileVersionMS, info.Fixed().ProductVersionMS);
    EXPECT_EQ(info.Fixed().ProductVersionLS, 0u);
    EXPECT_EQ(info.Language(), 0x0409);
    EXPECT_EQ(info.CodePage(), 0x04B0);
}

}  // namespace
