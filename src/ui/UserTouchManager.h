#pragma once
// The touch effect played where the player touches.
//
// ProcessNone, the per-frame touch routine (started once by the game manager), keeps a pool of
// three copies of "Fx/TouchFx" under the manager, off screen at (5000, 5000). On each touch that
// begins it plays an effect at the touch's position, unless the press went to a letterbox bar,
// and then skips one extra frame. An effect is the first pooled copy whose particles are not
// playing, or the first copy when all three are. Positions are screen pixels: the manager's object
// is a scene root, where world units are the UI's screen pixels.

#include <vector>

#include "core/MonoSingleton.h"
#include "engine/math.h"
#include "engine/routine.h"

class UserTouchManager : public MonoSingleton<UserTouchManager> {
public:
    std::vector<engine::Ref<engine::GameObject>> touchFxList;
    bool bActivateTouchEff = false;
    engine::Vec2 lastTouchPosition;

    engine::Routine ProcessNone();
    // Plays the chosen pooled effect at (x, y); z plays no part in the 2D layout. Null when the
    // pool is empty.
    engine::GameObject* ActivateUseableEffect(float x, float y, float z);
    // Moves every pooled effect to the layer "Default" when hiding, to "UI" otherwise.
    void ChangeTouchEffLayerToHide(bool hide);

    static constexpr int kPoolSize = 3;

protected:
    void Awake() override;

private:
    void MakePool();
};
