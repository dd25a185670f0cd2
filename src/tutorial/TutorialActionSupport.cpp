#include "tutorial/TutorialActionSupport.h"

#include <algorithm>

#include "tutorial/TutorialGuideObj.h"
#include "tutorial/TutorialManager2.h"

namespace tutorial_support {

namespace {

constexpr int kPointerLongClickMs = 700;

int HighestDepth(const engine::GameObject& object) {
    int highest = 0;
    if (const engine::Widget* widget = engine::Widget::On(object)) {
        highest = widget->Depth();
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        highest = std::max(highest, HighestDepth(*object.Child(i)));
    }
    return highest;
}

}  // namespace

TutorialGuideObj* Guide() {
    return TutorialManager2::Instance().GuideObj();
}

void RunRoutine(engine::Routine routine) {
    TutorialManager2::Instance().RunActionRoutine(std::move(routine));
}

engine::Widget* Marker(engine::GameObject& object) {
    const int depth = HighestDepth(object) + 1;
    engine::GameObject* marker = engine::GameObject::Create("TutorialMarker", &object);
    marker->SetLayer(object.Layer());
    // The newest marker comes first among its siblings, so that a path names the one in use.
    marker->SetSiblingIndex(0);
    auto* widget = marker->AddComponent<engine::Widget>();
    widget->SetSize({100.0f, 100.0f});
    widget->SetDepth(depth);
    widget->SetHitMode(engine::HitMode::Invisible);
    return widget;
}

engine::Widget* WidgetOrMarker(engine::GameObject& object) {
    if (engine::Widget* widget = engine::Widget::On(object)) {
        return widget;
    }
    return Marker(object);
}

engine::GameObject* ChildAt(engine::GameObject* object, size_t index) {
    if (object == nullptr || index >= object->ChildCount()) {
        return nullptr;
    }
    return object->Child(index);
}

void Point(const TutorialCmplSrc& src, engine::Widget& target, std::function<void()> onTouch) {
    TutorialGuideObj* guide = Guide();
    if (guide == nullptr) {
        src->TrySetException("tutorial guide not found");
        return;
    }
    guide->SetPointingEffect(
        target,
        [src, onTouch] {
            if (!src->IsPending()) {
                return;
            }
            if (onTouch) {
                onTouch();
            }
            src->TrySetResult();
        },
        {}, kPointerLongClickMs);
}

void Highlight(engine::Widget& target) {
    if (TutorialGuideObj* guide = Guide()) {
        guide->SetHighlight(target);
    }
}

}  // namespace tutorial_support
