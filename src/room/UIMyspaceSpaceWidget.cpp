/*
 * Builds the room view's parts and fills them from a list of placed props. Both entry points run
 * CommonInit, which splits the list into four single slots (background, wall, floor, music) and
 * the layered props, then creates their views through CreateInitialProp and DisposeProp. Slot
 * views are kept and refilled, while layered views are created and destroyed one by one in
 * _placedLayablePropList. Taps on layered props go to the edit tool or to InteractProp, depending
 * on _isEditor, and drags that start on them are handed to the scroll zone's handler.
 */
#include "room/UIMyspaceSpaceWidget.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/UtilsScreen.h"
#include "core/Vector3Extension.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "engine/widgets/layers.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/ui_root.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/IContentsMove.h"

namespace {

constexpr const char* kTag = "UIMyspaceSpaceWidget";

void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SetLayerRecursively(*object.Child(i), layer);
    }
}

// Tells UndisposeProp where to look: these kinds are searched for in the list of layered views,
// the others are cleared as slots.
bool IsLayered(ePropType type) {
    switch (type) {
        case ePropType::Furniture:
        case ePropType::Jukebox:
        case ePropType::Summon:
        case ePropType::Mannequin:
        case ePropType::OwnerCharacter:
        case ePropType::OtherCharacter: return true;
        default: return false;
    }
}

std::string KindName(ePropType type) {
    switch (type) {
        case ePropType::Summon: return "Summon";
        case ePropType::Mannequin: return "Mannequin";
        case ePropType::OtherCharacter: return "OtherCharacter";
        default: return std::to_string(static_cast<int>(type));
    }
}

}  // namespace

engine::Vec2 UIMyspaceSpaceWidget::RoomSize() {
    const Vector3 room = Utils::GetAdjustedSpaceSize();
    return {room.x, room.y};
}

// Whole units only: a width of 1080.7 becomes 1080.
engine::Vec2 UIMyspaceSpaceWidget::ScreenSize() {
    const Vector3 screen = Utils::GetUIScreenSize();
    return {std::trunc(screen.x), std::trunc(screen.y)};
}

void UIMyspaceSpaceWidget::Awake() {
    // The props container marks the parts as built, so waking again doesn't build a second set.
    if (!props) {
        BuildParts();
    }
}

void UIMyspaceSpaceWidget::BuildParts() {
    engine::GameObject* owner = Owner();
    engine::GameObject* zone = engine::GameObject::Create("scrollzone", owner);
    auto* zonePanel = zone->AddComponent<engine::Panel>();
    // Under every prop: a touch reaches the room's background only where no prop takes it.
    zonePanel->SetSortingOrder(-100);
    auto* area = zone->AddComponent<engine::Widget>();
    // The zone is invisible; CommonInit gives it the size of the screen.
    area->SetAlpha(0.0f);
    scrollzone = area;
    _scrollzoneEventLitsener = engine::TouchListener::Get(*zone);
    // "lprops": the capture aims its camera at the container of that name.
    props = engine::GameObject::Create("lprops", owner);
    propPrefab = engine::Templates::Get(UIProp::kTemplate);
    // Without the template, or without the tool component on it, editor stays empty. That is why
    // its users check it before each use.
    if (engine::Template tool = engine::Templates::Get("UI/Components/UIMyspacePropEditTool")) {
        if (engine::GameObject* made = tool.Instantiate(owner)) {
            editor = made->GetComponent<UIMyspacePropEditTool>();
            made->SetActive(false);
        }
    }
}

// Measures the root scale by sending a vector of ones through it and reading y. A zero would
// cancel every distance multiplied by it, so 1 is used instead.
float UIMyspaceSpaceWidget::RootScale() const {
    const Vector3 one = Vector3Extension::ApplyRootScale({1.0f, 1.0f, 1.0f});
    return one.y != 0.0f ? one.y : 1.0f;
}

void UIMyspaceSpaceWidget::InitToEditMode(const std::vector<MyspacePlacedPropData>& list,
                                          BaseMyspaceSpaceWidgetEvtHandler* evtHandler) {
    // Both fields are set before CommonInit and the tool's Init: DisposeProp reads _isEditor to
    // decide whether a view is collidable, and Init reports an empty selection to the handler
    // straight away. The handler is kept as a plain pointer, so it must stay valid as long as
    // gestures can arrive.
    _isEditor = true;
    _evtHandler = evtHandler;
    CommonInit(list);
    engine::Ref<UIMyspaceSpaceWidget> self(this);
    if (UIMyspacePropEditTool* tool = editor.Get()) {
        // The order of the arguments matters: flip, delete and setting share one callback type, so
        // swapping them would still compile.
        tool->Init(
            [self](const Placed& prev, const Placed& next) {
                if (self && self->_evtHandler) {
                    self->_evtHandler->OnSelectProp(prev, next);
                }
            },
            [self](const MyspacePlacedPropData& target, engine::Vec2 from, engine::Vec2 to) {
                if (self) {
                    self->PassDragDataToPage(target, from, to);
                }
            },
            [self](const MyspacePlacedPropData& target) {
                if (self && self->_evtHandler) {
                    self->_evtHandler->OnClickPropFlip(target);
                }
            },
            [self](const MyspacePlacedPropData& target) {
                if (self && self->_evtHandler) {
                    self->_evtHandler->OnClickPropDelete(target);
                }
            },
            [self](const MyspacePlacedPropData& target) {
                if (self && self->_evtHandler) {
                    self->_evtHandler->OnClickPropSetting(target);
                }
            },
            [self](const MyspacePlacedPropData& target, engine::Vec2 from, engine::Vec2 to) {
                // Drags pass through the view instead of going straight to the handler, because
                // the tool gives two points while the handler takes scale and rotation as separate
                // values.
                if (self) {
                    self->PassDragScalingRotateHandleDataToPage(target, from, to);
                }
            });
    }
    if (engine::TouchListener* zone = _scrollzoneEventLitsener.Get()) {
        zone->onClick = [self](const engine::TouchEvent&) {
            if (self && self->_evtHandler) {
                self->_evtHandler->OnClickBg();
            }
        };
    }
}

// Relies on _isEditor being false, its default, so that taps reach InteractProp. The callback runs
// from ResetLayer, a frame later, not before this method returns.
void UIMyspaceSpaceWidget::InitToPlayMode(const std::vector<MyspacePlacedPropData>& list,
                                          std::function<void()> onInitializeFinished) {
    CommonInit(list);
    ResetLayer(std::move(onInitializeFinished));
}

void UIMyspaceSpaceWidget::ResetLayer(std::function<void()> onComplete) {
    engine::Ref<UIMyspaceSpaceWidget> self(this);
    // The lambda captures nothing and takes its values as parameters. A coroutine copies its
    // parameters into its own frame, whereas captures would live in the temporary lambda and be
    // gone when the routine resumes.
    StartRoutine([](engine::Ref<UIMyspaceSpaceWidget> view,
                    std::function<void()> done) -> engine::Routine {
        co_await engine::NextFrame{};
        if (UIMyspaceSpaceWidget* live = view.Get()) {
            SetLayerRecursively(*live->Owner(), engine::Layers::NameToLayer("Myspace"));
        }
        // Reported even if the view no longer exists by then, so the callback must not assume that
        // it does.
        if (done) {
            done();
        }
    }(self, std::move(onComplete)));
}

void UIMyspaceSpaceWidget::PlaceUnderPage() {
    engine::Panel* own = Owner()->GetComponent<engine::Panel>();
    if (own == nullptr) {
        own = Owner()->AddComponent<engine::Panel>();
    }
    // A layer of its own, drawn just under its page's widgets: the props order among themselves,
    // and the page's buttons and labels stay over the room, and take their touches first.
    own->SetSortingRoot(true);
    // The search starts at the parent, since the owner now has a panel of its own. The nearest
    // panel wins: with sorting order 10 and depth 5 there, the room gets order 10 and depth 4. If
    // no ancestor has a panel, order and depth stay as they were.
    for (engine::GameObject* above = Owner()->Parent(); above != nullptr; above = above->Parent()) {
        if (const engine::Panel* layer = above->GetComponent<engine::Panel>()) {
            own->SetSortingOrder(layer->SortingOrder());
            own->SetDepth(layer->Depth() - 1);
            return;
        }
    }
}

void UIMyspaceSpaceWidget::CommonInit(const std::vector<MyspacePlacedPropData>& list) {
    PlaceUnderPage();
    if (UIMyspacePropEditTool* tool = editor.Get()) {
        tool->Owner()->SetActive(false);
    }
    std::vector<MyspacePlacedPropData> layered;
    Placed slots[4];
    const ePropType slotKinds[4] = {ePropType::Background, ePropType::Wall, ePropType::Floor,
                                    ePropType::JukeboxMusic};
    for (const MyspacePlacedPropData& prop : list) {
        if (prop.IsLayable()) {
            layered.push_back(prop);
            continue;
        }
        for (int i = 0; i < 4; ++i) {
            // The first prop of each kind takes the slot; later ones of the same kind are dropped.
            if (!slots[i] && prop.GetPropType() == slotKinds[i]) {
                slots[i] = prop;
            }
        }
    }
    if (engine::GameObject* container = props.Get()) {
        for (size_t i = 0; i < container->ChildCount(); ++i) {
            engine::Destroy(container->Child(i));
        }
    }
    for (const auto& view : _placedLayablePropList) {
        if (UIProp* live = view.Get()) {
            engine::Destroy(live->Owner());
        }
    }
    _placedLayablePropList.clear();
    if (engine::Widget* zone = scrollzone.Get()) {
        zone->SetSize(ScreenSize());
        if (engine::TouchListener* listener = _scrollzoneEventLitsener.Get()) {
            engine::Ref<UIMyspaceSpaceWidget> self(this);
            // Set anew on each init, so repeated inits still start one scroll per drag.
            // ChainDragStart calls this same handler for drags that begin on a prop.
            listener->onDragStart = [self](const engine::TouchEvent&) {
                if (UIMyspaceSpaceWidget* live = self.Get()) {
                    live->StartRoutine(live->ScrollAsyncOnDrag());
                }
            };
        }
    }
    // The default background and the room's own share depth -3, followed by wall at -2 and floor
    // at -1. Each slot gets its view even when the list has no prop for it, so that DisposeProp
    // has something to fill later.
    CreateDefaultBgProp();
    CreateInitialProp(ePropType::Background, slots[0], -3);
    CreateInitialProp(ePropType::Wall, slots[1], -2);
    CreateInitialProp(ePropType::Floor, slots[2], -1);
    CreateInitialProp(ePropType::JukeboxMusic, slots[3], -99);
    if (!slots[3]) {
        SoundManager::Instance().PlayBGM(eSoundID::bgm_lobby_bgm_01, true);
    }
    for (const MyspacePlacedPropData& prop : layered) {
        // The depth of 0 is not used for these kinds; DisposeProp takes the depth from the prop's
        // own layer.
        CreateInitialProp(prop.GetPropType(), prop, 0);
    }
}

// Returns null when the template is missing or carries no UIProp. One number serves as both depth
// and sorting order, and a null name leaves the naming to the caller.
UIProp* UIMyspaceSpaceWidget::MakeView(const char* name, int depth) {
    engine::GameObject* made = propPrefab ? propPrefab.Instantiate(props.Get()) : nullptr;
    UIProp* view = made != nullptr ? made->GetComponent<UIProp>() : nullptr;
    if (view == nullptr) {
        return nullptr;
    }
    if (name != nullptr) {
        made->SetName(name);
    }
    if (engine::Panel* panel = view->layerPanel.Get()) {
        panel->SetDepth(depth);
        panel->SetSortingOrder(depth);
    }
    return view;
}

// This view stands apart from the placed props: FindView and UndisposeProp don't look at it, so it
// remains when the background slot is cleared.
void UIMyspaceSpaceWidget::CreateDefaultBgProp() {
    UIProp* view = MakeView("defaultBG", -3);
    defaultBG = view;
    if (view == nullptr) {
        return;
    }
    engine::GameObject* root = view->commonRoot.Get();
    UIPropCtrl* ctrl = ResourceManager::Instance().GetMyspacePropCtrl(kDefaultBgPropId, root);
    if (ctrl != nullptr && root != nullptr) {
        if (const engine::Texture* tex = ctrl->tex.Get()) {
            root->GetTransform().localScale = Vector3Extension::SpaceBgScale(tex->Size());
        }
        ctrl->SetCollidable(false);
    }
    if (engine::GameObject* figure = view->charaRoot.Get()) {
        figure->SetActive(false);
    }
}

void UIMyspaceSpaceWidget::CreateInitialProp(ePropType type, const Placed& data, int depth) {
    auto slot = [&](engine::Ref<UIProp>& into, const char* name) {
        UIProp* view = MakeView(name, depth);
        // The slot must hold the new view before DisposeProp runs, because DisposeProp finds the
        // view through that slot. With no data it returns at once and the reset view stays empty.
        into = view;
        if (view != nullptr) {
            view->ResetProp();
            DisposeProp(data);
        }
    };
    switch (type) {
        case ePropType::Background: slot(bgProp, "bg"); return;
        case ePropType::Wall: slot(wallProp, "wall"); return;
        case ePropType::Floor: slot(floorProp, "floor"); return;
        case ePropType::JukeboxMusic: slot(jukeboxMusic, "JukeboxMusic"); return;
        case ePropType::Summon:
        case ePropType::Mannequin:
        case ePropType::OtherCharacter:
            engine::Log::Error(kTag, "wrong prop type : " + KindName(type));
            break;
        case ePropType::OwnerCharacter:
            if (data) {
                // Aims the character a sixth of the screen away from the middle, on the side given
                // by its flip. With a width of 1080, a is 180; at p 300 the container's target is
                // -120 when flipped and -480 when not, which puts the character at 180 or -180.
                // ScrollSpace takes a difference, so the current position is subtracted, and its
                // limits at the room's edges still apply.
                const float a = ScreenSize().x / 6.0f;
                const float p = data->GlobalPos().x;
                const float local = data->flip ? a - p : -p - a;
                const float target = Vector3Extension::LocalToWorld({local, 0.0f, 0.0f}).x;
                const float current = props ? props->GetTransform().localPosition.x : 0.0f;
                ScrollSpace((target - current) * RootScale());
            }
            break;
        default: break;
    }
    DisposeProp(data);
}

// Lets a drag that begins on a prop scroll the room as well. The zone's handler is looked up at
// the moment of the drag, so one set later by CommonInit is used. The colliders are read once,
// here, so this has to run after the view is set up.
void UIMyspaceSpaceWidget::ChainDragStart(UIProp& view) {
    engine::Ref<UIMyspaceSpaceWidget> self(this);
    auto chain = [self](engine::TouchListener* listener) {
        if (listener == nullptr) {
            return;
        }
        // Set, not added: a second set-up of the view never starts two scrolls per drag.
        listener->onDragStart = [self](const engine::TouchEvent& touch) {
            UIMyspaceSpaceWidget* live = self.Get();
            engine::TouchListener* zone = live != nullptr ? live->_scrollzoneEventLitsener.Get() : nullptr;
            if (zone != nullptr && zone->onDragStart) {
                zone->onDragStart(touch);
            }
        };
    };
    if (engine::Widget* area = view.charaCollider.Get()) {
        chain(engine::TouchListener::Get(*area->Owner()));
    }
    if (UIPropCtrl* ctrl = view.propCtrl.Get(); ctrl != nullptr && ctrl->collider) {
        chain(engine::TouchListener::Get(*ctrl->collider->Owner()));
    }
}

// Shows a placed prop and returns its view, or null when there is no data, no view could be made
// or the kind isn't handled. Layered kinds get a new view on each call, while slot kinds refill
// the one they have.
UIProp* UIMyspaceSpaceWidget::DisposeProp(const Placed& placed) {
    if (!placed) {
        return nullptr;
    }
    const ePropType type = placed->GetPropType();
    switch (type) {
        case ePropType::Furniture:
        case ePropType::Jukebox:
        case ePropType::OwnerCharacter:
        case ePropType::OtherCharacter: {
            UIProp* view = MakeView(nullptr, placed->layer);
            if (view == nullptr) {
                return nullptr;
            }
            view->Owner()->SetName("prop_" + std::to_string(placed->prop_id));
            // New views go to the front, so searches through the list meet the newest first.
            _placedLayablePropList.insert(_placedLayablePropList.begin(), engine::Ref<UIProp>(view));
            engine::Ref<UIMyspaceSpaceWidget> self(this);
            view->Set(*placed, [self](UIProp* prop) {
                UIMyspaceSpaceWidget* live = self.Get();
                if (live == nullptr) {
                    return;
                }
                // Checked at the time of the tap, not when the view is made.
                if (live->_isEditor) {
                    if (UIMyspacePropEditTool* tool = live->editor.Get()) {
                        tool->OnClickProp(prop);
                    }
                } else {
                    live->InteractProp(prop);
                }
            });
            // In edit mode every layered prop must be touchable to be selected; in play mode the
            // prop's own data decides.
            view->SetCollidable(_isEditor || placed->NeedCollider());
            ChainDragStart(*view);
            return view;
        }
        case ePropType::Background:
        case ePropType::Wall:
        case ePropType::Floor: {
            engine::Ref<UIProp>& slot = type == ePropType::Background ? bgProp
                                        : type == ePropType::Wall     ? wallProp
                                                                      : floorProp;
            if (UIProp* view = slot.Get()) {
                // An empty callback: background, wall and floor don't report taps.
                view->Set(*placed, {});
            }
            return slot.Get();
        }
        case ePropType::JukeboxMusic:
            if (UIProp* view = jukeboxMusic.Get()) {
                view->Set(*placed, {});
            }
            // The music of the prop's client row; a name that names no music plays the lobby's.
            {
                const auto& rows = TableManager::Instance().myspacePropClientDic;
                // The music doesn't depend on the slot having a view. A prop id without a row
                // leaves the current music playing.
                if (const auto row = rows.find(placed->prop_id); row != rows.end()) {
                    SoundManager::Instance().PlayBGM(row->second.getSoundName(), true);
                }
            }
            return jukeboxMusic.Get();
        default:
            engine::Log::Error(kTag, "add wrong type prop");
            return nullptr;
    }
}

void UIMyspaceSpaceWidget::UndisposeProp(const Placed& target) {
    if (!target) {
        return;
    }
    const ePropType type = target->GetPropType();
    if (IsLayered(type)) {
        for (auto it = _placedLayablePropList.begin(); it != _placedLayablePropList.end(); ++it) {
            UIProp* view = it->Get();
            if (view != nullptr && view->data && view->data->guid == target->guid) {
                // The view pointer was taken before the erase, so it can still be used to destroy
                // the object. Erasing invalidates the iterator, so the loop has to end here.
                _placedLayablePropList.erase(it);
                engine::Destroy(view->Owner());
                return;
            }
        }
        return;
    }
    // Slots are cleared by kind, without comparing guids, since each kind has a single slot. The
    // view itself stays for the next prop.
    auto clear = [](const engine::Ref<UIProp>& slot) {
        if (UIProp* view = slot.Get()) {
            view->ResetProp();
        }
    };
    switch (type) {
        case ePropType::Background: clear(bgProp); break;
        case ePropType::Wall: clear(wallProp); break;
        case ePropType::Floor: clear(floorProp); break;
        case ePropType::JukeboxMusic:
            clear(jukeboxMusic);
            // Removing the room's music brings back the lobby track, the same one CommonInit plays
            // when the list has no music prop.
            SoundManager::Instance().PlayBGM(eSoundID::bgm_lobby_bgm_01, true);
            break;
        default: break;
    }
}

// The one tap that acts in play mode is on the player's own character, which opens the dressing
// room. On a visit the owner's id differs from the player's, so nothing happens, and the same goes
// when the player's info isn't there.
void UIMyspaceSpaceWidget::InteractProp(UIProp* prop) {
    if (prop == nullptr || !prop->data || prop->data->GetPropType() != ePropType::OwnerCharacter) {
        return;
    }
    const auto& me = DataManager::Instance().m_cMyInfo;
    if (me && prop->data->owner_user_id == me->user_id) {
        IContentsMove::Get().EnterContents(eContentsType::DressRoom);
    }
}

UIProp* UIMyspaceSpaceWidget::FindView(std::int64_t guid) const {
    for (const auto& view : _placedLayablePropList) {
        UIProp* live = view.Get();
        if (live != nullptr && live->data && live->data->guid == guid) {
            return live;
        }
    }
    // Goes over the slots by address, so no Ref is copied. A view without data can't match, and
    // defaultBG is left out because it shows no placed prop.
    for (const engine::Ref<UIProp>* slot : {&bgProp, &wallProp, &floorProp, &jukeboxMusic}) {
        UIProp* live = slot->Get();
        if (live != nullptr && live->data && live->data->guid == guid) {
            return live;
        }
    }
    return nullptr;
}

void UIMyspaceSpaceWidget::UpdateTextureImmediately(engine::GameObject* go) {
    Utils::UpdateAllChildTextureImmediately(go);
}
