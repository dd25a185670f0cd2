/*
 * Runs the booster widget from two shared states: the buff's end time in the fashion-week record
 * and the watch count in the player's advertisement records. Start draws the widget and, if a buff
 * is already running, joins its countdown. A tap goes through the limit and price checks to
 * StartBuff, whose answer sets the new end time and starts the countdown; TimeTick stops it once
 * the end is reached.
 */
#include "academy/FashionWeekEventBoosterBtn.h"

#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "FashionWeekEventBoosterBtn";

DateTime Now() { return TimeManager::Instance().presentServerTime(); }
ServerFashionWeekData& Week() { return DataManager::Instance().ServerFashionWeekData_; }

}  // namespace

// An id is returned only if it is in both the player's records and the table, so DrawPrice and the
// tap handler can use at(id) on both once they have ruled out 0. Ids without a table row are
// logged and passed over.
int FashionWeekEventBoosterBtn::AdId() {
    const auto& ads = TableManager::Instance().adRewardDic;
    for (const auto& [id, record] : DataManager::Instance().serverAdRewardData) {
        const auto row = ads.find(id);
        if (row == ads.end()) {
            engine::Log::Error(kTag, "can not found ad id : " + std::to_string(id));
            continue;
        }
        if (row->second.GetRewardType() == eAdReward::fashionWeekEvent) {
            return id;
        }
    }
    engine::Log::Error(kTag, "can not found ad id");
    return 0;
}

const AcademyTables::FashionWeekEventSeasonData* FashionWeekEventBoosterBtn::SeasonInPlay() {
    for (const auto& season : TableManager::Instance().fashionWeekEventSeasonList) {
        if (season.IsPlaySeason()) {
            return &season;
        }
    }
    return nullptr;
}

// The comparison is strict, so a buff ending exactly now is already over.
bool FashionWeekEventBoosterBtn::BuffRunning() const { return Now() < Week().event_buff_end_time; }

void FashionWeekEventBoosterBtn::Start() {
    // Both parts are hidden first, so outside a season the early return leaves nothing on screen.
    SetShown(objWidget, false);
    SetShown(objActive, false);
    if (SeasonInPlay() == nullptr) {
        return;
    }
    SetText(lbName, TableText::GetString("fashion_week_event_title"));
    SetText(lbDesc, TableText::GetString("fashion_week_event_desc"));
    if (BuffRunning()) {
        engine::Ref<FashionWeekEventBoosterBtn> self(this);
        TimeManager::Instance().AddTickEvent(kTick, [self] {
            if (self) {
                self->TimeTick();
            }
        });
        // Called once by hand so the remaining time is written before the active part appears, not
        // at the next tick.
        TimeTick();
        SetShown(objActive, true);
    }
    SetShown(objWidget, true);
    DrawPrice();
}

// The tick is registered with the time manager under a name and would otherwise outlast the
// widget.
void FashionWeekEventBoosterBtn::OnDestroy() { TimeManager::Instance().RemoveTickEvent(kTick); }

void FashionWeekEventBoosterBtn::TimeTick() {
    if (BuffRunning()) {
        SetText(lbActiveTime, Utils::ConvertRemainTimeToStringHms(Week().event_buff_end_time));
        return;
    }
    SetShown(objActive, false);
    TimeManager::Instance().RemoveTickEvent(kTick);
}

void FashionWeekEventBoosterBtn::DrawPrice() {
    const int id = AdId();
    if (id == 0) {
        return;
    }
    const int watched = DataManager::Instance().serverAdRewardData.at(id).watch_cnt;
    const int limit = TableManager::Instance().adRewardDic.at(id).limit_cnt;
    SetText(lbPurchase, TableText::GetString("common_sapphirecharge") +
                            Utils::CreateStringBuilderStrFormat("({0}/{1})", {std::to_string(watched),
                                                                              std::to_string(limit)}));
    // Counts 0, 1 and 2 read as free; from 3 on the label shows 50.
    SetText(lbCost, watched < FREE_COUNT ? TableText::GetString("txt_free")
                                         : TextFormat::ToString(SAPPHIRE_COST, "N0"));
}

void FashionWeekEventBoosterBtn::OnClickWatchADBtn() {
    if (BuffRunning()) {
        return;
    }
    const int id = AdId();
    if (id == 0) {
        return;
    }
    const int watched = DataManager::Instance().serverAdRewardData.at(id).watch_cnt;
    if (watched >= TableManager::Instance().adRewardDic.at(id).limit_cnt) {
        return;
    }
    // Free uses start at once; later ones go through the sapphire check, and StartBuff(true) runs
    // from its callback.
    if (watched < FREE_COUNT) {
        StartBuff(false);
        return;
    }
    engine::Ref<FashionWeekEventBoosterBtn> self(this);
    UIManager::Instance().CheckSapphireUse(SAPPHIRE_COST, [self] {
        if (self) {
            self->StartBuff(true);
        }
    });
}

void FashionWeekEventBoosterBtn::StartBuff(bool paid) {
    engine::Ref<FashionWeekEventBoosterBtn> self(this);
    NetworkManager::Instance().RequestPostAds(
        [self, paid](const ParameterArray&) {
            // The buff lasts as the season in play says now, at the answer.
            const auto* season = SeasonInPlay();
            // The end time and the payment are settled before the widget is looked up, so they are
            // kept even if the player has left the page by the time the answer comes.
            Week().event_buff_end_time = Now().AddSeconds(season != nullptr ? season->buff_duration : 0);
            if (paid) {
                DataManager::Instance().m_cMyInfo->UseSapphire(SAPPHIRE_COST);
            }
            FashionWeekEventBoosterBtn* live = self.Get();
            if (live == nullptr) {
                return;
            }
            // TimeTick removed this event when the last buff ended, so each new buff registers it
            // again.
            TimeManager::Instance().AddTickEvent(kTick, [self] {
                if (self) {
                    self->TimeTick();
                }
            });
            live->TimeTick();
            SetShown(live->objActive, true);
            live->DrawPrice();
        },
        AdId());
}
