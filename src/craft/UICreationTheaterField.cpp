/*
 * Runs the digging garden. A tap goes from the cell to the page, which posts the dig to the server
 * or, without a shovel, opens the buy popup. The reply is written into the theatre data held by
 * DataManager, and a routine then plays the dig, shows the reward and either clears the field or
 * gives a hint. Update refills shovels from the server clock in the same shared data. Cell indexes
 * count from 0 here, while the server's position ids count from 1.
 */
#include "craft/UICreationTheaterField.h"

#include <memory>
#include <string>
#include <utility>

#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "story/UIPopupStageCountCharge.h"
#include "tables/TableManager.h"
#include "ui/BuyWealthAdData.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UICreationTheaterField";
constexpr int kShovelGoods = 4;  // the buy popup's theatre-shovel kind

// Returns a reference to the shared record, so what this page writes is seen by other readers of
// serverTheatreData.
RecvGetTheatre& Theatre() { return DataManager::Instance().serverTheatreData; }

// Gives 0 when the setting row is absent; the value is passed on to the refill and spending rules.
int IndexTime() {
    const auto& setting = TableManager::Instance().theatreSetting;
    return setting ? setting->shovel_index_time : 0;
}

using UIRefs::SetShown;

// An unset reference counts as hidden, so a cell without objDug reports itself as not dug.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->ActiveSelf();
}

// Does nothing without a top bar. A call with true needs a later call with false, or touches stay
// blocked.
void BlockTouches(bool block) {
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetTouchBlock(block);
    }
}

// The first of the player's advert records whose table row gives the reward kind; 0 when none.
int AdIdOf(eAdReward kind) {
    const auto& rows = TableManager::Instance().adRewardDic;
    // A record without a table row is logged and skipped, so one stale id does not stop the
    // search. Callers read the result 0 as "no advert" and open no popup.
    for (const auto& [id, watched] : DataManager::Instance().serverAdRewardData) {
        const auto row = rows.find(id);
        if (row == rows.end()) {
            engine::Log::Error(kTag, "can not found ad id : " + std::to_string(id));
            continue;
        }
        if (row->second.GetRewardType() == kind) {
            return id;
        }
    }
    return 0;
}

}  // namespace

// ---- the cell ----

void CreationTheaterFieldSlot::Init(int idx) {
    // Must come first: a hint routine still in its three second wait would otherwise wake later
    // and switch objHintHold on in a fresh cell.
    StopAllRoutines();
    _idx = idx;
    SetShown(objUndug, true);
    for (const auto* hidden : {&objDug, &objDustEfx, &objHint, &objHintAni, &objHintHold, &objWinning}) {
        SetShown(*hidden, false);
    }
    if (texItem) {
        texItem->Owner()->SetActive(false);
    }
}

// Restores a cell dug earlier without animation. For a near cell it sets the same marks that
// PlayEncounterHint leaves at its end.
void CreationTheaterFieldSlot::SetPlayedState(bool isNearPlace) {
    SetShown(objUndug, false);
    SetShown(objDug, true);
    if (isNearPlace) {
        SetShown(objHint, true);
        SetShown(objHintHold, true);
    }
}

// The visible hole is the only record of the dug state, so Init makes a cell diggable again simply
// by hiding it.
bool CreationTheaterFieldSlot::IsDug() const { return Shown(objDug); }

void CreationTheaterFieldSlot::OnClickedSlot() {
    if (IsDug()) {
        return;
    }
    if (UICreationTheaterField* field = page.Get()) {
        field->OnClickedSlot(_idx);
    }
}

// The hole appears before the wait, so further taps are refused while the dust is showing. The
// dust goes after half a second, but the winning mark stays until the next Init.
engine::Routine CreationTheaterFieldSlot::PlayOpenAndDust(bool isWinning) {
    SetShown(objUndug, false);
    SetShown(objDug, true);
    SetShown(objDustEfx, true);
    if (isWinning) {
        SetShown(objWinning, true);
    }
    co_await engine::WaitForSeconds{0.5f};
    SetShown(objDustEfx, false);
}

engine::Routine CreationTheaterFieldSlot::PlayShowItemOnGround(int id) {
    if (texItem) {
        texItem->SetImage(ResourceManager::Instance().GetItemIcon(id, eIconSize::small));
        texItem->Owner()->SetActive(true);
    }
    // Holds the item in view for a moment before the caller goes on to the reward popup. The
    // picture stays on the ground until Init hides it.
    co_await engine::WaitForSeconds{0.3f};
}

engine::Routine CreationTheaterFieldSlot::PlayEncounterHint() {
    SetShown(objHint, true);
    SetShown(objHintAni, true);
    co_await engine::WaitForSeconds{3.0f};
    SetShown(objHintAni, false);
    SetShown(objHintHold, true);
}

// Started on the cell itself, so the page does not wait three seconds for it and StopAllRoutines
// in Init can end it.
void CreationTheaterFieldSlot::DoPlayEncounterHint() { StartRoutine(PlayEncounterHint()); }

// ---- the page ----

void UICreationTheaterField::OnAwake() {
    SoundManager::Instance().PlayBGM(eSoundID::bgm_main, true);
}

void UICreationTheaterField::SetData(const ParameterArray& /*param*/) {
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    if (lbTitle) {
        lbTitle->SetText(TableManager::Instance().GetString("contentname_UICreationTheaterField"));
    }
    // Every cell is cleared and numbered first; the digs are replayed afterwards, since Init would
    // wipe them.
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]) {
            slots[i]->Init(static_cast<int>(i));
        }
    }
    const int winning = Theatre().garden_data.winning_position_id - 1;
    for (const ServerDigData& dug : Theatre().dig_history) {
        const int idx = dug.digging_part_id - 1;
        // Skips ids with no cell: among 32 slots, id 0 becomes -1 and id 33 becomes 32, and both
        // fall outside.
        if (idx >= 0 && idx < static_cast<int>(slots.size()) && slots[static_cast<size_t>(idx)]) {
            slots[static_cast<size_t>(idx)]->SetPlayedState(IsNearPlace(winning, idx));
        }
    }
    RefreshReward();
    RefreshShovelCount();
}

// Clears the cells and reloads the prize but, unlike SetData, does not replay dig_history.
void UICreationTheaterField::Refresh() { OnResetField(); }

void UICreationTheaterField::Update() {
    std::optional<ServerShovelData>& shovels = Theatre().shovel_data;
    if (!shovels) {
        return;
    }
    // A full stock needs no countdown. When a refill adds the last shovel, it is the following
    // Update that hides the timer here.
    if (shovels->cnt >= shovels->max_cnt) {
        SetShown(objRemainTime, false);
        return;
    }
    const DateTime now = TimeManager::Instance().presentServerTime();
    // The refill runs before the next time is asked for, so the countdown points to the shovel
    // after the one just added. The label is redrawn only when Step reports a change.
    if (refill_.Step(*shovels, now, IndexTime())) {
        RefreshShovelCount();
    }
    const std::optional<DateTime> next = refill_.NextRefill(*shovels);
    if (!next) {
        return;
    }
    SetShown(objRemainTime, true);
    if (lbRemainTime) {
        lbRemainTime->SetText(Utils::ConvertRemainTimeToStringHms(*next));
    }
}

// Both arguments count from 0, so callers take 1 off winning_position_id first.
bool UICreationTheaterField::IsNearPlace(int winningIdx, int targetIdx) {
    return TheatreRules::IsNearPlace(winningIdx, targetIdx);
}

// Shows the first item of the ticket's group as the prize. If the ticket has no rows, the error is
// logged and the previous picture and name stay.
void UICreationTheaterField::RefreshReward() {
    const ServerGardenData& garden = Theatre().garden_data;
    const auto& tickets = TableManager::Instance().itemTicketDataGroupByTicketID();
    const auto rows = tickets.find(garden.winning_reward_ticket);
    if (rows == tickets.end() || rows->second.empty()) {
        engine::Log::Error(kTag, "can not found item ticket data : " +
                                     std::to_string(garden.winning_reward_ticket));
        return;
    }
    const int item = rows->second.front().item_id;
    if (texReward) {
        texReward->SetImage(ResourceManager::Instance().GetItemIcon(item, eIconSize::icon));
    }
    if (lbReward) {
        lbReward->SetText(TableManager::Instance().GetStringName(eUserItemType::item, item));
    }
}

void UICreationTheaterField::RefreshShovelCount() {
    const std::optional<ServerShovelData>& shovels = Theatre().shovel_data;
    if (lbShovelCnt && shovels) {
        lbShovelCnt->SetText(std::to_string(shovels->cnt) + "/" + std::to_string(shovels->max_cnt));
    }
}

// A missing shovel record is treated like an empty one: no request is sent and the player is
// offered shovels instead.
void UICreationTheaterField::OnClickedSlot(int idx) {
    const std::optional<ServerShovelData>& shovels = Theatre().shovel_data;
    if (!shovels || shovels->cnt < 1) {
        OnClickedAddShovel();
        return;
    }
    engine::Ref<UICreationTheaterField> self(this);
    // The reply may come after the page has closed, so the callback holds a Ref and drops the
    // answer if the page is gone. Cell 0 is sent as position 1.
    NetworkManager::Instance().RequestPostTheatreGarden(idx + 1, [self, idx](const ParameterArray& answer) {
        if (UICreationTheaterField* page = self.Get()) {
            page->OnDug(idx, answer);
        }
    });
}

void UICreationTheaterField::OnDug(int idx, const ParameterArray& answer) {
    // The pointer form of any_cast gives null for another type instead of throwing. An empty or
    // foreign answer thus leaves before any shared state is changed.
    const RecvPostTheatreGarden* dug = answer.empty() ? nullptr : std::any_cast<RecvPostTheatreGarden>(&answer[0]);
    if (dug == nullptr) {
        return;
    }
    RecvGetTheatre& theatre = Theatre();
    theatre.garden_data = dug->user_garden_data;
    // The reply's list replaces the old history and is not added to it. Rows that cannot be read
    // are left out, and a value that is not an array leaves the history empty.
    theatre.dig_history.clear();
    if (const boost::json::array* history = dug->user_dig_data.if_array()) {
        for (const boost::json::value& row : *history) {
            ServerDigData cell;
            if (ReadGameRecord(row, cell)) {
                theatre.dig_history.push_back(cell);
            }
        }
    }
    if (theatre.shovel_data) {
        // The shovel is taken off locally, at the server's time, since the count is not read from
        // the reply.
        TheatreRules::SpendShovel(*theatre.shovel_data, TimeManager::Instance().presentServerTime(),
                                  IndexTime());
    }
    RefreshShovelCount();
    // An empty history after a dig means that the garden has started over. The same flag later
    // serves as the winning mark for the cell.
    const bool needToReset = theatre.dig_history.empty();
    ServerItemData item;
    ReadGameRecord(dug->reward_data, item);
    // The reply's cnt is treated as the new total, so the gain is the difference: 12 in the reply
    // with 10 owned shows 2. It is worked out before OnGainedReward is told about the item.
    std::vector<RewardInfo> rewards{RewardInfo(
        eRewardType::Item, item.cnt - DataManager::Instance().GetHaveItemCount(item.item_id),
        item.item_id, false)};
    DataManager::Instance().OnGainedReward(&rewards, false, false);
    FirebaseLogManager::Instance().OnEventTheaterGardenGetReward(&rewards);
    // The move comes last because the two calls above still use the list through a pointer.
    StartRoutine(PlayOpenAnimation(needToReset, idx, std::move(rewards)));
}

// Plays the dig on the cell, then the reward popup, then the reset or the hint. The rewards come
// by value because the routine outlives the call that started it and needs its own copy.
engine::Routine UICreationTheaterField::PlayOpenAnimation(bool needToReset, int idx,
                                                          std::vector<RewardInfo> rewards) {
    // An index outside the field gives an empty Ref. The cell's animations are then skipped, but
    // the popup and a due reset still happen.
    engine::Ref<CreationTheaterFieldSlot> cell =
        idx >= 0 && idx < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(idx)]
                                                         : engine::Ref<CreationTheaterFieldSlot>();
    // Touches are blocked across both waits, so no second dig starts during the animation, and
    // released before the popup opens.
    BlockTouches(true);
    if (cell) {
        co_await cell->PlayOpenAndDust(needToReset);
    }
    if (cell && !rewards.empty()) {
        co_await cell->PlayShowItemOnGround(rewards.front().Id);
    }
    BlockTouches(false);
    UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(rewards));
    // Clearing waits until the animation is over, otherwise the winning mark and the item would
    // vanish at once. A reset garden gets no hint.
    if (needToReset) {
        OnResetField();
    } else if (cell && IsNearPlace(Theatre().garden_data.winning_position_id - 1, idx)) {
        cell->DoPlayEncounterHint();
    }
}

// Opens the popup with its ways to gain shovels. Without a matching advert record the popup does
// not open at all, not even for buying.
void UICreationTheaterField::OnClickedAddShovel() {
    const int adId = AdIdOf(eAdReward::theatreGardenShovel);
    if (adId == 0) {
        engine::Log::Error(kTag, "can not found ad id");
        return;
    }
    const auto& setting = TableManager::Instance().theatreSetting;
    engine::Ref<UICreationTheaterField> self(this);
    // The popup may outlive the page, so the shared callback checks its Ref before adding. A
    // purchase passes its own count, while an advert or a ticket adds 1.
    const auto add = [self](int count) {
        if (UICreationTheaterField* page = self.Get()) {
            page->IncreaseShovelCount(count);
        }
    };
    BuyWealthAdData data;
    data.type = kShovelGoods;
    data.cost = setting ? setting->free_recharge_cost : 0;
    data.costInapp = setting ? setting->inapp_recharge_cost : 0;
    data.adId = adId;
    data.itemId = SHOVEL_TICKET_ID;
    data.onConfirmed = add;
    data.onShowAd = [add] { add(1); };
    // The popup sends the ticket's shovel request itself and takes the ticket only once the
    // server granted the shovel, so a failed request keeps the ticket.
    data.onUsingItem = [add] {
        add(1);
        FirebaseLogManager::Instance().OnEventTheaterGardenUseShovelTicket(SHOVEL_TICKET_ID, 1, 1);
    };
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonBuyWealthAd,
                                   Utils::ToParameter(std::move(data)), false);
}

// Only opens the charge popup in its garden state; the cells are not touched here.
void UICreationTheaterField::OnClickedRewardReset() {
    const int adId = AdIdOf(eAdReward::theatreGardenReset);
    if (adId == 0) {
        engine::Log::Error(kTag, "can not found ad id");
        return;
    }
    UIPopupStageCountCharge::PopupData data;
    data.popupState = UIPopupStageCountCharge::ePopupState::theatreGarden;
    data.adId = adId;
    UIManager::Instance().AddPopup(eUIPopup::UIPopupStageCountCharge, Utils::ToParameter(data), false);
}

// Works on the display alone: dig_history and the shovels stay as they are, so the shared data
// must already describe the new garden when this runs.
void UICreationTheaterField::OnResetField() {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]) {
            slots[i]->Init(static_cast<int>(i));
        }
    }
    RefreshReward();
}

void UICreationTheaterField::IncreaseShovelCount(int value) {
    std::optional<ServerShovelData>& shovels = Theatre().shovel_data;
    // Without a shovel record nothing is added, and the label is redrawn only if the rule reports
    // a change.
    if (shovels && TheatreRules::IncreaseShovelCount(*shovels, value)) {
        RefreshShovelCount();
    }
}
