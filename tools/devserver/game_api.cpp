/*
 * Keeps the game state on one worker thread and puts an HTTP server, a chat socket and the tests'
 * setters and readers in front of it. A mounted handler runs on the server's thread, hands its
 * request to the worker and waits while Impl::Answer finds the route and runs it. The setters and
 * readers of game state queue on the same worker, so they take turns with requests without a lock.
 * The failure plan stays off the worker: it has its own mutex and sees a request before the
 * handler does. Seeding and adding routes belong before the server starts.
 */
#include "devserver/game_api.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "devserver/routes/chat.h"
#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/seed.h"
#include "devserver/worker.h"

namespace devserver {

namespace fs = std::filesystem;

// Held by shared_ptr from GameApi and from the callbacks Mount gives the server, so the last owner
// to let go may be on either side, and on another thread than the one that built it.
struct GameApi::Impl {
    // The game state lives and dies on the worker, which is declared first so it outlives it.
    Worker worker;
    std::unique_ptr<GameState> game;
    // Filled by Mount, or through Routes(), on the caller's thread but read by Answer on the
    // worker, with no lock between them: it must not change once requests arrive.
    RouteRegistry routes;
    bool routesAdded = false;
    // Shared with the server's answer filter, which runs on the server's thread.
    std::shared_ptr<FaultPlan> faults = std::make_shared<FaultPlan>();

    explicit Impl(const std::string& database) {
        game = worker.Run([&] { return std::make_unique<GameState>(database); });
    }
    ~Impl() {
        // Without this the unique_ptr would destroy the state on whichever thread drops the last
        // reference, away from the thread that uses its database.
        worker.Run([this] { game.reset(); });
    }

    // On the worker.
    HttpResponse Answer(const HttpRequest& request) {
        // HEAD is answered as GET, without the body (the server drops it).
        const std::string method = request.method == "HEAD" ? "GET" : request.method;
        // Find fills these from the parts of the path that the route's pattern leaves open.
        std::map<std::string, std::string> params;
        const RouteRegistry::Route* route = routes.Find(method, request.path, params);
        HttpResponse response;
        // A mounted prefix lets through paths that fit no route, so this is an ordinary outcome
        // and not only a guard.
        if (route == nullptr) {
            response.status = 404;
            response.body =
                json::serialize(json::object{{"error", "not found"}, {"path", request.path}});
        } else {
            response = routes.Answer(*route, request, std::move(params), *game);
        }
        return response;
    }

    // Changes a stored account on the worker in one transaction; false for an unknown account.
    template <class Edit>
    bool EditAccount(const std::string& user_id, Edit edit) {
        // `edit` runs at most once, and not at all for an unknown account, so callers may move
        // their arguments out inside it. Run waits for the job, which is why capturing locals by
        // reference holds here and in the methods below.
        return worker.Run([&] {
            Store& store = game->store;
            sqlite::Transaction transaction(store.Db());
            std::unique_ptr<Account> account = store.Load(user_id);
            if (!account) {
                // Leaves before Commit, with nothing written.
                return false;
            }
            edit(*account);
            store.Save(*account);
            transaction.Commit();
            return true;
        });
    }

};

// SQLite's name for a database in memory: each object made this way has one of its own, gone with
// its Impl.
GameApi::GameApi() : GameApi(fs::path(":memory:")) {}

GameApi::GameApi(const fs::path& database) : impl_(std::make_shared<Impl>(database.string())) {}

// Drops this object's share of Impl only. A server it was mounted on can go on answering, since
// its handlers hold their own.
GameApi::~GameApi() = default;

bool GameApi::LoadSeed(const fs::path& folder, std::string* error) {
    std::string ignored;
    // Gives the code below one string to write to, whether or not the caller asked for the reason.
    std::string& why = error != nullptr ? *error : ignored;
    // Reads the files on the caller's thread, so a folder that cannot be read fails before the
    // worker or the database is involved.
    std::optional<Seed> seed = ReadSeed(folder, why);
    if (!seed) {
        return false;
    }
    return impl_->worker.Run([&] {
        try {
            PlantSeed(*impl_->game, *seed);
            // The sample clubs are there from the start, as a running server's are. Made on
            // their first use, by whichever request first looked at a club or a profile, they
            // wrote under it and dropped every answer the store had kept.
            RouteRegistry::RunAsRequest(*impl_->game, [](Call& call) {
                SeedSampleClubs(call);
                return true;
            });
        } catch (const sqlite::Error& failure) {
            why = "cannot seed the database from " + folder.string() + ": " + failure.what();
            return false;
        }
        // Replaces the settings as a whole, so whatever SetStatus, SetNow or the other setters
        // changed earlier is lost: call them after LoadSeed. A database error above returns first
        // and leaves the old settings in place.
        impl_->game->settings = std::move(seed->settings);
        impl_->game->store.SetSharedValue(kAmbassadorSeasonsValue, seed->ambSeasonRows);
        return true;
    });
}

RouteRegistry& GameApi::Routes() {
    return impl_->routes;
}

void GameApi::Mount(Server& server, const std::string& content_prefix) {
    const std::shared_ptr<Impl> impl = impl_;
    // Routes are added once per GameApi. Mounting on a second server reuses them, along with the
    // content prefix of the first call.
    if (!impl->routesAdded) {
        AddAllRoutes(impl->routes, content_prefix);
        impl->routesAdded = true;
    }
    const HttpHandler handler = [impl](const HttpRequest& request) {
        return impl->worker.Run([&] { return impl->Answer(request); });
    };
    for (const RouteRegistry::Route& route : impl->routes.Routes()) {
        const std::string& path = route.shape.path;
        // The server matches whole paths or prefixes, so a pattern is cut at its first brace:
        // "/a/{id}/b" is mounted as "/a/". A request for "/a/5/c" then reaches the handler too,
        // and Answer looks up the full path and turns it away with a 404.
        const size_t pattern = path.find('{');
        if (pattern == std::string::npos) {
            server.Route(route.shape.method, path, handler);
        } else {
            server.RoutePrefix(route.shape.method, path.substr(0, pattern), handler);
        }
    }
    // Captures the plan alone, as it needs nothing else of Impl. It runs on the server's thread,
    // and a failure that does not call `answer` never occupies the worker.
    server.SetAnswerFilter(
        [faults = impl->faults](const HttpRequest& request,
                                const std::function<HttpResponse()>& answer) {
            return faults->Filter(request, answer);
        });
    // Both callbacks go through the worker, since sessions and the clock's setting are part of the
    // game state.
    MountChat(
        server,
        [impl](const std::string& token) {
            return impl->worker.Run([&] { return impl->game->store.SessionUser(token); });
        },
        [impl] { return impl->worker.Run([&] { return impl->game->Now(); }); });
}

void GameApi::SetStatus(Status status) {
    impl_->worker.Run([&] { impl_->game->settings.status = std::move(status); });
}

void GameApi::SetAppVersion(AppVersion version) {
    impl_->worker.Run([&] { impl_->game->settings.appVersion = std::move(version); });
}

void GameApi::SetMaintenancePlan(std::string maintain_type, std::string set_time) {
    // Both fields change in one job, so no request sees the new kind with the old time.
    impl_->worker.Run([&] {
        impl_->game->settings.maintainType = std::move(maintain_type);
        impl_->game->settings.maintainTime = std::move(set_time);
    });
}

void GameApi::SetNow(std::string now) {
    impl_->worker.Run([&] { impl_->game->settings.now = std::move(now); });
}

// This, FailNextHttp and DelayNext share one slot per method and path: a DelayNext after a
// FailNext on the same pair replaces the failure and does not add a delay to it.
void GameApi::FailNext(std::string method, std::string path, int code) {
    HttpResponse response;
    response.body = EnvelopeText(code, "");
    impl_->faults->AnswerNext(std::move(method), std::move(path), std::move(response));
}

void GameApi::FailNextHttp(std::string method, std::string path, HttpResponse response) {
    impl_->faults->AnswerNext(std::move(method), std::move(path), std::move(response));
}

void GameApi::DelayNext(std::string method, std::string path, int milliseconds) {
    impl_->faults->DelayNext(std::move(method), std::move(path), milliseconds);
}

// The reference stays good while this object lives, or a server it is mounted on.
FaultPlan& GameApi::Faults() {
    return *impl_->faults;
}

bool GameApi::SetUserTable(const std::string& user_id, const std::string& name, json::array rows) {
    return impl_->EditAccount(user_id,
                              [&](Account& account) { account.Table(name) = std::move(rows); });
}

bool GameApi::SetUserRecordValue(const std::string& user_id, const std::string& key,
                                 json::value value) {
    return impl_->EditAccount(user_id, [&](Account& account) {
        // A number may be a currency, whose pools the purse keeps summed.
        if (value.is_int64()) {
            purse::Set(account, key, value.get_int64());
        } else {
            // Other kinds bypass the purse, unsigned integers and doubles among them:
            // json::value(500) is an int64 and goes through it, json::value(500u) is a uint64 and
            // lands here. Pass currencies as signed integers.
            account.Record()[key] = std::move(value);
        }
    });
}

void GameApi::SetQaTools(bool enabled) {
    impl_->worker.Run([&] { impl_->game->settings.qaTools = enabled; });
}

void GameApi::SetNewAccountLuckySeed(std::uint64_t seed) {
    impl_->worker.Run([&] { impl_->game->settings.newAccountLuckySeed = seed; });
}

void GameApi::SetNewAccountTutorialsDone(bool done) {
    impl_->worker.Run([&] { impl_->game->settings.newAccountTutorialsDone = done; });
}

void GameApi::SetNewAccountStagesWon(std::vector<std::int64_t> stages) {
    impl_->worker.Run([&] { impl_->game->settings.newAccountStagesWon = std::move(stages); });
}

void GameApi::SetNewAccountTutorialsDoneAtStart(std::vector<std::int64_t> tutorials) {
    impl_->worker.Run([&] { impl_->game->settings.tutorialsDoneAtStart = std::move(tutorials); });
}

void GameApi::SetNewAccountVeteran(std::optional<VeteranWorld> world) {
    impl_->worker.Run([&] { impl_->game->settings.veteran = std::move(world); });
}

bool GameApi::SetUserValue(const std::string& user_id, const std::string& name, json::value value) {
    return impl_->EditAccount(user_id,
                              [&](Account& account) { account.Value(name) = std::move(value); });
}

json::value GameApi::UserValue(const std::string& user_id, const std::string& name) const {
    return impl_->worker.Run([&]() -> json::value {
        std::unique_ptr<Account> account = impl_->game->store.Load(user_id);
        // The value is copied out before the loaded account is destroyed at the end of the job.
        // The account is not saved, so a read leaves the stored one alone.
        return account ? account->Value(name) : json::value();
    });
}

json::array GameApi::UserTable(const std::string& user_id, const std::string& name) const {
    return impl_->worker.Run([&]() -> json::array {
        std::unique_ptr<Account> account = impl_->game->store.Load(user_id);
        // An unknown account also gives an empty array; User tells the two cases apart.
        return account ? account->Table(name) : json::array();
    });
}

std::optional<json::object> GameApi::User(const std::string& user_id) const {
    return impl_->worker.Run([&]() -> std::optional<json::object> {
        std::unique_ptr<Account> account = impl_->game->store.Load(user_id);
        return account ? std::optional(account->Record()) : std::nullopt;
    });
}

std::string GameApi::OpenSession(const std::string& user_id) {
    return impl_->worker.Run([&]() -> std::string {
        Store& store = impl_->game->store;
        sqlite::Transaction transaction(store.Db());
        // Checked in the same transaction that opens the session, and before a token is drawn.
        if (!store.Exists(user_id)) {
            return {};
        }
        const std::string token = impl_->game->NewToken();
        store.OpenSession(user_id, token);
        // Committed before the token is handed out, so the caller's next request with it finds the
        // session.
        transaction.Commit();
        return token;
    });
}

bool GameApi::IsLiveSession(const std::string& token) const {
    return impl_->worker.Run([&] { return impl_->game->store.SessionUser(token).has_value(); });
}

std::vector<std::string> GameApi::UserIds() const {
    return impl_->worker.Run([&] { return impl_->game->store.UserIds(); });
}

std::vector<std::string> GameApi::AccountKeys() {
    std::vector<std::string> keys;
    // Needs no GameApi and no worker, as it builds a fresh record. A JSON object iterates in
    // insertion order, which gives the keys theirs.
    for (const auto& [key, value] : NewAccountRecord()) {
        keys.emplace_back(key);
    }
    return keys;
}

}  // namespace devserver
