#pragma once
// The club settings page (eUIPage::UIClubSetting).

#include <string>

#include "ui/UIPage.h"

class UIClubSetting : public UIPage {
public:
    // ---- login-popups ----
    // The country the club country list chose; the list calls it only while this page is the
    // current page. The page itself is not built yet: this is the one call the list needs.
    virtual void OnSelectedCountry(const std::string& countryCode) = 0;
};
