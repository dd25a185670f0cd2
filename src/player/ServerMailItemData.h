#pragma once
// One mail of the player's mail box: a system mail (a reward from the game), a friend mail (hearts
// from a friend) or a product mail (a product waiting in the player's box).

#include <cstdint>
#include <string>

#include "core/DateTime.h"

struct ServerMailItemData {
    int mail_lang_id = 0;  // the mail's title and text; kFriendMailLangId marks a friend mail
    int coin = 0;
    int wear_ticket_cnt = 0;
    int item_cnt = 0;
    int wear_ticket = 0;
    int princess_coin = 0;
    int honor_coin = 0;
    int upcycle_coin = 0;
    int item_ticket_cnt = 0;
    int sapphire = 0;
    int item_ticket = 0;
    int item_id = 0;
    int wear_id = 0;
    int reward_type = 0;  // an eRewardType value
    int heart = 0;
    int pid = 0;  // the product of a product mail
    int wear_cnt = 0;
    int product_id = 0;
    std::string user_id;  // the sender
    std::string init_purchase_index;
    DateTime expires_at;
    DateTime issued_at;
    std::uint64_t id = 0;

    static constexpr int kFriendMailLangId = 23;

    bool operator==(const ServerMailItemData&) const = default;
};
