// The short direct events: each goes straight to the client with at most one whole-number
// parameter and no debug line, and nothing at all happens while the service is not ready.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsTool.h"
#include "engine/platform/platform.h"
#include "net/PlatformManager.h"
#include "support/engine_harness.h"

namespace {

// A recorded event reduced to what these tests compare: its name and at most one whole-number
// parameter. The defaulted comparison covers both, so whole lists can be checked with one
// expectation.
struct Sent {
    std::string name;
    std::optional<std::pair<std::string, std::int64_t>> parameter;
    bool operator==(const Sent&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it in failure messages, where an
// event then reads like "level_account(level=4)".
void PrintTo(const Sent& sent, std::ostream* out) {
    *out << sent.name;
    if (sent.parameter) {
        *out << "(" << sent.parameter->first << "=" << sent.parameter->second << ")";
    }
}

// One table of calls serves two tests: with the service ready each call must give exactly its
// listed events, and without it the same calls must leave no trace. Signing up is tested apart,
// because it sets a user id and a property instead of sending an event. Recorded() turns the
// client's records into the simple form used in the table.
class DirectEvents : public support::EngineTest {
protected:
    void SetUp() override { engine::Platform::Locals().analytics.ClearRecords(); }
    // Not part of SetUp, because one test needs the service to stay unready.
    static void Ready() { PlatformManager::Instance().firebaseApp = "default"; }

    static std::vector<Sent> Recorded() {
        std::vector<Sent> out;
        for (const engine::AnalyticsEvent& event : engine::Platform::Locals().analytics.Events()) {
            Sent sent{event.name, std::nullopt};
            // More than one parameter fails the test here, since the reduced form below would keep
            // just the first.
            EXPECT_LE(event.parameters.size(), 1u) << event.name;
            if (!event.parameters.empty()) {
                sent.parameter = {event.parameters[0].name,
                                  std::get<std::int64_t>(event.parameters[0].value)};
            }
            out.push_back(sent);
        }
        return out;
    }
};

// The label names the case in a failure message. An empty list of expected events means that the
// call must send nothing.
struct Case {
    const char* what;
    std::function<void()> call;
    std::vector<Sent> expected;
};

// The calls are stored as functions, so building the table sends nothing and each test decides
// when they run. Some arguments select the event instead of being sent: shop state 2 gives the
// mileage event with id 501 while state 7 gives none, and craft state 3 or 4 picks the workshop or
// the soul event. Amounts keep their sign, so -50 coins are sent as -50.
std::vector<Case> Cases() {
    using P = std::pair<std::string, std::int64_t>;
    // A tutorial step is numbered 4 higher in its event name, with at least two digits: step 3
    // becomes 07, step 12 becomes 16 and step 96 becomes 100. Login step 4 has an event and step 5
    // has none. Lists give one event for each entry in the order given, missions 4 and then 2, and
    // an empty list gives none. A batch of disassembled wears skips the grades with a count of 0,
    // so {4, 0} leaves no event between star3 and star5.
    return {
        {"level", [] { AnalyticsTool::LevelUp(4); }, {{"level_account", P{"level", 4}}}},
        {"vip", [] { AnalyticsTool::VipLevelUp(2); }, {{"level_vip", P{"level_vip", 2}}}},
        {"mileage shop", [] { AnalyticsTool::ShopBuyItem(2, 501, 3); },
         {{"mileage_shop_buy", P{"buy_id", 501}}}},
        {"shop state 7", [] { AnalyticsTool::ShopBuyItem(7, 501, 3); }, {}},
        {"workshop craft", [] { AnalyticsTool::CraftItem(3, 12, 1); },
         {{"craft_workshop_process", P{"wearid", 12}}}},
        {"soul craft", [] { AnalyticsTool::CraftItem(4, 13, 2); }, {{"craft_soul", P{"wearid", 13}}}},
        {"workshop done", [] { AnalyticsTool::WorkShopComplete(true, 12); },
         {{"craft_workshop_success", P{"wearid", 12}}}},
        {"workshop failed", [] { AnalyticsTool::WorkShopComplete(false, 12); },
         {{"craft_workshop_fail", P{"wearid", 12}}}},
        {"free pick", [] { AnalyticsTool::LuckyShopBuy(true, 9, 10); },
         {{"luckyshop_free", P{"product_id", 9}}}},
        {"paid pick", [] { AnalyticsTool::LuckyShopBuy(false, 9, 10); },
         {{"luckyshop_cash", P{"product_id", 9}}}},
        {"week entry", [] { AnalyticsTool::FashionWeekRegi(); }, {{"fashionweek_regi", {}}}},
        {"week vote", [] { AnalyticsTool::FashionWeekVote(); }, {{"fashionweek_vote", {}}}},
        {"academy play", [] { AnalyticsTool::FashionAcademyPlay(); }, {{"fashionacademy_play", {}}}},
        {"academy keys", [] { AnalyticsTool::FashionAcademyRecharge(); },
         {{"fashionacademy_recharge", {}}}},
        {"academy rescan", [] { AnalyticsTool::FashionAcademyRescan(); },
         {{"fashionacademy_rescan", {}}}},
        {"diary style", [] { AnalyticsTool::DiaryCreate(false); }, {{"diary_create", P{"style", 1}}}},
        {"diary page", [] { AnalyticsTool::DiaryCreate(true); }, {{"diary_create", P{"page", 1}}}},
        {"diary like", [] { AnalyticsTool::DiaryLike(true); }, {{"diary_like", P{"page", 1}}}},
        {"lucky colour", [] { AnalyticsTool::LuckyColor(); }, {{"luckycolor", {}}}},
        {"bingo", [] { AnalyticsTool::Bingo(5); }, {{"bingo", P{"bingo_detail_id", 5}}}},
        {"bingo all", [] { AnalyticsTool::BingoAllCompleteReward(); }, {{"bingo_all", {}}}},
        {"daily missions", [] { AnalyticsTool::DailyMission({4, 2}); },
         {{"daily_mission", P{"mission_id", 4}}, {"daily_mission", P{"mission_id", 2}}}},
        {"no missions", [] { AnalyticsTool::DailyMission({}); }, {}},
        {"coins spent", [] { AnalyticsTool::Goods(true, 2, -50); }, {{"goods_use", P{"coin", -50}}}},
        {"sapphires spent", [] { AnalyticsTool::Goods(true, 1, 50); },
         {{"goods_use", P{"free_sapphire", 50}}}},
        {"brand page", [] { AnalyticsTool::BrandLink(7, AnalyticsTool::eBrandLinkType::facebook); },
         {{"collection_facebook", P{"brand_id", 7}}}},
        {"stage cleared", [] { AnalyticsTool::Stage(true, 101); }, {{"stage_clear", P{"stage_id", 101}}}},
        {"stage failed", [] { AnalyticsTool::Stage(false, 101); }, {{"stage_fail", P{"stage_id", 101}}}},
        {"iap touch", [] { AnalyticsTool::IapTouch(30); }, {{"iap_aos_touch", P{"product_map_id", 30}}}},
        {"iap buy", [] { AnalyticsTool::IapBuy(30); }, {{"iap_aos", P{"product_map_id", 30}}}},
        {"funnel 4", [] { AnalyticsTool::LoginFlow(4); }, {{"funnel_04_bundledownload", {}}}},
        {"funnel 5", [] { AnalyticsTool::LoginFlow(5); }, {}},
        {"tutorial 3", [] { AnalyticsTool::TutorialComplete(3); }, {{"funnel_07_tutorial03", {}}}},
        {"tutorial 12", [] { AnalyticsTool::TutorialComplete(12); }, {{"funnel_16_tutorial12", {}}}},
        {"tutorial 96", [] { AnalyticsTool::TutorialComplete(96); }, {{"funnel_100_tutorial96", {}}}},
        {"batch", [] { AnalyticsTool::WearBatchDisassemble({{3, 2}, {4, 0}, {5, 1}}); },
         {{"wear_decomposition", P{"star3", 2}}, {"wear_decomposition", P{"star5", 1}}}},
    };
}

TEST_F(DirectEvents, EachSendsItsNameAndItsOneParameterStraightToTheClient) {
    Ready();
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        // Both the records and the log are emptied for each case, so that an event or line from
        // one call is not counted against the next.
        engine::Platform::Locals().analytics.ClearRecords();
        lines.clear();
        c.call();
        EXPECT_EQ(Recorded(), c.expected);
        for (const std::string& line : lines) {
            // Unlike LogCustomEvent, the direct events must not write the sender's debug line.
            EXPECT_EQ(line.find("[FBLog]"), std::string::npos) << line;
        }
    }
}

TEST_F(DirectEvents, NothingAtAllBeforeTheServiceIsReady) {
    // Creates the manager but leaves firebaseApp unset, so it exists without being ready.
    PlatformManager::Instance();
    for (const Case& c : Cases()) {
        c.call();
    }
    // These two calls are not in the table. The sign-up would show in the user id, not among the
    // events, which is why the id is checked as well.
    AnalyticsTool::SignUp("guest", "1001");
    AnalyticsTool::WearLink(7);
    EXPECT_TRUE(engine::Platform::Locals().analytics.Events().empty());
    EXPECT_TRUE(engine::Platform::Locals().analytics.UserId().empty());
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("FBLog"), std::string::npos) << line;
    }
}

// The id and the method are stored on the client for the user as a whole. The full map of
// properties is compared, so an additional property would fail the test.
TEST_F(DirectEvents, SignUpSetsTheMethodAndThePseudonymousIdOnly) {
    Ready();
    AnalyticsTool::SignUp("google", "1001");
    EXPECT_TRUE(engine::Platform::Locals().analytics.Events().empty());
    EXPECT_EQ(engine::Platform::Locals().analytics.UserId(), "1001");
    EXPECT_EQ(engine::Platform::Locals().analytics.UserProperties(),
              (std::map<std::string, std::string>{{"sign_up_method", "google"}}));
}

}  // namespace
