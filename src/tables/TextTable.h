#pragma once
// The downloaded text table: each key's text in the player's language, looked up on every label a
// page draws. It holds tens of thousands of rows, loaded again at every login: as a map of strings
// it cost two or three allocations a row to build and as many frees to let go, on threads that
// fought over the allocator's locks. Here the rows of one read share a few buffers: a loader's
// pieces each copy their rows' keys and texts into one block, and the table keeps the blocks, the
// rows in file order and an open-addressed index of the keys' hashes.
//
// The first row of a repeated key is the one kept. Rows are never removed, only cleared together.
// Iteration is in file order (then in the order of `Set`s of new keys).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TextTable {
public:
    struct Row {
        std::string_view first;   // the key
        std::string_view second;  // its text
        friend bool operator==(const Row&, const Row&) = default;
    };
    using const_iterator = std::vector<Row>::const_iterator;
    using iterator = const_iterator;
    using value_type = Row;

    // The rows one reader made, in file order, with what they view: each piece of a table read on
    // several threads makes one, and `Append` files them in order on one thread.
    class Piece {
    public:
        // Copies the rows' keys and texts into one block of this piece's own, and hashes the keys:
        // the work of filing that can be done beside the other pieces. `key(row)` and
        // `text(row)` give each row's views.
        template <class Rows, class Key, class Text>
        void TakeFrom(const Rows& rows, Key key, Text text);
        std::size_t Size() const { return rows_.size(); }

    private:
        friend class TextTable;
        void Reserve(std::size_t rows, std::size_t bytes);
        void Add(std::string_view key, std::string_view text);

        std::unique_ptr<char[]> block_;
        std::size_t used_ = 0;
        std::vector<Row> rows_;
        std::vector<std::uint32_t> hashes_;
    };

    TextTable() = default;
    TextTable(std::initializer_list<std::pair<std::string_view, std::string_view>> rows);
    TextTable& operator=(std::initializer_list<std::pair<std::string_view, std::string_view>> rows);
    TextTable(TextTable&&) noexcept = default;
    TextTable& operator=(TextTable&&) noexcept = default;
    // A copy would view the original's blocks: the rows are copied as `Set`s.
    TextTable(const TextTable& other);
    TextTable& operator=(const TextTable& other);

    const_iterator begin() const { return rows_.begin(); }
    const_iterator end() const { return rows_.end(); }
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }

    const_iterator find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != end(); }
    // Throws std::out_of_range for a key the table does not hold.
    std::string_view at(std::string_view key) const;

    void clear();
    void reserve(std::size_t rows);
    void swap(TextTable& other) noexcept;

    // Files a piece's rows after those filed already, the first row of a key kept; the piece's
    // block is kept with the table. Returns how many rows were repeated keys.
    std::size_t Append(Piece&& piece);
    // Adds a key's text unless the key is held; false if it was. Both are copied.
    bool Insert(std::string_view key, std::string_view text);
    // Sets a key's text, adding the key if it is new; both are copied. The way tools and fixtures
    // fill the table one text at a time.
    void Set(std::string_view key, std::string_view text);

    static std::uint32_t Hash(std::string_view key);

    // Same keys with the same texts, whatever their order.
    friend bool operator==(const TextTable& a, const TextTable& b);

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t row = 0;  // the row's place + 1; 0 is an empty slot
    };

    // The slot holding `key`, or the empty slot where it would go; the index must not be empty.
    std::size_t Probe(std::string_view key, std::uint32_t hash) const;
    // Files a row whose key is not held; grows the index as it fills.
    void AddRow(Row row, std::uint32_t hash);
    void Rehash(std::size_t slots);
    std::string_view Own(std::string_view text);

    std::vector<Row> rows_;
    std::vector<Slot> slots_;  // a power of two long, at most half full
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::deque<std::string> owned_;  // what `Insert` and `Set` copied; a deque never moves them
};

std::ostream& operator<<(std::ostream& out, const TextTable::Row& row);

template <class Rows, class Key, class Text>
void TextTable::Piece::TakeFrom(const Rows& rows, Key key, Text text) {
    std::size_t bytes = 0;
    for (const auto& row : rows) {
        bytes += key(row).size() + text(row).size();
    }
    Reserve(rows.size(), bytes);
    for (const auto& row : rows) {
        Add(key(row), text(row));
    }
}
