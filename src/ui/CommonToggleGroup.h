#pragma once
// A group of exclusive toggles whose choice the page decides. When the group starts it binds a
// click callback to each toggle's touch listener: a tap on toggle i asks the listener (the page,
// through ICommonToggleListener) what to do with it and then selects whatever index the listener
// answers for the group, so the listener may accept the tap, refuse it (answering the old index)
// or pick another. Nothing is selected until the first tap or SetToggle.

#include <vector>

#include "engine/object.h"
#include "engine/widgets/touch_listener.h"
#include "ui/Collider2D.h"

class ICommonToggleListener {
public:
    virtual ~ICommonToggleListener() = default;
    // The index that should be selected in the group.
    virtual int CommonToggle_GetCurrentIdx(int group) = 0;
    // Toggle `idx` of the group was tapped.
    virtual void CommonToggle_OnClick(int group, int idx) = 0;
};

// One toggle: a selected and a normal look. Its collider and touch listener are looked up on its
// own object when it starts.
class CommonToggleObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> objSelected;
    engine::Ref<engine::GameObject> objNormal;
    engine::Ref<Collider2D> collider;
    engine::Ref<engine::TouchListener> listener;

    // The selected look when true, the normal one when false.
    void Set(bool selected);

    void Start() override;
};

class CommonToggleGroup : public engine::Component {
public:
    int toggleGroup = 0;
    // The page's component implementing ICommonToggleListener.
    engine::Ref<engine::Component> toggleListener;
    std::vector<engine::Ref<CommonToggleObject>> toggleObjects;

    // Ignores an index that is negative or not below the number of toggles; otherwise the
    // selected toggle goes back to normal and toggle idx is selected (even when it already was).
    void SetToggle(int idx);
    int SelectedIdx() const { return _selectedIdx; }

    void Start() override;

private:
    ICommonToggleListener* Listener() const;

    int _selectedIdx = -1;
};
