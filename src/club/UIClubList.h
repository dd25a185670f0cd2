#pragma once
// The club list page. So far its tabs, which choose the list the server answers; the page itself
// comes with the club pages.

#include "ui/UIPage.h"

class UIClubList : public UIPage {
public:
    // Sent as "s_mode": R, L, W (the clubs the player asked to join), S (a search by name).
    enum class eTab { recommend = 0, list = 1, waiting = 2, search = 3 };
};
