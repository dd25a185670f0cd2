#pragma once
// After each render of the camera on its object, draws one quad over the whole view with the
// material of the shader "Hidden/ClearAlpha", its "_Alpha" set to `alpha`, so the picture's alpha
// becomes `alpha` (engine/material.h says what the built-in pass writes). The material is built at
// start; without that shader or a camera it logs once and does nothing. It acts only while active
// and enabled, and stops listening when destroyed.

#include <memory>

#include "engine/material.h"
#include "engine/object.h"
#include "engine/render/camera.h"

class ClearAlphaForCamera : public engine::Component {
public:
    float alpha = 1.0f;
    std::shared_ptr<engine::Material> mat;
    std::shared_ptr<const engine::Shader> shader;

    static constexpr const char* kShaderName = "Hidden/ClearAlpha";

    void Start() override;
    void OnDestroy() override;

    // What runs after each render of the camera.
    void OnPostRender(engine::Camera& camera);

private:
    engine::Ref<engine::Camera> camera_;
    int listener_ = 0;
};
