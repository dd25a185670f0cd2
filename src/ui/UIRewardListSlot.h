#pragma once
// The cells of the reward-list popup and their data: a ranking or tier row (kind 0: the index of a
// fashion-week ranking-reward row; kind 1: a fashion-academy tier value), one of the player's
// diary rewards (drawn and claimed by the diary's own row, DiaryLikeRewardSlot), or a club
// attendance reward of a mood level (drawn by the club's own row, UIClubRewardSlot). The cell
// shows the row's number and the first thing its reward bundle grants.

#include <memory>

#include "core/IReuseCellData.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/ServerDiaryRewardData.h"
#include "ui/UIReuseScrollViewCell.h"

class RankRewardCellData : public ItemCellData {
public:
    RankRewardCellData(int kindOf, int valueOf) : kind(kindOf), value(valueOf) {}
    int kind = 0;
    int value = 0;
};

class DiaryLikeRewardItemCellData : public ItemCellData {
public:
    explicit DiaryLikeRewardItemCellData(ServerDiaryRewardData entryOf) : diaryRewardData(entryOf) {}
    ServerDiaryRewardData diaryRewardData;
};

class ClubRewardCellData : public ItemCellData {
public:
    ClubRewardCellData(int mood, int reward) : moodLevel(mood), rewardId(reward) {}
    int moodLevel = 0;
    int rewardId = 0;
};

class UIRewardListSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Label> lbValue;
    engine::Ref<engine::Texture> texReward;
    engine::Ref<engine::Label> lbCount;

    int Index() const override { return data_ ? data_->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;

    // The reward bundle the shown row grants; 0 for none.
    int RewardId() const { return rewardId_; }

private:
    std::shared_ptr<IReuseCellData> data_;
    int rewardId_ = 0;
};
