// The maker's signing tool, run as the maker runs it: what it publishes is
// what the program accepts.

#include <gtest/gtest.h>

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

class SignUpdateInfo : public ::testing::Test {
protected:
    SignUpdateInfo() {
        std::ofstream(folder / "corvane_setup_1.27.exe", std::ios::binary) << setup;
        std::ofstream(folder / "notes.txt", std::ios::binary)
            << "Version: 1.27\r\nFaster generation.\r\n\r\nVersion: 1.26\r\nKestrin keys kept.\r\n";
        key.WritePem(folder / "maker.pem");
    }

    int Run(const std::string& arguments) const {
        const std::string command = std::string(CORVANE_SIGN_TOOL) + " " + arguments + " 2>" +
                                    (folder / "errors.txt").string();
        return WEXITSTATUS(std::system(command.c_str()));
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
};

TEST_F(SignUpdateInfo, WritesASignedDescriptionOfTheSetupProgram) {
    ASSERT_EQ(Run(Arguments("https://www.quillfen.example/media/software/corvane/corvane_setup_1.27.exe")), 0)
        << Read(folder / "errors.txt");
    const std::string text = Read(folder / "Corvane.inf");
    EXPECT_TRUE(App::IsSignedByOneOf(text, Read(folder / "Corvane.inf.sig"), std::vector{key.PublicKey()}));

    const App::UpdateInfoReading reading = App::ParseUpdateInfo(text);
    ASSERT_TRUE(reading.Info) << reading.Problem;
    EXPECT_EQ(reading.Info->Product, "Corvane");
    EXPECT_EQ(reading.Info->Version, "1.27");
    EXPECT_EQ(reading.Info->ReleaseDate, "2026-12-16");
    EXPECT_EQ(reading.Info->SetupSize, setup.size());
    EXPECT_EQ(reading.Info->SetupSha256, App::Sha256Hex(setup));
    EXPECT_EQ(reading.Info->WhatsNew, (std::vector<std::string>{"Version: 1.27", "Faster generation.", "",
                                                                "Version: 1.26", "Kestrin keys kept."}));
    EXPECT_NE(Read(folder / "errors.txt").find("not one that Corvane trusts"), std::string::npos)
        << "a key the program does not know is pointed out";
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

}  // namespace
