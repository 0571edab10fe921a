// The maker's signing tool, run as the maker runs it: what it publishes is
// what the program accepts, and the keys it makes are what the build accepts.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "support/sandbox.h"
#include "update/sha256.h"
#include "update/signing_key.h"
#include "update/update_info.h"
#include "update/update_signature.h"

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a shell command with its error output in errors; its exit code.
int RunShell(const std::string& command, const std::filesystem::path& errors) {
    return WEXITSTATUS(std::system((command + " 2>" + errors.string()).c_str()));
}

// What the build makes of a keys file (empty: none): the exit code of the
// configuration step and the source it wrote.
struct KeysSource {
    int exitCode;
    std::string source;
};

KeysSource BuildWithKeys(const std::filesystem::path& keysFile, const std::filesystem::path& folder) {
    const auto output = folder / "maker_public_keys.cpp";
    std::filesystem::remove(output);
    const int exitCode = RunShell(std::string(CORVANE_CMAKE) + " -DKEYS_FILE=" + keysFile.string() +
                                      " -DOUTPUT=" + output.string() + " -P " + CORVANE_UPDATE_KEYS_SCRIPT,
                                  folder / "errors.txt");
    return {exitCode, Read(output)};
}

// How the generated source spells a key: its 32 bytes as C++ literals.
std::string SourceRow(const Update::Ed25519PublicKey& key) {
    std::string row = "{";
    for (const unsigned char byte : key) {
        char literal[8];
        std::snprintf(literal, sizeof literal, "0x%02x, ", byte);
        row += literal;
    }
    row.resize(row.size() - 2);
    return row + "}";
}

class SignUpdateInfo : public ::testing::Test {
protected:
    SignUpdateInfo() {
        std::ofstream(folder / "corvane_setup_1.27.exe", std::ios::binary) << setup;
        std::ofstream(folder / "corvane_1.27_amd64.deb", std::ios::binary) << package;
        std::ofstream(folder / "notes.txt", std::ios::binary)
            << "Version: 1.27\r\nFaster generation.\r\n\r\nVersion: 1.26\r\nKestrin keys kept.\r\n";
        key.WritePem(folder / "maker.pem");
    }

    int Run(const std::string& arguments) const {
        return RunShell(std::string(CORVANE_SIGN_TOOL) + " " + arguments, folder / "errors.txt");
    }

    std::string Arguments(const std::string& address) const {
        const auto at = [this](const char* name) { return (folder / name).string(); };
        return "--key " + at("maker.pem") + " --setup " + at("corvane_setup_1.27.exe") +
               " --version 1.27 --date 2026-12-16 --address " + address + " --notes " + at("notes.txt") +
               " --output " + at("Corvane.inf");
    }

    Testing::Sandbox sandbox;
    const std::filesystem::path folder = sandbox.Drive('D');
    const Testing::SigningKey key;
    const std::string setup = std::string(5000, 'M') + "the new setup program";
    const std::string package = std::string(3000, 'D') + "the new Debian package";
    const std::string packageAddress = "https://www.quillfen.example/media/software/corvane/corvane_1.27_amd64.deb";
};

TEST_F(SignUpdateInfo, WritesASignedDescriptionOfTheSetupProgram) {
    ASSERT_EQ(Run(Arguments("https://www.quillfen.example/media/software/corvane/corvane_setup_1.27.exe")), 0)
        << Read(folder / "errors.txt");
    const std::string text = Read(folder / "Corvane.inf");
    EXPECT_TRUE(Update::IsSignedByOneOf(text, Read(folder / "Corvane.inf.sig"), std::vector{key.PublicKey()}));

    const Update::UpdateInfoReading reading = Update::ParseUpdateInfo(text);
    ASSERT_TRUE(reading.Info) << reading.Problem;
    EXPECT_EQ(reading.Info->Product, "Corvane");
    EXPECT_EQ(reading.Info->Version, "1.27");
    EXPECT_EQ(reading.Info->ReleaseDate, "2026-12-16");
    EXPECT_EQ(reading.Info->SetupSize, setup.size());
    EXPECT_EQ(reading.Info->SetupSha256, Update::Sha256Hex(setup));
    EXPECT_EQ(reading.Info->WhatsNew, (std::vector<std::string>{"Version: 1.27", "Faster generation.", "",
                                                                "Version: 1.26", "Kestrin keys kept."}));
    EXPECT_NE(Read(folder / "errors.txt").find("not one that Corvane trusts"), std::string::npos)
        << "a key the program does not know is pointed out";
}

TEST_F(SignUpdateInfo, DescribesTheDebianPackageBesideTheSetupProgramUnderTheSameSignature) {
    const std::string setupAddress = "https://www.quillfen.example/media/software/corvane/corvane_setup_1.27.exe";
    ASSERT_EQ(Run(Arguments(setupAddress) + " --package " + (folder / "corvane_1.27_amd64.deb").string() +
                  " --package-address " + packageAddress),
              0) << Read(folder / "errors.txt");
    const std::string text = Read(folder / "Corvane.inf");
    EXPECT_TRUE(Update::IsSignedByOneOf(text, Read(folder / "Corvane.inf.sig"), std::vector{key.PublicKey()}));
    const Update::UpdateInfoReading reading = Update::ParseUpdateInfo(text);
    ASSERT_TRUE(reading.Info) << reading.Problem;
    EXPECT_EQ(reading.Info->SetupAddress, setupAddress);
    EXPECT_EQ(reading.Info->SetupSha256, Update::Sha256Hex(setup));
    ASSERT_TRUE(reading.Info->DebianPackage);
    EXPECT_EQ(reading.Info->DebianPackage->Address, packageAddress);
    EXPECT_EQ(reading.Info->DebianPackage->Size, package.size());
    EXPECT_EQ(reading.Info->DebianPackage->Sha256, Update::Sha256Hex(package));

    // A package without its address, or one the program would refuse, is not published.
    std::filesystem::remove(folder / "Corvane.inf");
    EXPECT_EQ(Run(Arguments(setupAddress) + " --package " + (folder / "corvane_1.27_amd64.deb").string()), 2);
    EXPECT_EQ(Run(Arguments(setupAddress) + " --package " + (folder / "corvane_1.27_amd64.deb").string() +
                  " --package-address https://www.quillfen.example/corvane_1.27_amd64.zip"),
              1);
    EXPECT_NE(Read(folder / "errors.txt").find("names no .deb file"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder / "Corvane.inf"));
}

TEST_F(SignUpdateInfo, RefusesWhatTheProgramWouldRefuse) {
    EXPECT_EQ(Run(Arguments("http://www.quillfen.example/corvane_setup_1.27.exe")), 1);
    EXPECT_NE(Read(folder / "errors.txt").find("does not use HTTPS"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder / "Corvane.inf"));

    std::ofstream(folder / "maker.pem") << "not a key";
    EXPECT_EQ(Run(Arguments("https://www.quillfen.example/corvane_setup_1.27.exe")), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "Corvane.inf.sig"));

    EXPECT_EQ(Run("--key " + (folder / "maker.pem").string()), 2);
}

class MakeKey : public SignUpdateInfo {
protected:
    // The tool with a umask that would let anyone read a new file.
    int MakeKeyPair() const {
        return RunShell("umask 000 && " + std::string(CORVANE_SIGN_TOOL) + " make-key --private " + privateKey.string() +
                            " --public " + publicKeys.string() + " >" + (folder / "output.txt").string(),
                        folder / "errors.txt");
    }

    const std::filesystem::path privateKey = folder / "new-maker.pem";
    const std::filesystem::path publicKeys = folder / "update-public-keys.txt";
};

TEST_F(MakeKey, WritesAPrivateKeyOnlyItsOwnerCanReadAndAPublicKeyTheBuildTrusts) {
    ASSERT_EQ(MakeKeyPair(), 0) << Read(folder / "errors.txt");
    EXPECT_EQ(std::filesystem::status(privateKey).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const std::string pem = Read(privateKey);
    ASSERT_NE(pem.find("-----BEGIN PRIVATE KEY-----"), std::string::npos);
    const std::string printed = Read(folder / "output.txt") + Read(folder / "errors.txt");
    EXPECT_EQ(printed.find("PRIVATE KEY-----"), std::string::npos);
    EXPECT_EQ(printed.find(pem.substr(28, 40)), std::string::npos) << "the private key is never printed";

    const KeysSource built = BuildWithKeys(publicKeys, folder);
    ASSERT_EQ(built.exitCode, 0) << Read(folder / "errors.txt");
    EXPECT_NE(built.source.find("std::array<Ed25519PublicKey, 1>"), std::string::npos) << built.source;
    EXPECT_NE(built.source.find(SourceRow(Testing::SigningKey(privateKey).PublicKey())), std::string::npos)
        << "the public key is the private key's own half";

    // The key signs a release as any maker's key does.
    ASSERT_EQ(Run(Arguments("https://www.quillfen.example/corvane_setup_1.27.exe") + " --key " + privateKey.string()),
              0) << Read(folder / "errors.txt");
    EXPECT_TRUE(Update::IsSignedByOneOf(Read(folder / "Corvane.inf"), Read(folder / "Corvane.inf.sig"),
                                     std::vector{Testing::SigningKey(privateKey).PublicKey()}));
}

TEST_F(MakeKey, NeverReplacesAnExistingFile) {
    std::ofstream(privateKey) << "the key that signed every release so far";
    EXPECT_EQ(MakeKeyPair(), 1);
    EXPECT_EQ(Read(privateKey), "the key that signed every release so far");
    EXPECT_FALSE(std::filesystem::exists(publicKeys));

    std::filesystem::remove(privateKey);
    std::ofstream(publicKeys) << "# the keys of the last release\n";
    EXPECT_EQ(MakeKeyPair(), 1);
    EXPECT_NE(Read(folder / "errors.txt").find(publicKeys.string()), std::string::npos);
    EXPECT_EQ(Read(publicKeys), "# the keys of the last release\n");
    EXPECT_FALSE(std::filesystem::exists(privateKey)) << "no private key is left without its public half";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".corvane-")) << entry.path();

    EXPECT_EQ(Run("make-key --private " + privateKey.string()), 2);
}

class UpdateKeysFile : public ::testing::Test {
protected:
    KeysSource Build(const std::string& content) const {
        std::ofstream(folder / "keys.txt", std::ios::binary) << content;
        return BuildWithKeys(folder / "keys.txt", folder);
    }
    // CMake wraps its messages; the words are what count.
    std::string Errors() const {
        std::istringstream words(Read(folder / "errors.txt"));
        std::string text;
        for (std::string word; words >> word;) text += word + " ";
        return text;
    }

    Testing::Sandbox sandbox;
    const std::filesystem::path folder = sandbox.Drive('D');
    const std::string oldKey = "0D89CCEE4C869598F470D387B723E627F76F5A9FDD3235E23216E0A58361E206";
    const std::string newKey = "b3da13f90b0209ee568d0624cef447c5d5c0faa4cc277371f5d0cb8a8e7eb88f";
};

TEST_F(UpdateKeysFile, ListsKeysBetweenCommentsAndBlankLinesInEitherLetterCase) {
    const KeysSource built = Build("# retiring\r\n" + oldKey + "\r\n\r\n  # new since 1.26\n\t" + newKey + "  \n");
    ASSERT_EQ(built.exitCode, 0) << Errors();
    EXPECT_NE(built.source.find("std::array<Ed25519PublicKey, 2>"), std::string::npos) << built.source;
    EXPECT_NE(built.source.find("{0x0d, 0x89, 0xcc, 0xee,"), std::string::npos) << built.source;
    EXPECT_NE(built.source.find("0x8e, 0x7e, 0xb8, 0x8f}"), std::string::npos) << built.source;
}

TEST_F(UpdateKeysFile, NoFileNamedMeansABuildThatTrustsNoKey) {
    const KeysSource built = BuildWithKeys("", folder);
    ASSERT_EQ(built.exitCode, 0) << Errors();
    EXPECT_NE(built.source.find("std::array<Ed25519PublicKey, 0>"), std::string::npos) << built.source;
}

TEST_F(UpdateKeysFile, AFileThatIsNotAListOfKeysStopsTheBuildWithTheReason) {
    const struct {
        const char* name;
        std::string content;
        std::string reason;
    } cases[] = {
        {"short key", oldKey.substr(1) + "\n", "holds \"" + oldKey.substr(1) + "\", which is not a public key"},
        {"long key", oldKey + "0\n", "which is not a public key"},
        {"not hexadecimal", std::string("g") + oldKey.substr(1) + "\n", "which is not a public key"},
        {"prefixed", std::string("0x") + oldKey + "\n", "which is not a public key"},
        {"comment after the key", oldKey + " # old\n", "holds \"#\""},
        {"list characters", oldKey.substr(0, 32) + ";" + oldKey.substr(32) + "\n", "which is not a public key"},
        {"open bracket", std::string("[\n") + oldKey + "\n", "which is not a public key"},
        {"comments only", "# no key yet\n\n", "holds no public key"},
        {"empty", "", "holds no public key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const KeysSource built = Build(c.content);
        EXPECT_NE(built.exitCode, 0);
        EXPECT_NE(Errors().find(c.reason), std::string::npos) << Errors();
        EXPECT_TRUE(built.source.empty());
    }
    EXPECT_NE(BuildWithKeys(folder / "missing.txt", folder).exitCode, 0);
    EXPECT_NE(Errors().find("missing.txt does not exist"), std::string::npos) << Errors();
}

}  // namespace
