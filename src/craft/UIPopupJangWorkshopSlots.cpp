/*
 * Draws the workshop's or the trips' slots as rows and carries out what the player does on them:
 * finish now, collect, watch an advert, buy a slot. The popup builds one cell per record in
 * DataManager, and each row derives its look from that record's computed state, so a change is
 * made on the record first and the list rebuilt after it. Requests answer later, which is why
 * their callbacks check that the row still exists. A collected workshop job goes back through the
 * popup, which keeps the rewards until its result animation is dismissed; a collected trip shows
 * its rewards at once.
 */
#include "craft/UIPopupJangWorkshopSlots.h"

#include <cmath>
#include <utility>

#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "craft/UIDesign.h"
#include "craft/UIDesignJang.h"
#include "craft/WorkshopRules.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/IChapterPage.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIJangWorkshopSlot";
using WState = ServerWorkshopData::eState;

TableManager& Tables() { return TableManager::Instance(); }
DataManager& Data() { return DataManager::Instance(); }

using UIRefs::SetText;

// Whole number with grouped thousands, so a price of 12500 reads as 12,500.
std::string N0(int value) { return Utils::CreateStringBuilderStrFormat("{0:N0}", {value}); }

// A watched advert of the slot starts over once the slot's job is collected.
void ResetAdvert(int adId) {
    // A slot with no advert record is left alone: the lookup goes through find, so no entry is
    // created for it.
    if (auto found = Data().serverAdRewardData.find(adId); found != Data().serverAdRewardData.end()) {
        found.value().watch_cnt = 0;
    }
}

// Finds the vehicle a trip slot refers to. The result points into DataManager's dictionary and
// isn't owned by the caller; it is null for a missing slot and for a vehicle id with no entry, and
// callers treat both as no trip.
const ServerDispatchVehicle* VehicleOf(const ServerDispatchSlot* slot) {
    if (slot == nullptr) {
        return nullptr;
    }
    const auto& vehicles = Data().serverDispatchVehicleDic;
    const auto found = vehicles.find(slot->vehicle_id);
    return found != vehicles.end() ? &found->second : nullptr;
}

// Does nothing while there is no top bar. Calls come in pairs: whoever blocks the touches has to
// release them again.
void BlockTouches(bool block) {
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetTouchBlock(block);
    }
}

}  // namespace

// ---- the row ----

int UIJangWorkshopSlot::State() const {
    // The state is computed from the record on each call and never stored, so it can move on while
    // a row is displayed. A missing cell or record gives 0. The number also serves as the index
    // into objStates.
    if (!cell_) {
        return 0;
    }
    if (IsWorkshop()) {
        return cell_->workshopData != nullptr ? static_cast<int>(cell_->workshopData->CalcState()) : 0;
    }
    return cell_->dispatchData != nullptr ? static_cast<int>(cell_->dispatchData->CalcState()) : 0;
}

// A workshop slot carries its result itself, while a trip's wear is read from the vehicle the slot
// refers to. 0 means there is no record to read.
int UIJangWorkshopSlot::ResultWearId() const {
    if (IsWorkshop()) {
        return cell_->workshopData != nullptr ? cell_->workshopData->result_id : 0;
    }
    const ServerDispatchVehicle* vehicle = cell_ ? VehicleOf(cell_->dispatchData) : nullptr;
    return vehicle != nullptr ? vehicle->earn_wear_id : 0;
}

std::optional<DateTime> UIJangWorkshopSlot::EndTime() const {
    // IsWorkshop is false without a cell, so cell_ can be dereferenced in this branch; the
    // dispatch branch below has to test it again.
    if (IsWorkshop()) {
        return cell_->workshopData != nullptr ? DateTime::TryParse(cell_->workshopData->end_time) : std::nullopt;
    }
    // A trip without its vehicle, or whose end does not read, has no end to count down to.
    const ServerDispatchVehicle* vehicle = cell_ ? VehicleOf(cell_->dispatchData) : nullptr;
    return vehicle != nullptr ? DateTime::TryParse(vehicle->dispatch_end_time) : std::nullopt;
}

// Both the countdown's label and the confirmed purchase take their price from here, so they follow
// the same tariff for the same remaining seconds.
int UIJangWorkshopSlot::FinishPrice(int restSec) const {
    return IsWorkshop() ? Data().GetWorkshopImmediateCompletePrice(restSec)
                        : Data().GetDispatchImmediateCompletePrice(restSec);
}

void UIJangWorkshopSlot::ShowResult(const engine::Ref<engine::Texture>& icon, const engine::Ref<engine::Label>& name) {
    const int wear = ResultWearId();
    if (icon) {
        icon->SetImage(ResourceManager::Instance().GetWearIcon(wear));
    }
    SetText(name, Tables().GetStringName(eUserItemType::wear, wear));
}

void UIJangWorkshopSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // A cell of another type casts to null, and the row then keeps what it was showing. The
    // methods that read cell_ have to allow for null because of this.
    cell_ = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell_) {
        return;
    }
    const int state = State();
    // Exactly the object at the state's index is switched on. With state 2, for instance, entries
    // 0, 1 and 3 are hidden and entry 2 is shown.
    for (size_t i = 0; i < objStates.size(); ++i) {
        if (objStates[i]) {
            objStates[i]->SetActive(static_cast<int>(i) == state);
        }
    }
    // Rows are reused for other cells, so the countdown of the previous one is stopped before
    // another may start. Otherwise two routines would write to the same labels, one of them with
    // the old job's time.
    StopRoutine(countdown_);
    countdown_ = {};
    switch (static_cast<WState>(state)) {
        case WState::Empty:
            SetText(lbEmpty, Text(IsWorkshop() ? "workshop_craft_slot_msg" : "dispatch_slot_msg"));
            break;
        case WState::Processing:
            SetText(lbProcessBtn, Text("fa_complete"));
            SetText(lbShowAd, Text("advertisement_show_ad"));
            ShowResult(texProcessIcon, lbProcessName);
            countdown_ = StartRoutine(Process());
            break;
        case WState::Complete:
            SetText(lbComplete, Text(IsWorkshop() ? "common_making_done" : "dispatch_slot_done"));
            SetText(lbCompleteBtn, Text("workshop_craft_result"));
            ShowResult(texCompleteIcon, lbCompleteName);
            break;
        case WState::Extend:
            SetText(lbExtend, Text("workshop_craft_slot_add"));
            SetText(lbExtendBuy, Text("common_buying"));
            SetText(lbExtendPrice, N0(IsWorkshop() ? Data().GetWorkshopPriceExtendingSlot()
                                                   : Data().GetDispatchPriceExtendingSlot()));
            break;
    }
}

engine::Routine UIJangWorkshopSlot::Process() {
    // The end is read once, at the start. A changed end time therefore reaches the labels only
    // when the list is rebuilt and a new countdown starts.
    const std::optional<DateTime> end = EndTime();
    if (!end) {
        if (IsWorkshop()) {
            engine::Log::Error(kTag, "error parsing end time");
        }
        co_return;
    }
    // The texts change once a second: the frames between redraw nothing.
    int shown = -1;
    // Runs every frame until the server clock has passed the end; at the exact end time it still
    // counts. The list is then rebuilt, and the row picks up whatever state its record computes by
    // that time. The price is redrawn together with the time because it depends on the seconds
    // left.
    while (true) {
        const DateTime now = TimeManager::Instance().presentServerTime();
        if (*end < now) {
            RefreshList();
            co_return;
        }
        if (const int rest = WorkshopRules::RestSeconds(*end, now); rest != shown) {
            shown = rest;
            if (lbProcessRemainTime) {
                lbProcessRemainTime->SetText(Utils::ConvertRemainTimeToString(rest));
            }
            if (lbProcessPrice) {
                lbProcessPrice->SetText(N0(FinishPrice(rest)));
            }
        }
        co_await engine::NextFrame{};
    }
}

void UIJangWorkshopSlot::RefreshList() {
    // The row keeps no pointer to its popup: it climbs the parent chain until an object carries
    // one. A row that isn't under such a popup refreshes nothing.
    for (engine::GameObject* at = Owner(); at != nullptr; at = at->Parent()) {
        if (auto* popup = at->GetComponent<UIPopupJangWorkshopSlots>()) {
            popup->Refresh();
            return;
        }
    }
}

void UIJangWorkshopSlot::OnClickedProcessing() {
    // The answer may come after the row is gone, so the callback holds a reference and tests it
    // before use.
    engine::Ref<UIJangWorkshopSlot> self(this);
    UIManager::Instance().SetCommonSelectPopup(
        Text("common_noti"),
        Text(IsWorkshop() ? "workshop_craft_direct_complete_popup_msg" : "dispatch_direct_complete_popup_msg"),
        [self] {
            if (self) self->OnConfirmProcessing();
        });
}

void UIJangWorkshopSlot::OnConfirmProcessing() {
    // The job may have ended while the question was open, so the state is computed afresh. A
    // finished job is collected without spending sapphires, and any state other than a running one
    // stops here.
    const int state = State();
    if (state == static_cast<int>(WState::Complete)) {
        OnClickedComplete();
        return;
    }
    if (state != static_cast<int>(WState::Processing)) {
        engine::Log::Error(kTag, "wrong state : " + std::to_string(state));
        return;
    }
    const std::optional<DateTime> end = EndTime();
    const DateTime now = TimeManager::Instance().presentServerTime();
    if (!end || *end < now) {
        engine::Log::Error(kTag, "wrong time value");
        return;
    }
    // The price is worked out from the seconds left at confirmation, not from those when the
    // question appeared.
    const int price = FinishPrice(WorkshopRules::RestSeconds(*end, now));
    engine::Ref<UIJangWorkshopSlot> self(this);
    const bool workshop = IsWorkshop();
    // Slot number and kind are copied before the sapphire check, because the row may have been
    // bound to another cell when its callback runs. The purchase stays with the slot the player
    // confirmed.
    const int slot = workshop ? cell_->workshopData->slot_id : cell_->dispatchData->slot_num;
    UIManager::Instance().CheckSapphireUse(price, [self, workshop, slot] {
        if (!self) {
            return;
        }
        workshop ? self->WorkshopSapphire(slot) : self->DispatchSapphire(slot);
    });
}

void UIJangWorkshopSlot::WorkshopSapphire(int slotId) {
    // The balances are logged before the request is sent, so they show what the player held before
    // paying.
    const PlayerData& me = *Data().m_cMyInfo;
    FirebaseLogManager::Instance().AddTentuDictionary(
        FirebaseLogManager::TPJangsWorkshopImmediatelyFinishData{me.free_sapphire, me.inapp_sapphire});
    engine::Ref<UIJangWorkshopSlot> self(this);
    NetworkManager::Instance().RequestPostWorkshopSapphire(slotId, [self, slotId](const ParameterArray&) {
        // The record is looked up again by its id instead of through the cell, so the job is
        // marked finished even when the row has gone. Only the list refresh depends on the row.
        // The mark comes before the refresh, since the rebuilt row computes its state from the
        // record.
        if (auto found = Data().serverWorkshopDic.find(slotId); found != Data().serverWorkshopDic.end()) {
            found.value().complete_yn = "Y";
        }
        if (self) {
            self->RefreshList();
        }
        UIDesignJang::RefreshWorkingStatus();
        // The job needs no reminder any more, as its end has been brought forward.
        PlatformManager::Instance().RemoveLocalPushWorkshop(slotId);
    });
}

void UIJangWorkshopSlot::DispatchSapphire(int slotNum) {
    const PlayerData& me = *Data().m_cMyInfo;
    FirebaseLogManager::Instance().AddTentuDictionary(FirebaseLogManager::TPDispatchImmediatelyFinishData{
        me.free_sapphire, me.inapp_sapphire, ResultWearId()});
    engine::Ref<UIJangWorkshopSlot> self(this);
    NetworkManager::Instance().RequestPostDispatchSlot([self, slotNum](const ParameterArray&) {
        // The trip is over: its reminder would only tell of a vehicle already home.
        PlatformManager::Instance().RemoveLocalPushDispatch(slotNum);
        if (self) {
            self->RefreshList();
        }
        // The page under the popup is told even when the row is gone, provided it implements the
        // listener.
        if (auto* page = UIManager::Instance().GetCurrentPageInstance<IDispatchSlotsListener>()) {
            page->OnCompleteDispatchSlot();
        }
    }, slotNum);
}

void UIJangWorkshopSlot::OnClickedComplete() {
    if (!cell_) {
        return;
    }
    engine::Ref<UIJangWorkshopSlot> self(this);
    // A cell carries either a workshop record or a dispatch record, so a workshop cell can't end
    // up in the dispatch request below.
    if (IsWorkshop() && cell_->workshopData != nullptr) {
        NetworkManager::Instance().RequestPostWorkshopComplete(cell_->workshopData->slot_id,
                                                               [self](const ParameterArray& answer) {
                                                                   if (self) self->OnWorkshopCollected(answer);
                                                               });
    } else if (cell_->dispatchData != nullptr) {
        NetworkManager::Instance().RequestPutDispatch([self](const ParameterArray& answer) {
            if (self) self->OnDispatchCollected(answer);
        }, cell_->dispatchData->slot_num);
    }
}

void UIJangWorkshopSlot::OnWorkshopCollected(const ParameterArray& answer) {
    // The pointer form of any_cast gives null for an answer of another type instead of throwing.
    // An empty answer, a wrong type or a lost cell all leave the slot as it was.
    const auto* done = answer.empty() ? nullptr : std::any_cast<RecvWorkshopComplete>(&answer[0]);
    ServerWorkshopData* slot = cell_ ? cell_->workshopData : nullptr;
    if (done == nullptr || slot == nullptr) {
        return;
    }
    ResetAdvert(TableManager::AdReward::GetWorkshopAdId(slot->slot_id));
    std::vector<RewardInfo> rewards;
    const bool success = done->result == 1;
    if (!success && done->itemData) {
        const ServerItemData& item = *done->itemData;
        // The server sends the new total, not the gain, so the reward is the difference from what
        // is held. With 3 owned and a total of 5, the reward is 2. It has to be taken before
        // RefreshItem stores the total, or the difference would come out as 0.
        rewards.emplace_back(eRewardType::Item, item.cnt - Data().GetHaveItemCount(item.item_id), item.item_id, false);
        Data().RefreshItem(item);
        AnalyticsTool::WorkShopComplete(false, slot->result_id);
        if (ITopBar* bar = UIManager::Instance().TopBar()) {
            bar->UpdateHud();
        }
    } else if (success && done->wearData) {
        const ServerWearData& wear = *done->wearData;
        // The same subtraction as for items: the answer holds the new count of the wear. Count and
        // newness are both read before the stock is refreshed.
        RewardInfo reward(eRewardType::Wear, wear.cnt - Data().GetHaveWearCount(wear.wear_id), wear.wear_id,
                          Data().CheckNewCollectionWear(wear.wear_id));
        reward.sortId = wear.id;
        rewards.push_back(reward);
        AnalyticsTool::WorkShopComplete(true, slot->result_id);
        if (!reward.isNewCollectionWear) {
            Data().RefreshWearItem(wear);
        }
    }
    // Logged before the reset below, which clears result_id, and before the rewards are moved into
    // the popup.
    FirebaseLogManager::Instance().OnGirlsWorkshopCraft_JangsWorkshopFinish(success, slot->result_id, rewards);
    // The slot is emptied in place and stays open for the next job. This has to come before
    // OnFinishedWork, which rebuilds the list from these records. It also happens when the answer
    // brought neither item nor wear; the reward list is then empty.
    slot->complete_yn = "N";
    slot->addtitional_prob_yn = "N";
    slot->result_id = 0;
    slot->start_time.clear();
    slot->end_time.clear();
    for (engine::GameObject* at = Owner(); at != nullptr; at = at->Parent()) {
        if (auto* popup = at->GetComponent<UIPopupJangWorkshopSlots>()) {
            popup->OnFinishedWork(success, std::move(rewards));
            return;
        }
    }
}

void UIJangWorkshopSlot::OnDispatchCollected(const ParameterArray& answer) {
    const auto* done = answer.empty() ? nullptr : std::any_cast<RecvPutDispatch>(&answer[0]);
    ServerDispatchSlot* slot = cell_ ? cell_->dispatchData : nullptr;
    if (done == nullptr || slot == nullptr) {
        return;
    }
    ResetAdvert(TableManager::AdReward::GetDispatchAdId(slot->slot_num));
    std::vector<RewardInfo> rewards;
    if (done->wear) {
        // Wear, coin and stamp counts in the answer are totals too, and each gain is the
        // difference from what is held. With 1000 coins in hand and a total of 1200, the reward is
        // 200. A coin or stamp total that isn't higher adds no entry.
        RewardInfo reward(eRewardType::Wear, done->wear->cnt - Data().GetHaveWearCount(done->wear->wear_id),
                          done->wear->wear_id, Data().CheckNewCollectionWear(done->wear->wear_id));
        reward.sortId = done->wear->id;
        rewards.push_back(reward);
    }
    if (Data().m_cMyInfo->coin < done->coin_cnt) {
        rewards.emplace_back(eRewardType::Coin, done->coin_cnt - Data().m_cMyInfo->coin, 0, false);
    }
    const int stamps = Data().GetHaveItemCount(15000);
    if (done->stamp && stamps < done->stamp->cnt) {
        rewards.emplace_back(eRewardType::Item, done->stamp->cnt - stamps, 15000, false);
    }
    // The popup gets its own copy of the list, as the local one is handed to OnGainedReward next.
    // The gains were measured above, before that call.
    UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(rewards));
    Data().OnGainedReward(&rewards, true, true);
    RefreshList();
    if (done->wear) {
        FirebaseLogManager::Instance().OnDispatchFinish(done->wear->wear_id, rewards);
    }
    if (auto* chapter = UIManager::Instance().GetCurrentPageInstance<IChapterPage>()) {
        chapter->RefreshDispatchMark();
    }
    if (auto* page = UIManager::Instance().GetCurrentPageInstance<IDispatchSlotsListener>()) {
        page->OnCompleteDispatchSlot();
    }
}

void UIJangWorkshopSlot::OnClickedShowAd() {
    if (!cell_) {
        return;
    }
    // Workshop and dispatch slots have separate advert ids, each derived from the slot's own
    // number; collecting the job resets the same id.
    const int adId = IsWorkshop() ? TableManager::AdReward::GetWorkshopAdId(cell_->workshopData->slot_id)
                                  : TableManager::AdReward::GetDispatchAdId(cell_->dispatchData->slot_num);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonPlayAd, Utils::ToParameter(adId), false);
}

void UIJangWorkshopSlot::OnClickedExtend() {
    const int price = IsWorkshop() ? Data().GetWorkshopPriceExtendingSlot() : Data().GetDispatchPriceExtendingSlot();
    engine::Ref<UIJangWorkshopSlot> self(this);
    UIManager::Instance().CheckSapphireUse(price, [self] {
        if (self) self->OnConfirmedExtendSlot();
    });
}

void UIJangWorkshopSlot::OnConfirmedExtendSlot() {
    // This price is carried through the request into OnExtended, so the amount deducted is the one
    // read here, even if the price for a further slot differs by the time the answer arrives.
    const int price = IsWorkshop() ? Data().GetWorkshopPriceExtendingSlot() : Data().GetDispatchPriceExtendingSlot();
    engine::Ref<UIJangWorkshopSlot> self(this);
    const auto done = [self, price](const ParameterArray&) {
        if (self) self->OnExtended(price);
    };
    if (IsWorkshop()) {
        if (Data().GetWorkshopClosedSlot() == nullptr) {
            engine::Log::Error(kTag, "workshop slot is already opened");
            return;
        }
        // The slot asked for is the one after those already open: with 2 open, number 3 is
        // requested. The dispatch request below sends no number.
        NetworkManager::Instance().RequestPostWorkshopSlot(Data().GetWorkshopOpenedSlotCount() + 1, done);
        return;
    }
    if (Data().GetDispatchClosedSlot() == nullptr) {
        engine::Log::Error(kTag, "dispatch slot is already opened");
        return;
    }
    NetworkManager::Instance().RequestGetDispatchSlot(done);
}

void UIJangWorkshopSlot::OnExtended(int price) {
    const bool workshop = IsWorkshop();
    // The new slot isn't marked open yet, so 1 is added to log the count including it.
    const int opened = (workshop ? Data().GetWorkshopOpenedSlotCount() : Data().GetDispatchOpenedSlotCount()) + 1;
    // Has to be read before UseSapphire changes the balance. It is true when the free sapphires
    // alone don't cover the price: 30 free against a price of 50 gives true, 50 against 50 gives
    // false.
    const bool inApp = Data().m_cMyInfo->free_sapphire < price;
    if (workshop) {
        FirebaseLogManager::Instance().OnGirlsWorkshopCraft_JangsWorkshopBuySlot(inApp, price, opened);
    } else {
        FirebaseLogManager::Instance().OnDispatchBuySlot(inApp, price, opened);
    }
    Data().m_cMyInfo->UseSapphire(price);
    if (workshop) {
        // Opens the first closed record in the dictionary's order and stops, so one purchase opens
        // one slot. The job fields are cleared with it, leaving no trace of a job in the new slot.
        for (auto it = Data().serverWorkshopDic.begin(); it != Data().serverWorkshopDic.end(); ++it) {
            ServerWorkshopData& slot = it.value();
            if (!Utils::ConvertYN(slot.open_yn)) {
                slot.open_yn = "Y";
                slot.complete_yn = "N";
                slot.addtitional_prob_yn = "N";
                slot.result_id = 0;
                slot.start_time.clear();
                slot.end_time.clear();
                break;
            }
        }
    } else {
        for (auto it = Data().serverDispatchSlotDic.begin(); it != Data().serverDispatchSlotDic.end(); ++it) {
            ServerDispatchSlot& slot = it.value();
            if (!slot.open_yn) {
                // A trip slot keeps its job data in the vehicle, so dropping the vehicle id is
                // enough to clear it.
                slot.vehicle_id = 0;
                slot.open_yn = true;
                break;
            }
        }
    }
    RefreshList();
}

// ---- the popup ----

void UIPopupJangWorkshopSlots::OnAwake() {
    UIPopup::OnAwake();
    // The grid is set up once; one that is already initialised is left alone.
    if (grid && !grid->IsInit()) {
        grid->InitData();
    }
}

void UIPopupJangWorkshopSlots::SetData(const ParameterArray& param) {
    // Only a first parameter of 1 selects dispatch; a missing one or any other number means the
    // workshop. The type is set first because both the title and the cells depend on it.
    type = UIParam::GetOr<int>(param, 0, 0) == 1 ? eType::dispatch : eType::workshop;
    SetText(lbTitle, Text(type == eType::workshop ? "workshop_craft_slot" : "dispatch_slot"));
    RefreshCellData();
}

void UIPopupJangWorkshopSlots::Refresh() { RefreshCellData(); }

// Rebuilds the cells from DataManager's records, one per slot in dictionary order, closed ones
// included. The cells hold plain pointers into those dictionaries and own nothing, so they are
// good only as long as the records stay where they are.
void UIPopupJangWorkshopSlots::RefreshCellData() {
    if (!grid) {
        return;
    }
    grid->ClearItem(false);
    int index = 0;
    const auto add = [this, &index](ServerWorkshopData* workshop, ServerDispatchSlot* dispatch) {
        auto cell = std::make_shared<UIJangWorkshopSlot::Cell>();
        cell->index = index++;
        // The number matches eType, and IsWorkshop in the row tests it against 0, so the two have
        // to stay in step.
        cell->type = static_cast<int>(type);
        cell->workshopData = workshop;
        cell->dispatchData = dispatch;
        grid->AddItem(cell, false);
    };
    if (type == eType::workshop) {
        for (auto it = Data().serverWorkshopDic.begin(); it != Data().serverWorkshopDic.end(); ++it) {
            add(&it.value(), nullptr);
        }
    } else {
        for (auto it = Data().serverDispatchSlotDic.begin(); it != Data().serverDispatchSlotDic.end(); ++it) {
            add(nullptr, &it.value());
        }
    }
    // The visible cells are updated once, after the whole list has been filled.
    grid->UpdateAllCellData(false);
}

// Takes over after a workshop job is collected. The design hub is refreshed only when it is the
// current page. The rewards are kept in the popup because they are shown later, when the player
// dismisses the animation.
void UIPopupJangWorkshopSlots::OnFinishedWork(bool success, std::vector<RewardInfo> rewardList) {
    UIDesignJang::RefreshWorkingStatus();
    if (auto* hub = UIManager::Instance().GetCurrentPageInstance<UIDesign>()) {
        hub->Refresh();
    }
    rewards = std::move(rewardList);
    RefreshCellData();
    StartRoutine(PlayResult(success ? objSuccessAni : objFailAni));
}

engine::Routine UIPopupJangWorkshopSlots::PlayResult(engine::Ref<engine::GameObject> animation) {
    BlockTouches(true);
    if (animation) {
        // The animation object isn't hidden when the wait ends. It stays up until
        // OnClickedAniBackground, and OnClose reads its active state to tell that a result is
        // still showing.
        animation->SetActive(true);
    }
    // The animation's own length: the touch block holds until it has played.
    co_await engine::WaitForSeconds{1.0f};
    BlockTouches(false);
}

void UIPopupJangWorkshopSlots::OnClickedAniBackground() {
    // Either result may be the one showing, so both are hidden. They have to be inactive before
    // the next OnClose, which would otherwise open the rewards again instead of closing.
    for (const auto* animation : {&objSuccessAni, &objFailAni}) {
        if (*animation) {
            (*animation)->SetActive(false);
        }
    }
    UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(rewards));
}

void UIPopupJangWorkshopSlots::OnClose() {
    // Closing while a result is on screen only dismisses it and brings up the rewards, so they
    // can't be skipped. With both animations hidden, the next call closes the popup.
    const bool playing = (objSuccessAni && objSuccessAni->ActiveSelf()) || (objFailAni && objFailAni->ActiveSelf());
    if (playing) {
        OnClickedAniBackground();
        return;
    }
    UIPopup::OnClose();
}
