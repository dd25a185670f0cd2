#pragma once
// The temple girl's information popups: her force at every likeability level
// (UIPopupSkillInfo, eUIPopup 42) and the rewards of the likeability levels
// (UIPopupLikeabilityReward, eUIPopup 40), with their list cells.
//
// Templates: "UI/Popup/UIPopupSkillInfo", "UI/Popup/UIPopupLikeabilityReward",
// "UI/Components/GirlTempleSkillInfoSlot", "UI/Components/LikeRewardSlot" (GrowthTemplates).

#include <memory>

#include "core/IReuseCellData.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class GirlTempleSkillInfoCellData : public ItemCellData {
public:
    TableManager::GirlTempleForceData girlTempleForceData;
    const TableManager::GirlTempleClientData* girl = nullptr;
};

class GirlTempleSkillInfoSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Label> skilllevellabel, skillinfotitlelabel, skilldesclabel;
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    int Index() const override { return data_ ? data_->Index() : 0; }

private:
    std::shared_ptr<GirlTempleSkillInfoCellData> data_;
};

// param: [girl id].
class UIPopupSkillInfo : public UIPopup {
public:
    engine::Ref<engine::Label> titlelabel, skilnamelabel, skildesclabel;
    engine::Ref<engine::Texture> skiltexture;
    engine::Ref<UIReuseGrid> reuseGrid;
    const TableManager::GirlTempleClientData* currentData = nullptr;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
};

struct LikeRewardData {
    int level = 0;
    int required_exp = 0;
    int total_exp = 0;
    int force_level = 0;
    int reward_id = 0;
};

class LikeRewardCellData : public ItemCellData {
public:
    LikeRewardData likeRewardData;
};

class LikeRewardSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Texture> RewardImg;
    engine::Ref<engine::Label> rewardcountlabel, rewardgetconditionlabel, rewardgetconditiondesclabel;
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    int Index() const override { return data_ ? data_->Index() : 0; }
    // The picture and count of a reward row: its first non-zero kind.
    void SetRewardImg(const TableManager::RewardData& row);

private:
    std::shared_ptr<LikeRewardCellData> data_;
};

class UIPopupLikeabilityReward : public UIPopup {
public:
    engine::Ref<engine::Label> titlelabel, lbConfirmBtn;
    engine::Ref<UIReuseGrid> reuseGrid;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
};
