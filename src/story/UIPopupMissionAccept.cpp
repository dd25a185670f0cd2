/*
 * Labels a confirmation popup and passes its confirm press to the story page.
 */
#include "story/UIPopupMissionAccept.h"

#include "story/StoryUI.h"
#include "story/UIStory.h"
#include "ui/UIManager.h"

void UIPopupMissionAccept::OnAwake() {
    UIPopup::OnAwake();
    storyui::SetText(titleLabel, Text("stage_mission_accept"));
    storyui::SetText(descriptionLabel, Text("stage_mission_accept_des"));
    storyui::SetText(confirmButtonLabel, Text("common_accept"));
}

void UIPopupMissionAccept::OnStart() { UIPopup::OnStart(); }

void UIPopupMissionAccept::OnClose() {
    UIPopup::OnClose();
    // Runs after the base close, so the popup is closed before the page entry is removed.
    UIManager::Instance().RemoveUIBaseInfo();
}

void UIPopupMissionAccept::OnClickConfirmButton() {
    // Null when another page is current; the press then does nothing.
    if (UIStory* story = UIManager::Instance().GetCurrentPageInstance<UIStory>()) {
        story->GoDressRoom();
    }
}
