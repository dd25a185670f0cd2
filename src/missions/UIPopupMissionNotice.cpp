#include "missions/UIPopupMissionNotice.h"

#include "missions/AchievementEventManager.h"

void UIPopupMissionNotice::SetData(const ParameterArray& param) {
    if (const MissionData* data = UIParam::Get<MissionData>(param, 0)) {
        SetData(*data);
    }
}

void UIPopupMissionNotice::SetData(const MissionData& data) {
    missionData = data;
}

void UIPopupMissionNotice::ClosePopup() {
    auto& queue = AchievementEventManager::Instance().notifyQue;
    if (queue.empty()) {
        engine::Destroy(Owner());
        return;
    }
    MissionData next = std::move(queue.front());
    queue.pop_front();
    SetData(next);
}
