// Design, workshop and reform requests.

#include "net/NetworkManager.h"
#include "net/RequestEvents.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "core/TolerantConverters.h"
#include "player/DataManager.h"
#include "player/ServerWearData.h"

using namespace requests;

namespace {

// The crafts answer the made wear as its whole owned row, and the server has paid and made it
// once it answers code 0: an answer that does not name it is unreadable, so the code-500
// notice's reset loads the wardrobe and the purse again rather than leave the client holding
// what the server took.
bool NamesMadeWear(const Answer& answer) {
    // The made wear is read into a throwaway record just for this test; the functions below read
    // the answer again for what the caller gets.
    ServerWearData made;
    // A record that reads but carries wear_id 0 counts as naming no wear, so both halves of the
    // test are needed.
    return ReadGameRecord(answer.Msg(), made) && made.wear_id != 0;
}

// Returning std::nullopt is what marks the answer unreadable. The explicit std::optional around
// Whole gives the two arms of the conditional one common type.
std::optional<ParameterArray> WholeNamingMadeWear(const Answer& answer) {
    return NamesMadeWear(answer) ? std::optional(Whole(answer)) : std::nullopt;
}

// The wear check comes first, on the same answer that Record then reads as RecvProcessDesign; an
// answer that fits that record but names no wear is still turned away.
std::optional<ParameterArray> UpcycleNamingMadeWear(const Answer& answer) {
    return NamesMadeWear(answer) ? Record<RecvProcessDesign>(answer) : std::nullopt;
}

// A craft's caller hears a failure as an empty result, to put its popup back in order.
void CallBackEmpty(const ParamCallBack& callBack) {
    // A request may be sent without a callback, so it is tested before the call.
    if (callBack) {
        callBack({});
    }
}

// The bodies are filled by position at the call sites, so the order of the members matters as much
// as their names. This one carries both numbers as decimal text.
struct CraftBody {
    std::string session;
    std::string design_id;
    std::string cnt;
};
struct ProcessDesignBody {
    std::string session;
    std::string process_id;
    std::string cnt;
};
struct ReformBody {
    std::string session;
    std::string reform_id;
    std::string cnt;
};
// Mixed on purpose of the format: the design id travels as text and cnt as a number, unlike
// CraftBody where both are text.
struct CraftSoulBody {
    std::string session;
    std::string design_wear_id;
    int cnt = 0;
};
// The last three counts are neighbours of the same type and are filled by position in
// RequestPostWorkshop. Swapping two of them here without swapping them there still compiles and
// sends each count under the wrong key.
struct WorkshopBody {
    std::string session;
    int target_slot_id = 0;
    int target_wear_id = 0;
    std::vector<int> buff_item;
    int prob_item_cnt = 0;
    int time_item_cnt = 0;
    int cost_item_cnt = 0;
};
struct WorkshopSlotBody {
    std::string session;
    int target_slot_num = 0;
};
// Shared by the sapphire finish and the completion request, which differ in their path and in how
// the answer is handled.
struct WorkshopTargetBody {
    std::string session;
    int target_slot_id = 0;
};

// Boost.Describe sees the members that are listed here and no others. A member added to a struct
// above has to be added to its list too, or code that walks the description passes over it.
BOOST_DESCRIBE_STRUCT(CraftBody, (), (session, design_id, cnt))
BOOST_DESCRIBE_STRUCT(ProcessDesignBody, (), (session, process_id, cnt))
BOOST_DESCRIBE_STRUCT(ReformBody, (), (session, reform_id, cnt))
BOOST_DESCRIBE_STRUCT(CraftSoulBody, (), (session, design_wear_id, cnt))
BOOST_DESCRIBE_STRUCT(WorkshopBody, (),
                      (session, target_slot_id, target_wear_id, buff_item, prob_item_cnt,
                       time_item_cnt, cost_item_cnt))
BOOST_DESCRIBE_STRUCT(WorkshopSlotBody, (), (session, target_slot_num))
BOOST_DESCRIBE_STRUCT(WorkshopTargetBody, (), (session, target_slot_id))

}  // namespace

// The three unnamed numbers are accepted for the callers' sake and are not sent. Design 12 with
// count 3 goes out as design_id "12" and cnt "3".
void NetworkManager::RequestMakeWearFromDesignPopup(int designid, int count, int, int, int,
                                                    ParamCallBack _callback) {
    SendParam("/v1/craft",
              CraftBody{CurrentSession(), std::to_string(designid), std::to_string(count)},
              Method::Post,
              RecvMakeWearFromDesignPopupResult(), std::move(_callback));
}

// An error code and an unreadable answer both end in an empty result for the caller, through
// OnError and OnUnreadable. Dropping either would leave the popup waiting in that case.
NetworkManager::ParamHandler NetworkManager::RecvMakeWearFromDesignPopupResult() {
    // The return type is spelled out because the lambda returns both std::nullopt and a
    // ParameterArray, from which no single type could be deduced.
    return Reply([](const Answer& answer) -> std::optional<ParameterArray> {
               if (!NamesMadeWear(answer)) {
                   return std::nullopt;
               }
               // The second slot is there for the caller and stays empty.
               return ParameterArray{std::any(answer.Root()), std::any()};
           })
        .OnError(CallBackWith({}))
        .OnUnreadable(CallBackEmpty);
}

void NetworkManager::RequestUpcycle(int itemId, int count, ParamCallBack _callback) {
    SendParam("/v1/process_design",
              ProcessDesignBody{CurrentSession(), std::to_string(itemId), std::to_string(count)},
              Method::Post,
              RecvUpcycle(), std::move(_callback));
}

// Handled like the design craft on failure, but a good answer is handed on as a RecvProcessDesign
// record, and the mission update is asked for after the callback.
NetworkManager::ParamHandler NetworkManager::RecvUpcycle() {
    return Reply(UpcycleNamingMadeWear)
        .UpdateMissions(Mission::AfterCallBack)
        .OnError(CallBackWith({}))
        .OnUnreadable(CallBackEmpty);
}

void NetworkManager::RequestClothReform(int reformID, int count, ParamCallBack _callback) {
    SendParam("/v1/reform",
              ReformBody{CurrentSession(), std::to_string(reformID), std::to_string(count)},
              Method::Post,
              RecvClothReform(), std::move(_callback));
}

// The caller gets the whole answer here, not a record, once NamesMadeWear has accepted it.
NetworkManager::ParamHandler NetworkManager::RecvClothReform() {
    return Reply(WholeNamingMadeWear)
        .UpdateMissions(Mission::AfterCallBack)
        .OnError(CallBackWith({}))
        .OnUnreadable(CallBackEmpty);
}

void NetworkManager::RequestMakeWearFromSoulPopup(int designid, int cnt, ParamCallBack _callback) {
    SendParam("/v1/craft_soul", CraftSoulBody{CurrentSession(), std::to_string(designid), cnt},
              Method::Post,
              RecvRequestMakeWearFromSoulPopup(), std::move(_callback));
}

// The same check and the same two failure routes as RecvClothReform, with no mission update
// chained.
NetworkManager::ParamHandler NetworkManager::RecvRequestMakeWearFromSoulPopup() {
    return Reply(WholeNamingMadeWear).OnError(CallBackWith({})).OnUnreadable(CallBackEmpty);
}

// The catalysts are sent under buff_item, in the order the caller gives them.
void NetworkManager::RequestPostWorkshop(int slotId, int wearId,
                                         const std::vector<int>& usingCatalyst, int prob_item_cnt,
                                         int time_item_cnt, int cost_item_cnt,
                                         ParamCallBack _callback) {
    SendParam("/v1/workshop",
              WorkshopBody{CurrentSession(), slotId, wearId, usingCatalyst, prob_item_cnt,
                           time_item_cnt, cost_item_cnt},
              Method::Post,
              RecvPostWorkshop(), std::move(_callback));
}

// Neither OnError nor OnUnreadable is set, so failures take whatever course Reply has by default;
// a caller must not count on the empty result that the crafts give.
NetworkManager::ParamHandler NetworkManager::RecvPostWorkshop() {
    return Reply(Record<RecvWorkshop>).UpdateMissions(Mission::AfterCallBack);
}

void NetworkManager::RequestPostWorkshopSlot(int slotNum, ParamCallBack _callback) {
    SendParam("/v1/workshop/slot", WorkshopSlotBody{CurrentSession(), slotNum}, Method::Post,
              RecvPostWrokshopSlot(), std::move(_callback));
}

NetworkManager::ParamHandler NetworkManager::RecvPostWrokshopSlot() {
    return Reply(PayloadText);
}

void NetworkManager::RequestPostWorkshopSapphire(int slotId, ParamCallBack _callback) {
    SendParam("/v1/workshop/sapphire", WorkshopTargetBody{CurrentSession(), slotId}, Method::Post,
              RecvPostWrokshopSapphire(), std::move(_callback));
}

NetworkManager::ParamHandler NetworkManager::RecvPostWrokshopSapphire() {
    return Reply([](const Answer& answer) -> std::optional<ParameterArray> {
        // The server has spent the sapphires: an answer without both new totals is unreadable
        // (the transport's notice, whose reset loads the purse again) rather than a purse of
        // nothing.
        const std::optional<RecvWorkShopSapphire> record = ReadPayload<RecvWorkShopSapphire>(answer);
        // The raw object is looked at beside the typed record, because the record alone cannot
        // tell a total that was absent from one that is 0.
        const boost::json::object* pools = answer.Msg().if_object();
        // A total of 0 passes, so a purse spent to the last sapphire is accepted. A missing key,
        // null, text such as "5" or a fraction such as 5.0 fails, since is_int64 asks for the
        // stored kind and converts nothing.
        const auto holds = [pools](const char* key) {
            const boost::json::value* pool = pools != nullptr ? pools->if_contains(key) : nullptr;
            return pool != nullptr && pool->is_int64();
        };
        // This test stands before the first use of the record, so nothing is announced or stored
        // from an answer that is turned away.
        if (!record || !holds("inapp_sapphire") || !holds("free_sapphire")) {
            return std::nullopt;
        }
        // The event goes out before the purse is updated. A listener that runs within Emit should
        // use the totals passed to it, as the player's data still holds the old ones.
        RequestEvents::InstantFinishPaid().Emit(
            eInstantFinish::Workshop, record->free_sapphire, record->inapp_sapphire);
        // The order of the arguments is the reverse of the event's: inapp_sapphire first here,
        // free_sapphire first there.
        DataManager::Instance().m_cMyInfo->SetSapphire(record->inapp_sapphire,
                                                       record->free_sapphire);
        return Utils::ToParameter(*record);
    });
}

void NetworkManager::RequestPostWorkshopComplete(int slotId, ParamCallBack _callback) {
    SendParam("/v1/workshop/complete", WorkshopTargetBody{CurrentSession(), slotId}, Method::Post,
              RecvPostWorkshopComplete(), std::move(_callback));
}

NetworkManager::ParamHandler NetworkManager::RecvPostWorkshopComplete() {
    return Reply([](const Answer& answer) -> std::optional<ParameterArray> {
        // The server has handed the job's wear or item over: an answer that names neither is
        // unreadable (the transport's notice, whose reset loads the wardrobe and the slots
        // again) rather than a failed job the client clears.
        std::optional<RecvWorkshopComplete> read = ReadPayload<RecvWorkshopComplete>(answer);
        if (!read) {
            return std::nullopt;
        }
        // Init runs before the check below, so the check sees the record in the state in which the
        // caller will get it.
        RecvWorkshopComplete record = std::move(*read);
        record.Init();
        // The result decides which part must be present: 1 asks for a wear, any other value for an
        // item. With result 1 and wear_id 0 the answer is refused even if it holds an item; with
        // result 0 and item_id 5 it passes. Each part is tested for presence before its id is
        // read.
        const bool named = record.result == 1 ? record.wearData && record.wearData->wear_id != 0
                                              : record.itemData && record.itemData->item_id != 0;
        if (!named) {
            return std::nullopt;
        }
        return Utils::ToParameter(std::move(record));
    }).UpdateMissions(Mission::AfterCallBack);
}

void NetworkManager::RequestGetWorkshop(ParamCallBack _callback) {
    // RecvGetWorkshop: every slot of the answer replaces or joins the slot of its id.
    SendParam("/v1/workshop" + Query(requests::SessionBody()), nullptr, Method::Get,
              Reply([](const Answer& answer) {
                  // A payload that does not read is answered with a default record and leaves the
                  // stored slots as they were, since the store is updated further down.
                  std::optional<RecvWorkshopData> read = ReadPayload<RecvWorkshopData>(answer);
                  if (!read) {
                      return Utils::ToParameter(RecvWorkshopData{});
                  }
                  const RecvWorkshopData record = std::move(*read);
                  // The slots are stored while the answer is being read, ahead of the callback, so
                  // a callback that looks in DataManager finds the new ones.
                  DataManager::Instance().InitServerWorkshopData(record.workshop_data);
                  return Utils::ToParameter(record);
              }),
              std::move(_callback));
}
