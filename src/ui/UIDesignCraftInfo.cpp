/*
 * Builds, fills and turns the two-faced card of a wear. Build makes the widgets and the rotation
 * tween, Init resets the faces, and SetInfoText or SetReformWearInfo fills them from the tables
 * and the player's items. Init has to come before the fill, which looks at the type of uiParent to
 * decide on flag and brand. A tap runs OnClicked, which turns the card to its edge; the tween's
 * finish then calls FlipInfoPannel, which swaps the faces and uses the tween again for the rest.
 * Between these two, canTouch and turningToEdge_ carry the state of the turn.
 */
#include "ui/UIDesignCraftInfo.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/SoundManager.h"
#include "core/Utils.h"
#include "player/DataManager.h"
#include "ui/TagCellData.h"
#include "engine/log.h"
#include "engine/turn.h"
#include "engine/widgets/bounds.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/sprite.h"
#include "tables/TableManager.h"
#include "tables/UtilsTables.h"
#include "ui/MannequinBox.h"
#include "ui/NationalFlagSprite.h"
#include "ui/StarGridCtrl.h"
#include "ui/UIPopupCommonItemDetail.h"
#include "ui/UIReuseGrid.h"
#include "ui/UITemplateKit.h"

namespace {

constexpr std::string_view kTag = "UIDesignCraftInfo";
// The colour mark of an attribute line a wear of fewer attributes leaves empty.
constexpr engine::Color kNoAttribute{1.0f, 1.0f, 1.0f, 0.0f};

}  // namespace

void UIDesignCraftInfo::Init(engine::Component* parent) {
    uiParent = parent;
    canTouch = true;
    if (engine::GameObject* front = objFront.Get()) {
        front->SetActive(true);
    }
    if (engine::GameObject* back = objBack.Get()) {
        back->SetActive(false);
    }
}

std::string UIDesignCraftInfo::GetAttributeRank(const TableManager::WearData& wear,
                                                int attributeId) {
    // The order here is the attribute id order, shifted by one: id 1 reads girlish_rank at index
    // 0, id 5 reads warm_rank at index 4. Reordering the list would show wrong grades.
    const int grades[] = {wear.girlish_rank, wear.mature_rank, wear.casual_rank, wear.formal_rank,
                          wear.warm_rank,    wear.cool_rank,   wear.cute_rank,   wear.sexy_rank,
                          wear.manish_rank,  wear.feminine_rank};
    // Keeps the index within the ten grades; an id such as 0 gives an empty text, which blanks the
    // grade label.
    if (attributeId < 1 || attributeId > 10) {
        return {};
    }
    return Utils::GetAttributeRank(grades[attributeId - 1]);
}

void UIDesignCraftInfo::SetInfomation(int wearId) {
    const TableManager& tables = TableManager::Instance();
    const DataManager& data = DataManager::Instance();
    const auto found = tables.wearDataDic.find(wearId);
    // A wear missing from the table falls back to a default row, so the labels are still rewritten
    // and do not keep the previous wear's values.
    const TableManager::WearData wear =
        found != tables.wearDataDic.end() ? found->second : TableManager::WearData{};
    // Skips labels a template leaves out. Build, for one, sets neither possession_text_Back nor
    // possession_numner_Back.
    auto say = [](const engine::Ref<engine::Label>& label, const std::string& text) {
        if (engine::Label* live = label.Get()) {
            live->SetText(text);
        }
    };
    // The cast of an empty parent is null too, so a card without a parent shows its flag and
    // brand.
    const bool itemDetail = dynamic_cast<UIPopupCommonItemDetail*>(uiParent.Get()) != nullptr;
    if (NationalFlagSprite* flag = nationalFlag.Get()) {
        flag->Owner()->SetActive(!itemDetail);
        if (!itemDetail) {
            flag->Set(wear.country_id);
        }
    }
    say(BrandName, itemDetail ? std::string() : tables.GetString("brand_name_" + std::to_string(wear.brand_id)));
    if (StarGridCtrl* stars = starGrid.Get()) {
        stars->Set(wear.rank);
    }
    const int owned = data.GetUserItemCount(eUserItemType::wear, wearId);
    say(UnacquisitionLabel, tables.GetString("common_notobtain"));
    say(possession_text, tables.GetString("common_have2"));
    say(possession_numner, std::to_string(owned));
    say(Itemname_Back, tables.GetString("wear_name_" + std::to_string(wearId)));
    say(propertyTag_Back, tables.GetString("attribute_Information"));
    const int attributes[] = {wear.attribute_1, wear.attribute_2, wear.attribute_3,
                              wear.attribute_4, wear.attribute_5};
    // The three lists run in step: n = 2 puts attribute_3 into Property03_Back and its grade into
    // Property03Grade_Back.
    const engine::Ref<engine::Label>* names[] = {&Property01_Back, &Property02_Back,
                                                 &Property03_Back, &Property04_Back,
                                                 &Property05_Back};
    const engine::Ref<engine::Label>* grades[] = {&Property01Grade_Back, &Property02Grade_Back,
                                                  &Property03Grade_Back, &Property04Grade_Back,
                                                  &Property05Grade_Back};
    for (size_t n = 0; n < 5; ++n) {
        say(*names[n], tables.GetString(Utils::GetAttributeName(attributes[n])));
        say(*grades[n], GetAttributeRank(wear, attributes[n]));
        engine::Label* label = names[n]->Get();
        // The colour mark has no reference of its own. It is reached through the name label's
        // parent as that object's third child, so a change in the order of a line's children
        // breaks this lookup; a line with fewer than three children simply has no mark.
        engine::GameObject* parent = label != nullptr ? label->Owner()->Parent() : nullptr;
        auto* colour = parent != nullptr && parent->ChildCount() > 2
                           ? parent->Child(2)->GetComponent<engine::Sprite>()
                           : nullptr;
        if (colour != nullptr) {
            // Ids start at 1 and the palette at 0, so attribute 1 takes eTypeColor[0]. An id
            // outside the palette gets the fully transparent colour, which also clears the mark
            // left by an earlier wear.
            const bool known = attributes[n] >= 1 && static_cast<size_t>(attributes[n]) <= data.eTypeColor.size();
            colour->SetColor(known ? data.eTypeColor[static_cast<size_t>(attributes[n] - 1)] : kNoAttribute);
        }
    }
    say(TaginfoTag_Back, tables.GetString("tag_Information"));
    const bool have = data.IsHaveUserItem(eUserItemType::wear, wearId);
    if (engine::GameObject* mark = HaveIcon.Get()) {
        mark->SetActive(have);
    }
    if (engine::GameObject* missing = UnacquisitionGo.Get()) {
        missing->SetActive(!have);
    }
    say(possession_text_Back, tables.GetString("common_have2"));
    say(possession_numner_Back, std::to_string(owned));
    if (MannequinBox* box = mannequinBox.Get()) {
        // The wear is put on first, because the fit measures the pictures the box then shows.
        box->SetSelectItem(wearId);
        FitMannequin();
    }
}

void UIDesignCraftInfo::FitMannequin() {
    engine::GameObject& box = *mannequinBox->Owner();
    engine::Transform& place = box.GetTransform();
    // The home position is taken once, before the first move. Taking it again on a later fill
    // would read an already shifted position, and the offsets would add up from wear to wear.
    if (!boxHomeKept_) {
        boxHomeKept_ = true;
        boxHome_ = place.localPosition;
    }
    // Going back to the home pose first means that the early return below leaves the box at its
    // template place and full size, not in the pose fitted to the previous wear.
    place.localPosition = boxHome_;
    place.localScale = {1.0f, 1.0f};
    // A wear's pictures stand where they would on a whole body, which is taller than any card:
    // the box shrinks and moves so that the wear itself fills its room, centred.
    const engine::Bounds shown = engine::WidgetBounds::CalculateOwn(box, false);
    const engine::Vec2 room = place.size;
    const engine::Vec2 extent = shown.Size();
    // Without a visible extent or any room there is nothing to fit, and the divisions below need
    // extents above zero.
    if (shown.empty || extent.x <= 0.0f || extent.y <= 0.0f || room.x <= 0.0f || room.y <= 0.0f) {
        return;
    }
    // The tighter side decides, and the cap of 1 keeps small wears from being enlarged. Room 200
    // by 300 and extent 400 by 500 give min(1, 0.5, 0.6) = 0.5.
    const float scale = std::min({1.0f, room.x / extent.x, room.y / extent.y});
    place.localScale = {scale, scale};
    // The centre's offset shrinks with the box, hence the factor: at scale 0.5 a centre of (10,
    // -40) moves the box by (-5, 20) from home.
    place.localPosition = boxHome_ - shown.Center() * scale;
}

void UIDesignCraftInfo::SetTagData(int wearId) {
    UIReuseGrid* grid = tagReuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // A card can be filled again for another wear, so the old tags go before the new ones are
    // added.
    grid->RemoveCellAll();
    for (const TableManager::TagTypeData& tag : Utils::GetWearTagTypeList(wearId)) {
        grid->AddItem(std::make_shared<TagCellData>(tag), false);
    }
    grid->UpdateAllCellData(true);
}

void UIDesignCraftInfo::SetInfoText(int wearId) {
    SetInfomation(wearId);
    SetTagData(wearId);
    // One handler per card: the turn's lock would make a second one do nothing anyway.
    if (CustomButton* panel = touchPanel.Get(); panel != nullptr && !touchBound_) {
        touchBound_ = true;
        // The handler holds a reference it can test instead of a bare this, so a click that
        // arrives after the card is gone does nothing.
        engine::Ref<UIDesignCraftInfo> weak(this);
        panel->AddEvent([weak](int) { if (weak) weak->OnClicked(); }, 0);
    }
}

void UIDesignCraftInfo::SetReformWearInfo(int wearId) {
    SetInfomation(wearId);
    SetTagData(wearId);
}

bool UIDesignCraftInfo::FrontShown() const {
    const engine::GameObject* front = objFront.Get();
    // A card without a front face counts as showing it, so its turns start from and return to 0
    // degrees.
    return front == nullptr || front->ActiveSelf();
}

// Finds or adds the tween on first use and hooks FlipInfoPannel to its finish once. The first-half
// duration and curve must be read here, before any turn: later the tween may hold the second
// half's values.
engine::TweenTurn& UIDesignCraftInfo::RotationTween() {
    if (!turnTween_) {
        engine::TweenTurn* tween = Owner()->GetComponent<engine::TweenTurn>();
        if (tween == nullptr) {
            tween = Owner()->AddComponent<engine::TweenTurn>();
        }
        turnTween_ = tween;
        firstHalfSeconds_ = tween->Duration();
        firstHalfCurve_ = tween->GetCurve();
        engine::Log::Info(kTag, "ADD EVENT ");
        engine::Ref<UIDesignCraftInfo> weak(this);
        tween->AddOnFinished([weak] { if (weak) weak->FlipInfoPannel(); });
    }
    return *turnTween_;
}

void UIDesignCraftInfo::OnClicked() {
    if (!canTouch || Owner() == nullptr) {
        return;
    }
    canTouch = false;
    engine::TweenTurn& tween = RotationTween();
    SoundManager::Instance().PlaySFX(eSoundID::sfx_craft_design_flip);
    // The start is the resting angle of the visible face. Both directions then run to the edge at
    // 90 degrees: 0 to 90 from the front, 180 to 90 from the back.
    const float start = FrontShown() ? 0.0f : 180.0f;
    engine::Turn* turn = engine::Turn::On(*Owner());
    turn->SetEuler(start, turn->EulerZ());
    // The last turn left its second half's duration and linear curve on this same tween, so the
    // first half's own are put back.
    tween.SetDuration(firstHalfSeconds_);
    tween.SetCurve(firstHalfCurve_);
    tween.from = start;
    tween.to = 90.0f;
    // Tells the finish handler that the coming end is the edge, where the faces swap.
    turningToEdge_ = true;
    tween.Stop();
    tween.PlayForward();
    tween.ResetToBeginning();
    tween.PlayForward();
}

void UIDesignCraftInfo::FlipInfoPannel() {
    // The same tween lays the card flat again; the end of that is no turn's middle.
    if (!turningToEdge_) {
        return;
    }
    // Cleared before the second half starts, so that half's own finish returns at the check above
    // instead of swapping the faces again.
    turningToEdge_ = false;
    engine::GameObject* front = objFront.Get();
    engine::GameObject* back = objBack.Get();
    // With one face missing nothing is swapped, and the card turns back to the side it came from.
    if (front != nullptr && back != nullptr) {
        const bool showFront = !front->ActiveSelf();
        front->SetActive(showFront);
        back->SetActive(!showFront);
    }
    engine::TweenTurn& tween = RotationTween();
    tween.SetCurve(engine::Curve::Linear());
    // FrontShown is read after the swap, so it names the new face: a turn that began at 0 goes on
    // to 180, one that began at 180 goes on to 0.
    engine::TweenTurn::Begin(*Owner(), kSecondHalfSeconds, FrontShown() ? 0.0f : 180.0f);
    canTouch = true;
}

// ---- the card's template ----

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kCardColour{0.98f, 0.92f, 0.93f, 1.0f};
constexpr Color kCardInk{0.3f, 0.22f, 0.32f, 1.0f};
constexpr Color kOwnedMark{0.95f, 0.6f, 0.68f, 1.0f};
constexpr Color kMissingMark{0.55f, 0.55f, 0.6f, 0.7f};
// The first half of a turn: a quarter turn that speeds up to the edge.
constexpr float kFirstHalfSeconds = 0.25f;
// The tag chip template's own width.
constexpr float kTagChipWidth = 140.0f;

engine::Label* CardInk(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(kCardInk);
    label->SetDepth(3);
    return label;
}

StarGridCtrl* CardStars(GameObject* parent, Vec2 at) {
    GameObject* row = kit::Object("starGrid", parent, at);
    auto* grid = row->AddComponent<engine::Grid>();
    grid->SetCellSize(20.0f, 20.0f);
    auto* stars = row->AddComponent<StarGridCtrl>();
    stars->grid = grid;
    for (int i = 0; i < 5; ++i) {
        // The stars are all made at the row's origin and left to the grid to place; its cells of
        // 20 leave a gap of 2 between pictures of 18.
        stars->sprStar.emplace_back(kit::Icon("sprStar" + std::to_string(i + 1), row, {}, {18.0f, 18.0f},
                                              std::string(StarGridCtrl::POPUP_DEFAULT_NAME) + "1"));
    }
    return stars;
}

// Positions count from the card's centre. On a 300 by 400 card the top and foot rows lie at 180
// and -180, and the mannequin box of 260 by 310 ends at 155 and -155, between them.
void BuildFront(UIDesignCraftInfo* info, GameObject* front, Vec2 size) {
    const float top = size.y * 0.5f - 20.0f;
    const float foot = -size.y * 0.5f + 20.0f;
    engine::Sprite* flag = kit::Sprite("nationalFlag", front, {-size.x * 0.5f + 28.0f, top}, {36.0f, 24.0f});
    auto* flagPart = flag->Owner()->AddComponent<NationalFlagSprite>();
    flagPart->target = flag;
    info->nationalFlag = flagPart;
    info->BrandName = CardInk("BrandName", front, {0.0f, top}, {size.x - 100.0f, 26.0f}, 16);
    GameObject* missing = kit::Sprite("UnacquisitionGo", front, {size.x * 0.5f - 40.0f, top}, {64.0f, 22.0f},
                                      kMissingMark)->Owner();
    info->UnacquisitionGo = missing;
    // The caption is a child of the mark, so hiding UnacquisitionGo hides both. HaveIcon can share
    // that corner because the fill shows just one of the two.
    info->UnacquisitionLabel = CardInk("UnacquisitionLabel", missing, {}, {62.0f, 20.0f}, 12);
    info->HaveIcon = kit::Sprite("HaveIcon", front, {size.x * 0.5f - 20.0f, top}, {20.0f, 20.0f}, kOwnedMark)->Owner();
    // This size is the room FitMannequin fits each wear into.
    GameObject* box = kit::Object("mannequinBox", front, {0.0f, 0.0f}, {size.x - 40.0f, size.y - 90.0f});
    info->mannequinBox = box->AddComponent<MannequinBox>();
    info->starGrid = CardStars(front, {-size.x * 0.5f + 22.0f, foot});
    info->possession_text = CardInk("possession_text", front, {size.x * 0.5f - 80.0f, foot}, {90.0f, 24.0f}, 15);
    info->possession_numner = CardInk("possession_numner", front, {size.x * 0.5f - 26.0f, foot}, {40.0f, 24.0f}, 16);
}

void BuildBack(UIDesignCraftInfo* info, GameObject* back, Vec2 size) {
    // A cursor that walks down the face; each block is placed relative to the one above it.
    float y = size.y * 0.5f - 22.0f;
    info->Itemname_Back = CardInk("Itemname_Back", back, {0.0f, y}, {size.x - 20.0f, 30.0f}, 20);
    y -= 28.0f;
    info->propertyTag_Back = CardInk("propertyTag_Back", back, {0.0f, y}, {size.x - 20.0f, 24.0f}, 15);
    engine::Ref<engine::Label>* names[] = {&info->Property01_Back, &info->Property02_Back, &info->Property03_Back,
                                           &info->Property04_Back, &info->Property05_Back};
    engine::Ref<engine::Label>* grades[] = {&info->Property01Grade_Back, &info->Property02Grade_Back,
                                            &info->Property03Grade_Back, &info->Property04Grade_Back,
                                            &info->Property05Grade_Back};
    // The lines share what the title, the tags' title and one row of tags leave.
    const float step = std::min(26.0f, (size.y - 150.0f) / 5.0f);
    // For a card 280 high the step is min(26, 130 / 5) = 26: the lines stand at 58, 32, 6, -20 and
    // -46, the tags' title at -76 and the tags at -102, above the card's foot at -140. A height of
    // 250 gives a step of 20.
    y -= 6.0f;
    for (int i = 0; i < 5; ++i) {
        y -= step;
        const std::string n = std::to_string(i + 1);
        GameObject* line = kit::Object("Property0" + n, back, {0.0f, y});
        // The attribute's label first and its colour third, as the fill finds them.
        *names[i] = CardInk("Property0" + n + "_Back", line, {-10.0f, 0.0f}, {size.x * 0.5f, step}, 15);
        *grades[i] = CardInk("Property0" + n + "Grade_Back", line, {size.x * 0.5f - 40.0f, 0.0f}, {50.0f, step}, 15);
        kit::Sprite("colour", line, {-size.x * 0.5f + 26.0f, 0.0f}, {16.0f, 16.0f}, kNoAttribute);
    }
    y -= step + 4.0f;
    info->TaginfoTag_Back = CardInk("TaginfoTag_Back", back, {0.0f, y}, {size.x - 20.0f, 24.0f}, 15);
    // One row of two chips, shrunk to the card's width.
    const float scale = std::min(1.0f, (size.x - 20.0f) / (2.0f * kTagChipWidth));
    GameObject* tags = kit::Object("tags", back, {0.0f, y - 26.0f});
    // The holder is scaled, not the grid, so the chips keep their template size inside it. A card
    // 240 wide gives 220 / 280, about 0.79; from 300 on the scale is 1.
    tags->GetTransform().localScale = {scale, scale};
    UIReuseGrid* grid = kit::ReuseGrid(tags, {}, {2.0f * kTagChipWidth, 40.0f}, {kTagChipWidth, 40.0f},
                                       "UI/Components/CommonTagSlot", "tagReuseGrid");
    grid->m_Column = 2;
    info->tagReuseGrid = grid;
}

}  // namespace

UIDesignCraftInfo* UIDesignCraftInfo::Build(GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                                            bool touchable) {
    GameObject* card = kit::Sprite(name, parent, at, size, kCardColour)->Owner();
    auto* info = card->AddComponent<UIDesignCraftInfo>();
    // Added here with its settings so that RotationTween finds it and takes these as the first
    // half's values.
    auto* tween = card->AddComponent<engine::TweenTurn>();
    tween->SetDuration(kFirstHalfSeconds);
    tween->SetCurve(engine::Curve::EaseIn());
    GameObject* front = kit::Object("objFront", card);
    GameObject* back = kit::Object("objBack", card);
    // Read with the card turned over, whose turn mirrors it.
    back->GetTransform().localScale = {-1.0f, 1.0f};
    // The front is left active and the card unturned, which matches what FrontShown and OnClicked
    // expect of a resting card.
    back->SetActive(false);
    info->objFront = front;
    info->objBack = back;
    BuildFront(info, front, size);
    BuildBack(info, back, size);
    if (touchable) {
        CustomButton* panel = kit::Button("Touch_Panel", card, {}, size);
        // The panel lies over both faces, so it is drawn almost transparent. Without a panel,
        // SetInfoText has nothing to bind.
        panel->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.02f});
        info->touchPanel = panel;
    }
    return info;
}
