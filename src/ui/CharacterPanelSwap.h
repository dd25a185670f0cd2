#pragma once
// The two standing characters' panels of a talk, the story's and the fashion week's: brings the
// speaking one's panel to the front, and on the fashion week's stage shows only the speaker,
// moved to the middle, until both stand again.

#include "engine/routine.h"
#include "engine/widgets/panel.h"

// Brings the speaking character's panel to the front.
class CharacterPanelSwap : public engine::Component {
public:
    engine::Ref<engine::Panel> leftPanel, rightPanel, leftMaskPanel, rightMaskPanel;
    int defultSortingOrder = 0;
    bool isLeftTop = false;
    bool isFashionWeek = false;
    int showState = 0;

    void Start() override;
    void Swap(int state, bool fashionWeek);
    void OnClickPanel();

private:
    engine::Routine CoFirstSwap();
};
