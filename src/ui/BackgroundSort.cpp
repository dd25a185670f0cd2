/*
 * Layers effect renderers on top of a panel by adding the panel's sorting order to an order
 * remembered for each renderer. SetGroundObject gathers the renderers and remembers their orders,
 * and must run before the other two methods have anything to work on. The renderer lists and the
 * order lists are matched by index.
 */
#include "ui/BackgroundSort.h"

namespace {

engine::Panel* NearestPanel(engine::GameObject* object) {
    // The search starts at the object itself, so its own panel wins over an ancestor's.
    for (engine::GameObject* o = object; o != nullptr; o = o->Parent()) {
        if (auto* panel = o->GetComponent<engine::Panel>()) {
            return panel;
        }
    }
    return nullptr;
}

}  // namespace

void BackgroundSort::SetGroundObject(bool isBackground, bool isGrayScale) {
    isBackground_ = isBackground;
    isGrayScale_ = isGrayScale;
    meshRenderers.clear();
    particleArr.clear();
    if (Owner() == nullptr) {
        return;
    }
    std::vector<engine::MeshRenderer*> meshes;
    Owner()->GetComponentsInChildren<engine::MeshRenderer>(meshes, true);
    for (auto* mesh : meshes) {
        meshRenderers.emplace_back(mesh);
    }
    std::vector<engine::ParticleSystemRenderer*> particles;
    Owner()->GetComponentsInChildren<engine::ParticleSystemRenderer>(particles, true);
    for (auto* particle : particles) {
        particleArr.emplace_back(particle);
    }
    parentPanel = NearestPanel(Owner());
    if (!parentPanel) {
        return;
    }
    meshDefaultOrder.clear();
    particleDefaultOrder.clear();
    for (auto* mesh : meshes) {
        // Whatever order a renderer has at this moment is taken as its own, so it is read before
        // the panel's order is applied below.
        meshDefaultOrder.push_back(mesh->SortingOrder());
    }
    for (auto* particle : particles) {
        particleDefaultOrder.push_back(particle->SortingOrder());
    }
    UpdateGroundSortOrder();
}

void BackgroundSort::UpdateGroundSortOrder() {
    if (parentPanel) {
        ChangeSortOrder(parentPanel->SortingOrder());
    }
}

void BackgroundSort::ChangeSortOrder(int order) {
    for (size_t i = 0; i < meshRenderers.size() && i < meshDefaultOrder.size(); ++i) {
        if (engine::MeshRenderer* mesh = meshRenderers[i].Get()) {
            // The sum starts from the remembered order, so repeated calls do not add up: a default
            // of 2 gives 102 under a panel at 100 and 202 once that panel is at 200. An empty
            // reference is skipped without shifting the other indices.
            mesh->SetSortingOrder(order + meshDefaultOrder[i]);
        }
    }
    for (size_t i = 0; i < particleArr.size() && i < particleDefaultOrder.size(); ++i) {
        if (engine::ParticleSystemRenderer* particle = particleArr[i].Get()) {
            particle->SetSortingOrder(order + particleDefaultOrder[i]);
        }
    }
}
