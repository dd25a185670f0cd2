#pragma once
// What the closet's and the collection's templates share: their colours, the top-left-pivoted
// cell root of recycling lists, a cell's middle, and a flat mark drawn over a cell's pieces.

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/widgets/widget.h"
#include "ui/UITemplateKit.h"

namespace ClosetTemplateParts {

inline constexpr engine::Color kCell{0.99f, 0.96f, 0.97f, 1.0f};
inline constexpr engine::Color kMark{0.92f, 0.35f, 0.52f, 1.0f};
inline constexpr engine::Color kCover{0.2f, 0.2f, 0.2f, 0.5f};
inline constexpr engine::Color kBar{0.85f, 0.82f, 0.86f, 1.0f};
inline constexpr engine::Color kFill{0.95f, 0.5f, 0.65f, 1.0f};

inline engine::GameObject* CellRoot(const std::string& name, engine::GameObject* parent, engine::Vec2 size) {
    engine::GameObject* root = UITemplateKit::BeginRoot(name, parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    widget->SetPivot({0.0f, 1.0f});
    return root;
}

inline engine::Vec2 Middle(engine::Vec2 size) { return {size.x * 0.5f, -size.y * 0.5f}; }

inline engine::GameObject* Mark(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                                engine::Vec2 size, engine::Color color) {
    engine::Sprite* sprite = UITemplateKit::Sprite(name, parent, at, size, color);
    sprite->SetDepth(3);
    return sprite->Owner();
}

}  // namespace ClosetTemplateParts
