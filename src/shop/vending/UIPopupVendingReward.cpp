/*
 * Shows the rewards of a vending pick card by card, then opens itself again in total mode for the
 * summary. StartShowRewardSequence marks new wear rewards, plays the cards and passes what is left
 * of the marked sets to that second opening. In total mode each opening shows one marked card,
 * pity rewards first, or the summary when both sets are empty. The routines run on UIManager and
 * work on a shared Steps object, so they do not depend on this popup staying alive while cards
 * replace it. The confirm action runs when the popup that showed the summary is destroyed.
 */
#include "shop/UIPopupVendingReward.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "shop/vending/VendingLogic.h"
#include "shop/vending/VendingRewardWidgets.h"
#include "tables/eUIPopup.h"
#include "ui/UIDesignCraftInfo.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kTag = "UIPopupVendingReward";

// Compares by reward id, whereas Take compares the object itself. If id 7 is drawn twice, only the
// first of the two enters a set, and only that one is taken out again.
bool HoldsId(const std::vector<UIPopupVendingReward::InfoPtr>& set, int id) {
    return std::any_of(set.begin(), set.end(),
                       [id](const auto& member) { return member && member->vendingRewardId == id; });
}

// Takes `reward` (this very object) out of the set; true when it was there.
bool Take(std::vector<UIPopupVendingReward::InfoPtr>& set,
          const UIPopupVendingReward::InfoPtr& reward) {
    const auto found = std::find(set.begin(), set.end(), reward);
    if (found == set.end()) {
        return false;
    }
    set.erase(found);
    return true;
}

// A card of the reward popup or the collection popup it passes through is up.
bool CardUp() {
    UIPopup* live = UIManager::Instance().GetCurrentPopupInstance<UIPopup>();
    if (live == nullptr) {
        return false;
    }
    const eUIPopup id = live->popupEnum();
    return id == eUIPopup::UIPopupCommonReward || id == eUIPopup::UIPopupCollectionEvent;
}

engine::Routine Wait(float seconds) {
    // The deadline is fixed on the engine's clock at the start and held by value in the condition.
    const double until = engine::Engine::Get().Time().time + seconds;
    co_await engine::WaitUntil{[until] { return engine::Engine::Get().Time().time >= until; }};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The steps

struct UIPopupVendingReward::Steps {
    TableManager::Vending vending;
    int pickCnt = 0;
    RewardList rewards;
    RewardSet pity;
    RewardSet fresh;
    IdSet marks;
    UIAction confirm;
    engine::Template fx;
    engine::Template card;
    // Set by the card's callbacks and cleared before each new card.
    bool cardDone = false;
    // Never cleared once set: it ends the whole card sequence, not just one card.
    bool skipped = false;
};

// Copies what the routines need out of the popup. The reward list and the sets are shared
// pointers, so an entry taken out by a routine is gone for other holders of the same set too.
std::shared_ptr<UIPopupVendingReward::Steps> UIPopupVendingReward::MakeSteps() {
    auto steps = std::make_shared<Steps>();
    steps->vending = vending.value_or(TableManager::Vending{});
    steps->pickCnt = pickCnt;
    steps->rewards = vRewards;
    steps->pity = pityEffectRewardSet;
    steps->fresh = newRewardSet;
    steps->marks = newmarkRewardSet;
    steps->confirm = confirmAction;
    steps->fx = fxPityReward;
    steps->card = pfPityReward;
    return steps;
}

void UIPopupVendingReward::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    if (param.size() < 4) {
        engine::Log::Error(kTag, "param is null or too short");
        return;
    }
    isTotal = UIParam::GetOr(param, 0, false);
    if (vendingTotalRewardComp) {
        vendingTotalRewardComp->Owner()->SetActive(false);
    }
    // Reads the sets from the parameters of this opening, even in total mode. Missing sets become
    // empty ones, because later code uses them without a null test.
    const auto sets = [this, &param] {
        pityEffectRewardSet = UIParam::GetOr<RewardSet>(param, 4, nullptr);
        newRewardSet = UIParam::GetOr<RewardSet>(param, 5, nullptr);
        newmarkRewardSet = UIParam::GetOr<IdSet>(param, 6, nullptr);
        if (!pityEffectRewardSet) {
            pityEffectRewardSet = std::make_shared<std::vector<InfoPtr>>();
        }
        if (!newRewardSet) {
            newRewardSet = std::make_shared<std::vector<InfoPtr>>();
        }
        if (!newmarkRewardSet) {
            newmarkRewardSet = std::make_shared<std::set<int>>();
        }
    };
    const ParameterArray* source = &param;
    // In total mode the machine, count, rewards and confirm action come from the parameters stored
    // for this popup in the history; without such an entry nothing can be shown.
    if (isTotal) {
        source = UIManager::Instance().GetPopupParamInHistory(eUIPopup::UIPopupVendingReward);
        if (source == nullptr) {
            engine::Log::Error(kTag, "no vending reward in the popup history");
            return;
        }
    }
    if (const auto* row = UIParam::Get<TableManager::Vending>(*source, 1)) {
        vending = *row;
    }
    pickCnt = UIParam::GetOr(*source, 2, 0);
    vRewards = UIParam::GetOr<RewardList>(*source, 3, nullptr);
    sets();
    if (source->size() > 7) {
        confirmAction = UIParam::GetOr<UIAction>(*source, 7, {});
    }
    if (isTotal) {
        // One flagged card per opening; the summary once none is left.
        if (pityEffectRewardSet->empty() && newRewardSet->empty()) {
            ShowTotalRewards();
        } else {
            UIManager::Instance().StartRoutine(ShowTotalRewardProcess(MakeSteps()));
        }
        return;
    }
    if (!vRewards || vRewards->empty() || !vending) {
        engine::Log::Error(kTag, "rewards is null or empty");
        return;
    }
    if (vendingTotalRewardComp) {
        vendingTotalRewardComp->Owner()->SetActive(false);
    }
    UIManager::Instance().StartRoutine(StartShowRewardSequence(MakeSteps()));
}

engine::Routine UIPopupVendingReward::StartShowRewardSequence(std::shared_ptr<Steps> steps) {
    // The ids keep duplicates: a reward drawn twice is passed on twice.
    std::vector<int> ids;
    for (const InfoPtr& reward : *steps->rewards) {
        ids.push_back(reward->vendingRewardId);
    }
    DataManager::Instance().ReceiveVendingReward(ids);
    // Pity rewards are collected first, and the next loop skips their ids, so a new pity reward is
    // not also listed as an ordinary new one. Both kinds enter the marks that the summary
    // receives.
    for (const InfoPtr& reward : *steps->rewards) {
        if (reward->WearInfo() != nullptr && !HoldsId(*steps->pity, reward->vendingRewardId) &&
            reward->IsNew() && VendingLogic::IsPityReward(steps->vending.id, reward->vendingRewardId)) {
            steps->pity->push_back(reward);
            steps->marks->insert(reward->vendingRewardId);
        }
    }
    for (const InfoPtr& reward : *steps->rewards) {
        if (reward->WearInfo() != nullptr && reward->IsNew() &&
            !HoldsId(*steps->fresh, reward->vendingRewardId) &&
            !HoldsId(*steps->pity, reward->vendingRewardId)) {
            steps->fresh->push_back(reward);
            steps->marks->insert(reward->vendingRewardId);
        }
    }
    for (const InfoPtr& reward : *steps->rewards) {
        // A reward leaves its set as its card comes up, so it is not shown a second time in total
        // mode. After a skip on the third of ten cards, marked rewards among the last seven are
        // still in the sets and get their own cards later.
        if (Take(*steps->pity, reward)) {
            co_await Task_ShowFx(steps, reward);
        }
        Take(*steps->fresh, reward);
        co_await Task_ShowReward(steps, reward, true);
        if (steps->skipped) {
            break;
        }
    }
    // The order must match the indexes SetData reads: the total flag at 0, the sets at 4 to 6, the
    // confirm action at 7.
    ParameterArray total = Utils::ToParameter(true, steps->vending, steps->pickCnt, steps->rewards,
                                              steps->pity, steps->fresh, steps->marks,
                                              steps->confirm);
    UIManager& ui = UIManager::Instance();
    // Comes before AddPopup because the total-mode SetData asks for this popup's stored parameters
    // and stops with an error if there are none.
    ui.AddPopupDic(eUIPopup::UIPopupVendingReward, total);
    ui.AddPopup(eUIPopup::UIPopupVendingReward, total, true);
}

engine::Routine UIPopupVendingReward::ShowTotalRewardProcess(std::shared_ptr<Steps> steps) {
    if (!steps->pity->empty()) {
        co_await CheckPityRewardFx(steps);
    } else if (!steps->fresh->empty()) {
        co_await CheckNewReward(steps);
    }
}

engine::Routine UIPopupVendingReward::CheckPityRewardFx(std::shared_ptr<Steps> steps) {
    const InfoPtr reward = steps->pity->front();
    // Removed before the first wait, so an opening that happens while the card is up already finds
    // the set shortened. The local pointer keeps the reward alive.
    steps->pity->erase(steps->pity->begin());
    co_await Task_ShowFx(steps, reward);
    co_await Task_ShowReward(steps, reward, false);
}

engine::Routine UIPopupVendingReward::CheckNewReward(std::shared_ptr<Steps> steps) {
    const InfoPtr reward = steps->fresh->front();
    steps->fresh->erase(steps->fresh->begin());
    co_await Task_ShowReward(steps, reward, false);
}

engine::Routine UIPopupVendingReward::Task_ShowFx(std::shared_ptr<Steps> steps, InfoPtr reward) {
    engine::GameObject* layer = engine::GameObject::Find(UIManager::kPopupLayer);
    // Without the popup layer only the effect is left out; the reward card still follows in the
    // caller.
    if (layer == nullptr) {
        co_return;
    }
    engine::Ref<engine::GameObject> fx(steps->fx.Instantiate(layer));
    // The effect plays alone first, then the pity card joins it, and both are removed together
    // after the second wait. The references are tested because the objects may be gone by then.
    co_await Wait(kPityFxSeconds);
    engine::Ref<engine::GameObject> card(steps->card.Instantiate(layer));
    if (card) {
        if (auto* info = card->GetComponentInChildren<UIDesignCraftInfo>()) {
            info->SetReformWearInfo(reward->WearInfo() != nullptr ? reward->WearInfo()->Id : 0);
        }
    }
    co_await Wait(kPityCardSeconds);
    if (card) {
        engine::Destroy(card.Get());
    }
    if (fx) {
        engine::Destroy(fx.Get());
    }
}

engine::Routine UIPopupVendingReward::Task_ShowReward(std::shared_ptr<Steps> steps, InfoPtr reward,
                                                      bool canSkip) {
    auto cards = std::make_shared<std::vector<RewardInfo>>();
    for (const RewardInfo& info : reward->RewardInfos()) {
        // The machine's mileage token gets no card: a reward of one costume and one token shows
        // just the costume.
        if (info.rewardType == eRewardType::Item && info.Id == steps->vending.mileage_id) {
            continue;
        }
        cards->push_back(info);
    }
    // A row of nothing but the mileage token has no card: the summary shows the token.
    if (cards->empty()) {
        co_return;
    }
    // Still true from the previous card, so without this reset the wait below would end at once.
    steps->cardDone = false;
    UIAction skip;
    if (canSkip) {
        skip = [steps] {
            // A skip must also finish the current card, or the routine would go on waiting for it.
            steps->skipped = true;
            steps->cardDone = true;
        };
    }
    UIManager::Instance().SetCommonRewardPopup(
        cards, "", [steps] { steps->cardDone = true; }, 0, std::move(skip), false);
    // Gives the card a frame to come up, since the wait also ends when no card is found. Its
    // condition can hold a plain pointer because the routine itself owns a share of the steps.
    co_await engine::NextFrame{};
    // The card ends by its buttons; a card taken away otherwise (the page left) ends it too.
    co_await engine::WaitUntil{[steps = steps.get()] { return steps->cardDone || !CardUp(); }};
}

void UIPopupVendingReward::ShowTotalRewards() {
    if (!vendingTotalRewardComp || !vending || !vRewards) {
        return;
    }
    vendingTotalRewardComp->Owner()->SetActive(true);
    std::vector<TableManager::VendingReward> rows;
    for (const InfoPtr& reward : *vRewards) {
        // Rewards without a table row are left out of the summary.
        if (const TableManager::VendingReward* row = reward->VendingReward()) {
            rows.push_back(*row);
        }
    }
    vendingTotalRewardComp->Set(*vending, pickCnt, rows, *newmarkRewardSet, confirmAction);
    // Tells OnDestroying that this instance reached the summary.
    showedSummary_ = true;
}

void UIPopupVendingReward::OnClickDone() {
    OnClose();
}

void UIPopupVendingReward::OnDestroying() {
    UIPopup::OnDestroying();
    // Instances that showed only cards also hold the confirm action; the flag keeps them from
    // running it before the summary has been seen.
    if (showedSummary_ && confirmAction) {
        confirmAction();
    }
}
