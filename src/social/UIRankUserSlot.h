#pragma once
// A row of a player ranking list: medal or rank text, nickname, points and profile thumbnail.
// A slot bound again to a row of the ranker it shows keeps the dressed thumbnail and redraws
// the rest.

#include <memory>
#include <string>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "ui/RankingCellData.h"
#include "ui/UIReuseScrollViewCell.h"
#include "ui/UserProfileCmp.h"

class UIRankUserSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Label> nameLbl;
    engine::Ref<engine::Label> pointLbl;
    engine::Ref<engine::Label> rankLbl;
    engine::Ref<UserProfileCmp> userProfileCmp;
    engine::Ref<engine::GameObject> rank_1st;
    engine::Ref<engine::GameObject> rank_2nd;
    engine::Ref<engine::GameObject> rank_3rd;

    std::shared_ptr<RankingCellData> rankingData;
    std::string user_id;

    int Index() const override { return rankingData ? rankingData->index : -1; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void Init();
    void SetRankingLbl(const RankingCellData& row);
    // Bound to the row's button: tells the live page which row was tapped.
    void OnClickBaseSlot();

private:
    void DrawTexts();
};
