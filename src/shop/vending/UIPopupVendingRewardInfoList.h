#pragma once
// A vending machine's limited rewards (eUIPopup 183), one titled group per group id in the order
// the table first names it, each reward marked while the player does not own it. A reward's tap
// opens its detail and keeps this list in the page's popup history at its scroll offset, so the
// detail's close brings the list back where it was.
//
// Parameters: [the Vending row, optional scroll offset (int)].
//
// UIPopupVendingSetDetail (eUIPopup 185): the machine's one or two featured sets on dressed
// characters, with arrows to slide between them. Parameters: [machine id].

#include <array>
#include <optional>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "tables/TableManager.h"
#include "ui/UIPopup.h"

class UICommonGrid2;
class UICommonScrollView;
class UIMultiRoleCharacter;

class UIPopupVendingRewardInfoList : public UIPopup {
public:
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<UICommonGrid2> groupGrid;
    engine::Ref<UICommonScrollView> scrollView;
    std::optional<TableManager::Vending> vendingData;

    void SetData(const ParameterArray& param) override;
};

class UIPopupVendingSetDetail : public UIPopup {
public:
    static constexpr float kSlideSeconds = 0.1f;

    int _vendingId = -1;
    int _curIdx = 0;
    std::array<int, 2> _setIdArr{0, 0};
    engine::Ref<engine::GameObject> objSlide;
    std::array<engine::Ref<UIMultiRoleCharacter>, 2> objCharaArr;
    engine::Ref<engine::Label> lbSetName;
    engine::Ref<engine::GameObject> objLeftArrow;
    engine::Ref<engine::GameObject> objRightArrow;

    void SetData(const ParameterArray& param) override;
    void OnClickLeftArrow() { SlideTo(0); }
    void OnClickRightArrow() { SlideTo(1); }

private:
    void RefreshSlide();
    void SlideTo(int index);
};
