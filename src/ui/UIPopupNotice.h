#pragma once
// The scene notice: the one- or two-button notice the login scene keeps ready in its scene and
// shows by activating it, used before any page exists (the exit question of the back key, the
// server client's error notices). It is never destroyed by its buttons: Back only hides it, and
// the next SetNoticePopupInfo shows it again with its open animation.
//
// A text that reads "msg" once trimmed and lower-cased (the server's placeholder) is replaced by
// the text of "server_error_400".

#include <string>

#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

class UIPopupNotice : public UIPopup {
public:
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Label> descriptionText;
    engine::Ref<engine::Label> leftBtnText;
    engine::Ref<engine::Label> rightBtnText;
    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::GameObject> leftBtnObj;
    engine::Ref<engine::GameObject> rightBtnObj;
    UIAction leftBtnFunc;
    UIAction rightBtnFunc;
    // Hide after the right button, after the left button.
    bool isAutoClose = true;
    bool isAutoCloseLeft = true;

    // One button: the left one, both auto-close flags set.
    void SetNoticePopupInfo(const std::string& title, const std::string& text,
                            const std::string& buttonText, UIAction action);
    void SetNoticePopupInfo(const std::string& title, const std::string& text,
                            const std::string& leftText, UIAction leftAction,
                            const std::string& rightText, UIAction rightAction, bool _autoClose,
                            bool _autoCloseLeft);
    void OnClickedLeftBtn();
    void OnClickedRightBtn();
    // Hides the notice.
    void Back();
    void OnClose() override { Back(); }

    bool IsShown() const;

private:
    void SetCommon(const std::string& title, const std::string& text, const std::string& leftText,
                   UIAction leftAction);
    void Show();
};
