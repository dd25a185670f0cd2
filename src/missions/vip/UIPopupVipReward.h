#pragma once
// The reward popup of three features (eUIPopup UIPopupVipReward): the rewards of every VIP level
// just gained, the first fashion-academy tier-up reward, and a brand-ambassador season's ranking
// reward. Closing it after VIP levels shows the goods the level-up brought in the common reward
// popup; after the ambassador season it lets the lobby's entry queue go on.
//
// Parameters: [0] the state (ePopupState); VipReward: [1] the level-up popup's parameters;
// TierUpReward: [1] the new tier (int); AmbassadorSeasonReward: [1] the ranking, [2] the season,
// [3] the brand (ints). A level, reward row or season row the tables lack is logged and adds no
// cells.
//
// Template: "UI/Popup/UIPopupVipReward" (VipTemplates).

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "player/RewardInfo.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"

class UIPopupVipReward : public UIPopup {
public:
    enum class ePopupState { VipReward = 0, TierUpReward = 1, AmbassadorSeasonReward = 2 };
    // Rankings from this one on share its reward rows.
    static constexpr int kLastRankingRow = 11;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbRewardTitle;
    engine::Ref<engine::Label> lbConfirm;
    engine::Ref<UIReuseGrid> reuseGrid;

    ePopupState state = ePopupState::VipReward;
    // The goods shown on closing (VipReward).
    RewardInfoList rewardList;

    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    void OnClickConfirm() override { OnClose(); }

private:
    void AddCell(std::shared_ptr<class CommonWearCompactCellData> cell);
    void SetVipReward(const ParameterArray& levelUp);
    void SetTierUpReward(int tier);
    void SetAmbassadorSeasonReward(int ranking, int season, int brand);
};
