#pragma once
// The mission-completion banner, built by UIManager::SetMissionNoticePopup under
// "UI Root/MissionNoti", outside the page and popup stack. So far it holds the notice it shows and
// walks the queue when it closes; its texts, reward picture, slide-in sequence and claim button
// come with the missions' own work.

#include "missions/MissionData.h"
#include "ui/UIPopup.h"

class UIPopupMissionNotice : public UIPopup {
public:
    MissionData missionData;

    // Shows the MissionData at position 0; an array without one changes nothing.
    void SetData(const ParameterArray& param) override;
    void SetData(const MissionData& data);
    // Shows the next queued notice on this same banner, or destroys the banner when the queue of
    // AchievementEventManager is empty.
    void ClosePopup();
};
