#include "lobby/UIPopupGameGuide.h"

#include <string>

#include "engine/log.h"
#include "lobby/CorvenaGuideButton.h"
#include "tables/TableText.h"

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
    OnClose();
    CorvenaGuideButton::OpenGuidePage(CorvenaGuideButton::GetPageGuide());
}

void UIPopupGameGuide::OnClickedJangAdvice() {
    OnClose();
    // The advice has a topic but nothing to show for it yet.
    engine::Log::Error("UIPopupGameGuide",
                       "no advice to show: " +
                           std::to_string(static_cast<int>(CorvenaGuideButton::GetJangAdvice())));
}
