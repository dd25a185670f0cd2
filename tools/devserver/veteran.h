#pragma once
// A veteran's world (--veteran): new accounts arrive with years of play behind them, at the scale
// a long-time player reaches (tens of thousands of wears, thousands of items, hundreds of diary
// pages, friends and room props, a thousand mails, a full club), so the client's pages are played
// at that scale and not with a new player's few records.
//
// The sample tables hold a few dozen wears and items, and the client keys a player's wears and
// items by their ids: so many distinct ones exist only where the tables hold them. The content
// host therefore serves an enlarged copy of the tables, in which every sample wear and item is
// repeated under new ids (its art, kind and texts the sample's own), and the accounts own those
// ids. Everything else a veteran holds repeats the samples' rows as the game allows.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

struct VeteranScale {
    int wears = 40000;
    int items = 3000;
    int diaryPages = 500;
    int friends = 200;
    int mails = 1000;
    int roomProps = 300;
};

// What a veteran account owns, as the enlarged tables hold it.
struct VeteranWorld {
    VeteranScale scale;
    std::vector<std::int64_t> wearIds;  // every wear of the enlarged tables, in table order
    std::vector<std::int64_t> itemIds;  // the same for the items
};

// A copy of a repeated row takes its sample's id plus this many times the copy's number: far
// above every sample id, so no copy meets a sample or another copy.
inline constexpr std::int64_t kVeteranIdStride = 100000;

// Copies the tables folder `source` (content/Tables's layout) into `target` with the wear and
// item tables, their client rows and their texts enlarged to `scale`. Nothing (and `error`) when
// a file cannot be read or written.
std::optional<VeteranWorld> WriteVeteranTables(const std::filesystem::path& source,
                                               const std::filesystem::path& target,
                                               const VeteranScale& scale,
                                               std::string* error = nullptr);

}  // namespace devserver
