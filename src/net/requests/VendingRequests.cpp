// Vending machine and select-ticket requests.

#include <boost/json.hpp>

#include "engine/log.h"
#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "shop/VendingData.h"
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
    // the error shows and the caller hears [false].
    SendParam("/v2/vendingmachine" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(Record<ResponseVendingInfo>).OnError(CallBackWith(Utils::ToParameter(false))),
              std::move(callback), kV2);
}

void NetworkManager::RequestPickVendingMachine(int vending_id, int cnt, int vending_pay_type_idx,
                                               ParamCallBack callback) {
    // RecvPickVendingMachine: the caller hears every outcome, after the popup of an error.
    SendParam("/v2/vendingmachine/pick",
              VendingPickBody{CurrentSession(), vending_id, cnt, vending_pay_type_idx},
              Method::Post,
              Reply(FlaggedRecord<ServerVendingResult>)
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
                      if (!callBack) {
                          engine::Log::Error(kTag, "Callback queue is empty!");
                      }
                  }),
              std::move(callback), kV2);
}
