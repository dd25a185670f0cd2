/*
 * Colours a character's body for a skin index and swaps parts of the base body for pose skins.
 * Awake binds the fields by object name; CreatePoseSkin and DestroyPoseSkin fill and empty one
 * container per pose type; SetColor then stores the colours, tints the base textures and lets
 * SetBodyState tint the pose skins and hide the base groups they cover. Creating or destroying a
 * pose skin does not refresh the body, so SetColor or SetBodyState has to follow. The ear
 * controller takes its colours from the same table.
 */
#include "ui/SkinColorController.h"

#include "core/ResourceManager.h"
#include "core/eCorvenaCountry.h"

using namespace WearTree;

namespace {

// Maps 0 to 255 channels onto the engine's 0 to 1 range, so an alpha of 30 becomes about 0.12.
constexpr engine::Color Rgba(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

struct Tone {
    engine::Color body;
    engine::Color shading;
};

// Indexed by skin index, 0 to 5; rows 0 and 1 are equal. The body colours are opaque, while the
// shading alpha differs by tone, from 30 to 120 of 255.
constexpr std::array<Tone, 6> kTones = {{
    {Rgba(238, 229, 222), Rgba(255, 84, 49, 30)},
    {Rgba(238, 229, 222), Rgba(255, 84, 49, 30)},
    {Rgba(205, 162, 135), Rgba(217, 74, 0, 40)},
    {Rgba(210, 194, 185), Rgba(255, 41, 0, 40)},
    {Rgba(234, 204, 176), Rgba(255, 74, 0, 50)},
    {Rgba(160, 113, 93), Rgba(116, 33, 0, 120)},
}};

bool InRange(int index) { return index >= 0 && index < static_cast<int>(kTones.size()); }

void Tint(const engine::Ref<engine::Texture>& texture, engine::Color color) {
    if (engine::Texture* live = texture.Get()) {
        live->SetColor(color);
    }
}

// Switches the texture's whole object, not just the widget, so its children go with it.
void Show(const engine::Ref<engine::Texture>& texture, bool shown) {
    if (engine::Texture* live = texture.Get()) {
        live->Owner()->SetActive(shown);
    }
}

// Depth-first search below the root, which is not tested itself: a match deep inside the first
// child is found before a match that is the second child. A null root gives null, because
// LiveChildren returns an empty list for it.
engine::GameObject* FindDescendant(engine::GameObject* root, const std::string& name) {
    for (engine::GameObject* child : LiveChildren(root)) {
        if (child->Name() == name) {
            return child;
        }
        if (engine::GameObject* found = FindDescendant(child, name)) {
            return found;
        }
    }
    return nullptr;
}

void BindObject(engine::GameObject* root, engine::Ref<engine::GameObject>& field, const char* name) {
    if (!field) {
        if (engine::GameObject* found = FindDescendant(root, name)) {
            field = found;
        }
    }
}

// Keeps a field that is already set. The first object of that name decides: if it has no texture,
// the field stays empty even when a later object of the same name has one.
void BindTexture(engine::GameObject* root, engine::Ref<engine::Texture>& field,
                 const std::string& name) {
    if (!field) {
        if (engine::GameObject* found = FindDescendant(root, name)) {
            if (auto* texture = found->GetComponent<engine::Texture>()) {
                field = texture;
            }
        }
    }
}

// Collects stem_0, stem_1 and so on until a number is missing, so the numbering must start at 0
// without gaps: with _0, _1 and _3 present, two are bound. A list that already has entries is left
// as it is.
void BindTextures(engine::GameObject* root, std::vector<engine::Ref<engine::Texture>>& field,
                  const std::string& stem) {
    if (!field.empty()) {
        return;
    }
    for (int i = 0;; ++i) {
        engine::Ref<engine::Texture> one;
        BindTexture(root, one, stem + "_" + std::to_string(i));
        if (!one) {
            return;
        }
        field.push_back(one);
    }
}

}  // namespace

namespace WearTree {

// Children marked for destruction can still be listed under their parent, so they are skipped
// here. Without that, a pose skin just destroyed would still count as worn when its replacement is
// created or the body state is worked out.
std::vector<engine::GameObject*> LiveChildren(const engine::GameObject* object) {
    std::vector<engine::GameObject*> live;
    if (object == nullptr) {
        return live;
    }
    for (size_t i = 0; i < object->ChildCount(); ++i) {
        if (!object->Child(i)->IsDestroying()) {
            live.push_back(object->Child(i));
        }
    }
    return live;
}

engine::GameObject* FirstLiveChild(const engine::GameObject* object) {
    const std::vector<engine::GameObject*> live = LiveChildren(object);
    return live.empty() ? nullptr : live.front();
}

// Works on a separate list, so the loop does not depend on what Destroy does to the child list.
void DestroyChildren(engine::GameObject* object) {
    for (engine::GameObject* child : LiveChildren(object)) {
        engine::Destroy(child);
    }
}

}  // namespace WearTree

// Drops the last three underscore-separated parts of the prefab name and appends the pose suffix:
// a_b_c_d_e with type 3 gives a_b_pose_3_pose. A name of three parts or fewer gives just
// pose_3_pose.
std::string SkinColorController::PoseSkinName(const std::string& wearPrefab, int wearType) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t cut = wearPrefab.find('_', start);
        // For the last part cut is npos, and substr clamps the oversized count to the end of the
        // string.
        parts.push_back(wearPrefab.substr(start, cut - start));
        if (cut == std::string::npos) {
            break;
        }
        start = cut + 1;
    }
    std::string name;
    // Adding 3 to i, rather than subtracting it from the unsigned size, avoids a wraparound for
    // short names.
    for (size_t i = 0; i + 3 < parts.size(); ++i) {
        name += parts[i] + "_";
    }
    return name + "pose_" + std::to_string(wearType) + "_pose";
}

void SkinColorController::Awake() {
    engine::GameObject* root = Owner();
    BindTexture(root, headTexture, "headTexture");
    BindTextures(root, bodyTopTexture, "bodyTopTexture");
    BindTexture(root, bodyBottomTexture, "bodyBottomTexture");
    BindTextures(root, bodyTopToneTexture, "bodyTopToneTexture");
    BindTexture(root, bodyBottomToneTexture, "bodyBottomToneTexture");
    BindObject(root, onepiecePoseSkinTr, "onepiecePoseSkinTr");
    BindObject(root, outerPoseSkinTr, "outerPoseSkinTr");
    BindObject(root, topPoseSkinTr, "topPoseSkinTr");
    BindObject(root, bottomPoseSkinTr, "bottomPoseSkinTr");
    BindObject(root, glovesPoseSkinTr, "glovesPoseSkinTr");
    BindObject(root, shoesPoseSkinTr, "shoesPoseSkinTr");
    BindObject(root, makeupLipObj, "makeupLipObj");
    BindObject(root, makeupEyeObj, "makeupEyeObj");
}

// An index outside the table gives opaque black.
engine::Color SkinColorController::GetBodyColor(int index) {
    return InRange(index) ? kTones[index].body : Rgba(0, 0, 0);
}

engine::Color SkinColorController::GetToneColor(int index) {
    return InRange(index) ? kTones[index].shading : Rgba(0, 0, 0, 255);
}

engine::Color SkinColorController::GetEarColor(int index) { return GetBodyColor(index); }

// Takes the hue of the body shading but a fixed alpha of 60/255, about 0.24, whatever the row's
// own alpha; an unknown index gives black at that alpha.
engine::Color SkinColorController::GetEarToneColor(int index) {
    engine::Color shading = InRange(index) ? kTones[index].shading : Rgba(0, 0, 0);
    shading.a = 60 / 255.0f;
    return shading;
}

engine::Color SkinColorController::GetEarMannequinColor() { return Rgba(48, 52, 52); }

engine::Color SkinColorController::GetEarMannequinToneColor() { return Rgba(0, 0, 0, 60); }

// The colour fields must be stored before SetBodyState runs, since ChangePoseSkinColor reads
// bodyColor and toneColor from them.
void SkinColorController::SetColor(int skinIndex, const std::string& poseName) {
    skinIdx = skinIndex;
    bodyColor = GetBodyColor(skinIndex);
    headColor = bodyColor;
    toneColor = GetToneColor(skinIndex);
    engine::Color head = bodyColor;
    head.a = 1.0f;
    Tint(headTexture, head);
    for (const auto& texture : bodyTopTexture) {
        Tint(texture, bodyColor);
    }
    Tint(bodyBottomTexture, bodyColor);
    for (const auto& texture : bodyTopToneTexture) {
        Tint(texture, toneColor);
    }
    Tint(bodyBottomToneTexture, toneColor);
    SetBodyState(poseName);
}

void SkinColorController::ShowGroups(bool upper, bool lower) {
    for (const auto& texture : bodyTopTexture) {
        Show(texture, upper);
    }
    for (const auto& texture : bodyTopToneTexture) {
        Show(texture, upper);
    }
    Show(bodyBottomTexture, lower);
    Show(bodyBottomToneTexture, lower);
}

// A container counts as worn as soon as it has one live child, whatever that child holds.
bool SkinColorController::HoldsPoseSkin(const engine::GameObject* container) {
    return FirstLiveChild(container) != nullptr;
}

// Each entry pairs a container with the base groups it hides, upper then lower. Hiding adds up: an
// outer and a bottom hide both groups, gloves alone hide the upper one, and with no pose skin both
// are shown. Both flags start true on each call, so a group comes back once nothing covers it.
void SkinColorController::SetBodyState(const std::string& /*poseName*/) {
    bool upper = true;
    bool lower = true;
    const std::pair<engine::GameObject*, std::pair<bool, bool>> covers[] = {
        {onepiecePoseSkinTr.Get(), {true, true}}, {outerPoseSkinTr.Get(), {true, false}},
        {glovesPoseSkinTr.Get(), {true, false}},  {shoesPoseSkinTr.Get(), {false, true}},
        {topPoseSkinTr.Get(), {true, false}},     {bottomPoseSkinTr.Get(), {false, true}},
    };
    for (const auto& [container, hides] : covers) {
        if (!HoldsPoseSkin(container)) {
            continue;
        }
        ChangePoseSkinColor(container);
        upper = upper && !hides.first;
        lower = lower && !hides.second;
    }
    ShowGroups(upper, lower);
}

// Expects the layout container, copy, one holder, pieces, and tints just the holder's direct
// children. Names containing _tone get the shading colour and the rest the body colour. An empty
// level on the way ends it without a change.
void SkinColorController::ChangePoseSkinColor(engine::GameObject* container) {
    engine::GameObject* copy = FirstLiveChild(container);
    engine::GameObject* pieces = FirstLiveChild(copy);
    if (pieces == nullptr) {
        return;
    }
    for (engine::GameObject* piece : LiveChildren(pieces)) {
        if (auto* texture = piece->GetComponent<engine::Texture>()) {
            texture->SetColor(piece->Name().find("_tone") != std::string::npos ? toneColor
                                                                                 : bodyColor);
        }
    }
}

// The group values up_parts and down_parts have no container of their own and give null, so
// CreatePoseSkin ignores them.
engine::GameObject* SkinColorController::Container(ePoseType poseType) const {
    switch (poseType) {
        case ePoseType::onepiece: return onepiecePoseSkinTr.Get();
        case ePoseType::top: return topPoseSkinTr.Get();
        case ePoseType::outer: return outerPoseSkinTr.Get();
        case ePoseType::gloves: return glovesPoseSkinTr.Get();
        case ePoseType::bottom: return bottomPoseSkinTr.Get();
        case ePoseType::shoes: return shoesPoseSkinTr.Get();
        default: return nullptr;
    }
}

// Adds a copy without clearing the container. Tinting looks at the first live child, so
// DestroyPoseSkin has to come first when a pose skin is being replaced.
void SkinColorController::CreatePoseSkin(int wearCountry, const std::string& prefabName,
                                         ePoseType poseType) {
    engine::GameObject* container = Container(poseType);
    if (container == nullptr) {
        return;
    }
    const engine::Template skin = ResourceManager::Instance().LoadAssetWearObj(
        static_cast<eCorvenaCountry>(wearCountry), prefabName);
    engine::GameObject* copy = skin ? skin.Instantiate(container) : nullptr;
    if (copy == nullptr) {
        // When the template is missing or yields nothing, an empty object takes its place; the
        // container still counts as worn, so the base group it covers is hidden.
        copy = engine::GameObject::Create(prefabName, container);
    }
    copy->GetTransform().localScale = {1.0f, 1.0f};
}

// The one-piece belongs to both groups, so clearing either the upper or the lower parts removes it
// too. Other values clear their single container, and one without a container does nothing.
void SkinColorController::DestroyPoseSkin(ePoseType poseType) {
    switch (poseType) {
        case ePoseType::up_parts:
            for (ePoseType part :
                 {ePoseType::onepiece, ePoseType::top, ePoseType::outer, ePoseType::gloves}) {
                DestroyChildren(Container(part));
            }
            return;
        case ePoseType::down_parts:
            for (ePoseType part : {ePoseType::onepiece, ePoseType::bottom, ePoseType::shoes}) {
                DestroyChildren(Container(part));
            }
            return;
        default:
            DestroyChildren(Container(poseType));
    }
}

void SkinColorController::BaseFaceActive(bool isActive) {
    if (makeupLipObj) {
        makeupLipObj->SetActive(isActive);
    }
    if (makeupEyeObj) {
        makeupEyeObj->SetActive(isActive);
    }
}

// The pieces are the children of the first live child of this object; with no such child nothing
// is tinted. Any name containing tone takes the shading colour.
void EarColorController::SetEarColor(int colorIndex) {
    for (engine::GameObject* piece : LiveChildren(FirstLiveChild(Owner()))) {
        if (auto* texture = piece->GetComponent<engine::Texture>()) {
            texture->SetColor(piece->Name().find("tone") != std::string::npos
                                  ? SkinColorController::GetEarToneColor(colorIndex)
                                  : SkinColorController::GetEarColor(colorIndex));
        }
    }
}

void EarColorController::SetEarMannequinColor() {
    for (engine::GameObject* piece : LiveChildren(FirstLiveChild(Owner()))) {
        auto* texture = piece->GetComponent<engine::Texture>();
        if (texture == nullptr) {
            continue;
        }
        const std::string& name = piece->Name();
        // The order of the tests matters: a name with tone takes the shading even if it also
        // contains semi or ends in b. So ear_tone_b is shaded, ear_b turns white and ear_a gets
        // the grey.
        if (name.find("tone") != std::string::npos) {
            texture->SetColor(SkinColorController::GetEarMannequinToneColor());
        } else if (name.find("semi") != std::string::npos || name.ends_with("b")) {
            texture->SetColor(Rgba(255, 255, 255));
        } else {
            texture->SetColor(SkinColorController::GetEarMannequinColor());
        }
    }
}
