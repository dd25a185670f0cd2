// Server status, account check, transfer agreement, restore codes and the app version.

#include "net/PlatformManager.h"
#include "net_fixture.h"

namespace nettest {
namespace {

// Fixture for the tests that feed the status request a hand-written answer. The helper returns
// only whether the callback came; the tests then read the stored check version from GameManager
// and the three texts from the results.
class Status : public NetTest {
protected:
    // Asks for the server status, answered once with `body`, the check version unset before;
    // true when the callback came.
    bool AskAnsweredWith(std::string body, Results& results) {
        devserver::HttpResponse answer;
        answer.body = std::move(body);
        game.FailNextHttp("GET", "/v1/status", answer);
        // None of the cases expects -1, so an expected 0 proves that the answer wrote the version
        // and that it is not a leftover from the case before.
        GameManager::Instance().aosCheckVersion = -1;
        network().RequestServerState(results.Catch());
        return RunUntil([&results] { return results.called; });
    }
};

// A body that is no JSON makes parse throw, which fails the calling test.
boost::json::object BodyOf(const devserver::HttpRequest& request) {
    return boost::json::parse(request.body).as_object();
}

// The parameter pairs the Android check version as the server sends it, a text, with the int that
// must end up in GameManager.
class CheckVersion : public NetTest,
                     public ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(CheckVersion, TheStatusStoresTheCheckVersionsAndHandsOnTheStatusAndLinks) {
    devserver::GameApi::Status status;
    status.aos_server_status = "R";
    status.kor_link = "kr-link";
    status.global_link = "global-link";
    status.and_check_version = GetParam().first;
    status.ios_check_version = "3";
    game.SetStatus(status);
    Results results;
    network().RequestServerState(results.Catch());
    ASSERT_TRUE(RunUntil([&results] { return results.called; }));
    EXPECT_EQ(GameManager::Instance().aosCheckVersion, GetParam().second);
    EXPECT_EQ(GameManager::Instance().iosCheckVersion, 3);
    // Both sides are bools: the error line must be there for "v2" and absent for the other values.
    // The std::string is needed because comparing two char pointers would compare addresses.
    EXPECT_EQ(Logged("IntConvert Fail > _str  = v2"), std::string(GetParam().first) == "v2");
    ASSERT_EQ(results.items.size(), 3u);
    EXPECT_EQ(results.TextAt(0), "R");
    EXPECT_EQ(results.TextAt(1), "kr-link");
    EXPECT_EQ(results.TextAt(2), "global-link");
}

// "12" converts to 12. The empty text and "v2" both give 0, but only "v2" is reported as a failed
// conversion.
INSTANTIATE_TEST_SUITE_P(Values, CheckVersion,
                         ::testing::Values(std::make_pair("12", 12), std::make_pair("", 0),
                                           std::make_pair("v2", 0)));

// The status may come as the JSON text of its object; text that is no JSON reads as no status.
TEST_F(Status, AStatusSentAsJsonTextReadsAsTheObject) {
    // In the first case "msg" is a string holding the escaped object. The second string cannot be
    // parsed, yet the callback still comes, with three empty texts and version 0, so callers must
    // cope with an empty status.
    const struct {
        const char* body;
        std::vector<std::string> results;
        int checkVersion;
    } cases[] = {
        {R"({"code":0,"msg":"{\"server_status\":{\"aos_server_status\":\"R\",)"
         R"(\"kor_link\":\"kr-link\",\"global_link\":\"global-link\",)"
         R"(\"and_check_version\":\"7\",\"ios_check_version\":\"8\"}}"})",
         {"R", "kr-link", "global-link"},
         7},
        {R"({"code":0,"msg":"{not json"})", {"", "", ""}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        Results results;
        ASSERT_TRUE(AskAnsweredWith(c.body, results));
        EXPECT_EQ(GameManager::Instance().aosCheckVersion, c.checkVersion);
        ASSERT_EQ(results.items.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(results.TextAt(i), c.results[i]);
        }
    }
}

// The status is read from the answer's text; what only its tree shows reads as the tree has it:
// a key given twice by its last value, a field that is an object as its JSON text.
TEST_F(Status, AStatusReadsAsItsTreeHasIt) {
    // A repeated key replaces the earlier value whole and nothing is merged. In the first two
    // cases the last "msg" wins, whether it is the object or the text, so "text", "R" and "old"
    // vanish. In the third the second "server_status" has only "kor_link", so the server status is
    // empty and the version 0. The fourth turns the object and the number 7 into text. In the last
    // an array is no status object, so every field is empty.
    const struct {
        const char* body;
        std::vector<std::string> results;
        int checkVersion;
    } cases[] = {
        {R"({"code":0,"msg":"{\"server_status\":{\"kor_link\":\"text\"}}",)"
         R"("msg":{"server_status":{"aos_server_status":"R","and_check_version":"4"}}})",
         {"R", "", ""},
         4},
        {R"({"code":0,"msg":{"server_status":{"aos_server_status":"R","kor_link":"old"}},)"
         R"("msg":"{\"server_status\":{\"global_link\":\"g\",\"and_check_version\":5}}"})",
         {"", "", "g"},
         5},
        {R"({"code":0,"msg":{"server_status":{"aos_server_status":"R","kor_link":"a"},)"
         R"("server_status":{"kor_link":"b"}}})",
         {"", "b", ""},
         0},
        {R"({"code":0,"msg":{"server_status":{"aos_server_status":{"up":true},)"
         R"("global_link":7,"and_check_version":"9"}}})",
         {R"({"up":true})", "", "7"},
         9},
        {R"({"code":0,"msg":{"server_status":["R"]}})", {"", "", ""}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        Results results;
        ASSERT_TRUE(AskAnsweredWith(c.body, results));
        EXPECT_EQ(GameManager::Instance().aosCheckVersion, c.checkVersion);
        ASSERT_EQ(results.items.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(results.TextAt(i), c.results[i]);
        }
    }
}

// A check version sent as a JSON number reads as its decimal text would: an integer the int
// holds as it is, one it cannot hold as 0 with the converter's error line, a whole float as its
// integer; null as no text, 0 without a line.
TEST_F(Status, ACheckVersionSentAsANumberReadsAsItsText) {
    // 2147483647 is the largest 32-bit int. 4294967303 is 2^32 + 7, so simply cutting it to 32
    // bits would give 7; the expected 0 shows that the range is checked. A null errorLine means
    // that no conversion failure may be logged.
    const struct {
        const char* version;
        int checkVersion;
        const char* errorLine;
    } cases[] = {
        {"7", 7, nullptr},
        {"-3", -3, nullptr},
        {"2147483647", 2147483647, nullptr},
        {"4294967303", 0, "IntConvert Fail > _str  = 4294967303"},
        {"2.0", 2, nullptr},
        {"null", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        // Counted before the request because only this case's lines matter: the check below takes
        // the difference.
        const size_t failuresBefore = CountLogged("IntConvert Fail");
        Results results;
        // The version is put in without quotes, so it arrives as a JSON number or null and not as
        // a string.
        ASSERT_TRUE(AskAnsweredWith(
            std::string(R"({"code":0,"msg":{"server_status":{"aos_server_status":"R",)") +
                R"("and_check_version":)" + c.version + R"(,"ios_check_version":5}}})",
            results));
        EXPECT_EQ(GameManager::Instance().aosCheckVersion, c.checkVersion);
        // The iOS version comes after the Android one in the answer and must be read even when
        // that one fails to convert.
        EXPECT_EQ(GameManager::Instance().iosCheckVersion, 5);
        EXPECT_EQ(CountLogged("IntConvert Fail") - failuresBefore,
                  c.errorLine != nullptr ? 1u : 0u);
        if (c.errorLine != nullptr) {
            EXPECT_TRUE(Logged(c.errorLine));
        }
        ASSERT_EQ(results.items.size(), 3u);
        EXPECT_EQ(results.TextAt(0), "R");
    }
}

TEST_F(Status, TheStatusIsSentUncachedOnlyWhenItGoesOutAtOnce) {
    SignIn(kMina);
    // Nothing is queued yet, so this request leaves at once. The new-mark request then keeps the
    // line busy for the second status.
    network().RequestServerState({});
    network().RequestNewMarkData({});
    network().RequestServerState({});  // waits behind the others
    ASSERT_TRUE(Settle());
    const auto status = Received("/v1/status");
    // The requests are listed as they arrived: index 0 is the one sent at once, index 1 the one
    // that waited.
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status[0].headers.at("cache-control"), "no-cache");
    EXPECT_FALSE(status[1].headers.contains("cache-control"));
}

TEST_F(Status, AStatusErrorDropsItsCallbackAndTheNextKeepsItsOwn) {
    game.FailNext("GET", "/v1/status", 7);
    Results failed;
    Results next;
    // Both requests are made before the error arrives. If the failed one left its callback behind,
    // it would be called with the second answer, and every later answer would go to the wrong
    // caller.
    network().RequestServerState(failed.Catch());
    network().RequestServerState(next.Catch());
    ASSERT_TRUE(RunUntil([&next] { return next.called; }));
    EXPECT_FALSE(failed.called);
    // "G" is the status the server gives here when a test sets none, so this is a real answer and
    // not the failed one.
    EXPECT_EQ(next.TextAt(0), "G");
    EXPECT_NE(Notice(), nullptr);
}

TEST_F(Status, AnUnreadableStatusSaysWhyShowsCode500AndTheNextIsAnswered) {
    // The first two bodies are no JSON object, the second because of the text after its closing
    // brace. The other three parse but give no usable code: it is absent, an empty string, or
    // given twice with an object as the last value.
    const struct {
        const char* body;
        const char* line;
    } cases[] = {
        {"<html>busy</html>", "the answer is no JSON object"},
        {R"({"code":0,"msg":{"server_status":{}}} trailing)", "the answer is no JSON object"},
        {R"({"msg":{"server_status":{"aos_server_status":"R"}}})", "the answer has no code"},
        {R"({"code":"","msg":{}})", "the answer has no code"},
        {R"({"code":0,"code":{"x":0}})", "the answer has no code"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        devserver::HttpResponse answer;
        answer.body = c.body;
        game.FailNextHttp("GET", "/v1/status", answer);
        // Several cases share the same line, so the wait below looks for one more than before and
        // not just for its presence.
        const size_t before = CountLogged(c.line);
        Results unread;
        network().RequestServerState(unread.Catch());
        ASSERT_TRUE(RunUntil([&] { return CountLogged(c.line) > before; }));
        // The log line can come before the rest of the handling. Settling first makes sure that
        // the notice is up and that a wrongly kept callback would have run.
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(unread.called);
        EXPECT_EQ(NoticeText(), "Could not connect to the server.");
        // A readable request straight after shows that the bad answer left nothing behind that
        // blocks the queue or takes this callback.
        Results next;
        network().RequestServerState(next.Catch());
        ASSERT_TRUE(RunUntil([&next] { return next.called; }));
        EXPECT_EQ(next.TextAt(0), "G");
    }
}

TEST_F(Status, TheAccountCheckReportsTheCodeAsAFlagWithoutAPopup) {
    // The order matters for the last check: Mina is asked about second, so her request is the one
    // at index 1.
    for (const auto& [userId, allowed] :
         {std::make_pair(kTester, true), std::make_pair(kMina, false)}) {
        network().strUserID = userId;
        Results results;
        network().RequestAccountCheck(results.Catch());
        ASSERT_TRUE(RunUntil([&results] { return results.called; }));
        EXPECT_EQ(*results.At<bool>(0), allowed) << userId;
    }
    // Mina's refusal reaches the caller as false and nothing else; no notice may open for it.
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(Received("/v1/account")[1].target, std::string("/v1/account?user_id=") + kMina);
}

TEST_F(Status, TheTransferAgreementIsReadAndPostedWithoutASession) {
    SignIn(kMina);
    network().strUserID = kMina;
    // Three requests are made in a row without waiting: read, agree, read again. The flag read is
    // true while the agreement is still missing, so it must turn from true to false across the
    // post.
    Results before;
    network().RequestGetTransferAgree(before.Catch());
    Results posted;
    network().RequestPostTransferAgree(posted.Catch());
    Results after;
    network().RequestGetTransferAgree(after.Catch());
    ASSERT_TRUE(RunUntil([&after] { return after.called; }));
    EXPECT_TRUE(*before.At<bool>(0)) << "not agreed yet";
    EXPECT_TRUE(*posted.At<bool>(0));
    EXPECT_FALSE(*after.At<bool>(0));
    // Index 1 is the post, between the two reads on the same path. The whole body is compared, so
    // a session key would fail the test although the user is signed in.
    const boost::json::object body = BodyOf(Received("/v1/trans")[1]);
    EXPECT_EQ(body, (boost::json::object{{"user_id", kMina}, {"agree_yn", "Y"}}));
}

TEST_F(Status, RestoreCodesAreIssuedReadRedeemedAndNeverLogged) {
    SignIn(kMina);
    // The history flag is true when no code is held, so it must be true before the code is issued
    // and false afterwards.
    Results noneYet;
    network().RequestAccountRestoreHistory(noneYet.Catch());
    Results issued;
    network().RequestGetAccountRestoreCode(issued.Catch());
    Results held;
    network().RequestAccountRestoreHistory(held.Catch());
    ASSERT_TRUE(RunUntil([&held] { return held.called; }));
    EXPECT_TRUE(*noneYet.At<bool>(0));
    // A successful issue hands on the code 0 and the restore code; a failure hands on the error
    // code alone.
    ASSERT_EQ(issued.items.size(), 2u);
    EXPECT_EQ(*issued.At<int>(0), 0);
    const std::string code = issued.TextAt(1);
    EXPECT_EQ(code.size(), 10u);
    EXPECT_FALSE(*held.At<bool>(0));

    // A new device redeems it with a session of its own.
    network().NewSession(PlatformManager::EPlatform::Guest, "", {}, true);
    // The new session must have arrived before GetSession is read below, or the redeem would go
    // out with the old one.
    ASSERT_TRUE(Settle());
    Results redeemed;
    network().RequestUseAccountRestoreCode(code, GameManager::Instance().GetSession(),
                                           redeemed.Catch());
    ASSERT_TRUE(RunUntil([&redeemed] { return redeemed.called; }));
    EXPECT_EQ(*redeemed.At<int>(0), 0);
    // The redeem gives back the id of the account that issued the code, Mina's, and not that of
    // the new guest.
    EXPECT_EQ(redeemed.TextAt(1), kMina);
    Results again;
    network().RequestUseAccountRestoreCode(code, GameManager::Instance().GetSession(),
                                           again.Catch());
    ASSERT_TRUE(RunUntil([&again] { return again.called; }));
    ASSERT_EQ(again.items.size(), 1u);
    EXPECT_EQ(*again.At<int>(0), 26001) << "a code is used once";
    EXPECT_EQ(Notice(), nullptr) << "the redeem never shows the popup";
    // Checked last, so that the log covers the issue, the redeem and the refused second try.
    EXPECT_FALSE(AnyLineHas(code));
}

TEST_F(Status, ARestoreCodeErrorShowsThePopupAndStillCallsBack) {
    SignIn(kMina);
    game.FailNext("POST", "/v1/transcode", 7);
    // Recorded inside the callback, because afterwards it could no longer be told whether the
    // popup or the callback came first. That is also why this test passes its own lambda instead
    // of Catch.
    bool noticeWhenCalled = false;
    Results results;
    network().RequestGetAccountRestoreCode([&](const ParameterArray& items) {
        results.called = true;
        results.items = items;
        noticeWhenCalled = Notice() != nullptr;
    });
    ASSERT_TRUE(RunUntil([&results] { return results.called; }));
    EXPECT_EQ(*results.At<int>(0), 7);
    EXPECT_TRUE(noticeWhenCalled);
}

// A code-0 answer that issues no code is a failure: the caller hears the client's error code, the
// popup opens, and no empty code passes for one issued.
TEST_F(Status, ARestoreCodeAnswerWithoutACodeIsAFailure) {
    SignIn(kMina);
    // The four ways to miss the code: "msg" is a string, an object without the key, an object with
    // an empty code, or not there at all.
    for (const char* body : {R"({"code":0,"msg":"x"})", R"({"code":0,"msg":{}})",
                             R"({"code":0,"msg":{"code":""}})", R"({"code":0})"}) {
        devserver::HttpResponse answer;
        answer.body = body;
        game.FailNextHttp("POST", "/v1/transcode", answer);
        Results results;
        network().RequestGetAccountRestoreCode(results.Catch());
        ASSERT_TRUE(RunUntil([&results] { return results.called; })) << body;
        // One item only: the error code comes without a second, empty text that a caller could
        // take for a restore code.
        ASSERT_EQ(results.items.size(), 1u) << body;
        EXPECT_EQ(*results.At<int>(0), NetworkManager::kClientErrorCode) << body;
        ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; })) << body;
    }
}

TEST_F(Status, TheRestoreCodeIsDeletedWithoutACallback) {
    SignIn(kTester);
    network().RequestDeleteAccountRestoreCode();
    // The delete has no callback to wait for, so the test lets all traffic finish and then asks
    // the server whether a code is still held.
    ASSERT_TRUE(Settle());
    Results held;
    network().RequestAccountRestoreHistory(held.Catch());
    ASSERT_TRUE(RunUntil([&held] { return held.called; }));
    EXPECT_TRUE(*held.At<bool>(0));
    EXPECT_EQ(Received("/v1/transcode")[0].method, "DELETE");
}

// ---------------------------------------------------------------------------------------------
// App version

TEST_F(Status, TheAppVersionFileGivesItsNumbersAndLinks) {
    game.SetAppVersion({2, 7, "kr-store", "global-store"});
    Results results;
    network().RequestAppVersion(results.Catch());
    // Checked before any frame has run: the input block must go up inside the call itself. It has
    // to be down again once the callback has come.
    EXPECT_TRUE(network().networkBlock->ActiveSelf());
    ASSERT_TRUE(RunUntil([&results] { return results.called; }));
    ASSERT_EQ(results.items.size(), 4u);
    EXPECT_EQ(*results.At<int>(0), 2);
    EXPECT_EQ(*results.At<int>(1), 7);
    EXPECT_EQ(results.TextAt(2), "kr-store");
    EXPECT_EQ(results.TextAt(3), "global-store");
    EXPECT_FALSE(network().networkBlock->ActiveSelf());
    EXPECT_EQ(Received("/table/manage/and_app_version/and_app_version.json").size(), 1u);
}

TEST_F(Status, AnErrorPageInPlaceOfTheFileShowsCode500WithWhatCameBack) {
    // In the login scene the failure shows in that scene's own popup, so the test waits on it and
    // not on the common notice.
    SceneLogin* login = EnterLoginScene();
    devserver::HttpResponse page;
    page.status = 503;
    page.content_type = "text/html";
    page.body = "<html>maintenance</html>";
    game.FailNextHttp("GET", "/table/manage/and_app_version/and_app_version.json", page);
    Results results;
    network().RequestAppVersion(results.Catch());
    ASSERT_TRUE(RunUntil([login] { return login->uiPopupNotice->IsShown(); }));
    EXPECT_FALSE(results.called);
    // The page came with HTTP status 503, but the text shows 500, the client's own code for an
    // answer it cannot use.
    EXPECT_EQ(login->uiPopupNotice->descriptionText->Text(),
              "Could not connect to the server.\n(500)");
    // The body received is not in the popup's text. It appears in the terms popup, and only after
    // this button has been pressed.
    login->uiPopupNotice->OnClickedRightBtn();
    EXPECT_NE(login->uiPopupTerms->uiPopupTermsInfo->descriptionStr.find(
                  "recv[<html>maintenance</html>]"),
              std::string::npos);
}

TEST_F(Status, TheAppVersionTakesNothingOfARequestInFlight) {
    SignIn(kMina);
    // HTTP status 200 with a body that is no JSON: the transfer succeeds and only the reading of
    // the file fails.
    game.FailNextHttp("GET", "/table/manage/and_app_version/and_app_version.json",
                      devserver::HttpResponse{200, "not json", "text/plain", {}, 0, false, false});
    devserver::HttpResponse slow;
    // The delay keeps this answer out until the version file has failed, which is the overlap the
    // test needs.
    slow.delay_ms = 150;
    slow.body = R"({"code": 0, "msg": {"mail": "Y"}})";
    game.FailNextHttp("GET", "/v1/new_mark", slow);
    Results marks;
    // This request is made first and is still waiting for its answer when the version file is
    // asked for. The file's failure may drop its callback but must not end its wait or lift the
    // input block.
    network().RequestNewMarkData(marks.Catch());
    Results version;
    network().RequestAppVersion(version.Catch());
    // The file's failure comes first; the queued request is still in flight.
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(version.called);
    EXPECT_TRUE(network().IsWaitReceive()) << "the flag belongs to the request in flight";
    EXPECT_TRUE(network().networkBlock->ActiveSelf());
    // Queued after the file's code 500 dropped the callbacks, while the first is still out: the
    // first answer must not take this one's callback.
    Results tables;
    network().RequestUserTable({"user_set"}, tables.Catch());
    ASSERT_TRUE(RunUntil([&tables] { return tables.called; }));
    EXPECT_FALSE(marks.called) << "code 500 dropped the callback of the request in flight";
    // The late new-mark answer carries only "mail". Finding "user_set" here proves that this
    // callback got its own answer and not that earlier one.
    EXPECT_TRUE(tables.At<boost::json::value>(0)->at("msg").as_object().contains("user_set"));
    ASSERT_TRUE(Settle());
    // The block may go down only now, when no request is left in flight.
    EXPECT_FALSE(network().networkBlock->ActiveSelf());
}

}  // namespace
}  // namespace nettest
