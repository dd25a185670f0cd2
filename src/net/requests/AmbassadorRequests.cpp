// Brand ambassador requests.

#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "net/requests/OutfitKeys.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/DataManager.h"

using namespace requests;

namespace {

constexpr const char* kTag = "NetworkManager";

// The flag is an integer because RequestGetAmbassador sends the login state as 1 or 0, not as a
// JSON-style true or false.
struct AmbassadorQuery {
    std::string session;
    int is_login = 0;
};
BOOST_DESCRIBE_STRUCT(AmbassadorQuery, (), (session, is_login))

struct VoteBody {
    // RequestPostAmbassadorVote fills this by position, with the chosen user's id before the other
    // one. Both are strings, so reordering the members would compile and send the vote to the
    // wrong user.
    std::string session;
    std::string vote_to;
    std::string unselected;
};
BOOST_DESCRIBE_STRUCT(VoteBody, (), (session, vote_to, unselected))

struct VoteBuyBody {
    std::string session;
    int cnt = 0;
    int pay_type = 0;
};
BOOST_DESCRIBE_STRUCT(VoteBuyBody, (), (session, cnt, pay_type))

struct RewardQuery {
    std::string session;
    int r_type = 0;
    int user_reward_id = 0;
};
BOOST_DESCRIBE_STRUCT(RewardQuery, (), (session, r_type, user_reward_id))

struct FeedQuery {
    // The ids travel as one text, joined by RequestGetAmbassadorFeed before the query is made.
    std::string session;
    std::string rem_uid_list;
};
BOOST_DESCRIBE_STRUCT(FeedQuery, (), (session, rem_uid_list))

struct CelebrationBody {
    std::string session;
    int feed_id = 0;
};
BOOST_DESCRIBE_STRUCT(CelebrationBody, (), (session, feed_id))

struct MinigameBody {
    std::string session;
    std::string ans_type;
};
BOOST_DESCRIBE_STRUCT(MinigameBody, (), (session, ans_type))

// [record, the scores]: the vote's answer, with its points as the server sent them (the two score
// dictionaries, text keys to points, and the collected points), which the record's plain whole
// numbers cannot hold; the record is read without them.
std::optional<ParameterArray> VoteAnswer(const Answer& answer) {
    const boost::json::object* msg = answer.Msg().if_object();
    if (msg == nullptr) {
        return std::nullopt;
    }
    // The answer is const, so the score keys are cut from a copy and the original payload stays
    // complete.
    boost::json::object rest = *msg;
    boost::json::object scores;
    for (const char* key : {"selected_point", "unselected_point", "collected_point"}) {
        // A key the server left out is left out of `scores` too, with no default put in, so
        // whoever reads the scores must test for each key. For a payload with selected_point and
        // one other key, `scores` gets selected_point and `rest` keeps the other.
        if (const boost::json::value* value = msg->if_contains(key)) {
            scores[key] = *value;
            rest.erase(key);
        }
    }
    RecvAmbVoteAfterCharacterData record;
    // A record that cannot be read fails the whole answer; the scores already gathered are dropped
    // with it.
    if (!ReadGameRecord(boost::json::value(std::move(rest)), record)) {
        return std::nullopt;
    }
    // The order is a contract with the callback, which gets the record at index 0 and the scores
    // at index 1.
    return Utils::ToParameter(std::move(record), boost::json::value(std::move(scores)));
}

// [int]: the payload as an integer (a number or the text of one), 0 otherwise.
ParameterArray IntOf(const Answer& answer) {
    const std::optional<std::string> text = JsonScalarText(answer.Msg());
    return Utils::ToParameter(Utils::IntConvert(text ? Utils::OptionalText(*text) : std::nullopt));
}

}  // namespace

// Builds the body shared by the POST and PUT of a feed from the page held in DataManager, so
// currentDiaryPageDetailData must be filled in before either request is made. Only the last keys
// differ between the two.
boost::json::object NetworkManager::AmbassadorFeedBody(bool isPost) {
    const DiaryPageDetailData& page = DataManager::Instance().currentDiaryPageDetailData;
    boost::json::object body;
    body["session"] = CurrentSession();
    // Without decorations the key is missing from the body, not sent as an empty list.
    if (!page.style_object_list.empty()) {
        body["style_obj_list"] = DecorationList(page.style_object_list);
    }
    // The composed look is the page's second outfit.
    static const tsl::ordered_map<eWearType, int> kNoLook;
    // A page with fewer than two outfits is logged but does not stop the request.
    if (page.wearDicList.size() < 2) {
        engine::Log::Error(kTag, "the feed page has no look : every slot is sent empty");
    }
    // Index 1 is read only when there are at least two outfits; with none or one, `look` refers to
    // the empty static map.
    const tsl::ordered_map<eWearType, int>& look =
        page.wearDicList.size() >= 2 ? page.wearDicList[1] : kNoLook;
    boost::json::object style;
    AppendLookKeys(style, look);
    style["bg"] = page.bg;
    style["frame"] = page.frame;
    // The look is wrapped in an array of one object. `style` is moved from here, so any further
    // key must be added to it before this line.
    body["style_list"] = boost::json::array{std::move(style)};
    // A new feed is sent with its brand; an existing one is identified by its day and id instead.
    if (isPost) {
        body["brand_id"] = page.brand_id;
    } else {
        body["feed_day"] = page.feed_day;
        body["feed_id"] = page.feed_id;
    }
    return body;
}

void NetworkManager::RequestGetAmbassador(bool is_login, ParamCallBack _callback) {
    // The mission update that comes before the record is stored joins here with the mission hub
    // (AchievementEventManager::MissionUpdate).
    SendParam("/v1/amb" + Query(AmbassadorQuery{CurrentSession(), is_login ? 1 : 0}), nullptr,
              Method::Get, Reply([](const Answer& answer) {
                  // The record is stored in DataManager and the callback gets an empty array, so
                  // it must read ambassadorGetData and not its parameters. The handler stores the
                  // record before it returns that array. If the payload cannot be read, the
                  // earlier record stays in place and the array is just as empty.
                  if (auto record = ReadPayload<RecvAmbassadorGetData>(answer)) {
                      DataManager::Instance().ambassadorGetData = std::move(*record);
                  }
                  return ParameterArray{};
              }),
              std::move(_callback));
}

void NetworkManager::RequestPostAmbassadorFeed(ParamCallBack _callback) {
    SendParam("/v1/amb/feed", AmbassadorFeedBody(true), Method::Post,
              Reply(Record<RecvAmbAchieveData>), std::move(_callback));
}

// Uses the same path as the POST but expects a different answer: one integer instead of a record.
// Through IntOf, a payload that is not a number reaches the callback as 0 and does not fail the
// request.
void NetworkManager::RequestPutAmbassadorFeed(ParamCallBack _callback) {
    SendParam("/v1/amb/feed", AmbassadorFeedBody(false), Method::Put, Reply(IntOf),
              std::move(_callback));
}

void NetworkManager::RequestPostAmbassadorVote(const std::string& user_id,
                                               const std::string& otherUserId,
                                               ParamCallBack _callback) {
    SendParam("/v1/amb/vote", VoteBody{CurrentSession(), user_id, otherUserId}, Method::Post,
              Reply(VoteAnswer), std::move(_callback));
}

void NetworkManager::RequestPostAmbassadorVoteBuy(int count, int pay_type,
                                                  ParamCallBack _callback) {
    // The mission update after the caller's callback joins here with the mission hub.
    SendParam("/v1/amb/vote/buy", VoteBuyBody{CurrentSession(), count, pay_type}, Method::Post,
              RecvPostAmbassadorVoteBuy(), std::move(_callback));
}

NetworkManager::ParamHandler NetworkManager::RecvPostAmbassadorVoteBuy() {
    return Reply(Payload);
}

// Names the lists that the answer has to hold in order to count as a catalogue. A list renamed on
// the server must be renamed here as well as in the record.
void NetworkManager::RequestGetAmbassadorCatalogue(ParamCallBack _callback) {
    SendParam("/v1/amb/catalogue" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(RecordHolding<RecvAmbVoteCharacterData>(
                  {.lists = {"model_cloth_detail", "model_cloth_obj_detail", "model_list"}})),
              std::move(_callback));
}

// Both numbers are integers placed by position in RewardQuery, so keep r_type ahead of
// user_reward_id. The answer is handed on whole, without being read into a record here.
void NetworkManager::RequestGetAmbassadorReward(int r_type, int user_reward_id,
                                                ParamCallBack _callback) {
    SendParam("/v1/amb/reward" + Query(RewardQuery{CurrentSession(), r_type, user_reward_id}),
              nullptr, Method::Get, Reply(Whole), std::move(_callback));
}

void NetworkManager::RequestGetAmbassadorRank(ParamCallBack _callback) {
    SendParam("/v1/amb/ranking" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(Record<RecvAmbRankData>), std::move(_callback));
}

void NetworkManager::RequestGetAmbassadorFeed(const std::vector<std::string>& idList,
                                              ParamCallBack _callback) {
    // Encoded like every query value: ids and their commas read unchanged, while an id that is
    // not one cannot add keys to the query.
    SendParam("/v1/amb/feed" + Query(FeedQuery{CurrentSession(), Joined(idList)}), nullptr, Method::Get,
              Reply(RecordHolding<RecvAmbOtherUserFeedData>(
                  {.lists = {"feed_cloth_data", "feed_cloth_object_data", "user_feed_data",
                             "user_set_data", "user_data"}})),
              std::move(_callback));
}

void NetworkManager::RequestGetAmbassadorMyFeed(ParamCallBack _callback) {
    SendParam("/v1/amb/feed/my" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(Record<RecvAmbMyFeedData>), std::move(_callback));
}

void NetworkManager::RequestGetAmbassadorHallOfValhalla(ParamCallBack _callback) {
    SendParam("/v1/amb/celeb" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(Record<RecvAmbCelebData>), std::move(_callback));
}

// Posts to the path that RequestGetAmbassadorHallOfValhalla reads with Get. The answer is read
// into the same record type as the minigame's, so a change to RecvAmbCeleMiniReward affects both
// requests.
void NetworkManager::RequestPostAmbassadorCelebration(int feed_id, ParamCallBack _callback) {
    SendParam("/v1/amb/celeb", CelebrationBody{CurrentSession(), feed_id}, Method::Post,
              Reply(Record<RecvAmbCeleMiniReward>), std::move(_callback));
}

// ans_type is sent exactly as the caller gives it, with no check of its value here.
void NetworkManager::RequestPostAmbassadorMinigame(const std::string& ans_type,
                                                   ParamCallBack _callback) {
    SendParam("/v1/amb/mini", MinigameBody{CurrentSession(), ans_type}, Method::Post,
              Reply(Record<RecvAmbCeleMiniReward>), std::move(_callback));
}
