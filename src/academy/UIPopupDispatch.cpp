/*
 * Handles the first and last steps of setting up a dispatch: picking the reward wear, then
 * choosing paid options and sending the trip. The wear popup turns a stage id into at most two
 * wears through the stage, reward and ticket tables, and opens the vehicle and crew popup from the
 * callback of RequestGetDispatch. The options popup works from the choices handed to it as
 * parameters, checks the stamp costs against a count read once, and posts everything together.
 * OnSent then closes it, sets the local reminder and logs the start. In both popups SetData has to
 * run before any click handler, since it resets the state they read.
 */
#include "academy/UIPopupDispatch.h"

#include <string>

#include "analytics/FirebaseLogManager.h"
#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "player/state/academy/DispatchRecords.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIPopupDispatch";
using UIRefs::SetShown;
using UIRefs::SetText;

TableManager& Tables() { return TableManager::Instance(); }
void Toast(const std::string& key) { UIManager::Instance().SetToastPopup(Text(key)); }

// The first wear of a wear ticket, 0 for none.
int FirstWearOf(int ticketId) {
    if (ticketId == 0) {
        return 0;
    }
    // An unknown ticket and a ticket with no wears both give 0, the same as no ticket, so SetData
    // has one value to test for "nothing here". The empty test must stay ahead of front().
    const auto& groups = Tables().wearTicketDataGroupByTicketID();
    const auto group = groups.find(ticketId);
    return group != groups.end() && !group->second.empty() ? group->second.front() : 0;
}

}  // namespace

// ---- the reward wear ----

void UIPopupDispatchItemSelect::SetData(const ParameterArray& param) {
    stageId = UIParam::GetOr<int>(param, 0, 0);
    clearedStar3 = UIParam::GetOr<bool>(param, 1, false);
    SetText(lbTitle, Text("dispatch_select_wear_title"));
    SetText(lbDesc, Text("dispatch_select_wear_desc"));
    SetText(lbConfirm, Text("txt_next2"));
    for (const auto& label : lbLock) {
        SetText(label, Text("dispatch_select_wear_disable"));
    }
    // Cleared before the lookups, so a stage or reward that the tables lack leaves both slots at 0
    // with nothing chosen.
    targetWearId = {0, 0};
    selectedWearId = 0;
    held_ = {false, false};
    const auto stage = Tables().stageDataDic.find(stageId);
    const int rewardId = stage != Tables().stageDataDic.end() ? stage->second.reward_id : 0;
    const auto reward = Tables().rewardDataDic.find(rewardId);
    if (reward != Tables().rewardDataDic.end()) {
        // Index 0 is the three-star wear and index 1 the ordinary one; the slot, lock, choice and
        // number arrays all follow that order.
        targetWearId[0] = FirstWearOf(reward->second.star3_wear_ticket);
        targetWearId[1] = FirstWearOf(reward->second.wear_ticket);
    }
    FillSlot(0, targetWearId[0], true);
    FillSlot(1, targetWearId[1], false);
    const bool both = targetWearId[0] != 0 && targetWearId[1] != 0;
    SetShown(objSlot[0], both || targetWearId[0] != 0);
    SetShown(objSlot[1], targetWearId[1] != 0);
    // A lone wear is numbered 1 in whichever slot it sits: wears {0, 501} hide slot 0 and put "1"
    // on slot 1.
    if (both) {
        SetText(lbNumber[0], "1");
        SetText(lbNumber[1], "2");
    } else if (targetWearId[0] != 0) {
        SetText(lbNumber[0], "1");
        SetText(lbNumber[1], "");
    } else {
        SetText(lbNumber[0], "");
        SetText(lbNumber[1], "1");
    }
}

// Settles the lock before the early return, so held_ is right for OnClickedWearSlot even when the
// slot has no widget or no wear.
void UIPopupDispatchItemSelect::FillSlot(int index, int wearId, bool threeStar) {
    const size_t i = static_cast<size_t>(index);
    held_[i] = threeStar && !clearedStar3;
    SetShown(objLock[i], held_[i]);
    SetShown(objChoice[i], false);
    if (!wearSlot[i] || wearId == 0) {
        return;
    }
    auto cell = std::make_shared<CommonWearCompactCellData>();
    cell->slotState = eCommonWearCompactSlotState::stage;
    cell->rewardType = eRewardType::Wear;
    cell->id = wearId;
    cell->count = DataManager::Instance().GetHaveWearCount(wearId);
    cell->isTripleCrown = threeStar;
    cell->isHold = held_[i];
    cell->SetIndex(index);
    // The cell keeps this callback, so it holds a Ref and tests it on each tap rather than relying
    // on a bare this.
    engine::Ref<UIPopupDispatchItemSelect> self(this);
    cell->slotClickAction = [self](int at) {
        if (self) self->OnClickedWearSlot(at);
    };
    wearSlot[i]->UpdateData(cell);
}

void UIPopupDispatchItemSelect::OnClickedWearSlot(int index) {
    // The range test comes first because held_ is indexed in the same condition.
    if (index < 0 || index > 1 || held_[static_cast<size_t>(index)]) {
        return;
    }
    const size_t i = static_cast<size_t>(index);
    // The visible choice mark doubles as the toggle state. With wears {501, 502}, tapping slot 1
    // selects 502; tapping it again finds the mark on and goes back to 0.
    const bool chosen = objChoice[i] && objChoice[i]->ActiveSelf();
    selectedWearId = chosen ? 0 : targetWearId[i];
    for (size_t s = 0; s < 2; ++s) {
        // Without the test for 0, clearing the choice would mark a slot that has no wear, as 0
        // equals its target.
        SetShown(objChoice[s], selectedWearId != 0 && selectedWearId == targetWearId[s]);
    }
}

void UIPopupDispatchItemSelect::OnClickConfirm() {
    if (selectedWearId == 0) {
        Toast("dispatch_select_wear_desc");
        return;
    }
    // Copied out so that the callback needs nothing from this popup, which may be gone by the time
    // the answer comes.
    const int stage = stageId;
    const bool star3 = clearedStar3;
    const int wear = selectedWearId;
    NetworkManager::Instance().RequestGetDispatch([stage, star3, wear](const ParameterArray&) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupDispatchSelectDetail, Utils::ToParameter(stage, star3, wear));
    });
}

// ---- the options and the sending ----

std::array<int, 3> UIPopupDispatchInfo::Costs() const {
    // The order is time, coin, wear. selectedOptions, the option texts in SetData and the
    // arguments of RequestPostDispatch use the same order, so a change here must be made in all of
    // them.
    const TableManager::DispatchDetail& d = Tables().dispatchDetail;
    return {d.stamp_cnt_for_reduce_time, d.stamp_cnt_for_extra_coin, d.stamp_cnt_for_extra_wear};
}

void UIPopupDispatchInfo::SetData(const ParameterArray& param) {
    stageId = UIParam::GetOr<int>(param, 0, 0);
    clearedStar3 = UIParam::GetOr<bool>(param, 1, false);
    selectedWearId = UIParam::GetOr<int>(param, 2, 0);
    selectedVehicle = UIParam::GetOr<TableManager::DispatchVehicle>(param, 3, {});
    selectedTeammate = UIParam::GetOr<DispatchCrew>(param, 4, {});
    selectedOptions = {false, false, false};
    SetText(lbTitle, Text("dispatch_info_title"));
    SetText(lbDesc, Text("dispatch_info_desc"));
    SetText(lbConfirm, Text("dispatch_info_confirm"));
    SetText(lbBack, Text("dispatch_info_back"));
    const TableManager::DispatchDetail& d = Tables().dispatchDetail;
    const char* keys[] = {"dispatch_option_time", "dispatch_option_coin", "dispatch_option_wear"};
    const int amounts[] = {d.reduce_time_amount, d.extra_coin_cnt, d.extra_wear_cnt};
    const std::array<int, 3> costs = Costs();
    for (size_t i = 0; i < 3; ++i) {
        const std::string use = Utils::CreateStringBuilderStrFormat(Text("dispatch_use_mileage"), {costs[i]});
        const std::string what = Utils::CreateStringBuilderStrFormat(Text(keys[i]), {amounts[i]});
        SetText(lbOption[i], use + "\n" + what);
    }
    // Read before RefreshOptions, which works from this number and does not ask DataManager again.
    hasMileageCount = DataManager::Instance().GetHaveItemCount(d.stamp_item_id);
    SetText(lbMileageCount, Utils::CreateStringBuilderStrFormat("{0:N0}", {hasMileageCount}));
    RefreshOptions();
}

// Locks what the stamps left after the chosen options can't pay for. With 10 stamps and costs {4,
// 5, 3}, choosing the first two leaves 1, so the third locks. A chosen option is never locked, so
// it can be taken back.
void UIPopupDispatchInfo::RefreshOptions() {
    const std::array<int, 3> costs = Costs();
    int left = hasMileageCount;
    for (size_t i = 0; i < 3; ++i) {
        left -= selectedOptions[i] ? costs[i] : 0;
    }
    for (size_t i = 0; i < 3; ++i) {
        SetShown(objOptionChoice[i], selectedOptions[i]);
        SetShown(objOptionLock[i], !selectedOptions[i] && left < costs[i]);
    }
}

void UIPopupDispatchInfo::OnClickedOption(int index) {
    if (index < 0 || index > 2) {
        return;
    }
    const size_t i = static_cast<size_t>(index);
    // Relies on the lock as RefreshOptions last drew it, so that method must run after every
    // change of selectedOptions.
    if (objOptionLock[i] && objOptionLock[i]->ActiveSelf()) {
        Toast("dispatch_lack_item");
        return;
    }
    selectedOptions[i] = !selectedOptions[i];
    RefreshOptions();
}

void UIPopupDispatchInfo::OnClickConfirm() {
    const ServerDispatchSlot* slot = DataManager::Instance().GetDispatchSlot();
    // Without a slot the request still goes out, and the 0 tells OnSent to set no reminder.
    const int slotNum = slot != nullptr ? slot->slot_num : 0;
    if (slot == nullptr) {
        engine::Log::Warning(kTag, "can not found dispatch slot data");
    }
    std::vector<int> crew;
    for (const auto& [id, mate] : selectedTeammate) {
        crew.push_back(id);
    }
    // If the popup is gone when the answer arrives, OnSent is skipped as a whole, reminder and log
    // included.
    engine::Ref<UIPopupDispatchInfo> self(this);
    NetworkManager::Instance().RequestPostDispatch(
        [self, slotNum](const ParameterArray& answer) {
            if (self) self->OnSent(answer, slotNum);
        },
        selectedVehicle.id, crew, selectedWearId, stageId, selectedOptions[0], selectedOptions[1],
        selectedOptions[2]);
}

void UIPopupDispatchInfo::OnSent(const ParameterArray& answer, int slotNum) {
    const auto* sent = UIParam::Get<RecvPostDispatch>(answer, 0);
    // The members needed later are copied before UIPopup::OnClose, so nothing after the close
    // reads this popup.
    const int stage = stageId;
    const int vehicleId = selectedVehicle.id;
    const int wear = selectedWearId;
    const std::array<bool, 3> options = selectedOptions;
    std::vector<int> crew;
    for (const auto& [id, mate] : selectedTeammate) {
        crew.push_back(id);
    }
    UIPopup::OnClose();
    Toast("dispatch_begin_success");
    if (sent == nullptr) {
        return;
    }
    // The reminder needs an end time, so a text that does not parse ends the method here, before
    // the log of the start too.
    const std::optional<DateTime> end = DateTime::TryParse(sent->vehicle.dispatch_end_time);
    if (!end) {
        engine::Log::Warning(kTag, "can not parse end time : " + sent->vehicle.dispatch_end_time);
        return;
    }
    // The server picked the slot: the reminder goes on the one it answered, the kept number only
    // telling that a free slot was there.
    const int answered = sent->dispatch_slot.slot_num != 0 ? sent->dispatch_slot.slot_num : slotNum;
    if (slotNum != 0) {
        // Measured from the server's present time, the clock the end time belongs to: an end at
        // 12:30 with the server at 12:00 gives 1800 seconds.
        const double seconds = DateTime::TotalSeconds(*end - TimeManager::Instance().presentServerTime());
        PlatformManager::Instance().AddLocalPushDispatch(answered, sent->vehicle.earn_wear_id,
                                                         static_cast<float>(seconds));
    }
    FirebaseLogManager::Instance().OnDispatchStart(stage, vehicleId, crew, wear, options[0], options[1], options[2]);
}

// Passes three parameters, too few for the other popup to restore a plan, so it builds a fresh one
// and the vehicle and crew chosen before are not carried back.
void UIPopupDispatchInfo::OnClickedBack() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupDispatchSelectDetail,
                                   Utils::ToParameter(stageId, clearedStar3, selectedWearId));
}

void UIPopupDispatchInfo::OnClose() { UIPopup::OnClose(); }
