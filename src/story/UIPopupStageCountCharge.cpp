/*
 * Sells one more play of a journey stage, club stage or club raid, or a reset of the theatre
 * garden. SetData stores the PopupData, and its popupState picks both the method that fills the
 * labels and, in OnClickChargeButton, the method that charges. The charge methods check their
 * limits, let UIManager put sapphire costs to the player, and send a request; the answer then
 * updates the player data cached in DataManager. Where the amount or currency is logged for
 * analytics, it is worked out before the cached balance changes. Callbacks hold a reference to the
 * popup and test it before using it.
 */
#include "story/UIPopupStageCountCharge.h"

#include <string>

#include <boost/json.hpp>

#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "story/StoryUI.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace {

using storyui::Show;
using storyui::SetText;
constexpr auto Lenient = storyui::Number;

constexpr const char* kTag = "UIPopupStageCountCharge";
// The advertisement placement of the garden reset.
constexpr const char* kGardenPlacement = "theatre_garden_reset";

using State = UIPopupStageCountCharge::ePopupState;

TableManager& Tables() { return TableManager::Instance(); }
DataManager& Data() { return DataManager::Instance(); }

// N0 asks for grouped digits without decimals, so 12500 reads 12,500.
std::string Thousands(int value) { return Utils::CreateStringBuilderStrFormat("{0:N0}", {value}); }

// An absent key and a value that is not a string both give an empty string, so a malformed field
// does not throw.
std::string TextOf(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = object.if_contains(key);
    return value != nullptr && value->is_string() ? std::string(value->as_string()) : std::string();
}

// Null when the player's VIP level has no row; the labels then show 0 as the limit.
const MissionTables::VIPLevelData* VipRow() {
    const auto found = Tables().vipLevelDataDic.find(Data().serverVipData.level);
    return found != Tables().vipLevelDataDic.end() ? &found->second : nullptr;
}

}  // namespace

// These are the journey texts. The club, raid and garden fills replace some of them, so they have
// to be in place before SetData runs.
void UIPopupStageCountCharge::OnAwake() {
    UIPopup::OnAwake();
    SetText(title, Text("stage_play_count_charge"));
    SetText(desc_1, Text("stage_play_count_charge_des1"));
    SetText(desc_2, Text("stage_play_count_charge_des2"));
    SetText(rechargeSapphire, Text("common_sapphirecharge"));
    SetText(rechargeItem, Text("txt_item_charge"));
}

void UIPopupStageCountCharge::SetData(const ParameterArray& param) {
    popupData = UIParam::GetOr<PopupData>(param, 0, PopupData{});
    // Shown again on each fill because the garden fill hides it.
    Show(objItemChargeConfirm, true);
    switch (popupData.popupState) {
        case State::normalJourney:
        case State::eventJourney:
        case State::jangsJourney:
            SetJourneyUI();
            break;
        case State::clubJourney:
            SetClubStageUIObject();
            SetClubStageRechargeLabel();
            break;
        case State::clubRaid:
            SetClubRaidRechargeUI();
            break;
        case State::theatreGarden:
            SetTheatreGarden();
            break;
    }
}

// Called after buttons are shown or hidden, so the grids close the gaps left by hidden ones.
void UIPopupStageCountCharge::Relayout() {
    for (const auto* grid : {&chargeBtnGrid, &sapphireGrid}) {
        if (*grid) {
            (*grid)->Reposition();
        }
    }
}

// Gives the account's own counter, not a copy, so that the answer to a recharge can count it down
// through the pointer. Null means the kind of stage has no free recharges, as with event journeys.
int* UIPopupStageCountCharge::FreeCounter() const {
    PlayerData& account = *Data().m_cMyInfo;
    if (popupData.popupState == State::normalJourney) {
        return &account.stage_free_recharge_cnt;
    }
    if (popupData.popupState == State::jangsJourney) {
        return &account.sub_stage_free_recharge_cnt;
    }
    return nullptr;
}

void UIPopupStageCountCharge::SetJourneyUI() {
    const auto stage = Tables().stageDataDic.find(popupData.stageId);
    // The player's stage record is filed under its chapter, so the chapter is looked up from the
    // stage table first. A stage without a row falls back to chapter 0.
    const int chapterId = stage != Tables().stageDataDic.end() ? stage->second.chapter_id : 0;
    const auto& chapters = Data().serverJourneyData.userChapterDataDic;
    const auto chapter = chapters.find(chapterId);
    serverStageData = ServerStageData{};
    // A stage the player has no record of keeps this blank record. The id has to be set in it,
    // since the charge request sends serverStageData.stage_id.
    serverStageData.stage_id = popupData.stageId;
    if (chapter != chapters.end()) {
        const auto held = chapter->second.stageDataDic.find(popupData.stageId);
        if (held != chapter->second.stageDataDic.end()) {
            serverStageData = held->second;
        }
    }
    // Key of the price row: 1 for a normal journey, 3 for an event, 2 for the remaining kind. It
    // is set before the two calls below because both look the price up by it.
    rechargeDataId = popupData.popupState == State::normalJourney  ? 1
                     : popupData.popupState == State::eventJourney ? 3
                                                                   : 2;
    SetUIObject();
    SetRechargeLabel();
}

void UIPopupStageCountCharge::SetUIObject() {
    Show(inappChargeBtnObj, popupData.popupState == State::eventJourney);
    Show(itemChargeBtnObj, popupData.popupState != State::jangsJourney);
    Relayout();
    // This kind has no item button, so the icon, the owned count and the extra description line
    // are skipped.
    if (popupData.popupState == State::jangsJourney) {
        return;
    }
    const auto price = Tables().stagePlayRechargeDataDic.find(rechargeDataId);
    const int itemId =
        price != Tables().stagePlayRechargeDataDic.end() ? price->second.recharge_item_id : 0;
    // An item without a UI row keeps the icon it had and leaves a warning in the log; the owned
    // count is still written.
    if (Tables().itemUIDataDic.find(itemId) == Tables().itemUIDataDic.end()) {
        engine::Log::Warning(kTag, "ItemUIData Not Found : " + std::to_string(itemId));
    } else if (rechargeItemImage) {
        rechargeItemImage->SetImage(ResourceManager::Instance().GetItemIcon(itemId, eIconSize::icon));
    }
    SetText(haveItemCount,
            Utils::CreateStringBuilderStrFormat(
                Text("txt_item_keep_count"),
                {Thousands(Data().GetUserItemCount(eUserItemType::item, itemId))}));
    // Adds a line to the text already in the label, so it relies on OnAwake having set desc_2
    // first.
    if (desc_2) {
        desc_2->SetText(desc_2->Text() + "\n" + Text("stage_play_count_charge_des4"));
    }
}

// Shows the recharges left over the VIP limit: 2 left of 5 reads "2/5", and without a VIP row
// "2/0". Events have no limit. The default case serves the jangs journey, the one other state that
// reaches this method through SetJourneyUI.
void UIPopupStageCountCharge::SetRechargeLabel() {
    const MissionTables::VIPLevelData* vip = VipRow();
    bool free = false;
    switch (popupData.popupState) {
        case State::eventJourney:
            SetText(rechargeCount, Text("txt_unlimit"));
            break;
        case State::normalJourney:
            SetText(rechargeCount, std::to_string(serverStageData.recharge_cnt) + "/" +
                                       std::to_string(vip ? vip->stage_recharge_cnt : 0));
            free = Data().m_cMyInfo->stage_free_recharge_cnt > 0;
            break;
        default:
            SetText(rechargeCount, std::to_string(serverStageData.recharge_cnt) + "/" +
                                       std::to_string(vip ? vip->sub_stage_recharge_cnt : 0));
            free = Data().m_cMyInfo->sub_stage_free_recharge_cnt > 0;
            break;
    }
    const auto price = Tables().stagePlayRechargeDataDic.find(rechargeDataId);
    // A free recharge takes the place of both prices. Events never set the flag, so they show
    // their two prices. Without a price row the labels keep their text.
    if (free) {
        SetText(costCount, Text("txt_free"));
        SetText(costInappCount, Text("txt_free"));
    } else if (price != Tables().stagePlayRechargeDataDic.end()) {
        SetText(costCount, Thousands(price->second.sapphire_cost));
        SetText(costInappCount, Thousands(price->second.inapp_sapphire_cost));
    }
    // An item recharge uses one item, which is also the number NormalStageCharge asks for.
    SetText(consumeCount, "1");
}

// The type, which says what the player pays with, matters to the journeys alone; the other states
// have one way to pay and ignore it.
void UIPopupStageCountCharge::OnClickChargeButton(int type) {
    switch (popupData.popupState) {
        case State::normalJourney:
        case State::eventJourney:
        case State::jangsJourney:
            NormalStageCharge(type);
            break;
        case State::clubJourney:
            ClubStageCharge();
            break;
        case State::clubRaid:
            ClubRaidCharge();
            break;
        case State::theatreGarden:
            TheatreGardenCharge();
            break;
    }
}

void UIPopupStageCountCharge::NormalStageCharge(int type) {
    refillType = type;
    const bool event = popupData.popupState == State::eventJourney;
    const bool item = type == kRefillItem;
    // The recharge limit binds sapphire payments on stages outside events. With recharge_cnt at 0
    // a sapphire press is refused, while an item press goes on to the next check.
    if (!event && !item && serverStageData.recharge_cnt <= 0) {
        UIManager::Instance().SetToastPopup(Text("txt_auto_clear_charge_error1"));
        return;
    }
    // Applies to every way of paying: a stage with play_cnt of 1 or more can't be recharged.
    if (serverStageData.play_cnt >= 1) {
        UIManager::Instance().SetToastPopup(Text("txt_auto_clear_charge_error2"));
        return;
    }
    engine::Ref<UIPopupStageCountCharge> self(this);
    // Shared by all the paths below. It may run later, from a confirmation, and
    // RequestChargePlaycount reads refillType at that moment, so the type must be settled before
    // this is handed on.
    const auto send = [self] {
        if (self) {
            self->RequestChargePlaycount();
        }
    };
    const auto price = Tables().stagePlayRechargeDataDic.find(rechargeDataId);
    const StoryTables::StagePlayRechargeData row =
        price != Tables().stagePlayRechargeDataDic.end() ? price->second
                                                         : StoryTables::StagePlayRechargeData{};
    if (item) {
        // Items are spent without a confirmation; one in stock is enough.
        if (Data().GetUserItemCount(eUserItemType::item, row.recharge_item_id) >= 1) {
            send();
        } else {
            UIManager::Instance().SetToastPopup(Text("txt_item_error"));
        }
        return;
    }
    const int* freeCount = FreeCounter();
    // A free recharge goes out at once, with no price check or confirmation, and keeps the type
    // that was passed in.
    if (!event && freeCount != nullptr && *freeCount > 0) {
        send();
        return;
    }
    const PlayerData& account = *Data().m_cMyInfo;
    // In an event the player picks the sapphire pool by the button pressed, so the cost and the
    // balance check both follow that pool, and the type is left as it is.
    if (event) {
        const bool paid = type == kRefillInapp;
        const int cost = paid ? row.inapp_sapphire_cost : row.sapphire_cost;
        if (!UIManager::Instance().CheckWealth(
                paid ? eWealthType::inapp_sapphire : eWealthType::free_sapphire, cost)) {
            return;
        }
        UIManager::Instance().SetSapphireUsePopup(paid, false, cost, send);
        return;
    }
    const int cost = row.sapphire_cost;
    // Outside events the type is chosen from the balances: the free pool if it covers the whole
    // cost, otherwise the in-app pool if that does. With a cost of 50, 30 free and 80 in-app, 30
    // falls short and 80 is enough, so it becomes kRefillInapp. If neither covers it, the type
    // stays as passed.
    if (account.free_sapphire >= cost) {
        refillType = kRefillFree;
    } else if (account.inapp_sapphire >= cost) {
        refillType = kRefillInapp;
    }
    UIManager::Instance().CheckSapphireUse(cost, send);
}

// Works out what was spent by comparing the answer's totals with the cached ones, so it has to run
// before the answer is written to the cache; afterwards the differences would be 0.
void UIPopupStageCountCharge::LogCharge(const boost::json::object& msg, int type) {
    using Cost = FirebaseLogManager::eJourneyChargeCost;
    const int stageId = serverStageData.stage_id;
    FirebaseLogManager& analytics = FirebaseLogManager::Instance();
    const PlayerData& account = *Data().m_cMyInfo;
    if (type == kRefillItem) {
        const boost::json::value* item = msg.if_contains("user_item");
        const boost::json::object* fields = item != nullptr ? item->if_object() : nullptr;
        const int itemId = fields != nullptr ? Lenient(*fields, "item_id") : 0;
        const int count = fields != nullptr ? Lenient(*fields, "cnt") : 0;
        // The answer holds the new count: 5 cached and 4 answered means 1 used.
        const int used = Data().GetUserItemCount(eUserItemType::item, itemId) - count;
        analytics.OnJourneyCharge(stageId, static_cast<int>(Cost::Item), 1, used, itemId);
        return;
    }
    const int* freeCount = FreeCounter();
    // The counter has not been lowered yet, so 1 or more means this recharge was a free one.
    if (freeCount != nullptr && *freeCount >= 1) {
        analytics.OnJourneyCharge(stageId, static_cast<int>(Cost::FreeCharge), 0, 1, -1);
        return;
    }
    const boost::json::value* sapphire = msg.if_contains("sapphire");
    const boost::json::object* pools = sapphire != nullptr ? sapphire->if_object() : nullptr;
    // Without sapphire totals in the answer the cached ones stand in, and the amount logged comes
    // out as 0.
    const int inapp = pools != nullptr ? Lenient(*pools, "inapp_sapphire") : account.inapp_sapphire;
    const int freeTotal = pools != nullptr ? Lenient(*pools, "free_sapphire") : account.free_sapphire;
    // The pool that shrank names the currency. With 80 in-app cached and 30 answered, 50 is logged
    // as in-app sapphire; with in-app unchanged, the drop in the free pool is logged.
    if (inapp < account.inapp_sapphire) {
        analytics.OnJourneyCharge(stageId, static_cast<int>(Cost::InappSapphire),
                                  account.inapp_sapphire - inapp, 1, -1);
    } else {
        analytics.OnJourneyCharge(stageId, static_cast<int>(Cost::FreeSapphire),
                                  account.free_sapphire - freeTotal, 1, -1);
    }
}

void UIPopupStageCountCharge::RequestChargePlaycount() {
    engine::Ref<UIPopupStageCountCharge> self(this);
    // Kept as a copy, so the answer is handled with the type that was sent even if refillType
    // changes in the meantime.
    const int type = refillType;
    NetworkManager::Instance().RequestChargePlayCount(
        serverStageData.stage_id, type, [self, type](const ParameterArray& results) {
            if (!self) {
                return;
            }
            // The first result is expected to be a JSON object with an object under "msg".
            // Anything else ends here: no cached data changes, and the popup stays open.
            const auto* envelope = UIParam::Get<boost::json::value>(results, 0);
            const boost::json::object* msg = nullptr;
            if (envelope != nullptr && envelope->is_object()) {
                const boost::json::value* found = envelope->as_object().if_contains("msg");
                msg = found != nullptr ? found->if_object() : nullptr;
            }
            if (msg == nullptr) {
                return;
            }
            UIPopupStageCountCharge& popup = *self;
            // Comes before the updates below because it needs the old balances.
            popup.LogCharge(*msg, type);
            if (const boost::json::value* stage = msg->if_contains("user_stage");
                stage != nullptr && stage->is_object()) {
                const boost::json::object& fields = stage->as_object();
                ServerStageData& held = popup.serverStageData;
                held.best_clear_star = Lenient(fields, "best_clear_star");
                held.stage_id = Lenient(fields, "stage_id");
                held.recharge_cnt = Lenient(fields, "recharge_cnt");
                held.play_cnt = Lenient(fields, "play_cnt");
                held.is_open = TextOf(fields, "is_open");
                held.played_yn = TextOf(fields, "played_yn");
                // The stage info rebuilt after this popup reads the journey record.
                const auto row = Tables().stageDataDic.find(held.stage_id);
                auto& chapters = Data().serverJourneyData.userChapterDataDic;
                auto chapter = row != Tables().stageDataDic.end()
                                         ? chapters.find(row->second.chapter_id)
                                         : chapters.end();
                // The chapter must already be in the player's data, or the journey record is left
                // alone. The stage entry inside it is created if there is none.
                if (chapter != chapters.end()) {
                    ServerStageData& record = chapter.value().stageDataDic[held.stage_id];
                    // std::tie gives references into the record, not copies. The answer carries no
                    // rank data, so the record's own lists are put into the copy first and the
                    // copy then replaces the record; assigning held directly would lose them.
                    const auto ranks = std::tie(record.myRankData, record.topRankDataList,
                                                record.friendRankDataList);
                    ServerStageData copy = held;
                    std::tie(copy.myRankData, copy.topRankDataList, copy.friendRankDataList) = ranks;
                    record = copy;
                }
            }
            PlayerData& account = *Data().m_cMyInfo;
            if (type != kRefillItem) {
                int* freeCount = popup.FreeCounter();
                // The same test as in LogCharge, so what was logged as free is also settled as
                // free: the counter goes down by one and the sapphire stays untouched.
                if (freeCount != nullptr && *freeCount >= 1) {
                    --*freeCount;
                } else if (const boost::json::value* sapphire = msg->if_contains("sapphire");
                           sapphire != nullptr && sapphire->is_object()) {
                    const int inapp = Lenient(sapphire->as_object(), "inapp_sapphire");
                    const int freeTotal = Lenient(sapphire->as_object(), "free_sapphire");
                    // The answer holds the new totals: each pool loses what it lost there.
                    account.SetSapphire(inapp, freeTotal);
                }
            } else if (const boost::json::value* item = msg->if_contains("user_item");
                       item != nullptr && item->is_object()) {
                const int itemId = Lenient(item->as_object(), "item_id");
                const int count = Lenient(item->as_object(), "cnt");
                // Takes the change, not the new total: 4 answered with 5 cached passes -1.
                Data().ChangeNormalItemNum(itemId,
                                           count - Data().GetUserItemCount(eUserItemType::item, itemId));
            }
            UIManager::Instance().SetToastPopup(Text("toast_charge_complete_des"));
            // Last, because closing may end the popup that the lines above still use.
            popup.OnClose();
        });
}

// Hides the in-app and item buttons, since a club stage is recharged at a single sapphire price.
void UIPopupStageCountCharge::SetClubStageUIObject() {
    Show(inappChargeBtnObj, false);
    Show(itemChargeBtnObj, false);
    Relayout();
    SetText(desc_1, Text("stage_play_count_charge_des3"));
}

void UIPopupStageCountCharge::SetClubStageRechargeLabel() {
    const auto& member = Data().serverUserClubMember;
    const auto& club = Tables().clubData;
    // Recharges left over the club's limit, with 0 left for a player without a club membership.
    SetText(rechargeCount, Utils::CreateStringBuilderStrFormat(
                               "{0}/{1}", {member ? member->stage_recharge_cnt : 0,
                                           club.stage_recharge_cnt}));
    SetText(costCount, std::to_string(club.stage_recharge_sapphire_cost));
}

void UIPopupStageCountCharge::ClubStageCharge() {
    auto& member = Data().serverUserClubMember;
    // stage_recharge_cnt counts down, so below 1 means used up. The raid's boss_try_recharge_cnt
    // counts the other way.
    if (!member || member->stage_recharge_cnt < 1) {
        UIManager::Instance().SetToastPopup(Text("txt_auto_clear_charge_error1"));
        return;
    }
    const int cost = Tables().clubData.stage_recharge_sapphire_cost;
    engine::Ref<UIPopupStageCountCharge> self(this);
    // The cost is captured by value, so the amount confirmed is also the amount logged and taken.
    UIManager::Instance().CheckSapphireUse(cost, [self, cost] {
        // Membership is read again here and in the answer, as it may have changed while the player
        // was deciding or the request was under way.
        auto& held = Data().serverUserClubMember;
        NetworkManager::Instance().RequestPostClubPlayCnt(
            [self, cost](const ParameterArray&) {
                auto& member = Data().serverUserClubMember;
                // The answer's content is not used; the cached counts are moved by hand, one
                // recharge less and one play more.
                if (member) {
                    member->stage_recharge_cnt -= 1;
                    member->stage_play_cnt += 1;
                }
                // The flag is true when free sapphire can't cover the cost, and it must be read
                // before UseSapphire. With 60 free and a cost of 50 it is false; after the payment
                // 10 would be left and it would turn true.
                FirebaseLogManager::Instance().OnClubJourneyCharge(
                    !Data().IsEnoughWealth(eWealthType::free_sapphire, cost), cost);
                UIManager::Instance().CurrentPageInstanceRefresh();
                Data().m_cMyInfo->UseSapphire(cost);
                // Just the closing depends on the popup still being there; the cached data is
                // updated either way.
                if (self) {
                    self->OnClose();
                }
            },
            held ? held->club_id : 0);
    });
}

void UIPopupStageCountCharge::SetClubRaidRechargeUI() {
    SetText(title, Text("stage_play_count_charge"));
    SetText(desc_1, Text("club_star_audition_charge"));
    SetText(desc_2, Text("club_star_audition_charge_des"));
    const auto& raid = Data().serverClubBossPlayData;
    // One recharge is allowed: none used reads "1/1", one used "0/1". Without raid data none
    // counts as used.
    SetText(rechargeCount, Utils::CreateStringBuilderStrFormat(
                               "{0}/1", {1 - (raid ? raid->boss_try_recharge_cnt : 0)}));
    SetText(costCount, std::to_string(CLUB_RAID_RECHARGE_COST));
    Show(inappChargeBtnObj, false);
    Show(itemChargeBtnObj, false);
    Relayout();
}

void UIPopupStageCountCharge::ClubRaidCharge() {
    const auto& raid = Data().serverClubBossPlayData;
    // This count goes up with use, so anything above 0 means the single recharge is gone.
    if (raid && raid->boss_try_recharge_cnt > 0) {
        UIManager::Instance().SetToastPopup(Text("txt_auto_clear_charge_error1"));
        return;
    }
    engine::Ref<UIPopupStageCountCharge> self(this);
    UIManager::Instance().CheckSapphireUse(CLUB_RAID_RECHARGE_COST, [self] {
        NetworkManager::Instance().RequestPostClubBossTrial([self](const ParameterArray&) {
            // The comparison comes before UseSapphire below, for it needs the balance as it was
            // before the payment.
            FirebaseLogManager::Instance().OnClubRaidCharge(
                Data().m_cMyInfo->free_sapphire < CLUB_RAID_RECHARGE_COST, CLUB_RAID_RECHARGE_COST);
            auto& raid = Data().serverClubBossPlayData;
            // With no raid data cached yet, a new record is made so the two counts have a place to
            // go.
            if (!raid) {
                raid.emplace();
            }
            raid->boss_try_cnt += 1;
            raid->boss_try_recharge_cnt += 1;
            Data().m_cMyInfo->UseSapphire(CLUB_RAID_RECHARGE_COST);
            UIManager::Instance().SetToastPopup(Text("toast_charge_complete_des"));
            UIManager::Instance().CurrentPageInstanceRefresh();
            if (self) {
                self->OnClose();
            }
        });
    });
}

// Decides between the free and the paid reset, both for the price shown and for the charge, so the
// two agree. An advertisement without an entry counts as not watched.
bool UIPopupStageCountCharge::AdWatched() const {
    const auto& ads = Data().serverAdRewardData;
    const auto found = ads.find(popupData.adId);
    return found != ads.end() && found->second.watch_cnt != 0;
}

void UIPopupStageCountCharge::SetTheatreGarden() {
    SetText(title, Text("txt_garden_reset"));
    SetText(desc_1, Text("txt_garden_resetquestion"));
    SetText(desc_2, Text("txt_garden_resetdes"));
    SetText(rechargeSapphire, Text("using_sapphire"));
    SetText(rechargeItem, Text("advertisement_watch"));
    Show(inappChargeBtnObj, false);
    Show(itemChargeBtnObj, false);
    // The garden has no item to pay with, so this part is hidden along with both extra buttons.
    Show(objItemChargeConfirm, false);
    Relayout();
    SetText(rechargeCount, "");
    const int cost = Tables().theatreSetting ? Tables().theatreSetting->garden_reset_cost : 0;
    // The first reset is free for an advertisement; once that is watched, the label shows the
    // sapphire price.
    SetText(costCount, AdWatched() ? Thousands(cost) : Text("txt_free"));
}

void UIPopupStageCountCharge::TheatreGardenCharge() {
    engine::Ref<UIPopupStageCountCharge> self(this);
    // Ends both the paid and the free path. The page is refreshed even if the popup has gone by
    // then.
    const auto done = [self](const ParameterArray&) {
        if (self) {
            self->OnClose();
        }
        UIManager::Instance().CurrentPageInstanceRefresh();
    };
    if (AdWatched()) {
        const int cost = Tables().theatreSetting ? Tables().theatreSetting->garden_reset_cost : 0;
        UIManager::Instance().CheckSapphireUse(cost, [done, cost] {
            // The pool that pays, as the cache holds it before the answer takes the price.
            const int currencyType = Data().m_cMyInfo->free_sapphire >= cost ? 1 : 0;
            // The currency and cost are captured before sending, because the balance may differ
            // once the answer is in. With 40 free and a cost of 50, currencyType is 0; with 50
            // free it is 1.
            NetworkManager::Instance().RequestPutTheatreGarden(
                [done, currencyType, cost](const ParameterArray& answer) {
                    done(answer);
                    FirebaseLogManager::Instance().OnEventTheaterGardenReset(currencyType, cost);
                });
        });
        return;
    }
    // The free reset is the advertisement's reward: the server hears of a watched advertisement
    // only once the platform says it was watched to the end.
    engine::AdvertisementService& ads = engine::Platform::Advertisements();
    // Without a loaded advertisement the press ends in a toast and the popup stays open for
    // another try.
    if (!ads.IsReady(kGardenPlacement)) {
        UIManager::Instance().SetToastPopup(Text("advertisement_not_ready"));
        return;
    }
    // Copied out so the callback needs nothing from the popup, which may have closed while the
    // advertisement played.
    const int adId = popupData.adId;
    ads.Show(kGardenPlacement, [done, adId](const engine::ServiceAnswer<engine::NoValue>& answer) {
        // An advertisement that failed sends no request, so the reset is not asked for.
        if (!answer.Succeeded()) {
            UIManager::Instance().SetToastPopup(TableManager::Instance().GetString(
                "advertisement_not_ready"));
            return;
        }
        NetworkManager::Instance().RequestPostAds(done, adId);
    });
}
