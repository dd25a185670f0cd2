#pragma once
// The state the diary and magazine hub is opened with, which other contents pass it: the list it
// shows, how it was reached (which decides what back does), the scroll position and the page
// kind. The hub's parameters are [current state] or [current state, state to restore, page id].

// The hub's lists: the popularity feed, the newest feed (the search of other players' pages,
// where the diary tutorial starts), the followed players' feed, the own diary, a visited diary.
enum class eUISubCategory {
    PopularityTab = 0,
    SearchTab = 1,
    FollowTab = 2,
    MyLogTab = 3,
    OtherLogTab = 4
};
// How a visited diary was reached: from the page viewer, from a user row of a search or follow
// list, or from a page viewed during an earlier visit.
enum class eDiaryState { none = 0, isOtherLog = 1, isSearchAndFollow = 2, isOverlapOtherLog = 3 };

// isPage: question-and-answer pages (true) or style pages (false).
struct DiaryHubState {
    bool isPage = true;
    eUISubCategory selectedSubCat = eUISubCategory::SearchTab;
    eDiaryState diaryStep = eDiaryState::none;
    float scrollPosition = 0.0f;
};
