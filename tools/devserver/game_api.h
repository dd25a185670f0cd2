#pragma once
// The stand-in's game server: the version-1 API with the response envelope, the app-version file
// of the content host and the chat socket, over accounts kept in memory and seeded from a folder
// (the sample one is content/Server).
//
// Envelope: every answer is HTTP 200 with a JSON object {"code": int, "msg": payload}; code 0 is
// success and an application error is a non-zero code, never an HTTP status. A request that
// carries a session (the query's "session", or the body's) must carry a live one, or it is
// answered with code 401; a request the server cannot read (a body that is no JSON object where
// one belongs) with code 400.
//
// Routes (below "/v1/"), with what they answer under "msg":
//   GET    status                 {"server_status": {...}}             no session
//   GET    maintenance_status     {"plan_data": {"maintain_type", "set_time"}} (session in body)
//   GET    account?user_id=       {} (code 0: may enter during maintenance, else 7)
//   GET    trans?user_id=         {"agr_data": {"trans_agr_date", "user_id", "id"}}
//   POST   trans                  the same, after recording the agreement (no session)
//   GET    transcode              {"code": the held restore code, or ""}
//   POST   transcode              {"code", "user_id"}: a new restore code for the account
//   DELETE transcode              {}: the restore code dropped
//   POST   acctrans               {"user_id"}: the session moves to the account of the code
//   POST   session                the login reply: "session", "user" (every key of the account
//                                 record), "user_chapter_data", the mission and reward keys;
//                                 "chk_idx" too when the account has no country yet
//   DELETE session                {}: the session ends, total_play_time stored (capped 10800)
//   GET    data?request_list=     {name: the account's user table, [] when it has none, ...}
//   GET    new_mark               the account's new marks
//   DELETE user/<user id>         {}: the account is withdrawn
//   POST   push, DELETE push      {}: the push consents of the account
//   GET    file_size              the asset-package sizes (session in body)
//   POST   chapter/clear          {"chapter_id"}: the chapter opened
//   POST   contents               {}: code 0, or 11001 for a content the account has locked
//   POST   wear/favorite, DELETE  {"target_wear_id", "favorite_yn"}
// App-version file: GET <content prefix>/manage/and_app_version/and_app_version.json.
// Chat: WebSocket at /ws/<kind>/<channel>; the upgrade needs a live "session" header (401
// otherwise). On open the peer gets {"prev_msg": [the channel's last messages]}; every text a peer
// sends is kept and relayed to every peer of the same channel, the sender included.
//
// Error codes of its own: 7 (not allowed during maintenance), 400, 401, 11001 (content locked),
// 25001 (no such account), 25004 (blocked account), 25005 (not your account), 26001 (no such
// restore code).
//
// Thread safety: route handlers run on the server's thread; every public method may be called
// from any thread (one lock guards the state).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "devserver/http_types.h"
#include "devserver/server.h"

namespace devserver {

class GameApi {
public:
    struct Status {
        std::string aos_server_status = "G";
        std::string kor_link;
        std::string global_link;
        std::string and_check_version = "1";
        std::string ios_check_version = "1";
    };
    struct AppVersion {
        int major_version = 1;
        int minor_version = 0;
        std::string kor_link;
        std::string global_link;
    };

    GameApi();
    ~GameApi();
    GameApi(const GameApi&) = delete;
    GameApi& operator=(const GameApi&) = delete;

    // Reads "accounts.json" (an array of accounts: "user", the account record, plus optional
    // "tables", "new_mark", "user_chapter_data", "maintenance_pass", "blocked",
    // "locked_contents", "restore_code") and "server.json" (optional "status", "app_version",
    // "file_size") from `folder`. Keys the seed's records lack are filled from the new-account
    // record. False, with `error`, when a file is missing or unreadable.
    bool LoadSeed(const std::filesystem::path& folder, std::string* error = nullptr);

    // Adds the routes and the chat socket to `server`; the app-version file goes below
    // `content_prefix` (the content host's table address, "/table").
    void Mount(Server& server, const std::string& content_prefix = "/table");

    // ---- what tests and the program change ----
    void SetStatus(Status status);
    void SetAppVersion(AppVersion version);
    // A planned maintenance; empty kind and time: none planned.
    void SetMaintenancePlan(std::string maintain_type, std::string set_time);
    // The server's "now" as "yyyy-MM-dd HH:mm:ss" (the login time it writes); empty: the
    // system clock in UTC.
    void SetNow(std::string now);
    // The next request on exactly this method and path (without the query) is answered with
    // this code and an empty "msg", or with this HTTP answer, instead of its own.
    void FailNext(std::string method, std::string path, int code);
    void FailNextHttp(std::string method, std::string path, HttpResponse response);

    // ---- what tests read ----
    // The account record of a user, or nothing.
    std::optional<boost::json::object> User(const std::string& user_id) const;
    // Opens a session for an account as its login would; empty for an unknown account.
    std::string OpenSession(const std::string& user_id);
    bool IsLiveSession(const std::string& token) const;
    std::vector<std::string> UserIds() const;

    // The keys of the new-account record, in their order: every key the client's account record
    // reads.
    static std::vector<std::string> AccountKeys();

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace devserver
