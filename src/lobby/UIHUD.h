#pragma once
// The top bar. So far the part of it the page stack drives: the full-screen touch block raised
// while a page is built, the back and up buttons with their captions, and the help button. The
// currency boxes, the character card, the side menu and the layouts come with the lobby's own
// work.
//
// Template: "UI/Components/UIHUD", built under "UI Root/HUD" by UIManager::UserInformationUI.

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "ui/UIBase.h"

class UIHUD : public UIBase {
public:
    engine::Ref<engine::GameObject> touchBlock;
    engine::Ref<engine::GameObject> backBtn_solo;
    engine::Ref<engine::Label> backBtnPreInfoLabel;
    engine::Ref<engine::GameObject> upBtn;
    engine::Ref<engine::Label> upBtnPreInfoLabel;
    engine::Ref<engine::GameObject> objHelp;

    // Shows or hides the touch block and sets the back-key switch to the opposite.
    void SetTouchBlock(bool block);
    bool IsTouchBlocked() const;
    // The back caption: the page that going back would open (GetRouteManager).
    void SetBackButtonPreInfo();
    // The up caption: the main lobby's name.
    void SetUpButtonPreInfo();
    // Shows the help button when the current page or popup has a guide page. No page has one
    // until the game guides are built, so it hides the button.
    void SetHelpBtn();

    // The back button: the page's close while a tutorial's touch pointer ("TouchObject") is in
    // the scene, else the same action as the back key.
    void OnClickBack();
    // The up button: the page's up action while the pointer is there, else UIManager's.
    void OnClickUp();

    // Registers the template with the engine.
    static void RegisterTemplate();
};
