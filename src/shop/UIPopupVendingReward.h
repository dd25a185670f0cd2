#pragma once
// The vending machine's reward popup (eUIPopup 181): after a pick's cut scene it grants the won
// rewards and shows them, one reward card (the common reward popup) per reward in the server's
// order, the pity effect before every pity wear not owned before the pick, a skip button on the
// cards; then, re-opened from the page's popup history in its total mode, the flagged cards the
// skip passed over (pity wears first, then new wears, one per opening, without a skip) and the
// summary (UIVendingTotalRewardComp) with the new marks, the mileage and the pick again.
//
// Parameters, eight: [isTotal, the Vending row, the pick count, the rewards (RewardList), the
// pity-effect set, the new-reward set (RewardSet each), the new-mark ids (IdSet), the confirm
// action (UIAction)]. The list and the sets are shared: every opening of one pick's popup, and
// the sequence running on after its view was replaced by a card, work on the same objects. The
// confirm action is the pick's own, guarded to run once (UIManager::SetVendingRewardPopup), however often the summary
// is re-created from the history.
//
// The sequence runs on the UI manager, not on the popup's object: a card replaces the popup's
// view, and the sequence must go on without touching it.

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/templates.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"
#include "ui/VendingRewardInfo.h"

class UIVendingTotalRewardComp;

class UIPopupVendingReward : public UIPopup {
public:
    // One won reward: a row of the vending reward table, by its id.
    using VendingRewardInfo = ::VendingRewardInfo;
    using InfoPtr = std::shared_ptr<VendingRewardInfo>;
    using RewardList = std::shared_ptr<std::vector<InfoPtr>>;
    // Filled in reward order and only shrunk afterwards; members by identity.
    using RewardSet = std::shared_ptr<std::vector<InfoPtr>>;
    using IdSet = std::shared_ptr<std::set<int>>;

    static constexpr float kPityFxSeconds = 2.1f;
    static constexpr float kPityCardSeconds = 1.5f;

    engine::Template fxPityReward;
    engine::Template pfPityReward;
    engine::Ref<UIVendingTotalRewardComp> vendingTotalRewardComp;

    std::optional<TableManager::Vending> vending;
    RewardList vRewards;
    RewardSet pityEffectRewardSet;
    RewardSet newRewardSet;
    IdSet newmarkRewardSet;
    UIAction confirmAction;
    bool isTotal = false;
    int pickCnt = 0;

    // The sequence mode's eight parameters for a pick; the confirm runs at most once.

    void SetData(const ParameterArray& param) override;
    void OnDestroying() override;
    void OnClickDone();

    // Whether this opening showed the summary.
    bool ShowedSummary() const { return showedSummary_; }

private:
    // What the running steps share with the popup: the popup's view may go while they run.
    struct Steps;

    static engine::Routine StartShowRewardSequence(std::shared_ptr<Steps> steps);
    static engine::Routine ShowTotalRewardProcess(std::shared_ptr<Steps> steps);
    static engine::Routine CheckPityRewardFx(std::shared_ptr<Steps> steps);
    static engine::Routine CheckNewReward(std::shared_ptr<Steps> steps);
    static engine::Routine Task_ShowFx(std::shared_ptr<Steps> steps, InfoPtr reward);
    // Leaves steps->skipped set when the card ended by its skip button.
    static engine::Routine Task_ShowReward(std::shared_ptr<Steps> steps, InfoPtr reward,
                                           bool canSkip);
    void ShowTotalRewards();
    std::shared_ptr<Steps> MakeSteps();

    bool showedSummary_ = false;
};
