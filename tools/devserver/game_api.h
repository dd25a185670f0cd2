#pragma once
// The stand-in's game server: the version-1 API with the response envelope, the app-version file
// of the content host and the chat socket, over accounts kept in SQLite (devserver/store.h) and
// seeded from a folder (the sample one is content/Server, devserver/seed.h).
//
// The routes, their shapes and the envelope are in devserver/route_registry.h, one file per
// feature under routes/; `devserver --routes` lists them. Error codes of its own: 7 (not allowed
// during maintenance), 400 (a request that breaks its route's shape), 401 (no live session),
// 10001 (inventory checksum mismatch), 11001 (content locked), 25001 (no such account), 25004
// (blocked account), 25005 (not your account), 26001 (no such restore code).
//
// Threads: the game API has one thread of its own (devserver/worker.h). Every route and every
// public method runs there, so the database is only ever touched on it; the public methods may
// be called from any thread and wait for it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "devserver/faults.h"
#include "devserver/http_types.h"
#include "devserver/route_registry.h"
#include "devserver/server.h"

namespace devserver {

class GameApi {
public:
    using Status = ServerStatus;
    using AppVersion = devserver::AppVersion;

    GameApi();  // a fresh database in memory
    // The database in `database`, created when absent. Throws StoreError when the file is no
    // database or has another schema version.
    explicit GameApi(const std::filesystem::path& database);
    ~GameApi();
    GameApi(const GameApi&) = delete;
    GameApi& operator=(const GameApi&) = delete;

    // Reads the seed of `folder` (devserver/seed.h): its server settings always, its accounts
    // only into a database that was never seeded, so a second run keeps its players. False, with
    // `error`, when a file is missing or unreadable.
    bool LoadSeed(const std::filesystem::path& folder, std::string* error = nullptr);

    // Adds the routes and the chat socket to `server`; the app-version file goes below
    // `content_prefix` (the content host's table address, "/table").
    void Mount(Server& server, const std::string& content_prefix = "/table");
    // The registry: a test may add a route of its own, before Mount (the routes are read on the
    // game API's thread while the server runs).
    RouteRegistry& Routes();

    // ---- what tests and the program change ----
    void SetStatus(Status status);
    void SetAppVersion(AppVersion version);
    // A planned maintenance; empty kind and time: none planned.
    void SetMaintenancePlan(std::string maintain_type, std::string set_time);
    // The server's "now" as "yyyy-MM-dd HH:mm:ss" (the login time it writes); empty: the
    // system clock in UTC.
    void SetNow(std::string now);
    // One-shot failures of the next request on exactly this method and path (without the
    // query), on any route or file of the server it is mounted on: answered with this code and
    // an empty "msg"; or with this HTTP answer (a status, a dropped connection, a delay:
    // devserver/http_types.h); or with its own answer after `milliseconds`. A failure leaves
    // the database as it was.
    void FailNext(std::string method, std::string path, int code);
    void FailNextHttp(std::string method, std::string path, HttpResponse response);
    void DelayNext(std::string method, std::string path, int milliseconds);
    // The failure plan behind them, with the failure kinds and the chaos mode
    // (devserver/faults.h); Mount puts it before every answer of its server.
    FaultPlan& Faults();
    // Replaces one user table of an account ("user_wear", ...); false for an unknown account.
    bool SetUserTable(const std::string& user_id, const std::string& name, boost::json::array rows);
    // Sets one key of an account's record (its sapphires, say; "sapphire" stays the free plus
    // the in-app pool, and setting it sets the free pool); false for an unknown account.
    bool SetUserRecordValue(const std::string& user_id, const std::string& key,
                            boost::json::value value);
    // ---- testers' requests, per-player values ----
    // Whether the testers' requests are answered (the program's --qa).
    void SetQaTools(bool enabled);
    // Seeds the draw generator of every account made from now on (0 ends it).
    void SetNewAccountLuckySeed(std::uint64_t seed);
    // ---- lobby-page ----
    // New accounts start with every tutorial complete.
    void SetNewAccountTutorialsDone(bool done);
    // New accounts start with these journey stages won with three crowns (their chapters open,
    // the stage after each open, a chapter whose every stage is won cleared, the hard journey
    // open once one of its stages is won); empty: none.
    void SetNewAccountStagesWon(std::vector<std::int64_t> stages);
    // New accounts in the tutorials start with these tutorials done (as server.json's
    // "tutorials_done_at_start" names them); empty: none.
    void SetNewAccountTutorialsDoneAtStart(std::vector<std::int64_t> tutorials);
    // New accounts are veterans of `world`, the enlarged tables the content host serves
    // (WriteVeteranTables); none: new accounts start afresh.
    void SetNewAccountVeteran(std::optional<VeteranWorld> world);
    // Replaces one per-player value of an account (Account::Value); false for an unknown account.
    bool SetUserValue(const std::string& user_id, const std::string& name, boost::json::value value);
    // One per-player value of an account; null when it was never set or the account is unknown.
    boost::json::value UserValue(const std::string& user_id, const std::string& name) const;
    // One user table of an account; empty when it has none.
    boost::json::array UserTable(const std::string& user_id, const std::string& name) const;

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
