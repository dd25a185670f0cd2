/*
 * Draws and drives a season's set-crafting page and its two popups from the static tables and the
 * player's data. SetData indexes the craft table by group and wear, and the other page methods
 * read that index through the current group, so it has to run first. Moving to another group
 * redraws the grid, the progress and the reward marks, while crafting or claiming changes the
 * shared player data and then refreshes the page. The recipe popup gets its rows as a parameter,
 * checks materials and coins, plays a tween, asks the server, and books the costs when the answer
 * arrives.
 */
#include "academy/UISuperKDetail.h"

#include <algorithm>
#include <string>

#include <boost/describe/class.hpp>
#include <boost/json.hpp>

#include "academy/EventSetRecords.h"
#include "analytics/FirebaseLogManager.h"
#include "core/TimeManager.h"
#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "craft/WorkshopRules.h"
#include "engine/log.h"
#include "events/EventPackageSlot.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"
#include "player/answers/RecvReward.h"
#include "player/state/events/EventRecords.h"
#include "tables/TableText.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UISuperKDetail";
// These are values of material_type in a craft row. A row that matches neither is counted and
// charged as an ordinary item.
constexpr int kCoinRow = 1;
constexpr int kWearRow = 3;
using UIRefs::SetShown;
using UIRefs::SetText;

TableManager& Tables() { return TableManager::Instance(); }
DataManager& Data() { return DataManager::Instance(); }
std::string N0(int value) { return Utils::CreateStringBuilderStrFormat("{0:N0}", {value}); }

// Gives 0 for a wear the table doesn't have. Callers use the result directly as a lookup key or as
// part of a text key.
int SetIdOf(int wearId) {
    const auto wear = Tables().wearDataDic.find(wearId);
    return wear != Tables().wearDataDic.end() ? wear->second.set_id : 0;
}

// Digs one field out of the answer's msg object. Each level is tested before the next is opened,
// so a missing root, a root that is no object or a msg without the key ends in null. The pointer
// leads into the answer's JSON and must not outlive it.
const boost::json::value* MsgOf(const ParameterArray& answer, const char* key) {
    const auto* root = UIParam::Get<boost::json::value>(answer, 0);
    const boost::json::object* object = root != nullptr ? root->if_object() : nullptr;
    const boost::json::value* msg = object != nullptr ? object->if_contains("msg") : nullptr;
    const boost::json::object* fields = msg != nullptr ? msg->if_object() : nullptr;
    return fields != nullptr ? fields->if_contains(key) : nullptr;
}

}  // namespace

// ---- the page ----

void UISuperKDetail::OnAwake() {
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    SetText(lbProgress, Text("collection_complete2"));
    SetText(lbTitle, Text("fashion_week_event_title"));
}

// Both parameters are optional, and one that is left out keeps the member's present value. Their
// order is the one SaveParam writes.
void UISuperKDetail::SetData(const ParameterArray& param) {
    seasonID = UIParam::GetOr<int>(param, 0, seasonID);
    if (const int* group = UIParam::Get<int>(param, 1)) {
        groupIndex = *group;
    }
    // The event item isn't named in the season row. It is the item granted by the season's vote
    // reward, found through the reward table, with 0 when that reward has no row.
    for (const auto& season : Tables().fashionWeekEventSeasonList) {
        if (season.season_id == seasonID) {
            endDate = season.EndDate();
            const auto reward = Tables().rewardDataDic.find(season.vote_reward_id);
            itemId = reward != Tables().rewardDataDic.end() ? reward->second.item_id : 0;
            break;
        }
    }
    // Cleared first, because push_back would add every row a second time if SetData ran again.
    // Three table rows for one wear of group 2 become one entry with a three-row recipe, and later
    // one cell in the grid.
    craftWearMatDic.clear();
    for (const auto& row : Tables().fashionWeekEventCraftList) {
        if (row.season_id == seasonID) {
            craftWearMatDic[row.group_id][row.target_wear_id].push_back(row);
        }
    }
    // These calls read craftWearMatDic, and the item count and the timer also need itemId and
    // endDate, so they stay below the two loops.
    GroupWearSetGrid(groupIndex, true);
    SetArrowState();
    SetProgress();
    RewardUISet();
    SetCreaftItemCountUI();
    engine::Ref<UISuperKDetail> self(this);
    // The tick is registered under a name, and OnDestroying uses the same name to take it off
    // again.
    TimeManager::Instance().AddTickEvent(kTick, [self] {
        if (self) self->TimeTick();
    });
    // Fills the time label now instead of leaving it blank until the first tick.
    TimeTick();
}

void UISuperKDetail::OnDestroying() { TimeManager::Instance().RemoveTickEvent(kTick); }

// Looks the group up by id, which is groupIndex + 1, so index 0 shows group 1. The arrows step the
// index by one and stop at the number of groups, so the ids in the table have to run 1, 2, 3
// without gaps. Null means the season has no such group.
const tsl::ordered_map<int, SuperKRecipe>* UISuperKDetail::Group() const {
    const auto group = craftWearMatDic.find(GroupId());
    return group != craftWearMatDic.end() ? &group->second : nullptr;
}

// Takes the set of the group's first wear, while GroupWearSetGrid names the set after the last
// one. The two agree as long as a group holds wears of a single set.
int UISuperKDetail::FirstSetId() const {
    const auto* group = Group();
    return group != nullptr && !group->empty() ? SetIdOf(group->begin()->first) : 0;
}

// Dresses the character and fills the grid in one pass over the group. SetData and the arrows pass
// reposition as true, Refresh passes false, and the flag goes straight on to the grid.
void UISuperKDetail::GroupWearSetGrid(int index, bool reposition) {
    groupIndex = index;
    if (reuseGrid) {
        reuseGrid->ClearItem(false);
    }
    // Starts from the default clothes, so that pieces of the group shown before don't stay on
    // where the new group has nothing to replace them.
    if (character) {
        character->SetDefaultWear();
    }
    int lastWear = 0;
    int cellIndex = 0;
    engine::Ref<UISuperKDetail> self(this);
    if (const auto* group = Group()) {
        for (const auto& [wearId, rows] : *group) {
            const int owned = Data().GetHaveWearCount(wearId);
            // Wears the player doesn't own go to the character too, with ownership passed along as
            // the last argument.
            if (character) {
                character->SetWearByPrefab(wearId, false, owned > 0);
            }
            auto cell = std::make_shared<CommonWearCompactCellData>();
            cell->slotState = eCommonWearCompactSlotState::other;
            cell->id = wearId;
            cell->count = owned;
            cell->rewardType = eRewardType::Wear;
            cell->isHold = owned > 0;
            // A click can arrive after the page is gone, hence the test of the Ref.
            cell->slotClickAction = [self](int at) { if (self) self->OnClickSlot(at); };
            cell->SetIndex(cellIndex++);
            if (reuseGrid) {
                reuseGrid->AddItem(cell, false);
            }
            lastWear = wearId;
        }
    }
    if (reuseGrid) {
        reuseGrid->UpdateAllCellData(reposition);
    }
    SetText(lbSetName, Text("set_name_" + std::to_string(SetIdOf(lastWear))));
}

// With 3 groups, index 0 hides the left arrow and index 2 hides the right one, as 2 + 1 < 3 is
// false. OnClickArrow applies the same bounds.
void UISuperKDetail::SetArrowState() {
    SetShown(objLeftArrow, groupIndex > 0);
    SetShown(objRightArrow, groupIndex + 1 < static_cast<int>(craftWearMatDic.size()));
}

// Counts different wears, not copies. Holding four of one wear and none of the group's other three
// gives 1/4 and a slider at 0.25.
void UISuperKDetail::SetProgress() {
    const auto* group = Group();
    const int wears = group != nullptr ? static_cast<int>(group->size()) : 0;
    int owned = 0;
    if (group != nullptr) {
        for (const auto& [wearId, rows] : *group) {
            owned += Data().GetHaveWearCount(wearId) > 0 ? 1 : 0;
        }
    }
    SetText(lbProgressCnt, Utils::CreateStringBuilderStrFormat("{0}/{1}", {owned, wears}));
    if (sliderProgress) {
        // A missing or empty group would divide by zero, so it shows an empty bar instead.
        sliderProgress->SetValue(wears > 0 ? static_cast<float>(owned) / static_cast<float>(wears) : 0.0f);
    }
}

// Picks one of three states. An incomplete set shows only objDisableReward, a complete unclaimed
// one shows objHoldReward, and a claimed one shows objRewardNotice together with objDisableReward.
// Hiding the first two up front puts a set without server data in the incomplete state.
void UISuperKDetail::RewardUISet() {
    SetShown(objHoldReward, false);
    SetShown(objRewardNotice, false);
    const auto set = Data().serverCollectionSetDataDic.find(FirstSetId());
    if (set != Data().serverCollectionSetDataDic.end() && set->second.isComplete) {
        const auto& claimed = Data().fashionWeekEventSetCompleteRewardList;
        const bool done = std::find(claimed.begin(), claimed.end(), GroupId()) != claimed.end();
        SetShown(objRewardNotice, done);
        SetShown(objHoldReward, !done);
    }
    // Derived from the state objHoldReward has just been given, so it must stay last.
    SetShown(objDisableReward, !(objHoldReward && objHoldReward->ActiveSelf()));
}

void UISuperKDetail::SetCreaftItemCountUI() { SetText(lbHoldCnt, N0(Data().GetHaveItemCount(itemId))); }

void UISuperKDetail::TimeTick() { SetText(lbDuration, Utils::ConvertRemainTimeToString(endDate)); }

// Redraws what crafting or claiming can change. The arrows are left out, so a caller that moves
// groupIndex first, as GetRouteClick does, must call SetArrowState itself.
void UISuperKDetail::Refresh() {
    GroupWearSetGrid(groupIndex, false);
    SetProgress();
    RewardUISet();
    SetCreaftItemCountUI();
}

// Direction 1 goes right and any other value goes left. At either end both tests fail and nothing
// is redrawn.
void UISuperKDetail::OnClickArrow(int direction) {
    const int groups = static_cast<int>(craftWearMatDic.size());
    if (direction == 1 && groupIndex + 1 < groups) {
        ++groupIndex;
    } else if (direction != 1 && groupIndex > 0) {
        --groupIndex;
    } else {
        return;
    }
    // The held item and the time left belong to the season, not the group, so they need no update
    // here.
    GroupWearSetGrid(groupIndex, true);
    SetArrowState();
    SetProgress();
    RewardUISet();
}

void UISuperKDetail::SaveParam() { UIManager::Instance().SetCurrentBasePageParam(Utils::ToParameter(seasonID, groupIndex)); }

// Does nothing for a wear that the current group doesn't craft.
void UISuperKDetail::OpenRecipe(int wearId) {
    const auto* group = Group();
    // The default iterator is never compared, because the null test on the next line
    // short-circuits first.
    const auto rows = group != nullptr ? group->find(wearId) : tsl::ordered_map<int, SuperKRecipe>::const_iterator{};
    if (group == nullptr || rows == group->end()) {
        return;
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupSuperKDesign, Utils::ToParameter(rows->second), true);
}

void UISuperKDetail::OnClickSlot(int index) {
    SaveParam();
    const auto cell = reuseGrid ? reuseGrid->GetCellData<CommonWearCompactCellData>(index) : nullptr;
    if (cell) {
        OpenRecipe(cell->id);
    }
}

// Jumps to the group that crafts the given wear and opens its recipe. If several groups hold the
// wear, the first in the index wins.
void UISuperKDetail::GetRouteClick(int wearId) {
    int found = -1;
    for (const auto& [groupId, wears] : craftWearMatDic) {
        if (wears.contains(wearId)) {
            found = groupId;
            break;
        }
    }
    if (found == -1) {
        engine::Log::Warning(kTag, "can not found group idx : " + std::to_string(found));
        engine::Log::Warning(kTag, "can not found wear mat data idx : " + std::to_string(wearId));
        return;
    }
    // Undoes the + 1 of GroupId, so group id 3 gives index 2. This must come before OpenRecipe,
    // which searches the current group only.
    groupIndex = found - 1;
    Refresh();
    SetArrowState();
    SaveParam();
    OpenRecipe(wearId);
}

void UISuperKDetail::OnClickReward() {
    // Fixed at the moment of the click, since the player may have moved to another group before
    // the answer comes.
    const int group = GroupId();
    engine::Ref<UISuperKDetail> self(this);
    NetworkManager::Instance().RequestPostFashionWeekEventReward(group, [self, group](const ParameterArray& answer) {
        // RewardUISet looks for the group id in this list, so it has to be added before Refresh
        // for the page to show the reward as claimed.
        Data().fashionWeekEventSetCompleteRewardList.push_back(group);
        RecvReward reward;
        const boost::json::value* data = MsgOf(answer, "reward_data");
        std::vector<RewardInfo> list;
        if (data != nullptr && ReadGameRecord(*data, reward)) {
            list = RewardInfo::CreateRewardList2(&reward);
        }
        Data().OnGainedReward(&list, false, true);
        FirebaseLogManager::Instance().OnSuperKWeekCollectionReward(&list);
        UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(list));
        if (self) self->Refresh();
    });
}

// Previews the current group's reward. The loop has no break, so the last matching row decides,
// and 0 goes to the popup when none matches.
void UISuperKDetail::OnClickedRewardDiasbleBtn() {
    engine::Log::Info(kTag, "OnClickedRewardDiasbleBtn");
    int rewardId = 0;
    for (const auto& row : Tables().fashionWeekEventSetRewardList) {
        if (row.season_id == seasonID && row.group_id == GroupId()) {
            rewardId = row.reward_id;
        }
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCollectionRewardInfo,
                                   Utils::ToParameter(Text("set_name_" + std::to_string(FirstSetId())), rewardId), true);
}

constexpr int kSuperKEventType = 1;

void UISuperKDetail::OnClickPackageShop() {
    constexpr int kEventType = kSuperKEventType;
    NetworkManager::Instance().RequestGetEventPackage(kEventType, [](const ParameterArray& answer) {
        // The stored purchases are replaced only if the answer carries new ones. The popup opens
        // either way and lists its products from the table.
        if (const auto* got = UIParam::Get<RecvEventPackagePurchaseData>(answer, 0)) {
            Data().eventPackagePurchaseData = got->purchase_data;
        }
        UIManager::Instance().AddPopup(eUIPopup::UIPopupSuperKEvent, Utils::ToParameter(kSuperKEventType), true);
    });
}

// ---- the packages ----

void UIPopupSuperKEvent::SetData(const ParameterArray& param) {
    // This is the type OnClickPackageShop passes in. It filters the product table, which holds
    // rows for event types side by side.
    const int type = UIParam::GetOr<int>(param, 0, 0);
    if (!reuseGrid) {
        return;
    }
    reuseGrid->ClearItem(false);
    for (const auto& product : Tables().eventPackageProductList) {
        if (product.event_type == type) {
            auto cell = std::make_shared<EventPackageSlot::Cell>();
            cell->packageProduct = product;
            reuseGrid->AddItem(cell, false);
        }
    }
    reuseGrid->UpdateAllCellData(true);
}

// ---- the recipe ----

void UIPopupSuperKDesign::OnAwake() {
    UIPopup::OnAwake();
    SetText(lbTitle, Text("content_name_fashionweek_event_craft"));
    SetText(lbCraftBtn, Text("common_making"));
    SetShown(objFriendBonus, false);
}

void UIPopupSuperKDesign::SetData(const ParameterArray& param) {
    // The page collects these rows under one target wear, so the front row can speak for the wear
    // and group of them all.
    matList = UIParam::GetOr<SuperKRecipe>(param, 0, {});
    if (matList.empty()) {
        return;
    }
    if (craftInfo) {
        craftInfo->SetInfoText(matList.front().target_wear_id);
        craftInfo->canTouch = true;
    }
    // Every slot goes dark first, so a slot the recipe doesn't fill can't keep showing an earlier
    // material.
    if (materialCtrl) {
        for (const auto& row : materialCtrl->materials) {
            if (row) row->Owner()->SetActive(false);
        }
    }
    size_t next = 0;
    for (const auto& row : matList) {
        // Coins take no material slot and appear in the price label instead.
        if (row.material_type == kCoinRow) {
            continue;
        }
        const bool wear = row.material_type == kWearRow;
        engine::Log::Info(kTag, std::string("type : ") + (row.material_type == 2 ? "item" : "wear") +
                                    " id : " + std::to_string(row.material_type_id));
        if (!materialCtrl || next >= materialCtrl->materials.size() || !materialCtrl->materials[next]) {
            continue;
        }
        // The position moves on only when a row takes a slot, so the order coin, item, wear fills
        // slots 0 and 1 without a gap.
        UIDesignCraftPopupItem* item = materialCtrl->materials[next++].Get();
        item->Owner()->SetActive(true);
        const int held = wear ? Data().GetHaveWearCount(row.material_type_id) : Data().GetHaveItemCount(row.material_type_id);
        item->SetData(wear, row.material_type_id, row.required_cnt, held, 1, false);
    }
    // Every coin row counts once: the label, the can-make mark and the payment agree.
    price_ = WorkshopRules::EventSetCoinCost(matList);
    SetText(lbPrice, N0(price_));
    // CheckCanMake reads both price_ and the filled slots, so it has to follow the loop and the
    // price.
    const bool can = CheckCanMake();
    SetShown(canMakeFx, can);
    SetShown(objMakeBtnDisable, !can);
    if (lbPrice) {
        // The colour judges the coins alone. A grey price beside a disabled button therefore means
        // that materials are short.
        const bool covered = Data().m_cMyInfo->coin >= price_;
        lbPrice->SetColor(covered ? engine::Color{0x55 / 255.0f, 0x55 / 255.0f, 0x55 / 255.0f, 1.0f}
                                  : engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    }
}

// The material half is answered by the slots SetData filled. Without a material control the coins
// alone decide.
bool UIPopupSuperKDesign::CheckCanMake() const {
    const bool materials = !materialCtrl || materialCtrl->IsEnoughtMeterial();
    return materials && Data().m_cMyInfo->coin >= price_;
}

void UIPopupSuperKDesign::OnClickCraft() {
    if (!CheckCanMake()) {
        UIManager::Instance().SetCommonSelectPopup(Text("common_noti"), Text("toast_lack_material2"), {});
        return;
    }
    if (!UIManager::Instance().CheckWealth(eWealthType::coin, price_)) {
        return;
    }
    engine::Ref<UIPopupSuperKDesign> self(this);
    // The request waits for the end of the tween, and the Ref is tested because the popup may be
    // closed by then.
    const auto done = [self] {
        if (self) self->OnFinishedTween();
    };
    if (materialCtrl) {
        materialCtrl->Play(craftInfo ? craftInfo->Owner() : nullptr, done, 0);
    } else {
        // With no material control there is no tween to wait for, so the request goes out at once.
        done();
    }
}

void UIPopupSuperKDesign::OnFinishedTween() {
    if (matList.empty()) {
        return;
    }
    engine::Ref<UIPopupSuperKDesign> self(this);
    NetworkManager::Instance().RequestPostFashionWeekEventCraft(
        matList.front().group_id, matList.front().target_wear_id, [self](const ParameterArray& answer) {
            if (self) self->OnCrafted(answer);
        });
}

void UIPopupSuperKDesign::OnCrafted(const ParameterArray& answer) {
    FirebaseLogManager::Instance().OnSuperKWeekCraft(&matList);
    // Mirrors the craft's cost in the local data, row by row. Coin rows of 300 and 200 take 500
    // coins in all, wear rows use up owned wears, and the remaining rows lower item counts through
    // a negative change.
    for (const auto& row : matList) {
        if (row.material_type == kWearRow) {
            Data().UseWearItem(row.material_type_id, row.required_cnt);
        } else if (row.material_type == kCoinRow) {
            Data().m_cMyInfo->coin -= row.required_cnt;
        } else {
            Data().ChangeNormalItemNum(row.material_type_id, -row.required_cnt);
        }
    }
    const auto* root = UIParam::Get<boost::json::value>(answer, 0);
    const boost::json::object* object = root != nullptr ? root->if_object() : nullptr;
    const boost::json::value* msg = object != nullptr ? object->if_contains("msg") : nullptr;
    const std::optional<EventSetMadeWear> made = msg != nullptr ? EventSetMadeWearOf(*msg) : std::nullopt;
    if (!made) {
        // Paid, but the answer names no wear: nothing to show or add; the page shows the rest.
        engine::Log::Error(kTag, "the craft's answer names no wear");
        UIManager::Instance().CurrentPageInstanceRefresh();
        return;
    }
    RewardInfo reward(eRewardType::Wear, 1, made->wear_id, false);
    reward.sortId = made->id;
    // Both flags must be read before OnGainedReward books the wear, or the owned count would no
    // longer be 0 for a first copy.
    reward.isNewCollectionWear = Data().CheckNewCollectionWear(reward.Id);
    reward.isNew = Data().GetHaveWearCount(reward.Id) == 0;
    auto list = std::make_shared<std::vector<RewardInfo>>(std::vector<RewardInfo>{reward});
    Data().OnGainedReward(list.get(), true, true);
    // Here the page refresh is left to the reward popup's callback, while the branch above, which
    // has no popup, refreshes directly.
    UIManager::Instance().SetCommonRewardPopup(list, {}, [] { UIManager::Instance().CurrentPageInstanceRefresh(); });
}
