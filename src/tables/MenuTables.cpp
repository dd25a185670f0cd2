// The loaders and the record operation of the menu, navigation and download tables.

#include <array>
#include <string>
#include <utility>

#include "tables/TableLoading.h"
#include "tables/TableManager.h"

tsl::ordered_map<eWearType, int> MenuTables::DownloadUI::GetWearData() const {
    static constexpr auto kOrder =
        WearColumnOrder(std::array{eWearType::backgroundobject, eWearType::foregroundobject,
                                   eWearType::shoulder, eWearType::skin});
    tsl::ordered_map<eWearType, int> wears;
    for (const auto& [type, wearId] : ListWearSlots(*this, kOrder)) {
        if (wearId != 0) {
            wears.emplace(type, wearId);
        }
    }
    return wears;
}

void TableManager::FileBottomMenu(const std::string& fileName, std::vector<BottomMenu>&& rows,
                                  BottomMenuFiled& filed) {
    filed.rows = rows.size();
    for (BottomMenu& row : rows) {
        tsl::ordered_map<int, BottomMenu>& tab = filed.menus[row.category];
        // The rows are this filing's: each is moved to the last place it is filed at.
        if (row.category_sub == 0) {
            // The tab's own row names the tab; it opens no content.
            AddRow(fileName, tab, 0, std::move(row));
        } else if (!tab.contains(row.category_sub)) {
            tab.emplace(row.category_sub, row);
            AddRow(fileName, filed.contents, row.contents_type, std::move(row));
        }
        // A second row for an entry already taken is ignored: the first row of an entry wins.
    }
}

void TableManager::PrepareBottomMenu(PreparedTable& table) {
    auto filed = std::make_shared<BottomMenuFiled>();
    FileBottomMenu(table.fileName, ReadTableRows<BottomMenu>(table.fileName, WorkerParser()),
                   *filed);
    table.rows = std::move(filed);
    table.rowType = &typeid(BottomMenuFiled);
}

engine::Routine TableManager::Load_bottom_menu(std::string _fileName) {
    BottomMenuFiled read;
    auto* filed = static_cast<BottomMenuFiled*>(TakePrepared(_fileName, typeid(BottomMenuFiled)));
    if (filed == nullptr) {
        FileBottomMenu(_fileName, LoadLocalTableFile<BottomMenu>(_fileName), read);
        filed = &read;
    }
    // Swapped in, so a prepared table takes the last load's rows with it, to be freed off the
    // frame.
    bottomMenuDic.swap(filed->menus);
    bottomMenuDic_Contents.swap(filed->contents);
    // The loader still spends a frame on each row, and one more after the last, as it did when
    // it added one row a frame.
    const std::size_t rows = filed->rows;
    for (std::size_t row = 0; row < rows; ++row) {
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_item_link(std::string _fileName,
                                             std::vector<ItemLinkClient> rows) {
    // One row per frame, and one frame more after the last.
    itemLinkDic.clear();
    for (ItemLinkClient& row : rows) {
        const int id = row.id;
        AddRow(_fileName, itemLinkDic, id, std::move(row));
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
}
