#include "engine/disk_writer.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/data_folder.h"
#include "engine/io_loop.h"
#include "engine/log.h"
#include "engine/workers.h"

namespace engine {
namespace {

struct Write {
    std::string key;
    std::filesystem::path path;
    DiskWriter::Bytes bytes;
    DiskWriter::Pieces pieces;  // instead of `bytes`, when set
    DiskWriter::Failed failed;
    AtomicWrite mode = AtomicWrite::Fresh;
    bool counted = true;  // in Pending()
};

struct Writer {
    std::mutex mutex;
    std::condition_variable work;  // the thread waits here for writes
    std::condition_variable done;  // Settle and Flush wait here
    std::deque<Write> queue;
    std::unordered_map<std::string, std::size_t> perFile;  // queued or under way, by file
    std::atomic<std::size_t> queued{0};   // every write queued or under way
    std::atomic<std::size_t> pending{0};  // those of them that Pending() counts
    std::thread thread;
    std::atomic<std::thread::id> id{};
    bool stopping = false;

    // At exit the writes still queued are done before the thread goes: none is dropped.
    ~Writer() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        work.notify_all();
        if (thread.joinable()) {
            thread.join();
        }
    }
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

std::string KeyOf(const std::filesystem::path& path) {
    return path.lexically_normal().native();
}

// At most this many writes go to the disk together: enough for a download's hundreds of files
// to take a few waits on the disk, few enough that the first of them lands soon.
constexpr std::size_t kBatchLimit = 64;

// Makes each write's bytes and stages them, then commits them together (AtomicWriteBatch): the
// disk is waited on once for the batch. Each write that fails is reported with its own reason.
void Perform(std::vector<Write>& batch) {
    std::vector<std::string> reasons(batch.size());
    std::vector<std::size_t> staged;
    AtomicWriteBatch files;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        Write& write = batch[i];
        try {
            // A write nobody waits for has its bytes made by workers nobody waits for either.
            std::optional<Workers::Aside> aside;
            if (!write.counted) {
                aside.emplace();
            }
            const bool added =
                write.pieces ? files.AddInPieces(write.path, write.pieces, write.mode, &reasons[i])
                             : files.Add(write.path, write.bytes(), write.mode, &reasons[i]);
            if (added) {
                staged.push_back(i);
            }
        } catch (const std::exception& e) {
            reasons[i] = std::string("the bytes could not be made: ") + e.what();
        }
        // What the bytes captured is not needed past this point.
        write.bytes = nullptr;
        write.pieces = nullptr;
    }
    const std::vector<std::string> placed = files.Commit();
    for (std::size_t k = 0; k < staged.size(); ++k) {
        reasons[staged[k]] = placed[k];
    }
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (reasons[i].empty() || !batch[i].failed) {
            continue;
        }
        try {
            batch[i].failed(reasons[i]);
        } catch (const std::exception& e) {
            Log::Error("DiskWriter", std::string("a failed write's report failed: ") + e.what());
        }
    }
}

// The writes at the queue's front that can go to the disk together: up to the first one of a
// file already taken, since a later write of a file must land after the earlier one.
void TakeBatch(Writer& writer, std::vector<Write>& batch) {
    while (!writer.queue.empty() && batch.size() < kBatchLimit) {
        const std::string& key = writer.queue.front().key;
        if (std::any_of(batch.begin(), batch.end(),
                        [&key](const Write& taken) { return taken.key == key; })) {
            return;
        }
        batch.push_back(std::move(writer.queue.front()));
        writer.queue.pop_front();
    }
}

void Run(Writer& writer) {
    writer.id.store(std::this_thread::get_id());
    std::vector<Write> batch;
    std::vector<std::string> keys;
    for (;;) {
        {
            std::unique_lock lock(writer.mutex);
            writer.work.wait(lock, [&writer] { return writer.stopping || !writer.queue.empty(); });
            if (writer.queue.empty()) {
                writer.id.store(std::thread::id{});
                return;
            }
            TakeBatch(writer, batch);
        }
        Perform(batch);
        keys.clear();
        std::size_t counted = 0;
        for (Write& write : batch) {
            keys.push_back(std::move(write.key));
            counted += write.counted ? 1 : 0;
        }
        batch.clear();  // the bytes' captures go before the writes count as done
        {
            std::lock_guard lock(writer.mutex);
            for (const std::string& key : keys) {
                const auto it = writer.perFile.find(key);
                if (it != writer.perFile.end() && --it->second == 0) {
                    writer.perFile.erase(it);
                }
            }
            writer.pending.fetch_sub(counted);
            writer.queued.fetch_sub(keys.size());
        }
        writer.done.notify_all();
        // A loop sleeping between frames until the writes are done (an unpaced runner's) hears
        // of them as they land.
        IoLoop::Get().Wake();
    }
}

bool OnWriterThread(const Writer& writer) {
    return writer.id.load() == std::this_thread::get_id();
}

}  // namespace

namespace {

void Enqueue(std::filesystem::path path, DiskWriter::Bytes bytes, DiskWriter::Pieces pieces,
             DiskWriter::Failed failed, AtomicWrite mode, bool counted) {
    Writer& writer = TheWriter();
    std::string key = KeyOf(path);
    {
        std::lock_guard lock(writer.mutex);
        ++writer.perFile[key];
        writer.queued.fetch_add(1);
        if (counted) {
            writer.pending.fetch_add(1);
        }
        writer.queue.push_back({std::move(key), std::move(path), std::move(bytes),
                                std::move(pieces), std::move(failed), mode, counted});
        // While a stop is under way its thread still drains the queue, or the stop starts a new
        // one at its end: two threads would write out of order.
        if (!writer.stopping && !writer.thread.joinable()) {
            writer.thread = std::thread(Run, std::ref(writer));
        }
    }
    writer.work.notify_one();
}

}  // namespace

void DiskWriter::Queue(std::filesystem::path path, Bytes bytes, Failed failed, AtomicWrite mode) {
    Enqueue(std::move(path), std::move(bytes), {}, std::move(failed), mode, true);
}

void DiskWriter::QueueInPieces(std::filesystem::path path, Pieces pieces, Failed failed,
                               AtomicWrite mode) {
    Enqueue(std::move(path), {}, std::move(pieces), std::move(failed), mode, true);
}

void DiskWriter::QueueAside(std::filesystem::path path, Bytes bytes, Failed failed) {
    Enqueue(std::move(path), std::move(bytes), {}, std::move(failed), AtomicWrite::Fresh, false);
}

void DiskWriter::Settle(const std::filesystem::path& path) {
    Writer& writer = TheWriter();
    if (writer.queued.load() == 0 || OnWriterThread(writer)) {
        return;
    }
    const std::string key = KeyOf(path);
    std::unique_lock lock(writer.mutex);
    writer.done.wait(lock, [&] { return !writer.perFile.contains(key); });
}

void DiskWriter::Settle(const std::string& path) {
    if (TheWriter().queued.load() != 0) {
        Settle(std::filesystem::path(path));
    }
}

void DiskWriter::Flush() {
    Writer& writer = TheWriter();
    if (writer.queued.load() == 0 || OnWriterThread(writer)) {
        return;
    }
    std::unique_lock lock(writer.mutex);
    writer.done.wait(lock, [&writer] { return writer.queued.load() == 0; });
}

void DiskWriter::Stop() {
    Writer& writer = TheWriter();
    if (OnWriterThread(writer)) {
        return;
    }
    std::thread thread;
    {
        std::lock_guard lock(writer.mutex);
        writer.stopping = true;
        thread.swap(writer.thread);
    }
    writer.work.notify_all();
    // The thread leaves once the queue is empty: everything queued is written first.
    if (thread.joinable()) {
        thread.join();
    }
    std::lock_guard lock(writer.mutex);
    writer.stopping = false;
    if (!writer.queue.empty()) {
        writer.thread = std::thread(Run, std::ref(writer));
    }
}

bool DiskWriter::Settled(const std::filesystem::path& path) {
    Writer& writer = TheWriter();
    if (writer.queued.load() == 0) {
        return true;
    }
    const std::string key = KeyOf(path);
    std::lock_guard lock(writer.mutex);
    return !writer.perFile.contains(key);
}

namespace {
std::atomic<int> awaiting{0};
}  // namespace

DiskWriter::Awaiting::Awaiting() {
    awaiting.fetch_add(1);
}

DiskWriter::Awaiting::~Awaiting() {
    awaiting.fetch_sub(1);
}

bool DiskWriter::Awaited() {
    return awaiting.load() > 0;
}

std::size_t DiskWriter::Pending() {
    return TheWriter().pending.load();
}

}  // namespace engine
