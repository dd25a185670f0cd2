/*
 * Sends the player to the store page on confirm and runs the caller's close action on the way out.
 */
#include "story/UIPopupReview.h"

#include <string>

#include "engine/build_config.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "story/StoryUI.h"

std::string UIPopupReview::StoreAddress() {
    return "market://details?id=" +
           engine::BuildConfig::GetString("app_identifier", "com.runway.game");
}

void UIPopupReview::OnAwake() {
    UIPopup::OnAwake();
    storyui::SetText(DiscText, Text("review_des_1"));
    storyui::SetText(Disc2Text, Text("review_des_2"));
    storyui::SetText(BtnLabel, Text("review_des_3"));
    storyui::SetText(CloseLabel, Text("common_close"));
}

void UIPopupReview::SetData(const ParameterArray& param) {
    // Without a parameter the action is empty, and OnClose skips it.
    closeAction = UIParam::GetOr<UIAction>(param, 0, UIAction{});
}

void UIPopupReview::OnClickConfirm() {
    const std::string address = StoreAddress();
    engine::Log::Debug("UIPopupReview", "OnClickConfirm " + address);
    engine::Platform::Store().OpenStorePage(address);
    // Closes through OnClose, so confirming runs the close action too.
    OnClose();
}

void UIPopupReview::OnClose() {
    // Taken first: the close below destroys this popup, and the action may open the next one.
    UIAction action = std::move(closeAction);
    // A moved-from action has no certain state; clearing it keeps a second close from running it
    // again.
    closeAction = {};
    UIPopup::OnClose();
    if (action) {
        action();
    }
}
