// Dispatch, training and academy event-mission requests.

#include "core/TimeManager.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "net/RequestEvents.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/DataManager.h"

using namespace requests;

namespace {

constexpr const char* kTag = "NetworkManager";
constexpr size_t kTrainingAttributes = 10;

struct DispatchBody {
    std::string session;
    int vehicle_id = 0;
    std::vector<int> teammate_ids;
    int wear_id = 0;
    int stage_id = 0;
    std::string reduce_time_yn;
    std::string extra_coin_yn;
    std::string extra_wear_yn;
};
struct SlotNumBody {
    std::string session;
    int slot_num = 0;
};
struct VehicleQuery {
    std::string session;
    int vehicle_id = 0;
};
struct TeammateQuery {
    std::string session;
    int teammate_id = 0;
};

BOOST_DESCRIBE_STRUCT(DispatchBody, (),
                      (session, vehicle_id, teammate_ids, wear_id, stage_id, reduce_time_yn,
                       extra_coin_yn, extra_wear_yn))
BOOST_DESCRIBE_STRUCT(SlotNumBody, (), (session, slot_num))
BOOST_DESCRIBE_STRUCT(VehicleQuery, (), (session, vehicle_id))
BOOST_DESCRIBE_STRUCT(TeammateQuery, (), (session, teammate_id))

const char* YN(bool flag) {
    return flag ? "Y" : "N";
}

// A started or collected trip: the named slot takes only the answer's vehicle id; the vehicle and
// the teammates are stored whole.
void ApplyDispatch(const ServerDispatchSlot& slot, const ServerDispatchVehicle& vehicle,
                   const std::vector<ServerDispatchTeamMate>& teammates) {
    DataManager& data = DataManager::Instance();
    auto stored = data.serverDispatchSlotDic.find(slot.slot_num);
    if (stored != data.serverDispatchSlotDic.end()) {
        stored.value().vehicle_id = slot.vehicle_id;
    } else {
        engine::Log::Error(kTag, "can not found dispatch slot : " + std::to_string(slot.slot_num));
    }
    data.serverDispatchVehicleDic.insert_or_assign(vehicle.vehicle_id, vehicle);
    for (const ServerDispatchTeamMate& mate : teammates) {
        data.serverDispatchTeamMateDic.insert_or_assign(mate.teammate_id, mate);
    }
}

// The training page's payment kinds (UITraining::eCostType) as the server names them.
const char* PaymentOf(int p_type) {
    switch (p_type) {
        case 0:
            return "C";
        case 1:
            return "S";
        case 2:
            return "I";
        default:
            return "";
    }
}

// The training's answer: its payload goes to the page as it stands; nothing of it is written to
// DataManager (the page stores the values it sent).
ParameterArray RecvPostTraining(const Answer& answer) { return Payload(answer); }

}  // namespace

void NetworkManager::RequestGetDispatch(ParamCallBack _callback) {
    SendParam("/v1/dispatch" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply([](const Answer& answer) {
                  std::optional<RecvGetDispatch> read = ReadPayload<RecvGetDispatch>(answer);
                  if (!read) {
                      return Utils::ToParameter(RecvGetDispatch{});
                  }
                  const RecvGetDispatch record = std::move(*read);
                  DataManager& data = DataManager::Instance();
                  data.InitServerDispatchData(record.dispatch_slots);
                  data.InitServerDispatchVehicle(record.vehicles);
                  data.InitServerDispatchTeamMate(record.teammates);
                  return Utils::ToParameter(record);
              }),
              std::move(_callback));
}

void NetworkManager::RequestPostDispatch(ParamCallBack _callback, int vehicle_id,
                                         const std::vector<int>& teammate_ids, int wear_id,
                                         int stage_id, bool reduce_time, bool extra_coin,
                                         bool extra_wear) {
    SendParam("/v1/dispatch",
              DispatchBody{CurrentSession(), vehicle_id, teammate_ids, wear_id, stage_id,
                           YN(reduce_time), YN(extra_coin), YN(extra_wear)},
              Method::Post,
              // The server has sent the trip off and taken its stamps when it answers: an answer
              // without the trip's slot, vehicle and teammates is unreadable, so the failure
              // path's reload brings the client up to the trip rather than the page waiting on
              // one it never heard of.
              Reply([](const Answer& answer) -> std::optional<ParameterArray> {
                  if (!HoldsKeys(answer, {.lists = {"teammates"},
                                          .objects = {"dispatch_slot", "vehicle"}})) {
                      return std::nullopt;
                  }
                  std::optional<RecvPostDispatch> read = ReadPayload<RecvPostDispatch>(answer);
                  if (!read) {
                      return std::nullopt;
                  }
                  const RecvPostDispatch record = std::move(*read);
                  ApplyDispatch(record.dispatch_slot, record.vehicle, record.teammates);
                  if (record.stamp) {
                      DataManager::Instance().RefreshItem(*record.stamp);
                  }
                  return Utils::ToParameter(record);
              }).UpdateMissions(Mission::BeforeCallBack),
              std::move(_callback));
}

void NetworkManager::RequestPutDispatch(ParamCallBack _callback, int slot_num) {
    SendParam("/v1/dispatch", SlotNumBody{CurrentSession(), slot_num}, Method::Put,
              Reply([](const Answer& answer) {
                  // The stamp of a collected trip is not applied here.
                  std::optional<RecvPutDispatch> read = ReadPayload<RecvPutDispatch>(answer);
                  if (!read) {
                      return Utils::ToParameter(RecvPutDispatch{});
                  }
                  const RecvPutDispatch record = std::move(*read);
                  ApplyDispatch(record.dispatch_slot, record.vehicle, record.teammates);
                  return Utils::ToParameter(record);
              }),
              std::move(_callback));
}

void NetworkManager::RequestPostDispatchSlot(ParamCallBack _callback, int slot_num) {
    SendParam("/v1/dispatch/slot", SlotNumBody{CurrentSession(), slot_num}, Method::Post,
              Reply([](const Answer& answer) {
                  std::optional<RecvPostDispatchSlot> read =
                      ReadPayload<RecvPostDispatchSlot>(answer);
                  if (!read) {
                      return Utils::ToParameter(RecvPostDispatchSlot{});
                  }
                  RecvPostDispatchSlot record = std::move(*read);
                  RequestEvents::InstantFinishPaid().Emit(eInstantFinish::Dispatch,
                                                          record.sapphire.free_sapphire,
                                                          record.sapphire.inapp_sapphire);
                  DataManager& data = DataManager::Instance();
                  data.m_cMyInfo->SetSapphire(record.sapphire.inapp_sapphire,
                                              record.sapphire.free_sapphire);
                  // The trip shows finished from now on.
                  record.vehicle.dispatch_end_time =
                      TimeManager::Instance().presentServerTime().ToString();
                  data.serverDispatchVehicleDic.insert_or_assign(record.vehicle.vehicle_id,
                                                                 record.vehicle);
                  return Utils::ToParameter(record);
              }),
              std::move(_callback));
}

// The server's purchases of a slot, a vehicle and a teammate are GETs. A request on a kept
// connection that the server closed goes out again on its own; a purchase must not (the first may
// have been paid), so each goes on a connection of its own, which is never sent twice.
namespace {
const NetworkManager::SendOptions kPurchase{.keepAlive = false};
}  // namespace

void NetworkManager::RequestGetDispatchSlot(ParamCallBack _callback) {
    SendParam("/v1/dispatch/slot" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(Record<RecvGetDispatchSlot>), std::move(_callback), kPurchase);
}

void NetworkManager::RequestGetDispatchVehicle(ParamCallBack _callback, int vehicle_id) {
    SendParam("/v1/dispatch/vehicle" + Query(VehicleQuery{CurrentSession(), vehicle_id}), nullptr,
              Method::Get, Reply(Record<RecvGetDispatchVehicle>), std::move(_callback), kPurchase);
}

void NetworkManager::RequestGetDispatchTeammate(ParamCallBack _callback, int teammate_id) {
    SendParam("/v1/dispatch/teammate" + Query(TeammateQuery{CurrentSession(), teammate_id}),
              nullptr, Method::Get, Reply(Record<RecvGetDispatchTeammate>), std::move(_callback),
              kPurchase);
}

void NetworkManager::RequestPostDispatchTeammate(ParamCallBack _callback) {
    SendParam("/v1/dispatch/teammate", SessionOnly{CurrentSession()}, Method::Post,
              Reply(Record<RecvPostDispatchTeammate>), std::move(_callback));
}

void NetworkManager::RequestPostTraining(int t_type, int p_type, bool mod_idx,
                                         const std::vector<int>& values,
                                         ParamCallBack _callback) {
    boost::json::object body;
    body["session"] = CurrentSession();
    body["t_type"] = t_type + 1;  // running 1, pilates 2
    body["p_type"] = PaymentOf(p_type);
    if (mod_idx) {
        if (values.size() != kTrainingAttributes) {
            engine::Log::Error(kTag, "wrong value count : " + std::to_string(values.size()));
            // The training page waits for its callback: tell it the training did not go out.
            if (_callback) {
                _callback(Utils::ToParameter(false));
            }
            return;
        }
        body["mod_idx"] = "Y";
        for (size_t i = 0; i < kTrainingAttributes; ++i) {
            body["attr_" + std::to_string(i + 1)] = values[i];
        }
    } else {
        body["mod_idx"] = "N";
    }
    SendParam("/v1/training", body, Method::Post,
              Reply(RecvPostTraining).UpdateMissions(Mission::AfterCallBack), std::move(_callback));
}

void NetworkManager::RequestPostFashionAcademyEventMission(ParamCallBack _callback) {
    SendParam("/v1/fashion_academy/event_mission", SessionOnly{CurrentSession()}, Method::Post,
              Reply(Record<RecvPostFashionAcademyEventMission>), std::move(_callback));
}
