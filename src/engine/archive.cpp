#include "engine/archive.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include "engine/log.h"
#include "engine/winzip_aes.h"

namespace engine {

namespace detail {

// The open libzip archive, shared by the reader and its entry readers so that neither can leave
// the other pointing at a closed archive.
struct ZipArchiveHandle {
    ZipArchiveHandle(zip_t* archive, std::string path) : zip(archive), path(std::move(path)) {}
    ~ZipArchiveHandle() {
        // Read-only: discarding frees everything without touching the file.
        zip_discard(zip);
    }
    ZipArchiveHandle(const ZipArchiveHandle&) = delete;
    ZipArchiveHandle& operator=(const ZipArchiveHandle&) = delete;

    zip_t* zip;
    std::string path;
    std::string password;  // kept alive for libzip, which holds on to the pointer
};

}  // namespace detail

namespace {

constexpr std::string_view kTag = "Zip";

std::string ErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Takes the archive's pending error text and clears it, so the next failure reports its own.
std::string TakeError(zip_t* archive) {
    zip_error_t* error = zip_get_error(archive);
    std::string text = zip_error_strerror(error);
    zip_error_clear(archive);
    return text;
}

bool Fail(std::string* error, std::string message) {
    Log::Warning(kTag, message);
    if (error != nullptr) {
        *error = std::move(message);
    }
    return false;
}

// libzip refuses to write an archive without entries (it deletes the target instead), but a
// folder or table group can legitimately be empty: write the bare end-of-central-directory
// record, which every zip reader accepts as an empty archive.
bool WriteEmptyArchive(const std::filesystem::path& zipPath, std::string* error) {
    static constexpr std::array<char, 22> kEndRecord = {'P', 'K', 5, 6};
    std::filesystem::path temporary = zipPath;
    temporary += ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(kEndRecord.data(), kEndRecord.size());
        if (!out.flush()) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return Fail(error, zipPath.string() + ": cannot write the archive");
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, zipPath, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return Fail(error, zipPath.string() + ": cannot write the archive");
    }
    return true;
}

bool CheckNames(const std::filesystem::path& zipPath,
                const std::vector<std::pair<std::string, std::string>>& entries,
                std::string* error) {
    std::set<std::string_view> seen;
    for (const auto& [name, bytes] : entries) {
        if (name.empty()) {
            return Fail(error, zipPath.string() + ": an entry has an empty name");
        }
        if (!seen.insert(name).second) {
            return Fail(error, zipPath.string() + ": entry \"" + name + "\" appears twice");
        }
    }
    return true;
}

// Entries up to this size are opened whole in memory (ReadAesEntry); larger ones stream through
// libzip.
constexpr zip_uint64_t kWholeEntryBytes = 64u << 20;

std::size_t AesKeyBytes(zip_uint16_t method) {
    switch (method) {
        case ZIP_EM_AES_128:
            return 16;
        case ZIP_EM_AES_192:
            return 24;
        case ZIP_EM_AES_256:
            return 32;
        default:
            return 0;
    }
}

// Raw deflate into exactly `size` bytes: false unless the stream ends there and uses every byte.
bool InflateWhole(std::string_view packed, zip_uint64_t size, std::string& out) {
    if (packed.size() > UINT_MAX || size > UINT_MAX) {
        return false;
    }
    out.assign(static_cast<std::size_t>(size), '\0');
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        return false;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    const bool whole = result == Z_STREAM_END && stream.avail_in == 0 && stream.avail_out == 0;
    inflateEnd(&stream);
    return whole;
}

// An AES-encrypted entry read whole, its key derived here rather than by libzip (whose
// derivation sets up and copies digest contexts for every one of its thousand rounds): the
// stored bytes as they are in the archive, decrypted, inflated and checked. Empty whenever
// anything is not as it should be (a wrong password, damage, a method not handled here, an
// entry too large to hold): libzip then opens the entry itself, so it fails, or reads, exactly as
// it always did.
std::optional<std::string> ReadAesEntry(zip_t* zip, zip_uint64_t index,
                                        const std::string& password) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    constexpr zip_uint64_t kNeeded =
        ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
    if (password.empty() || zip_stat_index(zip, index, 0, &stat) < 0 ||
        (stat.valid & kNeeded) != kNeeded) {
        zip_error_clear(zip);
        return std::nullopt;
    }
    const std::size_t keyBytes = AesKeyBytes(stat.encryption_method);
    if (keyBytes == 0 || (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE) ||
        stat.size > kWholeEntryBytes || stat.comp_size > kWholeEntryBytes) {
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(zip, index, ZIP_FL_ENCRYPTED);
    if (file == nullptr) {
        zip_error_clear(zip);
        return std::nullopt;
    }
    // Exactly the stored size, and no read past it: for a stored (uncompressed) entry libzip
    // checks the end of the raw bytes against the plain size, which they exceed by the salt,
    // the check and the code.
    std::string stored(static_cast<std::size_t>(stat.comp_size), '\0');
    std::size_t got = 0;
    while (got < stored.size()) {
        const zip_int64_t count = zip_fread(file, stored.data() + got, stored.size() - got);
        if (count <= 0) {
            break;
        }
        got += static_cast<std::size_t>(count);
    }
    if (zip_fclose(file) != 0 || got != stored.size()) {
        zip_error_clear(zip);
        return std::nullopt;
    }
    std::optional<std::string> plain = winzip_aes::Decrypt(stored, password, keyBytes);
    if (!plain) {
        return std::nullopt;
    }
    std::string bytes;
    if (stat.comp_method == ZIP_CM_STORE) {
        if (plain->size() != stat.size) {
            return std::nullopt;
        }
        bytes = std::move(*plain);
    } else if (!InflateWhole(*plain, stat.size, bytes)) {
        return std::nullopt;
    }
    if ((stat.valid & ZIP_STAT_CRC) != 0) {
        uLong crc = crc32(0L, Z_NULL, 0);
        for (std::size_t at = 0; at < bytes.size(); at += 1u << 30) {
            const std::size_t part = std::min<std::size_t>(bytes.size() - at, 1u << 30);
            crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at),
                        static_cast<uInt>(part));
        }
        if (crc != stat.crc) {
            return std::nullopt;
        }
    }
    return bytes;
}

}  // namespace

// ---- ZipWriter ----

bool ZipWriter::Write(const std::filesystem::path& zipPath,
                      const std::vector<std::pair<std::string, std::string>>& entries,
                      std::string_view password, std::string* error) {
    if (!CheckNames(zipPath, entries, error)) {
        return false;
    }
    if (entries.empty()) {
        return WriteEmptyArchive(zipPath, error);
    }
    int code = 0;
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr) {
        return Fail(error, zipPath.string() + ": " + ErrorText(code));
    }
    const std::string passwordText(password);
    auto abandon = [&](const std::string& what) {
        std::string message = zipPath.string() + ": " + what + ": " + TakeError(archive);
        zip_discard(archive);
        return Fail(error, std::move(message));
    };
    for (const auto& [name, bytes] : entries) {
        // The buffers stay untouched until zip_close, which is all libzip asks of them.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (source == nullptr) {
            return abandon("entry \"" + name + "\"");
        }
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return abandon("entry \"" + name + "\"");
        }
        if (!passwordText.empty() &&
            zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256,
                                    passwordText.c_str()) < 0) {
            return abandon("encrypting \"" + name + "\"");
        }
    }
    // zip_close writes a temporary file beside the target and renames it into place.
    if (zip_close(archive) < 0) {
        return abandon("writing");
    }
    return true;
}

bool ZipWriter::WriteFolder(const std::filesystem::path& folder,
                            const std::filesystem::path& zipPath, std::string_view password,
                            std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        return Fail(error, folder.string() + ": not a folder");
    }
    // An archive written into the folder it packs must not swallow its own previous version.
    const std::filesystem::path target = std::filesystem::weakly_canonical(zipPath, ec);
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code ignored;
        if (it->is_regular_file(ec) &&
            std::filesystem::weakly_canonical(it->path(), ignored) != target) {
            files.push_back(it->path());
        }
    }
    if (ec) {
        return Fail(error, folder.string() + ": " + ec.message());
    }
    std::vector<std::pair<std::string, std::string>> entries;
    entries.reserve(files.size());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!in && !in.eof()) {
            return Fail(error, file.string() + ": cannot read");
        }
        entries.emplace_back(std::filesystem::relative(file, folder).generic_string(),
                             std::move(bytes));
    }
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return Write(zipPath, entries, password, error);
}

// ---- ZipEntryReader ----

void ZipEntryReader::FileCloser::operator()(void* file) const {
    zip_fclose(static_cast<zip_file_t*>(file));
}

ZipEntryReader::ZipEntryReader(std::shared_ptr<detail::ZipArchiveHandle> archive, void* file,
                               ZipEntryInfo info)
    : archive_(std::move(archive)), file_(file), info_(std::move(info)) {}

ZipEntryReader::~ZipEntryReader() = default;

std::int64_t ZipEntryReader::Fail(std::string message) {
    file_.reset();
    whole_.reset();
    state_ = State::Failed;
    error_ = archive_->path + ": entry \"" + info_.name + "\": " + message;
    Log::Warning(kTag, error_);
    return -1;
}

std::int64_t ZipEntryReader::Read(std::span<char> buffer) {
    switch (state_) {
        case State::Finished:
            return 0;
        case State::Failed:
            return -1;
        case State::Closed:
            return Fail("read after close");
        case State::Reading:
            break;
    }
    if (buffer.empty()) {
        return Fail("read into an empty buffer");
    }
    if (whole_) {
        const std::size_t count = std::min(buffer.size(), whole_->size() - delivered_);
        if (count > 0) {
            std::copy_n(whole_->data() + delivered_, count, buffer.data());
            delivered_ += count;
            return static_cast<std::int64_t>(count);
        }
        whole_.reset();
        state_ = State::Finished;
        return 0;
    }
    auto* file = static_cast<zip_file_t*>(file_.get());
    const zip_int64_t count = zip_fread(file, buffer.data(), buffer.size());
    if (count < 0) {
        return Fail(zip_error_strerror(zip_file_get_error(file)));
    }
    if (count > 0) {
        delivered_ += static_cast<std::uint64_t>(count);
        return count;
    }
    // End of the entry: libzip settles the CRC and authentication checks on close, and a damaged
    // size field could otherwise pass a short entry off as complete.
    const int closeResult = zip_fclose(static_cast<zip_file_t*>(file_.release()));
    if (closeResult != 0) {
        return Fail(ErrorText(closeResult));
    }
    if (delivered_ != info_.size) {
        return Fail("holds " + std::to_string(delivered_) + " bytes, the archive declares " +
                    std::to_string(info_.size));
    }
    state_ = State::Finished;
    return 0;
}

void ZipEntryReader::Close() {
    file_.reset();
    whole_.reset();
    if (state_ == State::Reading) {
        state_ = State::Closed;
    }
}

// ---- ZipReader ----

ZipReader::ZipReader(std::shared_ptr<detail::ZipArchiveHandle> archive,
                     std::vector<ZipEntryInfo> entries)
    : archive_(std::move(archive)), entries_(std::move(entries)) {}

ZipReader::~ZipReader() = default;

std::unique_ptr<ZipReader> ZipReader::Open(const std::filesystem::path& path,
                                           std::string_view password, std::string* error) {
    int code = 0;
    // Consistency checks compare the central directory with the local headers, which catches
    // most damaged archives here rather than halfway through an unpacking.
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (zip == nullptr) {
        Fail(error, path.string() + ": " + ErrorText(code));
        return nullptr;
    }
    auto archive = std::make_shared<detail::ZipArchiveHandle>(zip, path.string());
    archive->password = std::string(password);
    if (zip_set_default_password(zip, password.empty() ? nullptr : archive->password.c_str()) < 0) {
        Fail(error, path.string() + ": " + TakeError(zip));
        return nullptr;
    }

    const zip_int64_t count = zip_get_num_entries(zip, 0);
    if (count < 0) {
        Fail(error, path.string() + ": " + TakeError(zip));
        return nullptr;
    }
    std::vector<ZipEntryInfo> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip, index, 0, &stat) < 0) {
            Fail(error, path.string() + ": entry " + std::to_string(index) + ": " + TakeError(zip));
            return nullptr;
        }
        constexpr zip_uint64_t kNeeded = ZIP_STAT_NAME | ZIP_STAT_SIZE;
        if ((stat.valid & kNeeded) != kNeeded) {
            Fail(error,
                 path.string() + ": entry " + std::to_string(index) + " has no name or size");
            return nullptr;
        }
        ZipEntryInfo info;
        info.name = stat.name;
        info.size = stat.size;
        info.index = index;
        info.encrypted =
            (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE;
        entries.push_back(std::move(info));
    }
    return std::unique_ptr<ZipReader>(new ZipReader(std::move(archive), std::move(entries)));
}

std::optional<std::uint64_t> ZipReader::FindEntry(std::string_view name) const {
    for (const auto& entry : entries_) {
        if (entry.name == name) {
            return entry.index;
        }
    }
    return std::nullopt;
}

std::unique_ptr<ZipEntryReader> ZipReader::OpenEntry(std::uint64_t index,
                                                     std::string* error) const {
    if (index >= entries_.size()) {
        Fail(error, archive_->path + ": no entry " + std::to_string(index) + " (the archive has " +
                        std::to_string(entries_.size()) + ")");
        return nullptr;
    }
    if (entries_[index].encrypted) {
        if (std::optional<std::string> bytes = ReadAesEntry(archive_->zip, index, archive_->password)) {
            auto reader = std::unique_ptr<ZipEntryReader>(
                new ZipEntryReader(archive_, nullptr, entries_[index]));
            reader->whole_ = std::move(bytes);
            return reader;
        }
    }
    zip_file_t* file = zip_fopen_index(archive_->zip, index, 0);
    if (file == nullptr) {
        Fail(error, archive_->path + ": entry \"" + entries_[index].name +
                        "\": " + TakeError(archive_->zip));
        return nullptr;
    }
    return std::unique_ptr<ZipEntryReader>(new ZipEntryReader(archive_, file, entries_[index]));
}

std::optional<std::string> ZipReader::ReadEntry(std::uint64_t index, std::string* error) const {
    auto reader = OpenEntry(index, error);
    if (reader == nullptr) {
        return std::nullopt;
    }
    std::string bytes;
    // The declared size comes from the archive, so a damaged header must not make us reserve
    // gigabytes up front; past the cap the string simply grows.
    constexpr std::uint64_t kReserveCap = 16u << 20;
    bytes.reserve(static_cast<std::size_t>(std::min(reader->Info().size, kReserveCap)));
    std::array<char, 64 * 1024> chunk;
    for (;;) {
        const std::int64_t count = reader->Read(chunk);
        if (count < 0) {
            if (error != nullptr) {
                *error = reader->Error();
            }
            return std::nullopt;
        }
        if (count == 0) {
            return bytes;
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
}

}  // namespace engine
