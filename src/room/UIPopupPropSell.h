#pragma once
// The sell popup of the prop inventory: how many copies of a prop to sell, between 0 and the
// copies not in the room. Holding minus or plus repeats the step after half a second, every 50 ms.

#include <functional>

#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/touch_listener.h"
#include "player/state/room/ServerMyspaceInventoryData.h"
#include "tables/TableManager.h"
#include "ui/UIPopup.h"

class UIPopupPropSell : public UIPopup {
public:
    using SellAction = std::function<void(int count)>;

    // [the entry, the sellable count (int), the sell action].
    void SetData(const ParameterArray& param) override;
    void OnClickMinimumBtn();
    void OnClickMaximumBtn();
    void OnClickSellBtn();
    // Starts the repeat routine of a pressed minus (-1) or plus (+1) button.
    void OnPressCount(int step);

    int _currentPickCount() const;
    int _currentSellCoin() const;

    engine::Ref<engine::Label> PropNameLabel;
    engine::Ref<engine::Label> PropCountLabel;
    engine::Ref<engine::Label> PropSellCoinLabel;
    engine::Ref<engine::Label> SellCountLabel;
    engine::Ref<engine::Label> SellCoinLabel;
    engine::Ref<engine::Label> PopupDescriptionLabel;
    engine::Ref<engine::Label> ConfirmBtnLabel;
    engine::Ref<engine::Texture> PropIcon;
    engine::Ref<engine::TouchListener> CountMinusBtnListener;
    engine::Ref<engine::TouchListener> CountPlusBtnListener;

    MyspaceInventoryPropData _invenPropData;
    int _sellableCount = 0;
    TableManager::MyspaceProp _propData;
    SellAction _onSellCallback;
    bool _longClickRunning = false;

private:
    void ChangeCount(int step);
    void ShowCount(int count);
    engine::Routine CoRepeat(int step);
};
