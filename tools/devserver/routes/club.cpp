// Clubs: the clubs themselves are shared by every player (the store's shared value "clubs"), a
// player's membership is the user table "user_club_member" (and "user_club_leaver" after
// leaving), so the login's user tables carry them. The raid, the club journey, the rankings, the
// stamp tour and club craft are answered from simple, deterministic rules of the stand-in's own.

#include <algorithm>
#include <optional>

#include "devserver/routes/exchange.h"
#include "devserver/routes/feature_state.h"
#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {

using feature::OutfitKeys;
using rows::Number;
using rows::NumberOf;
using rows::TextOnly;

// The stand-in's club error codes; 35004 is the client's "the member list changed meanwhile".
enum ClubCode : int {
    kNoClub = 35001,
    kInAClub = 35002,
    kNameTaken = 35003,
    kMemberChanged = 35004,
    kNotAllowed = 35005,
    // Answers a request that would repeat something: a second care or reward, a second join
    // request, a like already given or not there to take back, and a craft gift past what the
    // development needs.
    kAlreadyDone = 35006,
    kNoClubCraft = 35007,
    kNotAMember = 35008,
    // Shared by two refills that have run out: the raid try that was already bought and the stage
    // plays whose charge is gone.
    kNoCharge = 35009,
    kNotEnoughSapphire = 35010,
    kNoTry = 35011,
    // Means too few plays for the request, so it answers a single play with none left as well as
    // an auto play that asks for more than remain.
    kNoPlay = 35012,
    kStageClosed = 35013,
    kNoRank = 35014,
    kNotEnoughWear = 35015,
};

// A rank is stored twice, in the club's member entry and in the account's user_club_member row,
// and the two have to change together. Lower numbers rank higher, which lets ChangeRank test the
// range 1 to 3. The value 4 marks a join request, which is no membership, and MemberChange uses 0
// for a player without an entry.
constexpr int kMemberMaster = 1;
constexpr int kMemberSub = 2;
constexpr int kMemberNormal = 3;
constexpr int kMemberWaiting = 4;
constexpr int kTrialPrice = 500;
// A new member starts with this many stage plays, and a refill sets the count back to it instead
// of adding to what is left.
constexpr int kStagePlays = 5;
// A club stage's rival scores this; two worn wears match it.
constexpr int kClubStageRival = 200;
// The number of refills a new membership record holds; a refill takes one away.
constexpr int kStageRecharges = 1;
// A player who leaves waits this long before joining another club, unless the rules row says.
constexpr std::int64_t kPenaltySeconds = 86400;

template <class... Lists>
std::vector<Key> Joined(std::vector<Key> first, const Lists&... rest) {
    (first.insert(first.end(), rest.begin(), rest.end()), ...);
    return first;
}

// The clubs, read for one request and written back when it changes them.
class Clubs {
public:
    // Holds its own value for the length of one request: what a handler changes through it lasts
    // only if Save is called, so a handler that refuses can simply return. When the store has no
    // object yet, an empty one is made before seeding, because the other methods use the value
    // through as_object, which throws on another kind.
    explicit Clubs(Call& call) : call_(call), clubs_(call.game.store.SharedValue("clubs")) {
        if (!clubs_.is_object()) {
            clubs_ = json::object();
            SeedSamples();
        }
    }
    // Clubs are keyed by their id as decimal text, so club 12 is under "12". The pointer leads
    // into this object's own value. It dies with the Clubs and must not be kept across Create or
    // Remove, since a Boost.JSON object may move its elements when one is added or erased.
    json::object* Find(std::int64_t id) {
        json::value* club = clubs_.as_object().if_contains(std::to_string(id));
        return club != nullptr ? &club->as_object() : nullptr;
    }
    // The answer `answer` gives for the club `id`, or 35001 when there is no such club.
    template <class Answer>
    Reply Require(std::int64_t id, Answer answer) {
        // The callback runs only for a club that exists, so it can take the club by reference
        // without a null test. It is called before Require returns, which is why the handlers'
        // lambdas may capture their locals by reference.
        json::object* club = Find(id);
        return club != nullptr ? answer(*club) : Fail(kNoClub);
    }
    json::object& All() { return clubs_.as_object(); }
    // Builds the shape the rest of the code counts on: the lists exist from the start, so as_array
    // does not throw for a club that has nothing yet. The club goes into the value in memory, with
    // no members; the caller adds the master on both sides and calls Save.
    json::object& Create(json::object club_data) {
        json::value next = call_.game.store.SharedValue("next_club_id");
        const std::int64_t id = next.is_int64() ? next.get_int64() : 1;
        // The counter goes to the store at once, apart from the clubs, so a number handed out is
        // not given again even when the club itself is not saved. With next_club_id at 7 the new
        // club is "7" and the counter becomes 8; without a stored number the first club is 1.
        call_.game.store.SetSharedValue("next_club_id", id + 1);
        club_data["id"] = id;
        json::object& club = clubs_.as_object()[std::to_string(id)].emplace_object();
        club["club_data"] = std::move(club_data);
        club["members"] = json::array();
        club["club_hash_tag"] = json::array();
        club["board"] = json::array();
        club["emblems"] = json::array();
        club["stamp_tour"] = json::object();
        club["last_club_chat_time"] = "";
        return club;
    }
    // References to the club end here, so whoever needs its member list, as the delete route does
    // to clear the accounts' rows, must read it first.
    void Remove(std::int64_t id) { clubs_.as_object().erase(std::to_string(id)); }
    // Writes all the clubs back as one value. The accounts' rows and the raid state are reached
    // through the player and are not part of it, so a handler that changes nothing but those does
    // not call this.
    void Save() { call_.game.store.SetSharedValue("clubs", clubs_); }

private:
    // Two clubs of the sample players, so that the list has something to show: one anyone
    // joins, one that asks its master.
    void SeedSamples();

    Call& call_;
    json::value clubs_;
};

// as_object throws unless club_data is an object, so this is for clubs that came from Create. The
// reference points into the club's own storage, which may move when the club gains a new key; take
// it after calls that can add one, such as RollWeek or a first Journey.
json::object& DataOf(json::object& club) {
    return club["club_data"].as_object();
}

// A new club's details: every key of the client's club record.
json::object NewClubData(const std::string& name) {
    // member_cnt starts at 1 for the founder, who is added straight afterwards, so founding a club
    // needs no CountMembers. The club's id is not set here; Create adds it.
    json::object data{{"name", name}, {"level", 1}, {"member_cnt", 1}, {"club_notice", ""},
                      {"public_yn", "Y"}, {"join_type", 0}, {"country_id", ""},
                      {"max_chapter_id", 1}};
    // These begin at 0 because the record is sent whole to the client: a key left out here would
    // be missing there until something wrote it.
    for (const char* key :
         {"accumulated_exp", "club_mascot_id", "club_point", "current_exp", "emblem_id",
          "mood_level", "mood_point_cnt", "set_reward_id", "weekly_club_point",
          "weekly_activity_point", "weekly_total_activity_point", "weekly_activity_level",
          "prev_weekly_activity_point", "prev_week_ranking", "prev_week_member_cnt",
          "club_boss_reward_exp", "club_weekly_boss_reward_exp", "prev_week_boss_reward_level",
          "prev_day_boss_reward_point"}) {
        data[key] = 0;
    }
    return data;
}

// A number of the club rules row, or `fallback` when the tables give none.
std::int64_t ClubRule(Call& call, const char* key, std::int64_t fallback) {
    // Only the first row is read. An empty table, a first row that is not an object, or one
    // without the key gives the fallback, so the number at the call is the rule in that case. A
    // key that is present wins even with the value 0, which for a cost means free.
    const json::array& rows = call.game.settings.clubRuleRows;
    if (rows.empty() || !rows[0].is_object() || !rows[0].as_object().contains(key)) {
        return fallback;
    }
    return Number(rows[0].as_object(), key);
}

// A club record line of the board: `kind` "1" to "9", `value` what its text inserts.
void AddRecordLine(Call& call, json::object& club, const char* kind, const std::string& value) {
    // The id is the board's length before this line joins, plus one, so ids count 1, 2, 3 across
    // record lines and members' posts alike. A record line has msg_type 0, with its kind in msg
    // and the inserted name in type_value; a post has msg_type 1 and its text in msg.
    json::array& board = club["board"].as_array();
    board.push_back(json::object{{"type_value", value},
                                 {"id", static_cast<std::int64_t>(board.size()) + 1},
                                 {"msg_type", 0},
                                 {"club_id", Number(DataOf(club), "id")},
                                 {"created_date", call.Now()},
                                 {"msg", kind},
                                 {"user_id", ""},
                                 {"nickname", ""}});
}

// The Monday 00:00 that starts the week of `now`, as a date text: a week is Monday to Sunday
// on the stand-in's clock.
std::string WeekOf(const std::string& now) {
    // Counts whole days since 1970-01-01 and steps back to the Monday. Day 10 is Sunday
    // 1970-01-11: (10 + 4) % 7 is 0, (0 + 6) % 7 is 6 days back, so day 4, Monday 1970-01-05. A
    // Monday has weekday 1 and goes back (1 + 6) % 7, which is 0 days.
    const std::int64_t day = feature::SecondsOf(now) / 86400;
    const std::int64_t weekday = (day + 4) % 7;  // 1970-01-01 was a Thursday; 0 is Sunday
    return feature::TimeText((day - (weekday + 6) % 7) * 86400).substr(0, 10);
}

// On the first call of a new week the week's points become last week's, with the member count
// they were made with, and the new week starts from 0.
void RollWeek(Call& call, json::object& club) {
    // Has to run before weekly points are read or added, or points of a new week would join the
    // old week's sum. A second call in the same week does nothing, because the stored week then
    // equals the current one. The change is made in memory, so the caller saves it.
    const std::string week = WeekOf(call.Now());
    if (TextOnly(club, "week") == week) {
        return;
    }
    json::object& data = DataOf(club);
    // A club without a stored week has not been through the rollover yet: it is stamped with the
    // current week and keeps its points, as there is no earlier week to hand them to.
    if (!TextOnly(club, "week").empty()) {
        data["prev_weekly_activity_point"] = Number(data, "weekly_activity_point");
        data["prev_week_member_cnt"] = Number(data, "member_cnt");
        data["weekly_activity_point"] = 0;
        for (json::value& member : club["members"].as_array()) {
            member.as_object()["weekly_activity_point"] = 0;
        }
    }
    club["week"] = week;
}

// Exp towards the next level of the level table (level = id); the last row ends the climb.
void AddExp(Call& call, json::object& data, std::int64_t exp) {
    // accumulated_exp only collects, while current_exp is what was gained since the present level
    // and is spent at a step up. Say level 2 asks 100 and level 3 asks 300: a level 1 club with 80
    // that gains 50 has 130, pays 100 and ends at level 2 with 30. One large gain may climb
    // several levels.
    data["accumulated_exp"] = Number(data, "accumulated_exp") + exp;
    std::int64_t current = Number(data, "current_exp") + exp;
    std::int64_t level = Number(data, "level");
    for (;;) {
        const json::object* next =
            rows::Find(call.game.settings.clubLevelRows, "level", level + 1);
        const std::int64_t need = next != nullptr ? Number(*next, "required_exp") : 0;
        // No next row, a next row without a positive requirement, or too little exp ends the
        // climb. Without the middle test a row that asks for nothing would be passed for free.
        if (next == nullptr || need <= 0 || current < need) {
            break;
        }
        current -= need;
        ++level;
    }
    data["current_exp"] = current;
    data["level"] = level;
}

// Mood points towards the next mood level (club_mood_point of that level's row).
void AddMood(Call& call, json::object& data, std::int64_t points) {
    // The same climb as AddExp on the mood table, but without a running total: mood_point_cnt is
    // what remains after the levels paid for. At mood level 0 with 4 points, a gain of 3 against a
    // next level that asks 5 ends at level 1 with 2 left.
    std::int64_t count = Number(data, "mood_point_cnt") + points;
    std::int64_t level = Number(data, "mood_level");
    for (;;) {
        const json::object* next =
            rows::Find(call.game.settings.clubMoodRows, "club_mood_level", level + 1);
        const std::int64_t need = next != nullptr ? Number(*next, "club_mood_point") : 0;
        if (next == nullptr || need <= 0 || count < need) {
            break;
        }
        count -= need;
        ++level;
    }
    data["mood_point_cnt"] = count;
    data["mood_level"] = level;
}

// A member entry of a club: who, and their rank there.
json::object MemberEntry(Account& account, int member_type) {
    // The nickname is copied when the player joins, and the club's lists, its master line and its
    // board read this copy, so those need no account lookup but do not follow a change made to the
    // account's record.
    return json::object{{"user_id", account.Id()},
                        {"nickname", TextOnly(account.Record(), "nickname")},
                        {"member_type", member_type}};
}
std::int64_t IdOf(json::object& club) {
    return Number(DataOf(club), "id");
}

json::object MasterOf(json::object& club) {
    // Gives an empty object when nobody holds rank 1. Callers test empty() before adding it to a
    // list, so a club without a master adds no entry instead of a blank one.
    for (const json::value& member : club["members"].as_array()) {
        if (Number(member.as_object(), "member_type") == kMemberMaster) {
            return json::object{{"club_id", IdOf(club)},
                                {"nickname", TextOnly(member.as_object(), "nickname")}};
        }
    }
    return {};
}

json::object ClubAnswer(json::object& club) {
    // master_list is a list of one entry, or an empty list for a club without a master. The parts
    // are copied out of the club, so the answer does not depend on what happens to the club
    // afterwards.
    json::array masters;
    if (json::object master = MasterOf(club); !master.empty()) {
        masters.push_back(std::move(master));
    }
    return json::object{{"club_data", DataOf(club)},
                        {"master_list", std::move(masters)},
                        {"club_hash_tag", club["club_hash_tag"]},
                        {"last_club_chat_time", club["last_club_chat_time"]}};
}

// The player's membership record (not a join request), or null.
json::object* Membership(Account& player) {
    // Join requests sit in the same table, so the first row that is not one is the membership.
    // Code that adds a membership keeps it single by asking here first. The pointer leads into the
    // account's table and must not be used after rows were added, erased or cleared.
    for (json::value& row : player.Table("user_club_member")) {
        if (Number(row.as_object(), "member_type") != kMemberWaiting) {
            return &row.as_object();
        }
    }
    return nullptr;
}

// The account's side of a membership, the counterpart of MemberEntry in the club. Plays, raid
// points, the day's care and the reward flags are kept here, so leaving one club and joining
// another starts them over. reward_yn begins "N" and waits for a care, while daily_boss_reward_yn
// begins "Y" and can be taken at once.
json::object NewMemberRecord(std::int64_t club_id, int member_type) {
    return json::object{{"club_id", club_id},
                        {"contribution_point", 0},
                        {"daily_paid_care_cnt", 0},
                        {"member_type", member_type},
                        {"weekly_activity_point", 0},
                        {"total_activity_point", 0},
                        {"stage_play_cnt", kStagePlays},
                        {"stage_recharge_cnt", kStageRecharges},
                        {"club_boss_point", 0},
                        {"boss_point_ranking", 0},
                        {"daily_care_yn", "N"},
                        {"regist_exp_date", ""},
                        {"reward_yn", "N"},
                        {"stage_open_yn", "Y"},
                        {"daily_boss_reward_yn", "Y"},
                        {"boss_ranking_reward_yn", "N"}};
}

// A join request is found too, so a caller that needs a real member must also look at member_type.
// The pointer is into the members array: erasing an entry shifts the later ones, so it is not to
// be used after RemoveMember.
json::object* MemberOf(json::object& club, const std::string& user_id) {
    for (json::value& member : club["members"].as_array()) {
        if (TextOnly(member.as_object(), "user_id") == user_id) {
            return &member.as_object();
        }
    }
    return nullptr;
}

// Finding no such entry is fine and changes nothing. member_cnt is left as it is, so when a real
// member may have gone the caller follows with CountMembers. This is the club's half of a removal;
// ForgetClub is the account's.
void RemoveMember(json::object& club, const std::string& user_id) {
    json::array& members = club["members"].as_array();
    members.erase(std::remove_if(members.begin(), members.end(),
                                 [&](const json::value& member) {
                                     return TextOnly(member.as_object(), "user_id") == user_id;
                                 }),
                  members.end());
}

// Counts afresh instead of adding and subtracting, so the number cannot drift from the list after
// an accept, a removal or a leave. Requests are left out: three members and two requests give 3.
void CountMembers(json::object& club) {
    std::int64_t count = 0;
    for (const json::value& member : club["members"].as_array()) {
        count += Number(member.as_object(), "member_type") != kMemberWaiting ? 1 : 0;
    }
    DataOf(club)["member_cnt"] = count;
}

// Drops the account's records of the club (its membership or its request).
void ForgetClub(Account& account, std::int64_t club_id) {
    // Looks at the club id alone, so a membership and a request are dropped alike, while rows for
    // other clubs stay. Pointers that Membership gave out for this account are no longer good
    // afterwards.
    json::array& rows = account.Table("user_club_member");
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](const json::value& row) {
                                  return Number(row.as_object(), "club_id") == club_id;
                              }),
               rows.end());
}

json::array HashTags(std::int64_t club_id, const json::object& lists) {
    json::array tags;
    // The key of each list becomes the type of its tags: {"1": [4, 6], "2": [17]} gives three
    // tags, 4 and 6 with type 1 and 17 with type 2. A list that is missing or not an array is
    // passed over, so a body may send just one of them.
    for (const auto& [list, type] : {std::pair{"1", 1}, std::pair{"2", 2}}) {
        const json::value* ids = lists.if_contains(list);
        if (ids == nullptr || !ids->is_array()) {
            continue;
        }
        for (const json::value& id : ids->get_array()) {
            tags.push_back(
                json::object{{"club_id", club_id}, {"tag_id", NumberOf(&id)}, {"tag_type", type}});
        }
    }
    return tags;
}

// Founding and changing a club share this: a key the body leaves out keeps its stored value. The
// name is not handled here, because a rename has its own price and its own mode. The club must
// have its id already, as the tags carry it.
void ApplySettings(json::object& club, const json::object& body) {
    json::object& data = DataOf(club);
    for (const char* key : {"public_yn", "country_id"}) {
        if (const json::value* value = body.if_contains(key)) {
            data[key] = *value;
        }
    }
    for (const char* key : {"join_type", "emblem_id"}) {
        if (const json::value* value = body.if_contains(key)) {
            data[key] = *value;
        }
    }
    // The one setting whose key differs between the request and the stored record.
    if (const json::value* mascot = body.if_contains("mascot_id")) {
        data["club_mascot_id"] = *mascot;
    }
    // The new tags replace the old ones as a whole, so a tag that is not sent again is gone. A
    // value that is not an object leaves the tags as they were.
    if (const json::value* lists = body.if_contains("hash_tag_list"); lists && lists->is_object()) {
        club["club_hash_tag"] = HashTags(Number(data, "id"), lists->get_object());
    }
}

// Runs from the constructor while the store holds no clubs object. Both halves of a mastership are
// written for a sample, the member entry in the club and the row in the account; with one of them
// missing, MemberOf and Membership would disagree about the same player.
void Clubs::SeedSamples() {
    struct Sample {
        const char* master;
        const char* name;
        int joinType;
        const char* country;
        int mascot;
        int frame;
    };
    for (const Sample& sample : {Sample{"2024030100005", "Petal Parade", 0, "FR", 1, 101},
                                 Sample{"2024030100006", "Velvet Hour", 1, "JP", 2, 101}}) {
        Account* master = call_.FindAccount(sample.master);
        // A sample is left out when its account does not exist, or when the account already
        // belongs to a club, since a second membership row would be hidden behind the first.
        if (master == nullptr || Membership(*master) != nullptr) {
            continue;
        }
        json::object data = NewClubData(sample.name);
        data["join_type"] = sample.joinType;
        data["country_id"] = sample.country;
        data["club_mascot_id"] = sample.mascot;
        data["emblem_id"] = sample.frame;
        data["club_notice"] = std::string("Welcome to ") + sample.name + "!";
        // The reference is used within this turn of the loop only, because the next Create may
        // move the clubs already held.
        json::object& club = Create(std::move(data));
        const std::int64_t id = IdOf(club);
        club["members"].as_array().push_back(MemberEntry(*master, kMemberMaster));
        club["emblems"].as_array().push_back(json::object{{"emblem_id", sample.frame}});
        club["club_hash_tag"] = json::array{
            json::object{{"club_id", id}, {"tag_id", 1}, {"tag_type", 1}},
            json::object{{"club_id", id}, {"tag_id", 4}, {"tag_type", 1}},
            json::object{{"club_id", id}, {"tag_id", 6}, {"tag_type", 1}},
            json::object{{"club_id", id}, {"tag_id", 17}, {"tag_type", 2}}};
        AddRecordLine(call_, club, "1", TextOnly(master->Record(), "nickname"));
        master->Table("user_club_member").push_back(NewMemberRecord(id, kMemberMaster));
    }
    // Saved even when both samples were passed over: the store then holds an object, and later
    // requests find it and do not seed again.
    Save();
}

// The player's club, or null when they are in none.
json::object* PlayerClub(Call& call, Clubs& clubs) {
    // Goes from the account's membership row to the club it names. A player with nothing but a
    // join request gives null, and so does a row whose club is not in the store.
    const json::object* membership = Membership(call.Player());
    return membership != nullptr ? clubs.Find(Number(*membership, "club_id")) : nullptr;
}

// Raid state belongs to the player, not to the club. The first use makes it with one free try and
// none bought. The reference leads to the player's value itself, so the raid routes change it in
// place and need no Clubs::Save for it.
json::value& Raid(Account& player) {
    json::value& raid = player.Value("club_boss");
    if (!raid.is_object()) {
        raid = json::object{{"boss_try_cnt", 1}, {"boss_try_recharge_cnt", 0},
                            {"club_boss_point", 0}};
    }
    return raid;
}

// Every worn wear scores 100.
std::int64_t OutfitScore(const json::object& body) {
    // A wear key counts when its number is not 0, so which wear it is makes no difference, only
    // how many keys are filled: three of them score 300.
    std::int64_t worn = 0;
    for (const char* name : feature::kWearKeys) {
        worn += Number(body, name) != 0 ? 1 : 0;
    }
    return worn * 100;
}

// The day's referees: three for each of the day's two tries (the first free, the second
// bought), each judging attribute list 1..3 with bonus list 1..3, in moods normal, smile and
// upset.
constexpr int kRaidSequences = 2;
// Each number is an index into kMoods in JudgeTry: 2, 3 and 1 pick the factors 1.2, 1.5 and 0.8.
// RaidReferees sends the same numbers as the conditions, so the moods shown and the moods judged
// come from one place.
constexpr int kRaidFeelings[3] = {2, 3, 1};

// An id is the number of the try times ten plus the place, which gives 10, 11 and 12 for the first
// try and 20, 21 and 22 for the second. Nothing depends on the clock or the player, so repeated
// calls answer the same list.
json::array RaidReferees() {
    json::array referees;
    for (int sequence = 1; sequence <= kRaidSequences; ++sequence) {
        for (int i = 0; i < 3; ++i) {
            referees.push_back(json::object{{"id", sequence * 10 + i},
                                            {"add_on_id", i + 1},
                                            {"attr_type_id", i + 1},
                                            {"boss_id", i + 1},
                                            {"condition", kRaidFeelings[i]},
                                            {"trial_sequence", sequence}});
        }
    }
    return referees;
}

// A try judged by its three referees: each gives every attribute a share of the outfit's score
// (attribute ids 1 to 10 as decimal text), scaled by its mood; the first referee's first bonus
// condition adds a tenth of its score, and 50 training points join each total.
json::object JudgeTry(std::int64_t outfitScore) {
    // Traced for five wears, a score of 500, a tenth being 50: the first referee gives 60 an
    // attribute, 600, with a bonus of 60 and 50 training, 710. The second gives 75 each, 750 and
    // 50, 800. The third gives 40 each, 400 and 50, 450. all_total_point is 1960.
    constexpr double kMoods[5] = {1.0, 0.8, 1.2, 1.5, 2.0};
    json::array results;
    json::array bonuses;
    std::int64_t all = 0;
    for (int i = 0; i < 3; ++i) {
        const double mood = kMoods[kRaidFeelings[i]];
        json::object points;
        std::int64_t judged = 0;
        for (int attr = 1; attr <= 10; ++attr) {
            // The division by ten is a whole-number one and the cast drops any fraction after the
            // mood. The sum is built from these same shares, so a referee's total less bonus and
            // training equals what attr_res adds up to.
            const auto share = static_cast<std::int64_t>(outfitScore / 10 * mood);
            points[std::to_string(attr)] = share;
            judged += share;
        }
        const std::int64_t bonus = i == 0 ? judged / 10 : 0;
        const std::int64_t training = 50;
        results.push_back(json::object{{"user_total_point", judged + bonus + training},
                                       {"user_total_t_point", training},
                                       {"user_total_b_point", bonus},
                                       {"attr_res", std::move(points)}});
        // The second condition of a referee is sent as 0, so the list has two places for each of
        // the three, whether or not a bonus was earned.
        bonuses.push_back(json::array{bonus, 0});
        all += judged + bonus + training;
    }
    return json::object{{"boss_result", std::move(results)},
                        {"boss_conditional_add", std::move(bonuses)},
                        {"all_total_point", all}};
}

// A change of PUT /v1/club/member: the club, and the player's place in it.
struct MemberChange {
    Call& call;
    json::object& club;
    std::int64_t clubId;
    json::object* me;     // the player's entry in the club, or null
    std::int64_t myType;  // 0 outside the club

    // Accepting and removing are open to both ranks; a change of rank asks for the master alone
    // and does not use this.
    bool Manages() const { return myType == kMemberMaster || myType == kMemberSub; }
};

// Each change gives kOk, or the code that refuses it.
int AcceptRequest(MemberChange& change) {
    // Everything is looked up before the first write, so a refusal leaves the club and the account
    // untouched. Since the manager loaded the list the request may have been withdrawn or
    // accepted, or the account may have joined another club; all of these answer that the list
    // changed.
    const std::string target = change.call.Text("target_user_id");
    json::object* waiting = MemberOf(change.club, target);
    Account* account = change.call.FindAccount(target);
    if (!change.Manages()) {
        return kNotAllowed;
    }
    if (waiting == nullptr || account == nullptr ||
        Number(*waiting, "member_type") != kMemberWaiting || Membership(*account) != nullptr) {
        return kMemberChanged;
    }
    (*waiting)["member_type"] = kMemberNormal;
    AddRecordLine(change.call, change.club, "2", TextOnly(*waiting, "nickname"));
    // The clear drops the request to this club together with any others the account has, leaving
    // the single membership row that Membership expects to find.
    account->Table("user_club_member").clear();
    account->Table("user_club_member").push_back(NewMemberRecord(change.clubId, kMemberNormal));
    return kOk;
}

int RemoveMembers(MemberChange& change) {
    if (!change.Manages()) {
        return kNotAllowed;
    }
    const json::value* list = change.call.body.if_contains("target_user_id_list");
    if (list == nullptr || !list->is_array()) {
        return kBadRequest;
    }
    // Names are looked up afresh one after another, so a name given twice is refused the second
    // time, its entry being gone by then. An entry that is not a text is looked up as the empty
    // id. The master cannot be removed, whoever asks.
    for (const json::value& entry : list->get_array()) {
        const std::string user = entry.is_string() ? std::string(entry.get_string()) : "";
        const json::object* member = MemberOf(change.club, user);
        if (member == nullptr || Number(*member, "member_type") == kMemberMaster) {
            return kMemberChanged;
        }
        // Rank and name are read out before the removal, because `member` points into the array
        // that RemoveMember erases from.
        const bool wasMember = Number(*member, "member_type") != kMemberWaiting;
        const std::string nickname = TextOnly(*member, "nickname");
        RemoveMember(change.club, user);
        if (Account* account = change.call.FindAccount(user)) {
            ForgetClub(*account, change.clubId);
        }
        // Turning down a join request leaves no line on the board; the removal of a real member
        // does.
        if (wasMember) {
            AddRecordLine(change.call, change.club, "5", nickname);
        }
    }
    return kOk;
}

int Leave(MemberChange& change) {
    // A join request does not count as being in the club: it is withdrawn through CancelRequest,
    // which brings no penalty.
    if (change.me == nullptr || change.myType == kMemberWaiting) {
        return kNotAMember;
    }
    if (change.myType == kMemberMaster) {
        return kNotAllowed;  // a master deletes the club instead
    }
    Account& player = change.call.Player();
    RemoveMember(change.club, player.Id());
    ForgetClub(player, change.clubId);
    // Cleared first, so there is one row and it holds the latest penalty. The join route compares
    // its end time with the clock. Without a leaver_penalty rule it lies 86400 seconds, one day,
    // ahead.
    json::array& leaver = player.Table("user_club_leaver");
    leaver.clear();
    leaver.push_back(json::object{
        {"leaver_penalty_exp",
         feature::Later(change.call.Now(), ClubRule(change.call, "leaver_penalty", kPenaltySeconds))}});
    AddRecordLine(change.call, change.club, "3", TextOnly(player.Record(), "nickname"));
    return kOk;
}

int ChangeRank(MemberChange& change) {
    const std::string target = change.call.Text("target_user_id");
    json::object* member = MemberOf(change.club, target);
    const std::int64_t rank = change.call.Int("modify_m_type");
    // Passing this test also shows that `me` is not null, since myType is 0 for a player without
    // an entry. The lines further down dereference it on that ground.
    if (change.myType != kMemberMaster) {
        return kNotAllowed;
    }
    // A request has to be accepted before it can carry a rank, and a number outside 1 to 3 is
    // refused, so this mode cannot turn a member into a waiting request.
    if (member == nullptr || Number(*member, "member_type") == kMemberWaiting ||
        rank < kMemberMaster || rank > kMemberNormal) {
        return kMemberChanged;
    }
    // Handing over the club lowers the caller to a normal member before the target is raised, so
    // the club has one master when both writes are done. A master who names themselves is lowered
    // and then raised again by the write to the target.
    if (rank == kMemberMaster) {
        (*change.me)["member_type"] = kMemberNormal;
        AddRecordLine(change.call, change.club, "6", TextOnly(*member, "nickname"));
    }
    // Asked only when the target is not a sub-master yet: with two in place, confirming one of
    // them passes while a third is refused. The count runs before the rank is written, so the
    // target is not in it.
    if (rank == kMemberSub && Number(*member, "member_type") != kMemberSub) {
        std::int64_t subs = 0;
        for (const json::value& other : change.club["members"].as_array()) {
            subs += Number(other.as_object(), "member_type") == kMemberSub ? 1 : 0;
        }
        if (subs >= 2) {
            return kNotAllowed;  // at most two sub-masters
        }
    }
    (*member)["member_type"] = rank;
    // Carries both ranks over to the accounts' own rows, which other routes read through
    // Membership. The caller's rank is read back from the club's entry and so already shows a
    // handover: after one, the pairs are the old master with 3 and the target with 1.
    for (const auto& [user, type] :
         {std::pair{change.call.Player().Id(), Number(*change.me, "member_type")},
          std::pair{target, rank}}) {
        if (Account* account = change.call.FindAccount(user)) {
            if (json::object* record = Membership(*account)) {
                (*record)["member_type"] = type;
            }
        }
    }
    return kOk;
}

int CancelRequest(MemberChange& change) {
    // Must still be a request: one accepted in the meantime is a membership, and giving that up
    // goes through Leave with its penalty and board line.
    if (change.me == nullptr || change.myType != kMemberWaiting) {
        return kMemberChanged;
    }
    RemoveMember(change.club, change.call.Player().Id());
    ForgetClub(change.call.Player(), change.clubId);
    return kOk;
}

// By m_mode.
constexpr int (*kMemberChanges[])(MemberChange&) = {AcceptRequest, RemoveMembers, Leave, ChangeRank,
                                                    CancelRequest};

// Finding clubs: the search lists and one club.
void AddClubFindRoutes(RouteRegistry& routes) {
    // Lists clubs by mode in one pass over all of them. Nothing is written here, so weekly figures
    // in the answer are as they were last saved.
    routes.Add({.method = "GET",
                .path = "/v1/club/search",
                .query = {{"s_mode", Json::String}},
                .about = "{club_list: {master_list, club_data, club_hash_tag}}: R and L the public "
                         "clubs, W those asked to join, S those whose name holds club_name"},
               [](Call& call) {
                   Clubs clubs(call);
                   const std::string mode = call.Text("s_mode");
                   const std::string name = call.Text("club_name");
                   // An empty text is found in any name, so without this test an empty search
                   // would list all the clubs.
                   if (mode == "S" && name.empty()) {
                       return Fail(kBadRequest);
                   }
                   // Three flat lists, not one record per club, and their positions do not
                   // correspond: a club without a master adds nothing to the masters, while one
                   // with four tags adds four rows to the tags. Masters and tags carry a club_id
                   // to match them by.
                   json::array masters, data, tags;
                   for (auto& [key, value] : clubs.All()) {
                       json::object& club = value.as_object();
                       bool listed = false;
                       // R and L are treated alike. A mode that no branch knows lists nothing and
                       // answers three empty arrays.
                       if (mode == "R" || mode == "L") {
                           listed = TextOnly(DataOf(club), "public_yn") == "Y";
                       } else if (mode == "W") {
                           const json::object* member = MemberOf(club, call.Player().Id());
                           listed = member && Number(*member, "member_type") == kMemberWaiting;
                       } else if (mode == "S") {
                           listed = TextOnly(DataOf(club), "name").find(name) != std::string::npos;
                       }
                       if (!listed) {
                           continue;
                       }
                       data.push_back(DataOf(club));
                       if (json::object master = MasterOf(club); !master.empty()) {
                           masters.push_back(std::move(master));
                       }
                       for (const json::value& tag : club["club_hash_tag"].as_array()) {
                           tags.push_back(tag);
                       }
                   }
                   return Ok(json::object{{"club_list", json::object{{"master_list", masters},
                                                                     {"club_data", data},
                                                                     {"club_hash_tag", tags}}}});
               });

    routes.Add({.method = "GET",
                .path = "/v1/club",
                .query = {{"club_id", Json::Int}},
                .about = "{club_data, master_list, club_hash_tag, last_club_chat_time}"},
               [](Call& call) {
                   Clubs clubs(call);
                   return clubs.Require(call.Int("club_id"), [&](json::object& club) {
                       // A read that may write: the first look in a new week moves the week's
                       // points, so the club is saved before it is answered.
                       RollWeek(call, club);
                       clubs.Save();
                       return Ok(ClubAnswer(club));
                   });
               });
}

void AddPostClub(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/club",
                .body = {{"club_name", Json::String},
                         {"public_yn", Json::String},
                         {"join_type", Json::Int},
                         {"mascot_id", Json::Int},
                         {"emblem_id", Json::Int},
                         {"country_id", Json::String},
                         {"hash_tag_list", Json::Object}},
                .about = "the new club as GET /v1/club answers it, the player its master; 35002 "
                         "in a club already, 35003 a name taken"},
               [](Call& call) {
                   Clubs clubs(call);
                   Account& player = call.Player();
                   // A join request does not stand in the way of founding a club, because
                   // Membership passes over waiting rows.
                   if (Membership(player) != nullptr) {
                       return Fail(kInAClub);
                   }
                   const std::string name = call.Text("club_name");
                   // The comparison is exact, so two names that differ in nothing but the case of
                   // a letter count as different.
                   for (auto& [key, value] : clubs.All()) {
                       if (TextOnly(DataOf(value.as_object()), "name") == name) {
                           return Fail(kNameTaken);
                       }
                   }
                   // Taken after the other refusals, so a name in use or an existing membership
                   // costs nothing, and before Create, so a payment that fails leaves no club
                   // behind. Without a create_cost rule founding is free.
                   const std::int64_t cost = ClubRule(call, "create_cost", 0);
                   if (!purse::PaySapphires(player, cost)) {
                       return Fail(kNotEnoughSapphire);
                   }
                   json::object& club = clubs.Create(NewClubData(name));
                   ApplySettings(club, call.body);
                   // The club's emblem history starts with the one chosen at founding; GET
                   // /v1/club/emblem answers this list, apart from the emblem_id now worn in
                   // club_data.
                   club["emblems"].as_array().push_back(
                       json::object{{"emblem_id", call.Int("emblem_id")}});
                   const std::int64_t id = IdOf(club);
                   club["members"].as_array().push_back(MemberEntry(player, kMemberMaster));
                   // The board's first line, kind "1", names the founder; the sample clubs and the
                   // veteran club begin their boards in the same way.
                   AddRecordLine(call, club, "1", TextOnly(player.Record(), "nickname"));
                   ForgetClub(player, id);
                   player.Table("user_club_member").push_back(NewMemberRecord(id, kMemberMaster));
                   json::object answer = ClubAnswer(club);
                   clubs.Save();
                   return Ok(std::move(answer));
               });
}

void AddPutClub(RouteRegistry& routes) {
    routes.Add({.method = "PUT",
                .path = "/v1/club",
                .body = {{"m_mode", Json::Int}, {"club_id", Json::Int}},
                .optional = {{"name", Json::String},
                             {"public_yn", Json::String},
                             {"join_type", Json::Int},
                             {"emblem_id", Json::Int},
                             {"country_id", Json::String},
                             {"hash_tag_list", Json::Object}},
                .about = "\"\": m_mode 0 the settings, 1 the name; 35005 for a non-master"},
               [](Call& call) {
                   Clubs clubs(call);
                   return clubs.Require(call.Int("club_id"), [&](json::object& club) {
                       const json::object* me = MemberOf(club, call.Player().Id());
                       if (me == nullptr || Number(*me, "member_type") != kMemberMaster) {
                           return Fail(kNotAllowed);
                       }
                       const std::int64_t mode = call.Int("m_mode");
                       // The empty name is refused before the payment and the new name is written
                       // after it, so a rename that fails for either reason costs nothing and
                       // changes nothing. Without a rename_cost rule it is free.
                       if (mode == 1) {
                           if (call.Text("name").empty()) {
                               return Fail(kBadRequest);
                           }
                           if (!purse::PaySapphires(call.Player(),
                                                    ClubRule(call, "rename_cost", 0))) {
                               return Fail(kNotEnoughSapphire);
                           }
                           DataOf(club)["name"] = call.Text("name");
                       } else if (mode == 0) {
                           ApplySettings(club, call.body);
                       }
                       clubs.Save();
                       return Ok("");
                   });
               });
}

void AddDeleteClub(RouteRegistry& routes) {
    routes.Add({.method = "DELETE",
                .path = "/v1/club",
                .body = {{"club_id", Json::Int}},
                .about = "\"\": the club and every membership of it go; 35005 for a non-master"},
               [](Call& call) {
                   Clubs clubs(call);
                   const std::int64_t id = call.Int("club_id");
                   return clubs.Require(id, [&](json::object& club) {
                       const json::object* me = MemberOf(club, call.Player().Id());
                       if (me == nullptr || Number(*me, "member_type") != kMemberMaster) {
                           return Fail(kNotAllowed);
                       }
                       // Goes through requests as well as members, since both have a row in an
                       // account. This has to come before Remove, because the list being read lies
                       // inside the club that Remove destroys. A member whose account cannot be
                       // found is passed over.
                       for (const json::value& member : club["members"].as_array()) {
                           if (Account* account =
                                   call.FindAccount(TextOnly(member.as_object(), "user_id"))) {
                               ForgetClub(*account, id);
                           }
                       }
                       clubs.Remove(id);
                       clubs.Save();
                       return Ok("");
                   });
               });
}

void AddPostClubNotice(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/club/notice",
                .body = {{"notice", Json::String}, {"club_id", Json::Int}},
                .about = "\"\": the club's notice; by its master or a sub-master"},
               [](Call& call) {
                   Clubs clubs(call);
                   return clubs.Require(call.Int("club_id"), [&](json::object& club) {
                       const json::object* me = MemberOf(club, call.Player().Id());
                       // A player without an entry gets 0, which fails both comparisons just as a
                       // normal member or a waiting request does.
                       const std::int64_t type = me != nullptr ? Number(*me, "member_type") : 0;
                       if (type != kMemberMaster && type != kMemberSub) {
                           return Fail(kNotAllowed);
                       }
                       DataOf(club)["club_notice"] = call.Text("notice");
                       clubs.Save();
                       return Ok("");
                   });
               });
}

// A club founded, changed, deleted, and its notice.
void AddClubItselfRoutes(RouteRegistry& routes) {
    AddPostClub(routes);
    AddPutClub(routes);
    AddDeleteClub(routes);
    AddPostClubNotice(routes);
}

void AddPostClubJoin(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/club/join",
                .body = {{"club_id", Json::IntOrText}, {"join_type", Json::IntOrText}},
                .about = "{}: a member of a club anyone joins, else a join request; "
                         "{penalty_time} while the leaver's penalty runs (the ids numbers, or "
                         "their texts as the testers' tools send them)"},
               [](Call& call) {
                   Clubs clubs(call);
                   Account& player = call.Player();
                   const std::int64_t id = call.Int("club_id");
                   return clubs.Require(id, [&](json::object& club) {
                       if (Membership(player) != nullptr) {
                           return Fail(kInAClub);
                       }
                       // Both times are date texts of one fixed width, so comparing them as text
                       // puts them in order of time. While the penalty runs the answer is a
                       // success that carries its end, not an error code, and nothing has been
                       // changed yet.
                       for (const json::value& leaver : player.Table("user_club_leaver")) {
                           const std::string until =
                               TextOnly(leaver.as_object(), "leaver_penalty_exp");
                           if (until > call.Now()) {
                               return Ok(json::object{{"penalty_time", until}});
                           }
                       }
                       // Members were turned away above, so an entry found here is a request still
                       // waiting; a second one would leave the player in the list twice.
                       if (MemberOf(club, player.Id()) != nullptr) {
                           return Fail(kAlreadyDone);
                       }
                       // A join_type of 0 makes a member at once. Another value files an entry of
                       // rank 4 that waits for AcceptRequest and leaves no line on the board until
                       // then.
                       const bool joinsAtOnce = Number(DataOf(club), "join_type") == 0;
                       const int type = joinsAtOnce ? kMemberNormal : kMemberWaiting;
                       club["members"].as_array().push_back(MemberEntry(player, type));
                       if (joinsAtOnce) {
                           AddRecordLine(call, club, "2", TextOnly(player.Record(), "nickname"));
                       }
                       if (joinsAtOnce) {
                           // The other clubs' requests end with the membership.
                           for (auto& [key, other] : clubs.All()) {
                               // This club is left out of the sweep, because the new entry is
                               // already in its list. The entries dropped from the others are
                               // requests, which are not part of member_cnt, so those clubs need
                               // no new count.
                               if (IdOf(other.as_object()) != id) {
                                   RemoveMember(other.as_object(), player.Id());
                               }
                           }
                           player.Table("user_club_member").clear();
                       }
                       // A request's row is added beside those for other clubs, so a player can
                       // wait on several at a time. For a membership the table was emptied just
                       // above and this is its single row.
                       player.Table("user_club_member").push_back(NewMemberRecord(id, type));
                       CountMembers(club);
                       clubs.Save();
                       return Ok(json::object());
                   });
               });
}

void AddPutClubMember(RouteRegistry& routes) {
    routes.Add(
        {.method = "PUT",
         .path = "/v1/club/member",
         .body = {{"club_id", Json::Int}, {"m_mode", Json::Int}},
         .optional = {{"target_user_id", Json::String},
                      {"target_user_id_list", Json::Array},
                      {"modify_m_type", Json::Int}},
         .about = "\"\": m_mode 0 accept, 1 remove, 2 leave, 3 change a rank, 4 cancel the "
                  "player's request; 35004 when the target is no longer what the action needs"},
        [](Call& call) {
            Clubs clubs(call);
            const std::int64_t id = call.Int("club_id");
            return clubs.Require(id, [&](json::object& club) {
                const std::int64_t mode = call.Int("m_mode");
                // The mode indexes the function table, so the range test has to come first. The
                // bound is the table's own size, which means a function added there can be reached
                // without a change here; the modes 0 to 4 are the table's order.
                if (mode < 0 || mode >= static_cast<std::int64_t>(std::size(kMemberChanges))) {
                    return Fail(kBadRequest);
                }
                // Looked up once and handed on, null for a player who has no entry. The change
                // functions may erase entries from the list, so the pointer is not used again
                // after one has run.
                json::object* me = MemberOf(club, call.Player().Id());
                MemberChange change{call, club, id, me,
                                    me != nullptr ? Number(*me, "member_type") : 0};
                if (const int code = kMemberChanges[mode](change); code != kOk) {
                    return Fail(code);
                }
                // Counting and saving are done here for all the modes, which is why the change
                // functions contain neither. A refusal returns before this point, so nothing is
                // saved for it.
                CountMembers(club);
                clubs.Save();
                return Ok("");
            });
        });
}

// A member or requester as the member list shows them: the account's profile, the club's
// record of their contribution.
json::object MemberRow(Call& call, const json::object& member) {
    // Name and rank come from the club's entry, the other fields from the account and its
    // membership row. When the account cannot be found the row is still made, with empty texts and
    // zeros, so the list does not lose a member. For a waiting request the points come from
    // whatever membership the account has, or are 0.
    const std::string user = TextOnly(member, "user_id");
    Account* account = call.FindAccount(user);
    json::object row{{"user_id", user}, {"nickname", TextOnly(member, "nickname")},
                     {"member_type", Number(member, "member_type")}};
    const json::object* record = account != nullptr ? &account->Record() : nullptr;
    const json::object* membership = account != nullptr ? Membership(*account) : nullptr;
    row["last_login_time"] = record ? TextOnly(*record, "last_login_time") : "";
    row["profile_country_code"] = record ? TextOnly(*record, "profile_country_code") : "";
    row["level"] = record ? Number(*record, "level") : 0;
    row["using_entitle_id"] = record ? Number(*record, "using_entitle_id") : 0;
    row["contribution_point"] = membership ? Number(*membership, "contribution_point") : 0;
    row["club_boss_point"] = membership ? Number(*membership, "club_boss_point") : 0;
    return row;
}

void AddGetClubMember(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/club/member",
                .query = {{"club_id", Json::Int}},
                .about = "{club_member_data, waiting_list_data, waiting_user_profile, "
                         "waiting_user_profile_set, wear_count_list, member_profile_set}: the "
                         "profile sets are the players' saved profile looks"},
               [](Call& call) {
                   Clubs clubs(call);
                   return clubs.Require(call.Int("club_id"), [&](json::object& club) {
                       json::array members, waiting, profiles, wears, memberLooks, waitingLooks;
                       // One pass fills two groups. A member gives a full row in club_member_data.
                       // A request gives a line in each of three lists instead: its end, a short
                       // profile and a wear count.
                       for (const json::value& member : club["members"].as_array()) {
                           json::object row = MemberRow(call, member.as_object());
                           const std::string user = TextOnly(row, "user_id");
                           Account* account = call.FindAccount(user);
                           const bool isWaiting = Number(row, "member_type") == kMemberWaiting;
                           if (account != nullptr) {
                               // A player without a saved look adds nothing, so the look lists may
                               // be shorter than the lists of people and cannot be matched by
                               // position.
                               if (std::optional<json::object> look = rows::ProfileLook(*account)) {
                                   (isWaiting ? waitingLooks : memberLooks).push_back(std::move(*look));
                               }
                           }
                           if (!isWaiting) {
                               members.push_back(std::move(row));
                               continue;
                           }
                           // The end of a request is not stored; it is worked out as seven days,
                           // 604800 seconds, from the moment of asking.
                           waiting.push_back(json::object{
                               {"user_id", user},
                               {"regist_exp_date", feature::Later(call.Now(), 7 * 86400)}});
                           profiles.push_back(json::object{
                               {"user_id", user},
                               {"nickname", row["nickname"]},
                               {"last_login_time", row["last_login_time"]},
                               {"profile_country_code", row["profile_country_code"]},
                               {"level", row["level"]}});
                           wears.push_back(json::object{
                               {"user_id", user},
                               {"cnt", account ? static_cast<std::int64_t>(
                                                     account->Table("user_wear").size())
                                               : 0}});
                       }
                       return Ok(json::object{{"club_member_data", members},
                                              {"waiting_list_data", waiting},
                                              {"waiting_user_profile", profiles},
                                              {"waiting_user_profile_set", waitingLooks},
                                              {"wear_count_list", wears},
                                              {"member_profile_set", memberLooks}});
                   });
               });
}

// Joining, the member list and its changes.
void AddMembershipRoutes(RouteRegistry& routes) {
    AddPostClubJoin(routes);
    AddPutClubMember(routes);
    AddGetClubMember(routes);
}

// One care (1) or gift (2) of the mascot by the member: the attendance row's club points, exp,
// contribution and mood go to the club and the member, and count as this week's activity.
int Care(Call& call, json::object& club, json::object& membership, std::int64_t care) {
    // Comes before the points are added and before DataOf is taken: it may set the week's sum back
    // to 0, and writing the first week key may move the club's other values.
    RollWeek(call, club);
    // A new day on the stand-in's clock opens the care and the gifts again.
    const std::string today = call.Now().substr(0, 10);
    // The day is the first ten characters of the clock's text. The reset is made by the first
    // attempt of a new day, so until then the row still shows the flags of the day before.
    if (TextOnly(membership, "care_day") != today) {
        membership["care_day"] = today;
        membership["daily_care_yn"] = "N";
        membership["daily_paid_care_cnt"] = 0;
    }
    if (care == 1) {
        if (TextOnly(membership, "daily_care_yn") == "Y") {
            return kAlreadyDone;
        }
    } else if (care == 2) {
        // A gift asks for the free care of the same day first. Its price grows with the gifts
        // already made: with the fallback rules the three of a day cost 10, 15 and 20 sapphires,
        // and a fourth is refused.
        const std::int64_t gifts = Number(membership, "daily_paid_care_cnt");
        if (TextOnly(membership, "daily_care_yn") != "Y" ||
            gifts >= ClubRule(call, "paid_care_max", 3)) {
            return kAlreadyDone;
        }
        const std::int64_t cost =
            ClubRule(call, "paid_care_cost", 10) + gifts * ClubRule(call, "paid_care_cost_mul", 5);
        // The last thing that can refuse. What follows is added without a further check, so a
        // payment is not left without its points, and a shortage changes nothing but the day's
        // reset.
        if (!purse::PaySapphires(call.Player(), cost)) {
            return kNotEnoughSapphire;
        }
    } else {
        return kBadRequest;
    }
    const json::object* row = rows::Find(call.game.settings.clubAttendanceRows, "id", care);
    // The fallback covers a table without the row for this care. Once the row is there its keys
    // are read as they stand, and the fallback is not used.
    const auto gain = [&](const char* key, std::int64_t fallback) {
        return row != nullptr ? Number(*row, key) : fallback;
    };
    json::object& data = DataOf(club);
    const std::int64_t points = gain("gather_point", 10);
    const std::int64_t personal = gain("gather_personal_point", 5);
    // club_point is the sum that RollWeek leaves alone and the total ranking uses;
    // weekly_activity_point is the one that starts over with the week. The club takes the gather
    // points, the member the smaller personal ones when no table row says otherwise: 10 against 5.
    data["club_point"] = Number(data, "club_point") + points;
    data["weekly_activity_point"] = Number(data, "weekly_activity_point") + points;
    AddExp(call, data, gain("gather_exp", 10));
    AddMood(call, data, gain("gather_mood_point", 1));
    // The free care sets reward_yn, which the reward route turns off when it pays. A gift just
    // counts itself, which is what raises the price of the next one.
    if (care == 1) {
        membership["daily_care_yn"] = "Y";
        membership["reward_yn"] = "Y";
    } else {
        membership["daily_paid_care_cnt"] = Number(membership, "daily_paid_care_cnt") + 1;
    }
    membership["contribution_point"] = Number(membership, "contribution_point") + personal;
    membership["weekly_activity_point"] = Number(membership, "weekly_activity_point") + personal;
    membership["total_activity_point"] = Number(membership, "total_activity_point") + personal;
    // Activity is kept in two places: the account's row, sent to the client as the member's
    // record, and the club's entry, which ActivityRanking sorts without opening the accounts.
    // RollWeek clears the weekly figure in the club's entries, so both must be raised here.
    if (json::object* member = MemberOf(club, call.Player().Id())) {
        (*member)["weekly_activity_point"] = Number(*member, "weekly_activity_point") + personal;
        (*member)["total_activity_point"] = Number(*member, "total_activity_point") + personal;
    }
    return kOk;
}

// What the club page shows besides its members: emblems, the mascot, the daily reward, the board.
void AddClubPageRoutes(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/club/emblem",
                .query = {{"club_id", Json::Int}},
                .about = "{emblem_list: [{emblem_id}]}: the emblems the club has used"},
               [](Call& call) {
                   Clubs clubs(call);
                   return clubs.Require(call.Int("club_id"), [](json::object& club) {
                       return Ok(json::object{{"emblem_list", club["emblems"]}});
                   });
               });

    routes.Add({.method = "POST",
                .path = "/v1/club/mascot",
                .body = {{"club_id", Json::Int}, {"care_type", Json::Int}},
                .about = "{club_data}: care 1 once a day, 2 a gift paid in sapphires at a cost "
                         "rising with each gift of the day; each adds its attendance row's "
                         "points, contribution and mood"},
               [](Call& call) {
                   Clubs clubs(call);
                   json::object* club = clubs.Find(call.Int("club_id"));
                   json::object* membership = Membership(call.Player());
                   // The row must name the very club of the request, because care is credited to
                   // the club and to the member: a member of club 3 who asks for club 5 is
                   // refused. A missing club gets the same answer as a missing membership.
                   if (club == nullptr || membership == nullptr ||
                       Number(*membership, "club_id") != call.Int("club_id")) {
                       return Fail(kNotAMember);
                   }
                   if (const int code = Care(call, *club, *membership, call.Int("care_type"));
                       code != kOk) {
                       return Fail(code);
                   }
                   json::object answer{{"club_data", DataOf(*club)}};
                   clubs.Save();
                   return Ok(std::move(answer));
               });

    routes.Add({.method = "POST",
                .path = "/v1/club/reward",
                .body = {{"club_id", Json::Int}},
                .about = "{reward_result: {coin: 100}}: 100 coins for the day's care, once; "
                         "the coins granted, as a club reward's record carries them"},
               [](Call& call) {
                   json::object* membership = Membership(call.Player());
                   if (membership == nullptr ||
                       Number(*membership, "club_id") != call.Int("club_id")) {
                       return Fail(kNotAMember);
                   }
                   // The flag is "Y" between a care and its reward, so asking a second time and
                   // asking before the care meet the same refusal. A care whose reward was not
                   // fetched leaves the flag standing; a later one sets it again, so they do not
                   // add up.
                   if (TextOnly(*membership, "reward_yn") != "Y") {
                       return Fail(kAlreadyDone);  // the day's care has not been made
                   }
                   (*membership)["reward_yn"] = "N";
                   constexpr std::int64_t kCareCoins = 100;
                   purse::Add(call.Player(), "coin", kCareCoins);
                   return Ok(json::object{{"reward_result", json::object{{"coin", kCareCoins}}}});
               });

    routes.Add({.method = "GET",
                .path = "/v1/club/board",
                .query = {{"club_id", Json::Int}},
                .about = "{board_data: the club board's posts}"},
               [](Call& call) {
                   Clubs clubs(call);
                   return clubs.Require(call.Int("club_id"), [](json::object& club) {
                       return Ok(json::object{{"board_data", club["board"]}});
                   });
               });
}

void AddGetClubBoss(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/club/boss",
                .about = "{user_club_boss_data: {boss_try_cnt, boss_try_recharge_cnt, "
                         "club_boss_point}, club_boss_data: [{id, add_on_id, attr_type_id, "
                         "boss_id, condition, trial_sequence}], user_club_data}: three referees "
                         "for each of the day's two tries"},
               [](Call& call) {
                   Clubs clubs(call);
                   json::object* club = PlayerClub(call, clubs);
                   if (club == nullptr) {
                       return Fail(kNotAMember);
                   }
                   // Three sources in one answer: the player's own raid state, made now if this is
                   // the first look, the referee list, which is the same for any player, and the
                   // club's record.
                   return Ok(json::object{
                       {"user_club_boss_data", Raid(call.Player())},
                       {"club_boss_data", RaidReferees()},
                       {"user_club_data", DataOf(*club)}});
               });
}

void AddPostClubBossTrial(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/club/boss/trial",
                .about = "\"\": one more try for 500 sapphires of one pool; 35009 once a try "
                         "was bought, 35010 without the sapphires"},
               [](Call& call) {
                   json::object& raid = Raid(call.Player()).as_object();
                   // The count of bought tries is raised below and not lowered by the raid itself,
                   // so a second purchase is refused. The test stands before the payment so that
                   // the refusal costs nothing.
                   if (Number(raid, "boss_try_recharge_cnt") > 0) {
                       return Fail(kNoCharge);
                   }
                   if (!purse::PaySapphires(call.Player(), kTrialPrice)) {
                       return Fail(kNotEnoughSapphire);
                   }
                   // Two counters move together: the tries left, which a raid takes from, and the
                   // tries bought, which decide the trial number the raid accepts next.
                   raid["boss_try_recharge_cnt"] = Number(raid, "boss_try_recharge_cnt") + 1;
                   raid["boss_try_cnt"] = Number(raid, "boss_try_cnt") + 1;
                   return Ok("");
               });
}

void AddPostClubBoss(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/club/boss",
                .body = {{"trial", Json::Int}},
                .optional = OutfitKeys(),
                .about = "{boss_result: [{user_total_point, user_total_t_point, "
                         "user_total_b_point, attr_res: {attr id: points}}] x3, "
                         "boss_conditional_add: [[points]] x3, all_total_point}: judged from "
                         "100 points a worn wear; 35011 without a try or for a trial that is not "
                         "the bought tries + 1"},
               [](Call& call) {
                   json::object& raid = Raid(call.Player()).as_object();
                   // The trial number has to fit the purchases: it is 1 while none was bought and
                   // 2 after one. A request for trial 2 without the purchase is therefore refused
                   // even when the free try is still there.
                   if (Number(raid, "boss_try_cnt") <= 0 ||
                       call.Int("trial") != Number(raid, "boss_try_recharge_cnt") + 1) {
                       return Fail(kNoTry);
                   }
                   json::object judged = JudgeTry(OutfitScore(call.body));
                   // The try is spent and the player's own sum raised as soon as the judging is
                   // done. The club gets nothing yet: the score waits in the raid state until the
                   // end route is called.
                   raid["boss_try_cnt"] = Number(raid, "boss_try_cnt") - 1;
                   raid["club_boss_point"] =
                       Number(raid, "club_boss_point") + Number(judged, "all_total_point");
                   // The club's scores take the try when its playback ends.
                   raid["pending_point"] = Number(judged, "all_total_point");
                   return Ok(std::move(judged));
               });
}

void AddPostClubBossEnd(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/club/boss/end",
                .about = "\"\": the last try's points join the club's daily and weekly raid "
                         "scores and the member's raid points"},
               [](Call& call) {
                   json::object& raid = Raid(call.Player()).as_object();
                   // Read and set back to 0 before anything is added, so a repeated end request
                   // finds nothing and adds nothing. When the player is in no club any more the
                   // waiting points are dropped.
                   const std::int64_t points = Number(raid, "pending_point");
                   raid["pending_point"] = 0;
                   Clubs clubs(call);
                   json::object* club = PlayerClub(call, clubs);
                   if (club != nullptr && points > 0) {
                       json::object& data = DataOf(*club);
                       data["club_boss_reward_exp"] = Number(data, "club_boss_reward_exp") + points;
                       data["club_weekly_boss_reward_exp"] = Number(data, "club_weekly_boss_reward_exp") + points;
                       clubs.Save();
                   }
                   // This is the raid total that the member list shows for the player; the sum in
                   // the club_boss value is kept apart from it.
                   if (json::object* membership = Membership(call.Player()); membership != nullptr) {
                       (*membership)["club_boss_point"] = Number(*membership, "club_boss_point") + points;
                   }
                   return Ok("");
               });
}

void AddPostClubBossReward(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/club/boss/reward",
                .body = {{"r_type", Json::Int}},
                .about = "\"\": r_type 1 the daily reward, 2 the ranking reward, each while the "
                         "member record offers it"},
               [](Call& call) {
                   json::object* membership = Membership(call.Player());
                   if (membership == nullptr) {
                       return Fail(kNotAMember);
                   }
                   const std::int64_t type = call.Int("r_type");
                   // Two types share one path and differ in the flag they use up. A new membership
                   // record has the daily flag at "Y" and the ranking flag at "N", so type 1
                   // passes once while type 2 is refused until its flag is set.
                   const char* flag = type == 1   ? "daily_boss_reward_yn"
                                      : type == 2 ? "boss_ranking_reward_yn"
                                                  : nullptr;
                   if (flag == nullptr) {
                       return Fail(kBadRequest);
                   }
                   if (TextOnly(*membership, flag) != "Y") {
                       return Fail(kAlreadyDone);
                   }
                   (*membership)[flag] = "N";
                   return Ok("");
               });
}

// ---- the club journey ----
// A club holds its chapters and stages ("journey": {chapters, stages}, the client's records): a
// new club has its first chapter and that chapter's first stage open. A won play's score, divided
// by the rules row's stage_score_divider, adds to the stage's points up to its clear_point; the
// stage cleared opens the next stage of its chapter, or after the chapter's last the next
// chapter with its first stage, which also raises the club's max_chapter_id.

const json::object* ClubStageRow(Call& call, std::int64_t stageId) {
    return rows::Find(call.game.settings.clubStageRows, "id", stageId);
}

// The stage `number` of a chapter by its table row, or null.
const json::object* StageOfChapter(Call& call, std::int64_t chapterId, std::int64_t number) {
    // A stage is found by its chapter and its number within it, which is how the next one is
    // reached: after stage 4 of a chapter the search is for number 5, and null means that 4 was
    // the last.
    for (json::value& row : call.game.settings.clubStageRows) {
        if (Number(row.as_object(), "chapter_id") == chapterId &&
            Number(row.as_object(), "stage_num") == number) {
            return &row.as_object();
        }
    }
    return nullptr;
}

// The record has two point fields that are easily confused: point is the club's progress toward
// clearing the stage and is capped there, while stage_point is the best score of a single play and
// decides the stars.
json::object NewStageRecord(std::int64_t clubId, std::int64_t stageId) {
    return json::object{{"id", stageId},  {"club_id", clubId},     {"stage_id", stageId},
                        {"point", 0},     {"stage_point", 0},      {"is_open", "Y"},
                        {"played_yn", "N"}, {"cleared_yn", "N"}};
}

// Used for a chapter being opened, and also as the model for the answer about one that is not
// open, where the caller sets is_open to "N" on its copy.
json::object NewChapterRecord(std::int64_t clubId, std::int64_t chapterId) {
    return json::object{{"id", chapterId},       {"current_stage_num", 1}, {"chapter_id", chapterId},
                        {"club_id", clubId},     {"cleared_yn", "N"},      {"is_open", "Y"}};
}

json::object& Journey(Call& call, json::object& club) {
    // Made on first use, so the callers save the club if the new journey is to last. Adding the
    // key may move the club's other values: a reference from DataOf taken before a first call must
    // not be used after it.
    json::value& journey = club["journey"];
    if (journey.is_object()) {
        return journey.as_object();
    }
    json::object& held = journey.emplace_object();
    // Both keys first: a key added later may move the first one's value.
    held["chapters"] = json::array();
    held["stages"] = json::array();
    json::array& chapters = held["chapters"].as_array();
    json::array& stages = held["stages"].as_array();
    // The first row of the chapter table is the first chapter, whatever its id. With an empty
    // table the journey stays empty, and OpenStage then finds no open stage.
    const json::array& rows = call.game.settings.clubChapterRows;
    if (!rows.empty() && rows[0].is_object()) {
        const std::int64_t first = Number(rows[0].as_object(), "id");
        chapters.push_back(NewChapterRecord(IdOf(club), first));
        if (const json::object* stage = StageOfChapter(call, first, 1)) {
            stages.push_back(NewStageRecord(IdOf(club), Number(*stage, "id")));
        }
        // Written here as well as when a chapter opens, so the club's record agrees with its
        // journey from the beginning.
        DataOf(club)["max_chapter_id"] = first;
    }
    return held;
}

// Finds a record in the chapters or the stages by the key given. The pointer leads into that array
// and is lost when a record is appended to it. The list must exist, since as_array throws on the
// null that a missing key gives.
json::object* HeldRecord(json::object& journey, const char* list, const char* key, std::int64_t id) {
    for (json::value& record : journey[list].as_array()) {
        if (Number(record.as_object(), key) == id) {
            return &record.as_object();
        }
    }
    return nullptr;
}

// The next chapter after `chapterId` in file order, or 0.
std::int64_t NextChapter(Call& call, std::int64_t chapterId) {
    // Chapters follow one another in the order of their rows, not by counting ids: with rows 1, 2
    // and 5 the chapter after 2 is 5. The loop stops before the last row, so the last chapter and
    // an unknown one both give 0. Writing i + 1 < size() also keeps an empty table from wrapping
    // below zero.
    const json::array& rows = call.game.settings.clubChapterRows;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (Number(rows[i].as_object(), "id") == chapterId) {
            return Number(rows[i + 1].as_object(), "id");
        }
    }
    return 0;
}

// A stage opened for the club: the other members' journeys show it new until each opens the
// journey (the player who opened it is on it).
void MarkNewStage(Call& call, json::object& club) {
    // The flag is in the accounts' rows, so each member's account is opened. Requests are passed
    // over, since they are no members, and an account that cannot be found is left out.
    for (const json::value& member : club["members"].as_array()) {
        if (Number(member.as_object(), "member_type") == kMemberWaiting ||
            TextOnly(member.as_object(), "user_id") == call.Player().Id()) {
            continue;
        }
        Account* account = call.FindAccount(TextOnly(member.as_object(), "user_id"));
        if (json::object* membership = account != nullptr ? Membership(*account) : nullptr) {
            (*membership)["stage_open_yn"] = "Y";
        }
    }
}

// Opens what clearing `stage` opens, writing the openings into the answer `msg`.
void OpenAfter(Call& call, json::object& club, const json::object& row, json::object& msg) {
    // The table decides whether there is a next stage in this chapter. If there is, it is opened
    // and nothing else happens; the chapter counts as cleared only when the table has no further
    // stage for it.
    json::object& journey = Journey(call, club);
    const std::int64_t chapterId = Number(row, "chapter_id");
    json::object* chapter = HeldRecord(journey, "chapters", "chapter_id", chapterId);
    if (const json::object* next = StageOfChapter(call, chapterId, Number(row, "stage_num") + 1)) {
        // A stage already held is not added again and is not announced in the answer, so opening
        // it twice cannot reset its points.
        if (HeldRecord(journey, "stages", "stage_id", Number(*next, "id")) == nullptr) {
            json::object record = NewStageRecord(IdOf(club), Number(*next, "id"));
            journey["stages"].as_array().push_back(record);
            msg["open_club_stage"] = json::array{record};
            MarkNewStage(call, club);
        }
        // The pointer to the chapter is still good here, because the push went to the stages and
        // not to the chapters. Further down, where a chapter is added, it is no longer used after
        // the push.
        if (chapter != nullptr) {
            (*chapter)["current_stage_num"] = Number(*next, "stage_num");
        }
        return;
    }
    if (chapter != nullptr) {
        (*chapter)["cleared_yn"] = "Y";
    }
    const std::int64_t nextChapter = NextChapter(call, chapterId);
    const json::object* first = StageOfChapter(call, nextChapter, 1);
    // Nothing is opened after the last chapter, for a next chapter without a first stage in the
    // table, or for one the club already holds.
    if (nextChapter == 0 || first == nullptr ||
        HeldRecord(journey, "chapters", "chapter_id", nextChapter) != nullptr) {
        return;
    }
    json::object opened = NewChapterRecord(IdOf(club), nextChapter);
    json::object stage = NewStageRecord(IdOf(club), Number(*first, "id"));
    journey["chapters"].as_array().push_back(opened);
    journey["stages"].as_array().push_back(stage);
    DataOf(club)["max_chapter_id"] = nextChapter;
    MarkNewStage(call, club);
    // A new chapter is announced under its own key with its first stage inside, unlike a stage of
    // the same chapter, which stands directly in the answer. The records are copies of those just
    // stored.
    msg["club_chapter_open"] = json::object{{"open_club_stage", json::array{stage}},
                                            {"open_club_chapter", json::array{opened}}};
}

// An item's new owned count in the answer's list, once an item: the client takes the gain as the
// count less what it held.
void Owned(json::array& items, std::int64_t itemId, std::int64_t count) {
    // An item already listed has its count overwritten, not added to, because the count is the
    // total now owned. Two gains of item 7 that bring the player to 4 and then 6 leave one row
    // with 6.
    for (json::value& item : items) {
        if (Number(item.as_object(), "item_id") == itemId) {
            item.as_object()["cnt"] = count;
            return;
        }
    }
    items.push_back(json::object{{"item_id", itemId}, {"cnt", count}});
}

// The items of a reward ticket, each given `times` over; the new owned counts join `items`.
void GiveTicket(Call& call, std::int64_t ticket, std::int64_t times, json::array& items) {
    // A ticket may have several rows and gives all of them. Ticket 0 means none and gives nothing,
    // and rows without an item are passed over. A row of 2 for three plays adds 6 at one go.
    for (const json::value& row : call.game.settings.itemTicketRows) {
        const json::object& entry = row.as_object();
        if (ticket == 0 || Number(entry, "item_ticket_id") != ticket || Number(entry, "item_id") == 0) {
            continue;
        }
        const json::object owned =
            purse::AddItem(call.Player(), Number(entry, "item_id"), Number(entry, "cnt") * times);
        Owned(items, Number(entry, "item_id"), Number(owned, "cnt"));
    }
}

// `plays` won plays of `score` each on the stage: the points, the best score, the member's
// contribution and the club's exp, the play rewards, and the clear with its reward and what it
// opens. The answer the result and the auto play share.
json::object PlayClubStage(Call& call, json::object& club, json::object& membership,
                           const json::object& row, std::int64_t score, std::int64_t plays) {
    // Called with 0 plays it changes no score and gives no reward but still builds the full
    // answer, which is how a result asked a second time shows the records as they are. The caller
    // takes the plays from the member beforehand and saves the club afterwards.
    json::object& journey = Journey(call, club);
    const std::int64_t stageId = Number(row, "id");
    json::object* record = HeldRecord(journey, "stages", "stage_id", stageId);
    json::object msg;
    json::array items;
    if (record != nullptr && plays > 0) {
        // Raised to at least 1, so a rule of 0 cannot divide by zero. The score is divided for a
        // single play and then multiplied: with a divider of 100 and a score of 250, three plays
        // add 2 each, 6 points, not 7.
        const std::int64_t divider = std::max<std::int64_t>(ClubRule(call, "stage_score_divider", 1000), 1);
        const std::int64_t clear = Number(row, "clear_point");
        // Read before the points change. It separates the play that clears the stage from later
        // ones, so the clear reward and the openings are given once.
        const bool clearedBefore = TextOnly(*record, "cleared_yn") == "Y";
        (*record)["point"] = std::min(clear, Number(*record, "point") + plays * (score / divider));
        (*record)["stage_point"] = std::max(Number(*record, "stage_point"), score);
        (*record)["played_yn"] = "Y";
        // Contribution goes to the member and exp to the club, both per play; with no rule for
        // them they add 0.
        membership["contribution_point"] = Number(membership, "contribution_point") +
                                           plays * ClubRule(call, "stage_contribution_point", 0);
        AddExp(call, DataOf(club), plays * ClubRule(call, "stage_club_exp", 0));
        // Both tickets of the play reward are given for each won play, cleared stage or not,
        // unlike the clear gift further down.
        if (const json::object* reward = rows::Find(call.game.settings.clubStageRewardRows, "id", stageId)) {
            GiveTicket(call, Number(*reward, "item_1_ticket"), plays, items);
            GiveTicket(call, Number(*reward, "item_2_ticket"), plays, items);
        }
        if (!clearedBefore && Number(*record, "point") >= clear) {
            (*record)["cleared_yn"] = "Y";
            if (const json::object* gift = rows::Find(call.game.settings.clubStageClearRows, "id", stageId)) {
                // The three gifts sit in numbered keys, item_1_id with item_1_cnt and so on; an id
                // of 0 marks an empty place. They are given once and not per play, even when an
                // auto play of several rounds does the clearing.
                for (const char* i : {"1", "2", "3"}) {
                    const std::int64_t item = Number(*gift, std::string("item_") + i + "_id");
                    if (item != 0) {
                        const json::object owned = purse::AddItem(
                            call.Player(), item, Number(*gift, std::string("item_") + i + "_cnt"));
                        Owned(items, item, Number(owned, "cnt"));
                    }
                }
            }
            OpenAfter(call, club, row, msg);
            // The stages just opened may have moved the held ones.
            record = HeldRecord(journey, "stages", "stage_id", stageId);
        }
    }
    // The stars go by the best single play and not by the points collected, so many weak wins can
    // clear a stage without raising its stars. The highest mark is tested first, as a score that
    // reaches it reaches the lower ones too.
    const std::int64_t best = record != nullptr ? Number(*record, "stage_point") : 0;
    msg["clear_star"] = best >= Number(row, "star3_point")   ? 3
                        : best >= Number(row, "star2_point") ? 2
                        : best >= Number(row, "star1_point") ? 1
                                                             : 0;
    msg["item_reward"] = std::move(items);
    // A stage the club does not hold is answered with a fresh record, so the key is there in any
    // case. The result route can get here with a stage that is not open.
    msg["current_club_stage"] = record != nullptr ? json::value(*record) : json::value(NewStageRecord(IdOf(club), stageId));
    msg["user_club"] = DataOf(club);
    // Copied after the changes above, so the member and club records in the answer show the new
    // contribution and exp.
    msg["user_club_member"] = membership;
    return msg;
}

void AddGetClubChapter(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/club/chapter",
                .query = {{"club_id", Json::Int}, {"chapter_id", Json::Int}},
                .about = "{user_club_chapter, user_club_stage: [...]}: the club's record of the "
                         "chapter (is_open \"N\" when not open) and of its stages; the member's "
                         "new-stage flag (stage_open_yn) is seen"},
               [](Call& call) {
                   Clubs clubs(call);
                   return clubs.Require(call.Int("club_id"), [&](json::object& club) {
                       json::object* membership = Membership(call.Player());
                       // Looking at another club's journey must not clear the player's own
                       // new-stage mark, so the flag is touched only when the row names this club.
                       if (membership != nullptr && Number(*membership, "club_id") == IdOf(club)) {
                           (*membership)["stage_open_yn"] = "N";
                       }
                       json::object& journey = Journey(call, club);
                       const std::int64_t chapterId = call.Int("chapter_id");
                       // The answer works on a copy. For a chapter not yet open a record is made
                       // up and marked closed without being added to the journey, so asking about
                       // it does not open it.
                       const json::object* held = HeldRecord(journey, "chapters", "chapter_id", chapterId);
                       json::object chapter = held != nullptr ? *held : NewChapterRecord(IdOf(club), chapterId);
                       if (held == nullptr) {
                           chapter["is_open"] = "N";
                       }
                       json::array stages;
                       for (const json::value& record : journey["stages"].as_array()) {
                           // A stage record does not name its chapter, so the table row of the
                           // stage is asked. A held stage without a row in the table is left out.
                           const json::object* row =
                               ClubStageRow(call, Number(record.as_object(), "stage_id"));
                           if (row != nullptr && Number(*row, "chapter_id") == chapterId) {
                               stages.push_back(record);
                           }
                       }
                       // Saved because Journey may have made the club's first chapter during this
                       // read.
                       clubs.Save();
                       return Ok(json::object{{"user_club_chapter", std::move(chapter)},
                                              {"user_club_stage", std::move(stages)}});
                   });
               });
}

void AddGetClubChapterList(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/club/chapter/list",
                .query = {{"club_id", Json::Int}},
                .about = "[{id, club_id, chapter_id, current_stage_num, cleared_yn, is_open}]: the "
                         "chapters the club has opened"},
               [](Call& call) {
                   Clubs clubs(call);
                   return clubs.Require(call.Int("club_id"), [&](json::object& club) {
                       // A copy and not a reference: the list is moved into the answer, and moving
                       // the club's own array would take it out of the club.
                       json::array chapters = Journey(call, club)["chapters"].as_array();
                       clubs.Save();
                       return Ok(std::move(chapters));
                   });
               });
}

// The player's membership and club for a club stage they may play: the stage must be open to the
// club; else the failing code.
struct StagePlay {
    // The pointers are borrowed from the player's table, the request's Clubs and the settings, so
    // the Clubs passed to OpenStage has to live as long as this is used. A code of 0 means the
    // stage may be played.
    json::object* membership = nullptr;
    json::object* club = nullptr;
    const json::object* row = nullptr;
    int code = 0;
};
// The tests go from the player to the table to the journey, and the order matters: Journey is
// asked only once the club is known to exist. The pointers are filled in before the tests, so a
// caller that accepts a closed stage can still use all three.
StagePlay OpenStage(Call& call, Clubs& clubs, std::int64_t stageId) {
    StagePlay play;
    play.membership = Membership(call.Player());
    play.club = PlayerClub(call, clubs);
    play.row = ClubStageRow(call, stageId);
    if (play.membership == nullptr || play.club == nullptr) {
        play.code = kNotAMember;
    } else if (play.row == nullptr) {
        play.code = kBadRequest;
    } else if (const json::object* record =
                   HeldRecord(Journey(call, *play.club), "stages", "stage_id", stageId);
               record == nullptr || TextOnly(*record, "is_open") != "Y") {
        play.code = kStageClosed;
    }
    return play;
}

void AddPostClubStage(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/club/stage",
                .body = {{"stage_id", Json::Int}, {"total_wear_cnt", Json::Int}},
                .optional = OutfitKeys(),
                .about = "{result, final_point: {...}, stage1..stage5}: 100 points a worn wear "
                         "against 200; takes a play, 35012 without one, 35013 on a stage not open"},
               [](Call& call) {
                   Clubs clubs(call);
                   StagePlay play = OpenStage(call, clubs, call.Int("stage_id"));
                   if (play.code != 0) {
                       return Fail(play.code);
                   }
                   json::object& membership = *play.membership;
                   if (Number(membership, "stage_play_cnt") <= 0) {
                       return Fail(kNoPlay);
                   }
                   // The play is taken for a win and a loss alike, once the stage and the
                   // remaining plays have been checked.
                   membership["stage_play_cnt"] = Number(membership, "stage_play_cnt") - 1;
                   // Judged against the fixed rival: two worn wears score 200 and win, since a tie
                   // counts as a win, while one scores 100 and fails. A loss is stored with 0
                   // points, so the result request that follows adds nothing.
                   const std::int64_t point = OutfitScore(call.body);
                   // A win waits for its result request, which adds it once.
                   call.Player().Value("club_stage_play") = json::object{
                       {"stage_id", call.Int("stage_id")}, {"point", point >= kClubStageRival ? point : 0}};
                   json::object msg{{"result", point >= kClubStageRival ? "win" : "fail"},
                                    {"final_point", json::object{{"user_total_point", point},
                                                                 {"user_final_total_point", point},
                                                                 {"npc_total_point", kClubStageRival},
                                                                 {"user_total_b_point", 0},
                                                                 {"user_total_t_point", 0}}}};
                   // Both totals are split evenly over five rounds: the rival has 40 in each, and
                   // an outfit of 300 has 60.
                   for (int i = 1; i <= 5; ++i) {
                       msg["stage" + std::to_string(i)] =
                           json::object{{"attribute", i}, {"npc_point", kClubStageRival / 5},
                                        {"user_point", point / 5}, {"user_b_point", 0}};
                   }
                   return Ok(std::move(msg));
               });
}

void AddGetClubStageResult(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/club/stage/result",
                .query = {{"stage_id", Json::Int}},
                .about = "{clear_star, item_reward, current_club_stage, user_club, user_club_member, "
                         "open_club_stage?, club_chapter_open?}: the last won play of the stage "
                         "added once; asked again, the records as they are"},
               [](Call& call) {
                   Clubs clubs(call);
                   StagePlay play = OpenStage(call, clubs, call.Int("stage_id"));
                   // A closed stage is let through here, because its records can still be
                   // answered. The other codes mean that one of the pointers used below may be
                   // null, so they have to stop the request.
                   if (play.code != 0 && play.code != kStageClosed) {
                       return Fail(play.code);
                   }
                   json::value& last = call.Player().Value("club_stage_play");
                   std::int64_t score = 0;
                   // The waiting play counts only for the stage it was made on. It is replaced by
                   // an empty object before it is added, so a repeated request finds a score of 0
                   // and passes 0 plays.
                   if (last.is_object() && Number(last.as_object(), "stage_id") == call.Int("stage_id")) {
                       score = Number(last.as_object(), "point");
                       last = json::object();
                   }
                   json::object msg = PlayClubStage(call, *play.club, *play.membership, *play.row,
                                                    score, score > 0 ? 1 : 0);
                   clubs.Save();
                   return Ok(std::move(msg));
               });
}

void AddPostClubStageAuto(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/club/stage/auto",
                .body = {{"stage_id", Json::Int}, {"play_cnt", Json::Int}},
                .about = "{item_reward, current_club_stage, user_club, user_club_member, "
                         "open_club_stage?, club_chapter_open?}: the plays won again at the "
                         "stage's best score, the member's record as before they were taken; "
                         "35012 without enough plays or before a first play"},
               [](Call& call) {
                   Clubs clubs(call);
                   StagePlay play = OpenStage(call, clubs, call.Int("stage_id"));
                   if (play.code != 0) {
                       return Fail(play.code);
                   }
                   json::object& membership = *play.membership;
                   const std::int64_t plays = call.Int("play_cnt");
                   const json::object* record =
                       HeldRecord(Journey(call, *play.club), "stages", "stage_id", call.Int("stage_id"));
                   const std::int64_t best = record != nullptr ? Number(*record, "stage_point") : 0;
                   // At least one play, a best score above 0 left by an earlier win, and enough
                   // plays in hand are needed. Asking for 4 with 3 left is refused whole and not
                   // cut down to 3.
                   if (plays <= 0 || best <= 0 || Number(membership, "stage_play_cnt") < plays) {
                       return Fail(kNoPlay);
                   }
                   // The stored row loses the plays here, and further down they are added back in
                   // the answer's copy alone. With 5 plays and 3 used, the row holds 2 while the
                   // answer still says 5.
                   membership["stage_play_cnt"] = Number(membership, "stage_play_cnt") - plays;
                   json::object msg = PlayClubStage(call, *play.club, membership, *play.row, best, plays);
                   // The shared answer carries the stars for the result route; the auto play
                   // repeats the best score, which cannot change them, and leaves the key out.
                   msg.erase("clear_star");
                   // The client takes the plays from its member record itself.
                   msg["user_club_member"].as_object()["stage_play_cnt"] =
                       Number(membership, "stage_play_cnt") + plays;
                   clubs.Save();
                   return Ok(std::move(msg));
               });
}

void AddPostClubStagePlayCnt(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/club/stage/play_cnt",
                .body = {{"club_id", Json::Int}},
                .about = "\"\": the plays refilled, one charge taken; 35009 without a charge"},
               [](Call& call) {
                   json::object* membership = Membership(call.Player());
                   if (membership == nullptr ||
                       Number(*membership, "club_id") != call.Int("club_id")) {
                       return Fail(kNotAMember);
                   }
                   // Tested before the refill, which sets the plays back to five: with 2 left the
                   // player has 5 afterwards, not 7, and the charge is spent all the same.
                   if (Number(*membership, "stage_recharge_cnt") < 1) {
                       return Fail(kNoCharge);
                   }
                   (*membership)["stage_recharge_cnt"] =
                       Number(*membership, "stage_recharge_cnt") - 1;
                   (*membership)["stage_play_cnt"] = kStagePlays;
                   return Ok("");
               });
}

void AddPostClubStageExchange(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/club/stage/exchange",
                .body = {{"club_id", Json::Int}, {"exchange_id", Json::Int}},
                .about = "{item_list, wear_reward}: one trade of the stand-in's exchange catalogue "
                         "(exchange.h), its items taken"},
               [](Call& call) {
                   // Any membership will do, as the trade is the player's own and touches no club.
                   // The trade itself, with its checks and its payment, is left to the exchange.
                   if (Membership(call.Player()) == nullptr) {
                       return Fail(kNotAMember);
                   }
                   return exchange::ClubExchange(call);
               });
}

void AddRaidRoutes(RouteRegistry& routes) {
    AddGetClubBoss(routes);
    AddPostClubBossTrial(routes);
    AddPostClubBoss(routes);
    AddPostClubBossEnd(routes);
    AddPostClubBossReward(routes);
    AddGetClubChapter(routes);
    AddGetClubChapterList(routes);
    AddPostClubStage(routes);
    AddGetClubStageResult(routes);
    AddPostClubStageAuto(routes);
    AddPostClubStagePlayCnt(routes);
    AddPostClubStageExchange(routes);
}

// The club's stamp tour: its season's stamps ("stamp_exp") and the copies given per mission.
json::object& StampTour(json::object& club) {
    // Makes the value an object when it is not one, so the callers can write to it. The stamps in
    // it belong to one season, which StampTourInfo watches over.
    json::value& tour = club["stamp_tour"];
    if (!tour.is_object()) {
        tour = json::object();
    }
    return tour.as_object();
}

// The season running now (the first whose dates hold the stand-in's clock); 0 for none.
std::int64_t StampSeason(Call& call) {
    // The start belongs to the season and the end does not, so at the moment one ends and another
    // begins there is just one match. The dates are compared as text, which orders them in time
    // because their width is fixed.
    const std::string now = call.Now();
    for (const json::value& row : call.game.settings.clubStampSeasonRows) {
        const json::object& season = row.as_object();
        if (TextOnly(season, "start_time") <= now && now < TextOnly(season, "end_time")) {
            return Number(season, "id");
        }
    }
    return 0;
}

// The club's record of the season: its step is the highest whose starting stamps it holds; past
// the last step the stamps beyond it count toward the repeating reward, starting over at each.
json::object StampTourInfo(Call& call, json::object& club) {
    const std::int64_t season = StampSeason(call);
    json::object& tour = StampTour(club);
    // A change of season starts the stamps from 0. This writes to the club even when a caller is
    // only reading, so the callers save, and it must happen before new stamps are added.
    if (Number(tour, "season_id") != season) {
        tour = json::object{{"season_id", season}, {"stamp_exp", 0}};
    }
    const std::int64_t stamps = Number(tour, "stamp_exp");
    std::int64_t level = 0;
    std::int64_t lastStep = 0;
    std::int64_t lastTotal = 0;
    std::int64_t repeat = 0;
    for (const json::value& row : call.game.settings.clubStampStepRows) {
        const json::object& step = row.as_object();
        if (Number(step, "season_id") != season) {
            continue;
        }
        // A row of type 2 is not a step: it gives the stamps for one repeating reward and must not
        // take part in finding the last step.
        if (Number(step, "type") == 2) {
            repeat = Number(step, "req_exp");
            continue;
        }
        // The last step is the one with the highest number, wherever it stands in the table, and
        // its total is where the counting of the surplus begins.
        if (Number(step, "step_level") > lastStep) {
            lastStep = Number(step, "step_level");
            lastTotal = Number(step, "total_exp");
        }
        if (Number(step, "total_exp") <= stamps) {
            level = std::max(level, Number(step, "step_level"));
        }
    }
    // There is a surplus only once the last step is reached. With a last step at 100 and a repeat
    // of 30, 175 stamps are 75 beyond, and exceed_exp is 75 % 30, 15. Without a repeating row the
    // whole 75 is sent, which also avoids a remainder by zero.
    const std::int64_t beyond = level == lastStep && lastStep > 0 ? stamps - lastTotal : 0;
    return json::object{{"season_id", season},
                        {"club_id", std::to_string(IdOf(club))},
                        {"stamp_exp", stamps},
                        {"exceed_exp", repeat > 0 ? beyond % repeat : beyond},
                        {"level", level}};
}

// The likes are the player's, not the club's: a plain list of design ids. Each id is there at most
// once, because the like route refuses a second one.
json::array& Likes(Account& player) {
    json::value& likes = player.Value("club_craft_likes");
    if (!likes.is_array()) {
        likes = json::array();
    }
    return likes.as_array();
}

// The club's developments by design id: each {id, club_id, dev_id, complete_yn, materials},
// `materials` holding what the members have given of each material, in units.
json::object& CraftDevs(json::object& club) {
    json::value& devs = club["craft_devs"];
    if (!devs.is_object()) {
        devs = json::object();
    }
    return devs.as_object();
}

// The development of a design, begun with its first gift: the record ids count up per club.
json::object& CraftDev(json::object& club, std::int64_t devId) {
    json::object& devs = CraftDevs(club);
    const std::string key = std::to_string(devId);
    if (json::object* held = devs.if_contains(key) ? devs[key].if_object() : nullptr) {
        return *held;
    }
    const std::int64_t id = Number(club, "next_craft_dev_id") + 1;
    club["next_craft_dev_id"] = id;
    json::object& dev = devs[key].emplace_object();
    dev = json::object{{"id", id},           {"club_id", IdOf(club)},   {"dev_id", devId},
                       {"complete_yn", "N"}, {"materials", json::array()}};
    return dev;
}

// A development's record as the answers carry it, without its materials.
json::object CraftDevRecord(const json::object& dev) {
    // Works on a copy, so the materials stay in the club; they are sent as a list of their own
    // beside the record.
    json::object record = dev;
    record.erase("materials");
    return record;
}

// The units given of one material of a development.
std::int64_t GivenOf(const json::object& dev, std::int64_t type, std::int64_t value) {
    // Gives 0 for a material nobody has given yet, which is how the completeness test sees a row
    // of the table that has no counterpart in the development.
    for (const json::value& material : dev.at("materials").as_array()) {
        const json::object& row = material.as_object();
        if (Number(row, "material_type") == type && Number(row, "material_value") == value) {
            return Number(row, "material_check_count");
        }
    }
    return 0;
}

// The given count of one material, made at 0 on its first gift.
json::object& CraftDevMaterial(json::object& dev, std::int64_t type, std::int64_t value) {
    // A material is known by its kind and its value together, since the same number may be an item
    // under one kind and a wear under another. The reference leads into the array and is good
    // until another material is added to it.
    json::array& materials = dev["materials"].as_array();
    for (json::value& material : materials) {
        json::object& row = material.as_object();
        if (Number(row, "material_type") == type && Number(row, "material_value") == value) {
            return row;
        }
    }
    materials.push_back(json::object{{"club_dev_id", dev["id"]},   {"material_type", type},
                                     {"material_value", value},    {"material_check_count", 0},
                                     {"complete_yn", "N"}});
    return materials.back().as_object();
}

// The clubs ranked by this week's points (ties by id), one ranking entry each.
json::array RankedClubs(Call& call, Clubs& clubs, const char* key) {
    std::vector<json::object*> ranked;
    for (auto& [id, value] : clubs.All()) {
        // All clubs are brought into the current week before the sort, otherwise one that nobody
        // visited since last week would rank with its old points. Their changes are in memory, so
        // the caller saves.
        RollWeek(call, value.as_object());
        ranked.push_back(&value.as_object());
    }
    // The sort is stable, so clubs with equal points stay in the order of the stored object. Ranks
    // are positions: two clubs with 50 points each are placed 1 and 2 and do not share a rank.
    std::stable_sort(ranked.begin(), ranked.end(), [key](json::object* a, json::object* b) {
        return Number(DataOf(*a), key) > Number(DataOf(*b), key);
    });
    json::array rows;
    for (json::object* club : ranked) {
        json::object& data = DataOf(*club);
        rows.push_back(json::object{
            {"club_mascot_id", data["club_mascot_id"]},
            {"rank", static_cast<std::int64_t>(rows.size()) + 1},
            {"id", data["id"]},
            {"weekly_activity_point", data["weekly_activity_point"]},
            {"name", data["name"]},
            {"country_id", data["country_id"]},
            {"emblem_id", data["emblem_id"]},
            {"level", data["level"]},
            {"weekly_total_activity_point", Number(data, "club_point")},
            {"tag_info", (*club)["club_hash_tag"]}});
    }
    return rows;
}

// Picks the club out of a ranking already made, so its rank agrees with the list sent beside it.
// When it is not in there the answer holds nothing but the id.
json::object MyRank(const json::array& ranking, std::int64_t id) {
    for (const json::value& row : ranking) {
        const json::object& entry = row.as_object();
        if (Number(entry, "id") == id) {
            return json::object{{"weekly_activity_point", entry.at("weekly_activity_point")},
                                {"weekly_total_activity_point",
                                 entry.at("weekly_total_activity_point")},
                                {"id", id},
                                {"rank", entry.at("rank")},
                                {"name", entry.at("name")}};
        }
    }
    return json::object{{"id", id}};
}

// The week whose reward the player took last, empty when never.
json::value& RewardedWeek(Account& player) {
    // Holds the Monday text that WeekOf gives, so comparing it with the current week tells whether
    // this week's reward was taken, and a new week opens it again without a reset.
    return player.Value("club_weekly_rewarded_week");
}

void AddGetClubRankWeekly(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/club/rank/weekly",
                .query = {{"club_id", Json::Int}},
                .about = "{rank_reward_info: {rewarded_yn}, my_club_weekly_ranking, "
                         "club_weekly_ranking}: the clubs by this week's points"},
               [](Call& call) {
                   Clubs clubs(call);
                   const std::int64_t id = call.Int("club_id");
                   // Tested before the ranking is built, so the club asked for is in the list when
                   // MyRank searches it.
                   if (clubs.Find(id) == nullptr) {
                       return Fail(kNoClub);
                   }
                   json::array ranking = RankedClubs(call, clubs, "weekly_activity_point");
                   clubs.Save();
                   const json::value& taken = RewardedWeek(call.Player());
                   // A value that is not a text means no reward was taken yet, so the kind is
                   // tested before get_string reads it.
                   const bool rewarded = taken.is_string() && taken.get_string() == WeekOf(call.Now());
                   return Ok(json::object{
                       {"rank_reward_info", json::object{{"rewarded_yn", rewarded ? "Y" : "N"}}},
                       {"my_club_weekly_ranking", MyRank(ranking, id)},
                       {"club_weekly_ranking", std::move(ranking)}});
               });
}

void AddPostClubRankWeekly(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/club/rank/weekly",
                .body = {{"club_id", Json::Int}},
                .about = "{reward_entitle, reward_info: {coin: the new total}}: once a week, for "
                         "a club whose last week met the ranking's entry rule; 35014 otherwise"},
               [](Call& call) {
                   Clubs clubs(call);
                   json::object* club = PlayerClub(call, clubs);
                   if (club == nullptr || IdOf(*club) != call.Int("club_id")) {
                       return Fail(kNotAMember);
                   }
                   // The reward looks at last week's figures, and this call is what moves them
                   // there. Without it the first request in a new week would be judged by the week
                   // before.
                   RollWeek(call, *club);
                   clubs.Save();
                   json::value& taken = RewardedWeek(call.Player());
                   if (taken.is_string() && taken.get_string() == WeekOf(call.Now())) {
                       return Fail(kAlreadyDone);
                   }
                   // The table's last row is used as the entry rule, and both of last week's
                   // figures must reach it: with a rule of 100 points and 5 members, 120 points
                   // made by 4 members are refused. Without such a row any club passes.
                   const json::array& rules = call.game.settings.clubRankDetailRows;
                   const json::object* rule =
                       !rules.empty() && rules.back().is_object() ? &rules.back().as_object() : nullptr;
                   json::object& data = DataOf(*club);
                   if (rule != nullptr &&
                       (Number(data, "prev_weekly_activity_point") <
                            Number(*rule, "min_weekly_activity_point") ||
                        Number(data, "prev_week_member_cnt") < Number(*rule, "min_club_member_cnt"))) {
                       return Fail(kNoRank);
                   }
                   // The week is noted after all the refusals, so a club that did not qualify does
                   // not use up the player's reward, and before the coins are paid.
                   taken = WeekOf(call.Now());
                   const std::int64_t coin = purse::Add(call.Player(), "coin", 300);
                   return Ok(json::object{{"reward_info", json::object{{"coin", coin}}}});
               });
}

void AddGetClubRankTotal(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/club/rank/total",
                .query = {{"club_id", Json::Int}},
                .about = "{my_club_total_ranking, club_total_ranking}: the clubs by all their "
                         "points"},
               [](Call& call) {
                   Clubs clubs(call);
                   const std::int64_t id = call.Int("club_id");
                   if (clubs.Find(id) == nullptr) {
                       return Fail(kNoClub);
                   }
                   // Sorted by club_point, which does not start over with the week. The entries
                   // also carry the weekly points, so the rollover inside still matters.
                   json::array ranking = RankedClubs(call, clubs, "club_point");
                   clubs.Save();
                   return Ok(json::object{{"my_club_total_ranking", MyRank(ranking, id)},
                                          {"club_total_ranking", std::move(ranking)}});
               });
}

// The members by weekly or total activity, ranked from 1.
json::array ActivityRanking(json::object& club, const char* key) {
    // Sorts pointers and not copies of the entries; they are good because the member list does not
    // change while this runs. Join requests take no place in the ranking.
    std::vector<const json::object*> members;
    for (const json::value& member : club["members"].as_array()) {
        if (Number(member.as_object(), "member_type") != kMemberWaiting) {
            members.push_back(&member.as_object());
        }
    }
    // Equal members keep the order of the club's list and get ranks one after the other. The rows
    // carry both figures whichever one was sorted by, so the two lists of the activity route have
    // the same shape.
    std::stable_sort(members.begin(), members.end(), [key](const json::object* a,
                                                          const json::object* b) {
        return Number(*a, key) > Number(*b, key);
    });
    json::array rows;
    for (const json::object* member : members) {
        rows.push_back(json::object{{"ranking", static_cast<std::int64_t>(rows.size()) + 1},
                                    {"weekly_activity_point", Number(*member, "weekly_activity_point")},
                                    {"total_activity_point", Number(*member, "total_activity_point")},
                                    {"profile_country_code", TextOnly(*member, "profile_country_code")},
                                    {"user_id", TextOnly(*member, "user_id")},
                                    {"nickname", TextOnly(*member, "nickname")}});
    }
    return rows;
}

void AddGetClubActivity(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/club/activity",
                .query = {{"club_id", Json::Int}},
                .about = "{overall_ranking, weekly_ranking}: the members by their activity"},
               [](Call& call) {
                   Clubs clubs(call);
                   return clubs.Require(call.Int("club_id"), [&](json::object& club) {
                       // Makes the weekly list start from 0 in a new week, even when no member has
                       // been active yet.
                       RollWeek(call, club);
                       clubs.Save();
                       return Ok(json::object{
                           {"overall_ranking", ActivityRanking(club, "total_activity_point")},
                           {"weekly_ranking", ActivityRanking(club, "weekly_activity_point")}});
                   });
               });
}

void AddGetClubStampTour(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/club/stamp_tour",
                .query = {{"club_id", Json::Int}},
                .about = "{club_stamp_tour_info: {season_id, club_id, stamp_exp, exceed_exp, "
                         "level}}: the club's stamps of the season running now"},
               [](Call& call) {
                   Clubs clubs(call);
                   return clubs.Require(call.Int("club_id"), [&](json::object& club) {
                       // May start the running season in the club's record, which is why a request
                       // that only asks is followed by a save.
                       json::object info = StampTourInfo(call, club);
                       clubs.Save();
                       return Ok(json::object{{"club_stamp_tour_info", std::move(info)}});
                   });
               });
}

void AddPostClubStampTour(RouteRegistry& routes) {
    routes.Add(
        {.method = "POST",
         .path = "/v1/club/stamp_tour",
         .body = {{"club_id", Json::Int}, {"mission_id", Json::Int}, {"wear_list", Json::Array}},
         .about = "{club_stamp_tour_info, club_member_info, club_info, wear_info: the given "
                  "wears' records}: each wear_list entry {wear_id, wear_cnt} leaves the player "
                  "one copy at least; 35015 otherwise"},
        [](Call& call) {
            Clubs clubs(call);
            Account& player = call.Player();
            json::object* club = PlayerClub(call, clubs);
            // The player must belong to the club named, not just to some club. From here on the
            // membership row is known to exist, because PlayerClub found the club through it.
            if (club == nullptr || IdOf(*club) != call.Int("club_id")) {
                return Fail(kNotAMember);
            }
            json::array given;
            std::int64_t copies = 0;
            for (const json::value& entry : call.body.at("wear_list").as_array()) {
                const json::object* wear = entry.if_object();
                // An entry that is not an object or gives no copies is refused as malformed, apart
                // from the answer for a player who has too few.
                if (wear == nullptr || Number(*wear, "wear_cnt") <= 0) {
                    return Fail(kBadRequest);
                }
                const std::int64_t count = Number(*wear, "wear_cnt");
                // The last argument keeps one copy with the player: with three owned, two can be
                // given. The record that comes back is the one sent in wear_info.
                std::optional<json::object> owned =
                    purse::TakeWear(player, Number(*wear, "wear_id"), count, 1);
                if (!owned) {
                    return Fail(kNotEnoughWear);
                }
                given.push_back(std::move(*owned));
                copies += count;
            }
            // A mission without a row earns a stamp and a rank point a copy.
            const json::object* mission =
                rows::Find(call.game.settings.clubStampMissionRows, "id", call.Int("mission_id"));
            // A mission with a row pays by its keys, and one without pays 1. Three copies on a row
            // with a stamp_exp of 2 give 6 stamps, and 3 without a row.
            const auto per = [mission](const char* key) {
                return mission != nullptr ? Number(*mission, key) : 1;
            };
            // Called for its effect and not for its answer: it starts the season over if the
            // stored one has passed. Adding the stamps first would lose them in that reset.
            StampTourInfo(call, *club);
            json::object& tour = StampTour(*club);
            tour["stamp_exp"] = Number(tour, "stamp_exp") + copies * per("stamp_exp");
            json::object* membership = Membership(player);
            (*membership)["contribution_point"] =
                Number(*membership, "contribution_point") + copies * per("contribution_point");
            if (json::object* member = MemberOf(*club, player.Id())) {
                // Rank points are kept as floating-point numbers because the table's value is read
                // as one, and fractions would be lost in a whole number. The first gift finds no
                // value and starts from 0.
                const json::value* held = member->if_contains("stamp_rank_point");
                const double points = held != nullptr && held->is_number() ? held->to_number<double>() : 0.0;
                (*member)["stamp_rank_point"] =
                    points + static_cast<double>(copies) *
                                 (mission != nullptr && mission->contains("rank_point")
                                      ? mission->at("rank_point").to_number<double>()
                                      : 1.0);
            }
            // Asked a second time, now that the stamps are added, so that level and surplus in the
            // answer include this gift.
            json::object answer{{"club_stamp_tour_info", StampTourInfo(call, *club)},
                                {"club_member_info", *membership},
                                {"club_info", DataOf(*club)},
                                {"wear_info", std::move(given)}};
            clubs.Save();
            return Ok(std::move(answer));
        });
}

void AddGetClubStampTourRank(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/club/stamp_tour/rank",
                .query = {{"club_id", Json::Int}},
                .about = "{rank_info: [{country_code, nickname, rank_point, user_id}]}: the "
                         "club's members and the rank points their gifts earned this season"},
               [](Call& call) {
                   Clubs clubs(call);
                   return clubs.Require(call.Int("club_id"), [&](json::object& club) {
                       // The members come in the order of the club's list, unsorted, with the
                       // points beside them. One who has given nothing has no stored value and is
                       // sent with 0.
                       json::array ranking;
                       for (const json::value& entry : club["members"].as_array()) {
                           const json::object& member = entry.as_object();
                           if (Number(member, "member_type") == kMemberWaiting) {
                               continue;
                           }
                           const json::value* points = member.if_contains("stamp_rank_point");
                           ranking.push_back(json::object{
                               {"country_code", TextOnly(member, "profile_country_code")},
                               {"nickname", TextOnly(member, "nickname")},
                               {"rank_point", points != nullptr && points->is_number()
                                                  ? points->to_number<double>()
                                                  : 0.0},
                               {"user_id", TextOnly(member, "user_id")}});
                       }
                       return Ok(json::object{{"rank_info", std::move(ranking)}});
                   });
               });
}

void AddPostClubStampTourRank(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/club/stamp_tour/rank",
                .about = "{final_rank}: the finished season's reward of the user table "
                         "club_stamp_tour_rank_info, taken once (its reward_yn becomes \"Y\"); "
                         "35014 without one to take"},
               [](Call& call) {
                   // Rows already taken are passed over and the first open one is closed, so
                   // several finished seasons are collected with one request each, in the order of
                   // the table.
                   for (json::value& row : call.Player().Table("club_stamp_tour_rank_info")) {
                       json::object& rank = row.as_object();
                       if (TextOnly(rank, "reward_yn") != "Y") {
                           rank["reward_yn"] = "Y";
                           return Ok(json::object{{"final_rank", Number(rank, "final_rank")}});
                       }
                   }
                   return Fail(kNoRank);
               });
}

// The currency a club craft material of a currency kind is paid in (1 sapphires, 2 honour coins,
// 3 princess coins, 4 upcycle coins, 5 coins).
std::string ClubMaterialCurrency(std::int64_t kind) {
    // Kinds count from 1 and the list from 0, so kind 3 is entry 2, "princess_coin". Other numbers
    // give an empty text, which the callers take as no currency; they deal with kind 6, a wear,
    // and kind 7, an item, before asking here.
    static const char* const kCurrencies[] = {"sapphire", "honor_coin", "princess_coin",
                                              "upcycle_coin", "coin"};
    return kind >= 1 && kind <= 5 ? kCurrencies[kind - 1] : "";
}

void AddGetClubCraft(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/club/craft",
                .about = "{club_craft_dev_data, club_craft_dev_like_data, "
                         "club_craft_dev_prog_data, club_stage_data, club_level_data: {level}}"},
               [](Call& call) {
                   Clubs clubs(call);
                   json::object* club = PlayerClub(call, clubs);
                   if (club == nullptr) {
                       return Fail(kNotAMember);
                   }
                   // A copy, since the list is moved into the answer and the club must keep its
                   // own.
                   json::array stages = Journey(call, *club)["stages"].as_array();
                   json::array likes;
                   for (const json::value& id : Likes(call.Player())) {
                       likes.push_back(json::object{{"dev_id", id}});
                   }
                   json::array devs;
                   json::array progress;
                   // The developments are sent in two flat lists, the records without their
                   // materials and the materials of all developments together; a material row
                   // carries the id of the development it belongs to.
                   for (const auto& [key, value] : CraftDevs(*club)) {
                       const json::object& dev = value.as_object();
                       devs.push_back(CraftDevRecord(dev));
                       for (const json::value& material : dev.at("materials").as_array()) {
                           progress.push_back(material);
                       }
                   }
                   return Ok(json::object{{"club_craft_dev_data", std::move(devs)},
                                          {"club_craft_dev_like_data", std::move(likes)},
                                          {"club_craft_dev_prog_data", std::move(progress)},
                                          {"club_stage_data", std::move(stages)},
                                          {"club_level_data",
                                           json::object{{"level", DataOf(*club)["level"]}}}});
               });
}

void AddPostClubCraftDev(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/club/craft/dev",
                .body = {{"cnt", Json::Int},
                         {"material_id", Json::Int},
                         {"dev_id", Json::Int},
                         {"p_type", Json::Int}},
                .about = "{dev_prog_data: the development's given units per material, dev_data: "
                         "{id, club_id, dev_id, complete_yn}, club_weekly_activity_data: the "
                         "club_data, consume_cnt: the amount spent}: cnt units of the sample "
                         "development's material (material_cnt each) paid from the purse "
                         "(wears keep one copy), each unit a week's activity point; complete once "
                         "every material has its material_check_count; 35007 for a material the "
                         "sample lacks, 35006 past what the development needs, 9001 when short"},
               [](Call& call) {
                   Clubs clubs(call);
                   json::object* club = PlayerClub(call, clubs);
                   json::object* membership = Membership(call.Player());
                   if (club == nullptr || membership == nullptr) {
                       return Fail(kNotAMember);
                   }
                   const std::int64_t count = call.Int("cnt");
                   // Zero would change nothing, and a negative count would turn the payment and
                   // the points round, so both are refused before anything is looked up.
                   if (count <= 0) {
                       return Fail(kBadRequest);
                   }
                   const std::int64_t devId = call.Int("dev_id");
                   const std::int64_t kind = call.Int("p_type");
                   const std::int64_t value = call.Int("material_id");
                   const json::object* row = nullptr;
                   // Kind, value and design must all fit one row. That row sets the price of a
                   // unit and the number of units needed, so a material the design does not use
                   // stops here.
                   for (const json::value& entry : call.game.settings.clubCraftDevMatRows) {
                       const json::object& mat = entry.as_object();
                       if (Number(mat, "dev_id") == devId && Number(mat, "material_type") == kind &&
                           Number(mat, "material_value") == value) {
                           row = &mat;
                           break;
                       }
                   }
                   if (row == nullptr) {
                       return Fail(kNoClubCraft);
                   }
                   json::object& dev = CraftDev(*club, devId);
                   json::object& given = CraftDevMaterial(dev, kind, value);
                   // The units still open are the limit: with 10 needed and 8 given, 3 more are
                   // refused whole and not cut down to 2. This comes before the payment, so a gift
                   // that is too large costs nothing.
                   const std::int64_t needed = Number(*row, "material_check_count");
                   if (TextOnly(dev, "complete_yn") == "Y" ||
                       Number(given, "material_check_count") + count > needed) {
                       return Fail(kAlreadyDone);
                   }
                   // count is in units and a unit may be several pieces: 3 units of 20 pieces cost
                   // 60. The purse pays the 60, while the development and the activity points
                   // count the 3.
                   const std::int64_t amount = Number(*row, "material_cnt") * count;
                   purse::Bill bill;
                   // The kind says which list of the bill the amount joins. The third number of a
                   // wear is the copies that must stay with the player.
                   if (kind == 6) {
                       bill.wears.push_back({value, amount, 1});
                   } else if (kind == 7) {
                       bill.items.emplace_back(value, amount);
                   } else if (const std::string currency = ClubMaterialCurrency(kind); !currency.empty()) {
                       bill.currencies.emplace_back(currency, amount);
                   }
                   if (!purse::PayBill(call.Player(), bill)) {
                       return Fail(purse::kNotEnough);
                   }
                   given["material_check_count"] = Number(given, "material_check_count") + count;
                   given["complete_yn"] = Number(given, "material_check_count") >= needed ? "Y" : "N";
                   // Goes through the design's rows in the table and not through the gifts,
                   // because a material nobody has given yet has no entry in the development and
                   // would be overlooked. One row that falls short is enough to keep it open.
                   bool complete = true;
                   for (const json::value& entry : call.game.settings.clubCraftDevMatRows) {
                       const json::object& mat = entry.as_object();
                       if (Number(mat, "dev_id") == devId &&
                           GivenOf(dev, Number(mat, "material_type"), Number(mat, "material_value")) <
                               Number(mat, "material_check_count")) {
                           complete = false;
                       }
                   }
                   dev["complete_yn"] = complete ? "Y" : "N";
                   // Before the points are added and before the reference to the club's data is
                   // taken, for the same reasons as in Care.
                   RollWeek(call, *club);
                   json::object& data = DataOf(*club);
                   data["weekly_activity_point"] = Number(data, "weekly_activity_point") + count;
                   (*membership)["weekly_activity_point"] =
                       Number(*membership, "weekly_activity_point") + count;
                   (*membership)["total_activity_point"] =
                       Number(*membership, "total_activity_point") + count;
                   // The club's entry gets the same points as the account's row, since the
                   // activity ranking reads the entry.
                   if (json::object* member = MemberOf(*club, call.Player().Id())) {
                       (*member)["weekly_activity_point"] = Number(*member, "weekly_activity_point") + count;
                       (*member)["total_activity_point"] = Number(*member, "total_activity_point") + count;
                   }
                   // consume_cnt is the amount in pieces that was paid and not the units asked
                   // for. The other parts are read after the changes, so they include this gift.
                   json::object answer{{"dev_prog_data", dev["materials"]},
                                       {"dev_data", CraftDevRecord(dev)},
                                       {"club_weekly_activity_data", data},
                                       {"consume_cnt", amount}};
                   clubs.Save();
                   return Ok(std::move(answer));
               });
}

void AddPostClubCraft(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/club/craft",
                .body = {{"craft_id", Json::Int}, {"cnt", Json::Int}},
                .about = "{wear_result: the crafted wear's record}: the sample's club craft row, "
                         "its materials paid cnt times (wears keep one copy); 35007 for a craft "
                         "the sample lacks, 9001 when anything is short"},
               [](Call& call) {
                   Account& player = call.Player();
                   const std::int64_t count = call.Int("cnt");
                   // The count multiplies the materials as well as the wears received, so it has
                   // to be positive before the bill is made.
                   if (count <= 0) {
                       return Fail(kBadRequest);
                   }
                   const std::int64_t craftId = call.Int("craft_id");
                   const json::object* craft =
                       rows::Find(call.game.settings.clubCraftRows, "id", craftId);
                   if (craft == nullptr) {
                       return Fail(kNoClubCraft);
                   }
                   // All materials go into one bill that is paid at once, so a single answer from
                   // the purse decides about the whole craft. Two crafts with a material of 15
                   // pieces put 30 on it.
                   purse::Bill bill;
                   for (const json::value& value : call.game.settings.clubCraftMatRows) {
                       const json::object& mat = value.as_object();
                       if (Number(mat, "craft_id") != craftId) {
                           continue;
                       }
                       const std::int64_t kind = Number(mat, "material_type");
                       const std::int64_t amount = Number(mat, "material_cnt") * count;
                       if (kind == 6) {
                           bill.wears.push_back({Number(mat, "material_value"), amount, 1});
                       } else if (kind == 7) {
                           bill.items.emplace_back(Number(mat, "material_value"), amount);
                       } else if (const std::string c = ClubMaterialCurrency(kind); !c.empty()) {
                           bill.currencies.emplace_back(c, amount);
                       }
                   }
                   if (!purse::PayBill(player, bill)) {
                       return Fail(purse::kNotEnough);
                   }
                   // The wears are added only after the bill was paid. The count is passed on, so
                   // several crafts give that many copies in one record.
                   return Ok(json::object{
                       {"wear_result", purse::AddWear(player, Number(*craft, "reward_wear_id"), count)}});
               });
}

// Liking a development and taking the like back share one path, told apart by the method.
void AddClubCraftLike(RouteRegistry& routes) {
    for (const char* method : {"POST", "DELETE"}) {
        // Worked out at registration and captured by value in the handler, because the loop
        // variable is gone by the time a request arrives.
        const bool like = std::string_view(method) == "POST";
        routes.Add({.method = method,
                    .path = "/v1/club/craft/like",
                    .body = {{"dev_id", Json::Int}},
                    .about = like ? "\"\": the development liked; 35006 when it is already"
                                  : "\"\": the like taken back; 35006 when there is none"},
                   [like](Call& call) {
                       json::array& likes = Likes(call.Player());
                       const std::int64_t dev = call.Int("dev_id");
                       const auto found = std::find_if(
                           likes.begin(), likes.end(),
                           [dev](const json::value& id) { return NumberOf(&id) == dev; });
                       // One comparison covers both refusals: liking what is already liked, and
                       // taking back a like that is not there. When the two sides differ there is
                       // something to do, and `found` points at an element whenever the erase
                       // runs.
                       if (like == (found != likes.end())) {
                           return Fail(kAlreadyDone);
                       }
                       if (like) {
                           likes.push_back(dev);
                       } else {
                           likes.erase(found);
                       }
                       return Ok("");
                   });
    }
}

void AddClubActivityRoutes(RouteRegistry& routes) {
    AddGetClubRankWeekly(routes);
    AddPostClubRankWeekly(routes);
    AddGetClubRankTotal(routes);
    AddGetClubActivity(routes);
    AddGetClubStampTour(routes);
    AddPostClubStampTour(routes);
    AddGetClubStampTourRank(routes);
    AddPostClubStampTourRank(routes);
    AddGetClubCraft(routes);
    AddPostClubCraftDev(routes);
    AddClubCraftLike(routes);
    AddPostClubCraft(routes);
}

void AddBoardPostRoute(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/club/board",
                .body = {{"club_id", Json::Int}, {"msg", Json::String}},
                .about = "{board_data: the club board's posts}: a member's post joins the board; "
                         "35008 for a player who is no member, 400 for an empty text"},
               [](Call& call) {
                   Clubs clubs(call);
                   return clubs.Require(call.Int("club_id"), [&](json::object& club) {
                       const json::object* me = MemberOf(club, call.Player().Id());
                       if (me == nullptr) {
                           return Fail(kNotAMember);
                       }
                       // An empty text is refused before the board is touched, so the numbering of
                       // the board has no gap for it.
                       if (call.Text("msg").empty()) {
                           return Fail(kBadRequest);
                       }
                       // Uses the same numbering as AddRecordLine, so posts and record lines share
                       // one sequence: after three lines of either sort a post gets id 4. msg_type
                       // 1 marks the text as a player's own words.
                       json::array& board = club["board"].as_array();
                       board.push_back(json::object{
                           {"type_value", ""},
                           {"id", static_cast<std::int64_t>(board.size()) + 1},
                           {"msg_type", 1},
                           {"club_id", IdOf(club)},
                           {"user_id", call.Player().Id()},
                           {"nickname", TextOnly(*me, "nickname")},
                           {"msg", call.Text("msg")},
                           {"created_date", call.Now()}});
                       clubs.Save();
                       return Ok(json::object{{"board_data", club["board"]}});
                   });
               });
}

}  // namespace

namespace {

// Takes the Clubs from outside, so one read of the store can serve a single player or a whole
// list. No result means that the player has no membership or that the club it names is not there;
// a waiting request counts as neither.
std::optional<json::object> ProfileClubIn(Clubs& clubs, Account& player) {
    const json::object* membership = Membership(player);
    json::object* club = membership != nullptr ? clubs.Find(Number(*membership, "club_id")) : nullptr;
    if (club == nullptr) {
        return std::nullopt;
    }
    const json::object& data = DataOf(*club);
    return json::object{{"emblem_id", Number(data, "emblem_id")},
                        {"club_mascot_id", Number(data, "club_mascot_id")},
                        {"name", rows::Text(data, "name")},
                        {"level", Number(data, "level")}};
}

}  // namespace

void SeedSampleClubs(Call& call) {
    // The constructor does the work: it seeds and saves when the store has no clubs, and otherwise
    // this only reads.
    Clubs clubs(call);
}

std::optional<json::object> ProfileClubOf(Call& call, Account& player) {
    Clubs clubs(call);  // seeds the sample clubs, and their masters' memberships, when absent
    return ProfileClubIn(clubs, player);
}

std::vector<std::optional<json::object>> ProfileClubsOf(Call& call,
                                                        const std::vector<Account*>& players) {
    // The clubs are one stored value: read once for the whole list, not once a player.
    Clubs clubs(call);
    // Results are matched to players by position, so a null player still takes a place, with an
    // empty result; leaving it out would shift those after it.
    std::vector<std::optional<json::object>> found;
    found.reserve(players.size());
    for (Account* player : players) {
        found.push_back(player != nullptr ? ProfileClubIn(clubs, *player) : std::nullopt);
    }
    return found;
}

void AddClubRoutes(RouteRegistry& routes) {
    AddClubFindRoutes(routes);
    AddClubItselfRoutes(routes);
    AddMembershipRoutes(routes);
    AddClubPageRoutes(routes);
    AddRaidRoutes(routes);
    AddClubActivityRoutes(routes);
    AddBoardPostRoute(routes);
}

namespace feature {

void FoundVeteranClub(Call& call, Account& master, const std::vector<Account*>& members) {
    // A master who is already in a club is left alone, so calling this again for the same account
    // founds no second club.
    if (Membership(master) != nullptr) {
        return;
    }
    Clubs clubs(call);
    std::int64_t level = 1;
    std::int64_t exp = 0;
    // Looks for the highest level in the table, wherever its row stands, and takes that row's
    // total exp. With no row above 1 the club stays at level 1 with 0 exp.
    for (const json::value& row : call.game.settings.clubLevelRows) {
        if (row.is_object() && Number(row.as_object(), "level") > level) {
            level = Number(row.as_object(), "level");
            exp = Number(row.as_object(), "total_exp");
        }
    }
    // Named after its leader's account, which no other club is.
    json::object data = NewClubData("Atelier " + master.Id().substr(master.Id().size() - 4));
    data["level"] = level;
    data["accumulated_exp"] = exp;
    data["current_exp"] = exp;
    data["club_mascot_id"] = 1;
    data["emblem_id"] = 101;
    data["max_chapter_id"] = 3;
    json::object& club = clubs.Create(std::move(data));
    const std::int64_t id = IdOf(club);
    club["emblems"].as_array().push_back(json::object{{"emblem_id", 101}});
    // A club's whole set of tags, as the sample clubs carry it.
    club["club_hash_tag"] =
        json::array{json::object{{"club_id", id}, {"tag_id", 1}, {"tag_type", 1}},
                    json::object{{"club_id", id}, {"tag_id", 4}, {"tag_type", 1}},
                    json::object{{"club_id", id}, {"tag_id", 6}, {"tag_type", 1}},
                    json::object{{"club_id", id}, {"tag_id", 17}, {"tag_type", 2}}};
    json::array& list = club["members"].as_array();
    list.push_back(MemberEntry(master, kMemberMaster));
    // Both halves of the membership are written for the master here and for the members in the
    // loop, since the club's list and the accounts' rows are read by different routes.
    master.Table("user_club_member").push_back(NewMemberRecord(id, kMemberMaster));
    AddRecordLine(call, club, "1", TextOnly(master.Record(), "nickname"));
    const std::int64_t most = ClubRule(call, "member_max", 30);
    // The list already holds the master, so the limit includes them: with 30 at most, 29 others
    // join. The list's length also gives out the ranks: at lengths 1 and 2 the next one becomes a
    // sub-master, and those after are normal members.
    for (Account* member : members) {
        if (static_cast<std::int64_t>(list.size()) >= most) {
            break;
        }
        // A missing account or one with a club of its own is passed over without using up a place
        // or a deputy's rank.
        if (member == nullptr || Membership(*member) != nullptr) {
            continue;
        }
        // Two deputies, as a long-running club has.
        const int type = list.size() <= 2 ? kMemberSub : kMemberNormal;
        list.push_back(MemberEntry(*member, type));
        member->Table("user_club_member").push_back(NewMemberRecord(id, type));
    }
    // The club was made with a count of 1, so the members added since have to be counted before it
    // is saved.
    CountMembers(club);
    clubs.Save();
}

}  // namespace feature
}  // namespace devserver
