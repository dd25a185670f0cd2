/*
 * Runs the popups that sell coins, hearts and event consumables for sapphires, offer an
 * advertisement, and show a box opening. SetData fills the widgets from the opening parameters,
 * the tables and the cached player data. A purchase then goes from the click through a funds check
 * and a confirmation to a server request, and the cached balances change only in the request's
 * callback. Popups can be gone by the time a callback runs, so callbacks hold a reference and test
 * it. Caller actions are copied out before the popup closes and run afterwards.
 */
#include "shop/currency/UIPopupCharge.h"

#include <string>

#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableText.h"
#include "tables/eAdReward.h"
#include "tables/eUIPage.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIPopupCharge";

using UIRefs::SetText;

using UIRefs::SetShown;

// Gives the live cached player, not a copy, so changes made through it are seen by the rest of the
// game. The player data must be loaded before these popups are used.
PlayerData& Me() {
    return *DataManager::Instance().m_cMyInfo;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Coins and hearts

void UIPopupCharge::OnAwake() {
    UIPopup::OnAwake();
}

// Without a parameter the popup sells coins. Labels and pictures are cleared first, because the
// cases below fill different sets of them and a leftover from another type would otherwise stay
// visible.
void UIPopupCharge::SetData(const ParameterArray& param) {
    AddWealthType = UIParam::GetOr<eWealthType>(param, 0, eWealthType::coin);
    for (const engine::Ref<engine::Label>& label :
         {Lbl_ChargeCount, lbRemainCaption, lbRemainValue, lbDesc, Lbl_ChargePayCount}) {
        SetText(label, "");
    }
    SetShown(objHeartPack, false);
    SetShown(objCoinPack, false);
    const PlayerData& me = Me();
    switch (AddWealthType) {
        case eWealthType::coin: {
            SetText(lbTitle, Text("common_coincharge"));
            SetShown(objCoinPack, true);
            // The coin pack's price and size come from a table row. If the row is missing, the
            // stored data is dropped, the amounts stay blank and OnClickAddWealth does nothing.
            const auto& rows = TableManager::Instance().coinRechargeDataDic;
            const auto row = rows.find(kCoinRechargeRow);
            if (row == rows.end()) {
                engine::Log::Error(kTag, "can not found coin recharge id : 1");
                coinRechargeData.reset();
            } else {
                coinRechargeData = row->second;
                SetText(Lbl_ChargePayCount, TextFormat::ToString(row->second.recharge_cost, "N0"));
                SetText(Lbl_ChargeCount, TextFormat::ToString(row->second.recharge_quantity, "N0"));
            }
            SetText(lbRemainCaption, Text("common_charge_des4"));
            SetText(lbRemainValue, TextFormat::Format(Text("common_charge_des2"),
                                                      {TextFormat::ToString(
                                                          me.RemainCoinChargeCount(), "N0")}));
            break;
        }
        // The heart pack needs no table: its price and size are constants, used again in PackPrice
        // and in the callback.
        case eWealthType::heart:
            SetText(lbTitle, Text("common_heartcharge"));
            SetShown(objHeartPack, true);
            SetText(Lbl_ChargePayCount, std::to_string(SAPPHIRE_COST));
            SetText(Lbl_ChargeCount, std::to_string(RECHARGE_HEART_CNT));
            SetText(lbRemainCaption, Text("common_charge_des1"));
            SetText(lbRemainValue, TextFormat::Format(Text("common_charge_des2"),
                                                      {TextFormat::ToString(
                                                          me.RemainHeartChargeCount(), "N0")}));
            break;
        // Gets a title but no pack: PackPrice gives 0 for this type and the click returns at once.
        case eWealthType::inapp_sapphire:
            SetText(lbTitle, Text("common_sapphirecharge"));
            break;
        default:
            break;
    }
    SetText(lbDesc, Text("common_charge_des3"));
    SetShown(objChargePay, true);
}

// The single place the price is taken from, for the funds check and for telling which pool paid.
// The result 0 means there is no pack to sell, not a free one; OnClickAddWealth returns before
// asking in those cases.
int UIPopupCharge::PackPrice() const {
    switch (AddWealthType) {
        case eWealthType::coin:
            return coinRechargeData ? coinRechargeData->recharge_cost : 0;
        case eWealthType::heart:
            return SAPPHIRE_COST;
        default:
            return 0;
    }
}

// Settles what is sold and how many refills remain, then lets CheckSapphireUse deal with the
// price, and sends the request from its callback. Nothing in the cache changes here.
void UIPopupCharge::OnClickAddWealth() {
    const PlayerData& me = Me();
    int remain = 0;
    int rechargeId = 0;
    if (AddWealthType == eWealthType::coin) {
        // Without the row there is neither a price nor a quantity to work with.
        if (!coinRechargeData) {
            return;
        }
        remain = me.RemainCoinChargeCount();
        rechargeId = kCoinRechargeId;
    } else if (AddWealthType == eWealthType::heart) {
        remain = me.RemainHeartChargeCount();
        rechargeId = kHeartRechargeId;
    } else {
        return;
    }
    // Tested before the sapphires, so a player with no refills left is told so and is never asked
    // to confirm a payment.
    if (remain <= 0) {
        UIManager::Instance().SetToastPopup(Text("toast_play_count_lack"));
        return;
    }
    // Captured by both nested callbacks, because the popup may be gone by the time the server
    // answers.
    engine::Ref<UIPopupCharge> self(this);
    UIManager::Instance().CheckSapphireUse(PackPrice(), [self, rechargeId] {
        NetworkManager::Instance().RequestRechargeWealth(rechargeId, [self] {
            if (self) {
                self->RequestRechargeWealthCallBack();
            }
        });
    });
}

// Brings the cache up to date after the server has accepted the recharge. The callback receives no
// data, so the changes are worked out from the pack. The pool is determined before UseSapphire
// lowers the balance: with 40 free sapphires and a price of 30 the free pool pays, but read
// afterwards it would hold 10 and look too small.
void UIPopupCharge::RequestRechargeWealthCallBack() {
    PlayerData& me = Me();
    UIManager& ui = UIManager::Instance();
    // The pack is paid from one pool: the in-app one when the free one falls short.
    const bool inapp = me.free_sapphire < PackPrice();
    if (AddWealthType == eWealthType::coin && coinRechargeData) {
        FirebaseLogManager::Instance().OnWealthCharge(static_cast<int>(eWealthType::coin),
                                                      coinRechargeData->recharge_quantity,
                                                      coinRechargeData->recharge_cost, inapp);
        ui.SetToastPopup(Text("common_coincharge_complete"));
        me.coin_refill_cnt += 1;
        me.UseSapphire(coinRechargeData->recharge_cost);
        // SetCoin is given the new total, whereas SetHeartAdded below is given just the amount to
        // add.
        me.SetCoin(me.coin + coinRechargeData->recharge_quantity);
        // The design page is refreshed if it is the current one, so that it does not go on showing
        // the old coins.
        const auto info = ui.GetCurrentUIBaseInfo();
        if (info && info->pageEnum == eUIPage::UIDesign) {
            ui.CurrentPageInstanceRefresh();
        }
    } else if (AddWealthType == eWealthType::heart) {
        FirebaseLogManager::Instance().OnWealthCharge(static_cast<int>(eWealthType::heart),
                                                      RECHARGE_HEART_CNT, SAPPHIRE_COST, inapp);
        ui.SetToastPopup(Text("common_heartcharge_complete"));
        me.heart_refill_cnt += 1;
        me.UseSapphire(SAPPHIRE_COST);
        me.SetHeartAdded(RECHARGE_HEART_CNT);
    }
    // The spend confirmation replaced this popup; whatever is live now closes.
    ui.RemovePopup();
}

// ---------------------------------------------------------------------------------------------
// Event consumables

namespace {

// Holds an icon name and two text keys; the keys must go through Text before they are shown.
struct ConsumableLook {
    const char* icon;
    const char* name;
    const char* message;
};

// An unknown type gives no look, and SetData then shows an empty message, no name and no icon
// instead of failing.
std::optional<ConsumableLook> LookOf(int type) {
    switch (type) {
        case 1: return ConsumableLook{"item_quiz_001_middle", "quiz_event_item_name",
                                      "dice_event_popup_lack_msg_1"};
        case 2: return ConsumableLook{"item_event_dice_001_middle", "dice_event_item_name",
                                      "dice_event_popup_lack_msg_2"};
        case 3: return ConsumableLook{"item_ambassador_ticket_middle", "item_name_17001",
                                      "ambassador_popup_lack_msg_1"};
        case 4: return ConsumableLook{"theater_shovel_middle", "item_name_22007",
                                      "txt_garden_chargedes"};
        default: return std::nullopt;
    }
}

// These two equal cases 3 and 4 in LookOf, so a changed number must be changed in both places.
constexpr int kAmbassadorVotes = 3;
constexpr int kTheatreShovels = 4;
// The shovel request's recharge type for a shovel paid with a shovel ticket.
constexpr int kShovelByTicket = 2;

}  // namespace

// If no Data is passed, the popup keeps what it already holds and still fills its labels from
// that.
void UIPopupCommonBuyWealthAd::SetData(const ParameterArray& param) {
    if (const Data* given = UIParam::Get<Data>(param, 0)) {
        data = *given;
    }
    SetText(lbCancel, Text("common_cancel"));
    SetText(lbTitle, Text(data.type == kTheatreShovels ? "charging_cost" : "dice_event_popup_lack_title"));
    const std::optional<ConsumableLook> look = LookOf(data.type);
    SetText(lbMessage, look ? Text(look->message) : "");
    const std::string name = look ? Text(look->name) : "";
    ResourceManager& resources = ResourceManager::Instance();
    const auto icon = look ? resources.GetOtherIconTexture(look->icon, true) : nullptr;
    // Item id 0 means the offer cannot be paid with an owned item, so the whole row is hidden.
    SetShown(objItem, data.itemId != 0);
    if (data.itemId != 0) {
        SetText(lbItemCaption, Text("txt_item_charge"));
        SetText(lbItemKeep, TextFormat::Format(Text("txt_item_keep_count"),
                                               {DataManager::Instance().GetHaveItemCount(data.itemId)}));
        // One item is used per press, matching the -1 in OnClickedUsingItem.
        SetText(lbItemCount, "1");
        if (texItem) {
            texItem->SetImage(resources.GetItemIcon(data.itemId, eIconSize::small));
        }
    }
    for (const engine::Ref<engine::Texture>& pack : {texPack1, texPack10}) {
        if (pack) {
            pack->SetImage(icon);
        }
    }
    SetText(lbPack1Name, TextFormat::Format("{0} {1}", {name, TextFormat::Format(Text("common_count"), {"1"})}));
    SetText(lbPack10Name, TextFormat::Format("{0} {1}", {name, TextFormat::Format(Text("common_count"), {"10"})}));
    SetText(lbPack1Free, TextFormat::ToString(data.cost, "N0"));
    // Ten cost exactly ten times one. The click handlers multiply the count by the same unit
    // price, so a unit of 30 shows 300 here and 300 is what gets checked; a discount would have to
    // be added in both, and in FinishPurchase.
    SetText(lbPack10Free, TextFormat::ToString(data.cost * 10, "N0"));
    SetText(lbPack1Inapp, TextFormat::ToString(data.costInapp, "N0"));
    SetText(lbPack10Inapp, TextFormat::ToString(data.costInapp * 10, "N0"));
}

// Checks the free pool, asks for confirmation with the same price, and buys from the
// confirmation's callback.
void UIPopupCommonBuyWealthAd::OnClickedBuy(int count) {
    UIManager& ui = UIManager::Instance();
    const int price = count * data.cost;
    // Free sapphires only: the in-app pool never pays a free price.
    if (!ui.CheckWealth(eWealthType::free_sapphire, price)) {
        return;
    }
    engine::Ref<UIPopupCommonBuyWealthAd> self(this);
    ui.SetSapphireUsePopup(false, false, price, [self, count] {
        if (self) {
            self->OnConfirmedPurchase(count, kPayFree);
        }
    });
}

// The same path for the in-app pool at its own unit price. The first argument of the confirmation
// is true here and false for free sapphires.
void UIPopupCommonBuyWealthAd::OnClickedBuyInapp(int count) {
    UIManager& ui = UIManager::Instance();
    const int price = count * data.costInapp;
    if (!ui.CheckWealth(eWealthType::inapp_sapphire, price)) {
        return;
    }
    engine::Ref<UIPopupCommonBuyWealthAd> self(this);
    ui.SetSapphireUsePopup(true, false, price, [self, count] {
        if (self) {
            self->OnConfirmedPurchase(count, kPayInapp);
        }
    });
}

// Sends the request that fits the type; the three requests share one callback. It ignores the
// reply's contents, since count and pay type are already captured.
void UIPopupCommonBuyWealthAd::OnConfirmedPurchase(int count, int payType) {
    engine::Ref<UIPopupCommonBuyWealthAd> self(this);
    auto finish = [self, count, payType](const ParameterArray&) {
        if (self) {
            self->FinishPurchase(count, payType);
        }
    };
    NetworkManager& net = NetworkManager::Instance();
    switch (data.type) {
        case kAmbassadorVotes:
            net.RequestPostAmbassadorVoteBuy(count, payType, finish);
            break;
        case kTheatreShovels:
            // Pay type comes before count in this request, the reverse of the other two. Both are
            // ints, so the compiler would not notice a swap.
            net.RequestPostTheatreShovel(payType, count, finish);
            break;
        default:
            net.RequestPostRechargeEvent(data.type, count, payType, finish);
            break;
    }
}

// Runs once the server has answered: logs, shows the toast, lowers the cached pool, closes, and
// finally tells the caller how many were bought.
void UIPopupCommonBuyWealthAd::FinishPurchase(int count, int payType) {
    UIManager& ui = UIManager::Instance();
    // Logged before the sapphires leave the cache, at the unit price of the pool that pays.
    const bool inapp = payType != kPayFree;
    const int unit = inapp ? data.costInapp : data.cost;
    FirebaseLogManager& log = FirebaseLogManager::Instance();
    switch (data.type) {
        // The logs expect different amounts. Ten at 30 are reported as 300 for the quiz and the
        // shovels, which take the total, but as 30 for the dice and the ambassador votes, which
        // take the unit price.
        case 1: log.OnEventEventQuizBuyCount(payType, count * unit, count); break;
        case 2: log.OnDiceEventBuyTicket(inapp, unit, count); break;
        case kAmbassadorVotes: log.OnBrandAmbassadorBuyTicket(inapp, unit, count); break;
        case kTheatreShovels: log.OnEventTheaterGardenBuyShovel(payType, count * unit, count); break;
        default: break;
    }
    switch (data.type) {
        case 1: ui.SetToastPopup(Text("dice_event_buy_wealth_1")); break;
        case 2: ui.SetToastPopup(Text("dice_event_buy_wealth_2")); break;
        case kTheatreShovels: ui.SetToastPopup(Text("dice_event_buy_wealth_4")); break;
        default: break;
    }
    PlayerData& me = Me();
    // Takes the payment from the pool the player chose, at that pool's price, and never from the
    // other.
    if (payType == kPayFree) {
        me.UseFreeSapphire(count * data.cost);
    } else {
        me.UseInappSapphire(count * data.costInapp);
    }
    // Passes on the pools as just reduced, with the in-app one first.
    me.SetSapphire(me.inapp_sapphire, me.free_sapphire);
    // Copied because the popup's data may not outlast the close. The base OnClose is called by
    // name, as this class's own version would run the caller's cancel action after a successful
    // purchase.
    const std::function<void(int)> confirmed = data.onConfirmed;
    UIPopup::OnClose();
    if (confirmed) {
        confirmed(count);
    }
}

// Pays with an owned item instead of sapphires. Most types take the item at once and leave the
// rest to the caller's action, while the theatre shovel goes through the server first.
void UIPopupCommonBuyWealthAd::OnClickedUsingItem() {
    if (data.itemId == 0) {
        return;
    }
    DataManager& store = DataManager::Instance();
    if (store.GetHaveItemCount(data.itemId) <= 0) {
        UIManager::Instance().SetToastPopup(Text("txt_item_error"));
        return;
    }
    // No request is sent on this path: the cached count drops straight away, the popup closes
    // without the cancel action, and the caller's action follows.
    if (data.type != kTheatreShovels) {
        store.ChangeNormalItemNum(data.itemId, -1);
        const std::function<void()> usingItem = data.onUsingItem;
        UIPopup::OnClose();
        if (usingItem) {
            usingItem();
        }
        return;
    }
    // A shovel ticket is spent by the server's shovel request: it is taken only once the
    // server has granted the shovel, so a failed request keeps it.
    engine::Ref<UIPopupCommonBuyWealthAd> self(this);
    // The item id is captured by value and the ticket is taken before the popup is tested, so the
    // count is right even if the popup has closed meanwhile. Closing and the caller's action need
    // the live popup.
    NetworkManager::Instance().RequestPostTheatreShovel(
        kShovelByTicket, 1, [self, itemId = data.itemId](const ParameterArray&) {
            DataManager::Instance().ChangeNormalItemNum(itemId, -1);
            if (UIPopupCommonBuyWealthAd* live = self.Get()) {
                const std::function<void()> usingItem = live->data.onUsingItem;
                live->UIPopup::OnClose();
                if (usingItem) {
                    usingItem();
                }
            }
        });
}

void UIPopupCommonBuyWealthAd::OnClickedAd() {}

// The way out without a purchase. The cancel action is copied before closing and runs after it;
// the successful paths call the base version and so skip it.
void UIPopupCommonBuyWealthAd::OnClose() {
    const std::function<void()> cancel = data.onCancel;
    UIPopup::OnClose();
    if (cancel) {
        cancel();
    }
}

// ---------------------------------------------------------------------------------------------
// The advertisement offer and the box

void UIPopupCommonPlayAd::SetData(const ParameterArray& param) {
    // A missing id becomes 0 and is looked up like any other.
    adId = UIParam::GetOr<int>(param, 0, 0);
    const DataManager& store = DataManager::Instance();
    const auto watched = store.serverAdRewardData.find(adId);
    // An advertisement with no record counts as watched zero times, so the label can still show a
    // count.
    serverData = watched != store.serverAdRewardData.end() ? watched->second : ServerAdRewad{adId, 0};
    const auto& rows = TableManager::Instance().adRewardDic;
    const auto row = rows.find(adId);
    // A missing row leaves a default reward, and the rest of the method works on that without a
    // special case.
    tableData = row != rows.end() ? row->second : TableManager::AdReward{};
    SetText(lbTitle, Text("advertisement_show_ad"));
    SetText(lbConfirm, Text("advertisement_show_ad"));
    SetText(lbCancel, Text("common_cancel"));
    const eAdReward kind = tableData.GetRewardType();
    switch (kind) {
        case eAdReward::chargeHeart:
        case eAdReward::chargeCoin:
            SetText(lbMessage, Text("advertisement_wealth_msg"));
            break;
        case eAdReward::workshop:
        case eAdReward::dispatch:
            // The reward is shown in whole units of 3600. The division drops the rest, so 7200
            // shows 2 and 5400 shows 1.
            SetText(lbMessage, TextFormat::Format(Text("advertisement_workshop_msg"),
                                                  {tableData.reward_id / 3600}));
            break;
        default:
            SetText(lbMessage, Text("advertisement_show_ad"));
            break;
    }
    // These two rewards show no watch count, so its holder is hidden and its text emptied; the
    // others show times watched, then the limit.
    const bool slot = kind == eAdReward::workshop || kind == eAdReward::dispatch;
    SetShown(objRemain, !slot);
    SetText(lbRemain, slot ? "" : TextFormat::Format(Text("advertisement_show_ad_count"),
                                                   {serverData.watch_cnt, tableData.limit_cnt}));
}

void UIPopupCommonPlayAd::OnClickConfirm() {}

// The action is optional: without one the box still opens and closes, and OnAnimationEnd has
// nothing to run.
void UIPopupBoxOpen::SetData(const ParameterArray& param) {
    if (const auto* action = UIParam::Get<std::function<void()>>(param, 0)) {
        endAction = *action;
    }
}

void UIPopupBoxOpen::OnStart() {
    UIPopup::OnStart();
    // The popup is passed as a parameter, not captured. A coroutine keeps its parameters in its
    // own frame, but captures would live in the lambda, which is gone once this statement ends,
    // before the wait is over.
    StartRoutine([](engine::Ref<UIPopupBoxOpen> self) -> engine::Routine {
        co_await engine::WaitForSeconds{kOpeningSeconds};
        // The popup may have closed during the wait; then nothing is closed and the action does
        // not run.
        if (UIPopupBoxOpen* live = self.Get()) {
            live->OnAnimationEnd();
        }
    }(engine::Ref<UIPopupBoxOpen>(this)));
}

// Copies the action before closing, since the popup may not outlast the close, and runs it once
// the box is out of the way.
void UIPopupBoxOpen::OnAnimationEnd() {
    const std::function<void()> action = endAction;
    UIPopup::OnClose();
    if (action) {
        action();
    }
}
