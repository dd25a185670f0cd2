#pragma once
// The diary and magazine main page. So far the state its openers pass; the page itself comes with
// the diary's work.

#include "social/DiaryHubData.h"
#include "ui/UIPage.h"

class UIDiaryMain : public UIPage {
public:
    static constexpr int DIARY_CREATE_LIMIT = 50;

    using DiaryState = DiaryHubState;
};
