#include "engine/disk_writer.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/data_folder.h"
#include "engine/io_loop.h"
#include "engine/log.h"

namespace engine {
namespace {

struct Write {
    std::string key;
    std::filesystem::path path;
    DiskWriter::Bytes bytes;
    DiskWriter::Failed failed;
    AtomicWrite mode = AtomicWrite::Fresh;
};

struct Writer {
    std::mutex mutex;
    std::condition_variable work;  // the thread waits here for writes
    std::condition_variable done;  // Settle and Flush wait here
    std::deque<Write> queue;
    std::unordered_map<std::string, std::size_t> perFile;  // queued or under way, by file
    std::atomic<std::size_t> pending{0};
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

void Perform(Write& write) {
    std::string reason;
    try {
        const std::string bytes = write.bytes();
        WriteFileAtomically(write.path, bytes, &reason, write.mode);
    } catch (const std::exception& e) {
        reason = std::string("the bytes could not be made: ") + e.what();
    }
    if (reason.empty() || !write.failed) {
        return;
    }
    try {
        write.failed(reason);
    } catch (const std::exception& e) {
        Log::Error("DiskWriter", std::string("a failed write's report failed: ") + e.what());
    }
}

void Run(Writer& writer) {
    writer.id.store(std::this_thread::get_id());
    for (;;) {
        Write write;
        {
            std::unique_lock lock(writer.mutex);
            writer.work.wait(lock, [&writer] { return writer.stopping || !writer.queue.empty(); });
            if (writer.queue.empty()) {
                writer.id.store(std::thread::id{});
                return;
            }
            write = std::move(writer.queue.front());
            writer.queue.pop_front();
        }
        Perform(write);
        const std::string key = std::move(write.key);
        write = {};  // the bytes' captures go before the write counts as done
        {
            std::lock_guard lock(writer.mutex);
            const auto it = writer.perFile.find(key);
            if (it != writer.perFile.end() && --it->second == 0) {
                writer.perFile.erase(it);
            }
            writer.pending.fetch_sub(1);
        }
        writer.done.notify_all();
        // A loop sleeping between frames until the writes are done (an unpaced runner's) hears
        // of each one as it lands.
        IoLoop::Get().Wake();
    }
}

bool OnWriterThread(const Writer& writer) {
    return writer.id.load() == std::this_thread::get_id();
}

}  // namespace

void DiskWriter::Queue(std::filesystem::path path, Bytes bytes, Failed failed, AtomicWrite mode) {
    Writer& writer = TheWriter();
    std::string key = KeyOf(path);
    {
        std::lock_guard lock(writer.mutex);
        ++writer.perFile[key];
        writer.pending.fetch_add(1);
        writer.queue.push_back(
            {std::move(key), std::move(path), std::move(bytes), std::move(failed), mode});
        // While a stop is under way its thread still drains the queue, or the stop starts a new
        // one at its end: two threads would write out of order.
        if (!writer.stopping && !writer.thread.joinable()) {
            writer.thread = std::thread(Run, std::ref(writer));
        }
    }
    writer.work.notify_one();
}

void DiskWriter::Settle(const std::filesystem::path& path) {
    Writer& writer = TheWriter();
    if (writer.pending.load() == 0 || OnWriterThread(writer)) {
        return;
    }
    const std::string key = KeyOf(path);
    std::unique_lock lock(writer.mutex);
    writer.done.wait(lock, [&] { return !writer.perFile.contains(key); });
}

void DiskWriter::Flush() {
    Writer& writer = TheWriter();
    if (writer.pending.load() == 0 || OnWriterThread(writer)) {
        return;
    }
    std::unique_lock lock(writer.mutex);
    writer.done.wait(lock, [&writer] { return writer.pending.load() == 0; });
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

std::size_t DiskWriter::Pending() {
    return TheWriter().pending.load();
}

}  // namespace engine
