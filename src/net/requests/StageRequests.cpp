// Stage and chapter requests.

#include "core/GameManager.h"
#include "net/NetworkManager.h"

namespace {

struct ChapterClearBody {
    std::string session;
    std::string chapter_id;
};
BOOST_DESCRIBE_STRUCT(ChapterClearBody, (), (session, chapter_id))

}  // namespace

void NetworkManager::RequestChapterClear(int chapter_id, ParamCallBack callback) {
    // RequestChapterOpenCallBack. The mission update that comes before the callback joins here
    // with the mission hub (AchievementEventManager::MissionUpdate).
    SendParam("/v1/chapter/clear",
              ChapterClearBody{GameManager::Instance().GetSession(), std::to_string(chapter_id)},
              Method::Post, StandardParam(EnvelopeShape), std::move(callback));
}
