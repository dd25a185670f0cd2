// The loaders of the fashion academy, fashion week and temple tables, the season tests and the
// temple girls' buff lookup.

#include <boost/describe/enum.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/TimeManager.h"
#include "core/eCorvenaCountry.h"
#include "tables/SeasonDates.h"
#include "tables/TableLoading.h"
#include "tables/TableManager.h"
#include "tables/TempleForce.h"

namespace {

constexpr std::string_view kTag = "TableManager";

// The value of the row's int column called `name`; 0 for a name the record does not have.
template <class Row>
int IntColumn(const Row& row, std::string_view name) {
    using Members = boost::describe::describe_members<Row, boost::describe::mod_public>;
    int value = 0;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        using Field = std::remove_cvref_t<decltype(row.*member.pointer)>;
        // Decided at compile time for each field, so the assignment is compiled only for int
        // members and a record may also hold strings or floats.
        if constexpr (std::is_same_v<Field, int>) {
            if (name == member.name) {
                value = row.*member.pointer;
            }
        }
    });
    return value;
}

// A style-arena date: the smallest date-time, with the given warning, for a text that does not
// read.
DateTime SeasonDate(const std::string& text, std::string_view warning) {
    if (const std::optional<DateTime> date = DateTime::TryParse(text)) {
        return *date;
    }
    engine::Log::Warning(kTag, std::string(warning) + text);
    return DateTime::MinValue();
}

}  // namespace

// ---- record operations ----

DateTime AcademyTables::StyleArenaEventSeason::GetStartTime() const {
    return SeasonDate(start_date, "failed to parse start_time : ");
}

DateTime AcademyTables::StyleArenaEventSeason::GetEndTime() const {
    return SeasonDate(end_date, "failed to parse end_date : ");
}

bool AcademyTables::StyleArenaEventSeason::IsPlaySeason() const {
    const DateTime now = TimeManager::Instance().presentServerTime();
    // The end is parsed only once the start has passed, so an unreadable end gives no warning
    // before then. The text is parsed again, and the warning repeated, on each call.
    return GetStartTime() <= now && now <= GetEndTime();
}

DateTime AcademyTables::FashionWeekEventSeasonData::StartDate() const {
    return DateTime::ParseStrict(start_date);
}

DateTime AcademyTables::FashionWeekEventSeasonData::EndDate() const {
    return DateTime::ParseStrict(end_date);
}

bool AcademyTables::FashionWeekEventSeasonData::IsPlaySeason() const {
    // Both dates are parsed before the test, so an unreadable end is reported even when the season
    // hasn't started.
    return IsInStrictSeason(StartDate(), EndDate());
}

// ---- lookups ----

const AcademyTables::GirlTempleStageData* AcademyTables::GetTempleGirlData(int buff) const {
    // A linear search, as the table is keyed by the girl's id and not by her force. The result
    // points into the table, so it must not be kept across a reload.
    for (const auto& [id, girl] : girlTempleStageDic) {
        if (girl.force_id == buff) {
            return &girl;
        }
    }
    engine::Log::Error(kTag, "can not found temple girl data force Id : " + std::to_string(buff));
    return nullptr;
}

// Translates a favour level into the level the force table is keyed by. If the row for level 7 has
// force_level 2, the result is 2; without a row for 7, the result is 7 itself.
int TempleForce::ForceLevelOf(const AcademyTables& tables, int likeLevel) {
    const auto row = tables.girlTempleLevelDataDic.find(likeLevel);
    return row != tables.girlTempleLevelDataDic.end() ? row->second.force_level : likeLevel;
}

// Finds a force's row in two steps, first by force id and then by the level from ForceLevelOf. The
// pointer refers to the table's own row and is valid only while that table stays unchanged.
const AcademyTables::GirlTempleForceData* TempleForce::Lookup(const AcademyTables& tables, int forceId,
                                                               int likeLevel) {
    const int forceLevel = ForceLevelOf(tables, likeLevel);
    const auto force = tables.girlTempleForceDic.find(forceId);
    if (force != tables.girlTempleForceDic.end()) {
        const auto row = force->second.find(forceLevel);
        if (row != force->second.end()) {
            return &row->second;
        }
    }
    // Reached when either the force or its level is missing; the level printed is the translated
    // force level, not the favour level passed in.
    engine::Log::Error(kTag, "can not found temple force : " + std::to_string(forceId) +
                                 " level : " + std::to_string(forceLevel));
    return nullptr;
}

// ---- fashion academy ----

engine::Routine TableManager::Load_fashion_academy_detail(
    std::string /*_fileName*/, std::vector<FashionAcademyDetailData> rows) {
    // Reset first, so that a load without rows doesn't keep the values of an earlier one.
    fashionAcademyDetailData = FashionAcademyDetailData{};
    for (FashionAcademyDetailData& row : rows) {
        fashionAcademyDetailData = std::move(row);
    }
    // The table is complete before this wait, so no other routine sees it half filled.
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_fashion_academy_season_tag(
    std::string _fileName, std::vector<FashionAcademySeasonTagData> rows) {
    fashionAcademySeasonTagDataDic.clear();
    for (FashionAcademySeasonTagData& row : rows) {
        // These two lists aren't described members, so they are built here from the numbered
        // columns.
        row.tagList.clear();
        row.attributeList.clear();
        for (int j = 1; j <= 4; ++j) {
            // The column is found by its name, so renaming a tag_ or attribute_ field without
            // changing this text would silently give 0. Tags 12, 0, 7, 0 become the list 12, 7.
            const int tag = IntColumn(row, "tag_" + std::to_string(j));
            if (tag != 0) {
                row.tagList.push_back(tag);
            }
        }
        for (int j = 1; j <= 5; ++j) {
            // Zeros are kept, so index j - 1 is always column attribute_j; in tagList the position
            // says nothing about the column.
            row.attributeList.push_back(IntColumn(row, "attribute_" + std::to_string(j)));
        }
        // Copied out first, so the call doesn't read the key from a row it is also moving away.
        const int key = row.tag_set_id;
        AddRow(_fileName, fashionAcademySeasonTagDataDic, key, std::move(row));
    }
    co_await engine::NextFrame{};
}

// ---- fashion week ----

engine::Routine TableManager::Load_fashion_week_vote_level_weight(
    std::string _fileName, std::vector<FashionWeekVoteLevelWeight> rows) {
    fashionWeekLevelWeightDic.clear();
    for (const FashionWeekVoteLevelWeight& row : rows) {
        // Keyed by level, not by the row's id, and only the correction value is stored.
        AddRow(_fileName, fashionWeekLevelWeightDic, row.level, row.correction_value);
    }
    co_await engine::NextFrame{};
}

// ---- girl temple ----

// The present experience is fixed by the game rather than its file: one present per country, the
// first worth a fifth of the others.
engine::Routine TableManager::Load_temple_present_exp(std::string /*_fileName*/) {
    girlTempleItemExpDic.clear();
    // Counted from the described enumerators at compile time, so a country added to the enum and
    // its description gets a present without a change here.
    constexpr int countries = static_cast<int>(
        boost::mp11::mp_size<boost::describe::describe_enumerators<eCorvenaCountry>>::value);
    for (int i = 0; i < countries; ++i) {
        GirlTempleItemExpData row;
        // Ids start at 1 but item ids at 3000, so they are offset by one: i = 0 gives id 1, item
        // 3000 and 20 experience, while i = 3 gives id 4, item 3003 and 100.
        row.id = i + 1;
        row.item_id = 3000 + i;
        row.exp = i == 0 ? 20.0f : 100.0f;
        girlTempleItemExpDic.insert_or_assign(row.id, row);
    }
    co_await engine::NextFrame{};
}
