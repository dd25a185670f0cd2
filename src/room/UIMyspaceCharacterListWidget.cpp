/*
 * Keeps a strip of figure slots in step with the figures standing in a room. Slots are added
 * empty, PlaceChara fills the first free one, SelectChara marks one and UnplaceChara empties one;
 * an empty user_id is what makes a slot free. Taps run from the slot through callbacks to the list
 * and on to the page's handler, which decides what happens. The list remembers the marked slot by
 * user id, so a slot must be unmarked before its id is cleared. The drag preview at the end
 * dresses its own figure and shares no state with the strip.
 */
#include "room/UIMyspaceCharacterListWidget.h"

#include "engine/tween.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/texture.h"
#include "player/DataManager.h"
#include "ui/UICommonScrollView.h"

namespace {

void SetVisible(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(visible);
    }
}

// Gives a reference into the player's info held by DataManager, so that info has to be present
// before this is called.
const std::string& MyUserId() {
    return DataManager::Instance().m_cMyInfo->user_id;
}

}  // namespace

// The map is walked in the order its entries were inserted, and that order counts: a background or
// foreground object listed before the skin is taken off by it, while one listed after the skin is
// put on when its own turn comes. An id of 0 stands for nothing worn and is skipped.
void DressDisplayFigure(UIMultiRoleCharacter& figure, const MyspaceOutfit& look) {
    for (const auto& [type, id] : look) {
        if (type == eWearType::skin) {
            figure.SetSkinByPrefab(id, false);
            for (const eWearType object : {eWearType::backgroundobject, eWearType::foregroundobject}) {
                if (const auto worn = look.find(object); worn != look.end() && worn->second != 0) {
                    figure.RemoveWearByPrefab(worn->second, false);
                }
            }
        } else if (id != 0) {
            figure.SetWearByPrefab(id, false, true);
        }
    }
}

// ---- a slot ----

bool UIMyspaceCharacterListWidgetSlot::IsMyself() const {
    return user_id == MyUserId();
}

// Leaves the slot empty, unmarked, unlocked and without its delete button. The drag forwarding is
// set up only when both the drag area and a scroll view are there; without them the slot still
// takes taps.
void UIMyspaceCharacterListWidgetSlot::Init(int propId, engine::GameObject* scrollView,
                                            SlotAction click, SlotAction onDelete) {
    prop_id = propId;
    onClick = std::move(click);
    _onDelete = std::move(onDelete);
    if (engine::GameObject* drag = dragView.Get(); drag != nullptr && scrollView != nullptr) {
        if (auto* view = scrollView->GetComponent<UICommonScrollView>()) {
            engine::TouchListener* listener = engine::TouchListener::Get(*drag);
            // The listener keeps checked references, since the scroll view may be gone when a drag
            // arrives.
            engine::Ref<UICommonScrollView> held(view);
            engine::Ref<engine::GameObject> from(drag);
            listener->onDrag = [held, from](const engine::TouchEvent& touch) {
                if (UICommonScrollView* live = held.Get()) {
                    live->Drag(from.Get(), touch.delta);
                }
            };
        }
    }
    Unset();
    Active(false);
    Lock(false);
    SetDeletable(false);
}

void UIMyspaceCharacterListWidgetSlot::Set(bool isMine, const std::string& userId,
                                           const std::string& nick, const MyspaceOutfit& outfit,
                                           const std::optional<MyspacePlacedPropData>& placed) {
    placedData = placed;
    user_id = userId;
    nickname = nick;
    // For the player's own slot the `outfit` argument is ignored and the current working look is
    // copied in its place.
    wearDic = isMine ? DataManager::Instance().wearUserDic : outfit;
    SetVisible(charaRoot, true);
    SetVisible(emptyCharaRoot, false);
    if (UIMultiRoleCharacter* figure = chara.Get()) {
        DressDisplayFigure(*figure, wearDic);
    }
    if (engine::Label* name = charaNameLabel.Get()) {
        name->Owner()->SetActive(!isMine);
        if (!isMine) {
            // Another player's name: shown as typed, never read as markup.
            name->SetMarkup(false);
            name->SetText(nickname);
        }
    }
}

// Clearing user_id is what frees the slot for PlaceChara.
void UIMyspaceCharacterListWidgetSlot::Unset() {
    nickname.clear();
    wearDic.clear();
    user_id.clear();
    SetVisible(charaRoot, false);
    if (engine::Label* name = charaNameLabel.Get()) {
        name->Owner()->SetActive(false);
    }
    SetVisible(emptyCharaRoot, true);
}

void UIMyspaceCharacterListWidgetSlot::Active(bool set) { SetVisible(activeRoot, set); }
void UIMyspaceCharacterListWidgetSlot::Lock(bool set) { SetVisible(lockRoot, set); }
void UIMyspaceCharacterListWidgetSlot::SetDeletable(bool set) { SetVisible(deleteBtnRoot, set); }

void UIMyspaceCharacterListWidgetSlot::OnClickSlot() {
    if (onClick) {
        onClick(this);
    }
}

void UIMyspaceCharacterListWidgetSlot::OnClickDelete() {
    if (_onDelete) {
        _onDelete(this);
    }
}

// ---- the list ----

std::vector<UIMyspaceCharacterListWidgetSlot*> UIMyspaceCharacterListWidget::Slots() const {
    // Slots come in the grid's cell order, which decides the one PlaceChara fills first. Cells of
    // another type are left out.
    std::vector<UIMyspaceCharacterListWidgetSlot*> slots;
    if (UICommonGrid* live = grid.Get()) {
        for (ICommonGridCell* cell : live->cellArray()) {
            if (auto* slot = dynamic_cast<UIMyspaceCharacterListWidgetSlot*>(cell)) {
                slots.push_back(slot);
            }
        }
    }
    return slots;
}

void UIMyspaceCharacterListWidget::Init(std::shared_ptr<UIMyspacePageData::InteriorData> pageData,
                                        BaseMyspaceCharaListWidgetEvtHandler* handler) {
    _pageDataRef = std::move(pageData);
    _evtHandler = handler;
    if (UICommonGrid* live = grid.Get()) {
        live->ClearAbsolutely();
        live->UpdateAllCells();
    }
    if (engine::GameObject* view = sv.Get()) {
        if (auto* scroll = view->GetComponent<UICommonScrollView>()) {
            scroll->ResetPosition();
        }
    }
}

// Gives null when there is no grid or the grid hands out no cell, so callers must check. The
// callbacks hold the list by reference and do nothing once it is gone.
UIMyspaceCharacterListWidgetSlot* UIMyspaceCharacterListWidget::AddEmptySlot(int propId,
                                                                             bool updateNow) {
    UICommonGrid* live = grid.Get();
    auto* slot = live != nullptr ? live->AddItem<UIMyspaceCharacterListWidgetSlot>(updateNow)
                                 : nullptr;
    if (slot == nullptr) {
        return nullptr;
    }
    engine::Ref<UIMyspaceCharacterListWidget> self(this);
    slot->Init(
        propId, sv.Get(),
        [self](UIMyspaceCharacterListWidgetSlot* s) {
            if (auto* live = self.Get()) live->OnClickSlot(s);
        },
        [self](UIMyspaceCharacterListWidgetSlot* s) {
            if (auto* live = self.Get()) live->OnDeleteSlot(s);
        });
    return slot;
}

// A user stands in one slot at most. With slots A, empty, empty, placing B fills the second, while
// placing A again changes nothing, not even the outfit or the placed prop kept there. When no slot
// is free the call does nothing. An empty user id is not placed either: it matches the first empty
// slot in the loop below and returns.
void UIMyspaceCharacterListWidget::PlaceChara(const std::string& userId, const std::string& nick,
                                              const MyspaceOutfit& outfit,
                                              const std::optional<MyspacePlacedPropData>& placed) {
    const std::vector<UIMyspaceCharacterListWidgetSlot*> slots = Slots();
    for (const auto* slot : slots) {
        if (slot->user_id == userId) {
            return;
        }
    }
    for (auto* slot : slots) {
        if (slot->user_id.empty()) {
            slot->Set(false, userId, nick, outfit, placed);
            slot->SetDeletable(userId != MyUserId());
            return;
        }
    }
}

// The old mark goes first, whatever the new choice is. A prop whose owner has no slot marks none.
void UIMyspaceCharacterListWidget::SelectChara(const std::optional<MyspacePlacedPropData>& prop) {
    const std::vector<UIMyspaceCharacterListWidgetSlot*> slots = Slots();
    if (!_selectedUserId.empty()) {
        for (auto* slot : slots) {
            if (slot->user_id == _selectedUserId) {
                slot->Active(false);
            }
        }
    }
    if (!prop) {
        _selectedUserId.clear();
        return;
    }
    for (auto* slot : slots) {
        // The check for an empty id keeps a prop without an owner from marking a free slot.
        if (!slot->user_id.empty() && slot->user_id == prop->owner_user_id) {
            slot->Active(true);
            _selectedUserId = slot->user_id;
            return;
        }
    }
}

void UIMyspaceCharacterListWidget::UnplaceChara(std::int64_t guid) {
    for (auto* slot : Slots()) {
        if (slot->placedData && slot->placedData->guid == guid) {
            // Has to come before Unset: SelectChara finds the marked slot by its user_id, and once
            // that is cleared the mark would stay on.
            SelectChara(std::nullopt);
            slot->Unset();
            return;
        }
    }
}

void UIMyspaceCharacterListWidget::OnClickToggleBtn() {
    // The position itself is the state. At 0 the strip slides to -255, and from there back to 0; a
    // tap in mid-slide, say at -100, counts as hidden and brings it up.
    const bool shown = Owner()->GetTransform().localPosition.y >= 0.0f;
    const engine::Vec2 at = Owner()->GetTransform().localPosition;
    engine::TweenPosition::Begin(*Owner(), kSlideSeconds, {at.x, shown ? kSlideY : 0.0f});
}

// The handler is a plain pointer given to Init and not owned here, so its owner must keep it alive
// for as long as slots can be tapped.
void UIMyspaceCharacterListWidget::OnClickSlot(UIMyspaceCharacterListWidgetSlot* slot) {
    if (_evtHandler != nullptr) {
        _evtHandler->OnClickSlot(slot);
    }
}

void UIMyspaceCharacterListWidget::OnDeleteSlot(UIMyspaceCharacterListWidgetSlot* slot) {
    if (_evtHandler != nullptr) {
        _evtHandler->OnClickDelete(slot);
    }
}

// False as long as Init has given no page data.
bool UIMyspaceCharacterListWidget::amIOwner() const {
    return _pageDataRef && _pageDataRef->owner_id == MyUserId();
}

// ---- the drag preview ----

void AvatarPreview::SetSize(engine::Vec2 size) {
    // Only the size of the clip region changes; its centre is kept.
    if (auto* panel = Owner()->GetComponent<engine::Panel>()) {
        panel->SetClipRegion(panel->ClipCenter(), size);
    }
}

void AvatarPreview::SetIcon(std::shared_ptr<const engine::TextureAsset> texture) {
    if (engine::Texture* shown = icon.Get()) {
        shown->SetImage(std::move(texture));
        shown->Owner()->SetActive(true);
    }
    if (UIMultiRoleCharacter* figure = avt.Get()) {
        figure->Owner()->SetActive(false);
    }
}

void AvatarPreview::SetModel(const MyspaceOutfit& outfit) {
    UIMultiRoleCharacter* figure = avt.Get();
    if (figure == nullptr) {
        return;
    }
    // Dressed through local maps only: the working look stays as it was.
    figure->SetDefaultWear();
    for (const auto& [type, id] : outfit) {
        if (type == eWearType::skin) {
            figure->SetSkinByPrefab(id, false);
        } else if (id != 0) {
            figure->SetWearByPrefab(id, false, true);
        }
    }
    // Measured after dressing, so avtSize and avtPos belong to the figure in this outfit.
    figure->GetCharacterSize(avtSize, avtPos);
    figure->Owner()->SetActive(true);
}
