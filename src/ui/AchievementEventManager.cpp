#include "ui/AchievementEventManager.h"

#include <boost/json.hpp>

#include "core/GameManager.h"
#include "core/TolerantConverters.h"
#include "core/TutorialGate.h"
#include "engine/json_record_text.h"
#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/MissionAnswers.h"
#include "ui/UIManager.h"

void AchievementEventManager::AddNotiData(const MissionData& data) {
    // A tutorial owns the screen; its own steps say what was achieved.
    if (TutorialGate::Get().IsTutorialPlaying()) {
        return;
    }
    notifyQue.push_back(data);
    UIManager::Instance().SetMissionNoticePopup();
}

void AchievementEventManager::AddNotiData(MissionData&& data) {
    if (TutorialGate::Get().IsTutorialPlaying()) {
        return;
    }
    notifyQue.push_back(std::move(data));
    UIManager::Instance().SetMissionNoticePopup();
}

void AchievementEventManager::Clear() {
    notifyQue.clear();
}

namespace {

// What the answer's "msg" carries, into the player data; none: the answer had no "msg".
void ApplyUpdate(const std::optional<RecvMissionUpdate>& update) {
    if (!update) {
        engine::Log::Warning("AchievementEventManager", "mission_data is null");
        return;
    }
    DataManager& data = DataManager::Instance();
    if (update->welcome_mission_status) {
        data.Apply(static_cast<const RecvWelcomeMissionState&>(*update));
    }
    if (update->guideline_mission) {
        data.Apply(static_cast<const RecvGuideMissionState&>(*update));
    }
    if (!update->mission_data) {
        engine::Log::Warning("AchievementEventManager", "mission_data is null");
        return;
    }
    data.Apply(*update->mission_data);
}

}  // namespace

void AchievementEventManager::MissionUpdate(const std::string& answer) {
    // Every answer comes here, some with hundreds of missions: it is read straight from its
    // text. The rare answer that only its tree reads as it means (a repeated key, a number that
    // does not read, text that is no JSON: engine/json_record_text.h) is parsed first, into one
    // arena freed at once.
    {
        RecvMissionUpdateText read;
        if (engine::ReadRecordText(answer, read, GameConverters())) {
            ApplyUpdate(read.msg);
            return;
        }
    }
    boost::json::monotonic_resource arena;
    boost::system::error_code error;
    const boost::json::value root = boost::json::parse(answer, error, &arena);
    MissionUpdate(root);
}

void AchievementEventManager::MissionUpdate(const boost::json::value& answer) {
    const boost::json::object* root = answer.if_object();
    if (root == nullptr || !root->contains("msg")) {
        ApplyUpdate(std::nullopt);
        return;
    }
    ApplyUpdate(answer::Read<RecvMissionUpdateEnvelope>(answer, "MissionUpdate")
                    .value_or(RecvMissionUpdateEnvelope{})
                    .msg);
}

void AchievementEventManager::MissionPopupForcedTermination() {
    // Emptied first: closing the banner would otherwise show the next notice.
    notifyQue.clear();
    UIManager::Instance().CloseMissionNoticePopup();
}
