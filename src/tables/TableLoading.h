#pragma once
// TableManager's loading machinery, for the tables' own sources: what a worker makes of a file
// ahead of its loader, and the templates that read a table file's rows and file them into their
// containers (TableManager.h says how the pass runs). Only the sources that load tables include
// it: the rest of the game reads the containers, and is spared the JSON reader's templates.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/JsonHelper.h"
#include "engine/json_record.h"
#include "engine/log_capture.h"
#include "tables/TableManager.h"

// What a worker makes of a registered file ahead of its loader in the loading pass: the rows or
// the filled container the loader will take, and the lines reading it logged, which the loader
// writes when it takes them, so the log reads as if it had read the file itself.
struct TableManager::PreparedTable {
    std::string fileName;
    std::string languageCode;  // the text table's column, taken on the main thread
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
    if (!ReadGameRecordText(text, row, &parser)) {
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
    for (Row& row : rows) {
        const Key rowKey = row.*key;
        groups[rowKey].push_back(std::move(row));
    }
}

template <class Row, class Map, class Outer, class OuterOwner, class Inner, class InnerOwner>
void TableManager::FileNested(const std::string& fileName, std::vector<Row>&& rows, Map& map,
                              Outer OuterOwner::*outer, Inner InnerOwner::*inner) {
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
    for (Row& row : rows) {
        const Outer outerKey = row.*outer;
        const Inner innerKey = row.*inner;
        groups[outerKey][innerKey].push_back(std::move(row));
    }
}
