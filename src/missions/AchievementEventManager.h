#pragma once
// The mission hub: copies the server's mission state from every answer and queues completion
// notices.

#include <deque>

#include "core/MonoSingleton.h"
#include "missions/MissionData.h"

// Keeps the base's hooks: its Init and Clear do nothing.
class AchievementEventManager : public MonoSingleton<AchievementEventManager> {
public:
    // The completion notices still to show, oldest first; the banner takes them one at a time
    // (UIManager::SetMissionNoticePopup, UIPopupMissionNotice::ClosePopup).
    std::deque<MissionData> notifyQue;
};
