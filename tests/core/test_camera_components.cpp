// The camera components and the renderer, animation and pool operations of the utility object.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AutoRestorePoolObject.h"
#include "core/CameraResolution.h"
#include "core/ClearAlphaForCamera.h"
#include "core/UtilityFunc.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/material.h"
#include "engine/physics_body.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/renderer_component.h"
#include "engine/templates.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"
#include "support/engine_harness.h"

namespace {

using engine::GameObject;

// Inside the tests a bare engine is the member inherited from the harness, as in engine.RunFrames,
// while engine:: still names the namespace, because lookup before :: passes over objects.
class CameraComponentsTest : public support::EngineTest {
protected:
    engine::Camera* CameraOn(const std::string& name) {
        return GameObject::Create(name)->AddComponent<engine::Camera>();
    }
};

TEST_F(CameraComponentsTest, CameraResolutionFitsTheViewportToNineBySixteen) {
    struct Case {
        float width, height;
        engine::Rect viewport;
    };
    // Worked from a 9:16 column: at 1200 x 1600 the height allows 1600 * 9 / 16 = 900 pixels of
    // width, so 900 / 1200 = 0.75 with 0.125 left on either side. At 1080 x 2400 the width allows
    // 1920 of height, so 1920 / 2400 = 0.8 with 0.1 above and below.
    const std::vector<Case> cases = {
        {1080, 1920, {0, 0, 1, 1}},
        {1200, 1600, {0.125f, 0, 0.75f, 1}},  // wider: bars left and right
        {1080, 2400, {0, 0.1f, 1, 0.8f}},     // taller: bars above and below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // The screen size has to be set before the component is added: the viewport is read
        // straight afterwards with no frame run in between.
        engine::UIRoot::SetScreenSize({c.width, c.height});
        engine::Camera* camera = CameraOn("cam");
        camera->Owner()->AddComponent<CameraResolution>();
        const engine::Rect got = camera->Viewport();
        EXPECT_FLOAT_EQ(got.x, c.viewport.x);
        EXPECT_FLOAT_EQ(got.y, c.viewport.y);
        EXPECT_FLOAT_EQ(got.width, c.viewport.width);
        EXPECT_FLOAT_EQ(got.height, c.viewport.height);
    }
}

TEST_F(CameraComponentsTest, ClearAlphaMakesEachRenderOfItsCameraOpaque) {
    engine::Camera* camera = CameraOn("capture");
    auto target = std::make_shared<engine::RenderTexture>("capture", 8, 8);
    camera->SetTargetTexture(target);
    auto* clear = camera->Owner()->AddComponent<ClearAlphaForCamera>();
    EXPECT_EQ(clear->mat, nullptr) << "built at start";
    engine.RunFrames(1);
    ASSERT_NE(clear->mat, nullptr);
    EXPECT_EQ(clear->shader->Name(), "Hidden/ClearAlpha");
    EXPECT_EQ(target->ReadPixels().At(4, 4).a, 255) << "nothing drawn, yet opaque";
    EXPECT_EQ(clear->mat->GetFloat("_Alpha"), 1.0f);

    clear->alpha = 0.0f;
    engine.RunFrames(1);
    EXPECT_EQ(target->ReadPixels().At(4, 4).a, 0);

    // Alpha goes back to 1 first, so a component that still ran would write 255; reading 0 shows
    // that disabling stopped it.
    clear->alpha = 1.0f;
    clear->SetEnabled(false);
    engine.RunFrames(1);
    EXPECT_EQ(target->ReadPixels().At(4, 4).a, 0) << "a disabled component leaves the picture";

    engine::Destroy(clear);
    engine.RunFrames(1);
    EXPECT_TRUE(camera->Render()) << "the camera outlives the component";
}

TEST_F(CameraComponentsTest, RefreshShaderRebindsEveryRendererToTheRegisteredShader) {
    // Both shaders go by the name Fx/Glow and differ in their property, _A here and _B in the
    // later one, so HasProperty can tell which of them a material is bound to.
    auto old = std::make_shared<const engine::Shader>("Fx/Glow", std::vector<std::string>{"_A"});
    engine::Shader::Register(old);
    GameObject* effect = GameObject::Create("effect");
    GameObject* hidden = GameObject::Create("spark", effect);
    // The child is switched off before the refresh, so a search of active objects alone would not
    // reach its renderer.
    hidden->SetActive(false);
    std::vector<engine::RendererMaterials*> slots;
    for (GameObject* o : {effect, hidden}) {
        o->AddComponent<engine::ParticleSystemRenderer>();
        auto* materials = o->AddComponent<engine::RendererMaterials>();
        materials->materials.push_back(std::make_shared<engine::Material>(old));
        slots.push_back(materials);
    }
    // A material whose shader is no longer registered keeps it; one without a shader is skipped.
    auto unknown = std::make_shared<const engine::Shader>("Fx/Gone", std::vector<std::string>{});
    slots[0]->materials.front()->SetShader(unknown);
    GameObject* bare = GameObject::Create("bare", effect);
    bare->AddComponent<engine::MeshRenderer>();
    bare->AddComponent<engine::RendererMaterials>()->materials.push_back(
        std::make_shared<engine::Material>(nullptr));

    auto fresh = std::make_shared<const engine::Shader>("Fx/Glow", std::vector<std::string>{"_B"});
    engine::Shader::Register(fresh);
    // The new shader must be registered before the refresh, which looks shaders up by name among
    // those registered at that moment.
    UtilityFunc::_refresh_shader(effect);
    EXPECT_EQ(slots[1]->materials.front()->GetShader(), fresh) << "hidden renderers too";
    EXPECT_EQ(slots[0]->materials.front()->GetShader(), unknown);
    EXPECT_TRUE(slots[1]->materials.front()->HasProperty("_B"));
    // A null root has no expectation to meet beyond returning without a crash.
    UtilityFunc::_refresh_shader(nullptr);
}

TEST_F(CameraComponentsTest, ChangeAnimatorClipReplacesTheNamedClip) {
    auto* animator = GameObject::Create("npc")->AddComponent<engine::Animator>();
    animator->AddState({"Idle", 1.0f, false, {}});
    // The state keeps its name and takes over the new clip's name and length: Idle is still what
    // Play is given, while the length goes from 1 to 2.
    UtilityFunc::ChangeAnimatorClip(animator, "Idle", {"Idle_Event", 2.0f, true, {}});
    EXPECT_EQ(animator->ClipName("Idle"), "Idle_Event");
    ASSERT_TRUE(animator->Play("Idle"));
    EXPECT_EQ(animator->CurrentStateLength(), 2.0f);
    UtilityFunc::ChangeAnimatorClip(nullptr, "Idle", {});
}

TEST_F(CameraComponentsTest, APooledEffectLosesItsPhysicsBodyWhenHandedOut) {
    GameObject::Create("EffectPool");
    const engine::Template effect("Fx/fx_burst", [](GameObject* parent) {
        GameObject* burst = GameObject::Create("fx_burst", parent);
        burst->AddComponent<engine::PhysicsBody>();
        return burst;
    });
    engine.RunFrames(1);
    UtilityFunc& utility = UtilityFunc::Inst();
    GameObject* none = nullptr;
    GameObject* first = utility.GetEffectPoolObject(effect, none);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->GetComponent<engine::PhysicsBody>(), nullptr) << "a new copy keeps its body";
    engine.RunFrames(1);  // an effect of no length parks itself on its first frame
    ASSERT_FALSE(first->ActiveSelf());
    // Being parked means inactive and a child of the effect pool; both are asserted first because
    // the reuse below depends on them.
    ASSERT_EQ(first->Parent(), utility.effectPool.Get());

    GameObject* passed = nullptr;
    GameObject* again = utility.GetEffectPoolObject(effect, passed);
    EXPECT_EQ(again, first) << "the parked copy comes back";
    EXPECT_TRUE(again->ActiveSelf());
    // The body must be gone in the same frame as the hand-out, and the check repeated a frame
    // later shows that it does not come back.
    EXPECT_EQ(again->GetComponent<engine::PhysicsBody>(), nullptr);
    engine.RunFrames(1);
    EXPECT_EQ(again->GetComponent<engine::PhysicsBody>(), nullptr);
    EXPECT_NE(again->GetComponent<AutoRestorePoolObject>(), nullptr);
}

}  // namespace
