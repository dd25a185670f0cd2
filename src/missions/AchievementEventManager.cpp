#include "missions/AchievementEventManager.h"

#include <boost/json.hpp>

#include "core/GameManager.h"
#include "core/TutorialGate.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/MissionAnswers.h"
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
    if (TutorialGate::Get().IsTutorialPlaying()) {
        return;
    }
    notifyQue.push_back(std::move(data));
    UIManager::Instance().SetMissionNoticePopup();
}

void AchievementEventManager::Clear() {
    notifyQue.clear();
}

void AchievementEventManager::MissionUpdate(const std::string& answer) {
    // Every answer comes here, text that is no JSON too: that carries no missions either. The
    // tree lives only for this call, so it is parsed into one arena freed at once.
    boost::json::monotonic_resource arena;
    boost::system::error_code error;
    const boost::json::value root = boost::json::parse(answer, error, &arena);
    MissionUpdate(root);
}

void AchievementEventManager::MissionUpdate(const boost::json::value& answer) {
    const boost::json::object* root = answer.if_object();
    if (root == nullptr || !root->contains("msg")) {
        engine::Log::Warning("AchievementEventManager", "mission_data is null");
        return;
    }
    const RecvMissionUpdate update =
        answer::Read<RecvMissionUpdateEnvelope>(answer, "MissionUpdate")
            .value_or(RecvMissionUpdateEnvelope{})
            .msg;
    DataManager& data = DataManager::Instance();
    if (update.welcome_mission_status) {
        data.Apply(static_cast<const RecvWelcomeMissionState&>(update));
    }
    if (update.guideline_mission) {
        data.Apply(static_cast<const RecvGuideMissionState&>(update));
    }
    if (!update.mission_data) {
        engine::Log::Warning("AchievementEventManager", "mission_data is null");
        return;
    }
    data.Apply(*update.mission_data);
}

void AchievementEventManager::MissionPopupForcedTermination() {
    // Emptied first: closing the banner would otherwise show the next notice.
    notifyQue.clear();
    UIManager::Instance().CloseMissionNoticePopup();
}
