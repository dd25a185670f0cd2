/*
 * Sets up the engine under test and lets tests look at its log and files. The constructor points
 * the data folder at the test's temporary one and sends log lines into a list, which the log
 * queries then search.
 */
#include "support/engine_harness.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "engine/data_folder.h"
#include "engine/log.h"

namespace support {

EngineTest::EngineTest(const std::filesystem::path& dataBelow)
    : engine(std::make_unique<engine::ManualClock>()) {
    if (!engine::DataFolder::Set(dataBelow.empty() ? folder.Path() : folder / dataBelow)) {
        throw std::runtime_error("cannot use the test's data folder " + folder.string());
    }
    // Set after the engine is built, so lines logged during its construction are not captured.
    engine::Log::SetSink(
        [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
}

std::string EngineTest::ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as empty, just like one with no bytes.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void EngineTest::WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool EngineTest::Logged(std::string_view fragment) const {
    return CountLogged(fragment) > 0;
}

bool EngineTest::LoggedLine(std::string_view line) const {
    for (const std::string& each : lines) {
        if (each == line) {
            return true;
        }
    }
    return false;
}

size_t EngineTest::CountLogged(std::string_view fragment) const {
    size_t count = 0;
    for (const std::string& each : lines) {
        // Counts lines, not occurrences: a line holding the fragment twice adds 1.
        count += each.find(fragment) != std::string::npos ? 1 : 0;
    }
    return count;
}

}  // namespace support
