/*
 * Turns a click on the entry's object into entering its content: Init stores the type and installs
 * the click handler, and Enter logs, plays the sound and hands over to ContentsMoveManager. An
 * entry that already has a listener but no Init gets a plain handler in OnEnable, which a later
 * Init replaces with one that also runs the extra action.
 */
#include "lobby/UIComponentContentEntry.h"

#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "engine/log.h"
#include "lobby/ContentsMoveManager.h"

namespace {
constexpr const char* kTag = "UIComponentContentEntry";
}

void UIComponentContentEntry::Init(eContentsType type, std::function<void()> additionalClickAction) {
    engine::GameObject* owner = Owner();
    engine::Widget* widget = owner ? engine::Widget::On(*owner) : nullptr;
    if (widget == nullptr) {
        engine::Log::Error(kTag, "No widget!");
        return;
    }
    _widget = widget;
    contentsType = type;
    eventListener = engine::TouchListener::Get(*owner);
    engine::Ref<UIComponentContentEntry> weak(this);
    eventListener->onClick = [weak, additionalClickAction = std::move(additionalClickAction)](
                                 const engine::TouchEvent&) {
        if (additionalClickAction) {
            additionalClickAction();
        }
        // Resolved only after the extra action has run, so an entry destroyed by that action is
        // not entered.
        if (UIComponentContentEntry* live = weak.Get()) {
            live->Enter({});
        }
    };
    _initialized = true;
}

void UIComponentContentEntry::OnEnable() {
    // Once Init has run, its handler must stay: replacing it on a later enable would lose the
    // extra action.
    if (_initialized || !eventListener) {
        return;
    }
    engine::Ref<UIComponentContentEntry> weak(this);
    eventListener->onClick = [weak](const engine::TouchEvent&) {
        if (UIComponentContentEntry* live = weak.Get()) {
            live->Enter({});
        }
    };
}

void UIComponentContentEntry::Enter(const ParameterArray& param) {
    engine::Log::Debug(kTag, TextFormat::Format("OnClickedContentButton : {0}", {contentsType}));
    if (btnSound != eSoundID::None) {
        SoundManager::Instance().PlaySFX(btnSound);
    }
    ContentsMoveManager::Instance().EnterContents(
        contentsType, param.empty() ? std::nullopt : std::optional<ParameterArray>(param));
}

void UIComponentContentEntry::SetNewNotice(bool /*show*/) {}

void UIComponentContentEntry::SetLimitedContent(bool /*locked*/) {}

void UIComponentContentEntry::PlayOpenAnimation() {
    engine::Log::Error(kTag, "PlayOpenAnimation 구현해야함");
}
