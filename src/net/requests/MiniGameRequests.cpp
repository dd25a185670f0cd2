// Quiz, dice, roulette, recharge and advertisement requests.

#include <algorithm>

#include <boost/json.hpp>

#include "engine/log.h"
#include "engine/web_request.h"
#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/state/events/EventRecords.h"

using namespace requests;

namespace {

// Sends the event game and advertisement requests, and writes their counters and refill times to
// the player data before the caller is called. Handlers that need to know what was asked read it
// back from the sent body, or capture it, as the marble roll does with its count. A handler that
// returns no value marks the answer as failed, which keeps a partial or unknown result from the
// caller. Advertisements also share the default keep-alive switch: RequestGetAds turns it off, and
// its own error step or a later watch report turns it on.
constexpr int kQuizEvent = 1;
constexpr int kDiceEvent = 2;

struct QuizAnswerBody {
    std::string session;
    int question_id = 0;
    int answer_id = 0;
};
BOOST_DESCRIBE_STRUCT(QuizAnswerBody, (), (session, question_id, answer_id))

struct CountBody {
    std::string session;
    int cnt = 0;
};
BOOST_DESCRIBE_STRUCT(CountBody, (), (session, cnt))

struct RechargeEventBody {
    std::string session;
    // Not only for the server: the handler of RequestPostRechargeEvent reads this key back from
    // the sent body to choose which event's data to refill, so name and type must stay in step
    // with it.
    int event_type = 0;
    int cnt = 0;
    int pay_type = 0;
};
BOOST_DESCRIBE_STRUCT(RechargeEventBody, (), (session, event_type, cnt, pay_type))

struct AdsBody {
    std::string session;
    int ads_id = 0;
};
BOOST_DESCRIBE_STRUCT(AdsBody, (), (session, ads_id))

// RecvPostAds and RecvPostRouletteAds: the watch counted, and the garden of a garden reset the
// advertisement paid for (nothing dug in it yet); [true], or for the roulette (and the in-app
// shop's advertisements, which read their grant from it) [envelope].
Reply AdsReply(bool isRoulette) {
    return Reply([isRoulette](const Answer& reply) {
               // The id comes from the request, so the watch is counted under the advertisement
               // that was reported, whatever the answer holds.
               const int adsId = answer::Int(SentTree(reply.sent), "ads_id");
               // A reference, so the two writes below change the player data's own entry and not a
               // copy.
               ServerAdRewad& watched = DataManager::Instance().serverAdRewardData[adsId];
               watched.ad_id = adsId;
               watched.watch_cnt += 1;
               // The two lookups are nested: "garden_init_data" first, then "user_garden_data"
               // inside it. The roulette form skips them and leaves the pointer null, so it never
               // resets the garden.
               const boost::json::value* garden =
                   isRoulette ? nullptr
                              : answer::Key(answer::Key(reply.Msg(), "garden_init_data"),
                                            "user_garden_data");
               if (garden != nullptr && garden->is_object()) {
                   RecvGetTheatre& theatre = DataManager::Instance().serverTheatreData;
                   // Reading into a fresh record and then assigning it whole keeps values of the
                   // old garden from surviving in fields the answer leaves out. The dig history
                   // belongs to the old garden and goes with it.
                   ServerGardenData reset;
                   ReadGameRecord(*garden, reset);
                   theatre.garden_data = reset;
                   theatre.dig_history.clear();
               }
               return isRoulette ? Whole(reply) : Utils::ToParameter(true);
           })
        .UpdateMissions(Mission::BeforeCallBack)
        // The daily-mission report switched keep-alive off; an advertisement's answer, error or
        // not, switches it back on.
        .First([] { engine::WebRequest::SetDefaultKeepAlive(true); });
}

struct AdsQuery {
    std::string session;
    int ads_id = 0;
};
BOOST_DESCRIBE_STRUCT(AdsQuery, (), (session, ads_id))

}  // namespace

void NetworkManager::RequestGetEventQuiz(ParamCallBack callback) {
    SendParam("/v1/event/quiz" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(Whole), std::move(callback));
}

void NetworkManager::RequestPostEventQuiz(int question_id, int answer_id, ParamCallBack callback) {
    // RecvPostEventQuiz.
    SendParam("/v1/event/quiz", QuizAnswerBody{CurrentSession(), question_id, answer_id},
              Method::Post, Reply(Whole).UpdateMissions(Mission::BeforeCallBack),
              std::move(callback));
}

void NetworkManager::RequestGetEventMarble(ParamCallBack callback) {
    SendParam("/v1/event/marble" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply([](const Answer& answer) {
                  std::optional<RecvGetEventMarble> read = ReadPayload<RecvGetEventMarble>(answer);
                  if (!read) {
                      return Utils::ToParameter(RecvGetEventMarble{});
                  }
                  RecvGetEventMarble record = std::move(*read);
                  DataManager& data = DataManager::Instance();
                  // Both parts are copied to the player data before the record is moved into the
                  // results, so the stored event state and the callback's record agree.
                  data.serverEventDiceData = record.event_data;
                  data.serverEventDiceConsumeData = record.event_consume_data;
                  return Utils::ToParameter(std::move(record));
              }),
              std::move(callback));
}

void NetworkManager::RequestPostEventMarble(int count, ParamCallBack callback) {
    // RecvPostEventMarble.
    // A roll without a throw and a landing tile for each die is no roll: the server has moved the
    // piece and paid tiles the answer does not say, so it is taken as a failed answer.
    SendParam("/v1/event/marble", CountBody{CurrentSession(), count}, Method::Post,
              Reply([count](const Answer& answer) -> std::optional<ParameterArray> {
                  std::optional<RecvPostEventMarble> roll = ReadPayload<RecvPostEventMarble>(answer);
                  // A negative count is raised to 0 before the cast, which would otherwise turn -1
                  // into a huge size. For a count of 2 both lists must hold exactly 2 entries; a
                  // dice_result of 2 with a passing_slot_list of 1 is refused.
                  const auto dice = static_cast<size_t>(std::max(count, 0));
                  if (!roll || roll->dice_result.size() != dice || roll->passing_slot_list.size() != dice) {
                      return std::nullopt;
                  }
                  return Utils::ToParameter(std::move(*roll));
              }).UpdateMissions(Mission::BeforeCallBack),
              std::move(callback));
}

void NetworkManager::RequestGetRoulette(ParamCallBack callback) {
    // An empty payload (no season running) is no record: the one item is left empty.
    SendParam("/v1/event/spinner" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply([](const Answer& answer) -> std::optional<ParameterArray> {
                  const boost::json::value& msg = answer.Msg();
                  const boost::json::object* record = msg.if_object();
                  if (record == nullptr || record->empty()) {
                      // Round brackets make an array of one empty item, so a caller may look at
                      // the first item and find no value in it. With braces the item would hold
                      // the number 1.
                      return ParameterArray(1);
                  }
                  return Record<ServerRouletteData>(answer);
              }),
              std::move(callback));
}

void NetworkManager::RequestPostRoulette(ParamCallBack callback) {
    SendParam("/v1/event/spinner", SessionOnly{CurrentSession()}, Method::Post,
              Reply(Record<RecvRouletteReward>), std::move(callback));
}

void NetworkManager::RequestPostRechargeEvent(int event_type, int count, int pay_type,
                                              ParamCallBack callback) {
    // RecvPostRechargeEvent.
    SendParam("/v1/recharge/event",
              RechargeEventBody{CurrentSession(), event_type, count, pay_type}, Method::Post,
              Reply([](const Answer& reply) -> std::optional<ParameterArray> {
                  const std::string& sent = reply.sent;
                  std::optional<RecvPostRechargeEvent> read = ReadPayload<RecvPostRechargeEvent>(reply);
                  if (!read) {
                      return std::nullopt;
                  }
                  RecvPostRechargeEvent record = std::move(*read);
                  DataManager& data = DataManager::Instance();
                  const ServerEventDiceConsumeData& consume = record.event_consume_data;
                  // The handler captures nothing; the event type is taken from the body that was
                  // sent. Each known type has its own place in the player data, and the default
                  // case returns before any of it is written.
                  switch (answer::Int(SentTree(sent), "event_type")) {
                      case kDiceEvent:
                          data.serverEventDiceConsumeData = consume;
                          break;
                      case kQuizEvent: {
                          // Reuses the quiz data if there is some and creates it otherwise. Only
                          // the four refill fields below are written, so the rest of an existing
                          // record stays as it was.
                          ServerEventQuizData& quiz = data.serverEventQuizData
                                                          ? *data.serverEventQuizData
                                                          : data.serverEventQuizData.emplace();
                          quiz.lastRefillTime = DateTime::ParseTolerant(consume.last_refill_time);
                          quiz.freeCnt = consume.cnt;
                          quiz.refillRemain = consume.refill_remain;
                          // Depends on the two fields set just above, so it must stay after them.
                          // A last refill at 12:00:00 with 90 seconds remaining gives 12:01:30.
                          quiz.nextRefillTime = quiz.lastRefillTime.AddSeconds(quiz.refillRemain);
                          break;
                      }
                      default: {
                          // An answer for no known event is a failed one: the error popup, and
                          // the caller, which would take the sapphires, is not called.
                          const int type = answer::Int(SentTree(sent), "event_type");
                          engine::Log::Error("NetworkManager",
                                             "wrong event type : " + std::to_string(type));
                          return std::nullopt;
                      }
                  }
                  // `consume` refers into this record, so the move has to wait until the switch is
                  // done with it.
                  return Utils::ToParameter(std::move(record));
              }).UpdateMissions(Mission::AfterCallBack),
              std::move(callback));
}

void NetworkManager::RequestPostAds(ParamCallBack callback, int ads_id) {
    SendParam("/v1/ads", AdsBody{CurrentSession(), ads_id}, Method::Post, AdsReply(false),
              std::move(callback));
}

// Sends the same path and body as RequestPostAds. The flag changes only how the answer is used:
// the caller gets the whole answer instead of true, and garden data in it is not applied.
void NetworkManager::RequestPostRouletteAds(ParamCallBack callback, int ads_id) {
    SendParam("/v1/ads", AdsBody{CurrentSession(), ads_id}, Method::Post, AdsReply(true),
              std::move(callback));
}

void NetworkManager::RequestGetAds(ParamCallBack callback, int ads_id) {
    // Off while the advertisement is asked for; only a refusal turns it back on here, a watch
    // report (RequestPostAds) does it after a success.
    engine::WebRequest::SetDefaultKeepAlive(false);
    // The error step runs before the popup, so keep-alive is back on by the time the player sees
    // the error. The switch is a class-wide default and not a setting of this one request, so each
    // path that turns it off needs one that turns it on.
    SendParam("/v1/ads" + Query(AdsQuery{CurrentSession(), ads_id}), nullptr, Method::Get,
              Reply(PayloadText).OnError(Run([] { engine::WebRequest::SetDefaultKeepAlive(true); }),
                                         ErrorStep::BeforePopup),
              std::move(callback));
}
