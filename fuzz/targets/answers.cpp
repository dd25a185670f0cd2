// The answers that fill the player's state through their records: the first byte of the input
// picks a fill, the rest is the answer's JSON text. The fill reads the answer as its record the
// way the game does, and the promises are the records': an answer the reader refuses leaves the
// state exactly as it was, and one it takes leaves the state holding what was sent.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "engine/json_record.h"
#include "fuzz_target.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/AcademyAnswers.h"
#include "player/answers/ClubAnswers.h"
#include "player/answers/EventAnswers.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

namespace {

// One fill: a state that is not the default, the fill itself, and the check of what it left.
struct Fill {
    // Put in front of the promise's text, so that a failure tells which fill broke it.
    const char* name;
    // Runs before the fill and plants values the check can recognise, so that a refused answer
    // which still wrote something shows.
    std::function<void(DataManager&)> hold;
    std::function<void(DataManager&, const boost::json::value&)> fill;
    // Given the answer, the state after the fill: whether it holds what it must.
    std::function<bool(const DataManager&, const boost::json::value&)> holds;
};

// The check's own reading of the answer. Empty means refused, and the checks below then expect the
// held values; otherwise they compare the state with the record returned.
template <class T>
std::optional<T> AsTheFillReadsIt(const boost::json::value& answer, const char* what) {
    return answer::ReadMsg<T>(answer, what);
}

// Lets two records be compared whole by their written text, without naming their fields.
template <class T>
std::string TextOf(const T& record) {
    return engine::WriteRecordText(record);
}

// The position in this list is what an input's first byte selects, so inserting or reordering
// entries changes which fill a kept input reaches.
const Fill kFills[] = {
    {"InitAcademySeasonReward",
     [](DataManager& d) { d.serverAcademyData.can_reward = true; },
     [](DataManager& d, const boost::json::value& v) { d.InitAcademySeasonReward(v); },
     [](const DataManager& d, const boost::json::value& v) {
         const auto read = AsTheFillReadsIt<RecvAcademySeasonReward>(v, "InitAcademySeasonReward");
         // A refused answer must leave the held true; a taken one gives true for "Y" and false for
         // anything else. With "N" the flag has to turn false, which shows that the fill wrote it.
         return d.serverAcademyData.can_reward == (!read || read->reward_yn == "Y");
     }},
    {"InitAcademyContestData",
     [](DataManager& d) {
         // Three different numbers, so that one field written into another's place is noticed.
         d.serverAcademyContestData.result_point = 77;
         d.serverAcademyContestData.coin = 78;
         d.serverAcademyContestData.honor_coin = 79;
     },
     [](DataManager& d, const boost::json::value& v) { d.InitAcademyContestData(v); },
     [](const DataManager& d, const boost::json::value& v) {
         const auto read = AsTheFillReadsIt<RecvAcademyContest>(v, "InitAcademyContestData");
         const RecvContestData& held = d.serverAcademyContestData;
         if (!read) {
             return held.result_point == 77 && held.coin == 78 && held.honor_coin == 79;
         }
         // The three numbers are compared by value, the user_total list by its length only.
         return held.result_point == read->result_point && held.coin == read->coin &&
                held.honor_coin == read->honor_coin &&
                held.user_total.size() == read->user_total.size();
     }},
    {"InitServerUserClubLeaverByUserData",
     [](DataManager& d) { d.serverUserClubLeaver.emplace().leaver_penalty_exp = "held"; },
     [](DataManager& d, const boost::json::value& v) { d.InitServerUserClubLeaverByUserData(v); },
     [](const DataManager& d, const boost::json::value& v) {
         const auto read =
             AsTheFillReadsIt<RecvUserClubLeaver>(v, "InitServerUserClubLeaverByUserData");
         if (!read) {
             return d.serverUserClubLeaver && d.serverUserClubLeaver->leaver_penalty_exp == "held";
         }
         // A taken answer with an empty list clears the held leaver, unlike a refused one, which
         // keeps it. This has to be settled before front() below, which needs at least one entry.
         if (read->user_club_leaver.empty()) {
             return !d.serverUserClubLeaver.has_value();
         }
         // Of several entries the first is the one kept.
         return d.serverUserClubLeaver && *d.serverUserClubLeaver == read->user_club_leaver.front();
     }},
    {"InitServerClubRankRewardData",
     [](DataManager& d) { d.serverClubRankWeeklyRewardInfo.emplace().rewarded_yn = "held"; },
     [](DataManager& d, const boost::json::value& v) { d.InitServerClubRankRewardData(v); },
     [](const DataManager& d, const boost::json::value& v) {
         const auto read = AsTheFillReadsIt<RecvClubRankReward>(v, "InitServerClubRankRewardData");
         // The held record must still be there in every case, and the lines below dereference it.
         if (!d.serverClubRankWeeklyRewardInfo) {
             return false;
         }
         const std::string held = TextOf(*d.serverClubRankWeeklyRewardInfo);
         // An answer that reads well but carries no rank_reward_info counts as no change, just
         // like a refused one.
         if (!read || !read->rank_reward_info) {
             return d.serverClubRankWeeklyRewardInfo->rewarded_yn == "held";
         }
         return held == TextOf(*read->rank_reward_info);
     }},
    {"InitServerEventQuizData",
     [](DataManager& d) { d.serverEventQuizData.emplace().freeCnt = 3; },
     [](DataManager& d, const boost::json::value& v) { d.InitServerEventQuizData(v); },
     [](const DataManager& d, const boost::json::value& v) {
         const auto read = AsTheFillReadsIt<RecvEventQuizInfo>(v, "InitServerEventQuizData");
         if (!d.serverEventQuizData) {
             return false;
         }
         const ServerEventQuizData& held = *d.serverEventQuizData;
         if (!read) {
             // Only freeCnt was planted; the two zeros are what the new record started with.
             return held.freeCnt == 3 && held.seasonId == 0 && held.collectPoint == 0;
         }
         // The names differ between the two sides: gather_point lands in collectPoint and cnt in
         // freeCnt. A cnt of 5 must replace the planted 3.
         return held.collectPoint == read->user_quiz_data.gather_point &&
                held.seasonId == read->event_consume_data.season_id &&
                held.freeCnt == read->event_consume_data.cnt &&
                held.refillRemain == read->event_consume_data.refill_remain;
     }},
};

}  // namespace

// SetUpWorld returns at once when the world already stands, so this may run after another target's
// setup; Init runs each time.
void SetUpAnswers() {
    SetUpWorld();
    DataManager::Instance().Init();
}

void OneAnswers(Bytes input) {
    // Without a first byte there is nothing to pick a fill with.
    if (input.empty()) {
        return;
    }
    // The remainder keeps any byte inside the list: with five fills, 7 picks index 2, the club
    // leaver.
    const Fill& fill = kFills[input[0] % std::size(kFills)];
    boost::system::error_code error;
    // With an error code given, malformed text is reported there instead of thrown. An input of
    // one byte leaves empty text, which is an error too.
    const boost::json::value answer = boost::json::parse(Text(input.subspan(1)), error);
    DataManager& data = DataManager::Instance();
    // The data manager is shared by all inputs of the process, so each one starts with Init, and
    // hold comes after it so that the planted values are the last written before the fill.
    data.Init();
    fill.hold(data);
    // Text that is no JSON still reaches the fill, as a null value, and the check below is given
    // the same null, so both judge one answer.
    fill.fill(data, error ? boost::json::value() : answer);
    Require(fill.holds(data, error ? boost::json::value() : answer),
            std::string(fill.name) + ": a refused answer changes nothing, a taken one holds what "
                                     "was sent");
}

}  // namespace fuzz
