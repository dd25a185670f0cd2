#include "room/UIMyspaceSpaceWidget.h"

#include <string>

#include "engine/widgets/layers.h"

namespace {

void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SetLayerRecursively(*object.Child(i), layer);
    }
}

}  // namespace

void UIMyspaceSpaceWidget::ResetLayer(std::function<void()> onComplete) {
    SetLayerRecursively(*Owner(), engine::Layers::NameToLayer("Myspace"));
    if (onComplete) {
        onComplete();
    }
}

void UIMyspaceSpaceWidget::InitToPlayMode(const std::vector<MyspacePlacedPropData>& placedProps,
                                          std::function<void()> onComplete) {
    for (size_t i = 0; i < Owner()->ChildCount(); ++i) {
        engine::Destroy(Owner()->Child(i));
    }
    for (const MyspacePlacedPropData& prop : placedProps) {
        engine::GameObject* placed =
            engine::GameObject::Create("prop_" + std::to_string(prop.prop_id), Owner());
        placed->GetTransform().localPosition = {prop.pos_x, prop.pos_y};
    }
    if (onComplete) {
        onComplete();
    }
}
