/*
 * Lets the player pick gifts for a temple girl, previews the affection they would bring, and sends
 * them. A stepper's callback is compared with the chosen count and leads to AddItem or RemoveItem,
 * which update the count, the marks and, through SetExpGuageExtend, both the animated bar and the
 * running preview figures. The preview starts from serverdata, a copy of the girl's stored state,
 * and changes nothing stored. Stored level, exp and item counts change in the reply callback,
 * after which the popup reloads its copy. SetData must load the girl before the steppers, since
 * their upper limits come from the item counts read there.
 */
#include "academy/UIPopupGift.h"

#include <cmath>
#include <string>

#include "academy/UIGirlTemple.h"
#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "engine/templates.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "tables/eUserItemType.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

TableManager& Tables() { return TableManager::Instance(); }
DataManager& Data() { return DataManager::Instance(); }

// Whole numbers without decimals.
std::string ExpText(float exp) {
    // 12 gives "12", while 12.5 keeps its fraction; the pattern allows at most two decimals.
    return std::floor(exp) == exp ? std::to_string(static_cast<long long>(exp)) : TextFormat::ToString(exp, "0.##");
}

// Empties the pivot before putting the new effect in, so repeated clicks do not pile effects up. A
// null effect just clears it.
void ReplaceEffect(const engine::Ref<engine::GameObject>& pivot, const char* effect) {
    engine::GameObject* at = pivot.Get();
    if (at == nullptr) {
        return;
    }
    while (at->ChildCount() > 0) {
        engine::GameObject* child = at->Child(at->ChildCount() - 1);
        // Detaching is what lowers ChildCount, so the loop ends whether or not Destroy removes the
        // object at once.
        child->SetParent(nullptr);
        engine::Destroy(child);
    }
    // The effects come with the game's assets; a build without them shows none.
    const std::string name = std::string("Fx/") + (effect != nullptr ? effect : "");
    if (effect != nullptr && engine::Templates::Has(name)) {
        engine::Templates::Instantiate(name, at);
    }
}

void Replay(const engine::Ref<engine::GameObject>& tween) {
    if (tween) {
        // An object that is already active must be switched off first, or switching it on would
        // not start its tween again.
        tween->SetActive(false);
        tween->SetActive(true);
    }
}

}  // namespace

// ---- the preview bar ----

void UILikeAddExpBar::SetExp(int nLevel, int nNowExp) {
    // Puts the bar at rest on the given state: current and target are equal, so ProgressBarUpdate
    // has nothing to travel. The slider shows 0 until that method next runs.
    level = nLevel;
    nowExp = nNowExp;
    needExp = GetNextLevelExp();
    if (slider) {
        slider->SetValue(0.0f);
    }
    currExp = targetExp = nNowExp;
}

void UILikeAddExpBar::SetExp(int nCurExp, int nGetExp, int nReqexp, int nLv) {
    // These fields are separate from currExp, targetExp and level, so this overload does not move
    // the bar ProgressBarUpdate draws.
    CurExp = nCurExp;
    GetExp = nGetExp;
    TargetExp = nReqexp;
    Lv = nLv;
}

// Exp held at a level counts towards the next one, so the requirement is looked up for level + 1.
// With no such level the result is 0, which ProgressBarUpdate draws as a full bar.
int UILikeAddExpBar::GetNextLevelExp() const { return GrowthRules::RequiredExp(level + 1).value_or(0); }

// Moves the bar one step towards its target, a tenth of the remaining distance, and carries it
// over level boundaries in both directions. Crossing a level shifts targetExp as well, because
// both values are relative to the level being shown.
void UILikeAddExpBar::ProgressBarUpdate() {
    const float d = static_cast<float>(targetExp - currExp) / 10.0f;
    if (targetExp > currExp) {
        // Rounding away from zero makes a step at least 1, so the bar arrives instead of stalling:
        // a distance of 25 moves 3, a distance of 1 moves 1. The falling branch uses floor for the
        // same reason.
        currExp += static_cast<int>(std::ceil(d));
    } else if (targetExp < currExp) {
        currExp += static_cast<int>(std::floor(d));
    }
    // With 100 needed, current 95 and target 150, the step of 6 gives 101: the level rises, the
    // target becomes 50 and the bar restarts at 0. The extra point is not lost, since the target
    // still holds it. Without the needExp > 0 test the level would keep rising where no next level
    // exists.
    if (needExp > 0 && currExp >= needExp) {
        targetExp -= needExp;
        level += 1;
        needExp = GetNextLevelExp();
        currExp = 0;
        nowExp = 0;
    }
    // Going down, the requirement must be read after the level drops. If current falls to -3 with
    // target -30 and the lower level needs 100, the bar restarts full at 100 and heads for 70.
    if (currExp < 0) {
        level -= 1;
        needExp = GetNextLevelExp();
        currExp = needExp;
        targetExp += needExp;
    }
    if (slider) {
        slider->SetValue(needExp == 0 ? 1.0f : static_cast<float>(currExp) / static_cast<float>(needExp));
    }
}

// ---- the popup ----

void UIPopupGift::OnAwake() {
    UIPopup::OnAwake();
    if (likeexpslider) {
        likeexpslider->SetValue(0.0f);
    }
    if (likeexpslidershow) {
        likeexpslidershow->SetValue(0.0f);
    }
}

void UIPopupGift::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    // levelMax and the common gift's id must be known before SetGirlData, which uses them for the
    // exp text, the pictures and the owned counts.
    levelMax = GrowthRules::LevelMax();
    const auto& gifts = Tables().girlTempleItemExpDic;
    if (const auto common = gifts.find(1); common != gifts.end()) {
        commonitemid = common->second.item_id;
    }
    const auto girl = Tables().girlTempleClientDataDic.find(UIParam::GetOr<int>(param, 0, 0));
    SetGirlData(girl != Tables().girlTempleClientDataDic.end() ? &girl->second : nullptr);
    SetText(confirmBtnLabel, Text("common_gift"));
    SetText(titlelabel, Text("common_gift"));
    SetText(likelabel, Text("common_favorability"));
    UpdateCount();
    ReplaceEffect(Fx_LikeabilityHeartPivot, "Fx_LikeabilityHeart");
    // Comes after SetGirlData, which reads the owned counts used as limits, and before the replay
    // below, which needs the callbacks installed.
    SetCountUI();
    // Three parameters are what OnClickAddExpItem stores: girl, common count, favourite count. The
    // choice is restored by pressing plus that many times, so marks, counts and preview are
    // rebuilt along the same path as the player's own clicks.
    if (param.size() == 3) {
        for (int i = UIParam::GetOr<int>(param, 1, 0); i > 0 && commonItemCountCtrl; --i) {
            commonItemCountCtrl->OnClickedPlus();
        }
        for (int i = UIParam::GetOr<int>(param, 2, 0); i > 0 && likeItemCountCtrl; --i) {
            likeItemCountCtrl->OnClickedPlus();
        }
    }
}

void UIPopupGift::SetGirlData(const TableManager::GirlTempleClientData* girlData) {
    // Stored even when null; sending and the path button both test it.
    CurrentGirlData = girlData;
    if (girlData == nullptr) {
        return;
    }
    const auto& girls = Data().serverTempleGirlDataDic;
    const auto state = girls.find(girlData->id);
    // This is a copy, so a later change to the dictionary does not show until SetGirlData runs
    // again. A girl without an entry starts from default data.
    serverdata = state != girls.end() ? state->second : ServerTempleGirlData{};
    SetServerData();
    SetExpItem(girlData->id);
}

void UIPopupGift::SetServerData() {
    SetText(likelevellabel, std::to_string(serverdata.level));
    // Resets the running preview to the stored state; later gifts are added on top of these two
    // values.
    showLevel = serverdata.level;
    showExpPoint = static_cast<float>(serverdata.current_exp);
    const std::optional<int> required = GrowthRules::RequiredExp(serverdata.level + 1);
    // At the top level, or where the next level has no requirement, there is no fraction to show.
    // Otherwise level 3 with 40 exp is shown against the requirement of level 4.
    if (serverdata.level >= levelMax || !required) {
        SetText(likevallabel, "0/0");
    } else {
        SetText(likevallabel, std::to_string(serverdata.current_exp) + "/" + std::to_string(*required));
        if (likeexpslider && serverdata.current_exp > 0 && *required > 0) {
            likeexpslider->SetValue(static_cast<float>(serverdata.current_exp) / static_cast<float>(*required));
        }
    }
    SetShown(engine::Ref<engine::GameObject>(likeexpslider ? likeexpslider->Owner() : nullptr), true);
    if (addExpBar) {
        addExpBar->SetExp(serverdata.level, serverdata.current_exp);
    }
}

void UIPopupGift::SetExpItem(int girlId) {
    const auto stage = Tables().girlTempleStageDic.find(girlId);
    // A girl without a stage row has favourite gift 0, which gives no picture and a limit of 0.
    expitemid = stage != Tables().girlTempleStageDic.end() ? stage->second.favorite_gift_id : 0;
    SetExpItemImg(commonitemid, true);
    SetExpItemImg(expitemid, false);
    MaxExpItemCountCommon = Data().GetHaveItemCount(commonitemid);
    MaxExpItemCount = expitemid != 0 ? Data().GetHaveItemCount(expitemid) : 0;
    SetText(CommonItemCount, TextFormat::ToString(MaxExpItemCountCommon, "N0"));
    SetText(CountryExpItemCount, TextFormat::ToString(MaxExpItemCount, "N0"));
}

void UIPopupGift::SetExpItemImg(int itemid, bool isCommon) {
    engine::Texture* picture = (isCommon ? ExpGift_Common : ExpGift_Country).Get();
    if (picture != nullptr) {
        picture->SetImage(itemid != 0 ? ResourceManager::Instance().GetItemIcon(itemid, eIconSize::icon) : nullptr);
    }
}

void UIPopupGift::SetCountUI() {
    engine::Ref<UIPopupGift> self(this);
    // Callbacks arriving while the steppers are set up are ignored, so returning them to 0 is not
    // taken for the player removing gifts.
    replaying_ = true;
    if (commonItemCountCtrl) {
        commonItemCountCtrl->Init(true, [self](int count) { if (self) { self->OnCommonStepped(count); } }, 0, 0,
                                  MaxExpItemCountCommon);
    }
    if (likeItemCountCtrl) {
        likeItemCountCtrl->Init(true, [self](int count) { if (self) { self->OnFavouriteStepped(count); } }, 0, 0,
                                MaxExpItemCount);
    }
    replaying_ = false;
}

// Just the direction against the chosen count matters: one callback adds or removes one gift. An
// equal count does nothing, which AddItem relies on when it refuses a gift: with 2 chosen and the
// stepper at 3, stepping back reports 2 and ends there.
void UIPopupGift::OnCommonStepped(int count) {
    if (replaying_) {
        return;
    }
    if (count > ExpItemCountCommon) {
        AddItem(commonitemid);
    } else if (count < ExpItemCountCommon) {
        RemoveItem(commonitemid);
    }
}

void UIPopupGift::OnFavouriteStepped(int count) {
    if (replaying_) {
        return;
    }
    if (count > ExpItemCount) {
        AddItem(expitemid);
    } else if (count < ExpItemCount) {
        RemoveItem(expitemid);
    }
}

void UIPopupGift::UpdateCount() {
    SetText(resetbuttonlabel, Utils::CreateStringBuilderStrFormat(Text("common_selection_1"), {0}) + " : " +
                                  Utils::CreateStringBuilderStrFormat(Text("common_selection_2"),
                                                                      {ExpItemCountCommon + ExpItemCount}));
}

void UIPopupGift::AddItem(int item) {
    const bool common = item == commonitemid;
    // showLevel is the previewed level, so gifts are refused as soon as those already chosen would
    // reach the top, not just when the girl is there already.
    if (showLevel == levelMax) {
        ReplaceEffect(Fx_GiftPivot_1, nullptr);
        ReplaceEffect(Fx_GiftPivot_2, nullptr);
        UIManager::Instance().SetToastPopup(Text("server_error_27001"));
        // Step the stepper back; its callback sees the chosen count again and changes nothing.
        if (UICountController* stepper = (common ? commonItemCountCtrl : likeItemCountCtrl).Get()) {
            stepper->OnClickedMinus();
        }
        return;
    }
    (common ? ExpItemCountCommon : ExpItemCount) += 1;
    Replay(common ? commonTween : likeTween);
    SetShown(common ? goCommonItemCheck : goItemCheck, true);
    ReplaceEffect(common ? Fx_GiftPivot_1 : Fx_GiftPivot_2, "Fx_Gift");
    SetExpGuageExtend(GrowthRules::ItemExp(item));
    UpdateCount();
}

void UIPopupGift::RemoveItem(int item) {
    const bool common = item == commonitemid;
    int& chosen = common ? ExpItemCountCommon : ExpItemCount;
    chosen -= 1;
    Replay(common ? commonTween : likeTween);
    // The mark stays while at least one gift of this kind is chosen: going from 2 to 1 keeps it,
    // from 1 to 0 hides it.
    SetShown(common ? goCommonItemCheck : goItemCheck, chosen != 0);
    ReplaceEffect(common ? Fx_GiftPivot_1 : Fx_GiftPivot_2, "Fx_Gift");
    // Removing feeds the same exp in with a minus sign, so the preview can fall back across a
    // level.
    SetExpGuageExtend(-GrowthRules::ItemExp(item));
    UpdateCount();
}

// Moves two displays in parallel: the animated bar gets whole points, while the level and exp
// figures keep the float value. The figures are written back after the step, so the next gift
// continues from where this one ended.
void UIPopupGift::SetExpGuageExtend(float add) {
    if (addExpBar) {
        addExpBar->AddExp(static_cast<int>(add));
    }
    GrowthRules::LikePreview preview{showLevel, showExpPoint, showLevel, std::nullopt, true};
    GrowthRules::StepPreview(preview, add, serverdata.level);
    showLevel = preview.showLevel;
    showExpPoint = preview.showExpPoint;
    ShowPreview(preview);
}

void UIPopupGift::ShowPreview(const GrowthRules::LikePreview& preview) {
    SetText(likelevellabel, std::to_string(preview.labelLevel));
    // A preview without a value reads "0/0", the same text SetServerData uses at the top level.
    SetText(likevallabel, preview.value ? ExpText(preview.value->first) + "/" + std::to_string(preview.value->second)
                                        : "0/0");
    SetShown(engine::Ref<engine::GameObject>(likeexpslider ? likeexpslider->Owner() : nullptr), preview.showCurrentBar);
}

void UIPopupGift::OnClickSendGiftItem() {
    if (ExpItemCountCommon + ExpItemCount < 1 || CurrentGirlData == nullptr) {
        UIManager::Instance().SetToastPopup(Text("gift_toast_2"));
        return;
    }
    SoundManager::Instance().PlaySFX(eSoundID::sfx_girlstemple_gift);
    engine::Ref<UIPopupGift> self(this);
    // The counts must be passed on before the reset below zeroes them, or the request would carry
    // no gifts.
    NetworkManager::Instance().RequestSendGifItem(CurrentGirlData->id, commonitemid, ExpItemCountCommon, expitemid,
                                                  ExpItemCount, [self](const ParameterArray& param) {
                                                      if (self) {
                                                          self->RequestSendGifItemCallBack(param);
                                                      }
                                                  });
    // Runs without waiting for the reply, so a second press meanwhile finds 0 gifts chosen and
    // ends at the toast instead of sending again.
    OnclickAddItemReset();
}

// The counts go to 0 first because UpdateCount reads them. SetServerData at the end takes the
// level, the exp figures and the bar back from the preview to the loaded state.
void UIPopupGift::OnclickAddItemReset() {
    ExpItemCountCommon = 0;
    ExpItemCount = 0;
    SetShown(goCommonItemCheck, false);
    SetShown(goItemCheck, false);
    SetShown(goCommonItemUnCheck, true);
    SetShown(goItemUnCheck, true);
    SetShown(engine::Ref<engine::GameObject>(likeexpslider ? likeexpslider->Owner() : nullptr), true);
    SetShown(engine::Ref<engine::GameObject>(likeexpslidershow ? likeexpslidershow->Owner() : nullptr), true);
    UpdateCount();
    SetCountUI();
    SetServerData();
}

void UIPopupGift::OnClickAddExpItem() {
    // Offers the way to obtain the favourite gift just when the player holds none.
    if (Data().GetHaveItemCount(expitemid) >= 1 || CurrentGirlData == nullptr) {
        return;
    }
    UIManager& ui = UIManager::Instance();
    // Keeps the girl and both chosen counts for this popup; SetData replays them when it is given
    // these three parameters.
    ui.AddPopupDic(eUIPopup::UIPopupGift, Utils::ToParameter(CurrentGirlData->id, ExpItemCountCommon, ExpItemCount));
    ui.AddPopup(eUIPopup::UIPopupGetPath, Utils::ToParameter(expitemid, eUserItemType::item));
}

void UIPopupGift::OnClose() {
    UIPopup::OnClose();
    if (auto* page = UIManager::Instance().GetCurrentPageInstance<UIGirlTempleCharacter>()) {
        page->OnClosedPopupGift();
    }
}

void UIPopupGift::RequestSendGifItemCallBack(const ParameterArray& param) {
    UIManager& ui = UIManager::Instance();
    const int girlId = UIParam::GetOr<int>(param, 0, 0);
    // Registers the girl alone this time, so a SetData run with these parameters replays no gifts
    // that were already sent.
    ui.AddPopupDic(eUIPopup::UIPopupGift, Utils::ToParameter(girlId));
    if (girlId < 1) {
        return;
    }
    const int gain = UIParam::GetOr<int>(param, 1, 0);
    // The reply lists the favourite gift before the common one, the reverse of the request's
    // order. Position 2 is not read.
    const int favouriteItem = UIParam::GetOr<int>(param, 3, 0);
    const int favouriteCount = UIParam::GetOr<int>(param, 4, 0);
    const int commonItem = UIParam::GetOr<int>(param, 5, 0);
    const int commonCount = UIParam::GetOr<int>(param, 6, 0);
    // Indexing creates the entry for a girl who had none, which is why her id is written next. It
    // is a reference, so the assignments below change the stored state.
    ServerTempleGirlData& girl = Data().serverTempleGirlDataDic[girlId];
    girl.temple_girl_id = girlId;
    // Must be read before the new level is stored; the log, the profile unlocks and the level
    // popup need both levels.
    const int levelBefore = girl.level;
    const GrowthRules::LikeResult result = GrowthRules::ApplyGain(girl.level, girl.current_exp, gain);
    girl.level = result.level;
    girl.current_exp = result.exp;
    if (const auto row = Tables().girlTempleLevelDataDic.find(result.level); row != Tables().girlTempleLevelDataDic.end()) {
        // The total is the level row's total plus the exp within that level: a row total of 300
        // with 20 exp gives 320. Without a row the former total stays.
        girl.total_exp = row->second.total_exp + result.exp;
    }
    FirebaseLogManager::Instance().OnGirlTempleSendGift(girlId, commonItem, commonCount, favouriteItem, favouriteCount,
                                                        result.level, levelBefore, girl.total_exp);
    // The items are taken off before the page and popup refresh, so SetGirlData reads the reduced
    // counts and SetCountUI gets the new limits.
    if (commonCount > 0) {
        Data().ChangeNormalItemNum(commonItem, -commonCount);
    }
    if (favouriteCount > 0) {
        Data().ChangeNormalItemNum(favouriteItem, -favouriteCount);
    }
    if (auto* page = ui.GetCurrentPageInstance<UIGirlTempleCharacter>()) {
        page->SetCharacterData();
        SetGirlData(page->currentData);
    }
    SetCountUI();
    if (result.levelGained) {
        // The two calls take the levels in opposite order: old then new here, new then old in the
        // popup's parameters.
        UIGirlTempleCharacter::SaveUnlockedProfileData(girlId, levelBefore, result.level);
        ui.AddPopup(eUIPopup::UIPopupLikeabilityUp, Utils::ToParameter(girlId, result.level, levelBefore));
    }
}
