#include "brandzone/AmbassadorSeason.h"

#include <string>
#include <utility>
#include <vector>

#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/UIParam.h"

namespace {

constexpr const char* kTag = "UIBrandAmbassador";

// The server sends the day of the month of the player's last feed post as a number or a text.
int DayOfMonth(const boost::json::value& value) {
    if (value.is_int64()) {
        return static_cast<int>(value.as_int64());
    }
    if (value.is_uint64()) {
        return static_cast<int>(value.as_uint64());
    }
    if (value.is_string()) {
        return Utils::IntConvert(std::string(value.as_string()));
    }
    return 0;
}

bool IsEmptyFeed(const RecvAmbOtherUserFeedData& feed) {
    return feed.feed_cloth_data.is_null() && feed.feed_cloth_object_data.is_null() &&
           feed.user_feed_data.is_null() && feed.user_set_data.is_null() &&
           feed.user_data.is_null();
}

}  // namespace

namespace AmbassadorSeason {

int GetSeasonId() {
    const auto& seasons = TableManager::Instance().ambassadorSeasonDic;
    for (const auto& [id, row] : seasons) {
        if (row.IsPlaySeason() && row.season != 0) {
            return row.season;
        }
    }
    const DateTime now = TimeManager::Instance().presentServerTime();
    for (const auto& [id, row] : seasons) {
        if (row.GetStartDate() > now) {
            return row.season;
        }
    }
    return 0;
}

void CheckSeasonState(std::function<void(eAmbassadorSeasonState)> onFinished) {
    auto report = [onFinished](eAmbassadorSeasonState state) {
        if (onFinished) {
            onFinished(state);
        }
    };
    const auto& seasons = TableManager::Instance().ambassadorSeasonDic;
    const int season = GetSeasonId();
    const auto row = seasons.find(season);
    if (row == seasons.end()) {
        engine::Log::Error(kTag, "can not found season data");
        report(eAmbassadorSeasonState::ready);
        return;
    }
    const DateTime now = TimeManager::Instance().presentServerTime();
    const auto first = seasons.find(1);
    const DateTime start = row->second.GetStartDate();
    const bool beforeFirstSeason = first != seasons.end() && now < first->second.GetStartDate();
    const bool startHour = now.Day() == start.Day() && now < start.AddHours(1);
    if (beforeFirstSeason || startHour) {
        report(eAmbassadorSeasonState::ready);
        return;
    }
    const bool inPlay = row->second.IsPlaySeason();
    const int endDay = row->second.GetEndDate().Day();
    NetworkManager::Instance().RequestGetAmbassador(
        false, [report, inPlay, endDay](const ParameterArray&) {
            DataManager& data = DataManager::Instance();
            const int today = TimeManager::Instance().presentServerTime().Day();
            const RecvAmbassadorGetData held =
                data.ambassadorGetData ? *data.ambassadorGetData : RecvAmbassadorGetData{};
            if (!inPlay || !held.room_complexity.is_null()) {
                report(eAmbassadorSeasonState::openBrand);
                return;
            }
            if (today >= endDay || DayOfMonth(held.last_feed_update) > today) {
                NetworkManager::Instance().RequestGetAmbassadorFeed(
                    {}, [report](const ParameterArray& results) {
                        const auto* feed = UIParam::Get<RecvAmbOtherUserFeedData>(results, 0);
                        DataManager& store = DataManager::Instance();
                        if (feed != nullptr && !IsEmptyFeed(*feed)) {
                            store.ambassadorUserFeedData = *feed;
                        } else {
                            store.ambassadorUserFeedData.reset();
                        }
                        report(eAmbassadorSeasonState::openFeed);
                    });
                return;
            }
            DiaryPageDetailData page;
            page.frameID = 0;
            page.type = 1;
            page.brand_id = held.user_amb_data.inv_brand_id;
            data.currentDiaryPageDetailData = page;
            report(eAmbassadorSeasonState::openRegistration);
        });
}

}  // namespace AmbassadorSeason
