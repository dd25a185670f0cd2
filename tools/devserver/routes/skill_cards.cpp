// Skill cards (slots, combining, levelling, selling, equipping) and the temple girls' gifts.
//
// The cards are the user table "user_skill_card"; the equipped card and the storage step are the
// account record's "deployed_skill_card" and "card_slot_step", which the login reads. A gift takes
// its items from the player's items; the favour it gives is the client's to work out.

#include <algorithm>

#include <optional>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/routes.h"

namespace devserver {
namespace {

using namespace feature;
using rows::Number;
using rows::NumberOf;

constexpr std::int64_t kCardPrice = 50;
constexpr int kNoCard = 47001;
constexpr int kNotEnough = 47002;
constexpr int kNoGift = 47003;
constexpr int kTopStep = 47004;

// The cards named by a JSON array of ids, each held, or an empty list.
std::vector<std::int64_t> HeldCards(Call& call, const json::array& ids) {
    std::vector<std::int64_t> held;
    for (const json::value& id : ids) {
        if (rows::Find(call.Player().Table("user_skill_card"), "id", NumberOf(&id)) == nullptr) {
            return {};
        }
        held.push_back(NumberOf(&id));
    }
    return held;
}

void RemoveCards(Call& call, const std::vector<std::int64_t>& ids) {
    json::array& cards = call.Player().Table("user_skill_card");
    json::array kept;
    for (json::value& row : cards) {
        if (std::find(ids.begin(), ids.end(), Number(row.as_object(), "id")) == ids.end()) {
            kept.push_back(row);
        }
    }
    cards = std::move(kept);
}

// The grades of the sample's card kinds (tools/growth_content.py), and its price of a level-up:
// to level L of a grade-G card costs 50 x L x G coins.
std::int64_t GradeOf(std::int64_t kind) {
    switch (kind) {
        case 302: return 2;
        case 303: return 3;
        default: return 1;
    }
}

// A composition of `count` cards of `grade`: the cost of the first formula row of that grade and
// count, which is what the client takes off its coins; without the table, the sample's price of
// 200 x G x N coins. None when the table has no such row: no composition of that size exists.
std::optional<std::int64_t> CompositionCost(const json::array& formulas, std::int64_t grade,
                                            std::int64_t count) {
    if (formulas.empty()) {
        return 200 * grade * count;
    }
    for (const json::value& row : formulas) {
        const json::object* formula = row.if_object();
        if (formula != nullptr && Number(*formula, "grade") == grade &&
            Number(*formula, "require_cnt") == count) {
            return Number(*formula, "cost");
        }
    }
    return std::nullopt;
}

std::int64_t NextCardId(Call& call) {
    std::int64_t next = 7700001;
    for (const json::value& row : call.Player().Table("user_skill_card")) {
        next = std::max(next, Number(row.as_object(), "id") + 1);
    }
    return next;
}

// The likeability of the growth sample (tools/growth_content.py): the common gift (item 3000)
// gives 20, any other gift 100; levels 2 to 5 take 100, 200, 300 and 400 more; what passes level
// 5 is dropped, as the client drops it.
constexpr std::int64_t kCommonGift = 3000;
constexpr std::int64_t kLevelExp[] = {0, 0, 100, 200, 300, 400};
constexpr std::int64_t kTopLevel = 5;

std::int64_t GiftExp(std::int64_t item, std::int64_t count) {
    return count <= 0 ? 0 : (item == kCommonGift ? 20 : 100) * count;
}

void RaiseLikeability(Account& player, std::int64_t girlId, std::int64_t gain) {
    json::object* girl = rows::Find(player.Table("user_temple_girl"), "temple_girl_id", girlId);
    if (girl == nullptr) {
        return;
    }
    std::int64_t level = std::max<std::int64_t>(Number(*girl, "level"), 1);
    std::int64_t exp = Number(*girl, "current_exp");
    while (gain > 0 && level < kTopLevel) {
        const std::int64_t need = kLevelExp[level + 1];
        if (exp + gain < need) {
            exp += gain;
            break;
        }
        gain -= need - exp;
        exp = 0;
        ++level;
    }
    std::int64_t total = exp;
    for (std::int64_t l = 2; l <= level; ++l) {
        total += kLevelExp[l];
    }
    (*girl)["level"] = level;
    (*girl)["current_exp"] = exp;
    (*girl)["total_exp"] = total;
    (*girl)["target_exp"] = level < kTopLevel ? kLevelExp[level + 1] : 0;
}

}  // namespace

namespace {

void AddPostSkillSlot(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/skill/slot",
                .about = "{card_slot_step, slot_cnt, coin, free_sapphire, inapp_sapphire}: the "
                         "storage one step up (the account's card_slot_step, which the login "
                         "reads), for the cost of that step's row in its currency; 47004 at the "
                         "top step"},
               [](Call& call) {
                   json::object& user = call.Player().Record();
                   const std::int64_t step = Number(user, "card_slot_step") + 1;
                   const json::object* row =
                       rows::Find(call.game.settings.skillCardSlotRows, "step", step);
                   if (row == nullptr) {
                       return Fail(kTopStep);
                   }
                   // cost_type 2 is coins; the client pays 1, and any other value it cannot
                   // read, from one sapphire pool, the free one first.
                   const std::int64_t cost = Number(*row, "cost");
                   const bool paid = Number(*row, "cost_type") == 2
                                         ? purse::Pay(call.Player(), "coin", cost)
                                         : purse::PaySapphires(call.Player(), cost);
                   if (!paid) {
                       return Fail(kNotEnough);
                   }
                   user["card_slot_step"] = step;
                   return Ok(json::object{{"card_slot_step", step},
                                          {"slot_cnt", Number(*row, "slot_cnt")},
                                          {"coin", user["coin"]},
                                          {"free_sapphire", user["free_sapphire"]},
                                          {"inapp_sapphire", user["inapp_sapphire"]}});
               });
}

void AddPostSkillCombine(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/skill/combine",
                .body = {{"combine_card_list", Json::Array}, {"combine_grade", Json::Int}},
                .about = "{result, card_result}: the held cards listed become one card of the "
                         "next grade, for the cost of the formula row of their grade and count"},
               [](Call& call) {
                   const std::vector<std::int64_t> ids =
                       HeldCards(call, call.body.at("combine_card_list").as_array());
                   if (ids.empty()) {
                       return Fail(kNoCard);
                   }
                   const std::int64_t grade = call.Int("combine_grade");
                   const std::optional<std::int64_t> cost =
                       CompositionCost(call.game.settings.skillCardFormulaRows, grade,
                                       static_cast<std::int64_t>(ids.size()));
                   if (!cost) {
                       return Fail(kNoCard);
                   }
                   if (!purse::Pay(call.Player(), "coin", *cost)) {
                       return Fail(kNotEnough);
                   }
                   RemoveCards(call, ids);
                   json::object card{{"id", NextCardId(call)},
                                     {"user_id", call.Player().Id()},
                                     {"card_id", 300 + call.Int("combine_grade") + 1},
                                     {"level", 1}};
                   call.Player().Table("user_skill_card").push_back(card);
                   return Ok(json::object{{"result", "S"}, {"card_result", card}});
               });
}

void AddPostSkillLevelUp(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/skill/level_up",
                .body = {{"target_card_id", Json::Int}},
                .optional = {{"exp_card_id", Json::Array}},
                .about = "{target_card_id, level}: the card one level up, the material cards "
                         "used up, for 50 coins a level and grade"},
               [](Call& call) {
                   json::object* card = rows::Find(call.Player().Table("user_skill_card"), "id",
                                                   call.Int("target_card_id"));
                   if (card == nullptr) {
                       return Fail(kNoCard);
                   }
                   const std::int64_t level = Number(*card, "level") + 1;
                   const std::int64_t target = call.Int("target_card_id");
                   std::vector<std::int64_t> ids;
                   if (const json::value* materials = call.body.if_contains("exp_card_id")) {
                       ids = HeldCards(call, materials->as_array());
                       if (ids.empty() || std::find(ids.begin(), ids.end(), target) != ids.end()) {
                           return Fail(kNoCard);
                       }
                   }
                   if (!purse::Pay(call.Player(), "coin", 50 * level * GradeOf(Number(*card, "card_id")))) {
                       return Fail(kNotEnough);
                   }
                   (*card)["level"] = level;
                   RemoveCards(call, ids);
                   return Ok(json::object{{"target_card_id", target}, {"level", level}});
               });
}

void AddPostSkillSell(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/skill/sell",
                .body = {{"sell_target_list", Json::Array}},
                .about = "{coin}: the held cards listed sold, 50 coins each"},
               [](Call& call) {
                   const std::vector<std::int64_t> ids =
                       HeldCards(call, call.body.at("sell_target_list").as_array());
                   if (ids.empty()) {
                       return Fail(kNoCard);
                   }
                   RemoveCards(call, ids);
                   const std::int64_t coins = kCardPrice * static_cast<std::int64_t>(ids.size());
                   purse::Add(call.Player(), "coin", coins);
                   return Ok(json::object{{"coin", coins}});
               });
}

void AddPostSkillDeploy(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/skill/deploy",
                .body = {{"user_card_id", Json::Int}},
                .about = "{user_card_id, deploy_yn}: the card equipped, or with 0 the equipped "
                         "one taken off; 47001 for a card the player does not hold"},
               [](Call& call) {
                   const std::int64_t id = call.Int("user_card_id");
                   if (id != 0 && rows::Find(call.Player().Table("user_skill_card"), "id", id) == nullptr) {
                       return Fail(kNoCard);
                   }
                   // The account record's key, so that the next login equips the same card.
                   call.Player().Record()["deployed_skill_card"] = id;
                   return Ok(json::object{{"user_card_id", id}, {"deploy_yn", id == 0 ? "N" : "Y"}});
               });
}

void AddPostTemplePresent(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/temple/present",
                .body = {{"temple_girl_id", Json::Int},
                         {"sp_item_id", Json::Int},
                         {"sp_item_cnt", Json::Int},
                         {"nor_item_id", Json::Int},
                         {"nor_item_cnt", Json::Int}},
                .about = "{temple_girl_id, items: [the gift items after the gift]}: the items "
                         "given to the girl, her likeability raised by them"},
               [](Call& call) {
                   json::array after;
                   for (const char* kind : {"sp_item", "nor_item"}) {
                       const std::int64_t count = call.Int(std::string(kind) + "_cnt");
                       if (count <= 0) {
                           continue;
                       }
                       std::optional<json::object> item = purse::TakeItem(
                           call.Player(), call.Int(std::string(kind) + "_id"), count);
                       if (!item) {
                           return Fail(kNoGift);
                       }
                       after.push_back(std::move(*item));
                   }
                   if (after.empty()) {
                       return Fail(kNoGift);
                   }
                   RaiseLikeability(call.Player(), call.Int("temple_girl_id"),
                                    GiftExp(call.Int("nor_item_id"), call.Int("nor_item_cnt")) +
                                        GiftExp(call.Int("sp_item_id"), call.Int("sp_item_cnt")));
                   feature::CompleteTutorial(call.Player(), feature::kFriendNoteTutorial);
                   return Ok(json::object{{"temple_girl_id", call.Int("temple_girl_id")},
                                          {"items", std::move(after)}});
               });
}

void AddGetTemple(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/temple",
                .query = {{"session", Json::String}},
                .about = "{user_temple_girl: the player's temple girls}"},
               [](Call& call) {
                   return Ok(json::object{
                       {"user_temple_girl", call.Player().Table("user_temple_girl")}});
               });
}

}  // namespace

void AddSkillCardRoutes(RouteRegistry& routes) {
    AddPostSkillSlot(routes);
    AddPostSkillCombine(routes);
    AddPostSkillLevelUp(routes);
    AddPostSkillSell(routes);
    AddPostSkillDeploy(routes);
    AddPostTemplePresent(routes);
    AddGetTemple(routes);
}

}  // namespace devserver
