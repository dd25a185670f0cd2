// The loaders of the club tables, the club records' operations and the club craft lookup.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tables/SeasonDates.h"
#include "tables/TableManager.h"
#include "tables/eClubCraftMaterialType.h"

namespace {

constexpr std::string_view kTag = "TableManager";

eWealthType MaterialWealthType(int materialType) {
    switch (static_cast<eClubCraftMaterialType>(materialType)) {
        case eClubCraftMaterialType::sapphire:
            return eWealthType::total_sapphire;
        case eClubCraftMaterialType::honorCoin:
            return eWealthType::honor_coin;
        case eClubCraftMaterialType::princessCoin:
            return eWealthType::princess_coin;
        case eClubCraftMaterialType::upcycleCoin:
            return eWealthType::upcycle_coin;
        case eClubCraftMaterialType::coin:
            return eWealthType::coin;
        case eClubCraftMaterialType::wear:
        case eClubCraftMaterialType::item:
            break;
    }
    engine::Log::Error(kTag, "잘못된 타입 의상, 아이템은 다른 방식으로 체크");
    return eWealthType::none;
}

}  // namespace

// ---- record operations ----

DateTime ClubTables::ClubStampTourSeason::GetStartTime() const {
    return DateTime::ParseStrict(start_time);
}

DateTime ClubTables::ClubStampTourSeason::GetEndTime() const {
    return DateTime::ParseStrict(end_time);
}

bool ClubTables::ClubStampTourSeason::IsPlaySeason() const {
    return IsInStrictSeason(GetStartTime(), GetEndTime());
}

bool ClubTables::ClubStampTourMission::IsMetBy(
    const WearTables::WearData& wear, const std::vector<WearTables::TagData>* wearTags) const {
    const auto hasAttribute = [&wear](int attribute) {
        return attribute == 0 || attribute == wear.attribute_1 || attribute == wear.attribute_2;
    };
    const auto hasTag = [wearTags](int tag) {
        if (tag == 0) {
            return true;
        }
        if (wearTags == nullptr) {
            return false;
        }
        return std::any_of(wearTags->begin(), wearTags->end(),
                           [tag](const WearTables::TagData& row) { return row.tag_id == tag; });
    };
    if (type_id != 0 && wear.type_id != type_id) {
        return false;
    }
    if (min_rank != 0 && (wear.rank < min_rank || wear.rank > max_rank)) {
        return false;
    }
    if (brand_id != 0 && wear.brand_id != brand_id) {
        return false;
    }
    return hasAttribute(attribute_1) && hasAttribute(attribute_2) && hasTag(tag_id);
}

eWealthType ClubTables::ClubCraftDevMatData::ConvertMatTypeToWealthType() const {
    return MaterialWealthType(material_type);
}

eWealthType ClubTables::ClubCraftMatData::ConvertMatTypeToWealthType() const {
    return MaterialWealthType(material_type);
}

// ---- lookups ----

const WearTables::WearData* ClubTables::GetResultWearByClubCraft(int designId) const {
    const auto craft = clubCraftDataDic.find(designId);
    if (craft == clubCraftDataDic.end()) {
        engine::Log::Error(kTag, "can not found design id : " + std::to_string(designId));
        return nullptr;
    }
    const auto& wears = ManagerOf(*this).wearDataDic;
    const auto wear = wears.find(craft->second.reward_wear_id);
    return wear == wears.end() ? nullptr : &wear->second;
}

// ---- club rules, levels, emblems and hashtags ----

engine::Routine TableManager::Load_club_table(std::string _fileName) {
    std::vector<ClubData> rows = LoadLocalTableFile<ClubData>(_fileName);
    if (rows.empty()) {
        // The club rules cannot be made up: the rules of the last load stay.
        engine::Log::Error(kTag, _fileName + " has no row; the club rules stay as they were");
    } else {
        clubData = std::move(rows.front());
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_club_level(std::string _fileName) {
    return LoadKeyed<ClubLevelData>(std::move(_fileName), clubLevelDataDic, &ClubLevelData::id);
}

engine::Routine TableManager::Load_club_emblem(std::string _fileName) {
    clubEmblemDataDic.clear();
    clubEmblemMascotDataDic.clear();
    clubEmblemFrameDataDic.clear();
    for (const ClubEmblemData& row : LoadLocalTableFile<ClubEmblemData>(_fileName)) {
        if (!AddRow(_fileName, clubEmblemDataDic, row.id, row)) {
            continue;
        }
        if (row.emblem_type == 1) {
            clubEmblemMascotDataDic.try_emplace(row.id, row);
        } else if (row.emblem_type == 2) {
            clubEmblemFrameDataDic.try_emplace(row.id, row);
        }
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_club_hashtag(std::string _fileName) {
    return LoadKeyed<ClubHashTag>(std::move(_fileName), clubHashTagDataDic, &ClubHashTag::id);
}

// ---- attendance, mascot and mood ----

engine::Routine TableManager::Load_club_attendance(std::string _fileName) {
    return LoadKeyed<ClubAttendance>(std::move(_fileName), clubAttendanceDataDic,
                                     &ClubAttendance::id);
}

engine::Routine TableManager::Load_club_attendance_reward(std::string _fileName) {
    return LoadKeyed<ClubAttendanceReward>(std::move(_fileName), clubAttendanceRewardDataDic,
                                           &ClubAttendanceReward::id);
}

engine::Routine TableManager::Load_club_mascot(std::string _fileName) {
    return LoadKeyed<ClubMascot>(std::move(_fileName), clubMascotDataDic, &ClubMascot::id);
}

engine::Routine TableManager::Load_club_mood_level(std::string _fileName) {
    return LoadKeyed<ClubMoodLevel>(std::move(_fileName), clubMoodLevelDataDic,
                                    &ClubMoodLevel::club_mood_level);
}

// ---- club journey ----

engine::Routine TableManager::Load_club_chapter(std::string _fileName) {
    return LoadKeyed<ClubChapter>(std::move(_fileName), clubChapterDataDic, &ClubChapter::id);
}

engine::Routine TableManager::Load_club_stage(std::string _fileName) {
    return LoadKeyed<ClubStage>(std::move(_fileName), clubStageDataDic, &ClubStage::id);
}

engine::Routine TableManager::Load_club_stage_reward_table(std::string _fileName) {
    return LoadKeyed<ClubStageReward>(std::move(_fileName), clubStageRewardDataDic,
                                      &ClubStageReward::id);
}

engine::Routine TableManager::Load_club_stage_clear_reward_table(std::string _fileName) {
    return LoadKeyed<ClubStageAllClearReward>(std::move(_fileName), clubStageClearRewardDataDic,
                                              &ClubStageAllClearReward::id);
}

engine::Routine TableManager::Load_club_stage_exchange(std::string _fileName) {
    return LoadKeyed<ClubStageExchange>(std::move(_fileName), clubExchangeDataDic,
                                        &ClubStageExchange::id);
}

// ---- activity and weekly ranking ----

engine::Routine TableManager::Load_club_activity_level(std::string _fileName) {
    return LoadKeyed<ClubActivity>(std::move(_fileName), clubActivityDataDic, &ClubActivity::id);
}

engine::Routine TableManager::Load_club_weekly_rank_reward(std::string _fileName) {
    return LoadKeyed<ClubRankReward>(std::move(_fileName), clubRankRewardDic, &ClubRankReward::id);
}

engine::Routine TableManager::Load_club_weekly_rank_detail(std::string _fileName) {
    // Unlike the club rules, an empty file gives the rule of zeros: every club may take part.
    clubRankDetail = ClubRankDetail{};
    for (ClubRankDetail& row : LoadLocalTableFile<ClubRankDetail>(_fileName)) {
        clubRankDetail = std::move(row);
    }
    co_await engine::NextFrame{};
}

// ---- stamp tour ----

engine::Routine TableManager::Load_club_stamp_tour_season(std::string _fileName) {
    return LoadKeyed<ClubStampTourSeason>(std::move(_fileName), clubStampTourSeasonDic,
                                          &ClubStampTourSeason::id);
}

engine::Routine TableManager::Load_club_stamp_tour_mission(std::string _fileName) {
    return LoadKeyed<ClubStampTourMission>(std::move(_fileName), clubStampTourMissionDic,
                                           &ClubStampTourMission::id);
}

engine::Routine TableManager::Load_club_stamp_tour_step_reward(std::string _fileName) {
    return LoadListed<ClubStampTourStepReward>(std::move(_fileName), clubStampTourStepRewardList);
}

engine::Routine TableManager::Load_club_stamp_tour_rank_reward(std::string _fileName) {
    return LoadListed<ClubStampTourRankReward>(std::move(_fileName), clubStampTourRankRewardList);
}

// ---- club craft ----

engine::Routine TableManager::Load_club_craft_dev(std::string _fileName) {
    return LoadKeyed<ClubCraftDevData>(std::move(_fileName), clubCraftDevDataDic,
                                       &ClubCraftDevData::club_design_id);
}

engine::Routine TableManager::Load_club_craft_dev_mat(std::string _fileName) {
    return LoadGrouped<ClubCraftDevMatData>(std::move(_fileName), clubCraftDevMatDataListDic,
                                            &ClubCraftDevMatData::dev_id);
}

engine::Routine TableManager::Load_club_craft(std::string _fileName) {
    return LoadKeyed<ClubCraftData>(std::move(_fileName), clubCraftDataDic, &ClubCraftData::id);
}

engine::Routine TableManager::Load_club_craft_mat(std::string _fileName) {
    return LoadGrouped<ClubCraftMatData>(std::move(_fileName), clubCraftMatDataListDic,
                                         &ClubCraftMatData::craft_id);
}

// ---- club raid ----

engine::Routine TableManager::Load_club_boss_list(std::string _fileName) {
    return LoadKeyed<ClubBossData>(std::move(_fileName), clubBossDataDic, &ClubBossData::id);
}

engine::Routine TableManager::Load_club_boss_attr_list(std::string _fileName) {
    return LoadGrouped<ClubBossAttribute>(std::move(_fileName), clubBossAttributeDic,
                                          &ClubBossAttribute::attr_list_id);
}

engine::Routine TableManager::Load_club_boss_addon(std::string _fileName) {
    return LoadGrouped<ClubBossAddon>(std::move(_fileName), clubBossAddonDic,
                                      &ClubBossAddon::add_on_id);
}

engine::Routine TableManager::Load_club_boss_point_reward(std::string _fileName) {
    return LoadKeyed<ClubBossPointReward>(std::move(_fileName), clubBossPointRewardDic,
                                          &ClubBossPointReward::id);
}

engine::Routine TableManager::Load_club_boss_reward_level_table(std::string _fileName) {
    return LoadKeyed<ClubBossRankLevel>(std::move(_fileName), clubBossRankLevelDic,
                                        &ClubBossRankLevel::level);
}

engine::Routine TableManager::Load_club_boss_ranking_reward(std::string _fileName) {
    return LoadKeyed<ClubBossRankReward>(std::move(_fileName), clubBossRankRewardDic,
                                         &ClubBossRankReward::id);
}
