/*
 * Dresses a layered character figure by putting copies of wear templates on one pivot object per
 * wear type. Awake finds or creates the pivots and has to run first, since PlaceOnPivot returns
 * without doing anything when a pivot is missing. SetWearByPrefab turns a wear id into a type and
 * a template through the tables, while the default look goes straight by template name; both
 * routes end in PlaceOnPivot. Pivots and _wears share one index, the number of the eWearType
 * member.
 */
#include "dressroom/UIMultiRoleCharacter.h"

#include <boost/describe/enum_to_string.hpp>

#include "core/ResourceManager.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

constexpr const char* kTag = "UIMultiRoleCharacter";

}  // namespace

void UIMultiRoleCharacter::Awake() {
    engine::GameObject* root = Owner()->FindChild("Pivots");
    if (root == nullptr) {
        root = engine::GameObject::Create("Pivots", Owner());
    }
    // Index 0 is eWearType::none and has no pivot, so the loops over wear types start at 1. A
    // pivot that is already set is kept, and one found by name under the root is reused before a
    // new one is made.
    for (int i = 1; i < kPivotCount; ++i) {
        if (Pivots[i]) {
            continue;
        }
        const std::string name = boost::describe::enum_to_string(static_cast<eWearType>(i), "none");
        engine::GameObject* pivot = root->FindChild(name);
        Pivots[i] = pivot != nullptr ? pivot : engine::GameObject::Create(name, root);
    }
}

engine::GameObject* UIMultiRoleCharacter::WornObject(eWearType type) const {
    const int index = static_cast<int>(type);
    if (index <= 0 || index >= kPivotCount || !Pivots[index]) {
        return nullptr;
    }
    engine::GameObject* pivot = Pivots[index].Get();
    // An object on its way to destruction can still be listed as a child, so the first child that
    // is not being destroyed counts as the wear. Right after a replacement this passes over the
    // old object and returns the new copy.
    for (size_t i = 0; i < pivot->ChildCount(); ++i) {
        if (!pivot->Child(i)->IsDestroying()) {
            return pivot->Child(i);
        }
    }
    return nullptr;
}

void UIMultiRoleCharacter::ClearPivot(eWearType type) {
    const int index = static_cast<int>(type);
    if (index <= 0 || index >= kPivotCount) {
        return;
    }
    if (engine::GameObject* pivot = Pivots[index].Get()) {
        for (size_t i = 0; i < pivot->ChildCount(); ++i) {
            engine::Destroy(pivot->Child(i));
        }
    }
    _wears[index] = 0;
}

// The index is used unchecked, so callers must pass a type from 1 to 29: SetWearByPrefab tests it
// first and the default look passes fixed members.
void UIMultiRoleCharacter::PlaceOnPivot(eWearType type, int wearId, const engine::Template& wear) {
    const int index = static_cast<int>(type);
    engine::GameObject* pivot = Pivots[index].Get();
    if (pivot == nullptr) {
        return;
    }
    // Clearing has to come first: ClearPivot destroys the children of the pivot and resets its id
    // to 0, so run later it would take the new copy with it.
    ClearPivot(type);
    if (engine::GameObject* copy = wear.Instantiate(pivot)) {
        copy->GetTransform().localPosition = {};
        copy->GetTransform().localScale = {1.0f, 1.0f};
    }
    _wears[index] = wearId;
}

void UIMultiRoleCharacter::SetDefaultWearByPrefab(eWearType type, const std::string& name) {
    const engine::Template wear =
        ResourceManager::Instance().LoadAssetWearObj(eCorvenaCountry::Lab, name);
    if (!wear) {
        return;
    }
    PlaceOnPivot(type, 0, wear);
}

void UIMultiRoleCharacter::SetDefaultWear() {
    for (int i = 1; i < kPivotCount; ++i) {
        ClearPivot(static_cast<eWearType>(i));
    }
    SetDefaultWearByPrefab(eWearType::hair, kDefaultHair);
    SetDefaultWearByPrefab(eWearType::top, kDefaultTop);
    SetDefaultWearByPrefab(eWearType::bottom, kDefaultBottom);
    SetDefaultWearByPrefab(eWearType::makeup, kDefaultMakeup);
    SetDefaultWearByPrefab(eWearType::skin, kDefaultBody);
}

void UIMultiRoleCharacter::SetSkinByPrefab(int nSkinIdx, bool modified) {
    if (TableManager::Instance().skinListDataDic.empty()) {
        return;
    }
    currentSkinId = nSkinIdx == 0 ? 1 : nSkinIdx;
    if (WornObject(eWearType::skin) == nullptr) {
        SetDefaultWearByPrefab(eWearType::skin, kDefaultBody);
    }
    if (modified) {
        DataManager::Instance().wearCurrentDic[eWearType::skin] = currentSkinId;
    }
}

void UIMultiRoleCharacter::SetWearByPrefab(int nWearUIIdx, bool modified, bool /*bHave*/) {
    if (nWearUIIdx == 0) {
        return;
    }
    const TableManager& tables = TableManager::Instance();
    const auto wear = tables.wearDataDic.find(nWearUIIdx);
    if (wear == tables.wearDataDic.end()) {
        engine::Log::Error(kTag, "WearData NotFound ID : " + std::to_string(nWearUIIdx));
        return;
    }
    const auto ui = tables.wearUIDataDic.find(nWearUIIdx);
    if (ui == tables.wearUIDataDic.end()) {
        engine::Log::Error(kTag, "WearUiData NotFound ID : " + std::to_string(nWearUIIdx));
        return;
    }
    const auto type = static_cast<eWearType>(wear->second.type_id);
    // The worn set is written before the template is loaded, so it keeps the new id even when the
    // load below fails and the figure stays as it was.
    if (modified) {
        DataManager::Instance().wearCurrentDic[type] = wear->second.id;
    }
    const engine::Template wearTemplate = ResourceManager::Instance().LoadAssetWearObj(
        static_cast<eCorvenaCountry>(wear->second.country_id), ui->second.wear_prefab);
    if (!wearTemplate) {
        engine::Log::Error(kTag, "WearLoadFail : " + ui->second.wear_prefab);
        return;
    }
    const int index = static_cast<int>(type);
    if (index <= 0 || index >= kPivotCount) {
        return;
    }
    PlaceOnPivot(type, wear->second.id, wearTemplate);
}
