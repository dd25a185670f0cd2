/*
 * Runs the sapphire recharge event: an information popup with a carousel of the event's wear sets,
 * and the ladder of rewards earned by the sapphires collected in the season. The carousel lays its
 * pages side by side; arrows set a spring target and Update glides the panel there, then reports
 * the page it rests on. The ladder turns table rows, the collected amount and the claimed ids into
 * cell data, which its reusable slots draw. Claiming goes through the server, and the callback
 * updates the shared cell data and the player's records. Leaving by way of a slot first stores the
 * scroll position, which the ladder's SetData reads back.
 */
#include "events/UIPopupEventCharge.h"

#include <cmath>

#include <boost/json.hpp>

#include "analytics/FirebaseLogManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "core/UtilsRemainTime.h"
#include "core/eSideMenuType.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableText.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"
#include "ui/UIReuseScrollView.h"

namespace {

using UIRefs::SetShown;
using UIRefs::SetText;

constexpr const char* kTag = "EventCharge";
// How much of the way to its target the carousel covers in a second.
constexpr float kGlidePerSecond = 12.0f;
// The shop's sapphire category.
constexpr int kSapphireCategory = 3;

std::string Grouped(int amount) {
    return TextFormat::Format("{0:N0}", {amount});
}

// Points into the table's own list, so the result is good only as long as that list is not
// rebuilt. Null when no season has the id; callers have to allow for that.
const TableManager::RechargeEventSeasonData* SeasonOf(int eventId) {
    for (const auto& row : TableManager::Instance().rechargeEventSeasonDataList) {
        if (row.event_id == eventId) {
            return &row;
        }
    }
    return nullptr;
}

// Without a season the text is empty.
std::string RemainText(const TableManager::RechargeEventSeasonData* season) {
    return season != nullptr ? Utils::ConvertRemainTimeToString(season->GetEndDate()) : "";
}

void Dress(const engine::Ref<UIMultiRoleCharacter>& character, int setId) {
    if (UIMultiRoleCharacter* live = character.Get()) {
        live->SetWearBySet(setId, false, false, false);
    }
}

// A copy of a template under `parent`, at its origin and scale one.
engine::GameObject* CopyUnder(const engine::Template& prefab,
                              const engine::Ref<engine::GameObject>& parent) {
    engine::GameObject* under = parent.Get();
    // Null stands both for a missing parent and for a template that gave no copy, so callers need
    // a single check.
    engine::GameObject* copy = under != nullptr ? prefab.Instantiate(under) : nullptr;
    if (copy != nullptr) {
        copy->GetTransform().localPosition = {};
        copy->GetTransform().localScale = {1.0f, 1.0f};
    }
    return copy;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The information popup

void EventChargeInfoSlot::SetData(int set) {
    setId = set;
    Dress(character, set);
}

void UIPopupEventChargeInfo::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    INewMarks::Get().ReleasEventRechargeNewSeason();
    if (engine::Panel* panel = carouselPanel.Get()) {
        // Rounded to whole units, so a clip width of 639.6 gives 640. It has to be known before
        // SetEventWearSet, which places each page at a multiple of it.
        imageSize = static_cast<int>(std::nearbyint(panel->ClipSize().x));
    }
    event_id = UIParam::GetOr<int>(param, 0, 0);
    seasonData = SeasonOf(event_id);
    SetText(lbTitle, Text("sapphire_recharge_event_name_" + std::to_string(event_id)));
    SetText(lbSapphireTitle, Text("acc_recharge_sapphire"));
    SetText(lbInfo, Text("acc_recharge_info"));
    SetText(lbConfirm, Text("detail_Information"));
    SetText(lbCanReward, Text("txt_can_reward"));
    SetText(lbSapphire, Grouped(DataManager::Instance().m_cMyInfo->season_collect_sapphire));
    SetEventWearSet();
    // Forgetting the last step makes the call below write the date whatever the step is, even the
    // -1 that stands for no season.
    shownDateStep_.reset();
    SetEventDate();
    engine::Ref<UIPopupEventChargeInfo> weak(this);
    // The tick holds only a reference that is looked up each time, so it does not keep the popup
    // alive.
    TimeManager::Instance().AddTickEvent(kTick, [weak] {
        if (UIPopupEventChargeInfo* live = weak.Get()) {
            live->SetEventDate();
        }
    });
}

void UIPopupEventChargeInfo::SetEventDate() {
    // Ticked every second: the text is made again only when what it says changes.
    const std::int64_t step =
        seasonData != nullptr ? Utils::RemainTimeStep(seasonData->GetEndDate()) : -1;
    if (step == shownDateStep_) {
        return;
    }
    shownDateStep_ = step;
    SetText(lbDate, RemainText(seasonData));
}

void UIPopupEventChargeInfo::SetEventWearSet() {
    wearSetIdList = EventCharge::WearSetIds(TableManager::Instance(), event_id);
    // Only the marks are forgotten here; copies already under the grid and the holder are not
    // removed.
    indicatorArr.clear();
    for (const int setId : wearSetIdList) {
        // An indicator is switched on by its "on" mark; the dot itself always shows.
        engine::GameObject* indicator = CopyUnder(indicatorPrefab, indicatorGrid);
        engine::GameObject* mark = indicator != nullptr ? indicator->FindChild("on") : nullptr;
        if (mark != nullptr) {
            mark->SetActive(false);
        }
        // Added even when the mark is null, so that an indicator's index is always its page's
        // index.
        indicatorArr.emplace_back(mark);
        engine::GameObject* page = CopyUnder(setPrefab, centerHolder);
        if (page == nullptr) {
            continue;
        }
        // The indicator was added just above, so size() - 1 is this page's number: with a width of
        // 600 the third set stands at x = 1200. A page that could not be made leaves its place
        // empty and the later ones keep theirs.
        page->GetTransform().localPosition = {
            static_cast<float>(imageSize) * static_cast<float>(indicatorArr.size() - 1), 0.0f};
        if (auto* slot = page->GetComponent<EventChargeInfoSlot>()) {
            slot->SetData(setId);
        }
    }
    ShowPage(0);
}

// Updates the marks, arrows and set name for a page but does not move the carousel; that is left
// to the spring. Of three pages, page 0 hides the left arrow and page 2 the right one.
void UIPopupEventChargeInfo::ShowPage(int index) {
    horiIndex = index;
    const int count = static_cast<int>(wearSetIdList.size());
    for (int i = 0; i < static_cast<int>(indicatorArr.size()); ++i) {
        SetShown(indicatorArr[static_cast<size_t>(i)], i == index);
    }
    SetShown(arrowLeft, index != 0);
    SetShown(arrowRight, index + 1 != count);
    if (index >= 0 && index < count) {
        SetText(lbSetName,
                Text("set_name_" + std::to_string(wearSetIdList[static_cast<size_t>(index)])));
    }
}

void UIPopupEventChargeInfo::OnClickArrow(bool isRight) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    engine::Panel* panel = carouselPanel.Get();
    if (panel == nullptr) {
        return;
    }
    const int count = static_cast<int>(wearSetIdList.size());
    // The starting page is worked out from where the carousel stands now, which can differ from
    // horiIndex while it is moving. horiIndex is used when no page can be told from the offset.
    const int present =
        EventCharge::PageAt(panel->ClipOffset().x, imageSize, count).value_or(horiIndex);
    const int aim = isRight ? present + 1 : present - 1;
    if (aim < 0 || aim >= count) {
        spring.enabled = true;  // settles back where it is
        return;
    }
    // The panel moves left to bring higher pages into view, hence the minus: going right from page
    // 1 with a width of 600 aims at page 2 and x = -1200.
    spring.target = -static_cast<float>(aim * imageSize);
    // The marks and name change at once, ahead of the glide.
    ShowPage(aim);
    spring.enabled = true;
}

void UIPopupEventChargeInfo::OnCenterCallBack(engine::GameObject* obj) {
    if (obj == nullptr) {
        return;
    }
    ShowPage(EventCharge::CenteredPage(obj->GetTransform().localPosition.x, imageSize));
}

void UIPopupEventChargeInfo::Update() {
    engine::Panel* panel = carouselPanel.Get();
    if (!spring.enabled || panel == nullptr) {
        return;
    }
    // A reference, so the changes below move the panel itself.
    engine::Vec2& at = panel->Owner()->GetTransform().localPosition;
    // Each frame covers a share of the distance left. At 60 frames a second the share is 0.2, so a
    // glide from 0 to -600 passes -120 and then -216. The cap at 1 makes a frame of a twelfth of a
    // second or longer land on the target instead of overshooting it.
    const float step = std::min(1.0f, kGlidePerSecond * engine::Engine::Get().Time().deltaTime);
    at.x += (spring.target - at.x) * step;
    // Moving by shares only creeps closer to the target, so the last half unit is jumped; that
    // also ends the glide and stops further work per frame.
    if (std::fabs(spring.target - at.x) < 0.5f) {
        at.x = spring.target;
        spring.enabled = false;
        // The page the glide came to rest on is the one centred.
        if (engine::GameObject* holder = centerHolder.Get(); holder != nullptr && imageSize != 0) {
            // Undoes the placing in SetEventWearSet: x = -1200 with a width of 600 is page 2. The
            // holder's child order is taken as the page order, and a width of 0 was ruled out
            // above because of the division.
            const int page = static_cast<int>(std::nearbyint(-at.x / static_cast<float>(imageSize)));
            if (page >= 0 && static_cast<size_t>(page) < holder->ChildCount()) {
                OnCenterCallBack(holder->Child(static_cast<size_t>(page)));
            }
        }
    }
    // The clip window is shifted by the opposite amount, so it stays in place on screen while the
    // pages slide beneath it. This also has to run on the frame that ends the glide, or the window
    // would lag behind the final position.
    panel->SetClipOffset({-at.x, panel->ClipOffset().y});
}

void UIPopupEventChargeInfo::OnClickConfirm() {
    // The event id goes in as the first parameter, where the ladder's SetData looks for it.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupEventCharge, Utils::ToParameter(event_id), true);
    TimeManager::Instance().RemoveTickEvent(kTick);
}

void UIPopupEventChargeInfo::OnClickSapphire() {
    UIManager& ui = UIManager::Instance();
    const ParameterArray param = Utils::ToParameter(kSapphireCategory);
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIInAppShop, false, param), param, false);
}

void UIPopupEventChargeInfo::OnDestroying() {
    TimeManager::Instance().RemoveTickEvent(kTick);
}

// ---------------------------------------------------------------------------------------------
// The ladder

void UIPopupEventCharge::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    event_id = UIParam::GetOr<int>(param, 0, 0);
    // The second parameter is there when the place was stored by SaveScrollPosition; otherwise the
    // list opens at 0.
    const float saved = UIParam::GetOr<float>(param, 1, 0.0f);
    seasonData = SeasonOf(event_id);
    SetText(lbDateTitle, Text("txt_product_date_limit"));
    SetText(lbTitle, Text("acc_recharge_event"));
    SetText(lbNotice, Text("acc_recharge_notice"));
    SetText(lbSapphireTitle, Text("acc_recharge_sapphire"));
    SetText(lbSapphire, Grouped(DataManager::Instance().m_cMyInfo->season_collect_sapphire));
    // The cells are built before the scroll position is put back, and the cells are updated once
    // more after the move so that they match the restored place.
    BuildSteps();
    SetEventDate();
    engine::Ref<UIPopupEventCharge> weak(this);
    TimeManager::Instance().AddTickEvent(kTick, [weak] {
        if (UIPopupEventCharge* live = weak.Get()) {
            live->SetEventDate();
        }
    });
    UIReuseGrid* grid = reuseGrid.Get();
    UIReuseScrollView* view = grid != nullptr ? grid->m_ScrollView.Get() : nullptr;
    if (view != nullptr) {
        view->Owner()->GetTransform().localPosition.y = saved;
        if (auto* panel = view->Owner()->GetComponent<engine::Panel>()) {
            // Position and clip offset are opposites: a saved 340 gives y = 340 and an offset of
            // -340. Setting just one would shift the visible window.
            panel->SetClipOffset({panel->ClipOffset().x, -saved});
        }
        grid->UpdateAllCellData(false);
    }
}

void UIPopupEventCharge::BuildSteps() {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    const DataManager& data = DataManager::Instance();
    // Old cells go first, so a rebuild replaces the ladder instead of adding to it.
    grid->RemoveCellAll();
    for (const EventCharge::Step& step :
         EventCharge::Steps(TableManager::Instance().rechargeRewardDataList, event_id,
                            data.m_cMyInfo->season_collect_sapphire,
                            data.eventRechargeRewardList)) {
        auto cell = std::make_shared<EventChargeSlotCellData>();
        cell->rewardData = step.row;
        cell->step = step.step;
        // Kept as a number because the slot uses it directly as an index into its three state
        // buttons.
        cell->rewardState = static_cast<int>(step.state);
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

void UIPopupEventCharge::SetEventDate() {
    SetText(lbDate, RemainText(seasonData));
}

// Gives 0 when the grid or its scroll view is missing, the same place a fresh list starts from.
float UIPopupEventCharge::ScrollPosition() const {
    const UIReuseGrid* grid = reuseGrid.Get();
    const UIReuseScrollView* view = grid != nullptr ? grid->m_ScrollView.Get() : nullptr;
    return view != nullptr ? view->Owner()->GetTransform().localPosition.y : 0.0f;
}

void UIPopupEventCharge::SaveScrollPosition() {
    // The order of the parameters, event id and then scroll position, must match the order in
    // which SetData reads them.
    UIManager::Instance().AddPopupDic(eUIPopup::UIPopupEventCharge,
                                      Utils::ToParameter(event_id, ScrollPosition()));
}

void UIPopupEventCharge::OnDestroying() {
    TimeManager::Instance().RemoveTickEvent(kTick);
}

// ---------------------------------------------------------------------------------------------
// A step

namespace {

// Called before a slot claims or opens something else. Does nothing when the ladder is not the
// current popup.
void SaveListPlace() {
    if (auto* list = UIManager::Instance().GetCurrentPopupInstance<UIPopupEventCharge>()) {
        list->SaveScrollPosition();
    }
}

}  // namespace

void EventChargeSlot::UpdateData(const std::shared_ptr<IReuseCellData>& data) {
    cellData = std::dynamic_pointer_cast<EventChargeSlotCellData>(data);
    if (!cellData) {
        return;
    }
    // Slots are reused while scrolling, so the costly part, texts, icons and the dressed
    // character, is drawn again only for another row. The state is set every time, since it can
    // change while the row stays the same.
    if (cellData->rewardData.id != drawnRowId_) {
        SetData();
    }
    SetState(cellData->rewardState);
}

// Shows the one button that matches the state; a value outside 0 to 2 hides all three.
void EventChargeSlot::SetState(int state) {
    for (int i = 0; i < 3; ++i) {
        SetShown(stateButtons[i], i == state);
    }
}

void EventChargeSlot::SetData() {
    // Needs cellData to be set; UpdateData checks that before calling.
    const TableManager::RechargeRewardData& row = cellData->rewardData;
    drawnRowId_ = row.id;
    SetText(stateLabels[0], Text("common_receive_do"));
    SetText(stateLabels[1], Text("common_receive_do"));
    SetText(stateLabels[2], Text("common_receive_complete"));
    SetText(lbTitle, TextFormat::Format(Text("recharge_event_slot_title"), {cellData->step}));
    SetText(lbDesc, TextFormat::Format(Text("recharge_event_slot_desc"), {row.exchange_cnt}));
    // The type decides what reward_id means: nonzero makes it a wear set's id, shown on a
    // character, and 0 makes it the id of a reward row with separate entries.
    const bool isSet = row.reward_type != 0;
    SetShown(setView, isSet);
    if (isSet) {
        Dress(setCharacter, row.reward_id);
        SetText(lbSetName, Text("set_name_" + std::to_string(row.reward_id)));
        SetShown(rewardViews[0], false);
        SetShown(rewardViews[1], false);
        return;
    }
    const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(row.reward_id);
    for (size_t i = 0; i < 2; ++i) {
        // A row with one entry hides the second view, left over perhaps from the row drawn before;
        // entries past the second are not shown.
        const bool shown = i < rewards.size();
        SetShown(rewardViews[i], shown);
        if (!shown) {
            continue;
        }
        const RewardInfo::UIData ui = RewardInfo::GetRewardUIData(&rewards[i], eIconSize::icon);
        SetText(rewardCounts[i], Grouped(rewards[i].Count));
        if (engine::Texture* icon = rewardIcons[i].Get()) {
            icon->SetImage(ui.texture);
        }
    }
}

void EventChargeSlot::OnClickReward() {
    if (!cellData) {
        return;
    }
    SaveListPlace();
    const int rowId = cellData->rewardData.id;
    engine::Ref<EventChargeSlot> weak(this);
    // The callback shares this data rather than relying on the slot, which may by then show
    // another row or be gone.
    std::shared_ptr<EventChargeSlotCellData> claimed = cellData;
    NetworkManager::Instance().RequestRechargeSapphireReward(
        rowId, [weak, claimed, rowId](const ParameterArray& results) {
            const std::string text = UIParam::Text(results, 0);
            // With an error code the parser reports malformed text through it instead of throwing.
            boost::json::error_code error;
            const boost::json::value answer = boost::json::parse(text, error);
            DataManager& data = DataManager::Instance();
            // The claim is recorded before the answer's content is looked at; only the gains
            // depend on the msg. The id added below is what BuildSteps passes on when the ladder
            // is next built.
            claimed->rewardState = static_cast<int>(EventCharge::eRewardState::Claimed);
            data.eventRechargeRewardList.push_back(rowId);
            // The slot is redrawn only if it still shows the claimed row; otherwise the changed
            // data is drawn when a slot next receives it.
            if (EventChargeSlot* live = weak.Get(); live != nullptr && live->cellData == claimed) {
                live->SetState(claimed->rewardState);
            }
            // Text that does not parse, a root that is no object and an object without msg all end
            // as a null msg, which is logged and treated as no gains.
            const boost::json::object* root = error ? nullptr : answer.if_object();
            const boost::json::value* msg = root != nullptr ? root->if_contains("msg") : nullptr;
            if (msg == nullptr) {
                engine::Log::Error(kTag, "the claim's answer holds no msg");
            }
            auto gains = std::make_shared<std::vector<RewardInfo>>(
                msg != nullptr ? EventCharge::ApplyClaim(*msg, data) : std::vector<RewardInfo>{});
            FirebaseLogManager::Instance().OnSapphirePurchaseEventReward(gains.get());
            // Without gains no reward popup opens, though the log above still gets the empty list.
            if (!gains->empty()) {
                UIManager::Instance().SetCommonRewardPopup(gains, "", {}, 0, {}, true);
            }
            if (ITopBar* bar = UIManager::Instance().PeekTopBar()) {
                bar->UpdateSideMenuNewMark(eSideMenuType::EventRecharge);
            }
        });
}

void EventChargeSlot::OnClickRewardSlot(int num) {
    if (!cellData) {
        return;
    }
    SaveListPlace();
    const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(cellData->rewardData.reward_id);
    // The number 2 means the second entry; every other value means the first.
    const size_t entry = num == 2 ? 1 : 0;
    // Also covers a row with no entries, where even the first index is out of range.
    if (entry >= rewards.size()) {
        return;
    }
    UIManager::Instance().AddPopup(
        eUIPopup::UIPopupCommonItemDetail,
        Utils::ToParameter(rewards[entry].Id, rewards[entry].rewardType, 0));
}

void EventChargeSlot::OnClickSetSlot() {
    if (!cellData) {
        return;
    }
    SaveListPlace();
    const int setId = cellData->rewardData.reward_id;
    // The page gets the set to show and a list of sets, here holding just that one.
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICollectionSetDetail),
                                        Utils::ToParameter(setId, std::vector<int>{setId}));
}
