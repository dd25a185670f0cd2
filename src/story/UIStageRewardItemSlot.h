#pragma once
// A cell of a recycling list that shows one stage reward: its picture, name and count, the badge
// of a first-clear reward (with an owned mark for a wear or item already held) or of a
// three-crown reward. A tap opens the reward's detail.

#include <memory>
#include <string>

#include "core/IReuseCellData.h"
#include "core/eRewardType.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "ui/UIReuseScrollViewCell.h"

class StageRewardItemCellData : public ItemCellData {
public:
    int idx = 0;  // the reward's id
    int rewardType = 0;  // an eRewardType
    bool isFirstReward = false;
    bool isStar3Reward = false;
    std::string itemName;
    std::shared_ptr<const engine::TextureAsset> itemIcon;
    int itemCount = 0;
};

class UIStageRewardItemSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Label> Name;
    engine::Ref<engine::GameObject> Count;  // holds the count label
    engine::Ref<engine::Texture> Icon;
    engine::Ref<engine::GameObject> FirstReward;  // each badge holds its label
    engine::Ref<engine::GameObject> Star3Reward;
    engine::Ref<engine::GameObject> GetObject;  // the owned mark
    std::shared_ptr<StageRewardItemCellData> itemCellData;
    int slotIdx = 0;
    eRewardType rewardType = eRewardType::none;
    int count = 0;

    int Index() const override { return itemCellData ? itemCellData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void Init();
    void OnClickBaseSlot();

    static constexpr const char* kTemplate = "UI/Components/UIStageRewardItemSlot";
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};
