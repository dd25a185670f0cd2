#pragma once
// The top bar's layouts, the one a page picks when it opens.

enum class eHUDState {
    CHAR_INFO = 0,
    BACK_BUTTON_WITH_WEALTH = 1,
    ONLY_BACK_BUTTON = 2,
    SIDE_MENU = 3,
    DISABLE = 4,
    BOTH_BACK_HOME_BTN = 5,
};
