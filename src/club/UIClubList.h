#pragma once
// The club list page. So far its tabs, which choose the list the server answers; the page itself
// comes with the club pages.

#include "club/eClubListTab.h"
#include "ui/UIPage.h"

class UIClubList : public UIPage {
public:
    using eTab = eClubListTab;
};
