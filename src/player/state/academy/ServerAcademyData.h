#pragma once
// The player's fashion academy (the weekly style arena) as DataManager keeps it, and the contest
// record of the battle being played.

#include <map>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <tsl/ordered_map.h>

#include "core/DateTime.h"
#include "core/eWearType.h"
#include "engine/log.h"
#include "player/answers/RecvReward.h"

// An outfit: wear type (1 to 29) -> wear id.
using AcademyOutfit = tsl::ordered_map<eWearType, int>;

// One opponent offered for a battle.
struct ServerOpponentData {
    std::string opp_user_id;
    std::string opponent_nickname;
    int opponent_collect_percent = 0;
    int opponent_point = 0;
    int opponent_rank = 0;
    int opponent_tier = 0;
    AcademyOutfit opponentWearDic;
    std::string profile_country_code;
    int using_album = 0;
    int using_entitle_id = 0;
    int using_name_tag = 0;
    int diff = 0;  // sent back by the battle start; the list is ordered by it

    bool operator==(const ServerOpponentData&) const = default;
};

// One placement-exam result.
struct ServerExamResult {
    int id = 0;
    int r_value = 0;

    bool operator==(const ServerExamResult&) const = default;
};

struct ServerAcademyData {
    DateTime start_date;
    DateTime end_date;
    int last_play_tag_set = 0;
    int max_recharge_cnt = 0;
    int recharge_cost = 0;
    int max_play_cnt = 0;
    int play_recharge_cnt = 0;
    int daily_play_cnt = 0;
    int season_play_cnt = 0;
    int tag_set_id = 0;  // the tag set offered with the current opponents
    int winning_crown = 0;
    int init_tier_reward_step = 0;
    int tier = 0;
    bool can_reward = false;
    std::string exam_fin_yn;
    int event_play_counter = 0;
    std::map<int, int> playTagSetHighScoreDic;  // tag set -> best score
    tsl::ordered_map<int, AcademyOutfit> playTagSetHighScoreWearDataDic;
    tsl::ordered_map<int, AcademyOutfit> playTagSetRecentWearDataDic;
    int my_point = 0;
    int my_ranking = 0;
    AcademyOutfit myWearDic;
    int opponentTargetIdx = 0;
    std::vector<ServerOpponentData> opponents;
    std::vector<ServerExamResult> exam_result;

    // The opponent the player faces now; an index outside the list is logged and goes back to
    // the first (an empty list gives an empty opponent).
    ServerOpponentData GetOpponent() {
        if (opponentTargetIdx < 0 || static_cast<size_t>(opponentTargetIdx) >= opponents.size()) {
            engine::Log::Error("[ServerAcademyData]",
                               "wrong target idx : " + std::to_string(opponentTargetIdx));
            opponentTargetIdx = 0;
        }
        return opponents.empty() ? ServerOpponentData{} : opponents[static_cast<size_t>(opponentTargetIdx)];
    }
    // The same without the reset, for readers that hold a copy.
    ServerOpponentData GetOpponent() const {
        ServerAcademyData copy = *this;
        return copy.GetOpponent();
    }
    // Stores the choice whatever it is (GetOpponent guards the use); a choice outside the list
    // is logged with the index held before.
    void SetOpponentTargetIdx(int value) {
        if (value < 0 || static_cast<size_t>(value) >= opponents.size()) {
            engine::Log::Error("[ServerAcademyData]",
                               "wrong target idx : " + std::to_string(opponentTargetIdx));
        }
        opponentTargetIdx = value;
    }
    // The chosen offer is one the player can fight: inside the list and not an empty place.
    bool HasValidOpponent() const {
        return opponentTargetIdx >= 0 && static_cast<size_t>(opponentTargetIdx) < opponents.size() &&
               opponents[static_cast<size_t>(opponentTargetIdx)].opponent_nickname != "0";
    }
    // The one place a battle's outcome moves the crowns: a win adds one, up to five. `result` is
    // the contest's outcome (win 0, lose 1, draw 2).
    void AddWinningCrown(int result) {
        if (result == 0 && winning_crown < kMaxCrown) {
            ++winning_crown;
        }
    }
    static constexpr int kMaxCrown = 5;

    bool operator==(const ServerAcademyData&) const = default;
};

// One side's scores of a contest.
struct ServerContestData {
    // Tag id -> bonus score; filled from "tag_add_score" by hand, the reader does not take it.
    std::map<int, int> _tag_add_score;
    std::vector<int> b_score_list;
    int user_final_total_score = 0;
    std::vector<int> score_list;
    int user_total_b_score = 0;
    int user_total_score = 0;
    int user_total_t_score = 0;

    bool operator==(const ServerContestData&) const = default;
};

// The battle being played: element 0 of user_total is the player, element 1 the opponent.
struct RecvContestData {
    int result_point = 0;
    int honor_coin = 0;
    int coin = 0;
    RecvReward event_reward;
    std::vector<ServerContestData> user_total;

    // The battle's outcome from the two final scores (win 0, lose 1, draw 2); a side the answer
    // left out scores 0.
    int Outcome() const {
        const int own = !user_total.empty() ? user_total[0].user_final_total_score : 0;
        const int other = user_total.size() > 1 ? user_total[1].user_final_total_score : 0;
        return own > other ? 0 : own < other ? 1 : 2;
    }

    bool operator==(const RecvContestData&) const = default;
};

BOOST_DESCRIBE_STRUCT(ServerExamResult, (), (id, r_value))
BOOST_DESCRIBE_STRUCT(ServerContestData, (),
                      (b_score_list, user_final_total_score, score_list, user_total_b_score,
                       user_total_score, user_total_t_score))
BOOST_DESCRIBE_STRUCT(RecvContestData, (), (result_point, honor_coin, coin, event_reward,
                                            user_total))
