// The interior editor's three handlers: the inventory's taps (the placement rules), the placed
// list's selections and layer moves, and the room view's gestures.
#include <cmath>

#include "core/Utils.h"
#include "core/Vector3Extension.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "room/UIMyspaceInterior.h"
#include "room/UIPopupPropDetail.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"

namespace {

using Outcome = InteriorRules::Outcome;

// Falls back to an empty id while m_cMyInfo is unset, so the placement calls below can pass the
// result straight on without a test of their own.
std::string MyUserId() {
    const auto& me = DataManager::Instance().m_cMyInfo;
    return me ? me->user_id : std::string();
}

// True when the two values share at least one bit: flags 6 (binary 110) with a flag of 2 gives 2
// and passes, with a flag of 1 gives 0 and fails.
bool Has(int flags, eEditToolBtnState flag) {
    return (flags & static_cast<int>(flag)) != 0;
}

}  // namespace

// ---- applying a placement ----

void UIMyspaceInterior::ApplyOutcome(const Outcome& outcome) {
    // Works from the outcome alone and leaves _pageData untouched, since the rules were handed the
    // working copy before this call. Either widget may be absent, so each use below tests its
    // pointer and the rest still runs.
    UIMyspaceSpaceWidget* room = space.Get();
    UIMyspacePlacedPropListWidget* list = placedPropListWidget.Get();
    // Refused, CapacityNotice and FocusFigure only tell the player something or move the view, so
    // they return here. The other kinds fall through to the widget updates below.
    switch (outcome.kind) {
        case Outcome::Kind::Refused:
            UIManager::Instance().SetToastPopup(TableText::GetString(outcome.toast));
            return;
        case Outcome::Kind::CapacityNotice:
            // The message takes its two numbers in this order: with 3 left and a cost of 5, the
            // first placeholder gets 3 and the second 5.
            UIManager::Instance().SetCommonNoticePopup(
                TableText::GetString("txt_common_error"),
                Utils::CreateStringBuilderStrFormat(TableText::GetString("msg_myspace_capacity_not_enough"),
                                                    {outcome.capacityLeft, outcome.cost}),
                TableText::GetString("btn_common_confirm"), {});
            return;
        case Outcome::Kind::FocusFigure:
            if (outcome.focus && room != nullptr) {
                room->CenterizeProp(*outcome.focus);
            }
            return;
        default: break;
    }
    // Removals come before the addition, so when one outcome carries both, the old figure is gone
    // from the room before the new one goes in.
    for (const MyspacePlacedPropData& gone : outcome.removed) {
        if (room != nullptr) {
            room->UndisposeProp(gone);
        }
    }
    if (outcome.added && room != nullptr) {
        room->DisposeProp(outcome.added);
        // A layable prop also gets a row in the placed list and becomes the selection in both
        // widgets. The row has to be added before it can be selected and scrolled to the centre.
        // Other props are only put into the room.
        if (outcome.added->IsLayable()) {
            if (list != nullptr) {
                list->AddProp(*outcome.added);
                list->SelectProp(outcome.added);
                list->AdjustCellToCenter(outcome.added->guid);
            }
            room->SelectProp(outcome.added);
            // A new prop gets its kind's buttons at once, as a selected one does.
            if (const std::optional<int> flags = InteriorRules::EditToolFlags(*outcome.added)) {
                room->SetEditToolState(*flags);
            }
        }
    }
    // The ids whose cells need a redraw come from the rules, so just those cells are refreshed
    // rather than the whole grid.
    if (UIMyspaceInvenWidget* inventory = inventoryPropListWidget.Get()) {
        for (int id : outcome.refreshIds) {
            inventory->RefreshCell(id);
        }
    }
}

void UIMyspaceInterior::ShowMusicControl(const MyspacePlacedPropData& jukebox, bool toggle) {
    // The music is looked up from the jukebox's own prop id. A jukebox without music, or a room
    // view without its edit tool or control, leaves everything as it was.
    const std::optional<int> music = InteriorRules::MusicOfJukebox(jukebox.prop_id);
    UIMyspaceSpaceWidget* room = space.Get();
    UIMyspacePropEditTool* tool = room != nullptr ? room->editor.Get() : nullptr;
    UIMusicSettingCtrl* control = tool != nullptr ? tool->musicSettingCtrl.Get() : nullptr;
    if (!music || control == nullptr) {
        return;
    }
    // With toggle the control flips between shown and hidden, as the setting button wants; without
    // it the control ends up shown whatever its state, as a selection or a new jukebox wants.
    const bool shown = toggle ? !control->Owner()->ActiveSelf() : true;
    control->Owner()->SetActive(shown);
    // The callback lives on in the control after this method returns, so it holds a Ref and tests
    // it before use instead of capturing the bare page pointer.
    engine::Ref<UIMyspaceInterior> self(this);
    // The switch starts on only if the room's current music is this jukebox's: for music 12 it is
    // on when the page holds 12, and off when the page holds 15 or none.
    control->Set(*music, _pageData->jukeboxMusic && _pageData->jukeboxMusic->prop_id == *music,
                 [self](int id, bool on) {
                     if (self) {
                         self->SetMusicActive(id, on);
                     }
                 });
}

// Switching on needs the player's own inventory entry for the music, so the inventory is searched
// first. Switching off skips the search and passes null, the same call that deleting a jukebox
// makes.
void UIMyspaceInterior::SetMusicActive(int musicPropId, bool state) {
    std::optional<MyspaceInventoryPropData> entry;
    if (state) {
        if (_pageData->inventory_data) {
            for (const MyspaceInventoryPropData& owned : _pageData->inventory_data->inventory_prop_list) {
                if (owned.prop_id == musicPropId) {
                    entry = owned;
                }
            }
        }
        if (!entry) {
            // Music that is not in the inventory is logged and dropped here, before the rules are
            // asked, so the working copy keeps the music it had.
            engine::Log::Error("UIMyspaceInterior",
                               "music prop not exist in inventory! - " + std::to_string(musicPropId));
            return;
        }
    }
    // The pointer refers to the local copy in entry, so it is good only for the length of this
    // call.
    _invenWidgetEvtHandler->DisposeProp_JukeboxMusic(entry ? &*entry : nullptr);
}

// Meeting point for selections made in the placed list and in the room view; it brings both
// widgets to the same target. A repeat of the same guid, such as 7 to 7, and a change from nothing
// to nothing return before any widget is touched.
void UIMyspaceInterior::CommonHandler_SelectProp(const Placed& prevTarget, const Placed& target) {
    if (prevTarget && target && prevTarget->guid == target->guid) {
        return;
    }
    if (!prevTarget && !target) {
        return;
    }
    if (UIMyspacePlacedPropListWidget* list = placedPropListWidget.Get()) {
        list->SelectProp(prevTarget, target);
    }
    UIMyspaceSpaceWidget* room = space.Get();
    if (room != nullptr) {
        room->SelectProp(prevTarget, target);
    }
    // A lost selection has been passed to both widgets by now. The steps below need a target, so
    // they are skipped.
    if (!target) {
        return;
    }
    FocusPlacedWidgetCell(target->guid);
    // The buttons depend on the kind of prop and are set after the room has selected it. A kind
    // for which the rules give no flags leaves the tool's state alone.
    if (const std::optional<int> flags = InteriorRules::EditToolFlags(*target); flags && room != nullptr) {
        room->SetEditToolState(*flags);
    }
    if (target->GetPropType() == ePropType::Jukebox) {
        ShowMusicControl(*target, false);
    }
}

// ---- the inventory ----

void UIMyspaceInterior::InvenWidgetEvtHandler::OnClickCell(const MyspaceInventoryPropData& clickedProp) {
    // The rules choose what the tap means for this kind of prop and answer with an outcome; the
    // widgets follow from that. The centre point is where the prop lands if one is placed, and the
    // user id goes along for the rules to use.
    Outcome outcome = InteriorRules::OnClickCell(*_page->_pageData, clickedProp, _page->CentrePoint(),
                                                 MyUserId());
    _page->ApplyOutcome(outcome);
    // Runs after ApplyOutcome, which has by then selected the new jukebox and set its buttons. A
    // tap that changed nothing or added nothing opens no control.
    if (clickedProp.GetPropType() == ePropType::Jukebox && outcome.Changed() && outcome.added) {
        _page->ShowMusicControl(*outcome.added, false);
    }
    _page->SetCapacityState();
    Dirty = true;
}

void UIMyspaceInterior::InvenWidgetEvtHandler::OnLongClickCell(const MyspaceInventoryPropData& target) {
    UIMyspaceInterior* page = _page;
    // The popup receives a function rather than a number, so each call counts against the working
    // copy as it stands at that moment, unsaved placements included.
    UIPopupPropDetail::CountFunc count = [page](const MyspaceInventoryPropData& entry) {
        return page->_pageData->GetSellableCount(entry);
    };
    UIManager::Instance().AddPopup(eUIPopup::UIPopupPropDetail, Utils::ToParameter(target, count), false);
}

int UIMyspaceInterior::InvenWidgetEvtHandler::GetSellableCount(const MyspaceInventoryPropData& prop) const {
    return _page->_pageData->GetSellableCount(prop);
}

// The result is false only for Refused; a CapacityNotice or FocusFigure outcome also returns true.
// The other DisposeProp methods follow the same rule.
bool UIMyspaceInterior::InvenWidgetEvtHandler::DisposeProp_Normal(const MyspaceInventoryPropData& entry) {
    const Outcome outcome = InteriorRules::DisposeProp_Normal(*_page->_pageData, entry, _page->CentrePoint());
    _page->ApplyOutcome(outcome);
    return outcome.kind != Outcome::Kind::Refused;
}

bool UIMyspaceInterior::InvenWidgetEvtHandler::DisposeProp_Jukebox(const MyspaceInventoryPropData& entry) {
    const Outcome outcome = InteriorRules::DisposeProp_Jukebox(*_page->_pageData, entry, _page->CentrePoint());
    _page->ApplyOutcome(outcome);
    // The control opens only when a jukebox was really added, and after ApplyOutcome, in the same
    // order as in OnClickCell.
    if (outcome.added) {
        _page->ShowMusicControl(*outcome.added, false);
    }
    return outcome.kind != Outcome::Kind::Refused;
}

// Takes a pointer because null is a legal argument: SetMusicActive passes it to switch music off,
// and the room view's delete passes it too. The background, wall and floor methods below take null
// for the same reason.
bool UIMyspaceInterior::InvenWidgetEvtHandler::DisposeProp_JukeboxMusic(const MyspaceInventoryPropData* entry) {
    const Outcome outcome = InteriorRules::DisposeProp_JukeboxMusic(*_page->_pageData, entry, MyUserId());
    _page->ApplyOutcome(outcome);
    return outcome.kind != Outcome::Kind::Refused;
}

bool UIMyspaceInterior::InvenWidgetEvtHandler::DisposeProp_BG(const MyspaceInventoryPropData* entry) {
    const Outcome outcome = InteriorRules::DisposeProp_BG(*_page->_pageData, entry, MyUserId());
    _page->ApplyOutcome(outcome);
    return outcome.kind != Outcome::Kind::Refused;
}

bool UIMyspaceInterior::InvenWidgetEvtHandler::DisposeProp_Wall(const MyspaceInventoryPropData* entry) {
    const Outcome outcome = InteriorRules::DisposeProp_Wall(*_page->_pageData, entry, MyUserId());
    _page->ApplyOutcome(outcome);
    return outcome.kind != Outcome::Kind::Refused;
}

bool UIMyspaceInterior::InvenWidgetEvtHandler::DisposeProp_Floor(const MyspaceInventoryPropData* entry) {
    const Outcome outcome = InteriorRules::DisposeProp_Floor(*_page->_pageData, entry, MyUserId());
    _page->ApplyOutcome(outcome);
    return outcome.kind != Outcome::Kind::Refused;
}

// ---- the placed list ----

void UIMyspaceInterior::PlacedPropWidgetEvtHandler::OnSelectCell(const Placed& prev, const Placed& target) {
    // The guid logged is the new target's, or the previous one's when focus is lost, or -1 when
    // both are empty: losing focus on 12 logs 12.
    engine::Log::Debug("UIMyspaceInterior",
                       "배치된 프랍: 포커싱 " + std::string(target ? "얻음" : "잃음") + " --- guid:" +
                           std::to_string(target ? target->guid : prev ? prev->guid : -1));
    _page->CommonHandler_SelectProp(prev, target);
}

void UIMyspaceInterior::PlacedPropWidgetEvtHandler::OnDBClickCell(const MyspacePlacedPropData& target) {
    if (UIMyspaceSpaceWidget* room = _page->space.Get()) {
        room->CenterizeProp(target);
    }
}

void UIMyspaceInterior::PlacedPropWidgetEvtHandler::OnChangeLayer(std::int64_t guid, int prevLayer,
                                                                  int dstLayer) {
    // Layers count from 1 up to the number of layable props, so with 5 props a move to 0 or 6 is
    // dropped before anything is changed or marked dirty.
    OwnSpace& page = *_page->_pageData;
    const int n = static_cast<int>(page.layablePropList.size());
    if (prevLayer < 1 || prevLayer > n || dstLayer < 1 || dstLayer > n) {
        return;
    }
    engine::Log::Debug("UIMyspaceInterior", "배치된 프랍: 레이어 변경 --- guid:" + std::to_string(guid) +
                                                ", layer: " + std::to_string(prevLayer) + " to " +
                                                std::to_string(dstLayer));
    UIMyspacePlacedPropListWidget* list = _page->placedPropListWidget.Get();
    UIMyspaceSpaceWidget* room = _page->space.Get();
    // The rules reorder the working copy and report pairs through the callback, which repeats each
    // swap in the list and in the room's depths. The page is reordered even when a widget is
    // absent.
    InteriorRules::MoveLayer(page, prevLayer, dstLayer, [list, room](std::int64_t a, std::int64_t b) {
        if (list != nullptr) {
            list->SwapLayer(a, b);
        }
        if (room != nullptr) {
            room->SwapDepth(a, b);
        }
    });
    // Sorting the two ends makes moves up and down alike: 2 to 4 and 4 to 2 both give the range 2
    // to 4.
    const int lo = std::min(prevLayer, dstLayer);
    const int hi = std::max(prevLayer, dstLayer);
    for (int i = 0; i < n && list != nullptr; ++i) {
        // Layers are read after the move. With 5 props and a move from 2 to 4, the cells now on
        // layers 2, 3 and 4 are updated with true, those on 1 and 5 with false.
        const int layer = page.layablePropList[static_cast<size_t>(i)].layer;
        list->UpdateCell(i, page.layablePropList[static_cast<size_t>(i)], layer >= lo && layer <= hi);
    }
    // Has to follow the reordering, so that it works on the final layers; the delete handler calls
    // it after its removal in the same way.
    page.ApplyInteriorData();
    Dirty = true;
}

// ---- the room view ----

void UIMyspaceInterior::SpaceWidgetEvtHandler::OnSelectProp(const Placed& prev, const Placed& target) {
    _page->CommonHandler_SelectProp(prev, target);
}

void UIMyspaceInterior::SpaceWidgetEvtHandler::OnDragProp(const MyspacePlacedPropData& targetData,
                                                          Vector3 prevPos, Vector3 pos) {
    // The guid is looked up among the layable props of the working copy. A figure that is not
    // there, such as a background, cannot be dragged and leaves the page unmarked.
    const std::optional<size_t> at = InteriorRules::FindLayable(*_page->_pageData, targetData.guid);
    if (!at) {
        return;
    }
    MyspacePlacedPropData moved = targetData;
    // Two coordinate spaces meet here: the gesture reports a position local to the view, while the
    // record stores the converted one. MoveProp below therefore gets the unconverted positions
    // beside the updated record.
    const Vector3 room = Vector3Extension::AdjustedToOriginApplyRatio(pos);
    moved.pos_x = room.x;
    moved.pos_y = room.y;
    _page->_pageData->layablePropList[*at] = moved;
    Dirty = true;
    if (UIMyspaceSpaceWidget* view = _page->space.Get()) {
        view->MoveProp(moved, prevPos, pos);
    }
}

void UIMyspaceInterior::SpaceWidgetEvtHandler::OnDragScalingHandle(const MyspacePlacedPropData& targetData,
                                                                   float startScale, float endScale) {
    UIMyspaceSpaceWidget* view = _page->space.Get();
    const std::optional<size_t> at = InteriorRules::FindLayable(*_page->_pageData, targetData.guid);
    // The handle counts only while the current tool state includes scaling, so a kind of prop
    // without that button keeps its size even if a drag arrives.
    if (!at || view == nullptr || !Has(view->GetEditToolState(), eEditToolBtnState::Scale)) {
        return;
    }
    MyspacePlacedPropData scaled = targetData;
    // The limits depend on the prop id. The view is later given this clamped value rather than
    // endScale, so what is drawn and what is stored agree.
    scaled.scale = InteriorRules::ClampScale(targetData.prop_id, endScale);
    _page->_pageData->layablePropList[*at] = scaled;
    Dirty = true;
    view->ScaleProp(scaled, startScale, scaled.scale);
}

void UIMyspaceInterior::SpaceWidgetEvtHandler::OnDragRotateHandle(const MyspacePlacedPropData& targetData,
                                                                  float startRotate, float endRotate) {
    UIMyspaceSpaceWidget* view = _page->space.Get();
    const std::optional<size_t> at = InteriorRules::FindLayable(*_page->_pageData, targetData.guid);
    if (!at || view == nullptr || !Has(view->GetEditToolState(), eEditToolBtnState::Rotate)) {
        return;
    }
    const float r = InteriorRules::ReduceRotation(endRotate);
    // Starts from the stored record, not from targetData, so a turn changes the two rotation
    // fields and keeps the rest as the page holds it.
    MyspacePlacedPropData turned = _page->_pageData->layablePropList[*at];
    // The angle is kept twice, whole and exact: a reduced angle of 37.8 stores 37 in rotate and
    // 37.8 in rotate_f, and -37.8 would store -37, as trunc cuts towards zero. Both must be
    // written together.
    turned.rotate = static_cast<std::int64_t>(std::trunc(r));
    turned.rotate_f = r;
    _page->_pageData->layablePropList[*at] = turned;
    Dirty = true;
    view->RotateProp(turned, startRotate, r);
}

void UIMyspaceInterior::SpaceWidgetEvtHandler::OnClickPropFlip(const MyspacePlacedPropData& target) {
    const std::optional<size_t> at = InteriorRules::FindLayable(*_page->_pageData, target.guid);
    if (!at) {
        return;
    }
    // The flag is turned over from its stored value, not from the one in target, so two taps bring
    // the prop back to where it was.
    MyspacePlacedPropData flipped = _page->_pageData->layablePropList[*at];
    flipped.flip = !flipped.flip;
    _page->_pageData->layablePropList[*at] = flipped;
    Dirty = true;
    if (UIMyspaceSpaceWidget* view = _page->space.Get()) {
        view->FlipProp(flipped);
    }
}

void UIMyspaceInterior::SpaceWidgetEvtHandler::OnClickPropDelete(const MyspacePlacedPropData& targetData) {
    OwnSpace& page = *_page->_pageData;
    UIMyspaceSpaceWidget* view = _page->space.Get();
    // Music goes off together with its jukebox, but only if it is the music now set: deleting a
    // jukebox for music 12 leaves music 15 alone. This happens while the jukebox is still in the
    // page.
    if (targetData.GetPropType() == ePropType::Jukebox && page.jukeboxMusic) {
        const std::optional<int> music = InteriorRules::MusicOfJukebox(targetData.prop_id);
        if (music && *music == page.jukeboxMusic->prop_id) {
            _page->_invenWidgetEvtHandler->DisposeProp_JukeboxMusic(nullptr);
        }
    }
    if (InteriorRules::FindLayable(page, targetData.guid)) {
        // The working copy loses the prop first, because the inventory, the capacity display and
        // the depths below are all refreshed from the page and would otherwise still count it.
        InteriorRules::RemoveLayable(page, targetData.guid);
        if (UIMyspacePlacedPropListWidget* list = _page->placedPropListWidget.Get()) {
            list->DeleteProp(targetData);
        }
        page.ApplyInteriorData();
        if (UIMyspaceInvenWidget* inventory = _page->inventoryPropListWidget.Get()) {
            inventory->UpdateData(_page->_pageData);
        }
        _page->SetCapacityState();
        if (view != nullptr) {
            view->UndisposeProp(targetData);
            // Comes last, with the page already short of the deleted prop, so the depths are set
            // anew from the props that remain.
            view->ResetAllPropDepth(page);
        }
    } else {
        // These kinds are not in the layable list, so they are cleared through the inventory
        // handler with a null entry, and ApplyOutcome updates the widgets.
        switch (targetData.GetPropType()) {
            case ePropType::Background: _page->_invenWidgetEvtHandler->DisposeProp_BG(nullptr); break;
            case ePropType::Wall: _page->_invenWidgetEvtHandler->DisposeProp_Wall(nullptr); break;
            case ePropType::Floor: _page->_invenWidgetEvtHandler->DisposeProp_Floor(nullptr); break;
            case ePropType::JukeboxMusic:
                _page->_invenWidgetEvtHandler->DisposeProp_JukeboxMusic(nullptr);
                break;
            default: break;
        }
    }
    Dirty = true;
}

void UIMyspaceInterior::SpaceWidgetEvtHandler::OnClickPropSetting(const MyspacePlacedPropData& target) {
    // Only a jukebox has settings to open. Another kind, or a jukebox without music, is logged as
    // an error and nothing is shown.
    if (target.GetPropType() != ePropType::Jukebox) {
        engine::Log::Error("UIMyspaceInterior",
                           "something wrong... setting btn must be hidden when the other prop selected "
                           "than jukebox");
        return;
    }
    if (!InteriorRules::MusicOfJukebox(target.prop_id)) {
        engine::Log::Error("UIMyspaceInterior", "selected jukebox's music not exist!");
        return;
    }
    // Passes true for toggle, so a second tap on the button hides the control again.
    _page->ShowMusicControl(target, true);
}

void UIMyspaceInterior::SpaceWidgetEvtHandler::OnClickBg() {
    // A tap on empty room counts as a tap outside the inventory, which is left to react in its own
    // way.
    if (UIMyspaceInvenWidget* inventory = _page->inventoryPropListWidget.Get()) {
        inventory->OnClickOffArea();
    }
}
