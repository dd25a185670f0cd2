#pragma once
// The design hub's answers: design craft, upcycle, the workshop's timed slots, the secret lab and
// the soul and desire exchanges.

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>

#include "player/ServerWearData.h"

// The upcycled wear, as an owned-wear record.
struct RecvProcessDesign : ServerWearData {};

// One workshop slot; start_time is empty while the slot is idle.
struct ServerWorkshopData {
    enum class eState { Empty = 0, Processing = 1, Complete = 2, Extend = 3 };

    int id = 0;
    std::string user_id;
    std::string addtitional_prob_yn;
    std::string start_time;
    std::string end_time;
    std::string open_yn;
    int slot_id = 0;
    std::string complete_yn;
    int result_id = 0;

    // A closed slot waits for its extension; an open one without a readable start is empty; a
    // job finished for sapphires is complete; otherwise the job runs until its end by the server
    // clock (an end that does not read counts as empty, logged).
    eState CalcState() const;

    bool operator==(const ServerWorkshopData&) const = default;
};

struct RecvWorkshop {
    boost::json::value mission_data;
};

// The sapphire pools after an instant finish, as new totals.
struct RecvWorkShopSapphire {
    int inapp_sapphire = 0;
    int free_sapphire = 0;
};

// A collected craft: "result" 1 is a wear, 0 an item, and Init decodes "result_value" into the
// matching record.
struct RecvWorkshopComplete {
    int result = 0;
    boost::json::value result_value;
    std::optional<ServerWearData> wearData;
    std::optional<ServerItemData> itemData;

    void Init();
};

struct RecvWorkshopData {
    std::vector<ServerWorkshopData> workshop_data;
};

// One entry of a potion brew: what kind of goods go in, and how many.
struct ReqPostSecretLabPotionGoodsList {
    int goods_type = 0;
    int cnt = 0;
};

// New totals; -1 for a total the answer did not send.
struct RecvPostSecretLabPotion {
    int coin = -1;
    int honor_coin = -1;
    int princess_coin = -1;
    int upcycle_coin = -1;
    boost::json::value reward_info;
};

// The spent items as new counts and the new totals; -1 for a total the answer did not send.
struct RecvPostSecretLabMaterial {
    boost::json::value items;
    int coin = -1;
    int honor_coin = -1;
    int princess_coin = -1;
    int upcycle_coin = -1;
    int free_sapphire = -1;
    boost::json::value reward_info;
};

struct RecvSoulExchange {
    boost::json::value reward_data;
};

struct RecvDesireExchange {
    boost::json::value reward_data;
};

BOOST_DESCRIBE_STRUCT(RecvProcessDesign, (ServerWearData), ())
BOOST_DESCRIBE_STRUCT(ServerWorkshopData, (),
                      (id, user_id, addtitional_prob_yn, start_time, end_time, open_yn, slot_id,
                       complete_yn, result_id))
BOOST_DESCRIBE_STRUCT(RecvWorkshop, (), (mission_data))
BOOST_DESCRIBE_STRUCT(RecvWorkShopSapphire, (), (inapp_sapphire, free_sapphire))
BOOST_DESCRIBE_STRUCT(RecvWorkshopComplete, (), (result, result_value))
BOOST_DESCRIBE_STRUCT(RecvWorkshopData, (), (workshop_data))
BOOST_DESCRIBE_STRUCT(ReqPostSecretLabPotionGoodsList, (), (goods_type, cnt))
BOOST_DESCRIBE_STRUCT(RecvPostSecretLabPotion, (),
                      (coin, honor_coin, princess_coin, upcycle_coin, reward_info))
BOOST_DESCRIBE_STRUCT(RecvPostSecretLabMaterial, (),
                      (items, coin, honor_coin, princess_coin, upcycle_coin, free_sapphire,
                       reward_info))
BOOST_DESCRIBE_STRUCT(RecvSoulExchange, (), (reward_data))
BOOST_DESCRIBE_STRUCT(RecvDesireExchange, (), (reward_data))
