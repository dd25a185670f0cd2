/*
 * Builds the dot's template from two overlaid sprites and hands the upper one to the component,
 * whose SetState shows or hides it.
 */
#include "ui/GachaPageIndicator.h"

#include "ui/UITemplateKit.h"

engine::Template GachaPageIndicator::MakeTemplate(const std::string& name) {
    // The name is captured by value, since a captured reference could dangle once the caller's
    // string is gone.
    return engine::Template(name, [name](engine::GameObject* parent) {
        namespace kit = UITemplateKit;
        engine::GameObject* root = kit::BeginRoot(name, parent);
        kit::Sprite("sprDot", root, {}, {20.0f, 20.0f}, engine::Color{0.6f, 0.6f, 0.6f, 1.0f});
        auto* indicator = root->AddComponent<GachaPageIndicator>();
        engine::Sprite* active = kit::Sprite("objActive", root, {}, {20.0f, 20.0f},
                                             engine::Color{1.0f, 0.4f, 0.6f, 1.0f});
        active->SetDepth(1);
        indicator->activeObj = active->Owner();
        return kit::Finish(root);
    });
}
