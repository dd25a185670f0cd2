#include "lobby/UIHomeContentsEntry.h"

#include <string>

#include "core/SoundManager.h"
#include "engine/log.h"
#include "lobby/ContentsMoveManager.h"
#include "lobby/UIHUD.h"
#include "lobby/UIMainLobby.h"
#include "ui/UIManager.h"

void UIHomeContentsEntry::Enter(const ParameterArray& param) {
    engine::Log::Debug("UIHomeContentsMenu",
                       "Enter contents : " + std::to_string(static_cast<int>(ContentsType)));
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // The entries' own clicks give no parameters: the hub then uses the menu's defaults.
    ContentsMoveManager::Instance().EnterContents(
        ContentsType, param.empty() ? ContentsMoveManager::MoveParam{}
                                    : ContentsMoveManager::MoveParam{param});
}

void UIHomeContentsEntry::PlayOpenAnimation() {
    // Entries of a closed panel are inactive and could run no routine of their own; the wait
    // runs on the page stack, which touches nothing of the entry once it has begun.
    UIManager::Instance().StartRoutine(CoOpenAnimation());
}

engine::Routine UIHomeContentsEntry::CoOpenAnimation() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_unlock_01);
    UIManager& ui = UIManager::Instance();
    ui.isEnableAndroidBackButton = false;
    if (UIHUD* hud = ui.UserInformationUI()) {
        hud->SetTouchBlock(true);
    }
    co_await engine::WaitForSeconds{kOpenAnimationSeconds};
    ui.isEnableAndroidBackButton = true;
    if (UIHUD* hud = ui.UserInformationUI()) {
        hud->SetTouchBlock(false);
    }
    const auto current = ui.GetCurrentUIBaseInfo();
    if (current && current->pageEnum == eUIPage::UIMainLobby) {
        if (auto* lobby = ui.GetCurrentPageInstance<UIMainLobby>()) {
            lobby->OnOpenAnimationEnd();
        }
    }
}

void UIHomeContentsEntry::PlayPressSound() const {
    eSoundID sound = eSoundID::sfx_button_touch_02;
    if (IsLockedLookShown()) {
        sound = eSoundID::sfx_locked_01;
    } else if (ContentsType == eContentsType::MyspaceGuestbook ||
               ContentsType == eContentsType::Collection) {
        sound = eSoundID::sfx_book_open_01;
    }
    SoundManager::Instance().PlaySFX(sound);
}

std::function<void()> UIHomeContentsEntry::ClickAction(
    std::function<void()> additionalClickAction) {
    engine::Ref<UIHomeContentsEntry> self(this);
    return [self, extra = std::move(additionalClickAction)]() {
        if (UIHomeContentsEntry* entry = self.Get()) {
            entry->Enter({});
        }
        if (extra) {
            extra();
        }
    };
}
