// The loaders, date properties and lookups of the brand zone and ambassador tables.

#include <algorithm>
#include <string>
#include <utility>

#include "tables/SeasonDates.h"
#include "tables/TableManager.h"

// ---- record properties ----

DateTime BrandTables::BrandPageFeatured::OpenDt() const {
    return DateTime::ParseStrict(open_dt);
}

DateTime BrandTables::BrandPageFeatured::CloseDt() const {
    return DateTime::ParseStrict(close_dt);
}

DateTime BrandTables::AmbassadorSeason::GetStartDate() const {
    return DateTime::ParseStrict(start_date);
}

DateTime BrandTables::AmbassadorSeason::GetEndDate() const {
    return DateTime::ParseStrict(end_date);
}

bool BrandTables::AmbassadorSeason::IsPlaySeason() const {
    // Both date texts are parsed again on each call and nothing is cached, so the answer follows
    // the record's current texts.
    return IsInStrictSeason(GetStartDate(), GetEndDate());
}

// ---- lookups ----

int BrandTables::GetAmbassadorLevel(int exp) {
    int level = 0;
    for (const AmbassadorLevel& row : TableManager::Instance().ambassadorLevelList) {
        // The early stop relies on rows ascending by req_point; a row out of order would hide
        // lower ones behind it. With rows of level 1 at 100 and level 2 at 250, exp 250 gives 2,
        // 249 gives 1 and 99 gives 0.
        if (exp < row.req_point) {
            break;
        }
        level = row.level;
    }
    return level;
}

// ---- loaders ----

engine::Routine TableManager::Load_amb_page_detail(std::string /*_fileName*/,
                                                   std::vector<AmbassadorFeedDetail> rows) {
    // Not emptied first: a file without rows keeps the limits held before.
    for (AmbassadorFeedDetail& row : rows) {
        ambassadorFeedDetail = std::move(row);
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_amb_exclude_brand(std::string /*_fileName*/,
                                                     std::vector<AmbassadorExcludeBrand> rows) {
    ambassadorExcludeBrandList.clear();
    for (const AmbassadorExcludeBrand& row : rows) {
        // A repeated brand keeps its first position: rows 7, 3, 7 leave 7, 3. The search is
        // linear, over the brands kept so far.
        if (std::find(ambassadorExcludeBrandList.begin(), ambassadorExcludeBrandList.end(),
                      row.exclude_brand) == ambassadorExcludeBrandList.end()) {
            ambassadorExcludeBrandList.push_back(row.exclude_brand);
        }
    }
    // The list is complete before this wait, so other code running meanwhile does not see it half
    // filled.
    co_await engine::NextFrame{};
}
