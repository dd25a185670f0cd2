// Session, logout, user-table and push requests against the stand-in's accounts.

#include "runway/content_dir.h"
#include "core/TimeManager.h"
#include "net/PlatformManager.h"
#include "net_fixture.h"
#include "player/DataManager.h"

namespace nettest {
namespace {

using Session = NetTest;

// Parses a request's body into an object of its own, so the result stays valid apart from the
// request. A body that is not a JSON object throws and fails the test.
boost::json::object BodyOf(const devserver::HttpRequest& request) {
    return boost::json::parse(request.body).as_object();
}

// The signed-in player's record as the client holds it. It is looked up on each call, so a check
// after an answer sees what that answer wrote.
PlayerData& Account() {
    return *DataManager::Instance().m_cMyInfo;
}

// Creates an account as a guest and follows the reply into the places it is written to: the
// network manager, the stored settings, the current session and the account record.
TEST_F(Session, AGuestsNewAccountIsStoredAndItsLoginReplyWritten) {
    SceneLogin::SetCountryCode("FR");
    Results results;
    network().NewSession(PlatformManager::EPlatform::Guest, "", results.Catch(), true);
    ASSERT_TRUE(RunUntil([&results] { return results.called; }));
    // With true as the last argument the reply is written and the callback gets no items. A relink
    // passes false and is handed the values instead.
    EXPECT_TRUE(results.items.empty());

    const std::string userId = network().strUserID;
    EXPECT_NE(userId, NetworkManager::strDefaultUserID);
    EXPECT_EQ(engine::Settings::GetString(NetworkManager::USER_ID_KEY), userId);
    // The mark is for accounts made on the GS server only, and this one was not.
    EXPECT_FALSE(engine::Settings::HasKey(NetworkManager::GS_SERVER_ID_KEY));
    EXPECT_TRUE(game.IsLiveSession(GameManager::Instance().GetSession()));
    EXPECT_EQ(Account().user_id, userId);
    EXPECT_EQ(Account().country_code, "FR");
    EXPECT_EQ(Account().heart_remain_time, 300);

    const auto sent = Received("/v1/session");
    ASSERT_EQ(sent.size(), 1u);
    const boost::json::object body = BodyOf(sent[0]);
    std::vector<std::string> keys;
    for (const auto& entry : body) {
        keys.emplace_back(entry.key());
    }
    // Boost.JSON keeps an object's keys in the order they were parsed, so this compares the order
    // of the fields as well as their names. A guest sends no platform id.
    EXPECT_EQ(keys, (std::vector<std::string>{"user_id", "device_id", "os_type", "push_allowance",
                                              "night_push_allowance", "reg_id", "country_code"}));
    // The default id in the request stands for having no account yet, and the reply then supplies
    // the real one.
    EXPECT_EQ(body.at("user_id").as_string(), NetworkManager::strDefaultUserID);
}

// The mark stored here is what IsNewUser later compares with the server in use. The callback is
// left empty, which the request must accept.
TEST_F(Session, ANewSessionOnGsMarksTheStoredId) {
    network().InitServer(eServer::GS);
    network().NewSession(PlatformManager::EPlatform::Guest, "", {}, true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(engine::Settings::GetInt(NetworkManager::GS_SERVER_ID_KEY), 1);
}

// The platform id already belongs to Mina, so the same call that makes a guest's account brings
// back hers.
TEST_F(Session, ASignInWithALinkedPlatformReturnsToThatAccount) {
    network().NewSession(PlatformManager::EPlatform::Google, "google-mina-0001", {}, true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(network().strUserID, kMina);
    EXPECT_EQ(Account().nickname, "Mina");
    EXPECT_EQ(Account().google_sync_yn, "Y");
    EXPECT_EQ(BodyOf(Received("/v1/session")[0]).at("google_id").as_string(), "google-mina-0001");
}

TEST_F(Session, TheSignUpReportsTheFirstLinkedPlatformInGoogleFacebookAppleOrder) {
    PlatformManager::Instance().firebaseApp = "default";
    network().NewSession(PlatformManager::EPlatform::Facebook, "facebook-new-1", {}, true);
    ASSERT_TRUE(Settle());
    // Held by reference, so the checks after the second sign-in read the properties as they are
    // then.
    const engine::LocalAnalyticsClient& analytics = engine::Platform::Locals().analytics;
    EXPECT_EQ(analytics.UserProperties().at("sign_up_method"), "facebook");
    EXPECT_EQ(analytics.UserId(), network().strUserID);

    // An account linked to Google and Facebook counts as Google.
    network().NewSession(PlatformManager::EPlatform::Google, "google-mina-0001", {}, true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(analytics.UserProperties().at("sign_up_method"), "google");
}

TEST_F(Session, ARelinkSessionWritesNothingAndHandsTheCallerTheSession) {
    const std::string before = SignIn(kTester);
    network().strUserID = kTester;
    Results results;
    network().NewSession(PlatformManager::EPlatform::Google, "google-mina-0001", results.Catch(),
                         false);
    ASSERT_TRUE(RunUntil([&results] { return results.called; }));
    // The items are the code, the new session and the account's id, in that order.
    ASSERT_EQ(results.items.size(), 3u);
    EXPECT_EQ(*results.At<int>(0), 0);
    EXPECT_TRUE(game.IsLiveSession(results.TextAt(1)));
    EXPECT_EQ(results.TextAt(2), kMina);
    EXPECT_EQ(GameManager::Instance().GetSession(), before);
    EXPECT_EQ(network().strUserID, kTester);
    EXPECT_EQ(Account().user_id, "");
}

// A relink's callback also runs on an error, with the code as its first item, whereas other
// requests drop theirs.
TEST_F(Session, ARelinkErrorHandsTheCodeToTheCallerBeforeThePopup) {
    game.FailNext("POST", "/v1/session", 25004);
    Results results;
    // Starts as true so that the final check passes only if the callback ran and found no popup
    // open.
    bool noticeWhenCalled = true;
    network().NewSession(
        PlatformManager::EPlatform::Guest, "",
        [&](const ParameterArray& items) {
            results.called = true;
            results.items = items;
            noticeWhenCalled = Notice() != nullptr;
        },
        false);
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    ASSERT_TRUE(results.called);
    EXPECT_EQ(*results.At<int>(0), 25004);
    EXPECT_FALSE(noticeWhenCalled);
}

// The id is put in the settings before Init, which reads it, as on a second start of the game.
TEST_F(Session, AReturningPlayersLoginFillsTheAccountAndStartsTheServerClock) {
    engine::Settings::SetString(NetworkManager::USER_ID_KEY, kMina);
    network().Init();
    game.SetNow("2024-03-15 10:20:30");
    Results results;
    network().Session(results.Catch());
    ASSERT_TRUE(RunUntil([&results] { return results.called; }));
    ASSERT_NE(results.At<bool>(0), nullptr);
    // False marks a full reply, after which the account record is filled. The next test shows the
    // other value.
    EXPECT_FALSE(*results.At<bool>(0));

    EXPECT_EQ(Account().user_id, kMina);
    EXPECT_EQ(Account().level, 12);
    EXPECT_EQ(Account().total_play_time, 3600);
    EXPECT_EQ(Account().last_login_time.ToString(), "2024-03-15 10:20:30");
    // The client's clock takes the server's time and not that of the device.
    EXPECT_EQ(TimeManager::Instance().presentServerTime().ToString(), "2024-03-15 10:20:30");
    // The refill falls 180 seconds after the login: 10:20:30 becomes 10:23:30.
    EXPECT_EQ(Account().heart_refill_time.ToString(), "2024-03-15 10:23:30");
    // No country code is stored on this device: none is sent.
    EXPECT_FALSE(BodyOf(Received("/v1/session")[0]).contains("country_code"));
}

// This account's reply is the short form. The callback gets true, and a caller must not read the
// account record, which is still empty.
TEST_F(Session, AReplyWithChkIdxWritesOnlyTheSession) {
    engine::Settings::SetString(NetworkManager::USER_ID_KEY, kNoCountry);
    network().Init();
    Results results;
    network().Session(results.Catch());
    ASSERT_TRUE(RunUntil([&results] { return results.called; }));
    EXPECT_TRUE(*results.At<bool>(0));
    EXPECT_TRUE(game.IsLiveSession(GameManager::Instance().GetSession()));
    EXPECT_EQ(Account().user_id, "") << "the account record is not written";
}

// One case of stored consents and push token, with the values that the session request must send
// for it.
struct PushRow {
    const char* name;
    std::string token;
    bool push;
    bool night;
    const char* pushAllowance;
    const char* nightAllowance;
    // False means that reg_id goes out as an empty string; the field itself is still sent.
    bool sendsToken;
};

class SessionPush : public NetTest, public ::testing::WithParamInterface<PushRow> {};

// The token and the consents are set before the session is asked for, because its request reads
// them at that time.
TEST_P(SessionPush, TheSessionCarriesTheStoredConsents) {
    const PushRow& row = GetParam();
    PlatformManager::Instance().SetFcmRegistrationToken(row.token);
    SceneLogin::SetIsAgreePush(row.push);
    SceneLogin::SetIsAgreeNightPush(row.night);
    engine::Settings::SetString(NetworkManager::USER_ID_KEY, kMina);
    network().Init();
    network().Session({});
    ASSERT_TRUE(Settle());
    const boost::json::object body = BodyOf(Received("/v1/session")[0]);
    EXPECT_EQ(body.at("push_allowance").as_string(), row.pushAllowance);
    EXPECT_EQ(body.at("night_push_allowance").as_string(), row.nightAllowance);
    EXPECT_EQ(body.at("reg_id").as_string(), row.sendsToken ? row.token : "");
    EXPECT_FALSE(AnyLineHas(row.token)) << "the push id is never logged";
}

// The row's name becomes part of the test's name, so it may hold only letters and digits. A token
// of blanks counts as none and turns both consents to "N", though both were given. In "Night" the
// day consent is false but is sent as "Y", since the night consent brings it along.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionPush,
    ::testing::Values(PushRow{"NoToken", "   ", true, true, "N", "N", false},
                      PushRow{"Night", "token-night-123", false, true, "Y", "Y", true},
                      PushRow{"Day", "token-day-456", true, false, "Y", "N", true},
                      PushRow{"Neither", "token-none-789", false, false, "N", "N", false}),
    [](const ::testing::TestParamInfo<PushRow>& info) { return info.param.name; });

// A stored id with the server it was made on, set against the server now in use.
struct NewUserRow {
    const char* name;
    std::string stored;
    // 1 marks an id made on the GS server and 0 one made elsewhere.
    int gsServerId;
    eServer server;
    bool isNew;
    // The id left in the settings afterwards, which shows whether it was reset to the default.
    std::string storedAfter;
};

class NewUser : public NetTest, public ::testing::WithParamInterface<NewUserRow> {};

// The settings are written before Init so that it finds them, and the server is chosen before
// IsNewUser compares it with the mark.
TEST_P(NewUser, DecidesFromTheStoredIdAndTheServerItWasMadeOn) {
    const NewUserRow& row = GetParam();
    engine::Settings::SetString(NetworkManager::USER_ID_KEY, row.stored);
    engine::Settings::SetInt(NetworkManager::GS_SERVER_ID_KEY, row.gsServerId);
    network().Init();
    network().InitServer(row.server);
    EXPECT_EQ(network().IsNewUser(), row.isNew);
    EXPECT_EQ(engine::Settings::GetString(NetworkManager::USER_ID_KEY), row.storedAfter);
}

// Mina's id marked as made on GS is kept on GS, but on LIVE it counts as new and the stored id
// goes back to the default. The same id with mark 0 is kept on LIVE. The default id is new even on
// the server it is marked for.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewUser,
    ::testing::Values(NewUserRow{"DefaultIdOnGs", "0000000000000", 1, eServer::GS, true,
                                 "0000000000000"},
                      NewUserRow{"GsIdOnLive", kMina, 1, eServer::LIVE, true, "0000000000000"},
                      NewUserRow{"GsIdOnGs", kMina, 1, eServer::GS, false, kMina},
                      NewUserRow{"LiveIdOnLive", kMina, 0, eServer::LIVE, false, kMina}),
    [](const ::testing::TestParamInfo<NewUserRow>& info) { return info.param.name; });

// The names travel as one comma-separated parameter, in the caller's order.
TEST_F(Session, UserTablesAreAskedByNameAndComeBackInTheEnvelope) {
    SignIn(kMina);
    Results results;
    network().RequestUserTable({"user_set", "user_item", "user_nothing"}, results.Catch());
    ASSERT_TRUE(RunUntil([&results] { return results.called; }));
    EXPECT_EQ(Received("/v1/data")[0].query.at("request_list"), "user_set,user_item,user_nothing");
    const boost::json::object& msg = results.At<boost::json::value>(0)->at("msg").as_object();
    EXPECT_EQ(msg.at("user_item").as_array().size(), 2u);
    // A table the player does not have comes back as an empty array, so a reader finds the key
    // either way.
    EXPECT_TRUE(msg.at("user_nothing").as_array().empty());
}

// The stand-in keeps its accounts in a database file, so the id the client stored on its first
// run still names its account when both start again.
TEST_F(Session, AReturningPlayerLogsInAndReadsItsTablesAfterTheStandInRestarts) {
    server.Stop();
    const fs::path db = folder / "players.db";
    const fs::path seed = fs::path(RUNWAY_CONTENT_DIR) / "Server";
    std::string firstSession;
    {
        support::StandIn first(db);
        ASSERT_NO_FATAL_FAILURE(first.Start(seed));
        network().InitServer(eServer::LIVE);
        network().NewSession(PlatformManager::EPlatform::Guest, "", {}, true);
        ASSERT_TRUE(Settle());
        firstSession = GameManager::Instance().GetSession();
        ASSERT_TRUE(first.game.IsLiveSession(firstSession));
    }
    // Read from the settings and not from the network manager, since the settings are what a
    // restarted game would still have.
    const std::string userId = engine::Settings::GetString(NetworkManager::USER_ID_KEY);

    support::StandIn second(db);
    ASSERT_NO_FATAL_FAILURE(second.Start(seed));
    network().InitServer(eServer::LIVE);
    network().strUserID = userId;
    Results login;
    network().Session(login.Catch());
    ASSERT_TRUE(RunUntil([&login] { return login.called; }));
    EXPECT_EQ(Account().user_id, userId);
    EXPECT_TRUE(second.game.IsLiveSession(GameManager::Instance().GetSession()));
    // The account survives the restart but the login opens a new session, so the two tokens must
    // differ.
    EXPECT_NE(GameManager::Instance().GetSession(), firstSession);

    Results tables;
    network().RequestUserTable({"user_wear"}, tables.Catch());
    ASSERT_TRUE(RunUntil([&tables] { return tables.called; }));
    const boost::json::value* answer = tables.At<boost::json::value>(0);
    ASSERT_NE(answer, nullptr) << "the user tables were refused";
    EXPECT_EQ(answer->at("code").as_int64(), 0);
    // The new player's own wears: the seed's starter wardrobe, two of the first two (the coat
    // design's materials, one copy of each always kept) and one of the rest.
    const boost::json::array& wears = answer->at("msg").at("user_wear").as_array();
    // An ASSERT, because the entries are read by index below.
    ASSERT_EQ(wears.size(), 5u);
    EXPECT_EQ(wears[0].at("wear_id").as_int64(), 501);
    EXPECT_EQ(wears[0].at("cnt").as_int64(), 2);
    EXPECT_EQ(wears[2].at("cnt").as_int64(), 1);
    second.server.Stop();
}

// The play time so far and the time since the timer started are added up, then capped, and the sum
// is both kept and sent.
TEST_F(Session, TheLogoutReportsThePlayTimeCappedAtThreeHours) {
    SignIn(kMina);
    Account().total_play_time = 10700;
    TimeManager::Instance().StartTimer(*DateTime::FromParts(2024, 3, 15, 9, 0, 0));
    // 10700 plus 200.5 seconds would be over 10900, so the cap of 10800, which is three hours,
    // applies.
    engine.AdvanceSeconds(200.5, 0.5);
    network().RequestCommonLogOut();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Account().total_play_time, 10800);
    EXPECT_EQ(BodyOf(Received("/v1/session")[0]).at("total_play_time").as_int64(), 10800);
    EXPECT_EQ(game.User(kMina)->at("total_play_time").as_int64(), 10800);
}

TEST_F(Session, TheLanguageLogOutCallsBackOnSuccess) {
    const std::string token = SignIn(kMina);
    bool done = false;
    network().RequestChangeLanguageLogOut([&done] { done = true; });
    ASSERT_TRUE(RunUntil([&done] { return done; }));
    EXPECT_FALSE(game.IsLiveSession(token));
}

TEST_F(Session, AWithdrawalRemovesTheAccount) {
    SignIn(kTester);
    // The account's id is part of the request's path, so the network manager must hold it before
    // the withdrawal is sent.
    network().strUserID = kTester;
    bool done = false;
    network().RequestWithdrawal([&done] { done = true; });
    ASSERT_TRUE(RunUntil([&done] { return done; }));
    EXPECT_EQ(Received(std::string("/v1/user/") + kTester).size(), 1u);
    EXPECT_FALSE(game.User(kTester));
}

// A night registration sends "N" for the day push and "Y" for the night push, yet both consents
// are stored as given on the device.
TEST_F(Session, RegisteringTheNightPushSendsNightOnlyAndStoresTheConsents) {
    SignIn(kMina);
    bool done = false;
    network().RequestPushReg("token-abc", true, [&done] { done = true; });
    // The block is up as soon as the call returns, before any frame has run or an answer has come.
    EXPECT_TRUE(network().networkBlock->ActiveSelf());
    ASSERT_TRUE(RunUntil([&done] { return done; }));
    const boost::json::object body = BodyOf(Received("/v1/push")[0]);
    EXPECT_EQ(body.at("reg_id").as_string(), "token-abc");
    EXPECT_EQ(body.at("push_allowance").as_string(), "N");
    EXPECT_EQ(body.at("night_push_allowance").as_string(), "Y");
    EXPECT_EQ(Account().night_push_allowed_yn, "Y");
    EXPECT_TRUE(SceneLogin::isAgreePush());
    EXPECT_TRUE(SceneLogin::isAgreeNightPush());
    EXPECT_FALSE(AnyLineHas("token-abc"));
}

// Two requests are queued, and only the second has a callback. An empty callback must stay with
// its own request, so that the withdrawal's is still there when its answer comes.
TEST_F(Session, ARegistrationWithoutACallbackTakesNoneOfAnotherRequest) {
    SignIn(kMina);
    bool other = false;
    network().strUserID = kMina;
    network().RequestPushReg("token-abc", false, {});
    network().RequestWithdrawal([&other] { other = true; });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(other) << "the push handler took the withdrawal's callback";
}

// Both consents start as given, so each step shows what it changes and what it leaves alone.
TEST_F(Session, SwitchingTheNightPushOffKeepsTheDayPushAndTheDayPushOffEndsBoth) {
    SignIn(kMina);
    SceneLogin::SetIsAgreePush(true);
    SceneLogin::SetIsAgreeNightPush(true);
    // True switches off the night push alone and is sent as push_type "N". The call with false
    // below is sent as "D" and ends the day push.
    network().RequestPushDel({}, true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BodyOf(Received("/v1/push")[0]).at("push_type").as_string(), "N");
    EXPECT_TRUE(SceneLogin::isAgreePush());
    EXPECT_FALSE(SceneLogin::isAgreeNightPush());
    EXPECT_EQ(Account().night_push_allowed_yn, "N");

    network().RequestPushDel({}, false);
    ASSERT_TRUE(Settle());
    // Index 1 is the second request on this path, as the night push's request is still listed
    // first.
    EXPECT_EQ(BodyOf(Received("/v1/push")[1]).at("push_type").as_string(), "D");
    EXPECT_FALSE(SceneLogin::isAgreePush());
    EXPECT_EQ(Account().push_allowed_yn, "N");
}

}  // namespace
}  // namespace nettest
