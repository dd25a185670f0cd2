#pragma once
// A small popup (eUIPopup 161) with a guide button, which opens the current page's guide page,
// and an advice button, which closes it and starts the current page's advice where the advisor
// allows it (an advice without rows in the table logs and starts nothing). No road of the game
// opens it.
//
// Template: "UI/Popup/UIPopupGameGuide" (NavPopupTemplates).

#include "engine/widgets/label.h"
#include "ui/UIPopup.h"

class UIPopupGameGuide : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbClose;
    engine::Ref<engine::Label> lbGuide;
    engine::Ref<engine::Label> lbJangAdvice;

    void SetData(const ParameterArray& param) override;
    // Closes the popup, then opens the guide page of the current page; a page without a guide
    // looks up the key of None, which normally has no text (logged).
    void OnClickedGuide();
    void OnClickedJangAdvice();
};
