// The loaders of the club tables, the club records' operations and the club craft lookup.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/eClubCraftMaterialType.h"
#include "tables/SeasonDates.h"
#include "tables/TableLoading.h"
#include "tables/TableManager.h"

namespace {

constexpr std::string_view kTag = "TableManager";

// Shared by the development and the craft materials, so both map a type number to the same
// currency.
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
        // Wear and item leave the switch for the error line below. There is no default case, so a
        // number outside the enum ends there too and also gives none.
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

// Conditions are tested one by one and the first that fails decides; a mission with all of them at
// zero accepts any wear.
bool ClubTables::ClubStampTourMission::IsMetBy(
    const WearTables::WearData& wear, const std::vector<WearTables::TagData>* wearTags) const {
    const auto hasAttribute = [&wear](int attribute) {
        // The wear's two attributes are compared without regard to order: a mission asking for 5
        // and 9 accepts a wear holding 9 and 5.
        return attribute == 0 || attribute == wear.attribute_1 || attribute == wear.attribute_2;
    };
    const auto hasTag = [wearTags](int tag) {
        if (tag == 0) {
            return true;
        }
        // Without tag rows a required tag cannot be met, and the pointer must not be followed
        // below.
        if (wearTags == nullptr) {
            return false;
        }
        return std::any_of(wearTags->begin(), wearTags->end(),
                           [tag](const WearTables::TagData& row) { return row.tag_id == tag; });
    };
    if (type_id != 0 && wear.type_id != type_id) {
        return false;
    }
    // max_rank counts only when min_rank is set, and both ends belong to the range: 2 to 4 accepts
    // ranks 2, 3 and 4, while 0 to 4 accepts any rank.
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
    // Searched with find because the method is const and a lookup must not add an empty row for an
    // unknown design.
    const auto craft = clubCraftDataDic.find(designId);
    if (craft == clubCraftDataDic.end()) {
        engine::Log::Error(kTag, "can not found design id : " + std::to_string(designId));
        return nullptr;
    }
    // The wear table is not part of this struct, so it is reached through the manager that derives
    // from it. The result points into that table, so callers must not keep it across a reload.
    const auto& wears = ManagerOf(*this).wearDataDic;
    const auto wear = wears.find(craft->second.reward_wear_id);
    return wear == wears.end() ? nullptr : &wear->second;
}

// ---- club rules, levels, emblems and hashtags ----

engine::Routine TableManager::Load_club_table(std::string _fileName, std::vector<ClubData> rows) {
    // The check must come first, since front() on an empty vector is undefined.
    if (rows.empty()) {
        // The club rules cannot be made up: the rules of the last load stay.
        engine::Log::Error(kTag, _fileName + " has no row; the club rules stay as they were");
    } else {
        // Only the first row counts and later ones are ignored, unlike the weekly-ranking rule
        // below, where the last row wins.
        clubData = std::move(rows.front());
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_club_emblem(std::string _fileName,
                                               std::vector<ClubEmblemData> rows) {
    // The three maps are emptied together because the mascot and frame maps hold copies of rows in
    // the first; clearing only one would leave them disagreeing.
    clubEmblemDataDic.clear();
    clubEmblemMascotDataDic.clear();
    clubEmblemFrameDataDic.clear();
    for (const ClubEmblemData& row : rows) {
        // A row that AddRow turns down is kept out of the mascot and frame maps as well, so these
        // hold no emblem that the full map refused.
        if (!AddRow(_fileName, clubEmblemDataDic, row.id, row)) {
            continue;
        }
        // An emblem of any other type stays in the full map only.
        if (row.emblem_type == 1) {
            clubEmblemMascotDataDic.try_emplace(row.id, row);
        } else if (row.emblem_type == 2) {
            clubEmblemFrameDataDic.try_emplace(row.id, row);
        }
    }
    co_await engine::NextFrame{};
}

// ---- activity and weekly ranking ----

engine::Routine TableManager::Load_club_weekly_rank_detail(std::string /*_fileName*/,
                                                           std::vector<ClubRankDetail> rows) {
    // Unlike the club rules, an empty file gives the rule of zeros: every club may take part.
    clubRankDetail = ClubRankDetail{};
    for (ClubRankDetail& row : rows) {
        // The whole record is replaced on each pass, not merged field by field: a zero in the last
        // row overrides a value from an earlier one.
        clubRankDetail = std::move(row);
    }
    co_await engine::NextFrame{};
}
