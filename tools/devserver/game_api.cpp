#include "devserver/game_api.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <random>
#include <string_view>

namespace devserver {
namespace {

namespace json = boost::json;
namespace fs = std::filesystem;

constexpr std::string_view kDefaultUserId = "0000000000000";
constexpr int kMaxPlayTime = 10800;
constexpr size_t kChatHistory = 30;

enum Code : int {
    kOk = 0,
    kNotAllowedInMaintenance = 7,
    kBadRequest = 400,
    kNoSession = 401,
    kContentLocked = 11001,
    kNoAccount = 25001,
    kBlocked = 25004,
    kNotYourAccount = 25005,
    kNoRestoreCode = 26001,
};

// The new-account record: every key the client's account record reads, in its order.
json::object NewAccountRecord() {
    return json::object{
        {"user_id", ""},
        {"target_exp", 100},
        {"current_exp", 0},
        {"total_exp", 0},
        {"heart", 30},
        {"push_allowed_yn", "N"},
        {"night_push_allowed_yn", "N"},
        {"internal_id", 0},
        {"last_logout_time", ""},
        {"left_time", ""},
        {"evaluate_coin", 0},
        {"intro", ""},
        {"country_code", ""},
        {"initial_nick_set_yn", "N"},
        {"join_time", ""},
        {"heart_refill_cnt", 0},
        {"facebook_sync_yn", "N"},
        {"coin_refill_cnt", 0},
        {"google_id", ""},
        {"account_state", "N"},
        {"inapp_sapphire", 0},
        {"princess_coin", 0},
        {"ban_expire", ""},
        {"facebook_id", ""},
        {"current_attd_id", 0},
        {"attd_check_yn", "N"},
        {"free_sapphire", 0},
        {"user_set_cnt", 0},
        {"last_stage_difficulty", 1},
        {"journey_difficulty_open_yn", "N"},
        {"last_login_time", ""},
        {"coin", 1000},
        {"nickname", ""},
        {"device_id", ""},
        {"style_load_yn", "N"},
        {"friend_style_load_yn", "N"},
        {"level", 1},
        {"google_sync_yn", "N"},
        {"heart_remain_time", 300},
        {"attendance_cnt", 0},
        {"sapphire", 0},
        {"os_type", "A"},
        {"event_journey_open_yn", "N"},
        {"tutorial_complete_yn", "N"},
        {"inprogress_tutorial", 0},
        {"stage_free_recharge_cnt", 0},
        {"sub_stage_free_recharge_cnt", 0},
        {"friend_heart_collect", 0},
        {"total_play_time", 0},
        {"apple_sync_yn", "N"},
        {"apple_id", ""},
        {"upcycle_coin", 0},
        {"honor_coin", 0},
        {"card_slot_step", 0},
        {"deployed_skill_card", 0},
        {"profile_country_code", ""},
        {"season_pass_purchased_yn", "N"},
        {"season_collect_sapphire", 0},
        {"sapphire_reward_season", 0},
        {"comeback_user_yn", "N"},
        {"using_album", 0},
        {"using_entitle_id", 0},
        {"using_name_tag", 0},
        {"daily_chat_cnt", 0},
    };
}

struct Account {
    json::object user;
    json::object tables;
    json::object new_mark;
    json::array user_chapter_data;
    std::vector<int> locked_contents;
    bool maintenance_pass = false;
    bool blocked = false;
    std::string restore_code;
    std::string reg_id;
    std::string transfer_agree_date;  // empty until the player agrees
};

std::string Text(const json::object& object, std::string_view key) {
    const json::value* value = object.if_contains(key);
    if (value == nullptr) {
        return {};
    }
    if (const json::string* text = value->if_string()) {
        return std::string(*text);
    }
    if (value->is_int64() || value->is_uint64() || value->is_double() || value->is_bool()) {
        return json::serialize(*value);
    }
    return {};
}

std::optional<json::object> ParseObject(const std::string& text) {
    boost::system::error_code error;
    json::value value = json::parse(text, error);
    if (error || !value.is_object()) {
        return std::nullopt;
    }
    return std::move(value.as_object());
}

std::optional<json::value> ReadJsonFile(const fs::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    boost::system::error_code parse_error;
    json::value value = json::parse(text, parse_error);
    if (parse_error) {
        error = file.string() + " is not JSON: " + parse_error.message();
        return std::nullopt;
    }
    return value;
}

HttpResponse Envelope(int code, json::value msg = json::object()) {
    HttpResponse response;
    response.body = json::serialize(json::object{{"code", code}, {"msg", std::move(msg)}});
    return response;
}

}  // namespace

struct GameApi::Impl {
    mutable std::mutex mutex;
    std::map<std::string, Account> accounts;      // by user id
    std::map<std::string, std::string> sessions;  // token -> user id
    Status status;
    AppVersion appVersion;
    std::string maintainType;
    std::string maintainTime;
    json::array fileSizes;
    std::string now;
    std::uint64_t nextUserId = 1000000000001ULL;
    std::mt19937_64 random{20240301};
    std::map<std::pair<std::string, std::string>, HttpResponse> failNext;
    std::map<std::string, std::vector<std::string>> chatHistory;    // by socket path
    std::map<std::string, std::vector<std::uint64_t>> chatMembers;  // session ids by socket path

    // ---- under the lock ----
    std::string Now() const {
        if (!now.empty()) {
            return now;
        }
        const std::time_t seconds =
            std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm parts{};
        gmtime_r(&seconds, &parts);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
        return text;
    }

    std::string NewToken() {
        static constexpr char kHex[] = "0123456789abcdef";
        std::string token;
        while (token.size() < 40) {
            std::uint64_t bits = random();
            for (int i = 0; i < 16 && token.size() < 40; ++i, bits >>= 4) {
                token += kHex[bits & 0xF];
            }
        }
        return token;
    }

    std::string NewRestoreCode() {
        static constexpr char kLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
        std::string code;
        for (int i = 0; i < 10; ++i) {
            code += kLetters[random() % (sizeof kLetters - 1)];
        }
        return code;
    }

    std::string OpenSessionLocked(const std::string& userId) {
        // One live session per account: a new login ends the old one.
        for (auto it = sessions.begin(); it != sessions.end();) {
            it = it->second == userId ? sessions.erase(it) : std::next(it);
        }
        const std::string token = NewToken();
        sessions[token] = userId;
        return token;
    }

    Account* AccountOfSession(const std::string& token) {
        const auto found = sessions.find(token);
        if (found == sessions.end()) {
            return nullptr;
        }
        const auto account = accounts.find(found->second);
        return account != accounts.end() ? &account->second : nullptr;
    }

    Account& CreateAccount() {
        std::string userId = std::to_string(nextUserId++);
        while (accounts.contains(userId)) {
            userId = std::to_string(nextUserId++);
        }
        Account& account = accounts[userId];
        account.user = NewAccountRecord();
        account.user["user_id"] = userId;
        account.user["join_time"] = Now();
        return account;
    }

    Account* FindByPlatform(std::string_view key, const std::string& id) {
        if (id.empty()) {
            return nullptr;
        }
        for (auto& [userId, account] : accounts) {
            if (Text(account.user, key) == id) {
                return &account;
            }
        }
        return nullptr;
    }

    // ---- handlers (under the lock) ----
    using Handler = std::function<HttpResponse(const HttpRequest&, const json::object& body)>;
    using SessionHandler = std::function<HttpResponse(const HttpRequest&, const json::object& body,
                                                      Account& account, const std::string& token)>;

    HttpResponse LoginReply(Account& account, const std::string& token) {
        account.user["last_login_time"] = Now();
        json::object msg;
        msg["session"] = token;
        msg["user"] = account.user;
        msg["user_chapter_data"] = account.user_chapter_data;
        msg["guideline_mission"] = json::array();
        msg["guideline_mission_final_reward"] = json::object();
        msg["sequential_att_data"] = json::array();
        msg["club_stamp_tour_rank_info"] = json::object();
        msg["welcome_mission_status"] = json::object();
        msg["rank_reward_info"] = json::object();
        if (Text(account.user, "country_code").empty()) {
            msg["chk_idx"] = 1;
        }
        return Envelope(kOk, std::move(msg));
    }

    void ApplySessionBody(Account& account, const json::object& body) {
        account.user["device_id"] = Text(body, "device_id");
        account.user["os_type"] = Text(body, "os_type").empty() ? "A" : Text(body, "os_type");
        account.user["push_allowed_yn"] = Text(body, "push_allowance") == "Y" ? "Y" : "N";
        account.user["night_push_allowed_yn"] =
            Text(body, "night_push_allowance") == "Y" ? "Y" : "N";
        account.reg_id = Text(body, "reg_id");
        if (const std::string country = Text(body, "country_code"); !country.empty()) {
            account.user["country_code"] = country;
            if (Text(account.user, "profile_country_code").empty()) {
                account.user["profile_country_code"] = country;
            }
        }
    }

    HttpResponse PostSession(const json::object& body) {
        const std::string userId = Text(body, "user_id");
        Account* account = nullptr;
        if (userId == kDefaultUserId || userId.empty()) {
            static constexpr std::pair<std::string_view, std::string_view> kPlatforms[] = {
                {"google_id", "google_sync_yn"},
                {"facebook_id", "facebook_sync_yn"},
                {"apple_id", "apple_sync_yn"}};
            for (const auto& [idKey, syncKey] : kPlatforms) {
                account = FindByPlatform(idKey, Text(body, idKey));
                if (account != nullptr) {
                    break;
                }
            }
            if (account == nullptr) {
                account = &CreateAccount();
                for (const auto& [idKey, syncKey] : kPlatforms) {
                    if (const std::string id = Text(body, idKey); !id.empty()) {
                        account->user[idKey] = id;
                        account->user[syncKey] = "Y";
                    }
                }
            }
        } else {
            const auto found = accounts.find(userId);
            if (found == accounts.end()) {
                return Envelope(kNoAccount, "");
            }
            account = &found->second;
        }
        if (account->blocked) {
            return Envelope(kBlocked, "");
        }
        ApplySessionBody(*account, body);
        const std::string token = OpenSessionLocked(Text(account->user, "user_id"));
        return LoginReply(*account, token);
    }

    HttpResponse DeleteSession(const json::object& body, Account& account,
                               const std::string& token) {
        const json::value* played = body.if_contains("total_play_time");
        if (played != nullptr && played->is_int64()) {
            account.user["total_play_time"] =
                std::clamp<std::int64_t>(played->get_int64(), 0, kMaxPlayTime);
        }
        account.user["last_logout_time"] = Now();
        sessions.erase(token);
        return Envelope(kOk);
    }

    HttpResponse UserTables(const HttpRequest& request, Account& account) {
        const auto list = request.query.find("request_list");
        json::object msg;
        std::string names = list != request.query.end() ? list->second : std::string();
        size_t at = 0;
        while (at <= names.size() && !names.empty()) {
            const size_t end = std::min(names.find(',', at), names.size());
            const std::string name = names.substr(at, end - at);
            if (!name.empty()) {
                const json::value* table = account.tables.if_contains(name);
                msg[name] = table != nullptr ? *table : json::value(json::array());
            }
            at = end + 1;
        }
        return Envelope(kOk, std::move(msg));
    }

    HttpResponse Withdraw(const HttpRequest& request, Account& account) {
        const std::string userId = Text(account.user, "user_id");
        if (request.path != "/v1/user/" + userId) {
            return Envelope(kNotYourAccount, "");
        }
        for (auto it = sessions.begin(); it != sessions.end();) {
            it = it->second == userId ? sessions.erase(it) : std::next(it);
        }
        accounts.erase(userId);
        return Envelope(kOk);
    }

    HttpResponse PostPush(const json::object& body, Account& account) {
        account.reg_id = Text(body, "reg_id");
        const bool night = Text(body, "night_push_allowance") == "Y";
        account.user[night ? "night_push_allowed_yn" : "push_allowed_yn"] = "Y";
        return Envelope(kOk);
    }

    HttpResponse DeletePush(const json::object& body, Account& account) {
        if (Text(body, "push_type") == "N") {
            account.user["night_push_allowed_yn"] = "N";
        } else {
            account.user["push_allowed_yn"] = "N";
            account.user["night_push_allowed_yn"] = "N";
        }
        return Envelope(kOk);
    }

    json::object AgreeData(const Account* account, const std::string& userId) const {
        const bool agreed = account != nullptr && !account->transfer_agree_date.empty();
        return json::object{{"agr_data", json::object{{"trans_agr_date",
                                                       agreed ? account->transfer_agree_date : ""},
                                                      {"user_id", agreed ? userId : ""},
                                                      {"id", agreed ? "1" : ""}}}};
    }

    HttpResponse Transcode(const HttpRequest& request, Account& account) {
        if (request.method == "GET") {
            return Envelope(kOk, json::object{{"code", account.restore_code}});
        }
        if (request.method == "DELETE") {
            account.restore_code.clear();
            return Envelope(kOk);
        }
        account.restore_code = NewRestoreCode();
        return Envelope(kOk, json::object{{"code", account.restore_code},
                                          {"user_id", Text(account.user, "user_id")}});
    }

    HttpResponse AccountTransfer(const json::object& body, const std::string& token) {
        const std::string code = Text(body, "code");
        for (auto& [userId, account] : accounts) {
            if (!code.empty() && account.restore_code == code) {
                account.restore_code.clear();
                const std::string restored = userId;
                // The presenting session now belongs to the restored account.
                for (auto it = sessions.begin(); it != sessions.end();) {
                    it = it->second == restored ? sessions.erase(it) : std::next(it);
                }
                sessions[token] = restored;
                return Envelope(kOk, json::object{{"user_id", restored}});
            }
        }
        return Envelope(kNoRestoreCode, "");
    }

    HttpResponse ChapterClear(const json::object& body, Account& account) {
        const std::string chapter = Text(body, "chapter_id");
        int id = 0;
        try {
            id = std::stoi(chapter);
        } catch (...) {
            return Envelope(kBadRequest, "");
        }
        bool found = false;
        for (json::value& entry : account.user_chapter_data) {
            if (json::object* object = entry.if_object()) {
                if (Text(*object, "chapter_id") == std::to_string(id)) {
                    (*object)["is_open"] = "Y";
                    found = true;
                }
            }
        }
        if (!found) {
            account.user_chapter_data.push_back(
                json::object{{"chapter_id", id}, {"is_open", "Y"}, {"cleared_yn", "N"}});
        }
        // The opened chapter's progress record, with the keys a chapter record always carries.
        json::object opened{{"chapter_id", id},       {"badges", 0},
                            {"current_stage_num", 0}, {"current_sub_stage_num", 0},
                            {"last_stage_id", 0},     {"cleared_yn", "N"},
                            {"is_open", "Y"}};
        for (const json::value& entry : account.user_chapter_data) {
            if (const json::object* object = entry.if_object();
                object != nullptr && Text(*object, "chapter_id") == std::to_string(id)) {
                for (const auto& field : *object) {
                    opened[field.key()] = field.value();
                }
            }
        }
        return Envelope(
            kOk, json::object{{"chapter_id", id},
                              {"chapter_open", json::object{{"open_chapter", json::array{opened}},
                                                            {"open_stage", json::array{}}}}});
    }

    HttpResponse ContentsCheck(const json::object& body, Account& account) {
        int id = -1;
        try {
            id = std::stoi(Text(body, "contents_type"));
        } catch (...) {
            return Envelope(kBadRequest, "");
        }
        const bool locked =
            std::find(account.locked_contents.begin(), account.locked_contents.end(), id) !=
            account.locked_contents.end();
        return Envelope(locked ? kContentLocked : kOk);
    }

    HttpResponse WearFavorite(const HttpRequest& request, const json::object& body,
                              Account& account) {
        const json::value* target = body.if_contains("target_wear_id");
        if (target == nullptr || !target->is_int64()) {
            return Envelope(kBadRequest, "");
        }
        const std::int64_t wearId = target->get_int64();
        const std::string flag = request.method == "POST" ? "Y" : "N";
        if (json::value* wears = account.tables.if_contains("user_wear")) {
            if (json::array* list = wears->if_array()) {
                for (json::value& wear : *list) {
                    json::object* object = wear.if_object();
                    if (object != nullptr && Text(*object, "wear_id") == std::to_string(wearId)) {
                        (*object)["favorite_yn"] = flag;
                    }
                }
            }
        }
        return Envelope(kOk, json::object{{"target_wear_id", wearId}, {"favorite_yn", flag}});
    }
};

GameApi::GameApi() : impl_(std::make_shared<Impl>()) {}
GameApi::~GameApi() = default;

bool GameApi::LoadSeed(const fs::path& folder, std::string* error) {
    std::string ignored;
    std::string& why = error != nullptr ? *error : ignored;
    const std::optional<json::value> accounts = ReadJsonFile(folder / "accounts.json", why);
    if (!accounts) {
        return false;
    }
    if (!accounts->is_array()) {
        why = (folder / "accounts.json").string() + " is no array";
        return false;
    }
    const std::optional<json::value> server = ReadJsonFile(folder / "server.json", why);
    if (!server) {
        return false;
    }
    std::lock_guard lock(impl_->mutex);
    for (const json::value& entry : accounts->as_array()) {
        const json::object* seed = entry.if_object();
        const json::object* user =
            seed != nullptr && seed->contains("user") ? seed->at("user").if_object() : nullptr;
        if (user == nullptr || Text(*user, "user_id").empty()) {
            why = "an account of accounts.json has no user record with a user_id";
            return false;
        }
        Account account;
        account.user = NewAccountRecord();
        for (const auto& [key, value] : *user) {
            account.user[key] = value;
        }
        if (const json::value* tables = seed->if_contains("tables");
            tables && tables->is_object()) {
            account.tables = tables->as_object();
        }
        if (const json::value* marks = seed->if_contains("new_mark"); marks && marks->is_object()) {
            account.new_mark = marks->as_object();
        }
        if (const json::value* chapters = seed->if_contains("user_chapter_data");
            chapters && chapters->is_array()) {
            account.user_chapter_data = chapters->as_array();
        }
        if (const json::value* locked = seed->if_contains("locked_contents");
            locked && locked->is_array()) {
            for (const json::value& id : locked->as_array()) {
                if (id.is_int64()) {
                    account.locked_contents.push_back(static_cast<int>(id.get_int64()));
                }
            }
        }
        const auto flag = [seed](std::string_view key) {
            const json::value* value = seed->if_contains(key);
            return value != nullptr && value->is_bool() && value->get_bool();
        };
        account.maintenance_pass = flag("maintenance_pass");
        account.blocked = flag("blocked");
        account.restore_code = Text(*seed, "restore_code");
        impl_->accounts[Text(*user, "user_id")] = std::move(account);
    }
    if (const json::object* settings = server->if_object()) {
        if (const json::value* status = settings->if_contains("status");
            status && status->is_object()) {
            const json::object& s = status->as_object();
            impl_->status =
                Status{Text(s, "aos_server_status"), Text(s, "kor_link"), Text(s, "global_link"),
                       Text(s, "and_check_version"), Text(s, "ios_check_version")};
        }
        if (const json::value* version = settings->if_contains("app_version");
            version && version->is_object()) {
            const json::object& v = version->as_object();
            const auto number = [&v](std::string_view key) {
                const json::value* value = v.if_contains(key);
                return value != nullptr && value->is_int64() ? static_cast<int>(value->get_int64())
                                                             : 0;
            };
            impl_->appVersion = AppVersion{number("major_version"), number("minor_version"),
                                           Text(v, "kor_link"), Text(v, "global_link")};
        }
        if (const json::value* sizes = settings->if_contains("file_size");
            sizes && sizes->is_array()) {
            impl_->fileSizes = sizes->as_array();
        }
    }
    return true;
}

void GameApi::Mount(Server& server, const std::string& content_prefix) {
    const std::shared_ptr<Impl> impl = impl_;

    // Every route: the injected failure first, then the body read as an object where one is
    // sent, then the handler, all under the lock.
    const auto route = [&server, impl](const std::string& method, const std::string& path,
                                       bool prefix, Impl::Handler handler) {
        HttpHandler wrapped = [impl, handler](const HttpRequest& request) {
            std::lock_guard lock(impl->mutex);
            const auto injected = impl->failNext.find({request.method, request.path});
            if (injected != impl->failNext.end()) {
                HttpResponse response = std::move(injected->second);
                impl->failNext.erase(injected);
                return response;
            }
            json::object body;
            if (!request.body.empty() && request.body != "null") {
                std::optional<json::object> parsed = ParseObject(request.body);
                if (!parsed) {
                    return Envelope(kBadRequest, "");
                }
                body = std::move(*parsed);
            }
            return handler(request, body);
        };
        if (prefix) {
            server.RoutePrefix(method, path, std::move(wrapped));
        } else {
            server.Route(method, path, std::move(wrapped));
        }
    };
    // A route whose request carries the session, in its query or its body.
    const auto sessionRoute = [&route, impl](const std::string& method, const std::string& path,
                                             bool prefix, Impl::SessionHandler handler) {
        route(method, path, prefix,
              [impl, handler](const HttpRequest& request, const json::object& body) {
                  const auto query = request.query.find("session");
                  const std::string token =
                      query != request.query.end() ? query->second : Text(body, "session");
                  Account* account = impl->AccountOfSession(token);
                  if (account == nullptr) {
                      return Envelope(kNoSession, "");
                  }
                  return handler(request, body, *account, token);
              });
    };

    route("GET", "/v1/status", false, [impl](const HttpRequest&, const json::object&) {
        const Status& s = impl->status;
        return Envelope(
            kOk, json::object{
                     {"server_status", json::object{{"aos_server_status", s.aos_server_status},
                                                    {"kor_link", s.kor_link},
                                                    {"global_link", s.global_link},
                                                    {"and_check_version", s.and_check_version},
                                                    {"ios_check_version", s.ios_check_version}}}});
    });
    sessionRoute(
        "GET", "/v1/maintenance_status", false,
        [impl](const HttpRequest&, const json::object&, Account&, const std::string&) {
            const bool planned = !impl->maintainType.empty();
            return Envelope(
                kOk, json::object{{"plan_data", json::object{{"maintain_type",
                                                              planned ? impl->maintainType : "n"},
                                                             {"set_time", impl->maintainTime}}}});
        });
    route("GET", "/v1/account", false, [impl](const HttpRequest& request, const json::object&) {
        const auto id = request.query.find("user_id");
        const auto account =
            id != request.query.end() ? impl->accounts.find(id->second) : impl->accounts.end();
        const bool allowed = account != impl->accounts.end() && account->second.maintenance_pass;
        return Envelope(allowed ? kOk : kNotAllowedInMaintenance);
    });
    route("GET", "/v1/trans", false, [impl](const HttpRequest& request, const json::object&) {
        const auto id = request.query.find("user_id");
        const std::string userId = id != request.query.end() ? id->second : std::string();
        const auto account = impl->accounts.find(userId);
        return Envelope(
            kOk,
            impl->AgreeData(account != impl->accounts.end() ? &account->second : nullptr, userId));
    });
    route("POST", "/v1/trans", false, [impl](const HttpRequest&, const json::object& body) {
        const std::string userId = Text(body, "user_id");
        const auto account = impl->accounts.find(userId);
        if (account == impl->accounts.end()) {
            return Envelope(kNoAccount, "");
        }
        if (Text(body, "agree_yn") == "Y") {
            account->second.transfer_agree_date = impl->Now();
        }
        return Envelope(kOk, impl->AgreeData(&account->second, userId));
    });
    for (const char* method : {"GET", "POST", "DELETE"}) {
        sessionRoute(method, "/v1/transcode", false,
                     [impl](const HttpRequest& request, const json::object&, Account& account,
                            const std::string&) { return impl->Transcode(request, account); });
    }
    sessionRoute("POST", "/v1/acctrans", false,
                 [impl](const HttpRequest&, const json::object& body, Account&,
                        const std::string& token) { return impl->AccountTransfer(body, token); });
    route("POST", "/v1/session", false,
          [impl](const HttpRequest&, const json::object& body) { return impl->PostSession(body); });
    sessionRoute(
        "DELETE", "/v1/session", false,
        [impl](const HttpRequest&, const json::object& body, Account& account,
               const std::string& token) { return impl->DeleteSession(body, account, token); });
    sessionRoute("GET", "/v1/data", false,
                 [impl](const HttpRequest& request, const json::object&, Account& account,
                        const std::string&) { return impl->UserTables(request, account); });
    sessionRoute("GET", "/v1/new_mark", false,
                 [](const HttpRequest&, const json::object&, Account& account, const std::string&) {
                     return Envelope(kOk, account.new_mark);
                 });
    sessionRoute("DELETE", "/v1/user/", true,
                 [impl](const HttpRequest& request, const json::object&, Account& account,
                        const std::string&) { return impl->Withdraw(request, account); });
    sessionRoute("POST", "/v1/push", false,
                 [impl](const HttpRequest&, const json::object& body, Account& account,
                        const std::string&) { return impl->PostPush(body, account); });
    sessionRoute("DELETE", "/v1/push", false,
                 [impl](const HttpRequest&, const json::object& body, Account& account,
                        const std::string&) { return impl->DeletePush(body, account); });
    sessionRoute("GET", "/v1/file_size", false,
                 [impl](const HttpRequest&, const json::object&, Account&, const std::string&) {
                     return Envelope(kOk, impl->fileSizes);
                 });
    sessionRoute("POST", "/v1/chapter/clear", false,
                 [impl](const HttpRequest&, const json::object& body, Account& account,
                        const std::string&) { return impl->ChapterClear(body, account); });
    sessionRoute("POST", "/v1/contents", false,
                 [impl](const HttpRequest&, const json::object& body, Account& account,
                        const std::string&) { return impl->ContentsCheck(body, account); });
    for (const char* method : {"POST", "DELETE"}) {
        sessionRoute(
            method, "/v1/wear/favorite", false,
            [impl](const HttpRequest& request, const json::object& body, Account& account,
                   const std::string&) { return impl->WearFavorite(request, body, account); });
    }

    // The app-version file: a plain file of the content host, not an envelope.
    server.Route("GET", content_prefix + "/manage/and_app_version/and_app_version.json",
                 [impl](const HttpRequest& request) {
                     std::lock_guard lock(impl->mutex);
                     const auto injected = impl->failNext.find({request.method, request.path});
                     if (injected != impl->failNext.end()) {
                         HttpResponse response = std::move(injected->second);
                         impl->failNext.erase(injected);
                         return response;
                     }
                     const AppVersion& v = impl->appVersion;
                     HttpResponse response;
                     response.body =
                         json::serialize(json::object{{"major_version", v.major_version},
                                                      {"minor_version", v.minor_version},
                                                      {"kor_link", v.kor_link},
                                                      {"global_link", v.global_link}});
                     return response;
                 });

    // The chat socket: /ws/<kind>/<channel>, kind 0 (lobby) or 1 (club).
    WsHandlers chat;
    chat.refuse_status = 401;
    chat.accept = [impl](const HttpRequest& handshake) {
        std::lock_guard lock(impl->mutex);
        const std::string_view path = handshake.path;
        const size_t slash = path.find('/', 4);
        if (!path.starts_with("/ws/") || slash == std::string_view::npos) {
            return false;
        }
        const std::string_view kind = path.substr(4, slash - 4);
        const std::string_view channel = path.substr(slash + 1);
        const auto digits = [](std::string_view text) {
            return !text.empty() && std::all_of(text.begin(), text.end(),
                                                [](char c) { return c >= '0' && c <= '9'; });
        };
        if ((kind != "0" && kind != "1") || !digits(channel)) {
            return false;
        }
        const auto session = handshake.headers.find("session");
        return session != handshake.headers.end() &&
               impl->AccountOfSession(session->second) != nullptr;
    };
    chat.on_open = [impl](WsSession& session) {
        json::array history;
        {
            std::lock_guard lock(impl->mutex);
            for (const std::string& text : impl->chatHistory[session.Path()]) {
                history.push_back(json::string(text));
            }
            impl->chatMembers[session.Path()].push_back(session.Id());
        }
        session.Send(json::serialize(json::object{{"prev_msg", std::move(history)}}));
    };
    chat.on_message = [impl, &server](WsSession& session, const std::string& text) {
        std::vector<std::uint64_t> members;
        {
            std::lock_guard lock(impl->mutex);
            std::vector<std::string>& history = impl->chatHistory[session.Path()];
            history.push_back(text);
            if (history.size() > kChatHistory) {
                history.erase(history.begin());
            }
            members = impl->chatMembers[session.Path()];
        }
        // The channel's own peers only: a prefix broadcast of "/ws/0/1" would reach "/ws/0/12".
        for (const std::uint64_t member : members) {
            server.WsSend(member, text);
        }
    };
    chat.on_close = [impl](WsSession& session) {
        std::lock_guard lock(impl->mutex);
        std::vector<std::uint64_t>& members = impl->chatMembers[session.Path()];
        members.erase(std::remove(members.begin(), members.end(), session.Id()), members.end());
    };
    server.WebSocket("/ws/", std::move(chat));
}

void GameApi::SetStatus(Status status) {
    std::lock_guard lock(impl_->mutex);
    impl_->status = std::move(status);
}

void GameApi::SetAppVersion(AppVersion version) {
    std::lock_guard lock(impl_->mutex);
    impl_->appVersion = std::move(version);
}

void GameApi::SetMaintenancePlan(std::string maintain_type, std::string set_time) {
    std::lock_guard lock(impl_->mutex);
    impl_->maintainType = std::move(maintain_type);
    impl_->maintainTime = std::move(set_time);
}

void GameApi::SetNow(std::string now) {
    std::lock_guard lock(impl_->mutex);
    impl_->now = std::move(now);
}

void GameApi::FailNext(std::string method, std::string path, int code) {
    std::lock_guard lock(impl_->mutex);
    impl_->failNext[{std::move(method), std::move(path)}] = Envelope(code, "");
}

void GameApi::FailNextHttp(std::string method, std::string path, HttpResponse response) {
    std::lock_guard lock(impl_->mutex);
    impl_->failNext[{std::move(method), std::move(path)}] = std::move(response);
}

std::optional<json::object> GameApi::User(const std::string& user_id) const {
    std::lock_guard lock(impl_->mutex);
    const auto found = impl_->accounts.find(user_id);
    if (found == impl_->accounts.end()) {
        return std::nullopt;
    }
    return found->second.user;
}

std::string GameApi::OpenSession(const std::string& user_id) {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->accounts.contains(user_id)) {
        return {};
    }
    return impl_->OpenSessionLocked(user_id);
}

bool GameApi::IsLiveSession(const std::string& token) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->sessions.contains(token);
}

std::vector<std::string> GameApi::UserIds() const {
    std::lock_guard lock(impl_->mutex);
    std::vector<std::string> ids;
    for (const auto& [id, account] : impl_->accounts) {
        ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> GameApi::AccountKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : NewAccountRecord()) {
        keys.emplace_back(key);
    }
    return keys;
}

}  // namespace devserver
