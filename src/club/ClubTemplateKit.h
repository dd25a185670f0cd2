#pragma once
// The club templates' shared parts: their colours, cell roots, labels, bars, inputs and the club
// widgets (emblem, hashtags, flag) as every club page lays them out.

#include <array>
#include <string>

#include "club/ClubWidgets.h"
#include "core/ResourceManager.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/widget.h"
#include "ui/CustomButton.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UITemplateKit.h"
#include "tables/TableText.h"

namespace ClubTemplateKit {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

inline constexpr Color kInk{0.25f, 0.22f, 0.3f, 1.0f};
inline constexpr Color kGold{0.98f, 0.8f, 0.3f, 1.0f};
inline constexpr Color kGrey{0.6f, 0.6f, 0.65f, 1.0f};
inline constexpr Color kRose{0.95f, 0.55f, 0.68f, 1.0f};
inline constexpr Color kMint{0.55f, 0.85f, 0.72f, 1.0f};
inline constexpr Color kPaper{0.99f, 0.95f, 0.97f, 1.0f};
inline constexpr Color kLilac{0.82f, 0.76f, 0.93f, 1.0f};
inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// A club page's title, just below the top bar that the HUD draws over the page's top.
inline constexpr float kTitleY = 545.0f;

inline engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font,
                          Color color = kInk) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(color);
    label->SetDepth(2);
    return label;
}

// A list cell hangs from its top-left corner; its parts stand around `body`, its middle.
inline GameObject* CellRoot(const std::string& name, GameObject* parent, Vec2 size, GameObject*& body) {
    GameObject* root = kit::BeginRoot(name, parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    widget->SetPivot({0.0f, 1.0f});
    body = kit::Object("body", root, {size.x * 0.5f, -size.y * 0.5f}, size);
    return root;
}

inline GameObject* Mark(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color color) {
    engine::Sprite* sprite = kit::Sprite(name, parent, at, size, color);
    sprite->SetDepth(1);
    return sprite->Owner();
}

// A button with a caption label of its own; the caption is returned through `caption`.
template <class T>
CustomButton* Button(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color color,
                     T* target, void (T::*method)(), engine::Ref<engine::Label>* caption = nullptr) {
    CustomButton* made = kit::Button(name, parent, at, size, "lbCaption");
    made->Owner()->GetComponent<engine::Sprite>()->SetColor(color);
    engine::Label* label = kit::Caption(made, "lbCaption");
    label->SetColor(kInk);
    label->SetDepth(2);
    if (caption != nullptr) {
        *caption = label;
    }
    kit::Bind(made, target, method);
    return made;
}

// A button whose words never change: its caption is the text of the key.
inline CustomButton* Says(CustomButton* button, const char* key) {
    kit::Caption(button, "lbCaption")->SetText(TableText::GetString(key));
    return button;
}

inline engine::Slider* Bar(const std::string& name, GameObject* parent, Vec2 at, float width,
                           Color color = kMint) {
    engine::Sprite* track = kit::Sprite(name, parent, at, {width, 18.0f}, Color{0.2f, 0.2f, 0.25f, 0.4f});
    engine::Sprite* fill = kit::Sprite("fill", track->Owner(), {}, {width, 18.0f}, color);
    fill->SetDepth(1);
    auto* slider = track->Owner()->AddComponent<engine::Slider>();
    slider->SetForeground(fill);
    return slider;
}

inline engine::InputField* Input(const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
    GameObject* object = kit::Sprite(name, parent, at, size, kWhite)->Owner();
    auto* field = object->AddComponent<engine::InputField>();
    engine::Label* label = Ink("lbInput", object, {}, {size.x - 20.0f, size.y - 10.0f}, 22);
    field->SetLabel(label);
    return field;
}

inline NationalFlagTexture* Flag(const std::string& name, GameObject* parent, Vec2 at) {
    engine::Texture* texture = kit::Texture(name, parent, at, {40.0f, 28.0f});
    texture->SetDepth(2);
    return texture->Owner()->AddComponent<NationalFlagTexture>();
}

inline ClubIconCmp* Emblem(const std::string& name, GameObject* parent, Vec2 at, float size) {
    return ClubIconCmp::Build(name, parent, at, size);
}

// The hashtag labels in a row from `at`, `step` apart.
template <size_t N>
void Tags(std::array<engine::Ref<ClubTagCmp>, N>& tags, GameObject* parent, Vec2 at, float step,
          int font = 16) {
    for (size_t i = 0; i < N; ++i) {
        GameObject* holder = kit::Sprite("tag" + std::to_string(i + 1), parent,
                                         {at.x + step * static_cast<float>(i), at.y},
                                         {step - 8.0f, 28.0f}, kLilac)->Owner();
        auto* tag = holder->AddComponent<ClubTagCmp>();
        tag->lbTag = Ink("lbTag", holder, {}, {step - 12.0f, 24.0f}, font);
        tags[i] = tag;
    }
}

inline GameObject* PageRoot(const std::string& name, GameObject* parent) {
    GameObject* root = kit::BeginRoot(name, parent);
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.97f, 0.94f, 0.97f, 1.0f});
    return root;
}

}  // namespace ClubTemplateKit
