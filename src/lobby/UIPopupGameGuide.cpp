/*
 * Fills four captions and turns the two buttons into a guide page or an advice for the current
 * page, closing the popup first in both cases.
 */
#include "lobby/UIPopupGameGuide.h"

#include <string>

#include "engine/log.h"
#include "lobby/CorvenaGuideButton.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "tutorial/TutorialManager.h"

namespace {

void SetText(const engine::Ref<engine::Label>& label, const char* key) {
    if (engine::Label* live = label.Get()) {
        live->SetText(TableText::GetString(key));
    }
}

}  // namespace

void UIPopupGameGuide::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    SetText(lbTitle, "game_guide_title");
    SetText(lbClose, "common_close");
    SetText(lbGuide, "help_txt");
    SetText(lbJangAdvice, "contentname_jang_advice");
}

void UIPopupGameGuide::OnClickedGuide() {
    // The page is asked for after the close, and nothing of this popup is used from here on.
    OnClose();
    CorvenaGuideButton::OpenGuidePage(CorvenaGuideButton::GetPageGuide());
}

void UIPopupGameGuide::OnClickedJangAdvice() {
    OnClose();
    const eJangAdvice kind = CorvenaGuideButton::GetJangAdvice();
    // A page whose advice has no rows in the table has nothing to show.
    if (kind != eJangAdvice::none &&
        !TableManager::Instance().jangAdviceDic.contains(static_cast<int>(kind))) {
        engine::Log::Error("UIPopupGameGuide",
                           "no advice to show: " + std::to_string(static_cast<int>(kind)));
        return;
    }
    TutorialManager& advisor = TutorialManager::Instance();
    if (advisor.CanProcessingJangAdvice(kind)) {
        advisor.ActiveJangAdvice(kind);
    }
}
