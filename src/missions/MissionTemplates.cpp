/*
 * Builds the object trees of the mission, attendance, achievement, season pass and VIP screens in
 * code and lists the builders as template rows. A builder opens a root, adds the screen's
 * component to it, hangs labels, sprites, buttons and lists below it, and stores them in the
 * component's fields, which is how the component later finds what to fill and switch. Looks that
 * exclude each other are stacked in one place, and the component picks the one to show. Lists name
 * their cell by a template path, so a cell's builder, its row and the list that uses it have to
 * agree on path and size.
 */
#include "missions/MissionTemplates.h"

#include <string>

#include "ui/UIMultiRoleCharacter.h"
#include "engine/animator.h"
#include "engine/templates.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/slider.h"
#include "missions/UIAchievement.h"
#include "missions/UIPopupAttendance.h"
#include "missions/UIPopupAttendance2.h"
#include "missions/UIPopupAttendanceReturn.h"
#include "missions/UIPopupDailyMission.h"
#include "missions/UIPopupGuideMission.h"
#include "missions/UIPopupGuideStory.h"
#include "missions/UIPopupMissionNotice.h"
#include "missions/UIPopupSeasonPassPurchase.h"
#include "missions/UIPopupSequentialAttendance.h"
#include "missions/UIPopupWelcomeMission.h"
#include "missions/UISeasonPass.h"
#include "ui/CommonButtonCtrl.h"
#include "missions/vip/UIPopupVipLevelUp.h"
#include "missions/vip/UIPopupVipReward.h"
#include "missions/vip/UIVip.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/MannequinBox.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Colours as red, green, blue and alpha from 0 to 1. These shared ones are opaque; a builder that
// needs a see-through sheet or glow writes its own colour with a lower alpha on the spot.
constexpr Color kInk{0.25f, 0.22f, 0.3f, 1.0f};
constexpr Color kRose{0.93f, 0.45f, 0.6f, 1.0f};
constexpr Color kGold{0.98f, 0.8f, 0.3f, 1.0f};
constexpr Color kMint{0.55f, 0.85f, 0.75f, 1.0f};
constexpr Color kGrey{0.6f, 0.6f, 0.65f, 1.0f};
constexpr Color kPaper{1.0f, 0.97f, 0.95f, 1.0f};
constexpr Color kDot{0.95f, 0.2f, 0.3f, 1.0f};

// Template paths of the cells. The same constant keys a cell's row in Rows and is given to
// kit::ReuseGrid by the screen that lists it, so changing the path here keeps both sides together.
// kAttendanceCell is the exception: the board lays its days out with an engine::Grid, which is
// handed no path here. kVipRewardCell serves three lists.
constexpr const char* kDailyCell = "UI/Components/DailyMissionitemSlot";
constexpr const char* kAttendanceCell = "UI/Components/UIAttendanceSlot2";
constexpr const char* kWelcomeCell = "UI/Components/WelcomeMissionMissionSlot";
constexpr const char* kAchievementCell = "UI/Components/UIAchievementSlot";
constexpr const char* kSeasonPassRewardCell = "UI/Components/UISeasonPassRewardSlot";
constexpr const char* kSeasonPassQuestCell = "UI/Components/UISeasonPassMissionListSlot";
constexpr const char* kSeasonPassCompactCell = "UI/Components/UISeasonPassCompactSlot";
constexpr const char* kVipAdvantageCell = "UI/Components/VipAdvantageSlot";
constexpr const char* kVipRewardCell = "UI/Components/VipRewardSlot";

// Dark text for the light paper backgrounds. Labels that lie on a coloured ribbon, a dark sheet or
// a balloon are made with kit::Label directly and keep the colour it gives them.
engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                   int fontSize = 24) {
    engine::Label* label = kit::Label(name, parent, at, size, fontSize);
    label->SetColor(kInk);
    return label;
}

// Returns the mark's object and not its sprite, because the components keep the object and switch
// the whole mark on or off.
GameObject* Dot(const std::string& name, GameObject* parent, Vec2 at) {
    return kit::Sprite(name, parent, at, {22.0f, 22.0f}, kDot)->Owner();
}

// A progress bar made of two sprites of equal size: the track carries the slider, and the fill is
// its child, centred on it. The caller gets the slider and needs to know nothing of the sprites;
// the share shown is set later through it.
engine::Slider* Bar(const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
    engine::Sprite* track = kit::Sprite(name, parent, at, size, Color{0.85f, 0.82f, 0.86f, 1.0f});
    engine::Sprite* fill = kit::Sprite("fill", track->Owner(), {}, size, kRose);
    // One step above the track, which has the same place and size and could otherwise hide the
    // fill.
    fill->SetDepth(1);
    // Only a filled sprite draws the share the slider gives it.
    fill->SetType(engine::Sprite::Type::Filled);
    // The share is cut along the width, so a 300 wide bar at one half shows 150 units of fill.
    fill->SetFillDirection(engine::Sprite::FillDirection::Horizontal);
    auto* slider = track->Owner()->AddComponent<engine::Slider>();
    // A bar that shows progress: a touch on it must not move it.
    track->SetHitMode(engine::HitMode::Invisible);
    // Ties the fill to the slider; without this the slider would have no sprite to draw its value
    // with.
    slider->SetForeground(fill);
    return slider;
}

// Starts a list cell whose origin is its top left corner: the pivot {0, 1} makes the widget extend
// to the right and downwards from the position it is given. Content therefore has to be placed at
// positive x and negative y, which most cells do through a centred "body" object.
GameObject* CellRoot(const std::string& name, GameObject* parent, Vec2 size) {
    GameObject* root = kit::BeginRoot(name, parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    widget->SetPivot({0.0f, 1.0f});
    return root;
}

// ---- the banner ----

GameObject* BuildMissionNotice(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupMissionNotice", parent);
    // The root stays at this height; the sliding is done by the frame inside it, in coordinates
    // relative to the root.
    root->GetTransform().localPosition = {0.0f, 520.0f};
    auto* banner = root->AddComponent<UIPopupMissionNotice>();
    // The frame starts at the slide's hidden height, so the banner is out of place until its
    // sequence moves it. Everything visible hangs from the frame and travels with it; a part added
    // to the root instead would stay behind.
    GameObject* frame = kit::Object("objFrame", root, {0.0f, UIPopupMissionNotice::SlideSequence::kHiddenY},
                                    {680.0f, 170.0f});
    banner->objFrame = frame;
    kit::Sprite("bg", frame, {}, {680.0f, 170.0f}, kPaper);
    kit::Sprite("ribbon", frame, {-250.0f, 0.0f}, {160.0f, 150.0f}, kRose);
    // The three completion captions lie on the same spot over the ribbon. They are separate
    // objects so that the banner can show the one for the kind of notice at hand; two active at
    // once would overlap.
    banner->achievementCompleteObj = kit::Object("achievementCompleteObj", frame, {-250.0f, 0.0f});
    banner->achievementCompleteLabel = kit::Label("achievementCompleteLabel",
                                                  banner->achievementCompleteObj.Get(), {},
                                                  {150.0f, 90.0f}, 22);
    banner->dailyMissionCompleteObj = kit::Object("dailyMissionCompleteObj", frame, {-250.0f, 0.0f});
    banner->dailyMissionCompleteLabel = kit::Label("dailyMissionCompleteLabel",
                                                   banner->dailyMissionCompleteObj.Get(), {},
                                                   {150.0f, 90.0f}, 22);
    banner->templeTowerCompleteObj = kit::Object("templeTowerCompleteObj", frame, {-250.0f, 0.0f});
    banner->templeTowerCompleteLabel = kit::Label("templeTowerCompleteLabel",
                                                  banner->templeTowerCompleteObj.Get(), {},
                                                  {150.0f, 90.0f}, 22);
    // The number of icons follows the component's array, so a longer array needs no change here.
    // The names count from 1 while the index counts from 0, and the icons share one position,
    // again to be shown one at a time.
    for (size_t i = 0; i < banner->objAchievementIcon.size(); ++i) {
        banner->objAchievementIcon[i] =
            kit::Sprite("objAchievementIcon" + std::to_string(i + 1), frame, {-250.0f, 55.0f},
                        {34.0f, 34.0f}, kGold)
                ->Owner();
    }
    banner->lbGroup = Ink("lbGroup", frame, {-40.0f, 60.0f}, {220.0f, 30.0f}, 20);
    banner->lbRate = Ink("lbRate", frame, {110.0f, 60.0f}, {100.0f, 30.0f}, 20);
    banner->clearMissionLabel = Ink("clearMissionLabel", frame, {20.0f, 15.0f}, {340.0f, 40.0f}, 24);
    banner->clearCntLabel = Ink("clearCntLabel", frame, {20.0f, -20.0f}, {340.0f, 30.0f}, 20);
    // Holds the caption and the name of the following mission, so both vanish together when this
    // one object is switched off.
    banner->nextMissionObj = kit::Object("nextMissionObj", frame, {20.0f, -58.0f});
    banner->nextMissionDescLabel = Ink("nextMissionDescLabel", banner->nextMissionObj.Get(),
                                       {-110.0f, 0.0f}, {120.0f, 26.0f}, 18);
    banner->nextMissionLabel = Ink("nextMissionLabel", banner->nextMissionObj.Get(), {60.0f, 0.0f},
                                   {220.0f, 26.0f}, 18);
    banner->rewardTexture = kit::Texture("rewardTexture", frame, {250.0f, 25.0f}, {80.0f, 80.0f});
    banner->objRewardCntBg =
        kit::Sprite("objRewardCntBg", frame, {250.0f, -25.0f}, {90.0f, 28.0f}, kGold)->Owner();
    // Hangs from the frame and not from the count's background, so switching objRewardCntBg off
    // does not take the number with it.
    banner->rewardCntLabel = Ink("rewardCntLabel", frame, {250.0f, -25.0f}, {90.0f, 28.0f}, 20);
    CustomButton* claim =
        kit::Button("completeBtnObj", frame, {250.0f, -62.0f}, {130.0f, 40.0f}, "completeBtnLabel");
    banner->completeBtnObj = claim->Owner();
    banner->completeBtnLabel = kit::Caption(claim, "completeBtnLabel");
    // OnClickConfirm is named through UIPopup, so the object is cast to that class for the two
    // arguments of Bind to agree.
    kit::Bind(claim, static_cast<UIPopup*>(banner), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
}

// ---- the periodic missions ----

GameObject* BuildDailyMissionCell(GameObject* parent) {
    const Vec2 size{600.0f, 130.0f};
    GameObject* root = CellRoot("DailyMissionitemSlot", parent, size);
    auto* slot = root->AddComponent<DailyMissionitemSlot>();
    // The root's origin is the cell's top left corner, so the body is moved to the middle: for 600
    // by 130 that is {300, -65}. From here on the children use coordinates around the cell's
    // centre, for example x -240 for the picture near the left edge.
    GameObject* body = kit::Object("body", root, {size.x * 0.5f, -size.y * 0.5f}, size);
    kit::Sprite("bg", body, {}, {588.0f, 120.0f}, kPaper);
    slot->ItemImg = kit::Texture("ItemImg", body, {-240.0f, 8.0f}, {80.0f, 80.0f});
    slot->ItemCount = Ink("ItemCount", body, {-240.0f, -42.0f}, {100.0f, 26.0f}, 18);
    slot->missionGroupTexture = kit::Texture("missionGroupTexture", body, {-160.0f, 30.0f},
                                             {36.0f, 36.0f});
    slot->missionGroupCountLabel =
        Ink("missionGroupCountLabel", body, {-160.0f, -10.0f}, {60.0f, 26.0f}, 18);
    slot->MissionTitle = Ink("MissionTitle", body, {30.0f, 30.0f}, {300.0f, 34.0f}, 22);
    slot->MissionCount = Ink("MissionCount", body, {30.0f, -40.0f}, {300.0f, 26.0f}, 18);
    slot->progressSlider = Bar("progressSlider", body, {30.0f, -10.0f}, {300.0f, 16.0f});
    // The claim, received and progress buttons occupy the same place, and the slot shows the one
    // that fits the mission's state. Only the claim button is bound to a handler here; the other
    // two serve as labelled looks.
    CustomButton* receive =
        kit::Button("ReceiveButton", body, {225.0f, 0.0f}, {120.0f, 60.0f}, "ReceiveButtonLabel");
    slot->ReceiveButton = receive->Owner();
    slot->ReceiveButtonLabel = kit::Caption(receive, "ReceiveButtonLabel");
    kit::Bind(receive, slot, &DailyMissionitemSlot::OnClickRecieveItem);
    CustomButton* received = kit::Button("ReceivedButton", body, {225.0f, 0.0f}, {120.0f, 60.0f},
                                         "ReceivedButtonLabel");
    // kit::Button puts a Sprite on the button's own object, and that sprite is the one tinted. The
    // same step recolours buttons throughout these builders.
    received->Owner()->GetComponent<engine::Sprite>()->SetColor(kGrey);
    slot->ReceivedButton = received->Owner();
    slot->ReceivedButtonLabel = kit::Caption(received, "ReceivedButtonLabel");
    CustomButton* progress = kit::Button("ProgressButton", body, {225.0f, 0.0f}, {120.0f, 60.0f},
                                         "ProgressButtonLabel");
    progress->Owner()->GetComponent<engine::Sprite>()->SetColor(kMint);
    slot->ProgressButton = progress->Owner();
    slot->ProgressButtonLabel = kit::Caption(progress, "ProgressButtonLabel");
    return kit::Finish(root);
}

GameObject* BuildDailyMission(GameObject* parent) {
    const Vec2 size{660.0f, 1100.0f};
    GameObject* root = kit::BeginRoot("UIPopupDailyMission", parent);
    auto* popup = root->AddComponent<UIPopupDailyMission>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    // One tab per mission group. The x positions run -210, 0, 210 and so on, which leaves 10 units
    // between tabs 200 wide. Array slots count from 0, while object names and the group passed to
    // the popup count from 1.
    for (int i = 0; i < UIPopupDailyMission::kGroups; ++i) {
        const auto index = static_cast<size_t>(i);
        const std::string name = "tab" + std::to_string(i + 1);
        CustomButton* tab = kit::Button(name, window, {-210.0f + 210.0f * static_cast<float>(i), 430.0f},
                                        {200.0f, 60.0f}, "lbTab");
        popup->missionGroupBtnLabelArr[index] = kit::Caption(tab, "lbTab");
        // A half-transparent white sheet over the tab, which pales it while another group is
        // selected. It is the tab's child, so it needs no position of its own.
        popup->missionGroupInactiveArr[index] =
            kit::Sprite("inactive", tab->Owner(), {}, {200.0f, 60.0f},
                        Color{1.0f, 1.0f, 1.0f, 0.55f})
                ->Owner();
        popup->newMarkArr[index] = Dot("newMark", tab->Owner(), {90.0f, 24.0f});
        // The click holds a Ref instead of a raw pointer: if the popup has been destroyed by the
        // time the event runs, Get gives null and the click is dropped. AddEvent with a lambda is
        // used here because the handler needs the group number, which kit::Bind is not given.
        engine::Ref<UIPopupDailyMission> weak(popup);
        tab->AddEvent([weak, i](int) {
            if (UIPopupDailyMission* live = weak.Get()) {
                live->OnClickGroupTab(i + 1);
            }
        }, tab->GetButtonIdx());
    }
    GameObject* points = kit::Object("points", window, {0.0f, 320.0f}, {620.0f, 140.0f});
    popup->currPointTexture = kit::Texture("currPointTexture", points, {-280.0f, 20.0f}, {44.0f, 44.0f});
    popup->currPointLabel = Ink("currPointLabel", points, {-280.0f, -25.0f}, {80.0f, 30.0f}, 22);
    popup->pointSlider = Bar("pointSlider", points, {40.0f, -45.0f}, {520.0f, 14.0f});
    // The goals stand 110 apart and are 90 wide, so i = 0 lies at -180 and i = 1 at -70 with a gap
    // of 20 between them. Moving them also calls for a look at pointSlider, whose 520 units start
    // at x -220.
    for (int i = 0; i < UIPopupDailyMission::kGoalSteps; ++i) {
        CustomButton* goal = kit::Button("goal" + std::to_string(i + 1), points,
                                         {-180.0f + 110.0f * static_cast<float>(i), 20.0f},
                                         {90.0f, 80.0f});
        goal->Owner()->GetComponent<engine::Sprite>()->SetColor(kPaper);
        // The slot component sits on the button's own object, so the click can be bound straight
        // to the cell and the popup need not know which goal was touched.
        auto* cell = goal->Owner()->AddComponent<DailyMissionRewardSlot>();
        cell->texItem = kit::Texture("texItem", goal->Owner(), {0.0f, 8.0f}, {56.0f, 56.0f});
        cell->lbItemCount = Ink("lbItemCount", goal->Owner(), {0.0f, -26.0f}, {80.0f, 22.0f}, 16);
        // The point icon and the required points are placed at y -52, below the button's lower
        // edge at -40, so that they stand near the bar and not on the reward picture.
        cell->texPointIcon = kit::Texture("texPointIcon", goal->Owner(), {-30.0f, -52.0f}, {20.0f, 20.0f});
        cell->lbRequirePoint = Ink("lbRequirePoint", goal->Owner(), {8.0f, -52.0f}, {50.0f, 22.0f}, 16);
        // A grey sheet of the button's full size marks a goal already received while the reward
        // stays visible beneath it.
        cell->objRecievedReward =
            kit::Sprite("objRecievedReward", goal->Owner(), {}, {90.0f, 80.0f},
                        Color{0.4f, 0.4f, 0.45f, 0.5f})
                ->Owner();
        cell->objNewMark = Dot("objNewMark", goal->Owner(), {40.0f, 36.0f});
        kit::Bind(goal, cell, &DailyMissionRewardSlot::OnClicked);
        popup->missionGoalArr[static_cast<size_t>(i)] = cell;
    }
    // The holder carries the list's position and the grid rests at the holder's origin. The cell
    // size 600 by 130 repeats the size in BuildDailyMissionCell; the two have to change together,
    // or the rows would overlap or drift apart.
    GameObject* list = kit::Object("missionList", window, {0.0f, -140.0f});
    popup->reuseGrid =
        kit::ReuseGrid(list, {}, {600.0f, 700.0f}, {600.0f, 130.0f}, kDailyCell, "reuseGrid");
    CustomButton* all = kit::Button("btnAllReward", window, {0.0f, -size.y * 0.5f + 60.0f},
                                    {260.0f, 70.0f}, "rewardAllRecvBtnLabel");
    popup->rewardAllRecvBtnLabel = kit::Caption(all, "rewardAllRecvBtnLabel");
    // Dims the claim-all button by covering it, so the popup switches one object and leaves the
    // button's colour and caption alone.
    popup->recvAllInactiveBtnObj =
        kit::Sprite("recvAllInactiveBtnObj", all->Owner(), {}, {260.0f, 70.0f},
                    Color{0.6f, 0.6f, 0.65f, 0.7f})
            ->Owner();
    kit::Bind(all, popup, &UIPopupDailyMission::OnClickAllReward);
    return kit::Finish(root);
}

// ---- the attendance board ----

GameObject* BuildAttendanceCell(GameObject* parent) {
    // The day cell takes kit::BeginRoot and not CellRoot: its widget is given no top left pivot,
    // and the children are placed around the origin. The size equals the cell size of the board's
    // grid, 88 by 100.
    const Vec2 size{88.0f, 100.0f};
    GameObject* root = kit::BeginRoot("UIAttendanceSlot2", parent);
    root->AddComponent<engine::Widget>()->SetSize(size);
    auto* cell = root->AddComponent<UIAttendanceSlot2>();
    // The touch area is 84 by 96, which leaves 2 units free on each side and so a gap of 4 between
    // neighbouring days. The pictures hang from the root beside it, not below it.
    CustomButton* touch = kit::Button("btnCell", root, {}, {84.0f, 96.0f});
    touch->Owner()->GetComponent<engine::Sprite>()->SetColor(kPaper);
    kit::Bind(touch, cell, &UIAttendanceSlot2::OnClick);
    cell->lbDay = Ink("lbDay", root, {-26.0f, 36.0f}, {30.0f, 22.0f}, 16);
    cell->objSparkle = kit::Sprite("objSparkle", root, {30.0f, 36.0f}, {14.0f, 14.0f}, kGold)->Owner();
    // A reward is a currency, an item or a wear. Each kind has its own texture at the same place,
    // the wear's being slightly larger, and the cell is expected to show one of them; the two
    // count labels below share a place in the same way.
    cell->texCurrency = kit::Texture("texCurrency", root, {0.0f, 4.0f}, {52.0f, 52.0f});
    cell->texItem = kit::Texture("texItem", root, {0.0f, 4.0f}, {52.0f, 52.0f});
    cell->texWear = kit::Texture("texWear", root, {0.0f, 4.0f}, {60.0f, 60.0f});
    cell->lbCurrencyCount = Ink("lbCurrencyCount", root, {0.0f, -36.0f}, {80.0f, 22.0f}, 16);
    cell->lbItemCount = Ink("lbItemCount", root, {0.0f, -36.0f}, {80.0f, 22.0f}, 16);
    cell->objVip = kit::Sprite("objVip", root, {28.0f, -14.0f}, {30.0f, 18.0f}, kGold)->Owner();
    cell->lbVip = Ink("lbVip", cell->objVip.Get(), {}, {30.0f, 18.0f}, 12);
    // The object has no look of its own and exists to switch the make-up label on and off.
    cell->objSuppliment = kit::Object("objSuppliment", root);
    cell->lbSuppliment = Ink("lbSuppliment", cell->objSuppliment.Get(), {}, {80.0f, 20.0f}, 14);
    // Darkens the day without hiding it: the sheet has the size of the touch area and an alpha of
    // 0.45.
    cell->objInactive = kit::Sprite("objInactive", root, {}, {84.0f, 96.0f},
                                    Color{0.3f, 0.3f, 0.35f, 0.45f})
                            ->Owner();
    cell->objComplete = kit::Object("objComplete", root);
    kit::Sprite("stamp", cell->objComplete.Get(), {}, {64.0f, 64.0f}, Color{0.93f, 0.45f, 0.6f, 0.75f});
    // Larger than the day's 84 by 96 paper, so 3 units of the glow show along each edge. It starts
    // switched off, in the next line, and waits for the cell to turn it on.
    cell->objFx = kit::Sprite("objFx", root, {}, {90.0f, 102.0f}, Color{1.0f, 0.9f, 0.5f, 0.35f})->Owner();
    cell->objFx->SetActive(false);
    return kit::Finish(root);
}

// The today or next area of the board: three reward textures and their labels.
struct RewardArea {
    GameObject* root;
    engine::Texture* wear;
    engine::Texture* item;
    engine::Texture* currency;
    engine::Label* count;
    GameObject* vip;
    engine::Label* vipLevel;
    engine::Label* multiple;
};

// Makes the same layout for today's and the next reward, so the two cannot drift apart. The
// pointers in the result are meant to be read at once: BuildAttendance copies them into the
// popup's fields and the struct is gone when the build ends.
RewardArea Area(const std::string& name, GameObject* parent, Vec2 at, const char* caption) {
    // The empty braces set every pointer to null before the steps below fill them in.
    RewardArea area{};
    area.root = kit::Object(name, parent, at, {280.0f, 180.0f});
    kit::Sprite("bg", area.root, {}, {280.0f, 180.0f}, kPaper);
    Ink("caption", area.root, {0.0f, 70.0f}, {260.0f, 30.0f}, 20)->SetText(caption);
    // As in the day cell, the three kinds of reward lie on top of each other and share one count
    // label.
    area.wear = kit::Texture("texWear", area.root, {0.0f, 0.0f}, {100.0f, 100.0f});
    area.item = kit::Texture("texItem", area.root, {0.0f, 0.0f}, {90.0f, 90.0f});
    area.currency = kit::Texture("texCurrency", area.root, {0.0f, 0.0f}, {90.0f, 90.0f});
    area.count = Ink("lbCount", area.root, {0.0f, -66.0f}, {200.0f, 28.0f}, 22);
    // The level and the multiplier are children of the badge, so a reward without a VIP bonus
    // needs only this object switched off.
    area.vip = kit::Sprite("objVip", area.root, {100.0f, 40.0f}, {70.0f, 30.0f}, kGold)->Owner();
    area.vipLevel = Ink("lbVip", area.vip, {0.0f, 6.0f}, {70.0f, 18.0f}, 14);
    area.multiple = Ink("lbMultiple", area.vip, {0.0f, -8.0f}, {70.0f, 16.0f}, 12);
    return area;
}

GameObject* BuildAttendance(GameObject* parent) {
    const Vec2 size{680.0f, 1180.0f};
    GameObject* root = kit::BeginRoot("UIPopupAttendance2", parent);
    auto* popup = root->AddComponent<UIPopupAttendance2>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    // The board and mainObj are siblings of equal size inside the window. Only the board is
    // visible after the build; mainObj is switched off, and with it setNameLb, which hangs below
    // it.
    GameObject* board = kit::Object("objBoard", window, {}, size);
    popup->objBoard = board;
    popup->popupWindowObj = window;
    popup->mainObj = kit::Object("mainObj", window, {}, size);
    popup->mainObj->SetActive(false);
    popup->setNameLb = Ink("setNameLb", popup->mainObj.Get(), {0.0f, 200.0f}, {600.0f, 30.0f}, 22);
    // The stamp's clip, played when today's reward is stamped.
    root->AddComponent<engine::Animator>()->AddState({UIPopupAttendance2::kStampClip, 0.6f, false, {}});
    popup->texBoardBanner = kit::Texture("texBoardBanner", board, {0.0f, 500.0f}, {640.0f, 120.0f});
    popup->texMainBanner = kit::Texture("texMainBanner", board, {0.0f, 500.0f}, {640.0f, 120.0f});
    // The main banner covers the same rectangle as the board's banner, so one of the two has to be
    // off. The board's is the one shown at first.
    popup->texMainBanner->Owner()->SetActive(false);
    popup->lbTitle = Ink("lbTitle", board, {0.0f, 520.0f}, {600.0f, 44.0f}, 32);
    popup->lbMainTitle = Ink("lbMainTitle", board, {0.0f, 475.0f}, {600.0f, 30.0f}, 20);
    popup->lbRemainTime = Ink("lbRemainTime", board, {0.0f, 440.0f}, {600.0f, 28.0f}, 18);
    // The two areas are 280 wide and centred at -150 and 150, which leaves 20 units between them.
    // The fields filled below come in matching pairs, one for today and one for next.
    RewardArea today = Area("objToday", board, {-150.0f, 300.0f}, "TODAY");
    popup->texTodayWear = today.wear;
    popup->texTodayItem = today.item;
    popup->texTodayCurrency = today.currency;
    popup->lbTodayCount = today.count;
    popup->objTodayCount = today.count->Owner();
    popup->objTodayVip = today.vip;
    popup->lbTodayVip = today.vipLevel;
    popup->lbTodayMultiple = today.multiple;
    // The stamp hangs from the area, so it stays centred on today's reward wherever the area is
    // moved. It is a separate object because it appears only once the reward is taken.
    popup->objTodayDone = kit::Object("objTodayDone", today.root);
    kit::Sprite("stamp", popup->objTodayDone.Get(), {}, {130.0f, 130.0f},
                Color{0.93f, 0.45f, 0.6f, 0.7f});
    Ink("stampText", popup->objTodayDone.Get(), {}, {130.0f, 40.0f}, 26)->SetText("OK");
    RewardArea next = Area("objNext", board, {150.0f, 300.0f}, "NEXT");
    popup->texNextWear = next.wear;
    popup->texNextItem = next.item;
    popup->texNextCurrency = next.currency;
    popup->lbNextCount = next.count;
    popup->objNextCount = next.count->Owner();
    popup->objNextVip = next.vip;
    popup->lbNextVip = next.vipLevel;
    popup->lbNextMultiple = next.multiple;
    popup->objNextReward = next.root;
    // Has the place and the size of the next area but hangs from the board, not from that area. It
    // can therefore stand in for the area while objNextReward is switched off, and it would need
    // moving by hand if the area were moved.
    popup->objNextInactive =
        kit::Sprite("objNextInactive", board, {150.0f, 300.0f}, {280.0f, 180.0f}, kGrey)->Owner();
    popup->objNextInactive->SetActive(false);
    // Seven columns of 88 make 616, and the grid's object is set back by half of that, to -308, to
    // centre the week on the board. A change to the cell width has to be carried into both numbers
    // and into BuildAttendanceCell.
    GameObject* days = kit::Object("grid", board, {-308.0f, 170.0f}, {616.0f, 400.0f});
    auto* grid = days->AddComponent<engine::Grid>();
    grid->SetCellSize(88.0f, 100.0f);
    grid->SetMaxPerLine(7);
    popup->grid = grid;
    CustomButton* makeUp = kit::Button("supplimentObj", board, {0.0f, -470.0f}, {300.0f, 70.0f},
                                       "lbSupplimentCaption");
    popup->supplimentObj = makeUp->Owner();
    popup->lbSupplimentCaption = kit::Caption(makeUp, "lbSupplimentCaption");
    popup->lbSupplimentCost = Ink("lbSupplimentCost", makeUp->Owner(), {100.0f, 0.0f}, {80.0f, 30.0f}, 20);
    // The handler takes an argument, so the click goes through a lambda that passes 0. As with the
    // mission tabs, the Ref turns a late click on a destroyed popup into nothing.
    engine::Ref<UIPopupAttendance2> weak(popup);
    makeUp->AddEvent([weak](int) {
        if (UIPopupAttendance2* live = weak.Get()) {
            live->OnClickSuppliment(0);
        }
    }, makeUp->GetButtonIdx());
    popup->lbPromotion = Ink("lbPromotion", board, {0.0f, -530.0f}, {600.0f, 30.0f}, 18);
    // The balloon's panel is set 80 units above this object. Whatever point the object is moved to
    // stays uncovered, with the text floating over it.
    popup->objDescBalloon = kit::Object("objDescBalloon", board, {}, {240.0f, 90.0f});
    GameObject* balloon = kit::Object("panel", popup->objDescBalloon.Get(), {0.0f, 80.0f});
    // The balloon fades out through this widget's alpha.
    balloon->AddComponent<engine::Widget>()->SetSize({240.0f, 80.0f});
    kit::Sprite("bg", balloon, {}, {240.0f, 80.0f}, Color{0.2f, 0.2f, 0.25f, 0.9f});
    popup->lbBalloonName = kit::Label("lbName", balloon, {0.0f, 12.0f}, {220.0f, 28.0f}, 18);
    popup->lbBalloonVip = kit::Label("lbVip", balloon, {0.0f, -18.0f}, {220.0f, 24.0f}, 14);
    return kit::Finish(root);
}

// ---- the welcome missions ----

GameObject* BuildWelcomeCell(GameObject* parent) {
    const Vec2 size{600.0f, 120.0f};
    GameObject* root = CellRoot("WelcomeMissionMissionSlot", parent, size);
    auto* slot = root->AddComponent<WelcomeMissionMissionSlot>();
    // The middle of a 600 by 120 cell whose origin is the top left corner, here {300, -60}; the
    // children are placed around that centre.
    GameObject* body = kit::Object("body", root, {size.x * 0.5f, -size.y * 0.5f}, size);
    kit::Sprite("bg", body, {}, {588.0f, 110.0f}, kPaper);
    slot->rewardTexture = kit::Texture("rewardTexture", body, {-240.0f, 8.0f}, {70.0f, 70.0f});
    slot->rewardCntLabel = Ink("rewardCntLabel", body, {-240.0f, -40.0f}, {90.0f, 24.0f}, 18);
    slot->missionNameLabel = Ink("missionNameLabel", body, {0.0f, 28.0f}, {320.0f, 32.0f}, 22);
    slot->rewardPointLabel = Ink("rewardPointLabel", body, {-150.0f, -36.0f}, {60.0f, 24.0f}, 18);
    slot->slider = Bar("slider", body, {20.0f, -8.0f}, {300.0f, 16.0f});
    slot->sliderLabel = Ink("sliderLabel", body, {20.0f, -36.0f}, {200.0f, 24.0f}, 18);
    CustomButton* button =
        kit::Button("rewardBtn", body, {225.0f, 0.0f}, {130.0f, 60.0f}, "rewardBtnLabel");
    slot->rewardBtn = button->Owner();
    slot->rewardBtnLabel = kit::Caption(button, "rewardBtnLabel");
    // Covers the claim button in grey. It is a child of the button, so hiding rewardBtn hides the
    // sheet as well.
    slot->rewardBtnInactive = kit::Sprite("inactive", button->Owner(), {}, {130.0f, 60.0f},
                                          Color{0.6f, 0.6f, 0.65f, 0.6f})
                                  ->Owner();
    kit::Bind(button, slot, &WelcomeMissionMissionSlot::OnClickButton);
    return kit::Finish(root);
}

GameObject* BuildWelcomeMission(GameObject* parent) {
    const Vec2 size{680.0f, 1180.0f};
    GameObject* root = kit::BeginRoot("UIPopupWelcomeMission", parent);
    auto* popup = root->AddComponent<UIPopupWelcomeMission>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    popup->remainTImeLabel = Ink("remainTImeLabel", window, {0.0f, 480.0f}, {600.0f, 28.0f}, 18);
    popup->desc1Label = Ink("desc1Label", window, {60.0f, 420.0f}, {460.0f, 28.0f}, 18);
    popup->desc2Label = Ink("desc2Label", window, {60.0f, 390.0f}, {460.0f, 28.0f}, 18);
    popup->setNameLabel = Ink("setNameLabel", window, {-230.0f, 420.0f}, {180.0f, 28.0f}, 18);
    // The figure comes from another template, and the result is tested: without it the popup is
    // still built in full, only with its character field unset. Code that uses the character has
    // to allow for that.
    if (GameObject* model = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", window)) {
        model->SetName("character");
        model->GetTransform().localPosition = {-250.0f, 300.0f};
        // The figure is drawn at 18 percent of its own size to fit beside the points at the top of
        // the window.
        model->GetTransform().localScale = {0.18f, 0.18f};
        popup->character = model->GetComponent<UIMultiRoleCharacter>();
    }
    GameObject* points = kit::Object("points", window, {60.0f, 290.0f}, {480.0f, 140.0f});
    popup->pointSliderValueLabel = Ink("pointSliderValueLabel", points, {-220.0f, 50.0f}, {60.0f, 30.0f}, 22);
    popup->pointSlider = Bar("pointSlider", points, {20.0f, 50.0f}, {420.0f, 14.0f});
    // There are as many point rewards as days, and both loops run to kDays; the arrays they fill
    // need at least that many places. The steps are 62 apart and 56 wide, so they stand 6 units
    // from each other.
    for (int i = 0; i < UIPopupWelcomeMission::kDays; ++i) {
        CustomButton* step = kit::Button("step" + std::to_string(i + 1), points,
                                         {-180.0f + 62.0f * static_cast<float>(i), -10.0f},
                                         {56.0f, 70.0f});
        step->Owner()->GetComponent<engine::Sprite>()->SetColor(kPaper);
        // As with the daily goals, the slot lives on the button's object and handles its own
        // click.
        auto* cell = step->Owner()->AddComponent<WelcomeMissionPointRewardSlot>();
        cell->rewardTexture = kit::Texture("rewardTexture", step->Owner(), {0.0f, 8.0f}, {44.0f, 44.0f});
        cell->requirePointLabel = Ink("requirePointLabel", step->Owner(), {0.0f, -26.0f}, {56.0f, 20.0f}, 14);
        cell->rewardFx = kit::Sprite("rewardFx", step->Owner(), {}, {60.0f, 74.0f},
                                     Color{1.0f, 0.85f, 0.4f, 0.4f})
                             ->Owner();
        cell->gotRewardObj = kit::Sprite("gotRewardObj", step->Owner(), {}, {56.0f, 70.0f},
                                         Color{0.4f, 0.4f, 0.45f, 0.5f})
                                 ->Owner();
        kit::Bind(step, cell, &WelcomeMissionPointRewardSlot::OnClickReward);
        popup->pointRewardSlotArr[static_cast<size_t>(i)] = cell;
    }
    // The day tabs are 90 apart and 84 wide: i = 0 lies at -270, i = 3 at 0 and i = 6 at 270. The
    // popup's arrays are indexed from 0, while the caption and OnClickDayButton use the day number
    // from 1.
    for (int i = 0; i < UIPopupWelcomeMission::kDays; ++i) {
        const auto index = static_cast<size_t>(i);
        CustomButton* day = kit::Button("day" + std::to_string(i + 1), window,
                                        {-270.0f + 90.0f * static_cast<float>(i), 150.0f},
                                        {84.0f, 60.0f}, "lbDay");
        // The number is final text, written once here. The popup keeps no reference to this
        // caption, so a change of wording belongs in this line.
        kit::Caption(day, "lbDay")->SetText(std::to_string(i + 1));
        day->Owner()->GetComponent<engine::Sprite>()->SetColor(kGrey);
        popup->dayButtonArr[index] = day->Owner();
        // A strip along the tab's foot marks the selected day: centred at -26 and 8 high, it ends
        // at -30, exactly on the lower edge of the 60 high button.
        popup->dayButtonActiveArr[index] =
            kit::Sprite("active", day->Owner(), {0.0f, -26.0f}, {84.0f, 8.0f}, kRose)->Owner();
        popup->dayButtonNewMarkArr[index] = Dot("newMark", day->Owner(), {36.0f, 24.0f});
        popup->dayButtonCompleteObjArr[index] =
            kit::Sprite("complete", day->Owner(), {-30.0f, 20.0f}, {20.0f, 20.0f}, kMint)->Owner();
        // The lambda is needed to carry the day number, and the Ref keeps it from touching a popup
        // that no longer exists.
        engine::Ref<UIPopupWelcomeMission> weak(popup);
        day->AddEvent([weak, i](int) {
            if (UIPopupWelcomeMission* live = weak.Get()) {
                live->OnClickDayButton(i + 1);
            }
        }, day->GetButtonIdx());
    }
    // The scroll view rests at its holder's origin.
    GameObject* list = kit::Object("missionList", window, {0.0f, -290.0f});
    // The view is 600 by 520 and the cell size repeats the one in BuildWelcomeCell. Four rows of
    // 120 fit with 40 units to spare, which lets the next row show at the edge.
    popup->missionGrid = kit::ReuseGrid(list, {}, {600.0f, 520.0f}, {600.0f, 120.0f}, kWelcomeCell,
                                        "missionGrid");
    // The shade for a locked day has the list's place and size, so it covers the missions exactly
    // while they remain readable through it. Its label is a child and comes and goes with it. A
    // change to the list's holder or view size has to be repeated here.
    popup->lockObj = kit::Sprite("lockObj", window, {0.0f, -290.0f}, {600.0f, 520.0f},
                                 Color{0.2f, 0.2f, 0.25f, 0.55f})
                         ->Owner();
    popup->lockLabel = kit::Label("lockLabel", popup->lockObj.Get(), {}, {500.0f, 40.0f}, 26);
    return kit::Finish(root);
}

// ---- the returning player's board ----

GameObject* BuildAttendanceReturn(GameObject* parent) {
    // The returning player's board has two parts: a row of day buttons that report their own
    // clicks, and a few reward cells that are refilled for the chosen day.
    const Vec2 size{660.0f, 900.0f};
    GameObject* root = kit::BeginRoot("UIPopupAttendanceReturn", parent);
    auto* popup = root->AddComponent<UIPopupAttendanceReturn>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    for (int i = 0; i < UIPopupAttendanceReturn::kDays; ++i) {
        CustomButton* day = kit::Button("day" + std::to_string(i + 1), window,
                                        {-270.0f + 90.0f * static_cast<float>(i), 300.0f},
                                        {84.0f, 70.0f}, "buttonLabel");
        // The day's state lives in its own component on the button's object. The click is bound to
        // that component, so no lambda with a day number is needed; the popup reaches the buttons
        // through buttonArr.
        auto* button = day->Owner()->AddComponent<AttendanceReturnButton>();
        button->buttonLabel = kit::Caption(day, "buttonLabel");
        button->selectedObj =
            kit::Sprite("selectedObj", day->Owner(), {0.0f, -30.0f}, {84.0f, 8.0f}, kRose)->Owner();
        button->newMarkObj = Dot("newMarkObj", day->Owner(), {36.0f, 28.0f});
        button->inActiveObj = kit::Sprite("inActiveObj", day->Owner(), {}, {84.0f, 70.0f},
                                          Color{0.3f, 0.3f, 0.35f, 0.5f})
                                  ->Owner();
        kit::Bind(day, button, &AttendanceReturnButton::OnClickSlot);
        popup->buttonArr[static_cast<size_t>(i)] = button;
    }
    // The reward cells stand at -150 and then 300 further right for each next one; at 260 wide
    // they leave a gap of 40. They are plain objects without a component and start hidden, so a
    // day with fewer rewards leaves no empty frames.
    for (int i = 0; i < UIPopupAttendanceReturn::kCells; ++i) {
        GameObject* cell = kit::Object("rewardSlot" + std::to_string(i), window,
                                       {-150.0f + 300.0f * static_cast<float>(i), 20.0f},
                                       {260.0f, 300.0f});
        kit::Sprite("bg", cell, {}, {260.0f, 300.0f}, kPaper);
        // Has to be a reference: the root and the label are written into the popup's own array,
        // and a copy would lose them at the end of the pass.
        auto& slot = popup->rewardSlotArr[static_cast<size_t>(i)];
        slot.root = cell;
        slot.label = Ink("lbRow", cell, {0.0f, -110.0f}, {220.0f, 30.0f}, 20);
        cell->SetActive(false);
    }
    return kit::Finish(root);
}

// ---- the sequential attendance ----

GameObject* BuildSequentialAttendance(GameObject* parent) {
    const Vec2 size{660.0f, 1000.0f};
    GameObject* root = kit::BeginRoot("UIPopupSequentialAttendance", parent);
    auto* popup = root->AddComponent<UIPopupSequentialAttendance>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->popupBgTexture = kit::Texture("popupBgTexture", window, {0.0f, 380.0f}, {620.0f, 180.0f});
    popup->remainTimeLabel = Ink("remainTimeLabel", window, {0.0f, 270.0f}, {600.0f, 28.0f}, 18);
    popup->rewardDescLabel = Ink("rewardDescLabel", window, {0.0f, 236.0f}, {600.0f, 28.0f}, 18);
    // The first pass makes the attendance tab and the second the package tab. Each conditional
    // names a field of the popup, and since both choices have the same type it can stand on the
    // left of an assignment. OnClickTab receives 0 or 1, unlike the daily mission tabs, which
    // count from 1.
    for (int i = 0; i < 2; ++i) {
        CustomButton* tab = kit::Button(i == 0 ? "attendanceTabBtn" : "packageTabBtn", window,
                                        {-150.0f + 300.0f * static_cast<float>(i), 190.0f},
                                        {280.0f, 50.0f}, "lbTab");
        (i == 0 ? popup->lbAttendanceTab : popup->lbPackageTab) = kit::Caption(tab, "lbTab");
        GameObject* active =
            kit::Sprite("active", tab->Owner(), {0.0f, -22.0f}, {280.0f, 6.0f}, kRose)->Owner();
        (i == 0 ? popup->attendanceTabActive : popup->packageTabActive) = active;
        engine::Ref<UIPopupSequentialAttendance> weak(popup);
        tab->AddEvent([weak, i](int) {
            if (UIPopupSequentialAttendance* live = weak.Get()) {
                live->OnClickTab(i);
            }
        }, tab->GetButtonIdx());
        // Only the package tab can be locked, so only the second pass adds the grey sheet.
        if (i == 1) {
            popup->packageTabBtn_locked = kit::Sprite("packageTabBtn_locked", tab->Owner(), {},
                                                      {280.0f, 50.0f}, Color{0.3f, 0.3f, 0.35f, 0.5f})
                                              ->Owner();
        }
    }
    // The attendance page and the package list below share the centre {0, -100}. This one is left
    // active and the package list is switched off, so the popup opens on the attendance.
    popup->attendanceObj = kit::Object("attendanceObj", window, {0.0f, -100.0f});
    // Seven cells to a row: i % 7 gives the column and i / 7 the row. For i = 9 that is column 2
    // of row 1, at x -90 and y 160. The third row, at y 90, ends at 58, just above the reward
    // buttons, whose top edge is at 55; a fourth row would run into them.
    for (int i = 0; i < UIPopupSequentialAttendance::kCalendarCells; ++i) {
        GameObject* cell = kit::Object("calendar" + std::to_string(i + 1), popup->attendanceObj.Get(),
                                       {-270.0f + 90.0f * static_cast<float>(i % 7),
                                        230.0f - 70.0f * static_cast<float>(i / 7)},
                                       {84.0f, 64.0f});
        auto* day = cell->AddComponent<SequentialAttendanceButton>();
        // Three full-size looks of one day, stacked. Exactly one should be active, since an opaque
        // look on top hides the ones beneath.
        day->inActiveObj = kit::Sprite("inActiveObj", cell, {}, {84.0f, 64.0f}, kGrey)->Owner();
        day->activeObj = kit::Sprite("activeObj", cell, {}, {84.0f, 64.0f}, kRose)->Owner();
        day->waitObj = kit::Sprite("waitObj", cell, {}, {84.0f, 64.0f}, kPaper)->Owner();
        // These two are bare objects that draw nothing by themselves; they give the day's
        // component something to switch for the purchased and the unpurchased state.
        day->purchasedObj = kit::Object("purchasedObj", cell);
        day->notPurchasedObj = kit::Object("notPurchasedObj", cell);
        day->dateLabel = Ink("dateLabel", cell, {}, {80.0f, 26.0f}, 18);
        popup->calendarArr[static_cast<size_t>(i)] = day;
    }
    // The rewards form a single row with the calendar's spacing of 90, so each stands under a
    // calendar column. They are taller than the days, 150 units, to hold a date, the pictures,
    // their counts and a caption.
    for (int i = 0; i < UIPopupSequentialAttendance::kRewardCells; ++i) {
        CustomButton* button = kit::Button("reward" + std::to_string(i + 1), popup->attendanceObj.Get(),
                                           {-270.0f + 90.0f * static_cast<float>(i), -20.0f},
                                           {84.0f, 150.0f}, "buttonLabel");
        button->Owner()->GetComponent<engine::Sprite>()->SetColor(kPaper);
        auto* slot = button->Owner()->AddComponent<AnniversaryRewardSlot>();
        slot->buttonLabel = kit::Caption(button, "buttonLabel");
        // Moves the caption down to the foot of the tall button, since the middle belongs to the
        // first reward's picture.
        slot->buttonLabel->Owner()->GetTransform().localPosition = {0.0f, -60.0f};
        slot->openDateLabel = Ink("openDateLabel", button->Owner(), {0.0f, 60.0f}, {84.0f, 24.0f}, 16);
        slot->reward1Texture = kit::Texture("reward1Texture", button->Owner(), {0.0f, 14.0f}, {56.0f, 56.0f});
        slot->reward1CountLabel = Ink("reward1CountLabel", button->Owner(), {0.0f, -24.0f}, {84.0f, 22.0f}, 16);
        // A second reward is drawn smaller, at the upper right of the first, so a day with one
        // reward looks complete without it.
        slot->reward2Texture = kit::Texture("reward2Texture", button->Owner(), {24.0f, 40.0f}, {30.0f, 30.0f});
        slot->reward2CountLabel = Ink("reward2CountLabel", button->Owner(), {24.0f, 20.0f}, {40.0f, 18.0f}, 12);
        slot->waitObj = kit::Sprite("waitObj", button->Owner(), {}, {84.0f, 150.0f},
                                    Color{0.3f, 0.3f, 0.35f, 0.45f})
                            ->Owner();
        slot->rewardedObj = kit::Sprite("rewardedObj", button->Owner(), {}, {70.0f, 70.0f},
                                        Color{0.93f, 0.45f, 0.6f, 0.7f})
                                ->Owner();
        kit::Bind(button, slot, &AnniversaryRewardSlot::OnClickReward);
        popup->rewardArr[static_cast<size_t>(i)] = slot;
    }
    // The other page of the popup. Its cell path is a constant of the popup class and not one of
    // those at the top, because that cell is not among the builders here.
    popup->packageListObj = kit::Object("packageListObj", window, {0.0f, -100.0f});
    // The package cells (events' AnniversaryItemSlot), one group each.
    popup->packageReuseGrid = kit::ReuseGrid(popup->packageListObj.Get(), {0.0f, -40.0f}, {660.0f, 640.0f},
                                             {660.0f, 150.0f}, UIPopupSequentialAttendance::kPackageCell,
                                             "packageReuseGrid");
    popup->packageListObj->SetActive(false);
    return kit::Finish(root);
}


// ---- the achievements ----

GameObject* BuildAchievementCell(GameObject* parent) {
    const Vec2 size{620.0f, 150.0f};
    GameObject* root = CellRoot("UIAchievementSlot", parent, size);
    auto* slot = root->AddComponent<UIAchievementSlot>();
    // Places the body at {310, -75}, the centre of the 620 by 150 cell.
    GameObject* body = kit::Object("body", root, {size.x * 0.5f, -size.y * 0.5f}, size);
    kit::Sprite("bg", body, {}, {608.0f, 140.0f}, kPaper);
    slot->texItem = kit::Texture("texItem", body, {-250.0f, 10.0f}, {80.0f, 80.0f});
    slot->lbItemCount = Ink("lbItemCount", body, {-250.0f, -45.0f}, {100.0f, 24.0f}, 18);
    slot->lbTitle = Ink("lbTitle", body, {10.0f, 40.0f}, {330.0f, 32.0f}, 22);
    slot->lbDesc = Ink("lbDesc", body, {10.0f, 2.0f}, {330.0f, 30.0f}, 18);
    slot->lbProgress = Ink("lbProgress", body, {10.0f, -42.0f}, {330.0f, 48.0f}, 18);
    // The three state buttons have the same place and size and differ in name, caption and colour.
    // The lambda captures by reference, which is fine because it is used only while this function
    // runs. Only the claim button gets a click handler below.
    const auto button = [&](const char* name, const char* caption, Color colour) {
        CustomButton* made = kit::Button(name, body, {235.0f, 0.0f}, {120.0f, 60.0f}, caption);
        made->Owner()->GetComponent<engine::Sprite>()->SetColor(colour);
        return made;
    };
    CustomButton* receive = button("objCanReceiveBtn", "lbCanReceiveBtn", kRose);
    slot->objCanReceiveBtn = receive->Owner();
    slot->lbCanReceiveBtn = kit::Caption(receive, "lbCanReceiveBtn");
    kit::Bind(receive, slot, &UIAchievementSlot::OnClicked);
    CustomButton* progress = button("objProgressBtn", "lbProgressBtn", kMint);
    slot->objProgressBtn = progress->Owner();
    slot->lbProgressBtn = kit::Caption(progress, "lbProgressBtn");
    CustomButton* complete = button("objCompleteBtn", "lbCompleteBtn", kGrey);
    slot->objCompleteBtn = complete->Owner();
    slot->lbCompleteBtn = kit::Caption(complete, "lbCompleteBtn");
    // Takes the spot of lbItemCount, {-250, -45}, and is a little larger than it. The slot should
    // show either a count or this button, which opens the list of rewards.
    CustomButton* list =
        kit::Button("objRewardListBtn", body, {-250.0f, -45.0f}, {110.0f, 30.0f}, "lbRewardListBtn");
    list->Owner()->GetComponent<engine::Sprite>()->SetColor(kGold);
    slot->objRewardListBtn = list->Owner();
    slot->lbRewardListBtn = kit::Caption(list, "lbRewardListBtn");
    kit::Bind(list, slot, &UIAchievementSlot::OnClickedRewardList);
    return kit::Finish(root);
}

// The page holds two views on one background: the overview of categories, objMain, and the list of
// one category, objList. Both are left active by the build, so the page has to choose between them
// before it is first shown.
GameObject* BuildAchievement(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIAchievement", parent);
    auto* page = root->AddComponent<UIAchievement>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.97f, 0.94f, 0.97f, 1.0f});
    page->lbTitle = Ink("lbTitle", root, {0.0f, 470.0f}, {500.0f, 44.0f}, 32);

    page->objMain = kit::Object("objMain", root);
    for (int i = 0; i < UIAchievement::kGroups; ++i) {
        const auto index = static_cast<size_t>(i);
        // Two columns, filled row by row: i % 2 gives the column and i / 2 the row. For i = 3 that
        // is the right column of the second row, {160, 40}. With buttons of 300 by 240 the gaps
        // are 20 both ways.
        const Vec2 at{-160.0f + 320.0f * static_cast<float>(i % 2),
                      300.0f - 260.0f * static_cast<float>(i / 2)};
        CustomButton* button =
            kit::Button("category" + std::to_string(i + 1), page->objMain.Get(), at, {300.0f, 240.0f});
        // Groups are numbered from 1. The list's subject icons ask the same function for their
        // colour, so a category keeps its colour when its list opens.
        button->Owner()->GetComponent<engine::Sprite>()->SetColor(UIAchievement::GetAchievementColor(i + 1));
        auto* category = button->Owner()->AddComponent<UIAchievementCategory>();
        category->lbTitle = kit::Label("lbTitle", button->Owner(), {0.0f, 70.0f}, {280.0f, 36.0f}, 26);
        // The stars are 48 apart from -96 on, which centres a row of five on the button. Their
        // number comes from the component's array; another length would need a new starting x to
        // stay centred.
        for (size_t s = 0; s < category->stars.size(); ++s) {
            category->stars[s] = kit::Sprite("star" + std::to_string(s + 1), button->Owner(),
                                             {-96.0f + 48.0f * static_cast<float>(s), 0.0f},
                                             {36.0f, 36.0f}, kGold)
                                     ->Owner();
        }
        category->lbPercent = kit::Label("lbPercent", button->Owner(), {0.0f, -70.0f}, {200.0f, 36.0f}, 28);
        category->newMark = Dot("newMark", button->Owner(), {130.0f, 100.0f});
        kit::Bind(button, category, &UIAchievementCategory::OnClicked);
        page->uiCategories[index] = category;
    }

    page->objList = kit::Object("objList", root);
    GameObject* list = page->objList.Get();
    // One icon per group, all at the same place beside the list's title; the page shows the icon
    // of the group that is open.
    for (int i = 0; i < UIAchievement::kGroups; ++i) {
        page->objListSubjectIcon[static_cast<size_t>(i)] =
            kit::Sprite("subjectIcon" + std::to_string(i + 1), list, {-280.0f, 400.0f}, {60.0f, 60.0f},
                        UIAchievement::GetAchievementColor(i + 1))
                ->Owner();
    }
    page->lbListTitle = Ink("lbListTitle", list, {-60.0f, 415.0f}, {360.0f, 36.0f}, 28);
    page->lbListPercent = Ink("lbListPercent", list, {-60.0f, 380.0f}, {360.0f, 30.0f}, 20);
    // Makes a tab and writes its caption and its active look straight into the page's fields,
    // which is why those come in as references. The click arrives as a pointer to a member
    // function without arguments, so kit::Bind can be used for both tabs.
    const auto tab = [&](const char* name, float x, engine::Ref<engine::Label>& caption,
                         engine::Ref<GameObject>& active, void (UIAchievement::*click)()) {
        CustomButton* made = kit::Button(name, list, {x, 320.0f}, {300.0f, 60.0f}, "lbTab");
        made->Owner()->GetComponent<engine::Sprite>()->SetColor(kGrey);
        active = kit::Sprite("active", made->Owner(), {}, {300.0f, 60.0f}, kRose)->Owner();
        caption = kit::Caption(made, "lbTab");
        // The active look fills the whole button and would cover the caption; the greater depth
        // keeps the text above it.
        caption->SetDepth(2);
        kit::Bind(made, page, click);
    };
    tab("tabProgress", -155.0f, page->lbListProgress, page->objListProgressActive,
        &UIAchievement::OnClickedListProgress);
    tab("tabComplete", 155.0f, page->lbListComplete, page->objListCompleteActive,
        &UIAchievement::OnClickedListComplete);
    // The list's view is 620 by 780 with the cell size of BuildAchievementCell, so five rows of
    // 150 fit and part of a sixth shows.
    GameObject* holder = kit::Object("achievementList", list, {0.0f, -120.0f});
    page->reuseGrid =
        kit::ReuseGrid(holder, {}, {620.0f, 780.0f}, {620.0f, 150.0f}, kAchievementCell, "reuseGrid");
    CustomButton* all =
        kit::Button("objReceiveAll", list, {0.0f, -560.0f}, {260.0f, 70.0f}, "lbReceiveAll");
    page->objReceiveAll = all->Owner();
    page->lbReceiveAll = kit::Caption(all, "lbReceiveAll");
    kit::Bind(all, page, &UIAchievement::OnClickedReceiveAll);
    return kit::Finish(root);
}

// ---- the guide missions ----

// A cell's claim-or-move button: an active look over the inactive one, its caption on top.
CommonButtonCtrl* GuideButton(GameObject* parent, Vec2 at) {
    // Made without a caption of its own, because the text has to lie above the two looks added
    // below. No click is bound here either: the caller receives the control and the slot keeps it
    // as rewardButton.
    CustomButton* button = kit::Button("rewardButton", parent, at, {150.0f, 60.0f});
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(kGrey);
    auto* control = button->Owner()->AddComponent<CommonButtonCtrl>();
    control->inActiveObj = kit::Sprite("inActive", button->Owner(), {}, {150.0f, 60.0f}, kGrey)->Owner();
    control->activeObj = kit::Sprite("active", button->Owner(), {}, {150.0f, 60.0f}, kRose)->Owner();
    // Depth 3 lifts the text over both looks, so one label serves the active and the inactive
    // state. It is added to the control's list of labels so that the control can set its text.
    engine::Label* caption = kit::Label("lbButton", button->Owner(), {}, {140.0f, 50.0f}, 20);
    caption->SetDepth(3);
    control->buttonNameLabelArr.push_back(caption);
    return control;
}

// Builds one mission panel. With withStates the content goes below slotActiveObj and a second
// object holds the message for a mission that is not open yet; without it the content hangs from
// the panel itself and the three state fields stay unset, so code working on such a slot has to
// check them.
GuideMissionSlot* GuideSlot(const std::string& name, GameObject* parent, Vec2 at, bool withStates) {
    const Vec2 size{600.0f, 200.0f};
    GameObject* root = kit::Object(name, parent, at, size);
    kit::Sprite("bg", root, {}, size, kPaper);
    auto* slot = root->AddComponent<GuideMissionSlot>();
    // The parent of everything added further down. It begins as the panel and becomes
    // slotActiveObj when the slot has states, so the lines after the condition are the same for
    // both kinds.
    GameObject* body = root;
    if (withStates) {
        slot->slotActiveObj = kit::Object("slotActiveObj", root, {}, size);
        body = slot->slotActiveObj.Get();
        // Same size as the active part, with its own background and a single line of text. One of
        // the two should be active at a time.
        slot->slotInActiveObj = kit::Object("slotInActiveObj", root, {}, size);
        kit::Sprite("bg", slot->slotInActiveObj.Get(), {}, size, Color{0.9f, 0.88f, 0.92f, 1.0f});
        slot->inActiveLabel = kit::Label("inActiveLabel", slot->slotInActiveObj.Get(), {}, {520.0f, 40.0f}, 24);
        slot->inActiveLabel->SetColor(kInk);
    }
    slot->slotTitleLablel = Ink("slotTitleLablel", body, {40.0f, 70.0f}, {420.0f, 32.0f}, 22);
    slot->missionLable = Ink("missionLable", body, {40.0f, 30.0f}, {420.0f, 30.0f}, 20);
    slot->itemTexture = kit::Texture("itemTexture", body, {-230.0f, 15.0f}, {90.0f, 90.0f});
    slot->itemCountLable = Ink("itemCountLable", body, {-230.0f, -50.0f}, {110.0f, 24.0f}, 18);
    slot->itemNameLable = Ink("itemNameLable", body, {-230.0f, -78.0f}, {130.0f, 22.0f}, 16);
    slot->progressSlider = Bar("progressSlider", body, {0.0f, -20.0f}, {260.0f, 16.0f});
    slot->missionProgressLable = Ink("missionProgressLable", body, {0.0f, -50.0f}, {260.0f, 24.0f}, 18);
    slot->rewardButton = GuideButton(body, {210.0f, -35.0f});
    return slot;
}

GameObject* BuildGuideMission(GameObject* parent) {
    const Vec2 size{660.0f, 1000.0f};
    GameObject* root = kit::BeginRoot("UIPopupGuideMission", parent);
    auto* popup = root->AddComponent<UIPopupGuideMission>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    popup->descLabel = Ink("descLabel", window, {0.0f, 380.0f}, {600.0f, 40.0f}, 20);
    // The total has no closed state, so it is built without the two state objects; the main and
    // the sub mission have them. The panels are 200 high and 230 apart, which leaves 30 units
    // between them.
    popup->totalSlot = GuideSlot("totalSlot", window, {0.0f, 230.0f}, false);
    popup->mainMissionSlot = GuideSlot("mainMissionSlot", window, {0.0f, 0.0f}, true);
    popup->subMissionlSlot = GuideSlot("subMissionlSlot", window, {0.0f, -230.0f}, true);
    return kit::Finish(root);
}

GameObject* BuildGuideStory(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupGuideStory", parent);
    auto* popup = root->AddComponent<UIPopupGuideStory>();
    kit::Backdrop(root, 0.45f);
    // The two character positions are empty objects that only mark where a figure can be placed;
    // nothing is drawn there until something is hung below them.
    popup->leftCharPos = kit::Object("leftCharPos", root, {-180.0f, -60.0f});
    popup->rightCharPos = kit::Object("rightCharPos", root, {180.0f, -60.0f});
    // Returns the box for the popup to switch and fills the name label through the reference. The
    // label is a child of the box, so a speaker's name disappears with its box.
    const auto nameBox = [&](const char* name, float x, engine::Ref<engine::Label>& label) {
        GameObject* box = kit::Sprite(name, root, {x, -300.0f}, {220.0f, 50.0f}, kRose)->Owner();
        label = kit::Label("lbName", box, {}, {200.0f, 40.0f}, 24);
        return box;
    };
    popup->leftNameBoxObj = nameBox("leftNameBoxObj", -200.0f, popup->leftNameLabel);
    popup->rightNameBoxObj = nameBox("rightNameBoxObj", 200.0f, popup->rightNameLabel);
    // The whole text box is one touch area. Its own sprite is made fully transparent in the next
    // line, because what the player sees are the looks added as its children.
    CustomButton* box = kit::Button("textBox", root, {0.0f, -450.0f}, {660.0f, 240.0f});
    box->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.0f});
    // One colour per look of the text box, used by index in the loop below. The loop runs to the
    // size of textBoxStateArr, so an added look needs a colour here too. The looks are stacked,
    // and the popup shows the one the line of speech calls for.
    const Color looks[UIPopupGuideStory::kTextBoxes] = {
        kPaper, Color{0.92f, 0.9f, 0.97f, 1.0f}, Color{0.3f, 0.26f, 0.36f, 1.0f}, kGold};
    for (size_t i = 0; i < popup->textBoxStateArr.size(); ++i) {
        popup->textBoxStateArr[i] =
            kit::Sprite("look" + std::to_string(i + 1), box->Owner(), {}, {660.0f, 240.0f}, looks[i])
                ->Owner();
    }
    popup->textBoxLabel = kit::Label("textBoxLabel", box->Owner(), {0.0f, 10.0f}, {600.0f, 180.0f}, 26);
    // Above every look, so the text stays readable whichever of them is active.
    popup->textBoxLabel->SetDepth(3);
    kit::Bind(box, static_cast<UIPopupGuideStory*>(popup), &UIPopupGuideStory::OnClickTextBox);
    // A child of the text box with its own handler: touching the box calls OnClickTextBox, while
    // this button calls ShowNext directly. Its depth of 4 puts it above the looks and the text at
    // depth 3.
    CustomButton* next = kit::Button("nextBtn", box->Owner(), {270.0f, -90.0f}, {90.0f, 44.0f}, "lbNext");
    next->Owner()->GetComponent<engine::Sprite>()->SetDepth(4);
    // A fixed sign, not a translated text, so the popup keeps only the button's object and not the
    // caption.
    kit::Caption(next, "lbNext")->SetText(">");
    popup->nextBtn = next->Owner();
    kit::Bind(next, popup, &UIPopupGuideStory::ShowNext);
    return kit::Finish(root);
}

// ---- the season pass ----

GameObject* BuildSeasonPassRewardCell(GameObject* parent) {
    const Vec2 size{640.0f, 150.0f};
    GameObject* root = CellRoot("UISeasonPassRewardSlot", parent, size);
    auto* slot = root->AddComponent<UISeasonPassRewardSlot>();
    GameObject* body = kit::Object("body", root, {size.x * 0.5f, -size.y * 0.5f}, size);
    // The background colour of each state, by index; the length is tied to kStates, like the
    // arrays of the slot that the loop fills.
    const Color stateColours[UISeasonPassRewardSlot::kStates] = {
        Color{0.88f, 0.86f, 0.9f, 1.0f}, Color{1.0f, 0.93f, 0.95f, 1.0f}, kPaper};
    // Each state has a complete set of its own: background, level, two rewards with counts, lock
    // and level numbers. The slot switches one objLevel on and writes to the entries with the same
    // index; text put into another index would stay out of sight.
    for (size_t i = 0; i < UISeasonPassRewardSlot::kStates; ++i) {
        GameObject* look = kit::Object("objLevel" + std::to_string(i), body, {}, size);
        slot->objLevel[i] = look;
        kit::Sprite("bg", look, {}, {628.0f, 140.0f}, stateColours[i]);
        slot->lbLevel[i] = Ink("lbLevel", look, {-270.0f, 0.0f}, {70.0f, 40.0f}, 30);
        slot->texFree[i] = kit::Texture("texFree", look, {-160.0f, 12.0f}, {76.0f, 76.0f});
        slot->lbFreeCount[i] = Ink("lbFreeCount", look, {-160.0f, -48.0f}, {100.0f, 24.0f}, 18);
        slot->texPremium[i] = kit::Texture("texPremium", look, {-40.0f, 12.0f}, {76.0f, 76.0f});
        slot->lbPremiumCount[i] = Ink("lbPremiumCount", look, {-40.0f, -48.0f}, {100.0f, 24.0f}, 18);
        // The lock lies on the upper right corner of the premium picture. It belongs to the
        // state's look, so it has to be set for the state that is shown.
        slot->objPremiumLock[i] =
            kit::Sprite("objPremiumLock", look, {-10.0f, 40.0f}, {28.0f, 28.0f}, kInk)->Owner();
        // The two level numbers stand at x 60 and 160, right above the ends of the progress bar,
        // which is 100 wide around x 110.
        slot->lbLowLevel[i] = Ink("lbLowLevel", look, {60.0f, 30.0f}, {40.0f, 24.0f}, 16);
        slot->lbHighLevel[i] = Ink("lbHighLevel", look, {160.0f, 30.0f}, {40.0f, 24.0f}, 16);
    }
    // From here on the parts exist once and hang from the body, not from a state, so they stay in
    // place when the state changes.
    slot->slProgreeLevel = Bar("slProgreeLevel", body, {110.0f, 8.0f}, {100.0f, 12.0f});
    // Lies exactly over the premium picture, with the same centre {-40, 12} and size of 76, and
    // greys it once that reward is taken.
    slot->objPremiumGet =
        kit::Sprite("objPremiumGet", body, {-40.0f, 12.0f}, {76.0f, 76.0f}, Color{0.4f, 0.4f, 0.45f, 0.5f})
            ->Owner();
    // The inactive, progress and active buttons are stacked in one place. The inactive one gets no
    // handler; progress leads to OnClickedPass and active to OnClickedGetReward, so the button
    // shown also decides what a touch does.
    CustomButton* inactive = kit::Button("objBtnInactive", body, {240.0f, 0.0f}, {140.0f, 60.0f}, "lbBtnInactive");
    inactive->Owner()->GetComponent<engine::Sprite>()->SetColor(kGrey);
    slot->objBtnInactive = inactive->Owner();
    slot->lbBtnInactive = kit::Caption(inactive, "lbBtnInactive");
    CustomButton* progress = kit::Button("objBtnProgress", body, {240.0f, 0.0f}, {140.0f, 70.0f}, "lbBtnProgress");
    progress->Owner()->GetComponent<engine::Sprite>()->SetColor(kMint);
    slot->objBtnProgress = progress->Owner();
    slot->lbBtnProgress = kit::Caption(progress, "lbBtnProgress");
    // Raises the caption to make room for the price, an item picture and its count at y -16. This
    // is also why this button is 70 high and the other two are 60.
    slot->lbBtnProgress->Owner()->GetTransform().localPosition = {0.0f, 14.0f};
    slot->texBtnProgressItem = kit::Texture("texBtnProgressItem", progress->Owner(), {-30.0f, -16.0f}, {24.0f, 24.0f});
    slot->lbBtnProgressCount = Ink("lbBtnProgressCount", progress->Owner(), {14.0f, -16.0f}, {80.0f, 24.0f}, 18);
    kit::Bind(progress, slot, &UISeasonPassRewardSlot::OnClickedPass);
    CustomButton* active = kit::Button("objBtnActive", body, {240.0f, 0.0f}, {140.0f, 60.0f}, "lbBtnActive");
    active->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    slot->objBtnActive = active->Owner();
    slot->lbBtnActive = kit::Caption(active, "lbBtnActive");
    kit::Bind(active, slot, &UISeasonPassRewardSlot::OnClickedGetReward);
    return kit::Finish(root);
}

GameObject* BuildSeasonPassQuestCell(GameObject* parent) {
    const Vec2 size{620.0f, 120.0f};
    GameObject* root = CellRoot("UISeasonPassMissionListSlot", parent, size);
    auto* slot = root->AddComponent<UISeasonPassMissionListSlot>();
    // The centre of the 620 by 120 cell is {310, -60}. The cell has no button: a quest only shows
    // its progress and, once done, the mark on the right.
    GameObject* body = kit::Object("body", root, {size.x * 0.5f, -size.y * 0.5f}, size);
    kit::Sprite("bg", body, {}, {608.0f, 110.0f}, kPaper);
    slot->lbTitle = Ink("lbTitle", body, {-40.0f, 30.0f}, {480.0f, 30.0f}, 22);
    slot->lbDesc = Ink("lbDesc", body, {-40.0f, 0.0f}, {480.0f, 26.0f}, 18);
    slot->slFill = Bar("slFill", body, {-60.0f, -32.0f}, {400.0f, 14.0f});
    slot->lbProgress = Ink("lbProgress", body, {200.0f, -32.0f}, {120.0f, 24.0f}, 18);
    slot->objComplete = kit::Sprite("objComplete", body, {260.0f, 20.0f}, {60.0f, 60.0f}, kMint)->Owner();
    return kit::Finish(root);
}

GameObject* BuildSeasonPassCompactCell(GameObject* parent) {
    const Vec2 size{560.0f, 100.0f};
    GameObject* root = CellRoot("UISeasonPassCompactSlot", parent, size);
    auto* slot = root->AddComponent<UISeasonPassCompactSlot>();
    // The centre of the 560 by 100 cell, {280, -50}. The size has to match the one the purchase
    // popup gives its grid.
    GameObject* body = kit::Object("body", root, {size.x * 0.5f, -size.y * 0.5f}, size);
    kit::Sprite("bg", body, {}, {548.0f, 92.0f}, kPaper);
    slot->texItem = kit::Texture("texItem", body, {-200.0f, 0.0f}, {80.0f, 80.0f});
    slot->lbCount = Ink("lbCount", body, {40.0f, 0.0f}, {300.0f, 30.0f}, 24);
    return kit::Finish(root);
}

GameObject* BuildSeasonPass(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UISeasonPass", parent);
    auto* page = root->AddComponent<UISeasonPass>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.96f, 0.93f, 0.98f, 1.0f});
    page->texTitle = kit::Texture("texTitle", root, {-120.0f, 460.0f}, {420.0f, 100.0f});
    page->lbRemainTime = Ink("lbRemainTime", root, {-120.0f, 390.0f}, {420.0f, 30.0f}, 20);
    // The gold area is only a background. The buy buttons lie on top of it but hang from the root,
    // so hiding the area does not hide them.
    page->objPrimiumArea = kit::Sprite("objPrimiumArea", root, {220.0f, 430.0f}, {220.0f, 150.0f}, kGold)->Owner();
    // The three purchase states share one place and size. The caption's name is used twice, to
    // create it and to find it again, and the label found goes into the page's field through the
    // reference.
    const auto buy = [&](const char* name, const char* caption, Color colour,
                         engine::Ref<engine::Label>& label) {
        CustomButton* made = kit::Button(name, root, {220.0f, 400.0f}, {200.0f, 64.0f}, caption);
        made->Owner()->GetComponent<engine::Sprite>()->SetColor(colour);
        label = kit::Caption(made, caption);
        return made;
    };
    CustomButton* normal = buy("objBuyBtnNormal", "lbBuyBtnNormal", kRose, page->lbBuyBtnNormal);
    page->objBuyBtnNormal = normal->Owner();
    kit::Bind(normal, page, &UISeasonPass::OnClickedPurchase);
    page->objBuyBtnPurchased =
        buy("objBuyBtnPurchased", "lbBuyBtnPurchased", kMint, page->lbBuyBtnPurchased)->Owner();
    // The inactive button is bound as well, to the same handler as the normal one, so
    // OnClickedPurchase has to work out for itself whether a purchase is possible. The purchased
    // button has no handler.
    CustomButton* closed = buy("objBuyBtnInactive", "lbBuyBtnInactive", kGrey, page->lbBuyBtnInactive);
    page->objBuyBtnInactive = closed->Owner();
    kit::Bind(closed, page, &UISeasonPass::OnClickedPurchase);

    GameObject* header = kit::Object("header", root, {0.0f, 300.0f});
    page->lbLevel = Ink("lbLevel", header, {-250.0f, 0.0f}, {140.0f, 44.0f}, 32);
    // The level numbers flank the bar: it is 300 wide around x 40, so it runs from -110 to 190,
    // with the lower level at -140 and the higher at 220.
    page->lbLowLevel = Ink("lbLowLevel", header, {-140.0f, -40.0f}, {50.0f, 26.0f}, 18);
    page->slProgress = Bar("slProgress", header, {40.0f, -40.0f}, {300.0f, 16.0f});
    page->lbHighLevel = Ink("lbHighLevel", header, {220.0f, -40.0f}, {50.0f, 26.0f}, 18);
    page->lbProgress = Ink("lbProgress", header, {40.0f, 0.0f}, {200.0f, 30.0f}, 22);
    // This object and objLevelupEfx are empty anchors for effects and start switched off, so that
    // merely opening the page sets nothing off.
    page->objPurchasedOnceEfx = kit::Object("objPurchasedOnceEfx", header);
    page->objPurchasedOnceEfx->SetActive(false);
    page->objLevelupEfx = kit::Object("objLevelupEfx", header);
    page->objLevelupEfx->SetActive(false);

    // The first pass makes the reward tab and the second the quest tab, at x -155 and 155. The
    // index is passed on as it is, so OnClickedTap receives 0 or 1.
    for (int i = 0; i < 2; ++i) {
        const auto index = static_cast<size_t>(i);
        const char* name = i == 0 ? "tabReward" : "tabList";
        CustomButton* tab = kit::Button(name, root, {-155.0f + 310.0f * static_cast<float>(i), 200.0f},
                                        {300.0f, 60.0f});
        // The button itself is invisible and serves only as the touch area; the two looks below
        // cover it in full.
        tab->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.0f});
        // Each look carries its own label, unlike the achievement tabs, where one label lies over
        // both. Switching the look swaps colour and text together, but the tab's text has to be
        // set in both labels.
        page->objTapInactive[index] = kit::Sprite("inactive", tab->Owner(), {}, {300.0f, 60.0f}, kGrey)->Owner();
        page->lbTapInactive[index] = kit::Label("lbTab", page->objTapInactive[index].Get(), {}, {280.0f, 50.0f}, 22);
        page->objTapActive[index] = kit::Sprite("active", tab->Owner(), {}, {300.0f, 60.0f}, kRose)->Owner();
        page->lbTapActive[index] = kit::Label("lbTab", page->objTapActive[index].Get(), {}, {280.0f, 50.0f}, 22);
        // Same pattern as the other numbered tabs: the lambda carries the index, and the Ref makes
        // a click on a destroyed page do nothing.
        engine::Ref<UISeasonPass> weak(page);
        tab->AddEvent([weak, i](int) {
            if (UISeasonPass* live = weak.Get()) {
                live->OnClickedTap(i);
            }
        }, tab->GetButtonIdx());
    }
    // The reward list and the quest list share the centre {0, -260}, one page per tab. Both are
    // left active here; the page has to show one of them.
    page->objReward = kit::Object("objReward", root, {0.0f, -260.0f});
    page->reuseReward = kit::ReuseGrid(page->objReward.Get(), {}, {640.0f, 820.0f}, {640.0f, 150.0f},
                                       kSeasonPassRewardCell, "reuseReward");
    page->objList = kit::Object("objList", root, {0.0f, -260.0f});
    // Inside the quest page the list and its closed state are siblings, so the shade can cover the
    // list without being part of it.
    page->objActive = kit::Object("objActive", page->objList.Get());
    page->reuseList = kit::ReuseGrid(page->objActive.Get(), {}, {620.0f, 820.0f}, {620.0f, 120.0f},
                                     kSeasonPassQuestCell, "reuseList");
    // As large as the list's view, 620 by 820, and half transparent, so the quests show dimly
    // behind the message. Changing the view size means changing it here as well.
    page->objInactive = kit::Sprite("objInactive", page->objList.Get(), {}, {620.0f, 820.0f},
                                    Color{0.2f, 0.2f, 0.25f, 0.55f})
                            ->Owner();
    page->lbInactive = kit::Label("lbInactive", page->objInactive.Get(), {}, {500.0f, 40.0f}, 26);
    return kit::Finish(root);
}

GameObject* BuildSeasonPassPurchase(GameObject* parent) {
    const Vec2 size{640.0f, 960.0f};
    // The name follows the spelling of the popup's enum entry, with a small p in "pass", and not
    // that of the class.
    GameObject* root = kit::BeginRoot("UIPopupSeasonpassPurchase", parent);
    auto* popup = root->AddComponent<UIPopupSeasonPassPurchase>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbPopupTitle = kit::PopupTitle(window, size);
    popup->lbTitle = Ink("lbTitle", window, {0.0f, 350.0f}, {580.0f, 40.0f}, 28);
    popup->lbDesc = Ink("lbDesc", window, {0.0f, 300.0f}, {580.0f, 30.0f}, 20);
    popup->lbSubTitle = Ink("lbSubTitle", window, {0.0f, 260.0f}, {580.0f, 30.0f}, 20);
    popup->lbRemainTime = Ink("lbRemainTime", window, {0.0f, 220.0f}, {580.0f, 28.0f}, 18);
    // The window serves two products. The season pass shows a list of rewards and the ambassador
    // pass three lines of text; each has its own parent object, and the popup should leave only
    // one of them active.
    popup->seasonPassObj = kit::Object("seasonPassObj", window);
    GameObject* list = kit::Object("rewardList", popup->seasonPassObj.Get(), {0.0f, -90.0f});
    popup->reuseGrid = kit::ReuseGrid(list, {}, {560.0f, 540.0f}, {560.0f, 100.0f},
                                      kSeasonPassCompactCell, "reuseGrid");
    popup->ambassadorPassObj = kit::Object("ambassadorPassObj", window);
    // The lines stand 80 apart, at y 100, 20 and -60. The class has three separate fields instead
    // of an array, so the nested conditional picks the field for each i; a fourth line would need
    // a new field and a new branch.
    for (int i = 0; i < 3; ++i) {
        engine::Label* line = Ink("lbAmbDesc_" + std::to_string(i + 1), popup->ambassadorPassObj.Get(),
                                  {0.0f, 100.0f - 80.0f * static_cast<float>(i)}, {560.0f, 60.0f}, 20);
        (i == 0 ? popup->lbAmbDesc_1 : i == 1 ? popup->lbAmbDesc_2 : popup->lbAmbDesc_3) = line;
    }
    // Measured from the window's lower edge: half of 960 below the centre and 70 back up gives y
    // -410, so the button follows a change of the window's height.
    CustomButton* buy = kit::Button("btnBuy", window, {0.0f, -size.y * 0.5f + 70.0f}, {280.0f, 80.0f}, "lbBtn");
    popup->lbBtn = kit::Caption(buy, "lbBtn");
    // The caption moves up by 12 so that the price fits below it on the same button. The price is
    // a child of the button and moves with it.
    popup->lbBtn->Owner()->GetTransform().localPosition = {0.0f, 12.0f};
    popup->lbPrice = Ink("lbPrice", buy->Owner(), {0.0f, -20.0f}, {240.0f, 26.0f}, 18);
    kit::Bind(buy, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
}

// ---- the VIP levels ----

// A reward cell small enough for three beside the reward preview: the icon over its name and
// count.
GameObject* BuildVipRewardCell(GameObject* parent) {
    const Vec2 size{130.0f, 170.0f};
    GameObject* root = CellRoot("VipRewardSlot", parent, size);
    // The component is the shared CommonCompactWearSlot, although object and path are named
    // VipRewardSlot; code that looks the cell up by component has to ask for that class.
    auto* slot = root->AddComponent<CommonCompactWearSlot>();
    // This cell has no centred body, so positions count from the top left corner: {65, -85} is the
    // middle of 130 by 170, and the lines of text lie further down at -124 and -150.
    kit::Sprite("bg", root, {65.0f, -85.0f}, {124.0f, 164.0f}, kPaper);
    slot->texIcon = kit::Texture("texIcon", root, {65.0f, -60.0f}, {96.0f, 96.0f});
    slot->lbName = Ink("lbName", root, {65.0f, -124.0f}, {124.0f, 26.0f}, 15);
    slot->lbCount = Ink("lbCount", root, {65.0f, -150.0f}, {124.0f, 24.0f}, 17);
    return kit::Finish(root);
}

GameObject* BuildVipAdvantageCell(GameObject* parent) {
    const Vec2 size{620.0f, 44.0f};
    GameObject* root = CellRoot("VipAdvantageSlot", parent, size);
    auto* slot = root->AddComponent<VipAdvantageSlot>();
    // Also placed from the top left corner: y -22 is half of the cell's height of 44, which puts
    // the dot level with the text.
    kit::Sprite("dot", root, {18.0f, -22.0f}, {10.0f, 10.0f}, kRose);
    slot->lbText = Ink("lbText", root, {320.0f, -22.0f}, {580.0f, 38.0f}, 20);
    // The label is centred at x 320 and 580 wide, so its left edge is at 30, just right of the
    // dot, which ends at 23. Left alignment makes each line start there; centred text would stand
    // apart from its dot.
    slot->lbText->SetAlignment(engine::Label::Alignment::Left);
    return kit::Finish(root);
}

GameObject* BuildVip(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIVip", parent);
    auto* page = root->AddComponent<UIVip>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.99f, 0.95f, 0.96f, 1.0f});
    page->lbTitle = Ink("lbTitle", root, {0.0f, 560.0f}, {300.0f, 50.0f}, 34);

    // The player's own level.
    GameObject* own = kit::Object("myVip", root, {0.0f, 430.0f}, {680.0f, 170.0f});
    kit::Sprite("bg", own, {}, {680.0f, 170.0f}, kPaper);
    page->texVipIcon = kit::Texture("texVipIcon", own, {-270.0f, 0.0f}, {110.0f, 110.0f});
    page->lbLevel = Ink("lbLevel", own, {-60.0f, 50.0f}, {260.0f, 36.0f}, 28);
    page->lbNeedExp = Ink("lbNeedExp", own, {10.0f, 10.0f}, {400.0f, 30.0f}, 18);
    // The bar's need and progress texts are centred on the same x of 10, one above it and one
    // below, and all three are 400 wide.
    page->progressBar = Bar("progressBar", own, {10.0f, -30.0f}, {400.0f, 18.0f});
    page->lbProgress = Ink("lbProgress", own, {10.0f, -60.0f}, {400.0f, 26.0f}, 18);
    CustomButton* charge = kit::Button("btnCharge", own, {265.0f, 0.0f}, {130.0f, 70.0f}, "lbCharge");
    charge->Owner()->GetComponent<engine::Sprite>()->SetColor(kGold);
    page->lbCharge = kit::Caption(charge, "lbCharge");
    kit::Bind(charge, page, &UIVip::OnClickChargeButton);

    // The level shown, with its arrows and headings.
    GameObject* level = kit::Object("levelInfo", root, {0.0f, 285.0f}, {680.0f, 80.0f});
    // Direction 0 is the left arrow and 1 the right, and the same number is handed to
    // OnClickArrow. The conditionals below choose position, name, picture and field from it, so
    // the order of the two passes carries meaning.
    for (int direction = 0; direction < 2; ++direction) {
        CustomButton* arrow = kit::Button(direction == 0 ? "btnLeftArrow" : "btnRightArrow", level,
                                          {direction == 0 ? -300.0f : 300.0f, 0.0f}, {64.0f, 64.0f},
                                          "lbArrow");
        arrow->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
        kit::Sign(arrow, direction == 0 ? "icon_arrow_left" : "icon_arrow_right");
        (direction == 0 ? page->leftArrow : page->rightArrow) = arrow->Owner();
        // The lambda passes the direction on, which kit::Bind is not given; the Ref again guards
        // against a page that has gone.
        engine::Ref<UIVip> weak(page);
        arrow->AddEvent([weak, direction](int) {
            if (UIVip* live = weak.Get()) {
                live->OnClickArrow(direction);
            }
        }, arrow->GetButtonIdx());
    }
    // Two headings in one place: a gold one for the player's current level and a mint one for any
    // other level. Each has its own label, so the text has to go to the heading that is shown.
    page->objCurrentLevel = kit::Object("objCurrentLevel", level);
    kit::Sprite("bg", page->objCurrentLevel.Get(), {}, {460.0f, 60.0f}, kGold);
    page->lbCurrentLevel = Ink("lbCurrentLevel", page->objCurrentLevel.Get(), {}, {440.0f, 40.0f}, 26);
    page->objOtherLevel = kit::Object("objOtherLevel", level);
    kit::Sprite("bg", page->objOtherLevel.Get(), {}, {460.0f, 60.0f}, kMint);
    page->lbOtherLevel = Ink("lbOtherLevel", page->objOtherLevel.Get(), {}, {440.0f, 40.0f}, 26);
    page->lbAdvantageDesc = Ink("lbAdvantageDesc", root, {0.0f, 220.0f}, {640.0f, 30.0f}, 18);

    // The advantages over the base level.
    GameObject* advantages = kit::Object("advantages", root, {0.0f, 60.0f});
    // The paper is 10 units taller than the list's view of 260, which holds five rows of 44 and
    // most of a sixth.
    kit::Sprite("bg", advantages, {}, {660.0f, 270.0f}, kPaper);
    page->reuseAdvantageGrid = kit::ReuseGrid(advantages, {}, {640.0f, 260.0f}, {620.0f, 44.0f},
                                              kVipAdvantageCell, "reuseAdvantageGrid");

    // The rewards for reaching the level: beside a preview of the collection or the wear, or
    // across the whole width.
    page->lbRewardCaption = Ink("lbRewardCaption", root, {0.0f, -105.0f}, {640.0f, 34.0f}, 24);
    GameObject* rewards = kit::Object("rewards", root, {0.0f, -340.0f}, {680.0f, 420.0f});
    kit::Sprite("bg", rewards, {}, {680.0f, 420.0f}, kPaper);
    // The preview has two forms at the same place, a figure for a collection and a mannequin for a
    // single wear. Each has its own parent, so the page can show one, or neither when the rewards
    // take the whole width.
    page->hasGlassParentObj = kit::Object("hasGlassParentObj", rewards, {-215.0f, 0.0f});
    GameObject* figure =
        engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", page->hasGlassParentObj.Get());
    figure->GetTransform().localPosition = {0.0f, -10.0f};
    // Scaled to 38 percent to fit the left part of the panel; the welcome popup uses the same
    // template at 18 percent.
    figure->GetTransform().localScale = {0.38f, 0.38f};
    page->collectionRewardCharacter = figure->GetComponent<UIMultiRoleCharacter>();
    page->hasWearParentObj = kit::Object("hasWearParentObj", rewards, {-215.0f, 0.0f});
    GameObject* box = kit::Object("mannequin", page->hasWearParentObj.Get(), {}, {220.0f, 380.0f});
    page->mannequin = box->AddComponent<MannequinBox>();
    // The reward list exists twice, because width and number of columns differ between the two
    // layouts. This is the wide one, for a level without a preview; the page fills the grid of the
    // layout it shows.
    page->normalGridObj = kit::Object("normalGridObj", rewards);
    page->glassLessReuseRewardGrid =
        kit::ReuseGrid(page->normalGridObj.Get(), {}, {660.0f, 400.0f}, {130.0f, 170.0f},
                       kVipRewardCell, "glassLessReuseRewardGrid");
    // Five cells of 130 take 650 of the view's 660 units, so five is the most that fits.
    page->glassLessReuseRewardGrid->m_Column = 5;
    // Moved right by 110, the narrow view of 400 spans -90 to 310. The mannequin's box, 220 wide
    // around -215, ends at -105, so the two do not touch.
    page->halfGridObj = kit::Object("halfGridObj", rewards, {110.0f, 0.0f});
    page->reuseRewardGrid = kit::ReuseGrid(page->halfGridObj.Get(), {}, {400.0f, 400.0f},
                                           {130.0f, 170.0f}, kVipRewardCell, "reuseRewardGrid");
    // Three cells of 130 take 390 of the 400 units beside the preview.
    page->reuseRewardGrid->m_Column = 3;
    return kit::Finish(root);
}

GameObject* BuildVipLevelUp(GameObject* parent) {
    const Vec2 size{560.0f, 620.0f};
    GameObject* root = kit::BeginRoot("UIPopupVipLevelUp", parent);
    auto* popup = root->AddComponent<UIPopupVipLevelUp>();
    // No close button and no confirm button are added to this window, unlike the reward popup
    // further down; a button placed here would need its own handler.
    GameObject* window = kit::PopupWindow(root, size);
    popup->lbTitle = Ink("lbTitle", window, {0.0f, 250.0f}, {480.0f, 44.0f}, 32);
    popup->lbSubTitle = Ink("lbSubTitle", window, {0.0f, 200.0f}, {480.0f, 40.0f}, 28);
    // Replaces the dark colour that Ink has just set, so this one line stands out from the title.
    popup->lbSubTitle->SetColor(kRose);
    // A glow of 220 behind the icon of 180: both are centred at y 40, so 20 units of light show
    // around it.
    kit::Sprite("glow", window, {0.0f, 40.0f}, {220.0f, 220.0f}, Color{1.0f, 0.9f, 0.5f, 0.45f});
    popup->texVipIcon = kit::Texture("texVipIcon", window, {0.0f, 40.0f}, {180.0f, 180.0f});
    popup->lbLevel = Ink("lbLevel", window, {0.0f, -110.0f}, {200.0f, 60.0f}, 48);
    popup->progressBar = Bar("progressBar", window, {0.0f, -190.0f}, {420.0f, 20.0f});
    popup->lbProgress = Ink("lbProgress", window, {0.0f, -225.0f}, {420.0f, 30.0f}, 20);
    return kit::Finish(root);
}

GameObject* BuildVipReward(GameObject* parent) {
    const Vec2 size{640.0f, 880.0f};
    GameObject* root = kit::BeginRoot("UIPopupVipReward", parent);
    auto* popup = root->AddComponent<UIPopupVipReward>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbRewardTitle = Ink("lbRewardTitle", window, {0.0f, 330.0f}, {560.0f, 34.0f}, 22);
    GameObject* list = kit::Object("rewardList", window, {0.0f, -10.0f});
    // The cell is the one the VIP page uses, 130 wide, but the grid steps by 140, which leaves 10
    // units between neighbours.
    popup->reuseGrid = kit::ReuseGrid(list, {}, {580.0f, 580.0f}, {140.0f, 170.0f}, kVipRewardCell,
                                      "reuseGrid");
    // Four steps of 140 take 560 of the view's 580 units.
    popup->reuseGrid->m_Column = 4;
    // Placed 60 above the window's lower edge, at y -380 for a height of 880.
    CustomButton* confirm = kit::Button("btnConfirm", window, {0.0f, -size.y * 0.5f + 60.0f},
                                        {240.0f, 70.0f}, "lbConfirm");
    popup->lbConfirm = kit::Caption(confirm, "lbConfirm");
    // Named through UIPopup, as on the mission banner, so the object is cast to the same class.
    kit::Bind(confirm, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
}

}  // namespace

namespace MissionTemplates {

// Pairs every template made here with the function that builds it. The rows hold functions, not
// objects, so calling this creates nothing on screen.
std::vector<UITemplateRow> Rows() {
    // Popups and pages are keyed by their enum value, cells by their path. A new cell needs both a
    // builder and a row, since a list refers to it by path alone. The first version of the
    // attendance slot, its popup and the "New" popup bring their own builders as static functions
    // of their classes.
    return {
        UITemplateRow::Popup(eUIPopup::UIPopupMissionNotice, BuildMissionNotice),
        {kDailyCell, BuildDailyMissionCell},
        UITemplateRow::Popup(eUIPopup::UIPopupDailyMission, BuildDailyMission),
        {kAttendanceCell, BuildAttendanceCell},
        UITemplateRow::Popup(eUIPopup::UIPopupAttendance2, BuildAttendance),
        {UIAttendanceSlot::kTemplate, UIAttendanceSlot::BuildTemplate},
        UITemplateRow::Popup(eUIPopup::UIPopupAttendance, UIPopupAttendance::BuildTemplate),
        UITemplateRow::Popup(eUIPopup::UIPopupAttendanceNew, UIPopupAttendanceNew::BuildTemplate),
        {kWelcomeCell, BuildWelcomeCell},
        UITemplateRow::Popup(eUIPopup::UIPopupWelcomeMission, BuildWelcomeMission),
        UITemplateRow::Popup(eUIPopup::UIPopupAttendanceReturn, BuildAttendanceReturn),
        UITemplateRow::Popup(eUIPopup::UIPopupSequentialAttendance, BuildSequentialAttendance),
        {kAchievementCell, BuildAchievementCell},
        UITemplateRow::Page(eUIPage::UIAchievement, BuildAchievement),
        UITemplateRow::Popup(eUIPopup::UIPopupGuideMission, BuildGuideMission),
        UITemplateRow::Popup(eUIPopup::UIPopupGuideStory, BuildGuideStory),
        {kSeasonPassRewardCell, BuildSeasonPassRewardCell},
        {kSeasonPassQuestCell, BuildSeasonPassQuestCell},
        {kSeasonPassCompactCell, BuildSeasonPassCompactCell},
        UITemplateRow::Page(eUIPage::UISeasonPass, BuildSeasonPass),
        UITemplateRow::Popup(eUIPopup::UIPopupSeasonpassPurchase, BuildSeasonPassPurchase),
        {kVipAdvantageCell, BuildVipAdvantageCell},
        {kVipRewardCell, BuildVipRewardCell},
        UITemplateRow::Page(eUIPage::UIVip, BuildVip),
        UITemplateRow::Popup(eUIPopup::UIPopupVipLevelUp, BuildVipLevelUp),
        UITemplateRow::Popup(eUIPopup::UIPopupVipReward, BuildVipReward),
    };
}

}  // namespace MissionTemplates
