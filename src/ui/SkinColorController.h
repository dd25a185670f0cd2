#pragma once
// The body of the styled character ("Body_Default"): tints it in one of six skin tones, shows or
// hides the base face, and holds the pose skins (body images that replace a part of the body while
// a posed wear is worn), hiding the body parts a pose skin covers.
//
// A template binds its pieces by name: when a field is unset on wake, the first descendant named
// after it fills it ("headTexture", "bodyTopTexture_0", "bodyTopTexture_1", ...,
// "onepiecePoseSkinTr", "makeupLipObj", ...). A pose skin holds its images two levels down: the
// container's child (the placed copy), whose first child holds one image per body piece; a piece
// whose name contains "_tone" is a shading layer. Main thread only.

#include <array>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/widgets/texture.h"

class SkinColorController : public engine::Component {
public:
    // Bit values; the groups name the containers a posed wear of that half clears.
    enum class ePoseType {
        onepiece = 1,
        top = 2,
        outer = 4,
        gloves = 8,
        bottom = 16,
        shoes = 32,
        up_parts = 15,
        down_parts = 49,
    };

    engine::Ref<engine::Texture> headTexture;
    std::vector<engine::Ref<engine::Texture>> bodyTopTexture;
    engine::Ref<engine::Texture> bodyBottomTexture;
    std::vector<engine::Ref<engine::Texture>> bodyTopToneTexture;
    engine::Ref<engine::Texture> bodyBottomToneTexture;
    engine::Ref<engine::GameObject> onepiecePoseSkinTr;
    engine::Ref<engine::GameObject> outerPoseSkinTr;
    engine::Ref<engine::GameObject> topPoseSkinTr;
    engine::Ref<engine::GameObject> bottomPoseSkinTr;
    engine::Ref<engine::GameObject> glovesPoseSkinTr;
    engine::Ref<engine::GameObject> shoesPoseSkinTr;
    engine::Ref<engine::GameObject> makeupLipObj;
    engine::Ref<engine::GameObject> makeupEyeObj;
    engine::Color bodyColor;
    engine::Color toneColor;
    engine::Color headColor;
    int skinIdx = 0;

    // Applies a tone (the tone table; any index outside 0..5 is black with opaque black shading),
    // then SetBodyState. The pose name carries no meaning here.
    void SetColor(int skinIndex, const std::string& poseName);
    // Shows the four body groups, then, for each container holding a pose skin (one-piece, outer,
    // gloves, shoes, top, bottom), colours it and hides the groups it covers.
    void SetBodyState(const std::string& poseName);
    void ChangePoseSkinColor(engine::GameObject* container);
    // The template from the country's wear folder under the container of the part; a missing
    // template leaves an empty object of that name, so the covered part still disappears.
    void CreatePoseSkin(int wearCountry, const std::string& prefabName, ePoseType poseType);
    // Empties one container, or the containers of a group; other values do nothing.
    void DestroyPoseSkin(ePoseType poseType);
    void BaseFaceActive(bool isActive);

    // The pose-skin template name of a posed wear: every "_"-separated part of the wear's
    // template name but the last three, each followed by "_", then "pose_<wear_type>_pose".
    static std::string PoseSkinName(const std::string& wearPrefab, int wearType);

    // The container of a single part; null for a group.
    engine::GameObject* Container(ePoseType poseType) const;
    // Whether a container holds a pose skin still alive.
    static bool HoldsPoseSkin(const engine::GameObject* container);

    static engine::Color GetBodyColor(int index);
    static engine::Color GetToneColor(int index);
    static engine::Color GetEarColor(int index);
    static engine::Color GetEarToneColor(int index);
    static engine::Color GetEarMannequinColor();
    static engine::Color GetEarMannequinToneColor();

protected:
    void Awake() override;

private:
    void ShowGroups(bool upper, bool lower);
};

// Tints the pieces of a posed earring (the children of its first child) like the body, or in the
// mannequin's fixed grey. Attached at run time.
class EarColorController : public engine::Component {
public:
    void SetEarColor(int colorIndex);
    void SetEarMannequinColor();
};

// Walking the character's object trees, where taken-off wears wait for the end of the frame.
namespace WearTree {

// The live children of an object (those not being destroyed), in order.
std::vector<engine::GameObject*> LiveChildren(const engine::GameObject* object);
// The first live child, or null.
engine::GameObject* FirstLiveChild(const engine::GameObject* object);
// Destroys every child of the object.
void DestroyChildren(engine::GameObject* object);

}  // namespace WearTree
