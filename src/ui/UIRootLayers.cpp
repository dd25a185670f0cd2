#include "ui/UIRootLayers.h"

#include "engine/widgets/layers.h"
#include "engine/widgets/panel.h"

engine::UIRoot* UIRootLayers::Create() {
    engine::UIRoot* root = engine::UIRoot::Create("UI Root");
    AddLayers(*root->Owner());
    return root;
}

void UIRootLayers::AddLayers(engine::GameObject& root) {
    // The interface's layer, which everything built under the root joins unless it is put on a
    // layer of its own: the lobby's idle hide leaves this layer out of the root's view.
    const int interface = engine::Layers::NameToLayer("UI");
    if (root.Layer() == 0) {
        root.SetLayer(interface);
    }
    int order = 0;
    for (const char* name : kLayerNames) {
        engine::GameObject* layer = root.FindChild(name);
        if (layer == nullptr) {
            layer = engine::GameObject::Create(name, &root);
        }
        auto* panel = layer->GetComponent<engine::Panel>();
        if (panel == nullptr) {
            panel = layer->AddComponent<engine::Panel>();
        }
        panel->SetSortingOrder(order);
        // Each layer draws whole above the ones before it, whatever orders a page or popup gives
        // its own parts.
        panel->SetSortingRoot(true);
        order += kSortingStep;
    }
}
