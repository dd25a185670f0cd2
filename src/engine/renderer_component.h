#pragma once
// Drawables outside the widget toolkit: the meshes of 2D skeletal animations and the particles
// of effects. Like audio, they are kept as state and draw no pixels; what the game sets and reads
// is their sorting order, the place they would take among the panels' sorting orders (panel.h),
// which the game keeps in step with the panel that holds them.

#include "engine/object.h"

namespace engine {

class RendererComponent : public Component {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

protected:
    RendererComponent() = default;

private:
    int sortingOrder_ = 0;
};

// The mesh of an animated 2D skeleton.
class MeshRenderer : public RendererComponent {
public:
    MeshRenderer() = default;
};

// The renderer of a particle system's particles (particle_system.h).
class ParticleSystemRenderer : public RendererComponent {
public:
    ParticleSystemRenderer() = default;
};

}  // namespace engine
