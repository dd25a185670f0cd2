#pragma once
// One currency display of the top bar (UIHUD holds three, at positions 1 to 3): the currency's
// icon and amount, for hearts also the maximum and the countdown to the next free heart. Amounts
// are read from the account record (DataManager::m_cMyInfo) at each redraw.
//
// So far the part the bar's redraws need: SetWealth, UpdateWealthBox and UpdateHeartRemainTime.
// The related-currency panel a tap opens and the plus button come with the lobby's own work.
//
// At creation the type is none and the box shows nothing of its own; a box keeps its currency
// until the next SetWealth. Main thread only.

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/eWealthType.h"

class UIHUDWealthBox : public engine::Component {
public:
    static constexpr int heartFontSize = 20;
    static constexpr int otherFontSize = 22;

    engine::Ref<engine::Label> countLabel;
    // "/" and the maximum, hearts only; empty for every other currency.
    engine::Ref<engine::Label> maxCountLabel;
    // The countdown to the next heart; enabled for hearts only.
    engine::Ref<engine::Label> timeLabel;
    engine::Ref<engine::Texture> wealthIconTexture;

    eWealthType WealthType() const { return wealthType; }

    // Shows a currency: none hides the box; any other type shows the box with the type's icon and
    // amount ("N0"), for hearts with the maximum and the countdown. total_sapphire is not a box's
    // currency and shows no amount.
    void SetWealth(eWealthType type);
    // SetWealth again with the current type and fresh amounts; nothing while the type is none.
    void UpdateWealthBox();
    // Hearts only: hides the countdown at or above the maximum, otherwise shows the seconds to the
    // next heart (Utils::ConvertRemainTimeToString of the record's heart_remain_time).
    void UpdateHeartRemainTime();

private:
    eWealthType wealthType = eWealthType::none;
};
