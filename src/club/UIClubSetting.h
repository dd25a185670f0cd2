#pragma once
// The club settings page (eUIPage::UIClubSetting).

#include "login/UIPopupNationSelectList.h"
#include "ui/UIPage.h"

// The page itself is not built yet: what it has is the one call the club country list needs,
// the country it chose, which the list makes only while this page is the current page.
class UIClubSetting : public UIPage, public NationSelectTarget {};
