/*
 * Lays cells out on a circle and turns a tap on the dial into the cell whose sector it falls in.
 * Cells are appended by AddItem, prepared by their own Init, and placed by UpdateAllCells, which
 * has to run again after cells are added or the rotation changes. Placement and hit testing both
 * work from the cell count and rotationZ_, so they must agree on direction and starting angle. A
 * cell also listens for touches on itself, and both routes end in its Click.
 */
#include "lobby/UICircularLayout.h"

#include <cmath>
#include <numbers>

#include "core/Vector3Extension.h"
#include "engine/log.h"
#include "engine/widgets/touch_listener.h"

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;

// fmod keeps the sign of its input, so negative results are lifted by a full turn: 750 gives 30,
// and -30 gives 330.
float Normalized(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    return wrapped;
}

engine::Vec2 Unscaled(engine::Vec2 point) {
    const Vector3 p = Vector3Extension::InapplyRootScale(Vector3{point.x, point.y, 0.0f});
    return {p.x, p.y};
}

template <class T>
engine::Ref<T> PartAt(engine::GameObject* parent, size_t index) {
    // A missing parent or child gives a null reference, so Init can fetch every part first and
    // test them together.
    if (parent == nullptr || index >= parent->ChildCount()) {
        return nullptr;
    }
    return parent->Child(index)->GetComponent<T>();
}

}  // namespace

// ---- UICircularLayoutCell ----

void UICircularLayoutCell::SetIconSpriteName(const std::string& name) {
    // Both looks are updated, so switching between locked and unlocked later needs no new icon or
    // label.
    for (const auto& icon : {activeIcon, inactiveIcon}) {
        if (icon) {
            icon->SetSpriteName(name);
        }
    }
}

void UICircularLayoutCell::SetLabelText(const std::string& text) {
    for (const auto& label : {activeLabel, inactiveLabel}) {
        if (label) {
            label->SetText(text);
        }
    }
}

// Finds the parts by child order: active look, inactive look, new mark, and within each look the
// icon before the label. Reordering the template's children breaks this. When a part is missing,
// the contents type is already stored, but the cell gets no click action or listeners and is not
// marked initialized.
void UICircularLayoutCell::Init(eContentsType contentsType,
                                std::function<void()> additionalClickAction) {
    ContentsType = contentsType;
    engine::GameObject* root = Owner();
    if (root->ChildCount() >= 3) {
        _activeRoot = root->Child(0);
        _inactiveRoot = root->Child(1);
        _newMark = root->Child(2);
        activeIcon = PartAt<engine::Sprite>(_activeRoot.Get(), 0);
        activeLabel = PartAt<engine::Label>(_activeRoot.Get(), 1);
        inactiveIcon = PartAt<engine::Sprite>(_inactiveRoot.Get(), 0);
        inactiveLabel = PartAt<engine::Label>(_inactiveRoot.Get(), 1);
    }
    if (!_activeRoot || !_inactiveRoot || !_newMark || !activeIcon || !activeLabel ||
        !inactiveIcon || !inactiveLabel) {
        engine::Log::Error("UICircularLayoutCell",
                           "composition error : " + root->Name() + " lacks a part of its look");
        return;
    }
    _newMark->SetActive(false);
    SetLimitedContent(false);
    _initialized = true;
    clickAction_ = ClickAction(std::move(additionalClickAction));
    engine::TouchListener* listener = EventListener();
    // The callbacks hold a reference instead of a bare this, so a touch arriving after the cell is
    // destroyed is ignored.
    engine::Ref<UICircularLayoutCell> self(this);
    listener->onClick = [self](const engine::TouchEvent& touch) {
        if (UICircularLayoutCell* cell = self.Get(); cell != nullptr && UICircularLayout::IsTap(touch)) {
            cell->Click();
        }
    };
    // The sound plays on the press itself, before it is known whether the touch becomes a tap or a
    // drag.
    listener->onPress = [self](bool pressed, const engine::TouchEvent&) {
        if (UICircularLayoutCell* cell = self.Get(); cell != nullptr && pressed) {
            cell->PlayPressSound();
        }
    };
}

void UICircularLayoutCell::Click() {
    if (clickAction_) {
        clickAction_();
    }
}

void UICircularLayoutCell::SetNewNotice(bool show) {
    if (_newMark) {
        _newMark->SetActive(show);
    }
}

// The two looks are switched as a pair, so exactly one of them is shown once Init has found both.
void UICircularLayoutCell::SetLimitedContent(bool locked) {
    if (_inactiveRoot) {
        _inactiveRoot->SetActive(locked);
    }
    if (_activeRoot) {
        _activeRoot->SetActive(!locked);
    }
}

bool UICircularLayoutCell::IsLockedLookShown() const {
    return _inactiveRoot && _inactiveRoot->ActiveSelf();
}

// ---- UICircularLayout ----

void UICircularLayout::Awake() {
    widget = engine::Widget::On(*Owner());
    if (widget) {
        if (engine::GameObject* parent = Owner()->Parent()) {
            if (engine::Widget* parentWidget = engine::Widget::On(*parent)) {
                // One level above the parent widget, so the dial is drawn over it.
                widget->SetDepth(parentWidget->Depth() + 1);
            }
        }
    }
    engine::Ref<UICircularLayout> self(this);
    engine::TouchListener::Get(*Owner())->onClick = [self](const engine::TouchEvent& touch) {
        if (UICircularLayout* dial = self.Get(); dial != nullptr && IsTap(touch)) {
            dial->OnTap(touch.position);
        }
    };
}

// Uses the straight-line distance over both axes, so a touch that moved further than kTapSlop
// counts as a drag and triggers no click.
bool UICircularLayout::IsTap(const engine::TouchEvent& touch) {
    return std::hypot(touch.totalDelta.x, touch.totalDelta.y) <= kTapSlop;
}

// Keeping the angle within one turn matters to GetItemIndex, which corrects a negative difference
// by adding 360 only once.
void UICircularLayout::SetRotationZ(float degrees) {
    rotationZ_ = Normalized(degrees);
}

UICircularLayoutCell* UICircularLayout::AddItem() {
    engine::GameObject* object = cellPrefab.Instantiate(Owner());
    if (object == nullptr) {
        engine::Log::Error("UICircularLayout", "AddItem : no cell template");
        return nullptr;
    }
    auto* cell = object->GetComponent<UICircularLayoutCell>();
    if (cell == nullptr) {
        engine::Log::Error("UICircularLayout", "AddItem : the cell template has no dial entry");
        // The copy is already attached to the dial, so it is destroyed here instead of being left
        // behind without a list entry.
        engine::Destroy(object);
        return nullptr;
    }
    // Taken before the append, so the index equals the cell's position in cellList, which is also
    // what GetItemIndex returns.
    cell->SetIndex(Count());
    cellList.emplace_back(cell);
    return cell;
}

void UICircularLayout::UpdateAllCells() {
    const int n = Count();
    if (n == 0) {
        return;
    }
    // Angles are handled in whole degrees. With 6 cells the step is 60, so the cells stand at
    // start, start + 60 and so on, wrapped at 360.
    const int start = static_cast<int>(rotationZ_ + ANGLE_OFFSET);
    const int step = 360 / n;
    for (int k = 0; k < n; ++k) {
        if (UICircularLayoutCell* cell = cellList[static_cast<size_t>(k)].Get()) {
            cell->Owner()->GetTransform().localPosition =
                GetItemPosition(RadiusCentorToChild, (start + k * step) % 360);
        }
    }
}

// Angle 0 points right and angles grow counter-clockwise: radius 100 at 90 degrees gives about (0,
// 100).
engine::Vec2 UICircularLayout::GetItemPosition(float radius, int angle) {
    const double a = static_cast<double>(angle) * kDegToRad;
    return {static_cast<float>(radius * std::cos(a)), static_cast<float>(radius * std::sin(a))};
}

int UICircularLayout::GetItemIndex(engine::Vec2 worldPoint) const {
    const int n = Count();
    if (n == 0) {
        return -1;
    }
    const engine::Vec2 centre = Centre();
    const double dx = worldPoint.x - centre.x;
    const double dy = worldPoint.y - centre.y;
    // Counter-clockwise from the up axis.
    double p = std::atan2(-dx, dy) / kDegToRad;
    if (p < 0.0) {
        p += 360.0;
    }
    const double s = 360.0 / n;
    // Half a step is added so that each sector is centred on its cell. With 4 cells and no
    // rotation, a tap at 350 gives 45 + 350 = 395, and 395 / 90 truncates to 4, which the modulo
    // turns into cell 0. With a rotation of 90, a tap at 10 gives -35, lifted to 325, which is
    // cell 3.
    double e = s / 2.0 + (p - rotationZ_);
    if (e < 0.0) {
        e += 360.0;
    }
    return static_cast<int>(e / s) % n;
}

void UICircularLayout::Clear() {
    for (const auto& cell : cellList) {
        // An entry may already be gone if its object was destroyed elsewhere, so the reference is
        // tested first.
        if (cell) {
            engine::Destroy(cell->Owner());
        }
    }
    cellList.clear();
}

engine::Vec2 UICircularLayout::Centre() const {
    return Owner()->WorldPosition();
}

void UICircularLayout::OnTap(engine::Vec2 screenPoint) {
    // The root scale is taken out so the distance can be compared with RadiusNotDetect.
    // GetItemIndex gets the raw point instead, because it subtracts the raw centre itself.
    const engine::Vec2 centre = Unscaled(Centre());
    const engine::Vec2 point = Unscaled(screenPoint);
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    if (std::sqrt(dx * dx + dy * dy) <= RadiusNotDetect) {
        if (onClickCenter) {
            onClickCenter();
        }
        // A tap in the middle ends here even without a centre handler, so it never selects a cell.
        return;
    }
    const int index = GetItemIndex(screenPoint);
    if (index < 0) {
        return;
    }
    // The dial's handler hears the index first, then the cell runs its own action.
    if (cellHandler) {
        cellHandler(index);
    }
    if (UICircularLayoutCell* cell = cellList[static_cast<size_t>(index)].Get()) {
        cell->Click();
    }
}
