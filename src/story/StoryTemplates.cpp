/*
 * Builds the object trees for the story pages, chapter maps, stage popups, standing figures, cut
 * scenes and effects in code, and lists them as templates. A typical builder opens a root with
 * kit::BeginRoot, adds the component that drives the screen, creates the children, stores the ones
 * the component needs in its fields and returns kit::Finish(root). Rows pairs each builder with a
 * path or a page or popup id, and Register hands that table to UITemplateList. Builders run later,
 * when a template is built, so the lambdas in the table carry their own copies of names and
 * colours. Several children are found again by name or by position, which makes object names and
 * creation order part of the contract with the components.
 */
#include "story/StoryTemplates.h"
#include "story/UIStageRewardItemSlot.h"
#include "story/StageInfoRankSlot.h"

#include <string>
#include <tuple>
#include <vector>

#include "engine/animator.h"
#include "engine/templates.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"
#include "story/ChapterPopups.h"
#include "story/CommonCutSceneScript.h"
#include "story/StoryMapWidgets.h"
#include "story/UIChapter.h"
#include "story/UICountrySelect.h"
#include "story/UIPopupHint.h"
#include "story/UIPopupMissionAccept.h"
#include "story/UIPopupReview.h"
#include "story/UIPopupStageCountCharge.h"
#include "story/UIPopupStageInfo.h"
#include "story/UIResourceDownload.h"
#include "story/UIStory.h"
#include "ui/AnimatorEventListener.h"
#include "ui/CommonAttribute.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UITagListSlot.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The shared palette. Ink is the text colour that InkLabel applies and also tints the lock marks;
// rose marks main buttons, active marks and most new-item dots; gold is used for crowns and
// highlights; grey is used for inactive faces.
constexpr Color kInk{0.25f, 0.22f, 0.3f, 1.0f};
constexpr Color kRose{0.93f, 0.45f, 0.6f, 1.0f};
constexpr Color kGold{0.98f, 0.8f, 0.3f, 1.0f};
constexpr Color kGrey{0.6f, 0.6f, 0.65f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Returns the new label so that a caller can store it in a component field and go on adjusting it
// there, as AddStoryDialog does with the overflow mode and BuildStageRewardCell with the depth.
// Text that stands on a rose or dark ground goes through kit::Label with kWhite instead.
engine::Label* InkLabel(const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                        int fontSize = 24) {
    engine::Label* label = kit::Label(name, parent, at, size, fontSize);
    label->SetColor(kInk);
    return label;
}

// ---- the stage spot and the arrows ----

GameObject* BuildStageSpot(GameObject* parent) {
    // The open face (icon) and the closed face (unActiveobj) are two buttons of the same size at
    // the same place. Both are built here and neither is hidden, so the spot's component has to
    // show the one that matches its state.
    GameObject* root = kit::BeginRoot("UIStageSpot", parent);
    auto* spot = root->AddComponent<UIStageSpot>();
    spot->floorImage = kit::Sprite("floorImage", root, {0.0f, -36.0f}, {110.0f, 40.0f});
    spot->floorImage->SetAtlasName(kit::kLobbyAtlas);
    spot->floorImage->SetSpriteName("stage_floor");
    spot->selectObj = kit::Sprite("selectObj", root, {}, {112.0f, 112.0f}, kGold)->Owner();
    CustomButton* icon = kit::Button("icon", root, {}, {92.0f, 92.0f});
    icon->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    spot->icon = icon->Owner();
    kit::Sign(icon, "icon_stage_spot");
    // Created after the sign because the header identifies this badge by position, as the icon's
    // third child. Adding another child to the icon ahead of this line, or moving the line up,
    // would change that position.
    kit::Sprite("clearedBadge", icon->Owner(), {34.0f, 34.0f}, {26.0f, 26.0f}, kGold);
    kit::Bind(icon, spot, &UIStageSpot::OnClickSpot);
    spot->activeObj = kit::Sprite("activeObj", root, {0.0f, 60.0f}, {40.0f, 20.0f}, kRose)->Owner();
    CustomButton* closed = kit::Button("unActiveobj", root, {}, {92.0f, 92.0f});
    closed->Owner()->GetComponent<engine::Sprite>()->SetColor(kGrey);
    kit::Sign(closed, "icon_stage_spot")->SetColor(Color{0.6f, 0.6f, 0.6f, 1.0f});
    // A closed spot stays clickable and calls the same handler as the open one. OnClickSpot
    // therefore has to tell the two cases apart from the spot's own state and not from which
    // button was pressed.
    kit::Bind(closed, spot, &UIStageSpot::OnClickSpot);
    spot->unActiveobj = closed->Owner();
    spot->star = kit::Object("star", root, {0.0f, 56.0f}, {96.0f, 28.0f});
    // The stars sit 30 apart around the middle of their holder: x is -30, 0 and 30 for i = 0, 1
    // and 2. They are appended from left to right, and this order is the crown order the stars
    // field promises.
    for (int i = 0; i < 3; ++i) {
        spot->stars.emplace_back(kit::Icon("star" + std::to_string(i), spot->star.Get(),
                                           {-30.0f + 30.0f * i, 0.0f}, {24.0f, 24.0f},
                                           "page_icon_grade_star_1")
                                     ->Owner());
    }
    spot->star6Notice =
        kit::Sprite("star6Notice", root, {40.0f, -40.0f}, {22.0f, 22.0f}, kGold)->Owner();
    spot->stageIdLabel = InkLabel("stageIdLabel", root, {0.0f, -64.0f}, {140.0f, 30.0f}, 22);
    return kit::Finish(root);
}

// Builds the pair of chapter arrows as one template, 300 to either side of the root's middle. What
// the arrows do is not fixed here: the clicks go to the StageMove component, which holds the two
// callbacks that SetButtonAction takes.
GameObject* BuildStageMove(GameObject* parent) {
    GameObject* root = kit::BeginRoot("StageMove", parent);
    auto* arrows = root->AddComponent<StageMove>();
    CustomButton* previous = kit::Button("prevStageBtnObj", root, {-300.0f, 0.0f}, {70.0f, 110.0f},
                                         "lbPrev");
    kit::Caption(previous, "lbPrev")->SetText("<");
    kit::Sign(previous, "icon_arrow_left");
    arrows->prevStageBtnObj = previous->Owner();
    CustomButton* next =
        kit::Button("nextStageBtnObj", root, {300.0f, 0.0f}, {70.0f, 110.0f}, "lbNext");
    kit::Caption(next, "lbNext")->SetText(">");
    kit::Sign(next, "icon_arrow_right");
    arrows->nextStageBtnObj = next->Owner();
    // The active marker and the new mark are children of the next arrow, so their positions count
    // from that arrow and not from the root. The previous arrow has no counterparts.
    arrows->nextStageActiveObj = kit::Object("nextStageActiveObj", next->Owner());
    arrows->nextStageNewMark =
        kit::Sprite("nextStageNewMark", next->Owner(), {26.0f, 44.0f}, {18.0f, 18.0f},
                    Color{0.95f, 0.2f, 0.3f, 1.0f})
            ->Owner();
    // The handlers capture this Ref by value and test it before calling, so a click does nothing
    // when the Ref is empty. Capturing the raw arrows pointer instead would lose that test.
    engine::Ref<StageMove> weak(arrows);
    previous->AddEvent([weak](int) { if (weak) weak->OnClickPrevChapter(); }, previous->GetButtonIdx());
    next->AddEvent([weak](int) { if (weak) weak->OnClickNextChapter(); }, next->GetButtonIdx());
    return kit::Finish(root);
}

// ---- chapter maps ----

constexpr float kMapWidth = 720.0f;
// The stroke of a road. BuildMap also adds it to the length of each segment, so that the two
// strokes of a bend overlap in a full square at the corner and leave no notch.
constexpr float kPathWidth = 14.0f;
// From a stage's middle to the chapter arrow beside it.
constexpr float kArrowBeside = 115.0f;

// The anchors of a map: spots in a zigzag up the map, lines between them.
struct MapShape {
    // Serves twice: as the name of the map's root object and, behind "JourneyMap/", as the path
    // under which Rows lists the template.
    std::string name;
    Color ground;
    // Tints the "passed" look of a road. The "ahead" look is the same translucent white on every
    // map and takes nothing from the shape.
    Color path;
    // In stage order, from the first stage to the last. The order decides which spots a road
    // joins, and the first and last entries also place the two arrow anchors.
    std::vector<Vec2> spots;
    // Side stages, in order; may be empty. The first side road starts from the second main spot,
    // so a shape that lists side stages needs at least two entries in spots.
    std::vector<Vec2> subSpots;
};

// Turns a MapShape into a map template: a clipped panel, a ground, four anchor groups with
// numbered children, and two anchors for the chapter arrows. The spots are empty objects that give
// positions; the visible stage spots are a separate template, built by BuildStageSpot.
GameObject* BuildMap(GameObject* parent, const MapShape& shape) {
    // As wide as the screen: the map scrolls up and down only, so no stage is left past an edge.
    const Vec2 size{kMapWidth, 1500.0f};
    GameObject* root = kit::BeginRoot(shape.name, parent);
    auto* panel = root->AddComponent<engine::Panel>();
    // The region is centred on the root, so it reaches 750 up and down. A six-stage map stays well
    // inside: its lowest stage is at -520 and its last road ends at 230 + 180 = 410.
    panel->SetClipRegion({}, size);
    auto* country = root->AddComponent<UICountryBGs>();
    GameObject* chapter = kit::Object("ChapterBG", root, {}, size);
    kit::Sprite("ground", chapter, {}, size, shape.ground);
    auto* background = chapter->AddComponent<UIChapterBG>();
    // The four groups are stored on the background component so that its users can walk spots and
    // lines by group. Main and side stages are kept apart, with separate numbering in each group.
    background->Lines = kit::Object("Lines", chapter);
    background->Spots = kit::Object("Spots", chapter);
    background->subLines = kit::Object("subLines", chapter);
    background->subSpots = kit::Object("subSpots", chapter);
    // A path from one stage to the next: across, then up, a stroke wide, so that it reads as a
    // road between the two and not as a block spanning them.
    const auto line = [&shape](GameObject* group, size_t index, Vec2 from, Vec2 to) {
        // One holder for each road, with two complete drawings of the same strokes beneath it,
        // "passed" and "ahead". Both are created and neither is switched off here, so the choice
        // between them is made by whoever applies the player's progress to the map.
        GameObject* holder = kit::Object("line" + std::to_string(index), group);
        const auto path = [&](const std::string& name, Color colour) {
            GameObject* look = kit::Object(name, holder);
            const Vec2 corner{to.x, from.y};
            // The horizontal stroke runs at the start's height to the corner below or above the
            // target. From (-170, -520) to (90, -370) the corner is (90, -520), so this stroke is
            // centred at (-40, -520) and is 260 + 14 = 274 wide.
            kit::Sprite("across", look, {(from.x + corner.x) / 2.0f, from.y},
                        {std::abs(corner.x - from.x) + kPathWidth, kPathWidth}, colour);
            // The vertical stroke runs at the target's x from the corner to the target. In the
            // same example it is centred at (90, -445) and is 150 + 14 = 164 high. The absolute
            // values keep the sizes positive when a road leads left or down.
            kit::Sprite("up", look, {to.x, (corner.y + to.y) / 2.0f},
                        {kPathWidth, std::abs(to.y - corner.y) + kPathWidth}, colour);
        };
        path("passed", shape.path);
        path("ahead", Color{1.0f, 1.0f, 1.0f, 0.6f});
    };
    for (size_t i = 0; i < shape.spots.size(); ++i) {
        // Spot names count from 1 while line names keep the index from 0, so the road leaving
        // "spot1" is "line0". Code that looks these up by name has to allow for that difference.
        kit::Object("spot" + std::to_string(i + 1), background->Spots.Get(), shape.spots[i],
                    {100.0f, 100.0f});
        // The last stage has no successor, so its road goes 180 straight up and leads out of the
        // chapter. In a six-stage map it runs from (90, 230) to (90, 410); the horizontal stroke
        // then shrinks to a 14 by 14 square under the vertical one. This gives a map as many lines
        // as spots.
        const Vec2 to = i + 1 < shape.spots.size() ? shape.spots[i + 1]
                                                   : Vec2{shape.spots[i].x, shape.spots[i].y + 180.0f};
        line(background->Lines.Get(), i, shape.spots[i], to);
    }
    for (size_t i = 0; i < shape.subSpots.size(); ++i) {
        kit::Object("subSpot" + std::to_string(i + 1), background->subSpots.Get(), shape.subSpots[i],
                    {100.0f, 100.0f});
        // Side roads form a chain that branches off at the second main stage. On
        // JourneyMap_Korea_1 the first runs from (90, -370) to (-280, -140) and the second from
        // there to (-280, 60). The other maps list no side stages, so this loop does not run for
        // them and their side groups stay empty.
        const Vec2 from = i == 0 ? shape.spots[1] : shape.subSpots[i - 1];
        line(background->subLines.Get(), i, from, shape.subSpots[i]);
    }
    // The map root carries the list and the chapter object carries the entry. Each map built here
    // adds exactly one background to its own root.
    country->UIChapterBG.emplace_back(background);
    // The arrows to the chapters before and after stand beside the first and the last stage.
    const Vec2 first = shape.spots.empty() ? Vec2{} : shape.spots.front();
    // A shape without spots falls back to the middle of the map, because front() and back() must
    // not be called on an empty vector. The anchors then land at x = -115 and 115 on the centre
    // line.
    const Vec2 last = shape.spots.empty() ? Vec2{} : shape.spots.back();
    // Empty anchors on the map root; the arrows themselves come from the StageMove template. In a
    // six-stage map the first spot (-170, -520) puts this one at (-285, -520), and the last spot
    // (90, 230) puts the other at (205, 230).
    kit::Object("BeforeStage", root, {first.x - kArrowBeside, first.y});
    kit::Object("NextStage", root, {last.x + kArrowBeside, last.y});
    return kit::Finish(root);
}

// The stages climb the map from side to side, clear of the screen's left edge and of the right
// edge's column, where the top bar's side menu stands over the map; a chapter's six stages fit
// between the bottom menu and the chapter's title, so none rests under the top bar's goods.
std::vector<Vec2> Zigzag(int count) {
    // Even indices go to the left column at x = -170 and odd ones to the right at x = 90, each 150
    // higher than the one before. A count of 6 gives heights from -520 to 230; a count of 4 ends
    // at (90, -70). A count of zero gives an empty list.
    std::vector<Vec2> spots;
    for (int i = 0; i < count; ++i) {
        spots.push_back({i % 2 == 0 ? -170.0f : 90.0f, -520.0f + 150.0f * static_cast<float>(i)});
    }
    return spots;
}

// The backdrop shared by the maps of one country. The name passed in must match the COMMON_
// constant of UICountryBGs for that country as well as the path in Rows, since all of them are
// separate strings.
GameObject* BuildCommonBackground(GameObject* parent, const std::string& name, Color sky) {
    GameObject* root = kit::BeginRoot(name, parent);
    // The sky covers heights 250 to 750, so its top edge meets the top of a map that is 1500 high
    // and centred on the same origin.
    kit::Sprite("sky", root, {0.0f, 500.0f}, {kMapWidth, 500.0f}, sky);
    // Attachment points for effects, grouped under one parent. At x = -380 and 380 they lie just
    // past the map's side edges, which are at 360 either way.
    GameObject* pivots = kit::Object("Fx_pivot", root);
    kit::Object("pivot0", pivots, {-380.0f, -600.0f});
    kit::Object("pivot1", pivots, {380.0f, -600.0f});
    return kit::Finish(root);
}

// A placeholder-sized effect: one tinted sprite, 60 by 30, in the middle of its root. The effects
// in Rows differ in name and tint alone.
GameObject* BuildEffect(GameObject* parent, const std::string& name, Color colour) {
    GameObject* root = kit::BeginRoot(name, parent);
    kit::Sprite("glow", root, {}, {60.0f, 30.0f}, colour);
    return kit::Finish(root);
}

// ---- the chapter page ----

// The header over the map.
void AddChapterHeader(UIChapter* page) {
    // Reads the journey root back from the page, so BuildChapterPage has to store journeyObj
    // before it calls this helper. The same holds for AddChapterButtons.
    GameObject* journey = page->journeyObj.Get();
    // BuildChapterPage looks this object up by the name "header" to give it a panel above the map.
    // A rename here has to be repeated there, or the lookup finds nothing and the header keeps the
    // page's sorting.
    GameObject* header = kit::Object("header", journey, {0.0f, 470.0f}, {720.0f, 150.0f});
    kit::Sprite("headerBg", header, {}, {680.0f, 130.0f}, Color{1.0f, 1.0f, 1.0f, 0.85f});
    page->TitleLabel = InkLabel("TitleLabel", header, {0.0f, 30.0f}, {600.0f, 50.0f}, 38);
    GameObject* info = kit::Object("chapterInfoGrid", header, {0.0f, -30.0f}, {600.0f, 40.0f});
    auto* grid = info->AddComponent<engine::Grid>();
    // Three cells of 200 fill the 600 width: the chapter info, the difficulty label and the brand
    // info. They are all created at the origin because the grid is what spreads them out.
    grid->SetCellSize(200.0f, 40.0f);
    page->chapterInfoGrid = grid;
    page->chapterInfoObj = kit::Object("chapterInfoObj", info, {}, {200.0f, 40.0f});
    page->chapterInfoLabel = InkLabel("chapterInfoLabel", page->chapterInfoObj.Get(), {}, {200.0f, 36.0f});
    page->difficultyInfoSprite = kit::Icon("difficultyInfoSprite", page->chapterInfoObj.Get(),
                                           {-110.0f, 0.0f}, {30.0f, 30.0f});
    page->difficultyInfoLabel = InkLabel("difficultyInfoLabel", info, {}, {200.0f, 36.0f});
    page->brandInfoObj = kit::Object("brandInfoObj", info, {}, {200.0f, 40.0f});
    // The logo and the name share one 200-wide cell. The logo covers x from -98 to -62 and the
    // name from -60 to 100, so widening either one makes them overlap.
    page->brandLogoSprite = kit::Sprite("brandLogoSprite", page->brandInfoObj.Get(), {-80.0f, 0.0f},
                                        {36.0f, 36.0f}, kGold);
    page->brandNameLabel = InkLabel("brandNameLabel", page->brandInfoObj.Get(), {20.0f, 0.0f},
                                    {160.0f, 36.0f}, 20);
    page->eventRemainObject = kit::Object("eventRemainObject", header, {220.0f, 30.0f});
    page->eventRemainTextLabel =
        InkLabel("eventRemainTextLabel", page->eventRemainObject.Get(), {}, {160.0f, 30.0f}, 20);
    page->eventExchangeObject = kit::Object("eventExchangeObject", header, {-220.0f, 30.0f});
    page->eventExchangeItemTexture = kit::Texture("eventExchangeItemTexture",
                                                  page->eventExchangeObject.Get(), {-50.0f, 0.0f},
                                                  {36.0f, 36.0f});
    page->eventExchangeTextLabel =
        InkLabel("eventExchangeTextLabel", page->eventExchangeObject.Get(), {20.0f, 0.0f},
                 {100.0f, 30.0f}, 20);
}

// The buttons along the foot of the map.
void AddChapterButtons(UIChapter* page) {
    GameObject* journey = page->journeyObj.Get();
    GameObject* buttons = kit::Object("buttons", journey, {0.0f, -560.0f}, {720.0f, 100.0f});
    // One row of the button table. The object and label members point at fields of the page, so
    // the loop can fill them without a branch for each button; label may be null when the page
    // keeps no field for the caption.
    struct Entry {
        const char* name;
        float x;
        engine::Ref<GameObject>* object;
        engine::Ref<engine::Label>* label;
        void (UIChapter::*click)();
    };
    // Buttons are 170 wide on a pitch of 180, which leaves 10 between neighbours. Three places are
    // shared by two buttons each: x = -90 by difficulty and exchange shop, 90 by labyrinth garden
    // and girl temple, 270 by dispatch and move journey. All are built visible, so the page has to
    // decide which of each pair is shown.
    const Entry entries[] = {
        {"chapterListBtnObj", -270.0f, &page->chapterListBtnObj, &page->chapterListBtnLabel,
         &UIChapter::OnClickChapterList},
        {"difficultyBtnObj", -90.0f, &page->difficultyBtnObj, &page->difficultyBtnLabel,
         &UIChapter::OnClickDifficulty},
        {"labyrinthGardenBtnObj", 90.0f, &page->labyrinthGardenBtnObj,
         &page->labyrinthGardenBtnLabel, &UIChapter::OnClickLabyrinthGarden},
        {"girlTempleBtnObj", 90.0f, &page->girlTempleBtnObj, &page->girlTempleBtnLabel,
         &UIChapter::OnClickGirlTemple},
        {"objDispatchBtn", 270.0f, &page->objDispatchBtn, &page->lbDispatch,
         &UIChapter::OnClickedDispatch},
        {"moveJourneyButton", 270.0f, &page->moveJourneyButton, &page->moveJourneyLabel,
         &UIChapter::OnClickMoveJourney},
        {"moveExchangeShopButton", -90.0f, &page->moveExchangeShopButton, nullptr,
         &UIChapter::OnClickExchangeShop},
    };
    for (const Entry& entry : entries) {
        CustomButton* button = kit::Button(entry.name, buttons, {entry.x, 0.0f}, {170.0f, 70.0f},
                                           "lbCaption");
        *entry.object = button->Owner();
        // The exchange shop button passes null here. It still gets a caption area from
        // kit::Button, but the page keeps no reference to it.
        if (entry.label != nullptr) {
            *entry.label = kit::Caption(button, "lbCaption");
        }
        kit::Bind(button, page, entry.click);
    }
    // The new-item marks hang on buttons whose fields the loop above has just filled. Moving these
    // lines ahead of the loop would leave them without a parent to attach to.
    page->chapterListNewMarkObj = kit::Sprite("chapterListNewMarkObj", page->chapterListBtnObj.Get(),
                                              {76.0f, 28.0f}, {18.0f, 18.0f}, kRose)->Owner();
    page->labyrinthGardenNewMarkObj =
        kit::Sprite("labyrinthGardenNewMarkObj", page->labyrinthGardenBtnObj.Get(), {76.0f, 28.0f},
                    {18.0f, 18.0f}, kRose)->Owner();
    page->girlTempleNewMarkObj = kit::Sprite("girlTempleNewMarkObj", page->girlTempleBtnObj.Get(),
                                             {76.0f, 28.0f}, {18.0f, 18.0f}, kRose)->Owner();
    page->newNoticeDispatch = kit::Sprite("newNoticeDispatch", page->objDispatchBtn.Get(),
                                          {76.0f, 28.0f}, {18.0f, 18.0f}, kRose)->Owner();
    page->girlBtnObj = kit::Object("girlBtnObj", page->difficultyBtnObj.Get());
    page->goddessBtnObj = kit::Object("goddessBtnObj", page->difficultyBtnObj.Get());
    // On the left: the right edge holds the top bar's side menu.
    CustomButton* guide = kit::Button("guidemissionBtnObj", journey, {-290.0f, 360.0f},
                                      {110.0f, 60.0f}, "guideMissionLabel");
    // This button is a child of the journey root and not of the "buttons" row, so BuildChapterPage
    // finds it as a separate entry and sorts it above the map by itself.
    page->guidemissionBtnObj = guide->Owner();
    page->guideMissionLabel = kit::Caption(guide, "guideMissionLabel");
    page->guidemissionNewMarkObj =
        kit::Sprite("guidemissionNewMarkObj", guide->Owner(), {48.0f, 24.0f}, {18.0f, 18.0f}, kRose)
            ->Owner();
    kit::Bind(guide, page, &UIChapter::OnClickGuideMission);
}

// The club layout.
void AddClubLayout(GameObject* root, UIChapter* page) {
    // The club layout hangs on the page root next to the journey layout, not inside it, so the
    // page can switch between the two by turning one off and the other on.
    GameObject* club = kit::Object("clubObj", root, {}, {720.0f, 1280.0f});
    page->clubObj = club;
    page->clubTitleLabel = InkLabel("clubTitleLabel", club, {0.0f, 470.0f}, {600.0f, 50.0f}, 36);
    page->clubPlayCntDescLabel = InkLabel("clubPlayCntDescLabel", club, {-120.0f, 400.0f},
                                          {220.0f, 36.0f});
    page->clubPlayCntLabel = InkLabel("clubPlayCntLabel", club, {80.0f, 400.0f}, {120.0f, 36.0f});
    CustomButton* clubList = kit::Button("clubChapterSelect", club, {-200.0f, -560.0f},
                                         {200.0f, 70.0f}, "clubChapterSelectLabel");
    page->clubChapterSelectLabel = kit::Caption(clubList, "clubChapterSelectLabel");
    kit::Bind(clubList, page, &UIChapter::OnClickClubChapterList);
    CustomButton* clubShop = kit::Button("clubExchangeShop", club, {0.0f, -560.0f},
                                         {200.0f, 70.0f}, "clubExchangeShopLabel");
    page->clubExchangeShopLabel = kit::Caption(clubShop, "clubExchangeShopLabel");
    kit::Bind(clubShop, page, &UIChapter::OnClickClubExchangeShop);
    CustomButton* recharge = kit::Button("clubRecharge", club, {200.0f, -560.0f}, {70.0f, 70.0f});
    // More plays: the recharge icon of the common sheet.
    if (auto* face = recharge->Owner()->GetComponent<engine::Sprite>()) {
        face->SetAtlasName(kit::kCommonAtlas);
        face->SetSpriteName("icon_recharge");
    }
    kit::Bind(recharge, page, &UIChapter::OnClickRechargeClubPlayCount);
    // The view is 820 high and a row is 130, so six whole rows and part of a seventh fit at once;
    // the rest come into view by scrolling.
    page->clubStageReuseGrid = kit::ReuseGrid(club, {0.0f, -60.0f}, {600.0f, 820.0f},
                                              {600.0f, 130.0f}, "UI/Components/ClubJourneyStageSlot",
                                              "clubStageReuseGrid");
    // The club layout starts hidden, so the page comes up with the journey layout. This is done
    // last, once all the children are in place.
    club->SetActive(false);
}

GameObject* BuildChapterPage(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIChapter", parent);
    auto* page = root->AddComponent<UIChapter>();
    // Uses the same path under which Rows lists BuildStageSpot. The two strings must stay equal
    // for the page to get its spot template.
    page->stageSpotObject = engine::Templates::Get("UI/Components/UIStageSpot");
    GameObject* journey = kit::Object("journeyObj", root, {}, {720.0f, 1280.0f});
    // Has to be stored before the two Add helpers below run, because both of them start from
    // page->journeyObj.
    page->journeyObj = journey;
    GameObject* scroll = kit::Object("ScrollPanel", journey, {}, {720.0f, 1280.0f});
    scroll->AddComponent<engine::Panel>()->SetClipping(engine::Clipping::Clip);
    page->ScrollPanel = scroll;
    AddChapterHeader(page);
    AddChapterButtons(page);
    // The map is a panel of its own, drawn over the page's widgets: the header, the buttons and
    // the guide button sort above it.
    for (const char* over : {"header", "buttons", "guidemissionBtnObj"}) {
        // The names must match the objects created by the helpers, and those must already exist,
        // so this loop follows both calls. A name that is not found is skipped without a message,
        // and that widget then gets no panel of its own.
        if (GameObject* object = journey->FindChild(over)) {
            kit::SortAboveEnclosingPanel(*object->AddComponent<engine::Panel>());
        }
    }
    AddClubLayout(root, page);
    return kit::Finish(root);
}

// ---- standing figures and cut scenes ----

constexpr Vec2 kStandingSize{180.0f, 540.0f};
// Where the figure's eyes are, from its middle.
constexpr Vec2 kStandingEyes{0.0f, 170.0f};

// Builds a standing figure as one body texture with three interchangeable pairs of eyes over it.
// The name chooses both the root's name and the texture, so "Standing_Rival" loads
// "Character/standing/Standing_Rival".
GameObject* BuildStanding(GameObject* parent, const std::string& name) {
    GameObject* root = kit::BeginRoot(name, parent);
    // The dressed figure from the hair to the shoes; its face has no eyes, which the moods give.
    engine::Texture* figure = kit::Texture("figure", root, {}, kStandingSize);
    figure->SetTextureName("Character/standing/" + name);
    // The moods are grouped under one object placed at the eyes. With a figure 540 high, the eyes
    // at 170 above the middle are 100 below the top edge; a figure of another size needs a new
    // value for kStandingEyes as well.
    GameObject* emotions = kit::Object("Emotion", root, kStandingEyes, {100.0f, 40.0f});
    const Color faces[] = {{0.3f, 0.25f, 0.3f, 1.0f}, {0.85f, 0.35f, 0.45f, 1.0f},
                           {0.3f, 0.45f, 0.8f, 1.0f}};
    // The children are named "1" to "3" while the tints are indexed from 0. All three lie at the
    // same place and are left visible, so the standing component has to pick the one to show.
    for (int i = 0; i < 3; ++i) {
        // Each mood is the face's eyes in its own tint.
        engine::Texture* face = kit::Texture(std::to_string(i + 1), emotions, {}, {56.0f, 18.0f});
        face->SetTextureName("Wear/face_eyes");
        face->SetColor(faces[i]);
        // One step above the body texture, so that the eyes are drawn over the blank face and not
        // behind it.
        face->SetDepth(1);
    }
    return kit::Finish(root);
}

// A cut scene: a stage-wide picture with two captions, a skip button and an animation clip of
// `length` seconds that sends "coutEnd" at its end.
GameObject* BuildCutScene(GameObject* parent, const std::string& name, float length) {
    // The length drives both the clip and its end event, so a cut scene is lengthened by changing
    // one argument. The script component is added first because the captions, pivots and skip
    // button are stored in it as they are made.
    GameObject* root = kit::BeginRoot(name, parent);
    auto* script = root->AddComponent<CommonCutSceneScript>();
    kit::Sprite("scene", root, {}, {720.0f, 1280.0f}, Color{0.15f, 0.12f, 0.22f, 1.0f});
    kit::Sprite("lights", root, {0.0f, 200.0f}, {600.0f, 240.0f}, Color{0.98f, 0.8f, 0.5f, 1.0f});
    // The captions stand below the middle, 70 apart: text0 at -200 and text1 at -270. Their
    // position in textList is the same as the number in their name.
    for (int i = 0; i < 2; ++i) {
        engine::Label* caption = kit::Label("text" + std::to_string(i), root,
                                            {0.0f, -200.0f - 70.0f * i}, {640.0f, 60.0f}, 30);
        caption->SetColor(kWhite);
        script->textList.emplace_back(caption);
    }
    for (int i = 0; i < 4; ++i) {
        // Four empty pivots in a row at height 420, with x = -240, -80, 80 and 240, stored from
        // left to right.
        script->effectPivotList.emplace_back(
            kit::Object("fx" + std::to_string(i), root, {-240.0f + 160.0f * i, 420.0f}));
    }
    CustomButton* skip = kit::Button("objSkipBtn", root, {280.0f, 560.0f}, {120.0f, 60.0f}, "lbSkip");
    kit::Caption(skip, "lbSkip")->SetText(">>");
    script->objSkipBtn = skip->Owner();
    kit::Bind(skip, script, &CommonCutSceneScript::OnCloseCutScene);
    GameObject* skeleton = kit::Object("skeleton", root);
    auto* animator = skeleton->AddComponent<engine::Animator>();
    // The event time equals the clip length. For a length of 2.0 the clip lasts two seconds and
    // "coutEnd" is sent at 2.0, as the clip ends.
    animator->AddState({"animation", length, false, {{length, "coutEnd"}}});
    // The relay is put on the same object as the animator whose clip sends the event, and before
    // Play, so that it is in place when the clip starts.
    skeleton->AddComponent<SkeletonEventRelay>();
    animator->Play("animation");
    return kit::Finish(root);
}

// ---- the story page ----

// The text box.
void AddStoryDialog(GameObject* root, UIStory* story) {
    // Builds the text box, its tap area and the two name plates under one Dialog object, so the
    // whole conversation area can be moved or hidden through that single object.
    GameObject* dialog = kit::Object("Dialog", root, {0.0f, -430.0f}, {680.0f, 300.0f});
    story->Dialog = dialog;
    const Color boxes[] = {{1.0f, 1.0f, 1.0f, 0.95f}, {0.98f, 0.94f, 0.96f, 0.95f},
                           {0.25f, 0.2f, 0.32f, 0.92f}, {0.94f, 0.97f, 1.0f, 0.95f}};
    // Four looks of the same box, stacked at one place. Index 0 in objTextBoxStateArr is the
    // object named "textBox1". They are all built visible, and the story has to keep one of them.
    for (int i = 0; i < 4; ++i) {
        story->objTextBoxStateArr.emplace_back(
            kit::Sprite("textBox" + std::to_string(i + 1), dialog, {}, {680.0f, 260.0f}, boxes[i])
                ->Owner());
    }
    CustomButton* box = kit::Button("textBoxCollider", dialog, {}, {680.0f, 260.0f});
    // The button is there to catch taps anywhere on the text box. Its sprite is made fully
    // transparent so that the box look beneath shows through.
    box->Owner()->GetComponent<engine::Sprite>()->SetAlpha(0.0f);
    kit::Bind(box, story, &UIStory::OnClickTextBox);
    story->textBoxCollider = box->Owner();
    story->storyTextLabel = InkLabel("storyTextLabel", dialog, {0.0f, -10.0f}, {620.0f, 180.0f}, 28);
    // The label grows in height with its text, so the 180 given above is a starting height and not
    // a limit on long lines.
    story->storyTextLabel->SetOverflow(engine::Label::Overflow::ResizeHeight);
    story->NextBtn = kit::Sprite("NextBtn", dialog, {300.0f, -100.0f}, {30.0f, 30.0f}, kRose)->Owner();
    for (const auto& [name, x, slot] :
         {std::tuple{"NameBoxLeft", -220.0f, &story->NameBoxLeft},
          std::tuple{"NameBoxRight", 220.0f, &story->NameBoxRight}}) {
        // Each plate is centred 150 above the dialog's middle and covers heights 125 to 175. The
        // text box reaches up to 130, so a plate overlaps its upper edge by 5 and looks attached
        // to it.
        GameObject* nameBox = kit::Object(name, dialog, {x, 150.0f}, {200.0f, 50.0f});
        kit::Sprite("bg", nameBox, {}, {200.0f, 50.0f}, kRose);
        // The page keeps the plate objects and no reference to this label, so the label has to be
        // reached through its plate. Its name is therefore part of the contract.
        kit::Label("lbName", nameBox, {}, {190.0f, 44.0f}, 26)->SetColor(kWhite);
        *slot = nameBox;
    }
}

// The choices.
void AddStoryChoices(GameObject* root, UIStory* story) {
    // The grid object carries the animator, the event listener and the three choices, so clips and
    // answers belong to one object.
    GameObject* choices = kit::Object("choiceSlotGrid", root, {0.0f, -120.0f}, {560.0f, 300.0f});
    story->choiceSlotGrid = choices;
    auto* animator = choices->AddComponent<engine::Animator>();
    animator->AddState({"ShowDistractor", 0.25f, false, {}});
    for (const char* select : {"SelectOne", "SelectTwo", "SelectThree"}) {
        // Each selection clip sends its finish event at 0.3, its full length. The clip that brings
        // the choices in has no event, so the listener hears of a finished selection and not of a
        // finished entrance.
        animator->AddState({select, 0.3f, false, {{0.3f, "OnFinishedAnimationClip"}}});
    }
    story->choiceAnim = animator;
    story->animEvent = choices->AddComponent<AnimatorEventListener>();
    for (int i = 0; i < 3; ++i) {
        CustomButton* choice = kit::Button("choiceSlot" + std::to_string(i + 1), choices,
                                           {0.0f, 100.0f - 100.0f * i}, {520.0f, 80.0f},
                                           "lbChoice");
        // The three lists run in parallel: the same index gives the object, the caption and the
        // tap area of one choice. The tap area is the same object as the choice itself, so
        // switching off one switches off the other.
        story->choiceSlotObjArr.emplace_back(choice->Owner());
        story->choiceSlotLabelArr.emplace_back(kit::Caption(choice, "lbChoice"));
        story->selectColliderArr.emplace_back(choice->Owner());
        // Choices are reported from 1 although the lists count from 0: the top choice, at height
        // 100, sends 1, and the lowest, at -100, sends 3. The handler captures this copy by value,
        // because the loop variable is gone by the time of the click.
        const int number = i + 1;
        engine::Ref<UIStory> weak(story);
        choice->AddEvent([weak, number](int) { if (weak) weak->OnClickStorySelect(number); },
                         choice->GetButtonIdx());
        // Choices start hidden. A question may have fewer than three answers, and the story turns
        // on the ones it needs.
        choice->Owner()->SetActive(false);
    }
}

// The bottom bar.
void AddStoryBottomBar(GameObject* root, UIStory* story) {
    // In spite of its name the bar stands near the top of the screen: y grows upward, the page
    // reaches 640 above its middle, and the bar is centred at 580.
    GameObject* bar = kit::Object("bottomButtonParentObj", root, {0.0f, 580.0f}, {720.0f, 80.0f});
    story->bottomButtonParentObj = bar;
    CustomButton* replay = kit::Button("replayButton", bar, {40.0f, 0.0f}, {130.0f, 56.0f},
                                       "replayButtonLabel");
    story->replayButton = replay->Owner();
    story->replayButtonLabel = kit::Caption(replay, "replayButtonLabel");
    kit::Bind(replay, story, &UIStory::Replay);
    CustomButton* autoText = kit::Button("autoTextButton", bar, {180.0f, 0.0f}, {130.0f, 56.0f},
                                         "autoTextButtonLabel");
    story->autoTextButton = autoText->Owner();
    story->autoTextButtonLabel = kit::Caption(autoText, "autoTextButtonLabel");
    // Two marks at the same place on the button, gold for active and grey for inactive. The story
    // has to keep one of them visible to match the state of the auto mode.
    story->autoTextActiveImage =
        kit::Sprite("autoTextActiveImage", autoText->Owner(), {-52.0f, 0.0f}, {16.0f, 16.0f}, kGold)
            ->Owner();
    story->autoTextInactiveImage = kit::Sprite("autoTextInactiveImage", autoText->Owner(),
                                               {-52.0f, 0.0f}, {16.0f, 16.0f}, kGrey)
                                       ->Owner();
    kit::Bind(autoText, story, &UIStory::AutoText);
    CustomButton* skip = kit::Button("skipButton", bar, {295.0f, 0.0f}, {110.0f, 56.0f},
                                     "skipButtonLabel");
    story->skipButton = skip->Owner();
    story->skipButtonLabel = kit::Caption(skip, "skipButtonLabel");
    kit::Bind(skip, story, &UIStory::Skip);
    story->testSkipButton = kit::Object("testSkipButton", bar, {-300.0f, 0.0f});
}

// The standard story page: the shared layout with a plain UIStory on its root.
GameObject* BuildStory(GameObject* parent) {
    return StoryTemplates::BuildStoryPage(
        parent, "UIStory", [](GameObject* root) { return root->AddComponent<UIStory>(); });
}

}  // namespace

// Lays out a story page around a component that the caller supplies. The callback receives the
// fresh root, adds a UIStory or a type derived from it and must return it non-null, because its
// fields are filled straight away. This lets another page reuse the layout under its own name and
// with its own behaviour.
GameObject* StoryTemplates::BuildStoryPage(GameObject* parent, const std::string& name,
                                           const std::function<UIStory*(GameObject*)>& make) {
    GameObject* root = kit::BeginRoot(name, parent);
    // Called before any child is created, so the callback cannot rely on the dialog, the choices
    // or the bar being there yet.
    UIStory* story = make(root);
    story->Background = kit::Texture("Background", root, {}, {720.0f, 1280.0f});
    // Marks the lower right corner of the 720 by 1280 page, which is centred on the root.
    story->bottomTr = kit::Object("bottomTr", root, {360.0f, -640.0f});
    // The two halves meet at the middle: 340 wide and centred at -170 and 170, they cover -340 to
    // 0 and 0 to 340.
    GameObject* left = kit::Object("LeftPanel", root, {-170.0f, -40.0f}, {340.0f, 800.0f});
    GameObject* right = kit::Object("RightPanel", root, {170.0f, -40.0f}, {340.0f, 800.0f});
    // Each character stands in a panel of its own, and this component knows both panels. That
    // allows the order of the two figures to be handled on whole panels without touching the
    // figures.
    auto* swap = root->AddComponent<CharacterPanelSwap>();
    swap->leftPanel = left->AddComponent<engine::Panel>();
    swap->rightPanel = right->AddComponent<engine::Panel>();
    story->panelSwap = swap;
    story->LeftChara = kit::Object("LeftChara", left);
    story->RightChara = kit::Object("RightChara", right);
    story->SubImage = kit::Object("SubImage", root, {0.0f, 200.0f});
    GameObject* title = kit::Object("TitleObj", root, {0.0f, 520.0f}, {600.0f, 60.0f});
    kit::Sprite("titleBg", title, {}, {560.0f, 56.0f}, Color{1.0f, 1.0f, 1.0f, 0.8f});
    // The page keeps TitleObj and no reference to this label, so the text is reached through the
    // title object and the name "lbTitle" has to stay.
    InkLabel("lbTitle", title, {}, {540.0f, 50.0f}, 30);
    story->TitleObj = title;
    AddStoryDialog(root, story);
    AddStoryChoices(root, story);
    AddStoryBottomBar(root, story);
    // The cut scene's place and its skip button.
    story->cutsceneParant = kit::Object("cutsceneParant", root, {}, {720.0f, 1280.0f});
    // The skip button is a child of the root and not of the cut scene's holder, so it is shown and
    // hidden on its own and is unaffected by what is put into or removed from that holder.
    CustomButton* cutSkip = kit::Button("cutsceneSkipObj", root, {280.0f, 500.0f}, {130.0f, 60.0f},
                                        "lbCutsceneSkipBtn");
    story->cutsceneSkipObj = cutSkip->Owner();
    story->lbCutsceneSkipBtn = kit::Caption(cutSkip, "lbCutsceneSkipBtn");
    kit::Bind(cutSkip, story, &UIStory::OnClickSkipCutscene);
    return kit::Finish(root);
}

namespace {

// ---- stage popups ----

constexpr Vec2 kRewardCell{148.0f, 150.0f};
// The stage's character shows from the hair to the waist in a frame at the top left, beside the
// stage's name, cost and plays, and above its description.
constexpr Vec2 kNpcFrameCentre{-210.0f, 295.0f};
// Around its centre the frame covers x from -300 to -120 and y from 170 to 420. The labels beside
// it are placed to suit, so a larger frame runs into the stage name.
constexpr Vec2 kNpcFrameSize{180.0f, 250.0f};
// Used both in Rows, where the cell is listed, and in the popup's reuse grid, so that the two
// cannot drift apart.
constexpr const char* kRewardCellTemplate = "UI/Components/StageRewardCompactSlot";

// The stage info's reward cell: the shared compact wear cell with its three-crown mark.
GameObject* BuildStageRewardCell(GameObject* parent) {
    GameObject* root = kit::BeginRoot("StageRewardCompactSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(kRewardCell);
    // The cell's origin is its top left corner, so everything inside is placed to the right of it
    // and below it. With a cell of 148 by 150 the middle comes to (74, -75), which is why the y
    // part of it is negated.
    widget->SetPivot({0.0f, 1.0f});
    auto* slot = root->AddComponent<CommonCompactWearSlot>();
    const Vec2 middle{kRewardCell.x * 0.5f, -kRewardCell.y * 0.5f};
    // The touch area is 8 smaller than the cell in both directions, 140 by 142, which leaves a gap
    // of 8 between the faces of neighbouring cells.
    CustomButton* touch = kit::Button("btnSlot", root, middle, {kRewardCell.x - 8.0f, kRewardCell.y - 8.0f});
    touch->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{0.97f, 0.95f, 0.97f, 1.0f});
    kit::Bind(touch, slot, &CommonCompactWearSlot::OnClickSlot);
    slot->objItemPart = kit::Object("objItemPart", root, middle, kRewardCell);
    GameObject* item = slot->objItemPart.Get();
    slot->texIcon = kit::Texture("texIcon", item, {0.0f, 12.0f}, {90.0f, 90.0f});
    // The depths stack the cell's parts: the icon at 2, the name, the count and both crown marks
    // at 3, and the captions on the marks at 4. A caption has to stay one step above its mark to
    // remain readable.
    slot->texIcon->SetDepth(2);
    slot->lbName = InkLabel("lbName", item, {0.0f, -52.0f}, {140.0f, 24.0f}, 15);
    slot->lbName->SetDepth(3);
    slot->lbCount = InkLabel("lbCount", item, {46.0f, -26.0f}, {50.0f, 24.0f}, 16);
    slot->lbCount->SetDepth(3);
    slot->objTripleCrown = kit::Sprite("objTripleCrown", item, {-30.0f, 58.0f}, {80.0f, 22.0f}, kRose)->Owner();
    slot->lbTripleCrown = InkLabel("lbTripleCrown", slot->objTripleCrown.Get(), {}, {78.0f, 20.0f}, 12);
    slot->lbTripleCrown->SetDepth(4);
    slot->objFirstTripleCrown =
        kit::Sprite("objFirstTripleCrown", item, {30.0f, 58.0f}, {80.0f, 22.0f}, kGold)->Owner();
    slot->lbFirstTripleCrown = InkLabel("lbFirstTripleCrown", slot->objFirstTripleCrown.Get(), {}, {78.0f, 20.0f}, 12);
    slot->lbFirstTripleCrown->SetDepth(4);
    for (engine::GameObject* mark : {slot->objTripleCrown.Get(), slot->objFirstTripleCrown.Get()}) {
        mark->GetComponent<engine::Sprite>()->SetDepth(3);
    }
    return kit::Finish(root);
}

// Fills the upper part of the stage popup and stores each widget on the popup. It creates the
// parts for every kind of stage; the popup later shows those that apply.
void AddStageInfoBody(GameObject* window, UIPopupStageInfo* popup) {
    GameObject* frame = kit::Object("npcFrame", window, kNpcFrameCentre, kNpcFrameSize);
    auto* clip = frame->AddComponent<engine::Panel>();
    clip->SetClipping(engine::Clipping::Clip);
    clip->SetClipRegion({}, kNpcFrameSize);
    // The frame needs its own clipping panel to cut the figure at the waist, and a nested panel
    // has to be sorted above the window's panel to be seen over the window.
    kit::SortAboveEnclosingPanel(*clip);
    kit::Sprite("npcBackdrop", frame, {}, kNpcFrameSize, Color{0.99f, 0.9f, 0.93f, 1.0f});
    // The figure's eyes land on the pivot: a little above the frame's middle.
    popup->npcImagePivotTr = kit::Object("npcImagePivotTr", frame, {0.0f, 25.0f});
    // The plain name and the name with a brand use the same place and size. They are alternatives,
    // and the popup has to show one at a time.
    popup->lbStageName = InkLabel("lbStageName", window, {90.0f, 400.0f}, {420.0f, 44.0f}, 30);
    popup->lbStageNameWithBrand =
        InkLabel("lbStageNameWithBrand", window, {90.0f, 400.0f}, {420.0f, 44.0f}, 30);
    popup->objBrandLogo = kit::Object("objBrandLogo", window, {90.0f, 350.0f});
    popup->brandLogoSprite =
        kit::Sprite("brandLogoSprite", popup->objBrandLogo.Get(), {}, {60.0f, 36.0f}, kGold);
    popup->gradeParent = kit::Object("gradeParent", window, {90.0f, 300.0f});
    for (int i = 0; i < 3; ++i) {
        kit::Sprite("grade" + std::to_string(i), popup->gradeParent.Get(),
                    {-40.0f + 40.0f * i, 0.0f}, {32.0f, 32.0f}, kGold);
    }
    popup->costObj = kit::Object("costObj", window, {90.0f, 250.0f});
    kit::Sprite("heart", popup->costObj.Get(), {-40.0f, 0.0f}, {28.0f, 28.0f}, kRose);
    popup->lbPlayCost = InkLabel("lbPlayCost", popup->costObj.Get(), {10.0f, 0.0f}, {60.0f, 30.0f});
    popup->countObj = kit::Object("countObj", window, {90.0f, 200.0f});
    popup->lbStagePlayCntLimit =
        InkLabel("lbStagePlayCntLimit", popup->countObj.Get(), {-40.0f, 0.0f}, {260.0f, 30.0f}, 22);
    CustomButton* charge = kit::Button("btnCountCharge", popup->countObj.Get(), {140.0f, 0.0f},
                                       {60.0f, 40.0f});
    kit::Sign(charge, "icon_plus");
    kit::Bind(charge, popup, &UIPopupStageInfo::OnClickCountCharge);
    popup->objStageInfo = kit::Object("objStageInfo", window, {0.0f, 140.0f});
    popup->lbStageDesc = InkLabel("lbStageDesc", popup->objStageInfo.Get(), {}, {560.0f, 60.0f}, 22);
    popup->lbReward = InkLabel("lbReward", window, {-220.0f, 100.0f}, {200.0f, 36.0f}, 26);
    popup->rewardReuseGrid = kit::ReuseGrid(window, {0.0f, 0.0f}, {450.0f, 160.0f}, kRewardCell,
                                            kRewardCellTemplate, "rewardReuseGrid");
    // Three cells of 148 take 444 of the 450 wide view. A wider cell or a fourth column would no
    // longer fit without widening the view.
    popup->rewardReuseGrid->m_Column = 3;
    // The ranking block and the club block further down share the same place in the window, so a
    // stage can show one of them and not both.
    popup->objRankComponent = kit::Object("objRankComponent", window, {0.0f, -140.0f});
    GameObject* ranks = popup->objRankComponent.Get();
    CustomButton* top = kit::Button("btnTopRank", ranks, {-110.0f, 60.0f}, {200.0f, 50.0f},
                                    "lbTopRankBtn");
    popup->lbTopRankBtn = kit::Caption(top, "lbTopRankBtn");
    popup->objTopRankBtnActive = kit::Sprite("objTopRankBtnActive", top->Owner(), {0.0f, -28.0f},
                                             {180.0f, 6.0f}, kRose)->Owner();
    kit::Bind(top, popup, &UIPopupStageInfo::OnClickTopRank);
    CustomButton* friends = kit::Button("btnFriendRank", ranks, {110.0f, 60.0f}, {200.0f, 50.0f},
                                        "lbFriendRankBtn");
    popup->lbFriendRankBtn = kit::Caption(friends, "lbFriendRankBtn");
    popup->objFriendRankBtnActive = kit::Sprite("objFriendRankBtnActive", friends->Owner(),
                                                {0.0f, -28.0f}, {180.0f, 6.0f}, kRose)->Owner();
    kit::Bind(friends, popup, &UIPopupStageInfo::OnClickFriendRank);
    // The cell size and the template path both come from StageInfoRankSlot, so the two grids
    // follow any change made to the slot itself.
    const Vec2 rankCell{StageInfoRankSlot::kWidth, StageInfoRankSlot::kHeight};
    // The top list and the friends list lie at the same place, each under its own parent, so a tab
    // is switched by showing one parent and hiding the other.
    popup->objTopRankComponent = kit::Object("objTopRankComponent", ranks);
    popup->topRankingReuseGrid = kit::ReuseGrid(popup->objTopRankComponent.Get(), {0.0f, -70.0f},
                                                {StageInfoRankSlot::kWidth, 170.0f}, rankCell,
                                                StageInfoRankSlot::kTemplate, "topRankingReuseGrid");
    popup->objFriendRankComponent = kit::Object("objFriendRankComponent", ranks);
    popup->friendRankingReuseGrid = kit::ReuseGrid(popup->objFriendRankComponent.Get(), {0.0f, -70.0f},
                                                   {StageInfoRankSlot::kWidth, 170.0f}, rankCell,
                                                   StageInfoRankSlot::kTemplate, "friendRankingReuseGrid");
    // The player's own place belongs to the ranking: a stage without one shows neither.
    if (GameObject* mine = engine::Templates::Instantiate(StageInfoRankSlot::kTemplate, ranks)) {
        // Runs when the slot template could be instantiated. Otherwise myInfoRankSlot stays unset
        // while the rest of the popup is still built, so code that uses the field has to check it.
        // Being a child of the ranking block, the slot disappears together with it.
        mine->SetName("myInfoRankSlot");
        mine->GetTransform().localPosition = {-StageInfoRankSlot::kWidth * 0.5f, -160.0f};
        popup->myInfoRankSlot = mine->GetComponent<StageInfoRankSlot>();
    }
    popup->objClubStage = kit::Object("objClubStage", window, {0.0f, -140.0f});
    popup->lbClubStageProgress = InkLabel("lbClubStageProgress", popup->objClubStage.Get(), {}, {200.0f, 30.0f});
    popup->lbClubStageProgressCnt =
        InkLabel("lbClubStageProgressCnt", popup->objClubStage.Get(), {0.0f, -40.0f}, {200.0f, 30.0f});
    kit::Sprite("clubProgressBg", popup->objClubStage.Get(), {0.0f, 40.0f},
                {UIPopupStageInfo::kClubProgressWidth, 14.0f}, kGrey);
    popup->clubProgressSlider = kit::Sprite("clubProgressSlider", popup->objClubStage.Get(),
                                            {-UIPopupStageInfo::kClubProgressWidth * 0.5f, 40.0f},
                                            {UIPopupStageInfo::kClubProgressWidth, 14.0f}, kRose);
    // The pivot is the middle of the left edge, and the bar is placed at the left end of its
    // background. Changing the width therefore makes it grow to the right from a fixed start; with
    // a centred pivot it would grow both ways.
    popup->clubProgressSlider->SetPivot({0.0f, 0.5f});
    // One step above the grey background, which has the same size and would otherwise compete with
    // the bar for the same place.
    popup->clubProgressSlider->SetDepth(1);
    CustomButton* clearReward = kit::Button("btnClubClearReward", popup->objClubStage.Get(), {0.0f, -80.0f},
                                            {220.0f, 44.0f}, "lbClubClearReward");
    popup->lbClubClearReward = kit::Caption(clearReward, "lbClubClearReward");
    kit::Bind(clearReward, popup, &UIPopupStageInfo::OnClickClearRewardInfo);
}

GameObject* BuildStageInfo(GameObject* parent) {
    const Vec2 size{660.0f, 1040.0f};
    GameObject* root = kit::BeginRoot("UIPopupStageInfo", parent);
    auto* popup = root->AddComponent<UIPopupStageInfo>();
    // The title and the close button are given the same size as the window, since they are placed
    // from its edges. The window's height also sets the foot row below: -520 + 70 = -450.
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    AddStageInfoBody(window, popup);
    // The foot: hint, auto play, start.
    const float foot = -size.y * 0.5f + 70.0f;
    CustomButton* hint = kit::Button("hintButton", window, {-230.0f, foot}, {150.0f, 70.0f});
    kit::Sign(hint, "icon_hint");
    popup->hintButton = hint->Owner();
    kit::Bind(hint, popup, &UIPopupStageInfo::OnClickHintButton);
    CustomButton* autoPlay = kit::Button("autoBtn", window, {-40.0f, foot}, {180.0f, 70.0f}, "lbAutoPlay");
    popup->autoBtn = autoPlay->Owner();
    popup->lbAutoPlay = kit::Caption(autoPlay, "lbAutoPlay");
    popup->lbMaxAutoPlayCnt = InkLabel("lbMaxAutoPlayCnt", autoPlay->Owner(), {0.0f, -46.0f}, {100.0f, 26.0f}, 20);
    engine::Ref<UIPopupStageInfo> weak(popup);
    // Bound by hand and not with kit::Bind because the handler takes an argument, which is fixed
    // to 0 here. The button index supplied by the event is ignored.
    autoPlay->AddEvent([weak](int) { if (weak) weak->OnClickAutoButton(0); }, autoPlay->GetButtonIdx());
    // Stands at the same place as the auto play button, so the lock text can take over that spot
    // when auto play is not available.
    popup->lockObject = kit::Object("lockObject", window, {-40.0f, foot});
    popup->lbAutoPlayLockDesc =
        InkLabel("lbAutoPlayLockDesc", popup->lockObject.Get(), {}, {200.0f, 60.0f}, 18);
    CustomButton* start = kit::Button("btnStart", window, {200.0f, foot}, {200.0f, 80.0f}, "lbStagePlay");
    start->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    popup->lbStagePlay = kit::Caption(start, "lbStagePlay");
    kit::Bind(start, popup, &UIPopupStageInfo::StartStage);
    // One button for all states of a dispatch. The popup swaps the coloured face on top of it,
    // while the click goes to the same handler whichever face is shown.
    CustomButton* dispatch = kit::Button("objDispatchBtn", window, {250.0f, 300.0f}, {110.0f, 60.0f});
    popup->objDispatchBtn = dispatch->Owner();
    kit::Bind(dispatch, popup, &UIPopupStageInfo::OnClickedDispatch);
    // The button's three faces: send, on the way, back.
    const auto face = [&](const char* name, Color colour) {
        engine::Sprite* sprite = kit::Sprite(name, dispatch->Owner(), {}, {106.0f, 56.0f}, colour);
        sprite->SetDepth(1);
        return sprite->Owner();
    };
    // The faces are equal in size and lie over one another at depth 1, so one has to be shown at a
    // time. The shared caption is set to depth 2 below so that it stays readable on each of them.
    popup->objDispatchDo = face("objDispatchDo", Color{0.55f, 0.75f, 0.95f, 1.0f});
    popup->objDispatchNow = face("objDispatchNow", Color{0.98f, 0.8f, 0.3f, 1.0f});
    popup->objDispatchDone = face("objDispatchDone", Color{0.5f, 0.8f, 0.5f, 1.0f});
    popup->lbDispatchBtn = InkLabel("lbDispatchBtn", dispatch->Owner(), {}, {104.0f, 50.0f}, 18);
    popup->lbDispatchBtn->SetDepth(2);
    return kit::Finish(root);
}

GameObject* BuildCountCharge(GameObject* parent) {
    const Vec2 size{600.0f, 700.0f};
    GameObject* root = kit::BeginRoot("UIPopupStageCountCharge", parent);
    auto* popup = root->AddComponent<UIPopupStageCountCharge>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->title = kit::PopupTitle(window, size);
    popup->desc_1 = InkLabel("desc_1", window, {0.0f, 200.0f}, {520.0f, 40.0f}, 22);
    popup->desc_2 = InkLabel("desc_2", window, {0.0f, 130.0f}, {520.0f, 80.0f}, 20);
    popup->rechargeCount = InkLabel("rechargeCount", window, {0.0f, 60.0f}, {200.0f, 36.0f});
    popup->objItemChargeConfirm = kit::Object("objItemChargeConfirm", window, {0.0f, 0.0f});
    popup->haveItemCount = InkLabel("haveItemCount", popup->objItemChargeConfirm.Get(), {}, {300.0f, 30.0f}, 20);
    popup->consumeCount =
        InkLabel("consumeCount", popup->objItemChargeConfirm.Get(), {0.0f, -30.0f}, {100.0f, 30.0f}, 20);
    GameObject* row = kit::Object("chargeBtnGrid", window, {0.0f, -220.0f}, {560.0f, 100.0f});
    auto* grid = row->AddComponent<engine::Grid>();
    // Three cells of 180 take 540 of the 560 wide row. The buttons are created at the origin and
    // the grid spreads them, so that the row can close up when one is hidden and the grid is laid
    // out again.
    grid->SetCellSize(180.0f, 100.0f);
    popup->chargeBtnGrid = grid;
    struct Charge {
        const char* name;
        int refill;
    };
    engine::Ref<UIPopupStageCountCharge> weak(popup);
    for (const Charge& charge : {Charge{"sapphireChargeBtnObj", UIPopupStageCountCharge::kRefillFree},
                                 Charge{"inappChargeBtnObj", UIPopupStageCountCharge::kRefillInapp},
                                 Charge{"itemChargeBtnObj", UIPopupStageCountCharge::kRefillItem}}) {
        CustomButton* button = kit::Button(charge.name, row, {}, {170.0f, 90.0f}, "lbCaption");
        // Copied out of the table entry so that the click handler holds a plain number; the entry
        // itself lives no longer than the loop.
        const int refill = charge.refill;
        button->AddEvent([weak, refill](int) { if (weak) weak->OnClickChargeButton(refill); },
                         button->GetButtonIdx());
        engine::Label* caption = kit::Caption(button, "lbCaption");
        // The three ways to refill keep different parts: the free one its caption and cost, the
        // in-app one its button and cost, the item one its button, caption and picture. The last
        // branch takes whatever is left, so a fourth entry in the table would need a branch of its
        // own or it would overwrite the item fields.
        if (refill == UIPopupStageCountCharge::kRefillFree) {
            popup->rechargeSapphire = caption;
            popup->costCount = InkLabel("costCount", button->Owner(), {0.0f, -60.0f}, {160.0f, 30.0f}, 20);
        } else if (refill == UIPopupStageCountCharge::kRefillInapp) {
            popup->inappChargeBtnObj = button->Owner();
            popup->costInappCount =
                InkLabel("costInappCount", button->Owner(), {0.0f, -60.0f}, {160.0f, 30.0f}, 20);
        } else {
            popup->itemChargeBtnObj = button->Owner();
            popup->rechargeItem = caption;
            popup->rechargeItemImage = kit::Texture("rechargeItemImage", button->Owner(),
                                                    {0.0f, 30.0f}, {40.0f, 40.0f});
        }
    }
    return kit::Finish(root);
}

// A bare popup with a window, a title and a close button. No field of the component is filled
// here.
GameObject* BuildDifficultyNotice(GameObject* parent) {
    const Vec2 size{560.0f, 400.0f};
    GameObject* root = kit::BeginRoot("UIPopupStageDifficultyNotice", parent);
    root->AddComponent<UIPopupStageDifficultyNotice>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    kit::PopupTitle(window, size);
    return kit::Finish(root);
}

// ---- chapter popups ----

GameObject* BuildChapterList(GameObject* parent) {
    const Vec2 size{640.0f, 900.0f};
    GameObject* root = kit::BeginRoot("UIPopupChapterList", parent);
    auto* popup = root->AddComponent<UIPopupChapterList>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    CustomButton* girl = kit::Button("btnGirl", window, {-120.0f, 330.0f}, {220.0f, 60.0f}, "lbGirl");
    popup->lbGirl = kit::Caption(girl, "lbGirl");
    // A grey sheet exactly as large as the button. While it is shown the tab looks inactive, and
    // hiding it uncovers the button's normal face; the goddess tab works the same way.
    popup->objGirlInActive = kit::Sprite("objGirlInActive", girl->Owner(), {}, {220.0f, 60.0f}, kGrey)->Owner();
    kit::Bind(girl, popup, &UIPopupChapterList::OnClickGirl);
    CustomButton* goddess = kit::Button("btnGoddess", window, {120.0f, 330.0f}, {220.0f, 60.0f}, "lbGoddess");
    popup->lbGoddess = kit::Caption(goddess, "lbGoddess");
    popup->objGoddessInActive =
        kit::Sprite("objGoddessInActive", goddess->Owner(), {}, {220.0f, 60.0f}, kGrey)->Owner();
    popup->objGoddessILock =
        kit::Sprite("objGoddessILock", goddess->Owner(), {90.0f, 0.0f}, {30.0f, 30.0f}, kInk)->Owner();
    kit::Bind(goddess, popup, &UIPopupChapterList::OnClickGoddess);
    popup->reuseGrid = kit::ReuseGrid(window, {0.0f, -40.0f}, {ChapterListFilmSlot::kWidth, 600.0f},
                                      {ChapterListFilmSlot::kWidth, ChapterListFilmSlot::kHeight},
                                      ChapterListFilmSlot::kTemplate, "reuseGrid");
    return kit::Finish(root);
}

GameObject* BuildChapterUnlock(GameObject* parent) {
    const Vec2 size{620.0f, 820.0f};
    GameObject* root = kit::BeginRoot("UIPopupChapterUnlock", parent);
    auto* popup = root->AddComponent<UIPopupChapterUnlock>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbChapter = InkLabel("lbChapter", window, {0.0f, 280.0f}, {500.0f, 40.0f});
    popup->lbCountryDifficulty = InkLabel("lbCountryDifficulty", window, {0.0f, 230.0f}, {500.0f, 36.0f});
    popup->reuseGrid = kit::ReuseGrid(window, {0.0f, -30.0f}, {ChapterUnlockConditionSlot::kWidth, 420.0f},
                                      {ChapterUnlockConditionSlot::kWidth, ChapterUnlockConditionSlot::kHeight},
                                      ChapterUnlockConditionSlot::kTemplate, "reuseGrid");
    CustomButton* unlock = kit::Button("objUnlockActive", window, {0.0f, -330.0f}, {240.0f, 70.0f}, "lbUnlock");
    popup->objUnlockActive = unlock->Owner();
    // The caption of the enabled button goes into the list first and that of the disabled one
    // second, so a text set on every entry reaches both buttons.
    popup->lbUnlockBtn.emplace_back(kit::Caption(unlock, "lbUnlock"));
    kit::Bind(unlock, popup, &UIPopupChapterUnlock::OnClickUnlock);
    // The disabled look is a second button at the same place with its own handler, so a tap on it
    // can still be answered. One of the two has to be hidden, or they cover each other.
    CustomButton* disabled =
        kit::Button("objUnlockInActive", window, {0.0f, -330.0f}, {240.0f, 70.0f}, "lbUnlockOff");
    disabled->Owner()->GetComponent<engine::Sprite>()->SetColor(kGrey);
    popup->objUnlockInActive = disabled->Owner();
    popup->lbUnlockBtn.emplace_back(kit::Caption(disabled, "lbUnlockOff"));
    kit::Bind(disabled, popup, &UIPopupChapterUnlock::OnClickDisableButton);
    popup->objUnlockFx = kit::Sprite("objUnlockFx", window, {}, {400.0f, 400.0f}, kGold)->Owner();
    // One clip whose last event ends the unlock.
    auto* animator = popup->objUnlockFx->AddComponent<engine::Animator>();
    animator->AddState({"ChapterUnlockFx", 1.0f, false, {{1.0f, "OnFinishedAnimationClip"}}});
    // The listener sits on the same object as the animator whose clip sends the finish event at
    // 1.0, the end of the clip.
    popup->unlockListener = popup->objUnlockFx->AddComponent<AnimatorEventListener>();
    // Hidden until an unlock is played. It covers 400 by 400 in the middle of the window and would
    // lie over the conditions otherwise.
    popup->objUnlockFx->SetActive(false);
    return kit::Finish(root);
}

// Builds one row of the chapter reward popup and returns its component. The rows are 120 high on a
// pitch of 130: index 0 is at 60, 1 at -70 and 2 at -200.
ChapterRewardSlot* BuildRewardTier(GameObject* window, int index) {
    GameObject* row = kit::Object("chapterRewardSlot" + std::to_string(index), window,
                                  {0.0f, 60.0f - 130.0f * static_cast<float>(index)}, {540.0f, 120.0f});
    kit::Sprite("bg", row, {}, {540.0f, 120.0f}, Color{0.97f, 0.95f, 0.97f, 1.0f});
    auto* tier = row->AddComponent<ChapterRewardSlot>();
    // The crowns needed for this row: 5, 10 and 15 for indices 0, 1 and 2.
    tier->totalCrown = 5 * (index + 1);
    // The loop runs over the list's existing size and fills it by index, so the number of items in
    // a row is set by ChapterRewardSlot and not here. Entries start at x = -200 and are 110 apart.
    for (size_t i = 0; i < tier->itemSlotList.size(); ++i) {
        GameObject* entry = kit::Object("itemSlot" + std::to_string(i), row,
                                        {-200.0f + 110.0f * static_cast<float>(i), 0.0f}, {100.0f, 100.0f});
        auto* item = entry->AddComponent<ChapterRewardItemSlot>();
        item->itemImage = kit::Texture("itemImage", entry, {0.0f, 10.0f}, {70.0f, 70.0f});
        item->itemImage->SetDepth(1);
        item->itemCountLabel = InkLabel("itemCountLabel", entry, {0.0f, -38.0f}, {96.0f, 24.0f}, 18);
        tier->itemSlotList[i] = item;
    }
    // The claim button, the crown count and the completed mark all stand at x = 170. They are
    // three states of the same row, and the component has to show the one that applies.
    CustomButton* claim = kit::Button("rewardButton", row, {170.0f, 0.0f}, {160.0f, 60.0f}, "rewardButtonLabel");
    tier->rewardButton = claim->Owner();
    tier->rewardButtonLabel = kit::Caption(claim, "rewardButtonLabel");
    kit::Bind(claim, tier, &ChapterRewardSlot::OnClickRewardButton);
    tier->crownObj = kit::Object("crownObj", row, {170.0f, 0.0f});
    kit::Sprite("crown", tier->crownObj.Get(), {-30.0f, 0.0f}, {36.0f, 30.0f}, kGold);
    tier->crownCountLabel = InkLabel("crownCountLabel", tier->crownObj.Get(), {20.0f, 0.0f}, {60.0f, 30.0f});
    tier->completeObj = kit::Object("completeObj", row, {170.0f, 0.0f});
    tier->completeLabel = InkLabel("completeLabel", tier->completeObj.Get(), {0.0f, 14.0f}, {160.0f, 28.0f}, 20);
    tier->completeCrownCountLabel =
        InkLabel("completeCrownCountLabel", tier->completeObj.Get(), {0.0f, -16.0f}, {160.0f, 26.0f}, 18);
    return tier;
}

GameObject* BuildChapterReward(GameObject* parent) {
    const Vec2 size{600.0f, 700.0f};
    GameObject* root = kit::BeginRoot("UIPopupChapterReward", parent);
    auto* popup = root->AddComponent<UIPopupChapterReward>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    popup->descriptionLabel = InkLabel("descriptionLabel", window, {0.0f, 220.0f}, {520.0f, 40.0f}, 22);
    popup->currentCrownCountLabel =
        InkLabel("currentCrownCountLabel", window, {-40.0f, 160.0f}, {100.0f, 40.0f}, 30);
    popup->totalCrownCountLabel =
        InkLabel("totalCrownCountLabel", window, {60.0f, 160.0f}, {100.0f, 40.0f}, 30);
    // Three crown tiers, a third of the chapter's usual crowns apart.
    for (int i = 0; i < 3; ++i) {
        // Appended from the lowest tier to the highest, so the list position equals the row index.
        popup->chapterRewardSlotList.emplace_back(BuildRewardTier(window, i));
    }
    return kit::Finish(root);
}

// ---- hint, mission accept and review ----

void AddHintStoryPanel(GameObject* window, UIPopupHint* popup) {
    GameObject* story = kit::Object("storyObj", window, {}, {600.0f, 760.0f});
    popup->storyObj = story;
    // The panel fades in from transparent to opaque in a fifth of a second. The wear panel has a
    // tween with the same values, so both tabs open alike.
    popup->storyTweenAlpha = story->AddComponent<engine::TweenAlpha>();
    popup->storyTweenAlpha->from = 0.0f;
    popup->storyTweenAlpha->to = 1.0f;
    popup->storyTweenAlpha->SetDuration(0.2f);
    popup->dialogLabel = InkLabel("dialogLabel", story, {0.0f, 330.0f}, {560.0f, 36.0f}, 24);
    popup->textList = InkLabel("textList", story, {0.0f, -20.0f}, {560.0f, 640.0f}, 20);
    popup->textList->SetMaxLineCount(0);
}

void AddHintWearPanel(GameObject* window, UIPopupHint* popup) {
    // The same place and size as the story panel, since the two are the contents of two tabs and
    // one replaces the other.
    GameObject* wear = kit::Object("wearObj", window, {}, {600.0f, 760.0f});
    popup->wearObj = wear;
    popup->wearTweenAlpha = wear->AddComponent<engine::TweenAlpha>();
    popup->wearTweenAlpha->from = 0.0f;
    popup->wearTweenAlpha->to = 1.0f;
    popup->wearTweenAlpha->SetDuration(0.2f);
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* badge = kit::Sprite("attribute_" + std::to_string(i + 1), wear,
                                            {-210.0f + 130.0f * i, 340.0f}, {120.0f, 36.0f});
        // The badge and its label are handed to a CommonAttribute component on the badge itself.
        // The first pass fills attribute_1 at x = -210 and the second attribute_2 at x = -80.
        auto* attribute = badge->Owner()->AddComponent<CommonAttribute>();
        attribute->attrSprite = badge;
        attribute->attrLabel = InkLabel("label", badge->Owner(), {}, {116.0f, 32.0f}, 16);
        (i == 0 ? popup->attribute_1 : popup->attribute_2) = attribute;
    }
    popup->styleLabel = InkLabel("styleLabel", wear, {120.0f, 340.0f}, {280.0f, 30.0f}, 18);
    popup->recommendTagLabel = InkLabel("recommendTagLabel", wear, {-200.0f, 290.0f}, {200.0f, 30.0f}, 20);
    // The number of rows comes from the popup's constant. They are 32 high on a pitch of 36,
    // starting at 290, so raising the constant pushes rows down towards the match text at 210.
    for (int i = 0; i < UIPopupHint::kTagSlotCount; ++i) {
        GameObject* row = kit::Object("tagSlot" + std::to_string(i), wear,
                                      {60.0f, 290.0f - 36.0f * i}, {420.0f, 32.0f});
        auto* slot = row->AddComponent<UITagListSlot>();
        // The whole row is the tap area, drawn under its contents.
        CustomButton* tap = kit::Button("btnSlot", row, {}, {420.0f, 32.0f});
        tap->Owner()->GetComponent<engine::Sprite>()->SetAlpha(0.0f);
        kit::Bind(tap, slot, &UITagListSlot::OnClickSlot);
        slot->categoryObj = kit::Object("categoryObj", row, {-190.0f, 0.0f});
        slot->categorySprite = kit::Icon("categorySprite", slot->categoryObj.Get(), {}, {28.0f, 28.0f});
        // The mark for all tags stands exactly where the category icon is, so a row shows one or
        // the other.
        slot->allObj = kit::Sprite("allObj", row, {-190.0f, 0.0f}, {28.0f, 28.0f}, kGold)->Owner();
        slot->tagDescLabel = InkLabel("tagDescLabel", row, {20.0f, 0.0f}, {370.0f, 30.0f}, 18);
        popup->tagSlotArr.emplace_back(slot);
    }
    popup->tagMatchDescLabel = InkLabel("tagMatchDescLabel", wear, {0.0f, 210.0f}, {560.0f, 30.0f}, 16);
    GameObject* model = kit::Object("character", wear, {-170.0f, -60.0f}, {240.0f, 460.0f});
    // The character model is drawn at 45 percent so that it fits beside the list of wears.
    model->GetTransform().localScale = {0.45f, 0.45f};
    popup->character = model->AddComponent<UIMultiRoleCharacter>();
    popup->reuseGrid = kit::ReuseGrid(wear, {130.0f, -60.0f}, {164.0f, 420.0f}, {150.0f, 150.0f},
                                      "UI/Components/DressRoomWearSlot", "reuseGrid");
    popup->wearSetNameObj = kit::Object("wearSetNameObj", wear, {-170.0f, 190.0f});
    popup->wearSetNameLabel =
        InkLabel("wearSetNameLabel", popup->wearSetNameObj.Get(), {}, {240.0f, 30.0f}, 18);
    CustomButton* detail = kit::Button("setDetailButton", wear, {-170.0f, -310.0f}, {200.0f, 44.0f}, "lbDetail");
    kit::Caption(detail, "lbDetail")->SetText("+ / -");
    popup->wearHintDetailActiveObj =
        kit::Sprite("wearHintDetailActiveObj", detail->Owner(), {90.0f, 0.0f}, {16.0f, 16.0f}, kRose)->Owner();
    popup->wearHintDetailInActiveObj =
        kit::Sprite("wearHintDetailInActiveObj", detail->Owner(), {90.0f, 0.0f}, {16.0f, 16.0f}, kGrey)->Owner();
    kit::Bind(detail, popup, &UIPopupHint::OnClickSetDetail);
    auto* animator = wear->AddComponent<engine::Animator>();
    // Both clips send the same event at their end, so the listener is told that a clip has
    // finished but not which one. The popup has to know for itself whether the detail was being
    // shown or hidden.
    animator->AddState({UIPopupHint::kDetailShown, 0.25f, false, {{0.25f, "OnFinishedAnimationClip"}}});
    animator->AddState({UIPopupHint::kDetailHidden, 0.25f, false, {{0.25f, "OnFinishedAnimationClip"}}});
    popup->wearDetailAnim = animator;
    popup->eventListener = wear->AddComponent<AnimatorEventListener>();
    popup->descriptionLabel = InkLabel("descriptionLabel", wear, {0.0f, -360.0f}, {560.0f, 30.0f}, 16);
}

GameObject* BuildHint(GameObject* parent) {
    const Vec2 size{660.0f, 1040.0f};
    GameObject* root = kit::BeginRoot("UIPopupHint", parent);
    auto* popup = root->AddComponent<UIPopupHint>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    // The two tab buttons, each with the face it shows while the other tab is open.
    const auto tab = [&](const char* name, float x, int index, engine::Ref<engine::Label>& caption,
                         engine::Ref<GameObject>& inactive) {
        // The lambda writes the caption and the inactive sheet through references into the popup's
        // fields, so each call sets up one tab completely. The index given here is what the click
        // passes to SetHint: 0 for the story and 1 for the wears.
        CustomButton* button = kit::Button(name, window, {x, 410.0f}, {260.0f, 64.0f}, "lbTab");
        caption = kit::Caption(button, "lbTab");
        inactive = kit::Sprite("inactive", button->Owner(), {}, {260.0f, 64.0f}, kGrey)->Owner();
        engine::Ref<UIPopupHint> weak(popup);
        button->AddEvent([weak, index](int) { if (weak) weak->SetHint(index); },
                         button->GetButtonIdx());
    };
    tab("storyHintButton", -135.0f, 0, popup->storyHintButtonLabel, popup->storyHintButtonInactive);
    tab("wearHintButton", 135.0f, 1, popup->wearHintButtonLabel, popup->wearHintButtonInactive);
    // Lies over the right end of the wear tab, which covers x from 5 to 265, but belongs to the
    // window. It is therefore not affected when the tab button changes.
    popup->wearHintLock =
        kit::Sprite("wearHintLock", window, {240.0f, 410.0f}, {30.0f, 30.0f}, kInk)->Owner();

    // Both panels are built visible at the same place. SetHint, with the index of a tab, is the
    // entry point by which the clicks choose between them.
    AddHintStoryPanel(window, popup);
    AddHintWearPanel(window, popup);
    popup->warningLabel = InkLabel("warningLabel", window, {0.0f, -440.0f}, {560.0f, 30.0f}, 16);
    popup->promiseLabel = InkLabel("promiseLabel", window, {0.0f, 370.0f}, {560.0f, 24.0f}, 16);
    CustomButton* narrow = kit::Button("wearHintAutoObj", window, {200.0f, -485.0f}, {220.0f, 56.0f},
                                       "autoSearchLabel");
    popup->autoSearchLabel = kit::Caption(narrow, "autoSearchLabel");
    popup->wearHintAutoObj = narrow->Owner();
    kit::Bind(narrow, popup, &UIPopupHint::OnClickAutoDressBtn);
    return kit::Finish(root);
}

GameObject* BuildMissionAccept(GameObject* parent) {
    const Vec2 size{560.0f, 420.0f};
    GameObject* root = kit::BeginRoot("UIPopupMissionAccept", parent);
    auto* popup = root->AddComponent<UIPopupMissionAccept>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    popup->descriptionLabel = InkLabel("descriptionLabel", window, {0.0f, 30.0f}, {480.0f, 120.0f}, 22);
    CustomButton* confirm =
        kit::Button("btnConfirm", window, {0.0f, -140.0f}, {220.0f, 70.0f}, "confirmButtonLabel");
    confirm->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    popup->confirmButtonLabel = kit::Caption(confirm, "confirmButtonLabel");
    kit::Bind(confirm, popup, &UIPopupMissionAccept::OnClickConfirmButton);
    return kit::Finish(root);
}

GameObject* BuildReview(GameObject* parent) {
    const Vec2 size{580.0f, 520.0f};
    GameObject* root = kit::BeginRoot("UIPopupReview", parent);
    auto* popup = root->AddComponent<UIPopupReview>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->DiscText = InkLabel("DiscText", window, {0.0f, 140.0f}, {500.0f, 60.0f}, 26);
    popup->Disc2Text = InkLabel("Disc2Text", window, {0.0f, 40.0f}, {500.0f, 100.0f}, 20);
    // The pairs give the object name and caption name of each button. The row comes back with both
    // buttons and both captions, so they need no lookup by name.
    const kit::ButtonRow row = kit::TwoButtonRow(window, {"btnClose", "CloseLabel"},
                                                 {"btnConfirm", "BtnLabel"}, {-170.0f, 240.0f});
    popup->CloseLabel = row.leftCaption;
    popup->BtnLabel = row.rightCaption;
    row.right->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    // The handlers are members of the base class UIPopup. The cast gives kit::Bind a receiver of
    // the same class as the member pointer; without it the two arguments would name different
    // classes.
    kit::Bind(row.left, static_cast<UIPopup*>(popup), &UIPopup::OnClose);
    kit::Bind(row.right, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
}

// ---- country select ----

GameObject* BuildCountrySelect(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UICountrySelect", parent);
    auto* page = root->AddComponent<UICountrySelect>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.97f, 0.94f, 0.96f, 1.0f});
    page->titleLabel = InkLabel("titleLabel", root, {0.0f, 480.0f}, {600.0f, 60.0f}, 36);
    int index = 0;
    // Each entry becomes a button whose name joins the word and the number, for example
    // "Korea_20000". The number is not written to the slot's countryId here, so the object name is
    // the one place where this builder records it. The buttons stand at heights 300, 130, -40 and
    // -210.
    for (const auto& [word, id] : {std::pair{"Korea", 20000}, std::pair{"Thailand", 30000},
                                   std::pair{"Ukraine", 40000}, std::pair{"China", 50000}}) {
        CustomButton* button = kit::Button(std::string(word) + "_" + std::to_string(id), root,
                                           {0.0f, 300.0f - 170.0f * index}, {520.0f, 140.0f});
        auto* slot = button->Owner()->AddComponent<UIChapterCountrySlot>();
        slot->nationNameLabel = InkLabel("nationNameLabel", button->Owner(), {}, {400.0f, 50.0f}, 30);
        // The active, inactive and lock marks share one place at the left end of the button.
        // SetSlotState is given the state that decides between them.
        slot->active = kit::Sprite("active", button->Owner(), {-220.0f, 0.0f}, {40.0f, 40.0f}, kRose)->Owner();
        slot->inactive = kit::Sprite("inactive", button->Owner(), {-220.0f, 0.0f}, {40.0f, 40.0f}, kGrey)->Owner();
        slot->lockObject = kit::Sprite("lockObject", button->Owner(), {-220.0f, 0.0f}, {40.0f, 40.0f}, kInk)->Owner();
        kit::Bind(button, slot, &UIChapterCountrySlot::OnClickSlot);
        page->countrySlotList.emplace_back(slot);
        ++index;
    }
    return kit::Finish(root);
}

GameObject* BuildCountrySelectPopup(GameObject* parent) {
    const Vec2 size{620.0f, 900.0f};
    GameObject* root = kit::BeginRoot("UIPopupCountrySelect", parent);
    auto* popup = root->AddComponent<UIPopupCountrySelect>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleText = kit::PopupTitle(window, size);
    GameObject* backgrounds = kit::Object("backgrounds", window, {0.0f, 180.0f});
    const Color skies[] = {{0.98f, 0.85f, 0.88f, 1.0f}, {0.85f, 0.92f, 0.98f, 1.0f}};
    for (const char* country : {"Korea", "Thailand", "Ukraine", "China"}) {
        // Backgrounds are added country by country, with both difficulties side by side. The entry
        // for a country at position c and difficulty d has index 2 * c + d - 1: Ukraine, at
        // position 2, has its second difficulty at 5 under the name "Ukraine_Chapter_1_2". All
        // eight lie at the same place, so one has to be picked.
        for (int difficulty = 1; difficulty <= 2; ++difficulty) {
            const std::string name = std::string(country) + "_Chapter_1_" + std::to_string(difficulty);
            popup->chapterBackgroundList.emplace_back(
                kit::Sprite(name, backgrounds, {}, {560.0f, 320.0f}, skies[difficulty - 1])->Owner());
        }
    }
    // Two character holders at x = -120 and 120, stored from left to right.
    for (int i = 0; i < 2; ++i) {
        GameObject* holder = kit::Object("character" + std::to_string(i + 1), window,
                                         {-120.0f + 240.0f * i, 120.0f}, {200.0f, 400.0f});
        popup->characterList.emplace_back(holder->AddComponent<UIMultiRoleCharacter>());
    }
    popup->stageCountLabel = InkLabel("stageCountLabel", window, {-60.0f, -200.0f}, {240.0f, 36.0f});
    popup->stageCountValueLabel = InkLabel("stageCountValueLabel", window, {100.0f, -200.0f}, {80.0f, 36.0f});
    // The height is counted from the window's lower edge: -450 + 70 = -380. The button keeps its
    // distance from the edge if the window's size is changed.
    CustomButton* start = kit::Button("btnStart", window, {0.0f, -size.y * 0.5f + 70.0f},
                                      {240.0f, 70.0f}, "startChapterLabel");
    popup->startChapterLabel = kit::Caption(start, "startChapterLabel");
    kit::Bind(start, popup, &UIPopupCountrySelect::StartChapter);
    return kit::Finish(root);
}

}  // namespace

namespace StoryTemplates {

// Builds the table of templates afresh on each call. No builder runs here; a row just names a path
// or id and the function to call for it. Slots that bring their own BuildTemplate are listed next
// to the ones built above.
std::vector<UITemplateRow> Rows() {
    std::vector<UITemplateRow> rows;
    rows.push_back(UITemplateRow{"UI/Components/UIStageSpot", BuildStageSpot});
    rows.push_back(UITemplateRow{UIStageRewardItemSlot::kTemplate, UIStageRewardItemSlot::BuildTemplate});
    rows.push_back(UITemplateRow{ChapterListFilmSlot::kTemplate, ChapterListFilmSlot::BuildTemplate});
    rows.push_back(UITemplateRow{StageInfoRankSlot::kTemplate, StageInfoRankSlot::BuildTemplate});
    rows.push_back(UITemplateRow{kRewardCellTemplate, BuildStageRewardCell});
    rows.push_back(UITemplateRow{ChapterUnlockConditionSlot::kTemplate, ChapterUnlockConditionSlot::BuildTemplate});
    rows.push_back(UITemplateRow{"UI/UIPrefabs/StageMove", BuildStageMove});
    const std::vector<MapShape> maps = {
        {"JourneyMap_Korea_1", Color{0.8f, 0.92f, 0.78f, 1.0f}, Color{0.95f, 0.6f, 0.7f, 1.0f},
         Zigzag(6), {{-280.0f, -140.0f}, {-280.0f, 60.0f}}},
        {"JourneyMap_Korea_2", Color{0.78f, 0.86f, 0.95f, 1.0f}, Color{0.5f, 0.6f, 0.9f, 1.0f},
         Zigzag(6), {}},
        {"JourneyMap_Labyrinth_1", Color{0.7f, 0.86f, 0.7f, 1.0f}, Color{0.85f, 0.75f, 0.45f, 1.0f},
         Zigzag(3), {}},
        {"JourneyMap_China_1", Color{0.96f, 0.88f, 0.76f, 1.0f}, Color{0.85f, 0.3f, 0.3f, 1.0f},
         Zigzag(4), {}},
    };
    for (const MapShape& shape : maps) {
        // The shape is captured by value because maps is a local that ends with this function,
        // while the lambda lives on in the returned table. A reference would be left dangling.
        rows.push_back(UITemplateRow{"JourneyMap/" + shape.name,
                                    [shape](GameObject* parent) { return BuildMap(parent, shape); }});
    }
    rows.push_back(UITemplateRow{"JourneyMap/JourneyMap_Korea_Common", [](GameObject* parent) {
        return BuildCommonBackground(parent, "JourneyMap_Korea_Common", Color{0.99f, 0.9f, 0.93f, 1.0f});
    }});
    rows.push_back(UITemplateRow{"JourneyMap/JourneyMap_China_Common", [](GameObject* parent) {
        return BuildCommonBackground(parent, "JourneyMap_China_Common", Color{0.98f, 0.93f, 0.85f, 1.0f});
    }});
    for (const auto& [name, colour] :
         {std::pair{"Fx_StageActive", Color{1.0f, 0.9f, 0.4f, 0.8f}},
          std::pair{"Fx_Korea_Grass", Color{0.5f, 0.8f, 0.45f, 0.9f}},
          std::pair{"Fx_JourneyMap_China_waterStream", Color{0.45f, 0.7f, 0.95f, 0.9f}}}) {
        // Copied into ordinary variables because structured bindings cannot be captured by a
        // lambda in C++17, and so that the stored lambda owns its text and does not refer to the
        // loop's temporary list.
        const std::string effect = name;
        const Color tint = colour;
        rows.push_back(UITemplateRow{"Fx/" + effect, [effect, tint](GameObject* parent) {
            return BuildEffect(parent, effect, tint);
        }});
    }
    rows.push_back(UITemplateRow::Page(eUIPage::UIChapter, BuildChapterPage));
    // The chapter download screen.
    rows.push_back(
        UITemplateRow::Page(eUIPage::UIResourceDownload, UIResourceDownload::BuildTemplate));
    rows.push_back(UITemplateRow::Page(eUIPage::UIStory, BuildStory));
    rows.push_back(UITemplateRow::Page(eUIPage::UICountrySelect, BuildCountrySelect));
    rows.push_back(UITemplateRow::Popup(eUIPopup::UIPopupStageInfo, BuildStageInfo));
    rows.push_back(UITemplateRow::Popup(eUIPopup::UIPopupStageCountCharge, BuildCountCharge));
    rows.push_back(
        UITemplateRow::Popup(eUIPopup::UIPopupStageDifficultyNotice, BuildDifficultyNotice));
    rows.push_back(UITemplateRow::Popup(eUIPopup::UIPopupCountrySelect, BuildCountrySelectPopup));
    rows.push_back(UITemplateRow::Popup(eUIPopup::UIPopupChapterList, BuildChapterList));
    rows.push_back(UITemplateRow::Popup(eUIPopup::UIPopupChapterUnlock, BuildChapterUnlock));
    rows.push_back(UITemplateRow::Popup(eUIPopup::UIPopupChapterReward, BuildChapterReward));
    rows.push_back(UITemplateRow::Popup(eUIPopup::UIPopupHint, BuildHint));
    rows.push_back(UITemplateRow::Popup(eUIPopup::UIPopupMissionAccept, BuildMissionAccept));
    rows.push_back(UITemplateRow::Popup(eUIPopup::UIPopupReview, BuildReview));
    // The path and the name passed to the builder have to agree in their last part, since the
    // builder derives the figure's texture from the name.
    rows.push_back(UITemplateRow{"Character/standing/Standing_Jiwoo", [](GameObject* parent) {
        return BuildStanding(parent, "Standing_Jiwoo");
    }});
    rows.push_back(UITemplateRow{"Character/standing/Standing_Rival", [](GameObject* parent) {
        return BuildStanding(parent, "Standing_Rival");
    }});
    rows.push_back(UITemplateRow{"CutScene/cutscene_korea_1_1_1", [](GameObject* parent) {
        // The 2.0 is the scene's length in seconds and also the moment its end event is sent.
        return BuildCutScene(parent, "cutscene_korea_1_1_1", 2.0f);
    }});
    return rows;
}

// Passes the whole table on in one call. A new story template needs a row in Rows and no change
// here.
void Register() {
    const std::vector<UITemplateRow> rows = Rows();
    UITemplateList::Register(rows);
}

}  // namespace StoryTemplates
