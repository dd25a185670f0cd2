/*
 * Runs a list entry of the bottom menu: Init checks the parts, chains the entry's own click and
 * press handlers behind those its touch listener already has, and fits the width to the name. The
 * name has to be set before Init, because the width is measured there once. The setters skip a
 * part that is missing, while Init gives up on it.
 */
#include "lobby/UIHomeContentsSubmenuCell.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/widgets/touch_listener.h"

void UIHomeContentsSubmenuCell::SetIconSpriteName(const std::string& name) {
    for (const auto& icon : {activeIcon, inactiveIcon}) {
        if (icon) {
            icon->SetSpriteName(name);
        }
    }
}

void UIHomeContentsSubmenuCell::SetLabelText(const std::string& text) {
    for (const auto& label : {activeLabel, inactiveLabel}) {
        if (label) {
            label->SetText(text);
        }
    }
}

void UIHomeContentsSubmenuCell::Init(eContentsType contentsType,
                                     std::function<void()> additionalClickAction) {
    ContentsType = contentsType;
    if (!activeIcon || !activeLabel || !inactiveIcon || !inactiveLabel || !activeRoot ||
        !inactiveRoot || !newMark) {
        engine::Log::Error("UIHomeContentsSubmenuCell",
                           "composition error : " + Owner()->Name() + " lacks a part of its look");
        return;
    }
    newMark->SetActive(false);
    SetLimitedContent(false);
    _initialized = true;
    engine::TouchListener* listener = EventListener();
    auto click = ClickAction(std::move(additionalClickAction));
    // The capture copies the handler already there before the assignment replaces it, so it still
    // runs, and runs first.
    listener->onClick = [previous = listener->onClick, click](const engine::TouchEvent& touch) {
        if (previous) {
            previous(touch);
        }
        click();
    };
    // The press handler holds a Ref rather than this, and does nothing of its own once the entry
    // is gone.
    engine::Ref<UIHomeContentsSubmenuCell> self(this);
    listener->onPress = [previous = listener->onPress, self](bool pressed,
                                                           const engine::TouchEvent& touch) {
        if (previous) {
            previous(pressed, touch);
        }
        if (UIHomeContentsSubmenuCell* cell = self.Get()) {
            cell->OnPressEntry(pressed);
        }
    };
    SetWidth(PreferredWidth());
}

void UIHomeContentsSubmenuCell::SetNewNotice(bool show) {
    if (newMark) {
        newMark->SetActive(show);
    }
}

void UIHomeContentsSubmenuCell::SetLimitedContent(bool locked) {
    if (inactiveRoot) {
        inactiveRoot->SetActive(locked);
    }
    if (activeRoot) {
        activeRoot->SetActive(!locked);
    }
}

bool UIHomeContentsSubmenuCell::IsLockedLookShown() const {
    return inactiveRoot && inactiveRoot->ActiveSelf();
}

void UIHomeContentsSubmenuCell::OnPressEntry(bool pressed) {
    if (activeTouchedRoot) {
        activeTouchedRoot->SetActive(pressed);
    }
    // The sound belongs to the press only; a release just takes the highlight off.
    if (pressed) {
        PlayPressSound();
    }
}

bool UIHomeContentsSubmenuCell::IsHighlighted() const {
    return activeTouchedRoot && activeTouchedRoot->ActiveSelf();
}

float UIHomeContentsSubmenuCell::PreferredWidth() const {
    const float label = activeLabel ? activeLabel->Width() : 0.0f;
    // With kLabelMargin at 142, a name 100.6 wide gives 242.6, cut to 242; one 300 wide gives 442,
    // capped at 400.
    return std::trunc(std::min(label + kLabelMargin, kMaxWidth));
}

void UIHomeContentsSubmenuCell::SetWidth(float width) {
    if (engine::Widget* widget = Widget()) {
        widget->SetWidth(width);
    }
    if (horizontalLine) {
        horizontalLine->SetWidth(width);
    }
}
