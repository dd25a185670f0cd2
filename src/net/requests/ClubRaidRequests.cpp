// Club raid, club chapter and club stage requests.

#include <boost/json.hpp>

#include "net/NetworkManager.h"
#include "net/requests/ClubRequestKeys.h"
#include "net/requests/OutfitKeys.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/DataManager.h"

using namespace requests;

namespace {

// Both ids are ints filled by position, club before chapter; the order has to match the
// initializer in RequestGetClubChapter.
struct ClubChapterQuery {
    std::string session;
    int club_id = 0;
    int chapter_id = 0;
};
BOOST_DESCRIBE_STRUCT(ClubChapterQuery, (), (session, club_id, chapter_id))

struct StageIdQuery {
    // The session and stage of a stage result, sent as a query and not as a body.
    std::string session;
    int stage_id = 0;
};
BOOST_DESCRIBE_STRUCT(StageIdQuery, (), (session, stage_id))

struct BossRewardBody {
    std::string session;
    int r_type = 0;
};
BOOST_DESCRIBE_STRUCT(BossRewardBody, (), (session, r_type))

struct StageAutoBody {
    // Filled by position: stage_id, then play_cnt. Both are ints, so a swap would compile
    // unnoticed.
    std::string session;
    int stage_id = 0;
    int play_cnt = 0;
};
BOOST_DESCRIBE_STRUCT(StageAutoBody, (), (session, stage_id, play_cnt))

struct ClubExchangeBody {
    // club_id comes before exchange_id, as in the parameters of RequestPostClubExchange.
    std::string session;
    int club_id = 0;
    int exchange_id = 0;
};
BOOST_DESCRIBE_STRUCT(ClubExchangeBody, (), (session, club_id, exchange_id))

}  // namespace

// Reads the raid record, lets it update itself and hands it on. The callback gets one
// RecvGetClubBoss whether or not the payload could be read.
void NetworkManager::RequestGetClubBoss(ParamCallBack _callback) {
    SendParam("/v1/club/boss" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply([](const Answer& answer) {
                  std::optional<RecvGetClubBoss> read = ReadPayload<RecvGetClubBoss>(answer);
                  // An unreadable payload becomes a default record, and UpdateData is skipped for
                  // it. The callback can take the first parameter without a check, but a default
                  // record does not prove that the server sent one.
                  if (!read) {
                      return Utils::ToParameter(RecvGetClubBoss{});
                  }
                  RecvGetClubBoss raid = std::move(*read);
                  // Must run before the record is packed, because the record is moved into the
                  // parameters on the next step and the caller sees it as it is then.
                  raid.UpdateData();
                  return Utils::ToParameter(std::move(raid));
              }),
              std::move(_callback));
}

void NetworkManager::RequestPostClubBossTrial(ParamCallBack _callback) {
    SendParam("/v1/club/boss/trial", SessionOnly{CurrentSession()}, Method::Post,
              Reply(PayloadText), std::move(_callback));
}

// Uses a JSON object instead of a key struct because AppendOutfitKeys adds its keys to an existing
// object.
void NetworkManager::RequestPostClubBossPlay(int trial, ParamCallBack _callback) {
    boost::json::object body;
    body["session"] = CurrentSession();
    body["trial"] = trial;
    // A boost::json object keeps insertion order, so the outfit keys follow session and trial as
    // long as this call comes after them.
    AppendOutfitKeys(body);
    SendParam("/v1/club/boss", body, Method::Post, Reply(Record<RecvClubBossPlay>),
              std::move(_callback));
}

void NetworkManager::RequestPostClubBossEnd(ParamCallBack _callback) {
    SendParam("/v1/club/boss/end", SessionOnly{CurrentSession()}, Method::Post, Reply(PayloadText),
              std::move(_callback));
}

// Sends a POST with a body, despite the Get in its name; r_type is passed on as given.
void NetworkManager::RequestGetClubBossReward(int r_type, ParamCallBack _callback) {
    SendParam("/v1/club/boss/reward", BossRewardBody{CurrentSession(), r_type}, Method::Post,
              Reply(PayloadText), std::move(_callback));
}

// Names the parts the answer has to hold for the record to be taken: the list user_club_stage and
// the object user_club_chapter. C++ requires designated initializers in declaration order, so
// .lists stays before .objects.
void NetworkManager::RequestGetClubChapter(int club_id, int chapter_id, ParamCallBack _callback) {
    SendParam("/v1/club/chapter" + Query(ClubChapterQuery{CurrentSession(), club_id, chapter_id}),
              nullptr, Method::Get,
              Reply(RecordHolding<RecvClubChapterData>(
                  {.lists = {"user_club_stage"}, .objects = {"user_club_chapter"}})),
              std::move(_callback));
}

// Reads the list from the root of the answer, where the raid request goes through ReadPayload. The
// callback is handed one RecvClubChapterList, holding whatever the read filled in.
void NetworkManager::RequestGetClubChapterList(int club_id, ParamCallBack _callback) {
    SendParam("/v1/club/chapter/list" + Query(ClubIdKeys{CurrentSession(), club_id}), nullptr,
              Method::Get, Reply([](const Answer& answer) {
                  RecvClubChapterList list;
                  ReadGameRecord(answer.Root(), list);
                  return Utils::ToParameter(std::move(list));
              }),
              std::move(_callback));
}

// Sends the outfit keys together with a count of the worn items. Both are taken when the request
// is made, so a later change of outfit does not alter this play.
void NetworkManager::RequestPostClubStagePlay(ParamCallBack _callback, int stage_id) {
    boost::json::object body;
    body["session"] = CurrentSession();
    body["stage_id"] = stage_id;
    AppendOutfitKeys(body);
    int worn = 0;
    for (const auto& [type, wearId] : DataManager::Instance().wearCurrentDic) {
        // The conditional covers the whole && test, so an entry adds 1 only if its type is not
        // none and its wear id is not 0. With none: 5, one type at 0 and two others at 12 and 30,
        // the count is 2.
        worn += type != eWearType::none && wearId != 0 ? 1 : 0;
    }
    body["total_wear_cnt"] = worn;
    SendParam("/v1/club/stage", body, Method::Post, Reply(Whole), std::move(_callback));
}

// The list, the three objects and the number named below are required together: an answer with
// item_reward and the three records but no clear_star is still treated as unreadable.
void NetworkManager::RequestPostClubStageResult(ParamCallBack _callback, int stage_id) {
    // The server has paid the play's reward when it answers: an answer without the play's
    // records is unreadable, so the next load brings the client up to them. A refused result
    // still reaches the caller, as [code] after its popup: the contest page waits on it and
    // offers its way on when none comes.
    SendParam("/v1/club/stage/result" + Query(StageIdQuery{CurrentSession(), stage_id}), nullptr,
              Method::Get,
              Reply(WholeHolding({.lists = {"item_reward"},
                                  .objects = {"current_club_stage", "user_club", "user_club_member"},
                                  .numbers = {"clear_star"}}))
                  .OnError(CallBackWithCode),
              std::move(_callback));
}

// Sends the number of plays along with the stage. No outfit keys or worn count go with it, unlike
// RequestPostClubStagePlay.
void NetworkManager::RequestPostClubStageAutoPlay(ParamCallBack _callback, int stage_id,
                                                  int play_cnt) {
    SendParam("/v1/club/stage/auto", StageAutoBody{CurrentSession(), stage_id, play_cnt},
              Method::Post, Reply(Whole), std::move(_callback));
}

// Sends the club id as a body. The reply is handled with TrueFlag, so the callback must not expect
// a play count from it.
void NetworkManager::RequestPostClubPlayCnt(ParamCallBack _callback, int club_id) {
    SendParam("/v1/club/stage/play_cnt", ClubIdKeys{CurrentSession(), club_id}, Method::Post,
              Reply(TrueFlag), std::move(_callback));
}

// The callback comes first, then the two ids in the same order as the fields of ClubExchangeBody.
void NetworkManager::RequestPostClubExchange(ParamCallBack _callback, int club_id,
                                             int exchange_id) {
    SendParam("/v1/club/stage/exchange", ClubExchangeBody{CurrentSession(), club_id, exchange_id},
              Method::Post, Reply(Whole), std::move(_callback));
}
