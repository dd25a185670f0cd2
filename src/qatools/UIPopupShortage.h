#pragma once
// The sapphire cheat popup of test builds (popup 36): its button asks the server for the
// account's sapphires plus 1000. No code opens it.

#ifdef RUNWAY_QA_TOOLS

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

class UIPopupShortage : public UIPopup {
public:
    static constexpr int kCheatSapphires = 1000;

    engine::Ref<engine::Label> Lbl_Title;
    engine::Ref<engine::Label> Lbl_Desc;
    engine::Ref<engine::Label> Lbl_buttontext;

    void OnAwake() override;
    void OnClickAddCash();
    // The wealth change's answer: [key, count, cost]; a toast for the three currencies it knows.
    static void RequestChangeWealthCallBack(const ParameterArray& param);
};

#endif  // RUNWAY_QA_TOOLS
