#pragma once
// The base of everything the UI draws or touches: a rectangle on a game object.
//
// The rectangle is the object's Transform: `size` in the object's own units, placed so that the
// `pivot` (0..1 on each axis, 0.5 the centre) sits at the object's position. Coordinates grow to
// the right and upwards. Under the UI root, world units are screen pixels (the root scales and
// centres the 720 × 1280 layout on the screen), so a widget's world rectangle is where it appears
// on screen.
//
// Drawing and hit order: every widget belongs to the nearest panel at or above its object (or to
// the implicit bottom panel when there is none). Panels are ordered across the whole tree by
// sorting order, then depth, then tree order; widgets inside one panel by depth, then tree order,
// later siblings and children on top of earlier ones. A panel's depth therefore lifts all of its
// widgets, as in the original toolkit, and a nested panel competes with every other panel by its
// own depth, except under a sorting root (see panel.h): the root takes its place among the panels
// of the whole tree with everything below it, and the panels below it compete only with each
// other, so no order given inside one root lifts anything above another root.
//
// Presence and visibility: a widget is present while its component is enabled, its object is active
// in the hierarchy, and no widget or panel on its object or above has `visible` switched off or is
// a disabled panel (that hides the whole subtree, from drawing and from touches, without
// deactivating it). A present widget is drawn when its final alpha (its own times that of every
// enabled widget and panel above it) is above 0.001, and can be hit whatever its alpha: alpha is
// only a look, and a touch area drawn fully transparent still takes touches, as a collider under a
// transparent sprite does.
//
// Hit mode: Consume takes the touch, PassThrough receives it and lets the widget below receive it
// too, Invisible is never hit. Unless set, a widget consumes exactly when a touch handler on its
// object accepts touches (buttons, toggles, sliders, input fields, scroll views, touch listeners)
// and is invisible otherwise, the way a collider marks the touchable objects; blockers and modal
// backdrops set Consume.

#include <optional>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

enum class HitMode { Consume, PassThrough, Invisible };

class Widget : public Component {
public:
    using KindBase = Widget;
    static constexpr ComponentKind kKind = ComponentKind::Widget;

    Widget() : Component(kKind) {}

    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    // The colour's alpha is the widget's own alpha.
    const Color& GetColor() const { return color_; }
    void SetColor(Color color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    // Size and pivot live on the object's transform; these read and write it.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);

    // The rectangle in the object's own units, the pivot at the origin.
    Rect LocalRect() const;
    // The rectangle in world (screen) units, through every ancestor's position and scale.
    Rect WorldRect() const;

    float FinalAlpha() const;
    // See the top of this file: present takes part in hit-testing, visible is also drawn.
    bool IsPresentInTree() const;
    bool IsVisibleInTree() const;

    // The effective mode (see the top of this file).
    HitMode GetHitMode() const;
    void SetHitMode(HitMode mode) { hitMode_ = mode; }
    // Back to the automatic choice.
    void ClearHitMode() { hitMode_.reset(); }

    // The first widget on an object, enabled or not; null when it has none.
    static Widget* On(const GameObject& object);

    // What an object and everything above it do to the widgets below it: the alpha they multiply
    // in (every enabled panel, and the first enabled widget of each object) and whether one of them
    // hides the subtree (a widget or panel with `visible` off, or a disabled panel). Null: none.
    static float InheritedAlpha(const GameObject* object);
    static bool InheritedHidden(const GameObject* object);

private:
    int depth_ = 0;
    Color color_;
    bool visible_ = true;
    std::optional<HitMode> hitMode_;
};

}  // namespace engine
