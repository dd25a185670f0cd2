/*
 * Shows one wear at a time on a mannequin, chosen by wear id or by the design that makes it. Both
 * entry points hide every pivot and then call Show, which reads the wear's table rows, picks the
 * pivot and the prefab name, and for some types first builds a posed body under posePivot.
 * SetDefaultWearByPrefab then loads the wear, replaces the last one on that pivot and applies the
 * adjustments that depend on type. Awake has to run first, since it fills the pivots the rest
 * relies on.
 */
#include "ui/MannequinBox.h"


#include "core/ResourceManager.h"
#include "engine/log.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/BackgroundSort.h"
#include "ui/SkinColorController.h"

namespace {

constexpr const char* kTag = "MannequinBox";
// Loaded copies are renamed to these two fixed names, which is how the next selection finds and
// removes them.
constexpr const char* kWorn = "wearedMannequin";
constexpr const char* kPoseBody = "Mannequin_img";

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Searches the whole subtree. A match is not descended into, since its children go with it, and
// objects already on their way out are passed over.
void DestroyNamed(engine::GameObject* root, const std::string& name) {
    if (root == nullptr) {
        return;
    }
    for (size_t i = 0; i < root->ChildCount(); ++i) {
        engine::GameObject* child = root->Child(i);
        if (child->IsDestroying()) {
            continue;
        }
        if (child->Name() == name) {
            engine::Destroy(child);
        } else {
            DestroyNamed(child, name);
        }
    }
}

engine::GameObject* FirstLive(engine::GameObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    for (size_t i = 0; i < object->ChildCount(); ++i) {
        if (!object->Child(i)->IsDestroying()) {
            return object->Child(i);
        }
    }
    return nullptr;
}

// The match on "tone" is case-sensitive and made per object, so a child of a tone piece gets the
// body colour unless its own name holds the word too.
void TintAll(engine::GameObject& object, engine::Color body, engine::Color tone) {
    if (auto* texture = object.GetComponent<engine::Texture>()) {
        texture->SetColor(Contains(object.Name(), "tone") ? tone : body);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        TintAll(*object.Child(i), body, tone);
    }
}

constexpr engine::Color Rgba(int r, int g, int b, int a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace

void MannequinBox::Awake() {
    engine::GameObject* pivots = Owner()->FindChild("Pivots");
    if (pivots == nullptr) {
        pivots = engine::GameObject::Create("Pivots", Owner());
    }
    for (int i = 0; i < kPivotCount; ++i) {
        // A slot that is already set is kept; an empty one takes the child named by its index, or
        // a new child of that name.
        if (!Pivots[i]) {
            const std::string name = std::to_string(i);
            engine::GameObject* pivot = pivots->FindChild(name);
            Pivots[i] = pivot != nullptr ? pivot : engine::GameObject::Create(name, pivots);
        }
    }
    if (!posePivot) {
        engine::GameObject* pose = Owner()->FindChild("posePivot");
        posePivot = pose != nullptr ? pose : engine::GameObject::Create("posePivot", Owner());
    }
    if (!designObj) {
        engine::GameObject* design = Owner()->FindChild("designObj");
        designObj = design != nullptr ? design : engine::GameObject::Create("designObj", Owner());
    }
}

void MannequinBox::HideAll(bool showDesign) {
    if (designObj) {
        designObj->SetActive(showDesign);
    }
    for (const auto& pivot : Pivots) {
        if (pivot) {
            pivot->SetActive(false);
        }
    }
    if (posePivot) {
        posePivot->SetActive(false);
    }
}

void MannequinBox::SetSelectItem(int wearid) {
    HideAll(false);
    Show(wearid, false);
}

void MannequinBox::SetSelectItemWithDesign(int designID) {
    HideAll(true);
    const TableManager::WearData* made = TableManager::Instance().GetResultWearByCraft(designID);
    // A design without a resulting wear is looked up as wear 0; with no table row for it, just the
    // design object stays visible.
    Show(made != nullptr ? made->id : 0, true);
}

void MannequinBox::Show(int wearId, bool forDesign) {
    // Cleared first, so an id without table rows or without a pivot leaves 0 and not the previous
    // selection.
    selectedWearId_ = 0;
    const TableManager& tables = TableManager::Instance();
    const auto ui = tables.wearUIDataDic.find(wearId);
    const auto wear = tables.wearDataDic.find(wearId);
    if (ui == tables.wearUIDataDic.end() || wear == tables.wearDataDic.end()) {
        return;
    }
    const int kind = ui->second.mannequin;
    // The table counts from 1: kind 1 is Pivots[0]. A kind out of range gives no parent, and
    // nothing is shown unless a branch below picks one.
    engine::GameObject* parent =
        kind >= 1 && kind <= kPivotCount ? Pivots[static_cast<size_t>(kind - 1)].Get() : nullptr;
    std::string name = ui->second.wear_prefab;
    if (!forDesign) {
        if (Contains(name, "prop") || Contains(name, "setfg") || Contains(name, "setbg") ||
            Contains(name, "tattoo")) {
            name += "_UI";
        }
    } else if (Contains(name, "prop")) {
        // For a design the name overrides the table's pivot. The tests run in order, so a name
        // holding both "prop" and "setbg" lands here.
        parent = Pivots[17].Get();
        name += "_UI";
    } else if (Contains(name, "setfg") || Contains(name, "setbg")) {
        parent = Pivots[18].Get();
        name += "_UI";
    } else if (Contains(name, "makeup")) {
        parent = Pivots[16].Get();
    } else if (Contains(name, "tattoo")) {
        name += "_UI";
    }
    const int type = wear->second.type_id;
    const int wearType = ui->second.wear_type;
    if (wearType > 0 && (type == 2 || type == 3 || type == 4)) {
        // The suffix may have been added above already, and a second one would name a different
        // prefab.
        if (wearType == 3 && !name.ends_with("_UI")) {
            name += "_UI";
        }
        // The pose pivot replaces whichever parent was picked so far, for a design as well.
        parent = posePivot.Get();
        std::string pose = SkinColorController::PoseSkinName(ui->second.wear_prefab, wearType);
        if (wearType == 3 && name.ends_with("_UI")) {
            pose += "_UI";
        }
        // Cleared before the new body is made and named, as a later sweep for the same name would
        // take the new one too.
        DestroyNamed(parent, kWorn);
        DestroyNamed(parent, kPoseBody);
        const engine::Template body = ResourceManager::Instance().LoadAssetWearObj(
            static_cast<eCorvenaCountry>(wear->second.country_id), pose);
        if (engine::GameObject* copy = body ? body.Instantiate(parent) : nullptr) {
            copy->GetTransform().localScale = {1.0f, 1.0f};
            const bool dark = kind >= 2 && kind <= 4;
            // Just the first live child of the body and what lies beneath it are tinted; kinds 2
            // to 4 get the darker pair of colours.
            if (engine::GameObject* pieces = FirstLive(copy)) {
                TintAll(*pieces, dark ? Rgba(55, 57, 57, 255) : Rgba(125, 129, 130, 255),
                        dark ? Rgba(0, 0, 0, 140) : Rgba(0, 0, 0, 100));
            }
            copy->SetName(kPoseBody);
        } else {
            engine::Log::Error(kTag, "poseName : " + pose);
            engine::Log::Error(kTag, "poseObj == null");
        }
    }
    // No pivot means no wear: the owner is not switched on and selectedWearId_ stays 0.
    if (parent == nullptr) {
        return;
    }
    SetDefaultWearByPrefab(parent, name, wearId, Contains(name, "prop"));
    selectedWearId_ = wearId;
    Owner()->SetActive(true);
}

void MannequinBox::SetDefaultWearByPrefab(engine::GameObject* pivot, const std::string& strWearName,
                                          int wearId, bool isProp) {
    const TableManager& tables = TableManager::Instance();
    const auto wear = tables.wearDataDic.find(wearId);
    const auto ui = tables.wearUIDataDic.find(wearId);
    if (wear == tables.wearDataDic.end() || ui == tables.wearUIDataDic.end() || pivot == nullptr) {
        return;
    }
    engine::GameObject* copy = ResourceManager::Instance().CreateObject_Mannequin(
        static_cast<eCorvenaCountry>(wear->second.country_id), strWearName, true);
    // Leaving before the pivot is switched on keeps it hidden, as HideAll left it, so the previous
    // wear does not reappear.
    if (copy == nullptr) {
        engine::Log::Error(kTag, "Can not Find prefab : " + strWearName);
        return;
    }
    pivot->SetActive(true);
    // The last wear goes before the new copy joins the pivot and takes the same name; the other
    // way round this would destroy both.
    DestroyNamed(pivot, kWorn);
    // Read before the change of parent and written back after it, so the prefab's own offset holds
    // relative to the pivot.
    const engine::Vec2 own = copy->GetTransform().localPosition;
    copy->SetParent(pivot);
    copy->GetTransform().localPosition = own;
    copy->GetTransform().localScale = {1.0f, 1.0f};
    copy->SetName(kWorn);
    copy->SetActive(true);
    const int type = wear->second.type_id;
    const int wearType = ui->second.wear_type;
    if (makeupLipObj) {
        // Set on every load, so the object comes back once a wear other than type 9 is chosen.
        makeupLipObj->SetActive(!(wearType > 0 && type == 9));
    }
    if (wearType > 0 && type == 12) {
        copy->AddComponent<EarColorController>()->SetEarMannequinColor();
    }
    if (type == 4 || type == 27 || type == 28) {
        if (engine::GameObject* first = FirstLive(copy)) {
            static const char* kMarkers[] = {"wear_size", "setbg_size", "setfg_size",
                                             "onepiece_size", "onepiece_beforesize"};
            // Just the first direct child that has a marker name and a texture is made
            // transparent; the object itself stays in place.
            bool done = false;
            for (size_t i = 0; i < first->ChildCount() && !done; ++i) {
                engine::GameObject* child = first->Child(i);
                for (const char* marker : kMarkers) {
                    auto* texture = child->GetComponent<engine::Texture>();
                    if (child->Name() == marker && texture != nullptr) {
                        texture->SetAlpha(0.0f);
                        done = true;
                        break;
                    }
                }
            }
        }
        // Added for all three types, even when the copy has no live child; the first argument is
        // true for type 28 alone.
        copy->AddComponent<BackgroundSort>()->SetGroundObject(type == 28, false);
    }
    // The table holds a percentage: 85 gives a scale of 0.85, which replaces the scale of one set
    // above.
    const float scale = ui->second.mannequin_size / 100.0f;
    copy->GetTransform().localScale = {scale, scale};
    if (isProp) {
        // A prop takes the place of the mannequin image on its pivot; without such a child it
        // keeps the prefab's own offset.
        if (engine::GameObject* marker = pivot->FindChild(kPoseBody)) {
            copy->GetTransform().localPosition = marker->GetTransform().localPosition;
        }
    }
}
