/*
 * Draws one reward cell of a reusable list and opens the item's detail popup when it is tapped.
 * UpdateData receives the cell's data and passes control to Init, which copies the index, type and
 * count into the slot and redraws its parts; OnClickBaseSlot later reads those copies.
 * BuildTemplate creates the widgets that Init fills.
 */
#include "story/UIStageRewardItemSlot.h"

#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"
#include "ui/UITemplateKit.h"

namespace {

using UIRefs::SetShown;

// The label inside a badge or the count box.
void SetInnerText(const engine::Ref<engine::GameObject>& holder, const std::string& text) {
    // An empty handle or a holder without a label is skipped, so a badge may exist without text.
    if (engine::GameObject* live = holder.Get()) {
        if (auto* label = live->GetComponentInChildren<engine::Label>(true)) {
            label->SetText(text);
        }
    }
}

}  // namespace

void UIStageRewardItemSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // Null data or data of another cell type makes the cast yield null; Init is then skipped and
    // the slot keeps what it last showed.
    itemCellData = std::dynamic_pointer_cast<StageRewardItemCellData>(cellData);
    if (itemCellData) {
        Init();
    }
}

// The slot may have shown another reward before, so each badge is set in both directions: shown
// when it applies and hidden when it does not.
void UIStageRewardItemSlot::Init() {
    const StageRewardItemCellData& data = *itemCellData;
    slotIdx = data.idx;
    rewardType = static_cast<eRewardType>(data.rewardType);
    count = data.itemCount;
    if (Name) {
        Name->SetText(data.itemName);
    }
    if (engine::Texture* icon = Icon.Get()) {
        icon->SetImage(data.itemIcon);
        icon->MakePixelPerfect();
    }
    // Hidden up front because only the first-reward branch below can show it again.
    SetShown(GetObject, false);
    const TableManager& tables = TableManager::Instance();
    if (data.isFirstReward) {
        SetShown(FirstReward, true);
        SetInnerText(FirstReward, tables.GetString("stage_3star_reward"));
        const DataManager& owned = DataManager::Instance();
        // Wear counts as held when the player owns it, an item when at least one is in stock; for
        // other reward types the mark stays hidden.
        const bool held = (rewardType == eRewardType::Wear && owned.IsHaveUserItem(eUserItemType::wear, slotIdx)) ||
                          (rewardType == eRewardType::Item && owned.GetHaveItemCount(slotIdx) > 0);
        SetShown(GetObject, held);
    } else {
        SetShown(FirstReward, false);
    }
    SetShown(Star3Reward, data.isStar3Reward);
    if (data.isStar3Reward) {
        SetInnerText(Star3Reward, tables.GetString("common_reward"));
    }
    // A count of 0 or less hides the box, and its old text is left unchanged.
    SetShown(Count, count >= 1);
    if (count >= 1) {
        SetInnerText(Count, TextFormat::ToString(count, "N0"));
    }
}

// Uses the values Init stored, so the popup describes the reward currently drawn.
void UIStageRewardItemSlot::OnClickBaseSlot() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonItemDetail,
                                   Utils::ToParameter(slotIdx, rewardType, count), false);
}

engine::GameObject* UIStageRewardItemSlot::BuildTemplate(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    const engine::Vec2 size{150.0f, 170.0f};
    engine::GameObject* root = kit::BeginRoot("UIStageRewardItemSlot", parent);
    root->GetTransform().size = size;
    auto* slot = root->AddComponent<UIStageRewardItemSlot>();
    // The tap area is 6 units smaller than the cell each way: 144 by 164 inside 150 by 170.
    CustomButton* tap = kit::Button("btnSlot", root, {}, {size.x - 6.0f, size.y - 6.0f});
    kit::Bind(tap, slot, &UIStageRewardItemSlot::OnClickBaseSlot);
    slot->Icon = kit::Texture("Icon", root, {0.0f, 20.0f}, {96.0f, 96.0f});
    slot->Icon->SetDepth(2);
    slot->Name = kit::Label("Name", root, {0.0f, -50.0f}, {140.0f, 26.0f}, 16);
    slot->Name->SetDepth(2);
    slot->Count = kit::Object("Count", root, {46.0f, -20.0f});
    // The label is a child of the holder because SetInnerText searches there; the two badges below
    // follow the same pattern.
    kit::Label("lbCount", slot->Count.Get(), {}, {56.0f, 24.0f}, 16)->SetDepth(3);
    const engine::Color gold{0.98f, 0.8f, 0.35f, 1.0f};
    slot->FirstReward = kit::Sprite("FirstReward", root, {-30.0f, 70.0f}, {84.0f, 24.0f}, gold)->Owner();
    kit::Label("lbFirst", slot->FirstReward.Get(), {}, {80.0f, 22.0f}, 12)->SetDepth(3);
    slot->Star3Reward = kit::Sprite("Star3Reward", root, {30.0f, 70.0f}, {84.0f, 24.0f},
                                    engine::Color{0.92f, 0.35f, 0.52f, 1.0f})->Owner();
    kit::Label("lbStar3", slot->Star3Reward.Get(), {}, {80.0f, 22.0f}, 12)->SetDepth(3);
    slot->GetObject = kit::Sprite("GetObject", root, {50.0f, 50.0f}, {26.0f, 26.0f},
                                  engine::Color{0.4f, 0.7f, 0.4f, 1.0f})->Owner();
    return kit::Finish(root);
}
