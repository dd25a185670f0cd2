// Stage and chapter requests.

#include <optional>
#include <string_view>

#include "net/NetworkManager.h"
#include "net/requests/OutfitKeys.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/JourneyAnswers.h"

using namespace requests;

namespace {

// The chapter answer of a chapter that is not open to the player: the caller moves elsewhere.
constexpr int kChapterNotOpen = 6001;

struct ChapterClearBody {
    std::string session;
    std::string chapter_id;
};
BOOST_DESCRIBE_STRUCT(ChapterClearBody, (), (session, chapter_id))

struct StageQuery {
    std::string session;
    int stage_id = 0;
};
BOOST_DESCRIBE_STRUCT(StageQuery, (), (session, stage_id))

// A stage result is the won contest's record on the server: without the player's totals and the
// stage it cleared the client cannot apply it, and taking it as a success would leave the client
// believing a stage uncleared that the server has cleared (and paying its first-clear rewards
// again on a replay). Such a payload is unreadable: the transport's notice, whose confirm starts
// the game again from the title with the server's state.
std::optional<ParameterArray> StageResultRead(const Answer& answer) {
    const boost::json::object* msg = answer.Msg().if_object();
    const auto isObject = [msg](std::string_view key) {
        const boost::json::value* value = msg->if_contains(key);
        return value != nullptr && value->is_object();
    };
    if (msg == nullptr || !isObject("user") || !isObject("current_stage")) {
        return std::nullopt;
    }
    return Whole(answer);
}

// A stage start spends a heart on the server: its answer holds the hearts left. A payload
// without them, or whose hearts are no number, is unreadable (the transport's notice, whose
// confirm starts again from the title with the server's state). Taken as read, it would leave the
// client believing the player out of hearts, and the next stage's start would ask for a charge.
std::optional<ParameterArray> StagePlayRead(const Answer& answer) {
    const boost::json::object* msg = answer.Msg().if_object();
    const boost::json::value* user = msg != nullptr ? msg->if_contains("user") : nullptr;
    const boost::json::value* heart =
        user != nullptr && user->is_object() ? user->as_object().if_contains("heart") : nullptr;
    const bool hearts = heart != nullptr &&
                        (heart->is_int64() ||
                         (heart->is_string() && answer::StrictNumber(heart->get_string())));
    if (!hearts) {
        return std::nullopt;
    }
    if (const auto play = answer::ReadMsg<RecvStagePlay>(answer.Root(), "RequestStagePlay",
                                                         answer::LenientConverters())) {
        DataManager::Instance().Apply(*play);
    }
    return Whole(answer);
}

struct ChapterQuery {
    std::string session;
    int chapter_id = 0;
};
BOOST_DESCRIBE_STRUCT(ChapterQuery, (), (session, chapter_id))

struct DifficultyQuery {
    std::string session;
    int difficulty = 0;
};
BOOST_DESCRIBE_STRUCT(DifficultyQuery, (), (session, difficulty))

struct ChapterTypeQuery {
    std::string session;
    int chapter_type = 0;
};
BOOST_DESCRIBE_STRUCT(ChapterTypeQuery, (), (session, chapter_type))

struct CountryQuery {
    std::string session;
    int country_id = 0;
};
BOOST_DESCRIBE_STRUCT(CountryQuery, (), (session, country_id))

struct ChargePlayCountBody {
    std::string session;
    std::string stage_id;
    std::string refill_type;
};
BOOST_DESCRIBE_STRUCT(ChargePlayCountBody, (), (session, stage_id, refill_type))

struct StageAutoBody {
    std::string session;
    std::string stage_id;
    std::string play_cnt;
};
BOOST_DESCRIBE_STRUCT(StageAutoBody, (), (session, stage_id, play_cnt))

}  // namespace

void NetworkManager::RequestStageRecent(int stage_id, ParamCallBack callback) {
    SendParam("/v1/stage/recent" + Query(StageQuery{CurrentSession(), stage_id}), nullptr,
              Method::Get, Reply(WholeText), std::move(callback));
}

void NetworkManager::RequestStageBest(int stage_id, ParamCallBack callback) {
    SendParam("/v1/stage/best" + Query(StageQuery{CurrentSession(), stage_id}), nullptr,
              Method::Get, Reply(WholeText), std::move(callback));
}

void NetworkManager::RequestLastPlayChapter(int difficulty, ParamCallBack callback) {
    SendParam("/v1/chapter/last" + Query(DifficultyQuery{CurrentSession(), difficulty}), nullptr,
              Method::Get, Reply(WholeHolding({.objects = {"user_chapter"}})), std::move(callback));
}

void NetworkManager::RequestChapterList(int chapter_type, ParamCallBack callback) {
    SendParam("/v1/chapter/list" + Query(ChapterTypeQuery{CurrentSession(), chapter_type}), nullptr,
              Method::Get, Reply(Whole), std::move(callback));
}

void NetworkManager::RequestChapterClear(int chapter_id, ParamCallBack callback) {
    SendParam("/v1/chapter/clear", ChapterClearBody{CurrentSession(), std::to_string(chapter_id)},
              Method::Post, Reply(Whole).UpdateMissions(Mission::BeforeCallBack),
              std::move(callback));
}

void NetworkManager::RequestStageRank(int stage_id, ParamCallBack callback) {
    SendParam("/v1/stage/rank" + Query(StageQuery{CurrentSession(), stage_id}), nullptr,
              Method::Get, Reply(Whole), std::move(callback));
}

void NetworkManager::RequestChapterData(int chapterId, ParamCallBack callback) {
    SendParam("/v1/chapter" + Query(ChapterQuery{CurrentSession(), chapterId}), nullptr,
              Method::Get, Reply(Whole), std::move(callback));
}

void NetworkManager::RequestChapterDataWithCode(int chapterId, ParamCallBack callback) {
    SendParam("/v1/chapter" + Query(ChapterQuery{CurrentSession(), chapterId}), nullptr,
              Method::Get,
              Reply([chapterId](const Answer& answer) -> std::optional<ParameterArray> {
                  if (answer.Code() == kChapterNotOpen) {
                      return ParameterArray{std::any(kChapterNotOpen), std::any()};
                  }
                  // The caller opens the chapter's map from this answer: one without the
                  // record of the chapter asked for would open a map of nothing, so it is a
                  // failed answer.
                  const auto chapter = ReadPayload<RecvChapterData>(answer);
                  if (!chapter || !chapter->user_chapter ||
                      chapter->user_chapter->chapter_id != chapterId) {
                      return std::nullopt;
                  }
                  return Utils::ToParameter(0, answer.Root());
              }).Accept(kChapterNotOpen),
              std::move(callback));
}

void NetworkManager::RequestChapterDataWithoutWarning(int chapterId, ParamCallBack callback) {
    // The tutorial's silent look at a chapter: it goes on whatever the answer.
    SendParam("/v1/chapter" + Query(ChapterQuery{CurrentSession(), chapterId}), nullptr,
              Method::Get, Reply(Whole).NoPopup().OnError(CallBackWith({})), std::move(callback));
}

void NetworkManager::RequestStagePlay(int id, ParamCallBack callback) {
    int worn = 0;
    for (const auto& [type, wearId] : DataManager::Instance().wearCurrentDic) {
        if (wearId != 0) {
            ++worn;
        }
    }
    boost::json::object body;
    body["session"] = CurrentSession();
    body["stage_id"] = std::to_string(id);
    body["total_wear_cnt"] = worn;
    AppendOutfitKeys(body);
    SendParam("/v1/stage", body, Method::Post, Reply(StagePlayRead), std::move(callback));
}

void NetworkManager::RequestStageResult(int id, ParamCallBack callback) {
    // A failed result still reaches the caller, as [code] after its popup: the contest page
    // waits on this answer and offers its way on when none comes.
    SendParam("/v1/stage/result" + Query(StageQuery{CurrentSession(), id}), nullptr, Method::Get,
              Reply(StageResultRead).OnError(CallBackWithCode), std::move(callback));
}

void NetworkManager::RequestChapterReward(int chapterId, ParamCallBack callback) {
    SendParam("/v1/chapter/reward" + Query(ChapterQuery{CurrentSession(), chapterId}), nullptr,
              Method::Get, Reply(Whole), std::move(callback));
}

void NetworkManager::RequestChargePlayCount(int stageId, int refillType, ParamCallBack callback) {
    SendParam(
        "/v1/stage/play_cnt",
        ChargePlayCountBody{CurrentSession(), std::to_string(stageId), std::to_string(refillType)},
        Method::Post, Reply(Whole), std::move(callback));
}

void NetworkManager::RequestStageAuto(int id, int count, ParamCallBack callback) {
    SendParam("/v1/stage/auto",
              StageAutoBody{CurrentSession(), std::to_string(id), std::to_string(count)},
              Method::Post, Reply(Whole), std::move(callback));
}

void NetworkManager::RequestStageHint(int stage_id, ParamCallBack callback) {
    SendParam("/v1/stage/hint" + Query(StageQuery{CurrentSession(), stage_id}), nullptr,
              Method::Get, Reply(WholeText), std::move(callback));
}

void NetworkManager::RequestChapterOpenData(int chapter_id, ParamCallBack callback) {
    SendParam("/v1/chapter/clear" + Query(ChapterQuery{CurrentSession(), chapter_id}), nullptr,
              Method::Get, Reply(Whole), std::move(callback));
}

void NetworkManager::RequestGetCountryGetRoute(int stageid, int countryid, ParamCallBack callback) {
    // The two ids ride in the handler, not in fields of the manager: a second request of this
    // kind queued behind the first cannot hand the first its own ids.
    SendParam("/v1/country" + Query(CountryQuery{CurrentSession(), countryid}), nullptr,
              Method::Get, Reply([stageid, countryid](const Answer&) {
                  return Utils::ToParameter(countryid, stageid);
              }),
              std::move(callback));
}
