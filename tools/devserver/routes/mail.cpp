// The mail box and the products that come by mail or for free: per player the user tables
// "user_mail" (system and friend mails; a friend mail has mail_lang_id 23) and "in_app_box"
// (product mails), and the values "free_package_claimed" and "sapphire_reward_collected".
//
// Receiving a mail grants what it carries: coins, hearts and the other coins as amounts, sapphires
// into the pool its reward type names, an item or a wear into the inventory. The answer says so
// as the client reads it: currencies as amounts, sapphires and counts as new totals. Hearts of
// friend mail count toward the player's "friend_heart_collect".

#include <algorithm>
#include <optional>
#include <string>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/lent_handlers.h"
#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {

using rows::Number;
using rows::Text;

// Answered by the mail box and the product box alike when no entry has the id asked for.
constexpr int kNoMail = 9101;
// Shared by the one-time free products and the steps of the purchase event.
constexpr int kClaimed = 9102;
// Covers three cases of a purchase-event step: no such row, a row of another season, and a total
// still below the step.
constexpr int kNotReached = 9103;
// Friend mail is told apart by this mail_lang_id alone; a mail with any other value counts as
// system mail.
constexpr std::int64_t kFriendMail = 23;
// Reward types of a mail.
constexpr std::int64_t kHeart = 3;
// The one reward type that sends a mail's sapphires to the bought pool; with any other type they
// go to the free pool.
constexpr std::int64_t kInappSapphire = 5;
// The two ticket types are held back from a receive-all of system mails.
constexpr std::int64_t kWearTicket = 7;
constexpr std::int64_t kPetTicket = 9;

// Grants one mail into `msg`, the answer being built, in the client's terms: the coins and hearts
// as amounts gained, the sapphires as the pools' new totals ("user_sapphire"), an item and a wear
// as their new owned records. A lone mail's item and wear are one record each; a receive-all
// (`many`) lists them.
void Grant(Account& player, const json::object& mail, json::object& msg, bool many) {
    // Amounts add up across calls on the same msg: mails of 50 and 30 coins leave "coin" at 80. A
    // currency the mail does not carry gets no key at all, so an absent key means nothing was
    // gained.
    for (const char* coin : {"coin", "princess_coin", "honor_coin", "upcycle_coin", "heart"}) {
        const std::int64_t amount = Number(mail, coin);
        if (amount != 0) {
            purse::Add(player, coin, amount);
            msg[coin] = Number(msg, coin) + amount;
        }
    }
    if (const std::int64_t sapphire = Number(mail, "sapphire"); sapphire != 0) {
        // The pool name is also the record key. A mail of 30 sapphires with reward type 5 raises
        // "inapp_sapphire" by 30; the same mail with type 3 raises "free_sapphire".
        const char* pool = Number(mail, "reward_type") == kInappSapphire ? "inapp_sapphire"
                                                                         : "free_sapphire";
        purse::Add(player, pool, sapphire);
        // Read after the purse has changed and replaced rather than added to, because these are
        // totals. With 10 free sapphires held, mails of 5 and 20 write 15 and then 35, and the
        // last write is the one the client gets.
        msg["user_sapphire"] =
            json::object{{"free_sapphire", Number(player.Record(), "free_sapphire")},
                         {"inapp_sapphire", Number(player.Record(), "inapp_sapphire")},
                         {"season_collect_sapphire", 0}};
    }
    // Chooses the shape of the answer: a lone mail sets the record directly under the key, a
    // receive-all appends it to a list there, even when only one mail is taken.
    const auto put = [&msg, many](const char* key, json::object row) {
        if (!many) {
            msg[key] = std::move(row);
            return;
        }
        // Indexing an absent key inserts a null, so the first record of a receive-all turns that
        // null into an array; later records find the array and are appended to it.
        if (!msg[key].is_array()) {
            msg[key] = json::array();
        }
        msg[key].as_array().push_back(std::move(row));
    };
    if (const std::int64_t item = Number(mail, "item_id"); item != 0) {
        // A mail that names an item but has a count of 0 or less still grants one.
        const std::int64_t count = std::max<std::int64_t>(Number(mail, "item_cnt"), 1);
        put("item_reward", purse::AddItem(player, item, count));
    }
    // Not an alternative to the item or the currencies: each part of a mail is tested on its own,
    // so one mail can pay several. A wear carries no count and is granted once.
    if (const std::int64_t wear = Number(mail, "wear_id"); wear != 0) {
        put("wear_reward", purse::AddWear(player, wear, 1));
    }
}

// Hearts from friend mail count toward the day's collection (the client stops at 200).
void CountFriendHearts(Account& player, const json::object& mail) {
    // Only the counter moves here; the hearts themselves are paid by Grant, so a caller that
    // receives a mail has to call both. No cap is applied: a count of 190 and a mail of 20 hearts
    // give 210.
    if (Number(mail, "mail_lang_id") == kFriendMail) {
        json::object& user = player.Record();
        user["friend_heart_collect"] = Number(user, "friend_heart_collect") + Number(mail, "heart");
    }
}

// The mission state of an answer that received `count` mails.
json::object Missions(Account& player, std::int64_t count) {
    // With nothing received the achievements are not touched, and the answer still gets its
    // mission state, with an empty list of changes.
    json::array changed =
        count > 0 ? feature::CountAchievements(player, feature::kMailReceived, count) : json::array();
    return feature::MissionState(player, json::array(), std::move(changed));
}

void AddGetMailbox(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/mailbox",
                .query = {{"session", Json::String}},
                .about = "{mail_data, in_app_box_data}: the player's mails and product mails"},
               [](Call& call) {
                   // Fetching the box removes nothing; a mail leaves it when it is received or
                   // deleted.
                   return Ok(json::object{{"mail_data", call.Player().Table("user_mail")},
                                          {"in_app_box_data", call.Player().Table("in_app_box")}});
               });
}

void AddGetMailboxReward(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/mailbox/reward",
                .query = {{"session", Json::String}, {"mail_id", Json::String}},
                .about = "{mail_id, coin.., user_sapphire, item_reward, wear_reward, "
                         "mission_data}: the mail received and gone, counted toward the "
                         "achievements; 9101 without it"},
               [](Call& call) {
                   Account& player = call.Player();
                   json::array& mails = player.Table("user_mail");
                   // Ids are compared as text on both sides, since the query delivers the id as a
                   // string.
                   const std::string id = call.Text("mail_id");
                   for (auto mail = mails.begin(); mail != mails.end(); ++mail) {
                       // The is_object test has to come first, because get_object does not check
                       // the kind of the value.
                       if (mail->is_object() && Text(mail->get_object(), "id") == id) {
                           json::object msg{{"mail_id", id}};
                           // Both calls read the mail in place inside the table, so they must run
                           // before the erase destroys it.
                           Grant(player, mail->get_object(), msg, false);
                           CountFriendHearts(player, mail->get_object());
                           // Erasing invalidates the iterator; the handler returns from this
                           // branch, so the loop never advances it.
                           mails.erase(mail);
                           msg["mission_data"] = Missions(player, 1);
                           return Ok(std::move(msg));
                       }
                   }
                   return Fail(kNoMail);
               });
}

void AddGetMailboxRewardAll(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/mailbox/reward/all",
                .query = {{"session", Json::String}, {"get_type", Json::String}},
                .about = "{coin.., user_sapphire, item_reward: [..], wear_reward: [..], "
                         "mission_data}: every friend mail (F), every system mail (N), or the "
                         "system mails but the heart mails (E) received and counted toward the "
                         "achievements; wear and pet ticket mails stay (received one by one), "
                         "for the next fetch of the box"},
               [](Call& call) {
                   const std::string kind = call.Text("get_type");
                   // Checked before the box is read, so an unknown kind changes nothing.
                   if (kind != "F" && kind != "N" && kind != "E") {
                       return Fail(kBadRequest);
                   }
                   Account& player = call.Player();
                   json::array& mails = player.Table("user_mail");
                   // Mails left behind are gathered here in their old order, rather than erased
                   // from the table while the loop walks it.
                   json::array kept;
                   std::int64_t received = 0;
                   json::object msg;
                   for (json::value& entry : mails) {
                       const json::object& mail = entry.as_object();
                       const bool friendMail = Number(mail, "mail_lang_id") == kFriendMail;
                       const std::int64_t type = Number(mail, "reward_type");
                       const bool ticket = type == kWearTicket || type == kPetTicket;
                       // F takes friend mails whatever their reward type. N and E take system
                       // mails without tickets, and E also leaves type 3. So a system mail of type
                       // 3 goes with N but stays with E, and one of type 7 stays with both.
                       const bool take = kind == "F" ? friendMail
                                                     : !friendMail && !ticket &&
                                                           (kind == "N" || type != kHeart);
                       if (take) {
                           Grant(player, mail, msg, true);
                           CountFriendHearts(player, mail);
                           ++received;
                       } else {
                           // Copies the entry; the original stays in the table until the loop is
                           // done.
                           kept.push_back(entry);
                       }
                   }
                   // Only now may the table be replaced: inside the loop, each mail is a reference
                   // into it.
                   mails = std::move(kept);
                   // The achievements are counted once for the whole batch, with the number of
                   // mails taken.
                   msg["mission_data"] = Missions(player, received);
                   return Ok(std::move(msg));
               });
}

void AddDeleteMailbox(RouteRegistry& routes) {
    routes.Add({.method = "DELETE",
                .path = "/v1/mailbox",
                .body = {{"mail_id", Json::Int}},
                .about = "\"\": the mail deleted unread; 9101 without it"},
               [](Call& call) {
                   json::array& mails = call.Player().Table("user_mail");
                   // The body declares the id as a number, but it is read as text to compare it
                   // the same way as the reward route does.
                   const std::string id = call.Text("mail_id");
                   for (auto mail = mails.begin(); mail != mails.end(); ++mail) {
                       if (mail->is_object() && Text(mail->get_object(), "id") == id) {
                           // Nothing is granted or counted before the erase, so whatever the mail
                           // carried is gone with it.
                           mails.erase(mail);
                           return Ok("");
                       }
                   }
                   return Fail(kNoMail);
               });
}

void AddMailBoxRoutes(RouteRegistry& routes) {
    AddGetMailbox(routes);
    AddGetMailboxReward(routes);
    AddGetMailboxRewardAll(routes);
    AddDeleteMailbox(routes);
}

void AddProductRoutes(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/shop/box",
                .body = {{"user_product_id", Json::Int}},
                .about = "{product_info: {pid}}: the product mail collected and gone; 9101 "
                         "without it"},
               [](Call& call) {
                   json::array& box = call.Player().Table("in_app_box");
                   const std::string id = call.Text("user_product_id");
                   for (auto mail = box.begin(); mail != box.end(); ++mail) {
                       if (mail->is_object() && Text(mail->get_object(), "id") == id) {
                           // The pid is copied out before the erase, as the entry is gone
                           // afterwards. This route grants nothing itself; it only tells the
                           // client which product the mail was for.
                           json::object info{{"pid", Number(mail->get_object(), "pid")}};
                           box.erase(mail);
                           return Ok(json::object{{"product_info", std::move(info)}});
                       }
                   }
                   return Fail(kNoMail);
               });
    routes.Add({.method = "POST",
                .path = "/v1/shop/free_package",
                .body = {{"product_id", Json::Int}},
                .about = "{product_id, reward_result, user_package_status, mission_data}: a "
                         "free product of the store catalogue claimed while below its limit "
                         "(9206 after); any other product claimed once, {product_id, coin: 100, "
                         "mission_data: {achv_data}}; 9102 when claimed"},
               [](Call& call) {
                   // Any reply ends the request here, a failure such as 9206 included. No reply
                   // means the id is not a free product of the catalogue, and the one-time claim
                   // below handles it.
                   if (std::optional<Reply> catalogue = ClaimCatalogueFreePackage(call)) {
                       return std::move(*catalogue);
                   }
                   json::array& claimed = call.Player().Table("free_package_claimed");
                   // One row per product id and player; finding it stops a second payment.
                   if (rows::Find(claimed, "product_id", call.Int("product_id")) != nullptr) {
                       return Fail(kClaimed);
                   }
                   // This row is what the check above looks for: the first claim of an id pays 100
                   // coins, and a repeat answers 9102 and pays nothing.
                   claimed.push_back(json::object{{"product_id", call.Int("product_id")}});
                   purse::Add(call.Player(), "coin", 100);
                   // The answer carries the mission state, as every answer of the real server
                   // that can move a mission does.
                   return Ok(json::object{
                       {"product_id", call.Int("product_id")},
                       {"coin", 100},
                       {"mission_data",
                        json::object{{"achv_data", call.Player().Table("user_achievement")}}}});
               });
    routes.Add({.method = "GET",
                .path = "/v1/shop/box",
                .query = {{"session", Json::String}},
                .about = "{product_box: the product mails waiting (in_app_box)}"},
               [](Call& call) {
                   return Ok(json::object{{"product_box", call.Player().Table("in_app_box")}});
               });
}

// The accumulated-purchase event's steps, claimed once a season each.
void AddRechargeRoute(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/sapphire_reward",
                .body = {{"reward_id", Json::Int}},
                .about = "one step of the accumulated-purchase event claimed once a season, "
                         "when the season's sapphires bought reach it: what its reward row "
                         "pays (coins and the other currencies as amounts, free_sapphire as the "
                         "new total, wear_reward and item_reward as owned records) or, for a set "
                         "step, set_reward: the set's wears as owned records; 9102 when "
                         "claimed, 9103 for a step the total does not reach or no such step"},
               [](Call& call) {
                   Account& player = call.Player();
                   // "reward_id" has two meanings in this handler: in the request and the answer
                   // it is the step's id, while in the step's row it names what the step pays.
                   const std::int64_t step = call.Int("reward_id");
                   // May be null for an unknown step; it is not dereferenced until the test below
                   // has ruled that out.
                   const json::object* row = rows::Find(call.game.settings.rechargeRewardRows, "id", step);
                   json::array& collected = player.Table("user_sapphire_reward_collected");
                   // Comes before the season and total checks, so a step already collected answers
                   // 9102 even when its row no longer fits the current season.
                   if (rows::Find(collected, "sapphire_reward_id", step) != nullptr) {
                       return Fail(kClaimed);
                   }
                   const json::object& record = player.Record();
                   // The null test must stay first, since the other two conditions read the row.
                   // The threshold is inclusive: a step with an exchange_cnt of 100 opens at a
                   // total of 100 and is refused at 99.
                   if (row == nullptr ||
                       Number(*row, "event_id") != Number(record, "sapphire_reward_season") ||
                       Number(record, "season_collect_sapphire") < Number(*row, "exchange_cnt")) {
                       return Fail(kNotReached);
                   }
                   // Written only once all checks have passed, so a refused claim leaves no mark
                   // and can be tried again.
                   collected.push_back(json::object{{"sapphire_reward_id", step}});
                   json::object reward{{"reward_id", step}};
                   // Type 1 reads the row's reward_id as a set of wears; any other type looks it
                   // up among the reward rows. If that finds no row, the answer holds only the
                   // step's id.
                   if (Number(*row, "reward_type") == 1) {
                       reward["set_reward"] =
                           feature::PaySetWears(player, call.game.settings, Number(*row, "reward_id"));
                   } else if (const json::object* paid = rows::Find(
                                  call.game.settings.rewardRows, "id", Number(*row, "reward_id"))) {
                       // Handed the answer under construction, which already holds the step's id,
                       // so that what is paid is reported beside it.
                       feature::PayRewardRow(player, *paid, reward);
                   }
                   return Ok(std::move(reward));
               });
}

}  // namespace

// The helpers above are local to this source file, so a new group of routes is registered only
// once it is called from here.
void AddMailRoutes(RouteRegistry& routes) {
    AddMailBoxRoutes(routes);
    AddProductRoutes(routes);
    AddRechargeRoute(routes);
}

}  // namespace devserver
