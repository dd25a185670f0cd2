#pragma once
// The mission hub: copies the server's mission state from every answer and queues completion
// notices.

#include <deque>
#include <string>

#include "core/MonoSingleton.h"
#include "missions/MissionData.h"

// Keeps the base's hooks: its Init and Clear do nothing.
class AchievementEventManager : public MonoSingleton<AchievementEventManager> {
public:
    // The completion notices still to show, oldest first; the banner takes them one at a time
    // (UIManager::SetMissionNoticePopup, UIPopupMissionNotice::ClosePopup).
    std::deque<MissionData> notifyQue;

    // Queues one notice and asks for the banner; nothing while a tutorial plays.
    void AddNotiData(MissionData data);
    // The mission state of a whole answer (its text) into the player data: the welcome missions,
    // the guide missions and, from "mission_data", the achievements ("achv_data"), the daily
    // missions ("daily_mission"), the daily goal rewards ("goal_reward") and the season pass
    // ("season_pass_data", "season_pass_quest_list"), each merged so that a mission turning done
    // queues its notice. An answer with none of them writes "mission_data is null".
    void MissionUpdate(const std::string& answer);

    // ---- content moves ----
    // Drops the notices still queued and closes the banner on screen, so that a page opened on a
    // mission list is not covered by notices of what it lists.
    void MissionPopupForcedTermination();
};
