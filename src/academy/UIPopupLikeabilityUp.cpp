/*
 * Fills and runs a popup that either presents a newly opened temple girl or reports a gain in
 * favour level. Waking blocks the top bar, and the end of the entrance clip or the close lifts
 * that block. SetData fills the parts both forms share, then returns early for a new girl or goes
 * on to add up the sapphires of the levels gained and mark new mail. The way to the temple leads
 * from the button through a question popup to a change of page.
 */
#include "academy/UIPopupLikeabilityUp.h"

#include <string>
#include <vector>

#include "academy/UIGirlTemple.h"
#include "core/TutorialGate.h"
#include "core/Utils.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/widgets/texture.h"
#include "player/DataManager.h"
#include "player/ServerMailItemData.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/AnimatorEventListener.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIPopupLikeabilityUp";
// The tutorial after which the temple can be visited from here whatever else is cleared.
constexpr int kTempleTutorial = 20;

using UIRefs::SetText;

// A mail of id 0 marks unread system mail for the red dots until the mailbox is read.
void EnsureMailMark() {
    auto& mails = DataManager::Instance().serverSystemMailItemDataDic;
    if (!mails.contains(0)) {
        mails[0] = ServerMailItemData{};
    }
}

// A reward id without a row counts as 0, so a gap in the table leaves the caller's sum as it is.
int SapphireOf(int rewardId) {
    const auto& rewards = TableManager::Instance().rewardDataDic;
    const auto reward = rewards.find(rewardId);
    return reward != rewards.end() ? reward->second.sapphire : 0;
}

}  // namespace

void UIPopupLikeabilityUp::OnAwake() {
    UIPopup::OnAwake();
    if (ITopBar* hud = UIManager::Instance().PeekTopBar()) {
        hud->SetTouchBlock(true);
    }
    // Without an animator or its listener nothing reports the end of the clip, and the block then
    // lasts until OnClose.
    if (ani) {
        if (auto* relay = ani->Owner()->GetComponent<AnimatorEventListener>()) {
            // The listener keeps the callback, so it holds a checked reference and does nothing
            // once the popup is gone.
            engine::Ref<UIPopupLikeabilityUp> self(this);
            relay->SetOnFinishedAnimationClip([self] {
                if (self) {
                    self->OnFinishedAnimation();
                }
            });
        }
    }
}

void UIPopupLikeabilityUp::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    girlId = UIParam::GetOr<int>(param, 0, 0);
    // The parameter count alone picks the form: [7] is a new girl, [7, 4, 3] is girl 7 going from
    // level 3 to 4. A second parameter on the new-girl call would turn it into a level-up.
    isOpend = param.size() == 1;
    const int newLevel = UIParam::GetOr<int>(param, 1, 0);
    const int levelBefore = UIParam::GetOr<int>(param, 2, 0);
    TableManager& tables = TableManager::Instance();
    SetText(lbConfirm, Text("common_confirm"));
    SetText(lbMoveToTemple, Text("common_girl_temple_link"));
    SetText(lbTitle, Text(isOpend ? "temple_girl_newgirl" : "common_favorability_up"));
    SetText(lbDesc1, Text(isOpend ? "favorability_up_des_2" : "favorability_up_des_1"));
    SetText(lbDesc2, isOpend ? "" : Text("favorability_up_des_3"));
    const auto client = tables.girlTempleClientDataDic.find(girlId);
    if (client != tables.girlTempleClientDataDic.end()) {
        SetText(characterNameLabel, Text(client->second.character_name_language));
        SetText(lbAbility, Text(client->second.force_name_language));
        if (CharacterImg) {
            // Her pet stands in front of the popup.
            PlaceGirlModel(CharacterImg.Get(), client->second);
            engine::GameObject* model = CharacterImg->FindChild("CharacterModel");
            if (auto* picture = model != nullptr ? model->GetComponent<engine::Texture>() : nullptr) {
                picture->SetDepth(4250);
            }
        }
    }
    if (appearanceInfo) {
        appearanceInfo->SetActive(isOpend);
    }
    if (moveGirlTempleButton) {
        TutorialGate& tutorials = TutorialGate::Get();
        const bool templeReachable =
            tutorials.IsClearPrecedingTutorialBeforeJourney() || tutorials.IsCompleted(kTempleTutorial);
        moveGirlTempleButton->SetActive(isOpend && templeReachable);
    }
    if (isOpend) {
        if (ani) {
            ani->Play("UIPopupLikeability_Appearance");
        }
        SetText(lbLevel, "1");
        SetText(lbSpeech, client != tables.girlTempleClientDataDic.end() ? Text(client->second.open_language) : "");
        return;
    }
    if (ani) {
        ani->Play("UIPopupLikeabilityUp");
    }
    SetText(lbLevel, std::to_string(newLevel));
    const auto& girls = DataManager::Instance().serverTempleGirlDataDic;
    const auto girl = girls.find(girlId);
    const auto& levels = tables.girlTempleLevelDataDic;
    // The levels.at(newLevel) further down relies on this check. When it fails, the title,
    // animation and level number are already set, while speech and reward keep what they showed
    // before.
    if (girl == girls.end() || girl->second.level < 2 || !levels.contains(newLevel) ||
        !levels.contains(newLevel - 1)) {
        engine::Log::Error(kTag, "can not found level data");
        return;
    }
    SetText(lbSpeech, "");
    if (const auto scripts = tables.girlTempleScriptDic.find(girlId); scripts != tables.girlTempleScriptDic.end()) {
        if (const auto line = scripts->second.find(newLevel); line != scripts->second.end()) {
            SetText(lbSpeech, Text(line->second.girl_script_levelup));
        }
    }
    int sapphires = 0;
    // Going from level 3 to 6, this loop adds the rewards of 4 and 5, and the block after it adds
    // 6. A gain of one level adds nothing here.
    for (const auto& [level, row] : levels) {
        if (level > levelBefore && level < newLevel && row.reward_id > 0) {
            EnsureMailMark();
            sapphires += SapphireOf(row.reward_id);
        }
    }
    if (const int reward = levels.at(newLevel).reward_id; reward > 0) {
        sapphires += SapphireOf(reward);
        // The mark has to be in place before the side menu redraws its dots.
        EnsureMailMark();
        if (ITopBar* hud = UIManager::Instance().PeekTopBar()) {
            hud->UpdateSideMenuNewMarkAll();
        }
    }
    SetText(lbReward, Utils::CreateStringBuilderStrFormat(Text("common_gift_sapphire_mailbox"),
                                                          {Utils::CreateStringBuilderStrFormat("{0:N0}", {sapphires})}));
}

// Can run twice for one popup, at the end of the entrance and again from OnClose.
void UIPopupLikeabilityUp::OnFinishedAnimation() {
    if (ITopBar* hud = UIManager::Instance().PeekTopBar()) {
        hud->SetTouchBlock(false);
    }
}

void UIPopupLikeabilityUp::OnClose() {
    OnFinishedAnimation();
    UIPopup::OnClose();
}

void UIPopupLikeabilityUp::OnClickMoveGirlTemple() {
    if (!isOpend) {
        engine::Log::Error(kTag, "wrong entry");
        return;
    }
    engine::Ref<UIPopupLikeabilityUp> self(this);
    UIManager::Instance().SetCommonSelectPopup(Text("common_noti"), Text("txt_temple_move_popup"), [self] {
        if (self) {
            self->MoveGirlTemple();
        }
    });
}

void UIPopupLikeabilityUp::MoveGirlTemple() {
    engine::Engine::Get().SetTimeScale(1.0f);
    UIManager& ui = UIManager::Instance();
    // The old page entries are cleared before the temple is added; the other way round the
    // temple's own entry would be cleared too.
    ui.ClearUIBaseInfo();
    DataManager::Instance().isChapterLastStageClear = false;
    // The temple page is given the girl id less one, so girl 3 is passed as 2.
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIGirlTemple), Utils::ToParameter(girlId - 1));
}
