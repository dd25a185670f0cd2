// The account record: reading the login's "user" object, the sapphire rule, hearts and the
// currency events.

#include <limits>

#include "core/TimeManager.h"
#include "engine/device_clock.h"
#include "engine/platform/platform.h"
#include "net/PlatformManager.h"
#include "player_fixture.h"

namespace playertest {
namespace {

using Account = PlayerTest;

// Exercises the account record from the login's "user" object to the purses and hearts kept in it.
// The object is either read whole or refused whole, which the rows of spoiled keys and the broken
// login reply check from two sides. The later tests write the record through `Info()` or
// `ChangeWealth` and compare its fields with what the change causes elsewhere: log lines,
// analytics events and the scheduled notification. Those are shared by the steps of a test, so
// their order counts.
TEST_F(Account, TheWholeRecordIsReadWithItsLenientAndStrictKinds) {
    boost::json::object user = UserRecord(kMina);
    user["coin"] = "15x";              // lenient: 0 with IntConvert's line
    user["honor_coin"] = "40";         // strict: the text of an integer
    user["deployed_skill_card"] = "18446744073709551615";
    user["ban_expire"] = "";           // an empty date stays the earliest date
    user["intro"] = "hello";
    ASSERT_TRUE(Data().InitMyAccount(boost::json::serialize(user)));
    EXPECT_EQ(Info().user_id, kMina);
    EXPECT_EQ(Info().coin, 0);
    EXPECT_TRUE(Logged("IntConvert Fail > _str  = 15x"));
    EXPECT_EQ(Info().honor_coin, 40);
    EXPECT_EQ(Info().deployed_skill_card, 18446744073709551615u);
    EXPECT_EQ(Info().ban_expire.ToString(), DateTime::MinValue().ToString());
    EXPECT_EQ(Info().introduction, "hello");
    EXPECT_EQ(Info().join_time.ToString(), "2024-03-01 09:00:00");
}

// Each row spoils one key; the record read before stays whole.
struct BadUserRow {
    const char* name;
    // The key is also looked for in quotes in the log, so the refusal has to name the field at
    // fault.
    const char* key;
    boost::json::value value;  // null: the key is removed
};

class AccountRecordKeepsTheOldOne : public PlayerTest,
                                    public ::testing::WithParamInterface<BadUserRow> {};

TEST_P(AccountRecordKeepsTheOldOne, WhenOneKeyIsMissingOrMalformed) {
    ASSERT_TRUE(Data().InitMyAccount(boost::json::serialize(UserRecord(kMina))));
    // A copy, because `Info()` refers to the live record and would show any change on both sides
    // of the comparison.
    const PlayerData before = Info();
    TimeManager::Instance().StartTimer(*DateTime::FromParts(2030, 1, 1, 0, 0, 0));

    // The second record belongs to another account, so even a partial overwrite would show in the
    // fields compared below.
    boost::json::object other = UserRecord(kTester);
    // A valid login time far from the 2030 set above, so that a clock moved by the refused record
    // would be noticed.
    other["last_login_time"] = "2024-05-01 08:00:00";
    if (GetParam().value.is_null()) {
        other.erase(GetParam().key);
    } else {
        other[GetParam().key] = GetParam().value;
    }
    EXPECT_FALSE(Data().InitMyAccount(boost::json::serialize(other)));
    EXPECT_TRUE(Logged(std::string("\"") + GetParam().key + "\""));
    EXPECT_EQ(Info().user_id, before.user_id);
    EXPECT_EQ(Info().nickname, before.nickname);
    EXPECT_EQ(Info().coin, before.coin);
    EXPECT_EQ(Info().level, before.level);
    EXPECT_EQ(Info().daily_chat_cnt, before.daily_chat_cnt);
    // Neither is the server clock moved to the other account's login.
    EXPECT_EQ(TimeManager::Instance().presentServerTime().ToString(), "2030-01-01 00:00:00");
}

// A null pointer becomes a JSON null, which the test takes as an order to erase the key. The
// first, a middle and the last key are each removed, so a reader that stores fields as it goes
// would be caught wherever it stops.
INSTANTIATE_TEST_SUITE_P(
    Rows, AccountRecordKeepsTheOldOne,
    ::testing::Values(BadUserRow{"FirstKeyMissing", "user_id", nullptr},
                      BadUserRow{"MiddleKeyMissing", "nickname", nullptr},
                      BadUserRow{"LastKeyMissing", "daily_chat_cnt", nullptr},
                      BadUserRow{"StrictIntIsText", "current_attd_id", "x1"},
                      BadUserRow{"StrictIntIsReal", "honor_coin", 1.5},
                      BadUserRow{"StrictU64IsNegative", "deployed_skill_card", -1},
                      BadUserRow{"DateInAnotherFormat", "join_time", "2024/03/01"}),
    [](const ::testing::TestParamInfo<BadUserRow>& info) { return info.param.name; });

TEST_F(Account, ALoginReplyWithABrokenRecordStopsTheLoginWithThePopup) {
    engine::Settings::SetString(NetworkManager::USER_ID_KEY, kMina);
    network().Init();
    // The record in memory is the tester's while the reply is for Mina, so the last check can tell
    // whether the broken reply replaced it.
    ASSERT_TRUE(Data().InitMyAccount(boost::json::serialize(UserRecord(kTester))));
    boost::json::object user = UserRecord(kMina);
    user.erase("level");
    devserver::HttpResponse reply;
    // Apart from the missing level this is an ordinary reply with code 0, so the popup can only
    // come from reading the record.
    reply.body = boost::json::serialize(boost::json::object{
        {"code", 0}, {"msg", boost::json::object{{"session", "s-1"}, {"user", user}}}});
    game.FailNextHttp("POST", "/v1/session", reply);
    Results results;
    network().Session(results.Catch());
    // The wait is for the notice and not for the callback, which must not run when the record is
    // refused.
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_EQ(NoticeText(), "Could not connect to the server.");
    EXPECT_FALSE(results.called);
    EXPECT_EQ(Info().user_id, kTester);
}

// ---------------------------------------------------------------------------------------------
// Sapphires: a price is paid whole from one pool, never split.

struct SapphireRow {
    const char* name;
    int free;
    int inapp;
    int price;
    // Expected from the check and from the spending alike; when it is false, the refusal must also
    // be logged.
    bool enough;
    int freeAfter;
    int inappAfter;
};

class SapphireRule : public PlayerTest, public ::testing::WithParamInterface<SapphireRow> {};

TEST_P(SapphireRule, OnePoolPaysTheWholePriceOrNothingIsTaken) {
    const SapphireRow& row = GetParam();
    // The setter takes the in-app pool first, the reverse of the row's order.
    Info().SetSapphire(row.inapp, row.free);
    // Asked before the spending, which changes the pools the answer depends on.
    EXPECT_EQ(Data().IsEnoughWealth(eWealthType::total_sapphire, row.price), row.enough);
    EXPECT_EQ(Data().GetWealth(eWealthType::total_sapphire), row.free + row.inapp);
    EXPECT_EQ(Info().UseSapphire(row.price), row.enough);
    EXPECT_EQ(Info().free_sapphire, row.freeAfter);
    EXPECT_EQ(Info().inapp_sapphire, row.inappAfter);
    EXPECT_EQ(Info().sapphire, row.freeAfter + row.inappAfter);
    EXPECT_EQ(Logged("잘못된 사용"), !row.enough);
}

// The free pool is tried first: with 100 in both, a price of 60 leaves 40 free. When it is too
// small, the in-app pool pays alone: 30 free stay and 100 become 20. In the last row 40 and 70
// make 110, yet a price of 100 is refused and both pools stay as they were.
INSTANTIATE_TEST_SUITE_P(
    Rows, SapphireRule,
    ::testing::Values(SapphireRow{"FreeCovers", 100, 100, 60, true, 40, 100},
                      SapphireRow{"InappCovers", 30, 100, 80, true, 30, 20},
                      SapphireRow{"ExactlyTheFreePool", 80, 0, 80, true, 0, 0},
                      SapphireRow{"NeitherCovers", 50, 50, 80, false, 50, 50},
                      SapphireRow{"TheSumDoesNotCount", 40, 70, 100, false, 40, 70}),
    [](const ::testing::TestParamInfo<SapphireRow>& info) { return info.param.name; });

TEST_F(Account, SapphireGainsRefuseNegativeAmountsAndSpendingsPickTheirPool) {
    // In-app 10 and free 20, so the free pool alone can pay the 15 spent below.
    Info().SetSapphire(10, 20);
    Info().SetFreeSapphireAdded(-5);
    EXPECT_TRUE(Logged("use UseSapphire funtion"));
    EXPECT_EQ(Info().free_sapphire, 20);
    // A spending through ChangeWealth goes through the one-pool rule whatever the type says.
    Data().ChangeWealth(eWealthType::inapp_sapphire, -15, true);
    EXPECT_EQ(Info().free_sapphire, 5);
    EXPECT_EQ(Info().inapp_sapphire, 10);
    // A gain on the total goes to the in-app pool: 10 becomes 17, and with the 5 free ones the sum
    // is 22.
    Data().ChangeWealth(eWealthType::total_sapphire, 7, true);
    EXPECT_EQ(Info().inapp_sapphire, 17);
    EXPECT_EQ(Info().sapphire, 22);
    // Hearts and unknown types: not a wealth the check knows.
    EXPECT_FALSE(Data().IsEnoughWealth(eWealthType::heart, 1));
    EXPECT_TRUE(Logged("wrong wealth type : heart"));
}

TEST_F(Account, CurrencySettersSendTheGoodsEventsOfTheirChange) {
    PlatformManager::Instance().firebaseApp = "default";
    const engine::LocalAnalyticsClient& analytics = engine::Platform::Locals().analytics;
    // Written straight to the field, so the starting amount sends no event of its own.
    Info().coin = 500;
    Info().SetCoin(500);
    EXPECT_TRUE(analytics.Events().empty());
    Info().SetCoin(300);
    Info().SetHonorCoinAdded(4);
    // Setting both pools sends no event, which is why a single goods_get, the honor coin's, is
    // expected below.
    Info().SetSapphire(0, 60);
    Info().UseSapphire(50);
    const auto uses = analytics.EventsNamed("goods_use");
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_EQ(uses[0].parameters.at(0).name, "coin");
    // A coin loss is sent as its signed change, 300 - 500 = -200, whereas a sapphire spending is
    // sent as the positive price, under the name of the pool that paid.
    EXPECT_EQ(std::get<std::int64_t>(uses[0].parameters.at(0).value), -200);
    EXPECT_EQ(uses[1].parameters.at(0).name, "free_sapphire");
    EXPECT_EQ(std::get<std::int64_t>(uses[1].parameters.at(0).value), 50);
    const auto gets = analytics.EventsNamed("goods_get");
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_EQ(gets[0].parameters.at(0).name, "honor_coin");
}

// An answer's amount that would carry a total past an int stays at the bound, never wrapping to a
// negative purse.
TEST_F(Account, AGoodsTotalStopsAtItsBoundInsteadOfWrapping) {
    // The sum would be 2222375721, past the int's 2147483647. The coin case below does the same at
    // the lower end with -4000000000.
    Info().princess_coin = 1111264541;
    Info().SetPrincessCoinAdded(1111111180);
    EXPECT_EQ(Info().princess_coin, std::numeric_limits<int>::max());
    Info().coin = -2000000000;
    Info().SetCoinAdded(-2000000000);
    EXPECT_EQ(Info().coin, std::numeric_limits<int>::min());
    Info().upcycle_coin = 5;
    Info().SetUpcycleCoinAdded(7);
    EXPECT_EQ(Info().upcycle_coin, 12);
}

// ---------------------------------------------------------------------------------------------
// Hearts

TEST_F(Account, HeartGainsScheduleTheFullBarNotificationForTheLastMissingHeart) {
    // A full bar is 10 hearts at level 1, with nothing added for the VIP level; the times below
    // rest on this.
    Tables().heartRechargeDataDic[1].heart_cnt = 10;
    Tables().vipLevelDataDic[0].additional_max_heart_cnt = 0;
    Info().level = 1;
    // With the night consent a notification is due at any hour.
    Info().push_allowed_yn = "Y";
    Info().night_push_allowed_yn = "Y";
    PlatformManager::Instance()._isInitLocalPush = true;
    auto& notifications = engine::Platform::Locals().notifications;
    TimeManager::Instance().StartTimer(*DateTime::FromParts(2024, 3, 1, 12, 0, 0));

    struct Row {
        int heartsBefore;
        int added;
        std::optional<int> secondsAhead;  // none: cancelled
    };
    // The bar is full after the running refill plus one whole interval for each further missing
    // heart. From 8, one gained leaves one missing: 120 seconds. From 5, two gained leave three
    // missing: 120 + 2 * 300 = 720. The last two rows reach or pass 10, and they follow rows that
    // scheduled a notification, so finding none means it was cancelled.
    for (const Row& row : {Row{8, 1, 120}, Row{5, 2, 720}, Row{9, 1, std::nullopt},
                           Row{9, 4, std::nullopt}}) {
        Info().heart = row.heartsBefore;
        Info().heart_refill_time = TimeManager::Instance().presentServerTime().AddSeconds(120);
        // The notification is due on the device's clock, while the refill time is on the server's,
        // so the distance is measured from the device time just before the call.
        const auto now = engine::DeviceClock::NowUtc();
        Info().SetHeartAdded(row.added);
        const std::optional<engine::LocalNotification> scheduled = notifications.Find(0);
        ASSERT_EQ(scheduled.has_value(), row.secondsAhead.has_value()) << row.heartsBefore;
        if (scheduled) {
            const auto ahead =
                std::chrono::duration_cast<std::chrono::seconds>(scheduled->fireTime - now);
            // A second of tolerance covers the device time that passes between the reading above
            // and the scheduling.
            EXPECT_NEAR(static_cast<double>(ahead.count()), *row.secondsAhead, 1.0);
        }
    }
}

TEST_F(Account, LinkingAPlatformSetsOnlyItsOwnFlag) {
    // A guest has no flag among the three, so after both calls only Apple's may be set.
    Info().AddConnectedPlatform(PlatformManager::EPlatform::Guest);
    Info().AddConnectedPlatform(PlatformManager::EPlatform::Apple);
    EXPECT_EQ(Info().apple_sync_yn, "Y");
    EXPECT_EQ(Info().google_sync_yn, "");
    EXPECT_EQ(Info().facebook_sync_yn, "");
}

}  // namespace
}  // namespace playertest
