// The initial player-data load: a fixed queue of requests sent strictly one after another, each
// step starting when the previous answer has been applied, then the local inventory caches
// checked against the server and fetched in full where they differ. An empty queue starts the
// game-data check.

#include <functional>

#include <boost/json/value.hpp>

#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "login/SceneLogin.h"
#include "login/UIPopupNicknameSetting.h"
#include "net/NetworkManager.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/InventoryAnswers.h"
#include "tables/TableManager.h"
#include "ui/INewMarks.h"
#include "ui/UIParam.h"

namespace {

constexpr const char* kTag = "SceneLogin";

// The user tables of the first step, in request order.
constexpr const char* kUserTables[] = {
    "user_set",
    "user_stage_contents_limit",
    "user_vip_level",
    "user_set_table",
    "user_temple_girl",
    "user_fashion_week",
    "user_achievement",
    "user_daily_mission",
    "user_lucky_color",
    "user_daily_mission_goal_reward",
    "purchase_count",
    "user_sapphire_purchase",
    "unavailable_duration_product",
    "user_workshop",
    "user_season_pass",
    "user_package_status",
    "user_sapphire_reward_collected",
    "user_bingo_history",
    "user_club_member",
    "user_club_leaver",
    "user_event_craft_reward_history",
    "user_advertisement_watch",
    "user_event_goods",
    "user_dispatch_slot",
    "user_dispatch_vehicle",
    "user_dispatch_teammate",
    "user_amb",
    "amb_celebration_list",
    "user_training_status",
    "user_shovel",
    "user_raffle",
};

const char* TableOf(LocalSaveData::eType type) {
    switch (type) {
        case LocalSaveData::eType::wear:
            return "user_wear";
        case LocalSaveData::eType::item:
            return "user_item";
        case LocalSaveData::eType::skillcard:
            return "user_skill_card";
    }
    return "";
}

NetworkManager& Network() {
    return NetworkManager::Instance();
}

const boost::json::value* AnswerOf(const ParameterArray& results) {
    return UIParam::Get<boost::json::value>(results, 0);
}

// The member of the answer's payload, or null.
const boost::json::value& MsgMember(const boost::json::value& answer, const char* key) {
    static const boost::json::value none;
    const boost::json::value* msg =
        answer.is_object() ? answer.as_object().if_contains("msg") : nullptr;
    const boost::json::value* member =
        msg != nullptr && msg->is_object() ? msg->as_object().if_contains(key) : nullptr;
    return member != nullptr ? *member : none;
}

// The member of the answer's payload, or null when absent.
const boost::json::value* MsgToken(const boost::json::value& answer, const char* key) {
    const boost::json::value& member = MsgMember(answer, key);
    return member.is_null() ? nullptr : &member;
}

// Whether the answer's payload holds a list of every kind asked for: one left out, or not a
// list, is no answer rather than an empty inventory (the reader would take an object for a list
// of no rows).
bool HoldsEveryKind(const boost::json::value& answer,
                    const std::vector<LocalSaveData::eType>& asked) {
    for (const LocalSaveData::eType type : asked) {
        if (!MsgMember(answer, TableOf(type)).is_array()) {
            return false;
        }
    }
    return true;
}

// The same for the login's user tables: a table left out would be read as one the player holds
// nothing of, and the lobby would open on an account with no temple girls, sets or missions.
bool HoldsEveryUserTable(const boost::json::value& answer) {
    for (const char* name : kUserTables) {
        if (!MsgMember(answer, name).is_array()) {
            return false;
        }
    }
    return true;
}

// The welcome-mission period: its start plus eight days less a second, against the server time.
bool WelcomeMissionRunning(const DateTime& start) {
    const DateTime end = start.AddSeconds(8 * 24 * 3600 - 1);
    return end > TimeManager::Instance().presentServerTime();
}

// The steps of the user-data load that need nothing of the scene; each answer goes on with
// `next`.
using Next = std::function<void()>;

// The red-dot flags' server part.
void RequestNewMarkData(const Next& next) {
    Network().RequestNewMarkData([next](const ParameterArray& results) {
        if (const boost::json::value* answer = AnswerOf(results)) {
            INewMarks::Get().InitServerNewMarkData(*answer);
        }
        next();
    });
}

// The second chapter type is asked for at once, and the queue goes on without waiting for it (it
// answers before the next step's request, queued behind it).
void RequestChapterList(const Next& next) {
    Network().RequestChapterList(1, [next](const ParameterArray& results) {
        if (const boost::json::value* answer = AnswerOf(results)) {
            DataManager::Instance().InitServerChapterList(*answer);
        }
        Network().RequestChapterList(2, [](const ParameterArray& second) {
            if (const boost::json::value* answer = AnswerOf(second)) {
                DataManager::Instance().InitServerChapterList(*answer);
            }
        });
        next();
    });
}

// The left picks start empty, since an answer without them keeps the map.
void RequestGachaShop(const Next& next) {
    Network().RequestGetinfoGachaShop([next](const ParameterArray& results) {
        if (const boost::json::value* answer = AnswerOf(results)) {
            DataManager& data = DataManager::Instance();
            data.leftPickDataDic.clear();
            data.InitServerGachaShopData(*answer);
        }
        next();
    });
}

void RequestGetFriendList(const Next& next) {
    Network().RequestGetFriendList([next](const ParameterArray& results) {
        if (const boost::json::value* answer = AnswerOf(results)) {
            DataManager::Instance().SetFriendData(*answer);
        }
        next();
    });
}

void RequestFashionAcademyData(const Next& next) {
    Network().RequestFashionAcademyRewardCheck([next](const ParameterArray& results) {
        if (const boost::json::value* answer = AnswerOf(results)) {
            DataManager::Instance().InitAcademySeasonReward(*answer);
        }
        next();
    });
}

void RequestLabyrinthGardenStageData(const Next& next) {
    const int chapterId = TableManager::GetLabyrinthGardenChapterId();
    Network().RequestChapterData(chapterId, [next, chapterId](const ParameterArray& results) {
        if (const boost::json::value* answer = AnswerOf(results)) {
            const boost::json::value* msg =
                answer->is_object() ? answer->as_object().if_contains("msg") : nullptr;
            if (msg != nullptr) {
                DataManager::Instance().InitServerChapterData(*msg, false, chapterId);
            }
        }
        next();
    });
}

// The network service fills the wish list itself.
void RequestWishList(const Next& next) {
    Network().RequestGetWishList([next](const ParameterArray&) { next(); });
}

// Returning players only.
void RequestComebackUserData(const Next& next) {
    if (!Utils::ConvertYN(DataManager::Instance().m_cMyInfo->comeback_user_yn)) {
        next();
        return;
    }
    Network().RequestGetComebackUser([next](const ParameterArray&) { next(); });
}

// The network service stores the ambassador state and hands the answer to the mission update.
void RequestAmbassadorData(const Next& next) {
    Network().RequestGetAmbassador(true, [next](const ParameterArray&) { next(); });
}

void RequestEventRoulette(const Next& next) {
    Network().RequestGetRoulette([next](const ParameterArray& results) {
        const ServerRouletteData* record = UIParam::Get<ServerRouletteData>(results, 0);
        DataManager::Instance().serverRouletteData =
            record != nullptr ? std::optional<ServerRouletteData>(*record) : std::nullopt;
        next();
    });
}

// Only while the programme can still run. Its record is emptied at every login, so without one
// the period is taken from the account's creation, where the programme of a new player starts.
void RequestWelcomeMission(const Next& next) {
    DataManager& data = DataManager::Instance();
    const auto& info = data.welcomeMissionInfo;
    const DateTime start =
        info ? DateTime::ParseTolerant(info->start_date) : data.m_cMyInfo->join_time;
    if (!WelcomeMissionRunning(start)) {
        next();
        return;
    }
    Network().RequestGetWelcomeMission([next](const ParameterArray&) { next(); });
}

// The user tables come first and the local user data is checked between these two runs.
constexpr void (*kStepsBeforeLocalCheck[])(const Next&) = {
    RequestNewMarkData,        RequestChapterList,    RequestGachaShop,
    RequestGetFriendList,      RequestFashionAcademyData, RequestLabyrinthGardenStageData,
    RequestWishList,
};
constexpr void (*kStepsAfterLocalCheck[])(const Next&) = {
    RequestComebackUserData, RequestAmbassadorData, RequestEventRoulette, RequestWelcomeMission,
};

}  // namespace

void SceneLogin::RequestUserData() {
    if (UIPopupNicknameSetting* popup = uiPopupNicknameSetting.Get()) {
        popup->ClosePopup();
    }
    userDataLoadQ.clear();
    EnqueueUserDataSteps();
    ProcessUserDataLoadQ();
}

void SceneLogin::ProcessUserDataLoadQ() {
    if (userDataLoadQ.empty()) {
        Run(ProcCheckData());
        return;
    }
    std::function<void()> step = std::move(userDataLoadQ.front());
    userDataLoadQ.pop_front();
    step();
}

void SceneLogin::EnqueueUserDataSteps() {
    engine::Ref<SceneLogin> weak(this);
    // Each step's answer goes on with the next step; a scene gone by then (a reset) ends the load.
    const Next next = [weak] {
        if (SceneLogin* live = weak.Get()) live->ProcessUserDataLoadQ();
    };
    userDataLoadQ.emplace_back([weak, next] {
        std::vector<std::string> names(std::begin(kUserTables), std::end(kUserTables));
        Network().RequestUserTable(names, [weak, next](const ParameterArray& results) {
            SceneLogin* live = weak.Get();
            const boost::json::value* answer = AnswerOf(results);
            if (live == nullptr || answer == nullptr) {
                return;
            }
            if (!HoldsEveryUserTable(*answer)) {
                // The notice's confirm starts the login again; nothing of the answer is kept.
                engine::Log::Error(kTag, "RequestUserTable : the user tables do not read");
                Network().CommonErrorPopup(NetworkManager::kClientErrorCode, "");
                return;
            }
            live->OnUserTable(*answer);
            next();
        });
    });
    for (const auto step : kStepsBeforeLocalCheck) {
        userDataLoadQ.emplace_back([step, next] { step(next); });
    }
    userDataLoadQ.emplace_back([weak] {
        if (SceneLogin* live = weak.Get()) live->BeginCheckLocalUserData();
    });
    for (const auto step : kStepsAfterLocalCheck) {
        userDataLoadQ.emplace_back([step, next] { step(next); });
    }
}

void SceneLogin::OnUserTable(const boost::json::value& answer) {
    // In the order of the request list, except that the daily-mission goal rewards come before
    // the lucky colour.
    DataManager& data = DataManager::Instance();
    data.InitMyWearSet(answer);
    data.InitLimitedContents(answer);
    data.InitServerVipData(answer);
    data.InitUserColletionData(answer);
    data.InitUserTempleGirl(answer);
    data.InitUserFashionWeekData(answer);
    data.InitUserAchievementData(answer);
    data.InitUserDailyMissionData(answer);
    data.InitLuckyColor(MsgMember(answer, "user_lucky_color"));
    data.InitPurchaseHistory(answer);
    data.InitUserSapphirePurchase(answer);
    data.InitUnavailableDurationProductList(answer);
    data.InitServerWorkshopData(answer);
    data.InitServerSeasonPassByUserData(MsgMember(answer, "user_season_pass"));
    data.InitPurchasePackageStatusByUserData(MsgToken(answer, "user_package_status"));
    data.InitRechargeRewardData(MsgMember(answer, "user_sapphire_reward_collected"));
    data.InitBingoData(MsgMember(answer, "user_bingo_history"));
    data.InitServerUserClubMemberByUserData(answer);
    data.InitServerUserClubLeaverByUserData(answer);
    data.InitUserEventCraftRewardHistory(MsgToken(answer, "user_event_craft_reward_history"));
    data.InitServerUserAdvertisementReward(MsgToken(answer, "user_advertisement_watch"));
    data.EventGoodsSet(MsgToken(answer, "user_event_goods"));
    data.InitServerDispatchData(answer);
    data.InitServerDispatchVehicle(answer);
    data.InitServerDispatchTeamMate(answer);
    data.InitAmbassadorSeasonRewardData(MsgToken(answer, "user_amb"));
    data.InitAmbassdorCelebrationData(MsgToken(answer, "amb_celebration_list"));
    data.InitUserTrainingStatus(MsgToken(answer, "user_training_status"));
    data.InitUserTheatreShovel(MsgToken(answer, "user_shovel"));
    data.InitUserRaffle(MsgToken(answer, "user_raffle"));
}

void SceneLogin::BeginCheckLocalUserData() {
    toUpdateData.clear();
    DataManager& data = DataManager::Instance();
    const std::string userId = data.m_cMyInfo->user_id;
    auto wears = data.localSaveData.LoadLocalUserWear(userId);
    auto items = data.localSaveData.LoadLocalUserItem(userId);
    auto cards = data.localSaveData.LoadLocalSkillCard(userId);
    engine::Ref<SceneLogin> weak(this);
    // The checksum answer of one kind: the cache is taken, or the kind is marked for the fetch.
    auto onChecksum = [weak](LocalSaveData::eType type, const char* mismatch,
                             std::function<void()> take) {
        return [weak, type, mismatch, take = std::move(take)](const ParameterArray& results) {
            SceneLogin* live = weak.Get();
            if (live == nullptr) {
                return;
            }
            if (UIParam::GetOr<bool>(results, 0, false)) {
                take();
            } else {
                engine::Log::Debug(kTag, mismatch);
                live->toUpdateData.push_back(type);
            }
            live->ProcessUserDataLoadQ();
        };
    };
    if (!wears.empty()) {
        userDataLoadQ.emplace_back([onChecksum, wears = std::move(wears)] {
            Network().RequestPostChecksumWear(
                onChecksum(LocalSaveData::eType::wear, "not matched wear data",
                           [wears] { DataManager::Instance().InitServerWearData(wears); }),
                LocalSaveData::CalcCheckSumWear(wears));
        });
    } else {
        toUpdateData.push_back(LocalSaveData::eType::wear);
    }
    if (!items.empty()) {
        userDataLoadQ.emplace_back([onChecksum, items = std::move(items)] {
            Network().RequestPostChecksumItem(
                onChecksum(LocalSaveData::eType::item, "not matched item data",
                           [items] { DataManager::Instance().InitMyItems(items); }),
                LocalSaveData::CalcCheckSumItem(items));
        });
    } else {
        toUpdateData.push_back(LocalSaveData::eType::item);
    }
    if (!cards.empty()) {
        userDataLoadQ.emplace_back([onChecksum, cards = std::move(cards)] {
            Network().RequestPostChecksumSkillCard(
                onChecksum(LocalSaveData::eType::skillcard, "not matched skillcard data",
                           [cards] { DataManager::Instance().InitServerCardData(cards); }),
                LocalSaveData::CalcCheckSumSkillCard(cards));
        });
    } else {
        toUpdateData.push_back(LocalSaveData::eType::skillcard);
    }
    userDataLoadQ.emplace_back([weak] {
        if (SceneLogin* live = weak.Get()) live->RequestNeedToUpdateChecksum();
    });
    ProcessUserDataLoadQ();
}

void SceneLogin::RequestNeedToUpdateChecksum() {
    if (toUpdateData.empty()) {
        ProcessUserDataLoadQ();
        return;
    }
    std::vector<std::string> tables;
    for (const LocalSaveData::eType type : toUpdateData) {
        tables.emplace_back(TableOf(type));
    }
    engine::Ref<SceneLogin> weak(this);
    Network().RequestUserTable(tables, [weak](const ParameterArray& results) {
        SceneLogin* live = weak.Get();
        const boost::json::value* answer = AnswerOf(results);
        if (live == nullptr || answer == nullptr) {
            return;
        }
        const auto inventory = answer::ReadMsg<RecvUserInventory>(
            *answer, "RequestNeedToUpdateChecksum", GameRowConverters());
        if (!inventory || !HoldsEveryKind(*answer, live->toUpdateData)) {
            // Going on would reach the lobby owning nothing of a kind, and write that to its
            // cache: the notice's confirm starts the login again instead, the kinds still
            // marked for the fetch.
            engine::Log::Error(kTag, "RequestNeedToUpdateChecksum : the inventory does not read");
            Network().CommonErrorPopup(NetworkManager::kClientErrorCode, "");
            return;
        }
        live->toUpdateData.clear();
        DataManager::Instance().Apply(*inventory);
        live->ProcessUserDataLoadQ();
    });
}
