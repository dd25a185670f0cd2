/*
 * Hooks the tables into the game at start-up: the connection that clears TableManager on a reset
 * goes into the caller's list, then the text lookup and the row source are registered. Each row
 * lookup goes to TableManager's data at the moment of the call. An id that is not in its map comes
 * back as nullopt or null, while the mascot grade is left wholly to GetMascotGrade.
 */
#include "tables/TableListeners.h"

#include "core/ContentRows.h"
#include "core/GameManager.h"
#include "core/LocalizedText.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"

namespace {

// The rows the resource and sound managers read, from the table manager as it is when asked.
class TableContentRows final : public ContentRows {
public:
    std::optional<PropNames> Prop(std::int64_t propId) const override {
        const auto& props = TableManager::Instance().myspacePropClientDic;
        const auto it = props.find(propId);
        if (it == props.end()) {
            return std::nullopt;
        }
        const TableManager::MyspacePropClient& row = it->second;
        // The four pointers aim into the stored row itself, so they last only as long as that row
        // stays in the map.
        return PropNames{&row.prop_prefab, &row.middle_image, &row.icon_image, &row.sound_name};
    }

    const std::string* WearIcon(int wearId) const override {
        const auto& rows = TableManager::Instance().wearUIDataDic;
        const auto it = rows.find(wearId);
        return it != rows.end() ? &it->second.wear_icon : nullptr;
    }

    std::optional<ItemImages> ItemIcons(int itemId) const override {
        const auto& rows = TableManager::Instance().itemUIDataDic;
        const auto it = rows.find(itemId);
        if (it == rows.end()) {
            return std::nullopt;
        }
        return ItemImages{&it->second.large_image, &it->second.middle_image,
                          &it->second.icon_image};
    }

    int MascotGrade(int clubLevel) const override {
        return TableManager::Instance().clubData.GetMascotGrade(clubLevel);
    }

    std::optional<int> EmblemType(int emblemId) const override {
        const auto& rows = TableManager::Instance().clubEmblemDataDic;
        const auto it = rows.find(emblemId);
        if (it == rows.end()) {
            return std::nullopt;
        }
        return it->second.emblem_type;
    }
};

}  // namespace

void RegisterTableListeners(std::vector<engine::Connection>& kept) {
    kept.push_back(GameManager::ClearOnReset<TableManager>(GameManager::eResetTurn::Table));
    LocalizedText::Register(&TableText::GetString);
    // Static, so the object outlives this call and a reference kept to it stays valid. It holds no
    // rows of its own.
    static const TableContentRows rows;
    ContentRows::Register(rows);
}
