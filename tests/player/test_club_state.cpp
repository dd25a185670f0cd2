// The player's club state: membership and requests, the leaver's penalty, the club stage contest,
// club craft, the weekly rank reward, and the club records' joins and hashtag questions.

#include "core/TolerantConverters.h"
#include "player_fixture.h"

namespace playertest {
namespace {

namespace json = boost::json;

using ClubStore = PlayerTest;

// Wraps a value given as JSON text in the envelope the state readers take.
// Answer("user_club_leaver", "[]") gives {"code": 0, "msg": {"user_club_leaver": []}}. The value
// must be valid JSON, because json::parse throws on anything else.
json::value Answer(std::string_view key, std::string_view value) {
    return json::object{{"code", 0}, {"msg", json::object{{key, json::parse(value)}}}};
}

// An element with member_type 4 goes to the request dictionary, and one with type 1, 2 or 3
// becomes the membership.
TEST_F(ClubStore, MembershipAndJoinRequestsComeFromOneList) {
    struct Case {
        const char* members;
        int club;  // 0: none
        std::vector<int> requests;
    };
    // The rows run in order on one player state, so they can't be shuffled. The second row expects
    // club 5 because the first row left it there and an answer of requests alone doesn't touch the
    // membership. The empty list of the third row does clear it. In the last row two memberships
    // arrive, clubs 2 and 3, and the later one stands.
    const Case cases[] = {
        {R"([{"club_id": 5, "member_type": 3}, {"club_id": 9, "member_type": 4}])", 5, {9}},
        {R"([{"club_id": 9, "member_type": 4, "stage_play_cnt": 1},
             {"club_id": 9, "member_type": 4, "stage_play_cnt": 2},
             {"club_id": 4, "member_type": 4}])", 5, {9, 4}},  // requests only: membership kept
        {R"([])", 0, {}},
        {R"([{"club_id": 2, "member_type": 1}, {"club_id": 3, "member_type": 2}])", 3, {}},
    };
    for (const Case& c : cases) {
        Data().InitServerUserClubMemberByUserData(Answer("user_club_member", c.members));
        if (c.club == 0) {
            EXPECT_FALSE(Data().serverUserClubMember) << c.members;
        } else {
            // This has to be an ASSERT, since the next line dereferences the membership.
            ASSERT_TRUE(Data().serverUserClubMember) << c.members;
            EXPECT_EQ(Data().serverUserClubMember->club_id, c.club) << c.members;
        }
        std::vector<int> requests;
        for (const auto& [club, member] : Data().serverUserClubReqJoinDic) {
            requests.push_back(club);
            EXPECT_EQ(member.GetMemberType(), eClubMemberType::waiting);
        }
        // The expected {9, 4} is not in number order, so this also checks that the requests keep
        // the order of the answer.
        EXPECT_EQ(requests, c.requests) << c.members;
    }
    // Two requests to one club keep the first.
    Data().InitServerUserClubMemberByUserData(Answer(
        "user_club_member",
        R"([{"club_id": 9, "member_type": 4, "stage_play_cnt": 1},
            {"club_id": 9, "member_type": 4, "stage_play_cnt": 2}])"));
    EXPECT_EQ(Data().serverUserClubReqJoinDic.at(9).stage_play_cnt, 1);
    // An answer without the list: no club.
    Data().InitServerUserClubMemberByUserData(json::object{{"code", 0}, {"msg", json::object()}});
    // Club 3 was still the membership here, left by the last case and untouched by the requests
    // just above, so it is the missing list that clears it.
    EXPECT_FALSE(Data().serverUserClubMember);

    // The empty second element must not blank the date read from the first one.
    Data().InitServerUserClubLeaverByUserData(
        Answer("user_club_leaver", R"([{"leaver_penalty_exp": "2026-12-28 00:00:00"}, {}])"));
    ASSERT_TRUE(Data().serverUserClubLeaver);
    EXPECT_EQ(Data().serverUserClubLeaver->leaver_penalty_exp, "2026-12-28 00:00:00");
    // An empty list means there is no penalty, and the record read before is dropped.
    Data().InitServerUserClubLeaverByUserData(Answer("user_club_leaver", "[]"));
    EXPECT_FALSE(Data().serverUserClubLeaver);
}

TEST_F(ClubStore, AClubStageContestIsReadLenientlyWithItsTags) {
    // Planted so that the empty dictionary checked below proves the record was replaced and not
    // merged into.
    Data().serverJourneyContestData.tagAddPointDic[99] = 1;
    const json::value withoutTags = json::parse(R"({"code": 0, "msg": {
        "result": "win",
        "final_point": {"user_total_point": "120", "user_final_total_point": 130,
                        "npc_total_point": 90, "user_total_b_point": "x",
                        "user_total_t_point": 4},
        "stage1": {"attribute": 3, "npc_point": 10, "user_point": "20", "user_b_point": 1},
        "stage5": {"attribute": 8, "npc_point": 11, "user_point": 22, "user_b_point": 2}}})");
    Data().InitServerClubStageContestData(withoutTags);
    const ServerJourneyContestData& contest = Data().serverJourneyContestData;
    EXPECT_EQ(contest.result, "win");
    EXPECT_EQ(contest.user_total_point, 120);
    EXPECT_EQ(contest.user_final_total_point, 130);
    // The text "x" is no number: the field falls back to 0 and the failure is logged, while the
    // text "120" above is converted. One bad value doesn't stop the rest of the record.
    EXPECT_EQ(contest.user_total_b_point, 0);
    EXPECT_TRUE(Logged("IntConvert Fail"));
    EXPECT_EQ(contest.stage_points[0].user_point, 20);
    // The stage number in the key is one above the index: stage1 fills element 0 and stage5 fills
    // element 4, leaving element 1 at its default.
    EXPECT_EQ(contest.stage_points[1].attribute, 0) << "a stage the answer lacks stays empty";
    EXPECT_EQ(contest.stage_points[4].attribute, 8);
    EXPECT_TRUE(contest.tagAddPointDic.empty()) << "a new record for every contest";

    Data().InitServerClubStageContestData(json::parse(R"({"code": 0, "msg": {"result": "fail",
        "final_point": {"tag_add_point": [{"3": 20}, {"7": "15"}]}}})"));
    // The tags arrive as a list of one-key objects. Their text keys become integers and they merge
    // into one dictionary in list order, with "15" read as 15.
    EXPECT_EQ(Data().serverJourneyContestData.tagAddPointDic,
              (tsl::ordered_map<int, int>{{3, 20}, {7, 15}}));
    // The 120 of the previous contest must not leak into an answer that gives no total.
    EXPECT_EQ(Data().serverJourneyContestData.user_total_point, 0);
}

TEST_F(ClubStore, ClubCraftReplacesItsStateAndOnlyTheClubLevel) {
    // The club's name must outlive the update, while the like set {1} on the next line must be
    // gone after it.
    Data().serverClubData.detail.name = "Rosebud";
    Data().serverClubCraftLikeDataSet = {1};
    RecvClubCraftGetData craft;
    ASSERT_TRUE(ReadGameRecord(json::parse(R"({
        "club_craft_dev_data": [{"id": 1, "club_id": 5, "dev_id": 70, "complete_yn": "N"}],
        "club_craft_dev_like_data": [{"dev_id": 70}, {"dev_id": 71}],
        "club_craft_dev_prog_data": [{"club_dev_id": 70, "material_type": 1},
                                     {"club_dev_id": 70, "material_type": 2},
                                     {"club_dev_id": 71, "material_type": 1}],
        "club_stage_data": [{"id": 4, "stage_id": 3001, "is_open": "Y"}],
        "club_level_data": {"level": 6}})"),
                               craft));
    Data().InitServerClubCraftData(craft);
    EXPECT_EQ(Data().serverClubCraftDevDataDic.at(70).club_id, 5);
    // Progress rows are grouped by club_dev_id. Development 70 collects two of the three rows in
    // answer order, so index 1 holds material 2.
    EXPECT_EQ(Data().serverClubCraftDevProgDataDic.at(70).size(), 2u);
    EXPECT_EQ(Data().serverClubCraftDevProgDataDic.at(70)[1].material_type, 2);
    // Stages are keyed by stage_id, 3001, and not by the row's own id, 4.
    EXPECT_EQ(Data().serverClubCraftStageDataDic.at(3001).id, 4);
    EXPECT_EQ(Data().serverClubCraftLikeDataSet, (std::set<int>{70, 71}));
    EXPECT_EQ(Data().serverClubData.detail.level, 6);
    EXPECT_EQ(Data().serverClubData.detail.name, "Rosebud");
}

TEST_F(ClubStore, TheWeeklyRankRewardIsKeptUntilAnAnswerNamesIt) {
    Data().InitServerClubRankRewardData(Answer("rank_reward_info", R"({"rewarded_yn": "N"})"));
    ASSERT_TRUE(Data().serverClubRankWeeklyRewardInfo);
    // This answer doesn't name rank_reward_info at all, so the stored "N" stays.
    Data().InitServerClubRankRewardData(json::object{{"code", 0}, {"msg", json::object()}});
    ASSERT_TRUE(Data().serverClubRankWeeklyRewardInfo);
    EXPECT_EQ(Data().serverClubRankWeeklyRewardInfo->rewarded_yn, "N");
    // A reset forgets the club with the rest of the player.
    Data().Clear();
    EXPECT_FALSE(Data().serverClubRankWeeklyRewardInfo);
}

TEST_F(ClubStore, SearchResultsJoinByClubAndHashtagsAnswerTheQuestions) {
    RecvGetClubSearch search;
    ASSERT_TRUE(ReadGameRecord(json::parse(R"({"club_list": {
        "club_data": [{"id": 5, "club_name": "A"}, {"id": 6, "club_name": "B"}],
        "master_list": [{"club_id": 6, "nickname": "Bo"}, {"club_id": 8, "nickname": "X"}],
        "club_hash_tag": [{"club_id": 5, "tag_id": 30}, {"club_id": 5, "tag_id": 11},
                          {"club_id": 9, "tag_id": 1}]}})"),
                               search));
    // The join happens here, not while the record is read: masters and hashtags are attached to
    // the clubs by club id.
    search.Init();
    ASSERT_EQ(search.mergedData.size(), 2u);
    EXPECT_EQ(search.mergedData.begin()->first, 5) << "in the answer's order";
    EXPECT_FALSE(search.mergedData.at(5).master);
    EXPECT_EQ(search.mergedData.at(6).master->nickname, "Bo");
    ASSERT_EQ(search.mergedData.at(5).hashTag.size(), 2u);
    // The answer lists tag 30 before tag 11, yet 11 comes first after the join.
    EXPECT_EQ(search.mergedData.at(5).hashTag[0].tag_id, 11);
    // The master of club 8 and the tag of club 9 have no club in the result. Each is dropped with
    // a line of its own, which makes two.
    EXPECT_EQ(CountLogged("not matched club id : "), 2u);

    auto& rows = Tables().clubHashTagDataDic;
    // The table is emptied first, so that the three rows below are the whole catalogue and tag 34
    // is sure to be missing.
    rows.clear();
    rows[11] = {11, 1, 2};
    rows[25] = {25, 2, 5};
    rows[33] = {33, 3, 1};
    const std::vector<ServerClubHashTag> stored{{5, 11, 1}, {5, 25, 1}, {5, 34, 1}, {5, 700, 2}};
    // Tag 11 finds row {11, 1, 2} and gives 1 -> 2, and tag 25 gives 2 -> 5. Tag 34 has no row, so
    // 3 gets 0. The last entry, whose third value is 2 and not 1, puts its own tag id 700 under 4.
    EXPECT_EQ(ServerClubHashTag::GetHashTagDic(stored),
              (tsl::ordered_map<int, int>{{1, 2}, {2, 5}, {3, 0}, {4, 700}}));
    EXPECT_TRUE(Logged("Can not found hash tag id : 34"));
    // Two tags are not enough for the questions, so the result is empty and not half filled, and
    // the log names the count it got.
    EXPECT_TRUE(ServerClubHashTag::GetHashTagDic({stored[0], stored[1]}).empty());
    EXPECT_TRUE(Logged("hashtag count is not matched : 2"));
}

}  // namespace
}  // namespace playertest
