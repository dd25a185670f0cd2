#pragma once
// The mission hub: copies the server's mission state from every answer and queues completion
// notices.

#include <deque>
#include <string>

#include <boost/json/value.hpp>

#include "core/MonoSingleton.h"
#include "player/state/missions/MissionData.h"

class AchievementEventManager : public MonoSingleton<AchievementEventManager> {
public:
    // The game's reset drops the notices still queued: they belong to the player who earned them.
    void Clear() override;

    // The completion notices still to show, oldest first; the banner takes them one at a time
    // (UIManager::SetMissionNoticePopup, UIPopupMissionNotice::ClosePopup).
    std::deque<MissionData> notifyQue;

    // Queues one notice and asks for the banner; nothing while a tutorial plays. A notice given
    // by reference is copied straight into the queue, and only when it is queued.
    void AddNotiData(const MissionData& data);
    void AddNotiData(MissionData&& data);
    // The mission state of a whole answer (its text) into the player data: the welcome missions,
    // the guide missions and, from "mission_data", the achievements ("achv_data"), the daily
    // missions ("daily_mission"), the daily goal rewards ("goal_reward") and the season pass
    // ("season_pass_data", "season_pass_quest_list"), each merged so that a mission turning done
    // queues its notice. An answer without "msg", or whose "msg" has no "mission_data", writes
    // "mission_data is null" (the welcome and guide parts of such a "msg" are still applied).
    void MissionUpdate(const std::string& answer);
    void MissionUpdate(const char* answer) { MissionUpdate(std::string(answer)); }
    // The same, for an answer already parsed.
    void MissionUpdate(const boost::json::value& answer);

    // ---- content moves ----
    // Drops the notices still queued and closes the banner on screen, so that a page opened on a
    // mission list is not covered by notices of what it lists.
    void MissionPopupForcedTermination();
};
