// The diary state of DataManager.

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum_from_string.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/DiaryAnswers.h"
#include "tables/TableManager.h"

namespace {

using Page = DiaryPageDetailData;
using Pages = std::vector<DiaryPageDetailData>;

// Turns diary answers into the page lists DataManager holds: the player's own diary, another
// player's diary and a feed. Pages with usable ids are appended first, then answers, looks,
// decorations and like counts are attached by page id, so details that name a page not in the list
// are dropped. A diary is either rebuilt whole or extended with more pages, while the feed settles
// each batch from the index where it begins. Feed pages take their author's name from the search
// user map, so that map has to be filled before the feed is read.
void SettleFeedPages(Pages& diaryPageDetailDataList, const RecvDiaryFeed& feed, size_t from);
void MarkLikedFeedPages(Pages& diaryPageDetailDataList, const RecvDiaryFeed& feed, size_t from);

// A step of a diary page that stores no answer.
constexpr int kStylingStep = 2;

// When two pages share an id, the earlier one is found. The pointer leads into the vector itself,
// so it holds only until the list next grows or is replaced.
Page* FirstPage(Pages& pages, int pageId) {
    for (Page& page : pages) {
        if (page.pageID == pageId) {
            return &page;
        }
    }
    return nullptr;
}

// Question numbers start at 1 and are stored at index question - 1, and the list grows with empty
// texts to reach that index. On an empty list, question 3 makes three slots with the text in the
// last. A number below 1 stores nothing, and a second answer to the same question overwrites the
// first.
void SetAnswer(std::vector<std::string>& answers, int question, const std::string& text) {
    if (question < 1) {
        return;
    }
    if (answers.size() < static_cast<size_t>(question)) {
        answers.resize(question);
    }
    answers[question - 1] = text;
}

// The slots the look names, in wear-type order, each with its wear id.
tsl::ordered_map<eWearType, int> LookOf(const RecvDiaryLookSlots& slots) {
    tsl::ordered_map<eWearType, int> look;
    // Walks the described public fields of the slots and pairs each with the eWearType value of
    // the same name. The order in which the fields are described is therefore the order of the
    // look, and renaming a field or an enumerator on one side only drops that slot without an
    // error.
    boost::mp11::mp_for_each<boost::describe::describe_members<RecvDiaryLookSlots,
                                                               boost::describe::mod_public>>(
        [&](auto member) {
            eWearType type = eWearType::none;
            const std::optional<std::int32_t>& slot = slots.*member.pointer;
            // A slot without a value is left out of the look instead of being stored as 0.
            if (slot && boost::describe::enum_from_string(member.name, type)) {
                look[type] = *slot;
            }
        });
    return look;
}

void ApplyAnswers(Pages& pages, const std::vector<RecvDiaryAnswer>& answers) {
    for (const RecvDiaryAnswer& sent : answers) {
        if (Page* page = FirstPage(pages, sent.page_id)) {
            SetAnswer(page->answerList, sent.question_id, sent.answer);
        }
    }
}

// styleUserIdList and wearDicList run in parallel: entry n of one is the user whose look is entry
// n of the other. Both are pushed together for that reason, and a change to one has to be made to
// the other.
void ApplyLooks(Pages& pages, const std::vector<RecvDiaryLook>& looks) {
    for (const RecvDiaryLook& look : looks) {
        if (Page* page = FirstPage(pages, look.page_id)) {
            page->styleUserIdList.push_back(look.user_id);
            page->wearDicList.push_back(LookOf(look));
        }
    }
}

// The decorations grouped by page id, in list order.
std::map<int, std::vector<MagazineObjectData>> DecorationsOf(
    const std::vector<MagazineObjectData>& objects) {
    std::map<int, std::vector<MagazineObjectData>> groups;
    for (const MagazineObjectData& object : objects) {
        groups[object.page_id].push_back(object);
    }
    return groups;
}

// Replaces a page's decorations instead of adding to them, and leaves a page without a group as it
// was. Unlike answers and looks, which go to the first page of an id, these reach every page that
// carries it.
void ApplyDecorations(Pages& pages, const std::vector<MagazineObjectData>& objects) {
    const auto groups = DecorationsOf(objects);
    for (Page& page : pages) {
        if (const auto group = groups.find(page.pageID); group != groups.end()) {
            page.style_object_list = group->second;
        }
    }
}

// The counts are gathered by id first, so each page needs one lookup and a repeated id takes the
// last count sent: 5 and then 7 for the same page leaves 7. A page without a count keeps the one
// it has.
void ApplyLikeCounts(Pages& pages, const std::vector<RecvPageLikeCount>& counts) {
    std::map<int, int> likes;
    for (const RecvPageLikeCount& count : counts) {
        likes[count.page_id] = count.page_favorite_cnt;
    }
    for (Page& page : pages) {
        if (const auto like = likes.find(page.pageID); like != likes.end()) {
            page.pageLikeCount = like->second;
        }
    }
}

// Only sets the mark. A page that is not in the list keeps whatever mark it had.
void ApplyLiked(Pages& pages, const std::vector<RecvLikedPage>& favorites) {
    for (const RecvLikedPage& favorite : favorites) {
        if (Page* page = FirstPage(pages, favorite.page_id)) {
            page->isLiked = true;
        }
    }
}

// A page of a diary answer: its own keys; the owner is filled by the caller.
Page PageOf(const RecvDiaryPage& sent) {
    Page page;
    page.pageID = sent.id;
    page.type = sent.page_type;
    page.frameID = sent.page_frame_id;
    page.topicID = sent.topic_id;
    page.bg = sent.bg;
    page.tag_1 = sent.tag_1;
    page.tag_2 = sent.tag_2;
    page.card = sent.card;
    page.frame = sent.frame;
    page.createDate = DateTime::ParseTolerant(sent.created_date);
    return page;
}

// What is copied from the owner onto each page. The user id is passed separately, because it can
// be known while these fields are left at their defaults for want of a matching user.
struct Owner {
    std::string nickName;
    int level = 0;
    std::string profile_country_code;
};

Owner OwnerOf(const DiaryUserSearchData& user) {
    return Owner{user.nickname, user.level, user.profile_country_code};
}

void SetOwner(Page& page, std::int64_t userId, const Owner& owner) {
    page.userID = userId;
    page.nickName = owner.nickName;
    page.level = owner.level;
    page.profile_country_code = owner.profile_country_code;
}

// The like rewards replaced.
void ReplaceDiaryRewards(std::vector<ServerDiaryRewardData>& diaryRewardDataList,
                         const std::vector<RecvFavoriteReward>& rewards) {
    // Emptied first, so an answer without rewards leaves no rewards behind.
    diaryRewardDataList.clear();
    for (const RecvFavoriteReward& sent : rewards) {
        ServerDiaryRewardData reward;
        reward.id = sent.id;
        reward.f_id = sent.f_id;
        reward.favorite_reward_id = sent.favorite_reward_id;
        // Only the exact text "Y" counts as yes; any other text, an empty one included, reads as
        // false.
        reward.isAcceptedReward = sent.reward_take_yn == "Y";
        reward.isReceivedReward = sent.reward_yn == "Y";
        diaryRewardDataList.push_back(reward);
    }
}

// The owner of the pages of a diary: the player for the own diary; for another player's, a feed
// user, else (a replace) the payload's "target_nickname", else (an append) a follower of that
// id, else nothing known.
Owner DiaryOwner(const DataManager& data, const RecvDiary& payload, std::int64_t userId,
                 bool isOtherUser, bool isReplace) {
    // The player's own info has to be in place before pages of the own diary are read, since it is
    // dereferenced here.
    if (!isOtherUser) {
        return Owner{data.m_cMyInfo->nickname, data.m_cMyInfo->level,
                     data.m_cMyInfo->profile_country_code};
    }
    if (const auto user = data.diarySearchUserDataDic.find(userId);
        user != data.diarySearchUserDataDic.end()) {
        return OwnerOf(user->second);
    }
    if (isReplace) {
        if (payload.target_nickname && !payload.target_nickname->user_data_list.empty()) {
            return OwnerOf(payload.target_nickname->user_data_list.front());
        }
        return Owner{};
    }
    for (const DiaryUserSearchData& follower : data.diaryMyFollowerUserList) {
        if (follower.user_id == userId) {
            return OwnerOf(follower);
        }
    }
    return Owner{};
}

// A page without its id (one that did not read, or none above 0) is no page: its answers, looks
// and decorations are found by that id, and a like or a removal would name a page that is not
// there. The feed's pages need their author as well. One line for all a batch leaves out.
bool PageHasIds(const RecvDiaryPage& sent, bool needsAuthor) {
    return sent.id > 0 && (!needsAuthor || sent.user_id > 0);
}
void SayPagesLeftOut(size_t refused, std::string_view what) {
    if (refused > 0) {
        engine::Log::Warning("DataManager", std::string(what) + ": " + std::to_string(refused) +
                                                " pages without a page or author id were left out");
    }
}

// The payload's pages appended to the diary, with what they hold.
void AppendDiaryPages(const DataManager& data, const RecvDiary& payload, ServerUserDiaryData& diary,
                      bool isOtherUser, bool isReplace) {
    // The owner is looked up once for the whole batch, and only when the batch brings pages. A
    // payload without pages can still change pages already held, through the steps further down.
    if (!payload.user_diary_page_data.empty()) {
        const Owner owner = DiaryOwner(data, payload, diary.userID, isOtherUser, isReplace);
        size_t refused = 0;
        for (const RecvDiaryPage& sent : payload.user_diary_page_data) {
            if (!PageHasIds(sent, false)) {
                ++refused;
                continue;
            }
            Page page = PageOf(sent);
            SetOwner(page, diary.userID, owner);
            diary.diaryDetailDataList.push_back(std::move(page));
        }
        SayPagesLeftOut(refused, "diary");
    }
    // These steps have to follow the append, because they find pages by id in the list. They go
    // over the whole diary, not just the new pages: an answer sent again for an older page
    // overwrites the old text, while a look sent again is added behind the looks that page already
    // has.
    Pages& pages = diary.diaryDetailDataList;
    ApplyAnswers(pages, payload.user_diary_answer_data);
    ApplyLooks(pages, payload.user_diary_stlye_data);
    ApplyDecorations(pages, payload.user_diary_style_obj_data.value_or(
                                std::vector<MagazineObjectData>{}));
    // Liked marks are taken for another player's diary only; for the own diary the list is not
    // read.
    if (isOtherUser) {
        ApplyLiked(pages, payload.favorite_page);
    }
    ApplyLikeCounts(pages, payload.page_favorite_cnt_list.value_or(
                               std::vector<RecvPageLikeCount>{}));
}

// A diary replaced by a payload.
ServerUserDiaryData DiaryOf(const DataManager& data, const RecvDiary& payload, bool isOtherUser) {
    ServerUserDiaryData diary;
    diary.userFollowerCount = payload.user_follower_cnt;
    diary.userFollowingCount = payload.user_following_cnt;
    diary.isFollow = payload.following_check == "Y";
    // Without a count in the payload, the own diary carries over the count of the diary it
    // replaces. Another player's diary keeps the default, since the stored count read here is the
    // player's own.
    if (payload.user_diary_cnt) {
        diary.createCount = payload.user_diary_cnt->count_1;
    } else if (!isOtherUser) {
        diary.createCount = data.serverUserDiaryData.createCount;
    }
    // The owner record comes as a list or as a single record, held by two base classes under the
    // same field name, and the casts say which one is meant. A list with entries wins and gives
    // its first; otherwise the single record is used, if there is one.
    const auto& asList = static_cast<const RecvDiaryOwnerAsList&>(payload).user_diary_data;
    const auto& asRecord = static_cast<const RecvDiaryOwnerAsRecord&>(payload).user_diary_data;
    const std::optional<RecvDiaryOwner> owner =
        asList && !asList->empty() ? std::optional<RecvDiaryOwner>(asList->front()) : asRecord;
    if (owner) {
        diary.styleFavoriteCount = owner->style_favorite_cnt;
        diary.pageFavoriteCount = owner->page_favorite_cnt;
        diary.pageTrendCount = owner->page_trend_cnt;
        diary.styleTrendCount = owner->style_trend_cnt;
        diary.followCount = owner->follow_cnt;
        // Must be set before the pages are appended: AppendDiaryPages writes this id onto each
        // page and looks up the owner by it.
        diary.userID = owner->user_id;
    }
    AppendDiaryPages(data, payload, diary, isOtherUser, true);
    return diary;
}

}  // namespace

template <>
void DataManager::Apply(const RecvDiary& answer) {
    // DiaryOf still reads the old createCount from serverUserDiaryData, so the new diary is built
    // apart and assigned only once it is complete.
    serverUserDiaryData = DiaryOf(*this, answer, false);
}

template <>
void DataManager::Apply(const RecvOtherDiary& answer) {
    serverOtherDiaryData = DiaryOf(*this, answer, true);
}

// The flag picks both the form of the answer and the diary it replaces. An answer that does not
// read leaves the stored diary as it was.
void DataManager::InitServerDiaryData(const boost::json::value& jsonData, bool isOtherUser) {
    if (isOtherUser) {
        if (const auto diary = answer::Read<RecvOtherDiary>(jsonData, "InitServerDiaryData")) {
            Apply(*diary);
        }
    } else if (const auto diary = answer::Read<RecvDiary>(jsonData, "InitServerDiaryData")) {
        Apply(*diary);
    }
}

// Extends a diary already held. Only pages and what they hold are taken from the payload, so the
// follower counts, totals and user id stay. New pages receive the diary's user id, which means the
// diary itself has to be read before its further pages.
void DataManager::UpdateDiaryUserPageData(const boost::json::value& jsonData, bool isOtherUser) {
    if (const auto pages = answer::Read<RecvDiary>(jsonData, "UpdateDiaryUserPageData")) {
        AppendDiaryPages(*this, *pages,
                         isOtherUser ? serverOtherDiaryData : serverUserDiaryData, isOtherUser,
                         false);
    }
}

// indexNum counts the steps of the page's layout from 1, while the stored answers leave out
// styling steps. Each styling step among the first indexNum steps lowers the position by one: with
// styling as step 2, step 3 is stored as answer 2. If styling is the very first step, step 1
// becomes position 0, which SetAnswer ignores. A frame without a layout row lowers nothing.
void DataManager::SetDiaryAnswer(int indexNum, const std::string& answer) {
    Page& page = currentDiaryPageDetailData;
    int position = indexNum;
    const TableManager& tables = TableManager::Instance();
    if (const auto layout = tables.diaryPageLayoutDic.find(page.frameID);
        layout != tables.diaryPageLayoutDic.end()) {
        const std::vector<int>& steps = layout->second.pageDataIDList;
        // The second bound stops at the end of the layout when indexNum is larger than its number
        // of steps.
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
    const auto feed = answer::Read<RecvDiaryUsers>(loadData, "InitDiarySearchUserData");
    // Cleared before the read result is looked at, so outside an update an answer that does not
    // read still empties the map.
    if (!isUpdateData) {
        diarySearchUserDataDic.clear();
    }
    if (!feed) {
        return;
    }
    for (const DiaryUserSearchData& user : feed->user_detail) {
        // The first of a repeated author stays.
        diarySearchUserDataDic.emplace(user.user_id, user);
    }
}

void DataManager::InitDiaryPageDataList(const boost::json::value& loadData, bool isUpdate) {
    const auto feed = answer::Read<RecvDiaryFeed>(loadData, "InitDiaryPageDataList");
    // As with the search users, a fresh list is emptied even when the answer did not read, while a
    // failed update leaves the list alone.
    if (!isUpdate) {
        diaryPageDetailDataList.clear();
    }
    if (!feed) {
        return;
    }
    // A batch settles its own pages only: the pages before it keep what their batches said,
    // and a long session does not go over the whole list again with every batch.
    const size_t from = diaryPageDetailDataList.size();
    size_t refused = 0;
    for (const RecvDiaryPage& sent : feed->page_detail) {
        if (!PageHasIds(sent, true)) {
            ++refused;
            continue;
        }
        Page page = PageOf(sent);
        // PageOf copies the topic from the answer; pages of the feed are kept without one.
        page.topicID.clear();
        page.userID = sent.user_id;
        // A page whose author is not in the map is still added, with name, level and country left
        // at their defaults.
        if (const auto user = diarySearchUserDataDic.find(page.userID);
            user != diarySearchUserDataDic.end()) {
            page.nickName = user->second.nickname;
            page.level = user->second.level;
            page.profile_country_code = user->second.profile_country_code;
        }
        diaryPageDetailDataList.push_back(std::move(page));
    }
    SayPagesLeftOut(refused, "diary feed");
    // Both calls need the batch's pages to be in the list already. With 20 pages held and 10 more
    // read, only indexes 20 to 29 are touched.
    SettleFeedPages(diaryPageDetailDataList, *feed, from);
    MarkLikedFeedPages(diaryPageDetailDataList, *feed, from);
}

void DataManager::SetDiaryPageAnswerWearData(const boost::json::value& loadData) {
    // An answer that does not read becomes an empty feed, which matches no page and so changes
    // nothing.
    const RecvDiaryFeed feed = answer::Read<RecvDiaryFeed>(loadData, "SetDiaryPageAnswerWearData")
                                   .value_or(RecvDiaryFeed{});
    // Starts at 0, so pages of every batch so far can receive the data.
    SettleFeedPages(diaryPageDetailDataList, feed, 0);
}

namespace {

// A feed batch's answers, looks, decorations and like counts on the pages from `from` on.
void SettleFeedPages(Pages& diaryPageDetailDataList, const RecvDiaryFeed& feed, size_t from) {
    const auto decorations = DecorationsOf(feed.style_object_data);
    // What one batch says about one page. The like count is optional so that a page named only by
    // an answer or a look keeps its count instead of falling to 0.
    struct Collected {
        std::vector<std::string> userIds;
        std::vector<tsl::ordered_map<eWearType, int>> looks;
        std::vector<std::string> answers;
        std::optional<int> likes;
    };
    // Gathered by page id before the pages are visited, so the list is walked once however many
    // answers and looks the batch has.
    std::map<int, Collected> collected;
    for (const RecvDiaryLook& look : feed.page_settings.style_list) {
        Collected& page = collected[look.page_id];
        page.userIds.push_back(look.user_id);
        page.looks.push_back(LookOf(look));
    }
    for (const RecvDiaryAnswer& sent : feed.page_settings.answer_list) {
        SetAnswer(collected[sent.page_id].answers, sent.question_id, sent.answer);
    }
    for (const RecvPageLikes& likes : feed.page_settings.favourite_cnt) {
        collected[likes.page_id].likes = likes.cnt;
    }
    for (size_t index = std::min(from, diaryPageDetailDataList.size());
         index < diaryPageDetailDataList.size(); ++index) {
        Page& page = diaryPageDetailDataList[index];
        if (const auto found = collected.find(page.pageID); found != collected.end()) {
            // The lists are replaced, not extended as in a diary. Being named in one of the three
            // sources is enough: a page for which only a like count was sent ends with no answers
            // and no looks.
            page.answerList = found->second.answers;
            page.wearDicList = found->second.looks;
            if (found->second.likes) {
                page.pageLikeCount = *found->second.likes;
            }
            page.styleUserIdList = found->second.userIds;
        }
        // Decorations are matched on their own, so a page without any in this batch keeps those it
        // has.
        if (const auto group = decorations.find(page.pageID); group != decorations.end()) {
            page.style_object_list = group->second;
        }
    }
}

}  // namespace

void DataManager::SetDiaryPageLikeYN(const boost::json::value& loadData) {
    if (const auto feed = answer::Read<RecvDiaryFeed>(loadData, "SetDiaryPageLikeYN")) {
        // Searches from the start of the list, so a like can name a page of any batch. The mark is
        // only set here, not taken back.
        MarkLikedFeedPages(diaryPageDetailDataList, *feed, 0);
    }
}

namespace {

// The batch's liked pages marked, on the first page of each id from `from` on.
void MarkLikedFeedPages(Pages& diaryPageDetailDataList, const RecvDiaryFeed& feed, size_t from) {
    for (const RecvLikedPage& favorite : feed.page_settings.favor_page) {
        // Starting at the batch's own pages matters when an id repeats: with page 12 at index 3
        // and again at index 21, a batch starting at 20 marks index 21 and not the older copy.
        for (size_t index = std::min(from, diaryPageDetailDataList.size());
             index < diaryPageDetailDataList.size(); ++index) {
            if (diaryPageDetailDataList[index].pageID == favorite.page_id) {
                diaryPageDetailDataList[index].isLiked = true;
                break;
            }
        }
    }
}

}  // namespace

template <>
void DataManager::Apply(const RecvDiaryRewards& answer) {
    ReplaceDiaryRewards(diaryRewardDataList, answer.user_favorite_reward_data);
}

void DataManager::InitDiaryRewardData(const boost::json::value& loadData) {
    if (const auto rewards = answer::Read<RecvDiaryRewards>(loadData, "InitDiaryRewardData")) {
        Apply(*rewards);
    }
}

template <>
void DataManager::Apply(const RecvUserDiaryRewards& answer) {
    // This answer and RecvDiaryRewards fill the same list, so it holds whichever of the two was
    // applied last.
    ReplaceDiaryRewards(diaryRewardDataList, answer.user_favorite_reward);
}

void DataManager::InitUserDiaryRewardData(const boost::json::value& loadData) {
    if (const auto rewards =
            answer::ReadMsg<RecvUserDiaryRewards>(loadData, "InitUserDiaryRewardData")) {
        Apply(*rewards);
    }
}

// Takes the count from the length of the held list, in place of the number that came with the
// diary. InitDiaryFollowUserDataList fills those lists without touching the counts, so the refresh
// belongs after it.
void DataManager::RefreshDiaryFollowCount(bool isFollowing) {
    if (isFollowing) {
        serverUserDiaryData.userFollowingCount = static_cast<int>(diaryMyFollowingUserList.size());
    } else {
        serverUserDiaryData.userFollowerCount = static_cast<int>(diaryMyFollowerUserList.size());
    }
}

void DataManager::InitDiaryFollowUserDataList(const boost::json::value& loadData,
                                              bool isFollowing) {
    const auto users = answer::Read<RecvDiaryUsers>(loadData, "InitDiaryFollowUserDataList");
    std::vector<DiaryUserSearchData>& list =
        isFollowing ? diaryMyFollowingUserList : diaryMyFollowerUserList;
    // Emptied whether or not the answer read, so a failed read leaves no users in the list.
    list.clear();
    if (users) {
        list = users->user_detail;
    }
}
