#pragma once
// Ciphers, hashes and text encodings on OpenSSL's EVP interface, plus the UTF-8 helpers the five
// game languages need.
//
// Contract:
// - Bytes travel in std::string (binary-safe); inputs are views and are never kept.
// - Nothing here throws. An operation that can fail on its input returns an empty optional and
//   writes one log line saying why; the line never holds the key or the text.
// - Every call is independent and safe from any thread.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// AES with a 256-bit key in CBC mode, PKCS#7 padding. CBC carries no authentication code: damage
// and wrong keys are noticed only through the padding, so a damaged text is rejected almost
// always, not always (about 1 in 256 wrong keys still yields valid-looking padding).
class Aes256Cbc {
public:
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kIvSize = 16;
    static constexpr std::size_t kBlockSize = 16;

    // Always adds padding, so the result is 1 to 16 bytes longer than `plain` (an empty text
    // gives one block). Empty only when the key or vector has the wrong size.
    static std::optional<std::string> Encrypt(std::string_view plain, std::string_view key,
                                              std::string_view iv);
    // Base64::Encode of Encrypt's result, made a cache-sized piece at a time, so the cipher is
    // never held whole: for texts of megabytes written to files. Empty as Encrypt.
    static std::optional<std::string> EncryptToBase64(std::string_view plain,
                                                      std::string_view key, std::string_view iv);
    // The same characters handed to `put` in pieces of about `pieceChars` as they are made, in
    // order, so a file's first pieces can be on their way to the disk while the rest is
    // encrypted. False when the key or vector has the wrong size, the cipher fails or `put`
    // returns false; what was put by then is then no whole text.
    static bool EncryptToBase64InPieces(std::string_view plain, std::string_view key,
                                        std::string_view iv, std::size_t pieceChars,
                                        const std::function<bool(std::string_view)>& put);

    // EncryptToBase64InPieces of a plain text handed over in parts of any sizes, in order: for a
    // text made in shares that are never joined into one. `put` is called as the pieces fill;
    // Finish pads the end and puts the last piece. Add and Finish are false as
    // EncryptToBase64InPieces is, and nothing is put after a false.
    class Base64Stream {
    public:
        Base64Stream(std::string_view key, std::string_view iv, std::size_t pieceChars,
                     std::function<bool(std::string_view)> put);
        ~Base64Stream();
        Base64Stream(const Base64Stream&) = delete;
        Base64Stream& operator=(const Base64Stream&) = delete;

        bool Add(std::string_view plain);
        bool Finish();

    private:
        struct State;
        std::unique_ptr<State> state_;
    };

    // Empty when the key or vector has the wrong size, the text is not a whole number of blocks
    // (an empty text included), or the padding is wrong.
    static std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key,
                                              std::string_view iv);
    // Decrypt over the caller's buffer, for texts of megabytes: `bytes` holds the cipher on entry
    // and the plain text after a true return (its capacity is left as it was). On false, with
    // the same checks and log line as Decrypt, its contents are unspecified.
    static bool DecryptInPlace(std::string& bytes, std::string_view key, std::string_view iv);
    // For a long text cut into shares decrypted side by side: decrypts whole blocks over
    // themselves and looks at no padding, which is the last share's caller's to check; a share
    // after the first takes the cipher block before it as its vector. False, with no log line
    // (shares may run on any thread; their caller reads the text whole again to say why), when
    // the key or vector has the wrong size or the share is not whole blocks. Empty is true.
    static bool DecryptBlocks(std::span<char> blocks, std::string_view key, std::string_view iv);
};

// The standard alphabet of RFC 4648 with "=" padding, no line breaks.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);

    // Strict: the length must be a multiple of four, only the alphabet and trailing padding may
    // appear (no blanks or line breaks), and the bits that padding leaves over must be zero.
    static std::optional<std::string> Decode(std::string_view text);
    // Decode over the caller's buffer: `text` holds the bytes after a true return (its capacity
    // is left as it was). On false, with the same rules and log line as Decode, its contents are
    // unspecified.
    static bool DecodeInPlace(std::string& text);
    // Decode of a share of a long text, cut at a multiple of four characters, into a buffer of
    // exactly the bytes it decodes to: shares decode side by side into one buffer, as nothing is
    // written past `out`. The same rules as Decode (padding only at the share's end); false, with
    // no log line, as DecryptBlocks.
    static bool DecodeTo(std::string_view text, std::span<char> out);
};

class Hash {
public:
    static std::string Md5(std::string_view bytes);        // 16 raw bytes
    static std::string Md5Hex(std::string_view bytes);     // 32 lower-case hex digits
    static std::string Sha256(std::string_view bytes);     // 32 raw bytes
    static std::string Sha256Hex(std::string_view bytes);  // 64 lower-case hex digits
    static std::string ToHex(std::string_view bytes);
};

// RSA signatures over SHA-256 (PKCS#1 v1.5), as stores sign their receipts. Keys are PEM texts:
// a private key for signing, a public key ("BEGIN PUBLIC KEY") for checking. Nothing is kept.
class RsaSha256 {
public:
    // The raw signature; empty, with a log line, when the key cannot be read.
    static std::optional<std::string> Sign(std::string_view data, std::string_view privateKeyPem);
    // True only when `signature` is the key's signature of exactly `data`; a key that cannot be
    // read checks nothing and answers false.
    static bool Verify(std::string_view data, std::string_view signature,
                       std::string_view publicKeyPem);
};

// Code points, not bytes, are what a person sees as characters: name limits and label cuts count
// them. Well-formed means Unicode's definition: no overlong forms, no surrogates, nothing above
// U+10FFFF. Where text is malformed, each byte that does not start a well-formed sequence counts
// as one code point, as it would once shown as a replacement character.
class Utf8 {
public:
    static bool IsValid(std::string_view text);
    static std::size_t CountCodePoints(std::string_view text);

    // The longest prefix of at most `maxCodePoints` code points; never ends inside a character.
    static std::string_view Truncate(std::string_view text, std::size_t maxCodePoints);
};

}  // namespace engine
