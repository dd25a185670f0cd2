// The fashion academy: the week's state, the opponents, the exam results, the outfits per tag set
// and the contest record of the battle being played.

#include <algorithm>
#include <cmath>

#include <boost/json/value.hpp>

#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/AcademyAnswers.h"

namespace {

// Turns the academy's server answers into the state DataManager holds for the week, the opponents,
// the exam and the current battle. The Init methods read the JSON into a record and hand it to the
// matching Apply, which writes serverAcademyData or serverAcademyContestData.
// SetAcademyOpponentData also picks the current tag set, and the outfit updates file the worn look
// under it. A battle start therefore needs the opponents loaded first, and its contest record must
// be stored before the best score is compared.
constexpr const char* kTag = "DataManager";
constexpr int kFirstType = static_cast<int>(eWearType::hair);
constexpr int kLastType = static_cast<int>(eWearType::skin);

// Single precision, then to the nearest whole number with halves to the even neighbour.
int CollectPercent(double value) {
    // Narrowing to float comes first, so rounding acts on the single precision value: 86.5 gives
    // 86 and 87.5 gives 88. Infinity and NaN become 0, because neither can be cast to int.
    const float single = static_cast<float>(value);
    if (!std::isfinite(single)) {
        return 0;
    }
    // The largest floats an int holds, so a value out of range saturates instead of being
    // undefined.
    constexpr float kBound = 2147483520.0f;
    return static_cast<int>(std::nearbyint(std::clamp(single, -kBound, kBound)));
}

}  // namespace

// These specializations choose how the fields of each record type are converted. Opponents and
// exam results take the lenient set, the other record types here the strict one.
const engine::FieldConverters& engine::RecordConverters<RecvOpponentKeys>::Get() {
    return answer::StrictConverters();
}
const engine::FieldConverters& engine::RecordConverters<RecvAcademyOpponent>::Get() {
    return answer::LenientConverters();
}
const engine::FieldConverters& engine::RecordConverters<RecvExamResult>::Get() {
    return answer::LenientConverters();
}
const engine::FieldConverters& engine::RecordConverters<RecvAcademyInfo>::Get() {
    return answer::StrictConverters();
}
const engine::FieldConverters& engine::RecordConverters<RecvAcademySeasonReward>::Get() {
    return answer::StrictConverters();
}
const engine::FieldConverters& engine::RecordConverters<RecvAcademyWinningPoint>::Get() {
    return answer::StrictConverters();
}

// Derives the week from the server clock alone. The first two hours, including the exact two hour
// mark, are Calculate; from then until the end, which is exclusive, the state is Process. The
// Calculate test has to come first, since those two hours also satisfy the Process range.
FashionAcademySeasonDateData DataManager::GetFashionAcademyState() const {
    const DateTime now = TimeManager::Instance().presentServerTime();
    FashionAcademySeasonDateData state;
    state.startTime = now.StartOfWeek();
    state.endTime = state.startTime.AddDays(7);
    if (state.startTime.AddHours(2) >= now) {
        state.seasonState = eSeasonContentsState::Calculate;
    } else if (state.startTime <= now && now < state.endTime) {
        state.seasonState = eSeasonContentsState::Process;
    }
    return state;
}

// Replaces the weekly state as a whole. The steps depend on each other: the recent looks must be
// in place before the worn outfit is looked up, and the exam result comes last because it may
// overrule the exam flag copied from the user data.
template <>
void DataManager::Apply(const RecvAcademyInfo& answer) {
    ServerAcademyData& academy = serverAcademyData;

    academy.playTagSetRecentWearDataDic.clear();
    // A tag set that occurs twice keeps its last look here, while the high score loop below keeps
    // its first. Null elements are skipped in both.
    for (const std::optional<RecvAcademyPlay>& play : answer.user_fashion_academy_recent_play_data) {
        if (play) {
            academy.playTagSetRecentWearDataDic.insert_or_assign(play->tag_set_id,
                                                                 PresentLook(*play));
        }
    }

    academy.playTagSetHighScoreWearDataDic.clear();
    academy.playTagSetHighScoreDic.clear();
    for (const std::optional<RecvAcademyPlay>& play : answer.user_fashion_academy_play_data) {
        // The first element of a tag set is its best.
        if (!play || academy.playTagSetHighScoreDic.contains(play->tag_set_id)) {
            continue;
        }
        academy.playTagSetHighScoreWearDataDic.insert_or_assign(play->tag_set_id,
                                                                PresentLook(*play));
        academy.playTagSetHighScoreDic[play->tag_set_id] = play->score;
    }

    // The dates come from the server clock, not from the answer's season_date, which supplies only
    // the limits and the cost.
    const FashionAcademySeasonDateData week = GetFashionAcademyState();
    academy.start_date = week.startTime;
    academy.end_date = week.endTime;

    academy.max_recharge_cnt = answer.season_date.max_recharge_cnt;
    academy.recharge_cost = answer.season_date.recharge_cost;
    academy.max_play_cnt = answer.season_date.max_play_cnt;

    const RecvAcademyUser& user = answer.user_fashion_academy_data;
    academy.daily_play_cnt = user.daily_play_cnt;
    academy.my_point = user.point;
    academy.my_ranking = user.ranking;
    academy.winning_crown = user.winning_crown;
    academy.season_play_cnt = user.season_play_cnt;
    academy.play_recharge_cnt = user.play_recharge_cnt;
    academy.init_tier_reward_step = user.init_tier_reward_step;
    academy.can_reward = user.reward_yn == "Y";
    academy.exam_fin_yn = user.exam_fin_yn;
    // An answer without the counter leaves the count already held, including what Apply for
    // RecvAcademyEnd has added to it.
    academy.event_play_counter = user.event_play_counter.value_or(academy.event_play_counter);
    academy.last_play_tag_set = user.playing_tag_set_id;

    // Restores the outfit last worn for the tag set being played. Without one, each wear type from
    // hair to skin gets an entry of 0, so a lookup by type still finds a key.
    const auto recent = academy.playTagSetRecentWearDataDic.find(academy.last_play_tag_set);
    if (recent != academy.playTagSetRecentWearDataDic.end()) {
        academy.myWearDic = recent->second;
    } else {
        academy.myWearDic.clear();
        for (int type = kFirstType; type <= kLastType; ++type) {
            academy.myWearDic[static_cast<eWearType>(type)] = 0;
        }
    }

    SetAcademyOpponentData(answer.opponent_user_data);
    SetAcameyExamResult(answer.exam_result);
}

void DataManager::InitServerAcademyData(const boost::json::value& loaddata) {
    if (const auto info = answer::ReadMsg<RecvAcademyInfo>(loaddata, "InitServerAcademyData")) {
        Apply(*info);
    }
}

// Rebuilds the opponents from the answer. A missing list clears them and is logged, while an empty
// list clears them silently. Each element, even a null one, adds one opponent, so the count
// matches the answer.
void DataManager::SetAcademyOpponentData(const std::optional<RecvAcademyOpponents>& list) {
    ServerAcademyData& academy = serverAcademyData;
    academy.opponents.clear();
    if (!list) {
        engine::Log::Error(kTag, "opponent_user_data is empty");
        return;
    }
    for (const std::optional<RecvAcademyOpponent>& entry : *list) {
        ServerOpponentData opponent;
        // A nickname of "0" marks an empty place: it keeps only its nickname and diff.
        if (entry) {
            opponent.opponent_nickname = entry->nickname;
            opponent.diff = entry->diff.value_or(opponent.diff);
        }
        if (entry && opponent.opponent_nickname != "0") {
            opponent.opponent_point = entry->point;
            if (entry->collection_percentage) {
                opponent.opponent_collect_percent = CollectPercent(*entry->collection_percentage);
            }
            // Each filled place overwrites the shared tag set, so the last one in the answer's
            // order decides, before the sort below. The outfit and high score updates use this
            // value as their key.
            academy.tag_set_id = entry->playing_tag_set_id.value_or(entry->tag_set_id);
            opponent.opp_user_id = entry->user_id.value_or(entry->id);
            opponent.opponent_rank = entry->ranking;
            opponent.profile_country_code =
                entry->profile_country_code.value_or(opponent.profile_country_code);
            opponent.using_album = entry->using_album.value_or(opponent.using_album);
            opponent.using_entitle_id = entry->using_entitle_id.value_or(opponent.using_entitle_id);
            opponent.using_name_tag = entry->using_name_tag.value_or(opponent.using_name_tag);
            opponent.opponentWearDic = WholeLook(*entry);
        }
        academy.opponents.push_back(std::move(opponent));
    }
    // Orders by ascending diff. The stable sort keeps opponents of equal diff in the order the
    // answer gave them.
    std::stable_sort(academy.opponents.begin(), academy.opponents.end(),
                     [](const ServerOpponentData& a, const ServerOpponentData& b) {
                         return a.diff < b.diff;
                     });
}

// Reads the list with lenient converters and passes the outcome on as it is, so a read that yields
// no list ends in the clearing and logging of the other overload.
void DataManager::SetAcademyOpponentData(const boost::json::value* loaddata) {
    SetAcademyOpponentData(answer::Read<RecvAcademyOpponents>(loaddata, "SetAcademyOpponentData",
                                                              answer::LenientConverters()));
}

// Replaces the exam results and sets the finished flag from the length of the list. A missing list
// leaves the flag as it was, so after RecvAcademyInfo the user data's own value stands.
void DataManager::SetAcameyExamResult(const std::optional<std::vector<RecvExamResult>>& list) {
    ServerAcademyData& academy = serverAcademyData;
    academy.exam_result.clear();
    if (!list) {
        engine::Log::Error(kTag, "exam_result is empty");
        return;
    }
    // More than the four placement battles: the exam is over.
    if (list->size() > 4) {
        academy.exam_fin_yn = "Y";
        return;
    }
    academy.exam_fin_yn = "N";
    academy.exam_result.assign(list->begin(), list->end());
    std::stable_sort(academy.exam_result.begin(), academy.exam_result.end(),
                     [](const ServerExamResult& a, const ServerExamResult& b) { return a.id < b.id; });
}

void DataManager::SetAcameyExamResult(const boost::json::value* loaddata) {
    SetAcameyExamResult(answer::Read<std::vector<RecvExamResult>>(loaddata, "SetAcameyExamResult"));
}

template <>
void DataManager::Apply(const RecvAcademySeasonReward& answer) {
    serverAcademyData.can_reward = answer.reward_yn == "Y";
}

void DataManager::InitAcademySeasonReward(const boost::json::value& loaddata) {
    if (const auto reward =
            answer::ReadMsg<RecvAcademySeasonReward>(loaddata, "InitAcademySeasonReward")) {
        Apply(*reward);
    }
}

// Builds the record in a local and moves it in at the end, so nothing of the previous battle
// remains.
template <>
void DataManager::Apply(const RecvAcademyContest& answer) {
    RecvContestData contest;
    contest.result_point = answer.result_point;
    contest.honor_coin = answer.honor_coin;
    contest.coin = answer.coin;
    contest.event_reward = answer.event_reward;
    for (std::size_t side = 0; side < answer.user_total.size(); ++side) {
        const RecvContestSide& scores = answer.user_total[side];
        // Every side is stored, but only indexes 0 and 1 get their tag bonuses merged into one map
        // by numeric tag.
        contest.user_total.push_back(scores);
        // The tag bonuses of the two sides that play.
        if (side >= 2) {
            continue;
        }
        // This reference points into the vector's last element and holds only for this pass, as
        // the next push_back may move the elements.
        std::map<int, int>& bonuses = contest.user_total.back()._tag_add_score;
        for (const auto& tags : scores.tag_add_score) {
            for (const auto& [tag, bonus] : tags) {
                // A tag named twice keeps its last bonus.
                bonuses[Utils::IntConvert(std::string_view(tag))] = bonus;
            }
        }
    }
    serverAcademyContestData = std::move(contest);
}

void DataManager::InitAcademyContestData(const boost::json::value& loaddata) {
    if (const auto contest = answer::ReadMsg<RecvAcademyContest>(loaddata, "InitAcademyContestData")) {
        Apply(*contest);
    }
}

template <>
void DataManager::Apply(const RecvAcademyBattleStart& answer) {
    // The explicit type argument selects the contest version. Deduction would pick this same
    // specialization again and never end. It must run before the high score update, which reads
    // the score it stores.
    Apply<RecvAcademyContest>(answer);
    UpdateAcademyRecentWear();
    UpdateAcademyHighScoreWear();
    SetAcameyExamResult(answer.exam_result);
}

// Overwrites the points, coins and reward of the running contest and leaves user_total as the
// battle start stored it. A missing event reward resets the stored one to an empty RecvReward.
template <>
void DataManager::Apply(const RecvAcademyContestResult& answer) {
    RecvContestData& contest = serverAcademyContestData;
    contest.result_point = answer.result_point;
    contest.honor_coin = answer.honor_coin;
    contest.coin = answer.coin;
    contest.event_reward = answer.event_reward.value_or(RecvReward{});
}

void DataManager::InitAcademyContestResult(const boost::json::value& loaddata) {
    if (const auto result =
            answer::ReadMsg<RecvAcademyContestResult>(loaddata, "InitAcademyContestResult")) {
        Apply(*result);
    }
}

template <>
void DataManager::Apply(const RecvAcademyEnd& answer) {
    ServerAcademyData& academy = serverAcademyData;
    // The ranking arrives as text. A missing field keeps the current rank, and text that gives no
    // number sets 0, which is logged unless the text is empty.
    if (answer.result_ranking) {
        const std::string& text = *answer.result_ranking;
        const std::optional<int> ranking = answer::StrictNumber(text);
        if (!text.empty() && !ranking) {
            engine::Log::Error(kTag, "result_ranking is no integer : " + text);
        }
        academy.my_ranking = ranking.value_or(0);
    }
    Apply<RecvAcademyContestResult>(answer);
    // This can move tag_set_id on to the next opponents' tag set. The outfit just played has to be
    // filed before that, which the battle start does.
    SetAcademyOpponentData(answer.next_opp_data);
    SetAcameyExamResult(answer.exam_result);
    // Only an answer with an event reward counts as an event play. The mark is emitted when the
    // counter goes from 4 to 5 and again on each further rewarded play.
    if (answer.event_reward) {
        ++academy.event_play_counter;
        if (academy.event_play_counter >= 5) {
            DataManager::NewMarkEarned().Emit(eNewMark::StyleArenaEvent, 0);
        }
    }
}

// Files the outfit now worn as the latest for the current tag set, replacing an earlier one
// whatever its score.
void DataManager::UpdateAcademyRecentWear() {
    serverAcademyData.playTagSetRecentWearDataDic.insert_or_assign(serverAcademyData.tag_set_id,
                                                                   wearCurrentDic);
}

// Keeps the best score and the outfit that earned it in step, so both maps change together or not
// at all. The score is that of side 0, hence the check for an empty user_total.
void DataManager::UpdateAcademyHighScoreWear() {
    ServerAcademyData& academy = serverAcademyData;
    if (serverAcademyContestData.user_total.empty()) {
        engine::Log::Error(kTag, "UpdateAcademyHighScoreWear : the contest has no player scores");
        return;
    }
    const int score = serverAcademyContestData.user_total[0].user_final_total_score;
    const auto best = academy.playTagSetHighScoreDic.find(academy.tag_set_id);
    // Only a strictly higher score replaces the record: with a best of 900, another 900 keeps the
    // older outfit and 901 replaces it. A tag set without a record takes any score.
    if (best == academy.playTagSetHighScoreDic.end() || best->second < score) {
        academy.playTagSetHighScoreDic[academy.tag_set_id] = score;
        academy.playTagSetHighScoreWearDataDic.insert_or_assign(academy.tag_set_id,
                                                                wearCurrentDic);
    }
}

template <>
void DataManager::Apply(const std::vector<RecvAcademyWinningPoint>& seasons) {
    // Only the first season counts. An empty list leaves the crowns as they are, so input that is
    // no list changes nothing.
    if (!seasons.empty()) {
        serverAcademyData.winning_crown = seasons.front().winning_crown;
    }
}

void DataManager::InitAcademyWinningPoint(const boost::json::value& loaddata) {
    // Anything but a list holds no season.
    std::vector<RecvAcademyWinningPoint> seasons;
    engine::ReadRecord(loaddata, seasons);
    Apply(seasons);
}

bool DataManager::GetHasPlayedCurrentTopic() const {
    // The academy keeps no record of the topics played: every topic reads as new.
    return false;
}
