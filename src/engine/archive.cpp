#include "engine/archive.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include "engine/log.h"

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
