// The diary state of DataManager.

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>

#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

using Page = DiaryPageDetailData;
using Pages = std::vector<DiaryPageDetailData>;

// A step of a diary page that stores no answer.
constexpr int kStylingStep = 2;

const boost::json::array* ArrayAt(const boost::json::value& tree, std::string_view key) {
    return answer::Array(answer::Key(tree, key));
}

Page* FirstPage(Pages& pages, int pageId) {
    for (Page& page : pages) {
        if (page.pageID == pageId) {
            return &page;
        }
    }
    return nullptr;
}

void SetAnswer(std::vector<std::string>& answers, int question, const std::string& text) {
    if (question < 1) {
        return;
    }
    if (answers.size() < static_cast<size_t>(question)) {
        answers.resize(question);
    }
    answers[question - 1] = text;
}

// The wear types from hair to skin that are keys of the element, each with its wear id.
tsl::ordered_map<eWearType, int> LookOf(const boost::json::value& element) {
    tsl::ordered_map<eWearType, int> look;
    for (int type = static_cast<int>(eWearType::hair); type <= static_cast<int>(eWearType::skin);
         ++type) {
        const char* name = boost::describe::enum_to_string(static_cast<eWearType>(type), "");
        if (answer::Key(element, name) != nullptr) {
            look[static_cast<eWearType>(type)] = answer::Int(element, name);
        }
    }
    return look;
}

void ApplyAnswers(Pages& pages, const boost::json::array& answers) {
    for (const boost::json::value& element : answers) {
        if (Page* page = FirstPage(pages, answer::Int(element, "page_id"))) {
            SetAnswer(page->answerList, answer::Int(element, "question_id"),
                      answer::Text(element, "answer"));
        }
    }
}

void ApplyLooks(Pages& pages, const boost::json::array& looks) {
    for (const boost::json::value& element : looks) {
        if (Page* page = FirstPage(pages, answer::Int(element, "page_id"))) {
            page->styleUserIdList.push_back(answer::Text(element, "user_id"));
            page->wearDicList.push_back(LookOf(element));
        }
    }
}

// The decorations grouped by page id, in array order.
std::map<int, std::vector<MagazineObjectData>> DecorationsOf(const boost::json::array& objects) {
    std::map<int, std::vector<MagazineObjectData>> groups;
    for (const boost::json::value& element : objects) {
        MagazineObjectData object;
        ReadGameRecord(element, object);
        groups[object.page_id].push_back(object);
    }
    return groups;
}

void ApplyDecorations(Pages& pages, const boost::json::array& objects) {
    const auto groups = DecorationsOf(objects);
    for (Page& page : pages) {
        if (const auto group = groups.find(page.pageID); group != groups.end()) {
            page.style_object_list = group->second;
        }
    }
}

void ApplyLikeCounts(Pages& pages, const boost::json::array& counts) {
    std::map<int, int> likes;
    for (const boost::json::value& element : counts) {
        likes[answer::Int(element, "page_id")] = answer::Int(element, "page_favorite_cnt");
    }
    for (Page& page : pages) {
        if (const auto like = likes.find(page.pageID); like != likes.end()) {
            page.pageLikeCount = like->second;
        }
    }
}

void ApplyLiked(Pages& pages, const boost::json::array& favorites) {
    for (const boost::json::value& element : favorites) {
        if (Page* page = FirstPage(pages, answer::Int(element, "page_id"))) {
            page->isLiked = true;
        }
    }
}

// A page of a diary answer: its own keys; the owner is filled by the caller.
Page PageOf(const boost::json::value& element) {
    Page page;
    page.pageID = answer::Int(element, "id");
    page.type = answer::Int(element, "page_type");
    page.frameID = answer::Int(element, "page_frame_id");
    if (answer::Key(element, "topic_id") != nullptr) {
        page.topicID = answer::Text(element, "topic_id");
    }
    page.bg = answer::Int(element, "bg");
    page.tag_1 = answer::Int(element, "tag_1");
    page.tag_2 = answer::Int(element, "tag_2");
    page.card = answer::Int(element, "card");
    page.frame = answer::Int(element, "frame");
    page.createDate = DateTime::ParseTolerant(answer::Text(element, "created_date"));
    return page;
}

struct Owner {
    std::string nickName;
    int level = 0;
    std::string profile_country_code;
};

void SetOwner(Page& page, std::int64_t userId, const Owner& owner) {
    page.userID = userId;
    page.nickName = owner.nickName;
    page.level = owner.level;
    page.profile_country_code = owner.profile_country_code;
}

// The like rewards of a reward array; none when it is missing.
void ReplaceDiaryRewards(std::vector<ServerDiaryRewardData>& diaryRewardDataList,
                         const boost::json::array* rewards) {
    diaryRewardDataList.clear();
    if (rewards == nullptr) {
        return;
    }
    for (const boost::json::value& element : *rewards) {
        ServerDiaryRewardData reward;
        reward.id = answer::Int64(element, "id");
        reward.f_id = answer::Int(element, "f_id");
        reward.favorite_reward_id = answer::Int(element, "favorite_reward_id");
        reward.isAcceptedReward = answer::Text(element, "reward_take_yn") == "Y";
        reward.isReceivedReward = answer::Text(element, "reward_yn") == "Y";
        diaryRewardDataList.push_back(reward);
    }
}

}  // namespace

// The owner of the pages of a diary: the player for the own diary; for another player's, a feed
// user, else (a replace) the payload's "target_nickname", else (an append) a follower of that
// id, else nothing known.
static Owner DiaryOwner(const DataManager& data, const boost::json::value& payload,
                        std::int64_t userId, bool isOtherUser, bool isReplace) {
    Owner owner;
    if (!isOtherUser) {
        owner.nickName = data.m_cMyInfo->nickname;
        owner.level = data.m_cMyInfo->level;
        owner.profile_country_code = data.m_cMyInfo->profile_country_code;
        return owner;
    }
    if (const auto user = data.diarySearchUserDataDic.find(userId);
        user != data.diarySearchUserDataDic.end()) {
        return Owner{user->second.nickname, user->second.level, user->second.profile_country_code};
    }
    if (isReplace) {
        const boost::json::array* list =
            answer::Array(answer::Key(answer::Key(payload, "target_nickname"), "user_data_list"));
        if (list != nullptr && !list->empty()) {
            const boost::json::value& first = list->front();
            return Owner{answer::Text(first, "nickname"), answer::Int(first, "level"),
                         answer::Text(first, "profile_country_code")};
        }
        return owner;
    }
    for (const DiaryUserSearchData& follower : data.diaryMyFollowerUserList) {
        if (follower.user_id == userId) {
            return Owner{follower.nickname, follower.level, follower.profile_country_code};
        }
    }
    return owner;
}

static void AppendDiaryPages(const DataManager& data, const boost::json::value& payload,
                             ServerUserDiaryData& diary, bool isOtherUser, bool isReplace) {
    const boost::json::array* pages = ArrayAt(payload, "user_diary_page_data");
    if (pages == nullptr) {
        return;
    }
    const Owner owner = DiaryOwner(data, payload, diary.userID, isOtherUser, isReplace);
    for (const boost::json::value& element : *pages) {
        Page page = PageOf(element);
        SetOwner(page, diary.userID, owner);
        diary.diaryDetailDataList.push_back(std::move(page));
    }
}

void DataManager::InitServerDiaryData(const boost::json::value& jsonData, bool isOtherUser) {
    ServerUserDiaryData diary;
    diary.userFollowerCount = answer::Int(jsonData, "user_follower_cnt");
    diary.userFollowingCount = answer::Int(jsonData, "user_following_cnt");
    diary.isFollow = answer::Text(jsonData, "following_check") == "Y";
    if (const boost::json::value* counts = answer::Key(jsonData, "user_diary_cnt")) {
        diary.createCount = answer::Int(*counts, "count_1");
    } else if (!isOtherUser) {
        diary.createCount = serverUserDiaryData.createCount;
    }
    if (const boost::json::value* own = answer::Key(jsonData, "user_diary_data")) {
        const boost::json::value& record =
            own->is_array() && !own->get_array().empty() ? own->get_array().front() : *own;
        diary.styleFavoriteCount = answer::Int(record, "style_favorite_cnt");
        diary.pageFavoriteCount = answer::Int(record, "page_favorite_cnt");
        diary.pageTrendCount = answer::Int(record, "page_trend_cnt");
        diary.styleTrendCount = answer::Int(record, "style_trend_cnt");
        diary.followCount = answer::Int(record, "follow_cnt");
        diary.userID = answer::Int64(record, "user_id");
    }
    AppendDiaryPages(*this, jsonData, diary, isOtherUser, true);
    Pages& pages = diary.diaryDetailDataList;
    if (const boost::json::array* answers = ArrayAt(jsonData, "user_diary_answer_data")) {
        ApplyAnswers(pages, *answers);
    }
    if (const boost::json::array* looks = ArrayAt(jsonData, "user_diary_stlye_data")) {
        ApplyLooks(pages, *looks);
    }
    if (const boost::json::array* likes = ArrayAt(jsonData, "page_favorite_cnt_list")) {
        ApplyLikeCounts(pages, *likes);
    }
    if (const boost::json::array* objects = ArrayAt(jsonData, "user_diary_style_obj_data")) {
        ApplyDecorations(pages, *objects);
    }
    if (!isOtherUser) {
        serverUserDiaryData = std::move(diary);
        return;
    }
    serverOtherDiaryData = std::move(diary);
    if (const boost::json::array* favorites = ArrayAt(jsonData, "favorite_page")) {
        ApplyLiked(serverOtherDiaryData.diaryDetailDataList, *favorites);
    }
}

void DataManager::UpdateDiaryUserPageData(const boost::json::value& jsonData, bool isOtherUser) {
    ServerUserDiaryData& diary = isOtherUser ? serverOtherDiaryData : serverUserDiaryData;
    AppendDiaryPages(*this, jsonData, diary, isOtherUser, false);
    Pages& pages = diary.diaryDetailDataList;
    if (const boost::json::array* answers = ArrayAt(jsonData, "user_diary_answer_data")) {
        ApplyAnswers(pages, *answers);
    }
    if (const boost::json::array* looks = ArrayAt(jsonData, "user_diary_stlye_data")) {
        ApplyLooks(pages, *looks);
    }
    if (const boost::json::array* objects = ArrayAt(jsonData, "user_diary_style_obj_data")) {
        ApplyDecorations(pages, *objects);
    }
    if (isOtherUser) {
        if (const boost::json::array* favorites = ArrayAt(jsonData, "favorite_page")) {
            ApplyLiked(pages, *favorites);
        }
    }
    if (const boost::json::array* likes = ArrayAt(jsonData, "page_favorite_cnt_list")) {
        ApplyLikeCounts(pages, *likes);
    }
}

void DataManager::SetDiaryAnswer(int indexNum, const std::string& answer) {
    Page& page = currentDiaryPageDetailData;
    int position = indexNum;
    const TableManager& tables = TableManager::Instance();
    if (const auto layout = tables.diaryPageLayoutDic.find(page.frameID);
        layout != tables.diaryPageLayoutDic.end()) {
        const std::vector<int>& steps = layout->second.pageDataIDList;
        for (int step = 0; step < indexNum && step < static_cast<int>(steps.size()); ++step) {
            const auto data = tables.diaryPageDataDic.find(steps[step]);
            if (data != tables.diaryPageDataDic.end() && data->second.page_type == kStylingStep) {
                --position;
            }
        }
    }
    SetAnswer(page.answerList, position, answer);
}

void DataManager::SetDiaryAnswer(int indexNum, int answer) {
    SetDiaryAnswer(indexNum, std::to_string(answer));
}

void DataManager::InitDiarySearchUserData(const boost::json::value& loadData, bool isUpdateData) {
    if (!isUpdateData) {
        diarySearchUserDataDic.clear();
    }
    const boost::json::array* users = ArrayAt(loadData, "user_detail");
    if (users == nullptr) {
        return;
    }
    for (const boost::json::value& element : *users) {
        const std::int64_t userId = answer::Int64(element, "user_id");
        if (diarySearchUserDataDic.contains(userId)) {
            continue;
        }
        DiaryUserSearchData user;
        user.user_id = userId;
        user.nickname = answer::Text(element, "nickname");
        user.level = answer::Int(element, "level");
        if (answer::Key(element, "profile_country_code") != nullptr) {
            user.profile_country_code = answer::Text(element, "profile_country_code");
        }
        diarySearchUserDataDic.emplace(userId, std::move(user));
    }
}

void DataManager::InitDiaryPageDataList(const boost::json::value& loadData, bool isUpdate) {
    if (!isUpdate) {
        diaryPageDetailDataList.clear();
    }
    if (const boost::json::array* pages = ArrayAt(loadData, "page_detail")) {
        for (const boost::json::value& element : *pages) {
            Page page = PageOf(element);
            page.topicID.clear();
            page.userID = answer::Int64(element, "user_id");
            if (const auto user = diarySearchUserDataDic.find(page.userID);
                user != diarySearchUserDataDic.end()) {
                page.nickName = user->second.nickname;
                page.level = user->second.level;
                page.profile_country_code = user->second.profile_country_code;
            }
            diaryPageDetailDataList.push_back(std::move(page));
        }
    }
    SetDiaryPageAnswerWearData(loadData);
    SetDiaryPageLikeYN(loadData);
}

void DataManager::SetDiaryPageAnswerWearData(const boost::json::value& loadData) {
    std::map<int, std::vector<MagazineObjectData>> decorations;
    if (const boost::json::array* objects = ArrayAt(loadData, "style_object_data")) {
        decorations = DecorationsOf(*objects);
    }
    struct Collected {
        std::vector<std::string> userIds;
        std::vector<tsl::ordered_map<eWearType, int>> looks;
        std::vector<std::string> answers;
        std::optional<int> likes;
    };
    std::map<int, Collected> collected;
    const boost::json::value* settings = answer::Key(loadData, "page_settings");
    if (const boost::json::array* looks = answer::Array(answer::Key(settings, "style_list"))) {
        for (const boost::json::value& element : *looks) {
            Collected& page = collected[answer::Int(element, "page_id")];
            page.userIds.push_back(answer::Text(element, "user_id"));
            page.looks.push_back(LookOf(element));
        }
    }
    if (const boost::json::array* answers = answer::Array(answer::Key(settings, "answer_list"))) {
        for (const boost::json::value& element : *answers) {
            SetAnswer(collected[answer::Int(element, "page_id")].answers,
                      answer::Int(element, "question_id"), answer::Text(element, "answer"));
        }
    }
    if (const boost::json::array* likes = answer::Array(answer::Key(settings, "favourite_cnt"))) {
        for (const boost::json::value& element : *likes) {
            collected[answer::Int(element, "page_id")].likes = answer::Int(element, "cnt");
        }
    }
    for (Page& page : diaryPageDetailDataList) {
        if (const auto found = collected.find(page.pageID); found != collected.end()) {
            page.answerList = found->second.answers;
            page.wearDicList = found->second.looks;
            if (found->second.likes) {
                page.pageLikeCount = *found->second.likes;
            }
            page.styleUserIdList = found->second.userIds;
        }
        if (const auto group = decorations.find(page.pageID); group != decorations.end()) {
            page.style_object_list = group->second;
        }
    }
}

void DataManager::SetDiaryPageLikeYN(const boost::json::value& loadData) {
    const boost::json::value* settings = answer::Key(loadData, "page_settings");
    if (const boost::json::array* liked = answer::Array(answer::Key(settings, "favor_page"))) {
        ApplyLiked(diaryPageDetailDataList, *liked);
    }
}

void DataManager::InitDiaryRewardData(const boost::json::value& loadData) {
    ReplaceDiaryRewards(diaryRewardDataList, ArrayAt(loadData, "user_favorite_reward_data"));
}

void DataManager::InitUserDiaryRewardData(const boost::json::value& loadData) {
    const boost::json::value* msg = answer::Msg(loadData);
    ReplaceDiaryRewards(diaryRewardDataList,
                        msg != nullptr ? ArrayAt(*msg, "user_favorite_reward") : nullptr);
}

void DataManager::RefreshDiaryFollowCount(bool isFollowing) {
    if (isFollowing) {
        serverUserDiaryData.userFollowingCount = static_cast<int>(diaryMyFollowingUserList.size());
    } else {
        serverUserDiaryData.userFollowerCount = static_cast<int>(diaryMyFollowerUserList.size());
    }
}

void DataManager::InitDiaryFollowUserDataList(const boost::json::value& loadData,
                                              bool isFollowing) {
    std::vector<DiaryUserSearchData>& list =
        isFollowing ? diaryMyFollowingUserList : diaryMyFollowerUserList;
    list.clear();
    if (const boost::json::array* users = ArrayAt(loadData, "user_detail")) {
        for (const boost::json::value& element : *users) {
            DiaryUserSearchData user;
            ReadGameRecord(element, user);
            list.push_back(std::move(user));
        }
    }
}
