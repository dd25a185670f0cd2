// Diary and magazine requests.

#include <boost/json.hpp>

#include "core/TutorialGate.h"
#include "net/NetworkManager.h"
#include "net/requests/OutfitKeys.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"

using namespace requests;

namespace {

// eTutorialId Diary.
constexpr int kDiaryTutorial = 17;

// Used for the player's own diary and for another player's. The get_type and init_yn values set
// the two uses apart: "X" with "N" or "Y" for the own one, "O" with "N" for the other.
struct DiaryQuery {
    std::string session;
    std::string target_user_id;
    std::string get_type;
    int d_type = 0;
    int at = 0;
    std::string init_yn;
};
BOOST_DESCRIBE_STRUCT(DiaryQuery, (), (session, target_user_id, get_type, d_type, at, init_yn))

struct DiaryUserQuery {
    std::string session;
    std::string target_user_id;
    // Two neighbouring numbers filled by position: the page type comes first, then the index of
    // the last page held. Exchanging them compiles without complaint.
    int d_type = 0;
    int at = 0;
};
BOOST_DESCRIBE_STRUCT(DiaryUserQuery, (), (session, target_user_id, d_type, at))

struct DiarySearchQuery {
    std::string session;
    std::string search_type;
    int d_type = 0;
    int at = 0;
};
BOOST_DESCRIBE_STRUCT(DiarySearchQuery, (), (session, search_type, d_type, at))

struct DiaryUserSearchQuery {
    std::string session;
    std::string search_type;
    int d_type = 0;
    std::string target_nickname;
};
BOOST_DESCRIBE_STRUCT(DiaryUserSearchQuery, (), (session, search_type, d_type, target_nickname))

struct FollowQuery {
    std::string session;
    int mode = 0;
};
BOOST_DESCRIBE_STRUCT(FollowQuery, (), (session, mode))

struct FollowSetBody {
    std::string session;
    int f_mode = 0;
    // The target goes out as a 64-bit number here, while the diary queries carry a user id as
    // text.
    std::int64_t target_user_id = 0;
};
BOOST_DESCRIBE_STRUCT(FollowSetBody, (), (session, f_mode, target_user_id))

struct FollowCheckQuery {
    std::string session;
    std::string target_user_id;
};
BOOST_DESCRIBE_STRUCT(FollowCheckQuery, (), (session, target_user_id))

struct PageRemoveBody {
    std::string session;
    std::string page_id;
    // Text in this body but a number in PageLikeBody, so the two cannot stand in for each other.
    std::string d_type;
};
BOOST_DESCRIBE_STRUCT(PageRemoveBody, (), (session, page_id, d_type))

struct PageLikeBody {
    std::string session;
    std::string page_id;
    int d_type = 0;
};
BOOST_DESCRIBE_STRUCT(PageLikeBody, (), (session, page_id, d_type))

struct LikeRewardBody {
    std::string session;
    std::string user_reward_id;
    std::string r_type;
};
BOOST_DESCRIBE_STRUCT(LikeRewardBody, (), (session, user_reward_id, r_type))

struct MagazineUserQuery {
    std::string session;
    // One text holding the ids as put together by Joined, not an array.
    std::string target_user_id_list;
};
BOOST_DESCRIBE_STRUCT(MagazineUserQuery, (), (session, target_user_id_list))

struct PageRefQuery {
    std::string session;
    int ref_page = 0;
};
BOOST_DESCRIBE_STRUCT(PageRefQuery, (), (session, ref_page))

struct PermissionBody {
    std::string session;
    std::string style_load;
    std::string f_style_load;
};
BOOST_DESCRIBE_STRUCT(PermissionBody, (), (session, style_load, f_style_load))

struct FavoriteBody {
    std::string session;
    std::string f_user_id;
    std::string set_type;
};
BOOST_DESCRIBE_STRUCT(FavoriteBody, (), (session, f_user_id, set_type))

std::string SearchLetter(eDiarySearchType type) {
    // The letters are what the server is sent as search_type. The one for user, "S", is also
    // written out in RequestDiaryUserSearch, so a change has to be made in both places.
    switch (type) {
        case eDiarySearchType::popularity:
            return "P";
        case eDiarySearchType::newest:
            return "R";
        case eDiarySearchType::followings:
            return "D";
        case eDiarySearchType::followers:
            return "F";
        case eDiarySearchType::user:
            return "S";
    }
    // Reached when the value matches none of the enumerators, for instance a number cast to the
    // enum; the search then goes out with an empty type.
    return "";
}

// The page's looks: one object per look, its owner's user id, then every wear type from hair to
// skin in value order (0 for an empty slot).
boost::json::array StyleList(const DiaryPageDetailData& page, const std::string& ownId) {
    boost::json::array list;
    // The number of looks comes from wearDicList alone; user ids beyond that number are left out.
    for (size_t look = 0; look < page.wearDicList.size(); ++look) {
        boost::json::object entry;
        // With no owner ids at all, every look is the player's own. With some, ids are matched by
        // position: for three looks and the ids "5" and "8", the third look gets an empty id and
        // not the player's.
        entry["user_id"] = page.styleUserIdList.empty()
                               ? ownId
                               : (look < page.styleUserIdList.size() ? page.styleUserIdList[look]
                                                                      : std::string());
        // The wear keys are added to the same object, after user_id.
        AppendLookKeys(entry, page.wearDicList[look]);
        list.push_back(std::move(entry));
    }
    return list;
}

// The page's layout keys, each as decimal text.
void AddLayoutKeys(boost::json::object& body, const DiaryPageDetailData& page) {
    // Type 2 is sent as "2". Creating and editing a page both go through here, so a layout key
    // added here reaches both requests.
    body["d_type"] = std::to_string(page.type);
    body["frame_id"] = std::to_string(page.frameID);
    body["tag_1"] = std::to_string(page.tag_1);
    body["tag_2"] = std::to_string(page.tag_2);
    body["bg"] = std::to_string(page.bg);
    body["card"] = std::to_string(page.card);
    body["frame"] = std::to_string(page.frame);
}

// "set_style_list" always; "answer_list" and "style_object_list" only when not empty, the
// decorations without their own id and every number as decimal text.
void AddContentKeys(boost::json::object& body, const DiaryPageDetailData& page,
                    const std::string& ownId) {
    // Written even when the page has no looks, as an empty array, whereas the two lists below are
    // left out when empty.
    body["set_style_list"] = StyleList(page, ownId);
    if (!page.answerList.empty()) {
        boost::json::array answers;
        for (const std::string& text : page.answerList) {
            answers.emplace_back(text);
        }
        body["answer_list"] = std::move(answers);
    }
    if (!page.style_object_list.empty()) {
        body["style_object_list"] = DecorationList(page.style_object_list);
    }
}

// Reads through m_cMyInfo without testing it, so the player's data has to be in place before a
// diary request that uses the own id is made.
std::string OwnUserId() {
    return DataManager::Instance().m_cMyInfo->user_id;
}

}  // namespace

// The index comes before the page type in this signature, but the query takes the type first; the
// two are exchanged on the way.
void NetworkManager::RequestDiaryData(int lastPageIndex, int pageType, ParamCallBack callback) {
    const TutorialGate& tutorial = TutorialGate::Get();
    // Either condition is enough to count as started. The query says init_yn "Y" just when the
    // preceding tutorials are not cleared and the diary tutorial is not completed either.
    const bool started = tutorial.IsClearPrecedingTutorialBeforeJourney() ||
                         tutorial.IsCompleted(kDiaryTutorial);
    const DiaryQuery query{CurrentSession(), OwnUserId(), "X", pageType, lastPageIndex,
                           started ? "N" : "Y"};
    SendParam("/v1/diary" + Query(query), nullptr, Method::Get, RecvDiaryData(),
              std::move(callback));
}

// Serves both RequestDiaryData and RequestOtherDiaryData, so a change to what it hands on reaches
// the callers of both.
NetworkManager::ParamHandler NetworkManager::RecvDiaryData() {
    return Reply(PayloadJson);
}

// Takes the page type before the index, the other way round from RequestDiaryData and
// RequestOtherDiaryData. All of these are plain ints, so a mix-up at a call site goes unnoticed.
void NetworkManager::RequestDiaryUserData(const std::string& _targetID, int pageType,
                                          int lastPageIndex, ParamCallBack callback) {
    SendParam("/v1/diary/user" +
                  Query(DiaryUserQuery{CurrentSession(), _targetID, pageType, lastPageIndex}),
              nullptr, Method::Get, RecvDiaryUserData(), std::move(callback));
}

NetworkManager::ParamHandler NetworkManager::RecvDiaryUserData() {
    return Reply(PayloadJson);
}

// The type is sent as its letter from SearchLetter: newest becomes "R", followers "F".
void NetworkManager::RequestDiarySearch(eDiarySearchType searchType, int pageType,
                                        int lastPageNum, ParamCallBack callback) {
    SendParam(
        "/v1/diary/search" + Query(DiarySearchQuery{CurrentSession(), SearchLetter(searchType),
                                                    pageType, lastPageNum}),
        nullptr, Method::Get, RecvDiarySearch(), std::move(callback));
}

// Searches by nickname on the same path as RequestDiarySearch. It sends target_nickname in place
// of the index, so there is no position to continue from.
void NetworkManager::RequestDiaryUserSearch(int pageType, const std::string& nickName,
                                            ParamCallBack callback) {
    SendParam(
        "/v1/diary/search" + Query(DiaryUserSearchQuery{CurrentSession(), "S", pageType, nickName}),
        nullptr, Method::Get, RecvDiarySearch(), std::move(callback));
}

NetworkManager::ParamHandler NetworkManager::RecvDiarySearch() {
    return Reply(WholeText);
}

// Returns the very handler of RecvDiarySearch, so the answers of both searches are treated alike.
NetworkManager::ParamHandler NetworkManager::RecvDiaryUserSearch() {
    return RecvDiarySearch();
}

void NetworkManager::RequestDiaryFollowData(int mode, ParamCallBack callback) {
    SendParam("/v1/diary/follow" + Query(FollowQuery{CurrentSession(), mode}), nullptr, Method::Get,
              Reply(WholeText), std::move(callback));
}

void NetworkManager::RequestDiaryFollowSet(int f_mode, std::int64_t targetID,
                                           ParamCallBack callback) {
    SendParam("/v1/diary/follow", FollowSetBody{CurrentSession(), f_mode, targetID}, Method::Post,
              Reply([](const Answer& reply) {
                  // The result is taken from the request that was sent, not from the server's
                  // payload: f_mode 0 gives true and any other mode, such as 1, gives false. The
                  // f_mode key must therefore stay in FollowSetBody under this name.
                  return Utils::ToParameter(answer::Int(SentTree(reply.sent), "f_mode") == 0);
              }),
              std::move(callback));
}

void NetworkManager::RequestGetFollowCheck(const std::string& target_user_id,
                                           ParamCallBack callback) {
    SendParam("/v1/diary/follow/check" + Query(FollowCheckQuery{CurrentSession(), target_user_id}),
              nullptr, Method::Get, Reply([](const Answer& answer) {
                  // The qualifier before the colons is the namespace even though the parameter has
                  // the same name, because lookup there passes over variables.
                  const std::string follow = answer::ScalarTextOrEmpty(answer.Msg(), "follow_yn");
                  // Exactly "Y" means following; "N", a lower-case "y" or an empty text all give
                  // false.
                  return Utils::ToParameter(follow == "Y");
              }),
              std::move(callback));
}

void NetworkManager::RequestDiaryPageCreate(ParamCallBack callback, int ref_page) {
    // A reference that can be written through, not a copy: the page being edited is shared state
    // in DataManager.
    DiaryPageDetailData& page = DataManager::Instance().currentDiaryPageDetailData;
    // The default is put into the stored page as well as the body, so the page keeps topic "0"
    // after this request, whether or not the server accepts it.
    if (page.topicID.empty()) {
        page.topicID = "0";
    }
    boost::json::object body;
    body["session"] = CurrentSession();
    AddLayoutKeys(body, page);
    // Sent as a number, unlike the layout keys around it, which are text.
    body["ref_page"] = ref_page;
    body["topic_id"] = page.topicID;
    AddContentKeys(body, page, OwnUserId());
    // The body already holds its own copies of the page's values, so later edits to the page do
    // not alter what this call was given.
    SendParam("/v1/diary", body, Method::Post, Reply(WholeText), std::move(callback));
}

// Sends page_id to name the existing page, where creation sends ref_page and topic_id. An edit
// thus carries no topic, and a topic changed locally does not reach the server this way.
void NetworkManager::RequestDiaryPageEditing(NormalCallBack callback) {
    const DiaryPageDetailData& page = DataManager::Instance().currentDiaryPageDetailData;
    boost::json::object body;
    body["session"] = CurrentSession();
    body["page_id"] = std::to_string(page.pageID);
    AddLayoutKeys(body, page);
    AddContentKeys(body, page, OwnUserId());
    // Reading, creating, editing and removing share the path /v1/diary, and the method alone tells
    // them apart: Put here, Post for a new page.
    SendNormal("/v1/diary", body, Method::Put, Reply(), std::move(callback));
}

void NetworkManager::RequestDiaryPageRemove(int pageID, int d_Type, ParamCallBack callback) {
    SendParam("/v1/diary",
              PageRemoveBody{CurrentSession(), std::to_string(pageID), std::to_string(d_Type)},
              Method::Delete, Reply(Sent), std::move(callback));
}

void NetworkManager::RequestDiaryPageLike(int pageID, int d_type, ParamCallBack callback) {
    SendParam("/v1/diary/trend", PageLikeBody{CurrentSession(), std::to_string(pageID), d_type},
              Method::Post, Reply(Whole), std::move(callback));
}

// Both numbers are turned into text, so table 31 with reward type 2 goes out as "31" and "2".
void NetworkManager::RequestDiaryLikeReward(int tableID, int rewardType, ParamCallBack callback) {
    SendParam("/v1/diary/reward",
              LikeRewardBody{CurrentSession(), std::to_string(tableID), std::to_string(rewardType)},
              Method::Post, Reply(Whole), std::move(callback));
}

// From "5", "8" and "9" the ids "8" and "9" are asked about. The size test also keeps begin() + 1
// from stepping past the end of an empty list.
void NetworkManager::RequestGetMagazineUserInfo(const std::vector<std::string>& userIdList,
                                                ParamCallBack callback) {
    // The first look is the page owner's own: only the others are asked about.
    const std::vector<std::string> others =
        userIdList.size() > 1 ? std::vector<std::string>(userIdList.begin() + 1, userIdList.end())
                              : std::vector<std::string>();
    // With one id or none the request still goes out, with an empty list, so the caller gets its
    // answer in that case too.
    SendParam("/v1/diary/load_check" + Query(MagazineUserQuery{CurrentSession(), Joined(others)}),
              nullptr, Method::Get, Reply(Whole), std::move(callback));
}

void NetworkManager::RequestGetMagazinePageRef(int ref_page, ParamCallBack callback) {
    SendParam("/v1/diary/log" + Query(PageRefQuery{CurrentSession(), ref_page}), nullptr,
              Method::Get, Reply(Whole), std::move(callback));
}

// Takes no values from the caller: it sends the two permissions as they stand in the player's
// data. They have to be set there before the call, and a refusal does not put them back here.
void NetworkManager::RequestPostMagazinePermission(ParamCallBack callback) {
    const PlayerData& account = *DataManager::Instance().m_cMyInfo;
    SendParam("/v1/diary/set_load",
              PermissionBody{CurrentSession(), account.style_load_yn, account.friend_style_load_yn},
              Method::Post, Reply(Whole), std::move(callback));
}

void NetworkManager::RequestPostMagazineFavorite(const std::string& f_user_id,
                                                 const std::string& set_type,
                                                 ParamCallBack callback) {
    SendParam("/v1/diary/set_favorite", FavoriteBody{CurrentSession(), f_user_id, set_type},
              Method::Post, Reply(Whole), std::move(callback));
}

// The fixed "O" and "N" mark another player's diary, so the tutorial state plays no part. As in
// RequestDiaryData the index comes before the page type, and the query turns them round.
void NetworkManager::RequestOtherDiaryData(const std::string& _targetID, int lastPageIndex,
                                           int pageType, ParamCallBack callback) {
    const DiaryQuery query{CurrentSession(), _targetID, "O", pageType, lastPageIndex, "N"};
    SendParam("/v1/diary" + Query(query), nullptr, Method::Get, RecvDiaryData(),
              std::move(callback));
}
