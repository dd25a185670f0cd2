// The archive reader, with the tables' password and without one. Whatever the bytes, an entry
// reads the same whole or in chunks, a verified entry has the size the archive declares, and a
// failure is final.

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/archive.h"
#include "fuzz_target.h"
#include "support/targets.h"
#include "support/world.h"
#include "tables/TableArchivePassword.h"

namespace fuzz {

namespace {

// Entries beyond these are not read: each one costs a decryption, and a handful shows the
// reader's paths as well as thousands.
constexpr std::size_t kEntriesRead = 8;
// A declared size beyond this is not read whole (a zip bomb costs memory, not insight).
constexpr std::uint64_t kLargestEntry = 1 << 20;

std::optional<std::string> ReadInChunks(engine::ZipEntryReader& reader) {
    std::string bytes;
    // An odd chunk size, so entries end inside a chunk as well as on its edge.
    std::array<char, 333> chunk{};
    for (;;) {
        const std::int64_t count = reader.Read(chunk);
        if (count < 0) {
            Require(reader.Failed() && reader.Read(chunk) == -1, "a failed read stays failed");
            return std::nullopt;
        }
        if (count == 0) {
            Require(reader.Finished() && reader.Read(chunk) == 0, "a finished read stays finished");
            return bytes;
        }
        Require(static_cast<std::size_t>(count) <= chunk.size(), "a read fits its buffer");
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
        if (bytes.size() > kLargestEntry) {
            return std::nullopt;
        }
    }
}

}  // namespace

void SetUpArchive() {
    SetUpWorld();
}

void OneArchive(Bytes input) {
    if (input.empty()) {
        return;
    }
    const std::string password = (input[0] & 1) != 0 ? TableArchivePassword() : std::string();
    const std::filesystem::path path = Folder() / "fuzz.zip";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        const std::string_view bytes = Text(input.subspan(1));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const std::unique_ptr<engine::ZipReader> archive = engine::ZipReader::Open(path, password);
    if (!archive) {
        return;
    }
    std::size_t read = 0;
    for (const engine::ZipEntryInfo& entry : archive->Entries()) {
        if (read++ == kEntriesRead) {
            break;
        }
        const std::optional<std::uint64_t> found = archive->FindEntry(entry.name);
        Require(found.has_value(), "every listed entry is found by its name");
        if (entry.size > kLargestEntry) {
            continue;
        }
        const std::optional<std::string> whole = archive->ReadEntry(entry.index);
        std::unique_ptr<engine::ZipEntryReader> reader = archive->OpenEntry(entry.index);
        const std::optional<std::string> chunked =
            reader ? ReadInChunks(*reader) : std::optional<std::string>();
        Require(whole.has_value() == chunked.has_value(),
                "an entry reads whole exactly when it reads in chunks");
        if (whole) {
            Require(*whole == *chunked, "an entry gives the same bytes whole and in chunks");
            Require(whole->size() == entry.size, "a verified entry has its declared size");
        }
    }
    Require(!archive->OpenEntry(archive->Entries().size()), "an index past the end opens nothing");
}

}  // namespace fuzz
