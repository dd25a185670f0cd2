// The fashion academy: the week's state, the opponents, the exam results, the outfits per tag set
// and the contest record of the battle being played.

#include <algorithm>
#include <cmath>

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>

#include "core/TimeManager.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "player/AnswerReading.h"

namespace {

constexpr const char* kTag = "DataManager";
constexpr int kFirstType = static_cast<int>(eWearType::hair);
constexpr int kLastType = static_cast<int>(eWearType::skin);

using answer::Find;
using answer::ObjectOf;
using answer::StrictInt;
using answer::StrictIntOr0;
using answer::Text;
using answer::TolerantInt;

const char* TypeName(int type) {
    return boost::describe::enum_to_string(static_cast<eWearType>(type), nullptr);
}

// The wear types the element names, strictly read; the others are absent.
AcademyOutfit PresentOutfit(const boost::json::object& element) {
    AcademyOutfit outfit;
    for (int type = kFirstType; type <= kLastType; ++type) {
        if (const boost::json::value* value = element.if_contains(TypeName(type))) {
            outfit[static_cast<eWearType>(type)] = StrictInt(value).value_or(0);
        }
    }
    return outfit;
}

// Every wear type, tolerantly read, 0 where absent.
AcademyOutfit WholeOutfit(const boost::json::object& element) {
    AcademyOutfit outfit;
    for (int type = kFirstType; type <= kLastType; ++type) {
        const boost::json::value* value = element.if_contains(TypeName(type));
        outfit[static_cast<eWearType>(type)] = value != nullptr ? TolerantInt(*value) : 0;
    }
    return outfit;
}

const boost::json::array* ArrayAt(const boost::json::object* object, std::string_view key) {
    const boost::json::value* value = Find(object, key);
    return value != nullptr ? value->if_array() : nullptr;
}

// Single precision, then to the nearest whole number with halves to the even neighbour.
int CollectPercent(const boost::json::value& value) {
    const float percent = static_cast<float>(Utils::DoubleConvert(JsonScalarText(value)));
    return static_cast<int>(std::nearbyint(percent));
}

}  // namespace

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

void DataManager::InitServerAcademyData(const boost::json::value& loaddata) {
    const boost::json::object* msg = answer::MsgOf(loaddata);
    ServerAcademyData& academy = serverAcademyData;

    academy.playTagSetRecentWearDataDic.clear();
    if (const boost::json::array* recent = ArrayAt(msg, "user_fashion_academy_recent_play_data")) {
        for (const boost::json::value& element : *recent) {
            const boost::json::object* play = element.if_object();
            if (play == nullptr) {
                continue;
            }
            const int tagSet = StrictIntOr0(play, "tag_set_id");
            academy.playTagSetRecentWearDataDic.insert_or_assign(tagSet, PresentOutfit(*play));
        }
    }

    academy.playTagSetHighScoreWearDataDic.clear();
    academy.playTagSetHighScoreDic.clear();
    if (const boost::json::array* best = ArrayAt(msg, "user_fashion_academy_play_data")) {
        for (const boost::json::value& element : *best) {
            const boost::json::object* play = element.if_object();
            if (play == nullptr) {
                continue;
            }
            const int tagSet = StrictIntOr0(play, "tag_set_id");
            // The first element of a tag set is its best.
            if (academy.playTagSetHighScoreDic.contains(tagSet)) {
                continue;
            }
            academy.playTagSetHighScoreWearDataDic.insert_or_assign(tagSet, PresentOutfit(*play));
            academy.playTagSetHighScoreDic[tagSet] = StrictIntOr0(play, "score");
        }
    }

    const FashionAcademySeasonDateData week = GetFashionAcademyState();
    academy.start_date = week.startTime;
    academy.end_date = week.endTime;

    const boost::json::object* season = ObjectOf(Find(msg, "season_date"));
    academy.max_recharge_cnt = StrictIntOr0(season, "max_recharge_cnt");
    academy.recharge_cost = StrictIntOr0(season, "recharge_cost");
    academy.max_play_cnt = StrictIntOr0(season, "max_play_cnt");

    const boost::json::object* user = ObjectOf(Find(msg, "user_fashion_academy_data"));
    academy.daily_play_cnt = StrictIntOr0(user, "daily_play_cnt");
    academy.my_point = StrictIntOr0(user, "point");
    academy.my_ranking = StrictIntOr0(user, "ranking");
    academy.winning_crown = StrictIntOr0(user, "winning_crown");
    academy.season_play_cnt = StrictIntOr0(user, "season_play_cnt");
    academy.play_recharge_cnt = StrictIntOr0(user, "play_recharge_cnt");
    academy.init_tier_reward_step = StrictIntOr0(user, "init_tier_reward_step");
    academy.can_reward = Text(user, "reward_yn") == "Y";
    academy.exam_fin_yn = Text(user, "exam_fin_yn");
    if (Find(user, "event_play_counter") != nullptr) {
        academy.event_play_counter = StrictIntOr0(user, "event_play_counter");
    }
    academy.last_play_tag_set =
        Find(user, "playing_tag_set_id") != nullptr ? StrictIntOr0(user, "playing_tag_set_id") : 0;

    const auto recent = academy.playTagSetRecentWearDataDic.find(academy.last_play_tag_set);
    if (recent != academy.playTagSetRecentWearDataDic.end()) {
        academy.myWearDic = recent->second;
    } else {
        academy.myWearDic.clear();
        for (int type = kFirstType; type <= kLastType; ++type) {
            academy.myWearDic[static_cast<eWearType>(type)] = 0;
        }
    }

    SetAcademyOpponentData(Find(msg, "opponent_user_data"));
    SetAcameyExamResult(Find(msg, "exam_result"));
}

void DataManager::SetAcademyOpponentData(const boost::json::value* loaddata) {
    ServerAcademyData& academy = serverAcademyData;
    academy.opponents.clear();
    const boost::json::array* list = loaddata != nullptr ? loaddata->if_array() : nullptr;
    if (list == nullptr) {
        engine::Log::Error(kTag, "opponent_user_data is empty");
        return;
    }
    for (const boost::json::value& element : *list) {
        const boost::json::object* entry = element.if_object();
        ServerOpponentData opponent;
        opponent.opponent_nickname = Text(entry, "nickname");
        if (Find(entry, "diff") != nullptr) {
            opponent.diff = StrictIntOr0(entry, "diff");
        }
        // A nickname of "0" marks an empty place: it keeps only its nickname and diff.
        if (entry != nullptr && opponent.opponent_nickname != "0") {
            opponent.opponent_point = TolerantInt(entry, "point");
            if (const boost::json::value* percent = Find(entry, "collection_percentage")) {
                opponent.opponent_collect_percent = CollectPercent(*percent);
            }
            academy.tag_set_id = Find(entry, "playing_tag_set_id") != nullptr
                                     ? TolerantInt(entry, "playing_tag_set_id")
                                     : TolerantInt(entry, "tag_set_id");
            opponent.opp_user_id =
                Find(entry, "user_id") != nullptr ? Text(entry, "user_id") : Text(entry, "id");
            opponent.opponent_rank =
                Find(entry, "ranking") != nullptr ? TolerantInt(entry, "ranking") : 0;
            if (Find(entry, "profile_country_code") != nullptr) {
                opponent.profile_country_code = Text(entry, "profile_country_code");
            }
            if (Find(entry, "using_album") != nullptr) {
                opponent.using_album = StrictIntOr0(entry, "using_album");
            }
            if (Find(entry, "using_entitle_id") != nullptr) {
                opponent.using_entitle_id = StrictIntOr0(entry, "using_entitle_id");
            }
            if (Find(entry, "using_name_tag") != nullptr) {
                opponent.using_name_tag = StrictIntOr0(entry, "using_name_tag");
            }
            opponent.opponentWearDic = WholeOutfit(*entry);
        }
        academy.opponents.push_back(std::move(opponent));
    }
    std::stable_sort(academy.opponents.begin(), academy.opponents.end(),
                     [](const ServerOpponentData& a, const ServerOpponentData& b) {
                         return a.diff < b.diff;
                     });
}

void DataManager::SetAcameyExamResult(const boost::json::value* loaddata) {
    ServerAcademyData& academy = serverAcademyData;
    academy.exam_result.clear();
    const boost::json::array* list = loaddata != nullptr ? loaddata->if_array() : nullptr;
    if (list == nullptr) {
        engine::Log::Error(kTag, "exam_result is empty");
        return;
    }
    // More than the four placement battles: the exam is over.
    if (list->size() > 4) {
        academy.exam_fin_yn = "Y";
        return;
    }
    academy.exam_fin_yn = "N";
    for (const boost::json::value& element : *list) {
        const boost::json::object* entry = element.if_object();
        academy.exam_result.push_back(
            ServerExamResult{TolerantInt(entry, "id"), TolerantInt(entry, "r_value")});
    }
    std::stable_sort(academy.exam_result.begin(), academy.exam_result.end(),
                     [](const ServerExamResult& a, const ServerExamResult& b) { return a.id < b.id; });
}

void DataManager::InitAcademySeasonReward(const boost::json::value& loaddata) {
    serverAcademyData.can_reward = Text(answer::MsgOf(loaddata), "reward_yn") == "Y";
}

void DataManager::InitAcademyContestData(const boost::json::value& loaddata) {
    const boost::json::object* msg = answer::MsgOf(loaddata);
    RecvContestData contest;
    if (msg != nullptr) {
        ReadGameRecord(*msg, contest);
    }
    const boost::json::array* sides = ArrayAt(msg, "user_total");
    for (size_t side = 0; side < 2 && sides != nullptr && side < sides->size() &&
                          side < contest.user_total.size();
         ++side) {
        const boost::json::array* bonuses = ArrayAt((*sides)[side].if_object(), "tag_add_score");
        if (bonuses == nullptr) {
            continue;
        }
        std::map<int, int>& scores = contest.user_total[side]._tag_add_score;
        for (const boost::json::value& object : *bonuses) {
            const boost::json::object* bonus = object.if_object();
            if (bonus == nullptr) {
                continue;
            }
            for (const auto& property : *bonus) {
                // A tag named twice keeps its last bonus.
                scores[Utils::IntConvert(std::string_view(property.key()))] =
                    TolerantInt(property.value());
            }
        }
    }
    serverAcademyContestData = std::move(contest);
}

void DataManager::InitAcademyContestResult(const boost::json::value& loaddata) {
    const boost::json::object* msg = answer::MsgOf(loaddata);
    RecvContestData& contest = serverAcademyContestData;
    contest.result_point = TolerantInt(msg, "result_point");
    contest.honor_coin = TolerantInt(msg, "honor_coin");
    contest.coin = TolerantInt(msg, "coin");
    contest.event_reward = RecvReward{};
    if (const boost::json::value* reward = Find(msg, "event_reward")) {
        ReadGameRecord(*reward, contest.event_reward);
    }
}

void DataManager::UpdateAcademyRecentWear() {
    serverAcademyData.playTagSetRecentWearDataDic.insert_or_assign(serverAcademyData.tag_set_id,
                                                                   wearCurrentDic);
}

void DataManager::UpdateAcademyHighScoreWear() {
    ServerAcademyData& academy = serverAcademyData;
    if (serverAcademyContestData.user_total.empty()) {
        engine::Log::Error(kTag, "UpdateAcademyHighScoreWear : the contest has no player scores");
        return;
    }
    const int score = serverAcademyContestData.user_total[0].user_final_total_score;
    const auto best = academy.playTagSetHighScoreDic.find(academy.tag_set_id);
    if (best == academy.playTagSetHighScoreDic.end() || best->second < score) {
        academy.playTagSetHighScoreDic[academy.tag_set_id] = score;
        academy.playTagSetHighScoreWearDataDic.insert_or_assign(academy.tag_set_id,
                                                                wearCurrentDic);
    }
}

void DataManager::InitAcademyWinningPoint(const boost::json::value& loaddata) {
    const boost::json::array* list = loaddata.if_array();
    if (list == nullptr || list->empty()) {
        return;
    }
    serverAcademyData.winning_crown = StrictIntOr0(list->front().if_object(), "winning_crown");
}

bool DataManager::GetHasPlayedCurrentTopic() const {
    // The academy keeps no record of the topics played: every topic reads as new.
    return false;
}
