#pragma once
// The reference for reading encrypted files: OpenSSL's own Base64 decoding and AES-256-CBC
// decryption of a file's text already in memory, in buffers of their own (not zeroed), as a
// program holding the text would write it. The least any reader of such a file has to do.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "engine/build_config.h"

namespace bench {

// The key the benchmarks' files are written and read with, so the reference can decrypt them
// without knowing the build's default. Set it after making an engine, and before each use: the
// benchmarks run in any order, and others clear the build settings.
inline constexpr std::string_view kBenchKey = "bench-key-bench-key-bench-key-32";
inline void UseBenchKey() {
    engine::BuildConfig::Set("aes_key", std::string(kBenchKey));
}

// AES-256-CBC decryption of `size` bytes at `cipher` with `key` (32 bytes) into `plain`, which
// may be `cipher` itself; the plain size, or -1.
inline long OpenSslDecryptBytes(const unsigned char* cipher, int size, std::string_view key,
                                unsigned char* plain) {
    struct Free {
        void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
    };
    std::unique_ptr<EVP_CIPHER_CTX, Free> context(EVP_CIPHER_CTX_new());
    static const unsigned char iv[16] = {};
    int written = 0;
    int last = 0;
    if (EVP_DecryptInit_ex2(context.get(), EVP_aes_256_cbc(),
                            reinterpret_cast<const unsigned char*>(key.data()), iv, nullptr) != 1 ||
        EVP_DecryptUpdate(context.get(), plain, &written, cipher, size) != 1 ||
        EVP_DecryptFinal_ex(context.get(), plain + written, &last) != 1) {
        return -1;
    }
    benchmark::DoNotOptimize(plain);
    return written + last;
}

// The size EVP_DecodeBlock's `decoded` bytes stand for: it counts the padding as zeros.
inline int DecodedSize(std::string_view text, int decoded) {
    int size = decoded;
    for (std::size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) {
        --size;
    }
    return size;
}

// The plain size, or -1 when the text does not decode or decrypt with `key` (32 bytes).
inline long OpenSslDecrypt(std::string_view text, std::string_view key) {
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    std::unique_ptr<unsigned char[]> cipher(new unsigned char[text.size() / 4 * 3 + 1]);
    const int decoded = EVP_DecodeBlock(cipher.get(), in, static_cast<int>(text.size()));
    if (decoded < 0) {
        return -1;
    }
    const int size = DecodedSize(text, decoded);
    std::unique_ptr<unsigned char[]> plain(new unsigned char[static_cast<std::size_t>(size) + 16]);
    return OpenSslDecryptBytes(cipher.get(), size, key, plain.get());
}

// OpenSslDecrypt as a reader of the file would do it in one buffer of the file's size: the text
// copied there (the read's copy), decoded over itself and decrypted over itself. Its one
// allocation is the size the game's reader makes, so after the reader has freed its buffer the
// reference is handed the same memory: new pages for both, or memory already in place for both,
// whatever free stretches earlier work left in the heap.
inline long OpenSslDecryptInOneBuffer(std::string_view text, std::string_view key) {
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[text.size() + 16]);
    std::memcpy(buffer.get(), text.data(), text.size());
    // Each group of four characters becomes three bytes written no further than it was read.
    const int decoded = EVP_DecodeBlock(buffer.get(), buffer.get(), static_cast<int>(text.size()));
    if (decoded < 0) {
        return -1;
    }
    return OpenSslDecryptBytes(buffer.get(), DecodedSize(text, decoded), key, buffer.get());
}

}  // namespace bench
