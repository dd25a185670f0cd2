// The loaders of the tables the texts of named things read: chapters and stages, wears, sets and
// set rewards, the dress-room tree, daily missions, season-pass quests, skill cards and the
// dispatch vehicles and teammates.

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

engine::Routine TableManager::Load_chapter(std::string _fileName) {
    chapterDataDic.clear();
    for (ChapterData& row : LoadLocalTableFile<ChapterData>(_fileName)) {
        // The theatre's chapter is a story chapter only in name; the theatre keeps its own rows.
        if (row.id == THEATRE_CHAPTER_ID) {
            continue;
        }
        AddRow(_fileName, chapterDataDic, row.id, std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_stage(std::string _fileName) {
    stageDataDic.clear();
    for (StageData& row : LoadLocalTableFile<StageData>(_fileName)) {
        AddRow(_fileName, stageDataDic, row.id, std::move(row));
    }
    co_await engine::NextFrame{};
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
    wearSetDataDic.clear();
    for (WearSetData& row : LoadLocalTableFile<WearSetData>(_fileName)) {
        AddRow(_fileName, wearSetDataDic, row.id, std::move(row));
    }
    co_await engine::NextFrame{};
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
    subCategoryDataDic.clear();
    for (SubCategoryData& row : LoadLocalTableFile<SubCategoryData>(_fileName)) {
        AddRow(_fileName, subCategoryDataDic, row.id, std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_daily_mission(std::string _fileName) {
    dailyMissionDic.clear();
    for (DailyMissionData& row : LoadLocalTableFile<DailyMissionData>(_fileName)) {
        AddRow(_fileName, dailyMissionDic, row.id, std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_season_pass_quest(std::string _fileName) {
    seasonPassQuestDataDic.clear();
    for (SeasonPassQuest& row : LoadLocalTableFile<SeasonPassQuest>(_fileName)) {
        AddRow(_fileName, seasonPassQuestDataDic, row.id, std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_skill_card(std::string _fileName) {
    skillCardDataDic.clear();
    for (SkillCard& row : LoadLocalTableFile<SkillCard>(_fileName)) {
        AddRow(_fileName, skillCardDataDic, row.id, std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_dispatch_vehicle(std::string _fileName) {
    dispatchVehicleDic.clear();
    for (DispatchVehicle& row : LoadLocalTableFile<DispatchVehicle>(_fileName)) {
        AddRow(_fileName, dispatchVehicleDic, row.id, std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_dispatch_teammate(std::string _fileName) {
    dispatchTeammateDic.clear();
    for (DispatchTeammate& row : LoadLocalTableFile<DispatchTeammate>(_fileName)) {
        AddRow(_fileName, dispatchTeammateDic, row.id, std::move(row));
    }
    co_await engine::NextFrame{};
}
