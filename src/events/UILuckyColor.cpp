/*
 * Shows the player's lucky color record as a card with a brand and a set of wears, and lets the
 * reward be requested once its time has come. SetData copies the record, fills the slots and then
 * lets TimeCheck choose: a card waiting to be opened, or the result at once, with a countdown if
 * the reward is not due. Opening the card runs an animation whose events come back through
 * OnAnimationEvent, and closing is held off until its end event. The reward's reply updates both
 * the shared record and the page's copy.
 */
#include "events/UILuckyColor.h"

#include <memory>
#include <string>

#include "analytics/AnalyticsTool.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/UtilityFunc.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/tween.h"
#include "engine/widgets/widget.h"
#include "events/LuckyColorRecord.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/AchievementEventManager.h"
#include "ui/Collider2D.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UILuckyColor";
constexpr float kFadeSeconds = 1.0f;
// The collect panel starts this long after the brand panel, so the two fades overlap by 0.3 s.
constexpr float kCollectDelay = 0.7f;
// Lead time before the fades when the card was really opened; AnimationSkip uses 0 instead.
constexpr float kAfterOpening = 2.5f;

using UIRefs::SetText;
DateTime Now() {
    return TimeManager::Instance().presentServerTime();
}
void SetHud(eHUDState state) {
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(state);
    }
}
// Does nothing for a missing panel or one without a widget.
void SetAlpha(const engine::Ref<engine::GameObject>& panel, float alpha) {
    if (panel) {
        if (auto* widget = panel->GetComponent<engine::Widget>()) {
            widget->SetAlpha(alpha);
        }
    }
}

}  // namespace

// ---- a wear's sparkle ----

void LuckyColorItemSlot::OnEnable() {
    // The template is chosen once, by the value isPlay has at the first enabling; a later PlayAnim
    // does not swap it.
    if (!effectTemplate) {
        effectTemplate = ResourceManager::Instance().LoadAssetFxObj(
            {}, isPlay ? "Fx_GetItem_common Variant" : "Fx_GetItem_common Variant Prewarm");
    }
    // The child count keeps a slot that is enabled again from gaining a second effect.
    if (effectHolder && effectHolder->ChildCount() == 0 && effectTemplate) {
        effectTemplate.Instantiate(effectHolder.Get());
    }
}

// Just stores the flag, so it has to be called before the slot's first OnEnable to influence which
// effect is loaded.
void LuckyColorItemSlot::PlayAnim(bool play) {
    isPlay = play;
}

// ---- the page ----

void UILuckyColor::OnAwake() {
    UIRefs::SetShown(objResult, false);
    // Both panels start invisible, so nothing shows during the delay before their fades begin.
    SetAlpha(brandPanel, 0.0f);
    SetAlpha(collectPanel, 0.0f);
}

void UILuckyColor::SetData(const ParameterArray& param) {
    UIPage::SetData(param);
    SetHud(eHUDState::ONLY_BACK_BUTTON);
    const std::optional<ServerLuckyColorData>& stored = DataManager::Instance().serverLuckyColorData;
    // The page works on its own copy, with a default record when the player has none. A change to
    // the shared record does not reach it until SetData runs again.
    serverLuckyColorData = stored.value_or(ServerLuckyColorData{});
    SetText(lbTitle, Text("content_name_divination"));
    SetText(lbReceive, Text("common_reward"));
    SoundManager::Instance().PlayBGM(eSoundID::bgm_luckycard_bgm_01, true);
    UIRefs::SetShown(objNormal, true);
    if (cardAnimator) {
        cardAnimator->Play("none");
        cardAnimator->Play("01_normal");
    }
    SetText(lbResult, "");
    const TableManager& tables = TableManager::Instance();
    SetText(lbBrand, tables.GetStringBrandDesc(serverLuckyColorData.brand_id));
    if (sprBrandLogo) {
        sprBrandLogo->SetSpriteName(tables.GetStringBrandLogoSpriteName(serverLuckyColorData.brand_id));
    }
    SetWearSlot();
    RefreshCollectStatus();
    // Comes last because it may move the card on to its result state, over the normal state played
    // above.
    TimeCheck();
}

// Redraws what depends on the wears owned. TimeCheck is left out, so the card animation and the
// countdown are not started over.
void UILuckyColor::Refresh() {
    SetWearSlot();
    RefreshCollectStatus();
}

void UILuckyColor::SetWearSlot() {
    const std::array<int, kWears> wears = LuckyColorRecord::GetWearIds(serverLuckyColorData);
    const DataManager& data = DataManager::Instance();
    engine::Ref<UILuckyColor> weak(this);
    for (int i = 0; i < kWears; ++i) {
        CommonCompactWearSlot* slot = wearSlots[static_cast<size_t>(i)].Get();
        if (slot == nullptr) {
            continue;
        }
        auto cell = std::make_shared<CommonWearCompactCellData>();
        // The index comes back through the click action, and OnClickSlot uses it to find the wear
        // again.
        cell->SetIndex(i);
        cell->id = wears[static_cast<size_t>(i)];
        cell->count = data.GetHaveWearCount(cell->id);
        cell->rewardType = eRewardType::Wear;
        cell->slotState = eCommonWearCompactSlotState::hasroute;
        // The cell may outlive the page, so its click action holds a weak reference.
        cell->slotClickAction = [weak](int index) {
            if (UILuckyColor* page = weak.Get()) {
                page->OnClickSlot(index);
            }
        };
        slot->UpdateData(cell);
        slot->Init();
    }
}

// Counts the record's wears the player owns, each as one however many copies there are, so the
// result runs from 0 to kWears.
int UILuckyColor::OwnedCount() const {
    const DataManager& data = DataManager::Instance();
    int owned = 0;
    for (const int wear : LuckyColorRecord::GetWearIds(serverLuckyColorData)) {
        owned += data.IsHaveUserItem(eUserItemType::wear, wear) ? 1 : 0;
    }
    return owned;
}

void UILuckyColor::RefreshCollectStatus() {
    const int owned = OwnedCount();
    SetText(lbCollect, std::to_string(owned));
    const auto& rows = TableManager::Instance().luckyColorRewardCollectionDataDic;
    // Rows are keyed by the number owned, 0 included. Without a row the error is logged and the
    // bonus label keeps its text.
    const auto row = rows.find(owned);
    if (row == rows.end()) {
        engine::Log::Error(kTag, "can not found match count : " + std::to_string(owned));
        return;
    }
    SetText(lbBonus, std::to_string(LuckyColorRecord::BonusPercent(row->second.bonus_rate)) + "%");
}

void UILuckyColor::OnClickSlot(int index) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    const std::array<int, kWears> wears = LuckyColorRecord::GetWearIds(serverLuckyColorData);
    // Tested before the array is read, as the index comes from the slot's callback.
    if (index < 0 || index >= kWears) {
        return;
    }
    const int wear = wears[static_cast<size_t>(index)];
    // A wear not owned opens the popup on how to get it; an owned one opens its details.
    if (!DataManager::Instance().IsHaveUserItem(eUserItemType::wear, wear)) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupGetPath, Utils::ToParameter(wear, eUserItemType::wear), false);
        return;
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonItemDetail, Utils::ToParameter(wear, eRewardType::Wear, 0),
                                   false);
}

void UILuckyColor::OnClickGetResult() {
    // Four or more owned wears send the request directly. With three or fewer the player is asked
    // to confirm first.
    if (OwnedCount() > 3) {
        RequsetLuckyColorResult();
        return;
    }
    engine::Ref<UILuckyColor> weak(this);
    UIManager::Instance().SetCommonSelectPopup(Text("common_noti"), Text("txt_luckycolor_msg"), [weak] {
        if (UILuckyColor* page = weak.Get()) {
            page->RequsetLuckyColorResult();
        }
    });
}

void UILuckyColor::RequsetLuckyColorResult() {
    engine::Ref<UILuckyColor> weak(this);
    NetworkManager::Instance().RequestLuckyColorResult([weak](const ParameterArray& results) {
        UILuckyColor* page = weak.Get();
        const RecvLuckyColorResult* result = UIParam::Get<RecvLuckyColorResult>(results, 0);
        // Without a page or a result nothing below runs, so the button and the reward time stay as
        // they were.
        if (page == nullptr || result == nullptr) {
            return;
        }
        UIRefs::SetShown(page->btnReceive, false);
        DataManager& data = DataManager::Instance();
        // The new time goes into the shared record, which the next SetData reads, and into the
        // page's copy, so the two agree.
        if (data.serverLuckyColorData) {
            data.serverLuckyColorData->color_reward_uptime = result->color_reward_uptime;
        }
        page->serverLuckyColorData.color_reward_uptime = result->color_reward_uptime;
        if (result->reward_data.card_reward.empty()) {
            engine::Log::Debug(kTag, "card reward(user's all card) is empty");
        } else {
            // Returns the cards that were added; the popup opens for those alone, and an empty
            // list is just logged.
            const std::vector<ServerCardData> added = data.OnGainedCardReward(result->reward_data.card_reward);
            if (added.empty()) {
                engine::Log::Debug(kTag, "card reward(additional card) is empty");
            } else {
                UIManager::Instance().AddPopup(eUIPopup::UIPopupSkillCardComposeResult, Utils::ToParameter(1, added),
                                               false);
            }
        }
        // The second result is optional, and missions are updated only when it holds text.
        if (const std::string* text = UIParam::Get<std::string>(results, 1)) {
            AchievementEventManager::Instance().MissionUpdate(*text);
        }
        AnalyticsTool::LuckyColor();
    });
}

// ---- the card ----

void UILuckyColor::TimeCheck() {
    const DateTime now = Now();
    const DateTime reward = LuckyColorRecord::GetRewardUptime(serverLuckyColorData);
    // The comparison is strict, so at the exact moment the other branch runs with 0 seconds left
    // and its first countdown step shows the button.
    if (now > reward) {
        // This call also stores the day, so it is made only when the reward is due. When it
        // returns true the card is left in its normal state, to be opened by the player.
        if (!ShowAnimationCheckState()) {
            AnimationSkip();
        }
        if (lbCountdown) {
            lbCountdown->SetText(UtilityFunc::ConvertToTimeDDHHMMSS(0.0));
            lbCountdown->Owner()->SetActive(false);
        }
        UIRefs::SetShown(btnReceive, true);
        return;
    }
    // While the reward is still pending there is no card to open, so the result is shown straight
    // away beside the countdown.
    AnimationSkip();
    SetPeriodTime(static_cast<float>(reward.SecondsSince(now)));
    UIRefs::SetShown(btnReceive, false);
    if (lbCountdown) {
        lbCountdown->Owner()->SetActive(true);
    }
}

bool UILuckyColor::ShowAnimationCheckState() {
    const int today = LuckyColorRecord::DayKey(Now());
    // HasKey separates a day never stored from a stored value, so no number has to stand for
    // "none".
    const std::optional<int> stored =
        engine::Settings::HasKey(kDayKey) ? std::optional<int>(engine::Settings::GetInt(kDayKey)) : std::nullopt;
    if (!LuckyColorRecord::AnimationDue(stored, today)) {
        return false;
    }
    // Stored when the card is offered, not when it is opened.
    engine::Settings::SetInt(kDayKey, today);
    return true;
}

// Brings the page to the state it has after an opening, without the wait. The slots get their flag
// before objResult is shown, and the card's collider is switched off so that it cannot be opened
// from here.
void UILuckyColor::AnimationSkip() {
    for (const engine::Ref<LuckyColorItemSlot>& slot : itemSlots) {
        if (slot) {
            slot->PlayAnim(false);
        }
    }
    if (cardAnimator) {
        cardAnimator->Play("03_result");
    }
    UIRefs::SetShown(objResult, true);
    if (btnOpen) {
        if (auto* collider = btnOpen->GetComponentInChildren<Collider2D>(true)) {
            collider->SetColliderEnabled(false);
        }
    }
    PlayResultAnimation(0.0f);
}

// Fades the brand panel in first and the collect panel 0.7 s later. With delay 0 they run from 0
// to 1 s and from 0.7 to 1.7 s; after an opening, from 2.5 to 3.5 s and from 3.2 to 4.2 s.
void UILuckyColor::PlayResultAnimation(float delay) {
    for (const auto& [panel, wait] : {std::pair{brandPanel, delay}, std::pair{collectPanel, delay + kCollectDelay}}) {
        if (!panel) {
            continue;
        }
        if (engine::TweenAlpha* fade = engine::TweenAlpha::Begin(*panel, kFadeSeconds, 1.0f)) {
            // Set by hand so that the fade starts at zero whatever alpha the panel has now.
            fade->from = 0.0f;
            fade->SetDelay(wait);
        }
    }
}

void UILuckyColor::OnClickOpen() {
    if (cardAnimator) {
        cardAnimator->Play("02_open");
    }
}

// The names must match those the card animation sends; others are ignored.
void UILuckyColor::OnAnimationEvent(std::string_view function) {
    if (function == "PlayAnimationSound") {
        PlayAnimationSound();
    } else if (function == "OnAnimationEnd") {
        OnAnimationEnd();
    }
}

void UILuckyColor::PlayAnimationSound() {
    SoundManager& sound = SoundManager::Instance();
    sound.StopBGM(false);
    sound.PlaySFX(eSoundID::sfx_luckycard_open_01, true);
    // From here OnClose refuses to close the page and the top bar is disabled, until
    // OnAnimationEnd restores both.
    backKeyOn = false;
    SetHud(eHUDState::DISABLE);
}

void UILuckyColor::OnAnimationEnd() {
    backKeyOn = true;
    SetHud(eHUDState::ONLY_BACK_BUTTON);
    UIRefs::SetShown(objResult, true);
    PlayResultAnimation(kAfterOpening);
}

// ---- the countdown ----

void UILuckyColor::SetPeriodTime(float seconds) {
    fRemainedTime = seconds;
    SetText(lbCountdown, UtilityFunc::ConvertToTimeDDHHMMSS(fRemainedTime));
    // An earlier countdown is stopped first; two running together would take off two seconds each
    // second.
    if (_period) {
        StopRoutine(_period);
    }
    _period = StartRoutine(CoPeriod());
}

engine::Routine UILuckyColor::CoPeriod() {
    while (true) {
        co_await engine::WaitForSeconds{1.0f};
        CalcPeriodTime();
    }
}

// Subtracts counted seconds and does not look at the clock. From 2.5 it goes to 1.5, 0.5 and -0.5,
// so the button appears on the third step; the label is held at 0 because the value itself goes
// below.
void UILuckyColor::CalcPeriodTime() {
    fRemainedTime -= 1.0f;
    SetText(lbCountdown, UtilityFunc::ConvertToTimeDDHHMMSS(std::max(fRemainedTime, 0.0f)));
    if (fRemainedTime <= 0.0f) {
        UIRefs::SetShown(btnReceive, true);
    }
}

void UILuckyColor::OnClickBlank() {
    engine::Log::Debug(kTag, "OnClickBlank");
}

// Calls the base class directly, so the backKeyOn test in OnClose does not apply here.
void UILuckyColor::OnClickCancelBtn() {
    UIPage::OnClose();
}

void UILuckyColor::OnClickOkBtn() {
    UIPage::OnClose();
}

void UILuckyColor::OnClose() {
    // Ignores a close while the card is opening.
    if (!backKeyOn) {
        return;
    }
    UIPage::OnClose();
}
