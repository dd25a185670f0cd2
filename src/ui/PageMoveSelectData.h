#pragma once
// The page-move popup's one parameter (UIPopupPageMoveSelect::PopupData): the page stack's
// currency checks and the contest page fill it without knowing the popup.

#include <string>
#include <vector>

#include "player/eLimitedContents.h"

struct PageMoveSelectData {
    enum class ePopupState { currency = 0, stageLose = 1, tagstageLose = 2 };

    ePopupState popupState = ePopupState::currency;
    std::string descStr;                         // the text shown (currency only)
    std::vector<eLimitedContents> contentsList;  // the contents offered, in this order
};
