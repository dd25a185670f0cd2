#pragma once
// The skill cards' popups: the hub (100), a composition's or a gain's result shown card by card
// (101), a card's information with equip, take-off and level-up (102), the attribute search
// (103), the list that picks cards to sell or to use in a level-up (104), the confirmation of a
// composition or a storage expansion (105) and the equipped card's activation (106). Those that
// act on the card page reach it as the current page and skip that step otherwise.
//
// Parameters: 101 [eType, vector<ServerCardData>]; 102 [card id]; 104 [eType, maximum, and for a
// level-up the target card id]; 105 [eType, and for a composition the number of materials];
// 106 [std::function<void()> finish action].
//
// Templates: "UI/Popup/UIPopupSkillCard*" (SkillCardTemplates).

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "academy/SkillCardWidgets.h"
#include "engine/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/AnimatorEventListener.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"

class UIPopupSkillCard : public UIPopup {
public:
    engine::Ref<engine::Label> lbCardManager, lbLuckyCard;
    void OnAwake() override;
    void OnClickedCardManager();
    void OnClickedLuckyCard();
};

class UIPopupSkillCardComposeResult : public UIPopup {
public:
    enum class eType { compose = 0, get = 1 };
    eType _type = eType::compose;
    std::deque<ServerCardData> _dataList;
    UISkillCardInformation* _curCardInfo = nullptr;
    engine::Ref<engine::GameObject> objCompose, objGet;
    engine::Ref<engine::Label> lbComposeTitle, lbGetTitle, lbComposeConfirm, lbGetConfirm;
    engine::Ref<UISkillCardInformation> uiComposeInfo, uiGetInfo;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void Process();
    // Each close shows the next card; the close after the last closes the popup.
    void OnClose() override;
};

class UIPopupSkillCardInfo : public UIPopup {
public:
    const ServerCardData* _data = nullptr;
    engine::Ref<UISkillCardInformation> cardInfo;
    engine::Ref<engine::Label> lbTitle, lbLevel, lbLevelUp, lbEquip, lbUnequip;
    engine::Ref<engine::GameObject> objEquip, objUnequip;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void Refresh() override;
    void OnClikcedLevelUp();
    void OnClickedEquip();
};

class UIPopupSkillCardSearch : public UIPopup {
public:
    std::set<int> _selected;
    std::array<engine::Ref<engine::GameObject>, 10> objSelected;
    engine::Ref<engine::Label> lbTitle, lbSearch;

    void OnAwake() override;
    void OnClickedAttribute(int attribute);
    void OnClickConfirm() override;
};

class UIPopupSkillCardSelectList : public UIPopup {
public:
    enum class eType { sell = 0, levelup = 1 };
    eType _type = eType::sell;
    int _max = 0;
    const ServerCardData* _destCard = nullptr;
    std::set<std::uint64_t> _selected;
    std::unordered_map<std::uint64_t, std::shared_ptr<UISkillCardSlot::Cell>> reuseData;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<engine::Label> lbTitle, lbSelectTitle, lbSelectValue, lbButton, lbButtonValue;
    engine::Ref<engine::GameObject> objButtonValue;

    void SetData(const ParameterArray& param) override;
    void Refresh() override;
    void OnClickedCardSlot(UISkillCardSlot::Cell& cell);
    void OnClickConfirm() override;
    void OnClose() override;

private:
    void RefreshCount();
    bool handedOver_ = false;
};

class UIPopupSkillCardConfirm : public UIPopup {
public:
    enum class eType { expand = 0, compose = 1 };
    eType _type = eType::expand;
    const TableManager::SkillCardSlotTable* _currSlotData = nullptr;
    const TableManager::SkillCardSlotTable* _nextSlotData = nullptr;
    engine::Ref<engine::Label> lbTitle, lbDesc, lbWarning, lbConfirm, lbCancle, lbCost;
    engine::Ref<engine::Texture> texCost;
    engine::Ref<engine::GameObject> objConfirmBtn, objCancleBtn, objExpandBtn;

    void SetData(const ParameterArray& param) override;
    void OnClickConfirm() override;
    // Reads the step from the player's data, so it outlives the popup.
    static void SkilSlotExpand();
};

class UIPopupSkillCardEvent : public UIPopup {
public:
    engine::Ref<UISkillCardInformation> uiSkillCardInfo;
    std::array<engine::Ref<engine::GameObject>, 3> objTop, objBottom, objGradeRay, objEfx;
    engine::Ref<engine::Animator> animator;
    engine::Ref<AnimatorEventListener> animatorListener;
    int _gradeValue = 0;
    std::function<void()> _onFinished;

    void OnAwake() override;
    void OnStart() override;
    void SetData(const ParameterArray& param) override;
    void OnFlipedCard();
    void OnFinishedAnimation();
};
