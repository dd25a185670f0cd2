#pragma once
// A tab button: an active and an inactive look, each with a caption, and a callback taking the
// tab's id. OnClickedTab is bound to the tab's click and is also how tutorials press a tab.

#include <string>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "ui/UIParam.h"

class TabButtonCmp : public engine::Component {
public:
    engine::Ref<engine::GameObject> objActive;
    engine::Ref<engine::Label> lbActive;
    engine::Ref<engine::GameObject> objInactive;
    engine::Ref<engine::Label> lbInActive;

    void Init(int id, const std::string& text, UIIntAction onClicked);
    void OnClickedTab();
    // The active look when `enable`, the inactive one otherwise.
    void SetActive(bool enable);
    int Id() const { return _id; }

private:
    int _id = 0;
    UIIntAction _onClicked;
};
