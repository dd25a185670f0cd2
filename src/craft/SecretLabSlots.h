/*
 * Declares cells that are bound first and used afterwards: UpdateData or Init stores the table
 * data, and the getters and tap handlers read what was stored. A study row receives its data from
 * the reusable scroll list, while a potion slot is set up directly with a currency. Until binding
 * succeeds, the stored data is empty and taps have no effect.
 */
#pragma once
// The secret lab's cells: a study row (a recipe's reward, up to four materials with owned and
// needed amounts, a countdown for a period recipe, and its study button) with its material
// cells, and the potion tab's material slot of one currency.

#include <array>
#include <memory>
#include <optional>

#include "core/IReuseCellData.h"
#include "core/eWealthType.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/UIReuseScrollViewCell.h"

class LoveStudyMatSlot : public engine::Component {
public:
    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbNeedCount;
    engine::Ref<engine::Label> lbHasCount;

    void Set(const TableManager::SecretLabMaterial& material);
};

class LoveStudyListSlot : public UIReuseScrollViewCell {
public:
    // Holds the recipe by value, so the row does not depend on the table's storage while it is
    // bound.
    class Cell : public ItemCellData {
    public:
        TableManager::SecretLabRecipe recipeData;
    };

    // Fixes the size of matSlots and is also the limit UpdateData checks a material group against.
    static constexpr int MATERIAL_COUNT_MAX = 4;

    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbCount;
    engine::Ref<engine::Label> lbStudyBtn;
    engine::Ref<engine::GameObject> objRemainTime;
    engine::Ref<engine::Label> lbRemainTime;
    engine::Ref<engine::GameObject> gridMatSlots;
    // Slot i shows material i of the group; a reference that yields null is skipped.
    std::array<engine::Ref<LoveStudyMatSlot>, MATERIAL_COUNT_MAX> matSlots;

    int Index() const override { return data_ ? data_->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClickedStudy();
    const std::shared_ptr<Cell>& Data() const { return data_; }

protected:
    void Update() override;

private:
    std::shared_ptr<Cell> data_;
};

class SecretLabPotionMaterialSlot : public engine::Component {
public:
    engine::Ref<engine::Texture> texItem;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbPutCost;
    engine::Ref<engine::Label> lbTotalCost;

    // Call before the other methods: it picks the potion row and resets the make count when one is
    // found.
    void Init(eWealthType currency);
    int GetTotalCoin() const;
    void OnClickedSlot();

    eWealthType wealthType() const { return wealthType_; }
    const std::optional<TableManager::SecretLabPotion>& data() const { return data_; }
    int makeCount() const { return makeCount_; }
    void SetMakeCount(int value);
    bool canPut() const { return canPut_; }

private:
    eWealthType wealthType_ = eWealthType::none;
    // Empty when no potion row exists for the currency; the totals then come out as 0.
    std::optional<TableManager::SecretLabPotion> data_;
    int makeCount_ = 0;
    // Whether one unit was affordable when Init last ran, independent of makeCount_.
    bool canPut_ = false;
};
