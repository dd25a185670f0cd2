#pragma once
// The two-faced card of one wear inside a popup: the front shows the wear on a mannequin with its
// brand, country flag, stars and owned count, the back its name, its five attributes with their
// grades and colours, and its tags. The craft, workshop and event-set popups show the wear to be
// made on it, the item-detail popup the wear it describes (without flag and brand, which that
// popup shows itself), and the vending machine's pity reward its wear.
//
// A tap on the touch panel turns the card over: it turns about its vertical axis to its edge (the
// card's rotation tween, with that tween's own duration and curve), the faces swap, and it turns
// on to 180 degrees (the back showing) or back to 0 (the front) in 0.3 s. The template mirrors
// the back face, so it reads right with the card turned to 180 degrees. `canTouch` refuses taps
// while the first half runs and doubles as the craft popup's touch lock; a tap in the second half
// starts the next turn.

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/widgets/label.h"
#include "tables/TableManager.h"
#include "ui/CustomButton.h"
#include "ui/UIBase.h"

class MannequinBox;
class NationalFlagSprite;
class StarGridCtrl;
class UIReuseGrid;

class UIDesignCraftInfo : public UIBase {
public:
    // The turn's second half, from the edge to lying flat again.
    static constexpr float kSecondHalfSeconds = 0.3f;

    engine::Ref<engine::GameObject> objFront;
    engine::Ref<engine::GameObject> objBack;
    engine::Ref<engine::Label> BrandName;
    engine::Ref<NationalFlagSprite> nationalFlag;
    engine::Ref<StarGridCtrl> starGrid;
    engine::Ref<MannequinBox> mannequinBox;
    engine::Ref<engine::Label> UnacquisitionLabel;
    // Optional: the not-owned and owned marks, the owned caption and count.
    engine::Ref<engine::GameObject> UnacquisitionGo;
    engine::Ref<engine::GameObject> HaveIcon;
    engine::Ref<engine::Label> possession_text;
    engine::Ref<engine::Label> possession_numner;
    engine::Ref<engine::Label> Itemname_Back;
    engine::Ref<engine::Label> propertyTag_Back;
    engine::Ref<engine::Label> Property01_Back, Property02_Back, Property03_Back, Property04_Back,
        Property05_Back;
    engine::Ref<engine::Label> Property01Grade_Back, Property02Grade_Back, Property03Grade_Back,
        Property04Grade_Back, Property05Grade_Back;
    engine::Ref<engine::Label> TaginfoTag_Back;
    engine::Ref<engine::Label> possession_text_Back;
    engine::Ref<engine::Label> possession_numner_Back;
    engine::Ref<UIReuseGrid> tagReuseGrid;
    // The card's "Touch_Panel"; a card without one is not turned by a tap.
    engine::Ref<CustomButton> touchPanel;
    bool canTouch = true;

    // Binds the holding popup, releases the touch lock and shows the front.
    void Init(engine::Component* parent);
    // Fills both faces and the tags, and makes the touch panel turn the card.
    void SetInfoText(int wearId);
    // Fills both faces and the tags, without the touch panel.
    void SetReformWearInfo(int wearId);
    void OnClicked();
    // The turn's middle: the faces swap and the second half starts.
    void FlipInfoPannel();
    // The grade text of one attribute of a wear (1 girlish .. 10 feminine); empty for another id.
    static std::string GetAttributeRank(const TableManager::WearData& wear, int attributeId);

    engine::Component* Parent() const { return uiParent.Get(); }
    bool FrontShown() const;

    // A card of `size`, named `name`, centred at `at` under `parent`, with every face widget and
    // its rotation tween; `touchable` adds the touch panel over the whole card.
    static UIDesignCraftInfo* Build(engine::GameObject* parent, const std::string& name,
                                    engine::Vec2 at, engine::Vec2 size, bool touchable);

private:
    void SetInfomation(int wearId);
    void SetTagData(int wearId);
    void FitMannequin();
    engine::TweenTurn& RotationTween();

    engine::Ref<engine::Component> uiParent;
    engine::Ref<engine::TweenTurn> turnTween_;
    // The first half's duration and curve, the tween's own, which the second half's 0.3 s
    // replaces while it runs.
    float firstHalfSeconds_ = 1.0f;
    engine::Curve firstHalfCurve_;
    bool turningToEdge_ = false;
    // Where the template put the mannequin box, which each fill moves from.
    engine::Vec2 boxHome_;
    bool boxHomeKept_ = false;
    bool touchBound_ = false;
};
