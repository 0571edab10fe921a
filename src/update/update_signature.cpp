#include "update/update_signature.h"

#include <openssl/evp.h>

#include <memory>

namespace App {
namespace {

// The private halves are kept by the maker, outside this repository.
constexpr std::array<Ed25519PublicKey, 2> MakerKeys{{
    {0x0d, 0x89, 0xcc, 0xee, 0x4c, 0x86, 0x95, 0x98, 0xf4, 0x70, 0xd3, 0x87, 0xb7, 0x23, 0xe6, 0x27,
     0xf7, 0x6f, 0x5a, 0x9f, 0xdd, 0x32, 0x35, 0xe2, 0x32, 0x16, 0xe0, 0xa5, 0x83, 0x61, 0xe2, 0x06},
    {0xb3, 0xda, 0x13, 0xf9, 0x0b, 0x02, 0x09, 0xee, 0x56, 0x8d, 0x06, 0x24, 0xce, 0xf4, 0x47, 0xc5,
     0xd5, 0xc0, 0xfa, 0xa4, 0xcc, 0x27, 0x73, 0x71, 0xf5, 0xd0, 0xcb, 0x8a, 0x8e, 0x7e, 0xb8, 0x8f},
}};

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
    if (!key || !context) return false;
    // Ed25519 hashes the message itself: no digest is named.
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                            reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

}  // namespace

std::span<const Ed25519PublicKey> MakerPublicKeys() { return MakerKeys; }

bool IsSignedByOneOf(std::string_view message, std::string_view signature, std::span<const Ed25519PublicKey> keys) {
    if (signature.size() != SignatureLength) return false;
    for (const Ed25519PublicKey& key : keys)
        if (IsSignedBy(message, signature, key)) return true;
    return false;
}

}  // namespace App
