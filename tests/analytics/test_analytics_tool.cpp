// The analytics sender: what reaches the platform's client, what the debug line shows, and the
// readiness check; and the currency-gain event of the manager going through it.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"
#include "engine/data_folder.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "support/engine_harness.h"

namespace {

using engine::AnalyticsParameter;
using engine::AnalyticsValue;
using Parameters = std::vector<AnalyticsTool::Parameter>;

// Stands for enumeration values in general: the sender prints their number in the debug line, 78
// for KRW, but does not send them to the client.
enum class Currency { USD = 148, KRW = 78 };

// The sender has two outputs, and the tests compare them: the event recorded by the local client
// and the debug line in the log. They differ on purpose of kind, since some values are shown but
// not sent, and a null value appears in neither. A single call passes the readiness check first,
// then the choice of sendable parameters, and an event that fails at either step reaches neither
// output.
class AnalyticsToolTest : public support::EngineTest {
protected:
    // Instance() also creates the manager when there is none, so a test about a missing manager
    // must not call this first.
    static void Ready() { PlatformManager::Instance().firebaseApp = "default"; }

    static const std::vector<engine::AnalyticsEvent>& Sent() {
        return engine::Platform::Locals().analytics.Events();
    }

    // The lines of the sender's own debug output (not the manager's own lines).
    std::vector<std::string> EventLines() const {
        std::vector<std::string> found;
        for (const std::string& line : lines) {
            // Searching backwards from position 0 can match at the start of the line alone, so
            // this is a starts-with test. The sender's refusal message begins differently and is
            // not collected.
            if (line.rfind("[FBLog] AnalyticsTool::LogCustomEvent()", 0) == 0) {
                found.push_back(line);
            }
        }
        return found;
    }
};

TEST_F(AnalyticsToolTest, NothingIsSentBeforeTheServiceIsReady) {
    const Parameters parameters = {{"player_uuid", "p1"}, {"count", 3}};
    const Parameters nulls = {{"player_uuid", nullptr}, {"count", std::optional<int>()}};

    // No platform manager at all, then one whose start-up check has not passed.
    AnalyticsTool::LogCustomEvent("Join", parameters);
    // This has to be checked before Instance() is called below, since that call creates the
    // manager.
    EXPECT_EQ(PlatformManager::IsExist(), nullptr) << "the check creates no manager";
    PlatformManager::Instance();
    // The values here are all null, yet the refusal is still logged: readiness is checked before
    // the parameters are looked at.
    AnalyticsTool::LogCustomEvent("Join", nulls);

    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(EventLines().empty());
    const std::string refusal =
        "[AnalyticsTool] LogCustomEvent : the analytics service does not exist, Join is not sent";
    // One refusal for each call, with the same text whether the manager is missing or just not
    // ready.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), refusal), 2);
}

// The readiness is the live manager's: one that is gone takes its ready service with it, and a
// fresh one is ready only once its own start-up check passes.
TEST_F(AnalyticsToolTest, AManagerThatIsGoneLeavesTheServiceNotReady) {
    const Parameters parameters = {{"player_uuid", "p1"}};
    Ready();
    AnalyticsTool::LogCustomEvent("Join", parameters);
    ASSERT_EQ(Sent().size(), 1u);

    // The owner is destroyed and one frame is run before the service is tried again.
    engine::Destroy(PlatformManager::Instance().Owner());
    engine.RunFrames(1);
    AnalyticsTool::LogCustomEvent("Join", parameters);
    // This creates a new manager whose firebaseApp has not been set. The ready state of the old
    // one does not carry over, so the count stays at 1 until Ready() is called.
    PlatformManager::Instance();
    AnalyticsTool::LogCustomEvent("Join", parameters);
    EXPECT_EQ(Sent().size(), 1u);
    Ready();
    AnalyticsTool::LogCustomEvent("Join", parameters);
    EXPECT_EQ(Sent().size(), 2u);
}

// Of the 19 parameters 11 are sent: strings, 32-bit and 64-bit signed integers, doubles and
// floats, and an optional that holds one of these. Integers arrive as 64-bit values and floats as
// doubles. Booleans, enumerations, string lists, unsigned and 16-bit integers are just shown in
// the line, and nulls and empty optionals vanish from both.
TEST_F(AnalyticsToolTest, ValuesAreSentByTheirRunTimeKindAndAllShowInTheLine) {
    Ready();
    const std::vector<std::string> texts = {"x", "y\"z"};
    const Parameters parameters = {
        {"text", "a"},
        {"i32", 7},
        {"i64", std::int64_t{9}},
        {"d", 0.25},
        {"f", 2.5f},
        {"f01", 0.1f},
        {"whole", 100.0f},
        {"flag", true},
        {"code", Currency::KRW},
        {"maybe_flag", std::optional<bool>(false)},
        {"maybe_real", std::optional<float>()},
        {"maybe_int", std::optional<int>(3)},
        {"names", texts},
        {"empty", ""},
        {"u", 5u},
        {"i16", std::int16_t{4}},
        {"none", nullptr},
        {"dup", "a"},
        {"dup", "b"},
    };
    AnalyticsTool::LogCustomEvent("Kinds", parameters);

    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].name, "Kinds");
    // The order is that of the parameters given, and both entries named "dup" are kept.
    const std::vector<std::pair<std::string, AnalyticsValue>> expected = {
        {"text", AnalyticsValue(std::string("a"))},
        {"i32", AnalyticsValue(std::int64_t{7})},
        {"i64", AnalyticsValue(std::int64_t{9})},
        {"d", AnalyticsValue(0.25)},
        {"f", AnalyticsValue(2.5)},
        // The single nearest 0.1, widened: not the double 0.1.
        {"f01", AnalyticsValue(static_cast<double>(0.1f))},
        {"whole", AnalyticsValue(100.0)},
        {"maybe_int", AnalyticsValue(std::int64_t{3})},
        {"empty", AnalyticsValue(std::string())},
        {"dup", AnalyticsValue(std::string("a"))},
        {"dup", AnalyticsValue(std::string("b"))},
    };
    const std::vector<AnalyticsParameter>& sent = Sent()[0].parameters;
    // Stops the test on a wrong count, because the loop uses the same index for both lists.
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].name, expected[i].first) << i;
        EXPECT_EQ(sent[i].value, expected[i].second) << sent[i].name;
    }
    // Position 5 is "f01". Widening keeps the float's rounding error, so the sent value is about
    // 0.1000000015.
    EXPECT_NE(std::get<double>(sent[5].value), 0.1);

    // The line prints a float in its short form, 0.1 and not the widened digits, and a whole one
    // with its decimal, 100.0. Quotes inside a text are escaped. A repeated name is shown once
    // with its first value, although the client gets both.
    EXPECT_EQ(EventLines(),
              std::vector<std::string>{
                  "[FBLog] AnalyticsTool::LogCustomEvent() - name = "
                  "Kinds{\"text\":\"a\",\"i32\":7,\"i64\":9,\"d\":0.25,\"f\":2.5,\"f01\":0.1,"
                  "\"whole\":100.0,\"flag\":true,\"code\":78,\"maybe_flag\":false,"
                  "\"maybe_int\":3,\"names\":[\"x\",\"y\\\"z\"],\"empty\":\"\",\"u\":5,"
                  "\"i16\":4,\"dup\":\"a\"}"});
}

TEST_F(AnalyticsToolTest, AnEventWithNothingSendableIsNeitherSentNorLogged) {
    Ready();
    // Drops what was logged during the start, since the check below expects no line at all.
    lines.clear();
    // No parameters, nothing but nulls, and nothing but kinds that are not sent. The last case
    // matters most: its values would be shown beside a sendable one, but alone they do not bring
    // about a line.
    const Parameters cases[] = {
        {},
        {{"player_uuid", nullptr}, {"level", std::optional<int>()}},
        {{"is_automated", true}, {"code", Currency::USD}, {"ids", std::vector<std::string>{"a"}}},
    };
    for (const Parameters& parameters : cases) {
        AnalyticsTool::LogCustomEvent("Nothing", parameters);
    }
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(lines.empty());
}

TEST_F(AnalyticsToolTest, ACurrencyGainGoesThroughTheSenderWithTheWrappersRules) {
    Ready();
    // The user id set here is what the event carries as its player_uuid.
    NetworkManager::Instance().strUserID = "u-42";
    FirebaseLogManager& manager = FirebaseLogManager::Instance();
    using entity = FirebaseLogManager::entity;

    // Dropped by the wrapper: no quantity, or no name.
    manager.TPStash_GetCurrency("coin", 0, 10.0f, entity::GetBonus, "c", "s");
    manager.TPStash_GetCurrency("", 5, 10.0f, entity::GetBonus, "c", "s");
    EXPECT_TRUE(Sent().empty());

    // The first gain has no total and the second a negative one, which are the two special cases
    // of that parameter.
    manager.TPStash_GetCurrency("coin", 100, std::nullopt, entity::GetBonus, "cat", "slug");
    manager.TPStash_GetCurrency("coin", 3, -5.0f, entity::GetCurrency, "cat", "slug");
    ASSERT_EQ(Sent().size(), 2u);
    std::vector<std::string> names;
    for (const AnalyticsParameter& p : Sent()[0].parameters) {
        names.push_back(p.name);
    }
    // The entity is an enumeration and a total without a value is null: neither is sent.
    EXPECT_EQ(names,
              (std::vector<std::string>{"player_uuid", "character_uuid", "currency_slug",
                                        "currency_quantity", "from_category_slug", "from_slug"}));
    // The whole number 100 is sent as a real number, so comparing it with an integer value would
    // fail.
    EXPECT_EQ(Sent()[0].parameters[3].value, AnalyticsValue(100.0));
    // When there is a total, it stands directly after the quantity, at position 4, where the first
    // event has its category.
    EXPECT_EQ(Sent()[1].parameters[4].name, "currency_total_quantity");
    EXPECT_EQ(Sent()[1].parameters[4].value, AnalyticsValue(0.0)) << "a negative total is 0";

    const std::vector<std::string> logged = EventLines();
    ASSERT_EQ(logged.size(), 2u);
    // The line does show the entity, as its number 10, while the missing total is left out here
    // too.
    EXPECT_EQ(logged[0],
              "[FBLog] AnalyticsTool::LogCustomEvent() - name = "
              "GetCurrency{\"player_uuid\":\"u-42\",\"character_uuid\":\"DUMMY_CHARACTER\","
              "\"currency_slug\":\"coin\",\"currency_quantity\":100.0,\"from_entity\":10,"
              "\"from_category_slug\":\"cat\",\"from_slug\":\"slug\"}");
}

}  // namespace
