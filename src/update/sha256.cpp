/*
 * Wraps OpenSSL's digest calls in a small class used by both functions, one feeding it a buffer
 * and the other a file in pieces. A failed step is remembered and surfaces in Hex().
 */
#include "update/sha256.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>

namespace Update {
namespace {

struct ContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

class Sha256 {
public:
    Sha256() : context_(EVP_MD_CTX_new()) {
        ok_ = context_ && EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr) == 1;
    }
    void Add(const char* bytes, std::size_t size) {
        ok_ = ok_ && EVP_DigestUpdate(context_.get(), bytes, size) == 1;
    }
    std::optional<std::string> Hex() {
        std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
        unsigned int length = 0;
        // Finalizing ends the context, so Hex() is meant to be called once per object.
        if (!ok_ || EVP_DigestFinal_ex(context_.get(), digest.data(), &length) != 1) return std::nullopt;
        static constexpr char digits[] = "0123456789abcdef";
        std::string hex;
        for (unsigned int i = 0; i < length; ++i) {
            // High half first: 0xa7 gives "a7", and 32 bytes give 64 digits.
            hex.push_back(digits[digest[i] >> 4]);
            hex.push_back(digits[digest[i] & 0x0f]);
        }
        return hex;
    }

private:
    std::unique_ptr<EVP_MD_CTX, ContextDeleter> context_;
    bool ok_ = false;
};

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    Sha256 sum;
    sum.Add(bytes.data(), bytes.size());
    // Failure gives an empty string, which no real checksum equals.
    return sum.Hex().value_or(std::string());
}

std::optional<std::string> Sha256HexOfFile(const std::filesystem::path& hostPath) {
    std::ifstream in(hostPath, std::ios::binary);
    if (!in) return std::nullopt;
    Sha256 sum;
    std::array<char, 64 * 1024> buffer;
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) sum.Add(buffer.data(), in.gcount());
    // Reaching the end also sets the fail state, so only bad() reveals a read error.
    if (in.bad()) return std::nullopt;
    return sum.Hex();
}

}  // namespace Update
