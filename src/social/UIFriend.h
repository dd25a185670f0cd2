#pragma once
// The friend page. So far the part the server client drives: when a friend answer finds the list
// out of date (16006) the list is loaded again, and the page, when it is the current one, redraws
// from it. The tabs, the grid and its cells come with the friend page's own work.

#include "ui/UIPage.h"

class UIFriend : public UIPage {
public:
    // Redraws when the friend list is loaded again while this is the current page.
    void OnAwake() override;
    // Redraws the visible list and the friend-count and new-request marks from DataManager.
    void RefreshReuseGrid();
    // How often the page has redrawn its list.
    int RedrawCount() const { return redrawCount; }

private:
    int redrawCount = 0;
};
