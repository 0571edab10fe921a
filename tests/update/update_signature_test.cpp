#include "update/update_signature.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "update/downloaded_setup.h"
#include "update/sha256.h"
#include "update/signing_key.h"
#include "support/sandbox.h"

namespace {

const std::string Information = "[UPDATE]\r\nProduct=Corvane\r\nVersion=1.27\r\n\r\n";

TEST(UpdateSignature, IsAcceptedFromEitherTrustedKeySoThatAKeyCanBeRotated) {
    const Testing::SigningKey oldKey, newKey;
    const std::vector<App::Ed25519PublicKey> trusted{oldKey.PublicKey(), newKey.PublicKey()};
    EXPECT_TRUE(App::IsSignedByOneOf(Information, oldKey.Sign(Information), trusted));
    EXPECT_TRUE(App::IsSignedByOneOf(Information, newKey.Sign(Information), trusted));
}

TEST(UpdateSignature, IsRefusedFromAnotherKeyOrOverOtherBytes) {
    const Testing::SigningKey maker, stranger;
    const std::vector<App::Ed25519PublicKey> trusted{maker.PublicKey()};
    const std::string signature = maker.Sign(Information);
    EXPECT_FALSE(App::IsSignedByOneOf(Information, stranger.Sign(Information), trusted));
    std::string tampered = Information;
    tampered[tampered.find("1.27") + 3] = '8';
    EXPECT_FALSE(App::IsSignedByOneOf(tampered, signature, trusted));
    // The signature covers the exact bytes: even line ends count.
    EXPECT_FALSE(App::IsSignedByOneOf("[UPDATE]\nProduct=Corvane\nVersion=1.27\n\n", signature, trusted));
    EXPECT_FALSE(App::IsSignedByOneOf(Information, signature, {}));
}

TEST(UpdateSignature, AMissingOrMalformedSignatureIsNotValid) {
    const Testing::SigningKey maker;
    const std::vector<App::Ed25519PublicKey> trusted{maker.PublicKey()};
    const std::string signature = maker.Sign(Information);
    EXPECT_FALSE(App::IsSignedByOneOf(Information, "", trusted));
    EXPECT_FALSE(App::IsSignedByOneOf(Information, signature.substr(0, 63), trusted));
    EXPECT_FALSE(App::IsSignedByOneOf(Information, signature + "x", trusted));
    EXPECT_FALSE(App::IsSignedByOneOf(Information, std::string(64, '\0'), trusted));
}

TEST(Sha256, GivesTheStandardDigests) {
    EXPECT_EQ(App::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(App::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

class DownloadedSetup : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& bytes) const {
        const auto file = sandbox.Drive('D') / "corvane_setup.exe";
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    App::UpdateInfo Published(const std::string& bytes) const {
        App::UpdateInfo info;
        info.SetupSize = bytes.size();
        info.SetupSha256 = App::Sha256Hex(bytes);
        return info;
    }

    Testing::Sandbox sandbox;
    // Larger than one read, so that the file is hashed in pieces.
    const std::string setup = std::string(200 * 1024, 'M') + "setup";
};

TEST_F(DownloadedSetup, ThePublishedFileIsAcceptedAndKept) {
    const auto file = Write(setup);
    EXPECT_EQ(App::Sha256HexOfFile(file), App::Sha256Hex(setup));
    EXPECT_FALSE(App::CheckDownloadedSetup(file, Published(setup)));
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(DownloadedSetup, AnotherSizeIsRefusedAndTheFileDeleted) {
    const auto file = Write(setup.substr(0, setup.size() - 1));
    const auto failure = App::CheckDownloadedSetup(file, Published(setup));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->StatusCode, App::scSetupRejected);
    EXPECT_EQ(failure->ErrorCode, App::ecSizeMismatch);
    EXPECT_EQ(failure->Text, "The downloaded \"corvane_setup.exe\" does not have the published size and was deleted");
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(DownloadedSetup, TheSameSizeWithOtherBytesIsRefusedAndTheFileDeleted) {
    std::string tampered = setup;
    tampered[1000] = 'X';
    const auto file = Write(tampered);
    const auto failure = App::CheckDownloadedSetup(file, Published(setup));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->StatusCode, App::scSetupRejected);
    EXPECT_EQ(failure->ErrorCode, App::ecChecksumMismatch);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(DownloadedSetup, AMissingFileIsRefused) {
    const auto failure = App::CheckDownloadedSetup(sandbox.Drive('D') / "gone_setup.exe", Published(setup));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->ErrorCode, App::ecSizeMismatch);
}

TEST(Sha256HexOfFile, IsEmptyForAFileThatCannotBeRead) {
    EXPECT_FALSE(App::Sha256HexOfFile("/nonexistent/corvane_setup.exe"));
}

}  // namespace
