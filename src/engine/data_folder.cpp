#include "engine/data_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <system_error>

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

namespace {

// Writes all of `bytes` to the open staging file and flushes them, then closes it. fdatasync
// suffices: it flushes the data and the size and block map that reading it back needs, which is
// all the swap onto the file's name relies on; the times it leaves behind are not worth a wait.
bool FillAndClose(int fd, std::string_view bytes, bool truncate, std::string* reason) {
    bool ok = WriteAll(fd, bytes);
    if (!ok) {
        *reason = ErrnoText("write");
    } else if (truncate && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        // A spare longer than the new content would keep its old tail.
        ok = false;
        *reason = ErrnoText("ftruncate");
    } else if (::fdatasync(fd) != 0) {
        ok = false;
        *reason = ErrnoText("fdatasync");
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        *reason = ErrnoText("close");
    }
    return ok;
}

bool WriteFresh(const std::filesystem::path& path, std::string_view bytes, std::string* reason) {
    const std::filesystem::path staging = AtomicWriteStagingPath(path);
    const int fd = ::open(staging.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        *reason = ErrnoText("open");
        return false;
    }
    bool ok = FillAndClose(fd, bytes, false, reason);
    if (ok && ::rename(staging.c_str(), path.c_str()) != 0) {
        ok = false;
        *reason = ErrnoText("rename");
    }
    if (!ok) {
        ::unlink(staging.c_str());
    }
    return ok;
}

// The spare is only ever staging: the file's name points at a whole copy at every instant, since
// the exchange of the two names is one atomic step, so a spare a crash cut off mid-write is
// simply overwritten by the next write.
bool WriteKeepingSpare(const std::filesystem::path& path, std::string_view bytes,
                       std::string* reason) {
    const std::filesystem::path spare = AtomicWriteSparePath(path);
    // No truncation: the spare's blocks are reused as they stand, and its tail is cut after.
    const int fd = ::open(spare.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        *reason = ErrnoText("open");
        return false;
    }
    bool ok = FillAndClose(fd, bytes, true, reason);
    if (ok && ::renameat2(AT_FDCWD, spare.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) != 0) {
        // No file yet to trade with (its first write), or a filesystem that cannot exchange: the
        // spare becomes the file, and the next write makes a new spare.
        if ((errno != ENOENT && errno != EINVAL && errno != ENOSYS) ||
            ::rename(spare.c_str(), path.c_str()) != 0) {
            ok = false;
            *reason = ErrnoText("rename");
        }
    }
    if (!ok) {
        // It holds nothing anyone needs: half a new copy at most.
        ::unlink(spare.c_str());
    }
    return ok;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error, AtomicWrite mode) {
    // A write queued earlier lands first, or it would undo this one.
    DiskWriter::Settle(path);
    std::string reason;
    const bool written = mode == AtomicWrite::KeepSpare ? WriteKeepingSpare(path, bytes, &reason)
                                                        : WriteFresh(path, bytes, &reason);
    if (!written) {
        if (error) {
            *error = reason;
        }
        return false;
    }
    // The rename lives in the folder's entry table; without this a power cut can undo it. With a
    // kept spare it matters more: the next write overwrites the spare in place, and the spare is
    // the old copy only once the exchange is on disk. Were the exchange still in the journal, a
    // power cut could put the file's name back on the copy being overwritten.
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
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
