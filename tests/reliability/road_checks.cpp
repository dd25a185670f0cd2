#include "reliability/road_checks.h"

#include <algorithm>
#include <boost/json.hpp>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

#include "closet/UIPopupWearSearch.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/LocalSaveData.h"
#include "reliability/road_player.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager2.h"

namespace reliability {
namespace {

namespace json = boost::json;

using WearCounts = std::vector<std::pair<int, int>>;  // (wear or item id, count), sorted

// The default id counts as no account, just like a missing entry, so callers have only the empty
// string to test for.
std::string StoredUserId() {
    const std::string id = engine::Settings::GetString(NetworkManager::USER_ID_KEY, "");
    return id == NetworkManager::strDefaultUserID ? std::string() : id;
}

// Pairs sort by id and then by count, so two lists compare equal whatever order the tables gave
// their rows in. Duplicates are kept and still show up as a difference.
WearCounts Sorted(WearCounts counts) {
    std::sort(counts.begin(), counts.end());
    return counts;
}

// Gives "[501x1 502x2]" for two entries and "[]" for none. A length above 1 means that an entry
// already follows the bracket, so a space is due.
std::string Text(const WearCounts& counts) {
    std::string text = "[";
    for (const auto& [id, count] : counts) {
        text += (text.size() > 1 ? " " : "") + std::to_string(id) + "x" + std::to_string(count);
    }
    return text + "]";
}

// Takes the id from the record itself, not from the dictionary key, and keeps wears with a count
// of 0.
WearCounts ClientWears() {
    WearCounts counts;
    for (const auto& [id, wear] : DataManager::Instance().ServerWearDataDict) {
        counts.emplace_back(wear.wear_id, wear.cnt);
    }
    return Sorted(std::move(counts));
}

// Returns -1 for a key that is missing or does not hold a signed integer; text, floating-point and
// unsigned values count as such too. A bad field therefore fails tests such as "equals this id" or
// "at least this many", and in a printed list it shows as -1 instead of throwing.
std::int64_t Number(const json::object& row, std::string_view key) {
    const json::value* value = row.if_contains(key);
    return value != nullptr && value->is_int64() ? value->as_int64() : -1;
}

// The map form of the text above, with a colon between key and value: {1:5 2:7}. The map is
// already ordered by id, so it needs no sorting.
template <class Value>
std::string Text(const std::map<int, Value>& entries) {
    std::string text = "{";
    for (const auto& [id, value] : entries) {
        text += (text.size() > 1 ? " " : "") + std::to_string(id) + ":";
        // Has to be decided at compile time: std::to_string takes no std::string, so the other
        // branch would not compile for the free-pick times.
        if constexpr (std::is_same_v<Value, std::string>) {
            text += value;
        } else {
            text += std::to_string(value);
        }
    }
    return text + "}";
}

// The vending machines' counters the stand-in keeps for an account: the picks counted by machine,
// and the last free pick's time by machine.
struct ServedVending {
    // Machine id to the number of picks counted; a machine with a count of 0 keeps its entry.
    std::map<int, int> picks;
    // Machine id to the time as text. A machine without a free pick has no entry, so finding the
    // key is enough to know that one was taken.
    std::map<int, std::string> freePicks;
};

// Gathers two separate user values into maps keyed by machine. A value that is not an array yields
// an empty map, and if a machine came up twice its last row would win.
ServedVending Served(const devserver::GameApi& game, const std::string& userId) {
    ServedVending served;
    const json::value picks = game.UserValue(userId, "vending");
    // Both arms of the conditional give a json::array by value, so the loop runs over a temporary
    // that lives until it ends, whichever arm was taken.
    for (const json::value& row : picks.is_array() ? picks.as_array() : json::array()) {
        if (const json::object* machine = row.if_object()) {
            served.picks[static_cast<int>(Number(*machine, "vending_id"))] =
                static_cast<int>(Number(*machine, "cnt"));
        }
    }
    const json::value free = game.UserValue(userId, "vending_free_pick");
    for (const json::value& row : free.is_array() ? free.as_array() : json::array()) {
        const json::object* machine = row.if_object();
        const json::value* time = machine != nullptr ? machine->if_contains("last_free_pick_time")
                                                     : nullptr;
        // Empty times are skipped here as they are on the client's side in AgreementProblems; the
        // two filters must stay alike or a machine never picked for free would count as a
        // difference.
        if (time != nullptr && time->is_string() && !time->as_string().empty()) {
            served.freePicks[static_cast<int>(Number(*machine, "vending_id"))] =
                std::string(time->as_string());
        }
    }
    return served;
}

}  // namespace

// Returns an empty string when nothing is wrong. A file that does not exist is no problem either,
// as a client may not have saved yet; callers that need the file must save first.
std::string SettingsFileProblem(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / engine::Settings::kFileName;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The error-code form does not throw on a half-written file. It leaves the value null, so the
    // object test below is well defined even after a parse error.
    json::error_code parseError;
    const json::value value = json::parse(text, parseError);
    const json::object* object = value.if_object();
    // Valid JSON is not enough: the top level must be an object with both keys, so a bare "{}" is
    // reported too.
    if (parseError || object == nullptr || !object->contains("version") ||
        !object->contains("values")) {
        // Quotes at most the first 200 characters, which keeps the problem list readable when the
        // file is large.
        return "the settings file is not one whole store: " + text.substr(0, 200);
    }
    return {};
}

namespace {

// Any road's end on the client: the account stored and held, the road's nickname (when it names
// one), the tables.
void AddAccountProblems(std::vector<std::string>& problems, bool roadsNickname = true) {
    const std::string userId = StoredUserId();
    const DataManager& data = DataManager::Instance();
    // A missing account is reported by itself; comparing the empty id with the record's would only
    // add a second message about the same fault.
    if (userId.empty()) {
        problems.push_back("no account stored in the settings");
    } else if (data.m_cMyInfo->user_id != userId) {
        problems.push_back("the settings hold " + userId + ", the record " +
                           data.m_cMyInfo->user_id);
    }
    // The default argument demands the nickname. ScriptRoadProblems passes false, because its
    // roads need not give the account that name.
    if (roadsNickname && data.m_cMyInfo->nickname != road::kNickname) {
        problems.push_back("the client's nickname is \"" + data.m_cMyInfo->nickname + "\"");
    }
    if (!TableManager::Instance().isCompletedLoad) {
        problems.push_back("the tables are not loaded");
    }
}

// Either road's end on the disk: the wear cache what the records hold, once what is pending is
// written, and the settings saved into one whole file.
void AddCacheProblems(std::vector<std::string>& problems, const std::filesystem::path& dataFolder) {
    DataManager& data = DataManager::Instance();
    data.FlushLocalCaches();
    WearCounts cached;
    // Reads the cache under the stored user id, so a cache written for another account would show
    // up as a difference.
    for (const auto& wear : data.localSaveData.LoadLocalUserWear(StoredUserId())) {
        cached.emplace_back(wear.wear_id, wear.cnt);
    }
    cached = Sorted(std::move(cached));
    if (cached != ClientWears()) {
        problems.push_back("the wear cache holds " + Text(cached) + ", the records " +
                           Text(ClientWears()));
    }
    // Saving comes before the file is looked at, so that the check below judges what this save
    // wrote and not an older state of the file.
    if (!engine::Settings::Save()) {
        problems.push_back("the settings cannot be saved");
    }
    if (std::string problem = SettingsFileProblem(dataFolder); !problem.empty()) {
        problems.push_back(std::move(problem));
    }
}

// Either road's agreement: the stand-in's wears and counts are the client's.
void AddWearProblems(std::vector<std::string>& problems, const devserver::GameApi& game,
                     const std::string& userId) {
    // Rows that are not objects are skipped. Zero counts stay in on both sides, so a wear with
    // count 0 held by one side only is a difference, unlike the items in AgreementProblems.
    WearCounts served;
    for (const json::value& row : game.UserTable(userId, "user_wear")) {
        if (const json::object* wear = row.if_object()) {
            served.emplace_back(static_cast<int>(Number(*wear, "wear_id")),
                                static_cast<int>(Number(*wear, "cnt")));
        }
    }
    served = Sorted(std::move(served));
    if (served != ClientWears()) {
        problems.push_back("the stand-in's wears are " + Text(served) + ", the client's " +
                           Text(ClientWears()));
    }
}

// Either road's agreement: the stand-in's coins, both sapphire pools and level are the client's.
void AddGoodsProblems(std::vector<std::string>& problems, const json::object& record) {
    const PlayerData& info = *DataManager::Instance().m_cMyInfo;
    // The first entry spells out the pair type, from which the compiler deduces the type of the
    // whole list; the bare braces after it depend on that.
    for (const auto& [key, held] : {std::pair<const char*, int>{"coin", info.coin},
                                    {"free_sapphire", info.free_sapphire},
                                    {"inapp_sapphire", info.inapp_sapphire},
                                    {"level", info.level}}) {
        // The record's number stays 64 bits wide and the client's int is widened for the
        // comparison, so a large value is not cut down to a match. A missing key reads as -1 and
        // is reported with that number.
        const std::int64_t served_value = Number(record, key);
        if (served_value != held) {
            problems.push_back(std::string("the stand-in's ") + key + " is " +
                               std::to_string(served_value) + ", the client's " +
                               std::to_string(held));
        }
    }
}

// The later legs' records on the stand-in: the room's second sofa, the club joined, the welcome
// mails received, the sample player asked as a friend, her diary followed.
void AddLaterLegProblems(std::vector<std::string>& problems, const devserver::GameApi& game,
                         const std::string& userId) {
    const json::value interior = game.UserValue(userId, "myspace_interior");
    // Points into the value above, which has to outlive it. It is null when the room has no such
    // list, and that counts as no sofas rather than as an error.
    const json::array* placed =
        interior.is_object() && interior.as_object().contains("placed_prop_list")
            ? interior.as_object().at("placed_prop_list").if_array()
            : nullptr;
    const auto sofas =
        placed == nullptr
            ? 0
            : std::count_if(placed->begin(), placed->end(), [](const json::value& row) {
                  return row.is_object() && Number(row.as_object(), "prop_id") == 30001;
              });
    // One sofa is not enough: this leg of the road places the second, so the count has to reach
    // two.
    if (sofas < 2) {
        problems.push_back("the stand-in's room holds " + std::to_string(sofas) +
                           " sofas: " + json::serialize(interior));
    }
    const json::array members = game.UserTable(userId, "user_club_member");
    // A row whose member_type is 4 does not count as having joined, nor does one whose club_id is
    // 0. One row must pass both tests.
    const bool member = std::any_of(members.begin(), members.end(), [](const json::value& row) {
        return row.is_object() && Number(row.as_object(), "club_id") != 0 &&
               Number(row.as_object(), "member_type") != 4;
    });
    if (!member) {
        problems.push_back("the stand-in holds the account in no club: " +
                           json::serialize(members));
    }
    // The coin and sapphire mails are what a receive-all takes; the friend's heart stays.
    const json::array mails = game.UserTable(userId, "user_mail");
    // A mail counts as left over only if its heart is 0 and its mail_lang_id is not 23. The
    // friend's heart therefore does not trip the check, and an empty mail box passes.
    const bool left = std::any_of(mails.begin(), mails.end(), [](const json::value& row) {
        return row.is_object() && Number(row.as_object(), "heart") == 0 &&
               Number(row.as_object(), "mail_lang_id") != 23;
    });
    if (left) {
        problems.push_back("the stand-in's mail box still holds the welcome mail: " +
                           json::serialize(mails));
    }
    const json::value friends = game.UserValue(userId, "friends");
    // The friend rows hold user ids as strings, so the number is turned into text once and
    // compared as such.
    const std::string asked = std::to_string(road::kFriendToAsk);
    const bool related =
        friends.is_array() &&
        std::any_of(friends.as_array().begin(), friends.as_array().end(),
                    [&asked](const json::value& row) {
                        const json::value* id =
                            row.is_object() ? row.as_object().if_contains("user_id") : nullptr;
                        // The row must name the sample player and have a status of at least 1; a
                        // row with status 0 or without a status is no request.
                        return id != nullptr && id->is_string() && id->get_string() == asked &&
                               Number(row.as_object(), "status") >= 1;
                    });
    if (!related) {
        problems.push_back("the stand-in holds no request to the sample player: " +
                           json::serialize(friends));
    }
    const json::value following = game.UserValue(userId, "diary_following");
    // One entry is enough; the row's content is not looked at, only printed when the check fails.
    if (!following.is_array() || following.as_array().empty()) {
        problems.push_back("the stand-in holds no diary followed: " + json::serialize(following));
    }
}

}  // namespace

// The main road's end as the client sees it: each leg leaves one trace that a RoadPlayer test
// looks for, and each missing trace adds its own sentence, so a single run shows every leg that
// fell short. The files come last, because checking them writes pending state to the disk.
std::vector<std::string> ClientProblems(const std::filesystem::path& dataFolder) {
    std::vector<std::string> problems;
    AddAccountProblems(problems);
    if (!RoadPlayer::LookSaved()) {
        problems.push_back("the client holds no saved look in the first slot");
    }
    if (!RoadPlayer::StageCleared()) {
        problems.push_back("the client holds the first stage uncleared");
    }
    if (!RoadPlayer::MissionClaimed()) {
        problems.push_back("the client holds no daily mission claimed");
    }
    if (!RoadPlayer::LuckyDrawn()) {
        problems.push_back("the client holds no lucky-shop ten-draw's mileage");
    }
    if (!RoadPlayer::SetCollected()) {
        problems.push_back("the client holds the sample set uncollected");
    }
    if (!RoadPlayer::VipRaised()) {
        problems.push_back("the client holds no VIP points of the monthly package");
    }
    if (!RoadPlayer::PhotoSaved()) {
        problems.push_back("the gallery holds no photo card");
    }
    if (!RoadPlayer::SearchSaved()) {
        problems.push_back("the settings hold no saved search name: \"" +
                           engine::Settings::GetString(UIPopupWearSearch::SAVED_NAME_KEY, "") +
                           "\"");
    }
    if (!RoadPlayer::WishPinned()) {
        problems.push_back("the client holds no set pinned on the wish list's first slot");
    }
    if (!RoadPlayer::VendingPicked()) {
        problems.push_back("the client holds the vending machine's picks untaken");
    }
    if (!RoadPlayer::ShopBought()) {
        problems.push_back(
            "the client holds the currency shop's wear unbought: " +
            std::to_string(DataManager::Instance().GetHaveWearCount(road::kShopWear)));
    }
    // No purchase may still be open in the store at the end of the road, even if its goods have
    // already arrived.
    if (!engine::Platform::Locals().purchases.UnfinishedTransactions().empty()) {
        problems.push_back("a store purchase is left unfinished");
    }
    // This has to run before the block below, as it saves the settings file that the block reads
    // back.
    AddCacheProblems(problems, dataFolder);
    // A second store is read from the disk and compared with the live settings, which shows that
    // the search names reached the file and not just the memory. A damaged file was already
    // reported by the call above, so the file test keeps it from being reported twice.
    if (const engine::SettingsStore stored(dataFolder / engine::Settings::kFileName);
        SettingsFileProblem(dataFolder).empty() &&
        stored.GetString(UIPopupWearSearch::SAVED_NAME_KEY, "") !=
            engine::Settings::GetString(UIPopupWearSearch::SAVED_NAME_KEY, "")) {
        problems.push_back("the settings file's saved search names are \"" +
                           stored.GetString(UIPopupWearSearch::SAVED_NAME_KEY, "") + "\"");
    }
    return problems;
}

std::vector<std::string> StandInProblems(const devserver::GameApi& game,
                                         const std::string& userId) {
    std::vector<std::string> problems;
    const std::optional<json::object> record = game.User(userId);
    // Without the account every table check would fail for the same reason, so this single message
    // replaces them all.
    if (!record) {
        return {"the stand-in has no account " + userId};
    }
    // Three cases fail here: no nickname, one that is not a string, and a different one. The
    // message prints the raw JSON, which keeps null and "" apart, or "absent" when the key is
    // missing.
    const json::value* nickname = record->if_contains("nickname");
    if (nickname == nullptr || !nickname->is_string() || nickname->as_string() != road::kNickname) {
        problems.push_back("the stand-in's nickname is " +
                           (nickname != nullptr ? json::serialize(*nickname) : "absent"));
    }
    const json::array sets = game.UserTable(userId, "user_set");
    // The saved look must sit at position 1 with wear 501 as its top and no one-piece. All three
    // have to hold in the same row, so parts of two different looks do not add up to a pass.
    const bool saved = std::any_of(sets.begin(), sets.end(), [](const json::value& row) {
        const json::object* set = row.if_object();
        return set != nullptr && Number(*set, "pos") == 1 && Number(*set, "top") == 501 &&
               Number(*set, "one_piece") == 0;
    });
    if (!saved) {
        problems.push_back("the stand-in holds no saved look in the first slot: " +
                           json::serialize(sets));
    }
    const json::array stages = game.UserTable(userId, "user_stage");
    // A stage row alone is not enough, as it may exist without a clear; the best star count must
    // be above 0.
    const bool cleared = std::any_of(stages.begin(), stages.end(), [](const json::value& row) {
        const json::object* stage = row.if_object();
        return stage != nullptr && Number(*stage, "stage_id") == road::kFirstStage &&
               Number(*stage, "best_clear_star") > 0;
    });
    if (!cleared) {
        problems.push_back("the stand-in holds the first stage uncleared: " +
                           json::serialize(stages));
    }
    // A claimed mission stays cleared with no reward waiting ("reward_yn" is "Y" while it waits).
    const json::array missions = game.UserTable(userId, "user_daily_mission");
    // Both flags must be right in one row: cleared "Y" with reward "Y" is a mission still waiting
    // to be claimed. contains() comes before at() because at() throws on a missing key.
    const bool claimed = std::any_of(missions.begin(), missions.end(), [](const json::value& row) {
        const json::object* mission = row.if_object();
        return mission != nullptr && mission->contains("cleared_yn") &&
               mission->at("cleared_yn") == "Y" && mission->contains("reward_yn") &&
               mission->at("reward_yn") == "N";
    });
    if (!claimed) {
        problems.push_back("the stand-in holds no daily mission claimed: " +
                           json::serialize(missions));
    }
    const json::array items = game.UserTable(userId, "user_item");
    // The mileage is compared with "at least", so anything the account held before the ten-draw
    // does not make the check fail.
    const bool drawn = std::any_of(items.begin(), items.end(), [](const json::value& row) {
        const json::object* item = row.if_object();
        return item != nullptr && Number(*item, "item_id") == road::kLuckyMileage &&
               Number(*item, "cnt") >= road::kTenDrawMileage;
    });
    if (!drawn) {
        problems.push_back("the stand-in holds no lucky-shop ten-draw's mileage: " +
                           json::serialize(items));
    }
    const json::array collected = game.UserTable(userId, "user_set_table");
    // Having a row for the set does not suffice; its accomplished flag must be "Y", and a row
    // without the flag counts as uncollected.
    const bool complete = std::any_of(collected.begin(), collected.end(), [](const auto& row) {
        const json::object* set = row.if_object();
        return set != nullptr && Number(*set, "set_table_id") == road::kSampleSet &&
               set->contains("set_accomplished_yn") && set->at("set_accomplished_yn") == "Y";
    });
    if (!complete) {
        problems.push_back("the stand-in holds the sample set uncollected: " +
                           json::serialize(collected));
    }
    const json::array vip = game.UserTable(userId, "user_vip_level");
    // Only the last row is judged. The emptiness test has to come first, since back() on an empty
    // array is undefined.
    const bool raised = !vip.empty() && vip.back().is_object() &&
                        Number(vip.back().as_object(), "total_exp") >= road::kMonthlyVipPoints;
    if (!raised) {
        problems.push_back("the stand-in holds no VIP points of the monthly package: " +
                           json::serialize(vip));
    }
    const json::array wishes = game.UserTable(userId, "user_wish_list");
    // The right set on another slot does not pass, nor does another set on this slot.
    const bool pinned = std::any_of(wishes.begin(), wishes.end(), [](const json::value& row) {
        const json::object* slot = row.if_object();
        return slot != nullptr && Number(*slot, "slot_id") == road::kWishSlot &&
               Number(*slot, "saved_set_id") == road::kWishSet;
    });
    if (!pinned) {
        problems.push_back("the stand-in holds no set pinned on the wish list's first slot: " +
                           json::serialize(wishes));
    }
    const ServedVending vending = Served(game, userId);
    // find() is used rather than the index operator, which would need a changeable map and would
    // add a zero entry for a missing machine.
    const auto counted = vending.picks.find(road::kVendingMachine);
    // Needs the machine's counter to have reached the road's picks and a free pick to be on
    // record; one without the other is still reported.
    if (counted == vending.picks.end() || counted->second < road::kVendingPicks ||
        !vending.freePicks.contains(road::kVendingMachine)) {
        problems.push_back("the stand-in holds the vending machine's picks untaken: " +
                           json::serialize(game.UserValue(userId, "vending")) + " " +
                           json::serialize(game.UserValue(userId, "vending_free_pick")));
    }
    // The new account holds the first row's wear once; the bought one makes two at least.
    const json::array wears = game.UserTable(userId, "user_wear");
    const bool bought = std::any_of(wears.begin(), wears.end(), [](const json::value& row) {
        const json::object* wear = row.if_object();
        return wear != nullptr && Number(*wear, "wear_id") == road::kShopWear &&
               Number(*wear, "cnt") >= 2;
    });
    if (!bought) {
        problems.push_back("the stand-in holds the currency shop's wear unbought: " +
                           json::serialize(wears));
    }
    AddLaterLegProblems(problems, game, userId);
    return problems;
}

std::vector<std::string> AgreementProblems(const devserver::GameApi& game) {
    const std::string userId = StoredUserId();
    std::vector<std::string> problems = StandInProblems(game, userId);
    const std::optional<json::object> record = game.User(userId);
    // StandInProblems has already put the missing account in the list, so nothing is added before
    // leaving.
    if (!record) {
        return problems;
    }
    AddWearProblems(problems, game, userId);
    WearCounts servedItems;
    for (const json::value& row : game.UserTable(userId, "user_item")) {
        const json::object* item = row.if_object();
        // Items at 0 are left out here and again on the client's side. If one side keeps a used-up
        // item as a row with count 0 and the other drops it, the two still agree.
        if (item != nullptr && Number(*item, "cnt") > 0) {
            servedItems.emplace_back(static_cast<int>(Number(*item, "item_id")),
                                     static_cast<int>(Number(*item, "cnt")));
        }
    }
    servedItems = Sorted(std::move(servedItems));
    WearCounts heldItems;
    for (const auto& [id, item] : DataManager::Instance().ServerItemDataDict) {
        if (item.cnt > 0) {
            heldItems.emplace_back(item.item_id, item.cnt);
        }
    }
    heldItems = Sorted(std::move(heldItems));
    if (servedItems != heldItems) {
        problems.push_back("the stand-in's items are " + Text(servedItems) + ", the client's " +
                           Text(heldItems));
    }
    // Keyed by slot, so the order of the rows does not matter, and a slot that only one side knows
    // makes the maps differ.
    std::map<int, int> wishes;
    for (const json::value& row : game.UserTable(userId, "user_wish_list")) {
        if (const json::object* slot = row.if_object()) {
            wishes[static_cast<int>(Number(*slot, "slot_id"))] =
                static_cast<int>(Number(*slot, "saved_set_id"));
        }
    }
    std::map<int, int> heldWishes;
    for (const auto& [slot, wish] : DataManager::Instance().serverWishList) {
        heldWishes[slot] = wish.saved_set_id;
    }
    if (wishes != heldWishes) {
        problems.push_back("the stand-in's wish list is " + Text(wishes) + ", the client's " +
                           Text(heldWishes));
    }
    const ServedVending vending = Served(game, userId);
    // Counts of 0 are kept, as they are in Served, so both sides must know the same machines and
    // not just the same picks.
    std::map<int, int> heldPicks;
    for (const auto& [id, machine] : DataManager::Instance().serverVendingData) {
        heldPicks[id] = machine.cnt;
    }
    std::map<int, std::string> heldFreePicks;
    for (const auto& [id, free] : DataManager::Instance().serverVendingFreePick) {
        if (!free.last_free_pick_time.empty()) {
            heldFreePicks[id] = free.last_free_pick_time;
        }
    }
    // One message covers both maps and prints all four, since a pick that went wrong may show in
    // the counter, in the free-pick time or in both.
    if (vending.picks != heldPicks || vending.freePicks != heldFreePicks) {
        problems.push_back("the stand-in's vending picks are " + Text(vending.picks) + " " +
                           Text(vending.freePicks) + ", the client's " + Text(heldPicks) + " " +
                           Text(heldFreePicks));
    }
    AddGoodsProblems(problems, *record);
    return problems;
}

// The tutorial road's end on the client. The legs of the main road are not asked for, but the
// nickname is, through the default argument of AddAccountProblems.
std::vector<std::string> TutorialsClientProblems(const std::filesystem::path& dataFolder) {
    std::vector<std::string> problems;
    AddAccountProblems(problems);
    if (!RoadPlayer::TutorialsDone()) {
        problems.push_back("the client holds the forced tutorials incomplete");
    }
    AddCacheProblems(problems, dataFolder);
    return problems;
}

std::vector<std::string> TutorialsStandInProblems(const devserver::GameApi& game,
                                                  const std::string& userId) {
    const std::optional<json::object> record = game.User(userId);
    if (!record) {
        return {"the stand-in has no account " + userId};
    }
    std::vector<std::string> problems;
    const json::array tutorials = game.UserTable(userId, "user_tutorial");
    // Each forced tutorial is looked up separately and gets its own message, so several open ones
    // are all named. A tutorial without a row counts as incomplete, and rows of tutorials that are
    // not forced are ignored.
    for (const int id : TutorialManager2::FORCE_TUTORIAL) {
        const bool complete = std::any_of(tutorials.begin(), tutorials.end(), [id](const auto& row) {
            const json::object* tutorial = row.if_object();
            return tutorial != nullptr && Number(*tutorial, "tutorial_id") == id &&
                   tutorial->contains("complete_yn") && tutorial->at("complete_yn") == "Y";
        });
        if (!complete) {
            problems.push_back("the stand-in holds forced tutorial " + std::to_string(id) +
                               " incomplete: " + json::serialize(tutorials));
        }
    }
    return problems;
}

// Narrower than AgreementProblems: besides the forced tutorials it compares wears and goods, but
// not items, wishes or vending machines.
std::vector<std::string> TutorialsAgreementProblems(const devserver::GameApi& game) {
    const std::string userId = StoredUserId();
    const std::optional<json::object> record = game.User(userId);
    if (!record) {
        return {"the stand-in has no account " + userId};
    }
    std::vector<std::string> problems = TutorialsStandInProblems(game, userId);
    AddWearProblems(problems, game, userId);
    AddGoodsProblems(problems, *record);
    return problems;
}

// For roads with no fixed outcome of their own: it asks only that the account, the caches on the
// disk, the wears and the goods agree, and it takes in both sides in one call.
std::vector<std::string> ScriptRoadProblems(const std::filesystem::path& dataFolder,
                                            const devserver::GameApi& game) {
    std::vector<std::string> problems;
    AddAccountProblems(problems, /*roadsNickname=*/false);
    AddCacheProblems(problems, dataFolder);
    const std::string userId = StoredUserId();
    const std::optional<json::object> record = game.User(userId);
    if (!record) {
        problems.push_back("the stand-in has no account " + userId);
        return problems;
    }
    AddWearProblems(problems, game, userId);
    AddGoodsProblems(problems, *record);
    return problems;
}

}  // namespace reliability
