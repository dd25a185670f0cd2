#pragma once
// Marks a touch handler that only drags what lies on it (a list's scroll area): never a control
// of its own, since a tap on it does nothing a player could look for.

namespace engine {

class DragSurface {
public:
    virtual ~DragSurface() = default;
};

}  // namespace engine
