/*
 * Lets the player put a crew on a vehicle for a stage and passes the pair on to the options popup.
 * Its state is the chosen vehicle, that vehicle's crew in seat order, and a plan of who rides each
 * vehicle; a tap changes crew and plan together, then the refresh methods redraw the seats, list
 * marks and estimate from them. SetData either builds the plan from the server records or restores
 * one saved by OpenItemDetail. That happens after a long press, timed in Update, which opens the
 * entry's detail over this popup's saved state.
 */
#include <algorithm>
#include <string>

#include "academy/DispatchLists.h"
#include "academy/DispatchRules.h"
#include "academy/UIPopupDispatch.h"
#include "core/ResourceManager.h"
#include "core/TutorialGate.h"
#include "core/Utils.h"
#include "craft/WorkshopRules.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/widgets/panel.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"
#include "ui/UIReuseScrollView.h"
#include "ui/eGuideContents.h"

namespace {

constexpr const char* kTag = "UIPopupDispatchSelectDetail";
// The number of values OpenItemDetail saves: stage, stars, wear, tab, vehicle, crew, scroll offset
// and plan. Other popups open this one with three, so the count alone tells a return from a fresh
// start. Adding a saved value means changing this, the save and Reopen together.
constexpr int kReopenParams = 8;
using UIRefs::SetShown;
using UIRefs::SetText;

TableManager& Tables() { return TableManager::Instance(); }
DataManager& Data() { return DataManager::Instance(); }
void Toast(const std::string& key) { UIManager::Instance().SetToastPopup(Text(key)); }
std::string N0(int value) { return Utils::CreateStringBuilderStrFormat("{0:N0}", {value}); }

// The chosen wear's odds in the stage's two wear tickets, 0 when it is in neither.
int WearOddOf(int stageId, int wearId) {
    const auto stage = Tables().stageDataDic.find(stageId);
    const int rewardId = stage != Tables().stageDataDic.end() ? stage->second.reward_id : 0;
    const auto reward = Tables().rewardDataDic.find(rewardId);
    if (reward == Tables().rewardDataDic.end()) {
        return 0;
    }
    // The rows are searched one by one for either ticket of the reward, and the first match wins,
    // so a wear found in both tickets takes the odds of the row that comes first in the table.
    for (const auto& [id, row] : Tables().wearTicketDataDic) {
        const bool ticket = row.wear_ticket_id == reward->second.star3_wear_ticket ||
                            row.wear_ticket_id == reward->second.wear_ticket;
        if (ticket && row.wear_id == wearId) {
            return row.odds;
        }
    }
    return 0;
}

// Both conditions are needed: some advice must be playing, and it must be the dispatch one.
// FreshPlan then leaves out the crews of earlier trips.
bool DispatchAdvicePlays() {
    const TutorialGate& gate = TutorialGate::Get();
    return gate.IsJangsAdvice() && gate.JangsAdviceId() == static_cast<int>(eJangAdvice::dispatch);
}

// Points into DataManager's own record, so use it at once and don't keep it; null means the player
// has no teammate with that id.
const ServerDispatchTeamMate* OwnedTeammate(int id) {
    const auto found = Data().serverDispatchTeamMateDic.find(id);
    return found != Data().serverDispatchTeamMateDic.end() ? &found->second : nullptr;
}

const ServerDispatchVehicle* OwnedVehicle(int id) {
    const auto found = Data().serverDispatchVehicleDic.find(id);
    return found != Data().serverDispatchVehicleDic.end() ? &found->second : nullptr;
}

}  // namespace

// ---- a crew seat ----

void DispatchSelectDetailTeamMate::Init(bool enabled) {
    // Empties the seat and sets whether it is open at all. It must come before Set, whose result
    // it would otherwise wipe.
    data.reset();
    SetShown(objInactive, !enabled);
    SetShown(objActive, false);
}

void DispatchSelectDetailTeamMate::Set(int teammateId) {
    // Dropped first, so each early return leaves a seat without data, which OnClickedSlot ignores.
    data.reset();
    if (teammateId == 0) {
        SetShown(objActive, false);
        return;
    }
    const auto row = Tables().dispatchTeammateDic.find(teammateId);
    if (row == Tables().dispatchTeammateDic.end()) {
        engine::Log::Warning(kTag, "can not found teammate id : " + std::to_string(teammateId));
        SetShown(objActive, false);
        return;
    }
    // The seat keeps its own copy of the row, and OnClickedSlot hands the popup a reference to
    // that copy.
    data = std::make_shared<TableManager::DispatchTeammate>(row->second);
    SetShown(objActive, true);
    if (texIcon) {
        texIcon->SetImage(ResourceManager::Instance().GetDispatchItemIcon(eDispatchItem::teammate, teammateId,
                                                                          eIconSize::icon));
    }
}

void DispatchSelectDetailTeamMate::OnClickedSlot() {
    if (!data) {
        return;
    }
    // The seat holds no link to its popup and asks for the current one at each tap; when there is
    // none of this type, the tap does nothing.
    if (auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupDispatchSelectDetail>()) {
        popup->OnClickedTeammateSlot(*data);
    }
}

// ---- the crew choice ----

void UIPopupDispatchSelectDetail::SetData(const ParameterArray& param) {
    stageId = UIParam::GetOr<int>(param, 0, 0);
    clearedStar3 = UIParam::GetOr<bool>(param, 1, false);
    selectedWearId = UIParam::GetOr<int>(param, 2, 0);
    SetText(lbTitle, Text("dispatch_select_item_title"));
    SetText(lbSubTitle, Text("dispatch_select_item_title_sub"));
    SetText(lbDestinationCaption, Text("dispatch_select_item_destination_sub"));
    // These words, like the tab looks in RefreshTab, are indexed by the numeric value of
    // eDispatchItem, so the order here has to match the enum.
    const char* tabs[] = {"dispatch_car", "dispatch_teammate"};
    for (size_t i = 0; i < lbTab.size(); ++i) {
        SetText(lbTab[i], Text(tabs[i]));
        SetText(lbTabInactive[i], Text(tabs[i]));
    }
    SetText(lbConfirm, Text("common_complete_do"));
    SetText(lbBack, Text("dispatch_select_wear_title"));
    SetText(lbDestination, Tables().GetStringStageNum(stageId));
    tab = eDispatchItem::vehicle;
    vehicleList = DispatchLists::Vehicles();
    teammateList = DispatchLists::Teammates();
    // Must be set before the branch below, because both ways end in
    // RefreshInformationByChangedTeammate, which feeds the odds into the estimate.
    wearOdd = WearOddOf(stageId, selectedWearId);
    if (param.size() >= kReopenParams) {
        Reopen(param);
    } else {
        FreshPlan();
        // The list is filled before the first vehicle is picked, so that there are cells for the
        // chosen mark to land on.
        RefreshTab();
        SetInfomationFirstItem();
    }
    const bool lucky = WorkshopRules::DispatchLuckyRate().has_value();
    SetShown(objLuckyday, lucky);
    SetText(lbLuckyday, lucky ? Text("luckyday_dispatch") : std::string());
}

void UIPopupDispatchSelectDetail::FreshPlan() {
    onBoarding.clear();
    selectedTeammate.clear();
    // Gives every owned vehicle an entry, even an empty one. The lookup further down can then tell
    // a vehicle the player has from an unknown id.
    for (const auto& [id, vehicle] : Data().serverDispatchVehicleDic) {
        onBoarding[id];
    }
    const bool advice = DispatchAdvicePlays();
    for (const auto& [id, mate] : Data().serverDispatchTeamMateDic) {
        const bool out = mate.on_dispatch == 1;
        if (!out && advice) {
            continue;
        }
        // Someone on a trip is planned where they ride now, anyone else where they last rode. A
        // teammate out on vehicle 3 and one at home whose last was 3 both land in the plan of 3;
        // while the dispatch advice plays only the first does.
        const int vehicleId = out ? mate.vehicle_id : mate.prev_vehicle_id;
        // 0 means no vehicle to go by and is passed over quietly, while an id missing from the
        // plan is logged.
        if (vehicleId == 0) {
            continue;
        }
        auto plan = onBoarding.find(vehicleId);
        if (plan == onBoarding.end()) {
            engine::Log::Warning(kTag, "can not found vehicle id : " + std::to_string(vehicleId));
            continue;
        }
        // The iterators of tsl::ordered_map give only const access through second; value() is the
        // way to change an entry in place.
        plan.value().insert(id);
    }
}

// Puts back what OpenItemDetail saved, reading index 3 onwards in the order it was written.
// RefreshTab reads the tab and the plan, so all of the state is restored before it runs, and the
// scroll offset is applied only once the list is filled.
void UIPopupDispatchSelectDetail::Reopen(const ParameterArray& param) {
    tab = UIParam::GetOr<eDispatchItem>(param, 3, eDispatchItem::vehicle);
    selectedVehicle = UIParam::GetOr<TableManager::DispatchVehicle>(param, 4, {});
    selectedTeammate = UIParam::GetOr<DispatchCrew>(param, 5, {});
    const float offset = UIParam::GetOr<float>(param, 6, 0.0f);
    onBoarding = UIParam::GetOr<DispatchPlan>(param, 7, {});
    RefreshTab();
    RefreshInformationByChangedCar();
    SetScrollOffset(offset);
    // The restored state now lives in the members, so the entry kept under this popup's key is
    // dropped.
    if (auto entry = UIManager::Instance().GetCurrentUIBaseInfo()) {
        entry->popupDic.erase(eUIPopup::UIPopupDispatchSelectDetail);
    }
}

float UIPopupDispatchSelectDetail::ScrollOffset() const {
    const UIReuseScrollView* view = reuseGrid ? reuseGrid->m_ScrollView.Get() : nullptr;
    return view != nullptr ? view->Owner()->GetTransform().localPosition.y : 0.0f;
}

void UIPopupDispatchSelectDetail::SetScrollOffset(float y) {
    UIReuseScrollView* view = reuseGrid ? reuseGrid->m_ScrollView.Get() : nullptr;
    if (view == nullptr) {
        return;
    }
    // The view and its clip move by opposite amounts: an offset of 120 sets the clip to -120, so
    // the window stays in place on screen while the content shifts under it. Changing one without
    // the other would move the window as well.
    view->Owner()->GetTransform().localPosition.y = y;
    if (auto* panel = view->Owner()->GetComponent<engine::Panel>()) {
        const engine::Vec2 clip = panel->ClipOffset();
        panel->SetClipOffset({clip.x, -y});
    }
}

bool UIPopupDispatchSelectDetail::CompareVehicle(const TableManager::DispatchVehicle& a,
                                                 const TableManager::DispatchVehicle& b) {
    return DispatchRules::ListsBefore(eDispatchItem::vehicle, a.id, b.id);
}

bool UIPopupDispatchSelectDetail::CompareTeamMate(const TableManager::DispatchTeammate& a,
                                                  const TableManager::DispatchTeammate& b) {
    return DispatchRules::ListsBefore(eDispatchItem::teammate, a.id, b.id);
}

void UIPopupDispatchSelectDetail::SortList() {
    if (tab == eDispatchItem::vehicle) {
        // std::sort needs a strict ordering, so ListsBefore has to answer false for an entry
        // against itself.
        std::sort(vehicleList.begin(), vehicleList.end(), &UIPopupDispatchSelectDetail::CompareVehicle);
    } else {
        std::sort(teammateList.begin(), teammateList.end(), &UIPopupDispatchSelectDetail::CompareTeamMate);
    }
}

// Rebuilds the whole list for the current tab. The new cells don't get their chosen marks here,
// which is why the tab handlers call RefreshSelectedItemSlotState straight after.
void UIPopupDispatchSelectDetail::RefreshTab() {
    for (size_t i = 0; i < 2; ++i) {
        SetShown(objTabActive[i], static_cast<size_t>(tab) == i);
        SetShown(objTabInactive[i], static_cast<size_t>(tab) != i);
    }
    SortList();
    if (!reuseGrid) {
        return;
    }
    reuseGrid->ClearItem(false);
    engine::Ref<UIPopupDispatchSelectDetail> self(this);
    std::vector<int> ids;
    if (tab == eDispatchItem::vehicle) {
        for (const auto& row : vehicleList) ids.push_back(row.id);
    } else {
        for (const auto& row : teammateList) ids.push_back(row.id);
    }
    // Cell reports through this flag. It is gathered over the whole list so that the new teammates
    // are told as seen once, after the loop, and not for each cell.
    bool hadNewTeammate = false;
    for (const int id : ids) {
        auto cell = DispatchLists::Cell(tab, id, hadNewTeammate);
        // For a held teammate the flag says whether any vehicle's plan includes them.
        // RefreshSelectedItemSlotState sets it again, from on_dispatch alone.
        if (tab == eDispatchItem::teammate && cell->isHold) {
            cell->isFirstTripleCrown = std::any_of(onBoarding.begin(), onBoarding.end(),
                                                   [id](const auto& plan) { return plan.second.contains(id); });
        }
        cell->slotClickAction = [self](int at) { if (self) self->OnClickedItemSlot(at); };
        cell->slotPressAction = [self](int at) { if (self) self->OnPressedItemSlot(at); };
        cell->slotReleaseAction = [self](int at) { if (self) self->OnReleasedItemSot(at); };
        // Starting to drag counts as letting go, so scrolling the list with a finger down does not
        // run on into a long press.
        cell->slotDragStartAction = cell->slotReleaseAction;
        reuseGrid->AddItem(cell, false);
    }
    reuseGrid->UpdateAllCellData(true);
    if (hadNewTeammate) {
        DispatchLists::TellTeammatesSeen();
    }
}

void UIPopupDispatchSelectDetail::SetInfomationFirstItem() {
    // Sorts a copy, because SortList orders only the list of the open tab and this pick should not
    // depend on it. An empty list picks nothing.
    std::vector<TableManager::DispatchVehicle> listed = vehicleList;
    std::sort(listed.begin(), listed.end(), &UIPopupDispatchSelectDetail::CompareVehicle);
    if (!listed.empty()) {
        SetVehicle(listed.front().id);
    }
}

// Makes the vehicle current and takes its crew from the plan, so switching away and back brings
// the same crew again. An id the table lacks leaves the present choice as it was.
void UIPopupDispatchSelectDetail::SetVehicle(int vehicleId) {
    const auto row = Tables().dispatchVehicleDic.find(vehicleId);
    if (row == Tables().dispatchVehicleDic.end()) {
        engine::Log::Warning(kTag, "can not found vehicle id : " + std::to_string(vehicleId));
        return;
    }
    selectedVehicle = row->second;
    selectedTeammate.clear();
    const auto plan = onBoarding.find(vehicleId);
    // Walks the server records and not the plan's set, so the seat order of a restored crew
    // follows the records. Whoever has no table row is left out.
    for (const auto& [id, mate] : Data().serverDispatchTeamMateDic) {
        const auto table = Tables().dispatchTeammateDic.find(id);
        if (plan != onBoarding.end() && plan->second.contains(id) && table != Tables().dispatchTeammateDic.end()) {
            selectedTeammate[id] = table->second;
        }
    }
    RefreshInformationByChangedCar();
}

void UIPopupDispatchSelectDetail::RefreshInformationByChangedCar() {
    if (texCar) {
        texCar->SetImage(ResourceManager::Instance().GetDispatchItemIcon(eDispatchItem::vehicle,
                                                                             selectedVehicle.id, eIconSize::middle));
    }
    SetText(lbWear, std::to_string(selectedVehicle.earn_wear_cnt));
    // Seats beyond the vehicle's limit are shown as inactive: with max_slot_cnt 3 and five seats,
    // 0 to 2 are open and 3 and 4 are not. Init also empties each seat, so the crew is filled in
    // afterwards.
    for (size_t i = 0; i < teammateSlots.size(); ++i) {
        if (teammateSlots[i]) {
            teammateSlots[i]->Init(static_cast<int>(i) < selectedVehicle.max_slot_cnt);
        }
    }
    RefreshInformationTeammateSlot();
    RefreshSelectedItemSlotState();
    RefreshInformationByChangedTeammate();
}

void UIPopupDispatchSelectDetail::RefreshInformationTeammateSlot() {
    auto mate = selectedTeammate.begin();
    for (const auto& seat : teammateSlots) {
        // The crew is dealt out in order and the rest get 0, which Set takes as empty: two
        // teammates over three seats end in 0. The step forward happens even for a seat without a
        // widget, so the others keep their places.
        const int id = mate != selectedTeammate.end() ? (mate++)->first : 0;
        if (seat) {
            seat->Set(id);
        }
    }
}

void UIPopupDispatchSelectDetail::RefreshSelectedItemSlotState() {
    if (!reuseGrid) {
        return;
    }
    for (int i = 0; i < reuseGrid->MaxCellData(); ++i) {
        auto cell = reuseGrid->GetCellData<CommonWearCompactCellData>(i);
        if (!cell) {
            continue;
        }
        // A vehicle is marked when it is the chosen one, a teammate when in the current crew. Only
        // the cells of the open tab exist, so this must run again after each change of tab.
        if (tab == eDispatchItem::vehicle) {
            cell->isPutOn = cell->id == selectedVehicle.id;
        } else {
            cell->isPutOn = selectedTeammate.contains(cell->id);
            const ServerDispatchTeamMate* owned = OwnedTeammate(cell->id);
            cell->isFirstTripleCrown = owned != nullptr && owned->on_dispatch == 1;
        }
    }
    reuseGrid->UpdateAllCellData(false);
}

void UIPopupDispatchSelectDetail::RefreshInformationByChangedTeammate() {
    // These pointers lead into selectedTeammate and hold only while the crew stays unchanged, so
    // they must not outlive this call.
    std::vector<const TableManager::DispatchTeammate*> crew;
    for (const auto& [id, mate] : selectedTeammate) {
        crew.push_back(&mate);
    }
    const DispatchRules::Estimate estimate = DispatchRules::EstimateOf(
        selectedVehicle, crew, wearOdd, Tables().dispatchDetail, WorkshopRules::DispatchLuckyRate());
    // The duration is shown only with every seat taken; with two of three aboard the label keeps
    // its plain caption, while coins and stamps are already estimated for the two.
    const bool full = static_cast<int>(selectedTeammate.size()) == selectedVehicle.max_slot_cnt;
    SetText(lbDuration, full ? DispatchRules::DurationText(estimate.minutes) : Text("dispatch_time"));
    SetText(lbCoin, N0(estimate.coins));
    SetText(lbMileage, N0(estimate.stamps));
}

// ---- taps ----

void UIPopupDispatchSelectDetail::OnClickedCar() {
    // Tapping the tab already open does nothing, which saves a rebuild of the list.
    if (tab != eDispatchItem::vehicle) {
        tab = eDispatchItem::vehicle;
        RefreshTab();
        RefreshSelectedItemSlotState();
    }
}

void UIPopupDispatchSelectDetail::OnClickedTeamMate() {
    if (tab != eDispatchItem::teammate) {
        tab = eDispatchItem::teammate;
        RefreshTab();
        RefreshSelectedItemSlotState();
    }
}

void UIPopupDispatchSelectDetail::OnClickedItemSlot(int index) {
    const auto cell = reuseGrid ? reuseGrid->GetCellData<CommonWearCompactCellData>(index) : nullptr;
    // Entries the player does not own ignore taps. A long press has no such test, so their detail
    // can still be opened.
    if (!cell || !Data().HasDispatchItem(tab, cell->id)) {
        return;
    }
    tab == eDispatchItem::teammate ? ClickTeammate(cell->id) : ClickVehicle(cell->id);
}

void UIPopupDispatchSelectDetail::ClickTeammate(int id) {
    const ServerDispatchTeamMate* owned = OwnedTeammate(id);
    const auto row = Tables().dispatchTeammateDic.find(id);
    if (owned == nullptr || row == Tables().dispatchTeammateDic.end()) {
        return;
    }
    if (owned->on_dispatch == 1) {
        Toast("dispatch_already_boarding");
        return;
    }
    // The index operator adds an empty entry when the vehicle has none, so the count below can be
    // read either way.
    std::set<int>& plan = onBoarding[selectedVehicle.id];
    // Leaving is handled before the seat count, otherwise nobody could be taken out of a full crew
    // by tapping the list.
    if (selectedTeammate.contains(id)) {
        LeaveCrew(id);
        RefreshAfterCrewChange();
        return;
    }
    if (static_cast<int>(plan.size()) >= selectedVehicle.max_slot_cnt) {
        return;
    }
    // Two teammates of one name_group can't share a vehicle. This checks the current crew only, so
    // they may still be planned on different vehicles.
    for (const auto& [crewId, mate] : selectedTeammate) {
        if (mate.name_group == row->second.name_group) {
            Toast("dispatch_disable_same_group");
            return;
        }
    }
    // A teammate is planned on one vehicle at most, so joining here means leaving the other, and
    // the search can stop at the first hit. With 5 and 6 on vehicle 2, tapping 5 for vehicle 4
    // leaves {6} and {5}. It comes after every refusal, so a refused tap moves nobody.
    for (auto other = onBoarding.begin(); other != onBoarding.end(); ++other) {
        if (other->first != selectedVehicle.id && other->second.contains(id)) {
            other.value().erase(id);
            break;
        }
    }
    // New entries go to the end of the ordered map, which puts the teammate in the next free seat.
    // Crew and plan must change together, since SetVehicle later rebuilds the crew from the plan.
    selectedTeammate[id] = row->second;
    onBoarding[selectedVehicle.id].insert(id);
    RefreshAfterCrewChange();
}

void UIPopupDispatchSelectDetail::ClickVehicle(int id) {
    if (id == selectedVehicle.id) {
        return;
    }
    const ServerDispatchVehicle* owned = OwnedVehicle(id);
    // A vehicle out on a trip can't be chosen by tapping.
    if (owned != nullptr && owned->on_dispatch == 1) {
        Toast("dispatch_already_dispatching");
        return;
    }
    SetVehicle(id);
}

// Takes the teammate out of both the crew and the plan of this vehicle; leaving the plan alone
// would bring them back the next time the vehicle is chosen.
void UIPopupDispatchSelectDetail::LeaveCrew(int id) {
    selectedTeammate.erase(id);
    if (auto plan = onBoarding.find(selectedVehicle.id); plan != onBoarding.end()) {
        plan.value().erase(id);
    }
}

void UIPopupDispatchSelectDetail::RefreshAfterCrewChange() {
    RefreshInformationByChangedTeammate();
    RefreshInformationTeammateSlot();
    RefreshSelectedItemSlotState();
}

void UIPopupDispatchSelectDetail::OnClickedTeammateSlot(const TableManager::DispatchTeammate& teammate) {
    if (!selectedTeammate.contains(teammate.id)) {
        engine::Log::Warning(kTag, "can not found selected teammate id : " + std::to_string(teammate.id));
        return;
    }
    // The argument refers to the data held by the tapped seat, and the refresh resets that data,
    // so the teammate must not be used after it.
    LeaveCrew(teammate.id);
    RefreshAfterCrewChange();
}

void UIPopupDispatchSelectDetail::OnClickedReset() {
    if (auto plan = onBoarding.find(selectedVehicle.id); plan != onBoarding.end()) {
        // The crew supplies the ids to erase, so it is cleared only after this loop. Plans of
        // other vehicles stay, and teammates moved here from one of them are not sent back.
        for (const auto& [id, mate] : selectedTeammate) {
            plan.value().erase(id);
        }
    }
    selectedTeammate.clear();
    RefreshAfterCrewChange();
}

// ---- the long press: the entry's detail, this popup given back as it was ----

void UIPopupDispatchSelectDetail::OnPressedItemSlot(int index) {
    // Starts the timing of a possible long press, which Update carries on.
    pressedSlotIdx = index;
    pressedTime = 0.0f;
    pressing_ = true;
}

void UIPopupDispatchSelectDetail::Update() {
    UIPopup::Update();
    if (!pressing_) {
        return;
    }
    const engine::FrameTime& time = engine::Engine::Get().Time();
    pressedTime += time.deltaTime;
    // The limit is the time scale, and it must be passed, not just reached: at scale 1 with frames
    // of 0.25, four frames make 1.0 and do nothing, and the fifth opens the detail. pressing_ goes
    // off first so that one press opens it once.
    if (pressedTime > time.timeScale) {
        pressing_ = false;
        OpenItemDetail();
    }
}

void UIPopupDispatchSelectDetail::OpenItemDetail() {
    const auto cell = reuseGrid ? reuseGrid->GetCellData<CommonWearCompactCellData>(pressedSlotIdx) : nullptr;
    if (!cell) {
        return;
    }
    UIManager& ui = UIManager::Instance();
    // Saved before the detail opens, while the scroll offset can still be read. The order of the
    // values is the one Reopen reads by index.
    ui.AddPopupDic(eUIPopup::UIPopupDispatchSelectDetail,
                   Utils::ToParameter(stageId, clearedStar3, selectedWearId, tab, selectedVehicle, selectedTeammate,
                                      ScrollOffset(), onBoarding));
    const eRewardType kind = tab == eDispatchItem::teammate ? eRewardType::DispatchTeammate : eRewardType::DispatchVehicle;
    // The finger still down must not end as a tap on the detail (its cancelled release reaches
    // the cell first, before the press is marked as spent).
    engine::Input::ClearTouches();
    pressedStop = true;
    ui.AddPopup(eUIPopup::UIPopupCommonItemDetail, Utils::ToParameter(cell->id, kind, 0));
}

void UIPopupDispatchSelectDetail::OnReleasedItemSot(int index) {
    pressing_ = false;
    pressedSlotIdx = index;
    pressedTime = 0.0f;
    // Set when this press already opened the detail. Touches are then cleared once more, and the
    // flag is reset so that the next press starts afresh.
    if (pressedStop) {
        engine::Input::ClearTouches();
        pressedStop = false;
    }
}

// ---- leaving ----

void UIPopupDispatchSelectDetail::OnClickedBack() {
    // The wear is not passed on, as it is to be picked again there.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupDispatchItemSelect, Utils::ToParameter(stageId, clearedStar3));
}

void UIPopupDispatchSelectDetail::OnClickConfirm() {
    // Every seat must be filled: two teammates on a vehicle for three are refused. The test for id
    // 0 is separate because with no vehicle chosen the seat limit may be 0 too, and an empty crew
    // would then pass.
    if (static_cast<int>(selectedTeammate.size()) < selectedVehicle.max_slot_cnt || selectedVehicle.id == 0) {
        Toast("dispatch_lack_teammate");
        return;
    }
    // Only the chosen vehicle and its crew go on, in the order UIPopupDispatchInfo::SetData reads
    // them; the plan for the other vehicles ends here.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupDispatchInfo,
                                   Utils::ToParameter(stageId, clearedStar3, selectedWearId, selectedVehicle,
                                                      selectedTeammate));
}

void UIPopupDispatchSelectDetail::OnClose() { UIPopup::OnClose(); }
