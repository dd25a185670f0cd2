#pragma once
// The popup that offers to move to one of a few contents, with a text above them (the wealth
// check opens it when a special currency runs short). So far it keeps the data it was opened
// with; its list of move buttons comes with the lobby's navigation work.

#include <string>
#include <vector>

#include "player/eLimitedContents.h"
#include "ui/UIPopup.h"

class UIPopupPageMoveSelect : public UIPopup {
public:
    // The popup's one parameter.
    struct PopupData {
        int popupState = 0;
        std::string descStr;                         // the text shown
        std::vector<eLimitedContents> contentsList;  // the contents offered, in this order
    };

    PopupData popupData;

    // Reads the PopupData at position 0; an array without one leaves the data empty.
    void SetData(const ParameterArray& param) override;
};
