// The outfit keys over loopback: every request that sends the working look writes it in the same
// form (one member per wear type, hair to skin, in the look's order, zeros included, never
// "none"), with its own members around it and its own count of worn wears.

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "net/net_fixture.h"
#include "player/DataManager.h"

namespace dressroomtest {
namespace {

namespace json = boost::json;
using nettest::kMina;

struct KeysCase {
    const char* name;
    const char* path;
    std::function<void(NetworkManager&)> send;
    std::vector<std::string> before;  // members ahead of the outfit keys
    std::vector<std::string> after;   // members after them, for a look that has its skin
    int totalWearCount;               // -1: the request sends no count
};

class LookRequests : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        DataManager::Instance().Init();
        SignIn(kMina);
        // A fashion-week season in progress, or its requests are refused before they are sent.
        TimeManager::Instance().StartTimer(*DateTime::ParseExact("2026-05-10 12:00:00"));
        DataManager::Instance().ServerFashionWeekData_.end_date =
            *DateTime::ParseExact("2099-12-31 23:59:59");
    }
};

class OutfitKeys : public LookRequests, public ::testing::WithParamInterface<KeysCase> {};

const std::vector<std::string>& WearKeys() {
    static const std::vector<std::string> keys = {
        "hair", "top", "bottom", "one_piece", "outer", "socks_foot", "socks_leg", "shoes",
        "makeup", "hat", "hairpin", "earings", "eye_deco", "face_deco", "necklace", "scarf",
        "bracelet_left", "bracelet_right", "gloves", "hand_deco", "belt", "props_left",
        "props_right", "shoulder", "tattoo", "leg_deco", "foregroundobject", "backgroundobject",
        "skin"};
    return keys;
}

TEST_P(OutfitKeys, EveryLookRequestWritesTheSameKeysAndItsOwnCount) {
    const KeysCase& c = GetParam();
    // A look read whole from an answer carries "none" first; only hair and skin are worn.
    DataManager& data = DataManager::Instance();
    data.wearCurrentDic = DataManager::ParseWearData(json::parse(R"({"hair": 503, "skin": 2})"));
    ASSERT_EQ(data.wearCurrentDic.begin()->first, eWearType::none);
    c.send(network());
    ASSERT_TRUE(Settle());
    const auto sent = Received(c.path);
    ASSERT_FALSE(sent.empty()) << c.name;
    const json::object body = nettest::BodyOf(sent.back());
    std::vector<std::string> expected = c.before;
    expected.insert(expected.end(), WearKeys().begin(), WearKeys().end());
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(nettest::KeysOf(body), expected) << c.name;
    EXPECT_EQ(body.at("hair").as_int64(), 503) << c.name;
    EXPECT_EQ(body.at("top").as_int64(), 0) << c.name;
    EXPECT_EQ(body.at("skin").as_int64(), 2) << c.name;
    if (c.totalWearCount >= 0) {
        EXPECT_EQ(body.at("total_wear_cnt").as_int64(), c.totalWearCount) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, OutfitKeys,
    ::testing::Values(
        KeysCase{"SavedLook", "/v1/custom_set",
                 [](NetworkManager& n) { n.RequestSaveDressRoom("Mine", 2, [] {}); },
                 {"session", "pos"},
                 {"background", "total_wear_cnt", "description"},
                 29},
        KeysCase{"Stage", "/v1/stage",
                 [](NetworkManager& n) { n.RequestStagePlay(10102, [](const ParameterArray&) {}); },
                 {"session", "stage_id", "total_wear_cnt"},
                 {},
                 2},
        KeysCase{"ClubStage", "/v1/club/stage",
                 [](NetworkManager& n) {
                     n.RequestPostClubStagePlay([](const ParameterArray&) {}, 7);
                 },
                 {"session", "stage_id"},
                 {"total_wear_cnt"},
                 2},
        KeysCase{"ClubRaid", "/v1/club/boss",
                 [](NetworkManager& n) { n.RequestPostClubBossPlay(1, [](const ParameterArray&) {}); },
                 {"session", "trial"},
                 {},
                 -1},
        KeysCase{"Academy", "/v1/fashion_academy",
                 [](NetworkManager& n) {
                     n.RequestFashionAcademyBattleStart(2, [](const ParameterArray&) {});
                 },
                 {"session", "tag_set_id"},
                 {"diff"},
                 -1},
        KeysCase{"FashionWeekEntry", "/v1/fashion_week/regist",
                 [](NetworkManager& n) { n.RequestJoinFashionWeek([](const ParameterArray&) {}); },
                 {"session"},
                 {},
                 -1},
        KeysCase{"FashionWeekStyle", "/v1/fashion_week/style",
                 [](NetworkManager& n) {
                     n.RequestStyleChangeFashionWeek(true, [](const ParameterArray&) {});
                 },
                 {"session"},
                 {"mode"},
                 -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a skin key the saved look and the fashion-week entry add "skin": 1 after the keys.
TEST_F(LookRequests, ALookWithoutASkinKeyGetsTheDefaultSkin) {
    DataManager& data = DataManager::Instance();
    data.wearCurrentDic.clear();
    data.wearCurrentDic[eWearType::hair] = 503;
    network().RequestJoinFashionWeek([](const ParameterArray&) {});
    network().RequestSaveDressRoom("Mine", 1, [] {});
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(Received("/v1/fashion_week/regist").empty());
    ASSERT_FALSE(Received("/v1/custom_set").empty());
    const json::object entry = nettest::BodyOf(Received("/v1/fashion_week/regist").back());
    EXPECT_EQ(nettest::KeysOf(entry), (std::vector<std::string>{"session", "hair", "skin"}));
    EXPECT_EQ(entry.at("skin").as_int64(), 1);
    const json::object save = nettest::BodyOf(Received("/v1/custom_set").back());
    EXPECT_EQ(save.at("skin").as_int64(), 1);
    EXPECT_EQ(save.at("total_wear_cnt").as_int64(), 1);
}

}  // namespace
}  // namespace dressroomtest
