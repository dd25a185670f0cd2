#pragma once
// One currency display of the top bar (UIHUD holds three, at positions 1 to 3): the currency's
// icon and amount, for hearts also the maximum and the countdown to the next free heart, a plus
// button that leads to where more of the currency can be had, and a panel of related currencies
// that a tap on the box opens and that closes by itself after 3 seconds. Amounts are read from
// the account record (DataManager::m_cMyInfo) at each redraw.
//
// At creation the type is none, the panel hidden and the box shows nothing of its own; a box
// keeps its currency until the next SetWealth. Main thread only; the auto-close wait is a routine
// of the box and ends with it.

#include <vector>

#include "core/eWealthType.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/widget.h"
#include "ui/CommonButtonCtrl.h"

class UIHUDWealthBox : public engine::Component {
public:
    static constexpr int heartFontSize = 20;
    static constexpr int otherFontSize = 22;
    static constexpr float kPanelSeconds = 3.0f;

    engine::Ref<engine::Label> countLabel;
    // "/" and the maximum, hearts only; empty for every other currency.
    engine::Ref<engine::Label> maxCountLabel;
    // The countdown to the next heart; enabled for hearts only.
    engine::Ref<engine::Label> timeLabel;
    // The panel's slots by index; 1 to 3 are used, 0 stays empty.
    std::vector<engine::Ref<engine::Label>> subWealthCntLabelArr;
    engine::Ref<engine::Texture> wealthIconTexture;
    std::vector<engine::Ref<engine::Texture>> subWealthIconArr;
    engine::Ref<engine::Widget> subWealthBgWidget;
    engine::Ref<CommonButtonCtrl> addButton;
    engine::Ref<engine::GameObject> subWealthParentObj;
    std::vector<engine::Ref<engine::GameObject>> subWealthObjArr;

    eWealthType WealthType() const { return wealthType; }
    bool IsSubWealthShown() const;

    // Shows a currency: none hides the box; any other type shows the box with the type's icon and
    // amount ("N0"), for hearts with the maximum and the countdown, and fills the panel's slots
    // (sapphires: free sapphires; coins and the special coins: princess, honor and upcycle
    // coins). total_sapphire is not a box's currency and shows no amount.
    void SetWealth(eWealthType type);
    // SetWealth again with the current type and fresh amounts; nothing while the type is none.
    void UpdateWealthBox();
    // Hearts only: hides the countdown at or above the maximum, otherwise shows the seconds to the
    // next heart (Utils::ConvertRemainTimeToString of the record's heart_remain_time).
    void UpdateHeartRemainTime();
    // A tap on the box: opens or closes the panel. Nothing for hearts and none, and nothing while
    // a page that shows its own prices is current (gacha, event journey, quiz, dice, ambassador,
    // the chapter map in its event-journey state).
    void OnClickShowSubWealth();
    // Stops the auto-close and hides the panel.
    void InitSubWealthBox();
    // The plus button: the shop page on its sapphire tab for sapphires, the charge popup for coins
    // and hearts, nothing for the other currencies. The id is ignored.
    void OnClickAdd(int id);

private:
    engine::Routine CoShowTimer();
    // The currency's icons, panel slots, font and plus button.
    void ShowLook(eWealthType type);
    // The amounts of the currency shown and of its panel.
    void ShowAmounts();

    eWealthType wealthType = eWealthType::none;
    // Whether the look of `wealthType` is up with every icon it has.
    bool lookComplete = false;
    engine::RoutineHandle showTimer;
};
