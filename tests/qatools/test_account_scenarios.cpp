// The scripted account scenarios over loopback, on the game's own tables: fresh accounts walked
// through three chapters with a matched outfit, a friend request and a club join; accounts that
// each found a club, one after another or sixty at once in a fresh block of names; the club-join
// and heart workers; and the outfit rule the stage plays carry.

#include <algorithm>
#include <set>

#include "core/eWearType.h"
#include "engine/settings_store.h"
#include "player/DataManager.h"
#include "qa_fixture.h"
#include "qatools/ContentTables.h"
#include "runway/content_dir.h"
#include "tables/TableManager.h"

namespace {

namespace json = boost::json;
using qatest::QaTest;

json::object BodyOf(const devserver::HttpRequest& request) {
    return json::parse(request.body).as_object();
}

std::string Nickname(devserver::GameApi& game, const std::string& id) {
    const auto user = game.User(id);
    const json::value* nickname = user ? user->if_contains("nickname") : nullptr;
    return nickname != nullptr && nickname->is_string() ? std::string(nickname->get_string()) : "";
}

WearTables::WearData Wear(int id, int type, int rank, int a1, int a2 = 0, int a5 = 0) {
    WearTables::WearData row{};
    row.id = id;
    row.type_id = type;
    row.rank = rank;
    row.attribute_1 = a1;
    row.attribute_2 = a2;
    row.attribute_5 = a5;
    return row;
}

class Scenarios : public QaTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(QaTest::SetUp());
        std::string error;
        ASSERT_TRUE(qatools::LoadContentTables(RUNWAY_CONTENT_DIR, folder / "data", &error))
            << error;
        // The sample wear table holds nothing above rank 4, which an outfit takes: one hair of
        // rank 5 that carries every stage attribute of the three chapters.
        TableManager::Instance().wearDataDic[9001] = Wear(9001, 1, 5, 1, 2, 5);
        WearTables::WearData& wear = TableManager::Instance().wearDataDic[9001];
        wear.attribute_3 = 3;
        wear.attribute_4 = 4;
        // A new account of the stand-in has the first chapter alone; the script's other two
        // chapters start open, as they are on the test server the script was written for.
        game.SetNewAccountStagesWon({21201, 51101});
    }
};

TEST_F(Scenarios, StageClearScriptsPlayTheThreeChaptersInAMatchedOutfitThenFriendAndClub) {
    const std::string friendId = game.UserIds().front();
    qa->settings.friendAccount = friendId;
    qa->testCount = 2;
    qa->StartQATest();
    ASSERT_TRUE(Until([&] { return qa->finishedWorkers >= 2; }, 60));
    EXPECT_EQ(qa->requestErrorCnt, 0);
    EXPECT_EQ(qa->scriptErrorCnt, 0);
    ASSERT_EQ(qa->userIdList.size(), 2u);

    // Six stages of each of the first two chapters and four of the third, each played and then
    // finished, the chapter clear after its stages.
    std::vector<std::string> order;
    for (const auto& request : server.Received()) {
        if (request.path == "/v1/chapter/clear") {
            order.push_back(json::serialize(BodyOf(request).at("chapter_id")));
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"\"21100\"", "\"21100\"", "\"21200\"", "\"21200\"",
                                               "\"51100\"", "\"51100\""}));
    EXPECT_EQ(Received("/v1/stage").size(), 32u);
    EXPECT_EQ(Received("/v1/stage/result").size(), 32u);
    const auto result = Received("/v1/stage/result").front();
    EXPECT_EQ(result.headers.count("content-type"), 0u);

    for (size_t i = 0; i < 2; ++i) {
        const std::string& id = qa->userIdList[i];
        EXPECT_EQ(Nickname(game, id).substr(0, 5), "QA_T_");
        // Every stage of the three chapters won with three crowns.
        std::set<int64_t> won;
        for (const json::value& row : game.UserTable(id, "user_stage")) {
            if (row.as_object().contains("best_clear_star") &&
                row.at("best_clear_star") == json::value(3)) {
                won.insert(row.at("stage_id").to_number<int64_t>());
            }
        }
        for (int64_t stage : {21101, 21106, 21201, 21206, 51101, 51104}) {
            EXPECT_TRUE(won.contains(stage)) << id << " " << stage;
        }
        EXPECT_NE(json::serialize(game.UserValue(id, "opened_contents")).find('7'),
                  std::string::npos);
        EXPECT_EQ(game.UserTable(id, "user_club_member").size(), 1u) << id;
        EXPECT_NE(json::serialize(game.UserValue(friendId, "friends")).find(id), std::string::npos);
    }
    std::set<std::string> nicknames{Nickname(game, qa->userIdList[0]),
                                    Nickname(game, qa->userIdList[1])};
    EXPECT_EQ(nicknames, (std::set<std::string>{"QA_T_000", "QA_T_001"}));

    // The body: the stage as text, all 29 wear keys by name, the matched hair and its count.
    const json::object play = BodyOf(Received("/v1/stage").front());
    EXPECT_EQ(play.at("stage_id"), json::value("21101"));
    EXPECT_EQ(play.size(), 32u);
    EXPECT_EQ(play.at("hair"), json::value(9001));
    EXPECT_EQ(play.at("skin"), json::value(0));
    EXPECT_EQ(play.at("total_wear_cnt"), json::value(1));
    const json::object join = BodyOf(Received("/v1/club/join").front());
    EXPECT_EQ(join.at("club_id"), json::value(1));
    const json::object friendBody = BodyOf(Received("/v1/friend").front());
    EXPECT_EQ(friendBody.at("friend_user_id"), json::value(friendId));
}

TEST_F(Scenarios, ClubFoundingRunsOneAfterAnotherEachEndingInItsClub) {
    qa->clubCreateCnt = 3;
    qa->StartClubCreate();
    ASSERT_TRUE(Until([&] { return qa->clubCreateDone; }, 90));
    EXPECT_EQ(qa->requestErrorCnt, 0);
    ASSERT_EQ(qa->userIdList.size(), 3u);
    // One account in work at a time: each session opens after the club before it.
    std::vector<std::string> paths;
    for (const auto& request : server.Received()) {
        if (request.path == "/v1/session" || request.path == "/v1/club") {
            paths.push_back(request.path);
        }
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"/v1/session", "/v1/club", "/v1/session",
                                               "/v1/club", "/v1/session", "/v1/club"}));
    for (int i = 0; i < 3; ++i) {
        const std::string& id = qa->userIdList[static_cast<size_t>(i)];
        EXPECT_EQ(Nickname(game, id), qatools::Numbered("Cl_M_", i));
        EXPECT_EQ(game.UserTable(id, "user_club_member").size(), 1u) << id;
    }
    const json::object club = BodyOf(Received("/v1/club")[2]);
    EXPECT_EQ(club.at("club_name"), json::value("Club_002"));
    EXPECT_EQ(json::serialize(club.at("hash_tag_list")), R"({"1":[2,7,22],"2":[1001]})");
    EXPECT_TRUE(Logged("\"session\":\"<session>\",\"club_name\":\"Club_000\""));
    EXPECT_EQ(Received("/v1/stage").size(), 48u);
}

TEST_F(Scenarios, TheThirdClubCreationRunTakesItsBlockAndAClubJoinWorkerJoinsClub26) {
    engine::Settings::SetInt("club_join_d", 2);
    qa->StartClubJoin();
    EXPECT_EQ(engine::Settings::GetInt("club_join_d"), 3);
    ASSERT_TRUE(Until([&] { return qa->finishedWorkers >= 60; }, 90));
    EXPECT_EQ(qa->requestErrorCnt, 0);
    std::set<std::string> names;
    for (const auto& request : Received("/v1/club")) {
        names.insert(std::string(BodyOf(request).at("club_name").as_string()));
    }
    std::set<std::string> expected;
    for (int i = 400; i < 460; ++i) {
        expected.insert(qatools::Numbered("Club_", i));
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(CountLogged("IsDone"), 60u);
    EXPECT_TRUE(Logged("[QA] 407IsDone"));

    // Sixty clubs after the stand-in's two samples: club 26 is one of them, open to anyone.
    qa->ResetRunCounters();
    qa->StartRoutine(qa->ClubJoin(7));
    ASSERT_TRUE(Until([&] { return qa->finishedWorkers >= 1; }, 30));
    EXPECT_EQ(qa->requestErrorCnt, 0);
    const json::object join = BodyOf(Received("/v1/club/join").back());
    EXPECT_EQ(join.at("club_id"), json::value("26"));
    EXPECT_EQ(join.at("join_type"), json::value("1"));
    EXPECT_TRUE(LoggedLine("[QA] Done"));
    std::string joinerId;
    for (const std::string& id : game.UserIds()) {
        if (Nickname(game, id) == "ppap007") {
            joinerId = id;
        }
    }
    ASSERT_FALSE(joinerId.empty());
    const auto membership = game.UserTable(joinerId, "user_club_member");
    ASSERT_EQ(membership.size(), 1u);
    EXPECT_EQ(membership[0].at("club_id"), json::value(26));
}

TEST_F(Scenarios, AHeartWorkerSignsInItsAccountAndSendsAHeartToEachReceiver) {
    qa->createAccCnt = 3;
    qa->CreateUser();
    ASSERT_TRUE(Until([&] { return qa->finishedWorkers >= 3; }));
    const std::string sender = qa->userIdList[0];
    const std::vector<std::string> receivers{qa->userIdList[1], qa->userIdList[2]};
    json::array friends;
    for (const std::string& id : receivers) {
        friends.push_back(json::object{{"user_id", id}, {"status", 2}});
        ASSERT_TRUE(game.SetUserValue(
            id, "friends", json::array{json::object{{"user_id", sender}, {"status", 2}}}));
    }
    ASSERT_TRUE(game.SetUserValue(sender, "friends", std::move(friends)));
    qa->settings.heartAccounts = receivers;
    qa->userIdList.clear();
    qa->ResetRunCounters();
    qa->StartRoutine(qa->HeartSend(sender, 4));
    ASSERT_TRUE(Until([&] { return qa->finishedWorkers >= 1; }));
    EXPECT_EQ(qa->requestErrorCnt, 0);
    EXPECT_EQ(qa->userIdList, std::vector<std::string>{sender});
    const json::object session = BodyOf(Received("/v1/session").back());
    EXPECT_EQ(session.at("user_id"), json::value(sender));
    EXPECT_EQ(session.at("device_id"), json::value("test_device4"));
    for (const std::string& id : receivers) {
        const auto mail = game.UserTable(id, "user_mail");
        EXPECT_EQ(std::count_if(mail.begin(), mail.end(),
                                [&](const json::value& m) {
                                    const json::value* from = m.as_object().if_contains("user_id");
                                    return from != nullptr && *from == json::value(sender) &&
                                           m.at("mail_lang_id") == json::value(23);
                                }),
                  1)
            << id;
    }
    EXPECT_TRUE(Logged("[QA] hearts: "));
}

// The outfit rule on a table of its own: per wear type the first wear above rank 4 that carries
// one of the stage's two attributes, whatever else the outfit holds.
TEST_F(Scenarios, TheBestOutfitTakesPerTypeTheFirstWearAboveRankFourWithAStageAttribute) {
    TableManager& t = TableManager::Instance();
    t.wearDataDic.clear();
    const auto add = [&t](WearTables::WearData row) { t.wearDataDic[row.id] = row; };
    add(Wear(1, 1, 4, 7));        // hair of rank 4: never, whatever it carries
    add(Wear(2, 1, 5, 3));        // hair without a stage attribute
    add(Wear(3, 1, 5, 0, 0, 8));  // hair with the second attribute, in its fifth slot: taken
    add(Wear(4, 1, 6, 7));        // a later hair, however strong: not
    add(Wear(5, 2, 5, 7));        // top
    add(Wear(6, 3, 5, 8));        // bottom
    add(Wear(7, 4, 5, 7));        // one-piece: beside the top and the bottom
    StoryTables::StageData stage;
    stage.id = 900;
    stage.attribute_1 = 7;
    stage.attribute_2 = 8;
    t.stageDataDic[900] = stage;

    DataManager& data = DataManager::Instance();
    data.wearCurrentDic[eWearType::hat] = 12;
    std::map<int, int> outfit = qa->GetBestWear(900, 1);
    EXPECT_EQ(data.wearCurrentDic[eWearType::hat], 0) << "the current look is cleared";
    ASSERT_EQ(outfit.size(), 29u);
    EXPECT_EQ(outfit.begin()->first, 1);
    EXPECT_EQ(outfit.rbegin()->first, 29);
    std::map<int, int> worn;
    for (const auto& [type, wear] : outfit) {
        if (wear != 0) {
            worn[type] = wear;
        }
    }
    EXPECT_EQ(worn, (std::map<int, int>{{1, 3}, {2, 5}, {3, 6}, {4, 7}}));

    // Another clear type wants nothing: every type empty.
    data.wearCurrentDic[eWearType::hat] = 12;
    outfit = qa->GetBestWear(900, 2);
    EXPECT_TRUE(std::all_of(outfit.begin(), outfit.end(), [](auto& e) { return e.second == 0; }));
    EXPECT_EQ(outfit.size(), 29u);
    EXPECT_EQ(data.wearCurrentDic[eWearType::hat], 0);
}

}  // namespace
