/*
 * Drives one content button: puts its name on the normal and locked captions, switches between the
 * two looks and hands a click to the callback given at set-up. Init must run before clicks have
 * any effect, as OnClicked does nothing without a callback. PlayOpenAnimation starts a timed
 * routine that holds input back, removes the locked look and then tells the lobby page, if that is
 * the current one. Widget references are tested before use, so a template may leave parts out.
 */
#include "lobby/UIMainLobbyContent.h"

#include "core/SoundManager.h"
#include "lobby/UIHUD.h"
#include "lobby/UIMainLobby.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"

// The switch has no default, so the last return serves values outside the enum. An empty key makes
// Init leave the template's caption alone.
const char* UIMainLobbyContent::NameKey(eContent value) {
    switch (value) {
        case eContent::InappShop: return "content_name_iapshop";
        case eContent::LuckyShop: return "content_name_luckyshop";
        case eContent::StyleArena: return "contentname_UIFashionAcademyReady";
        case eContent::AmbassadorTopRank: return "ambassador_top_rank_title";
        case eContent::FashionWeek: return "content_name_fashion_week";
        case eContent::Shop: return "content_name_shop";
        case eContent::Workshop: return "content_name_workshop";
        case eContent::Diary: return "content_name_diary";
        case eContent::Club: return "content_name_club";
        case eContent::Journey: return "content_name_journey";
        case eContent::Dressroom: return "content_name_dressroom";
        case eContent::Closet: return "content_name_wardrobe";
        case eContent::Collection: return "content_name_collection";
        case eContent::Friends: return "content_name_friend";
        case eContent::Ambassador: return "contentname_brandambassador";
        case eContent::Training: return "contentname_UITraining";
        case eContent::Theatre: return "contentname_UICreationTheaterMain";
        case eContent::Chat:
        case eContent::MySpaceInterior: return "";
    }
    return "";
}

void UIMainLobbyContent::Awake() {
    if (objOpenAnimation) {
        objOpenAnimation->SetActive(false);
    }
}

void UIMainLobbyContent::Init(std::function<void(eContent)> onClickedFunc) {
    _onClickedFunc = std::move(onClickedFunc);
    if (engine::Label* name = lbName.Get()) {
        if (const std::string key = NameKey(content); !key.empty()) {
            name->SetText(TableText::GetString(key));
        }
        // Copies what the normal caption now shows, so a content without a key, such as Chat,
        // repeats its template text here. Without lbName the locked caption is not touched.
        if (engine::Label* limited = lbLimitedName.Get()) {
            limited->SetText(name->Text());
        }
    }
}

bool UIMainLobbyContent::IsBottomIcon() const {
    switch (content) {
        case eContent::Dressroom:
        case eContent::Closet:
        case eContent::Collection:
        case eContent::Friends:
        case eContent::Chat: return true;
        default: return false;
    }
}

void UIMainLobbyContent::SetNewNotice(bool enable) {
    if (newNotice) {
        newNotice->SetActive(enable);
    }
}

void UIMainLobbyContent::SetLimitedContent(bool isLimited) {
    if (!objLimited) {
        return;
    }
    // Bottom icons keep their normal look beneath the lock; other buttons swap one look for the
    // other.
    if (!IsBottomIcon() && objNormal) {
        objNormal->SetActive(!isLimited);
    }
    objLimited->SetActive(isLimited);
}

void UIMainLobbyContent::PlayOpenAnimation() {
    if (!objLimited || !objLimited->ActiveSelf()) {
        return;
    }
    StartRoutine(CoPlayOpenAnimation());
}

engine::Routine UIMainLobbyContent::CoPlayOpenAnimation() {
    if (objLockIcon) {
        objLockIcon->SetActive(false);
    }
    SoundManager::Instance().PlaySFX(eSoundID::sfx_unlock_01);
    UIManager& ui = UIManager::Instance();
    ui.isEnableAndroidBackButton = false;
    if (UIHUD* hud = ui.PeekUserInformationUI()) {
        hud->SetTouchBlock(true);
    }
    if (objOpenAnimation) {
        objOpenAnimation->SetActive(true);
    }
    co_await engine::WaitForSeconds{kOpenAnimationSeconds};
    ui.isEnableAndroidBackButton = true;
    // The HUD is looked up again because it may have gone or been replaced during the two-second
    // wait.
    if (UIHUD* hud = ui.PeekUserInformationUI()) {
        hud->SetTouchBlock(false);
    }
    if (objOpenAnimation) {
        objOpenAnimation->SetActive(false);
    }
    // The lock goes before the lobby is told, so OnOpenAnimationEnd finds the button already
    // unlocked.
    SetLimitedContent(false);
    if (auto* lobby = ui.GetCurrentPageInstance<UIMainLobby>()) {
        lobby->OnOpenAnimationEnd();
    }
}

void UIMainLobbyContent::OnClicked() {
    if (_onClickedFunc) {
        _onClickedFunc(content);
    }
}
