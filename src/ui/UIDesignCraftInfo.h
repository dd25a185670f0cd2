#pragma once
// The design part of the item-detail popup: for a wear that a design makes, the design's
// material wears (their names, from "wear_name_" + id, with the counts, one line each); hidden
// for a wear that no design makes.
//
// In a craft popup it is the two-faced card of the wear to be made: the front (the wear's name,
// stars and owned count) and the back (its five attributes), turned over by a tap on its touch
// panel; `canTouch` refuses taps while the first half of a turn runs and doubles as the craft
// popup's touch lock. The touch panel's press handler is added once per card, however often the
// card is filled.

#include "engine/object.h"
#include <string>
#include <vector>

#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "tables/TableManager.h"
#include "ui/CustomButton.h"

class MannequinBox;
class NationalFlagSprite;
class StarGridCtrl;
class UIReuseGrid;

class UIDesignCraftInfo : public engine::Component {
public:
    engine::Ref<engine::Label> lbInfo;
    // The craft card's faces and pieces; all optional.
    engine::Ref<engine::GameObject> objFront;
    engine::Ref<engine::GameObject> objBack;
    engine::Ref<engine::Label> BrandName;
    engine::Ref<NationalFlagSprite> nationalFlag;
    engine::Ref<StarGridCtrl> starGrid;
    engine::Ref<MannequinBox> mannequinBox;
    engine::Ref<engine::Label> UnacquisitionLabel;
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
    engine::Ref<CustomButton> touchPanel;
    bool canTouch = true;

    // The popup that holds it.
    void Init(engine::Component* parent);
    void SetInfoText(int wearId);
    // The wear's card: its name, shown whatever makes it (a pity reward's card).
    void SetReformWearInfo(int wearId);
    void OnClicked();
    void FlipInfoPannel();
    // The grade text of one attribute of a wear (1 girlish .. 10 feminine); empty for another id.
    static std::string GetAttributeRank(const TableManager::WearData& wear, int attributeId);

    engine::Component* Parent() const { return uiParent.Get(); }

private:
    void SetInfomation(int wearId);
    void SetTagData(int wearId);
    engine::Routine CoTurn();

    engine::Ref<engine::Component> uiParent;
    bool touchBound_ = false;
};
