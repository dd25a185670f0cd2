// The fashion week: the season, the player's entry with its submitted look, votes between two
// other players' looks, rankings, season rewards, the next season's pre-registration and the
// fashion-week event.
//
// The season runs from the content's start and ends with the stand-in's week, dated as it is
// served (it is the same for every player); the player's entry is the row of the user table "user_fashion_week", which the
// login also reads.

#include <iterator>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/routes.h"
#include "devserver/season_dates.h"

namespace devserver {
namespace {

using namespace feature;
using rows::Number;
using rows::TextOnly;

// Season() sends both numbers to the client and the vote handler applies the same constants, so
// what is shown and what is enforced cannot drift apart. The limit is compared with daily_vote_cnt
// before a vote counts: with 9 spent a vote passes, with 10 it is refused.
constexpr int kVoteLimit = 10;
constexpr int kDelaySeconds = 600;
// Codes that handlers here hand to Fail: 15003 for a vote over the limit, 15004 for changing the
// look of an entry not joined, 15005 for opening the gift box on a short gauge.
constexpr int kNoVotesLeft = 15003;
constexpr int kNotJoined = 15004;
constexpr int kGaugeShort = 15005;
// The price of one gift box in evaluate_coin, which rises by one with each vote cast.
constexpr std::int64_t kGiftGauge = 10;
// The gift box's reward row (content's reward table).
constexpr std::int64_t kGiftBoxReward = 9102;

// The one sample season, running since the content's start and ending with the stand-in's week.
json::object Season(const std::string& now) {
    // Used twice below, as the date shown and as the start from which the end is worked out, so
    // the two have to stay one constant.
    constexpr const char* kStart = "2024-01-01 00:00:00";
    // The result is dereferenced at once, so the name has to be one that SeasonKindOf knows.
    const SeasonKind week = *SeasonKindOf("fashion_week_season.json");
    return json::object{{"season", 1},
                        {"start_date", kStart},
                        {"end_date", RunningSeasonEnd(week, kStart, "2099-12-31 00:00:00", now)},
                        {"vote_limit", kVoteLimit},
                        {"delay_seconds", kDelaySeconds}};
}

// Gives the calling player's row by reference, so a handler that assigns to a field of the result
// changes the stored entry. The row is made on first use, which means that even the GET routes can
// write: a player who only looks at the season gets a row with involved_yn "N".
json::object& Entry(Call& call) {
    json::array& table = call.Player().Table("user_fashion_week");
    if (table.empty() || !table[0].is_object()) {
        // Only index 0 is ever read, so whatever stands there without being an object is dropped
        // first and the new row is sure to land at that index.
        table.clear();
        table.push_back(json::object{{"id", 1},
                                     {"user_id", call.Player().Id()},
                                     {"collected_vote", 0},
                                     {"percentile", 0},
                                     {"ranking", 0},
                                     {"vote_refill_remain", 0},
                                     {"daily_vote_cnt", 0},
                                     {"season_vote_cnt", 0},
                                     {"involved_yn", "N"},
                                     {"reward_yn", "N"},
                                     {"last_vote_time", ""},
                                     // A buff never switched on ended at the smallest date, as
                                     // the game server writes an unset date-time.
                                     {"event_buff_end_time", "0001-01-01 00:00:00"}});
    }
    return table[0].as_object();
}

// The sample entries of other players of our own that fill the vote pairs and the ranking: each
// with its look of the content's sample wears.
struct SampleEntry {
    // Text such as "fwbot-1", sent under "id" in the bot rows.
    const char* id;
    const char* nickname;
    std::int64_t votes;
    const char* country;
    // Wear ids for the two places in which the samples differ; 0 leaves the place empty, as the
    // last sample's bottom does.
    std::int64_t top;
    std::int64_t bottom;
};
// The order carries meaning. VotingPair takes neighbours, so the first two rows meet and the last
// two meet, and the season history takes the rank from the position, which is why the rows stand
// in falling order of votes (320, 280, 150, 90).
constexpr SampleEntry kSampleEntries[] = {{"fwbot-1", "Aria", 320, "KR", 501, 502},
                                          {"fwbot-2", "Bella", 280, "FR", 504, 502},
                                          {"fwbot-3", "Chloe", 150, "KR", 601, 502},
                                          {"fwbot-4", "Dana", 90, "FR", 501, 0}};

// Starts from every wear key at 0 and then fills four of them, so the look has the full set of
// keys even where nothing is worn. Hair and shoes are the same for all the samples.
json::object SampleLook(const SampleEntry& entry) {
    json::object look;
    for (const char* key : kWearKeys) {
        look[key] = 0;
    }
    look["hair"] = 503;
    look["top"] = entry.top;
    look["bottom"] = entry.bottom;
    look["shoes"] = 702;
    return look;
}

// A sample entry as a vote pair or the ranking carries it: its id in place of a user id.
json::object SampleBot(const SampleEntry& entry, bool withCountry) {
    json::object bot{{"id", entry.id}, {"nickname", entry.nickname}, {"collected_vote", entry.votes}};
    if (withCountry) {
        bot["profile_country_code"] = entry.country;
    }
    // The wear keys go straight into the row beside the id and nickname, not into an object of
    // their own.
    for (const auto& [key, value] : SampleLook(entry)) {
        bot[key] = value;
    }
    return bot;
}

// The next pair to vote on: the sample entries in turn, two by two.
json::array VotingPair(std::int64_t votesCast) {
    const std::size_t count = std::size(kSampleEntries);
    // Two entries are used up per vote, wrapping at the end of the table. With four samples, 0
    // votes start at index 0, 1 vote at 2, and 2 votes give 4 % 4 = 0, the first pair again.
    const std::size_t first = static_cast<std::size_t>(votesCast * 2) % count;
    json::array pair;
    for (std::size_t i = 0; i < 2; ++i) {
        // The second modulo keeps the partner's index inside the table should the number of
        // samples become odd: with five, a start at 4 pairs index 4 with index 0.
        pair.push_back(json::object{{"bot_data", SampleBot(kSampleEntries[(first + i) % count], true)}});
    }
    return pair;
}

// Gives a copy of the look stored under `name`, or one with every wear key at 0 when none is
// stored. Callers can therefore loop over the result without a check, and the zero look is not
// written to the account.
json::object LookOf(Account& account, std::string_view name) {
    const json::value& look = account.Value(name);
    if (look.is_object()) {
        return look.as_object();
    }
    json::object empty;
    for (const char* key : kWearKeys) {
        empty[key] = 0;
    }
    return empty;
}

}  // namespace

namespace {

// Each function of this kind registers one route: the description first, then a handler that
// captures nothing and reaches the player, the store and the settings through the Call it is
// given.
void AddGetFashionWeek(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/fashion_week",
                .about = "{season_data, fashion_week_data, user_wear_data}: the season, the "
                         "player's entry and submitted look"},
               [](Call& call) {
                   // The dates are worked out again for each request from call.Now(), and the look
                   // falls back to all zeros for a player who has submitted none.
                   return Ok(json::object{{"season_data", Season(call.Now())},
                                          {"fashion_week_data", Entry(call)},
                                          {"user_wear_data", LookOf(call.Player(), "fashion_week_look")}});
               });
}

void AddPostFashionWeekRegist(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/fashion_week/regist",
                .body = {{"skin", Json::Int}},
                .optional = OutfitKeys(),
                .about = "{fashion_week_data}: the player joins the season with the worn look"},
               [](Call& call) {
                   // Kept as a reference, so that the flag set below reaches the stored row; the
                   // reply then carries the row as it stands after joining.
                   json::object& entry = Entry(call);
                   // Joining again replaces the look submitted before, while the votes already
                   // collected stay.
                   call.Player().Value("fashion_week_look") = OutfitOf(call.body);
                   // This flag is what lets mode 0 of the style route through and what puts the
                   // player in the top ranking's list.
                   entry["involved_yn"] = "Y";
                   return Ok(json::object{{"fashion_week_data", entry}});
               });
}

void AddPostFashionWeekStyle(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/fashion_week/style",
                .body = {{"skin", Json::Int}, {"mode", Json::Int}},
                .optional = OutfitKeys(),
                .about = "{mode, user_wear_data}: the submitted look changes (mode 0), or the "
                         "next season's is registered (mode 2)"},
               [](Call& call) {
                   const std::int64_t mode = call.Int("mode");
                   // Anything but 0 and 2 is turned away before the account is touched; mode 1 is
                   // among the refused.
                   if (mode != 0 && mode != 2) {
                       return Reply{kBadRequest, "mode"};
                   }
                   // Only a change of the current look needs a joined entry. A player who sits
                   // this season out can still register for the next one with mode 2.
                   if (mode == 0 && TextOnly(Entry(call), "involved_yn") != "Y") {
                       return Fail(kNotJoined);
                   }
                   const json::object look = OutfitOf(call.body);
                   // The two looks are kept under separate names, so registering for the next
                   // season leaves the look being voted on as it is. The reserve route reads back
                   // the one stored by mode 2.
                   call.Player().Value(mode == 2 ? "fashion_week_reserve" : "fashion_week_look") =
                       look;
                   return Ok(json::object{{"mode", mode}, {"user_wear_data", look}});
               });
}

void AddGetFashionWeekMark(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/fashion_week/mark",
                .about = "{voting_list: [{bot_data: {id, nickname, collected_vote, "
                         "profile_country_code, wear keys}} x2]}: the next pair of entries"},
               [](Call& call) {
                   // The pair depends on nothing but the number of votes cast, so asking again
                   // without voting gives the same two entries. It is also the pair that the last
                   // vote's reply already carried.
                   return Ok(json::object{
                       {"voting_list", VotingPair(Number(Entry(call), "season_vote_cnt"))}});
               });
}

void AddPostFashionWeekMark(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/fashion_week/mark",
                .body = {{"vote_taker_id", Json::String}, {"vote_non_taker_id", Json::String}},
                .about = "{daily_vote_cnt, season_vote_cnt, voting_list, reward_data?}: a vote "
                         "for the taker's look; every fifth vote of the season carries coins "
                         "(reward_data, new totals); the gift gauge rises by one"},
               [](Call& call) {
                   json::object& entry = Entry(call);
                   const std::int64_t spent = Number(entry, "daily_vote_cnt");
                   // Checked before anything is written, so a refused vote leaves the counts, the
                   // gauge and the taker unchanged.
                   if (spent >= kVoteLimit) {
                       return Fail(kNoVotesLeft);
                   }
                   // The first vote of a fresh daily count sets the refill wait; later votes leave
                   // the value alone.
                   if (spent == 0) {
                       entry["vote_refill_remain"] = kDelaySeconds;
                   }
                   // The number of this vote, counting itself. It picks the next pair and decides
                   // on the coins below, so both follow the season's count and not the daily one.
                   const std::int64_t cast = Number(entry, "season_vote_cnt") + 1;
                   entry["daily_vote_cnt"] = spent + 1;
                   entry["season_vote_cnt"] = cast;
                   entry["last_vote_time"] = call.Now();
                   json::object& user = call.Player().Record();
                   // The gauge lives in the player's record and not in the fashion week row. It is
                   // a separate count from the votes because the gift box spends it.
                   user["evaluate_coin"] = Number(user, "evaluate_coin") + 1;
                   // A taker id that belongs to no account, as may be the case for a sample entry,
                   // credits nobody, but the vote still counts for the voter.
                   if (Account* taker = call.FindAccount(call.Text("vote_taker_id"))) {
                       json::array& table = taker->Table("user_fashion_week");
                       // The taker's row is looked up directly because Entry() serves the calling
                       // player only. A taker without a row is not given one.
                       if (!table.empty() && table[0].is_object()) {
                           json::object& theirs = table[0].as_object();
                           theirs["collected_vote"] = Number(theirs, "collected_vote") + 1;
                       }
                   }
                   json::object msg{{"daily_vote_cnt", entry["daily_vote_cnt"]},
                                    {"season_vote_cnt", cast},
                                    {"voting_list", VotingPair(cast)}};
                   // Votes 5, 10, 15 and so on pay 100 coins. For the others the reward_data key
                   // is left out altogether instead of being sent empty.
                   if (cast % 5 == 0) {
                       msg["reward_data"] =
                           json::object{{"coin", purse::Add(call.Player(), "coin", 100)}};
                   }
                   return Ok(std::move(msg));
               });
}

void AddGetFashionWeekTopRanking(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/fashion_week/top_ranking",
                .about = "{top_ranking_data: [{user_id, nickname, collected_vote, wear keys}], "
                         "bot_ranking_data: [{id, nickname, collected_vote, "
                         "profile_country_code, wear keys}], own_data: {season_data, "
                         "fashion_week_data, server_time}}: the entered players and the sample "
                         "entries"},
               [](Call& call) {
                   json::array players;
                   for (const std::string& id : call.game.store.UserIds()) {
                       Account* account = call.FindAccount(id);
                       // An id that leads to no account is passed over, so one such id does not
                       // fail the whole ranking.
                       if (account == nullptr) {
                           continue;
                       }
                       const json::array& table = account->Table("user_fashion_week");
                       // Other players' rows are only read here and none is made for them. The
                       // object check has to come before as_object(), and a player whose row was
                       // made by merely opening the page still has "N" and is left out.
                       if (table.empty() || !table[0].is_object() ||
                           TextOnly(table[0].as_object(), "involved_yn") != "Y") {
                           continue;
                       }
                       json::object row{{"user_id", id},
                                        {"nickname", TextOnly(account->Record(), "nickname")},
                                        {"collected_vote", Number(table[0].as_object(), "collected_vote")}};
                       // Flattened into the row as in SampleBot, so players and samples carry
                       // their wear keys in the same way.
                       for (const auto& [key, value] : LookOf(*account, "fashion_week_look")) {
                           row[key] = value;
                       }
                       players.push_back(std::move(row));
                   }
                   // The samples go out in a list of their own and are not ranked among the
                   // players.
                   json::array bots;
                   for (const SampleEntry& sample : kSampleEntries) {
                       bots.push_back(SampleBot(sample, true));
                   }
                   // A copy on purpose: it is moved into the reply below, and moving from the
                   // reference itself would empty the player's stored row.
                   json::object own = Entry(call);
                   return Ok(json::object{
                       {"top_ranking_data", std::move(players)},
                       {"bot_ranking_data", std::move(bots)},
                       {"own_data", json::object{{"season_data", Season(call.Now())},
                                                 {"fashion_week_data", std::move(own)},
                                                 {"server_time", call.Now()}}}});
               });
}

void AddPostFashionWeekCoinReward(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/fashion_week/coin_reward",
                .about = "{reward_id}: the vote gauge's gift box, for ten votes cast"},
               [](Call& call) {
                   json::object& user = call.Player().Record();
                   const std::int64_t gauge = Number(user, "evaluate_coin");
                   // Nothing is taken from a gauge that is too low: at 9 the call fails and the 9
                   // stay.
                   if (gauge < kGiftGauge) {
                       return Fail(kGaugeShort);
                   }
                   // Only the price of one box is taken, so votes beyond it count towards the
                   // next: a gauge of 13 leaves 3.
                   user["evaluate_coin"] = gauge - kGiftGauge;
                   return Ok(json::object{{"reward_id", kGiftBoxReward}});
               });
}

void AddGetFashionWeekSeasonHistory(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/fashion_week/season_history",
                .about = "{ranker_data: [{ranking, nickname, wear keys}]}: a past season's best "
                         "(season_id optional)"},
               [](Call&) {
                   json::array rankers;
                   // The rank is the position in kSampleEntries, sent as text: "1" for the first
                   // sample to "4" for the last.
                   int rank = 1;
                   for (const SampleEntry& sample : kSampleEntries) {
                       json::object row{{"ranking", std::to_string(rank++)},
                                        {"nickname", sample.nickname}};
                       for (const auto& [key, value] : SampleLook(sample)) {
                           row[key] = value;
                       }
                       rankers.push_back(std::move(row));
                   }
                   return Ok(json::object{{"ranker_data", std::move(rankers)}});
               });
}

void AddGetFashionWeekSeasonReward(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/fashion_week/season_reward",
                .about = "{season, user_percentile, ranking, reward_yn}: the player's season "
                         "result"},
               [](Call& call) {
                   json::object& entry = Entry(call);
                   // The season number is read from Season() so that it matches the one on the
                   // main page. For a player without a row, Entry() has just made one, and the
                   // answer is percentile 0, ranking 0 and reward_yn "N".
                   return Ok(json::object{{"season", Season(call.Now())["season"]},
                                          {"user_percentile", entry["percentile"]},
                                          {"ranking", entry["ranking"]},
                                          {"reward_yn", entry["reward_yn"]}});
               });
}

void AddPostFashionWeekSeasonReward(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/fashion_week/season_reward",
                .about = "{reward_data: []}: the season reward claimed"},
               [](Call& call) {
                   Entry(call)["reward_yn"] = "N";
                   return Ok(json::object{{"reward_data", json::array()}});
               });
}

void AddGetFashionWeekReserve(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/fashion_week/reserve",
                .about = "{reserve_data: {res_involved_yn, the 29 wear keys}}: the look "
                         "registered for the next season"},
               [](Call& call) {
                   const json::value& reserve = call.Player().Value("fashion_week_reserve");
                   // The flag and the look come from the same stored value, so they agree: "Y"
                   // goes with the registered look, "N" with the zero look from LookOf. The wear
                   // keys are in the reply in both cases.
                   json::object data{{"res_involved_yn", reserve.is_object() ? "Y" : "N"}};
                   for (const auto& entry : LookOf(call.Player(), "fashion_week_reserve")) {
                       data[entry.key()] = entry.value();
                   }
                   return Ok(json::object{{"reserve_data", std::move(data)}});
               });
}

// The event sets whose reward the player claimed: "fashion_week_event_claims", a list of
// {season_id, group_id}.
json::array& EventClaims(Account& player) {
    // Gives the stored list itself, made empty on first use, so a row pushed by the claim handler
    // is kept. Each row names its season, which lets old claims stay in the list without blocking
    // a later season.
    json::value& claims = player.Value("fashion_week_event_claims");
    if (!claims.is_array()) {
        claims = json::array();
    }
    return claims.as_array();
}

void AddGetFashionWeekEventReward(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/fashion_week/event/reward",
                .query = {{"season_id", Json::Int}},
                .about = "{season_id, user_set_reward_data: [{season_id, group_id}]}: the event "
                         "sets whose reward was claimed this season"},
               [](Call& call) {
                   const std::int64_t season = call.Int("season_id");
                   json::array claimed;
                   for (const json::value& row : EventClaims(call.Player())) {
                       // The stored list can hold several seasons, and only the one asked for is
                       // sent.
                       if (Number(row.as_object(), "season_id") == season) {
                           claimed.push_back(row);
                       }
                   }
                   return Ok(json::object{{"season_id", season}, {"user_set_reward_data", std::move(claimed)}});
               });
}

// The set reward row of a group (the last one of the sample's rows for it), or null.
const json::object* SetRewardRow(Call& call, std::int64_t group) {
    const json::object* found = nullptr;
    for (const json::value& row : call.game.settings.eventSetRewardRows) {
        if (Number(row.as_object(), "group_id") == group) {
            // The loop goes on after a match, so a later row replaces an earlier one. The pointer
            // leads into the settings' own rows and is good only as long as those stay unchanged;
            // it is null when the group has no row.
            found = &row.as_object();
        }
    }
    return found;
}

void AddPostFashionWeekEventReward(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/fashion_week/event/reward",
                .body = {{"group_id", Json::Int}},
                .about = "{group_id, reward_data}: a set's reward claimed once a season, paid from "
                         "its reward row; 47001 when claimed already, 47002 for a group without one"},
               [](Call& call) {
                   const std::int64_t group = call.Int("group_id");
                   const json::object* row = SetRewardRow(call, group);
                   // Has to come before the claim check, since the season is not sent by the
                   // client but read from this row.
                   if (row == nullptr) {
                       return Fail(47002);
                   }
                   const std::int64_t season = Number(*row, "season_id");
                   json::array& claims = EventClaims(call.Player());
                   for (const json::value& claim : claims) {
                       // Both ids have to match. Group 3 claimed in season 1 does not stop group 3
                       // in season 2, nor group 4 in season 1.
                       if (Number(claim.as_object(), "season_id") == season &&
                           Number(claim.as_object(), "group_id") == group) {
                           return Fail(47001);
                       }
                   }
                   json::object reward;
                   // When reward_id leads to no reward row, nothing is paid, reward_data stays an
                   // empty object, and the claim is recorded all the same.
                   if (const json::object* pay = rows::Find(call.game.settings.rewardRows, "id", Number(*row, "reward_id"))) {
                       feature::PayRewardRow(call.Player(), *pay, reward);
                   }
                   // This row is what makes a second request for the same set end in 47001.
                   claims.push_back(json::object{{"season_id", season}, {"group_id", group}});
                   return Ok(json::object{{"group_id", group}, {"reward_data", std::move(reward)}});
               });
}

// A recipe's bill: its coin rows (1) summed, its items (2), its wears (3), one copy of each
// wear kept.
purse::Bill EventCraftBill(Call& call, std::int64_t group, std::int64_t wearId, bool& found) {
    // Adds up all the recipe rows for one wear of one group. `found` is only ever set to true
    // here, so the caller has to pass it in as false; it tells a recipe that costs nothing from a
    // wear without a recipe.
    purse::Bill bill;
    std::int64_t coins = 0;
    for (const json::value& value : call.game.settings.eventCraftRows) {
        const json::object& row = value.as_object();
        if (Number(row, "group_id") != group || Number(row, "target_wear_id") != wearId) {
            continue;
        }
        found = true;
        const std::int64_t type = Number(row, "material_type");
        const std::int64_t count = Number(row, "required_cnt");
        if (type == 1) {
            // Coin rows are gathered into a single sum, so rows of 300 and 200 become one charge
            // of 500 and the purse is checked against the whole.
            coins += count;
        } else if (type == 2) {
            // Items keep one line per row. Any type other than 1 or 2 falls to the wear branch
            // below.
            bill.items.emplace_back(Number(row, "material_type_id"), count);
        } else {
            bill.wears.push_back({Number(row, "material_type_id"), count, 1});
        }
    }
    // A recipe without coins adds no currency line to the bill.
    if (coins > 0) {
        bill.currencies.emplace_back("coin", coins);
    }
    return bill;
}

void AddPostFashionWeekEventCraft(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/fashion_week/event/craft",
                .body = {{"group_id", Json::Int}, {"target_wear_id", Json::Int}},
                .about = "{group_id, wear_reward: {wear_id, id}}: the set's wear made from its "
                         "recipe, paid from the purse (a wear not in the sample's recipes is made "
                         "free); 9001 when the materials or coins do not reach"},
               [](Call& call) {
                   const std::int64_t wearId = call.Int("target_wear_id");
                   bool found = false;
                   const purse::Bill bill = EventCraftBill(call, call.Int("group_id"), wearId, found);
                   // A wear without a recipe skips the payment, as && does not call PayBill then.
                   // Paying comes before the wear is added, so a bill that is refused gives
                   // nothing.
                   if (found && !purse::PayBill(call.Player(), bill)) {
                       return Fail(9001);
                   }
                   // The row returned has its own "id", which names the owned row and differs from
                   // wear_id, the kind of wear. The reply needs both.
                   const json::object owned = purse::AddWear(call.Player(), wearId, 1);
                   return Ok(json::object{
                       {"group_id", call.Int("group_id")},
                       {"wear_reward", json::object{{"wear_id", wearId}, {"id", owned.at("id")}}}});
               });
}

}  // namespace

// The one function here visible outside the file. A route function that is not called from this
// list compiles but registers nothing; GET and POST on the same path are separate entries.
void AddFashionWeekRoutes(RouteRegistry& routes) {
    AddGetFashionWeek(routes);
    AddPostFashionWeekRegist(routes);
    AddPostFashionWeekStyle(routes);
    AddGetFashionWeekMark(routes);
    AddPostFashionWeekMark(routes);
    AddGetFashionWeekTopRanking(routes);
    AddPostFashionWeekCoinReward(routes);
    AddGetFashionWeekSeasonHistory(routes);
    AddGetFashionWeekSeasonReward(routes);
    AddPostFashionWeekSeasonReward(routes);
    AddGetFashionWeekReserve(routes);
    AddGetFashionWeekEventReward(routes);
    AddPostFashionWeekEventReward(routes);
    AddPostFashionWeekEventCraft(routes);
}

}  // namespace devserver
