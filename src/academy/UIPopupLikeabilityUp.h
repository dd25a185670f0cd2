#pragma once
// A temple girl's news: in its new-girl form ([girl id]) it announces a girl the player has just
// opened, with her name, power and first words, and offers the way to her temple; in its
// level-up form ([girl id, new level, level before]) it celebrates her new favour level and
// tells how many sapphires of level rewards went to the mailbox.
//
// The top bar takes no touch while the popup's entrance plays, and takes them again when the
// entrance ends or the popup closes, whichever comes first.
//
// Template: "UI/Popup/UIPopupLikeabilityUp" (AcademyTemplates).

#include "engine/animator.h"
#include "engine/widgets/label.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

class UIPopupLikeabilityUp : public UIPopup {
public:
    int girlId = 0;
    bool isOpend = false;  // the new-girl form
    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::Label> lbTitle, lbDesc1, lbDesc2, lbLevel, lbSpeech, lbReward, lbAbility,
        characterNameLabel, lbConfirm, lbMoveToTemple;
    engine::Ref<engine::GameObject> CharacterImg, appearanceInfo, moveGirlTempleButton;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnFinishedAnimation();
    // Closed before its entrance ends, the popup gives the top bar its touches back itself.
    void OnClose() override;
    // New-girl form only: asks, then goes to her temple.
    void OnClickMoveGirlTemple();
    void MoveGirlTemple();
};
