#pragma once
// The game API's routes: each states its request's shape once, and the registry checks every
// request against it, opens the transaction, and wraps the answer in the envelope.
//
// Adding a route: in its feature's file under routes/ (declared in routes/routes.h), inside that
// file's Add...Routes function:
//
//     routes.Add({.method = "POST", .path = "/v1/wear/favorite",
//                 .body = {{"target_wear_id", Json::Int}},
//                 .about = "{target_wear_id, favorite_yn}: the wear marked a favourite"},
//                [](Call& call) {
//                    const std::int64_t wear = call.Int("target_wear_id");
//                    ...change call.Player().Table("user_wear")...
//                    return Ok(json::object{{"target_wear_id", wear}, {"favorite_yn", "Y"}});
//                });
//
// - A route needs a live session unless it says `.session = false`: the token is the query's
//   "session", else the body's. `.query` and `.body` list the keys the request must carry with
//   their JSON types (a query value is text: Json::Int there means text that reads as a whole
//   number); `.optional` lists body keys that may be absent but must have their type when present.
//   A path segment "{name}" matches one segment, read with call.Param("name").
// - The handler reads the account through call.Player() (or call.FindAccount) and changes it in
//   memory; when it answers Ok every change is written in the request's one transaction. Any
//   other answer, or a throw, leaves the database as it was. A feature's state is a user table
//   (Account::Table) or a named value (Account::Value): neither needs a change of the schema.
// - `.about` is the line `devserver --routes` prints: what the route answers.
//
// Envelope: every answer is HTTP 200 with {"code": int, "msg": payload}; code 0 is success and an
// application error is a non-zero code with an empty text payload. Before a handler runs, a body
// that is no JSON object, a missing or mistyped key is answered with code 400 and a message
// naming the key as its payload (also kept on the request's record, HttpRequest::rejection), and
// a missing or dead session with code 401.
//
// Threads: handlers run on the game API's own thread, one at a time (devserver/worker.h); they
// must not call into the Server.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include <boost/json.hpp>

#include "devserver/http_types.h"
#include "devserver/store.h"
#include "devserver/veteran.h"

namespace devserver {

namespace json = boost::json;

// Error codes the stand-in answers with.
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

// The value a guest account made by a sign-up holds, the device's id, until the device shows it
// heard the answer (a request with the account's session, or a login by its id): a sign-up from
// that device meanwhile continues the account instead of making another.
inline constexpr std::string_view kUnheardSignUp = "signup_unheard";
void SignUpHeard(Account& account);

// IntOrText: a whole number sent either way, for a request that testers' tools send with the
// number as text and the game as a number.
enum class Json { String, Int, Number, Bool, Object, Array, IntText, IntOrText };
std::string_view JsonName(Json type);

struct Key {
    std::string name;
    Json type;
};

struct RouteShape {
    std::string method{};
    std::string path{};
    bool session = true;
    std::vector<Key> query{};
    std::vector<Key> body{};
    std::vector<Key> optional{};  // body keys
    std::string about{};
};

// What the server tells the client besides the players' state; set by the seed and by tests.
struct ServerStatus {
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
struct ServerSettings {
    ServerStatus status;
    AppVersion appVersion;
    std::string maintainType;  // empty: no maintenance planned
    std::string maintainTime;
    json::array fileSizes;
    std::string now;  // empty: the system clock in UTC
    // The sign-in provider the stand-in plays: its signing key (PEM, from the seed's
    // "signin_key.pem"; empty: no tokens), the issuer its tokens name, and the account id its
    // sign-in page signs in.
    std::string signInKeyPem;
    std::string signInIssuer = "https://signin.standin.test";
    std::string appleSubject = "000123.standin.apple";
    // The platform store the stand-in checks purchases against: the public half of the store's
    // signing key (PEM, the seed's "store_key.pub.pem"; empty: every receipt is refused), and its
    // catalogue of products that sell for real money (the seed's "inapp_products.json").
    std::string storeKeyPublicPem;
    json::array inappProducts;
    // The key the translation service takes.
    std::string translateKey = "standin-translate-key";
    // The testers' requests (a client raising its own currencies) are answered only when the
    // stand-in was started with --qa.
    bool qaTools = false;
    // The draw generator of each new account starts from this seed mixed with the account's id
    // (0: every account starts from the same state, as before), so a draw-odds check over many
    // fresh accounts sees independent draws that a test can still replay.
    std::uint64_t newAccountLuckySeed = 0;
    // ---- lobby-page ----
    // New accounts start with every tutorial complete (--tutorials-done): a road or a test that
    // starts at the lobby's entry queue skips the forced tutorials.
    bool newAccountTutorialsDone = false;
    // The tutorials a new account in the tutorials has done from its start (server.json
    // "tutorials_done_at_start"): a world whose content leaves some tutorials unscripted names
    // those that would otherwise lock the contents behind them.
    std::vector<std::int64_t> tutorialsDoneAtStart;
    // New accounts are veterans (--veteran): they own every wear and item of the enlarged tables
    // the content host serves, and hold diary pages, friends, mails, room props and a full club at
    // a long-time player's scale (devserver/veteran.h).
    std::optional<VeteranWorld> veteran;
    // ---- dressroom ----
    // The wears a new account owns one of each from its start (server.json "starter_wears"), so
    // a new player has something to dress in.
    std::vector<std::int64_t> starterWears;
    // Currencies a new account starts with, by record key ("free_sapphire": 300).
    std::vector<std::pair<std::string, std::int64_t>> starterGoods;
    // Items a new account starts with, by item id (server.json "starter_items": {"29101": 30}).
    std::vector<std::pair<std::int64_t, std::int64_t>> starterItems;
    // ---- missions ----
    // The sample's own rows of what a claim pays (the seed's "tables"): the daily missions, each
    // naming its reward row by "reward_id" and its goal points by "clear_point", the daily goal's
    // steps ("step", "group", "require_point", "reward_id"), and the reward rows. Without them a
    // daily mission pays nothing and no goal step is reached.
    json::array dailyMissionRows;
    json::array dailyGoalRows;
    json::array rewardRows;
    // ---- events ----
    // The sample's bingo rows (the seed's "tables"): the board's exchange item and its price per
    // pick (bingo_detail.json's first row), what a cell, a line and the whole board can pay
    // (bingo_reward.json) and the line-count rewards (bingo_line_reward.json).
    json::array bingoDetailRows;
    json::array bingoRewardRows;
    json::array bingoLineRewardRows;
    // ---- personal room ----
    // The props' rows ("prop_sell_coin", what a sale pays a copy) and the room levels' ("lv",
    // "coin_cost", "sapphire_cost", the price of the next level). Without them a copy sells for
    // 10 coins and a level costs 1000 coins, with no highest level.
    json::array myspacePropRows;
    // The stages (stage.json "id"): a clear opens the next stage only where the table holds one;
    // without the table every clear opens the stage whose id follows.
    json::array stageRows;
    // The chapters (chapter.json "id", "difficulty", "num_of_stage"), read by the set-up of a
    // new account's stages won.
    json::array chapterRows;
    // The journey stages a new account starts with won (--stages-won).
    std::vector<std::int64_t> newAccountStagesWon;
    json::array myspaceLvRows;
    // The room inventory a player starts with ([{prop_id, count}]), given when the stand-in
    // first reads the player's inventory.
    json::array starterProps;
    // The mails a new account finds in its mail box; their dates are set at its creation.
    json::array starterMail;
    // ---- craft ----
    // The sample's recipes the design hub's crafts are checked and paid by (the same folder):
    // design, upcycle, soul realisation, reform and club craft rows, the club developments'
    // materials, the secret lab's recipes, their material groups and its potions. A table the
    // folder lacks crafts nothing.
    json::array craftDesignRows;
    json::array upcycleRows;
    json::array soulRows;
    json::array reformRows;
    json::array clubCraftRows;
    json::array clubCraftMatRows;
    json::array clubCraftDevMatRows;
    // The club rules the stand-in founds, cares for mascots and ranks weeks by: the rules row,
    // the attendance rows (1 the free care, 2 a gift), levels, mood levels and the weekly
    // ranking's entry rule. A missing table leaves the stand-in's own defaults.
    json::array clubRuleRows;
    json::array clubAttendanceRows;
    json::array clubLevelRows;
    json::array clubMoodRows;
    json::array clubRankDetailRows;
    // The stamp tour's seasons, missions and steps: a gift earns its mission's stamps and rank
    // points, the club's stamps its step.
    json::array clubStampSeasonRows;
    json::array clubStampMissionRows;
    json::array clubStampStepRows;
    // The club journey: its chapters and stages in file order (a stage's points towards its
    // clear_point open the next), a stage's play reward tickets and its clear reward.
    json::array clubChapterRows;
    json::array clubStageRows;
    json::array clubStageRewardRows;
    json::array clubStageClearRows;
    json::array secretLabRecipeRows;
    json::array secretLabMaterialRows;
    json::array secretLabPotionRows;
    // ---- the dice board ----
    // The sample's dice seasons, their tiles' rewards and their lap goals (the same folder).
    json::array diceSeasonRows;
    json::array diceTileRows;
    json::array diceGoalRows;
    // ---- the roulette ----
    // The sample's roulette season, its rewards and boards, and the advertisement rows whose
    // roulette row counts the spins (the same folder).
    json::array spinnerDetailRows;
    json::array spinnerRewardRows;
    json::array spinnerBoardRows;
    json::array adRewardRows;
    // ---- the quiz ----
    // The sample's quiz seasons, their questions and their goals (the same folder).
    json::array quizSeasonRows;
    json::array quizQuestionRows;
    json::array quizGoalRows;
    // ---- the lucky colour ----
    // The skill cards its reward draws from (the same folder).
    json::array luckyColorRewardRows;
    // ---- the accumulated-purchase event ----
    // Its seasons and reward steps, and the wear sets a step can pay (set_table.json's wear
    // columns).
    json::array rechargeSeasonRows;
    json::array rechargeRewardRows;
    json::array setRows;
    // ---- the theatre ----
    // The garden's picks (garden_detail.json: pick_type 1 the grand prize's item ticket, 2 the
    // common picks'), the item tickets' rows and the theatre's settings row (the reset's and a
    // shovel's prices, the refill interval). Without them the garden hides nothing.
    json::array gardenDetailRows;
    json::array itemTicketRows;
    json::array theatreSettingRows;
    // The conversations' chats (conv_setting.json: the right choice ans_pick, the reward row and
    // the mission kind) and their mission details (conv_detail.json), which judge an answer.
    json::array convSettingRows;
    json::array convDetailRows;
    // ---- the workshop ----
    // The jobs' recipes (cloth_workshop.json, by design_wear_id) and the catalysts' settings row
    // (cloth_workshop_setting.json), which price a job.
    json::array workshopRows;
    // The fashion-week event's recipe rows and set rewards (fashion_week_event_craft.json,
    // fashion_week_event_set_reward.json): what a crafted wear costs and what a set pays.
    json::array eventCraftRows;
    json::array eventSetRewardRows;
    json::array workshopSettingRows;
    // ---- the tutorials ----
    // What each tutorial's supply gives (tutorial_supply_table.json: tutorial_id, reward_type 1
    // sapphires, 2 coins, 6 a wear, 11 an item, reward_id, cnt).
    json::array tutorialSupplyRows;
    // ---- skill cards ----
    // The compositions' rows (skill_card_formula.json: grade, require_cnt, cost), which price a
    // composition of that many cards of that grade as the client prices it.
    json::array skillCardFormulaRows;
    // The storage steps (card_slot_table.json: step, slot_cnt, cost, cost_type 1 sapphires or 2
    // coins): an expansion buys the row one step above the account's card_slot_step.
    json::array skillCardSlotRows;
    // The lucky days (lucky_day_detail.json: start_date, end_date, buff_type, buff_rate); a
    // workshop job started on one of the workshop's (buff type 4) takes its rate of the time.
    json::array luckyDayRows;
};

// The state every route shares: the database and the settings. The game API's thread only.
struct GameState {
    explicit GameState(const std::string& database);

    // "yyyy-MM-dd HH:mm:ss"
    std::string Now() const;
    // A 40-character session token; unpredictable, since it is all a request needs to act for a
    // player.
    std::string NewToken();
    std::string NewRestoreCode();

    Store store;
    ServerSettings settings;
    std::mt19937_64 secrets;  // for tokens and codes only: seeded from the system, never fixed
};

struct Reply {
    int code = kOk;
    json::value msg;
    bool plain = false;  // msg is the whole answer, no envelope (a file of the content host)
    int status = 200;    // the HTTP status of a plain answer
    // The message already written as JSON text, sent in place of msg (an answer kept as text).
    std::optional<std::string> msgText = std::nullopt;
    // The whole answer, envelope and all, as its text (EnvelopeBegin and EnvelopeEnd), sent in
    // place of msg: a long answer joined from kept texts is written once, where msgText is copied
    // again into its envelope.
    std::optional<std::string> answerText = std::nullopt;
};
inline Reply Ok(json::value msg = json::object()) {
    return Reply{kOk, std::move(msg)};
}
inline Reply Fail(int code) {
    return Reply{code, ""};
}
inline Reply Plain(json::value document, int status = 200) {
    return Reply{kOk, std::move(document), true, status};
}

// One request as its handler sees it.
class Call {
public:
    Call(const HttpRequest& request, const json::object& body,
         std::map<std::string, std::string> params, GameState& game);

    const HttpRequest& request;
    const json::object& body;
    GameState& game;

    // A key of the query, else of the body: its text (a number as its digits), "" when absent.
    std::string Text(std::string_view key) const;
    // A key of the query as the request holds it, "" when absent: for a long text that a handler
    // only reads, where Text copies it.
    const std::string& Query(const std::string& key) const;
    // A key of the body that is a whole number, or text of one (query keys too); 0 otherwise.
    std::int64_t Int(std::string_view key) const;
    const std::string& Param(const std::string& name) const;
    std::string Now() const { return game.Now(); }

    // The account of the request's session (session routes only), and its token.
    Account& Player();
    const std::string& Session() const { return session_; }
    // An account by id, or null; one object per account within a request.
    Account* FindAccount(const std::string& user_id);
    // The accounts of `user_ids`, in their order (null for an unknown one), those not met yet in
    // this request read together with the user tables `tables` and the values `values`
    // (Store::LoadMany).
    std::vector<Account*> FindAccounts(const std::vector<std::string>& user_ids,
                                       const std::vector<std::string>& tables,
                                       const std::vector<std::string>& values);
    // The same for accounts the request only reads (other players' profiles): those not met yet
    // are loaded read-only and not saved with the request. FindAccount hands one out writable.
    std::vector<Account*> ReadAccounts(const std::vector<std::string>& user_ids,
                                       const std::vector<std::string>& tables,
                                       const std::vector<std::string>& values);
    Account& CreateAccount(const std::string& user_id, json::object record);

private:
    friend class RouteRegistry;
    void SaveAccounts();
    std::vector<Account*> LoadAccounts(const std::vector<std::string>& user_ids,
                                       const std::vector<std::string>& tables,
                                       const std::vector<std::string>& values, bool readOnly);

    std::map<std::string, std::string> params_;
    std::string session_;
    Account* player_ = nullptr;
    std::vector<std::unique_ptr<Account>> accounts_;
};

using RouteHandler = std::function<Reply(Call&)>;

class RouteRegistry {
public:
    struct Route {
        RouteShape shape;
        RouteHandler handler;
    };

    // Throws std::logic_error when the method and path are taken.
    void Add(RouteShape shape, RouteHandler handler);
    const std::vector<Route>& Routes() const { return routes_; }

    // The route for a request and the parameters its path gives, or null.
    const Route* Find(const std::string& method, const std::string& path,
                      std::map<std::string, std::string>& params) const;
    // The answer to a request on `route`: the checks, the handler and the transaction.
    HttpResponse Answer(const Route& route, const HttpRequest& request,
                        std::map<std::string, std::string> params, GameState& game) const;

    // Runs `work` as a request without a session, a query or a body runs: the accounts it
    // touched saved and its writes committed when it returns true. For the stand-in's own
    // set-up, which the routes' code makes.
    static void RunAsRequest(GameState& game, const std::function<bool(Call&)>& work);

    // One line per route: method, path, session, keys, what it answers.
    std::string Listing() const;

private:
    std::vector<Route> routes_;
};

// The envelope's text.
std::string EnvelopeText(int code, const json::value& msg);
// The same envelope around a message already written as JSON text.
std::string EnvelopeAround(int code, std::string_view msgText);
// The same envelope written in place: its opening, with room for a message of `msgSize` bytes
// that the caller appends, and its closing.
std::string EnvelopeBegin(int code, std::size_t msgSize);
void EnvelopeEnd(std::string& text);

}  // namespace devserver
