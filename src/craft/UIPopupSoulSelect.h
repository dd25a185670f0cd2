#pragma once
// The exchange and material-input popup (eUIPopup UIPopupSoulSelect), one count of one material
// put in: soul or desire items exchanged for their exchange item, one material given to the
// club's design development, or a currency put into the secret lab's potion (which only tells the
// design page the count).
//
// The club delivery's count runs from 1 to the smaller of what the player can pay and what the
// development still needs; with nothing left to give the confirm is disabled, and the count is
// checked against the holdings again before anything is sent.

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/CraftMaterialCtrl.h"
#include "ui/MannequinBox.h"
#include "ui/UICountController.h"
#include "ui/UIPopup.h"

class UIPopupSoulSelect : public UIPopup {
public:
    enum class eType { soul = 0, desire = 1, clubDesign = 2, secretLabPotion = 3 };

    eType type = eType::soul;
    int itemId = 0;
    int hasCount = 0;
    std::optional<TableManager::ItemExchange> itemExchangeData;
    std::optional<TableManager::ClubCraftDevMatData> clubMatData;
    std::optional<TableManager::SecretLabPotion> secretLabPotionData;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbConfirm;
    engine::Ref<engine::GameObject> textureObj;
    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::GameObject> mannequinObj;
    engine::Ref<MannequinBox> mannequin;
    engine::Ref<engine::GameObject> objEfx;
    engine::Ref<UICountController> uiCount;
    engine::Ref<CraftMaterialCtrl> materialCtrl;
    engine::Ref<engine::GameObject> fxInfoPivot;
    // Covers the confirm while nothing can be put in.
    engine::Ref<engine::GameObject> objConfirmDisable;

    void SetData(const ParameterArray& param) override;
    void OnClickConfirm() override;
    void OnChangedCount(int value);
    void OnChangedClubCount(int value);

    int Count() const;
    // The club delivery's most units: what the player can pay and the development still needs.
    int ClubMaxCount() const;

private:
    UIDesignCraftPopupItem* Row0() const;
    void FillExchange();
    void FillClubDesign();
    void FillPotion();
    int ClubGiven() const;
    bool ClubEnough(int count) const;
    void Animate();
    void SendRequest();
    void OnExchangeAnswer(const ParameterArray& p);
    void OnClubAnswer(const ParameterArray& p);

    int count_ = 1;
    int clubMax_ = 0;
};
