#pragma once
// The view of one placed prop inside the room view: either a prop's visual (furniture, jukebox,
// background, wall, floor) or a dressed figure, at the prop's point with its scale, turn, mirror
// and drawing layer. A touch on it runs the click action the room view gave it.
//
// Matching is by the prop's guid: `data` is the view's own copy of the placed prop.

#include <functional>
#include <optional>

#include "core/Vector3.h"
#include "engine/object.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/touch_listener.h"
#include "engine/widgets/widget.h"
#include "player/state/room/MyspaceRecords.h"
#include "room/UIPropCtrl.h"
#include "ui/UIMultiRoleCharacter.h"

class UIProp : public engine::Component {
public:
    using ClickAction = std::function<void(UIProp*)>;
    static constexpr const char* kTemplate = "UI/Components/UIProp";

    std::optional<MyspacePlacedPropData> data;
    engine::Ref<engine::Panel> layerPanel;
    engine::Ref<engine::GameObject> commonRoot;
    engine::Ref<UIPropCtrl> propCtrl;
    engine::Ref<engine::GameObject> charaRoot;
    engine::Ref<UIMultiRoleCharacter> charaCmp;
    engine::Ref<engine::Widget> charaCollider;
    engine::Ref<engine::Panel> clippingPanel;
    // The figure's clipper: on for figures (the clipping panel clips then).
    bool uiClipper = false;
    ClickAction _clickEvent;

    // In view units: the figure's size, or the extent of the visual's touch outline, times the
    // view ratio.
    engine::Vec2 size() const;
    // The touch listener of the figure's area for figures, else of the visual's outline.
    engine::TouchListener* eventListener() const;
    // SpaceBgScale of the picture for backgrounds, walls and floors; the view ratio otherwise.
    Vector3 adjustedRatio() const;

    void Set(const MyspacePlacedPropData& placed, ClickAction onClick);
    void ResetProp();
    void SetCollidable(bool set);
    void ClickPropEvent();
    // The view's local position (view coordinates), and the same in room coordinates.
    Vector3 GetGlobalPos() const;
    Vector3 GetFinalPos() const;

private:
    void SetFigure(const MyspacePlacedPropData& placed);
    void SetVisual(const MyspacePlacedPropData& placed);
    void SetLayer(int layer);
};

// Whether a kind is drawn as a figure.
bool IsFigureKind(ePropType type);
// The scale a prop is drawn at: its own when its client row allows scaling, else 1, within the
// row's range; 1 without a row.
float ShownScale(const MyspacePlacedPropData& placed);
