#pragma once
// The server choice of test builds: QA, GS or LIVE, kept in the login scene's two process-wide
// flags (SceneLogin::qaBuildConnectGS, SceneLogin::qaBuildConnectLive). The login itself never
// shows it and never reads the flags: it always starts on the live server.
//
// Part of the login scene's layout in builds with the QA tools, hidden until OpenPopup; the
// buttons are "btnQA", "btnGS" and "btnLIVE". Its captions are fixed texts, not looked up.

#ifdef RUNWAY_QA_TOOLS

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "ui/UIPopup.h"

class UIPopupSelectServer : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbQA;
    engine::Ref<engine::Label> lbGS;
    engine::Ref<engine::Label> lbLIVE;
    engine::Ref<engine::Label> lbDesc;

    void OnStart() override;
    void OpenPopup();
    bool IsShown() const;
    // Each hides the popup and keeps the choice: QA clears both flags, GS and LIVE set their own.
    void OnClickedQA();
    void OnClickedGS();
    void OnClickLIVE();

    static UIPopupSelectServer* Create(engine::GameObject* parent);
};

#endif  // RUNWAY_QA_TOOLS
