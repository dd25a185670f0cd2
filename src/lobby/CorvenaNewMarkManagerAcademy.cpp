// The red dots of the fashion week, the fashion academy and the style-arena event.

#include "engine/settings_store.h"
#include "lobby/CorvenaNewMarkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

// The season number of the first style-arena event season in play (both ends count), or none.
const AcademyTables::StyleArenaEventSeason* FirstStyleArenaSeasonInPlay() {
    for (const auto& season : TableManager::Instance().styleArenaEventSeasonList) {
        if (season.IsPlaySeason()) {
            return &season;
        }
    }
    return nullptr;
}

}  // namespace

void CorvenaNewMarkManager::SetStypeArenaEvent(bool enable) {
    if (!enable) {
        engine::Settings::SetInt(styleArenaEventKey, 0);
        return;
    }
    if (const auto* season = FirstStyleArenaSeasonInPlay()) {
        engine::Settings::SetInt(styleArenaEventKey, season->season);
    }
}

bool CorvenaNewMarkManager::CheckStyleArenaEvent() const {
    const int stored = engine::Settings::GetInt(styleArenaEventKey, 0);
    if (stored == 0) {
        return false;
    }
    const auto* season = FirstStyleArenaSeasonInPlay();
    return season != nullptr && season->season == stored;
}

bool CorvenaNewMarkManager::CheckFashionWeekSeasonNewMark() const {
    return DataManager::Instance().ServerFashionWeekData_.reward_yn == "Y";
}

bool CorvenaNewMarkManager::CheckVoteRewardNewMark() const {
    return DataManager::Instance().m_cMyInfo->evaluate_coin >= 10;
}

bool CorvenaNewMarkManager::CheckFashionAcademySeasonNewMark() const {
    // The academy record is held for the whole run (empty before its first answer).
    return GetServerFlag(eNewMarkContents::FashionAcademy) || CheckFashionAcademyReward();
}

bool CorvenaNewMarkManager::CheckFashionAcademyReward() const {
    return DataManager::Instance().serverAcademyData.winning_crown >= 5;
}
