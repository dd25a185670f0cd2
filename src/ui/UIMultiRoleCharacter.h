#pragma once
// The styled character every screen shows a look with: a stack of wear templates, one pivot
// object per wear type, dressed by wear id. It keeps a default look on the hair, top, bottom,
// makeup and body when nothing else is worn there, keeps a one-piece apart from a top and a
// bottom, replaces parts of the body with pose skins for posed wears, tints the body by skin tone,
// shows wears the player does not own in grey, turns the figure for a set's special pose and,
// when asked (`modified`), writes every change into the working look DataManager::wearCurrentDic.
//
// The pivots are the children of the object's child "Pivots" (which is also the part SetRotation
// turns), named after their eWearType member ("Pivots/hair" ... "Pivots/skin"); the effect pivots
// those of "fxPivots". The component makes those the template lacks when it wakes, in drawing
// order (background first, foreground last). Each pivot holds at most one wear object.
//
// The working look is written as one unit before anything is loaded: the wear's slot and the
// slots it excludes (a one-piece empties top and bottom; a top or a bottom over a one-piece
// empties the one-piece), so a template that fails to load never leaves the look holding a
// one-piece beside a top and a bottom. Main thread only.

#include <array>
#include <string>

#include <tsl/ordered_map.h>

#include "ui/SkinColorController.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/templates.h"
#include "core/eWearType.h"

enum class eCharacterDataType { WearUserDic = 0, WearDefaultDic = 1, NONE = 2 };
enum class eSetPoseState { Special = 0, Default = 1 };

class UIMultiRoleCharacter : public engine::Component {
public:
    static constexpr int kPivotCount = 30;  // eWearType none .. skin

    // Templates of the default look, in the wear folder of the Lab country.
    static constexpr const char* kDefaultHair = "wear_common_irissignature_hair";
    static constexpr const char* kDefaultTop = "wear_common_irissignature_top";
    static constexpr const char* kDefaultBottom = "wear_common_irissignature_bottom";
    static constexpr const char* kSignatureOnepiece = "wear_common_irissignature_onepiece";
    static constexpr const char* kSignatureShoes = "wear_common_irissignature_shoes";
    static constexpr const char* kDefaultMakeup = "MakeUpDafault";
    static constexpr const char* kDefaultBody = "Body_Default";
    // The shader that draws a wear the player does not own.
    static constexpr const char* kGrayScaleShader = "Hidden/Unlit/Transparent Colored GrayScale 3";
    // The stored skin tone of the dress room, which a dressed set wears.
    static constexpr const char* kSkinSettingKey = "dressroom_skin_id";

    std::array<engine::Ref<engine::GameObject>, kPivotCount> Pivots;
    engine::Ref<engine::GameObject> rotPivot;
    std::array<engine::Ref<engine::GameObject>, kPivotCount> fxPivots;
    engine::Ref<engine::GameObject> rotFxPivot;
    engine::Ref<SkinColorController> skinCtrl;
    std::string poseName;
    // The skin tone in use (a skin id of 0 is kept as 1); 0 until one is set.
    int currentSkinId = 0;

    void Initialize(eCharacterDataType dataEnum);
    void SetWearByPrefab(int nWearUIIdx, bool modified, bool bHave);
    void SetSkinByPrefab(int nSkinIdx, bool modified);
    void RemoveWearByPrefab(int nWearUIIdx, bool modified);
    void SetWearBySet(int setId, bool modified, bool hasCheck, bool hasCheckSet);
    void ChangePose(int setId, eSetPoseState poseState, bool modified, bool hasCheck);
    void SetDefaultWear();
    void SetIrisDefaultWear();
    void ResetCharacterWear();
    void ClearPivots();
    int GetSkinIndex() const;
    void SetBackgroundSortOrder(int order);
    // (380, 1000) at (0, 0) unless an "onepiece_size" texture stands under the one-piece pivot.
    void GetCharacterSize(engine::Vec2& size, engine::Vec2& position) const;

    // The wear id on each pivot; 0 for an empty pivot or a default wear.
    int WornId(eWearType type) const { return _wears[static_cast<int>(type)]; }
    // The object on a pivot, or null.
    engine::GameObject* WornObject(eWearType type) const;
    // The turn last set: degrees, then the offset.
    int Rotation() const { return rotation_; }
    engine::Vec2 RotationOffset() const;

    // The pose-skin template name of a posed wear: every "_"-separated part of the wear's
    // template name but the last three, each followed by "_", then "pose_<wear_type>_pose".
    static std::string PoseSkinName(const std::string& wearPrefab, int wearType);
    // The set's special look: its own wears where it has no set-reward wear, the reward wears
    // elsewhere, less the slots a posed reward wear locks (skin left out).
    static tsl::ordered_map<eWearType, int> SpecialLook(int setId);

protected:
    void Awake() override;

private:
    void SetDefaultWearByPrefab(eWearType pivot, const std::string& strWearName);
    engine::GameObject* SetPivotPrefab(eWearType wearTypeId, int wearId,
                                       const engine::Template& wear);
    void RemovePivotPrefab(eWearType wearTypeId);
    void WriteLook(eWearType type, int wearId, bool onePieceShown);
    void DressPivot(eWearType type, const std::string& prefab, int uiType, int country);
    void ClearPivotPrefab();
    void CreateWearFx(eWearType pivot, const std::string& fxName);
    void SetEarColor();
    void SetRotation(int rot, int x, int y);
    void CheckRotaionSet();
    void ApplyPoseSkin(SkinColorController::ePoseType part, SkinColorController::ePoseType group,
                       const std::string& prefab, int wearType, int country);
    void ReapplyTone();
    void PutOnDefaults();
    bool PivotHolds(eWearType type) const { return WornObject(type) != nullptr; }

    std::array<int, kPivotCount> _wears{};
    int rotation_ = 0;
    engine::Vec2 rotationOffset_;
};
