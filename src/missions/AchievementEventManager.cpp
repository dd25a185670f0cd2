#include "missions/AchievementEventManager.h"

#include <boost/json.hpp>

#include "core/GameManager.h"
#include "core/TolerantConverters.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tutorial/TutorialManager2.h"
#include "ui/UIManager.h"

namespace {

const engine::Connection kReset =
    GameManager::ClearOnReset<AchievementEventManager>(GameManager::eResetTurn::AchievementEvent);

// Every answer's mission state reaches the hub, from the program's start.
const engine::Connection kMissionAnswers = NetworkManager::MissionAnswered().Connect(
    [](const std::string& answer) { AchievementEventManager::Instance().MissionUpdate(answer); });
// And so does every mission the player's state finds done.
const engine::Connection kMissionNotices = DataManager::MissionNoticed().Connect(
    [](const MissionData& notice) { AchievementEventManager::Instance().AddNotiData(notice); });

}  // namespace

void AchievementEventManager::AddNotiData(MissionData data) {
    // A tutorial owns the screen; its own steps say what was achieved.
    if (TutorialManager2::Instance().IsTutorialPlaying()) {
        return;
    }
    notifyQue.push_back(std::move(data));
    UIManager::Instance().SetMissionNoticePopup();
}

void AchievementEventManager::MissionUpdate(const std::string& answer) {
    boost::system::error_code error;
    const boost::json::value root = boost::json::parse(answer, error);
    const boost::json::object* envelope = error ? nullptr : root.if_object();
    const boost::json::value* msgValue = envelope != nullptr ? envelope->if_contains("msg") : nullptr;
    const boost::json::object* msg = msgValue != nullptr ? msgValue->if_object() : nullptr;
    const bool welcome = msg != nullptr && msg->contains("welcome_mission_status");
    const bool guide = msg != nullptr && msg->contains("guideline_mission");
    const boost::json::value* missions = msg != nullptr ? msg->if_contains("mission_data") : nullptr;
    if (!welcome && !guide && (missions == nullptr || missions->is_null())) {
        engine::Log::Warning("AchievementEventManager", "mission_data is null");
        return;
    }
    DataManager& data = DataManager::Instance();
    if (welcome) {
        data.InitWelcomeMissionData(root);
    }
    if (guide) {
        data.InitGuideMissionData(root);
    }
    const boost::json::object* state = missions != nullptr ? missions->if_object() : nullptr;
    if (state == nullptr) {
        return;
    }
    const boost::json::value none;
    const auto at = [state, &none](const char* key) -> const boost::json::value& {
        const boost::json::value* value = state->if_contains(key);
        return value != nullptr ? *value : none;
    };
    data.InitAchievementData(at("achv_data"), true);
    data.UpdateDailyMissionData(at("daily_mission"), true);
    if (state->contains("goal_reward")) {
        data.UpdateDailyMissionGoalData(at("goal_reward"));
    }
    if (state->contains("season_pass_data")) {
        data.InitServerSeasonPass(at("season_pass_data"), true);
    }
    if (state->contains("season_pass_quest_list")) {
        data.InitServerSeasonPassQuest(at("season_pass_quest_list"), true);
    }
    // The theatre's conversation missions come whole: a list replaces them, an empty one too;
    // anything else (no key, null) leaves them as they are.
    if (const boost::json::value& designer = at("designer_mission_data"); designer.is_array()) {
        std::vector<ServerTheatreMissionData> missions;
        ReadGameRecord(designer, missions);
        data.serverTheatreData.mission_prog_data = std::move(missions);
    }
}

void AchievementEventManager::MissionPopupForcedTermination() {
    // Emptied first: closing the banner would otherwise show the next notice.
    notifyQue.clear();
    UIManager::Instance().CloseMissionNoticePopup();
}
