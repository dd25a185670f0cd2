#pragma once
// One placed object of a photo card (a styled character, a prop or a sticker) with its selection
// box, scale handle and rotation handle: the root component of the template
// "UI/Components/DressRoomDecoController". A press on the object's touch area, the scale handle or
// the rotation handle picks what the following drag does (move, scale, turn) until the release.
//
// The template's nodes: the controller's own object (`myTr`, its local position the object's
// position, with the controller's panel), under it `rotationTr` (the turn), under that `scaleTr`
// (the scale), under that `createPos` (where the object is made; its x scale carries the mirror)
// and `moveObjectTr` (the box and the handles). The engine's transforms carry no turn, so the
// angle of `rotationTr` and of the rotation handle is kept here, where the composer and the
// picture readers read it.
//
// Each controller is made once by one Create call right after its template; the composer destroys
// it. Main thread only.

#include <string>

#include <tsl/ordered_map.h>

#include "core/Vector3.h"
#include "core/eWearType.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/templates.h"
#include "ui/ModelUIData.h"

namespace engine {
class Panel;
class Widget;
struct TouchEvent;
}  // namespace engine

class DressRoomDecoController : public engine::Component {
public:
    enum class eDecoControlType { Character = 0, Prop = 1, Deco = 2 };
    enum class eState { Move = 0, Scale = 1, RotationCtrl = 2 };

    static constexpr const char* kTemplate = "UI/Components/DressRoomDecoController";
    static constexpr const char* kDecoLayer = "DecoUI";
    static constexpr const char* kUILayer = "UI";

    engine::Template characterPrefab;
    engine::Ref<engine::Panel> panel;
    engine::Ref<engine::Widget> sizeBoxSize;
    engine::Ref<engine::Widget> boxCollider;
    engine::Ref<engine::GameObject> rotationBtnTr;
    engine::Ref<engine::GameObject> scaleBtnTr;
    engine::Ref<engine::GameObject> createPos;
    engine::Ref<engine::GameObject> scaleTr;
    engine::Ref<engine::GameObject> rotationTr;
    engine::Ref<engine::GameObject> moveObjectTr;
    engine::Ref<engine::GameObject> myTr;
    eState state = eState::Move;
    engine::Vec2 screenSize;
    engine::Vec2 defaultSize;
    Vector3 correctionsPos;
    Vector3 touchStartPos;
    float defaultScaleDistance = 0.0f;
    eDecoControlType decoControlType = eDecoControlType::Character;
    int id = 0;
    bool rotationControlling = false;
    tsl::ordered_map<eWearType, int> wearDic;

    // The turn of `rotationTr` and of the rotation handle, in degrees.
    float rotationAngle = 0.0f;
    float rotationBtnAngle = 0.0f;

    bool operator==(const DressRoomDecoController& other) const {
        return decoControlType == other.decoControlType && id == other.id;
    }
    bool operator!=(const DressRoomDecoController& other) const { return !(*this == other); }

    void CreateCharacter(int sortOrder, engine::Vec2 size, const tsl::ordered_map<eWearType, int>& look,
                         int characterId);
    void CreateBackground(int sortOrder, engine::Vec2 size, int wearId);
    void CreateDecoration(int sortOrder, engine::Vec2 size, int decoId);
    void ChangeSortOrder(int order);
    void ChangeLayer(bool isDecoUI);
    void InitController();
    void SelectControl(bool isSelect);
    void SelectObjActive(bool isActive);
    void RotationSetActive();
    void Flip();
    void SetDefault();
    void InitScaleBtnSize();
    void OnPressMove();
    void OnPressScaleBtn();
    void OnPressRotateBtn();
    void OnReleaseSlot();
    void OnDrag(engine::GameObject* target, engine::Vec2 delta);
    float GetDegree(Vector3 target) const;
    bool CanScaleCtrl() const;
    void SetLimitScale();
    bool CanMovable();
    void SetMaxPosition();
    static float GetDistance(engine::Vec2 a, engine::Vec2 b);
    ModelUIData GetModelUIData() const;
    void SetPreviewState();

    // The layer "DecoUI", named on first use in the first free slot after the project's own.
    static int DecoLayer();
    // Whether a drag is being followed (between a press and its release).
    bool IsFollowingDrag() const { return subscribed_; }

protected:
    void Awake() override;

private:
    void Subscribe();
    engine::Vec2 TouchPoint() const;
    void BindTouches();

    bool subscribed_ = false;
    engine::Ref<engine::Panel> rotationPanel_;
};
