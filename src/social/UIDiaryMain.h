#pragma once
// The diary and magazine main page. So far the state its openers pass; the page itself comes with
// the diary's work.

#include "ui/UIPage.h"

// The hub's tabs that other pages open it on.
enum class eUISubCategory { MyLogTab = 3, OtherLogTab = 4 };
// How deep the hub is in other players' logs.
enum class eDiaryState { none = 0, isOtherLog = 1, isOverlapOtherLog = 3 };

class UIDiaryMain : public UIPage {
public:
    static constexpr int DIARY_CREATE_LIMIT = 50;

    // isPage: the player's own diary (true) or the magazine (false). The hub's parameters are
    // [current state, previous state, page id].
    struct DiaryState {
        bool isPage = false;
        eUISubCategory selectedSubCat = eUISubCategory::MyLogTab;
        eDiaryState diaryStep = eDiaryState::none;
        float scrollPosition = 0.0f;
    };
};
