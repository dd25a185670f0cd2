// Attribution: the client's start, the join event, and a purchase's revenue, paying user of the
// day and new paying user, with the stored date of the last paying-user event.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/AdjustManager.h"
#include "analytics/AnalyticsManager.h"
#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"
#include "net/NetworkManager.h"
#include "support/engine_harness.h"

namespace {

// The tests drive the attribution manager and read the tokens that its local client recorded.
// Whether a purchase also counts as a paying-user event depends on state outside the client: the
// server time, the user id and a date kept in the settings. The fixture sets the first two, and
// the tests change one of them at a time to see which events come again.
class Attribution : public support::EngineTest {
protected:
    // The manager has to be initialised before a test sends anything, because events sent before
    // the client's start are dropped.
    void SetUp() override {
        Client().ClearRecords();
        AdjustManager::Instance().Initialize();
        NetworkManager::Instance().strUserID = "1001";
        Today("2026-05-10 12:00:00");
    }
    static engine::LocalAttributionClient& Client() {
        return engine::Platform::Locals().attribution;
    }
    // Moves the server clock, which decides what counts as today. The parsed time is dereferenced
    // without a check, so the text must be in the format that ParseExact reads.
    static void Today(const std::string& time) {
        TimeManager::Instance().StartTimer(*DateTime::ParseExact(time));
    }
    // Gives the tokens in the order of sending, so that comparing the list also checks the order.
    static std::vector<std::string> Tokens() {
        std::vector<std::string> tokens;
        for (const engine::AttributionEvent& event : Client().Events()) {
            tokens.push_back(event.token);
        }
        return tokens;
    }
    // With a quantity of 1 the unit price and the total agree, and the revenue to expect is 4.99
    // USD.
    static AdjustManager::AJPurchaseInfo Product() {
        AdjustManager::AJPurchaseInfo product;
        product.name_language_id = "product_name_1";
        product.purchase_quantity = 1;
        product.purchase_unit_price = 4.99;
        product.purchase_total_price = 4.99;
        product.currencyCode = "USD";
        return product;
    }
};

using List = std::vector<std::string>;

TEST_F(Attribution, TheClientStartsOnceInProductionWithItsSettings) {
    ASSERT_TRUE(Client().Config());
    EXPECT_EQ(Client().Config()->environment, "production");
    EXPECT_TRUE(Client().Config()->sendInBackground);
    EXPECT_TRUE(Client().Config()->openDeferredDeepLinks);
    EXPECT_EQ(Client().Config()->logLevel, "info");
    EXPECT_TRUE(AdjustManager::Initialized());
    ASSERT_TRUE(Client().Config()->conversionValueUpdated);
    lines.clear();
    // Calls the stored callback as the client would, to see that it writes the new value to the
    // log.
    Client().Config()->conversionValueUpdated(3);
    EXPECT_EQ(lines, (std::vector<std::string>{"[AdjustManager] Conversion value update reported!",
                                               "[AdjustManager] Conversion value: 3"}));

    AdjustManager::Instance().AJ_TrackJoinEvent();
    // Reaching level 10 adds no token, so the list below goes straight from the join to the
    // install.
    AdjustManager::Instance().AJ_TrackLevelupEvent(10);
    AdjustManager::Instance().AJ_TrackInstallEvent();
    EXPECT_EQ(Tokens(), (List{"EVENT_JOIN", "EVENT_INSTALL"}));
}

// A new engine in the same process is a fresh install: its client starts again when the intro
// asks, and a new account's join reaches it instead of being dropped as sent before the start.
TEST_F(Attribution, AFreshInstallsClientIsStartedAgainAndHearsTheJoin) {
    // Replaces the platform's state, and with it the start made in SetUp, so the manager must
    // report that it is not initialised.
    engine::Platform::Reset();
    EXPECT_FALSE(AdjustManager::Initialized());
    if (!AdjustManager::Initialized()) {
        AdjustManager::Instance().Initialize();
    }
    AdjustManager::Instance().AJ_TrackJoinEvent();
    EXPECT_EQ(Tokens(), List{"EVENT_JOIN"});
    EXPECT_FALSE(Logged("dropped"));
}

// The first purchase sends three events: the revenue, the paying user of the day and the new
// paying user. The second one on the same day adds just its revenue.
TEST_F(Attribution, APurchaseSendsRevenueEveryTimeThePayingUserOnceADayAndTheNewOneOnce) {
    AdjustManager& adjust = AdjustManager::Instance();
    adjust.AJ_TrackPurchaseEvent(Product());
    adjust.AJ_TrackPurchaseEvent(Product());
    EXPECT_EQ(Tokens(), (List{"EVENT_PURCHASE", "EVENT_PU", "EVENT_NPU", "EVENT_PURCHASE"}));
    // The revenue is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(Client().Events()[0].revenue);
    EXPECT_DOUBLE_EQ(*Client().Events()[0].revenue, 4.99);
    EXPECT_EQ(Client().Events()[0].currency, "USD");
    EXPECT_EQ(engine::Settings::GetString(AdjustManager::LAST_PAYMENT_DATE_KEY), "2026-05-10");

    // The next server day: the paying user again, never a second new paying user.
    Client().ClearRecords();
    // Barely twelve hours after the first purchases, but a new calendar date. The dates are
    // compared, not the time that has passed.
    Today("2026-05-11 00:00:01");
    adjust.AJ_TrackPurchaseEvent(Product());
    EXPECT_EQ(Tokens(), (List{"EVENT_PURCHASE", "EVENT_PU"}));
    EXPECT_EQ(engine::Settings::GetString(AdjustManager::LAST_PAYMENT_DATE_KEY), "2026-05-11");

    // Another account on the device is a new paying user of its own.
    Client().ClearRecords();
    // The mark of a new paying user is kept for each user id, so changing the id is enough to send
    // the event again without touching the stored date.
    NetworkManager::Instance().strUserID = "1002";
    adjust.TrackEventNewPU();
    EXPECT_EQ(Tokens(), (List{"EVENT_NPU"}));
}

TEST_F(Attribution, AStoredDateThatDoesNotReadCountsAsNone) {
    // The stored form is year, month and day with two-digit parts. An added time or a "5" for the
    // month makes it unreadable, even when it means today. "2026-05-09" does read, but it is
    // yesterday and so does not hold the event back.
    for (const char* stored : {"garbage", "05/10/2026 00:00:00", "2026-05-10 00:00:00", "2026-5-10",
                               "2026-05-09", ""}) {
        SCOPED_TRACE(stored);
        Client().ClearRecords();
        // Overwrites the date that the previous round has just stored; without this the later
        // rounds would find today's date and send nothing.
        engine::Settings::SetString(AdjustManager::LAST_PAYMENT_DATE_KEY, stored);
        AdjustManager::Instance().TrackEventPU();
        EXPECT_EQ(Tokens(), List{"EVENT_PU"});
        EXPECT_EQ(engine::Settings::GetString(AdjustManager::LAST_PAYMENT_DATE_KEY), "2026-05-10");
    }
    Client().ClearRecords();
    // The last round left today's date in the settings, so this call sends nothing.
    AdjustManager::Instance().TrackEventPU();
    EXPECT_TRUE(Tokens().empty()) << "recorded today already";
}

TEST_F(Attribution, TheAnalyticsManagerSaysItStarted) {
    lines.clear();
    AnalyticsManager::Instance().Init();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[AnalyticsManager] AnalyticsManager Init"),
              lines.end());
    // Has no expectation of its own: the test just shows that the call returns.
    AnalyticsManager::Instance().AppTrackingAuth();
}

}  // namespace
