#pragma once
// The shared priced wear cell of the shop, the exchange shops and the design hub: one wear (or
// item) on sale or to be made, with its icon, name, stars, price or material costs and marks for
// what the player already has. Its data's state names the table row it reads (by `dataID`).
//
// Prices are grouped whole numbers, #555555 when the player can make or afford it, pure red
// otherwise. When the cell is made its optional pieces are hidden. Every piece is optional.
// Main thread only.

#include <memory>

#include "engine/math.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "ui/CommonAttribute.h"
#include "ui/CommonWearCellData.h"
#include "ui/StarGridCtrl.h"
#include "ui/UIReuseScrollViewCell.h"

class CommonWearSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::Label> lbName;
    engine::Ref<StarGridCtrl> starGrid;
    // The single price.
    engine::Ref<engine::GameObject> objPrice;
    engine::Ref<engine::Texture> texPriceIcon;
    engine::Ref<engine::Label> lbPrice;
    engine::Ref<engine::GameObject> objDollar;
    // The dual price; the second half can be hidden.
    engine::Ref<engine::GameObject> objDualPrice;
    engine::Ref<engine::Texture> texPriceIcon1;
    engine::Ref<engine::Label> lbPrice1;
    engine::Ref<engine::GameObject> objSecondPrice;
    engine::Ref<engine::Texture> texPriceIcon2;
    engine::Ref<engine::Label> lbPrice2;
    engine::Ref<engine::GameObject> objHeld;
    engine::Ref<engine::GameObject> objHeldCount;
    engine::Ref<engine::Label> lbHeldCount;
    engine::Ref<engine::GameObject> objHaveDesign;
    engine::Ref<engine::Label> lbHaveDesign;
    engine::Ref<engine::GameObject> objHaveWear;
    engine::Ref<engine::Label> lbHaveWear;
    engine::Ref<engine::GameObject> objDesignPaper;
    engine::Ref<engine::GameObject> objDesignMakeFx;
    engine::Ref<engine::GameObject> objSoulMakeFx;
    engine::Ref<engine::GameObject> objNotOwned;
    engine::Ref<engine::GameObject> objNew;
    engine::Ref<engine::GameObject> objCrown;
    engine::Ref<CommonAttribute> attribute1;
    engine::Ref<CommonAttribute> attribute2;
    engine::Ref<engine::GameObject> objInactive;
    engine::Ref<engine::Label> lbInactive;

    static constexpr engine::Color kAffordable{0x55 / 255.0f, 0x55 / 255.0f, 0x55 / 255.0f, 1.0f};
    static constexpr engine::Color kUnaffordable{1.0f, 0.0f, 0.0f, 1.0f};

    int Index() const override { return data_ ? data_->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void Init();

    void OnClickSlot();
    void OnPressSlot();
    void OnReleaseSlot();
    void OnDragStartSlot();
    void OnDragEndSlot();

    void SetWearIconNameRank(int wearID);
    void SetStar(int rank);

    const std::shared_ptr<CommonWearCellData>& Data() const { return data_; }

protected:
    void Awake() override;

private:
    void SetCount();
    void SinglePrice(std::shared_ptr<const engine::TextureAsset> icon, int price, bool dark);
    void MakeEffect(bool design, bool on);
    void FillShop(bool exhibition);
    void FillReform();
    void FillClubExchange();
    void FillClubCraft();
    void FillTheatreSewing();
    void FillReward(int rewardId, bool forExchange);

    std::shared_ptr<CommonWearCellData> data_;
};
