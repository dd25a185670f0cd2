#include "social/UIFriend.h"

void UIFriend::RefreshReuseGrid() {
    ++redrawCount;
    Refresh();
}
