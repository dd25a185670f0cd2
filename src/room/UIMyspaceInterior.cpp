/*
 * Runs the room's interior editor page: it works on a snapshot of the room's data and shows it
 * through an inventory list, a placed-prop list and the room view. Each of the three gets its own
 * event handler, and the handlers' Dirty flags together tell whether leaving needs a confirmation.
 * SetData must run first, since it makes the handlers whose raw pointers Init hands to the
 * widgets. Saving, resetting, raising the capacity and moving on to capture all finish in
 * callbacks, which test a Ref to the page before touching it.
 */
#include "room/UIMyspaceInterior.h"

#include "core/SoundManager.h"
#include "core/Utils.h"
#include "core/Vector3Extension.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "room/RoomEdits.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/ITopBar.h"
#include "ui/LoadingManager.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIManager.h"

// The pointer form of any_cast gives null on a type mismatch, so a missing, mistyped or null first
// parameter leaves _pageData as it was. Init dereferences _pageData, so it must be set by then.
void UIMyspaceInterior::SetData(const ParameterArray& param) {
    if (!param.empty()) {
        if (const auto* page = std::any_cast<std::shared_ptr<OwnSpace>>(&param[0]); page && *page) {
            _pageData = *page;
        }
    }
    // New handlers, so the page always opens clean.
    _invenWidgetEvtHandler = std::make_unique<InvenWidgetEvtHandler>(this);
    _placedPropWidgetEvtHandler = std::make_unique<PlacedPropWidgetEvtHandler>(this);
    _spaceWidgetEvtHandler = std::make_unique<SpaceWidgetEvtHandler>(this);
    // Both lists are switched off here and on again at the start of Init, so they go through an
    // inactive state each time the page is given data. The casts bring two widget types to one
    // base so that a single loop serves both.
    for (engine::Component* widget : {static_cast<engine::Component*>(inventoryPropListWidget.Get()),
                                      static_cast<engine::Component*>(placedPropListWidget.Get())}) {
        if (widget != nullptr) {
            widget->Owner()->SetActive(false);
        }
    }
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::DISABLE);
    }
    Init();
}

void UIMyspaceInterior::Init() {
    for (engine::Component* widget : {static_cast<engine::Component*>(inventoryPropListWidget.Get()),
                                      static_cast<engine::Component*>(placedPropListWidget.Get())}) {
        if (widget != nullptr) {
            widget->Owner()->SetActive(true);
        }
    }
    if (engine::Label* label = saveBtnLabel.Get()) {
        label->SetText(Text("txt_btn_done"));
    }
    // The snapshot replaces _pageData before any widget is set up, because the widgets are handed
    // this pointer and must work on the same object as the page.
    _pageData = GenerateSnapshot(*_pageData).value;
    if (UIMyspaceInvenWidget* inventory = inventoryPropListWidget.Get()) {
        inventory->Init(invenWidgetFrame.Get(), _pageData, _invenWidgetEvtHandler.get());
    }
    if (UIMyspacePlacedPropListWidget* list = placedPropListWidget.Get()) {
        list->Init(_pageData, _placedPropWidgetEvtHandler.get());
    }
    if (UIMyspaceSpaceWidget* room = space.Get()) {
        // Without interior data the room is built from the prop list held by the page data itself.
        room->InitToEditMode(_pageData->interior_data ? _pageData->interior_data->placed_prop_list
                                                      : _pageData->placed_prop_list,
                             _spaceWidgetEvtHandler.get());
        room->SetDeleteBtnActive(true);
    }
    SetCapacityState();
}

void UIMyspaceInterior::SetCapacityState() {
    engine::Label* label = capacityInfoLabel.Get();
    if (label == nullptr) {
        return;
    }
    // Cost used over capacity: a sum of 12 against a capacity of 50 reads "12/50".
    label->SetText(Utils::CreateStringBuilderStrFormat(
        "{0}/{1}", {_pageData->GetCostSum(), InteriorRules::Capacity(*_pageData)}));
}

// Refills the page from the given data while keeping the present handlers, unlike SetData, which
// makes new ones. The Dirty flags therefore have to be cleared by hand, and last, so that a mark
// set while the widgets refill is dropped too.
void UIMyspaceInterior::ResetInterior(const OwnSpace& backupPageData) {
    _pageData = GenerateSnapshot(backupPageData).value;
    if (UIMyspaceInvenWidget* inventory = inventoryPropListWidget.Get()) {
        inventory->OnResetInterior(_pageData);
    }
    if (UIMyspacePlacedPropListWidget* list = placedPropListWidget.Get()) {
        list->Init(_pageData, _placedPropWidgetEvtHandler.get());
    }
    if (UIMyspaceSpaceWidget* room = space.Get()) {
        room->InitToEditMode(_pageData->interior_data->placed_prop_list, _spaceWidgetEvtHandler.get());
    }
    SetCapacityState();
    _invenWidgetEvtHandler->Dirty = false;
    _placedPropWidgetEvtHandler->Dirty = false;
    _spaceWidgetEvtHandler->Dirty = false;
}

void UIMyspaceInterior::FocusPlacedWidgetCell(std::int64_t uid) {
    if (UIMyspacePlacedPropListWidget* list = placedPropListWidget.Get()) {
        list->AdjustCellToCenter(uid);
    }
}

// A handler that does not exist yet counts as unchanged, so this can be asked before SetData has
// run.
bool UIMyspaceInterior::AnyDirty() const {
    return (_invenWidgetEvtHandler && _invenWidgetEvtHandler->Dirty) ||
           (_placedPropWidgetEvtHandler && _placedPropWidgetEvtHandler->Dirty) ||
           (_spaceWidgetEvtHandler && _spaceWidgetEvtHandler->Dirty);
}

void UIMyspaceInterior::OnClickBackBtn() {
    if (!AnyDirty()) {
        OnClose();
        return;
    }
    engine::Ref<UIMyspaceInterior> self(this);
    UIManager::Instance().SetCommonConfirmPopup(Text("txt_exit_interior"),
                                                Text("txt_exit_interior_confirm_msg"), [self] {
                                                    if (self) {
                                                        self->OnClose();
                                                    }
                                                });
}

void UIMyspaceInterior::OnClickResetBtn() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_warning_01);
    DataManager& data = DataManager::Instance();
    // The reset starts from new copies of the DataManager's records rather than sharing its
    // pointers, so the page never holds those record objects themselves. A record that is null
    // there is left unset in the copy.
    auto fresh = std::make_shared<OwnSpace>();
    if (data.serverMyspaceInteriorData) {
        fresh->interior_data = std::make_shared<ServerMyspaceInteriorData>(*data.serverMyspaceInteriorData);
    }
    if (data.serverMyspaceInventoryData) {
        fresh->inventory_data = std::make_shared<ServerMyspaceInventoryData>(*data.serverMyspaceInventoryData);
    }
    engine::Ref<UIMyspaceInterior> self(this);
    UIManager::Instance().SetCommonConfirmPopup(
        Text("txt_reset_interior"), Text("txt_reset_interior_confirm_msg"), [self, fresh] {
            if (!self) {
                return;
            }
            LoadingManager::Instance().Show("UIMyspaceInterior", 10.0f);
            fresh->LoadData(self->_loadCancel.Token()).Then([self, fresh](const auto& task) {
                // Dismissed before any test, so the loading screen goes away even when the load
                // failed or the page is gone. The page's contents are replaced only when the load
                // completed.
                LoadingManager::Instance().Dismiss("UIMyspaceInterior");
                if (self && task.IsCompleted()) {
                    self->ResetInterior(*fresh);
                }
            });
        });
}

// Writes the edits into the page data, sends them, and calls done only if the save succeeded and
// the page still exists. After a failed save done is not called, so the page stays open with its
// edits. The snapshot is renewed before done, which may read _pageData.
void UIMyspaceInterior::SaveThen(std::function<void()> done) {
    _pageData->ApplyInteriorData();
    engine::Ref<UIMyspaceInterior> self(this);
    RoomEdits::SaveInterior(_pageData, [self, done](bool saved) {
        if (!self || !saved) {
            return;
        }
        self->_pageData = GenerateSnapshot(*self->_pageData).value;
        done();
    });
}

void UIMyspaceInterior::OnClickSave() {
    engine::Ref<UIMyspaceInterior> self(this);
    UIManager::Instance().SetCommonConfirmPopup(Text("common_save"), Text("txt_msg_save_interior"), [self] {
        if (self) {
            self->SaveThen([self] {
                if (self) {
                    // Closes directly rather than through OnClickBackBtn, which would ask about
                    // unsaved changes while a Dirty flag is still set.
                    self->OnClose();
                }
            });
        }
    });
}

void UIMyspaceInterior::OnClickMoveToCaptureBtn() {
    engine::Ref<UIMyspaceInterior> self(this);
    UIManager::Instance().SetCommonConfirmPopup(
        Text("txt_capture"), Text("txt_movetocapture_frominterior_msg"), [self] {
            if (!self) {
                return;
            }
            self->SaveThen([self] {
                if (!self) {
                    return;
                }
                // A local copy of the pointer keeps the room data alive for the profile callback,
                // which then needs nothing from the page.
                auto pageData = self->_pageData;
                DataManager::Instance().GetMyProfile([pageData](const RecvGetProfile* profile) {
                    if (profile == nullptr) {
                        return;
                    }
                    ParameterArray param{pageData->owner_id, *profile, pageData};
                    UIManager::Instance().AddUIBaseInfo(
                        UIBaseInfo::Make(eUIPage::UICaptureMyspace, false, param), param, false);
                });
            });
        });
}

void UIMyspaceInterior::OnClickCapacityIcon() {
    engine::Ref<UIMyspaceInterior> self(this);
    // The popup receives this action along with the current level, and LvUpCapacity asks for no
    // confirmation of its own.
    UIAction raise = [self] {
        if (self) {
            self->LvUpCapacity();
        }
    };
    const int level = _pageData->interior_data ? _pageData->interior_data->space_lv : 0;
    UIManager::Instance().AddPopup(eUIPopup::UIPopupMyspaceUpgradeCapacity,
                                   Utils::ToParameter(level, raise), true);
}

// On success only the capacity label is redrawn, from _pageData; on failure it keeps its old text.
void UIMyspaceInterior::LvUpCapacity() {
    engine::Ref<UIMyspaceInterior> self(this);
    RoomEdits::LvUpCapacity(_pageData, [self](bool raised) {
        if (self && raised) {
            self->SetCapacityState();
        }
    });
}

void UIMyspaceInterior::OnClose() {
    UIPage::OnClose();
}

Vector3 UIMyspaceInterior::CentrePoint() const {
    const UIMyspaceSpaceWidget* room = space.Get();
    const engine::GameObject* container = room != nullptr ? room->props.Get() : nullptr;
    if (container == nullptr) {
        return {};
    }
    const engine::Vec2 at = container->GetTransform().localPosition;
    // The container's offset is negated to get the point of its own space that lies at its
    // parent's origin: a container moved to (120, -40) gives (-120, 40), before the ratio is
    // applied.
    return Vector3Extension::AdjustedToOriginApplyRatio({-at.x, -at.y, 0.0f});
}
