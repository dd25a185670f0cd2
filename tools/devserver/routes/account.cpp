// Logins and logouts, the transfer agreement, restore codes, withdrawal and push consents.
//
// A login by the default user id (or none) finds the account by the platform id it carries, or
// makes a new one; a login by any other id must name an account. One live session per account:
// a new login ends the old one. The total play time a logout reports is capped, as the client
// caps it, at three hours.

#include <algorithm>
#include <string_view>
#include <utility>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/seed.h"

namespace devserver {
namespace {

// A login body carrying this id, or an empty one, is treated as having no account of its own yet
// and goes through FindOrCreateByPlatform instead of a lookup by id.
constexpr std::string_view kDefaultUserId = "0000000000000";
// Counted in seconds: 3 * 60 * 60 = 10800. A logout that reports 12000 is stored as 10800.
constexpr std::int64_t kMaxPlayTime = 10800;

// The first name of a pair is both the login body's field and the account record's field, so one
// key serves the search and the store. The order is the search order: when a call carries several
// ids, a google match wins over a facebook one, and that over an apple one.
constexpr std::pair<std::string_view, std::string_view> kPlatforms[] = {
    {"google_id", "google_sync_yn"},
    {"facebook_id", "facebook_sync_yn"},
    {"apple_id", "apple_sync_yn"}};

// The transfer agreement as the client reads it: blank until the player has agreed.
json::object AgreeData(Account* account) {
    // A null account reads as one that has not agreed, so asking about an unknown id gets the
    // blank answer and not an error.
    const std::string date = account != nullptr ? account->TextValue("transfer_agree_date") : "";
    const bool agreed = !date.empty();
    return json::object{{"agr_data", json::object{{"trans_agr_date", date},
                                                  {"user_id", agreed ? account->Id() : ""},
                                                  {"id", agreed ? "1" : ""}}}};
}

// Runs at login once the account is known and not blocked, and before LoginReply copies the
// record, so that the reply already shows what is written here. The device, system and push fields
// are overwritten at each login; the country is handled apart.
void ApplySessionBody(Call& call, Account& account) {
    json::object& user = account.Record();
    user["device_id"] = call.Text("device_id");
    const std::string os = call.Text("os_type");
    // A login that names no system is stored as "A", so the field is not left blank.
    user["os_type"] = os.empty() ? "A" : os;
    // Anything but an exact "Y" is stored as "N", an empty text included. A login therefore also
    // resets consents that the push routes stored earlier.
    user["push_allowed_yn"] = call.Text("push_allowance") == "Y" ? "Y" : "N";
    user["night_push_allowed_yn"] = call.Text("night_push_allowance") == "Y" ? "Y" : "N";
    account.Value("reg_id") = call.Text("reg_id");
    // A login without a country keeps the stored one. Writing the empty text would make LoginReply
    // ask the player for a country again.
    if (const std::string country = call.Text("country_code"); !country.empty()) {
        user["country_code"] = country;
        const json::value* profile = user.if_contains("profile_country_code");
        // The profile country is filled in once, while it is missing, blank or not a text. A
        // player who first logs in with "KR" and later with "US" ends with country_code "US" and
        // profile_country_code still "KR".
        if (profile == nullptr || !profile->is_string() || profile->get_string().empty()) {
            user["profile_country_code"] = country;
        }
    }
}

// Tries three ways in turn: an account holding one of the call's platform ids, then for a guest
// the account this device signed up for without hearing the answer, then a new account. The caller
// still has to check for a block and apply the login body, whichever way the account was found.
Account& FindOrCreateByPlatform(Call& call) {
    bool guest = true;
    for (const auto& [idKey, syncKey] : kPlatforms) {
        const std::string id = call.Text(idKey);
        if (id.empty()) {
            continue;
        }
        // Set as soon as the call carries a platform id, even one that matches nobody. Such a
        // player skips the search by device and gets a new account, not the guest account waiting
        // on the same device.
        guest = false;
        // The store gives a user id, which still has to lead to an account; if either step finds
        // nothing, the loop goes on to the next platform. With an unknown google id and a known
        // facebook id the facebook account is returned, and the google id is not added to it.
        if (const std::optional<std::string> found = call.game.store.FindByRecord(idKey, id)) {
            if (Account* account = call.FindAccount(*found)) {
                return *account;
            }
        }
    }
    // A guest has no platform id to be found by: a device whose sign-up answer never reached it
    // (the app died with the request on its way) signs up again, and gets the account it was
    // made the first time, untouched since, rather than a second one.
    const std::string device = call.Text("device_id");
    // Without a device id there is nothing to tell one guest from another, so such a guest goes
    // straight on to a new account.
    if (guest && !device.empty()) {
        if (const std::optional<std::string> found =
                call.game.store.FindByValue(kUnheardSignUp, device)) {
            if (Account* account = call.FindAccount(*found)) {
                return *account;
            }
        }
    }
    json::object record = NewAccountRecord();
    const std::string userId = call.game.store.NewUserId();
    record["user_id"] = userId;
    record["join_time"] = call.Now();
    if (call.game.settings.newAccountTutorialsDone) {
        record["tutorial_complete_yn"] = "Y";
    }
    // Stores each platform id the call carries, not just the first, so that a later login with one
    // of the others finds this account too.
    for (const auto& [idKey, syncKey] : kPlatforms) {
        if (const std::string id = call.Text(idKey); !id.empty()) {
            record[idKey] = id;
            record[syncKey] = "Y";
        }
    }
    Account& account = call.CreateAccount(userId, std::move(record));
    // Leaves the mark that the search by device above looks for. It is set under the same
    // condition as that search, so an account with a platform id does not carry it.
    if (guest && !device.empty()) {
        account.Value(kUnheardSignUp) = device;
    }
    // A setting of 0 leaves the account without a lucky_seed. Otherwise the setting is mixed with
    // a hash of the user id, so that accounts made under one setting get differing seeds, and the
    // mask clears the top bit so that the signed value is not negative. std::hash may give other
    // values under another standard library.
    if (const std::uint64_t seed = call.game.settings.newAccountLuckySeed; seed != 0) {
        account.Value("lucky_seed") = static_cast<std::int64_t>(
            (seed ^ std::hash<std::string>{}(userId)) & 0x7fffffffffffffffULL);
    }
    feature::StartNewPlayer(account, call.Now());
    if (!call.game.settings.newAccountStagesWon.empty()) {
        feature::WinStagesAtStart(account, call.game.settings);
    }
    // The two settings exclude each other: with newAccountTutorialsDone the record was marked "Y"
    // before the account was made, and the list of finished tutorials is not used.
    if (!call.game.settings.newAccountTutorialsDone) {
        feature::StartTutorials(account, call.game.settings.tutorialsDoneAtStart);
    }
    for (const std::int64_t wear : call.game.settings.starterWears) {
        purse::AddWear(account, wear, 1);
    }
    for (const auto& [item, count] : call.game.settings.starterItems) {
        purse::AddItem(account, item, count);
    }
    for (const auto& [currency, amount] : call.game.settings.starterGoods) {
        purse::Set(account, currency, amount);
    }
    for (const json::value& sample : call.game.settings.starterMail) {
        // The settings' mail entries are templates. One that is not an object is skipped, and the
        // others are copied, so the stamps below go on this account's mail and leave the settings
        // as they were for the next sign-up.
        if (!sample.is_object()) continue;
        json::object mail = sample.as_object();
        // The issue time is replaced even if the sample has one, while an expires_at given in the
        // sample is kept.
        mail["issued_at"] = call.Now();
        // A welcome mail waits a month to be received, as a live game's mail box keeps it.
        if (!mail.contains("expires_at")) {
            mail["expires_at"] = feature::Later(call.Now(), feature::kGivenMailDays * 86400);
        }
        account.Table("user_mail").push_back(std::move(mail));
    }
    // Comes last, after the starter goods and mail, so it works on the account as they left it.
    if (const std::optional<VeteranWorld>& veteran = call.game.settings.veteran) {
        feature::MakeVeteran(call, account, *veteran);
    }
    return account;
}

Reply LoginReply(Call& call, Account& account, const std::string& token) {
    // Stamped before the record is copied into the reply, so the client sees the time of this
    // login and not of the one before.
    account.Record()["last_login_time"] = call.Now();
    // Anything stored here that is not an array goes out as an empty one, so the key keeps one
    // type for the client.
    const json::value& chapters = account.Value("user_chapter_data");
    json::object msg;
    msg["session"] = token;
    msg["user"] = account.Record();
    msg["user_chapter_data"] = chapters.is_array() ? chapters : json::array();
    // These keys are answered empty but present, with the array or object type fixed per key.
    msg["guideline_mission"] = json::array();
    msg["guideline_mission_final_reward"] = json::object();
    msg["sequential_att_data"] = json::array();
    msg["club_stamp_tour_rank_info"] = json::object();
    msg["welcome_mission_status"] = json::object();
    msg["rank_reward_info"] = json::object();
    const json::value* country = account.Record().if_contains("country_code");
    if (country == nullptr || !country->is_string() || country->get_string().empty()) {
        // The country is still to be chosen: the client asks for it before it reads the reply.
        msg["chk_idx"] = 1;
    }
    return Ok(std::move(msg));
}

}  // namespace

namespace {

void AddPostSession(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/session",
                .session = false,
                .body = {{"user_id", Json::String},
                         {"device_id", Json::String},
                         {"os_type", Json::String},
                         {"push_allowance", Json::String},
                         {"night_push_allowance", Json::String},
                         {"reg_id", Json::String}},
                .optional = {{"google_id", Json::String},
                             {"facebook_id", Json::String},
                             {"apple_id", Json::String},
                             {"country_code", Json::String}},
                .about = "the login reply: {session, user (the account record), "
                         "user_chapter_data, mission and reward keys, chk_idx without a country}"},
               [](Call& call) {
                   const std::string userId = call.Text("user_id");
                   Account* account = nullptr;
                   // A login by its own id must find that account and does not create one;
                   // creation is left to this branch.
                   if (userId.empty() || userId == kDefaultUserId) {
                       account = &FindOrCreateByPlatform(call);
                   } else if ((account = call.FindAccount(userId)) == nullptr) {
                       return Fail(kNoAccount);
                   } else {
                       // The device knows the id: it heard its sign-up's answer.
                       SignUpHeard(*account);
                   }
                   const json::value& blocked = account->Value("blocked");
                   // Checked before the login body is applied and a session opened, so a refused
                   // login gets no token and changes neither the device nor the push fields. A
                   // value that is missing or not a boolean counts as not blocked.
                   if (blocked.is_bool() && blocked.get_bool()) {
                       return Fail(kBlocked);
                   }
                   ApplySessionBody(call, *account);
                   const std::string token = call.game.NewToken();
                   // Opened under the same token that LoginReply sends as "session"; the client
                   // needs it for the routes that work on call.Player().
                   call.game.store.OpenSession(account->Id(), token);
                   return LoginReply(call, *account, token);
               });
}

void AddDeleteSession(RouteRegistry& routes) {
    routes.Add({.method = "DELETE",
                .path = "/v1/session",
                .body = {{"total_play_time", Json::Int}},
                .about = "{}: the session ended, the total play time stored (at most 10800)"},
               [](Call& call) {
                   json::object& user = call.Player().Record();
                   // Holds the reported time within 0 and the cap: -5 becomes 0, 3600 stays, 12000
                   // becomes 10800. The type is spelled out because the literal 0 is an int and
                   // std::clamp wants one type for its three arguments.
                   user["total_play_time"] =
                       std::clamp<std::int64_t>(call.Int("total_play_time"), 0, kMaxPlayTime);
                   user["last_logout_time"] = call.Now();
                   call.game.store.EndSession(call.Session());
                   return Ok();
               });
}

// Works without a session, by the id in the query. An unknown id gets the blank agreement here,
// while the POST on the same path fails with kNoAccount.
void AddGetTrans(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/trans",
                .session = false,
                .query = {{"user_id", Json::String}},
                .about = "{agr_data: {trans_agr_date, user_id, id}}, blank until agreed"},
               [](Call& call) { return Ok(AgreeData(call.FindAccount(call.Text("user_id")))); });
}

void AddPostTrans(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/trans",
                .session = false,
                .body = {{"user_id", Json::String}, {"agree_yn", Json::String}},
                .about = "{agr_data}: the same, after recording the agreement"},
               [](Call& call) {
                   Account* account = call.FindAccount(call.Text("user_id"));
                   if (account == nullptr) {
                       return Fail(kNoAccount);
                   }
                   // An answer other than "Y" stores nothing and returns the agreement as it
                   // stands, so an earlier one is not withdrawn. Agreeing again moves the date to
                   // now.
                   if (call.Text("agree_yn") == "Y") {
                       account->Value("transfer_agree_date") = call.Now();
                   }
                   return Ok(AgreeData(account));
               });
}

void AddGetTranscode(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/transcode",
                .about = "{code}: the account's restore code, \"\" when it holds none"},
               [](Call& call) {
                   return Ok(json::object{{"code", call.Player().TextValue("restore_code")}});
               });
}

void AddPostTranscode(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/transcode",
                .about = "{code, user_id}: a new restore code for the account"},
               [](Call& call) {
                   Account& account = call.Player();
                   const std::string code = call.game.NewRestoreCode();
                   // An account holds one code at a time: the new one takes the place of the old,
                   // which then no longer leads here through the search in /v1/acctrans.
                   account.Value("restore_code") = code;
                   return Ok(json::object{{"code", code}, {"user_id", account.Id()}});
               });
}

void AddDeleteTranscode(RouteRegistry& routes) {
    routes.Add(
        {.method = "DELETE", .path = "/v1/transcode", .about = "{}: the restore code dropped"},
        [](Call& call) {
            // Null is also what a used code leaves behind, so an account that dropped its code and
            // one that was restored look the same.
            call.Player().Value("restore_code") = nullptr;
            return Ok();
        });
}

// The caller already has a session, perhaps of a fresh guest account. Its token stays the same and
// just changes owner, which is why the reply carries the user id and no new token.
void AddPostAcctrans(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/acctrans",
                .body = {{"code", Json::String}},
                .about = "{user_id}: the session moves to the account the restore code names"},
               [](Call& call) {
                   const std::string code = call.Text("code");
                   // An empty code is turned away before the search, so it cannot match an account
                   // whose stored code is blank.
                   const std::optional<std::string> owner =
                       code.empty() ? std::nullopt
                                    : call.game.store.FindByValue("restore_code", code);
                   Account* restored = owner ? call.FindAccount(*owner) : nullptr;
                   // An empty code, an unknown one and one whose owner cannot be found get the
                   // same answer.
                   if (restored == nullptr) {
                       return Fail(kNoRestoreCode);
                   }
                   // A code restores once.
                   restored->Value("restore_code") = nullptr;
                   call.game.store.MoveSession(call.Session(), restored->Id());
                   return Ok(json::object{{"user_id", restored->Id()}});
               });
}

void AddDeleteUserUserId(RouteRegistry& routes) {
    routes.Add({.method = "DELETE",
                .path = "/v1/user/{user_id}",
                .about = "{}: the account withdrawn; 25005 for another player's id"},
               [](Call& call) {
                   Account& account = call.Player();
                   // The id in the path does not choose the account, it must agree with the
                   // session's own. A mismatch fails before anything is withdrawn.
                   if (call.Param("user_id") != account.Id()) {
                       return Fail(kNotYourAccount);
                   }
                   account.Withdraw();
                   return Ok();
               });
}

void AddPostPush(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/push",
                .body = {{"os_type", Json::String},
                         {"reg_id", Json::String},
                         {"push_allowance", Json::String},
                         {"night_push_allowance", Json::String}},
                .about = "{}: the day or the night push consented"},
               [](Call& call) {
                   Account& account = call.Player();
                   account.Value("reg_id") = call.Text("reg_id");
                   // One call sets one consent: "Y" in night_push_allowance picks the night flag,
                   // anything else the day flag. The other flag stays as it was.
                   const bool night = call.Text("night_push_allowance") == "Y";
                   account.Record()[night ? "night_push_allowed_yn" : "push_allowed_yn"] = "Y";
                   return Ok();
               });
}

void AddDeletePush(RouteRegistry& routes) {
    routes.Add({.method = "DELETE",
                .path = "/v1/push",
                .body = {{"os_type", Json::String}, {"push_type", Json::String}},
                .about = "{}: the night push (push_type N) or both pushes withdrawn"},
               [](Call& call) {
                   json::object& user = call.Player().Record();
                   // Withdrawing the day push takes the night push with it, while push_type "N"
                   // leaves the day flag alone. With both at "Y", "N" gives day "Y" and night "N";
                   // another type gives "N" for both.
                   if (call.Text("push_type") != "N") {
                       user["push_allowed_yn"] = "N";
                   }
                   user["night_push_allowed_yn"] = "N";
                   return Ok();
               });
}

}  // namespace

// The functions above are local to this source, so a route added here reaches the server through a
// call in this list.
void AddAccountRoutes(RouteRegistry& routes) {
    AddPostSession(routes);
    AddDeleteSession(routes);
    AddGetTrans(routes);
    AddPostTrans(routes);
    AddGetTranscode(routes);
    AddPostTranscode(routes);
    AddDeleteTranscode(routes);
    AddPostAcctrans(routes);
    AddDeleteUserUserId(routes);
    AddPostPush(routes);
    AddDeletePush(routes);
}

}  // namespace devserver
