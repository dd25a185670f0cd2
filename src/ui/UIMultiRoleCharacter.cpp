/*
 * Dresses a layered character figure: each wear type has one pivot for its clothing and one for
 * its effects, and a wear is put on by instantiating its template there. SetWearByPrefab is the
 * central path, used by Initialize, SetWearBySet and ChangePose; it updates the shared look in
 * DataManager when asked, empties the slot, settles conflicting slots and posed body skins, then
 * adds the copy. `_wears` keeps the id in each slot, with 0 for empty or default clothing, and
 * CheckRotaionSet compares it with a set's look to decide whether the figure is shifted. Pivots
 * must be bound before any dressing.
 */
#include "ui/UIMultiRoleCharacter.h"

#include <memory>
#include <vector>

#include <boost/describe/enum_to_string.hpp>

#include "core/ResourceManager.h"
#include "engine/log.h"
#include "engine/material.h"
#include "engine/settings_store.h"
#include "engine/widgets/layers.h"
#include "engine/widgets/texture.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/BackgroundSort.h"

using namespace WearTree;

namespace {

constexpr const char* kTag = "UIMultiRoleCharacter";
using ePoseType = SkinColorController::ePoseType;

// The order the pivots are drawn in: what is behind the figure first, what is in front last.
constexpr eWearType kDrawOrder[] = {
    eWearType::backgroundobject, eWearType::skin,       eWearType::tattoo,
    eWearType::socks_leg,        eWearType::socks_foot, eWearType::bottom,
    eWearType::shoes,            eWearType::top,        eWearType::one_piece,
    eWearType::belt,             eWearType::outer,      eWearType::leg_deco,
    eWearType::necklace,         eWearType::scarf,      eWearType::shoulder,
    eWearType::gloves,           eWearType::bracelet_left, eWearType::bracelet_right,
    eWearType::hand_deco,        eWearType::makeup,     eWearType::eye_deco,
    eWearType::face_deco,        eWearType::earings,    eWearType::hair,
    eWearType::hairpin,          eWearType::hat,        eWearType::props_left,
    eWearType::props_right,      eWearType::foregroundobject,
};

// The layout markers of one-piece, foreground and background templates.
constexpr const char* kSizeMarkers[] = {"wear_size", "setbg_size", "setfg_size", "onepiece_size",
                                        "onepiece_beforesize"};

// The enumerator's name doubles as the name of its pivot object, so renaming an enumerator stops
// BindPivots from finding a pivot the figure already has. A value that is no enumerator gives
// "none".
std::string WearTypeName(eWearType type) { return boost::describe::enum_to_string(type, "none"); }

int Index(eWearType type) { return static_cast<int>(type); }

void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::GameObject* child : LiveChildren(&object)) {
        SetLayerRecursively(*child, layer);
    }
}

void CollectTextures(engine::GameObject& object, std::vector<engine::Texture*>& out) {
    if (auto* texture = object.GetComponent<engine::Texture>()) {
        out.push_back(texture);
    }
    for (engine::GameObject* child : LiveChildren(&object)) {
        CollectTextures(*child, out);
    }
}

// The grey material of a wear not owned: every texture gets its own.
void GrayOut(engine::GameObject& copy) {
    std::shared_ptr<const engine::Shader> shader =
        engine::Shader::Find(UIMultiRoleCharacter::kGrayScaleShader);
    if (shader == nullptr) {
        // Registering the fallback lets the next call find it, so later grey wears share this
        // shader instead of making another.
        auto made = std::make_shared<const engine::Shader>(
            UIMultiRoleCharacter::kGrayScaleShader, std::vector<std::string>{"_MainTex"});
        engine::Shader::Register(made);
        shader = made;
    }
    std::vector<engine::Texture*> textures;
    // The list is complete before the loop adds any component, so the walk does not run over
    // objects that are being changed.
    CollectTextures(copy, textures);
    for (engine::Texture* texture : textures) {
        engine::GameObject* owner = texture->Owner();
        auto* materials = owner->GetComponent<engine::RendererMaterials>();
        if (materials == nullptr) {
            materials = owner->AddComponent<engine::RendererMaterials>();
        }
        // Whatever materials the renderer had are replaced by this single one.
        materials->materials.assign(1, std::make_shared<engine::Material>(shader));
    }
}

// Makes the first size marker among the children of the copy's first child transparent.
void HideSizeMarker(engine::GameObject& copy) {
    // Only this one level is searched, and the order of the children decides: with two markers
    // present, just the earlier child is hidden.
    for (engine::GameObject* child : LiveChildren(FirstLiveChild(&copy))) {
        for (const char* marker : kSizeMarkers) {
            if (child->Name() == marker) {
                if (auto* widget = child->GetComponent<engine::Widget>()) {
                    // The marker is made transparent, not removed, because GetCharacterSize later
                    // looks up "onepiece_size" and reads its size.
                    widget->SetAlpha(0.0f);
                }
                return;
            }
        }
    }
}

// Searches depth first. A child with the right name but no texture does not end the search: its
// descendants and later siblings are still tried.
engine::Texture* FindTextureNamed(engine::GameObject* root, const std::string& name) {
    for (engine::GameObject* child : LiveChildren(root)) {
        if (child->Name() == name) {
            if (auto* texture = child->GetComponent<engine::Texture>()) {
                return texture;
            }
        }
        if (engine::Texture* found = FindTextureNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Null means the id has no row, and callers must handle it: SetWearByPrefab reports an error,
// while MergedLook takes the wear as not posed.
const TableManager::WearUIData* UiRow(int id) {
    const auto& rows = TableManager::Instance().wearUIDataDic;
    const auto it = rows.find(id);
    return it != rows.end() ? &it->second : nullptr;
}

const TableManager::WearData* WearRow(int id) {
    const auto& rows = TableManager::Instance().wearDataDic;
    const auto it = rows.find(id);
    return it != rows.end() ? &it->second : nullptr;
}

// The set-reward wears of a set by wear type, and the posed ones among them.
struct RewardLook {
    tsl::ordered_map<eWearType, int> wears;
    std::vector<int> posed;
};

// An unknown reward group gives an empty look, which SetWearBySet reads as "no reward". A row
// whose wear is missing from the wear table is skipped.
RewardLook RewardWears(const TableManager::WearSetData& set) {
    RewardLook look;
    const TableManager& tables = TableManager::Instance();
    const auto group = tables.setRewardDataDic.find(set.reward_id);
    if (group == tables.setRewardDataDic.end()) {
        return look;
    }
    for (const TableManager::SetRewardData& row : group->second) {
        const TableManager::WearData* wear = WearRow(row.wear_id);
        if (wear == nullptr) {
            continue;
        }
        // A group holds one wear per type; a second of the same type takes the slot.
        look.wears[static_cast<eWearType>(wear->type_id)] = row.wear_id;
    }
    return look;
}

// The look a set shows with its reward wears: walked in wear-type order, skin left out.
tsl::ordered_map<eWearType, int> MergedLook(const tsl::ordered_map<eWearType, int>& own,
                                            const tsl::ordered_map<eWearType, int>& reward,
                                            bool removeLocked) {
    tsl::ordered_map<eWearType, int> look;
    std::vector<int> posed;
    // In each slot the reward wins over the set's own wear, and own entries of 0 are dropped. The
    // loop ends before skin, so the enum order matters: a type placed after skin would never enter
    // through this loop.
    for (int i = 1; i < Index(eWearType::skin); ++i) {
        const auto type = static_cast<eWearType>(i);
        if (const auto it = reward.find(type); it != reward.end()) {
            look[type] = it->second;
            const TableManager::WearUIData* ui = UiRow(it->second);
            // Just the reward wears with a wear_type above 0 are gathered, so the set's own wears
            // lock nothing here.
            if (ui != nullptr && ui->wear_type > 0) {
                posed.push_back(it->second);
            }
        } else if (const auto mine = own.find(type); mine != own.end() && mine->second > 0) {
            look[type] = mine->second;
        }
    }
    const auto& locks = TableManager::Instance().wearPartsLockDataDic();
    for (int wearId : posed) {
        const auto rows = locks.find(wearId);
        if (wearId == 0 || rows == locks.end()) {
            continue;
        }
        // Locks are applied last and so beat both sources. Own wears 11 and 12 with a posed reward
        // 50 that locks the slot of 11 leave 12 and 50; the locked slot is then either absent or
        // holds 0, for which SetWearByPrefab puts nothing on.
        for (const TableManager::WearPartsLockData& lock : rows->second) {
            const auto slot = static_cast<eWearType>(lock.lock_parts);
            if (removeLocked) {
                look.erase(slot);
            } else {
                look[slot] = 0;
            }
        }
    }
    return look;
}

}  // namespace

namespace {

// Finds (or makes) the pivots and binds them. A figure made under a hidden holder wakes only when
// it is first shown, but may be dressed before that: its dressing binds them first, as waking
// would (waking again finds them in place).
void BindPivots(UIMultiRoleCharacter& figure) {
    engine::GameObject* pivots = figure.Owner()->FindChild("Pivots");
    if (pivots == nullptr) {
        pivots = engine::GameObject::Create("Pivots", figure.Owner());
    }
    engine::GameObject* effects = figure.Owner()->FindChild("fxPivots");
    if (effects == nullptr) {
        effects = engine::GameObject::Create("fxPivots", figure.Owner());
    }
    if (!figure.rotPivot) {
        figure.rotPivot = pivots;
    }
    if (!figure.rotFxPivot) {
        figure.rotFxPivot = effects;
    }
    // A reference already set is kept, then a child of the right name is taken, and only then is a
    // new object made, so a second call changes nothing. Missing pivots are made in the sequence
    // of kDrawOrder, so this loop must keep that order.
    for (eWearType type : kDrawOrder) {
        const int i = Index(type);
        const std::string name = WearTypeName(type);
        if (!figure.Pivots[i]) {
            engine::GameObject* pivot = pivots->FindChild(name);
            figure.Pivots[i] = pivot != nullptr ? pivot : engine::GameObject::Create(name, pivots);
        }
        if (!figure.fxPivots[i]) {
            engine::GameObject* pivot = effects->FindChild(name);
            figure.fxPivots[i] = pivot != nullptr ? pivot : engine::GameObject::Create(name, effects);
        }
    }
}

void BindPivotsBeforeWaking(UIMultiRoleCharacter& figure) {
    // Testing one slot is enough, because BindPivots fills every slot of kDrawOrder in a single
    // pass.
    if (!figure.Pivots[Index(kDrawOrder[0])]) {
        BindPivots(figure);
    }
}

}  // namespace

void UIMultiRoleCharacter::Awake() {
    BindPivots(*this);
}

// Index 0 is no slot and gives null, like an index past the end. Taking the first live child
// relies on the slot being emptied before a new wear goes in.
engine::GameObject* UIMultiRoleCharacter::WornObject(eWearType type) const {
    const int index = Index(type);
    if (index <= 0 || index >= kPivotCount) {
        return nullptr;
    }
    return FirstLiveChild(Pivots[index].Get());
}

engine::Vec2 UIMultiRoleCharacter::RotationOffset() const { return rotationOffset_; }

std::string UIMultiRoleCharacter::PoseSkinName(const std::string& wearPrefab, int wearType) {
    return SkinColorController::PoseSkinName(wearPrefab, wearType);
}

// Overlays the set's own wears with its reward wears, without asking whether the player owns them.
// Locked slots are absent from the result, not 0, and an unknown set gives an empty look.
tsl::ordered_map<eWearType, int> UIMultiRoleCharacter::SpecialLook(int setId) {
    const auto& sets = TableManager::Instance().wearSetDataDic;
    const auto set = sets.find(setId);
    if (set == sets.end()) {
        return {};
    }
    return MergedLook(set->second.GetWearSetDic(), RewardWears(set->second).wears, true);
}

// ---- pivots ----

engine::GameObject* UIMultiRoleCharacter::SetPivotPrefab(eWearType wearTypeId, int wearId,
                                                         const engine::Template& wear) {
    // The index is not checked and the slot is not emptied here. Callers must pass a real slot and
    // call RemovePivotPrefab first, or the old and new copies would hang side by side.
    const int index = Index(wearTypeId);
    engine::GameObject* pivot = Pivots[index].Get();
    if (pivot == nullptr) {
        return nullptr;
    }
    engine::GameObject* copy = wear.Instantiate(pivot);
    if (copy != nullptr) {
        copy->GetTransform().localPosition = {};
        copy->GetTransform().localScale = {1.0f, 1.0f};
    }
    // Must be recorded before the check, which reads `_wears`. Default clothing arrives with id 0
    // and so counts as nothing worn.
    _wears[index] = wearId;
    CheckRotaionSet();
    return copy;
}

// Empties the garment and effect pivots together, so no effect outlives its wear. The shift is
// judged again on each removal: taking one required piece off a matching set moves the figure back
// to zero at once.
void UIMultiRoleCharacter::RemovePivotPrefab(eWearType wearTypeId) {
    const int index = Index(wearTypeId);
    if (index <= 0 || index >= kPivotCount) {
        return;
    }
    DestroyChildren(Pivots[index].Get());
    DestroyChildren(fxPivots[index].Get());
    _wears[index] = 0;
    CheckRotaionSet();
}

// Unlike RemovePivotPrefab this does not judge the shift again, so its callers follow it with
// SetRotation(0, 0, 0).
void UIMultiRoleCharacter::ClearPivotPrefab() {
    for (int i = 0; i < kPivotCount; ++i) {
        DestroyChildren(Pivots[i].Get());
        DestroyChildren(fxPivots[i].Get());
        _wears[i] = 0;
    }
}

void UIMultiRoleCharacter::ClearPivots() {
    ClearPivotPrefab();
    SetRotation(0, 0, 0);
}

// The template is loaded before the slot is emptied, so a failed load leaves the figure as it was.
// The id is recorded as 0 whatever the prefab is.
void UIMultiRoleCharacter::SetDefaultWearByPrefab(eWearType pivot, const std::string& strWearName) {
    const engine::Template wear =
        ResourceManager::Instance().LoadAssetWearObj(eCorvenaCountry::Lab, strWearName);
    if (!wear) {
        return;
    }
    RemovePivotPrefab(pivot);
    engine::GameObject* copy = SetPivotPrefab(pivot, 0, wear);
    if (copy == nullptr) {
        return;
    }
    SetLayerRecursively(*copy, engine::Layers::NameToLayer("UI"));
    if (pivot == eWearType::skin) {
        // A new body brings its own controller, so the reference has to be replaced here. The body
        // starts with colour 0 and no pose until SetSkinByPrefab or ReapplyTone gives it the
        // current tone.
        skinCtrl = copy->GetComponent<SkinColorController>();
        if (skinCtrl) {
            skinCtrl->SetColor(0, "");
        }
    }
}

// Adds to the effect pivot without emptying it; in SetWearByPrefab the slot has been cleared by
// the time this runs. If the effect cannot be loaded, the wear goes without one.
void UIMultiRoleCharacter::CreateWearFx(eWearType pivot, const std::string& fxName) {
    const engine::Template effect = ResourceManager::Instance().LoadAssetFxObj({}, fxName);
    if (effect) {
        effect.Instantiate(fxPivots[Index(pivot)].Get());
    }
}

// Runs both when earrings go on and when the skin tone changes, so the two may happen in either
// order. Earrings without the controller are left alone; SetWearByPrefab adds it just to those
// with a wear_type above 0.
void UIMultiRoleCharacter::SetEarColor() {
    engine::GameObject* earrings = WornObject(eWearType::earings);
    if (earrings == nullptr) {
        return;
    }
    if (auto* ears = earrings->GetComponent<EarColorController>()) {
        ears->SetEarColor(currentSkinId);
    }
}

// The clothing and effect roots get the same offset, otherwise effects would drift off the
// garments. `rot` is only stored here; x and y are what move the pivots.
void UIMultiRoleCharacter::SetRotation(int rot, int x, int y) {
    rotation_ = rot;
    rotationOffset_ = {static_cast<float>(x), static_cast<float>(y)};
    for (const auto& part : {rotPivot, rotFxPivot}) {
        if (engine::GameObject* live = part.Get()) {
            live->GetTransform().localPosition = rotationOffset_;
        }
    }
}

// Shifts the figure only for a complete special look: a one-piece of wear_type 3, without a set_id
// of its own, that is the reward of a known set and is worn with that set's other wears. Every
// other case puts the shift back to zero. Since SetPivotPrefab and RemovePivotPrefab both call
// this, a set put on piece by piece gets its shift with the last matching piece.
void UIMultiRoleCharacter::CheckRotaionSet() {
    const int onePiece = _wears[Index(eWearType::one_piece)];
    if (onePiece == 0) {
        SetRotation(0, 0, 0);
        return;
    }
    const TableManager::WearUIData* ui = UiRow(onePiece);
    if (ui == nullptr) {
        engine::Log::Error(kTag, "can not found wear ui data : " + std::to_string(onePiece));
        SetRotation(0, 0, 0);
        return;
    }
    if (ui->wear_type != 3) {
        SetRotation(0, 0, 0);
        return;
    }
    const TableManager::WearData* wear = WearRow(onePiece);
    if (wear == nullptr) {
        engine::Log::Error(kTag, "can not found wear data : " + std::to_string(onePiece));
        SetRotation(0, 0, 0);
        return;
    }
    const TableManager& tables = TableManager::Instance();
    const auto setOf = tables.setRewardSetIdDic.find(onePiece);
    if (wear->set_id != 0 || setOf == tables.setRewardSetIdDic.end() ||
        !tables.wearSetDataDic.contains(setOf->second)) {
        SetRotation(0, 0, 0);
        return;
    }
    tsl::ordered_map<eWearType, int> expected = tables.wearSetDataDic.at(setOf->second).GetWearSetDic();
    // The reward takes the one-piece slot, and whatever it locks is dropped. A set of 11 and 12
    // with one-piece 50 that locks the slot of 11 is expected as just 12 and 50.
    expected[eWearType::one_piece] = onePiece;
    const auto& locks = tables.wearPartsLockDataDic();
    if (const auto rows = locks.find(onePiece); rows != locks.end()) {
        for (const TableManager::WearPartsLockData& lock : rows->second) {
            expected.erase(static_cast<eWearType>(lock.lock_parts));
        }
    }
    for (int i = 1; i < kPivotCount; ++i) {
        const auto type = static_cast<eWearType>(i);
        // These three types do not take part in the match, so changing them keeps the shift.
        if (type == eWearType::makeup || type == eWearType::foregroundobject ||
            type == eWearType::backgroundobject) {
            continue;
        }
        // Skin counts as empty. An empty slot must be absent from the expected look and a filled
        // one must hold the same id, so adding a hat the set does not have resets the shift.
        const int worn = type == eWearType::skin ? 0 : _wears[i];
        const auto wanted = expected.find(type);
        const bool matches = worn == 0 ? wanted == expected.end()
                                       : wanted != expected.end() && wanted->second == worn;
        if (!matches) {
            SetRotation(0, 0, 0);
            return;
        }
    }
    SetRotation(ui->rot, ui->pos_x, ui->pos_y);
}

// ---- looks ----

void UIMultiRoleCharacter::PutOnDefaults() {
    SetDefaultWearByPrefab(eWearType::hair, kDefaultHair);
    SetDefaultWearByPrefab(eWearType::top, kDefaultTop);
    SetDefaultWearByPrefab(eWearType::bottom, kDefaultBottom);
    SetDefaultWearByPrefab(eWearType::makeup, kDefaultMakeup);
    // The skin goes on before the face is switched on, because BaseFaceActive is called on the
    // controller that the new body brings.
    SetDefaultWearByPrefab(eWearType::skin, kDefaultBody);
    if (skinCtrl) {
        skinCtrl->BaseFaceActive(true);
    }
}

void UIMultiRoleCharacter::SetDefaultWear() {
    // Without bound pivots SetPivotPrefab returns null and none of the defaults would appear.
    BindPivotsBeforeWaking(*this);
    ClearPivotPrefab();
    SetRotation(0, 0, 0);
    PutOnDefaults();
}

// A one-piece takes the place of top and bottom here, and shoes are added. As defaults they are
// recorded with id 0, so CheckRotaionSet sees no one-piece and the figure stays unshifted.
void UIMultiRoleCharacter::SetIrisDefaultWear() {
    ClearPivotPrefab();
    SetRotation(0, 0, 0);
    SetDefaultWearByPrefab(eWearType::hair, kDefaultHair);
    SetDefaultWearByPrefab(eWearType::one_piece, kSignatureOnepiece);
    SetDefaultWearByPrefab(eWearType::shoes, kSignatureShoes);
    SetDefaultWearByPrefab(eWearType::makeup, kDefaultMakeup);
    SetDefaultWearByPrefab(eWearType::skin, kDefaultBody);
}

void UIMultiRoleCharacter::ResetCharacterWear() {
    poseName.clear();
    // Zeroing the values in place keeps the keys and their order. A tsl::ordered_map iterator
    // gives only const access to the value, so the write has to go through value().
    for (auto it = DataManager::Instance().wearCurrentDic.begin();
         it != DataManager::Instance().wearCurrentDic.end(); ++it) {
        it.value() = 0;
    }
    SetDefaultWear();
}

void UIMultiRoleCharacter::Initialize(eCharacterDataType dataEnum) {
    poseName.clear();
    ClearPivotPrefab();
    SetRotation(0, 0, 0);
    SetDefaultWear();
    DataManager& data = DataManager::Instance();
    // The chosen look is copied, so what dressing changes does not reach the source map. With
    // another `dataEnum` the figure is dressed from wearCurrentDic as it stands.
    if (dataEnum == eCharacterDataType::WearUserDic) {
        data.wearCurrentDic = tsl::ordered_map<eWearType, int>(data.wearUserDic);
    } else if (dataEnum == eCharacterDataType::WearDefaultDic) {
        data.wearCurrentDic = tsl::ordered_map<eWearType, int>(data.wearDefaultDic);
    }
    // Each value is read afresh: putting a wear on may change later entries (the one-piece rule).
    std::vector<eWearType> keys;
    // The keys are gathered first because dressing writes to wearCurrentDic and may insert
    // entries, which can invalidate a running iteration.
    for (const auto& [type, wearId] : data.wearCurrentDic) {
        keys.push_back(type);
    }
    for (eWearType type : keys) {
        // Between a top and a one-piece the earlier key wins: with top 11 ahead of one-piece 50,
        // putting on 11 sets the one-piece entry to 0, and its own turn then puts nothing on.
        const auto entry = data.wearCurrentDic.find(type);
        if (entry == data.wearCurrentDic.end()) {
            continue;
        }
        if (type == eWearType::skin) {
            SetSkinByPrefab(entry->second, true);
        } else {
            SetWearByPrefab(entry->second, true, true);
        }
    }
}

void UIMultiRoleCharacter::SetSkinByPrefab(int nSkinIdx, bool modified) {
    BindPivotsBeforeWaking(*this);
    // With no skin rows loaded, the tone, the look and the earrings all stay unchanged.
    if (TableManager::Instance().skinListDataDic.empty()) {
        return;
    }
    // An index of 0 becomes tone 1, so a stored setting that was never written still gives a valid
    // choice. The id is set before the colouring because SetEarColor reads it at the end.
    currentSkinId = nSkinIdx == 0 ? 1 : nSkinIdx;
    if (!skinCtrl) {
        SetDefaultWearByPrefab(eWearType::skin, kDefaultBody);
    }
    if (skinCtrl) {
        skinCtrl->SetColor(currentSkinId, poseName);
    }
    if (modified) {
        DataManager::Instance().wearCurrentDic[eWearType::skin] = currentSkinId;
    }
    SetEarColor();
}

// Asks the controller, not currentSkinId, so the answer is 0 as long as the figure has no body.
int UIMultiRoleCharacter::GetSkinIndex() const { return skinCtrl ? skinCtrl->skinIdx : 0; }

// Called after a pose skin is dropped and after a garment goes on, since the body may have changed
// since it was last coloured.
void UIMultiRoleCharacter::ReapplyTone() {
    if (skinCtrl) {
        skinCtrl->SetColor(currentSkinId, poseName);
    }
}

// `part` is the pose skin this wear owns, and `group` is what must go before a posed wear takes
// over: up_parts or down_parts in DressPivot. A wearType below 1 is a plain wear, so its part is
// dropped and the body repainted. For a posed wear poseName is set here and the repaint is left to
// the ReapplyTone at the end of SetWearByPrefab.
void UIMultiRoleCharacter::ApplyPoseSkin(ePoseType part, ePoseType group,
                                         const std::string& prefab, int wearType, int country) {
    if (!skinCtrl) {
        return;
    }
    if (wearType < 1) {
        skinCtrl->DestroyPoseSkin(part);
        ReapplyTone();
        return;
    }
    skinCtrl->DestroyPoseSkin(group);
    poseName = PoseSkinName(prefab, wearType);
    skinCtrl->CreatePoseSkin(country, poseName, part);
}

// A one-piece and a top or bottom are never worn together.
void UIMultiRoleCharacter::WriteLook(eWearType type, int wearId, bool onePieceShown) {
    // Starting from top 11 and bottom 12, one-piece 50 leaves top 0, bottom 0 and one-piece 50.
    // Top 13 after that gives top 13, bottom 0 and one-piece 0.
    auto& look = DataManager::Instance().wearCurrentDic;
    look[type] = wearId;
    if (type == eWearType::one_piece) {
        look[eWearType::top] = 0;
        look[eWearType::bottom] = 0;
    } else if (type == eWearType::top || type == eWearType::bottom) {
        const auto worn = look.find(eWearType::one_piece);
        // A one-piece on the figure counts even if the look does not list it, as after a call with
        // `modified` false. If there is none in either place, no entry is added.
        if (onePieceShown || (worn != look.end() && worn->second != 0)) {
            look[eWearType::one_piece] = 0;
        }
    }
}

// Settles what a new wear changes outside its own slot. It runs after that slot is emptied and
// before the new copy goes in; types without a case affect nothing else.
void UIMultiRoleCharacter::DressPivot(eWearType type, const std::string& prefab,
                                      int uiType, int country) {
    switch (type) {
        case eWearType::makeup:
            if (skinCtrl) {
                // The base face shows only with makeup of ui type 0; other makeup hides it.
                skinCtrl->BaseFaceActive(uiType == 0);
            }
            break;
        case eWearType::one_piece:
            RemovePivotPrefab(eWearType::top);
            RemovePivotPrefab(eWearType::bottom);
            ApplyPoseSkin(ePoseType::onepiece, ePoseType::up_parts, prefab, uiType,
                          country);
            break;
        case eWearType::outer:
            ApplyPoseSkin(ePoseType::outer, ePoseType::up_parts, prefab, uiType,
                          country);
            break;
        case eWearType::gloves:
            ApplyPoseSkin(ePoseType::gloves, ePoseType::up_parts, prefab, uiType,
                          country);
            break;
        case eWearType::shoes:
            ApplyPoseSkin(ePoseType::shoes, ePoseType::down_parts, prefab,
                          uiType, country);
            break;
        case eWearType::top:
        case eWearType::bottom: {
            const bool isTop = type == eWearType::top;
            // Taking off a one-piece bares both halves. The new wear covers one, so the other gets
            // its default; without a one-piece the other half stays as it is.
            if (PivotHolds(eWearType::one_piece)) {
                RemovePivotPrefab(eWearType::one_piece);
                if (isTop) {
                    SetDefaultWearByPrefab(eWearType::bottom, kDefaultBottom);
                } else {
                    SetDefaultWearByPrefab(eWearType::top, kDefaultTop);
                }
            }
            ApplyPoseSkin(isTop ? ePoseType::top : ePoseType::bottom,
                          isTop ? ePoseType::up_parts : ePoseType::down_parts, prefab,
                          uiType, country);
            break;
        }
        default:
            break;
    }
}

// The table and template checks come before RemovePivotPrefab, so an unknown id or a failed load
// does not strip the slot. `bHave` false does not stop the wear from going on, it only turns the
// copy grey.
void UIMultiRoleCharacter::SetWearByPrefab(int nWearUIIdx, bool modified, bool bHave) {
    BindPivotsBeforeWaking(*this);
    // Cleared even for id 0. ApplyPoseSkin fills it again for a posed wear, so the repaint at the
    // end uses this wear's pose name or none, not one left by an earlier wear.
    poseName.clear();
    if (nWearUIIdx == 0) {
        return;
    }
    if (!skinCtrl) {
        SetDefaultWearByPrefab(eWearType::skin, kDefaultBody);
    }
    const TableManager& tables = TableManager::Instance();
    if (tables.wearDataDic.empty()) {
        return;
    }
    const TableManager::WearData* wear = WearRow(nWearUIIdx);
    if (wear == nullptr) {
        engine::Log::Error(kTag, "WearData NotFound ID : " + std::to_string(nWearUIIdx));
        return;
    }
    const TableManager::WearUIData* ui = UiRow(nWearUIIdx);
    if (ui == nullptr) {
        engine::Log::Error(kTag, "WearUiData NotFound ID : " + std::to_string(nWearUIIdx));
        return;
    }
    const auto type = static_cast<eWearType>(wear->type_id);
    // Read before anything is taken off, because WriteLook needs to know whether a one-piece is on
    // the figure now.
    const bool onePieceShown = PivotHolds(eWearType::one_piece);
    if (modified) {
        // The look changes as one unit, whatever the template load below finds.
        WriteLook(type, wear->id, onePieceShown);
    }
    const engine::Template wearTemplate = ResourceManager::Instance().LoadAssetWearObj(
        static_cast<eCorvenaCountry>(wear->country_id), ui->wear_prefab);
    if (!wearTemplate) {
        engine::Log::Error(kTag, "WearLoadFail : " + ui->wear_prefab);
        return;
    }
    const int index = Index(type);
    // The type comes from table data and is used below as an index into the pivot arrays, so a
    // value outside them ends the call here.
    if (index <= 0 || index >= kPivotCount) {
        return;
    }
    RemovePivotPrefab(type);
    DressPivot(type, ui->wear_prefab, ui->wear_type, wear->country_id);
    engine::GameObject* copy = SetPivotPrefab(type, wear->id, wearTemplate);
    if (copy == nullptr) {
        return;
    }
    // The copy stays inactive until its layer, effect, grey material and the skin tone are in
    // place, so it does not appear half prepared.
    copy->SetActive(false);
    SetLayerRecursively(*copy, engine::Layers::NameToLayer("UI"));
    if (type == eWearType::earings && ui->wear_type > 0) {
        copy->AddComponent<EarColorController>();
        // SetEarColor finds the earrings through their pivot, so the copy must already hang there
        // and have its controller.
        SetEarColor();
    }
    // Both "0" and an empty string stand for no effect in the table.
    if (ui->effect_fg != "0" && !ui->effect_fg.empty()) {
        CreateWearFx(type, ui->effect_fg);
    } else {
        DestroyChildren(fxPivots[index].Get());
    }
    if (!bHave) {
        GrayOut(*copy);
    }
    if (type == eWearType::one_piece || type == eWearType::foregroundobject ||
        type == eWearType::backgroundobject) {
        HideSizeMarker(*copy);
        // The second argument is the same condition that chose the grey material above, so the two
        // must change together.
        copy->AddComponent<BackgroundSort>()->SetGroundObject(type == eWearType::backgroundobject,
                                                              !bHave);
    }
    ReapplyTone();
    copy->SetActive(true);
}

// The id only names the slot: whatever that type's pivot holds is taken off, even if it is another
// wear. Slots that must not stay bare then get their default back, and posed types lose their pose
// skin. With `modified` false the shared look is left as it was.
void UIMultiRoleCharacter::RemoveWearByPrefab(int nWearUIIdx, bool modified) {
    const TableManager& tables = TableManager::Instance();
    if (nWearUIIdx == 0 || tables.wearDataDic.empty()) {
        return;
    }
    const TableManager::WearData* wear = WearRow(nWearUIIdx);
    if (wear == nullptr) {
        return;
    }
    const auto type = static_cast<eWearType>(wear->type_id);
    if (modified) {
        DataManager::Instance().wearCurrentDic[type] = 0;
    }
    RemovePivotPrefab(type);
    // The repaint follows the removal, since the tone has to cover the body as it is afterwards.
    const auto dropPose = [this](ePoseType part) {
        if (skinCtrl) {
            skinCtrl->DestroyPoseSkin(part);
        }
        ReapplyTone();
    };
    switch (type) {
        case eWearType::hair:
            SetDefaultWearByPrefab(eWearType::hair, kDefaultHair);
            break;
        case eWearType::top:
            SetDefaultWearByPrefab(eWearType::top, kDefaultTop);
            dropPose(ePoseType::top);
            break;
        case eWearType::bottom:
            SetDefaultWearByPrefab(eWearType::bottom, kDefaultBottom);
            dropPose(ePoseType::bottom);
            break;
        case eWearType::one_piece:
            // The one-piece stood in for both halves, so both defaults have to come back.
            SetDefaultWearByPrefab(eWearType::top, kDefaultTop);
            SetDefaultWearByPrefab(eWearType::bottom, kDefaultBottom);
            dropPose(ePoseType::onepiece);
            break;
        case eWearType::outer:
            dropPose(ePoseType::outer);
            break;
        case eWearType::shoes:
            dropPose(ePoseType::shoes);
            break;
        case eWearType::gloves:
            dropPose(ePoseType::gloves);
            break;
        case eWearType::makeup:
            if (skinCtrl) {
                skinCtrl->BaseFaceActive(true);
            }
            SetDefaultWearByPrefab(eWearType::makeup, kDefaultMakeup);
            break;
        default:
            break;
    }
}

// Starts from the default look, so slots the set does not mention stay covered, and an unknown set
// id leaves just the defaults. `hasCheck` greys the wears not owned, while `hasCheckSet` decides
// whether the reward look may be used at all.
void UIMultiRoleCharacter::SetWearBySet(int setId, bool modified, bool hasCheck,
                                        bool hasCheckSet) {
    SetDefaultWear();
    const TableManager& tables = TableManager::Instance();
    const auto set = tables.wearSetDataDic.find(setId);
    if (set == tables.wearSetDataDic.end()) {
        engine::Log::Error(kTag, "can not found set id : " + std::to_string(setId));
        return;
    }
    const tsl::ordered_map<eWearType, int> own = set->second.GetWearSetDic();
    const RewardLook reward = RewardWears(set->second);
    DataManager& data = DataManager::Instance();
    bool useReward = !reward.wears.empty();
    if (useReward && hasCheckSet) {
        // One reward wear not owned rejects the whole reward look: a player who has 50 but not 51
        // sees the set's own wears.
        for (const auto& [type, wearId] : reward.wears) {
            useReward = useReward && data.IsHaveUserItem(eUserItemType::wear, wearId);
        }
    }
    const tsl::ordered_map<eWearType, int> look =
        useReward ? MergedLook(own, reward.wears, false) : own;
    // The stored tone of the dress room; only a change the caller asked for reaches the look.
    SetSkinByPrefab(engine::Settings::GetInt(kSkinSettingKey, 0), modified);
    for (const auto& [type, wearId] : look) {
        // The tone has been set above through SetSkinByPrefab; the loop handles garments only.
        if (type == eWearType::skin) {
            continue;
        }
        SetWearByPrefab(wearId, modified,
                        hasCheck ? data.IsHaveUserItem(eUserItemType::wear, wearId) : true);
    }
}

// Switches a set between its own look and its reward look, leaving in place a foreground or
// background that both share. The figure is expected to wear this set already, because what a kept
// pivot holds is not checked. An unknown set changes nothing.
void UIMultiRoleCharacter::ChangePose(int setId, eSetPoseState poseState, bool modified,
                                      bool hasCheck) {
    const TableManager& tables = TableManager::Instance();
    const auto set = tables.wearSetDataDic.find(setId);
    if (set == tables.wearSetDataDic.end()) {
        return;
    }
    const tsl::ordered_map<eWearType, int> own = set->second.GetWearSetDic();
    const tsl::ordered_map<eWearType, int> special =
        MergedLook(own, RewardWears(set->second).wears, true);
    // Both looks need the entry, with equal ids: background 70 in each is kept, while 70 against
    // 71, or an entry in one look alone, is replaced.
    const auto same = [&](eWearType type) {
        const auto a = own.find(type);
        const auto b = special.find(type);
        return a != own.end() && b != special.end() && a->second == b->second;
    };
    const bool keepForeground = same(eWearType::foregroundobject);
    const bool keepBackground = same(eWearType::backgroundobject);
    for (int i = 1; i < kPivotCount; ++i) {
        const auto type = static_cast<eWearType>(i);
        if ((type == eWearType::foregroundobject && keepForeground) ||
            (type == eWearType::backgroundobject && keepBackground)) {
            continue;
        }
        RemovePivotPrefab(type);
    }
    // Defaults go on first to cover slots the chosen look leaves out. They include a fresh body in
    // colour 0, which SetWearByPrefab repaints with currentSkinId as wears go on.
    PutOnDefaults();
    DataManager& data = DataManager::Instance();
    if (modified) {
        // Has to come before the loop, which writes the new wears into the same map.
        data.WearCurrentDicClear();
    }
    const tsl::ordered_map<eWearType, int>& look =
        poseState == eSetPoseState::Default ? own : special;
    for (const auto& [type, wearId] : look) {
        if (type == eWearType::skin) {
            continue;
        }
        if ((type == eWearType::foregroundobject && keepForeground) ||
            (type == eWearType::backgroundobject && keepBackground)) {
            if (modified) {
                // A kept object skips SetWearByPrefab, which would have recorded it, so its entry
                // is written here.
                data.wearCurrentDic[type] = wearId;
            }
            continue;
        }
        SetWearByPrefab(wearId, modified,
                        hasCheck ? data.IsHaveUserItem(eUserItemType::wear, wearId) : true);
    }
}

// Does nothing without a background or when the worn one has no BackgroundSort, the component
// SetWearByPrefab adds when it puts a background on.
void UIMultiRoleCharacter::SetBackgroundSortOrder(int order) {
    engine::GameObject* background = WornObject(eWearType::backgroundobject);
    if (background == nullptr) {
        return;
    }
    if (auto* sort = background->GetComponent<BackgroundSort>()) {
        sort->ChangeSortOrder(order);
    }
}

void UIMultiRoleCharacter::GetCharacterSize(engine::Vec2& size, engine::Vec2& position) const {
    // These values stand when the one-piece slot holds no texture named "onepiece_size", for
    // example under a top and bottom.
    size = {380.0f, 1000.0f};
    position = {};
    if (const engine::Texture* marker =
            FindTextureNamed(Pivots[Index(eWearType::one_piece)].Get(), "onepiece_size")) {
        // HideSizeMarker only sets the marker's alpha to 0, so its size can still be read here.
        // The position is in world space, not relative to the figure.
        size = marker->Owner()->GetTransform().size;
        position = marker->Owner()->WorldPosition();
    }
}
