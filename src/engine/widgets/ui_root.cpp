/*
 * Fits a fixed reference layout to the screen by writing position, scale and visible size into the
 * root object's transform. The screen size is one process-wide value that the conversions read,
 * and setting it updates the roots in the engine's tree. On waking, a root registers a late-update
 * hook that refreshes the transform and then lays out what lies below; destroying the root removes
 * the hook.
 */
#include "engine/widgets/ui_root.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/widgets/widget_tree.h"

namespace engine {
namespace {

Vec2 g_screen{UIRoot::kReferenceWidth, UIRoot::kReferenceHeight};

}  // namespace

UIRoot* UIRoot::Create(std::string name) {
    GameObject* object = GameObject::Create(std::move(name));
    return object->AddComponent<UIRoot>();
}

UIRoot* UIRoot::Find() {
    return FindObjectOfType<UIRoot>();
}

UIRoot* UIRoot::Above(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        if (auto* root = o->GetComponent<UIRoot>()) {
            return root;
        }
    }
    return nullptr;
}

void UIRoot::SetScreenSize(Vec2 pixels) {
    // At least one pixel each way keeps the scale above zero, since the size and coordinate
    // conversions divide by it.
    g_screen = {std::max(1.0f, pixels.x), std::max(1.0f, pixels.y)};
    if (!Engine::Exists()) {
        return;
    }
    Engine& engine = Engine::Get();
    for (size_t i = 0; i < engine.RootCount(); ++i) {
        std::vector<UIRoot*> roots;
        engine.Root(i)->GetComponentsInChildren<UIRoot>(roots, true);
        for (UIRoot* root : roots) {
            root->ApplyScreen();
        }
    }
}

Vec2 UIRoot::ScreenSize() {
    return g_screen;
}

float UIRoot::ScaleFor(Vec2 screen) {
    // The smaller ratio wins: 1080 × 2400 pixels give min(1.5, 1.875) = 1.5.
    return std::min(screen.x / kReferenceWidth, screen.y / kReferenceHeight);
}

Vec2 UIRoot::VisibleSize() const {
    const float scale = Scale();
    return {g_screen.x / scale, g_screen.y / scale};
}

Vec2 UIRoot::ScreenToLocal(Vec2 screen) const {
    const float scale = Scale();
    // On a 1080 × 2400 screen with scale 1.5, the corner (0, 0) becomes (-360, -800).
    return {(screen.x - g_screen.x * 0.5f) / scale, (screen.y - g_screen.y * 0.5f) / scale};
}

Vec2 UIRoot::LocalToScreen(Vec2 local) const {
    const float scale = Scale();
    return {local.x * scale + g_screen.x * 0.5f, local.y * scale + g_screen.y * 0.5f};
}

bool UIRoot::SeesLayer(int layer) const {
    // The range is tested before the shift, because shifting a 32-bit value by a negative count or
    // by 32 or more is undefined.
    return layer >= 0 && layer < 32 && ((cullingMask_ >> static_cast<unsigned>(layer)) & 1u) != 0;
}

void UIRoot::ApplyScreen() {
    if (Owner() == nullptr) {
        return;
    }
    Transform& t = Owner()->GetTransform();
    const float scale = Scale();
    t.localPosition = g_screen * 0.5f;
    t.localScale = {scale, scale};
    t.size = VisibleSize();
}

void UIRoot::Awake() {
    ApplyScreen();
    Input::Attach();
    // The hook captures a handle instead of the bare pointer, so a call after the root has died
    // does nothing.
    Ref<UIRoot> self(this);
    lateHook_ = Engine::Get().AddStageHook(Engine::Stage::LateUpdate, [self] {
        if (UIRoot* root = self.Get()) {
            root->LateStep();
        }
    });
}

void UIRoot::OnDestroy() {
    if (lateHook_ != 0 && Engine::Exists()) {
        Engine::Get().RemoveStageHook(lateHook_);
        lateHook_ = 0;
    }
}

void UIRoot::LateStep() {
    if (Owner() == nullptr || !Owner()->ActiveInHierarchy()) {
        return;
    }
    // The transform is refreshed first so that the layout pass works with the current visible
    // size.
    ApplyScreen();
    WidgetTree::EnsureLayout(*Owner());
}

}  // namespace engine
