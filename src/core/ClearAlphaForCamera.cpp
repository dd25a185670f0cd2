/*
 * Start builds the material and registers a listener on the camera, each render then calls
 * OnPostRender through it, and OnDestroy takes it off by the id kept in listener_.
 */
#include "core/ClearAlphaForCamera.h"

#include "engine/log.h"

void ClearAlphaForCamera::Start() {
    shader = engine::Shader::Find(kShaderName);
    engine::Camera* camera = Owner()->GetComponent<engine::Camera>();
    if (shader == nullptr || camera == nullptr) {
        engine::Log::Warning("ClearAlphaForCamera",
                             Name() + (shader == nullptr ? ": no shader " + std::string(kShaderName)
                                                         : std::string(": no camera")));
        return;
    }
    mat = std::make_shared<engine::Material>(shader);
    camera_ = camera;
    // The listener outlives this call, so it holds a Ref and asks it on each render instead of
    // keeping a bare pointer.
    engine::Ref<ClearAlphaForCamera> self(this);
    listener_ = camera->AddPostRenderListener([self](engine::Camera& rendered) {
        if (ClearAlphaForCamera* clear = self.Get();
            clear != nullptr && clear->IsActiveAndEnabled()) {
            clear->OnPostRender(rendered);
        }
    });
}

void ClearAlphaForCamera::OnPostRender(engine::Camera& camera) {
    if (mat == nullptr) {
        return;
    }
    mat->SetFloat("_Alpha", alpha);
    camera.DrawFullScreenQuad(*mat, 0);
}

void ClearAlphaForCamera::OnDestroy() {
    // An id of 0 means nothing was registered, as when Start returned early.
    if (engine::Camera* camera = camera_.Get(); camera != nullptr && listener_ != 0) {
        camera->RemovePostRenderListener(listener_);
    }
    listener_ = 0;
}
