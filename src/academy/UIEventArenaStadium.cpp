/*
 * Fills the event page from the season and reward tables, the goods the player holds and the play
 * counter kept in DataManager. SetData picks the running season, copies its goals, then builds the
 * markers, the bar and the wear list from them. The refresh methods read the held goods or the
 * counter afresh on every call, so they can be run again alone after a change. A mission claim
 * goes to the server first; its reply lowers the counter, grants the reward and has the open page
 * redraw itself.
 */
#include "academy/UIEventArenaStadium.h"

#include <memory>

#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "tables/eUserItemType.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/OtherLook.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UINewNotice.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIEventArenaStadium";

int Goods() { return DataManager::Instance().GetUserItemCount(eUserItemType::item, UIEventArenaStadium::GOODS_ITEM_ID); }
// Returned by reference, because the claim reply subtracts from the shared counter through it.
int& PlayCounter() { return DataManager::Instance().serverAcademyData.event_play_counter; }

}  // namespace

// ---- the mission cell ----

void StadiumMissionSlot::Init(eType type) {
    // Must run before Set, which builds its title from the _titleName chosen here. The button text
    // stays blank until Set fills it in for the entry mission.
    _type = type;
    SetText(lbGetBtn, "");
    if (type == eType::entry) {
        _titleName = Text("style_arena_event_mission_title_0");
        const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(UIEventArenaStadium::ENTRY_REWARD_ID);
        // The cell has room for one icon and one count, so a list of any other size is logged and
        // the icon and labels are left as they are. The title has been chosen by then.
        if (rewards.size() != 1) {
            engine::Log::Error("StadiumMissionSlot", "wrong reward count : " + std::to_string(rewards.size()));
            return;
        }
        const RewardInfo::UIData look = RewardInfo::GetRewardUIData(&rewards.front(), eIconSize::small);
        SetText(lbItemCount, look.count);
        if (engine::Texture* icon = texItem.Get()) {
            icon->SetImage(look.texture);
        }
        // The count and ad labels exclude each other: the entry mission shows the count's object
        // and hides the ad's, and the ad mission below does the reverse.
        SetShown(engine::Ref<engine::GameObject>(lbItemCount ? lbItemCount->Owner() : nullptr), true);
        SetShown(engine::Ref<engine::GameObject>(lbAd ? lbAd->Owner() : nullptr), false);
        return;
    }
    _titleName = Text("style_arena_event_mission_title_1");
    if (engine::Texture* icon = texItem.Get()) {
        icon->SetImage(ResourceManager::Instance().GetOtherIconTexture(ITEM_ARENA_TICKET, true));
    }
    SetShown(engine::Ref<engine::GameObject>(lbItemCount ? lbItemCount->Owner() : nullptr), false);
    SetShown(engine::Ref<engine::GameObject>(lbAd ? lbAd->Owner() : nullptr), true);
}

void StadiumMissionSlot::Set() {
    if (_type == eType::entry) {
        const int counter = PlayCounter();
        // The counter is not capped at the goal: with 7 plays the title ends in "(7/5)", and the
        // two plays left over count toward the next claim.
        SetText(lbTitle, Utils::CreateStringBuilderStrFormat(
                             "{0} ({1}/{2})", {_titleName, std::to_string(counter),
                                               std::to_string(UIEventArenaStadium::ENTRY_REWARD_COUNT)}));
        // The two tests are exact opposites, so one of the two objects is shown at a time. "More
        // than 4" is the same limit as ENTRY_REWARD_COUNT, which is 5, and the two have to change
        // together.
        SetShown(objGetBtn, counter > 4);
        SetShown(objEmpty, counter < 5);
        SetText(lbGetBtn, Text("common_receive"));
        return;
    }
    const auto& ads = DataManager::Instance().serverAdRewardData;
    // Stays 0 when the server sent no record for this ad, which is logged but does not stop the
    // cell from being drawn.
    int watched = 0;
    if (const auto found = ads.find(AD_ID); found != ads.end()) {
        watched = found->second.watch_cnt;
    } else {
        engine::Log::Error("StadiumMissionSlot", "can not found ad id : " + std::to_string(AD_ID));
    }
    const auto& rows = TableManager::Instance().adRewardDic;
    const int limit = rows.contains(AD_ID) ? rows.at(AD_ID).limit_cnt : 0;
    SetText(lbTitle, _titleName + "+1");
    SetShown(objGetBtn, false);
    // A missing table row gives a limit of 0, so the empty mark is shown even with nothing
    // watched, since 0 >= 0.
    SetShown(objEmpty, watched >= limit);
}

void StadiumMissionSlot::OnClickedBtn() {
    // Repeats the condition under which Set shows the button, so a click that arrives in any other
    // state sends nothing.
    if (_type != eType::entry || PlayCounter() <= 4) {
        return;
    }
    engine::Ref<StadiumMissionSlot> self(this);
    NetworkManager::Instance().RequestPostFashionAcademyEventMission([self](const ParameterArray&) {
        // Runs once the reply is in. The counter drops before any redraw, so the cell, the notice
        // and the new mark work from the lowered value: 7 plays become 2, and the button goes
        // away. The counter and the reward are handled even if the cell or the page has closed
        // meanwhile; only their redraws are skipped.
        PlayCounter() -= UIEventArenaStadium::ENTRY_REWARD_COUNT;
        auto rewards = std::make_shared<std::vector<RewardInfo>>(
            RewardInfo::CreateRewardList(UIEventArenaStadium::ENTRY_REWARD_ID));
        DataManager::Instance().OnGainedReward(rewards.get(), false, false);
        FirebaseLogManager::Instance().OnArenaStadiumMissionReward(rewards.get());
        UIManager::Instance().SetCommonRewardPopup(rewards);
        if (StadiumMissionSlot* live = self.Get()) {
            live->Set();
        }
        // Comes after OnGainedReward because the page reads the held goods again to redraw its bar
        // and list.
        if (auto* page = UIManager::Instance().GetCurrentPageInstance<UIEventArenaStadium>()) {
            page->OnGainedEventGoodsItem();
        }
        INewMarks::Get().SetStypeArenaEvent(PlayCounter() > 4);
    });
}

// ---- the page ----

float UIEventArenaStadium::FillFraction(const std::vector<TableManager::StyleArenaEventReward>& rewards, int goods) {
    // Relies on the goal points rising along the list. With goals 10, 30 and 60 and 20 goods, each
    // goal is worth a third: the first takes 10 of 10 and adds 1/3, the second takes 10 of its 20
    // and adds 1/6, and the loop ends with nothing left at 0.5. Goods beyond the last goal add
    // nothing, so the fill stops at a full bar.
    if (rewards.empty()) {
        return 0.0f;
    }
    const float share = 1.0f / static_cast<float>(rewards.size());
    float fraction = 0.0f;
    int prev = 0;
    int left = goods;
    for (const auto& row : rewards) {
        if (left < 1) {
            break;
        }
        const int segment = row.goal_point - prev;
        const int taken = std::min(segment, left);
        left -= taken;
        // A goal equal to the one before has a segment of 0; the test keeps it from dividing by
        // zero, and it adds no fill.
        if (segment > 0) {
            fraction += static_cast<float>(taken) / static_cast<float>(segment) * share;
        }
        prev = row.goal_point;
    }
    return fraction;
}

bool UIEventArenaStadium::IsRewardedToMailBox(const std::vector<RewardInfo>& rewards) {
    // Has to be asked before the reward is added to the held goods. With 8 held, 5 gained and a
    // goal at 10, 8 < 10 and 13 >= 10 give true; asked afterwards, 13 is already past the goal and
    // the answer would be false.
    const int held = Goods();
    int gained = 0;
    for (const RewardInfo& reward : rewards) {
        if (reward.rewardType == eRewardType::Item && reward.Id == GOODS_ITEM_ID) {
            gained += reward.Count;
        }
    }
    const auto* page = UIManager::Instance().GetCurrentPageInstance<UIEventArenaStadium>();
    // The goals are read from the open event page, so the answer is false while another page is
    // current.
    if (page == nullptr) {
        return false;
    }
    for (const auto& row : page->_rewards) {
        if (held < row.goal_point && held + gained >= row.goal_point) {
            return true;
        }
    }
    return false;
}

void UIEventArenaStadium::SetData(const ParameterArray& param) {
    UIPage::SetData(param);
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    SetText(lbTitle, Text("contentname_UIEventArenaStadium"));
    SetText(lbMissionBtn, Text("style_arena_event_mission"));
    SetText(lbMisstionList, Text("style_arena_event_mission_title"));
    SetText(lbItemName, TableManager::Instance().GetStringName(eUserItemType::item, GOODS_ITEM_ID));
    if (engine::Texture* icon = texItem.Get()) {
        icon->SetImage(ResourceManager::Instance().GetItemIcon(GOODS_ITEM_ID, eIconSize::small));
    }
    RefreshItemCount();
    // Cleared first so that a season from an earlier call is not kept when none is running now.
    // The pointer refers into the table's own list and is not owned here; Update tests it for
    // null.
    _seasonData = nullptr;
    for (const auto& season : TableManager::Instance().styleArenaEventSeasonList) {
        if (season.IsPlaySeason()) {
            _seasonData = &season;
            break;
        }
    }
    if (_seasonData == nullptr) {
        return;
    }
    _seasonID = _seasonData->season;
    engine::Log::Debug(kTag, "style arena mission season id : " + std::to_string(_seasonID));
    const auto& seasons = TableManager::Instance().styleArenaEventRewardDic;
    const auto rows = seasons.find(_seasonID);
    // A season with no goals is treated like an unknown one, so _rewards holds at least one goal
    // in everything below.
    if (rows == seasons.end() || rows->second.empty()) {
        engine::Log::Error(kTag, "can not found season id : " + std::to_string(_seasonID));
        return;
    }
    _rewards = rows->second;
    InitGoalMarkers();
    RefreshProgressBar();
    // Holds one wear per type: if two goals give wears of the same type, the later one is put on
    // the model, while both still get a cell in the list.
    tsl::ordered_map<eWearType, int> look;
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid != nullptr) {
        grid->ClearItem(false);
    }
    int firstWear = 0;
    engine::Ref<UIEventArenaStadium> self(this);
    for (const auto& row : _rewards) {
        const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(row.reward_id);
        // A goal that does not give exactly one reward is left out of the list and off the model,
        // though its marker on the bar has been made already.
        if (rewards.size() != 1) {
            continue;
        }
        const int wear = rewards.front().Id;
        const auto& wears = TableManager::Instance().wearDataDic;
        if (const auto found = wears.find(wear); found != wears.end()) {
            look[static_cast<eWearType>(found->second.type_id)] = wear;
        }
        auto cell = std::make_shared<CommonWearCompactCellData>();
        cell->slotState = eCommonWearCompactSlotState::diceWear;
        cell->rewardType = eRewardType::Wear;
        cell->id = wear;
        // Carries the goal's points, not an id; RefreshWearList compares the held goods with it to
        // decide whether the wear counts as reached.
        cell->sub_id = row.goal_point;
        cell->count = 1;
        // Captures a Ref rather than a bare pointer, so a click that comes after the page is gone
        // is dropped.
        cell->slotClickAction = [self](int index) {
            if (self) {
                self->OnClickedWearSlot(index);
            }
        };
        if (grid != nullptr) {
            grid->AddItem(cell, false);
        }
        if (firstWear == 0) {
            firstWear = wear;
        }
    }
    OtherLook::Dress(model.Get(), look);
    // Waits until all cells are in the grid, because it sets isHold on each of them before
    // updating the grid.
    RefreshWearList(true);
    SetText(lbSetName, TableManager::Instance().GetStringSetNameByWear(firstWear));
    if (StadiumMissionSlot* entry = missionSlots[0].Get()) {
        entry->Init(StadiumMissionSlot::eType::entry);
    }
    if (StadiumMissionSlot* ad = missionSlots[1].Get()) {
        ad->Owner()->SetActive(false);
    }
    RefreshNewNotice();
}

void UIEventArenaStadium::RefreshItemCount() { SetText(lbItemCount, TextFormat::ToString(Goods(), "N0")); }

// Removes the old markers before making new ones, so a repeated call leaves no doubles. Marker 0
// stands at the left end, and the goals follow at equal steps: with 4 goals a step is 602 / 4 =
// 150.5, which puts the last at 602. FillFraction uses the same equal shares, so the fill ends at
// a marker when its goal is met exactly.
void UIEventArenaStadium::InitGoalMarkers() {
    for (auto& [point, marker] : _scoreMarkers) {
        if (marker) {
            engine::Destroy(marker.Get());
        }
    }
    _scoreMarkers.clear();
    CreateMarker(0, 0, 0.0f);
    const float step = BAR_LENGTH / static_cast<float>(_rewards.size());
    for (size_t k = 0; k < _rewards.size(); ++k) {
        CreateMarker(static_cast<int>(k) + 1, _rewards[k].goal_point, step * static_cast<float>(k + 1));
    }
}

void UIEventArenaStadium::CreateMarker(int index, int point, float x) {
    engine::GameObject* parent = trScoreMarkerParent.Get();
    if (parent == nullptr || objOriScoreMarker.empty()) {
        return;
    }
    engine::GameObject* marker = engine::Templates::Instantiate(objOriScoreMarker, parent);
    if (marker == nullptr) {
        return;
    }
    marker->SetName("marker" + std::to_string(index));
    marker->GetTransform().localPosition = {x, 0.0f};
    marker->GetTransform().localScale = {0.8f, 0.8f};
    if (auto* label = marker->GetComponentInChildren<engine::Label>()) {
        label->SetText(std::to_string(point));
    }
    _scoreMarkers[point] = engine::Ref<engine::GameObject>(marker);
}

void UIEventArenaStadium::RefreshProgressBar() {
    engine::Sprite* fill = sprSlider.Get();
    if (fill == nullptr) {
        return;
    }
    const int goods = Goods();
    fill->Owner()->SetActive(goods > 0);
    if (goods > 0) {
        // Cut down to a whole number: a fraction of 1/6 gives 100.33 and a width of 100.
        fill->SetWidth(static_cast<float>(static_cast<int>(FillFraction(_rewards, goods) * BAR_LENGTH)));
    }
}

// A goal met exactly counts as reached. The reset flag is handed on to the grid: true after
// SetData has rebuilt the cells, false when only the goods have changed.
void UIEventArenaStadium::RefreshWearList(bool reset) {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    const int goods = Goods();
    for (int i = 0; i < grid->MaxCellData(); ++i) {
        if (auto cell = grid->GetCellData<CommonWearCompactCellData>(i)) {
            cell->isHold = goods >= cell->sub_id;
        }
    }
    grid->UpdateAllCellData(reset);
}

void UIEventArenaStadium::RefreshNewNotice() {
    if (UINewNotice* notice = newNotice.Get()) {
        notice->SetEventNotice(PlayCounter() > 4);
    }
}

void UIEventArenaStadium::Update() {
    if (_seasonData != nullptr) {
        SetText(lbRemainTime, Utils::ConvertRemainTimeToString(_seasonData->GetEndTime()));
    }
}

void UIEventArenaStadium::OnClickedWearSlot(int index) {
    UIReuseGrid* grid = reuseGrid.Get();
    const auto cell = grid != nullptr ? grid->GetCellData<CommonWearCompactCellData>(index) : nullptr;
    if (cell) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonItemDetail,
                                       Utils::ToParameter(cell->id, eRewardType::Wear, 0));
    }
}

void UIEventArenaStadium::OnClickedMission() {
    engine::GameObject* list = objMissionList.Get();
    if (list == nullptr) {
        return;
    }
    if (list->ActiveSelf()) {
        list->SetActive(false);
        return;
    }
    list->SetActive(true);
    // The slots are redrawn at each opening, since SetData does not call Set and plays may have
    // been counted while the list was closed.
    for (const auto& slot : missionSlots) {
        if (StadiumMissionSlot* live = slot.Get()) {
            live->Set();
        }
    }
}

// To be called after the held goods have changed. The markers are left alone, because the goals
// stay the same for the season.
void UIEventArenaStadium::OnGainedEventGoodsItem() {
    RefreshProgressBar();
    RefreshItemCount();
    RefreshWearList(false);
    RefreshNewNotice();
}
