/*
 * Shows one wear set in full: a figure wearing it, a grid of its wears, the owned count and the
 * reward and share buttons. SetData, the arrows and Refresh all run SetPoseButtonState first and
 * then ShowSet, because the grid's content depends on the pose state the first one decides. The
 * special pose swaps in the wears of the set's reward, which FillSpecialPose gathers. Claiming,
 * permission and capture finish in callbacks that check a Ref to the page before touching it.
 */
#include "closet/UICollectionSetDetail.h"

#include "closet/ClosetUi.h"

#include <algorithm>

#include <boost/json.hpp>

#include "closet/ClosetReplies.h"
#include "closet/CollectionRules.h"
#include "core/PermissionChecker.h"
#include "core/SoundManager.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"

namespace {

using ClosetUi::SetLabel;
using ClosetUi::Show;

bool Shown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* live = object.Get();
    return live != nullptr && live->ActiveSelf();
}

void Touch() { SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01); }

}  // namespace

void UICollectionSetDetail::OnAwake() {
    SetLabel(completenessLabel, Text("collection_complete2"));
    SetLabel(lbSNSShare, Text("txt_sns_share"));
    SetLabel(lbCapture, Text("txt_save_photo"));
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    SoundManager::Instance().PlayBGM(eSoundID::bgm_lobby_bgm_01, true);
}

void UICollectionSetDetail::SetData(const ParameterArray& param) {
    setId = UIParam::GetOr<int>(param, 0, 0);
    listInfoSetID = UIParam::GetOr<std::vector<int>>(param, 1, {});
    const auto at = std::find(listInfoSetID.begin(), listInfoSetID.end(), setId);
    // The arrows move on from this position. With the list 11, 12, 15 and set 12 it becomes 1, so
    // both arrows show.
    if (at != listInfoSetID.end()) {
        selectedIdx = static_cast<int>(at - listInfoSetID.begin());
    }
    if (UIReuseGrid* grid = reuseGrid.Get(); grid != nullptr && !grid->IsInit()) {
        grid->InitData();
    }
    // Must come before ShowSet, whose grid reads poseState, isShowPoseButton and
    // specialPoseWearDic.
    SetPoseButtonState();
    ShowSet(setId);
}

// Goes from the set to its reward rows and files each row's wear under its wear type. Rows without
// a known wear are skipped, and of two wears of one type the later row wins. An unknown set or
// reward leaves the map empty, which means no special pose.
void UICollectionSetDetail::FillSpecialPose() {
    specialPoseWearDic.clear();
    const TableManager& tables = TableManager::Instance();
    const auto set = tables.wearSetDataDic.find(setId);
    if (set == tables.wearSetDataDic.end()) {
        return;
    }
    const auto rows = tables.setRewardDataDic.find(set->second.reward_id);
    if (rows == tables.setRewardDataDic.end()) {
        return;
    }
    for (const TableManager::SetRewardData& row : rows->second) {
        const auto wear = tables.wearDataDic.find(row.wear_id);
        if (wear != tables.wearDataDic.end()) {
            specialPoseWearDic[static_cast<eWearType>(wear->second.type_id)] = row.wear_id;
        }
    }
}

void UICollectionSetDetail::SetPoseButtonState() {
    FillSpecialPose();
    engine::GameObject* button = poseStateButtonLabel ? poseStateButtonLabel->Owner()->Parent() : nullptr;
    if (specialPoseWearDic.empty()) {
        poseState = eSetPoseState::Default;
        if (button != nullptr) {
            button->SetActive(false);
        }
    } else {
        // A set with reward wears starts in the special pose each time, so stepping to another set
        // or a Refresh drops the choice made with the button.
        poseState = eSetPoseState::Special;
        Show(specialPoseObj, true);
        Show(defaultPoseObj, false);
        SetLabel(poseStateButtonLabel, Text("common_condition_complete"));
        if (button != nullptr) {
            button->SetActive(true);
        }
    }
    // Read back from the object, not taken from the branch above: without a button this is false,
    // and GridWears keeps to the set's own wears even though poseState is Special.
    isShowPoseButton = button != nullptr && button->ActiveSelf();
}

void UICollectionSetDetail::ShowSet(int id) {
    const TableManager& tables = TableManager::Instance();
    const auto row = tables.wearSetDataDic.find(id);
    // An unknown id gets a blank row, so nothing of the set shown before remains in selectSet. It
    // has to be filled before SetWearGrid, which builds the cells from it.
    selectSet = row != tables.wearSetDataDic.end() ? row->second : TableManager::WearSetData{};
    if (UIMultiRoleCharacter* figure = character.Get()) {
        figure->SetWearBySet(id, false, true, false);
    }
    const int owned = CollectionRules::OwnedForDisplay(id);
    const int total = selectSet.total_wear_cnt;
    SetLabel(infoCompleteCountLabel, std::to_string(owned) + "/" + std::to_string(total));
    if (engine::Slider* bar = infoCompleteBar.Get()) {
        // A set row without a wear count shows an empty bar rather than dividing by it.
        bar->SetValue(CollectionRules::Share(owned, total));
    }
    SetLabel(infoNameLabel, Text("set_name_" + std::to_string(id)));
    SetWearGrid();
    const auto& states = DataManager::Instance().serverCollectionSetDataDic;
    const auto state = states.find(id);
    const bool waiting = state != states.end() && state->second.isReward;
    // Both are set every time, so a set shown after one with a waiting reward never keeps its
    // button.
    Show(objRewardBtn, waiting);
    Show(infoRewardIcon, !waiting);
    Show(newMark, waiting);
    Show(objEnableShareBtn, owned >= total);
    Show(objDisableShareBtn, owned < total);
    // The size is cast to int before 1 is taken off: an empty list gives -1 and hides the right
    // arrow, where an unsigned size would wrap to a huge number. With three sets, index 0 shows
    // only the right arrow.
    Show(arrowL, selectedIdx >= 1);
    Show(arrowR, selectedIdx < static_cast<int>(listInfoSetID.size()) - 1);
}

// Works out which wear each type shows. In the special pose the reward wears are laid over the
// set's own, then the parts they lock are taken out, then the skin. It changes a copy, so
// selectSet still holds the default pose's wears.
tsl::ordered_map<eWearType, int> UICollectionSetDetail::GridWears() const {
    tsl::ordered_map<eWearType, int> wears = selectSet.GetWearSetDic();
    if (!(isShowPoseButton && poseState == eSetPoseState::Special)) {
        return wears;
    }
    const TableManager& tables = TableManager::Instance();
    std::vector<int> locking;
    for (int type = 1; type < static_cast<int>(eWearType::skin); ++type) {
        const auto special = specialPoseWearDic.find(static_cast<eWearType>(type));
        if (special == specialPoseWearDic.end()) {
            continue;
        }
        // A type the set already has keeps its place in the ordered map and gets the new wear; a
        // new type is added at the end.
        wears[special->first] = special->second;
        const auto ui = tables.wearUIDataDic.find(special->second);
        if (ui != tables.wearUIDataDic.end() && ui->second.wear_type > 0) {
            locking.push_back(special->second);
        }
    }
    // Locks are applied after all wears are in place. Done inside the loop above, a locked part
    // could be put back: if the wear of type 2 locks part 5, a reward wear of type 5 would return.
    for (int wearId : locking) {
        for (const TableManager::WearPartsLockData& lock : tables.wearPartsLockList) {
            if (lock.wear_id == wearId) {
                wears.erase(static_cast<eWearType>(lock.lock_parts));
            }
        }
    }
    wears.erase(eWearType::skin);
    return wears;
}

void UICollectionSetDetail::SetWearGrid() {
    if (isShowPoseButton && poseState == eSetPoseState::Special) {
        FillSpecialPose();
    }
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    for (size_t i = 0; i < grid->Owner()->ChildCount(); ++i) {
        engine::GameObject* child = grid->Owner()->Child(i);
        if (child->Name() != "Touch_Panel") {
            child->GetTransform().localScale = {0.9f, 0.9f};
        }
    }
    engine::Ref<UICollectionSetDetail> self(this);
    const DataManager& data = DataManager::Instance();
    for (const auto& [type, wearId] : GridWears()) {
        if (wearId < 1) {
            continue;
        }
        auto cell = std::make_shared<CommonWearCompactCellData>();
        cell->slotState = eCommonWearCompactSlotState::hasroute;
        cell->id = wearId;
        cell->count = data.GetUserItemCount(eUserItemType::wear, wearId);
        cell->rewardType = eRewardType::Wear;
        cell->slotClickAction = [self](int index) {
            if (UICollectionSetDetail* live = self.Get()) {
                live->OnClickSlot(index);
            }
        };
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

void UICollectionSetDetail::OnClickSlot(int index) {
    UIReuseGrid* grid = reuseGrid.Get();
    auto cell = grid != nullptr ? grid->GetCellData<CommonWearCompactCellData>(index) : nullptr;
    if (!cell) {
        return;
    }
    // Asks for the count at the time of the tap instead of using the cell's, so a wear gained
    // since the grid was filled opens its details and not the ways to get it.
    if (DataManager::Instance().GetUserItemCount(eUserItemType::wear, cell->id) < 1) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupGetPath, Utils::ToParameter(cell->id, eUserItemType::wear), false);
    } else {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonItemDetail,
                                       Utils::ToParameter(cell->id, eRewardType::Wear, 0), false);
    }
}

void UICollectionSetDetail::OnClickChangePoseState() {
    if (poseState == eSetPoseState::Default) {
        poseState = eSetPoseState::Special;
        Show(specialPoseObj, true);
        Show(defaultPoseObj, false);
        SetLabel(poseStateButtonLabel, Text("common_condition_complete"));
    } else {
        poseState = eSetPoseState::Default;
        Show(defaultPoseObj, true);
        Show(specialPoseObj, false);
        SetLabel(poseStateButtonLabel, Text("common_condition_nomal"));
    }
    if (engine::Label* label = poseStateButtonLabel.Get()) {
        label->Owner()->Parent()->SetActive(true);
    }
    SetWearGrid();
    if (UIMultiRoleCharacter* figure = character.Get()) {
        const bool own = !isShowPoseButton || poseState == eSetPoseState::Default;
        figure->ChangePose(setId, own ? eSetPoseState::Default : eSetPoseState::Special, false, true);
    }
}

// The index must lie within listInfoSetID, as the access is unchecked; both callers test it first.
// setId has to change before SetPoseButtonState, which looks up the reward wears by it.
void UICollectionSetDetail::MoveTo(int index) {
    selectedIdx = index;
    setId = listInfoSetID[static_cast<size_t>(index)];
    SetPoseButtonState();
    ShowSet(setId);
}

void UICollectionSetDetail::OnPreBtn() {
    Touch();
    if (selectedIdx > 0) {
        MoveTo(selectedIdx - 1);
    }
}

void UICollectionSetDetail::OnNextBtn() {
    Touch();
    if (selectedIdx + 1 < static_cast<int>(listInfoSetID.size())) {
        MoveTo(selectedIdx + 1);
    }
}

void UICollectionSetDetail::SaveState() {
    UIManager::Instance().SetCurrentBasePageParam(Utils::ToParameter(setId, listInfoSetID));
}

void UICollectionSetDetail::ShowFullScreen() {
    Touch();
    // ShowSet shows this button only when the owned count has reached the total, so full screen is
    // open to complete sets alone.
    if (!Shown(objEnableShareBtn)) {
        return;
    }
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::DISABLE);
    }
    Show(objShareBtn, false);
    Show(objShareUI, true);
    // The tweens are built on the first call and kept; later calls skip this block and play them
    // forward again. Each position tween changes x only, as y is taken from where the object
    // stands.
    if (_tweenList.empty()) {
        auto configure = [this](engine::Tween* tween) {
            tween->SetCurve(engine::Curve::EaseOut());
            _tweenList.emplace_back(tween);
        };
        if (engine::GameObject* figure = objCollectionCharacter.Get()) {
            configure(engine::TweenPosition::Begin(*figure, 0.3f, {0.1f, figure->GetTransform().localPosition.y}));
        }
        if (engine::GameObject* arrows = objCollectionArrow.Get()) {
            configure(engine::TweenScale::Begin(*arrows, 0.3f, {0.0f, 0.0f}));
        }
        if (engine::GameObject* wears = objCollectionWearList.Get()) {
            configure(engine::TweenPosition::Begin(*wears, 0.3f, {120.0f, wears->GetTransform().localPosition.y}));
        }
        if (engine::GameObject* info = objCollectionInfo.Get()) {
            configure(engine::TweenPosition::Begin(*info, 0.3f, {-120.0f, info->GetTransform().localPosition.y}));
        }
        return;
    }
    for (const auto& tween : _tweenList) {
        if (engine::Tween* live = tween.Get()) {
            live->PlayForward();
        }
    }
}

void UICollectionSetDetail::UnShowFullScreen() {
    Touch();
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    Show(objShareBtn, true);
    Show(objShareUI, false);
    for (const auto& tween : _tweenList) {
        if (engine::Tween* live = tween.Get()) {
            live->PlayReverse();
        }
    }
}

void UICollectionSetDetail::OnClose() {
    UIPage::OnClose();
    for (const auto& tween : _tweenList) {
        if (engine::Tween* live = tween.Get()) {
            live->Stop();
        }
    }
}

void UICollectionSetDetail::OnClickedSavePicture() {
    Touch();
    engine::Ref<UICollectionSetDetail> self(this);
    // Saving asks for the storage permission first, while sharing goes straight to the capture.
    // The answer may come later, hence the Ref.
    PermissionChecker::CheckPermissionAboutWriteExternalStorage([self] {
        if (UICollectionSetDetail* live = self.Get()) {
            live->SaveScreenShot(false);
        }
    });
}

void UICollectionSetDetail::OnClickedSNSShare() {
    Touch();
    SaveScreenShot(true);
}

void UICollectionSetDetail::SaveScreenShot(bool isShare) {
    if (isDoingCapture) {
        return;
    }
    // Blocks a second press while a capture runs. Only the callback clears it, so that callback
    // has to be called before another capture can start.
    isDoingCapture = true;
    engine::Ref<UICollectionSetDetail> self(this);
    UIManager::Instance().DoCaptureInCollection(isShare, [self] {
        if (UICollectionSetDetail* live = self.Get()) {
            live->isDoingCapture = false;
        }
    }, setId, poseState == eSetPoseState::Special);
}

void UICollectionSetDetail::OnClickRewadBtn() {
    Touch();
    rewardID = setId;
    // Copied by value, since the arrows can change setId before the reply arrives.
    const int claimed = setId;
    engine::Ref<UICollectionSetDetail> self(this);
    NetworkManager::Instance().RequestGetCollectionReward(claimed, [self, claimed](const ParameterArray& result) {
        const boost::json::value* reply = UIParam::Get<boost::json::value>(result, 0);
        if (reply == nullptr) {
            return;
        }
        // Applied before the page is looked at, so the reply is processed even if the page has
        // gone.
        std::vector<RewardInfo> rewards = ClosetReplies::ApplyCollectionReward(claimed, *reply);
        if (!rewards.empty()) {
            UIManager::Instance().SetCommonRewardPopup(
                std::make_shared<std::vector<RewardInfo>>(rewards), "", [self] {
                    if (UICollectionSetDetail* live = self.Get()) {
                        live->Refresh();
                    }
                });
        }
        // The buttons belong to whichever set is shown now, so they change only if that is still
        // the claimed one; after a step to another set, its own buttons stay as ShowSet left them.
        if (UICollectionSetDetail* live = self.Get(); live != nullptr && live->setId == claimed) {
            Show(live->newMark, false);
            Show(live->objRewardBtn, false);
            Show(live->infoRewardIcon, true);
        }
        // Sent for any reply that arrived, with or without rewards and whether or not the page
        // still exists.
        NetworkManager::MissionAnswered().Emit(boost::json::serialize(*reply));
    });
}

void UICollectionSetDetail::OnClickedRewardDiasbleBtn() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCollectionRewardInfo,
                                   Utils::ToParameter(Text("set_name_" + std::to_string(setId)), selectSet.reward_id),
                                   true);
    Touch();
}

// Also runs as the reward popup's callback. It keeps the set and the list and reads the counts and
// the waiting reward anew from the player's data.
void UICollectionSetDetail::Refresh() {
    UIPage::Refresh();
    SetPoseButtonState();
    ShowSet(setId);
}
