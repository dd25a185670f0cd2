// Encrypted local files and their paths.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "core/Utils.h"
#include "core/UtilsFileQueue.h"
#include "core/UtilsLargeFile.h"
#include "engine/build_config.h"
#include "engine/crypto.h"
#include "engine/data_folder.h"
#include "engine/disk_writer.h"
#include "engine/workers.h"

namespace {

constexpr std::string_view kTag = "Utils";

// The build's default key text: 32 ASCII characters, whose bytes are the AES-256 key.
constexpr std::string_view kDefaultKeyText = "Rw7#LocalFiles!Cipher$Key2024x9Q";
static_assert(kDefaultKeyText.size() == engine::Aes256Cbc::kKeySize);

// Read on every use rather than once, so a configuration loaded after the first file still
// holds; the lookup is nothing beside the cipher.
std::string KeyBytes() {
    std::string text = engine::BuildConfig::GetString("aes_key", kDefaultKeyText);
    if (text.size() != engine::Aes256Cbc::kKeySize) {
        engine::Log::Error(kTag,
                           "the aes_key setting is not 32 bytes long; the build's default "
                           "key is used");
        text = std::string(kDefaultKeyText);
    }
    return text;
}

// Never destroyed: the disk writer's thread may still be encrypting a queued file while the
// process exits and runs the static destructors.
const std::string& ZeroVector() {
    static const std::string* const iv = new std::string(engine::Aes256Cbc::kIvSize, '\0');
    return *iv;
}

// A file written in pieces hands the disk this many characters at a time: enough that a piece's
// write and the start of its writeback cost little beside encrypting it, few enough that the disk
// starts on a megabyte file long before its end is encrypted.
constexpr std::size_t kEncryptedPieceChars = 256 * 1024;

std::string EncryptBytes(std::string_view bytes, const std::string& key) {
    if (bytes.empty()) {
        return {};
    }
    std::optional<std::string> text = engine::Aes256Cbc::EncryptToBase64(bytes, key, ZeroVector());
    if (!text) {
        // Only a key or vector of the wrong size fails, and both sizes are fixed above.
        engine::Log::Error(kTag, "Encrypt failed");
        return {};
    }
    return std::move(*text);
}

// Each ill-formed sequence becomes U+FFFD, as a UTF-8 decoder that never fails would give it.
std::string ReplaceInvalidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        // The longest well-formed sequence starting here, up to four bytes.
        std::size_t length = 0;
        for (std::size_t n = 1; n <= 4 && i + n <= bytes.size(); ++n) {
            if (engine::Utf8::IsValid(bytes.substr(i, n))) {
                length = n;
                break;
            }
        }
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

// The whole regular file at `path` into `text`: one open, one status call for the size, then
// reads straight into the text's own memory, which is all the reader of encrypted files needs.
bool ReadWholeFile(const std::string& path, std::string& text) {
    // A write of this file still on its way to the disk is its content.
    engine::DiskWriter::Settle(path);
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return false;
    }
    struct stat status {};
    bool read = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    if (read) {
        const auto size = static_cast<std::size_t>(status.st_size);
        text.clear();  // keeps the memory, and nothing of the last file is copied on growing
        text.reserve(size);
        // The text grows a piece at a time just ahead of the read into it: the zeros a resize
        // writes then land in the cache the read fills next, instead of costing a pass of their
        // own over the whole file's memory.
        constexpr std::size_t kPiece = 256 * 1024;
        std::size_t done = 0;
        while (read && done < size) {
            text.resize(std::min(size, done + kPiece));
            const ssize_t got = ::read(file, text.data() + done, text.size() - done);
            if (got > 0) {
                done += static_cast<std::size_t>(got);
            } else if (got == 0) {
                break;  // cut short while being read: what is there is the file
            } else if (errno != EINTR) {
                read = false;
            }
        }
        text.resize(done);
    }
    ::close(file);
    return read;
}

void LogUnreadable(std::string_view name) {
    engine::Log::Warning(kTag, "ReadStringFromFile = " + std::string(name) + " Failed.");
}

// Base64, then AES, then (unless kept) the UTF-8 check, all over the one buffer the file was
// read into.
bool DecryptInPlace(std::string& text, Utils::Utf8Bytes bytes = Utils::Utf8Bytes::Mend) {
    if (text.empty()) {
        return true;
    }
    if (!engine::Base64::DecodeInPlace(text)) {
        engine::Log::Error(kTag, "Decrypt failed: the text is not Base64");
        return false;
    }
    if (!engine::Aes256Cbc::DecryptInPlace(text, KeyBytes(), ZeroVector())) {
        engine::Log::Error(kTag, "Decrypt failed: the text does not decrypt with the key");
        return false;
    }
    if (bytes == Utils::Utf8Bytes::Mend) {
        Utils::MendUtf8(text);
    }
    return true;
}

// The plain text's length without its PKCS#7 padding, or nothing when the padding is wrong.
std::optional<std::size_t> UnpaddedSize(std::string_view plain) {
    if (plain.empty()) {
        return std::nullopt;
    }
    const auto pad = static_cast<unsigned char>(plain.back());
    if (pad < 1 || pad > engine::Aes256Cbc::kBlockSize || pad > plain.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < pad; ++i) {
        if (static_cast<unsigned char>(plain[plain.size() - 1 - i]) != pad) {
            return std::nullopt;
        }
    }
    return plain.size() - pad;
}

// A share is at least this many Base64 characters: below it, handing it to a worker and waking
// one costs more than it saves.
constexpr std::size_t kCharsPerShare = 192 * 1024;
// Shares are cut at multiples of 64 characters: 48 bytes, three whole AES blocks.
constexpr std::size_t kShareStep = 64;
// Shares a thread: a worker the machine holds off its core holds back one small share, which the
// others' do not wait behind.
constexpr std::size_t kSharesPerThread = 3;

// One share of a long text: its characters and the bytes they decode to, in the one buffer all
// shares write.
struct DecryptShare {
    std::string_view chars;
    std::span<char> bytes;
    std::string_view before;  // the 64 characters ahead of it, whose last block is its vector
    engine::WorkerShare share;
    bool decrypted = false;
    // A share of a file read by the shares themselves: the file, and where its characters and
    // the 64 ahead of them start in it. `chars` and `before` are then what the share read.
    int file = -1;
    std::size_t charsAt = 0;
    std::size_t charsSize = 0;

    void Decrypt(const std::string& key) {
        std::array<char, kShareStep> readBefore{};
        if (file >= 0) {
            // The thread's own buffer, kept between files: the characters are read into it and
            // decoded at once, while they are in the cache.
            thread_local std::string readChars;
            readChars.resize(charsSize);
            if (!ReadAt(readChars.data(), charsSize, charsAt) ||
                (charsAt > 0 && !ReadAt(readBefore.data(), kShareStep, charsAt - kShareStep))) {
                return;
            }
            chars = readChars;
            before =
                charsAt > 0 ? std::string_view(readBefore.data(), kShareStep) : std::string_view();
        }
        std::array<char, engine::Aes256Cbc::kIvSize> iv{};  // the first share's: zeros
        if (!before.empty()) {
            std::array<char, kShareStep / 4 * 3> last{};
            if (!engine::Base64::DecodeTo(before, last)) {
                return;
            }
            std::copy(last.end() - iv.size(), last.end(), iv.begin());
        }
        decrypted =
            engine::Base64::DecodeTo(chars, bytes) &&
            engine::Aes256Cbc::DecryptBlocks(bytes, key, std::string_view(iv.data(), iv.size()));
    }

    // Exactly `size` bytes of the file from `at`; false for a file cut short or unreadable.
    bool ReadAt(char* into, std::size_t size, std::size_t at) const {
        std::size_t done = 0;
        while (done < size) {
            const ssize_t got =
                ::pread(file, into + done, size - done, static_cast<off_t>(at + done));
            if (got > 0) {
                done += static_cast<std::size_t>(got);
            } else if (got == 0 || errno != EINTR) {
                return false;
            }
        }
        return true;
    }
};

// The largest buffer handed back by KeepSharedReadBuffer. Never destroyed: a text may be let go
// by a worker's job or a singleton while the process exits.
struct SpareBuffer {
    std::mutex mutex;
    std::string buffer;
};

SpareBuffer& Spare() {
    static SpareBuffer* const spare = new SpareBuffer;
    return *spare;
}

// `plain` with room for `bytes`, swapped for the spare buffer if only that has it. Its bytes are
// left as they are: the shares write every one of them, and a text they do not take is not used.
void MakeRoom(std::string& plain, std::size_t bytes) {
    if (plain.capacity() >= bytes) {
        return;
    }
    SpareBuffer& spare = Spare();
    const std::lock_guard lock(spare.mutex);
    if (spare.buffer.capacity() >= bytes) {
        plain.swap(spare.buffer);
    }
}

// The shares of `size` Base64 characters ending in `lastTwo`, decoding into `plain`, as far as
// the shares can be cut; empty for a text too short to share or one that cannot decode whole.
std::vector<DecryptShare> MakeShares(std::size_t size, std::string_view lastTwo,
                                     std::string& plain) {
    if (size < 2 * kCharsPerShare || size % 4 != 0) {
        return {};
    }
    const std::size_t padding = lastTwo[1] != '=' ? 0 : lastTwo[0] == '=' ? 2 : 1;
    const std::size_t decoded = size / 4 * 3 - padding;
    if (decoded % engine::Aes256Cbc::kBlockSize != 0) {
        return {};
    }
    const std::size_t count =
        std::min(kSharesPerThread * (engine::Workers::ThreadCount() + 1), size / kCharsPerShare);
    MakeRoom(plain, decoded);
    plain.resize(decoded);
    std::vector<DecryptShare> shares(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto start = [&](std::size_t at) {
            return at == count ? size : size * at / count / kShareStep * kShareStep;
        };
        const std::size_t begin = start(i);
        const std::size_t end = start(i + 1);
        DecryptShare& share = shares[i];
        share.charsAt = begin;
        share.charsSize = end - begin;
        const std::size_t firstByte = begin / 4 * 3;
        const std::size_t lastByte = i + 1 == count ? decoded : end / 4 * 3;
        share.bytes = std::span<char>(plain.data() + firstByte, lastByte - firstByte);
    }
    return shares;
}

// Decrypts the shares on the workers beside this thread, into the buffer they share; false, that
// buffer unspecified, when a share does not take.
bool DecryptShares(std::vector<DecryptShare>&& made, std::string& plain) {
    auto shares = std::make_shared<std::vector<DecryptShare>>(std::move(made));
    // The key is read here, on the reading thread, as the one-thread reader reads it.
    const std::string key = KeyBytes();
    std::vector<std::function<void()>> jobs;
    jobs.reserve(shares->size());
    for (std::size_t i = 1; i < shares->size(); ++i) {
        jobs.emplace_back([shares, i, key] {
            DecryptShare& share = (*shares)[i];
            share.share.DoOnWorker([&share, &key] { share.Decrypt(key); });
        });
    }
    engine::Workers::RunNext(std::move(jobs));
    // This thread does every share no worker has taken up, and only then waits for the others.
    for (DecryptShare& share : *shares) {
        share.share.TryDo([&share, &key] { share.Decrypt(key); });
    }
    bool whole = true;
    for (DecryptShare& share : *shares) {
        share.share.DoOrAwait([&share, &key] { share.Decrypt(key); });
        whole = whole && share.decrypted;
    }
    const std::optional<std::size_t> unpadded = whole ? UnpaddedSize(plain) : std::nullopt;
    if (!unpadded) {
        return false;
    }
    plain.erase(*unpadded);
    return true;
}

// Base64 and AES of `chars` into `plain`, in shares on the workers beside this thread; false,
// `plain` unspecified and `chars` untouched, for a text too short to share or one a share does
// not take.
bool DecryptInShares(std::string_view chars, std::string& plain) {
    if (chars.size() < 2) {
        return false;
    }
    std::vector<DecryptShare> shares =
        MakeShares(chars.size(), chars.substr(chars.size() - 2), plain);
    if (shares.empty()) {
        return false;
    }
    for (DecryptShare& share : shares) {
        share.chars = chars.substr(share.charsAt, share.charsSize);
        if (share.charsAt > 0) {
            share.before = chars.substr(share.charsAt - kShareStep, kShareStep);
        }
    }
    return DecryptShares(std::move(shares), plain);
}

// The file at `path` read and decrypted into `plain` by the shares themselves, each reading its
// own part of the file: reading megabytes is a pass of its own, which one thread made before any
// share could start. False, `plain` unspecified, for a file too short to share, one that does not
// read whole as its size said, or one a share does not take; nothing is logged, and the caller
// reads the file as it would have.
bool ReadAndDecryptInShares(const std::string& path, std::string& plain) {
    // A write of this file still on its way to the disk is its content.
    engine::DiskWriter::Settle(path);
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return false;
    }
    // Closed once every share is done: each is waited for before DecryptShares returns.
    struct Closer {
        int file;
        ~Closer() { ::close(file); }
    } const closer{file};
    struct stat status {};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 2) {
        return false;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    DecryptShare reader;
    reader.file = file;
    std::array<char, 2> lastTwo{};
    if (!reader.ReadAt(lastTwo.data(), lastTwo.size(), size - 2)) {
        return false;
    }
    std::vector<DecryptShare> shares =
        MakeShares(size, std::string_view(lastTwo.data(), lastTwo.size()), plain);
    if (shares.empty()) {
        return false;
    }
    for (DecryptShare& share : shares) {
        share.file = file;
    }
    return DecryptShares(std::move(shares), plain);
}

// The read file's text decrypted over itself, on the reading thread.
Utils::FileReadResult DecryptRead(std::string_view name, std::string& text,
                                  Utils::Utf8Bytes bytes) {
    if (!DecryptInPlace(text, bytes)) {
        engine::Log::Error(kTag, "ReadStringFileWithDecript = " + std::string(name) +
                                     " is damaged; read as empty.");
        text.clear();
        return Utils::FileReadResult::Damaged;
    }
    return Utils::FileReadResult::Ok;
}

void LogUnwritten(std::string_view path, std::string_view error) {
    engine::Log::Error(kTag, "SaveStringFileWithEncript = " + std::string(path) + " Failed. " +
                                 std::string(error));
}

}  // namespace

namespace Utils {

bool MendUtf8(std::string& text) {
    if (engine::Utf8::IsValid(text)) {
        return false;
    }
    text = ReplaceInvalidUtf8(text);
    return true;
}

std::string PersistentDataPath() {
    return engine::DataFolder::Get().string();
}

std::string PathForDocumentsFile(std::string_view name) {
    if (name.starts_with('/')) {
        return std::string(name);
    }
    // Joined as text: the table pass asks for hundreds of paths, and a path object splits both
    // parts into components only to join them again. The folder's text is kept by each thread
    // until the folder changes: handing out the folder copies its path, components and all.
    thread_local std::uint64_t generation = 0;
    thread_local std::string folder;
    if (const std::uint64_t now = engine::DataFolder::Generation(); now != generation) {
        // The number first: a change after it makes the next call look again.
        folder = engine::DataFolder::Get().native();
        if (!folder.empty() && folder.back() != '/') {
            folder += '/';
        }
        generation = now;
    }
    std::string path;
    path.reserve(folder.size() + name.size());
    path.append(folder).append(name);
    return path;
}

std::optional<std::string> ReadStringFromFile(std::string_view name) {
    std::string text;
    if (!ReadWholeFile(PathForDocumentsFile(name), text)) {
        LogUnreadable(name);
        return std::nullopt;
    }
    return text;
}

std::string Encrypt(std::string_view text) {
    return EncryptBytes(text, KeyBytes());
}

std::string Encrypt(std::span<const std::uint8_t> bytes) {
    return EncryptBytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                        KeyBytes());
}

std::optional<std::string> Decrypt(std::string_view text) {
    std::string bytes(text);
    if (!DecryptInPlace(bytes)) {
        return std::nullopt;
    }
    return bytes;
}

bool SaveStringFileWithEncript(std::string_view path, std::string_view text) {
    std::string error;
    if (!engine::WriteFileAtomically(std::filesystem::path(path), Encrypt(text), &error)) {
        LogUnwritten(path, error);
        return false;
    }
    return true;
}

void QueueStringFileWithEncript(std::string path, std::function<std::string()> text,
                                engine::AtomicWrite mode) {
    QueueStringFileWithEncriptInParts(
        std::move(path),
        [text = std::move(text)](const std::function<bool(std::string_view)>& part) {
            return part(text());
        },
        mode);
}

void QueueStringFileWithEncriptInParts(std::string path, PlainParts text,
                                       engine::AtomicWrite mode) {
    std::filesystem::path file(path);
    // The key is read here: the build settings belong to the main thread. The encrypted text goes
    // to the disk in pieces as it is made, so a long file's first megabyte is being written while
    // the rest is encrypted, and the write's wait on the disk is for its last piece only.
    engine::DiskWriter::QueueInPieces(
        std::move(file),
        [text = std::move(text), key = KeyBytes()](const engine::AtomicWriteBatch::Put& put) {
            // Started at the first part that holds anything: an empty text is an empty file, as
            // EncryptBytes gives it.
            std::optional<engine::Aes256Cbc::Base64Stream> cipher;
            // A piece the disk refused has its own reason, which the writer reports.
            bool refused = false;
            const auto putPiece = [&put, &refused](std::string_view piece) {
                refused = !put(piece);
                return !refused;
            };
            bool encrypted = true;
            const bool made = text([&](std::string_view part) {
                if (part.empty()) {
                    return true;
                }
                if (!cipher) {
                    cipher.emplace(key, ZeroVector(), kEncryptedPieceChars, putPiece);
                }
                encrypted = cipher->Add(part) || refused;
                return encrypted && !refused;
            });
            if (made && cipher) {
                encrypted = cipher->Finish() || refused;
            }
            if (!encrypted) {
                engine::Log::Error(kTag, "Encrypt failed");
            }
            return made && encrypted && !refused;
        },
        [path = std::move(path)](const std::string& error) { LogUnwritten(path, error); }, mode);
}

FileCipher::FileCipher() : key_(KeyBytes()) {}

std::string FileCipher::Encrypt(std::string_view bytes) const {
    return EncryptBytes(bytes, key_);
}

void QueueEncryptedFile(std::string path, std::string encrypted, std::function<void()> failed) {
    std::filesystem::path file(path);
    engine::DiskWriter::Queue(
        std::move(file),
        [encrypted = std::move(encrypted)]() mutable { return std::move(encrypted); },
        [path = std::move(path), failed = std::move(failed)](const std::string& error) {
            LogUnwritten(path, error);
            if (failed) {
                failed();
            }
        });
}

void QueueStringFileWithEncript(std::string path, std::string text, engine::AtomicWrite mode) {
    QueueStringFileWithEncript(
        std::move(path), [text = std::move(text)]() mutable { return std::move(text); }, mode);
}

bool SaveStringFileWithEncript(std::string_view path, std::span<const std::uint8_t> bytes) {
    return SaveStringFileWithEncript(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string ReadStringFileWithDecript(std::string_view name, FileReadResult* result) {
    std::string text;
    const FileReadResult read = ReadStringFileWithDecript(name, text);
    if (result != nullptr) {
        *result = read;
    }
    return text;
}

FileReadResult ReadStringFileWithDecript(std::string_view name, std::string& text,
                                         Utf8Bytes bytes) {
    if (!ReadWholeFile(PathForDocumentsFile(name), text)) {
        LogUnreadable(name);
        text.clear();
        return FileReadResult::Missing;
    }
    return DecryptRead(name, text, bytes);
}

FileReadResult ReadStringFileWithDecriptInShares(std::string_view name, std::string& text,
                                                 Utf8Bytes bytes) {
    // The thread's own buffer for the plain text, kept between files like the caller's: the two
    // trade places, and both keep their memory.
    thread_local std::string plain;
    const std::string path = PathForDocumentsFile(name);
    if (ReadAndDecryptInShares(path, plain)) {
        text.swap(plain);
        if (bytes == Utf8Bytes::Mend) {
            MendUtf8(text);
        }
        return FileReadResult::Ok;
    }
    // Read as one reader would, which says what is wrong with the file.
    if (!ReadWholeFile(path, text)) {
        LogUnreadable(name);
        text.clear();
        return FileReadResult::Missing;
    }
    if (DecryptInShares(text, plain)) {
        text.swap(plain);
        if (bytes == Utf8Bytes::Mend) {
            MendUtf8(text);
        }
        return FileReadResult::Ok;
    }
    return DecryptRead(name, text, bytes);
}

void KeepSharedReadBuffer(std::string&& buffer) {
    SpareBuffer& spare = Spare();
    const std::lock_guard lock(spare.mutex);
    if (buffer.capacity() > spare.buffer.capacity()) {
        spare.buffer.swap(buffer);  // the smaller one goes with the caller's string
    }
}

}  // namespace Utils
