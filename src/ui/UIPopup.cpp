/*
 * Supplies the behaviour popups share: finding parts by object name, holding the close button back
 * after creation, announcing the start and closing. There are two separate ways to close. OnClose
 * asks the page stack to remove a popup, while CloseCommonPopup destroys the object itself and
 * uses commonPopupClosed_ to act once. A subclass that overrides OnAwake has to call this one, or
 * the close-button guard does not start.
 */
#include "ui/UIPopup.h"

#include <string>

#include "core/YieldReturnManager.h"
#include "engine/ascii.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "ui/Collider2D.h"
#include "ui/UIManager.h"

namespace {

// Tests the object before its children, so a parent wins over a match deeper down. The caller must
// pass a lower-case name: "Button_Close" in the scene matches "button_close", but a mixed-case
// argument matches nothing.
engine::GameObject* FindByLowerName(engine::GameObject& object, const std::string& lowerName) {
    if (engine::Ascii::Lower(object.Name()) == lowerName) {
        return &object;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (engine::GameObject* found = FindByLowerName(*object.Child(i), lowerName)) {
            return found;
        }
    }
    return nullptr;
}

// Depth first, active objects only.
engine::GameObject* FindOpenAnimation(engine::GameObject& object) {
    // An inactive object ends the search of its whole branch, so a popup has to be activated
    // before its animation can be found.
    if (!object.ActiveInHierarchy()) {
        return nullptr;
    }
    // rfind with position 0 can match at the very start alone, which makes this a prefix test:
    // "UIPopupNormal2" passes, "MyUIPopupNormal" does not. A matching object without tweens is
    // passed over and its children are searched.
    if (object.Name().rfind("UIPopupNormal", 0) == 0 &&
        !object.GetComponents<engine::Tween>().empty()) {
        return &object;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (engine::GameObject* found = FindOpenAnimation(*object.Child(i))) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void UIPopup::OnAwake() {
    StartRoutine(CoGuardCloseButton());
}

void UIPopup::OnStart() {
    // An object whose name is no popup id publishes the number of End.
    UIManager::IngameEvent().Emit(
        eEvtType::OpenPopup,
        Utils::ToIngameEvtParameter(std::to_string(static_cast<int>(popupEnum()))));
}

void UIPopup::OnClose() {
    // The call names no popup, so code that may have opened another one first has to check which
    // is current, as UIPopupCommonConfirm does.
    UIManager::Instance().RemovePopup();
}

void UIPopup::CloseCommonPopup(UIAction last) {
    if (commonPopupClosed_) {
        return;
    }
    // Set before `last` runs, so a `last` that closes this popup again returns at the check above
    // instead of recursing.
    commonPopupClosed_ = true;
    if (last) {
        last();
    }
    UIManager::Instance().ReleaseCommonPopup(this);
    if (Owner() != nullptr) {
        engine::Destroy(Owner());
    }
}

void UIPopup::ConfirmCommonPopup(UIAction confirm) {
    if (commonPopupClosed_) {
        return;
    }
    if (confirm) {
        confirm();
    }
    // OnClose is virtual, so a slot popup reaches its own override here. If `confirm` already
    // closed it through CloseCommonPopup, that override's second call does nothing.
    OnClose();
}

eUIPopup UIPopup::popupEnum() const {
    if (Owner() == nullptr) {
        return eUIPopup::End;
    }
    return ParseUIPopup(Owner()->Name()).value_or(eUIPopup::End);
}

engine::GameObject* UIPopup::FindCloseBtn() const {
    if (Owner() == nullptr) {
        return nullptr;
    }
    return FindByLowerName(*Owner(), "button_close");
}

void UIPopup::EnableCloseBtnCollider() {
    engine::GameObject* close = FindCloseBtn();
    if (close == nullptr) {
        engine::Log::Error("UIPopup", "can not found button_close");
        return;
    }
    if (auto* collider = close->GetComponentInChildren<Collider2D>(true)) {
        collider->SetColliderEnabled(true);
    }
}

void UIPopup::PlayOpenAnimation() {
    if (Owner() == nullptr) {
        return;
    }
    engine::GameObject* animation = FindOpenAnimation(*Owner());
    if (animation == nullptr) {
        return;
    }
    for (engine::Tween* tween : animation->GetComponents<engine::Tween>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

engine::Routine UIPopup::CoGuardCloseButton() {
    engine::GameObject* close = FindCloseBtn();
    if (close == nullptr) {
        co_return;
    }
    engine::Ref<Collider2D> collider = close->GetComponentInChildren<Collider2D>(true);
    if (!collider) {
        co_return;
    }
    collider->SetColliderEnabled(false);
    co_await YieldReturnManager::waitForSeconds(kCloseButtonGuardSeconds);
    // The popup may be gone once the wait ends, so the reference is tested again before use.
    if (collider) {
        collider->SetColliderEnabled(true);
    }
}
