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
//       [--package corvane_1.27_amd64.deb --package-address https://.../corvane_1.27_amd64.deb]
//
// The setup program is the Windows download, which every version reads; the
// Debian package, when given, is the Linux download, with its own size and
// SHA-256 under the same signature.
//
// The notes are plain text, newest version first, each version's entry under
// a line that begins with "Version: " and the version.
//
//   corvane-sign-update make-key --private maker.pem --public update-public-keys.txt
//
// makes a new key pair: the private key as PEM, readable and writable by its
// owner alone, and the public key as a keys file for CORVANE_UPDATE_KEYS.
// Neither file may exist already, and the private key is never printed.
//
// Exit code 0 when every file was written, 2 for a wrong command line, 1 for
// any other failure.

#include <openssl/bio.h>
#include <openssl/crypto.h>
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

#include "platform/new_file.h"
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
    "                           --output <update information file> [--date YYYY-MM-DD] [--product <name>]\n"
    "                           [--package <Debian package> --package-address <https address of the package>]\n"
    "       corvane-sign-update make-key --private <new private key PEM> --public <new public keys file>\n";

using KeyPointer = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

struct Failure {
    std::string message;
};

std::optional<std::map<std::string, std::string>> ReadOptions(int argc, char** argv,
                                                              std::initializer_list<const char*> requiredOptions) {
    std::map<std::string, std::string> options;
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        if (!name.starts_with("--") || i + 1 >= argc) return std::nullopt;
        options[name.substr(2)] = argv[i + 1];
    }
    for (const char* required : requiredOptions)
        if (!options.count(required)) return std::nullopt;
    // Options that go in pairs: a file and its address.
    if (options.count("package") != options.count("package-address")) return std::nullopt;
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

Update::Download DescribeFile(const std::filesystem::path& file, const std::string& address) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    const std::optional<std::string> checksum = Update::Sha256HexOfFile(file);
    if (error || !checksum) throw Failure{"cannot read " + file.string()};
    return {address, size, *checksum};
}

Update::UpdateInfo Describe(const std::map<std::string, std::string>& options) {
    const Update::Download setup = DescribeFile(options.at("setup"), options.at("address"));
    const auto date = options.find("date");
    const auto product = options.find("product");
    const auto package = options.find("package");
    return {.Product = product != options.end() ? product->second : Utils::ProductName(),
            .Version = options.at("version"),
            .ReleaseDate = date != options.end() ? date->second : Utils::FormatDateTime(Utils::Now()).substr(0, 10),
            .SetupAddress = setup.Address,
            .SetupSize = setup.Size,
            .SetupSha256 = setup.Sha256,
            .DebianPackage = package != options.end()
                                 ? std::optional(DescribeFile(package->second, options.at("package-address")))
                                 : std::nullopt,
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

Update::Ed25519PublicKey PublicKeyOf(EVP_PKEY* key) {
    Update::Ed25519PublicKey publicKey{};
    std::size_t length = publicKey.size();
    if (EVP_PKEY_get_raw_public_key(key, publicKey.data(), &length) != 1) throw Failure{"no public key"};
    return publicKey;
}

void WarnAbout(const Update::UpdateInfo& info, const Update::Ed25519PublicKey& publicKey) {
    if (Update::SetupFileName(info.SetupAddress).find("setup") == std::string::npos)
        std::cerr << "warning: the setup program's file name does not contain \"setup\"; "
                     "the update window shows no progress for it\n";
    for (const Update::Ed25519PublicKey& trusted : Update::MakerPublicKeys())
        if (trusted == publicKey) return;
    std::cerr << "warning: this key is not one that Corvane trusts; it will refuse these files\n";
}

void Publish(const std::map<std::string, std::string>& options) {
    const Update::UpdateInfo info = Describe(options);
    const std::string text = Update::UpdateInfoText(info);
    // What the program would refuse is not published.
    const Update::UpdateInfoReading reading = Update::ParseUpdateInfo(text);
    if (!reading.Info) throw Failure{reading.Problem};
    const KeyPointer key = ReadPrivateKey(options.at("key"));
    const std::string signature = Sign(key.get(), text);
    const Update::Ed25519PublicKey publicKey = PublicKeyOf(key.get());
    if (!Update::IsSignedByOneOf(text, signature, std::vector{publicKey})) throw Failure{"the signature does not verify"};
    WarnAbout(info, publicKey);
    const std::filesystem::path output = options.at("output");
    WriteFile(output, text);
    WriteFile(output.string() + ".sig", signature);
}

std::string PrivateKeyPem(EVP_PKEY* key) {
    std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    char* bytes = nullptr;
    if (!memory || PEM_write_bio_PrivateKey(memory.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        throw Failure{"cannot write the private key"};
    const long length = BIO_get_mem_data(memory.get(), &bytes);
    std::string pem(bytes, static_cast<std::size_t>(length));
    OPENSSL_cleanse(bytes, static_cast<std::size_t>(length));
    return pem;
}

std::string KeysFileText(const Update::Ed25519PublicKey& publicKey) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text = "# Ed25519 public key of the update check of " + Utils::ProductName() + ", made " +
                       Utils::FormatDateTime(Utils::Now()).substr(0, 10) + ".\n";
    for (const unsigned char byte : publicKey) {
        text += Digits[byte >> 4];
        text += Digits[byte & 0x0f];
    }
    return text + "\n";
}

void WriteNewFile(const std::filesystem::path& file, const std::string& bytes, Platform::FileAccess access) {
    const Platform::FileResult created = Platform::CreateNewHostFile(file, bytes, access);
    if (!created) throw Failure{"cannot create " + file.string() + ": " + created.reason};
}

void MakeKey(const std::map<std::string, std::string>& options) {
    const std::filesystem::path privateFile = options.at("private"), publicFile = options.at("public");
    const KeyPointer key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
    if (!key) throw Failure{"cannot make an Ed25519 key"};
    std::string pem = PrivateKeyPem(key.get());
    const std::string keysFile = KeysFileText(PublicKeyOf(key.get()));
    WriteNewFile(privateFile, pem, Platform::FileAccess::OwnerOnly);
    OPENSSL_cleanse(pem.data(), pem.size());
    try {
        WriteNewFile(publicFile, keysFile, Platform::FileAccess::Default);
    } catch (const Failure&) {
        // A private key whose public half was never written would sign nothing anyone trusts.
        std::filesystem::remove(privateFile);
        throw;
    }
    std::cout << "Made " << privateFile.string() << " (the private key: keep it secret and off the repository) and "
              << publicFile.string() << " (the public key, for -DCORVANE_UPDATE_KEYS).\n";
}

}  // namespace

int main(int argc, char** argv) {
    const bool makeKey = argc > 1 && std::string(argv[1]) == "make-key";
    const auto options = makeKey ? ReadOptions(argc - 1, argv + 1, {"private", "public"})
                                 : ReadOptions(argc, argv, {"key", "setup", "version", "address", "notes", "output"});
    if (!options) {
        std::cerr << Usage;
        return exitUsage;
    }
    try {
        if (makeKey)
            MakeKey(*options);
        else
            Publish(*options);
    } catch (const Failure& failure) {
        std::cerr << "corvane-sign-update: " << failure.message << "\n";
        return exitFailure;
    }
    return 0;
}
