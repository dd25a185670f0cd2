// What other players wrote, as the stand-in's friend list brings it: markup, control characters,
// over-long text, ids that are not digits, JSON nested 10,000 deep and an answer of 8 MiB. Each
// ends in a defined state: a text is kept as the text it is, an entry without a player's id is
// left out with one line, and an answer that does not read leaves the list as it was, with the
// request's error lines and the error notice.

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "hostile_fixture.h"

namespace playertest {
namespace {

namespace json = boost::json;
using namespace std::chrono_literals;

constexpr std::int64_t kFriendId = 2024030100002;

std::string Envelope(const json::array& friends) {
    return json::serialize(json::object{
        {"code", 0},
        {"msg", json::object{{"heart_sent_data", json::array{}},
                             {"heart_rec_data", json::array{}},
                             {"sent_list", json::array{}},
                             {"friend_data", friends}}}});
}

json::object Friend(json::value id, std::string_view nickname) {
    return json::object{{"user_id", std::move(id)}, {"nickname", nickname},
                        {"status", 2}, {"level", 3}};
}

class HostileFriendList : public HostileAnswers {
protected:
    // The friend list answered with `body`; whether its callback was called.
    bool Load(std::string body) {
        devserver::HttpResponse answer;
        answer.body = std::move(body);
        game.FailNextHttp("GET", "/v1/friend", std::move(answer));
        Results list;
        network().RequestGetFriendList(list.Catch());
        const bool answered = RunUntil([&list] { return list.called; }, 3s);
        if (answered) {
            Data().SetFriendData(*list.At<json::value>(0));
        }
        Settle();
        return answered;
    }
};

TEST_F(HostileFriendList, OtherPlayersTextsAreKeptAsTheTextsTheyAre) {
    const std::string markup = "<b>[ff0000]{0}</b> %s %n <script>alert(1)</script>";
    const std::string control = std::string("a\0b\x1b[2J\r\n\t", 10) + "\u202e";
    const std::string longName(200000, 'w');
    for (const std::string& nickname : {markup, control, longName}) {
        const std::size_t before = lines.size();
        ASSERT_TRUE(Load(Envelope({Friend(json::string(std::to_string(kFriendId)), nickname)})));
        ASSERT_EQ(Data().serverFriendData.size(), 1u);
        EXPECT_EQ(Data().serverFriendData.at(kFriendId).nickName, nickname);
        EXPECT_EQ(Notice(), nullptr);
        EXPECT_TRUE(LinesSince(before).empty()) << LinesSince(before).front();
    }
}

TEST_F(HostileFriendList, AnEntryWithoutAPlayersIdIsLeftOutWithOneLine) {
    const std::size_t before = lines.size();
    ASSERT_TRUE(Load(Envelope({Friend(json::string("12ab"), "x"), Friend(json::value(nullptr), "y"),
                               Friend(json::string("-5"), "z"), Friend(json::object{}, "w"),
                               Friend(json::string(std::to_string(kFriendId)), "kept")})));
    ASSERT_EQ(Data().serverFriendData.size(), 1u);
    EXPECT_EQ(Data().serverFriendData.at(kFriendId).nickName, "kept");
    EXPECT_FALSE(Data().serverFriendData.contains(0));
    const std::vector<std::string> written = LinesSince(before);
    EXPECT_EQ(std::count_if(written.begin(), written.end(),
                            [](const std::string& line) {
                                return line.find("4 entries without a player's id") !=
                                       std::string::npos;
                            }),
              1)
        << ::testing::PrintToString(written);
}

TEST_F(HostileFriendList, AnAnswerThatDoesNotReadLeavesTheListAsItWas) {
    std::string deep = "{\"code\":0,\"msg\":{\"friend_data\":[";
    for (int i = 0; i < 10000; ++i) {
        deep += '[';
    }
    deep += std::string(10000, ']') + "]}}";
    const std::string huge = "{\"code\":0,\"msg\":\"" + std::string(8 << 20, 'x');  // cut short
    struct Case {
        const char* what;
        std::string body;
    };
    for (const Case& c : {Case{"nested 10,000 deep", deep}, Case{"8 MiB, cut short", huge}}) {
        ASSERT_TRUE(Load(Envelope({Friend(json::string(std::to_string(kFriendId)), "before")})));
        const std::size_t before = lines.size();
        Load(c.body);
        EXPECT_EQ(Data().serverFriendData.size(), 1u) << c.what;
        EXPECT_TRUE(Data().serverFriendData.contains(kFriendId)) << c.what;
        EXPECT_NE(Notice(), nullptr) << c.what << ": the player hears of it";
        const std::vector<std::string> written = LinesSince(before);
        EXPECT_FALSE(written.empty()) << c.what << ": nothing said why";
        CloseNotice();
    }
}

}  // namespace
}  // namespace playertest
