/*
 * Builds the foldable list of placed props and passes what the player does in it to the page's
 * handler. Init makes one item per prop, with callbacks that lead from a touched cell through its
 * bound item back to the widget, which fires the matching event. Selection comes back the other
 * way: SelectProp stores the guid in _selectedCellUid and redraws the rows, and a redraw ends in
 * OnGridUpdate, which sets the mark and the layer buttons. The opened fold button's active state
 * doubles as the list's fold state.
 */
#include "room/UIMyspacePlacedPropListWidget.h"

#include <algorithm>

#include <boost/describe/enum_from_string.hpp>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/widgets/panel.h"
#include "room/UIProp.h"
#include "ui/UIEventListenerExtension.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetShown;

// SelectProp passes over these kinds, so choosing one of them neither sets nor clears the stored
// guid.
bool IsSlotKind(const MyspacePlacedPropData& prop) {
    const ePropType type = prop.GetPropType();
    return type == ePropType::Background || type == ePropType::Wall || type == ePropType::Floor;
}

MyspaceOutfit OutfitOf(const MyspacePlacedPropData& prop) {
    MyspaceOutfit outfit;
    // A missing dictionary gives an empty outfit, and a name that matches no eWearType is dropped.
    for (const auto& [name, id] : prop.wearSetDic.value_or(tsl::ordered_map<std::string, int>{})) {
        eWearType type = eWearType::none;
        if (boost::describe::enum_from_string(name.c_str(), type)) {
            outfit[type] = id;
        }
    }
    return outfit;
}

}  // namespace

// ---- a cell ----

engine::TouchListener* UIMyspacePlacedPropListSlot::EventListener() {
    _eventListener = Owner() != nullptr ? engine::TouchListener::Get(*Owner()) : nullptr;
    return _eventListener.Get();
}

void UIMyspacePlacedPropListSlot::data(std::shared_ptr<UICommonGridCell2::Data> record) {
    UICommonGridCell2::data(std::move(record));
}

void UIMyspacePlacedPropListSlot::Select(bool set) {
    SetShown(selectedFrame, set);
}

void UIMyspacePlacedPropListSlot::OnClickCell() {
    if (const auto item = Bound(); item && item->onClick) {
        item->onClick(*item);
    }
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_02);
}

void UIMyspacePlacedPropListSlot::OnDoubleClickCell(const Data& item) {
    // The index test drops a double tap meant for an item other than the one the cell holds now.
    if (const auto own = Bound(); own && own->Index == item.Index && own->onDoubleClick) {
        own->onDoubleClick(item);
    }
}

void UIMyspacePlacedPropListSlot::UpdateCell(const UICommonGridCell2::Data& record) {
    const auto item = Bound();
    // Compares addresses, so a call with a record the cell no longer holds draws nothing.
    if (!item || item.get() != &record) {
        return;
    }
    // The mark is cleared before onUpdate runs, since OnGridUpdate returns at once when nothing is
    // selected and would leave a recycled cell marked.
    Select(false);
    // A recycled cell bound to another item draws that item's look, whatever its flag says.
    if (!item->initialized || drawnFor_ != item.get()) {
        engine::TouchListener* listener = eventListener ? eventListener.Get() : EventListener();
        if (listener != nullptr) {
            engine::Ref<UIMyspacePlacedPropListSlot> self(this);
            // The listener callbacks capture the cell and not the item. They ask for the bound
            // item when the touch comes, so a cell recycled for another prop acts on that prop,
            // and a cell that has gone does nothing.
            auto bound = [self]() { return self ? self->Bound() : nullptr; };
            UIEventListenerExtension::SetLongClickHandler(
                listener,
                [bound](engine::GameObject*) {
                    if (const auto live = bound(); live && live->onLongClick) {
                        live->onLongClick(*live);
                    }
                },
                UIMyspacePlacedPropListWidget::kLongPressMs);
            listener->onClick = [self](const engine::TouchEvent&) {
                if (self) {
                    self->OnClickCell();
                }
            };
            listener->onDoubleClick = [self, bound](const engine::TouchEvent&) {
                if (const auto live = bound(); self && live) {
                    self->OnDoubleClickCell(*live);
                }
            };
            listener->onDragStart = [bound](const engine::TouchEvent&) {
                if (const auto live = bound(); live && live->onDragStart) {
                    live->onDragStart();
                }
            };
            listener->onDrag = [bound](const engine::TouchEvent&) {
                if (const auto live = bound(); live && live->onDragging) {
                    live->onDragging();
                }
            };
            listener->onDragEnd = [bound](const engine::TouchEvent&) {
                if (const auto live = bound(); live && live->onDragEnd) {
                    live->onDragEnd();
                }
            };
        }
        if (engine::Label* name = nameLabel.Get()) {
            name->SetText(std::to_string(item->placedData.prop_id));
        }
        Owner()->SetName("placed_" + std::to_string(item->placedData.prop_id));
        if (IsFigureKind(item->placedData.GetPropType())) {
            SetShown(avatarRoot, true);
            SetShown(normalRoot, false);
            if (UIMultiRoleCharacter* figure = avatar.Get()) {
                // The figure is reused along with its cell, so it goes back to its default wear
                // before the new outfit is put on.
                figure->SetDefaultWear();
                // The display look drops the background and foreground objects.
                DressDisplayFigure(*figure, OutfitOf(item->placedData));
            }
        } else {
            if (engine::Texture* icon = iconImg.Get()) {
                icon->SetImage(ResourceManager::Instance().GetMyspacePropIcon(item->placedData.prop_id));
            }
            SetShown(avatarRoot, false);
            SetShown(normalRoot, true);
        }
        item->initialized = true;
        drawnFor_ = item.get();
    }
    // Runs on redraws that kept the look too, because the selection can change while the item
    // stays the same.
    if (item->onUpdate) {
        item->onUpdate(item->Index, this);
    }
}

// ---- the list ----

std::shared_ptr<UIMyspacePlacedPropListWidget::SlotData> UIMyspacePlacedPropListWidget::FindItem(
    std::int64_t guid, int* index) const {
    const UICommonGrid2* grid = placedPropWidgetGrid.Get();
    if (grid == nullptr) {
        return nullptr;
    }
    // A linear search that stops at the first match. index is written only on a match, so callers
    // start it at -1 and rely on it only after a non-null result.
    for (int i = 0; i < grid->childCount(); ++i) {
        auto item = grid->GetItem<SlotData>(i);
        if (item && item->placedData.guid == guid) {
            if (index != nullptr) {
                *index = i;
            }
            return item;
        }
    }
    return nullptr;
}

std::shared_ptr<UIMyspacePlacedPropListWidget::SlotData> UIMyspacePlacedPropListWidget::MakeItem(
    const MyspacePlacedPropData& prop) {
    auto item = std::make_shared<SlotData>();
    // The item holds its own copy of the prop, so a change to the page data does not reach the row
    // by itself; UpdateCell or SwapLayer has to bring it.
    item->placedData = prop;
    engine::Ref<UIMyspacePlacedPropListWidget> self(this);
    item->onClick = [self](const SlotData& at) {
        if (self) {
            self->FireEvt_SelectCell(at.placedData.guid);
        }
    };
    item->onDoubleClick = [self](const SlotData& at) {
        if (self) {
            self->FireEvt_DoubleClickCell(at.placedData.guid);
        }
    };
    item->onLongClick = [self](const SlotData& at) {
        if (self) {
            self->DragStartToMovePlacedPropLayer(at.placedData.guid);
        }
    };
    // The cell forwards drags to the scroll view, so the list can be scrolled by its rows. During
    // a layer drag the start and move callbacks stay quiet, as AutoScroll moves the list then.
    item->onDragStart = [self] {
        if (self && !self->_isDragging && self->placedPropScrollView) {
            self->placedPropScrollView->StartDrag(nullptr);
        }
    };
    item->onDragging = [self] {
        if (self && !self->_isDragging && self->placedPropScrollView) {
            if (const engine::TouchEvent* touch = engine::Input::CurrentTouch()) {
                self->placedPropScrollView->Drag(nullptr, touch->delta);
            }
        }
    };
    // Not held back by _isDragging, so a scroll that started before the long press still gets its
    // EndDrag.
    item->onDragEnd = [self] {
        if (self && self->placedPropScrollView) {
            self->placedPropScrollView->EndDrag(nullptr);
        }
    };
    item->onUpdate = [self](int index, UIMyspacePlacedPropListSlot* cell) {
        if (self) {
            self->OnGridUpdate(index, cell);
        }
    };
    return item;
}

void UIMyspacePlacedPropListWidget::Init(std::shared_ptr<UIMyspacePageData::InteriorData> pageData,
                                         BaseMyspacePlacedPropWidgetEvtHandler* handler) {
    UICommonGrid2* grid = placedPropWidgetGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearAbsolutely();
    grid->onCellChanged = [](int, UICommonGridCell2* cell) {
        if (cell != nullptr && cell->data()) {
            cell->UpdateCell(*cell->data());
        }
    };
    _pageDataRef = std::move(pageData);
    // Not owned: the handler has to outlive its use here, or be replaced by another Init.
    _evtHandler = handler;
    SetShown(layerBtnRoot, false);
    SetShown(widgetFoldBtn_folded, true);
    SetShown(widgetFoldBtn_opened, false);
    if (UICommonScrollView* view = placedPropScrollView.Get()) {
        // Folded: only the fold button shows.
        view->Owner()->SetActive(false);
        view->ResetPosition();
    }
    engine::Ref<UIMyspacePlacedPropListWidget> self(this);
    for (const engine::Ref<engine::TouchListener>* button : {&layerUpBtn, &layerDownBtn}) {
        if (engine::TouchListener* listener = button->Get()) {
            // Worked out now and captured by value, because button is gone when the click comes.
            const bool up = button == &layerUpBtn;
            listener->onClick = [self, up](const engine::TouchEvent&) {
                if (self) {
                    up ? self->ClickLayerUpBtn() : self->ClickLayerDownBtn();
                }
            };
        }
    }
    // Kept so that the same prop can be marked again after the rebuild. Passing its fresh data as
    // both previous and target makes SelectProp clear the guid, set it again and redraw the row.
    const std::int64_t selected = _selectedCellUid;
    if (_pageDataRef) {
        for (const MyspacePlacedPropData& prop : _pageDataRef->layablePropList) {
            grid->AddItem(MakeItem(prop), false);
        }
    }
    grid->ResizeGrid();
    UpdateAll();
    if (selected != -1 && _pageDataRef) {
        Placed still;
        for (const MyspacePlacedPropData& prop : _pageDataRef->layablePropList) {
            if (prop.guid == selected) {
                still = prop;
            }
        }
        SelectProp(still, still);
    }
    AdjustCellToCenter(_selectedCellUid);
}

bool UIMyspacePlacedPropListWidget::IsOpened() const {
    const engine::GameObject* opened = widgetFoldBtn_opened.Get();
    return opened != nullptr && opened->ActiveSelf();
}

// Clears the old guid before setting the new one: going from 7 to 9 passes through -1, and if 9
// has no row, -1 stays. The rows are redrawn only after the guid is final, because OnGridUpdate
// reads it to decide which cell is marked.
void UIMyspacePlacedPropListWidget::SelectProp(const Placed& prevTarget, const Placed& target) {
    std::shared_ptr<SlotData> prevItem;
    std::shared_ptr<SlotData> targetItem;
    int prevIndex = -1;
    int targetIndex = -1;
    if (prevTarget && !IsSlotKind(*prevTarget)) {
        prevItem = FindItem(prevTarget->guid, &prevIndex);
        _selectedCellUid = -1;
    }
    if (target && !IsSlotKind(*target)) {
        targetItem = FindItem(target->guid, &targetIndex);
        if (targetItem) {
            _selectedCellUid = target->guid;
        }
    }
    UICommonGrid2* grid = placedPropWidgetGrid.Get();
    if (grid != nullptr && prevItem) {
        grid->UpdateCell(prevIndex, false, false);
    }
    if (grid != nullptr && targetItem) {
        grid->UpdateCell(targetIndex, false, false);
    }
    if (!targetItem) {
        SetShown(layerBtnRoot, false);
    }
}

void UIMyspacePlacedPropListWidget::SelectProp(const Placed& target) {
    Placed prev;
    if (const auto item = FindItem(_selectedCellUid)) {
        prev = item->placedData;
    }
    SelectProp(prev, target);
}

void UIMyspacePlacedPropListWidget::OnGridUpdate(int /*index*/, UIMyspacePlacedPropListSlot* cell) {
    if (cell == nullptr || _selectedCellUid == -1) {
        return;
    }
    const auto bound = std::dynamic_pointer_cast<SlotData>(cell->data());
    if (bound && bound->placedData.guid == _selectedCellUid) {
        cell->Select(true);
        MoveLayerBtns();
        return;
    }
    cell->Select(false);
}

void UIMyspacePlacedPropListWidget::MoveLayerBtns() {
    engine::GameObject* buttons = layerBtnRoot.Get();
    int index = -1;
    if (buttons == nullptr || !FindItem(_selectedCellUid, &index)) {
        return;
    }
    // Left of the list, level with the selected cell: the cells stand in the grid's units from
    // its top-left corner, the grid in the scroll view, the view in the list.
    UICommonGrid2* grid = placedPropWidgetGrid.Get();
    UICommonScrollView* view = placedPropScrollView.Get();
    if (grid != nullptr && view != nullptr) {
        if (const auto item = grid->GetItem<SlotData>(index)) {
            // The three offsets add up, and half the height leads from the cell's top edge to its
            // middle: 0 for the view, -20 for the grid and -200 for an item 80 high give -260.
            const float y = view->Owner()->GetTransform().localPosition.y +
                            grid->Owner()->GetTransform().localPosition.y + item->position.y -
                            item->height * 0.5f;
            buttons->GetTransform().localPosition = {-100.0f, y};
        }
    }
    // A folded list shows no cell, so no buttons beside one.
    buttons->SetActive(IsOpened());
}

void UIMyspacePlacedPropListWidget::AdjustCellToCenter(std::int64_t uid) {
    int index = -1;
    // A folded list is left where it is; OnClickFoldBtn calls again once it is open.
    if (uid == -1 || !FindItem(uid, &index) || !IsOpened()) {
        return;
    }
    if (UICommonGrid2* grid = placedPropWidgetGrid.Get()) {
        grid->FocusCell(placedPropScrollView.Get(), index, false, true);
    }
}

void UIMyspacePlacedPropListWidget::OnClickFoldBtn() {
    // The buttons are switched before the centring because AdjustCellToCenter asks IsOpened, which
    // reads them. The centring also has to follow ResetPosition, which would otherwise undo it.
    const bool open = !IsOpened();
    SetShown(widgetFoldBtn_opened, open);
    SetShown(widgetFoldBtn_folded, !open);
    if (UICommonScrollView* view = placedPropScrollView.Get()) {
        view->Owner()->SetActive(open);
        view->ResetPosition();
    }
    AdjustCellToCenter(_selectedCellUid);
    if (UICommonGrid2* grid = placedPropWidgetGrid.Get(); grid != nullptr && grid->panel) {
        grid->InvalidateOnScroll(grid->panel.Get(), true);
    }
}

// Asks for one layer more; the rows change places only when the handler answers. They run from the
// top layer down, so the row above is index - 1: a prop at layer 3 in row 2 centres row 1 and asks
// for layer 4. Limits on the layer are left to the handler.
void UIMyspacePlacedPropListWidget::ClickLayerUpBtn() {
    int index = -1;
    const auto item = _selectedCellUid == -1 ? nullptr : FindItem(_selectedCellUid, &index);
    if (!item) {
        return;
    }
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_02);
    if (UICommonGrid2* grid = placedPropWidgetGrid.Get()) {
        if (const auto above = grid->GetItem<SlotData>(index - 1)) {
            AdjustCellToCenter(above->placedData.guid);
        }
    }
    FireEvt_ChangeLayer(item->placedData.guid, item->placedData.layer, item->placedData.layer + 1);
}

void UIMyspacePlacedPropListWidget::ClickLayerDownBtn() {
    int index = -1;
    const auto item = _selectedCellUid == -1 ? nullptr : FindItem(_selectedCellUid, &index);
    if (!item) {
        return;
    }
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_02);
    if (UICommonGrid2* grid = placedPropWidgetGrid.Get()) {
        if (const auto below = grid->GetItem<SlotData>(index + 1)) {
            AdjustCellToCenter(below->placedData.guid);
        }
    }
    // The mirror of the up button: index + 1 above goes with layer - 1 here.
    FireEvt_ChangeLayer(item->placedData.guid, item->placedData.layer, item->placedData.layer - 1);
}

// Reports a wish and leaves _selectedCellUid alone; the mark moves when SelectProp is called. Both
// sides are sent as copies, and a guid without a row, such as the -1 sent at the start of a layer
// drag, becomes an empty target.
void UIMyspacePlacedPropListWidget::FireEvt_SelectCell(std::int64_t guid) {
    if (_evtHandler == nullptr) {
        return;
    }
    Placed prev;
    if (const auto item = FindItem(_selectedCellUid)) {
        prev = item->placedData;
    }
    Placed next;
    if (const auto item = FindItem(guid)) {
        next = item->placedData;
    }
    _evtHandler->OnSelectCell(prev, next);
}

void UIMyspacePlacedPropListWidget::FireEvt_DoubleClickCell(std::int64_t guid) {
    if (const auto item = FindItem(guid); item && _evtHandler != nullptr) {
        _evtHandler->OnDBClickCell(item->placedData);
    }
}

void UIMyspacePlacedPropListWidget::FireEvt_ChangeLayer(std::int64_t guid, int prevLayer,
                                                        int dstLayer) {
    if (_evtHandler != nullptr) {
        _evtHandler->OnChangeLayer(guid, prevLayer, dstLayer);
    }
}
