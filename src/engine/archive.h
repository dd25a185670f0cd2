#pragma once
// Password-protected zip archives: writing them (the content host builds its table archives) and
// reading them back entry by entry (the client unpacks downloaded table archives).
//
// Contract:
// - Nothing here throws. Every failure (missing file, not a zip, damaged archive, wrong password,
//   bad index, unwritable target) returns false / an empty value, fills the optional `error` text
//   and writes one log line. The password never appears in an error text or a log line.
// - Entries are written with WinZip AES-256 encryption and deflate compression. An empty password
//   writes the entries unencrypted; reading with an empty password opens unencrypted entries only.
// - Everything here runs on the calling thread; an archive and its entry readers belong to one
//   thread at a time.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class ZipWriter {
public:
    // Writes a new archive at `zipPath` holding `entries` (name, bytes) in the given order,
    // replacing any file there. The archive is assembled beside the target and renamed into
    // place, so a failure never leaves a half-written archive behind. Names use "/" for folders;
    // a repeated or empty name is a failure. No entries gives a valid empty archive.
    static bool Write(const std::filesystem::path& zipPath,
                      const std::vector<std::pair<std::string, std::string>>& entries,
                      std::string_view password, std::string* error = nullptr);

    // Writes every regular file under `folder` (recursively), named by its path relative to the
    // folder with "/" separators, in sorted name order. An empty folder gives an empty archive; a
    // missing folder is a failure.
    static bool WriteFolder(const std::filesystem::path& folder,
                            const std::filesystem::path& zipPath, std::string_view password,
                            std::string* error = nullptr);
};

struct ZipEntryInfo {
    std::string name;
    std::uint64_t size = 0;   // uncompressed bytes, as the archive declares it
    std::uint64_t index = 0;  // position in the archive, the key for reading it
    bool encrypted = false;
};

namespace detail {
struct ZipArchiveHandle;
}

// Reads one entry in chunks. It keeps its archive open on its own, so it may outlive the
// ZipReader that made it. Bytes are only trustworthy once Read has returned 0: the archive's
// checks (CRC, AES authentication code) are settled at the end of the entry.
class ZipEntryReader {
public:
    ~ZipEntryReader();
    ZipEntryReader(const ZipEntryReader&) = delete;
    ZipEntryReader& operator=(const ZipEntryReader&) = delete;

    const ZipEntryInfo& Info() const { return info_; }

    // Reads up to buffer.size() bytes. Returns the count read (> 0); 0 once the entry is complete
    // and verified (and on every later call); -1 on failure, with Error() telling why. Failure is
    // final: later calls return -1 again. An empty buffer is a failure.
    std::int64_t Read(std::span<char> buffer);

    bool Finished() const { return state_ == State::Finished; }
    bool Failed() const { return state_ == State::Failed; }
    const std::string& Error() const { return error_; }

    // Releases the entry early; later reads fail. The destructor does the same.
    void Close();

private:
    friend class ZipReader;
    enum class State { Reading, Finished, Failed, Closed };

    struct FileCloser {
        void operator()(void* file) const;
    };

    ZipEntryReader(std::shared_ptr<detail::ZipArchiveHandle> archive, void* file,
                   ZipEntryInfo info);
    std::int64_t Fail(std::string message);

    std::shared_ptr<detail::ZipArchiveHandle> archive_;
    std::unique_ptr<void, FileCloser> file_;
    ZipEntryInfo info_;
    // An entry opened whole (an encrypted one, decrypted and checked at its opening): read from
    // here, not through libzip.
    std::optional<std::string> whole_;
    std::uint64_t delivered_ = 0;
    State state_ = State::Reading;
    std::string error_;
};

// An open archive. Made only by Open, so every ZipReader is usable; the archive file is closed
// when the reader and every entry reader made from it are gone.
class ZipReader {
public:
    // Opens the archive at `path`; `password` decrypts its entries (checked when an entry is
    // read, since zip archives encrypt entries, not the listing).
    static std::unique_ptr<ZipReader> Open(const std::filesystem::path& path,
                                           std::string_view password, std::string* error = nullptr);

    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // The entries in archive order.
    const std::vector<ZipEntryInfo>& Entries() const { return entries_; }
    std::optional<std::uint64_t> FindEntry(std::string_view name) const;

    // Reads the entry at `index` whole, verified. Empty on failure.
    std::optional<std::string> ReadEntry(std::uint64_t index, std::string* error = nullptr) const;

    // Opens the entry at `index` for chunked reading. Empty on failure (bad index, wrong password,
    // unsupported or damaged entry). An encrypted entry (up to 64 MiB) is decrypted, inflated and
    // checked whole here, and its reads copy out what is held; one that does not open so is read
    // through libzip as it comes, with libzip's own checks and errors.
    std::unique_ptr<ZipEntryReader> OpenEntry(std::uint64_t index,
                                              std::string* error = nullptr) const;

private:
    ZipReader(std::shared_ptr<detail::ZipArchiveHandle> archive, std::vector<ZipEntryInfo> entries);

    std::shared_ptr<detail::ZipArchiveHandle> archive_;
    std::vector<ZipEntryInfo> entries_;
};

}  // namespace engine
