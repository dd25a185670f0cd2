// Vending machine and select-ticket requests.

#include <algorithm>
#include <memory>
#include <optional>

#include <boost/json.hpp>

#include "engine/log.h"
#include "engine/routine.h"
#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/state/shop/VendingData.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"

using namespace requests;

namespace {

constexpr const char* kTag = "NetworkManager";
// Not enough of the pay currency for the pick.
constexpr int kVendingCurrencyNotEnough = 40008;

struct SelectTicketBody {
    std::string session;
    int ticket_id = 0;
    int target_id = 0;
    int use_cnt = 0;
};
BOOST_DESCRIBE_STRUCT(SelectTicketBody, (), (session, ticket_id, target_id, use_cnt))

struct VendingPickBody {
    std::string session;
    int vending_id = 0;
    int cnt = 0;
    int vending_pay_type_idx = 0;
};
BOOST_DESCRIBE_STRUCT(VendingPickBody, (), (session, vending_id, cnt, vending_pay_type_idx))

constexpr NetworkManager::SendOptions kV2{.apiVersion = NetworkManager::eApiVersion::V2};

// The vending page waits behind a touch block and a loading indicator for its two requests, so
// their callers must hear every ending: the callback as given, and [false] once the request has
// left the queue without calling it (no answer, an answer that does not read, a reset code that
// dropped it). The watch looks from the frame after the send, when the request is queued.
NetworkManager::ParamCallBack CalledBackOnEveryEnding(NetworkManager::ParamCallBack callback) {
    struct Watch {
        bool called = false;
        NetworkManager::ParamCallBack callback;
    };
    auto watch = std::make_shared<Watch>();
    watch->callback = std::move(callback);
    NetworkManager& network = NetworkManager::Instance();
    network.StartRoutine([](std::shared_ptr<Watch> state) -> engine::Routine {
        // From the next frame: the request is queued after this watch is made.
        co_await engine::NextFrame{};
        co_await engine::WaitUntil{[watched = state.get()] {
            return watched->called || !NetworkManager::Instance().HasPendingRequest();
        }};
        if (!state->called) {
            state->called = true;
            if (state->callback) {
                state->callback(Utils::ToParameter(false));
            }
        }
    }(watch));
    return [watch](const ParameterArray& results) {
        if (watch->called) {
            return;
        }
        watch->called = true;
        if (watch->callback) {
            watch->callback(results);
        }
    };
}

// By the time it answers, the server has counted the pick and handed over what it won: a pick
// whose payload does not name the machine, its new count, the pay, the time and every reward won
// is unreadable (the transport's notice), never a pick that gave nothing.
std::optional<ParameterArray> PickRead(const Answer& answer) {
    const boost::json::object* pick = answer.Msg().if_object();
    if (pick == nullptr) {
        return std::nullopt;
    }
    const auto number = [pick](std::string_view key) {
        const boost::json::value* value = pick->if_contains(key);
        return value != nullptr && value->is_int64();
    };
    const boost::json::value* time = pick->if_contains("pick_time");
    const boost::json::value* rewards = pick->if_contains("reward_list");
    const bool rewardsRead =
        rewards != nullptr && rewards->is_array() &&
        std::all_of(rewards->as_array().begin(), rewards->as_array().end(),
                    [](const boost::json::value& reward) { return reward.is_int64(); });
    if (!number("vending_id") || !number("pick_cnt") || !number("result_pick_cnt") ||
        !number("vending_pay_type") || time == nullptr || !time->is_string() || !rewardsRead) {
        return std::nullopt;
    }
    return FlaggedRecord<ServerVendingResult>(answer);
}

}  // namespace

void NetworkManager::RequestSetSelectTicket(ParamCallBack callback, int ticket_id, int target_id,
                                            int use_cnt) {
    SendParam("/v1/ticket/select",
              SelectTicketBody{CurrentSession(), ticket_id, target_id, use_cnt}, Method::Post,
              Reply([](const Answer& answer) {
                  RecvSetSelect record = ReadPayload<RecvSetSelect>(answer).value_or(RecvSetSelect{});
                  return Utils::ToParameter(std::move(record.select_reward_result));
              }),
              std::move(callback));
}

void NetworkManager::RequestItemSelect(ParamCallBack callback, int ticket_id, int target_id,
                                       int use_cnt) {
    SendParam("/v1/ticket/select",
              SelectTicketBody{CurrentSession(), ticket_id, target_id, use_cnt}, Method::Post,
              Reply([](const Answer& answer) {
                  RecvItemSelect record =
                      ReadPayload<RecvItemSelect>(answer).value_or(RecvItemSelect{});
                  return Utils::ToParameter(record.select_reward_result);
              }),
              std::move(callback));
}

void NetworkManager::RequestVendingInfo(ParamCallBack callback) {
    // RecvVendingInfo. A silent error would leave the vending page unopened with nothing said:
    // the error shows and the caller hears [false], as it does for every other failure.
    SendParam("/v2/vendingmachine" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(Record<ResponseVendingInfo>).OnError(CallBackWith(Utils::ToParameter(false))),
              CalledBackOnEveryEnding(std::move(callback)), kV2);
}

void NetworkManager::RequestPickVendingMachine(int vending_id, int cnt, int vending_pay_type_idx,
                                               ParamCallBack callback) {
    // RecvPickVendingMachine: the caller hears every outcome, after the popup of an error.
    SendParam("/v2/vendingmachine/pick",
              VendingPickBody{CurrentSession(), vending_id, cnt, vending_pay_type_idx},
              Method::Post,
              Reply(PickRead)
                  .NoPopup()
                  .OnError([](const Answer& answer, const ParamCallBack& callBack) {
                      if (answer.Code() == kVendingCurrencyNotEnough) {
                          UIManager::Instance().SetCommonNoticePopup(
                              TableText::GetString("txt_error"),
                              TableText::GetString("msg_vendingcurrencynotenough"),
                              TableText::GetString("common_confirm"), {});
                      } else {
                          NetworkManager::Instance().CommonErrorPopup(answer.Code(), "");
                      }
                      CallBackWith(Utils::ToParameter(false))(answer, callBack);
                  })
                  .OnUnreadable([](const ParamCallBack& callBack) {
                      // The code-500 popup follows; the caller must still release its page.
                      if (!callBack) {
                          engine::Log::Error(kTag, "Callback queue is empty!");
                          return;
                      }
                      callBack(Utils::ToParameter(false));
                  }),
              CalledBackOnEveryEnding(std::move(callback)), kV2);
}
