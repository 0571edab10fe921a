/*
 * Checks the text form of a release against values written out by hand. One release is described
 * twice, as the struct from Release() and as PublishedText, so writer and reader are each held to
 * a fixed text and not just to each other. The package tests splice three extra lines into that
 * text, and the refusal cases break one key at a time and expect an exact sentence back. The last
 * tests cover the helpers around the text: file names taken from addresses, version order, and the
 * addresses of the information file and its signature.
 */
#include "update/update_info.h"

#include <gtest/gtest.h>

#include "update/update_location.h"

namespace {

// Joined into PublishedText below, so it has to stay above it: objects at namespace scope in one
// file are initialised in the order they are defined. It is in lower case, the form the reader
// gives back.
const std::string Sha = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

// Has to agree with PublishedText field by field; change both together. The empty string among the
// WhatsNew lines is deliberate test data: it becomes "Lines_2=" and shows that an empty line in
// the middle survives and does not end the list.
Update::UpdateInfo Release() {
    return {.Product = "Corvane",
            .Version = "1.27",
            .ReleaseDate = "2026-12-16",
            .SetupAddress = "https://www.quillfen.example/media/software/corvane/corvane_setup_1.27.exe",
            .SetupSize = 48213504,
            .SetupSha256 = Sha,
            .DebianPackage = std::nullopt,
            .WhatsNew = {"Version: 1.27", "Faster generation.", "", "Version: 1.26", "Kestrin keys kept."}};
}

// The text the maker publishes, written out by hand.
const std::string PublishedText =
    "[UPDATE]\r\n"
    "Product=Corvane\r\n"
    "Version=1.27\r\n"
    "ReleaseDate=2026-12-16\r\n"
    "SetupAddress=https://www.quillfen.example/media/software/corvane/corvane_setup_1.27.exe\r\n"
    "SetupSize=48213504\r\n"
    "SetupSha256=" + Sha + "\r\n"
    "\r\n"
    "[WHATSNEW]\r\n"
    "Lines_Count=5\r\n"
    "Lines_0=Version: 1.27\r\n"
    "Lines_1=Faster generation.\r\n"
    "Lines_2=\r\n"
    "Lines_3=Version: 1.26\r\n"
    "Lines_4=Kestrin keys kept.\r\n"
    "\r\n";

// Like Sha, this and the address below are joined into PackageLines during initialisation, so they
// must be defined before it.
const std::string PackageSha = "2c26b46b68ffc68ff99b453c1d30413413422d706483bfa0f98a5e886266e7ae";
const std::string PackageAddress = "https://www.quillfen.example/media/software/corvane/corvane_1.27_amd64.deb";

// Built from Release() so that the package is the sole difference between the two, which lets the
// tests compare the remaining fields with Release().
Update::UpdateInfo ReleaseWithPackage() {
    Update::UpdateInfo release = Release();
    release.DebianPackage = Update::Download{PackageAddress, 21037056, PackageSha};
    return release;
}

// The three lines a release with a Debian package adds to today's text.
const std::string PackageLines = "DebianPackageAddress=" + PackageAddress + "\r\n"
                                 "DebianPackageSize=21037056\r\n"
                                 "DebianPackageSha256=" + PackageSha + "\r\n";

// Leaves DebianPackage out of the comparison on purpose: readings with a package are also compared
// with Release(), and those tests look at the package themselves. EXPECT rather than ASSERT lets
// one run report all the fields that differ.
void ExpectSame(const Update::UpdateInfo& actual, const Update::UpdateInfo& expected) {
    EXPECT_EQ(actual.Product, expected.Product);
    EXPECT_EQ(actual.Version, expected.Version);
    EXPECT_EQ(actual.ReleaseDate, expected.ReleaseDate);
    EXPECT_EQ(actual.SetupAddress, expected.SetupAddress);
    EXPECT_EQ(actual.SetupSize, expected.SetupSize);
    EXPECT_EQ(actual.SetupSha256, expected.SetupSha256);
    EXPECT_EQ(actual.WhatsNew, expected.WhatsNew);
}

// Writing and reading are checked separately against the same literal text. A mere round trip
// would still pass if both sides shared a mistake, such as a misspelt key.
TEST(UpdateInfo, IsWrittenAsThePublishedTextAndReadBack) {
    EXPECT_EQ(Update::UpdateInfoText(Release()), PublishedText);
    const Update::UpdateInfoReading reading = Update::ParseUpdateInfo(PublishedText);
    ASSERT_TRUE(reading.Info) << reading.Problem;
    ExpectSame(*reading.Info, Release());
}

TEST(UpdateInfo, ADebianPackageIsThreeKeysAfterTheSetupProgramsAndIsReadBack) {
    std::string expected = PublishedText;
    // The match begins at the line end that closes the SetupSha256 line. Adding 2 steps past it,
    // so the package lines land after the setup keys and before the blank line that separates the
    // sections.
    expected.insert(expected.find("\r\n\r\n[WHATSNEW]") + 2, PackageLines);
    EXPECT_EQ(Update::UpdateInfoText(ReleaseWithPackage()), expected);
    const Update::UpdateInfoReading reading = Update::ParseUpdateInfo(expected);
    ASSERT_TRUE(reading.Info) << reading.Problem;
    ExpectSame(*reading.Info, Release());
    ASSERT_TRUE(reading.Info->DebianPackage);
    EXPECT_EQ(reading.Info->DebianPackage->Address, PackageAddress);
    EXPECT_EQ(reading.Info->DebianPackage->Size, 21037056u);
    EXPECT_EQ(reading.Info->DebianPackage->Sha256, PackageSha);
    EXPECT_FALSE(Update::ParseUpdateInfo(PublishedText).Info->DebianPackage) << "today's file names no package";
}

// The versions before the Debian package look up the keys they know by name,
// in the same reading step as today: a file that also names a package gives
// them what today's file gives, whatever its new keys hold.
TEST(UpdateInfo, AFileWithAPackageReadsAsTodaysFileForTheSetupProgram) {
    std::string withPackage = PublishedText;
    // Puts the new keys in the middle of the setup program's keys, ahead of SetupSize, unlike the
    // writer, which puts them last. The setup values must come out the same, so the reader may not
    // depend on the order of the keys.
    withPackage.insert(withPackage.find("SetupSize="), PackageLines);
    const Update::UpdateInfoReading reading = Update::ParseUpdateInfo(withPackage);
    ASSERT_TRUE(reading.Info) << reading.Problem;
    ExpectSame(*reading.Info, Release());
    const std::optional<Update::Download> setup = Update::DownloadFor(*reading.Info, Update::UpdateSystem::Windows);
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->Address, Release().SetupAddress);
    EXPECT_EQ(setup->Size, Release().SetupSize);
    EXPECT_EQ(setup->Sha256, Sha);
}

// Uses a release that has both downloads, so a mix-up between the systems shows as a wrong
// address.
TEST(DownloadFor, EachSystemGetsItsOwnDownloadAndLinuxNoSetupProgram) {
    const Update::UpdateInfo both = ReleaseWithPackage();
    EXPECT_EQ(Update::DownloadFor(both, Update::UpdateSystem::Windows)->Address, Release().SetupAddress);
    EXPECT_EQ(Update::DownloadFor(both, Update::UpdateSystem::Linux)->Address, PackageAddress);
    EXPECT_EQ(Update::DownloadFor(both, Update::UpdateSystem::Linux)->Sha256, PackageSha);
    EXPECT_EQ(Update::DownloadFor(both, Update::UpdateSystem::Linux)->Size, 21037056u);
    // Without a package, Linux gets an empty result and must not fall back to the setup program,
    // although the release does have one.
    EXPECT_FALSE(Update::DownloadFor(Release(), Update::UpdateSystem::Linux));
#ifdef _WIN32
    EXPECT_EQ(Update::ThisSystem, Update::UpdateSystem::Windows);
#else
    EXPECT_EQ(Update::ThisSystem, Update::UpdateSystem::Linux);
#endif
}

// Covers what the reader tolerates: a lower-case section name, keys in mixed case, bare line
// feeds, an upper-case HTTPS scheme, a version with four fields and a size of 0. A text with no
// WHATSNEW section is accepted too and gives an empty list.
TEST(UpdateInfo, KeysInAnyLetterCaseAndUpperCaseChecksumsAreRead) {
    std::string text = "[update]\nproduct=Corvane\nVERSION=2.5.0.0\nReleaseDate=2027-01-31\n"
                       "SetupAddress=HTTPS://mirror.example/setup.exe\nSetupSize=0\nSetupSha256=" + Sha + "\n";
    // Swaps in the same checksum in upper case. The comparison with Sha below then shows that the
    // reader turns it into lower case, so later comparisons with a computed digest need not care
    // about case.
    text.replace(text.find(Sha), Sha.size(), "9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08");
    const Update::UpdateInfoReading reading = Update::ParseUpdateInfo(text);
    ASSERT_TRUE(reading.Info) << reading.Problem;
    EXPECT_EQ(reading.Info->Version, "2.5.0.0");
    EXPECT_EQ(reading.Info->SetupSize, 0u);
    EXPECT_EQ(reading.Info->SetupSha256, Sha);
    EXPECT_TRUE(reading.Info->WhatsNew.empty());
}

// One way to spoil a good text and the sentence the reader must answer with. An empty value
// differs from nullptr: it keeps the line, as in "Version=", with nothing after the equals sign.
struct Refusal {
    const char* key;
    const char* value;  // nullptr: the key is left out
    const char* problem;
};

class RefusedUpdateInfo : public ::testing::TestWithParam<Refusal> {};

// Starts from a text that has all the keys, including the package's, so that any of them can be
// spoiled and the one change is the sole reason for the refusal.
TEST_P(RefusedUpdateInfo, NamesWhatIsWrong) {
    const Refusal& r = GetParam();
    Update::UpdateInfo release = ReleaseWithPackage();
    std::string text = Update::UpdateInfoText(release);
    const std::string key = std::string(r.key) + "=";
    const std::size_t start = text.find(key);
    // Takes in the line end, so the range is a whole line. For Version it is "Version=1.27" and
    // its line end, 14 characters, which become "Version=1..2" and a line end, or vanish without
    // leaving a blank line. A key that is not in the text would make start npos, so each case must
    // name a key the writer puts out.
    const std::size_t end = text.find("\r\n", start) + 2;
    text.replace(start, end - start, r.value ? key + r.value + "\r\n" : "");
    const Update::UpdateInfoReading reading = Update::ParseUpdateInfo(text);
    EXPECT_FALSE(reading.Info);
    EXPECT_EQ(reading.Problem, r.problem);
}

// Some cases look right at first glance. "2026-02-30" has the shape of a date but is no day in the
// calendar, and 99999999999999999999 is all digits but exceeds the largest 64-bit number, about
// 1.8e19. Leaving out one package key refuses the whole text, whereas PublishedText, which has
// none of the three, is accepted. A missing SetupSize shares its sentence with a malformed one; an
// empty DebianPackageSize has its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedUpdateInfo,
    ::testing::Values(
        Refusal{"Product", nullptr, "It has no Product."}, Refusal{"Version", "", "It has no Version."},
        Refusal{"SetupSha256", nullptr, "It has no SetupSha256."},
        Refusal{"Version", "1.2a", "Its version \"1.2a\" is not a version number."},
        Refusal{"Version", "1..2", "Its version \"1..2\" is not a version number."},
        Refusal{"ReleaseDate", "16/12/2026", "Its release date \"16/12/2026\" is not a date."},
        Refusal{"ReleaseDate", "2026-02-30", "Its release date \"2026-02-30\" is not a date."},
        Refusal{"SetupAddress", "http://www.quillfen.example/corvane_setup.exe",
                "The setup program's address does not use HTTPS."},
        Refusal{"SetupAddress", "https://www.quillfen.example", "The setup program's address names no file."},
        Refusal{"SetupAddress", "https://www.quillfen.example/files/", "The setup program's address names no file."},
        Refusal{"SetupAddress", "https://x.example/setup.exe?v=2", "The setup program's address names no file."},
        Refusal{"SetupAddress", "https://x.example/..", "The setup program's address names no file."},
        Refusal{"SetupSize", nullptr, "It has no valid SetupSize."},
        Refusal{"SetupSize", "-1", "It has no valid SetupSize."},
        Refusal{"SetupSize", "99999999999999999999", "It has no valid SetupSize."},
        Refusal{"SetupSha256", "abc", "Its SetupSha256 is not 64 hexadecimal digits."},
        Refusal{"SetupSha256", "g86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08",
                "Its SetupSha256 is not 64 hexadecimal digits."},
        Refusal{"DebianPackageAddress", nullptr, "It has no DebianPackageAddress."},
        Refusal{"DebianPackageSize", "", "It has no DebianPackageSize."},
        Refusal{"DebianPackageSha256", nullptr, "It has no DebianPackageSha256."},
        Refusal{"DebianPackageAddress", "http://www.quillfen.example/corvane_1.27_amd64.deb",
                "The Debian package's address does not use HTTPS."},
        Refusal{"DebianPackageAddress", "https://www.quillfen.example/corvane_1.27_amd64.exe",
                "The Debian package's address names no .deb file."},
        Refusal{"DebianPackageAddress", "https://www.quillfen.example/", "The Debian package's address names no .deb file."},
        Refusal{"DebianPackageSize", "21 MB", "It has no valid DebianPackageSize."},
        Refusal{"DebianPackageSha256", "2c26b46b", "Its DebianPackageSha256 is not 64 hexadecimal digits."}));

TEST(UpdateInfo, AWhatsNewListEndsAtItsFirstMissingLine) {
    const std::string text = Update::UpdateInfoText(Release());
    std::string gap = text;
    // Removes the 10 characters of "Lines_2=" and its line end. Lines_Count still says 5, and
    // Lines_3 and Lines_4 are still there, yet just the two lines before the gap are kept.
    gap.replace(gap.find("Lines_2=\r\n"), 10, "");
    const Update::UpdateInfoReading reading = Update::ParseUpdateInfo(gap);
    ASSERT_TRUE(reading.Info);
    EXPECT_EQ(reading.Info->WhatsNew, (std::vector<std::string>{"Version: 1.27", "Faster generation."}));
}

TEST(SetupFileName, IsTheAddresssLastPart) {
    EXPECT_EQ(Update::SetupFileName("https://h.example/a/b/corvane_setup-1.27.exe"), "corvane_setup-1.27.exe");
    // An encoded slash in the last part gives an empty name; it is neither decoded nor passed on
    // as it stands. An empty name is also the answer for text that is no address.
    EXPECT_EQ(Update::SetupFileName("https://h.example/a/b%2Fc.exe"), "");
    EXPECT_EQ(Update::SetupFileName("no address"), "");
}

TEST(IsNewerVersion, ComparesTheFieldsAsNumbers) {
    struct Case {
        const char* offered;
        const char* running;
        bool newer;
    };
    for (const Case& c : {Case{"1.26", "1.25", true}, Case{"1.25", "1.25", false}, Case{"1.25.0.0", "1.25", false},
                          Case{"1.25.0.1", "1.25", true}, Case{"1.3", "1.25", false}, Case{"2.0", "1.25", true},
                          Case{"1.100", "1.25", true}, Case{"0.99", "1.25", false}}) {
        SCOPED_TRACE(std::string(c.offered) + " against " + c.running);
        EXPECT_EQ(Update::IsNewerVersion(c.offered, c.running), c.newer);
    }
}

// The folder is the product name in lower case, but the file keeps the name's own case, which
// matters on servers that tell them apart. A base address ending in a slash must not give a double
// one.
TEST(UpdateLocation, TheInformationFileLivesUnderTheProductsFolder) {
    EXPECT_EQ(Update::UpdateInformationAddress("https://www.quillfen.example", "Corvane"),
              "https://www.quillfen.example/media/software/corvane/Corvane.inf");
    EXPECT_EQ(Update::UpdateInformationAddress("https://127.0.0.1:8443/", "Corvane"),
              "https://127.0.0.1:8443/media/software/corvane/Corvane.inf");
    EXPECT_EQ(Update::SignatureAddress("https://h.example/media/software/corvane/Corvane.inf"),
              "https://h.example/media/software/corvane/Corvane.inf.sig");
}

}  // namespace
