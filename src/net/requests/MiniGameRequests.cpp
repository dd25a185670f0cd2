// Quiz, dice, roulette, recharge and advertisement requests.

#include <boost/json.hpp>

#include "engine/web_request.h"
#include "events/EventRecords.h"
#include "net/NetworkManager.h"
#include "net/requests/FeatureHandlers.h"
#include "net/requests/RequestHelpers.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"

namespace {

using requests::SentTree;
using requests::CurrentSession;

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

template <class Record>
NetworkManager::Shape RecordShape() {
    return [](const NetworkManager::Envelope& envelope) {
        Record record;
        requests::ReadPayload(envelope, record);
        return Utils::ToParameter(std::move(record));
    };
}

struct AdsQuery {
    std::string session;
    int ads_id = 0;
};
BOOST_DESCRIBE_STRUCT(AdsQuery, (), (session, ads_id))

}  // namespace

void NetworkManager::RequestGetEventQuiz(ParamCallBack callback) {
    SendParam("/v1/event/quiz" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              StandardParam(EnvelopeShape), std::move(callback));
}

void NetworkManager::RequestPostEventQuiz(int question_id, int answer_id, ParamCallBack callback) {
    // RecvPostEventQuiz.
    SendParam("/v1/event/quiz", QuizAnswerBody{CurrentSession(), question_id, answer_id},
              Method::Post,
              requests::Standard(requests::EnvelopeResult,
                                        requests::Mission::BeforeCallBack),
              std::move(callback));
}

void NetworkManager::RequestGetEventMarble(ParamCallBack callback) {
    SendParam("/v1/event/marble" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              StandardParam([](const Envelope& envelope) {
                  RecvGetEventMarble record;
                  requests::ReadPayload(envelope, record);
                  DataManager& data = DataManager::Instance();
                  data.serverEventDiceData = record.event_data;
                  data.serverEventDiceConsumeData = record.event_consume_data;
                  return Utils::ToParameter(std::move(record));
              }),
              std::move(callback));
}

void NetworkManager::RequestPostEventMarble(int count, ParamCallBack callback) {
    // RecvPostEventMarble.
    SendParam("/v1/event/marble", CountBody{CurrentSession(), count}, Method::Post,
              requests::Standard(requests::RecordResult<RecvPostEventMarble>,
                                        requests::Mission::BeforeCallBack),
              std::move(callback));
}

void NetworkManager::RequestGetRoulette(ParamCallBack callback) {
    // An empty payload (no season running) is no record: the one item is left empty.
    SendParam("/v1/event/spinner" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              StandardParam([](const Envelope& envelope) {
                  const boost::json::value& msg = envelope.Msg();
                  const boost::json::object* record = msg.if_object();
                  if (record == nullptr || record->empty()) {
                      return ParameterArray(1);
                  }
                  return RecordShape<ServerRouletteData>()(envelope);
              }),
              std::move(callback));
}

void NetworkManager::RequestPostRoulette(ParamCallBack callback) {
    SendParam("/v1/event/spinner", SessionOnly{CurrentSession()}, Method::Post,
              StandardParam(RecordShape<RecvRouletteReward>()), std::move(callback));
}

void NetworkManager::RequestPostRechargeEvent(int event_type, int count, int pay_type,
                                              ParamCallBack callback) {
    // RecvPostRechargeEvent.
    SendParam("/v1/recharge/event", RechargeEventBody{CurrentSession(), event_type, count, pay_type},
              Method::Post,
              requests::Standard([](const requests::Answer& reply) {
                  const std::string& sent = reply.sent;
                  RecvPostRechargeEvent record;
                  requests::ReadPayload(reply.envelope, record);
                  DataManager& data = DataManager::Instance();
                  const ServerEventDiceConsumeData& consume = record.event_consume_data;
                  switch (answer::Int(SentTree(sent), "event_type")) {
                      case kDiceEvent:
                          data.serverEventDiceConsumeData = consume;
                          break;
                      case kQuizEvent: {
                          ServerEventQuizData& quiz = data.serverEventQuizData
                                                          ? *data.serverEventQuizData
                                                          : data.serverEventQuizData.emplace();
                          quiz.lastRefillTime = DateTime::ParseTolerant(consume.last_refill_time);
                          quiz.freeCnt = consume.cnt;
                          quiz.refillRemain = consume.refill_remain;
                          quiz.nextRefillTime = quiz.lastRefillTime.AddSeconds(quiz.refillRemain);
                          break;
                      }
                      default:
                          break;
                  }
                  return Utils::ToParameter(std::move(record));
              }, requests::Mission::AfterCallBack),
              std::move(callback));
}

void NetworkManager::RequestPostAds(ParamCallBack callback, int ads_id) {
    SendParam("/v1/ads", AdsBody{CurrentSession(), ads_id}, Method::Post, AdsHandler(false),
              std::move(callback));
}

void NetworkManager::RequestPostRouletteAds(ParamCallBack callback, int ads_id) {
    SendParam("/v1/ads", AdsBody{CurrentSession(), ads_id}, Method::Post, AdsHandler(true),
              std::move(callback));
}

NetworkManager::ParamHandler NetworkManager::AdsHandler(bool isRoulette) {
    // RecvPostAds and RecvPostRouletteAds.
    return [this, isRoulette](const std::string& sent, const std::string& answer,
                              const ParamCallBack& callBack) {
        // The daily-mission report switched keep-alive off; an advertisement's answer, error or
        // not, switches it back on.
        engine::WebRequest::SetDefaultKeepAlive(true);
        const std::optional<Envelope> envelope = ReadEnvelope(answer);
        if (!envelope) {
            return false;
        }
        if (envelope->code != 0) {
            CommonErrorPopup(envelope->code, "");
            return true;
        }
        const int adsId = answer::Int(SentTree(sent), "ads_id");
        ServerAdRewad& watched = DataManager::Instance().serverAdRewardData[adsId];
        watched.ad_id = adsId;
        watched.watch_cnt += 1;
        requests::MissionUpdate(answer);
        // The advertisement paid for a garden reset: the new garden, and nothing dug yet.
        const boost::json::value* garden =
            isRoulette ? nullptr
                       : answer::Key(answer::Key(envelope->Msg(), "garden_init_data"),
                                     "user_garden_data");
        if (garden != nullptr && garden->is_object()) {
            RecvGetTheatre& theatre = DataManager::Instance().serverTheatreData;
            ServerGardenData reset;
            ReadGameRecord(*garden, reset);
            theatre.garden_data = reset;
            theatre.dig_history.clear();
        }
        if (callBack) {
            callBack(isRoulette ? EnvelopeShape(*envelope) : Utils::ToParameter(true));
        }
        return true;
    };
}

void NetworkManager::RequestGetAds(ParamCallBack callback, int ads_id) {
    // Off while the advertisement is asked for; only a refusal turns it back on here, a watch
    // report (RequestPostAds) does it after a success.
    engine::WebRequest::SetDefaultKeepAlive(false);
    SendParam("/v1/ads" + Query(AdsQuery{CurrentSession(), ads_id}), nullptr, Method::Get,
              [this](const std::string&, const std::string& answer, const ParamCallBack& callBack) {
                  const std::optional<Envelope> envelope = ReadEnvelope(answer);
                  if (!envelope) {
                      return false;
                  }
                  if (envelope->code != 0) {
                      engine::WebRequest::SetDefaultKeepAlive(true);
                      CommonErrorPopup(envelope->code, "");
                      return true;
                  }
                  if (callBack) {
                      callBack(requests::RecordText(*envelope));
                  }
                  return true;
              },
              std::move(callback));
}
