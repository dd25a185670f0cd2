#pragma once
// The records and containers of the event tables (bingo, quiz, dice board, roulette, lucky
// colour, lucky day, the quiz's looks and the event crafting seasons); TableManager derives from
// it. The event pages read the containers directly.
//
// Season dates are texts. The quiz season reads them strictly (the smallest date-time and an
// error line when unreadable, and the season is then never in play); the dice, craft and lucky-day
// rows tolerantly (the smallest date-time and a log line), so an unreadable start is long past and
// an unreadable end is never reached. Quiz and dice seasons are open strictly between their bounds,
// craft seasons and lucky days including them.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "core/DateTime.h"
#include "core/eWearType.h"
#include "tables/TableDomain.h"
#include "tables/WearSlotColumns.h"

struct EventTables {
    // ---- bingo ----
    // A bingo board ("bingo_detail.json"), by id.
    struct BingoDetailData : TableBaseData {
        int id = 0;
        int bingo_axis_cnt = 0;
        int bingo_exchange_item_id = 0;
        int bingo_exchange_item_cnt = 0;
    };

    // A reward a bingo cell can draw ("bingo_reward.json"), by id.
    struct BingoRewardData : TableBaseData {
        int id = 0;
        int bingo_type = 0;
        int reward_id = 0;
        int reward_prob = 0;
    };

    // The reward of completing a number of lines ("bingo_line_reward.json"), by id.
    struct BingoLineRewardData : TableBaseData {
        int id = 0;
        int bingo_line_cnt = 0;
        int reward_id = 0;
        int prob_reward_id = 0;
        int prob_rate = 0;
    };

    // A board cell; no table holds these.
    struct BingoData : TableBaseData {
        int id = 0;
        int reward_id = 0;
        int bingo_id = 0;
        int bingo_line_id = 0;
        int event_id = 0;
    };

    // ---- quiz ----
    // A quiz season ("event_quiz_season.json"), by season.
    struct EventQuizSeason {
        int season = 0;
        int cost = 0;
        int inapp_cost = 0;
        int answer_point = 0;
        int mistake_point = 0;
        int recharge_time = 0;  // seconds until one more free play is refilled
        int max_cnt = 0;        // free plays held at most
        std::string start_date;
        std::string end_date;

        // The dates read strictly: the smallest date-time (and an error line) for an unreadable
        // text.
        DateTime GetStartDate() const;
        DateTime GetEndDate() const;
        // Strictly between start and end by the server clock; false when a date is unreadable.
        bool IsPlaySeason() const;
    };

    // A question of a season ("event_quiz_question.json"), in file order.
    struct EventQuizQuestion {
        int id = 0;
        int season_id = 0;
        int question_id = 0;  // key of eventQuizQuestionClientDic
        int result_answer = 0;
        int answer_reward_id = 0;
        int mistake_reward_id = 0;
    };

    // A goal of a season's points ("event_quiz_reward.json"), in file order.
    struct EventQuizGoalReward {
        int id = 0;
        int season_id = 0;
        int step = 0;
        int goal_point = 0;
        int reward_id = 0;
    };

    // How a question shows ("event_quiz_question_client.json"), by id. The answers are text keys,
    // or, for the question kinds that show looks or wears, ids written as numbers.
    struct EventQuizQuestionClient {
        int id = 0;
        int question_type = 0;
        std::string question_lang;
        int question_ref = 0;  // the eventQuizWearSetDic look the question shows
        std::string answer_1;
        std::string answer_2;
        std::string answer_3;
        std::string answer_4;
    };

    // A look a question shows ("event_choice_wearset.json"), by id: one wear id per slot.
    struct EventQuizWearSet : WearSlotColumns {
        int id = 0;
        std::string nick;
        int breast_deco = 0;  // read, but no wear slot of that name takes it
        // Not in the file: the slots by wear type, in wear-type order, empty slots (0) included
        // and tattoo, which the file has no column for, left out; filled by the loader.
        tsl::ordered_map<eWearType, int> quizWearSet;

        static void FillQuizWearSet(EventQuizWearSet& row);
    };

    // ---- dice board ----
    // A dice season ("event_marble_season.json"), by season.
    struct EventDiceSeason {
        int season = 0;
        int cost = 0;
        int inapp_cost = 0;
        int recharge_time = 0;  // seconds until one more die is refilled
        int max_cnt = 0;
        std::string start_date;
        std::string end_date;
        int reward_id = 0;

        // The dates read tolerantly.
        DateTime GetStartTime() const;
        DateTime GetEndTime() const;
        // Strictly between start and end by the server clock.
        bool IsPlaySeason() const;
    };

    // A board tile's reward ("event_marble_slot_reward.json"), by season, then slot.
    struct EventDiceTile {
        int id = 0;
        int season_id = 0;
        int slot_id = 0;
        int slot_reward_id = 0;
    };

    // A reward for laps completed ("event_marble_complete_reward.json"), by season, then step.
    struct EventDiceGoal {
        int id = 0;
        int season_id = 0;
        int complete_cnt = 0;
        int reward_id = 0;
        int step = 0;
        int group_id = 0;
    };

    // ---- event crafting ----
    // A row of a craft season ("event_craft_season.json"), grouped by season. Only a season's
    // first row dates it.
    struct EventCraftSeason {
        int id = 0;
        int season = 0;
        std::string start_date;
        std::string end_date;
        int reward_id = 0;

        // The dates read tolerantly.
        DateTime GetStartTime() const;
        DateTime GetEndTime() const;
        // The season running now (bounds included) judged by each season's first row, the first
        // in file order when several run; 0 when none does.
        static int GetCurrentSeasonId();
    };

    // A wear to craft in a season ("event_craft_wear.json"), grouped by season.
    struct EventCraftWear {
        int id = 0;
        int season = 0;
        int target_wear_id = 0;
    };

    // ---- roulette ----
    // The roulette running now ("spinner_detail.json", the file's last row).
    struct SpinnerDetail {
        int id = 0;
        int current_season_id = 0;
    };

    // A roulette season's accumulated reward ("spinner_board.json"), by id (the season).
    struct SpinnerBoard {
        int id = 0;
        int acc_required_cnt = 0;  // spins needed for the accumulated reward
        int acc_reward_id = 0;
    };

    // A reward the roulette can land on ("spinner_reward.json"), in file order.
    struct SpinnerReward {
        int id = 0;
        int season_id = 0;
        int reward_prob = 0;
        int reward_id = 0;
    };

    // ---- lucky colour and lucky day ----
    // A lucky-colour reward ("lucky_color_reward.json"), by id.
    struct LuckyColorReward {
        int id = 0;
        int reward_id = 0;
        int prob_rate = 0;
    };

    // The bonus of a number of matched colours ("lucky_color_reward_correction.json"), by
    // match_cnt.
    struct LuckyColorRewardCollection {
        int id = 0;
        int match_cnt = 0;
        int bonus_rate = 0;
    };

    // A lucky day ("lucky_day_detail.json"), in file order: a buff over a span of dates.
    struct Luckyday {
        // A number outside the list keeps its numeric value.
        enum class eBuffType {
            none = 0,
            coin = 1,
            exp = 2,
            dispatchTime = 3,
            workshopTime = 4,
            luckshopDiscount = 5,
        };
        BOOST_DESCRIBE_NESTED_ENUM(eBuffType, none, coin, exp, dispatchTime, workshopTime,
                                   luckshopDiscount)

        int id = 0;
        std::string start_date;
        std::string end_date;
        int buff_type = 0;
        float buff_rate = 0.0f;  // the multiplier the buff applies

        // The dates read tolerantly.
        DateTime GetStartTime() const;
        DateTime GetEndTime() const;
        // none for a rate of zero or below, else buff_type.
        eBuffType GetBuffType() const;
    };

    // ---- lookups ----
    // Rebuilds luckydayToday from the rows active now, bounds included: the first active row in
    // file order per buff type; a later one of the same type is logged and left out. Called when
    // the lobby starts; nothing recomputes it when a lucky day ends while the lobby stays open.
    void InitLuckydayToday();

    // ---- containers ----
    tsl::ordered_map<int, BingoDetailData> bingoDetailDataDic;
    tsl::ordered_map<int, BingoRewardData> bingoRewardDic;
    tsl::ordered_map<int, BingoLineRewardData> bingoLineRewardDic;
    tsl::ordered_map<int, EventQuizSeason> eventQuizSeasonDic;
    std::vector<EventQuizQuestion> eventQuizQuestionList;
    std::vector<EventQuizGoalReward> eventQuizGoalRewardList;
    tsl::ordered_map<int, EventQuizQuestionClient> eventQuizQuestionClientDic;
    tsl::ordered_map<int, EventQuizWearSet> eventQuizWearSetDic;
    tsl::ordered_map<int, EventDiceSeason> eventDiceSeasonDic;
    // Season -> slot -> tile, slots ascending.
    tsl::ordered_map<int, std::map<int, EventDiceTile>> eventDiceTileDic;
    // Season -> step -> goal, steps ascending.
    tsl::ordered_map<int, std::map<int, EventDiceGoal>> eventDiceGoalDic;
    // Season -> its rows in file order; seasons in the order of their first row.
    tsl::ordered_map<int, std::vector<EventCraftSeason>> eventCraftSeasonDic;
    tsl::ordered_map<int, std::vector<EventCraftWear>> eventCraftWearDic;
    // Never absent: all zero until a file gives a row.
    SpinnerDetail rouletteSeason;
    tsl::ordered_map<int, SpinnerBoard> rouletteAccRewardDic;
    std::vector<SpinnerReward> rouletteRewardList;
    tsl::ordered_map<int, LuckyColorReward> luckyColorRewardDataDic;
    tsl::ordered_map<int, LuckyColorRewardCollection> luckyColorRewardCollectionDataDic;
    std::vector<Luckyday> luckydayDataList;
    // Filled only by InitLuckydayToday.
    tsl::ordered_map<Luckyday::eBuffType, Luckyday> luckydayToday;
};

BOOST_DESCRIBE_STRUCT(EventTables::BingoDetailData, (TableBaseData),
                      (id, bingo_axis_cnt, bingo_exchange_item_id, bingo_exchange_item_cnt))
BOOST_DESCRIBE_STRUCT(EventTables::BingoRewardData, (TableBaseData),
                      (id, bingo_type, reward_id, reward_prob))
BOOST_DESCRIBE_STRUCT(EventTables::BingoLineRewardData, (TableBaseData),
                      (id, bingo_line_cnt, reward_id, prob_reward_id, prob_rate))
BOOST_DESCRIBE_STRUCT(EventTables::BingoData, (TableBaseData),
                      (id, reward_id, bingo_id, bingo_line_id, event_id))
BOOST_DESCRIBE_STRUCT(EventTables::EventQuizSeason, (),
                      (season, cost, inapp_cost, answer_point, mistake_point, recharge_time,
                       max_cnt, start_date, end_date))
BOOST_DESCRIBE_STRUCT(EventTables::EventQuizQuestion, (),
                      (id, season_id, question_id, result_answer, answer_reward_id,
                       mistake_reward_id))
BOOST_DESCRIBE_STRUCT(EventTables::EventQuizGoalReward, (),
                      (id, season_id, step, goal_point, reward_id))
BOOST_DESCRIBE_STRUCT(EventTables::EventQuizQuestionClient, (),
                      (id, question_type, question_lang, question_ref, answer_1, answer_2, answer_3,
                       answer_4))
BOOST_DESCRIBE_STRUCT(EventTables::EventQuizWearSet, (WearSlotColumns), (id, nick, breast_deco))
BOOST_DESCRIBE_STRUCT(EventTables::EventDiceSeason, (),
                      (season, cost, inapp_cost, recharge_time, max_cnt, start_date, end_date,
                       reward_id))
BOOST_DESCRIBE_STRUCT(EventTables::EventDiceTile, (), (id, season_id, slot_id, slot_reward_id))
BOOST_DESCRIBE_STRUCT(EventTables::EventDiceGoal, (),
                      (id, season_id, complete_cnt, reward_id, step, group_id))
BOOST_DESCRIBE_STRUCT(EventTables::EventCraftSeason, (),
                      (id, season, start_date, end_date, reward_id))
BOOST_DESCRIBE_STRUCT(EventTables::EventCraftWear, (), (id, season, target_wear_id))
BOOST_DESCRIBE_STRUCT(EventTables::SpinnerDetail, (), (id, current_season_id))
BOOST_DESCRIBE_STRUCT(EventTables::SpinnerBoard, (), (id, acc_required_cnt, acc_reward_id))
BOOST_DESCRIBE_STRUCT(EventTables::SpinnerReward, (), (id, season_id, reward_prob, reward_id))
BOOST_DESCRIBE_STRUCT(EventTables::LuckyColorReward, (), (id, reward_id, prob_rate))
BOOST_DESCRIBE_STRUCT(EventTables::LuckyColorRewardCollection, (), (id, match_cnt, bonus_rate))
BOOST_DESCRIBE_STRUCT(EventTables::Luckyday, (), (id, start_date, end_date, buff_type, buff_rate))
