#pragma once
// The folder where the app keeps everything it writes: settings, tables, caches, gallery pictures.
//
// The app sets it once at start (`--data-dir`); until then it is `$XDG_DATA_HOME/runway`, or
// `$HOME/.local/share/runway` when that variable is unset, empty or relative (a relative value
// would move with the working directory, so the base directory rules ignore it). Tests set a
// fresh temporary folder each. The folder is created when it is set or first resolved.
//
// All of it is safe to call from any thread; game code calls it on the main thread.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataFolder {
public:
    // Makes `path` (made absolute) the data folder and creates it. When it cannot be created the
    // previous folder stays in use, an error is logged and false is returned.
    static bool Set(const std::filesystem::path& path);
    // The current folder, resolving and creating the default on first use.
    static std::filesystem::path Get();
    // The default location from the environment, without creating anything.
    static std::filesystem::path Default();
    // Forgets a folder given to Set, so the next Get resolves the default again.
    static void Reset();
    // A number that changes whenever the folder may have changed (Set, Reset, the first resolve of
    // the default), so callers that keep something per folder can skip rebuilding its path on
    // every call. Never 0.
    static std::uint64_t Generation();
};

// How WriteFileAtomically stages a file.
enum class AtomicWrite : unsigned char {
    // The bytes go to a new "<path>.tmp", renamed over `path`: nothing is left beside the file.
    // For a file written once or rarely.
    Fresh,
    // For a file rewritten again and again: the bytes overwrite a spare copy kept beside the file
    // ("<path>.spare", AtomicWriteSparePath) whose blocks are already allocated, and the spare and
    // the file then trade names, so the old content becomes the next write's spare. Freeing the
    // replaced file's blocks, which a rename over it costs, never happens.
    KeepSpare,
};

// Writes `bytes` to `path` so that a crash at any moment leaves either the old file or the new
// one, never a mixture: the bytes go to a staging file in the same folder (see AtomicWrite), are
// flushed to disk, and the staging file takes the place of `path`; the folder itself is then
// flushed so the swap survives a power cut. The parent folder must exist. On failure `path` is
// untouched, the staging file is removed, and `error` (when given) receives the reason.
//
// With KeepSpare, the old content stays on disk under the spare's name until the next write of
// the file overwrites it: a reader must not keep the file open across two writes of it.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr, AtomicWrite mode = AtomicWrite::Fresh);

// Several files written as WriteFileAtomically writes each, with one wait on the disk for all of
// them rather than one each: each file's bytes go to its staging file as it is added, and the
// commit waits until all of them are on the disk, then puts each staging file in its file's place
// in the order added and flushes each folder once. A crash at any moment leaves every file whole,
// old or new, and the files already placed are the first ones of the batch. A file is added to a
// batch at most once. One thread fills and commits a batch; a batch dropped uncommitted leaves
// every file as it was.
class AtomicWriteBatch {
public:
    AtomicWriteBatch();
    ~AtomicWriteBatch();
    AtomicWriteBatch(const AtomicWriteBatch&) = delete;
    AtomicWriteBatch& operator=(const AtomicWriteBatch&) = delete;

    // Stages `bytes` for `path`. False when they could not be staged, with the reason in `error`
    // (when given): the file is untouched and is not part of the commit.
    bool Add(const std::filesystem::path& path, std::string_view bytes,
             AtomicWrite mode = AtomicWrite::Fresh, std::string* error = nullptr);
    // Hands a file's bytes over in pieces, in order, as they are made: `put` writes each to the
    // staging file at once and starts the disk on it, so the disk works on the first pieces while
    // the rest are made, and the commit waits only for the last. `make` returns false when the
    // bytes could not be made (or a `put` did, which then also fills `error`): the file is then
    // untouched and not part of the commit.
    using Put = std::function<bool(std::string_view piece)>;
    using MakePieces = std::function<bool(const Put& put)>;
    bool AddInPieces(const std::filesystem::path& path, const MakePieces& make,
                     AtomicWrite mode = AtomicWrite::Fresh, std::string* error = nullptr);
    // Places every file added, in the order added. For each, the reason it could not be placed
    // (its file untouched, its staging file removed), empty when it was. The batch is then empty.
    std::vector<std::string> Commit();
    std::size_t Size() const;

private:
    struct Staged;
    std::vector<Staged> staged_;
};

// The whole of a file's bytes; nothing when it cannot be opened or read to its end.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Where WriteFileAtomically stages its bytes for `path`: the Fresh write's staging file, and
// KeepSpare's spare.
std::filesystem::path AtomicWriteStagingPath(const std::filesystem::path& path);
std::filesystem::path AtomicWriteSparePath(const std::filesystem::path& path);

}  // namespace engine
