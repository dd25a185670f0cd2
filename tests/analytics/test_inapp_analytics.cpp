// The in-app shop's analytics: the VIP experience a product brought, and the category names its
// rewards carry. The package rewards themselves are checked with the shop (tests/shop).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "engine/platform/platform.h"
#include "net/PlatformManager.h"
#include "player/RewardInfo.h"
#include "support/engine_harness.h"
#include "tables/eInAppShopCategory.h"

namespace {

// The tests call the log manager and then read back what reached the platform's analytics record,
// which is the one state they share. SetUp sets the app name and empties that record, so that each
// test starts from no events. Names() gives the order in which events were sent, and Value() looks
// up one parameter of one event. The order check comes first, because the parameter checks index
// into the same list.
class InAppAnalytics : public support::EngineTest {
protected:
    void SetUp() override {
        PlatformManager::Instance().firebaseApp = "default";
        engine::Platform::Locals().analytics.ClearRecords();
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const engine::AnalyticsEvent& event : engine::Platform::Locals().analytics.Events()) {
            names.push_back(event.name);
        }
        return names;
    }
    static engine::AnalyticsValue Value(const engine::AnalyticsEvent& event, const char* name) {
        for (const engine::AnalyticsParameter& parameter : event.parameters) {
            if (parameter.name == name) {
                return parameter.value;
            }
        }
        // A missing parameter gives this marker instead of failing, so a test can also assert that
        // a parameter was not sent.
        return std::string("<none>");
    }
};

TEST_F(InAppAnalytics, VipExperienceLogsThePointsAndOnlyALevelReached) {
    struct Case {
        int points, before, after;
        std::vector<std::string> events;
    };
    // Zero points send nothing, even when the level goes from 1 to 2. A level event needs a rise
    // from a level that is not negative: 2 to 3 sends it, -1 to 3 does not.
    const Case cases[] = {
        {0, 1, 2, {}},
        {50, 2, 2, {"ChangeCustomAbility"}},
        {50, 2, 3, {"ChangeCustomAbility", "LevelUpInfrastructure"}},
        {50, -1, 3, {"ChangeCustomAbility"}},
        {-5, 0, 0, {"ChangeCustomAbility"}},  // sent as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " " + std::to_string(c.before) + ">" +
                     std::to_string(c.after));
        // The cases share one record, so without this the second case would also see the events of
        // the first.
        engine::Platform::Locals().analytics.ClearRecords();
        FirebaseLogManager::Instance().TPStash_GetVipExp(c.points, c.before, c.after);
        ASSERT_EQ(Names(), c.events);
        // With no events, events[0] below would be out of range.
        if (c.events.empty()) {
            continue;
        }
        const auto& events = engine::Platform::Locals().analytics.Events();
        EXPECT_EQ(Value(events[0], "custom_ability_slug"), engine::AnalyticsValue("vip point"));
        EXPECT_EQ(Value(events[0], "custom_ability_to"), engine::AnalyticsValue(int64_t{c.points}));
        EXPECT_EQ(Value(events[0], "custom_ability_from"), engine::AnalyticsValue(int64_t{0}));
        if (events.size() > 1) {
            EXPECT_EQ(Value(events[1], "item_level_to"), engine::AnalyticsValue(int64_t{c.after}));
            // The level event carries only the level reached, so the marker is expected here.
            EXPECT_EQ(Value(events[1], "item_level_from"), engine::AnalyticsValue("<none>"));
        }
    }
}

TEST_F(InAppAnalytics, OnlyTheShopsFiveProductCategoriesHaveNamesAndNoListLogsNothing) {
    EXPECT_EQ(FirebaseLogManager::Instance().TPInAppCategorySlug(static_cast<int>(eInAppShopCategory::Event)),
              "이벤트");
    EXPECT_EQ(FirebaseLogManager::Instance().TPInAppCategorySlug(static_cast<int>(eInAppShopCategory::Dress)),
              "의상 패키지");
    for (const eInAppShopCategory none :
         {eInAppShopCategory::ComebackPackage, eInAppShopCategory::CustomOffer,
          eInAppShopCategory::Prop}) {
        EXPECT_EQ(FirebaseLogManager::Instance().TPInAppCategorySlug(static_cast<int>(none)), "");
    }
    // The values 30, 0 and 1 would describe points with a level gained; the null list alone stops
    // every event.
    FirebaseLogManager::Instance().OnEventIAPGainReward("cash_name_21", 4, nullptr, 30, 0, 1,
                                                        false);
    EXPECT_TRUE(Names().empty()) << "without a list, not even the VIP points";
}

}  // namespace
