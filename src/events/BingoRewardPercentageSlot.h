#pragma once
// The reward-chance cell: one reward with its chance. Two kinds: a bingo reward (a reward-table
// row, its chance as a whole percentage with a low- or normal-rate mark) and a lucky-draw wear
// (its chance with up to two decimals, or "already gained" once the wear has left the draw).
//
// Template: "UI/Components/BingoRewardPercentageSlot" (events/EventTemplates.h; the shops' gacha
// lists use it too).

#include <memory>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "ui/BingoRewardPercentageSlotData.h"
#include "ui/UIReuseScrollViewCell.h"

class BingoRewardPercentageSlot : public UIReuseScrollViewCell {
public:
    static constexpr float kIconWidth = 174.0f;

    engine::Ref<engine::Label> rewardCntLabel;
    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Label> probLabel;
    engine::Ref<engine::Texture> rewardIconTexture;
    engine::Ref<engine::GameObject> lowRateObj;
    engine::Ref<engine::GameObject> normalRateObj;
    std::shared_ptr<BingoRewardPercentageSlotData> slotData;

    void UpdateData(const std::shared_ptr<IReuseCellData>& CellData) override;
    void InitData();
    void SetReward(int rewardID);

    // `prob` hundredths of a percent as the lucky-draw cell writes it: at most two decimals,
    // without trailing zeros ("33.33", "25", "0.5").
    static std::string LuckyShopPercent(int prob);
};
