/*
 * Checks a detached Ed25519 signature against a list of public keys through OpenSSL, accepting the
 * message as soon as one key matches.
 */
#include "update/update_signature.h"

#include <openssl/evp.h>

#include <memory>

namespace Update {
namespace {

constexpr std::size_t SignatureLength = 64;

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

bool IsSignedBy(std::string_view message, std::string_view signature, const Ed25519PublicKey& publicKey) {
    std::unique_ptr<EVP_PKEY, KeyDeleter> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()));
    std::unique_ptr<EVP_MD_CTX, ContextDeleter> context(EVP_MD_CTX_new());
    // A key or context that could not be created counts as not signed, so failures never pass as a
    // match.
    if (!key || !context) return false;
    // Ed25519 hashes the message itself: no digest is named.
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
    // Only 1 means a valid signature; OpenSSL returns 0 or a negative value otherwise, which a
    // plain truth test would partly accept.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                            reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

}  // namespace

bool IsSignedByOneOf(std::string_view message, std::string_view signature, std::span<const Ed25519PublicKey> keys) {
    // Checked once, before any key is tried. With an empty key list the result is false.
    if (signature.size() != SignatureLength) return false;
    for (const Ed25519PublicKey& key : keys)
        if (IsSignedBy(message, signature, key)) return true;
    return false;
}

}  // namespace Update
