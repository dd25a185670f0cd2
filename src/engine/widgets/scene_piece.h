#pragma once
// Marks a touch handler on a piece of a scene the player arranges (a room's prop): what stands
// over it there (another prop, the frame of the one being moved) is the player's arrangement,
// not a control laid in its way.

namespace engine {

class ScenePiece {
public:
    virtual ~ScenePiece() = default;
};

}  // namespace engine
