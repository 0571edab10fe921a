// corvane-sign-update: publishes a release for the update check. It writes the
// update information file for a setup program (its size and SHA-256, the
// version, the release date and the What's New notes) and signs the file's
// exact bytes with the maker's Ed25519 private key, writing the signature
// beside it with ".sig" added. Both files go to the server, next to each other.
//
//   corvane-sign-update --key maker.pem --setup corvane_setup_1.27.exe
//       --version 1.27 --address https://.../corvane_setup_1.27.exe
//       --notes whats_new.txt --output Corvane.inf [--date 2026-12-16]
//       [--product Corvane]
//
// The notes are plain text, newest version first, each version's entry under
// a line that begins with "Version: " and the version. Exit code 0 when both
// files were written, 2 for a wrong command line, 1 for any other failure.

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "update/sha256.h"
#include "update/update_info.h"
#include "update/update_signature.h"
#include "utils/date_time.h"
#include "utils/version.h"

namespace {

constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

const char* const Usage =
    "usage: corvane-sign-update --key <private key PEM> --setup <setup program> --version <version>\n"
    "                           --address <https address of the setup program> --notes <what's new text>\n"
    "                           --output <update information file> [--date YYYY-MM-DD] [--product <name>]\n";

using KeyPointer = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

struct Failure {
    std::string message;
};

std::optional<std::map<std::string, std::string>> ReadOptions(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        if (!name.starts_with("--") || i + 1 >= argc) return std::nullopt;
        options[name.substr(2)] = argv[i + 1];
    }
    for (const char* required : {"key", "setup", "version", "address", "notes", "output"})
        if (!options.count(required)) return std::nullopt;
    return options;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Failure{"cannot read " + file.string()};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!(out << bytes) || !out.flush()) throw Failure{"cannot write " + file.string()};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

App::UpdateInfo Describe(const std::map<std::string, std::string>& options) {
    const std::filesystem::path setup = options.at("setup");
    std::error_code error;
    const auto size = std::filesystem::file_size(setup, error);
    const std::optional<std::string> checksum = App::Sha256HexOfFile(setup);
    if (error || !checksum) throw Failure{"cannot read " + setup.string()};
    const auto date = options.find("date");
    const auto product = options.find("product");
    return {.Product = product != options.end() ? product->second : Utils::ProductName(),
            .Version = options.at("version"),
            .ReleaseDate = date != options.end() ? date->second : Utils::FormatDateTime(Utils::Now()).substr(0, 10),
            .SetupAddress = options.at("address"),
            .SetupSize = size,
            .SetupSha256 = *checksum,
            .WhatsNew = Lines(ReadFile(options.at("notes")))};
}

KeyPointer ReadPrivateKey(const std::filesystem::path& file) {
    std::unique_ptr<FILE, decltype(&std::fclose)> in(std::fopen(file.string().c_str(), "rb"), std::fclose);
    if (!in) throw Failure{"cannot read the key " + file.string()};
    KeyPointer key(PEM_read_PrivateKey(in.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519)
        throw Failure{file.string() + " holds no Ed25519 private key"};
    return key;
}

std::string Sign(EVP_PKEY* key, const std::string& message) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::string signature(64, '\0');
    std::size_t length = signature.size();
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(message.data()), message.size()) != 1 ||
        length != signature.size())
        throw Failure{"signing failed"};
    return signature;
}

App::Ed25519PublicKey PublicKeyOf(EVP_PKEY* key) {
    App::Ed25519PublicKey publicKey{};
    std::size_t length = publicKey.size();
    if (EVP_PKEY_get_raw_public_key(key, publicKey.data(), &length) != 1) throw Failure{"no public key"};
    return publicKey;
}

void WarnAbout(const App::UpdateInfo& info, const App::Ed25519PublicKey& publicKey) {
    if (App::SetupFileName(info.SetupAddress).find("setup") == std::string::npos)
        std::cerr << "warning: the setup program's file name does not contain \"setup\"; "
                     "the update window shows no progress for it\n";
    for (const App::Ed25519PublicKey& trusted : App::MakerPublicKeys())
        if (trusted == publicKey) return;
    std::cerr << "warning: this key is not one that Corvane trusts; it will refuse these files\n";
}

void Publish(const std::map<std::string, std::string>& options) {
    const App::UpdateInfo info = Describe(options);
    const std::string text = App::UpdateInfoText(info);
    // What the program would refuse is not published.
    const App::UpdateInfoReading reading = App::ParseUpdateInfo(text);
    if (!reading.Info) throw Failure{reading.Problem};
    const KeyPointer key = ReadPrivateKey(options.at("key"));
    const std::string signature = Sign(key.get(), text);
    const App::Ed25519PublicKey publicKey = PublicKeyOf(key.get());
    if (!App::IsSignedByOneOf(text, signature, std::vector{publicKey})) throw Failure{"the signature does not verify"};
    WarnAbout(info, publicKey);
    const std::filesystem::path output = options.at("output");
    WriteFile(output, text);
    WriteFile(output.string() + ".sig", signature);
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = ReadOptions(argc, argv);
    if (!options) {
        std::cerr << Usage;
        return exitUsage;
    }
    try {
        Publish(*options);
    } catch (const Failure& failure) {
        std::cerr << "corvane-sign-update: " << failure.message << "\n";
        return exitFailure;
    }
    return 0;
}
