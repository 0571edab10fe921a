#pragma once
// A throw-away Ed25519 key pair made for one test, with OpenSSL: signs like
// the maker and gives the public key the program would trust.

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "update/update_signature.h"

namespace Testing {

class SigningKey {
public:
    SigningKey() : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free) {
        if (!key_) throw std::runtime_error("no Ed25519 key");
    }

    // The key kept in a PEM file, as the maker keeps it.
    explicit SigningKey(const std::filesystem::path& pem) : key_(nullptr, EVP_PKEY_free) {
        std::unique_ptr<FILE, decltype(&std::fclose)> in(std::fopen(pem.string().c_str(), "rb"), std::fclose);
        if (in) key_.reset(PEM_read_PrivateKey(in.get(), nullptr, nullptr, nullptr));
        if (!key_ || EVP_PKEY_get_id(key_.get()) != EVP_PKEY_ED25519)
            throw std::runtime_error("no Ed25519 key in " + pem.string());
    }

    Update::Ed25519PublicKey PublicKey() const {
        Update::Ed25519PublicKey publicKey{};
        std::size_t length = publicKey.size();
        EVP_PKEY_get_raw_public_key(key_.get(), publicKey.data(), &length);
        return publicKey;
    }

    // The detached signature: 64 raw bytes.
    std::string Sign(std::string_view message) const {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        std::string signature(64, '\0');
        std::size_t length = signature.size();
        if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get()) != 1 ||
            EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                           reinterpret_cast<const unsigned char*>(message.data()), message.size()) != 1)
            throw std::runtime_error("signing failed");
        return signature;
    }

    // The private key as a PEM file, as the maker keeps it.
    void WritePem(const std::filesystem::path& file) const {
        std::unique_ptr<FILE, decltype(&std::fclose)> out(std::fopen(file.string().c_str(), "wb"), std::fclose);
        if (!out || PEM_write_PrivateKey(out.get(), key_.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
            throw std::runtime_error("cannot write the key");
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
};

}  // namespace Testing
