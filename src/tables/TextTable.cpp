/*
 * Keeps key and text rows as views into memory the table owns, and finds them through a hash index
 * probed slot by slot. Bulk rows arrive in a piece whose single block is handed over with them,
 * while single rows are copied into a deque of strings. Both ways push the row first and then
 * store its place plus one in the index. Rows, index and text storage must therefore change
 * together, and views handed out last only as long as that storage.
 */
#include "tables/TextTable.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <ostream>
#include <stdexcept>

namespace {

// The index is at most half full, so a probe ends within a slot or two on average.
constexpr std::size_t kMinSlots = 16;

// Doubles from 16 until two slots per row fit: 8 rows give 16, 9 give 32. The result must be a
// power of two, because probing masks with size - 1.
std::size_t SlotsFor(std::size_t rows) {
    std::size_t slots = kMinSlots;
    while (slots < rows * 2) {
        slots *= 2;
    }
    return slots;
}

}  // namespace

std::uint32_t TextTable::Hash(std::string_view key) {
    const std::size_t hash = std::hash<std::string_view>{}(key);
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

void TextTable::Piece::Reserve(std::size_t rows, std::size_t bytes) {
    block_ = bytes > 0 ? std::make_unique_for_overwrite<char[]>(bytes) : nullptr;
    used_ = 0;
    rows_.clear();
    rows_.reserve(rows);
    hashes_.clear();
    hashes_.reserve(rows);
}

// Writes key and text end to end without a terminator: "ab" and "xyz" at offset 0 take bytes 0-1
// and 2-4, leaving used_ at 5. Nothing here checks the room, so Reserve must have been given the
// total bytes of all rows.
void TextTable::Piece::Add(std::string_view key, std::string_view text) {
    char* at = block_.get() + used_;
    // An empty view of no block is still a view of nothing: memcpy of zero bytes needs no block.
    if (!key.empty()) {
        std::memcpy(at, key.data(), key.size());
    }
    if (!text.empty()) {
        std::memcpy(at + key.size(), text.data(), text.size());
    }
    used_ += key.size() + text.size();
    const std::string_view keptKey(at, key.size());
    rows_.push_back({keptKey, std::string_view(at + key.size(), text.size())});
    hashes_.push_back(Hash(keptKey));
}

TextTable::TextTable(std::initializer_list<std::pair<std::string_view, std::string_view>> rows) {
    *this = rows;
}

TextTable& TextTable::operator=(
    std::initializer_list<std::pair<std::string_view, std::string_view>> rows) {
    clear();
    for (const auto& [key, text] : rows) {
        Insert(key, text);
    }
    return *this;
}

TextTable::TextTable(const TextTable& other) {
    *this = other;
}

TextTable& TextTable::operator=(const TextTable& other) {
    if (this != &other) {
        // Copying through a piece gives the rows views of a new block, not of the other table's
        // storage.
        TextTable copy;
        Piece piece;
        piece.TakeFrom(other.rows_, [](const Row& row) { return row.first; },
                       [](const Row& row) { return row.second; });
        copy.Append(std::move(piece));
        *this = std::move(copy);
    }
    return *this;
}

std::size_t TextTable::Probe(std::string_view key, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    // Comparing the stored hash first spares most key comparisons. The loop ends because at least
    // half the slots are empty.
    while (slots_[at].row != 0 &&
           (slots_[at].hash != hash || rows_[slots_[at].row - 1].first != key)) {
        at = (at + 1) & mask;
    }
    return at;
}

TextTable::const_iterator TextTable::find(std::string_view key) const {
    // A table never filled has no slots, and Probe's mask would wrap around.
    if (slots_.empty()) {
        return end();
    }
    const Slot& slot = slots_[Probe(key, Hash(key))];
    return slot.row == 0 ? end() : rows_.begin() + static_cast<std::ptrdiff_t>(slot.row - 1);
}

std::string_view TextTable::at(std::string_view key) const {
    const auto found = find(key);
    if (found == end()) {
        throw std::out_of_range("no text of the key " + std::string(key));
    }
    return found->second;
}

void TextTable::clear() {
    rows_.clear();
    slots_.clear();
    blocks_.clear();
    owned_.clear();
}

void TextTable::reserve(std::size_t rows) {
    rows_.reserve(rows);
    if (SlotsFor(rows) > slots_.size()) {
        Rehash(SlotsFor(rows));
    }
}

void TextTable::swap(TextTable& other) noexcept {
    rows_.swap(other.rows_);
    slots_.swap(other.slots_);
    blocks_.swap(other.blocks_);
    owned_.swap(other.owned_);
}

void TextTable::Rehash(std::size_t slots) {
    std::vector<Slot> old(slots);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.row == 0) {
            continue;
        }
        // The kept hash is enough to place a row again: hash 21 sits at 5 of 16 slots, at 21 of
        // 32. Keys are distinct already, so none are compared.
        std::size_t at = slot.hash & mask;
        while (slots_[at].row != 0) {
            at = (at + 1) & mask;
        }
        slots_[at] = slot;
    }
}

void TextTable::AddRow(Row row, std::uint32_t hash) {
    // Growth comes before the probe, since a rehash would make the found slot stale.
    if ((rows_.size() + 1) * 2 > slots_.size()) {
        Rehash(SlotsFor(rows_.size() + 1));
    }
    const std::size_t at = Probe(row.first, hash);
    rows_.push_back(row);
    slots_[at] = {hash, static_cast<std::uint32_t>(rows_.size())};
}

std::size_t TextTable::Append(Piece&& piece) {
    // Sized for every row of the piece at once, so nothing below grows the index.
    reserve(rows_.size() + piece.rows_.size());
    std::size_t repeated = 0;
    for (std::size_t i = 0; i < piece.rows_.size(); ++i) {
        const std::uint32_t hash = piece.hashes_[i];
        const Row& row = piece.rows_[i];
        const std::size_t at = Probe(row.first, hash);
        if (slots_[at].row != 0) {
            ++repeated;
            continue;
        }
        rows_.push_back(row);
        slots_[at] = {hash, static_cast<std::uint32_t>(rows_.size())};
    }
    // A piece without any bytes has no block to keep.
    if (piece.block_ != nullptr) {
        blocks_.push_back(std::move(piece.block_));
    }
    piece.rows_.clear();
    piece.hashes_.clear();
    return repeated;
}

std::string_view TextTable::Own(std::string_view text) {
    // The view may point inside the string object itself when the text is short, so the strings
    // must stay where they are.
    return owned_.emplace_back(text);
}

bool TextTable::Insert(std::string_view key, std::string_view text) {
    if (contains(key)) {
        return false;
    }
    const std::string_view keptKey = Own(key);
    AddRow({keptKey, Own(text)}, Hash(key));
    return true;
}

void TextTable::Set(std::string_view key, std::string_view text) {
    if (!Insert(key, text)) {
        // Only the text changes, so the row's place and index slot stay valid. The old text stays
        // in memory until the table is cleared.
        rows_[static_cast<std::size_t>(find(key) - begin())].second = Own(text);
    }
}

bool operator==(const TextTable& a, const TextTable& b) {
    if (a.size() != b.size()) {
        return false;
    }
    // Keys are unique within a table, so with equal sizes checking one direction is enough.
    return std::all_of(a.begin(), a.end(), [&b](const TextTable::Row& row) {
        const auto found = b.find(row.first);
        return found != b.end() && found->second == row.second;
    });
}

std::ostream& operator<<(std::ostream& out, const TextTable::Row& row) {
    return out << '"' << row.first << "\": \"" << row.second << '"';
}
