#include "ui/UITemplateKit.h"

#include "ui/Collider2D.h"

namespace UITemplateKit {

engine::GameObject* BeginRoot(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    root->SetActive(false);
    return root;
}

engine::GameObject* Finish(engine::GameObject* root) {
    root->SetActive(true);
    return root;
}

engine::GameObject* Object(const std::string& name, engine::GameObject* parent,
                           engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->GetTransform().localPosition = position;
    object->GetTransform().size = size;
    return object;
}

engine::Label* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                     engine::Vec2 size, int fontSize) {
    engine::GameObject* object = Object(name, parent, position, size);
    auto* label = object->AddComponent<engine::Label>();
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::Label::Alignment::Center);
    label->SetColor(engine::Color{0.15f, 0.15f, 0.15f, 1.0f});
    return label;
}

engine::Sprite* Sprite(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                       engine::Vec2 size, engine::Color color) {
    engine::GameObject* object = Object(name, parent, position, size);
    auto* sprite = object->AddComponent<engine::Sprite>();
    sprite->SetColor(color);
    return sprite;
}

engine::Texture* Texture(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                         engine::Vec2 size) {
    engine::GameObject* object = Object(name, parent, position, size);
    return object->AddComponent<engine::Texture>();
}

CustomButton* Button(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                     engine::Vec2 size, const std::string& captionName) {
    engine::Sprite* sprite =
        Sprite(name, parent, position, size, engine::Color{0.95f, 0.55f, 0.65f, 1.0f});
    engine::GameObject* object = sprite->Owner();
    object->AddComponent<Collider2D>();
    auto* button = object->AddComponent<CustomButton>();
    button->m_Sprite = sprite;
    if (!captionName.empty()) {
        engine::Label* caption = Label(captionName, object, {}, size, 26);
        caption->SetDepth(1);
        button->m_Label = caption;
    }
    return button;
}

engine::Label* Caption(CustomButton* button, const std::string& captionName) {
    if (button == nullptr || button->Owner() == nullptr) {
        return nullptr;
    }
    engine::GameObject* child = button->Owner()->FindChild(captionName);
    return child != nullptr ? child->GetComponent<engine::Label>() : nullptr;
}

engine::Widget* Backdrop(engine::GameObject* parent, float alpha) {
    // Larger than any screen the layout is shown on, so it covers the letterbox area too.
    engine::GameObject* object = Object("objBackdrop", parent, {}, {4000.0f, 4000.0f});
    auto* widget = object->AddComponent<engine::Widget>();
    widget->SetColor(engine::Color{0.0f, 0.0f, 0.0f, alpha});
    widget->SetHitMode(engine::HitMode::Consume);
    widget->SetDepth(-10);
    return widget;
}

}  // namespace UITemplateKit
