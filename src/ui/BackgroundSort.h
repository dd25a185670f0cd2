#pragma once
// Keeps the draw order of animated meshes and particle effects inside a panel in step with that
// panel: effects authored with small relative orders (0, 1, 2, ...) are drawn just above the
// panel's own sorting order and keep their relative layering when the panel moves among panels.
// Added by code to wear, mannequin and decoration objects that carry such renderers.

#include <vector>

#include "engine/object.h"
#include "engine/renderer_component.h"
#include "engine/widgets/panel.h"

class BackgroundSort : public engine::Component {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    engine::Ref<engine::Panel> parentPanel;
    std::vector<engine::Ref<engine::ParticleSystemRenderer>> particleArr;
    std::vector<int> meshDefaultOrder;
    std::vector<int> particleDefaultOrder;

    // Collects the renderers of the hierarchy (inactive ones too) and the nearest panel at or
    // above the object; records each renderer's own order and applies the panel's order. Without
    // a panel it stops after collecting.
    void SetGroundObject(bool isBackground, bool isGrayScale);
    // Re-applies the panel's current sorting order.
    void UpdateGroundSortOrder();
    // Each recorded renderer gets order + its recorded default.
    void ChangeSortOrder(int order);

    bool IsBackground() const { return isBackground_; }
    bool IsGrayScale() const { return isGrayScale_; }

private:
    bool isBackground_ = false;
    bool isGrayScale_ = false;
};
