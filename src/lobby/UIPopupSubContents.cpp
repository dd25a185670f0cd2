/*
 * Opens one of two pages, each only from the callback of its server request, so a tap shows
 * nothing new until the answer is in. The callbacks capture nothing from the popup and work
 * through the singletons, so they don't depend on it still being open.
 */
#include "lobby/UIPopupSubContents.h"

#include <boost/json.hpp>

#include "core/SoundManager.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

void UIPopupSubContents::OnAwake() {
    UIPopup::OnAwake();
    if (m_LuckyColorLock) {
        m_LuckyColorLock->SetActive(false);
    }
    if (engine::Label* label = m_PashionAcademyTag.Get()) {
        label->SetText(TableText::GetString("content_name_fashion_academy"));
    }
    if (engine::Label* label = m_LuckyColor.Get()) {
        label->SetText(TableText::GetString("content_name_divination"));
    }
}

void UIPopupSubContents::OnClickCloseBtn() {
    OnClose();
}

void UIPopupSubContents::ClickOpenFashionAcademy() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    NetworkManager::Instance().RequestGetInfoFashionAcademy([](const ParameterArray& results) {
        // A missing answer is passed on as a JSON null, because InitServerAcademyData needs a
        // value and not a pointer. The data is stored before the page is added, so the page finds
        // it there.
        static const boost::json::value null;
        const boost::json::value* answer = UIParam::Get<boost::json::value>(results, 0);
        DataManager::Instance().InitServerAcademyData(answer != nullptr ? *answer : null);
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIFashionAcademyReady), {},
                                            false);
    });
}

void UIPopupSubContents::OnClickLuckyColor() {
    engine::Log::Debug("UIPopupSubContents", "OnClickLuckyColor");
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // The results are not read here; the callback only signals that the page may be added.
    NetworkManager::Instance().RequestLuckyColor([](const ParameterArray&) {
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UILuckyColor), {}, false);
    });
}
