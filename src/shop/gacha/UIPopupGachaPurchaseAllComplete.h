#pragma once
// The ten-draw result (eUIPopup 15): the draw's copies revealed cell by cell, a new wear shown on
// its own for a moment as it appears, then the mileage gained, a won raffle ticket, and the same
// draw again. The draw's wears are stored when the answer arrives (GachaCtrl), so the reveal only
// shows them. The back key stays off until the reveal is complete.
//
// Template: "UI/Popup/UIPopupGachaPurchaseAllComplete" with ten "GachaRewardItemSlot" cells
// (ShopTemplates).

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/texture.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "ui/UIBase.h"
#include "ui/UIPopup.h"

class GachaRewardItemSlot : public UIBase {
public:
    engine::Ref<engine::Label> itemname;
    engine::Ref<engine::Label> count;
    engine::Ref<engine::Texture> itemimg;
    engine::Ref<engine::GameObject> starGrid;
    engine::Ref<engine::GameObject> Fxpivot;
    engine::Ref<engine::GameObject> objStar5;
    engine::Ref<engine::GameObject> objStar6;
    engine::Ref<engine::GameObject> objStar7;
    engine::Ref<engine::GameObject> objNewMark;
    engine::Ref<engine::Panel> panelSlot;

    void SetWearData(bool isShow, int wearId, int number, bool isNew);
    void SetItemData(bool isShow, int itemId, int number);
    // Swells the cell and back (0.3 s each), then runs the callback.
    void SetAnimation(std::function<void()> callback);
    void SetRarityStar(int rank);
    void MakeFx();

private:
    void Hide();
};

class UIPopupGachaPurchaseAllComplete : public UIPopup {
public:
    static constexpr float kNewWearPause = 0.5f;

    engine::Ref<engine::Label> uiTitleLabel;
    engine::Ref<engine::Label> uiOkeLabel;
    engine::Ref<engine::Label> uireGachaLabel;
    engine::Ref<engine::Label> RePickprice;
    engine::Ref<engine::Label> lbHasMileage;
    engine::Ref<engine::Label> lbGainMileage;
    engine::Ref<engine::Label> lbHasMileageCount;
    engine::Ref<engine::Label> lbGainMileageCount;
    engine::Ref<engine::Texture> priceTexture;
    engine::Ref<engine::Texture> texMileage;
    std::vector<engine::Ref<GachaRewardItemSlot>> ProductResultList;
    std::vector<engine::Ref<engine::GameObject>> bottomButtons;
    engine::Ref<engine::GameObject> bottomAni;

    int index = 0;
    TableManager::LuckyShopData luckyShopData;
    std::vector<RewardInfo> rewards;
    std::vector<int> newWears;
    std::vector<RewardInfo> realRewards;

    void OnAwake() override;
    // [ten-draw row, rewards, new wear ids, reveal index].
    void SetData(const ParameterArray& param) override;
    void NextWearPop();
    void OnClickedReGacha10();

    // Copies beyond the cells cannot be shown, so they cannot hold the reveal back.
    int RevealCount() const {
        return static_cast<int>(std::min(realRewards.size(), ProductResultList.size()));
    }
    bool IsRevealComplete() const { return index >= RevealCount(); }

private:
    bool IsWearDraw() const { return luckyShopData.ticket_type == 1; }
    bool IsFirstCopyOfNewWear(size_t copy) const;
    void ShowComplete();
    void SetRePickPrice();
};
