// Event, bingo, lucky colour and content-gate requests.

#include <boost/json.hpp>

#include "core/TutorialGate.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "net/RequestEvents.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"

using namespace requests;

namespace {

constexpr const char* kTag = "NetworkManager";
// eTutorialId Bingo.
constexpr int kBingoTutorial = 25;

// Content ids reach the methods as ints but travel as text here and in ContentsConditionBody, so
// the callers convert them with std::to_string: 12 is sent as "12".
struct ContentsJoinCheckBody {
    std::string session;
    std::string contents_type;
};
BOOST_DESCRIBE_STRUCT(ContentsJoinCheckBody, (), (session, contents_type))

struct ContentsConditionBody {
    std::string session;
    std::string condition;
};
BOOST_DESCRIBE_STRUCT(ContentsConditionBody, (), (session, condition))

struct EventTypeQuery {
    std::string session;
    int event_type = 0;
};
BOOST_DESCRIBE_STRUCT(EventTypeQuery, (), (session, event_type))

struct EventPackageBody {
    std::string session;
    int event_type = 0;
    // Unsigned 64 bits wide, as is the parameter that fills it; narrowing either one would cut off
    // large product ids.
    std::uint64_t product_id = 0;
};
BOOST_DESCRIBE_STRUCT(EventPackageBody, (), (session, event_type, product_id))

struct BingoQuery {
    std::string session;
    // A text flag, "Y" or "N", worked out from the tutorial state in RequestBingoInfo.
    std::string init_yn;
};
BOOST_DESCRIBE_STRUCT(BingoQuery, (), (session, init_yn))

struct BingoRewardBody {
    std::string session;
    int event_id = 0;
};
BOOST_DESCRIBE_STRUCT(BingoRewardBody, (), (session, event_id))

struct BingoCompleteBody {
    std::string session;
    // Filled from the table_id argument of RequestAllBingoReward, while the single reward's body
    // carries an event_id instead.
    int target_reward_id = 0;
};
BOOST_DESCRIBE_STRUCT(BingoCompleteBody, (), (session, target_reward_id))

struct EventExchangeBody {
    std::string session;
    int event_journey_exchange_id = 0;
};
BOOST_DESCRIBE_STRUCT(EventExchangeBody, (), (session, event_journey_exchange_id))

// A content the lobby marked open before the server refused it: closed again.
void CloseContent(int limitTableID) {
    // The lookup uses find, so an id without a record adds nothing to the shared map. The log line
    // is written in both cases, whether or not a record was closed.
    auto& records = DataManager::Instance().LimitedContentsServerData;
    if (const auto record = records.find(static_cast<eLimitedContents>(limitTableID));
        record != records.end()) {
        record->second.isOpen = false;
    }
    engine::Log::Error(kTag, "RecvContentsRequirementCondition : content " +
                                 std::to_string(limitTableID) + " stays closed");
}

}  // namespace

void NetworkManager::RequestGetEventPackage(int event_type, ParamCallBack callBack) {
    SendParam("/v1/event/package" + Query(EventTypeQuery{CurrentSession(), event_type}), nullptr,
              Method::Get, Reply([](const Answer& answer) {
                  // A payload that does not read becomes a default-built record, so the callback
                  // still gets a value of the type it expects and cannot tell from the type alone
                  // that reading failed.
                  return Utils::ToParameter(ReadPayload<RecvEventPackagePurchaseData>(answer).value_or(
                      RecvEventPackagePurchaseData{}));
              }),
              std::move(callBack));
}

void NetworkManager::RequestPostEventPackage(int event_type, std::uint64_t product_id,
                                             ParamCallBack callBack) {
    SendParam("/v1/event/package", EventPackageBody{CurrentSession(), event_type, product_id},
              Method::Post, Reply(Whole), std::move(callBack));
}

void NetworkManager::RequestLuckyColor(ParamCallBack callback) {
    SendParam("/v1/snack/lucky_color" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply([](const Answer& answer) {
                  // An unreadable payload returns early with an empty record and leaves
                  // serverLuckyColorData as it was, so earlier data is not wiped by a bad answer.
                  std::optional<RecvLuckyColor> read = ReadPayload<RecvLuckyColor>(answer);
                  if (!read) {
                      return Utils::ToParameter(RecvLuckyColor{});
                  }
                  RecvLuckyColor record = std::move(*read);
                  // The shared copy has to be taken before the record is moved into the parameters
                  // on the next line; after the move its contents could no longer be relied on.
                  DataManager::Instance().serverLuckyColorData = record.lucky_color_data;
                  return Utils::ToParameter(std::move(record));
              }),
              std::move(callback));
}

// Same path as RequestLuckyColor, but a POST. The callback gets two values, the record first and
// the answer's text second, and this handler leaves serverLuckyColorData untouched.
void NetworkManager::RequestLuckyColorResult(ParamCallBack callback) {
    SendParam("/v1/snack/lucky_color", SessionOnly{CurrentSession()}, Method::Post,
              Reply([](const Answer& answer) {
                  return Utils::ToParameter(
                      ReadPayload<RecvLuckyColorResult>(answer).value_or(RecvLuckyColorResult{}),
                      answer.text);
              }),
              std::move(callback));
}

void NetworkManager::RequestBingoInfo(ParamCallBack callback) {
    const TutorialGate& tutorial = TutorialGate::Get();
    // Either condition is enough to count as started. With the preceding tutorials not cleared and
    // tutorial 25 not completed, init_yn is "Y"; as soon as one of them holds, it is "N".
    const bool started = tutorial.IsClearPrecedingTutorialBeforeJourney() ||
                         tutorial.IsCompleted(kBingoTutorial);
    SendParam("/v1/event/bingo" + Query(BingoQuery{CurrentSession(), started ? "N" : "Y"}), nullptr,
              Method::Get, Reply(Whole), std::move(callback));
}

void NetworkManager::RequestBingoGetReward(int eventid, ParamCallBack callback) {
    // RecvBingoGetReward.
    SendParam("/v1/event/bingo/reward", BingoRewardBody{CurrentSession(), eventid}, Method::Post,
              Reply(Whole).UpdateMissions(Mission::AfterCallBack), std::move(callback));
}

// The event is emitted from the First step rather than from the caller's callback, so its
// listeners do not depend on what the caller passes in.
void NetworkManager::RequestAllBingoReward(int table_id, NormalCallBack callback) {
    // RecvAllBingoReward: the event counts every answer, an error included.
    SendNormal("/v1/event/bingo/complete", BingoCompleteBody{CurrentSession(), table_id},
               Method::Post, Reply().UpdateMissions(Mission::AfterCallBack).First([] {
                   RequestEvents::Succeeded().Emit(eRequestEvent::BingoAllCompleteReward);
               }),
               std::move(callback));
}

void NetworkManager::RequestGetEventJourneyChapter(ParamCallBack callBack) {
    SendParam("/v1/event/chapter" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(Whole), std::move(callBack));
}

void NetworkManager::RequestEventExchange(int exchangeId, ParamCallBack callBack) {
    SendParam("/v1/event/exchange", EventExchangeBody{CurrentSession(), exchangeId}, Method::Post,
              Reply(Whole), std::move(callBack));
}

// The three requests on "/v1/contents" differ by method: POST here, PUT for the requirement
// condition and GET for the open list.
void NetworkManager::RequestContentsJoinCheck(int contentsID, ParamCallBack callback) {
    // RecvContentsJoinCheck: the caller gets the body it sent, whatever the payload holds.
    SendParam("/v1/contents", ContentsJoinCheckBody{CurrentSession(), std::to_string(contentsID)},
              Method::Post, Reply(Sent), std::move(callback));
}

// CloseContent is attached to both the error path and the unreadable path, since either one leaves
// the lobby's mark unconfirmed. The lambdas capture the id by value because they run after this
// method has returned. With BeforePopup the mark is already gone when the error popup shows.
void NetworkManager::RequestContentsRequirementCondition(int limitTableID, ParamCallBack callback) {
    // RecvContentsRequirementCondition. The lobby has marked the content open before sending: a
    // refusal that said nothing would leave it open on this device only, so the error shows and
    // the mark goes.
    SendParam(
        "/v1/contents", ContentsConditionBody{CurrentSession(), std::to_string(limitTableID)},
        Method::Put,
        Reply(Sent)
            .OnError(Run([limitTableID] { CloseContent(limitTableID); }), ErrorStep::BeforePopup)
            .OnUnreadable([limitTableID](const ParamCallBack&) { CloseContent(limitTableID); }),
        std::move(callback));
}

// Takes the answer through WholeText, not Sent as the two other requests on this path do, so the
// callback gets the server's answer and not the request's body. Nothing is written to
// LimitedContentsServerData here; using the list is up to the callback.
void NetworkManager::RequestContentsOpenList(ParamCallBack callback) {
    SendParam("/v1/contents" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(WholeText), std::move(callback));
}
