#pragma once
// The scene object "UI Root" with the seven layers the page stack finds by path, in drawing
// order from the bottom: Page, HUD, Popup, CutScene, MissionNoti, SystemMsg, TOAST. Each layer
// carries a panel, a sorting root, whose sorting order puts it above the layers before it: the
// orders inside a layer only order that layer's own parts. What the root holds outside the layers
// (the tutorial's guide, the letterbox bars) keeps its place among them by its own sorting order.
// Scenes build it; the page stack never creates layers itself.

#include "engine/object.h"
#include "engine/widgets/ui_root.h"

class UIRootLayers {
public:
    // Makes "UI Root" (a scene root carrying the UI root) with its layers.
    static engine::UIRoot* Create();
    // Adds the layers that an existing root lacks.
    static void AddLayers(engine::GameObject& root);

    static constexpr const char* kLayerNames[] = {"Page",        "HUD",       "Popup", "CutScene",
                                                  "MissionNoti", "SystemMsg", "TOAST"};
    static constexpr int kSortingStep = 100;
};
