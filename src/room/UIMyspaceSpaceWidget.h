#pragma once
// The room view of the main lobby (UIMainLobby::space). So far only what the lobby's idle hide
// asks of it; placing, loading and dragging props come with the personal room's own work.

#include <functional>
#include <vector>

#include "engine/object.h"
#include "room/MyspaceRecords.h"

class UIMyspaceSpaceWidget : public engine::Component {
public:
    // Puts the room view and everything under it back on the "Myspace" layer, where the lobby's
    // camera shows it while the interface is hidden, then runs the completion action (when set).
    void ResetLayer(std::function<void()> onComplete);

    // The room, not editable: one object per placed prop ("prop_<prop_id>" at its place in the
    // view), replacing what was there, the characters drawn in their looks (the other props'
    // art comes with the room's own pages); then the completion action (when set).
    void InitToPlayMode(const std::vector<MyspacePlacedPropData>& placedProps,
                        std::function<void()> onComplete);
};
