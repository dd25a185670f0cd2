// The style-arena event's red dot.

#include "core/DateTime.h"
#include "engine/settings_store.h"
#include "lobby/CorvenaNewMarkManager.h"
#include "tables/SeasonDates.h"
#include "tables/TableManager.h"

void CorvenaNewMarkManager::SetStypeArenaEvent(bool enable) {
    constexpr const char* kKey = "style_arena_event_newmark";
    if (!enable) {
        engine::Settings::SetInt(kKey, 0);
        return;
    }
    for (const auto& season : TableManager::Instance().styleArenaEventSeasonList) {
        if (IsInStrictSeason(DateTime::ParseStrict(season.start_date),
                             DateTime::ParseStrict(season.end_date))) {
            engine::Settings::SetInt(kKey, season.season);
            return;
        }
    }
}
