/*
 * Pushes a world-space clip rectangle into the materials below the component's object. Awake
 * checks the panel, looks up the replacement shaders and registers a late-update hook; the hook
 * calls ApplyClipArea, which gets the rectangle from ComputeClipArea and writes it. The renderer
 * list is cached between frames and rebuilt when the tree version moves. OnDestroy takes the hook
 * out again.
 */
#include "ui/CustomUIClipper.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/widgets/ui_root.h"

namespace {

constexpr const char* kTag = "CustomUIClipper";

// A panel's clip rectangle in world units, at its world position, with scale `s`.
engine::Vec4 AreaOf(const engine::Panel& panel, float s) {
    // The scale acts on the clip rectangle's offsets from the object, not on the object's
    // position. With clip x -100, width 200, scale 0.01 and the panel at x 2, cx is 0 and the
    // result spans x 1 to 3.
    const engine::Rect clip = panel.LocalClipRect();
    const float cx = clip.x + clip.width * 0.5f;
    const float cy = clip.y + clip.height * 0.5f;
    const engine::Vec2 p = panel.Owner()->WorldPosition();
    return {p.x + (cx - clip.width * 0.5f) * s, p.y + (cy - clip.height * 0.5f) * s,
            p.x + (cx + clip.width * 0.5f) * s, p.y + (cy + clip.height * 0.5f) * s};
}

float RootScale(const engine::UIRoot& root) {
    return root.Owner()->GetTransform().localScale.x;
}

}  // namespace

void CustomUIClipper::Awake() {
    m_targetPanel = Owner()->GetComponent<engine::Panel>();
    if (!m_targetPanel) {
        engine::Log::Error(kTag, Owner()->Name() + " : no panel to clip");
        SetEnabled(false);
        return;
    }
    if (!m_targetPanel->Clips()) {
        engine::Log::Error(kTag, "Don't need to clip");
        SetEnabled(false);
        return;
    }
    // ApplyClipArea writes the stencil setting only for kTextureMask, so this value leaves that
    // branch idle.
    _clipping = kSoftClip;
    additiveClipShader = engine::Shader::Find(ShaderName);
    blendedClipShader = engine::Shader::Find(ShaderNameBlended);
    skeletonClipShader = engine::Shader::Find(SkeletonShaderName);

    // The hook holds a Ref and tests it on each run, so it does nothing once the Ref yields null.
    engine::Ref<CustomUIClipper> self(this);
    lateHook_ = engine::Engine::Get().AddStageHook(engine::Engine::Stage::LateUpdate, [self] {
        if (CustomUIClipper* clipper = self.Get();
            clipper != nullptr && clipper->IsActiveAndEnabled()) {
            clipper->ApplyClipArea();
        }
    });
}

void CustomUIClipper::OnDestroy() {
    // The id is still 0 when Awake gave up early, and at shutdown the engine may already be gone.
    if (lateHook_ != 0 && engine::Engine::Exists()) {
        engine::Engine::Get().RemoveStageHook(lateHook_);
    }
    lateHook_ = 0;
}

engine::Vec4 CustomUIClipper::ComputeClipArea() const {
    const engine::Panel* panel = m_targetPanel.Get();
    if (panel == nullptr) {
        return {};
    }
    const engine::UIRoot* root = engine::UIRoot::Above(*panel->Owner());
    if (root == nullptr) {
        return {};
    }
    engine::Vec4 area =
        AreaOf(*panel, RootScale(*root) * panel->Owner()->GetTransform().localScale.x);
    // The walk starts at the parent so that the search moves outward from the panel's own object.
    engine::GameObject* above = panel->Owner()->Parent();
    while (above != nullptr) {
        const engine::Panel* outer = engine::Panel::Above(*above);
        if (outer == nullptr || !outer->Clips()) {
            break;
        }
        const engine::UIRoot* outerRoot = engine::UIRoot::Above(*outer->Owner());
        if (outerRoot == nullptr) {
            break;
        }
        const engine::Vec4 rect = AreaOf(*outer, RootScale(*outerRoot));
        // The intersection keeps the larger minimum and the smaller maximum: (0, 0, 10, 10) with
        // (4, -2, 12, 6) gives (4, 0, 10, 6).
        area = {std::max(area[0], rect[0]), std::max(area[1], rect[1]), std::min(area[2], rect[2]),
                std::min(area[3], rect[3])};
        above = outer->Owner()->Parent();
    }
    return area;
}

void CustomUIClipper::ApplyClipArea() {
    const engine::Vec4 area = ComputeClipArea();
    // Every change that could add, remove, hide or show a renderer moves the tree's count.
    if (!renderersFound_ || renderersAt_ != engine::detail::TreeVersion()) {
        // The list holds raw pointers, so it must be refreshed here before use whenever the tree
        // has changed. renderersFound_ forces the first search even if the tree version equals the
        // initial 0.
        renderers_.clear();
        Owner()->GetComponentsInChildren<engine::RendererMaterials>(renderers_, false);
        renderersAt_ = engine::detail::TreeVersion();
        renderersFound_ = true;
    }
    for (engine::RendererMaterials* renderer : renderers_) {
        for (const std::shared_ptr<engine::Material>& material : renderer->materials) {
            if (!material) {
                continue;
            }
            const std::shared_ptr<const engine::Shader>& shader = material->GetShader();
            if (shader && shader->Name() == engine::Shader::kParticlesAdditive) {
                material->SetShader(additiveClipShader);
            } else if (shader && shader->Name() == engine::Shader::kParticlesAlphaBlended) {
                material->SetShader(blendedClipShader);
            }
            // Asked after the swap, so that the replacement shader's properties count; a material
            // without the property is left alone.
            if (material->HasProperty("_Area")) {
                material->SetVector("_Area", area);
            }
            if (_clipping == kTextureMask) {
                material->SetFloat("_StencilComp", 3.0f);
            }
        }
    }
}
