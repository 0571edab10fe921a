#pragma once
// Proof that the maker published an update information file: a detached
// Ed25519 signature (the 64 raw bytes, nothing else) over the file's exact
// bytes, published beside it (see update_location.h). The program trusts the
// maker's public keys in MakerPublicKeys, which the build takes from the keys
// file named by CORVANE_UPDATE_KEYS (see cmake/UpdateKeys.cmake); a build
// given none trusts no key, and its update check is not configured.

#include <array>
#include <span>
#include <string_view>

namespace Update {

using Ed25519PublicKey = std::array<unsigned char, 32>;

// The maker's keys built into the program; empty in a build given none. A
// public key is not a secret; the private keys never leave the maker.
std::span<const Ed25519PublicKey> MakerPublicKeys();

// True when signature is a valid Ed25519 signature of message by one of keys.
// An empty or malformed signature is simply not valid.
bool IsSignedByOneOf(std::string_view message, std::string_view signature, std::span<const Ed25519PublicKey> keys);

}  // namespace Update
