/*
 * Fills the advertisement popup from the reward table and carries a tap through to the reward.
 * SetData gives each usable table row to a slot, and the slot shows the reward and the watches
 * used. A tap plays the advertisement, reports a completed watch to the server, grants what the
 * answer holds, refreshes the slot and opens the reward popup, which brings this one back
 * afterwards. Watch counts are read from DataManager at each refresh and are not kept in the slot.
 */
#include "shop/inapp/UIPopupInappPlayAd.h"

#include <memory>
#include <string>
#include <vector>

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>

#include "core/TextFormat.h"
#include "core/TolerantConverters.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "net/NetworkManager.h"
#include "player/answers/RecvReward.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "tables/eAdReward.h"
#include "tables/eUIPopup.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace {

constexpr const char* kTag = "UIPopupInappPlayAd";

// The kinds an advertisement of the shop may give.
bool ShownKind(eRewardType type) {
    switch (type) {
        case eRewardType::FreeSapphire:
        case eRewardType::Coin:
        case eRewardType::Heart:
        case eRewardType::PrincessCoin:
        case eRewardType::Item:
        case eRewardType::HonorCoin: return true;
        default: return false;
    }
}

// The reward an advertisement's answer carries under "reward_data" (new totals) as gains; none
// for an answer without one.
std::vector<RewardInfo> GrantedBy(const ParameterArray& result) {
    // Walks down the answer one level at a time, and a missing or wrongly typed level turns the
    // rest into null. A missing "msg", a "msg" that is no object and a record that can't be read
    // all end in an empty list.
    const auto* envelope = UIParam::Get<boost::json::value>(result, 0);
    const boost::json::object* root = envelope != nullptr ? envelope->if_object() : nullptr;
    const boost::json::value* msg = root != nullptr ? root->if_contains("msg") : nullptr;
    const boost::json::value* granted =
        msg != nullptr && msg->is_object() ? msg->as_object().if_contains("reward_data") : nullptr;
    RecvReward reward;
    if (granted == nullptr || !ReadGameRecord(*granted, reward)) {
        return {};
    }
    return RewardInfo::CreateRewardList(&reward);
}

}  // namespace

void UIPopupInappPlayAd::SetData(const ParameterArray& /*param*/) {
    // Counts the accepted rows and is also the index of the next free slot, so rejected rows leave
    // no gaps. With four slots and three shop rows, the second of which has two rewards, slots 0
    // and 1 are filled and 2 and 3 are hidden.
    size_t filled = 0;
    for (const auto& [id, row] : TableManager::Instance().adRewardDic) {
        if (row.GetRewardType() != eAdReward::inapp) {
            continue;
        }
        // Tested before the reward is looked at, so with four slots filled a further shop row ends
        // the loop with a warning, whether or not its reward would be accepted.
        if (filled >= slots.size()) {
            engine::Log::Warning(kTag, "ad reward count is over");
            break;
        }
        const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(row.reward_id);
        // A slot has room for one picture and one name, so a row must yield exactly one reward;
        // none is refused just like several.
        if (rewards.size() != 1) {
            engine::Log::Error(kTag, "not matched reward count : " + std::to_string(row.reward_id));
            continue;
        }
        if (!ShownKind(rewards.front().rewardType)) {
            const char* name = boost::describe::enum_to_string(rewards.front().rewardType, "unknown");
            engine::Log::Error(kTag, std::string("Wrong reward item type : ") + name);
            continue;
        }
        if (InAppAdSlot* slot = slots[filled].Get()) {
            slot->Set(row);
        }
        ++filled;
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        if (InAppAdSlot* slot = slots[i].Get()) {
            slot->Owner()->SetActive(i < filled);
        }
    }
}

int InAppAdSlot::WatchCount() const {
    const auto& watched = DataManager::Instance().serverAdRewardData;
    const auto record = watched.find(_data.id);
    // An advertisement without a record counts as fully watched. With a limit of 5 it returns 5,
    // so Refresh finds 5 < 5 false and shows the inactive button.
    return record != watched.end() ? record->second.watch_cnt : _data.limit_cnt;
}

void InAppAdSlot::Set(const TableManager::AdReward& row) {
    _data = row;
    const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(row.reward_id);
    // An empty list leaves a default reward, so that Refresh still has something to describe.
    _reward = rewards.empty() ? RewardInfo{} : rewards.front();
    Refresh();
}

void InAppAdSlot::Refresh() {
    if (lbButton) {
        lbButton->SetText(Text("advertisement_show_ad"));
    }
    const RewardInfo::UIData look = RewardInfo::GetRewardUIData(&_reward, eIconSize::icon);
    if (texIcon) {
        texIcon->SetImage(look.texture);
    }
    if (lbName) {
        // The inner call puts the amount into the localized count text, and the outer one joins
        // the name and that result with a space.
        lbName->SetText(TextFormat::Format(
            "{0} {1}", {look.name, TextFormat::Format(Text("common_count"), {look.count})}));
    }
    const auto& watched = DataManager::Instance().serverAdRewardData;
    // Just logs the missing record; the drawing goes on with the count WatchCount falls back to.
    if (!watched.contains(_data.id)) {
        engine::Log::Warning(kTag, "can not found ad id : " + std::to_string(_data.id));
    }
    const int count = WatchCount();
    const bool active = count < _data.limit_cnt;
    if (objBtnActive) {
        objBtnActive->SetActive(active);
    }
    if (objBtnInactive) {
        objBtnInactive->SetActive(!active);
    }
    if (lbRemainCount) {
        lbRemainCount->SetText(TextFormat::Format(Text("advertisement_show_ad_count"),
                                                  {count, _data.limit_cnt}));
    }
}

void InAppAdSlot::OnClickedSlot() {
    if (!IsActive()) {
        UIManager::Instance().SetToastPopup(Text("advertisement_show_ad_max_count"));
        return;
    }
    engine::AdvertisementService& ads = engine::Platform::Advertisements();
    if (!ads.IsReady(kPlacement)) {
        UIManager::Instance().SetToastPopup(Text("advertisement_not_ready"));
        return;
    }
    // The watch is the server's to count, and only once the platform says the advertisement was
    // watched to the end.
    engine::Ref<InAppAdSlot> self(this);
    // Copied out of the slot so that the report can still name the advertisement if the popup has
    // been closed while it played.
    const int adId = _data.id;
    ads.Show(kPlacement, [self, adId](const engine::ServiceAnswer<engine::NoValue>& answer) {
        if (answer.outcome == engine::ServiceOutcome::Failed) {
            UIManager::Instance().SetToastPopup(Text("advertisement_not_ready"));
            return;
        }
        // An outcome that is neither a failure nor a success, such as the player leaving early,
        // ends here without a message and without a report, so no watch is counted.
        if (!answer.Succeeded()) {
            return;
        }
        // The form of the watch report that hands back the whole answer (the roulette's): the
        // watch is counted as for every advertisement, and the answer carries what it paid for.
        NetworkManager::Instance().RequestPostRouletteAds(
            [self](const ParameterArray& result) {
                // What the watch paid for is granted whether or not the popup is still open.
                auto rewards = std::make_shared<std::vector<RewardInfo>>(GrantedBy(result));
                // Runs before the slot is refreshed and for an empty list as well. The list is
                // shared because the reward popup still needs it after this handler returns.
                DataManager::Instance().OnGainedReward(rewards.get(), true, false);
                if (self) {
                    self->Refresh();
                }
                // Without a reward to show, this popup simply stays open with its refreshed slot.
                if (!rewards->empty()) {
                    // The reward takes the popup's place; the list comes back after it, with the
                    // watch counted.
                    UIManager::Instance().SetCommonRewardPopup(rewards, {}, [] {
                        UIManager::Instance().AddPopup(eUIPopup::UIPopupInappPlayAd, {});
                    });
                }
            },
            adId);
    });
}
