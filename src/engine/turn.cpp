/*
 * Stores two angles and turns them into what drawing needs: the y angle becomes the sign of the
 * owner's x scale, while z is only added up along the parents on request.
 */
#include "engine/turn.h"

#include <cmath>

namespace engine {

bool Turn::Mirrored() const {
    // The sign is dropped and whole turns removed: -190 gives 190, mirrored; 450 gives 90, not
    // mirrored.
    const float turn = std::fmod(std::fabs(eulerY_), 360.0f);
    return turn > 90.0f && turn < 270.0f;
}

void Turn::SetEuler(float y, float z) {
    eulerY_ = y;
    eulerZ_ = z;
    if (GameObject* owner = Owner()) {
        Vec2& scale = owner->GetTransform().localScale;
        // Starting from the absolute value keeps repeated calls from flipping the picture back.
        scale.x = Mirrored() ? -std::fabs(scale.x) : std::fabs(scale.x);
    }
}

void Turn::SetUniformScale(GameObject& object, float scale) {
    const Turn* turn = object.GetComponent<Turn>();
    const bool mirrored = turn != nullptr && turn->Mirrored();
    object.GetTransform().localScale = {mirrored ? -scale : scale, scale};
}

float Turn::WorldRotation(const GameObject& object) {
    float degrees = 0.0f;
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        if (const Turn* turn = at->GetComponent<Turn>(); turn != nullptr && turn->Enabled()) {
            // A mirror above reverses the sense of every turn below it.
            degrees = turn->Mirrored() ? -degrees : degrees;
            // Child z 30 under a mirrored parent with z 10: 30 becomes -30, then -20.
            degrees += turn->eulerZ_;
        }
    }
    return degrees;
}

Turn* Turn::On(GameObject& object) {
    if (Turn* existing = object.GetComponent<Turn>()) {
        return existing;
    }
    return object.AddComponent<Turn>();
}

}  // namespace engine
