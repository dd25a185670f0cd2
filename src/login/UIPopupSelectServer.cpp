/*
 * Lets a tester pick one of three servers and records the pick in two static flags of the login
 * scene. OpenPopup shows the popup; a tap on a button hides it and writes the flags, and nothing
 * else is started or reported. Create builds the buttons from a table that ties each one to its
 * handler and its label.
 */
#include "login/UIPopupSelectServer.h"

#ifdef RUNWAY_QA_TOOLS

#include "login/SceneLogin.h"
#include "ui/UITemplateKit.h"

void UIPopupSelectServer::OnStart() {
    UIPopup::OnStart();
    if (lbTitle) lbTitle->SetText("서버 선택");
    if (lbQA) lbQA->SetText("QA");
    if (lbGS) lbGS->SetText("GS");
    if (lbLIVE) lbLIVE->SetText("LIVE");
    if (lbDesc) lbDesc->SetText("접속할 서버를 선택");
}

void UIPopupSelectServer::OpenPopup() {
    Owner()->SetActive(true);
    PlayOpenAnimation();
}

bool UIPopupSelectServer::IsShown() const {
    return Owner() != nullptr && Owner()->ActiveInHierarchy();
}

// This handler and the two below write both flags, not just their own, so a later pick fully
// replaces an earlier one: GS and then LIVE leaves GS false and LIVE true.
void UIPopupSelectServer::OnClickedQA() {
    Owner()->SetActive(false);
    SceneLogin::qaBuildConnectGS = false;
    SceneLogin::qaBuildConnectLive = false;
}

void UIPopupSelectServer::OnClickedGS() {
    Owner()->SetActive(false);
    SceneLogin::qaBuildConnectGS = true;
    SceneLogin::qaBuildConnectLive = false;
}

void UIPopupSelectServer::OnClickLIVE() {
    Owner()->SetActive(false);
    SceneLogin::qaBuildConnectGS = false;
    SceneLogin::qaBuildConnectLive = true;
}

UIPopupSelectServer* UIPopupSelectServer::Create(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    const engine::Vec2 size{560.0f, 560.0f};
    engine::GameObject* root = kit::BeginRoot("UIPopupSelectServer", parent);
    auto* popup = root->AddComponent<UIPopupSelectServer>();
    engine::GameObject* window = kit::PopupWindow(root, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDesc = kit::Label("lbDesc", window, {0.0f, 150.0f}, {500.0f, 50.0f}, 22);
    // `caption` names the label object inside the button, while `label` is the popup field that
    // receives it, which OnStart later fills with text.
    struct Row {
        const char* name;
        const char* caption;
        float y;
        void (UIPopupSelectServer::*click)();
        engine::Ref<engine::Label> UIPopupSelectServer::*label;
    };
    const Row rows[] = {
        {"btnQA", "lbQA", 50.0f, &UIPopupSelectServer::OnClickedQA, &UIPopupSelectServer::lbQA},
        {"btnGS", "lbGS", -50.0f, &UIPopupSelectServer::OnClickedGS, &UIPopupSelectServer::lbGS},
        {"btnLIVE", "lbLIVE", -150.0f, &UIPopupSelectServer::OnClickLIVE,
         &UIPopupSelectServer::lbLIVE},
    };
    for (const Row& row : rows) {
        CustomButton* button =
            kit::Button(row.name, window, {0.0f, row.y}, {360.0f, 80.0f}, row.caption);
        popup->*(row.label) = kit::Caption(button, row.caption);
        kit::Bind(button, popup, row.click);
    }
    kit::Finish(root);
    // The popup starts hidden; OpenPopup switches it on.
    root->SetActive(false);
    return popup;
}

#endif  // RUNWAY_QA_TOOLS
