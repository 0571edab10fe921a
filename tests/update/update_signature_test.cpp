/*
 * Checks the barriers between a download and its use: the signature over the information text,
 * then the size and SHA-256 of the downloaded file. Signatures come from key pairs generated on
 * the spot, and the trusted list is passed in, so no fixed key is needed. The file tests write
 * real files into a sandbox and look at what is left on disk, because a refused download must also
 * be deleted. The last part checks which leftover folders of earlier updates are cleared away.
 */
#include "update/update_signature.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "update/downloaded_setup.h"
#include "update/sha256.h"
#include "update/signing_key.h"
#include "support/sandbox.h"

namespace {

// The line ends are part of the signed data; a test below signs this text and then offers the same
// lines with bare line feeds.
const std::string Information = "[UPDATE]\r\nProduct=Corvane\r\nVersion=1.27\r\n\r\n";

// Signs with the first and with the second key of the list, so a check that stopped after the
// first trusted key would fail here.
TEST(UpdateSignature, IsAcceptedFromEitherTrustedKeySoThatAKeyCanBeRotated) {
    const Testing::SigningKey oldKey, newKey;
    const std::vector<Update::Ed25519PublicKey> trusted{oldKey.PublicKey(), newKey.PublicKey()};
    EXPECT_TRUE(Update::IsSignedByOneOf(Information, oldKey.Sign(Information), trusted));
    EXPECT_TRUE(Update::IsSignedByOneOf(Information, newKey.Sign(Information), trusted));
}

TEST(UpdateSignature, IsRefusedFromAnotherKeyOrOverOtherBytes) {
    const Testing::SigningKey maker, stranger;
    const std::vector<Update::Ed25519PublicKey> trusted{maker.PublicKey()};
    const std::string signature = maker.Sign(Information);
    EXPECT_FALSE(Update::IsSignedByOneOf(Information, stranger.Sign(Information), trusted));
    std::string tampered = Information;
    // Three characters past the start of "1.27" is its 7, so the text now says 1.28 at the same
    // length. One changed byte must be enough to void the signature.
    tampered[tampered.find("1.27") + 3] = '8';
    EXPECT_FALSE(Update::IsSignedByOneOf(tampered, signature, trusted));
    // The signature covers the exact bytes: even line ends count.
    EXPECT_FALSE(Update::IsSignedByOneOf("[UPDATE]\nProduct=Corvane\nVersion=1.27\n\n", signature, trusted));
    // A good signature counts for nothing when no key is trusted: an empty list accepts nothing.
    EXPECT_FALSE(Update::IsSignedByOneOf(Information, signature, {}));
}

// The lengths 0, 63 and 65 are wrong for Ed25519, whose signatures have 64 bytes. The last case
// has the right length but holds zeros, so it has to fail in the verification itself.
TEST(UpdateSignature, AMissingOrMalformedSignatureIsNotValid) {
    const Testing::SigningKey maker;
    const std::vector<Update::Ed25519PublicKey> trusted{maker.PublicKey()};
    const std::string signature = maker.Sign(Information);
    EXPECT_FALSE(Update::IsSignedByOneOf(Information, "", trusted));
    EXPECT_FALSE(Update::IsSignedByOneOf(Information, signature.substr(0, 63), trusted));
    EXPECT_FALSE(Update::IsSignedByOneOf(Information, signature + "x", trusted));
    EXPECT_FALSE(Update::IsSignedByOneOf(Information, std::string(64, '\0'), trusted));
}

// Ties Sha256Hex to known digests first, since the file tests below use it to work out the
// checksum they expect.
TEST(Sha256, GivesTheStandardDigests) {
    EXPECT_EQ(Update::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Update::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// Write puts a file on disk and Published describes the download that was promised; a test makes
// the two differ to provoke a refusal. Each test gets a fresh fixture, so a file deleted in one
// cannot affect another.
class DownloadedSetup : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& bytes) const {
        const auto file = sandbox.Drive('D') / "corvane_setup.exe";
        // The unnamed stream is closed at the end of this statement, so all bytes are written
        // before a test checks the file. Binary mode stops Windows from changing line ends, which
        // would alter size and checksum.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    static Update::Download Published(const std::string& bytes) {
        return {"https://h.example/corvane_setup.exe", bytes.size(), Update::Sha256Hex(bytes)};
    }

    Testing::Sandbox sandbox;
    // Larger than one read, so that the file is hashed in pieces.
    const std::string setup = std::string(200 * 1024, 'M') + "setup";
};

TEST_F(DownloadedSetup, ThePublishedFileIsAcceptedAndKept) {
    const auto file = Write(setup);
    EXPECT_EQ(Update::Sha256HexOfFile(file), Update::Sha256Hex(setup));
    // The result is a failure, so an empty one means the file passed.
    EXPECT_FALSE(Update::CheckDownloadedSetup(file, Published(setup)));
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(DownloadedSetup, AnotherSizeIsRefusedAndTheFileDeleted) {
    // One byte short: 204804 bytes on disk against the 204805 published.
    const auto file = Write(setup.substr(0, setup.size() - 1));
    const auto failure = Update::CheckDownloadedSetup(file, Published(setup));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->StatusCode, Update::scSetupRejected);
    EXPECT_EQ(failure->ErrorCode, Update::ecSizeMismatch);
    EXPECT_EQ(failure->Text, "The downloaded \"corvane_setup.exe\" does not have the published size and was deleted");
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(DownloadedSetup, TheSameSizeWithOtherBytesIsRefusedAndTheFileDeleted) {
    std::string tampered = setup;
    // Replaces one 'M' and leaves the length alone, so the size check passes and the checksum has
    // to find the difference.
    tampered[1000] = 'X';
    const auto file = Write(tampered);
    const auto failure = Update::CheckDownloadedSetup(file, Published(setup));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->StatusCode, Update::scSetupRejected);
    EXPECT_EQ(failure->ErrorCode, Update::ecChecksumMismatch);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(DownloadedSetup, AMissingFileIsRefused) {
    const auto failure = Update::CheckDownloadedSetup(sandbox.Drive('D') / "gone_setup.exe", Published(setup));
    ASSERT_TRUE(failure);
    // A file that is not there is reported as a wrong size; callers get no separate code for it.
    EXPECT_EQ(failure->ErrorCode, Update::ecSizeMismatch);
}

TEST(RemoveEarlierSetupFolders, RemovesOnlyTheUpdatesOwnFoldersWithTheirContent) {
    const Testing::Sandbox sandbox;
    const auto temp = sandbox.Drive('D') / "Temp";
    const auto elsewhere = sandbox.Drive('D') / "Elsewhere";
    std::filesystem::create_directories(elsewhere);
    struct Entry {
        const char* name;
        enum { Folder, File, Link } kind;
        bool removed;
    };
    // A folder goes if its name is the prefix plus exactly six letters or digits. The near misses
    // have five or seven characters, a dot as the sixth, or a capital C. The last few have fitting
    // names but are a file and a link, or have another name altogether.
    const Entry entries[] = {{"corvane-update-a1B2c3", Entry::Folder, true},
                             {"corvane-update-ZZZZZZ", Entry::Folder, true},
                             {"corvane-update-a1B2c", Entry::Folder, false},
                             {"corvane-update-a1B2c3d", Entry::Folder, false},
#ifndef _WIN32  // Windows drops a final dot and ignores letter case in names
                             {"corvane-update-a1B2c.", Entry::Folder, false},
                             {"Corvane-update-a1B2c3", Entry::Folder, false},
#endif
                             {"corvane-update-f1le00", Entry::File, false},
                             {"corvane-update-l1nk00", Entry::Link, false},
                             {"notes", Entry::Folder, false}};
    std::filesystem::create_directories(temp);
    // Holds the entries that could really be created. Where the link is not permitted, error is
    // set and the entry is left out, so the test does not fail for lack of rights.
    std::vector<Entry> made;
    for (const Entry& entry : entries) {
        const auto path = temp / entry.name;
        std::error_code error;
        if (entry.kind == Entry::Folder) {
            std::filesystem::create_directories(path / "inner");
            std::ofstream(path / "corvane_setup.exe") << "setup";
        } else if (entry.kind == Entry::File) {
            std::ofstream(path) << "a file";
        } else {
            // Windows lets only some users make links.
            std::filesystem::create_directory_symlink(elsewhere, path, error);
        }
        if (!error) made.push_back(entry);
    }
    std::ofstream(elsewhere / "kept.txt") << "not the update's";

    Update::RemoveEarlierSetupFolders(temp);
    for (const Entry& entry : made) {
        SCOPED_TRACE(entry.name);
        // symlink_status looks at the link itself. Calling exists on the path alone would follow
        // the link and answer for the folder it points to.
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(temp / entry.name)), !entry.removed);
    }
    EXPECT_TRUE(std::filesystem::exists(elsewhere / "kept.txt")) << "a link is never followed";
    // A temporary folder that does not exist is simply nothing to clear, not an error.
    EXPECT_NO_THROW(Update::RemoveEarlierSetupFolders(sandbox.Drive('D') / "Missing"));
}

TEST(Sha256HexOfFile, IsEmptyForAFileThatCannotBeRead) {
    EXPECT_FALSE(Update::Sha256HexOfFile("/nonexistent/corvane_setup.exe"));
}

}  // namespace
