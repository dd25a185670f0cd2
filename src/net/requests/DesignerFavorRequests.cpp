// The designer-favour request of the brand-zone test page; no player path sends it.

#ifdef RUNWAY_QA_TOOLS

#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/log.h"

#include "core/TolerantConverters.h"
#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/state/academy/ServerDesignerFavor.h"

using namespace requests;

void NetworkManager::RequestGetDesignerFavorAll(ParamCallBack callback) {
    // RecvGetDesignerFavorAll: the test page tells the favour codes apart itself, so a code other
    // than 0 reaches it without the error popup.
    SendParam("/v1/favor/getUserFavor" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply([](const Answer& answer) {
                  // The result is the pair [0, list]. The outcome of the read is not tested, so an
                  // answer with no records still reaches the page, with an empty list.
                  std::vector<ServerDesignerFavor> list;
                  ReadGameRecord(answer.Msg(), list);
                  return Utils::ToParameter(0, std::move(list));
              })
                  .NoPopup()
                  .OnError(CallBackWithCode),
              std::move(callback));
}

namespace {

// Throwing is how an empty list takes the OnUnreadable route of RequestGetDesignerFavor. Without
// the test, front() on an empty vector would be undefined behaviour.
ParameterArray FirstFavor(const Answer& answer) {
    std::vector<ServerDesignerFavor> list;
    ReadGameRecord(answer.Msg(), list);
    if (list.empty()) {
        throw std::runtime_error("no favour record in the answer");
    }
    return Utils::ToParameter(0, list.front());
}

// Gives a number from 1 to 9, both ends included. The generator is static, so it is seeded once,
// on the first call, and later calls carry on its sequence instead of seeding it anew.
int GiftCount() {
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_int_distribution<int>(1, 9)(random);
}

// The gift and click answers: [0], or [code] for the page to tell the refusals apart.
Reply FavorReply() {
    // The payload is ignored: code 0 is all the page needs to know that the gift or click was
    // taken.
    return Reply([](const Answer&) { return Utils::ToParameter(0); })
        .NoPopup()
        .OnError(CallBackWithCode);
}

}  // namespace

void NetworkManager::RequestGetDesignerFavor(int designer_id, ParamCallBack callback) {
    // RecvGetDesignerFavor: the first record of the list; an empty list calls nothing.
    boost::json::object query{{"session", CurrentSession()}, {"designer_id", designer_id}};
    // The query is built from a JSON object here, hence QueryOf where the list request passes a
    // described struct to Query.
    SendParam("/v1/favor/getUserFavor" + QueryOf(query), nullptr, Method::Get,
              Reply(FirstFavor).NoPopup().OnError(CallBackWithCode).OnUnreadable(
                  [](const ParamCallBack&) {
                      // The callback is received but left uncalled, so the log line is the one
                      // trace of an empty list. A caller must not wait for an answer in this case.
                      engine::Log::Error("Net", "RecvGetDesignerFavor: no favour record");
                  }),
              std::move(callback));
}

// The designer, the item and the count are sent as numbers, unchanged and without a range check on
// this side.
void NetworkManager::RequestDesignerFavorGivePresent(int designer_id, int item_id, int cnt,
                                                     ParamCallBack callback) {
    // RecvDesignerFavorGivePresent
    boost::json::object body{{"session", CurrentSession()},
                             {"designer_id", designer_id},
                             {"item_id", item_id},
                             {"cnt", cnt}};
    SendParam("/v1/favor/givePresent", body, Method::Post, FavorReply(), std::move(callback));
}

// Shares its path with RequestDesignerFavorClickLink; the type in the body tells them apart, 1
// here and 2 there.
void NetworkManager::RequestDesignerFavorClickChara(int designer_id, ParamCallBack callback) {
    // RecvDesignerFavorClickChara
    boost::json::object body{{"session", CurrentSession()}, {"designer_id", designer_id}, {"type", 1}};
    SendParam("/v1/favor/clickFavoriteUp", body, Method::Post, FavorReply(), std::move(callback));
}

void NetworkManager::RequestDesignerFavorClickLink(int designer_id, ParamCallBack callback) {
    // RecvDesignerFavorClickLink
    boost::json::object body{{"session", CurrentSession()}, {"designer_id", designer_id}, {"type", 2}};
    SendParam("/v1/favor/clickFavoriteUp", body, Method::Post, FavorReply(), std::move(callback));
}

// The item is fixed and the count is drawn by GiftCount, so two calls with the same designer can
// send different counts. A good answer gives [true, 0], with the flag ahead of the code, unlike
// the favour requests above.
void NetworkManager::RequestTestApi(int designer_id, ParamCallBack callback) {
    // RecvTestApi: a refusal shows nothing and calls nothing.
    boost::json::object body{{"session", CurrentSession()},
                             {"designer_id", designer_id},
                             {"item_id", 99000},
                             {"cnt", GiftCount()}};
    SendParam("/v1/favor_designer/givePresent", body, Method::Post,
              Reply([](const Answer&) { return Utils::ToParameter(true, 0); }).NoPopup(),
              std::move(callback));
}

// Differs from RequestTestApi in the item it sends, 99002 in place of 99000; path, count and
// answer are the same.
void NetworkManager::RequestTestApi2(int designer_id, ParamCallBack callback) {
    // RecvTestApi2
    boost::json::object body{{"session", CurrentSession()},
                             {"designer_id", designer_id},
                             {"item_id", 99002},
                             {"cnt", GiftCount()}};
    SendParam("/v1/favor_designer/givePresent", body, Method::Post,
              Reply([](const Answer&) { return Utils::ToParameter(true, 0); }).NoPopup(),
              std::move(callback));
}

// The type is used as a key of the body, not as a value: type "abc" with count "50" sends "abc":
// "50" beside the session. The caller must therefore pass the exact key the server expects.
void NetworkManager::RequestChargeSapphire(const std::string& type, const std::string& count,
                                           NormalCallBack callback) {
    // RecvRequestChargeShpaire: code 0 calls back; another code has the common error popup.
    boost::json::object body{{"session", CurrentSession()}, {type, count}};
    // The user id is part of the path, so it is encoded; a slash or a question mark in it would
    // otherwise change which address is asked.
    SendNormal("/v1/user/" + engine::UrlEncode(strUserID), body, Method::Put, Reply(),
               std::move(callback));
}

// Here the type is the value of item_id, in contrast to RequestChargeSapphire, and the count stays
// text as it was given.
void NetworkManager::RequestChargeItem(const std::string& type, const std::string& count,
                                       NormalCallBack callback) {
    // RecvRequestChargeItem
    boost::json::object body{{"session", CurrentSession()}, {"item_id", type}, {"cnt", count}};
    SendNormal("/v1/item", body, Method::Post, Reply(), std::move(callback));
}

// The second parameter keeps the signature in line with the other two charge requests.
void NetworkManager::RequestChargeWear(const std::string& type, const std::string&,
                                       NormalCallBack callback) {
    // RecvRecvRequestChargeWear: the count is not sent.
    boost::json::object body{{"session", CurrentSession()}, {"wear_id", type}};
    SendNormal("/v1/wear", body, Method::Post, Reply(), std::move(callback));
}

#endif
