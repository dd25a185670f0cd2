#include "room/UIMyspaceSpaceWidget.h"

#include <string>

#include <boost/describe/enum_from_string.hpp>

#include "dressroom/OtherLook.h"
#include "dressroom/UIMultiRoleCharacter.h"
#include "engine/templates.h"
#include "engine/widgets/layers.h"
#include "player/DataManager.h"

namespace {

// Room coordinates are laid out on a 2880 by 1600 room; the view is the screen's height tall and
// 1.8 screens wide.
constexpr float kRoomWidth = 2880.0f;
constexpr float kRoomHeight = 1600.0f;
constexpr float kViewWidth = 720.0f * 1.8f;
constexpr float kViewHeight = 1280.0f;
// A figure in the room stands a little over half the height it has in the dress room.
constexpr float kFigureScale = 0.55f;

bool IsFigure(const MyspacePlacedPropData& prop) {
    const ePropType kind = prop.GetPropType();
    return kind == ePropType::OwnerCharacter || kind == ePropType::OtherCharacter;
}

// The figure's look: its owner's as last loaded for the room, else the one the prop was placed
// with.
tsl::ordered_map<eWearType, int> FigureLook(const MyspacePlacedPropData& prop) {
    const auto& looks = DataManager::Instance().myspaceAvatarPropWearDic;
    if (looks) {
        if (const auto it = looks->find(prop.owner_user_id); it != looks->end()) {
            return it->second;
        }
    }
    tsl::ordered_map<eWearType, int> look;
    if (prop.wearSetDic) {
        for (const auto& [name, wearId] : *prop.wearSetDic) {
            eWearType type{};
            if (boost::describe::enum_from_string(name.c_str(), type)) {
                look[type] = wearId;
            }
        }
    }
    return look;
}

void DrawFigure(engine::GameObject* placed, const MyspacePlacedPropData& prop) {
    engine::GameObject* figure =
        engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", placed);
    if (figure == nullptr) {
        return;
    }
    const float scale = kFigureScale * prop.scale;
    figure->GetTransform().localScale = {prop.flip ? -scale : scale, scale};
    OtherLook::Dress(figure->GetComponent<UIMultiRoleCharacter>(), FigureLook(prop));
}

void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SetLayerRecursively(*object.Child(i), layer);
    }
}

}  // namespace

void UIMyspaceSpaceWidget::ResetLayer(std::function<void()> onComplete) {
    SetLayerRecursively(*Owner(), engine::Layers::NameToLayer("Myspace"));
    if (onComplete) {
        onComplete();
    }
}

void UIMyspaceSpaceWidget::InitToPlayMode(const std::vector<MyspacePlacedPropData>& placedProps,
                                          std::function<void()> onComplete) {
    for (size_t i = 0; i < Owner()->ChildCount(); ++i) {
        engine::Destroy(Owner()->Child(i));
    }
    for (const MyspacePlacedPropData& prop : placedProps) {
        engine::GameObject* placed =
            engine::GameObject::Create("prop_" + std::to_string(prop.prop_id), Owner());
        placed->GetTransform().localPosition = {prop.pos_x * kViewWidth / kRoomWidth,
                                                prop.pos_y * kViewHeight / kRoomHeight};
        if (IsFigure(prop)) {
            DrawFigure(placed, prop);
        }
    }
    if (onComplete) {
        onComplete();
    }
}
