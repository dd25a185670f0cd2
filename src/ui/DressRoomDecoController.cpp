/*
 * Lets the player place one item on a photo: a dressed character, a background or foreground prop,
 * or a sticker. A Create call instantiates the item, measures it into defaultSize, sets sort
 * orders and layer, and has InitController fit the box and handles to that size. Touches on the
 * area or a handle choose a state, and OnDrag then moves, scales or turns according to it.
 * GetModelUIData gathers the resulting placement from the transforms and fields.
 */
#include "ui/DressRoomDecoController.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "core/ResourceManager.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/renderer_component.h"
#include "engine/widgets/layers.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/touch_listener.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"
#include "tables/TableManager.h"
#include "ui/BackgroundSort.h"
#include "ui/CustomUIClipper.h"
#include "ui/DecoFigures.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "[DressRoomDecoController]";
constexpr float kClipSide = 3000.0f;
constexpr float kMinScale = 0.1f;

void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SetLayerRecursively(*object.Child(i), layer);
    }
}

using UIRefs::SetShown;

// The angle the engine would report: 0 up to but not including 360.
float Normalised(float degrees) {
    // The remainder keeps the sign of its input, so negative angles need a full turn added: -90
    // becomes 270, while 450 becomes 90.
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    return angle;
}

// Must run before a CustomUIClipper is added to the panel's object, because the clipper switches
// itself off on a panel that does not clip. The region is centred, so it reaches 1500 units to
// each side.
void SoftClip(engine::Panel& panel) {
    panel.SetClipping(engine::Clipping::Clip);
    panel.SetClipRegion({0.0f, 0.0f}, {kClipSide, kClipSide});
    panel.SetClipSoftness({4.0f, 4.0f});
}

}  // namespace

int DressRoomDecoController::DecoLayer() {
    // The lookup by name comes first, so a layer defined by an earlier call is found again and
    // does not use up another slot.
    int layer = engine::Layers::NameToLayer(kDecoLayer);
    if (layer >= 0) {
        return layer;
    }
    for (int slot = 10; slot < engine::Layers::kCount; ++slot) {
        if (engine::Layers::LayerToName(slot).empty()) {
            engine::Layers::Define(slot, kDecoLayer);
            return slot;
        }
    }
    // With no unnamed slot left the result is negative, which ChangeLayer takes as a reason to
    // leave the layers alone.
    return -1;
}

void DressRoomDecoController::Awake() {
    if (!myTr) {
        myTr = engine::Ref<engine::GameObject>(Owner());
    }
    // The picture's size from the screen's corner anchors, until a Create call gives its own.
    engine::GameObject* right = engine::GameObject::Find("UI Root/Right");
    engine::GameObject* top = engine::GameObject::Find("UI Root/Top");
    if (right != nullptr && top != nullptr) {
        // The anchors sit half a screen from the centre, hence the doubling: Right at x 360 and
        // Top at y 640 give 720 by 1280.
        screenSize = {right->GetTransform().localPosition.x * 2.0f,
                      top->GetTransform().localPosition.y * 2.0f};
    }
    BindTouches();
}

void DressRoomDecoController::BindTouches() {
    // The listeners capture a Ref instead of a bare pointer and test it on each touch, so one that
    // outlives the controller does nothing.
    engine::Ref<DressRoomDecoController> self(this);
    const auto bind = [self](engine::Widget* area, void (DressRoomDecoController::*press)()) {
        if (area == nullptr) {
            return;
        }
        engine::TouchListener* listener = engine::TouchListener::Get(*area->Owner());
        // The three areas differ only in the method called on touch-down, which selects the state;
        // they share the same release.
        listener->onPress = [self, press](bool pressed, const engine::TouchEvent&) {
            if (DressRoomDecoController* live = self.Get()) {
                pressed ? (live->*press)() : live->OnReleaseSlot();
            }
        };
        listener->onDrag = [self](const engine::TouchEvent& touch) {
            // Drags count between a press and its release. OnDrag ignores both arguments and reads
            // the current touch itself.
            if (DressRoomDecoController* live = self.Get(); live != nullptr && live->subscribed_) {
                live->OnDrag(nullptr, touch.delta);
            }
        };
    };
    bind(boxCollider.Get(), &DressRoomDecoController::OnPressMove);
    if (engine::GameObject* handle = scaleBtnTr.Get()) {
        bind(handle->GetComponent<engine::Widget>(), &DressRoomDecoController::OnPressScaleBtn);
    }
    if (engine::GameObject* handle = rotationBtnTr.Get()) {
        bind(handle->GetComponent<engine::Widget>(), &DressRoomDecoController::OnPressRotateBtn);
    }
}

void DressRoomDecoController::CreateCharacter(int sortOrder, engine::Vec2 size,
                                              const tsl::ordered_map<eWearType, int>& look,
                                              int characterId) {
    if (engine::Panel* own = panel.Get()) {
        SoftClip(*own);
    }
    // The check keeps a repeated call from stacking a second clipper on the same object.
    if (Owner()->GetComponent<CustomUIClipper>() == nullptr) {
        Owner()->AddComponent<CustomUIClipper>();
    }
    decoControlType = eDecoControlType::Character;
    id = characterId;
    ChangeSortOrder(sortOrder);
    engine::GameObject* figureObject =
        characterPrefab ? characterPrefab.Instantiate(createPos.Get()) : nullptr;
    auto* figure = figureObject != nullptr ? figureObject->GetComponent<UIMultiRoleCharacter>() : nullptr;
    wearDic = look;
    if (figure != nullptr) {
        DecoFigures::Dress(figure, look);
        engine::Vec2 marker;
        figure->GetCharacterSize(defaultSize, marker);
        // A marker of exactly (0, 0) is taken as not given, and the figure's own position stands
        // in for it.
        if (marker == engine::Vec2{}) {
            marker = figureObject->WorldPosition();
        }
        if (engine::GameObject* box = moveObjectTr.Get()) {
            box->SetWorldPosition(marker);
        }
    } else {
        engine::Log::Error(kTag, "no styled character template");
        defaultSize = {380.0f, 1000.0f};
    }
    screenSize = size;
    // Needs defaultSize, so it follows the measuring. The layer change comes last so that the
    // newly made children are included.
    InitController();
    ChangeLayer(false);
}

void DressRoomDecoController::CreateBackground(int sortOrder, engine::Vec2 size, int wearId) {
    decoControlType = eDecoControlType::Prop;
    screenSize = size;
    const TableManager& tables = TableManager::Instance();
    const auto wear = tables.wearDataDic.find(wearId);
    const auto ui = tables.wearUIDataDic.find(wearId);
    engine::GameObject* made = nullptr;
    // Both tables must know the id: one supplies the country, the other the prefab name. If either
    // row is missing, nothing is made and the error below is logged.
    if (wear != tables.wearDataDic.end() && ui != tables.wearUIDataDic.end()) {
        const engine::Template prop = ResourceManager::Instance().LoadAssetWearObj(
            static_cast<eCorvenaCountry>(wear->second.country_id), ui->second.wear_prefab);
        if (prop) {
            made = prop.Instantiate(createPos.Get());
        }
    }
    BackgroundSort* sort = nullptr;
    if (made != nullptr) {
        sort = made->AddComponent<BackgroundSort>();
    } else {
        engine::Log::Error(kTag, "no prop template for wear " + std::to_string(wearId));
    }
    // Used as it stands when the prop has no size marker.
    defaultSize = {720.0f, 1280.0f};
    engine::GameObject* first = made != nullptr && made->ChildCount() > 0 ? made->Child(0) : nullptr;
    engine::GameObject* marker = nullptr;
    if (first != nullptr) {
        // The marker is looked for among the children of the prop's first child, not deeper, and
        // the first match ends the search.
        for (size_t i = 0; i < first->ChildCount() && marker == nullptr; ++i) {
            const std::string& name = first->Child(i)->Name();
            if (name == "setbg_size" || name == "setfg_size") {
                marker = first->Child(i);
            }
        }
    }
    if (marker != nullptr) {
        if (auto* texture = marker->GetComponent<engine::Texture>()) {
            // The marker is there to be measured, so its texture is made invisible.
            texture->SetAlpha(0.0f);
            defaultSize = texture->Size();
        } else {
            defaultSize = marker->GetTransform().size;
        }
        const engine::Vec2 a = first->GetTransform().localPosition;
        const engine::Vec2 b = marker->GetTransform().localPosition;
        // The marker's offset is multiplied by 100 before it is added to its parent's: a = (10, 0)
        // and b = (0.5, 2) give (60, 200).
        correctionsPos = {a.x + b.x * 100.0f, a.y + b.y * 100.0f, 0.0f};
        // The prop moves back by the correction and the controlled object moves forward by the
        // same amount. At scale 1 the two cancel, so the picture stays in place while the pivot
        // for moving and scaling shifts.
        made->GetTransform().localPosition = {-correctionsPos.x, -correctionsPos.y};
        if (engine::GameObject* own = myTr.Get()) {
            own->GetTransform().localPosition = {correctionsPos.x, correctionsPos.y};
        }
    }
    id = wearId;
    if (engine::GameObject* turn = rotationTr.Get()) {
        engine::Panel* turnPanel = turn->GetComponent<engine::Panel>();
        if (turnPanel == nullptr) {
            turnPanel = turn->AddComponent<engine::Panel>();
        }
        SoftClip(*turnPanel);
        turnPanel->SetSortingOrder(sortOrder + 1);
        turnPanel->SetDepth(static_cast<int>(std::floor(static_cast<float>(sortOrder) / 10.0f)));
        // Remembered so that a later ChangeSortOrder can keep this panel one step above the main
        // one.
        rotationPanel_ = engine::Ref<engine::Panel>(turnPanel);
        if (turn->GetComponent<CustomUIClipper>() == nullptr) {
            turn->AddComponent<CustomUIClipper>();
        }
    }
    if (sort != nullptr) {
        sort->SetGroundObject(false, false);
    }
    ChangeSortOrder(sortOrder);
    InitController();
    ChangeLayer(false);
}

void DressRoomDecoController::CreateDecoration(int sortOrder, engine::Vec2 size, int decoId) {
    screenSize = size;
    decoControlType = eDecoControlType::Deco;
    id = decoId;
    const auto& decos = TableManager::Instance().dressroomDecoDataDic;
    const auto row = decos.find(decoId);
    engine::GameObject* made = nullptr;
    if (row != decos.end()) {
        // The template name is the table's name plus a suffix, so a deco_name of "star" loads
        // "star_middle".
        const engine::Template sticker =
            ResourceManager::Instance().LoadDressroomDecoObj(row->second.deco_name + "_middle");
        if (sticker) {
            made = sticker.Instantiate(createPos.Get());
        }
    }
    // Cleared first, so that a failed load leaves a zero size and not the measurements of an
    // earlier item.
    defaultSize = {};
    if (made != nullptr) {
        if (const auto* widget = made->GetComponent<engine::Widget>()) {
            defaultSize = widget->Size();
        } else {
            defaultSize = made->GetTransform().size;
        }
    } else {
        engine::Log::Error(kTag, "no decoration template for " + std::to_string(decoId));
    }
    ChangeSortOrder(sortOrder);
    InitController();
    ChangeLayer(false);
}

// Spreads one order over the item's parts. An order of 20 gives the main panel and the meshes 20,
// the rotation panel 21 and the particles 22, so neighbouring items need orders at least 3 apart
// to keep their parts from mixing.
void DressRoomDecoController::ChangeSortOrder(int order) {
    if (engine::Panel* own = panel.Get()) {
        own->SetSortingOrder(order);
        // One depth step covers ten orders, rounded down: 25 gives 2, and -5 gives -1 where
        // integer division would give 0.
        own->SetDepth(static_cast<int>(std::floor(static_cast<float>(order) / 10.0f)));
    }
    std::vector<engine::ParticleSystemRenderer*> particles;
    // Passing true here, unlike the clipper's search, is meant to reach hidden parts too, so they
    // have the right order when shown.
    Owner()->GetComponentsInChildren(particles, true);
    for (engine::ParticleSystemRenderer* particle : particles) {
        particle->SetSortingOrder(order + 2);
    }
    std::vector<engine::MeshRenderer*> meshes;
    Owner()->GetComponentsInChildren(meshes, true);
    for (engine::MeshRenderer* mesh : meshes) {
        mesh->SetSortingOrder(order);
    }
    if (engine::Panel* turnPanel = rotationPanel_.Get()) {
        turnPanel->SetSortingOrder(order + 1);
    }
    // The ground sorts are updated last, when the panels and renderers already carry their new
    // orders.
    std::vector<BackgroundSort*> sorts;
    Owner()->GetComponentsInChildren(sorts, true);
    for (BackgroundSort* sort : sorts) {
        sort->UpdateGroundSortOrder();
    }
}

void DressRoomDecoController::ChangeLayer(bool isDecoUI) {
    const int layer = isDecoUI ? DecoLayer() : engine::Layers::NameToLayer(kUILayer);
    if (layer >= 0) {
        SetLayerRecursively(*Owner(), layer);
    }
}

void DressRoomDecoController::InitController() {
    if (engine::Widget* box = sizeBoxSize.Get()) {
        // The visible box gets rounded sides, while the touch area below keeps the unrounded size.
        box->SetSize({static_cast<float>(ModelUIData::RoundHalfEven(defaultSize.x)),
                      static_cast<float>(ModelUIData::RoundHalfEven(defaultSize.y))});
    }
    if (engine::GameObject* handle = scaleBtnTr.Get()) {
        // Half the size in each direction puts the handle on a corner: 380 by 1000 gives (190,
        // 500).
        handle->GetTransform().localPosition = {defaultSize.x / 2.0f, defaultSize.y / 2.0f};
    }
    if (engine::Widget* area = boxCollider.Get()) {
        area->SetSize(defaultSize);
    }
    if (myTr && scaleBtnTr) {
        // Measured after the handle has been placed, because OnDrag treats this distance as scale
        // 1.
        defaultScaleDistance = GetDistance(myTr->WorldPosition(), scaleBtnTr->WorldPosition());
    }
}

void DressRoomDecoController::SelectControl(bool isSelect) {
    // Rotation mode is dropped on selecting and deselecting alike, so a newly selected item starts
    // with its move and scale controls.
    rotationControlling = false;
    SetShown(rotationBtnTr, false);
    SelectObjActive(isSelect);
}

void DressRoomDecoController::SelectObjActive(bool isActive) {
    if (engine::Widget* area = boxCollider.Get()) {
        area->SetEnabled(isActive);
        area->Owner()->SetActive(isActive);
    }
    SetShown(scaleBtnTr, isActive);
    if (engine::Widget* box = sizeBoxSize.Get()) {
        box->Owner()->SetActive(isActive);
    }
}

void DressRoomDecoController::RotationSetActive() {
    // The rotation handle and the move and scale controls exclude each other; each call swaps
    // which set is shown.
    rotationControlling = !rotationControlling;
    SetShown(rotationBtnTr, rotationControlling);
    SelectObjActive(!rotationControlling);
}

void DressRoomDecoController::Flip() {
    if (engine::GameObject* holder = createPos.Get()) {
        // The mirror sits on createPos, apart from the size on scaleTr, so resizing and SetDefault
        // leave it alone. GetModelUIData combines the two again.
        holder->GetTransform().localScale.x = -holder->GetTransform().localScale.x;
    }
}

void DressRoomDecoController::SetDefault() {
    rotationAngle = 0.0f;
    rotationBtnAngle = 0.0f;
    if (engine::GameObject* own = myTr.Get()) {
        own->GetTransform().localPosition = {};
    }
    if (engine::GameObject* scale = scaleTr.Get()) {
        scale->GetTransform().localScale = {1.0f, 1.0f};
    }
    // Comes after the scale reset, since the handle's counter-scale is worked out from the
    // holder's current world scale.
    InitScaleBtnSize();
}

void DressRoomDecoController::InitScaleBtnSize() {
    engine::GameObject* handle = scaleBtnTr.Get();
    engine::GameObject* holder = moveObjectTr.Get();
    if (handle == nullptr || holder == nullptr) {
        return;
    }
    // Our parenting keeps the local transform, so the handle's local scale undoes its holder's
    // world scale (relative to the UI root) instead of being reparented through the root.
    engine::Vec2 rootScale{1.0f, 1.0f};
    if (engine::UIRoot* root = engine::UIRoot::Above(*holder)) {
        rootScale = root->Owner()->WorldScale();
    }
    const engine::Vec2 scale = holder->WorldScale();
    const auto inverse = [](float root, float own) {
        // Keeps the handle the same size on screen: root 0.01 over holder 0.005 gives a local
        // scale of 2. The absolute value stops a mirrored holder from mirroring the handle, and a
        // holder scale of 0 gives 1 to avoid dividing by zero.
        return own != 0.0f ? std::fabs(root / own) : 1.0f;
    };
    handle->GetTransform().localScale = {inverse(rootScale.x, scale.x), inverse(rootScale.y, scale.y)};
}

engine::Vec2 DressRoomDecoController::TouchPoint() const {
    if (const engine::TouchEvent* touch = engine::Input::CurrentTouch()) {
        return touch->position;
    }
    // Without a current touch the point is the origin, so callers should run during touch
    // handling.
    return {};
}

void DressRoomDecoController::Subscribe() {
    subscribed_ = true;
}

void DressRoomDecoController::OnPressMove() {
    const engine::Vec2 point = TouchPoint();
    const engine::Vec2 pivot = myTr ? myTr->WorldPosition() : engine::Vec2{};
    // Stores where the item was grabbed, so it does not jump to the finger. With the pivot at (2,
    // 1) and a touch at (2.5, 1) the offset is (0.5, 0); a drag to (3, 1) then puts the pivot at
    // (2.5, 1).
    touchStartPos = {point.x - pivot.x, point.y - pivot.y, 0.0f};
    state = eState::Move;
    Subscribe();
}

void DressRoomDecoController::OnPressScaleBtn() {
    state = eState::Scale;
    Subscribe();
}

void DressRoomDecoController::OnPressRotateBtn() {
    state = eState::RotationCtrl;
    Subscribe();
}

void DressRoomDecoController::OnReleaseSlot() {
    // The state keeps its last value after release; this flag alone stops further drags from the
    // listeners.
    subscribed_ = false;
}

void DressRoomDecoController::OnDrag(engine::GameObject* /*target*/, engine::Vec2 /*delta*/) {
    engine::GameObject* own = myTr.Get();
    if (own == nullptr) {
        return;
    }
    const engine::Vec2 point = TouchPoint();
    switch (state) {
        case eState::Move:
            own->SetWorldPosition({point.x - touchStartPos.x, point.y - touchStartPos.y});
            break;
        case eState::Scale:
            if (CanScaleCtrl() && defaultScaleDistance > 0.0f) {
                float t = GetDistance(own->WorldPosition(), point) / defaultScaleDistance;
                // The clamped ratio maps to scales from 0.1 to 1: a touch at half the reference
                // distance gives 0.1 + 0.9 * 0.5 = 0.55, and pulling beyond the reference stays at
                // 1.
                t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
                const float s = kMinScale + 0.9f * t;
                if (engine::GameObject* scale = scaleTr.Get()) {
                    scale->GetTransform().localScale = {s, s};
                }
                SetLimitScale();
            }
            InitScaleBtnSize();
            break;
        case eState::RotationCtrl: {
            // GetDegree counts from the positive x axis, so 90 is taken off to make straight up
            // zero. A touch directly above the pivot gives 0, and one to its right gives -90,
            // stored as 270.
            const float angle = GetDegree({point.x, point.y, 0.0f}) - 90.0f;
            rotationAngle = Normalised(angle);
            rotationBtnAngle = rotationAngle;
            break;
        }
    }
}

float DressRoomDecoController::GetDegree(Vector3 target) const {
    const engine::Vec2 pivot = myTr ? myTr->WorldPosition() : engine::Vec2{};
    // The result lies between -180 and 180; a target exactly on the pivot gives 0.
    return std::atan2(target.y - pivot.y, target.x - pivot.x) * 180.0f / std::numbers::pi_v<float>;
}

bool DressRoomDecoController::CanScaleCtrl() const {
    const engine::GameObject* scale = scaleTr.Get();
    if (scale == nullptr) {
        return false;
    }
    const float x = std::fabs(scale->GetTransform().localScale.x);
    // Compared as a double so that the smallest scale still passes: 0.1f widens to slightly more
    // than 0.1. An item shrunk to the minimum can therefore be enlarged again.
    return x <= 1.0f && static_cast<double>(x) >= 0.1;
}

void DressRoomDecoController::SetLimitScale() {
    engine::GameObject* scale = scaleTr.Get();
    if (scale == nullptr) {
        return;
    }
    // The x scale decides for both axes, so a value brought back to a limit is uniform.
    engine::Vec2& local = scale->GetTransform().localScale;
    if (local.x > 1.0f) {
        local = {1.0f, 1.0f};
    } else if (static_cast<double>(local.x) <= 0.1) {
        local = {kMinScale, kMinScale};
    }
}

// This is more than a query: a position outside the picture is pulled back to the edge before
// false is returned. With a width of 720 the limit is 360, so x = 400 ends at 360, while x = 360
// itself is accepted.
bool DressRoomDecoController::CanMovable() {
    const float hx = static_cast<float>(ModelUIData::RoundHalfEven(screenSize.x / 2.0f));
    const float hy = static_cast<float>(ModelUIData::RoundHalfEven(screenSize.y / 2.0f));
    const engine::Vec2 at = Owner()->GetTransform().localPosition;
    if (std::fabs(at.x) <= hx && std::fabs(at.y) <= hy) {
        return true;
    }
    SetMaxPosition();
    return false;
}

void DressRoomDecoController::SetMaxPosition() {
    const float hx = static_cast<float>(ModelUIData::RoundHalfEven(screenSize.x / 2.0f));
    const float hy = static_cast<float>(ModelUIData::RoundHalfEven(screenSize.y / 2.0f));
    engine::Vec2& at = Owner()->GetTransform().localPosition;
    // Each axis is limited separately and keeps its sign, so an item too far left stays at its
    // height.
    if (std::fabs(at.x) > hx) {
        at.x = at.x > 0.0f ? hx : -hx;
    }
    if (std::fabs(at.y) > hy) {
        at.y = at.y > 0.0f ? hy : -hy;
    }
}

float DressRoomDecoController::GetDistance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

ModelUIData DressRoomDecoController::GetModelUIData() const {
    ModelUIData data;
    if (const engine::GameObject* own = myTr.Get()) {
        data.position = {own->GetTransform().localPosition.x, own->GetTransform().localPosition.y, 0.0f};
    }
    data.rotation = {0.0f, 0.0f, rotationAngle};
    engine::Vec2 scale{1.0f, 1.0f};
    if (const engine::GameObject* holder = scaleTr.Get()) {
        scale = holder->GetTransform().localScale;
    }
    const float mirror = createPos ? createPos->GetTransform().localScale.x : 1.0f;
    // The flip is carried as a negative x scale: size 0.55 with a mirrored createPos gives (-0.55,
    // 0.55, 1).
    data.scale = {scale.x * mirror, scale.y, 1.0f};
    data.sortOrder = panel ? panel->SortingOrder() : 0;
    data.decoType = static_cast<int>(decoControlType);
    data.id = id;
    // Filled by CreateCharacter; for an item made by the other two Create calls it holds whatever
    // was there before.
    data.wearDic = wearDic;
    return data;
}

void DressRoomDecoController::SetPreviewState() {
    SetShown(rotationBtnTr, false);
    SetShown(scaleBtnTr, false);
    if (engine::GameObject* holder = moveObjectTr.Get()) {
        engine::Panel* preview = holder->GetComponent<engine::Panel>();
        // An existing panel is reused, so repeated calls do not add more. The fixed order and
        // depth keep the ten-to-one ratio used in ChangeSortOrder.
        if (preview == nullptr) {
            preview = holder->AddComponent<engine::Panel>();
        }
        preview->SetSortingOrder(2800);
        preview->SetDepth(280);
    }
}
