#pragma once
// The diary and magazine main page. So far the state its openers pass; the page itself comes with
// the diary's work.

#include "ui/UIPage.h"

class UIDiaryMain : public UIPage {
public:
    // isPage: the player's own diary (true) or the magazine (false).
    struct DiaryState {
        bool isPage = false;
    };
};
