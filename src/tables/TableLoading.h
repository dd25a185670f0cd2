#pragma once
// TableManager's loading machinery, for the tables' own sources: what a worker makes of a file
// ahead of its loader, and the templates that read a table file's rows and file them into their
// containers (TableManager.h says how the pass runs). Only the sources that load tables include
// it: the rest of the game reads the containers, and is spared the JSON reader's templates.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/JsonHelper.h"
#include "engine/json_record.h"
#include "engine/json_record_text.h"
#include "engine/log_capture.h"
#include "engine/workers.h"
#include "tables/TableManager.h"

namespace table_loading {

// Where a large table's top array may be cut into `pieces` runs of whole rows, near equal shares
// apart: the offsets the pieces after the first start at, each just after a comma between a row's
// closing brace and the next row's opening one. A comma found so may lie inside a text; reading
// the pieces in their order shows it, as a piece that starts where a row does and reads whole as
// an array of its rows ends where a row does. Fewer, or none, where no such comma is found.
std::vector<std::size_t> ArrayPieceStarts(std::string_view text, std::size_t pieces);

// How many pieces the rows of an array text of `bytes` are read in on the workers; 1 for a text
// read whole.
std::size_t RowPiecesFor(std::size_t bytes);

// Reads each piece of `text` cut at `starts` as a text of its own, "[" + its rows + "]", by
// `read(piece, pieceText)`, on the workers and this thread at once, each piece's lines kept
// apart. True when every piece read: their lines are then written in the pieces' order, as one
// read of the whole would have written them; false, with nothing written, when one did not.
using PieceReader = std::function<bool(std::size_t piece, std::string_view pieceText)>;
bool ReadPieces(std::string_view text, const std::vector<std::size_t>& starts,
                const PieceReader& read);

// Whether a table's rows are read from its text: not a record with no members, which takes
// nothing from the text and is left to the tree.
template <class T>
inline constexpr bool kReadFromText = boost::mp11::mp_size<engine::detail::Members<T>>::value > 0;

// Reads an array text's rows into `rows` (emptied first) as the tree of the text would give them
// through the game's converters, lines included: straight from the text where its reader takes
// it (engine::ReadRecordText), and otherwise by `parser`'s tree, which writes what the text
// reader held back. False when the text is no JSON array.
template <class T>
bool ReadRows(std::string_view text, std::vector<T>& rows, engine::JsonParser& parser) {
    if constexpr (kReadFromText<T>) {
        if (engine::ReadRecordText(text, rows, GameConverters())) {
            return true;
        }
        rows.clear();
    }
    const boost::json::value* json = parser.Parse(text);
    return json != nullptr && ReadGameRecord(*json, rows);
}

// A table whose entries stand in the order they were made and are reached by that place
// (tsl::ordered_map's nth): a filing can note where each row goes in a first look at the rows,
// and move them in after.
template <class Map>
inline constexpr bool kPlacedByIndex = requires(Map& map, std::size_t at) {
    map.nth(at).value();
    map.try_emplace(std::declval<typename Map::key_type>()).first - map.begin();
};
template <class Map>
inline constexpr bool kReservable = requires(Map& map) { map.reserve(std::size_t{1}); };

// Room for `count` entries made once, where the table can make it.
template <class Map>
void ReserveFor(Map& map, std::size_t count) {
    if constexpr (kReservable<Map>) {
        map.reserve(count);
    }
}

// One more row for the entry at `at`, counted in `counts` (grown to hold it); returns `at`.
inline std::uint32_t Count(std::ptrdiff_t at, std::vector<std::uint32_t>& counts) {
    const auto index = static_cast<std::size_t>(at);
    if (counts.size() <= index) {
        counts.resize(index + 1);
    }
    ++counts[index];
    return static_cast<std::uint32_t>(index);
}

// The place of the first of `rows` whose key is not the key at the same place of `known`, or the
// length of the shorter of the two when there is none. A reload of the text table meets the
// Korean texts already held at their own places, and only the rows from the first one out of
// place need a lookup. A large table's keys are compared in shares, on the workers and this
// thread at once: they are tens of thousands of strings, each out of the cache, and the pass
// waited for this thread to compare them one after another.
std::size_t FirstKeyOutOfPlace(
    const std::vector<std::pair<std::string_view, std::string_view>>& rows,
    const tsl::ordered_map<std::string, std::string>::values_container_type& known);

// Empties `containers` for a loader that files its own rows, their old rows freed on a worker:
// by the pass once it is done, into whose `retired` list they go while one is under way (else
// null). Freed in the frame, a large table's last load cost its loader as much as filing the new
// rows, on an allocator the workers were busy with.
template <class... Containers>
void EmptyOffFrame(std::vector<std::shared_ptr<void>>* retired, Containers&... containers) {
    std::vector<std::shared_ptr<void>> old;
    (old.push_back(std::make_shared<Containers>(std::exchange(containers, Containers{}))), ...);
    if (retired != nullptr) {
        retired->insert(retired->end(), old.begin(), old.end());
    } else {
        engine::Workers::Run([old = std::move(old)] {});
    }
}

// Held by a worker while it reads a table of the pass that is large on disk: the read then shares
// its rows among the workers (TableManager::ReadTableRows).
class LargeRead {
public:
    LargeRead();
    ~LargeRead();
    LargeRead(const LargeRead&) = delete;
    LargeRead& operator=(const LargeRead&) = delete;
    // Whether one is held on this thread.
    static bool Held();

private:
    bool outer_;
};

}  // namespace table_loading

// What a worker makes of a registered file ahead of its loader in the loading pass: the rows or
// the filled container the loader will take, and the lines reading it logged, which the loader
// writes when it takes them, so the log reads as if it had read the file itself.
struct TableManager::PreparedTable {
    std::string fileName;
    std::string languageCode;  // the text table's column, taken on the main thread
    bool large = false;        // started ahead of the others for its size on disk
    // Whether the analytics held Korean texts when the pass began, taken on the main thread.
    bool koreanKnown = false;
    // What a table keeps beside its rows for its loader (the text table: its Korean texts as read).
    std::shared_ptr<void> aside;
    std::vector<engine::LogCapture::Line> lines;
    const std::type_info* rowType = nullptr;  // of *rows; null when nothing was made
    std::shared_ptr<void> rows;
};

template <class T>
std::vector<T> TableManager::LoadLocalTableFile(const std::string& _fileName) {
    if (void* prepared = TakePrepared(_fileName, typeid(std::vector<T>))) {
        return std::move(*static_cast<std::vector<T>*>(prepared));
    }
    return ReadTableRows<T>(_fileName, *tableParser_);
}

template <class T>
std::vector<T> TableManager::ReadTableRows(const std::string& fileName,
                                           engine::JsonParser& parser) {
    std::string& text = TableTextBuffer();
    if (!ReadLocalTableText(fileName, text)) {
        return {};
    }
    // A large array's rows are read in pieces side by side (ReadRows, a tree only on the
    // thread's own parser): one worker reading the whole of it was the last to finish the pass. A piece is read
    // as the whole array would be, so the rows joined in order are the whole read's rows; a text
    // a piece does not take is read whole after all, which says what is wrong with it.
    if (const std::size_t wanted =
            table_loading::LargeRead::Held() ? table_loading::RowPiecesFor(text.size()) : 1;
        wanted > 1 && text.front() == '[' && text.back() == ']') {
        const std::vector<std::size_t> starts = table_loading::ArrayPieceStarts(text, wanted);
        std::vector<std::vector<T>> pieces(starts.size() + 1);
        if (!starts.empty() &&
            table_loading::ReadPieces(
                text, starts, [&pieces](std::size_t piece, std::string_view pieceText) {
                    return table_loading::ReadRows(pieceText, pieces[piece], WorkerParser());
                })) {
            std::size_t count = 0;
            for (const std::vector<T>& piece : pieces) {
                count += piece.size();
            }
            std::vector<T> rows = std::move(pieces.front());
            rows.reserve(count);
            for (std::size_t piece = 1; piece < pieces.size(); ++piece) {
                rows.insert(rows.end(), std::make_move_iterator(pieces[piece].begin()),
                            std::make_move_iterator(pieces[piece].end()));
            }
            return rows;
        }
    }
    // Rows go straight from the text into their records: building the text's tree, most of it
    // values read once and dropped, cost as much as the rest of the read. What only the tree
    // reads as it means, and a text that is no JSON, take the tree's way, which logs as it did.
    if constexpr (table_loading::kReadFromText<T>) {
        if (text.front() == '[' && text.back() == ']') {
            std::vector<T> rows;
            if (engine::ReadRecordText(text, rows, GameConverters())) {
                return rows;
            }
        }
    }
    if (JsonHelper::IsArrayJsonText(text)) {
        std::optional<std::vector<T>> rows = JsonHelper::FromJson<T>(text, &parser);
        if (!rows) {
            LogUnreadableArray(text, RecordTypeName(typeid(T)));
            return {};
        }
        return std::move(*rows);
    }
    // Anything else is one row; a text the reader cannot take as a T (an array with a blank
    // before its bracket, a damaged text) gives none.
    T row{};
    bool read = false;
    if constexpr (table_loading::kReadFromText<T>) {
        read = engine::ReadRecordText(text, row, GameConverters());
        if (!read) {
            row = T{};
        }
    }
    if (!read && !ReadGameRecordText(text, row, &parser)) {
        LogNotARecord(fileName, RecordTypeName(typeid(T)));
        return {};
    }
    std::vector<T> rows;
    rows.push_back(std::move(row));
    return rows;
}

template <class T>
void TableManager::PrepareRows(PreparedTable& table) {
    table.rows = std::make_shared<std::vector<T>>(ReadTableRows<T>(table.fileName, WorkerParser()));
    table.rowType = &typeid(std::vector<T>);
}

template <TableManager::Filing How, class Row, auto Container, auto... Keys>
void TableManager::PrepareFilled(PreparedTable& table) {
    using Filled = std::remove_reference_t<decltype(std::declval<TableManager&>().*Container)>;
    auto filled = std::make_shared<Filled>();
    FileRows<How, Keys...>(table.fileName, ReadTableRows<Row>(table.fileName, WorkerParser()),
                           *filled);
    table.rows = std::move(filled);
    table.rowType = &typeid(Filled);
}

template <TableManager::Filing How, class Row, auto Container, auto... Keys>
engine::Routine TableManager::LoadFiled(std::string _fileName) {
    auto& container = this->*Container;
    if (!TakeFilled(_fileName, container)) {
        container.clear();
        FileRows<How, Keys...>(_fileName, LoadLocalTableFile<Row>(_fileName), container);
    }
    co_await engine::NextFrame{};
}

template <auto Own>
engine::Routine TableManager::LoadOwnRows(std::string _fileName) {
    std::vector<OwnRow<Own>> rows = LoadLocalTableFile<OwnRow<Own>>(_fileName);
    co_await (this->*Own)(std::move(_fileName), std::move(rows));
}

template <class Container>
bool TableManager::TakeFilled(const std::string& fileName, Container& container) {
    PreparedTable* table = PreparedFor(fileName);
    if (table == nullptr || *table->rowType != typeid(Container)) {
        return false;
    }
    table->rowType = nullptr;  // handed over once
    engine::LogCapture::Replay(table->lines);
    container.swap(*static_cast<Container*>(table->rows.get()));
    return true;
}

template <TableManager::Filing How, auto... Keys, class Row, class Filled>
void TableManager::FileRows(const std::string& fileName, std::vector<Row>&& rows, Filled& filled) {
    if constexpr (How == Filing::Listed) {
        static_assert(sizeof...(Keys) == 0);
        filled = std::move(rows);
    } else if constexpr (How == Filing::Keyed) {
        FileKeyed(fileName, std::move(rows), filled, Keys...);
    } else if constexpr (How == Filing::Grouped) {
        FileGrouped(std::move(rows), filled, Keys...);
    } else if constexpr (How == Filing::Nested) {
        FileNested(fileName, std::move(rows), filled, Keys...);
    } else {
        FileNestedGroups(std::move(rows), filled, Keys...);
    }
}

template <class Row, class Map, class Key, class Owner>
void TableManager::FileKeyed(const std::string& fileName, std::vector<Row>&& rows, Map& map,
                             Key Owner::*key) {
    FileKeyed(fileName, std::move(rows), map, key, static_cast<void (*)(Row&)>(nullptr));
}

template <class Row, class Map, class Key, class Owner>
void TableManager::FileKeyed(const std::string& fileName, std::vector<Row>&& rows, Map& map,
                             Key Owner::*key, void (*shape)(Row&)) {
    table_loading::ReserveFor(map, map.size() + rows.size());
    for (Row& row : rows) {
        if (shape != nullptr) {
            shape(row);
        }
        const Key rowKey = row.*key;
        AddRow(fileName, map, rowKey, std::move(row));
    }
}

template <class Row, class Groups, class Key, class Owner>
void TableManager::FileGrouped(std::vector<Row>&& rows, Groups& groups, Key Owner::*key) {
    if constexpr (table_loading::kPlacedByIndex<Groups>) {
        // Each row's group found first and the groups counted, so each group's list is made once
        // at its size: pushed one by one, a group of n rows was made over log n times, moving its
        // rows each time.
        std::vector<std::uint32_t> groupOf(rows.size());
        std::vector<std::uint32_t> counts;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Key rowKey = rows[i].*key;
            groupOf[i] = table_loading::Count(groups.try_emplace(rowKey).first - groups.begin(),
                                              counts);
        }
        for (std::size_t group = 0; group < counts.size(); ++group) {
            auto& list = groups.nth(group).value();
            list.reserve(list.size() + counts[group]);
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            groups.nth(groupOf[i]).value().push_back(std::move(rows[i]));
        }
    } else {
        for (Row& row : rows) {
            const Key rowKey = row.*key;
            groups[rowKey].push_back(std::move(row));
        }
    }
}

template <class Row, class Map, class Outer, class OuterOwner, class Inner, class InnerOwner>
void TableManager::FileNested(const std::string& fileName, std::vector<Row>&& rows, Map& map,
                              Outer OuterOwner::*outer, Inner InnerOwner::*inner) {
    if constexpr (table_loading::kPlacedByIndex<Map> &&
                  table_loading::kReservable<typename Map::mapped_type>) {
        // Each inner table's index made once at its size, as FileKeyed does for one table.
        std::vector<std::uint32_t> counts;
        for (const Row& row : rows) {
            const Outer outerKey = row.*outer;
            table_loading::Count(map.try_emplace(outerKey).first - map.begin(), counts);
        }
        for (std::size_t at = 0; at < counts.size(); ++at) {
            auto& table = map.nth(at).value();
            table.reserve(table.size() + counts[at]);
        }
    }
    for (Row& row : rows) {
        const Outer outerKey = row.*outer;
        const Inner innerKey = row.*inner;
        AddRow(fileName, map[outerKey], innerKey, std::move(row));
    }
}

template <class Map, class Row>
bool TableManager::AddRow(const std::string& fileName, Map& map, typename Map::key_type key,
                          Row&& row) {
    if (!map.try_emplace(key, std::forward<Row>(row)).second) {
        LogRepeatedKey(fileName, key);
        return false;
    }
    return true;
}

template <class Row, class Groups, class Outer, class OuterOwner, class Inner, class InnerOwner>
void TableManager::FileNestedGroups(std::vector<Row>&& rows, Groups& groups,
                                    Outer OuterOwner::*outer, Inner InnerOwner::*inner) {
    if constexpr (table_loading::kPlacedByIndex<Groups> &&
                  table_loading::kPlacedByIndex<typename Groups::mapped_type>) {
        // As FileGrouped: the groups found and counted first, each list then made at its size.
        struct Place {
            std::uint32_t outer = 0;
            std::uint32_t inner = 0;
        };
        std::vector<Place> placeOf(rows.size());
        std::vector<std::vector<std::uint32_t>> counts;  // by outer group, by inner group
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Outer outerKey = rows[i].*outer;
            const Inner innerKey = rows[i].*inner;
            auto outerAt = groups.try_emplace(outerKey).first;
            auto& inners = outerAt.value();
            Place& place = placeOf[i];
            place.outer = static_cast<std::uint32_t>(outerAt - groups.begin());
            if (counts.size() <= place.outer) {
                counts.resize(place.outer + 1);
            }
            place.inner =
                table_loading::Count(inners.try_emplace(innerKey).first - inners.begin(),
                                     counts[place.outer]);
        }
        for (std::size_t at = 0; at < counts.size(); ++at) {
            auto& inners = groups.nth(at).value();
            for (std::size_t group = 0; group < counts[at].size(); ++group) {
                auto& list = inners.nth(group).value();
                list.reserve(list.size() + counts[at][group]);
            }
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Place place = placeOf[i];
            groups.nth(place.outer).value().nth(place.inner).value().push_back(std::move(rows[i]));
        }
    } else {
        for (Row& row : rows) {
            const Outer outerKey = row.*outer;
            const Inner innerKey = row.*inner;
            groups[outerKey][innerKey].push_back(std::move(row));
        }
    }
}
