#pragma once
// A content entry of the side menu: a touch on its object enters its content through the
// navigation hub. It draws no red dot and no locked look of its own (the side menu draws its
// dots on the slot) and has no unlock animation.

#include <functional>

#include "core/eSoundID.h"
#include "engine/object.h"
#include "engine/widgets/touch_listener.h"
#include "engine/widgets/widget.h"
#include "ui/IContentEntry.h"

class UIComponentContentEntry : public engine::Component, public IContentEntry {
public:
    // Played on entry; None plays nothing.
    eSoundID btnSound = eSoundID::None;
    // The touch listener of the entry's object; set by Init (or by the template).
    engine::Ref<engine::TouchListener> eventListener;

    eContentsType GetContentsType() const override { return contentsType; }
    void SetContentsType(eContentsType type) override { contentsType = type; }
    // Without a widget on the object: "No widget!" and no click handler. Otherwise the click runs
    // `additionalClickAction` (when given), then enters without parameters.
    void Init(eContentsType contentsType, std::function<void()> additionalClickAction) override;
    // Logs, plays the button sound and hands the content to ContentsMoveManager::EnterContents;
    // an empty array is no parameters.
    void Enter(const ParameterArray& param) override;
    void SetNewNotice(bool show) override;
    void SetLimitedContent(bool locked) override;
    void PlayOpenAnimation() override;

    bool IsInitialized() const { return _initialized; }

    // An entry that becomes active with a listener but without Init enters without parameters.
    void OnEnable() override;

private:
    bool _initialized = false;
    eContentsType contentsType = eContentsType::none;
    engine::Ref<engine::Widget> _widget;
};
