#pragma once
// The state the diary and magazine hub is opened with, which other contents pass it: the tab, how
// deep it is in other players' logs, and the scroll position. The hub's parameters are
// [current state, previous state, page id].

// The hub's tabs that other pages open it on.
// SearchTab: the search of other players' logs, where the diary tutorial starts.
enum class eUISubCategory { SearchTab = 2, MyLogTab = 3, OtherLogTab = 4 };
// How deep the hub is in other players' logs.
enum class eDiaryState { none = 0, isOtherLog = 1, isOverlapOtherLog = 3 };

// isPage: the player's own diary (true) or the magazine (false).
struct DiaryHubState {
    bool isPage = false;
    eUISubCategory selectedSubCat = eUISubCategory::MyLogTab;
    eDiaryState diaryStep = eDiaryState::none;
    float scrollPosition = 0.0f;
};
