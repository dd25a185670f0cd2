// The red dots' requests against the stand-in over loopback: the friends' clear and the login's
// new-mark answer read into the server flags.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "lobby/CorvenaNewMarkManager.h"
#include "net/net_fixture.h"
#include "player/DataManager.h"

namespace {

using Flag = CorvenaNewMarkManager::eNewMarkContents;

class RedDotRequests : public nettest::NetTest {
protected:
    void SetUp() override {
        nettest::NetTest::SetUp();
        DataManager::Instance().Init();
        SignIn(nettest::kMina);
    }
    static CorvenaNewMarkManager& Marks() { return CorvenaNewMarkManager::Instance(); }
    // Writes straight into the local friend data and sends nothing. The id is the key, so adding
    // the same id again replaces the earlier record.
    static void AddFriend(std::int64_t id, const char* mark) {
        FriendItemCellData record;
        record.new_mark = mark;
        DataManager::Instance().serverFriendData[id] = record;
    }
};

TEST_F(RedDotRequests, TheFriendsClearAsksTheServerOnceAndRunsItsEndAfterTheAnswer) {
    AddFriend(1, "N");
    int ended = 0;
    // Both calls in this test share the counter, so the check for 0 after the second call also
    // proves that this first callback never ran.
    EXPECT_FALSE(Marks().UnMarkFriendNewMark([&] { ++ended; }));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Received("/v1/new_mark").empty()) << "nothing marked, nothing sent";

    // Three marked friends must still cost a single request: the body carries unmark_list 0 rather
    // than their ids.
    for (std::int64_t id : {2, 3, 4}) {
        AddFriend(id, "Y");
    }
    EXPECT_TRUE(Marks().UnMarkFriendNewMark([&] { ++ended; }));
    EXPECT_FALSE(Marks().CheckNewFriendNewMark()) << "marked read at once";
    EXPECT_EQ(ended, 0) << "the end waits for the answer";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ended, 1);
    const auto sent = Received("/v1/new_mark");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "PUT");
    // The accessors throw on a missing key or another JSON kind, so a type sent as the string "3"
    // fails the test just as a wrong number does.
    const boost::json::object body = boost::json::parse(sent[0].body).as_object();
    EXPECT_EQ(body.at("type").as_int64(), 3);
    EXPECT_EQ(body.at("unmark_list").as_int64(), 0);
    EXPECT_TRUE(sent[0].rejection.empty()) << sent[0].rejection;
}

TEST_F(RedDotRequests, TheNewMarkAnswerFillsTheFlagsAndAFailureKeepsThem) {
    // The lower-case "y" under "6" must not set its flag, and the key "friend" matches no flag
    // number, so the dictionary has to stay at eight entries.
    game.SetUserValue(nettest::kMina, "new_mark",
                      boost::json::parse(R"({"3":"Y","6":"y","8":"Y","friend":"Y"})"));
    network().RequestNewMarkData([](const ParameterArray& results) {
        if (const auto* answer = UIParam::Get<boost::json::value>(results, 0)) {
            Marks().InitServerNewMarkData(*answer);
        }
    });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Marks().GetServerFlag(Flag::EventJourney));
    EXPECT_TRUE(Marks().GetServerFlag(Flag::ClubJoinRequest));
    EXPECT_FALSE(Marks().GetServerFlag(Flag::InappMail));
    EXPECT_EQ(Marks().serverNewMarkDataDic.size(), 8u);

    // A refused answer shows the error popup and leaves the flags as they were.
    devserver::HttpResponse refused;
    // The HTTP status is a success; the refusal sits in the body's code 500. The request has to
    // look there before it runs the callback.
    refused.status = 200;
    refused.body = R"({"code":500,"msg":""})";
    game.FailNextHttp("GET", "/v1/new_mark", refused);
    bool called = false;
    network().RequestNewMarkData([&](const ParameterArray&) { called = true; });
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(called);
    // A refill would have put this flag back to false, so finding it still true shows that the
    // refused answer never reached the flags.
    EXPECT_TRUE(Marks().GetServerFlag(Flag::EventJourney));
}

}  // namespace
