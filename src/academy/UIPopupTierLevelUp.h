#pragma once
// Announces a new fashion-academy tier for five seconds: its name and picture. Parameters: [the
// tier-map id (ids from 21 on are tiers), whether this is the first time the player reaches it];
// a first tier up leads on to the tier's reward popup.
//
// Template: "UI/Popup/UIPopupTierLevelUp" (AcademyTemplates).

#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

class UIPopupTierLevelUp : public UIPopup {
public:
    // How long the announcement stays before it closes itself.
    static constexpr float kShowSeconds = 5.0f;
    int currTier = 0;
    bool isFirstTierUp = false;
    engine::Ref<engine::Label> tierLabel;
    engine::Ref<engine::Texture> tierTexture;

    void SetData(const ParameterArray& param) override;
    void OnStart() override;

private:
    engine::Routine CoClose();
};
