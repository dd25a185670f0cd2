/*
 * Displays one placed prop, either as a dressed character under charaRoot or as a prop visual
 * under commonRoot. Set stores the data and position, then chooses SetFigure or SetVisual by type;
 * each shows its own root and hides the other. The size, touch and collision methods make the same
 * choice from the stored data, so their answers hold only between Set and ResetProp. Clicks go
 * through ClickPropEvent to the action given to Set.
 */
#include "room/UIProp.h"

#include <algorithm>
#include <cmath>

#include <boost/describe/enum_from_string.hpp>

#include "core/ResourceManager.h"
#include "core/UtilsScreen.h"
#include "core/Vector3Extension.h"
#include "core/eWearType.h"
#include "engine/log.h"
#include "engine/turn.h"
#include "tables/TableManager.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIProp";

float ViewRatio() {
    return Utils::GetAdjustRatio().y;
}

using UIRefs::SetShown;

void DestroyChildren(engine::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    for (size_t i = 0; i < object->ChildCount(); ++i) {
        engine::Destroy(object->Child(i));
    }
}

// A flip is a half turn in the first angle, not a negative scale, so it does not disturb the scale
// set on the same root.
void Turn(engine::GameObject* object, const MyspacePlacedPropData& placed) {
    if (object != nullptr) {
        engine::Turn::On(*object)->SetEuler(placed.flip ? 180.0f : 0.0f,
                                             static_cast<float>(placed.rotate));
    }
}

}  // namespace

bool IsFigureKind(ePropType type) {
    return type == ePropType::OwnerCharacter || type == ePropType::OtherCharacter;
}

float ShownScale(const MyspacePlacedPropData& placed) {
    const auto& rows = TableManager::Instance().myspacePropClientDic;
    const auto row = rows.find(placed.prop_id);
    if (row == rows.end()) {
        return 1.0f;
    }
    // The range is in percent: a scale of 2.0 with a range of 50 to 150 gives 1.5. A prop that
    // cannot be scaled starts from 1.0 but is still held to the range, so 120 to 150 gives 1.2.
    const float s = row->second.isscale ? placed.scale : 1.0f;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow: a minimum of 100 with a maximum of 0 gives 1.0.
    return std::clamp(s, row->second.scale_range_min / 100.0f,
                      std::max(row->second.scale_range_min, row->second.scale_range_max) / 100.0f);
}

// Only the view ratio is applied, not the prop's own ShownScale. Missing data or a missing outline
// gives a zero size, and the figure's offset is read but not used.
engine::Vec2 UIProp::size() const {
    if (!data) {
        return {};
    }
    const float ratio = ViewRatio();
    if (IsFigureKind(data->GetPropType())) {
        engine::Vec2 figure;
        engine::Vec2 at;
        if (const UIMultiRoleCharacter* chara = charaCmp.Get()) {
            chara->GetCharacterSize(figure, at);
        }
        return figure * ratio;
    }
    const UIPropCtrl* ctrl = propCtrl.Get();
    const PolygonCollider2D* outline = ctrl != nullptr ? ctrl->collider.Get() : nullptr;
    return outline != nullptr ? outline->Extent() * ratio : engine::Vec2{};
}

// Null when the widget or outline for this type is missing, so callers must test the result.
// Without data it takes the prop path.
engine::TouchListener* UIProp::eventListener() const {
    if (data && IsFigureKind(data->GetPropType())) {
        engine::Widget* area = charaCollider.Get();
        return area != nullptr ? engine::TouchListener::Get(*area->Owner()) : nullptr;
    }
    const UIPropCtrl* ctrl = propCtrl.Get();
    PolygonCollider2D* outline = ctrl != nullptr ? ctrl->collider.Get() : nullptr;
    return outline != nullptr ? engine::TouchListener::Get(*outline->Owner()) : nullptr;
}

Vector3 UIProp::adjustedRatio() const {
    if (data) {
        const ePropType type = data->GetPropType();
        // Room surfaces are scaled from their texture's size, with z at 0. If the texture is
        // missing they fall through to the plain view ratio.
        if (type == ePropType::Background || type == ePropType::Wall || type == ePropType::Floor) {
            const UIPropCtrl* ctrl = propCtrl.Get();
            const engine::Texture* tex = ctrl != nullptr ? ctrl->tex.Get() : nullptr;
            if (tex != nullptr) {
                const engine::Vec2 s = Vector3Extension::SpaceBgScale(tex->Size());
                return {s.x, s.y, 0.0f};
            }
        }
    }
    const float r = ViewRatio();
    return {r, r, r};
}

void UIProp::Set(const MyspacePlacedPropData& placed, ClickAction onClick) {
    // Stored first, because SetFigure and SetVisual write rotate_f into it and eventListener reads
    // the type from it.
    data = placed;
    const Vector3 at = placed.GlobalPos();
    Owner()->GetTransform().localPosition = {at.x, at.y};
    _clickEvent = std::move(onClick);
    const ePropType type = placed.GetPropType();
    if (IsFigureKind(type)) {
        SetFigure(placed);
    } else if (type == ePropType::Furniture || type == ePropType::Jukebox ||
               type == ePropType::Background || type == ePropType::Wall ||
               type == ePropType::Floor) {
        SetVisual(placed);
    } else {
        // Other types show nothing, though their data and position stay set.
        SetShown(commonRoot, false);
        SetShown(charaRoot, false);
    }
}

void UIProp::SetFigure(const MyspacePlacedPropData& placed) {
    SetShown(charaRoot, true);
    SetShown(commonRoot, false);
    UIMultiRoleCharacter* chara = charaCmp.Get();
    if (engine::Widget* area = charaCollider.Get(); area != nullptr && chara != nullptr) {
        engine::Vec2 figure;
        engine::Vec2 offset;
        chara->GetCharacterSize(figure, offset);
        // The touch area takes whole units, so a figure 120.7 wide gets 120.
        area->SetSize({std::trunc(figure.x), std::trunc(figure.y)});
    }
    uiClipper = true;
    if (engine::Panel* clip = clippingPanel.Get()) {
        const Vector3 room = Utils::GetAdjustedSpaceSize();
        clip->SetClipping(engine::Clipping::Clip);
        // The region is twice the adjusted room size in each direction: a room of 1000 by 600
        // gives 2000 by 1200.
        clip->SetClipRegion({}, {room.x * 2.0f, room.y * 2.0f});
        clip->SetClipSoftness({1.0f, 1.0f});
    }
    engine::GameObject* root = charaRoot.Get();
    Turn(root, placed);
    data->rotate_f = static_cast<float>(placed.rotate);
    if (root != nullptr) {
        engine::Turn::SetUniformScale(*root, ShownScale(placed) * ViewRatio());
    }
    if (chara != nullptr) {
        // Dressed from the prop's own look, never through the dress room's working outfit.
        chara->SetDefaultWear();
        // Remembers a background object worn by the figure. It is put on with the rest and taken
        // off after the loop, so the figure stands in the room without it wherever it comes in the
        // order.
        int background = 0;
        // Without a wear set the loop runs over an empty map and the default wear stays. The
        // ordered map keeps insertion order, so items go on in the order they were stored.
        for (const auto& [name, id] : placed.wearSetDic.value_or(tsl::ordered_map<std::string, int>{})) {
            eWearType type = eWearType::none;
            // A name that matches no eWearType enumerator, or an id of 0, is skipped.
            if (!boost::describe::enum_from_string(name.c_str(), type) || id == 0) {
                continue;
            }
            if (type == eWearType::skin) {
                chara->SetSkinByPrefab(id, false);
            } else {
                chara->SetWearByPrefab(id, false, true);
            }
            if (type == eWearType::backgroundobject) {
                background = id;
            }
        }
        if (background != 0) {
            chara->RemoveWearByPrefab(background, false);
        }
    }
    SetLayer(placed.layer);
    if (engine::TouchListener* listener = eventListener()) {
        engine::Ref<UIProp> self(this);
        listener->onClick = [self](const engine::TouchEvent&) {
            if (UIProp* live = self.Get()) {
                live->ClickPropEvent();
            }
        };
    }
}

void UIProp::SetVisual(const MyspacePlacedPropData& placed) {
    SetShown(charaRoot, false);
    SetShown(commonRoot, true);
    engine::GameObject* root = commonRoot.Get();
    UIPropCtrl* ctrl = ResourceManager::Instance().GetMyspacePropCtrl(placed.prop_id, root);
    // Must be set before eventListener is called below, which finds the outline through it.
    propCtrl = ctrl;
    if (ctrl == nullptr || root == nullptr) {
        return;
    }
    engine::Turn::SetUniformScale(*root, ShownScale(placed) * ViewRatio());
    // Backgrounds replace the uniform scale with the one fitted to their texture, then leave
    // early: they take no touches, get no click action, and their layer and turn are not applied
    // here.
    if (placed.GetSpecialCategoryType() == eSpecialCategoryType::BG) {
        if (const engine::Texture* tex = ctrl->tex.Get()) {
            root->GetTransform().localScale = Vector3Extension::SpaceBgScale(tex->Size());
        }
        ctrl->SetCollidable(false);
        return;
    }
    SetLayer(placed.layer);
    Turn(root, placed);
    data->rotate_f = static_cast<float>(placed.rotate);
    if (engine::TouchListener* listener = eventListener()) {
        engine::Ref<UIProp> self(this);
        listener->onClick = [self](const engine::TouchEvent&) {
            if (UIProp* live = self.Get()) {
                live->ClickPropEvent();
            }
        };
    }
}

// Both panels get the same number for sorting order and depth, so a figure's clipping panel stays
// on the same layer as the prop itself.
void UIProp::SetLayer(int layer) {
    if (engine::Panel* panel = layerPanel.Get()) {
        panel->SetSortingOrder(layer);
        panel->SetDepth(layer);
    }
    if (engine::Panel* clip = clippingPanel.Get()) {
        clip->SetSortingOrder(layer);
        clip->SetDepth(layer);
    }
}

void UIProp::ResetProp() {
    // Has to come before propCtrl and data are cleared, because SetCollidable returns without
    // doing anything once the data is gone.
    SetCollidable(false);
    SetShown(commonRoot, false);
    SetShown(charaRoot, false);
    propCtrl = nullptr;
    data.reset();
    // By now the prop is already hidden and its data gone; a missing root only skips clearing the
    // children and the character's pivots.
    if (!commonRoot || !charaRoot) {
        engine::Log::Error(kTag, "propRoot || charaRoot is null!");
        return;
    }
    DestroyChildren(commonRoot.Get());
    if (UIMultiRoleCharacter* chara = charaCmp.Get()) {
        chara->ClearPivots();
    }
}

void UIProp::SetCollidable(bool set) {
    UIPropCtrl* ctrl = propCtrl.Get();
    engine::Widget* area = charaCollider.Get();
    if (!data || (ctrl == nullptr && area == nullptr)) {
        return;
    }
    // Whichever touch target the type does not use is switched off whatever the argument, so a
    // figure answers only through its area and a prop only through its outline.
    if (IsFigureKind(data->GetPropType())) {
        if (area != nullptr) {
            area->Owner()->SetActive(set);
        }
        if (ctrl != nullptr) {
            ctrl->SetCollidable(false);
        }
        return;
    }
    if (ctrl != nullptr) {
        ctrl->SetCollidable(set);
    }
    if (area != nullptr) {
        area->Owner()->SetActive(false);
    }
}

void UIProp::ClickPropEvent() {
    // Calls a copy, so the action may replace _clickEvent, for example by calling Set on this
    // prop, while it is still running.
    if (auto call = _clickEvent) {
        call(this);
    }
}

// Read from the transform, not from data, so it follows moves made after Set. The transform holds
// two coordinates, so z is 0.
Vector3 UIProp::GetGlobalPos() const {
    const engine::Vec2 at = Owner()->GetTransform().localPosition;
    return {at.x, at.y, 0.0f};
}

Vector3 UIProp::GetFinalPos() const {
    return Vector3Extension::AdjustedToOriginApplyRatio(GetGlobalPos());
}
