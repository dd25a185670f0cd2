#pragma once
// The styled character: a stack of wear templates, one pivot object per wear type, dressed by
// wear id. So far the part that the chapter download page uses: the default look, putting one
// wear on its pivot and the skin tone's id, each optionally written back to the worn set
// (DataManager::wearCurrentDic). The one-piece exclusion, pose skins, tinting the body, grey
// wears the player does not own, effects and special-pose turns come with the dress room.
//
// The pivots are the children of the object's child "Pivots", named after their eWearType
// member ("Pivots/hair" ... "Pivots/skin"); the component makes those that the template lacks
// when it wakes. Each pivot holds at most one wear object. Main thread only.

#include <array>
#include <string>

#include "engine/object.h"
#include "engine/templates.h"
#include "player/eWearType.h"

class UIMultiRoleCharacter : public engine::Component {
public:
    static constexpr int kPivotCount = 30;  // eWearType none .. skin

    // Templates of the default look, in the wear folder of the Lab country.
    static constexpr const char* kDefaultHair = "wear_common_irissignature_hair";
    static constexpr const char* kDefaultTop = "wear_common_irissignature_top";
    static constexpr const char* kDefaultBottom = "wear_common_irissignature_bottom";
    static constexpr const char* kDefaultMakeup = "MakeUpDafault";
    static constexpr const char* kDefaultBody = "Body_Default";

    std::array<engine::Ref<engine::GameObject>, kPivotCount> Pivots;
    // The skin tone in use (a skin id of 0 is kept as 1); 0 until one is set.
    int currentSkinId = 0;

    // Clears every pivot and puts on the default hair, top, bottom, makeup and body. The worn
    // set is not touched.
    void SetDefaultWear();
    // Does nothing while the skin list table is empty. Otherwise keeps the tone (0 counts as 1),
    // puts the default body on when there is none, and with `modified` records the tone under
    // `skin` in the worn set.
    void SetSkinByPrefab(int nSkinIdx, bool modified);
    // Id 0 does nothing. Otherwise looks the wear up in the wear and wear UI tables (a missing
    // row writes "WearData NotFound ID : " or "WearUiData NotFound ID : " and stops), records it
    // under its wear type in the worn set when `modified`, loads its template from its country's
    // wear folder ("WearLoadFail : " + name when missing: nothing is placed) and places a copy
    // on the pivot of its type, replacing what was there. `bHave` plays no part yet.
    void SetWearByPrefab(int nWearUIIdx, bool modified, bool bHave);

    // The wear id on each pivot; 0 for an empty pivot or a default wear.
    int WornId(eWearType type) const { return _wears[static_cast<int>(type)]; }
    // The object on a pivot, or null.
    engine::GameObject* WornObject(eWearType type) const;

protected:
    void Awake() override;

private:
    void ClearPivot(eWearType type);
    void PlaceOnPivot(eWearType type, int wearId, const engine::Template& wear);
    void SetDefaultWearByPrefab(eWearType type, const std::string& name);

    std::array<int, kPivotCount> _wears{};
};
