#pragma once
// A chooser with two buttons (eUIPopup 14): the fashion academy and the lucky colour, each
// entered after its data has come from the server. No road of the game opens it; it opens like
// every popup, for whoever adds an opener. There is no join check on either road.
//
// Template: "UI/Popup/UIPopupSubContents" (NavPopupTemplates).

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "ui/UIPopup.h"

class UIPopupSubContents : public UIPopup {
public:
    engine::Ref<engine::Label> m_PashionAcademyTag;
    engine::Ref<engine::Label> m_LuckyColor;
    // The template's lock and open markers; only the lucky colour's lock is ever touched
    // (hidden).
    engine::Ref<engine::GameObject> m_AcademyLock;
    engine::Ref<engine::GameObject> m_LuckyColorLock;
    engine::Ref<engine::GameObject> m_AcademyOpen;
    engine::Ref<engine::GameObject> m_LuckyColorOpen;
    engine::Ref<engine::GameObject> m_AcademyButton;
    engine::Ref<engine::GameObject> m_LuckyColorButton;

    void OnAwake() override;
    void OnClickCloseBtn();
    // The academy's state from the server (GET /v1/fashion_academy), stored, then its page.
    void ClickOpenFashionAcademy();
    // The lucky colour from the server (GET /v1/snack/lucky_color), then its page.
    void OnClickLuckyColor();
    // For whoever must point at the buttons (tutorials).
    engine::GameObject* GetBtuttonAcademy() const { return m_AcademyButton.Get(); }
    engine::GameObject* GetBtuttonLuckyColor() const { return m_LuckyColorButton.Get(); }
};
