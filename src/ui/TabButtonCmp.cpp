/*
 * Init stores the id and callback and fills both captions; a click passes that id on, and the look
 * changes only through SetActive.
 */
#include "ui/TabButtonCmp.h"

void TabButtonCmp::Init(int id, const std::string& text, UIIntAction onClicked) {
    _id = id;
    _onClicked = std::move(onClicked);
    if (lbActive) {
        lbActive->SetText(text);
    }
    if (lbInActive) {
        lbInActive->SetText(text);
    }
}

void TabButtonCmp::OnClickedTab() {
    if (_onClicked) {
        _onClicked(_id);
    }
}

void TabButtonCmp::SetActive(bool enable) {
    if (objActive) {
        objActive->SetActive(enable);
    }
    if (objInactive) {
        objInactive->SetActive(!enable);
    }
}
