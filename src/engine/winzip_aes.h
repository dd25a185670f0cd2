#pragma once
// The WinZip AES entry encryption, decrypting side: what a zip entry's stored data holds when it
// was encrypted so (a salt, the password's two-byte check, the cipher text in AES's counter mode
// and ten bytes of HMAC-SHA1 over the cipher text), opened with a password.
//
// The key derivation (PBKDF2 with HMAC-SHA1, a thousand rounds) is most of what an entry of a few
// kilobytes costs to open. Here each round is two SHA-1 blocks on states keyed once, where a
// general PBKDF2 sets up and copies digest contexts every round; the bytes derived are the same.
//
// Contract:
// - Nothing here throws or logs; every call is independent and safe from any thread.
// - The password never appears in a result.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::winzip_aes {

// PBKDF2 (RFC 8018) with HMAC-SHA1: `length` bytes from the password and salt after
// `iterations` rounds (at least one).
std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                           std::size_t length);

// The plain (still compressed) bytes of an entry's stored data encrypted with a key of
// `keyBytes` (16, 24 or 32: AES-128, -192, -256). Empty when the key size is not one of those,
// the data is too short to hold the salt, check and code, the password's check does not match,
// or the authentication code does not.
std::optional<std::string> Decrypt(std::string_view stored, std::string_view password,
                                   std::size_t keyBytes);

}  // namespace engine::winzip_aes
