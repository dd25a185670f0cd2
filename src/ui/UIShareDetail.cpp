/*
 * Fills one of three card layouts and hands it to DoCapture, and builds the photo-card objects
 * that other views place at their own scale. A capture method first calls ShowOnly, then sets the
 * content, then passes the animated parts to the capture helpers, and calls DoCapture last, when
 * the layout is complete. The static builders take scale and order from PlacementOf and
 * SortingOrderOf, so changing a create type there moves characters, props and stickers together.
 * BuildTemplate makes the object tree and fills the member Refs; the capture methods test those
 * before use, so a missing part is left out of the picture.
 */
#include "ui/UIShareDetail.h"

#include <cmath>
#include <string>

#include "core/ResourceManager.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/templates.h"
#include "engine/widgets/layers.h"
#include "engine/widgets/panel.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/BackgroundSort.h"
#include "ui/DecoFigures.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UITemplateKit.h"

namespace {

constexpr const char* kTag = "[UIShareDetail]";
// Side of the square clip region of a shared prop. It reaches 2000 units from the panel's centre
// each way, far beyond the 720 × 1280 card.
constexpr float kClipSide = 4000.0f;
constexpr int kBackgroundObject = static_cast<int>(eWearType::backgroundobject);

using eCreateType = UIShareDetail::eCreateType;

engine::GameObject* Holder(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->SetLayer(engine::Layers::NameToLayer("UI"));
    return object;
}

// The depth comes from an integer division, so orders 2530 and 2537 both give depth 253 and differ
// by sorting order alone.
engine::Panel* OrderedPanel(engine::GameObject* object, int order) {
    auto* panel = object->AddComponent<engine::Panel>();
    panel->SetSortingOrder(order);
    panel->SetDepth(order / 10);
    return panel;
}

void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SetLayerRecursively(*object.Child(i), layer);
    }
}

engine::Vec2 Flat(const Vector3& v) { return {v.x, v.y}; }

// The view's position and scale for the object; false when the view leaves both alone.
bool PlacedTransform(const ModelUIData& object, eCreateType type, bool isCharacter,
                     engine::Vec2& position, engine::Vec2& scale) {
    // For a stored position of (100, 200) and scale of 1, Share gives a prop or sticker (85, 170)
    // and 0.85, while a character gets 0.85 but stays at (100, 200). The two outputs are written
    // on the true path alone, so a caller must not rely on them after false.
    const UIShareDetail::Placement placement = UIShareDetail::PlacementOf(type);
    if (!placement.setsTransform) {
        return false;
    }
    const float f = placement.factor;
    const bool keepsPosition = isCharacter && type == eCreateType::Share;
    position = keepsPosition ? Flat(object.position) : Flat(object.position) * f;
    scale = Flat(object.scale) * f;
    return true;
}

// A null target or a create type without a transform leaves the object where its template put it.
// The values are local, so the target has to be under its final parent before this runs.
void Place(engine::GameObject* target, const ModelUIData& object, eCreateType type,
           bool isCharacter) {
    engine::Vec2 position;
    engine::Vec2 scale;
    if (target != nullptr && PlacedTransform(object, type, isCharacter, position, scale)) {
        target->GetTransform().localPosition = position;
        target->GetTransform().localScale = scale;
    }
}

// Searches the children of the prop's first child and no deeper, and returns the first one with
// either marker name. Null means that the prop has no marker, and CreateDecoProp then uses it
// without a pivot.
engine::GameObject* SizeMarker(engine::GameObject* prop) {
    engine::GameObject* first = prop->ChildCount() > 0 ? prop->Child(0) : nullptr;
    if (first == nullptr) {
        return nullptr;
    }
    for (size_t i = 0; i < first->ChildCount(); ++i) {
        const std::string& name = first->Child(i)->Name();
        if (name == "setbg_size" || name == "setfg_size") {
            return first->Child(i);
        }
    }
    return nullptr;
}

// The prefab name is the row's deco_name with "_middle" added, so a deco_name of "star" loads
// "star_middle". Callers must expect null, both for an unknown id, which is logged, and for a
// template that doesn't load, which isn't logged here.
engine::GameObject* DecoSticker(int decoId, engine::GameObject* parent) {
    const auto& decos = TableManager::Instance().dressroomDecoDataDic;
    const auto row = decos.find(decoId);
    if (row == decos.end()) {
        engine::Log::Error(kTag, "no decoration row " + std::to_string(decoId));
        return nullptr;
    }
    const engine::Template sticker =
        ResourceManager::Instance().LoadDressroomDecoObj(row->second.deco_name + "_middle");
    return sticker ? sticker.Instantiate(parent) : nullptr;
}

}  // namespace

// The one table of view scales. A create type without a case, such as Myspace, falls to the
// default: the transform stays untouched and no order is added.
UIShareDetail::Placement UIShareDetail::PlacementOf(eCreateType type) {
    switch (type) {
        case eCreateType::Share:
            return {true, 0.85f, 2500};
        case eCreateType::Magazine:
            return {true, 1.0f, 0};
        case eCreateType::MagazineThumbnail:
            return {true, 0.43f, 0};
        case eCreateType::AmbassadorFeed:
        case eCreateType::AmbassadorVote:
            return {true, 0.5f, 0};
        case eCreateType::AmbassadorThumbnail:
            return {true, 0.272f, 0};
        case eCreateType::AmbassadorProfile:
            return {true, 0.408f, 4100};
        default:
            return {false, 1.0f, 0};
    }
}

// A stored order of 30 becomes 2530 for Share, 4130 for AmbassadorProfile and stays 30 in the
// other views. Adding one constant per view keeps the objects' order among themselves.
int UIShareDetail::SortingOrderOf(const ModelUIData& object, eCreateType type) {
    return object.sortOrder + PlacementOf(type).addedOrder;
}

void UIShareDetail::ShowOnly(const engine::Ref<engine::GameObject>& layout) {
    for (const auto* each : {&objDressroom, &objCollection, &objDressroomDeco}) {
        if (engine::GameObject* live = each->Get()) {
            // Compares addresses, not contents: the caller has to pass one of these three members
            // itself. A copy of the Ref would match none of them and hide all three layouts.
            live->SetActive(each == &layout);
        }
    }
}

void UIShareDetail::CaptureDressroom(bool share, UIAction finished, Picture background) {
    ShowOnly(objDressroom);
    if (engine::Texture* texture = texBackground.Get()) {
        texture->SetImage(std::move(background));
    }
    if (UIMultiRoleCharacter* character = characterDress.Get()) {
        character->Initialize(eCharacterDataType::NONE);
        SetCaptureAnimation(character);
    }
    DoCapture(share, std::move(finished));
}

// Collects the look as a map from wear type to wear id before touching the character, so a reward
// can replace a set piece and a lock can clear one. An unknown set id gives an empty look: the
// character then shows the default wear and the stored skin, and the picture is still taken.
void UIShareDetail::CaptureCollection(bool share, UIAction finished, int setId,
                                      bool isCompletePose) {
    ShowOnly(objCollection);
    UIMultiRoleCharacter* character = characterCollection.Get();
    const TableManager& tables = TableManager::Instance();
    const auto set = tables.wearSetDataDic.find(setId);
    tsl::ordered_map<eWearType, int> look;
    if (set != tables.wearSetDataDic.end()) {
        look = set->second.GetWearSetDic();
    }
    if (isCompletePose && set != tables.wearSetDataDic.end()) {
        std::vector<int> rewards;
        if (const auto rows = tables.setRewardDataDic.find(set->second.reward_id);
            rows != tables.setRewardDataDic.end()) {
            for (const auto& row : rows->second) {
                const auto wear = tables.wearDataDic.find(row.wear_id);
                if (wear != tables.wearDataDic.end()) {
                    // A reward takes over the set's piece of the same type. Reward rows without a
                    // wear row are skipped, since their type is unknown.
                    look[static_cast<eWearType>(wear->second.type_id)] = row.wear_id;
                    rewards.push_back(row.wear_id);
                }
            }
        }
        // The locks run in a second pass, after the last reward is in the look. A part locked by
        // one reward therefore ends at 0 even when another reward fills it, whatever the order of
        // the rows.
        const auto& locks = tables.wearPartsLockDataDic();
        for (const int wearId : rewards) {
            if (const auto rows = locks.find(wearId); rows != locks.end()) {
                for (const auto& lock : rows->second) {
                    look[static_cast<eWearType>(lock.lock_parts)] = 0;
                }
            }
        }
    }
    if (character != nullptr) {
        // The default wear and the player's stored skin, or skin 1 if none is stored, form the
        // base. The look goes on top, so a skin in the set replaces the stored one.
        character->SetDefaultWear();
        character->SetSkinByPrefab(
            engine::Settings::GetInt(UIMultiRoleCharacter::kSkinSettingKey, 1), true);
        const DataManager& data = DataManager::Instance();
        for (const auto& [type, wearId] : look) {
            if (type == eWearType::skin) {
                character->SetSkinByPrefab(wearId, false);
            } else if (type != eWearType::none && wearId != 0) {
                character->SetWearByPrefab(wearId, false,
                                           data.IsHaveUserItem(eUserItemType::wear, wearId));
            }
        }
        SetCaptureAnimation(character);
    }
    DoCapture(share, std::move(finished));
}

void UIShareDetail::CaptureDressroomDeco(bool share, UIAction finished, Picture background,
                                         const std::vector<ModelUIData>& decoList, int frameId) {
    ShowOnly(objDressroomDeco);
    if (engine::Texture* texture = texDecoBackground.Get()) {
        texture->SetImage(std::move(background));
    }
    std::vector<engine::Ref<UIMultiRoleCharacter>> characters;
    std::vector<engine::Ref<engine::GameObject>> props;
    engine::GameObject* parent = trCreatePos.Get();
    // Without a parent the loop runs over an empty list. The conditional produces a temporary
    // vector, a copy of decoList when there is a parent, which the range-based for keeps alive
    // until the loop ends.
    for (const ModelUIData& object : parent != nullptr ? decoList : std::vector<ModelUIData>{}) {
        switch (object.decoType) {
            case 0:
                characters.emplace_back(CreateDecoCharacter(object, parent, eCreateType::Share));
                break;
            case 1:
                if (engine::GameObject* prop = CreateDecoProp(object, parent, eCreateType::Share)) {
                    props.emplace_back(prop);
                }
                break;
            case 2:
                CreateDecoration(object, parent, eCreateType::Share);
                break;
            default:
                break;
        }
    }
    CreateFrame(frameId);
    // The animations are set in a separate step, once the objects and the frame exist. Characters
    // go through the character helper; for props, the animators found below them are handled one
    // by one.
    for (const auto& character : characters) {
        SetCaptureAnimation(character.Get());
    }
    for (const auto& prop : props) {
        std::vector<engine::Animator*> animations;
        if (engine::GameObject* live = prop.Get()) {
            live->GetComponentsInChildren(animations, true);
        }
        for (engine::Animator* animation : animations) {
            SetCaptureAniTime(animation);
        }
    }
    DoCapture(share, std::move(finished));
}

// Frame ids are looked up in the same decoration table as stickers. An id that gives no sticker
// leaves the card without a frame, and the capture goes on.
void UIShareDetail::CreateFrame(int frameId) {
    if (engine::GameObject* parent = trFramePos.Get()) {
        DecoSticker(frameId, parent);
    }
}

// Instantiates the character before making its holder, so a failed template leaves no empty panel
// under the parent. The holder's panel and the character's background get the same order. Place
// comes after SetParent because it writes local values; the holder itself isn't moved.
UIMultiRoleCharacter* UIShareDetail::CreateDecoCharacter(const ModelUIData& object,
                                                         engine::GameObject* parent,
                                                         eCreateType type) {
    engine::GameObject* made =
        engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", parent);
    auto* character = made != nullptr ? made->GetComponent<UIMultiRoleCharacter>() : nullptr;
    if (character == nullptr) {
        engine::Log::Error(kTag, "no styled character template");
        return nullptr;
    }
    engine::GameObject* holder = Holder("CharacterParent", parent);
    const int order = SortingOrderOf(object, type);
    OrderedPanel(holder, order);
    made->SetParent(holder);
    DecoFigures::Dress(character, object.wearDic);
    character->SetBackgroundSortOrder(order);
    Place(made, object, type, true);
    return character;
}

// Builds the chain Panel, Scale, Rotation, then the pivot if there is one, then the prop. Position
// goes on Panel and scale on Scale, so scaling doesn't shift the object's place. Both the wear row
// and the UI row must exist: one gives the country and type, the other the prefab name.
engine::GameObject* UIShareDetail::CreateDecoProp(const ModelUIData& object,
                                                  engine::GameObject* parent, eCreateType type) {
    const TableManager& tables = TableManager::Instance();
    const auto wear = tables.wearDataDic.find(object.id);
    const auto ui = tables.wearUIDataDic.find(object.id);
    if (wear == tables.wearDataDic.end() || ui == tables.wearUIDataDic.end()) {
        return nullptr;
    }
    const engine::Template asset = ResourceManager::Instance().LoadAssetWearObj(
        static_cast<eCorvenaCountry>(wear->second.country_id), ui->second.wear_prefab);
    engine::GameObject* prop = asset ? asset.Instantiate(parent) : nullptr;
    if (prop == nullptr) {
        engine::Log::Error(kTag, "no prop template for wear " + std::to_string(object.id));
        return nullptr;
    }
    auto* sort = prop->AddComponent<BackgroundSort>();
    engine::GameObject* placed = prop;
    if (engine::GameObject* marker = SizeMarker(prop)) {
        if (auto* texture = marker->GetComponent<engine::Texture>()) {
            texture->SetAlpha(0.0f);
        }
        placed = Holder("CreatePivot", parent);
        prop->SetParent(placed);
        const engine::Vec2 a = prop->Child(0)->GetTransform().localPosition;
        const engine::Vec2 b = marker->GetTransform().localPosition;
        // Moves the prop so that its marker lands on the pivot's origin, with the marker's own
        // offset counted times 100. A first child at (10, 0) and a marker at (0.5, -0.2) put the
        // prop at (-60, 20).
        prop->GetTransform().localPosition = {-(a.x + b.x * 100.0f), -(a.y + b.y * 100.0f)};
    }
    engine::GameObject* panelObject = Holder("Panel", parent);
    engine::GameObject* scaleObject = Holder("Scale", panelObject);
    engine::GameObject* turnObject = Holder("Rotation", scaleObject);
    placed->SetParent(turnObject);
    engine::Vec2 position;
    engine::Vec2 scale;
    if (PlacedTransform(object, type, false, position, scale)) {
        panelObject->GetTransform().localPosition = position;
        scaleObject->GetTransform().localScale = scale;
    }
    // A mirrored prop keeps a positive scale on Scale and carries the flip one level above itself.
    // A stored scale of (-1, 1) in Share becomes (0.85, 0.85) on Scale and (-1, 1) on the prop's
    // parent. That parent is the pivot or, without a marker, Rotation, so this must follow both
    // SetParent calls.
    if (scaleObject->GetTransform().localScale.x < 0.0f) {
        engine::Vec2& s = scaleObject->GetTransform().localScale;
        s.x = std::fabs(s.x);
        prop->Parent()->GetTransform().localScale = {-1.0f, 1.0f};
    }
    // Walks the whole subtree of the parent, so the prop's own template objects get the UI layer
    // too. The prop must already hang below the parent here.
    SetLayerRecursively(*parent, engine::Layers::NameToLayer("UI"));
    const int order = SortingOrderOf(object, type);
    engine::Panel* panel = OrderedPanel(panelObject, order);
    if (type == eCreateType::Share) {
        panel->SetClipping(engine::Clipping::Clip);
        panel->SetClipRegion({0.0f, 0.0f}, {kClipSide, kClipSide});
        panel->SetClipSoftness({4.0f, 4.0f});
    }
    sort->SetGroundObject(wear->second.type_id == kBackgroundObject, false);
    sort->ChangeSortOrder(order);
    // Returns the pivot, or the prop itself when it has no marker. The Panel object that carries
    // position and order is an ancestor of the result.
    return placed;
}

// Looks up the sticker first, so an unknown id leaves no empty holder behind. The holder carries
// the panel and its order, and the sticker inside it takes the position and scale.
void UIShareDetail::CreateDecoration(const ModelUIData& object, engine::GameObject* parent,
                                     eCreateType type) {
    engine::GameObject* sticker = DecoSticker(object.id, parent);
    if (sticker == nullptr) {
        return;
    }
    engine::GameObject* holder = Holder("CharacterParent", parent);
    OrderedPanel(holder, SortingOrderOf(object, type));
    sticker->SetParent(holder);
    Place(sticker, object, type, false);
}

// The card is the 720 × 1280 reference picture; each layout fills it.
engine::GameObject* UIShareDetail::BuildTemplate(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    constexpr engine::Vec2 kCard{720.0f, 1280.0f};
    engine::GameObject* root = kit::BeginRoot("UIShareDetail", parent);
    root->GetTransform().size = kCard;
    auto* share = root->AddComponent<UIShareDetail>();
    // captureCam and texFrame are inherited members, unlike the other Refs filled here.
    share->captureCam = engine::Ref<engine::Camera>(
        kit::Object("captureCam", root)->AddComponent<engine::Camera>());
    share->texFrame = engine::Ref<engine::Texture>(kit::Texture("texFrame", root, {}, kCard));
    // Gives an empty Ref when the character template is missing. The layout is still built, and
    // its capture then runs without a character.
    const auto character = [](engine::GameObject* holder) {
        engine::GameObject* made =
            engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", holder);
        if (made == nullptr) {
            return engine::Ref<UIMultiRoleCharacter>();
        }
        made->GetTransform().localPosition = {0.0f, -40.0f};
        return engine::Ref<UIMultiRoleCharacter>(made->GetComponent<UIMultiRoleCharacter>());
    };
    engine::GameObject* dress = kit::Object("objDressroom", root, {}, kCard);
    share->objDressroom = engine::Ref<engine::GameObject>(dress);
    share->texBackground = engine::Ref<engine::Texture>(kit::Texture("texBackground", dress, {}, kCard));
    share->characterDress = character(dress);
    engine::GameObject* collection = kit::Object("objCollection", root, {}, kCard);
    share->objCollection = engine::Ref<engine::GameObject>(collection);
    kit::Sprite("bg", collection, {}, kCard, engine::Color{0.97f, 0.93f, 0.96f, 1.0f});
    share->characterCollection = character(collection);
    engine::GameObject* deco = kit::Object("objDressroomDeco", root, {}, kCard);
    share->objDressroomDeco = engine::Ref<engine::GameObject>(deco);
    share->texDecoBackground =
        engine::Ref<engine::Texture>(kit::Texture("texDecoBackground", deco, {}, kCard));
    share->trCreatePos = engine::Ref<engine::GameObject>(kit::Object("trCreatePos", deco, {}, kCard));
    share->trFramePos = engine::Ref<engine::GameObject>(kit::Object("trFramePos", deco, {}, kCard));
    return kit::Finish(root);
}
