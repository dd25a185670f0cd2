// The top bar's top-up handlers.

#include "core/SoundManager.h"
#include "core/eWealthType.h"
#include "lobby/UIHUD.h"
#include "ui/UIManager.h"
#include "ui/UIPage.h"

namespace {

constexpr int kSapphireTab = 3;  // UIInAppShop::eCategory::Sapphire

void OpenCharge(eWealthType type) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCharge, Utils::ToParameter(type), true);
}

}  // namespace

void UIHUD::OnClickAddSapphire() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager& ui = UIManager::Instance();
    const ParameterArray param = Utils::ToParameter(kSapphireTab);
    const auto current = ui.GetCurrentUIBaseInfo();
    // With the shop page already current, the tab goes to the live page and no second shop entry
    // is added. The return stands outside the inner check, so a shop entry whose page instance is
    // gone also ends here, after the button sound, with nothing added. Any other current page, or
    // none, falls through.
    if (current && current->pageEnum == eUIPage::UIInAppShop) {
        if (UIPage* shop = current->pageInstance.Get()) {
            shop->SetData(param);
        }
        return;
    }
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIInAppShop, false, param), param, false);
}

void UIHUD::OnClickAddCoin() {
    OpenCharge(eWealthType::coin);
}

void UIHUD::OnClickAddHeart() {
    OpenCharge(eWealthType::heart);
}
