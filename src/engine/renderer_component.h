#pragma once
// Drawables outside the widget toolkit: the meshes of 2D skeletal animations and the particles
// of effects. Like audio, they are kept as state and draw no pixels; what the game sets and reads
// is their sorting order, the place they would take among the panels' sorting orders (panel.h),
// which the game keeps in step with the panel that holds them.

#include <string>
#include <utility>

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

// The mesh of an animated 2D skeleton, and the name of the skeleton data asset it plays (empty
// when it has none).
class MeshRenderer : public RendererComponent {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::string skeletonDataName)
        : skeletonDataName_(std::move(skeletonDataName)) {}

    const std::string& SkeletonDataName() const { return skeletonDataName_; }
    void SetSkeletonDataName(std::string name) { skeletonDataName_ = std::move(name); }

private:
    std::string skeletonDataName_;
};

// The renderer of a particle system's particles (particle_system.h).
class ParticleSystemRenderer : public RendererComponent {
public:
    ParticleSystemRenderer() = default;
};

}  // namespace engine
