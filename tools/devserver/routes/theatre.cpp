// The designer theatre (conversations, conversation missions, the garden and its shovels,
// sewing), the secret lab, and the soul and desire exchanges.
//
// The theatre is one state object per player. An answer outside the conversation's three
// choices is to be replayed (57002). The garden hides the sample's prize (garden_detail.json's
// pick_type 1 item ticket) under one of 32 cells, and the common picks' items (pick_type 2) in
// turn under the others; digging takes a shovel, the prize's cell starts a new garden with the
// prize moved, and a reset moves it for the theatre setting's garden_reset_cost sapphires.

#include "devserver/routes/exchange.h"
#include "devserver/routes/feature_state.h"
#include "devserver/routes/routes.h"

namespace devserver {
namespace {

using namespace feature;
using rows::Number;
using rows::NumberOf;

// These codes go to Fail and are refusals the player can meet in normal play; a malformed request
// is answered with kBadRequest and the name of the offending field instead.
constexpr int kReplayConversation = 57002;
constexpr int kNoShovel = 57003;
// Covers more than money: a short bill, no conversation steps left, a chat whose mission is still
// open, and a garden ticket without items all answer with this code.
constexpr int kNotEnough = 57004;
constexpr int kDugAlready = 57005;
// Cells are numbered from 1 to this count, not from 0; the range check on dig_id and the
// arithmetic in Replant both rely on that.
constexpr std::int64_t kGardenCells = 32;
constexpr std::int64_t kGardenResetCost = 30;  // without a theatre setting row
constexpr std::int64_t kShovelCost = 10;
constexpr std::int64_t kShovelTicket = 22008;

// The first item ticket of a garden pick kind (1 the prize, 2 the common picks); 0 for none.
std::int64_t GardenTicket(Call& call, std::int64_t pickType) {
    // The 0 for a missing row works as "no ticket named": Theatre then leaves the garden's stored
    // prize alone.
    const json::object* pick = rows::Find(call.game.settings.gardenDetailRows, "pick_type", pickType);
    return pick != nullptr ? Number(*pick, "item_ticket_id") : 0;
}

// Brings the stored state up to date with the settings tables before handing it out, so handlers
// go through this function and not straight to feature::Theatre. The result is a reference, and
// handlers change the theatre by writing through it.
json::object& Theatre(Call& call) {
    // The feature:: prefix is needed: the bare name would find this function first, which takes a
    // Call and not a player and a time.
    json::object& theatre = feature::Theatre(call.Player(), call.Now());
    // A garden planted before the sample named its prize takes the sample's.
    json::object& garden = theatre["garden_data"].as_object();
    const std::int64_t prize = GardenTicket(call, 1);
    // A settings table without a prize row gives 0, and the garden then keeps the ticket it
    // already has.
    if (prize != 0 && Number(garden, "winning_reward_ticket") != prize) {
        garden["winning_reward_ticket"] = prize;
    }
    // Every designer of the script starts her conversation at its first chat.
    json::array& conversations = theatre["user_conv_data"].as_array();
    for (const json::value& row : call.game.settings.convSettingRows) {
        const std::int64_t designer = Number(row.as_object(), "designer_id");
        // The script has one row per chat, so a designer turns up many times; this lookup keeps
        // her to one entry and leaves the progress of a conversation already begun untouched.
        if (rows::Find(conversations, "designer_id", designer) == nullptr) {
            // May move the array's elements, so a pointer to a conversation must be looked up
            // after Theatre has returned, as Answer does.
            conversations.push_back(json::object{{"conv_prog_id", 1}, {"designer_id", designer}});
        }
    }
    return theatre;
}

// The items of an item ticket, in the table's order.
std::vector<std::int64_t> TicketItems(Call& call, std::int64_t ticket) {
    // Stays empty for a ticket without rows. The garden handler depends on being able to see that
    // before it picks an item.
    std::vector<std::int64_t> items;
    for (const json::value& row : call.game.settings.itemTicketRows) {
        if (Number(row.as_object(), "item_ticket_id") == ticket) {
            items.push_back(Number(row.as_object(), "item_id"));
        }
    }
    return items;
}

std::int64_t GardenResetCost(Call& call) {
    const json::array& setting = call.game.settings.theatreSettingRows;
    // When there are several setting rows the last one counts. The built-in cost applies only when
    // the table has no row at all.
    return setting.empty() ? kGardenResetCost : Number(setting.back().as_object(), "garden_reset_cost");
}

// A new garden: the prize moves on by seven cells, so two gardens in a row differ.
void Replant(json::object& theatre) {
    json::object& garden = theatre["garden_data"].as_object();
    // Adding 6, wrapping and then adding 1 keeps the position within 1 to 32: cell 1 goes to 8, 26
    // to 1 and 32 to 7. As 7 and 32 share no factor, the prize visits all 32 cells before one
    // repeats.
    garden["winning_position_id"] = (Number(garden, "winning_position_id") + 6) % kGardenCells + 1;
    // The history belongs to one garden. If it were kept, cells dug in the old garden would be
    // refused as dug already in the new one.
    theatre["dig_history"] = json::array();
}

json::object CoinReward(std::int64_t coin) {
    return json::object{{"coin", coin}};
}

// Serves both the soul and the desire exchange. The payout follows from request_cnt alone: 3 pays
// 30 coins.
Reply Exchange(Call& call) {
    const std::int64_t count = call.Int("request_cnt");
    // A negative count would otherwise turn the payout into a deduction.
    if (count <= 0) {
        return Reply{kBadRequest, "request_cnt"};
    }
    purse::Add(call.Player(), "coin", 10 * count);
    // Reports the amount granted, not the player's new balance, unlike the rewards built by Grant.
    return Ok(json::object{{"reward_data", json::array{CoinReward(10 * count)}}});
}

}  // namespace

namespace {

void AddPostSoulExchange(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/soul_exchange",
                .body = {{"exchange_id", Json::Int}, {"request_cnt", Json::Int}},
                .about = "{reward_data: [{coin}]}: souls exchanged, 10 coins each"},
               Exchange);
}

void AddPostDesireExchange(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/desire_exchange",
                .body = {{"exchange_id", Json::Int}, {"request_cnt", Json::Int}},
                .about = "{reward_data: [{coin}]}: desires exchanged, 10 coins each"},
               Exchange);
}

// The currency a potion's goods_type or a study material's material_type is paid in.
std::string PotionCurrency(std::int64_t goodsType) {
    // Kinds 1 to 3 mean the same currencies for potions and for study materials, which is why
    // StudyCurrency falls back on this table.
    switch (goodsType) {
        case 1:
            return "honor_coin";
        case 2:
            return "princess_coin";
        case 3:
            return "upcycle_coin";
        default:
            return "";
    }
}

std::string StudyCurrency(std::int64_t materialType) {
    // Studying adds only kind 4 to the potion kinds. Kind 5, an item, has no currency and is
    // sorted out by the material handler before it asks here.
    return materialType == 4 ? "free_sapphire" : PotionCurrency(materialType);
}

// What a reward row grants, `times` over, as new totals ({coin, ..., item_reward, wear_reward}).
json::object Grant(Call& call, std::int64_t rewardId, std::int64_t times) {
    json::object granted;
    const json::object* row = rows::Find(call.game.settings.rewardRows, "id", rewardId);
    // A reward id without a row grants nothing and gives an empty object, so the caller's reply
    // still has its reward_info.
    if (row == nullptr) {
        return granted;
    }
    Account& player = call.Player();
    // A currency the row leaves at zero gets no key in the answer. A row with 50 coins granted 3
    // times adds 150, and the answer holds the balance after that.
    for (const char* currency : {"coin", "princess_coin", "honor_coin", "upcycle_coin"}) {
        if (const std::int64_t amount = Number(*row, currency); amount != 0) {
            granted[currency] = purse::Add(player, currency, amount * times);
        }
    }
    // Kept out of the loop above because the names differ: the reward row says sapphire, while the
    // player's purse is credited under free_sapphire.
    if (const std::int64_t sapphires = Number(*row, "sapphire"); sapphires != 0) {
        granted["free_sapphire"] = purse::Add(player, "free_sapphire", sapphires * times);
    }
    if (const std::int64_t wear = Number(*row, "wear_id"); wear != 0) {
        granted["wear_reward"] = purse::AddWear(player, wear, times);
    }
    if (const std::int64_t item = Number(*row, "item_id"); item != 0) {
        granted["item_reward"] =
            purse::AddItem(player, item, std::max<std::int64_t>(1, Number(*row, "item_cnt")) * times);
    }
    return granted;
}

// Copies the balances as they stand at the moment of the call, so where it is called relative to
// paying and granting decides what the reply shows.
json::object Totals(Call& call, std::initializer_list<const char*> keys) {
    json::object& user = call.Player().Record();
    json::object totals;
    for (const char* key : keys) {
        totals[key] = user[key];
    }
    return totals;
}

void AddPostSecretLabPotion(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/secret_lab/potion",
                .body = {{"goods_list", Json::Array}},
                .about = "{coin, honor_coin, princess_coin, upcycle_coin, reward_info}: potions "
                         "brewed from the goods listed ({goods_type, cnt} each), each paying its "
                         "potion row's goods and coins; 57004 when anything is short"},
               [](Call& call) {
                   // Every entry goes on this one bill, which is settled by a single payment after
                   // the loop and not entry by entry.
                   purse::Bill bill;
                   std::int64_t potions = 0;
                   std::int64_t rewardId = 0;
                   for (const json::value& entry : call.body.at("goods_list").as_array()) {
                       const json::object* object = entry.if_object();
                       // The route's body declaration only says that goods_list is an array, so
                       // the shape of each element has to be checked here. A cnt below 1 is
                       // refused because it would add nothing to the bill, or a negative amount.
                       if (object == nullptr || !object->contains("goods_type") ||
                           !object->contains("cnt") || Number(*object, "cnt") < 1) {
                           return Reply{kBadRequest, "goods_list"};
                       }
                       const json::object* row = rows::Find(call.game.settings.secretLabPotionRows,
                                                            "goods_type",
                                                            Number(*object, "goods_type"));
                       const std::string currency =
                           row != nullptr ? PotionCurrency(Number(*row, "goods_type")) : "";
                       // Refusing the request here costs the player nothing, even when earlier
                       // entries are already on the bill, because payment comes only after the
                       // loop.
                       if (currency.empty()) {
                           return Reply{kBadRequest, "goods_list"};
                       }
                       const std::int64_t n = Number(*object, "cnt");
                       // Both prices are per potion. With req_goods_cnt 5 and req_coin_cnt 100, a
                       // cnt of 3 bills 15 of the goods currency and 300 coins.
                       bill.currencies.emplace_back(currency, Number(*row, "req_goods_cnt") * n);
                       bill.currencies.emplace_back("coin", Number(*row, "req_coin_cnt") * n);
                       potions += n;
                       rewardId = Number(*row, "reward_id");
                   }
                   // An empty goods_list leaves potions at 0 and is refused here before PayBill is
                   // tried with an empty bill.
                   if (potions == 0 || !purse::PayBill(call.Player(), bill)) {
                       return Fail(kNotEnough);
                   }
                   // Taken after the payment and before the grant: the balances at the top level
                   // show the price paid, while reward_info holds the totals with the reward
                   // added. Swapping the two steps would change what the top-level numbers mean.
                   json::object answer =
                       Totals(call, {"coin", "honor_coin", "princess_coin", "upcycle_coin"});
                   answer["reward_info"] = Grant(call, rewardId, potions);
                   return Ok(std::move(answer));
               });
}

void AddPostSecretLabMaterial(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/secret_lab/material",
                .body = {{"recipe_id", Json::Int}, {"cnt", Json::Int}},
                .about = "{items, coin, honor_coin, princess_coin, upcycle_coin, free_sapphire, "
                         "reward_info}: the recipe studied cnt times, its material group and "
                         "coins paid; 57004 when anything is short"},
               [](Call& call) {
                   ServerSettings& settings = call.game.settings;
                   const std::int64_t count = call.Int("cnt");
                   const json::object* recipe =
                       rows::Find(settings.secretLabRecipeRows, "id",
                                  call.Int("recipe_id"));
                   // Both fields are checked together, and when both are wrong the reply names
                   // recipe_id. The limit of 99 also bounds the multiplications below.
                   if (count < 1 || count > 99 || recipe == nullptr) {
                       return Reply{kBadRequest, recipe == nullptr ? "recipe_id" : "cnt"};
                   }
                   purse::Bill bill;
                   bill.currencies.emplace_back("coin", Number(*recipe, "req_coin_cnt") * count);
                   json::array spentItems;
                   for (const json::value& value : settings.secretLabMaterialRows) {
                       const json::object& mat = value.as_object();
                       // A recipe names a material group, and each row of that group is one thing
                       // to pay, so the whole table is scanned instead of stopping at the first
                       // match.
                       if (Number(mat, "group_id") != Number(*recipe, "req_material_group_id")) {
                           continue;
                       }
                       // Materials scale with the number of studies: a req_cnt of 4 studied 3
                       // times needs 12.
                       const std::int64_t need = Number(mat, "req_cnt") * count;
                       // Kind 5 is paid with an item from the player's stock. The other kinds go
                       // through StudyCurrency, and a kind it has no currency for adds nothing to
                       // the bill.
                       if (Number(mat, "material_type") == 5) {
                           bill.items.emplace_back(Number(mat, "item_id"), need);
                           // Remembered so that the reply can list what is left of each item once
                           // the bill is paid.
                           spentItems.push_back(Number(mat, "item_id"));
                       } else if (const std::string c = StudyCurrency(Number(mat, "material_type"));
                                  !c.empty()) {
                           bill.currencies.emplace_back(c, need);
                       }
                   }
                   if (!purse::PayBill(call.Player(), bill)) {
                       return Fail(kNotEnough);
                   }
                   json::array items;
                   for (const json::value& id : spentItems) {
                       // Adding 0 changes no count; the call is made for its result, the item's
                       // entry after the payment. Run before PayBill, it would report the old
                       // counts.
                       items.push_back(purse::AddItem(call.Player(), NumberOf(&id), 0));
                   }
                   // As with potions, these balances include the price but not yet the reward,
                   // which is granted two lines further down.
                   json::object answer = Totals(
                       call, {"coin", "honor_coin", "princess_coin", "upcycle_coin", "free_sapphire"});
                   answer["items"] = std::move(items);
                   answer["reward_info"] = Grant(call, Number(*recipe, "reward_id"), count);
                   return Ok(std::move(answer));
               });
}

void AddGetTheatre(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/theatre",
                .about = "{shovel_data, user_conv_data, garden_data, mission_prog_data, "
                         "dig_history}: the player's theatre"},
               [](Call& call) { return Ok(Theatre(call)); });
}

// The chat of a designer's script at a chat id; null past the script's end.
const json::object* ChatAt(Call& call, std::int64_t designer, std::int64_t chatId) {
    for (const json::value& row : call.game.settings.convSettingRows) {
        const json::object& chat = row.as_object();
        // A chat is identified by both columns, because chat ids start again at 1 for each
        // designer. The pointer returned leads into the settings table and not to a copy.
        if (Number(chat, "designer_id") == designer && Number(chat, "chat_id") == chatId) {
            return &chat;
        }
    }
    return nullptr;
}

// Expects the chat row's own id, not its chat_id, which is merely the chat's place in one
// designer's script. Mixing them up would fetch another chat's details.
std::vector<const json::object*> DetailsOf(Call& call, std::int64_t chatRowId) {
    std::vector<const json::object*> details;
    for (const json::value& row : call.game.settings.convDetailRows) {
        if (Number(row.as_object(), "conv_id") == chatRowId) {
            // The pointer stays good after the loop because row is a reference into the settings
            // table; looping over copies would leave it dangling.
            details.push_back(&row.as_object());
        }
    }
    return details;
}

// A chat's mission kinds 3 to 6 are counted by the server: reaching the chat opens its record.
void OpenMissions(Call& call, json::object& theatre, const json::object* chat) {
    // Answer passes the next chat without checking that there is one, so null, meaning the script
    // has ended, must be accepted here.
    if (chat == nullptr || Number(*chat, "mission_type") < 3) {
        return;
    }
    json::array& missions = theatre["mission_prog_data"].as_array();
    for (const json::object* detail : DetailsOf(call, Number(*chat, "id"))) {
        // A detail that already has a record keeps it, so opening the same chat again doesn't
        // throw away its count.
        if (rows::Find(missions, "conv_detail_id", Number(*detail, "id")) == nullptr) {
            missions.push_back(json::object{
                {"conv_detail_id", Number(*detail, "id")}, {"reaching_cnt", 0}, {"complete_yn", "N"}});
        }
    }
}

// A hand-in chat's bill: its wears (one copy always stays with the player) and items.
purse::Bill HandInBill(const std::vector<const json::object*>& details) {
    // Builds the bill both for the check in MissionMet and for the payment in Answer, so the two
    // can't disagree about what is asked.
    purse::Bill bill;
    for (const json::object* detail : details) {
        const std::int64_t spec = Number(*detail, "type_spec");
        if (spec == 1) {
            // The last value is the number of copies to keep. A type_cnt of 2 thus needs 3 copies
            // owned and leaves 1.
            bill.wears.push_back({Number(*detail, "type_id"), Number(*detail, "type_cnt"), 1});
        } else if (spec == 2) {
            bill.items.emplace_back(Number(*detail, "type_id"), Number(*detail, "type_cnt"));
        }
    }
    return bill;
}

// Only looks and takes nothing, because the hand-in is checked before the answer is judged and a
// wrong answer must not cost the goods. Currencies are not looked at, as HandInBill never bills
// one.
bool Holds(Account& player, const purse::Bill& bill) {
    for (const auto& [item, count] : bill.items) {
        if (purse::ItemCount(player, item) < count) {
            return false;
        }
    }
    for (const purse::Bill::Wear& wear : bill.wears) {
        // The kept copies count towards the need: with count 2 and keep 1, a player who owns 2 is
        // refused and one who owns 3 passes.
        if (purse::WearCount(player, wear.id) < wear.count + wear.keep) {
            return false;
        }
    }
    return true;
}

// Whether a chat's mission lets an answer through: a hand-in held, the server-counted missions
// (kinds 3 to 6) complete.
bool MissionMet(Call& call, json::object& theatre, const json::object& chat) {
    const std::int64_t kind = Number(chat, "mission_type");
    const std::vector<const json::object*> details = DetailsOf(call, Number(chat, "id"));
    if (kind == 2) {
        return Holds(call.Player(), HandInBill(details));
    }
    if (kind >= 3 && kind <= 6) {
        json::array& missions = theatre["mission_prog_data"].as_array();
        for (const json::object* detail : details) {
            const json::object* mission = rows::Find(missions, "conv_detail_id", Number(*detail, "id"));
            // A missing record counts as an open mission. A chat without detail rows has nothing
            // to wait for and passes.
            if (mission == nullptr || rows::Text(*mission, "complete_yn") != "Y") {
                return false;
            }
        }
    }
    // Kind 1 asks for nothing and passes at once, and kinds 3 to 6 get here only when all their
    // records are complete. A kind outside 1 to 6 never passes, so its chat can't be answered.
    return kind >= 1 && kind <= 6;
}

// A right answer's reward: coins as the amount granted, an item as its new total.
json::object ChatReward(Call& call, std::int64_t rewardId) {
    // Unlike Grant, this pays once and only in coins and an item, and leaves both keys out when
    // the row is missing.
    json::object reward;
    const json::object* row = rows::Find(call.game.settings.rewardRows, "id", rewardId);
    if (row == nullptr) {
        return reward;
    }
    if (const std::int64_t coin = Number(*row, "coin"); coin != 0) {
        purse::Add(call.Player(), "coin", coin);
        // The balance that purse::Add works out is not used here; the reply carries the coins
        // gained by this answer.
        reward["coin"] = coin;
    }
    if (const std::int64_t item = Number(*row, "item_id"); item != 0) {
        reward["item_reward"] =
            purse::AddItem(call.Player(), item, std::max<std::int64_t>(1, Number(*row, "item_cnt")));
    }
    return reward;
}

// The order of steps matters: the refusals for designer, energy and mission come first and change
// no count, then one step is used, then the answer is judged, and only a right one pays the
// hand-in, moves the conversation on and grants the reward.
Reply Answer(Call& call) {
    const std::int64_t designer = call.Int("designer_id");
    json::object& theatre = Theatre(call);
    json::object* conversation = rows::Find(theatre["user_conv_data"].as_array(), "designer_id", designer);
    // Once a conversation has moved past its last chat there is no row for it, so a finished
    // designer is answered like an unknown one.
    const json::object* chat =
        conversation != nullptr ? ChatAt(call, designer, Number(*conversation, "conv_prog_id")) : nullptr;
    if (chat == nullptr) {
        return Reply{kBadRequest, "designer_id"};
    }
    json::object& user = call.Player().Record();
    const json::array& setting = call.game.settings.theatreSettingRows;
    // Without a setting row the limit is 0, which even an unused count of 0 reaches, so no answer
    // gets through.
    const std::int64_t energy =
        setting.empty() ? 0 : Number(setting.back().as_object(), "conversation_max_cnt");
    // The count is of steps already used: with a limit of 5, counts 0 to 4 pass and 5 is refused,
    // which makes five answers.
    if (Number(user, "daily_chat_cnt") >= energy) {
        return Fail(kNotEnough);
    }
    if (!MissionMet(call, theatre, *chat)) {
        return Fail(kNotEnough);
    }
    // Counted before the answer is compared; placed further down, wrong guesses would be free.
    user["daily_chat_cnt"] = Number(user, "daily_chat_cnt") + 1;
    if (call.Int("ans") != Number(*chat, "ans_pick")) {
        return Fail(kReplayConversation);
    }
    if (Number(*chat, "mission_type") == 2) {
        // The result is not checked because MissionMet has just found the same bill covered and
        // nothing has been spent since.
        purse::PayBill(call.Player(), HandInBill(DetailsOf(call, Number(*chat, "id"))));
    }
    const std::int64_t next = Number(*conversation, "conv_prog_id") + 1;
    (*conversation)["conv_prog_id"] = next;
    // Must follow the step forward, so that the next chat's missions have their records both in
    // the reply below and when that chat is answered. The variable chat still points at the chat
    // just answered, whose reward is the one granted.
    OpenMissions(call, theatre, ChatAt(call, designer, next));
    return Ok(json::object{{"user_mission_prog_data", theatre["mission_prog_data"]},
                           {"reward_data", ChatReward(call, Number(*chat, "reward_id"))}});
}

void AddPostTheatre(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/theatre",
                .body = {{"designer_id", Json::Int}, {"ans", Json::Int}},
                .about = "{user_mission_prog_data, reward_data: {coin amount, item_reward total}}: "
                         "the answer to the chat at which the designer's conversation stands; "
                         "its ans_pick moves the conversation on and grants the chat's reward, any "
                         "other answer is to be replayed (57002); both use one conversation step "
                         "(daily_chat_cnt); 57004 without energy or with the chat's mission open "
                         "(a hand-in takes its wears and items)"},
               Answer);
}

void AddPostTheatreGarden(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/theatre/garden",
                .body = {{"dig_id", Json::Int}},
                .about = "{user_garden_data, user_dig_data, reward_data: the dug item with its new "
                         "total {item_id, cnt, user_id}}: a garden cell (1 to 32) dug with a "
                         "shovel; the prize's cell replants the garden (user_dig_data empty)"},
               [](Call& call) {
                   const std::int64_t cell = call.Int("dig_id");
                   if (cell < 1 || cell > kGardenCells) {
                       return Reply{kBadRequest, "dig_id"};
                   }
                   json::object& theatre = Theatre(call);
                   json::object& shovels = theatre["shovel_data"].as_object();
                   // This and the checks below come before any change, so a refused dig costs no
                   // shovel.
                   if (Number(shovels, "cnt") <= 0) {
                       return Fail(kNoShovel);
                   }
                   json::array& dug = theatre["dig_history"].as_array();
                   if (rows::Find(dug, "digging_part_id", cell) != nullptr) {
                       return Fail(kDugAlready);
                   }
                   const json::object& garden = theatre["garden_data"].as_object();
                   // Must be settled before Replant, which writes a new winning position into this
                   // same garden.
                   const bool won = Number(garden, "winning_position_id") == cell;
                   const std::vector<std::int64_t> items =
                       TicketItems(call, won ? Number(garden, "winning_reward_ticket") : GardenTicket(call, 2));
                   // Keeps the remainder below from dividing by zero, and does so before the
                   // shovel is used up.
                   if (items.empty()) {
                       return Fail(kNotEnough);
                   }
                   shovels["cnt"] = Number(shovels, "cnt") - 1;
                   // The number of cells dug so far picks the item, going round the list: with 3
                   // items and 4 cells dug, 4 % 3 = 1 gives the second. It has to be read before
                   // Replant empties the history.
                   const std::int64_t item = items[dug.size() % items.size()];
                   if (won) {
                       Replant(theatre);
                   } else {
                       // Only a common pick is recorded. The prize's cell belongs to a garden that
                       // no longer exists, so it must not be marked in the new one.
                       dug.push_back(json::object{{"digging_part_id", cell}});
                   }
                   return Ok(json::object{{"user_garden_data", theatre["garden_data"]},
                                          {"user_dig_data", theatre["dig_history"]},
                                          {"reward_data", purse::AddItem(call.Player(), item, 1)}});
               });
}

void AddPutTheatreGarden(RouteRegistry& routes) {
    routes.Add({.method = "PUT",
                .path = "/v1/theatre/garden",
                .about = "{user_garden_data, user_sapphire_data}: the garden reset for the theatre "
                         "setting's garden_reset_cost sapphires: the prize moves and every cell "
                         "is closed again"},
               [](Call& call) {
                   // A reference to the live record, so the balances put in the reply are those
                   // after the payment although it is taken beforehand.
                   json::object& user = call.Player().Record();
                   // Paid first, so a player short of sapphires keeps the garden and its dug cells
                   // as they were.
                   if (!purse::PaySapphires(call.Player(), GardenResetCost(call))) {
                       return Fail(kNotEnough);
                   }
                   json::object& theatre = Theatre(call);
                   Replant(theatre);
                   return Ok(json::object{
                       {"user_garden_data", theatre["garden_data"]},
                       {"user_sapphire_data", json::object{{"free_sapphire", user["free_sapphire"]},
                                                           {"inapp_sapphire", user["inapp_sapphire"]}}}});
               });
}

void AddPostTheatreShovel(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/theatre/shovel",
                .body = {{"recharge_type", Json::Int}, {"cnt", Json::Int}},
                .about = "{shovel_data, free_sapphire, inapp_sapphire}: shovels bought with "
                         "in-app (0) or free (1) sapphires, 10 each, or one with a ticket 22008 (2)"},
               [](Call& call) {
                   const std::int64_t kind = call.Int("recharge_type");
                   const std::int64_t count = call.Int("cnt");
                   // A ticket buys exactly one shovel, so any other cnt with kind 2 is refused
                   // here; otherwise one ticket would be taken while cnt shovels were added below.
                   if (count <= 0 || (kind == 2 && count != 1)) {
                       return Reply{kBadRequest, "cnt"};
                   }
                   Account& player = call.Player();
                   if (kind == 0 || kind == 1) {
                       // The client chooses the pool, and just that one is named to purse::Pay: 3
                       // shovels ask for 30 sapphires from it.
                       const char* pool = kind == 0 ? "inapp_sapphire" : "free_sapphire";
                       if (!purse::Pay(player, pool, kShovelCost * count)) {
                           return Fail(kNotEnough);
                       }
                   } else if (kind == 2) {
                       if (!purse::TakeItem(player, kShovelTicket, 1)) {
                           return Fail(kNotEnough);
                       }
                   } else {
                       // An unknown kind ends here with nothing paid, before the shovels are
                       // added.
                       return Reply{kBadRequest, "recharge_type"};
                   }
                   // Reached only after a successful payment of either sort; both sapphire pools
                   // go into the reply, even when a ticket was used.
                   json::object& shovels = Theatre(call)["shovel_data"].as_object();
                   shovels["cnt"] = Number(shovels, "cnt") + count;
                   json::object& user = player.Record();
                   return Ok(json::object{{"shovel_data", shovels},
                                          {"free_sapphire", user["free_sapphire"]},
                                          {"inapp_sapphire", user["inapp_sapphire"]}});
               });
}

void AddPostTheatreSewing(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/theatre/sewing",
                .body = {{"sewing_id", Json::Int}},
                .about = "{reward_data: the wear made, as its owned record}: wear 10000 + "
                         "sewing_id of two 22001 and one 22002 (exchange.h)"},
               exchange::TheatreSewing);
}

}  // namespace

// The one function here with a name visible outside this source; the route functions above are
// local to it and take effect only by being called from this list.
void AddTheatreRoutes(RouteRegistry& routes) {
    AddPostSoulExchange(routes);
    AddPostDesireExchange(routes);
    AddPostSecretLabPotion(routes);
    AddPostSecretLabMaterial(routes);
    AddGetTheatre(routes);
    AddPostTheatre(routes);
    AddPostTheatreGarden(routes);
    AddPutTheatreGarden(routes);
    AddPostTheatreShovel(routes);
    AddPostTheatreSewing(routes);
}

}  // namespace devserver
