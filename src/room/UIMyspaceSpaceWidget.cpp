#include "room/UIMyspaceSpaceWidget.h"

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
