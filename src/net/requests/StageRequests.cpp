// Stage and chapter requests.

#include "core/GameManager.h"
#include "net/NetworkManager.h"

void NetworkManager::RequestChapterClear(int chapter_id, ParamCallBack callback) {
    boost::json::object body;
    body["session"] = GameManager::Instance().GetSession();
    body["chapter_id"] = std::to_string(chapter_id);
    // RequestChapterOpenCallBack. The mission update that comes before the callback joins here
    // with the mission hub (AchievementEventManager::MissionUpdate).
    Send(
        "/v1/chapter/clear", &body,
        [this](const std::string&, const std::string& answer) {
            return StandardParam(
                answer, [](const Envelope& envelope) { return Utils::ToParameter(envelope.root); });
        },
        Method::Post);
    paramCallBackQ.push_back(std::move(callback));
}
