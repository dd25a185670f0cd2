#pragma once
// A physics body on an object, kept as state as audio and particles are: the engine has no physics
// step, so nothing moves it. Effect templates may carry one, and the game's reuse rules act on it
// (a pooled effect loses its body before it is handed out again), so those rules run as written.

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class PhysicsBody : public Component {
public:
    PhysicsBody() = default;

    Vec2 velocity{};
    float gravityScale = 1.0f;
    bool kinematic = false;
};

}  // namespace engine
