#pragma once
// The login scene's scrolling text viewer: a title, a text, a confirm button and, for server
// errors, a button that mails the shown text to support.
//
// It is part of the login scene's layout (kept inactive until OpenPopup) and also opens as the
// stack popup UIPopupTermsInfo from the settings page.
//
// Parameters of SetData: 0 open type (eTermsInfoOpentype), 1 title, 2 text, 3 action run when it
// closes (optional).
//
// Templates: "UI/Prefabs/UIPopupTermsInfo" (BuildTemplate), which starts hidden, and the stack
// popup's "UI/Popup/UIPopupTermsInfo" (BuildStackTemplate), shown as it is made.

#include <string>

#include "engine/object.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

enum class eTermsInfoOpentype { NEW_USER = 0, CONFIG = 1, NETWORK_ERROR = 2 };

class UIPopupTermsInfo : public UIPopup {
public:
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Label> confirmButtonText;
    engine::Ref<engine::Label> sendMailButtonText;
    engine::Ref<engine::Grid> buttonGrid;
    // The text list: one label holding the whole text.
    engine::Ref<engine::Label> textList;
    engine::Ref<engine::GameObject> sendMailButtonObj;

    std::string titleStr;
    std::string descriptionStr;
    UIAction buttonAction;
    eTermsInfoOpentype opentype = eTermsInfoOpentype::NEW_USER;

    void SetData(const ParameterArray& param) override;
    // Shows the viewer where it is part of the scene's layout.
    void OpenPopup();
    // Confirm, close and back: runs the stored action; NEW_USER and NETWORK_ERROR then forget it
    // and hide the viewer, CONFIG opens the settings popup on its service tab.
    void OnClose() override;
    // The send-mail button: the support mail with the shown text as its system message.
    void OnClickCS();

    bool IsShown() const;

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
    static engine::GameObject* BuildStackTemplate(engine::GameObject* parent);
};
