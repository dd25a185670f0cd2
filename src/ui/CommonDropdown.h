#pragma once
// A dropdown list built from a list of names: a head showing the selected name that opens and
// closes the list, and one item per name made from the item template.
//
// Init is the one way a page fills it: it keeps the names, makes the given listener the only one
// of the selection event, rebuilds the items and selects the initial index (0 unless the index is
// above 0 and below the number of names). Selecting fires the selection event, also for the index
// already selected. Rebuild problems (a template without CommonDropdownItem, an item without a
// label, a collider or a touch listener) are logged and leave a partial or empty list.

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/templates.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/listeners.h"
#include "engine/widgets/touch_listener.h"
#include "engine/widgets/widget.h"
#include "ui/UIParam.h"

class CommonDropdownItem : public engine::Component {
public:
    engine::Ref<engine::Label> label;  // may be absent

    // Bold for the selected item, normal for the others.
    virtual void OnStateChanged(bool selected);
};

class CommonDropdown : public engine::Component {
public:
    engine::Ref<engine::GameObject> objNormal;
    engine::Ref<engine::GameObject> objOpened;
    engine::Ref<engine::TouchListener> dropdownBgListener;
    engine::Ref<engine::Label> lbCurSelected;
    engine::Ref<engine::Widget> bg;
    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::GameObject> trDropdownItemParent;
    // Builds one item: an object carrying a CommonDropdownItem, a label, a Collider2D and a
    // touch listener.
    engine::Template itemTemplate;

    void Init(const std::vector<std::string>& names, UIIntAction listener, int initialIdx);
    void SelectItem(int idx);
    void ActiveDropdown(bool open);

    std::vector<CommonDropdownItem*> Items() const;
    size_t ItemCount() const { return _dropdownItemList.size(); }

private:
    void Rebuild();

    std::vector<std::string> _dropdownElementNames;
    std::vector<engine::Ref<CommonDropdownItem>> _dropdownItemList;
    engine::Listeners<int> _onClickDropdownElement;
};
