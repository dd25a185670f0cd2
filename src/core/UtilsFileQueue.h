#pragma once
// Utils' encrypted files (core/Utils.h) written off the frame, on the engine's disk writer
// (engine/disk_writer.h): encrypted and written there, in the order asked, and read back by
// Utils' readers as soon as the call returns. A write that fails logs the line
// SaveStringFileWithEncript logs, later, and leaves the old file.

#include <functional>
#include <string>
#include <string_view>

#include "engine/data_folder.h"

namespace Utils {

// `mode`: engine::AtomicWrite::KeepSpare for a file rewritten again and again (a cache).
void QueueStringFileWithEncript(std::string path, std::string text,
                                engine::AtomicWrite mode = engine::AtomicWrite::Fresh);
// `text` is made on the writer's thread, by a function that touches only what it captured.
void QueueStringFileWithEncript(std::string path, std::function<std::string()> text,
                                engine::AtomicWrite mode = engine::AtomicWrite::Fresh);
// `text` hands the plain text over in parts, in order, to the function it is given (false once
// the write cannot go on), on the writer's thread: a long text made in shares is encrypted as
// each is ready and never joined. `text` is false when its text could not be made.
using PlainParts = std::function<bool(const std::function<bool(std::string_view)>& part)>;
void QueueStringFileWithEncriptInParts(std::string path, PlainParts text,
                                       engine::AtomicWrite mode = engine::AtomicWrite::Fresh);

// Encrypt's cipher for a job that makes a file's text ahead of its write, on any thread. The key
// is taken where the cipher is made, on the main thread: the build settings belong there.
class FileCipher {
public:
    FileCipher();
    std::string Encrypt(std::string_view bytes) const;

private:
    std::string key_;
};

// Queues `encrypted`, a FileCipher's text, as the whole file at `path`, as
// QueueStringFileWithEncript queues its text. When the write fails, `failed` runs on the writer's
// thread after the line is logged.
void QueueEncryptedFile(std::string path, std::string encrypted, std::function<void()> failed = {});

}  // namespace Utils
