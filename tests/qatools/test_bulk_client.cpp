// The bulk QA client over loopback: accounts made through a stand-in that refuses a share of the
// sessions, a server that refuses every session abandoned after the attempt cap rather than
// stormed, the draw check's tally against the seeded stand-in's odds, the login loop at several
// widths and under a tenth of the requests failing, an account burst of 500 read back, and the
// reserved-nickname run with its bans.

#include <algorithm>
#include <map>
#include <set>

#include "qa_fixture.h"

namespace {

using qatest::QaTest;

class BulkClient : public QaTest {};

TEST_F(BulkClient, MakesFiftyAccountsThroughRefusedSessionsAndWritesOneIdALine) {
    // A third of every request fails one way or another, dropped connections and silences too.
    devserver::FaultSettings faults;
    faults.noAnswerMs = 1500;
    game.Faults().SetSettings(faults);
    game.Faults().SetChaos(71, 0.3);
    qa->createAccCnt = 50;
    qa->sessionPolicy.maxAttempts = 12;
    qa->CreateUser();
    ASSERT_TRUE(Until([&] { return qa->finishedWorkers >= 50; }, 120));
    game.Faults().SetChaos(0, 0);
    EXPECT_EQ(qa->sessionFailCnt, 0);
    EXPECT_GT(game.Faults().ChaosInjected().size(), 0u);
    EXPECT_GT(server.Received().size(), 100u);  // retries happened
    const auto ids = qatools::ReadUserIdList(FileText(folder / "user_ids.txt"));
    EXPECT_EQ(ids.size(), 50u);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 50u);
    EXPECT_TRUE(LoggedLine("[QA] AllComp"));
    for (const std::string& id : ids) {
        EXPECT_TRUE(game.User(id).has_value()) << id;
    }
    qa->LoadUserIdList();
    EXPECT_EQ(qa->userIdList, ids);
}

TEST_F(BulkClient, ASessionAlwaysRefusedIsAbandonedAfterItsAttemptCap) {
    game.Faults().SetChaos(5, 1.0);
    qa->createAccCnt = 4;
    qa->sessionPolicy.maxAttempts = 3;
    qa->CreateUser();
    ASSERT_TRUE(Until([&] { return qa->finishedWorkers >= 4; }, 60));
    game.Faults().SetChaos(0, 0);
    EXPECT_EQ(qa->sessionFailCnt, 4);
    // Three tries a worker (the transport itself sends a request once more when the server had
    // closed the kept connection it went out on).
    EXPECT_LE(Received("/v1/session").size(), 16u);
    EXPECT_EQ(CountLogged("session abandoned for test_device"), 4u);
    EXPECT_TRUE(LoggedLine("[QA] 4 of 4 accounts failed"));
    EXPECT_EQ(qa->connectCnt, 0);
}

TEST_F(BulkClient, ALoginRefusedWithACodeIsTriedUpToItsCapAndTheLoopStops) {
    qa->settings.loginAccounts = {"9999999999998", "9999999999999"};
    qa->sessionPolicy.maxAttempts = 3;
    qa->LoginAndFriend(2);
    ASSERT_TRUE(Until([&] { return qa->sessionFailCnt == 2; }, 30));
    engine.RunFrames(30);
    EXPECT_EQ(Received("/v1/session").size(), 6u);
    EXPECT_EQ(CountLogged("[QA] 200 code 25001"), 2u);
    EXPECT_EQ(CountLogged("stopped: no session"), 2u);
    EXPECT_EQ(qa->connectCnt, 0);
    EXPECT_TRUE(Received("/v1/data").empty());
}

TEST_F(BulkClient, TheDrawTallyMatchesTheSeededOddsAndTheCheckStopsAfterTheLastProduct) {
    game.SetNewAccountLuckySeed(20261229);
    qa->totalLoop = 60;
    qa->coroutineLoopCnt = 5;
    qa->StartGacha();
    ASSERT_TRUE(Until([&] { return qa->gachaDone; }, 120));
    EXPECT_EQ(qa->productIndex, 1);
    EXPECT_EQ(qa->currCallCnt, 300);
    // Every try the client counted reached the stand-in, and nothing more: a loaded stand-in
    // may make a draw take another try.
    EXPECT_EQ(Received("/v1/lucky_shop").size(), static_cast<size_t>(qa->currRequestCnt));
    EXPECT_GE(qa->currRequestCnt, 300);
    // The stand-in draws product 100 evenly from its six wears: each share within 0.07 of 1/6,
    // three standard deviations of 300 draws.
    std::istringstream lines(FileText(folder / "ProbResult100.txt"));
    int64_t total = 0;
    double shares = 0;
    int rows = 0;
    for (std::string line; std::getline(lines, line); ++rows) {
        int wear = 0;
        int64_t count = 0;
        double share = 0;
        std::istringstream(line) >> wear >> count >> share;
        total += count;
        shares += share;
        EXPECT_NEAR(share, 1.0 / 6, 0.07) << line;
    }
    EXPECT_EQ(rows, 6);
    EXPECT_EQ(total, 300);
    EXPECT_NEAR(shares, 1.0, 1e-4);
    qa->StartGacha();  // the list is done: nothing more is drawn
    EXPECT_TRUE(LoggedLine("[QA] every product of the list was checked already"));
}

TEST_F(BulkClient, ADrawThatKeepsFailingLeavesThePassInsteadOfHoldingTheOtherSlots) {
    qa->totalLoop = 3;
    qa->coroutineLoopCnt = 2;
    qa->requestPolicy.maxAttempts = 2;
    qa->productList = {101};  // not sold by the stand-in: every draw is refused
    qa->StartGacha();
    ASSERT_TRUE(Until([&] { return qa->gachaDone; }, 30));
    EXPECT_EQ(Received("/v1/lucky_shop").size(), 6u);
    EXPECT_EQ(CountLogged("draw abandoned for slot"), 3u);
    EXPECT_EQ(FileText(folder / "ProbResult101.txt"), "");
}

class LoginLoop : public QaTest, public ::testing::WithParamInterface<int> {};

TEST_P(LoginLoop, RunsItsPassesForABoundedTimeWithoutErrorsOrAGrowingList) {
    const int workers = GetParam();
    // Eleven accounts of their own: one account signed in twice would end its other session.
    qa->createAccCnt = 11;
    qa->CreateUser();
    ASSERT_TRUE(Until([&] { return qa->finishedWorkers >= 11; }));
    const std::vector<std::string> accounts = qa->userIdList;
    server.ClearReceived();
    qa->settings.loginAccounts = accounts;
    qa->LoginAndFriend(workers);
    ASSERT_TRUE(Until([&] { return qa->loginPassCnt >= 3 * workers; }, 60));
    qa->stopLoops = true;
    ASSERT_TRUE(Until([&] { return qa->connectCnt == 0; }, 30));
    EXPECT_EQ(qa->requestErrorCnt, 0);
    EXPECT_EQ(qa->userIdList.size(), 11u);
    EXPECT_EQ(Received("/v1/data").size(), static_cast<size_t>(qa->loginPassCnt));
    EXPECT_GE(qa->latency.Count("/v1/diary"), static_cast<size_t>(3 * workers));
    const auto diary = Received("/v1/diary");
    ASSERT_FALSE(diary.empty());
    EXPECT_NE(diary[0].target.find("get_type=X&d_type=1&at=0&init_yn=N"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Workers, LoginLoop, ::testing::Values(1, 4, 11));

TEST_F(BulkClient, ALoopsAnswerGivenUpOnNamesItsRequestAndHowItsLastTryEnded) {
    qa->createAccCnt = 1;
    qa->CreateUser();
    ASSERT_TRUE(Until([&] { return qa->finishedWorkers >= 1; }));
    qa->settings.loginAccounts = qa->userIdList;
    qa->requestPolicy.maxAttempts = 1;
    game.Faults().FailNext("GET", "/v1/data", devserver::Fault::Http500);
    qa->LoginAndFriend(1);
    ASSERT_TRUE(Until([&] { return qa->loginPassCnt >= 2; }, 30));
    qa->stopLoops = true;
    ASSERT_TRUE(Until([&] { return qa->connectCnt == 0; }, 30));
    // The loop goes on after it: one error, and the next pass reads its data.
    EXPECT_EQ(qa->requestErrorCnt, 1);
    EXPECT_EQ(CountLogged("[QA] GET /v1/data given up after 1 try; the last, in "), 1u);
    EXPECT_EQ(CountLogged(" ms: status 500 code 0"), 1u);
}

TEST_F(BulkClient, AnAccountBurstOfFiveHundredReadsBackAsEachWorkerWroteIt) {
    KeepTheToolsTimeouts();
    qa->createAccCnt = 500;
    qa->CreateUser();
    ASSERT_TRUE(Until([&] { return qa->finishedWorkers >= 500; }, 180));
    EXPECT_EQ(qa->sessionFailCnt, 0);
    EXPECT_EQ(qa->requestErrorCnt, 0);
    const auto ids = qatools::ReadUserIdList(FileText(folder / "user_ids.txt"));
    ASSERT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 500u);
    // Each worker named its account after its own number: no write lost or landed on another.
    std::set<std::string> written;
    for (const std::string& id : ids) {
        const auto user = game.User(id);
        ASSERT_TRUE(user.has_value()) << id;
        const boost::json::value* nickname = user->if_contains("nickname");
        ASSERT_TRUE(nickname != nullptr && nickname->is_string()) << id;
        written.insert(std::string(nickname->get_string()));
    }
    std::set<std::string> expected;
    for (int i = 0; i < 500; ++i) {
        expected.insert(qatools::Numbered("fr_", i));
    }
    EXPECT_EQ(written, expected);
}

class LoginLoopUnderChaos : public QaTest, public ::testing::WithParamInterface<int> {};

TEST_P(LoginLoopUnderChaos, EveryRepeatedTryIsOwedToAFailureTheChaosLogNames) {
    const int workers = GetParam();
    KeepTheToolsTimeouts();
    qa->createAccCnt = workers;
    qa->CreateUser();
    ASSERT_TRUE(Until([&] { return qa->finishedWorkers >= workers; }, 60));
    qa->settings.loginAccounts = qa->userIdList;
    devserver::FaultSettings faults;
    faults.noAnswerMs = 300;
    game.Faults().SetSettings(faults);
    server.ClearReceived();
    game.Faults().SetChaos(75, 0.1);
    qa->LoginAndFriend(workers);
    const int target = std::max(30, 2 * workers);
    ASSERT_TRUE(Until([&] { return qa->loginPassCnt >= target; }, 150));
    qa->stopLoops = true;
    ASSERT_TRUE(Until([&] { return qa->connectCnt == 0; }, 60));
    game.Faults().SetChaos(0, 0);
    // A worker that gave up would have counted an error and left the loop: its lines say why.
    std::string givenUp;
    for (const std::string& line : lines) {
        if (line.find(" given up after ") != std::string::npos ||
            line.find(" stopped: ") != std::string::npos) {
            givenUp += line + "\n";
        }
    }
    EXPECT_EQ(qa->requestErrorCnt, 0) << givenUp;
    EXPECT_EQ(qa->sessionFailCnt, 0);
    const auto injected = game.Faults().ChaosInjected();
    ASSERT_FALSE(injected.empty());
    std::map<std::string, size_t> failedOn;
    for (const auto& failure : injected) {
        failedOn[failure.path] += 1;
    }
    for (const char* path : {"/v1/session", "/v1/data", "/v1/diary"}) {
        const size_t tries = Received(path).size();
        const size_t calls = static_cast<size_t>(qa->loginPassCnt);
        ASSERT_GE(tries, calls) << path;
        // A dropped connection may be sent once more by the transport itself.
        EXPECT_LE(tries - calls, 2 * failedOn[path]) << path;
        failedOn.erase(path);
    }
    EXPECT_TRUE(failedOn.empty()) << "a failure on a path the loop does not send";
}

INSTANTIATE_TEST_SUITE_P(Workers, LoginLoopUnderChaos, ::testing::Values(1, 11, 100));

TEST_F(BulkClient, TheReservedNicknamesAreBannedOnATestServerAndListed) {
    qa->StartBanNicknameSet();
    ASSERT_TRUE(Until([&] { return LoggedLine("[QA] Done"); }, 60));
    const std::string file = FileText(folder / "SuperPower0.txt");
    EXPECT_NE(file.find("\t아이리스\n"), std::string::npos);
    EXPECT_NE(file.find("\t艾瑞丝\n"), std::string::npos);
    ASSERT_EQ(qa->banUserIdList.size(), 22u);
    for (const std::string& id : qa->banUserIdList) {
        const auto user = game.User(id);
        ASSERT_TRUE(user.has_value()) << id;
        EXPECT_EQ(game.UserValue(id, "blocked"), boost::json::value(true)) << id;
    }
    EXPECT_EQ(qa->requestErrorCnt, 0);
}

TEST_F(BulkClient, BansAreReportedAsFailedOutsideTestModeAndRefusedForALiveServer) {
    game.SetQaTools(false);
    qa->StartBanNicknameSet();
    ASSERT_TRUE(Until([&] { return LoggedLine("[QA] Done"); }, 60));
    EXPECT_EQ(CountLogged("failed: status 200 code 9900"), 22u);
    EXPECT_EQ(CountLogged("[QA] banned "), 0u);
    for (const std::string& id : qa->banUserIdList) {
        EXPECT_TRUE(game.UserValue(id, "blocked").is_null()) << id;
    }

    const size_t before = Received("/v1/session").size();
    qa->settings.admin.environment = "live";
    qa->StartBanNicknameSet();
    EXPECT_TRUE(LoggedLine("[QA] reserved nicknames refused: the configuration marks a server live"));
    engine.RunFrames(5);
    EXPECT_EQ(Received("/v1/session").size(), before);
}

}  // namespace
