/*
 * Works out how a widget is sized, shown and touched. Size and pivot live in the owning object's
 * transform, so widgets on one object share them, while colour and the visible flag belong to the
 * widget itself. Hiding and alpha from above are gathered by walking up the parents at each query,
 * with nothing cached, so a change on an ancestor counts at once. Being present in the tree
 * ignores alpha; being visible also needs an alpha above a small threshold.
 */
#include "engine/widgets/widget.h"

#include <algorithm>

#include "engine/widgets/bounds.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/touch_handler.h"

namespace engine {
namespace {

// What an ancestor object contributes: it hides the subtree, or multiplies its alpha in.
struct AncestorLook {
    bool hidden = false;
    float alpha = 1.0f;
};

// A disabled panel hides the subtree, but a disabled widget merely stops adding its alpha; its
// visible flag still counts.
AncestorLook LookOf(const GameObject& object) {
    AncestorLook look;
    // Most objects above a widget are plain containers: nothing to try on them.
    if (object.CountOf(ComponentKind::Panel) == 0 && object.CountOf(ComponentKind::Widget) == 0) {
        return look;
    }
    // Only the first enabled widget adds its alpha, so two widgets at 0.5 on one object dim the
    // subtree to 0.5, not 0.25. Panels all multiply in.
    bool widgetCounted = false;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* c = object.ComponentAt(i);
        // A component being destroyed may still be in the list but must no longer affect the look.
        if (c->IsDestroying()) {
            continue;
        }
        if (auto* panel = ComponentCast<Panel>(c)) {
            if (!panel->Enabled() || !panel->Visible()) {
                look.hidden = true;
            }
            look.alpha *= panel->Alpha();
        } else if (auto* widget = ComponentCast<Widget>(c)) {
            if (!widget->Visible()) {
                look.hidden = true;
            }
            if (widget->Enabled() && !widgetCounted) {
                look.alpha *= widget->Alpha();
                widgetCounted = true;
            }
        }
    }
    return look;
}

// The panels on the widget's own object count; other widgets there do not.
AncestorLook OwnPanelLook(const GameObject& object) {
    AncestorLook look;
    if (object.CountOf(ComponentKind::Panel) == 0) {
        return look;
    }
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        if (auto* panel = ComponentCast<Panel>(object.ComponentAt(i));
            panel != nullptr && !panel->IsDestroying()) {
            look.hidden = look.hidden || !panel->Enabled() || !panel->Visible();
            look.alpha *= panel->Alpha();
        }
    }
    return look;
}

}  // namespace

void Widget::SetColor(Color color) {
    color.a = std::clamp(color.a, 0.0f, 1.0f);
    color_ = color;
}

void Widget::SetAlpha(float alpha) {
    color_.a = std::clamp(alpha, 0.0f, 1.0f);
}

Vec2 Widget::Size() const {
    return Owner() ? Owner()->GetTransform().size : Vec2{};
}

void Widget::SetSize(Vec2 size) {
    if (Owner() != nullptr) {
        // Negative sizes become 0, so a rect built from a size set here is never inside out.
        Owner()->GetTransform().size = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
    }
}

Vec2 Widget::Pivot() const {
    return Owner() ? Owner()->GetTransform().pivot : Vec2{0.5f, 0.5f};
}

void Widget::SetPivot(Vec2 pivot) {
    if (Owner() != nullptr) {
        Owner()->GetTransform().pivot = pivot;
    }
}

Rect Widget::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 pivot = Pivot();
    // The origin is the pivot point: a 100 × 40 widget with pivot (0.5, 0.5) starts at (-50, -20).
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect Widget::WorldRect() const {
    return Owner() ? Space::LocalToWorld(*Owner(), LocalRect()) : Rect{};
}

// The walk includes the given object itself, so a widget passes its parent to keep its own
// object's widgets out of the product.
float Widget::InheritedAlpha(const GameObject* object) {
    float alpha = 1.0f;
    for (const GameObject* o = object; o != nullptr; o = o->Parent()) {
        alpha *= LookOf(*o).alpha;
    }
    return alpha;
}

bool Widget::InheritedHidden(const GameObject* object) {
    for (const GameObject* o = object; o != nullptr; o = o->Parent()) {
        if (LookOf(*o).hidden) {
            return true;
        }
    }
    return false;
}

float Widget::FinalAlpha() const {
    if (Owner() == nullptr) {
        return 0.0f;
    }
    // Own alpha 0.5, a panel on the same object at 0.8 and a parent at 0.5 give 0.2.
    return color_.a * OwnPanelLook(*Owner()).alpha * InheritedAlpha(Owner()->Parent());
}

bool Widget::IsPresentInTree() const {
    return visible_ && IsActiveAndEnabled() && !OwnPanelLook(*Owner()).hidden &&
           !InheritedHidden(Owner()->Parent());
}

bool Widget::IsVisibleInTree() const {
    return IsPresentInTree() && FinalAlpha() > 0.001f;
}

HitMode Widget::GetHitMode() const {
    // A mode set explicitly wins, even when a handler on the object refuses touches.
    if (hitMode_) {
        return *hitMode_;
    }
    if (Owner() == nullptr) {
        return HitMode::Invisible;
    }
    for (size_t i = 0; i < Owner()->ComponentCount(); ++i) {
        Component* c = Owner()->ComponentAt(i);
        auto* handler = ComponentCast<TouchHandler>(c);
        // Handlers are asked at each call, so switching one off changes the answer at once; one
        // willing handler is enough to take the touch.
        if (handler != nullptr && c->IsActiveAndEnabled() && handler->AcceptsTouches()) {
            return HitMode::Consume;
        }
    }
    return HitMode::Invisible;
}

// Gives one widget even when the object carries several.
Widget* Widget::On(const GameObject& object) {
    return object.GetComponent<Widget>();
}

}  // namespace engine
