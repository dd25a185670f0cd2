#include "engine/data_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/disk_writer.h"
#include "engine/log.h"

namespace engine {
namespace {

struct FolderState {
    std::mutex mutex;
    std::optional<std::filesystem::path> current;
    std::atomic<std::uint64_t> generation{1};
};

FolderState& State() {
    static FolderState state;
    return state;
}

std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool CreateFolder(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) {
        *error = ec.message();
        return false;
    }
    // create_directories reports success when a plain file sits at the path.
    if (!std::filesystem::is_directory(path, ec)) {
        *error = "not a directory";
        return false;
    }
    return true;
}

std::string ErrnoText(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

bool DataFolder::Set(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec || path.empty()) {
        Log::Error("DataFolder", "cannot use data folder '" + path.string() + "'");
        return false;
    }
    absolute = absolute.lexically_normal();
    std::string error;
    if (!CreateFolder(absolute, &error)) {
        Log::Error("DataFolder", "cannot create data folder '" + absolute.string() + "': " + error);
        return false;
    }
    FolderState& state = State();
    std::lock_guard lock(state.mutex);
    state.current = absolute;
    state.generation.fetch_add(1, std::memory_order_release);
    return true;
}

std::filesystem::path DataFolder::Get() {
    FolderState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.current) {
        std::filesystem::path folder = Default();
        std::string error;
        if (!CreateFolder(folder, &error)) {
            // Still hand the path out: every later write reports its own failure.
            Log::Error("DataFolder",
                       "cannot create data folder '" + folder.string() + "': " + error);
        }
        state.current = folder;
        state.generation.fetch_add(1, std::memory_order_release);
    }
    return *state.current;
}

std::filesystem::path DataFolder::Default() {
    const std::filesystem::path xdg = EnvOrEmpty("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.is_absolute()) {
        return (xdg / "runway").lexically_normal();
    }
    const std::filesystem::path home = EnvOrEmpty("HOME");
    if (!home.empty()) {
        return (home / ".local" / "share" / "runway").lexically_normal();
    }
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) {
        temp = "/tmp";
    }
    return temp / "runway";
}

void DataFolder::Reset() {
    FolderState& state = State();
    std::lock_guard lock(state.mutex);
    state.current.reset();
    state.generation.fetch_add(1, std::memory_order_release);
}

std::uint64_t DataFolder::Generation() {
    return State().generation.load(std::memory_order_acquire);
}

std::filesystem::path AtomicWriteStagingPath(const std::filesystem::path& path) {
    std::filesystem::path staging = path;
    staging += ".tmp";
    return staging;
}

std::filesystem::path AtomicWriteSparePath(const std::filesystem::path& path) {
    std::filesystem::path spare = path;
    spare += ".spare";
    return spare;
}

// How many flushes of a batch are asked for at once.
constexpr size_t kFlushThreads = 8;

// One file of a batch between its staging and its place: the staging file is open, its bytes
// written and their writeback started.
struct AtomicWriteBatch::Staged {
    std::filesystem::path path;
    std::filesystem::path staging;
    AtomicWrite mode = AtomicWrite::Fresh;
    int fd = -1;
};

AtomicWriteBatch::AtomicWriteBatch() = default;

AtomicWriteBatch::~AtomicWriteBatch() {
    // A batch dropped before its commit: nothing of it takes a file's place.
    for (Staged& staged : staged_) {
        if (staged.fd >= 0) {
            ::close(staged.fd);
            ::unlink(staged.staging.c_str());
        }
    }
}

bool AtomicWriteBatch::Add(const std::filesystem::path& path, std::string_view bytes,
                           AtomicWrite mode, std::string* error) {
    return AddInPieces(
        path, [bytes](const Put& put) { return put(bytes); }, mode, error);
}

bool AtomicWriteBatch::AddInPieces(const std::filesystem::path& path, const MakePieces& make,
                                   AtomicWrite mode, std::string* error) {
    Staged staged{path, mode == AtomicWrite::KeepSpare ? AtomicWriteSparePath(path)
                                                       : AtomicWriteStagingPath(path),
                  mode, -1};
    // A kept spare is opened without truncation: its blocks are reused as they stand, and its
    // tail is cut after. The spare is only ever staging: the file's name points at a whole copy
    // at every instant, so a spare a crash cut off mid-write is simply overwritten next time.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == AtomicWrite::Fresh ? O_TRUNC : 0);
    staged.fd = ::open(staged.staging.c_str(), flags, 0644);
    std::string reason;
    off_t size = 0;
    // What the spare held: one no longer than the new content is wholly overwritten, and only a
    // longer one has a tail to cut. A rewrite of the same length (a count changed) would pay the
    // cut's change of the inode for nothing. Unknown counts as longer.
    off_t spareSize = 0;
    if (mode == AtomicWrite::KeepSpare && staged.fd >= 0) {
        struct stat spare {};
        spareSize =
            ::fstat(staged.fd, &spare) == 0 ? spare.st_size : std::numeric_limits<off_t>::max();
    }
    // Each piece goes to the disk as it comes: the writeback of the ones before runs while the
    // next is made, and the commit's flush then waits for the last ones only.
    const Put put = [&staged, &reason, &size](std::string_view piece) {
        if (!WriteAll(staged.fd, piece)) {
            reason = ErrnoText("write");
            return false;
        }
        ::sync_file_range(staged.fd, size, static_cast<off_t>(piece.size()),
                          SYNC_FILE_RANGE_WRITE);
        size += static_cast<off_t>(piece.size());
        return true;
    };
    bool made = false;
    if (staged.fd >= 0) {
        try {
            made = make(put);
        } catch (...) {
            // Its maker's failure is its caller's to report; the half-written copy goes with it.
            ::close(staged.fd);
            ::unlink(staged.staging.c_str());
            throw;
        }
    }
    if (staged.fd < 0) {
        reason = ErrnoText("open");
    } else if (!made && reason.empty()) {
        reason = "the bytes could not be made";
    } else if (reason.empty() && spareSize > size && ::ftruncate(staged.fd, size) != 0) {
        // A spare longer than the new content would keep its old tail.
        reason = ErrnoText("ftruncate");
    }
    if (!reason.empty()) {
        if (staged.fd >= 0) {
            ::close(staged.fd);
            // It holds nothing anyone needs: half a new copy at most.
            ::unlink(staged.staging.c_str());
        }
        if (error) {
            *error = reason;
        }
        return false;
    }
    staged_.push_back(std::move(staged));
    return true;
}

std::size_t AtomicWriteBatch::Size() const {
    return staged_.size();
}

std::vector<std::string> AtomicWriteBatch::Commit() {
    std::vector<std::string> reasons(staged_.size());
    // fdatasync suffices: it flushes the data and the size and block map that reading the file
    // back needs, which is all the swap onto the file's name relies on; the times it leaves
    // behind are not worth a wait. A file is placed only once its own bytes are on the disk.
    // One after another, each flush waits for its own writes and its own journal commit; asked
    // for at once, from a few threads, they wait together and the journal commits them as one.
    std::atomic<size_t> next{0};
    const auto flush = [this, &reasons, &next] {
        for (size_t i = next.fetch_add(1); i < staged_.size(); i = next.fetch_add(1)) {
            Staged& staged = staged_[i];
            if (::fdatasync(staged.fd) != 0) {
                reasons[i] = ErrnoText("fdatasync");
            }
            if (::close(staged.fd) != 0 && reasons[i].empty()) {
                reasons[i] = ErrnoText("close");
            }
            staged.fd = -1;
        }
    };
    std::vector<std::thread> helpers;
    const size_t helperCount = std::min(staged_.size(), kFlushThreads) - (staged_.empty() ? 0 : 1);
    for (size_t i = 0; i < helperCount; ++i) {
        try {
            helpers.emplace_back(flush);
        } catch (const std::system_error&) {
            break;  // no thread to be had: the ones there are, and this one, do it all
        }
    }
    flush();
    for (std::thread& helper : helpers) {
        helper.join();
    }
    std::vector<std::filesystem::path> folders;
    for (size_t i = 0; i < staged_.size(); ++i) {
        const Staged& staged = staged_[i];
        if (reasons[i].empty()) {
            if (staged.mode == AtomicWrite::KeepSpare) {
                if (::renameat2(AT_FDCWD, staged.staging.c_str(), AT_FDCWD, staged.path.c_str(),
                                RENAME_EXCHANGE) != 0 &&
                    // No file yet to trade with (its first write), or a filesystem that cannot
                    // exchange: the spare becomes the file, and the next write makes a new spare.
                    ((errno != ENOENT && errno != EINVAL && errno != ENOSYS) ||
                     ::rename(staged.staging.c_str(), staged.path.c_str()) != 0)) {
                    reasons[i] = ErrnoText("rename");
                }
            } else if (::rename(staged.staging.c_str(), staged.path.c_str()) != 0) {
                reasons[i] = ErrnoText("rename");
            }
        }
        if (!reasons[i].empty()) {
            ::unlink(staged.staging.c_str());
            continue;
        }
        std::filesystem::path folder = staged.path.parent_path();
        if (folder.empty()) {
            folder = ".";
        }
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(std::move(folder));
        }
    }
    // The renames live in their folders' entry tables; without this a power cut can undo them.
    // With a kept spare it matters more: the next write overwrites the spare in place, and the
    // spare is the old copy only once the exchange is on disk. Were the exchange still in the
    // journal, a power cut could put the file's name back on the copy being overwritten.
    for (const std::filesystem::path& folder : folders) {
        const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd >= 0) {
            ::fsync(dirFd);
            ::close(dirFd);
        }
    }
    staged_.clear();
    return reasons;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error, AtomicWrite mode) {
    // A write queued earlier lands first, or it would undo this one.
    DiskWriter::Settle(path);
    AtomicWriteBatch batch;
    if (!batch.Add(path, bytes, mode, error)) {
        return false;
    }
    std::vector<std::string> reasons = batch.Commit();
    if (!reasons.front().empty()) {
        if (error) {
            *error = std::move(reasons.front());
        }
        return false;
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
