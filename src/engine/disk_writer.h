#pragma once
// Files written off the frame. One thread of the engine's own takes the writes in the order they
// were queued and does all of each one's work there: making its bytes (encrypting them, say) and
// writing them with WriteFileAtomically, fsyncs and rename included. A frame that saves never
// waits on the disk.
//
// Contract:
// - `Queue` returns at once. Writes land in the order queued, whatever their files, so a later
//   write of a file always lands after an earlier one, a crash leaves each file whole (its old
//   content or its new), and the files it leaves new are the first ones queued.
// - `bytes` runs on the writer's thread and must touch only what it captured. When the file
//   cannot be written, `failed` runs there too, with the reason; the file is left as it was.
// - A read of a file with a write queued or under way must see the new content: readers call
//   `Settle(path)` first, which returns once that file's writes are done (at once when there are
//   none). WriteFileAtomically settles its file first as well, so a write made on the spot never
//   lands before one queued earlier. The settings store's load and Utils' readers settle.
// - `Flush` returns once every write queued so far is done; the game flushes on its reset.
//   `Stop` flushes and ends the writer's thread, which the next write starts again; the engine
//   stops it when it is made and destroyed. Nothing queued is ever dropped.
// - A path is one file however it is spelled, as long as it is spelled absolute or relative the
//   same way ("a//b/../c" and "a/c" are one file).
// - Safe from any thread. Settle and Flush called from inside a write return at once.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/data_folder.h"

namespace engine {

class DiskWriter {
public:
    using Bytes = std::function<std::string()>;
    using Failed = std::function<void(const std::string& reason)>;

    // `mode`: how WriteFileAtomically stages the file; KeepSpare for a file rewritten often.
    static void Queue(std::filesystem::path path, Bytes bytes, Failed failed = {},
                      AtomicWrite mode = AtomicWrite::Fresh);
    // The same for bytes made in pieces (AtomicWriteBatch::AddInPieces): the first pieces are
    // on their way to the disk while the rest are made. `pieces` runs on the writer's thread, as
    // `bytes` does; a false return fails the write, which leaves the file as it was.
    using Pieces = AtomicWriteBatch::MakePieces;
    static void QueueInPieces(std::filesystem::path path, Pieces pieces, Failed failed = {},
                              AtomicWrite mode = AtomicWrite::Fresh);
    // The same for a file nothing in the game waits on (a screenshot): Pending does not count it,
    // so a loop that waits for the game's writes to land does not wait for it, and the workers'
    // jobs its bytes queue are aside (Workers::Aside). Settle, Flush and Stop wait for it as for
    // any other.
    static void QueueAside(std::filesystem::path path, Bytes bytes, Failed failed = {});
    static void Settle(const std::filesystem::path& path);
    // The same for a path held as text, which is made a path object (its text split into its
    // components) only while a write is queued: the table pass reads hundreds of files, most
    // often with nothing queued at all.
    static void Settle(const std::string& path);
    // Whether the file has no write queued or under way: what Settle would return at once for.
    static bool Settled(const std::filesystem::path& path);
    static void Flush();
    static void Stop();
    // Held, on the main thread, by what goes no further until the writes land (a routine's wait
    // for Pending to reach 0, across the frames it waits): only then does a loop between frames
    // have reason to sleep until a write lands (Awaited). Writes nobody awaits let the frames run
    // on, so a routine queueing file after file never waits on the disk between two of them.
    class Awaiting {
    public:
        Awaiting();
        ~Awaiting();
        Awaiting(const Awaiting&) = delete;
        Awaiting& operator=(const Awaiting&) = delete;
    };
    static bool Awaited();
    // Writes queued or under way, but for those queued aside. Each write that ends wakes the I/O loop (IoLoop::Wake), so a
    // wait between frames for the writes ends as they land.
    static std::size_t Pending();
};

}  // namespace engine
