#pragma once
// The craft popup (eUIPopup UIPopupDesignCraft), opened with [Type, index, count]: the index is
// the wear to make (a recipe id for the secret-lab study), the count 1 when not given. It shows
// the material rows with owned and needed amounts, the price for the count (1 to 99), checks
// materials and currencies, plays the material animation, sends the craft request of its type,
// deducts what the craft spent from the cached state (the study's answer carries new totals) and
// hands the made wear to the design page it finds current.
//
// The touch lock (the card's canTouch) is held from the craft button until the answer; a refusal
// at the button, a declined sapphire confirmation and an error answer release it and put the rows
// back, so the popup stays usable.

#include <array>

#include "core/eWealthType.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "ui/CraftMaterialCtrl.h"
#include "ui/UICountController.h"
#include "ui/UIDesignCraftInfo.h"
#include "ui/UIFriendBonus.h"
#include "ui/UIPopup.h"

class UIPopupDesignCraft : public UIPopup {
public:
    enum class Type {
        Design = 0,
        Upcycle = 1,
        SoulRealization = 2,
        Reform = 3,
        ClubCraft = 4,
        SecretLabStudy = 5,
    };

    Type type = Type::Design;
    int makeItemIndex = 0;
    int makeId = 0;
    eWealthType currency0Type = eWealthType::inapp_sapphire;
    int currency0Value = 0;
    eWealthType currency1Type = eWealthType::upcycle_coin;
    int currency1Value = 0;
    bool isCanMake = false;

    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> lblCraftBtn;
    engine::Ref<engine::Label> warningLabel;
    // The caption of the closet shortcut (OnClickMoveCloset).
    engine::Ref<engine::Label> lbMoveCloset;
    engine::Ref<engine::GameObject> objCraftBtnDisable;
    engine::Ref<CraftMaterialCtrl> materialCtrl;
    engine::Ref<engine::GameObject> objCurrency0;
    engine::Ref<engine::GameObject> objCurrency1;
    engine::Ref<engine::Texture> texCurrency0Type;
    engine::Ref<engine::Texture> texCurrency1Type;
    engine::Ref<engine::Label> lbCurrency0Value;
    engine::Ref<engine::Label> lbCurrency1Value;
    engine::Ref<engine::GameObject> objEnableSunEfx;
    engine::Ref<UIDesignCraftInfo> uiInfo;
    engine::Ref<UICountController> uiCount;
    engine::Ref<engine::GameObject> objInfoItem;
    engine::Ref<engine::Texture> texInfoItem;
    engine::Ref<engine::Label> lbInfoItem;
    engine::Ref<engine::Label> lbInfoItemCount;
    engine::Ref<UIFriendBonus> uiFriendBonus0;
    engine::Ref<UIFriendBonus> uiFriendBonus1;
    engine::Ref<engine::GameObject> fxInfoPivot;
    engine::Ref<engine::GameObject> fxButtonPivot;

    void SetData(const ParameterArray& param) override;
    void OnClose() override { UIPopup::OnClose(); }
    void OnClickedCraftitem();
    void OnChangedCount(int value);
    void OnClickMoveCloset();
    void RefreshData();

    int Count() const;

private:
    void SetCraftData(int index);
    void FillDesign(int wearId);
    void FillUpcycle(int wearId);
    void FillSoul(int wearId);
    void FillReform(int wearId);
    void FillClubCraft(int wearId);
    void FillSecretLab(int recipeId);
    void SetPrices();
    void DrawPrice(eWealthType currency, int total, const engine::Ref<engine::Texture>& icon,
                   const engine::Ref<engine::Label>& label);
    void CheckCanMake();
    void SetCanMakeUI();
    void AddEffect();
    void SaveParam();
    UIDesignCraftPopupItem* MaterialRow(size_t i) const;
    void HideRows();
    void Unlock();
    void StartCraft();
    void SendCraft();
    void OnCraftFailed();
    // The answers.
    void OnDesignAnswer(const ParameterArray& p);
    void OnUpcycleAnswer(const ParameterArray& p);
    void OnSoulAnswer(const ParameterArray& p);
    void OnReformAnswer(const ParameterArray& p);
    void OnClubCraftAnswer(const ParameterArray& p);
    void OnSecretLabAnswer(const ParameterArray& p);

    int count_ = 1;
    bool effectAdded_ = false;
};
