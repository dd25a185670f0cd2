#pragma once
// The bulk QA client: a component that drives a game server directly with many test accounts at
// once, to measure draw odds and stage payouts, fill a test server with accounts in a known state
// and put login load on it. No player path creates it; the QA command (runway-qa) or a test scene
// does, and calls its start operations. Every worker is a routine on this component and its
// requests go out on the engine's I/O loop, many in flight on the one main thread.
//
// Unlike a naive load script it never storms: a refused session is tried again after a growing
// back-off up to an attempt cap and then abandoned with a log line, every request has a time-out,
// the load loops bound their requests in flight, and each scenario counts its own run, so one
// scenario's counts never spill into the barriers of the next.

#ifdef RUNWAY_QA_TOOLS

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <functional>
#include <utility>

#include "engine/object.h"
#include "player/ServerWearData.h"
#include "engine/routine.h"
#include "qatools/QaClient.h"
#include "qatools/QaSettings.h"

namespace qatools {

// A tally kept in the order in which each id first arrived.
struct OrderedTally {
    std::vector<std::pair<int32_t, int32_t>> rows;
    void Add(int32_t id, int32_t gain);
};

// One auto-play answer's grants, as the server's new totals.
struct StageRewards {
    std::vector<ServerWearData> star3;
    std::vector<ServerWearData> normal;
    std::vector<std::pair<int32_t, int32_t>> items;  // item id, new total
    int32_t coin = 0;
    int32_t exp = 0;
};
struct StageRewardTotals {
    OrderedTally star3, normal, items;
    int32_t coin = 0;
    int32_t exp = 0;
};
// Nothing when any part of the reward cannot be read.
std::optional<StageRewards> ReadStageRewards(const boost::json::value& msg);
// The thirteen tab-separated fields after the first three (`head`), without the line end.
std::string StageRewardLine(const StageRewardTotals& totals, const std::vector<std::string>& head,
                            const std::function<std::string(int32_t)>& itemName);

}  // namespace qatools

class ProbabilityCheck : public engine::Component {
public:
    // ---- settings ----
    std::string apiUri;
    std::string qaApiUri;
    qatools::QaSettings settings;
    std::filesystem::path resultFolder;  // where the result files go (the documents folder)
    qatools::RetryPolicy sessionPolicy;  // sessions: back-off and attempt cap
    qatools::RetryPolicy requestPolicy;  // the scenario steps after the session

    // ---- fields of the scenarios ----
    std::vector<std::vector<int32_t>> gachaResult;
    int32_t productID = 0;
    int32_t compCnt = 0;
    int32_t totalCallCnt = 0;
    int32_t currCallCnt = 0;
    int32_t currRequestCnt = 0;
    int32_t coroutineLoopCnt = 0;
    int32_t maxStageCoroutineCount = 0;
    int32_t currStageCoroutineCount = 0;
    int32_t stageClearCount = 0;
    int32_t productIndex = 0;
    std::vector<int32_t> productList{101, 100};
    int32_t totalLoop = 1;
    int32_t waitCnt = 0;
    std::vector<bool> waitArr;
    int32_t sessionCnt = 0;
    std::vector<std::string> sessionList;
    std::vector<std::string> banNickNameList;
    std::vector<std::string> banUserIdList;
    int32_t testCount = 60;
    std::filesystem::path user_id_file_path;
    std::vector<std::string> userIdList;
    int32_t connectCnt = 0;
    int32_t maxConnect = 2000;
    int32_t createAccCnt = 500;
    int32_t clubCreateCnt = 110;   // stage-clear runs of StartClubCreate, one after another

    // ---- run state the tools report ----
    int32_t sessionFailCnt = 0;    // sessions abandoned after the attempt cap
    int32_t finishedWorkers = 0;   // workers of the current run that ended, well or not
    int32_t activeSlots = 0;       // draw slots still drawing in the current pass
    int64_t loginPassCnt = 0;      // login passes completed
    int64_t requestErrorCnt = 0;   // answers that failed after their retries
    int32_t fileErrorCnt = 0;      // result or list files that could not be read or written
    int32_t scriptErrorCnt = 0;    // script steps that could not be made (a chapter not in the tables)
    bool runRefused = false;       // the start refused the run before sending anything
    bool gachaDone = false;
    bool clubCreateDone = false;
    bool banNicknameDone = false;
    bool stageCheckDone = false;
    bool stopLoops = false;        // the endless loops end their pass and stop
    int32_t maxInFlight = 64;      // the draw load loop's bound
    qatools::InFlightGate loadGate{64};
    qatools::LatencyBook latency;

    // Whether the current run failed anywhere: a refused start, a session or answer given up on,
    // a script step that could not be made or a file that could not be read or written.
    bool AnythingFailed() const {
        return runRefused || sessionFailCnt > 0 || requestErrorCnt > 0 || scriptErrorCnt > 0 ||
               fileErrorCnt > 0;
    }

    ProbabilityCheck();
    // A run's own counts and failures start afresh (every start operation does this first).
    void ResetRunCounters();
    // Takes the addresses, lists and paths of a test configuration.
    void Configure(const qatools::QaSettings& config, std::filesystem::path results);

    // ---- start operations ----
    void StartGacha();
    void StartStageCheck();
    void StartQATest();
    void StartClubCreate();
    void StartClubJoin();
    void StartBanNicknameSet();
    void StartDataGet();
    void LoginAndFriend(int32_t ww);
    void CreateUser();
    void LoadUserIdList();

    // ---- account creation and the user-id list ----
    engine::Routine NewUserCreate(int32_t idx);
    void EndCo();

    // ---- draws ----
    void RequestGachaStart();
    engine::Routine GachaPost(std::string url, std::string body, int32_t cnt, int32_t idx);
    void LoopComplete();
    void GachaCoroutineComplete();
    void GachaDataCalc();
    engine::Routine ServerSlayer();
    engine::Routine SetSession(int32_t idx);
    engine::Routine GachaPostWhitSession(std::string url, std::string body, int32_t cnt,
                                         int32_t idx, std::string session);
    engine::Routine GachaCall(std::string url, std::string body, int32_t cnt, int32_t idx);

    // ---- stage reward check ----
    engine::Routine RequestStageClearStart();
    engine::Routine StagePost(int32_t stageID, int32_t cnt);

    // ---- login load loop and data fetch ----
    engine::Routine LoginAndFriend(std::string userId, int32_t index);
    engine::Routine DataGet(int32_t index);

    // ---- scripted scenarios ----
    engine::Routine QATest(int32_t idx);
    engine::Routine StageClearAndClubCreate(int32_t idx);
    engine::Routine CoClubCreate();
    engine::Routine ClubCreate(int32_t idx);
    engine::Routine ClubJoin(int32_t idx);
    engine::Routine SetSessionNickName(int32_t idx);
    engine::Routine RequestNickNameSet();
    engine::Routine HeartSend(std::string userId, int32_t idx);
    // Wear type (1..29) -> the wear id for the stage: per type, the first wear of the table above
    // rank 4 with one of the stage's two attributes. Like the dress room's empty look, it clears
    // the client's current outfit.
    std::map<int, int> GetBestWear(int32_t stageID, int32_t clearType);
    void PrintUserData();

    // The login loop's 26 tables; the data fetch asks for the first 20.
    static const std::vector<std::string>& UserTableNames();

    // One opened session: token and account id, or nothing after the attempt cap.
    struct Session {
        bool ok = false;
        std::string token;
        std::string userId;
    };
    // Opens a session for `userId` (thirteen zeros make a new account) on `base`, device
    // "test_device" + idx, with the back-off of `sessionPolicy`.
    engine::Routine OpenSession(std::string base, std::string userId, int32_t idx, Session& out);

private:
    // The path of a result file in the result folder.
    std::filesystem::path ResultPath(const std::string& name) const;
    void PrepareProduct();
    engine::Routine Step(qatools::QaCall call, std::string what, bool logAnswer = false);
    static boost::json::object ClubBody(const std::string& token, int32_t idx);
    void TakeStageRewards(const qatools::StageRewards& rewards, qatools::StageRewardTotals& totals);
    void WriteStageLine(int32_t stageID, const qatools::StageRewardTotals& totals);
    engine::Routine GachaWorker(std::string userId, int32_t cnt, int32_t idx, bool numbered);
    void LeavePass();
    int32_t slayerWorkers = 0;
    engine::Routine DrawOnce(const std::string& session, qatools::QaAnswer& answer);
    engine::Routine StageScript(int32_t idx, std::string nickname, Session& session);
    engine::Routine SetNickname(const std::string& base, const std::string& token,
                                const std::string& nickname);

};

namespace qatools {

// The session request's body: the keys in their order, the values as the server takes them.
boost::json::object SessionBody(const std::string& userId, int32_t idx);
// "prefix" + the number written with at least `digits` digits: fr_007, Club_1000.
std::string Numbered(const std::string& prefix, int64_t number, int digits = 3);
// The user-id list file: one id per line; a line of back-to-back thirteen-character ids (as
// older files hold) is cut into its ids, a trailing partial id dropped.
std::vector<std::string> ReadUserIdList(const std::string& text);
std::string WriteUserIdList(const std::vector<std::string>& ids);
// The wear ids of a draw answer's "msg", each as often as its "cnt"; nothing when any item cannot
// be read, so a half-read answer adds nothing.
std::optional<std::vector<int32_t>> ReadDrawOutcome(const boost::json::value& msg);
// The result file's text: "wear\tcount\tshare\n" per id in first-seen order.
std::string DrawTally(const std::vector<std::vector<int32_t>>& results);

}  // namespace qatools

#endif
