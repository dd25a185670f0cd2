#pragma once
// Confines the particles and skeletal meshes under a clipping panel to that panel's clip area: the
// toolkit's clipping covers widgets only, so each frame, after every update, this hands the clip
// rectangle (in world units) to the materials of the renderers below its object, swapping the
// engine's two particle shaders for their area-clipping variants first.
//
// The area is the panel's clip rectangle placed at the panel's world position and scaled by the
// UI root's scale times the panel's own, narrowed by every enclosing soft-clipping panel (each
// scaled by the root's scale alone) up to the first enclosing panel that does not clip or has no
// root; (0, 0, 0, 0) for a panel outside any UI root.
//
// It works from the moment it is added to a panel (the dress room's photo decoration adds it at
// run time). Added to an object without a panel, or to a panel that does not clip, it logs an
// error when it wakes and switches itself off. The engine's panels clip to a rectangle only (soft
// clipping), so the texture-mask kind and its mask sprite never arise here.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/material.h"
#include "engine/object.h"
#include "engine/widgets/panel.h"

class CustomUIClipper : public engine::Component {
public:
    static constexpr const char* ShaderName = "ParticlesAdditiveAreaClip";
    static constexpr const char* ShaderNameBlended = "ParticlesAlphaBlendedAreaClip";
    static constexpr const char* SkeletonShaderName = "SkeletonAreaClip";
    static constexpr float ClipInterval = 0.5f;  // kept from the original; nothing reads it
    static constexpr int kTextureMask = 1;
    static constexpr int kSoftClip = 3;

    engine::Ref<engine::Panel> m_targetPanel;
    std::shared_ptr<const engine::Shader> additiveClipShader;
    std::shared_ptr<const engine::Shader> blendedClipShader;
    std::shared_ptr<const engine::Shader> skeletonClipShader;
    int _clipping = 0;

    // The clip area as (x min, y min, x max, y max) in world units.
    engine::Vec4 ComputeClipArea() const;
    // Hands the area to every material below the object.
    void ApplyClipArea();

    void Awake() override;
    void OnDestroy() override;

private:
    int lateHook_ = 0;
    // The renderers below the object, found again only when the tree has changed since (the
    // area goes to them every frame).
    std::vector<engine::RendererMaterials*> renderers_;
    uint64_t renderersAt_ = 0;
    bool renderersFound_ = false;
};
