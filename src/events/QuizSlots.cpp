/*
 * Puts data into the quiz's answer slots, goal cells, reward icons and priced popup. A goal cell
 * goes from UpdateData to Draw, which creates MiniRewardItemSlot objects for its rewards and hands
 * them their numbers through SetData. The popup's SetData stores two callbacks, and the way the
 * popup is closed decides which of them runs.
 */
#include "events/QuizSlots.h"

#include <vector>

#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/eWealthType.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetText;

}  // namespace

// ---- an answer ----

void QuizAnswerSlot::OnAwake() {
    UIRefs::SetShown(objScore, false);
}

void QuizAnswerSlot::SetAnswerData(const std::string& text) {
    SetText(lbAnswer, text);
    SetText(lbAnswerOn, text);
}

void QuizAnswerSlot::SetAnswerData(int rank) {
    if (starGrid) {
        starGrid->Set(rank);
    }
}

void QuizAnswerSlot::SetUI(bool isRankAnswer) {
    if (lbAnswer) {
        lbAnswer->Owner()->SetActive(!isRankAnswer);
    }
    if (lbAnswerOn) {
        lbAnswerOn->Owner()->SetActive(!isRankAnswer);
    }
    if (starGrid) {
        starGrid->Owner()->SetActive(isRankAnswer);
    }
}

// Deselecting also hides the score badge, while selecting leaves it as it was; a score that is to
// be seen therefore has to come from ShowScore after the last SlotActive(false).
void QuizAnswerSlot::SlotActive(bool isActive) {
    UIRefs::SetShown(objSelect, isActive);
    if (!isActive) {
        UIRefs::SetShown(objScore, false);
    }
    if (sprSelect) {
        // The sprite's present alpha replaces the 1.0 of either tint, so a sprite at alpha 0.5
        // stays at 0.5 whether it is selected or not.
        const float alpha = sprSelect->GetColor().a;
        engine::Color tint = isActive ? kActiveTint : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
        tint.a = alpha;
        sprSelect->SetColor(tint);
    }
}

void QuizAnswerSlot::ShowScore(int score) {
    UIRefs::SetShown(objScore, true);
    SetText(lbScore, TextFormat::Format("+{0}", {score}));
}

// ---- a goal reward cell ----

void EventQuizRewardSlot::UpdateData(const std::shared_ptr<IReuseCellData>& data) {
    cellData = std::dynamic_pointer_cast<Cell>(data);
    if (!cellData || cellData->Index() == _drawnIndex) {
        return;
    }
    _drawnIndex = cellData->Index();
    Draw();
}

void EventQuizRewardSlot::Draw() {
    UIRefs::SetShown(objReached, cellData->hasReward);
    SetText(lbPoint, std::to_string(cellData->requirePoint));
    SetText(lbPointCaption, Text("quiz_reward_subtitle"));
    engine::GameObject* holder = rewardHolder.Get();
    if (holder == nullptr) {
        return;
    }
    // Detaching comes before Destroy because the loop counts children; a child still attached
    // while awaiting destruction would keep the count above zero for ever.
    while (holder->ChildCount() > 0) {
        engine::GameObject* child = holder->Child(holder->ChildCount() - 1);
        child->SetParent(nullptr);
        engine::Destroy(child);
    }
    for (const RewardInfo& reward : RewardInfo::CreateRewardList(cellData->rewardId)) {
        engine::GameObject* made = engine::Templates::Instantiate(MiniRewardItemSlot::kTemplate, holder);
        if (made == nullptr) {
            continue;
        }
        if (auto* slot = made->GetComponent<MiniRewardItemSlot>()) {
            slot->SetData(reward.rewardType, reward.Count, reward.Id);
        }
    }
    // Layout waits until the new icons hang under the holder, so that they are placed together in
    // one pass.
    if (rewardGrid) {
        rewardGrid->Reposition();
    }
}

// ---- a reward icon ----

void MiniRewardItemSlot::SetData(eRewardType rewardType, int count, int id) {
    SetText(lbCount, std::to_string(count));
    const RewardInfo reward(rewardType, count, id, false);
    const RewardInfo::UIData shown = RewardInfo::GetRewardUIData(&reward, eIconSize::icon);
    if (texIcon) {
        texIcon->SetImage(shown.texture);
    }
}

// ---- the priced confirmation ----

void UIPopupEventQuizNextQuestion::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    SetText(lbTitle, UIParam::Text(param, 0));
    SetText(lbDesc, UIParam::Text(param, 1));
    const auto wealth = static_cast<eWealthType>(UIParam::GetOr<int>(param, 2, 0));
    if (texCurrency) {
        texCurrency->Owner()->SetActive(wealth != eWealthType::none);
        if (wealth != eWealthType::none) {
            texCurrency->SetImage(ResourceManager::Instance().GetWealthIcon(wealth, eIconSize::icon));
        }
    }
    SetText(lbPrice, TextFormat::Format("{0:N0}", {UIParam::GetOr<int>(param, 3, 0)}));
    SetText(lbConfirm, Text("quiz_start"));
    SetText(lbCancel, Text("common_cancel"));
    _confirm = UIParam::GetOr<UIAction>(param, 4, {});
    _cancel = UIParam::GetOr<UIAction>(param, 5, {});
}

void UIPopupEventQuizNextQuestion::OnClickConfirm() {
    // The copy keeps the callback alive while it runs, even if it gives this popup new parameters.
    // It runs before the base close.
    const UIAction confirm = _confirm;
    // The cancel action belongs to a close without confirming.
    _cancel = {};
    if (confirm) {
        confirm();
    }
    UIPopup::OnClose();
}

// Closing comes first here and the cancel action runs after it. The action is copied beforehand,
// so nothing is read from the popup once the base close has run.
void UIPopupEventQuizNextQuestion::OnClose() {
    const UIAction cancel = _cancel;
    UIPopup::OnClose();
    if (cancel) {
        cancel();
    }
}
