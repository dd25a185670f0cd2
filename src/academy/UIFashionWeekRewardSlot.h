#pragma once
// The row of the reward-list popup for the competitions' rank rewards: a fashion-week ranking
// row (kind 0, the row's index in the ranking-reward table) or a fashion-academy tier-map row
// (kind 1, its id), with the rank, percentile band or tier it names and its rewards.
//
// Template: "UI/Components/UIFashionWeekRewardSlot" (AcademyTemplates).

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"
#include "ui/UIRewardListSlot.h"

class UIFashionWeekRewardSlot : public UIReuseScrollViewCell {
public:
    // The reward list's own cell data: kind (0 fashion week, 1 academy) and value.
    using CellData = RankRewardCellData;
    enum class eRankIcon { first = 0, second, third, fourthToTenth, eleventhToTwentieth, other };
    enum class eTierIcon { fourthToTenth = 0, eleventhToTwentieth, other };

    engine::Ref<engine::GameObject> objTopRankFrame;
    engine::Ref<engine::GameObject> objNormalRankFrame;
    std::array<engine::Ref<engine::GameObject>, 6> rankIcons;
    std::array<engine::Ref<engine::GameObject>, 3> tierIcons;
    engine::Ref<engine::Texture> texOtherTier;
    std::vector<engine::Ref<engine::Label>> rankLabels;
    engine::Ref<UIReuseGrid> rewardGrid;
    int rewardId = 0;

    int Index() const override { return data_ ? data_->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void Init();

private:
    void InitFashionWeek();
    void InitFashionAcademy();
    void ShowRewards();
    void ShowRankIcon(std::optional<eRankIcon> icon);
    void SetRankLabels(const std::string& text);

    std::shared_ptr<CellData> data_;
};
