#pragma once
// A two-look button with a red dot and a caption, on the same object as a CustomButton. When it
// wakes it gives that button a new event whose only listener calls the click callback with the
// button's id (the index the button passes is ignored; an event set before is replaced). Without
// a callback taps do nothing.

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "ui/UIParam.h"

class CommonButtonCtrl : public engine::Component {
public:
    engine::Ref<engine::GameObject> activeObj;
    engine::Ref<engine::GameObject> inActiveObj;  // may be absent
    engine::Ref<engine::GameObject> newNoticeObj;
    std::vector<engine::Ref<engine::Label>> buttonNameLabelArr;
    UIIntAction clickAction;
    int id = 0;

    // Stores the id and the callback; a name, when given, becomes every caption (an empty one
    // blanks them), none leaves them alone.
    void SetButton(int buttonId, UIIntAction callback, const std::string* name);
    void SetButton(int buttonId, UIIntAction callback, const std::string& name) {
        SetButton(buttonId, std::move(callback), &name);
    }
    void OnClickBtn();
    void SetActive(bool active);
    void SetNewNoticeActive(bool active);

    void Awake() override;
};
