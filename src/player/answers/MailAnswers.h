#pragma once
// The mail box's answers the player state stores, as they are read (player/AnswerReading.h, with
// GameRowConverters: a row that is not an object is left out), and the store's apply of each.

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "player/DataManager.h"

// One mail of "mail_data" or "in_app_box_data". The dates are exactly "yyyy-MM-dd HH:mm:ss";
// another form keeps the zero date, with an error line.
struct RecvMail {
    std::int32_t mail_lang_id = 0;
    std::int32_t coin = 0;
    std::int32_t wear_ticket_cnt = 0;
    std::int32_t item_cnt = 0;
    std::int32_t wear_ticket = 0;
    std::int32_t princess_coin = 0;
    std::int32_t honor_coin = 0;
    std::int32_t upcycle_coin = 0;
    std::int32_t item_ticket_cnt = 0;
    std::int32_t sapphire = 0;
    std::int32_t item_ticket = 0;
    std::int32_t item_id = 0;
    std::int32_t wear_id = 0;
    std::int32_t reward_type = 0;
    std::int32_t heart = 0;
    std::int32_t pid = 0;
    std::string user_id;
    std::string init_purchase_index;
    std::string expires_at;
    std::string issued_at;
    std::uint64_t id = 0;
};
BOOST_DESCRIBE_STRUCT(RecvMail, (),
                      (mail_lang_id, coin, wear_ticket_cnt, item_cnt, wear_ticket, princess_coin,
                       honor_coin, upcycle_coin, item_ticket_cnt, sapphire, item_ticket, item_id,
                       wear_id, reward_type, heart, pid, user_id, init_purchase_index, expires_at,
                       issued_at, id))

// The mail box's two tabs, the mails and the product mails: what "mail_data" and
// "in_app_box_data" hold.
struct RecvMailBox {
    std::vector<RecvMail> mail_data;
};
BOOST_DESCRIBE_STRUCT(RecvMailBox, (), (mail_data))
struct RecvInappBox {
    std::vector<RecvMail> in_app_box_data;
};
BOOST_DESCRIBE_STRUCT(RecvInappBox, (), (in_app_box_data))

// The system and friend mails replaced; vote-ticket mails go to the ambassador contest instead.
template <>
void DataManager::Apply(const RecvMailBox& answer);
// The product mails replaced: their id, product and purchase index.
template <>
void DataManager::Apply(const RecvInappBox& answer);
