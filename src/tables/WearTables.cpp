// The loaders of the wear, item and reward tables.

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <string>
#include <type_traits>

#include "tables/TableManager.h"

namespace {

// Fills `reversion_id_list` from the columns named "reversion_id_01" to "reversion_id_10",
// found by name among the record's described fields, so a column added to the record joins the
// list without another line here; zeros are no reversion.
template <class Row>
void RebuildReversionIdList(Row& row) {
    using Members = boost::describe::describe_members<Row, boost::describe::mod_public |
                                                               boost::describe::mod_inherited>;
    row.reversion_id_list.clear();
    for (int n = 1; n <= 10; ++n) {
        const std::string name =
            std::string("reversion_id_") + (n < 10 ? "0" : "") + std::to_string(n);
        boost::mp11::mp_for_each<Members>([&](auto member) {
            using Field = std::remove_cvref_t<decltype(row.*member.pointer)>;
            if constexpr (std::is_same_v<Field, int>) {
                if (name == member.name && row.*member.pointer != 0) {
                    row.reversion_id_list.push_back(row.*member.pointer);
                }
            }
        });
    }
}

}  // namespace

engine::Routine TableManager::Load_item_ticket_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_wear_ticket_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_level(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_item_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_wish_list_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_select_ticket_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_decoration_item(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_reward_package_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_wear_catalogue(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_wear_set_uidata(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_goods_uidata(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_skin_list(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_wear_parts_lock(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_item_ticket_uidata(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_limited_item(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_wear_uidata(std::string _fileName) {
    return LoadKeyed<WearUIData>(std::move(_fileName), wearUIDataDic, &WearUIData::id);
}

engine::Routine TableManager::Load_item_uidata(std::string _fileName) {
    return LoadKeyed<ItemUIData>(std::move(_fileName), itemUIDataDic, &ItemUIData::id);
}

engine::Routine TableManager::Load_tag_table(std::string _fileName) {
    tagDataDic.clear();
    for (TagData& row : LoadLocalTableFile<TagData>(_fileName)) {
        tagDataDic[row.type][row.target_id].push_back(std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_tagtypedata(std::string _fileName) {
    return LoadKeyed<TagTypeData>(std::move(_fileName), tagTypeDataDic, &TagTypeData::id);
}

engine::Routine TableManager::Load_reward_table(std::string _fileName) {
    return LoadKeyed<RewardData>(std::move(_fileName), rewardDataDic, &RewardData::id);
}

engine::Routine TableManager::Load_heart_recharge(std::string _fileName) {
    return LoadKeyed<HeartRechargeData>(std::move(_fileName), heartRechargeDataDic,
                                        &HeartRechargeData::level);
}

engine::Routine TableManager::Load_wear_table(std::string _fileName) {
    // Only the wears themselves are emptied: the brand order and the wear-type places outlive a
    // reload, so a brand the new file lacks keeps its place in the brand zone.
    wearDataDic.clear();
    int position = 0;
    for (WearData& row : LoadLocalTableFile<WearData>(_fileName)) {
        const int index = position++;
        const int brandId = row.brand_id;
        const int typeId = row.type_id;
        const WearTypeIdData place{typeId, row.type, row.category, row.sub_category};
        if (!AddRow(_fileName, wearDataDic, row.id, std::move(row))) {
            continue;
        }
        brandLastUpdatedWearIdxDic[brandId] = index;
        wearTypeIdDataDic.try_emplace(typeId, place);
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_set_table(std::string _fileName) {
    return LoadKeyed<WearSetData>(std::move(_fileName), wearSetDataDic, &WearSetData::id);
}

engine::Routine TableManager::Load_set_reward_table(std::string _fileName) {
    setRewardDataDic.clear();
    setRewardSetIdDic.clear();
    for (const SetRewardData& row : LoadLocalTableFile<SetRewardData>(_fileName)) {
        setRewardDataDic[row.set_reward_id].push_back(row);
        // The first set that names a wear is the wear's set.
        setRewardSetIdDic.try_emplace(row.wear_id, row.GetSetID());
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_dressroom_type_data(std::string _fileName) {
    typeDataDic.clear();
    for (TypeData& row : LoadLocalTableFile<TypeData>(_fileName)) {
        RebuildReversionIdList(row);
        AddRow(_fileName, typeDataDic, row.id, std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_dressroom_category_data(std::string _fileName) {
    categoryDataDic.clear();
    for (CategoryData& row : LoadLocalTableFile<CategoryData>(_fileName)) {
        RebuildReversionIdList(row);
        AddRow(_fileName, categoryDataDic, row.id, std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_dressroom_subcategory_data(std::string _fileName) {
    return LoadKeyed<SubCategoryData>(std::move(_fileName), subCategoryDataDic,
                                      &SubCategoryData::id);
}
