/*
 * Builds a dropdown from a list of names and keeps its caption, highlight and open state in step.
 * Init stores the names and the listener, Rebuild creates one item per name, and SelectItem then
 * applies the starting choice. Later taps on an item go through SelectItem as well, so the
 * listener hears about the initial selection in the same way as about a tap.
 */
#include "ui/CommonDropdown.h"

#include "engine/log.h"
#include "ui/Collider2D.h"

namespace {
constexpr const char* kTag = "CommonDropdown";
}

void CommonDropdownItem::OnStateChanged(bool selected) {
    if (label) {
        label->SetBold(selected);
    }
}

// An entry is null when its item no longer exists, so callers must test each pointer; positions
// still match the name indices.
std::vector<CommonDropdownItem*> CommonDropdown::Items() const {
    std::vector<CommonDropdownItem*> items;
    for (const auto& item : _dropdownItemList) {
        items.push_back(item.Get());
    }
    return items;
}

void CommonDropdown::Init(const std::vector<std::string>& names, UIIntAction listener,
                          int initialIdx) {
    _dropdownElementNames = names;
    _onClickDropdownElement.Clear();
    _onClickDropdownElement.Add(std::move(listener));
    // Must come before SelectItem, which highlights entries of the list built here. An index
    // outside the names falls back to 0: with 3 names, 5 and -1 both select the first. With no
    // names SelectItem returns without calling the listener.
    Rebuild();
    const int count = static_cast<int>(_dropdownElementNames.size());
    SelectItem(initialIdx > 0 && initialIdx < count ? initialIdx : 0);
}

void CommonDropdown::Rebuild() {
    _dropdownItemList.clear();
    engine::Ref<CommonDropdown> self(this);
    if (dropdownBgListener) {
        dropdownBgListener->Clear();
        dropdownBgListener->onClick = [self](const engine::TouchEvent&) {
            if (self) {
                // The new state comes from objOpened itself, so there is no separate flag to keep
                // in step. If objOpened is absent, each tap asks for open.
                self->ActiveDropdown(!(self->objOpened && self->objOpened->ActiveSelf()));
            }
        };
    }
    engine::GameObject* parent = trDropdownItemParent.Get();
    if (parent != nullptr) {
        // Detached first, so the grid lays out only the new items in this frame.
        while (parent->ChildCount() > 0) {
            engine::GameObject* child = parent->Child(parent->ChildCount() - 1);
            child->SetParent(nullptr);
            engine::Destroy(child);
        }
    }
    for (size_t i = 0; i < _dropdownElementNames.size(); ++i) {
        engine::GameObject* object = itemTemplate.Instantiate(parent);
        // A failed item ends the build here, before the grid layout and the background sizing;
        // items already added stay in the list.
        if (object == nullptr) {
            engine::Log::Debug(kTag, "dropdown item template built nothing");
            return;
        }
        auto* item = object->GetComponent<CommonDropdownItem>();
        if (item == nullptr) {
            engine::Log::Debug(kTag, "dropdown item template has no CommonDropdownItem");
            engine::Destroy(object);
            return;
        }
        // Added in name order, so an item's position equals its name's index; SelectItem compares
        // the two to find the item to highlight.
        _dropdownItemList.emplace_back(item);
        object->SetName("dropdownItem_" + std::to_string(i));
        auto* label = object->GetComponentInChildren<engine::Label>(true);
        auto* collider = object->GetComponentInChildren<Collider2D>(true);
        auto* listener = object->GetComponentInChildren<engine::TouchListener>(true);
        if (label == nullptr) {
            engine::Log::Debug(kTag, "dropdown item has no label");
            return;
        }
        if (collider == nullptr) {
            engine::Log::Debug(kTag, "dropdown item has no collider");
            return;
        }
        if (listener == nullptr) {
            engine::Log::Debug(kTag, "dropdown item has no touch listener");
            return;
        }
        label->SetText(_dropdownElementNames[i]);
        listener->Clear();
        // Each handler captures its own copy of the index. A tap selects first and then closes the
        // list.
        const int idx = static_cast<int>(i);
        listener->onClick = [self, idx](const engine::TouchEvent&) {
            if (self) {
                self->SelectItem(idx);
                self->ActiveDropdown(false);
            }
        };
    }
    if (grid) {
        grid->Reposition();
    }
    if (bg) {
        // The vertical pivot is moved before the height changes, so the resize is anchored at that
        // edge.
        bg->SetPivot({bg->Pivot().x, 1.0f});
        const float cellHeight = grid ? grid->CellHeight() : 0.0f;
        // In double: 50 × 4.2 must give 210, which single precision misses by a hair.
        const double rows = static_cast<double>(_dropdownElementNames.size()) + 1.0 + 0.2;
        // Room for one row more than there are names, plus a fifth of a row, cut to a whole
        // number: 2 names with a cell height of 33 give 33 × 3.2 = 105.6, so 105.
        bg->SetHeight(static_cast<float>(static_cast<int>(cellHeight * rows)));
    }
}

void CommonDropdown::SelectItem(int idx) {
    if (idx < 0 || idx >= static_cast<int>(_dropdownElementNames.size())) {
        return;
    }
    if (lbCurSelected) {
        lbCurSelected->SetText(_dropdownElementNames[static_cast<size_t>(idx)]);
    }
    // Runs on every valid call, including one for the entry already selected; indices out of range
    // have returned above without changing anything.
    _onClickDropdownElement.Invoke("CommonDropdown", idx);
    for (size_t i = 0; i < _dropdownItemList.size(); ++i) {
        if (CommonDropdownItem* item = _dropdownItemList[i].Get()) {
            item->OnStateChanged(static_cast<int>(i) == idx);
        }
    }
}

void CommonDropdown::ActiveDropdown(bool open) {
    if (objOpened) {
        objOpened->SetActive(open);
    }
    if (objNormal) {
        objNormal->SetActive(!open);
    }
}
