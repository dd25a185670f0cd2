// The bulk client's readers and writers, without a server: the user-id list in both of its forms,
// draw answers read whole or not at all, the tally file, the stage line, the back-off and the
// configuration file.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "qatools/ProbabilityCheck.h"
#include "qatools/QaClient.h"
#include "qatools/QaSettings.h"

namespace {
namespace json = boost::json;
using namespace qatools;

TEST(UserIdList, ReadsOneIdALineAndTheOlderBackToBackLine) {
    struct Case {
        const char* text;
        std::vector<std::string> ids;
    };
    // A line shorter than thirteen characters gives no id, and a carriage return before the
    // newline is not part of one. Empty text and a lone newline both give an empty list rather
    // than one empty id.
    const Case cases[] = {
        {"", {}},
        {"\n", {}},
        // 27 characters: two ids, the last character dropped.
        {"100000000000110000000000027", {"1000000000001", "1000000000002"}},
        {"1000000000001\n1000000000002\n", {"1000000000001", "1000000000002"}},
        {"1000000000001\r\n1000000000002", {"1000000000001", "1000000000002"}},
        {"short\n1000000000003\n", {"1000000000003"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadUserIdList(c.text), c.ids) << c.text;
    }
    // What the writer produces must read back as the same ids in the same order.
    const std::vector<std::string> ids{"1000000000001", "1000000000002"};
    EXPECT_EQ(ReadUserIdList(WriteUserIdList(ids)), ids);
}

TEST(Numbered, PadsToThreeDigitsAndGrowsPastThem) {
    EXPECT_EQ(Numbered("QA_T_", 7), "QA_T_007");
    EXPECT_EQ(Numbered("fr_", 499), "fr_499");
    EXPECT_EQ(Numbered("fr_", 1000), "fr_1000");
    // The third argument replaces the default width of three. 20399 already fills five digits, so
    // nothing is padded, and an empty prefix adds nothing.
    EXPECT_EQ(Numbered("", 20399, 5), "20399");
}

TEST(DrawOutcome, CountsEachPickByItsCountAndTheAdditionalResult) {
    // Ids and counts may arrive as JSON numbers or as numeric strings. The first pick's count of 3
    // yields 501 three times, and the additional pick follows the collected ones. The key has to
    // stay spelled addtional_result, since 601 is found only under it.
    const auto msg = json::parse(R"({"collect_data": {"pick_up_result": [
        {"wear_id": 501, "cnt": 3}, {"wear_id": "502", "cnt": "1"}]},
        "addtional_result": {"pick_up_result": [{"wear_id": 601, "cnt": 1}]}})");
    EXPECT_EQ(ReadDrawOutcome(msg), (std::vector<int32_t>{501, 501, 501, 502, 601}));
    // A string in place of the additional object means there was no extra draw. It does not make
    // the answer unreadable.
    const auto noExtra = json::parse(
        R"({"collect_data": {"pick_up_result": [{"wear_id": 501, "cnt": 1}]}, "addtional_result": "-1"})");
    EXPECT_EQ(ReadDrawOutcome(noExtra), (std::vector<int32_t>{501}));
}

TEST(DrawOutcome, AnAnswerWithAnyUnreadablePickAddsNothing) {
    // The last two answers hold a valid pick of 501 before the bad one, so they show that a
    // partial list is never returned. The result is empty as an optional, which differs from a
    // readable answer without picks.
    for (const char* text : {
             R"({})",
             R"({"collect_data": {}})",
             R"({"collect_data": {"pick_up_result": [{"wear_id": 501, "cnt": 1}, {"wear_id": "x", "cnt": 1}]}})",
             R"({"collect_data": {"pick_up_result": [{"wear_id": 501, "cnt": 1}]},
                 "addtional_result": {"pick_up_result": [{"wear_id": 502}]}})",
         }) {
        EXPECT_FALSE(ReadDrawOutcome(json::parse(text)).has_value()) << text;
    }
}

TEST(DrawTally, ListsIdsInFirstSeenOrderWithSharesOfTheTotal) {
    // Shares are taken over both draws together: 501 appears three times in five picks, so 3 / 5 =
    // 0.6. Draws without picks give empty text.
    EXPECT_EQ(DrawTally({{501, 501, 502}, {601, 501}}),
              "501\t3\t0.6\n502\t1\t0.2\n601\t1\t0.2\n");
    EXPECT_EQ(DrawTally({{}, {}}), "");
}

TEST(StageLine, SplitsTheBasicItemsFromTheOthersAndKeepsThirteenFields) {
    StageRewardTotals totals;
    totals.normal.Add(701, 2);
    // 4000 is added twice, before and after 1002, and must come out as one entry with count 1 + 2
    // = 3.
    totals.items.Add(4000, 1);
    totals.items.Add(1002, 5);
    totals.items.Add(4000, 2);
    totals.coin = 100;
    totals.exp = 50;
    const std::string line = StageRewardLine(totals, {"Korea", "Girl", "1"},
                                             [](int32_t id) { return "item" + std::to_string(id); });
    // The two empty fields after the stage's labels hold their places, so later columns do not
    // shift. 701 is written as a bare number, while 1002 and 4000 get their names from the
    // callback.
    EXPECT_EQ(line, "Korea\tGirl\t1\t\t\t701 \t2 \titem1002 \t5 \titem4000 \t3 \t100\t50");
}

TEST(RetryPolicy, DoublesTheWaitUpToItsCeiling) {
    RetryPolicy p;
    p.firstDelay = 0.1;
    p.maxDelay = 0.5;
    // The argument is the number of the coming attempt, so the first wait is the one before
    // attempt 2. Attempt 9 would wait 0.1 × 2^7 = 12.8 without the ceiling.
    EXPECT_DOUBLE_EQ(p.DelayBefore(2), 0.1);
    EXPECT_DOUBLE_EQ(p.DelayBefore(3), 0.2);
    EXPECT_DOUBLE_EQ(p.DelayBefore(4), 0.4);
    EXPECT_DOUBLE_EQ(p.DelayBefore(9), 0.5);
}

TEST(QaCall, EncodesTheQueryAndMasksTheToken) {
    QaCall call{.method = engine::WebRequest::Method::Get,
                .base = "http://127.0.0.1:1",
                .path = "/v1/data",
                .query = {{"session", "a b&c"}, {"request_list", "user_set,user_vip_level"}}};
    // An unescaped ampersand would end the session value early. The comma stays as it is, because
    // it separates the names in request_list.
    EXPECT_EQ(call.Url(),
              "http://127.0.0.1:1/v1/data?session=a%20b%26c&request_list=user_set,user_vip_level");
    // Both occurrences have to be replaced, not just the one under the session key.
    EXPECT_EQ(MaskToken("{\"session\":\"tok\",\"x\":\"tok\"}", "tok"),
              "{\"session\":\"<session>\",\"x\":\"<session>\"}");
}

TEST(LatencyBook, TakesPercentilesByNearestRank) {
    LatencyBook book;
    // With the samples 1 to 100, the value at rank n is n itself, so the expected percentiles can
    // be read off directly. A path without samples answers 0.
    for (int i = 1; i <= 100; ++i) {
        book.Record("/v1/session", i);
    }
    EXPECT_DOUBLE_EQ(book.Percentile("/v1/session", 50), 50);
    EXPECT_DOUBLE_EQ(book.Percentile("/v1/session", 99), 99);
    EXPECT_DOUBLE_EQ(book.Percentile("/v1/diary", 50), 0);
}

TEST(QaSettings, ReadsServersListsAndRefusesWrongTypes) {
    std::string error;
    // A server may be a plain address or an object with an environment. Only the object form here
    // names production, so only admin counts as marked live.
    const auto s = ParseQaSettings(R"({"api": "http://a", "admin": {"uri": "http://b",
        "environment": "production"}, "login_accounts": ["1", "2"], "product_list": [7]})",
                                   &error);
    ASSERT_TRUE(s.has_value()) << error;
    EXPECT_EQ(s->api.uri, "http://a");
    EXPECT_FALSE(s->api.MarkedLive());
    EXPECT_TRUE(s->admin.MarkedLive());
    EXPECT_EQ(s->loginAccounts, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(s->productList, (std::vector<int32_t>{7}));
    EXPECT_FALSE(ParseQaSettings(R"({"login_accounts": [1]})", &error).has_value());
    // The error has to name the offending key, so that a bad file can be corrected from the
    // message alone.
    EXPECT_NE(error.find("login_accounts"), std::string::npos);
    // Valid JSON is not enough: the top level has to be an object.
    EXPECT_FALSE(ParseQaSettings("[]", &error).has_value());
}

}  // namespace
