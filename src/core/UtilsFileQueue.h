#pragma once
// Utils' encrypted files (core/Utils.h) written off the frame, on the engine's disk writer
// (engine/disk_writer.h): encrypted and written there, in the order asked, and read back by
// Utils' readers as soon as the call returns. A write that fails logs the line
// SaveStringFileWithEncript logs, later, and leaves the old file.

#include <functional>
#include <string>

namespace Utils {

void QueueStringFileWithEncript(std::string path, std::string text);
// `text` is made on the writer's thread, by a function that touches only what it captured.
void QueueStringFileWithEncript(std::string path, std::function<std::string()> text);

}  // namespace Utils
