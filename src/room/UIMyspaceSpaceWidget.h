#pragma once
// The room view of the main lobby (UIMainLobby::space). So far only what the lobby's idle hide
// asks of it; placing, loading and dragging props come with the personal room's own work.

#include <functional>

#include "engine/object.h"

class UIMyspaceSpaceWidget : public engine::Component {
public:
    // Puts the room view and everything under it back on the "Myspace" layer, where the lobby's
    // camera shows it while the interface is hidden, then runs the completion action (when set).
    void ResetLayer(std::function<void()> onComplete);
};
