// The templates of the fashion week's pages, the rankings, the season results, the reward rows,
// the hint and season popups and the style-arena event page (AcademyTemplates::Rows lists them).

#include "academy/AcademyTemplates.h"

#include <string>

#include "academy/CustomDragDropItem.h"
#include "academy/FashionWeekEventBoosterBtn.h"
#include "academy/UIEventArenaStadium.h"
#include "academy/UIFashionWeekReady.h"
#include "academy/UIFashionWeekRewardSlot.h"
#include "academy/UIFashionWeekVote.h"
#include "academy/UIPopupFashionAcademyHint.h"
#include "academy/UIPopupFashionAcademySeasonInfo.h"
#include "academy/UIPopupSeasonResult.h"
#include "academy/UIRank.h"
#include "engine/animator.h"
#include "engine/particle_system.h"
#include "engine/templates.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "ui/AppellactionSlotCmp.h"
#include "ui/CharacterPanelSwap.h"
#include "ui/CommonTagSlot.h"
#include "ui/ContestWidgets.h"
#include "ui/CustomButton.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UIFashionWeekRewardSlotItem.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UINewNotice.h"
#include "ui/UITagListSlot.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kInk{0.25f, 0.22f, 0.3f, 1.0f};
constexpr Color kRose{0.93f, 0.45f, 0.6f, 1.0f};
constexpr Color kLilac{0.8f, 0.72f, 0.92f, 1.0f};
constexpr Color kMint{0.6f, 0.85f, 0.78f, 1.0f};
constexpr Color kGold{0.95f, 0.8f, 0.4f, 1.0f};
constexpr Color kGrey{0.75f, 0.75f, 0.78f, 1.0f};
constexpr Color kStage{0.97f, 0.92f, 0.96f, 1.0f};
constexpr const char* kRankCell = "UI/Components/UIRankUserSlot";
constexpr const char* kRewardItemCell = "UI/Components/UIFashionWeekRewardSlotItem";
constexpr const char* kTagSetCell = "UI/Components/FashionAcademyTagSetSlot";
constexpr const char* kWearInfoCell = "UI/Components/UIWearInfoSlot";
constexpr const char* kScoreMarker = "UI/Components/ArenaScoreMarker";

engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int fontSize = 22) {
    engine::Label* label = kit::Label(name, parent, at, size, fontSize);
    label->SetColor(kInk);
    return label;
}

engine::Ref<engine::Label> InkRef(const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                                  int fontSize = 22) {
    return engine::Ref<engine::Label>(Ink(name, parent, at, size, fontSize));
}

CustomButton* Tinted(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color colour,
                     const std::string& caption, engine::Ref<engine::Label>* label = nullptr) {
    CustomButton* button = kit::Button(name, parent, at, size, "label");
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(colour);
    engine::Label* made = kit::Caption(button, "label");
    made->SetColor(kInk);
    made->SetText(caption);
    if (label != nullptr) {
        *label = engine::Ref<engine::Label>(made);
    }
    return button;
}

engine::Ref<GameObject> Block(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color colour) {
    return engine::Ref<GameObject>(kit::Sprite(name, parent, at, size, colour)->Owner());
}

UIMultiRoleCharacter* Character(GameObject* parent, Vec2 at, float scale) {
    GameObject* copy = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", parent);
    copy->GetTransform().localPosition = at;
    copy->GetTransform().localScale = {scale, scale};
    return copy->GetComponent<UIMultiRoleCharacter>();
}

NationalFlagTexture* Flag(const std::string& name, GameObject* parent, Vec2 at) {
    engine::Texture* texture = kit::Texture(name, parent, at, {40.0f, 28.0f});
    auto* flag = texture->Owner()->AddComponent<NationalFlagTexture>();
    flag->target = engine::Ref<engine::Texture>(texture);
    return flag;
}

AppellactionSlotCmp* Title(const std::string& name, GameObject* parent, Vec2 at) {
    GameObject* badge = engine::Templates::Instantiate("UI/Components/ChatAppellationSlot", parent);
    badge->SetName(name);
    badge->GetTransform().localPosition = at;
    return badge->GetComponent<AppellactionSlotCmp>();
}

engine::Slider* Bar(const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
    engine::Sprite* track = kit::Sprite(name, parent, at, size, Color{0.85f, 0.82f, 0.86f, 1.0f});
    engine::Sprite* fill = kit::Sprite("fill", track->Owner(), {}, size, kRose);
    fill->SetDepth(1);
    fill->SetType(engine::Sprite::Type::Filled);
    fill->SetFillDirection(engine::Sprite::FillDirection::Horizontal);
    auto* slider = track->Owner()->AddComponent<engine::Slider>();
    slider->SetForeground(fill);
    return slider;
}

GameObject* CellRoot(const std::string& name, GameObject* parent, Vec2 size) {
    GameObject* root = kit::BeginRoot(name, parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    // The grids place a cell by its top-left corner.
    widget->SetPivot({0.0f, 1.0f});
    return root;
}

// A cell's content, laid out around the cell's centre.
GameObject* Body(GameObject* root, Vec2 size) {
    return kit::Object("body", root, {size.x * 0.5f, -size.y * 0.5f});
}

GameObject* Page(const std::string& name, GameObject* parent) {
    GameObject* root = kit::BeginRoot(name, parent);
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.95f, 0.92f, 0.97f, 1.0f});
    return root;
}

// A page that stands on the stage backdrop instead of the plain ground.
GameObject* StagePage(const std::string& name, GameObject* parent, engine::Ref<UICurtainBackground>& curtain) {
    GameObject* root = kit::BeginRoot(name, parent);
    curtain = AcademyTemplates::Curtain(root);
    return root;
}

// ---- the fashion week's page and its booster ----

void BuildBooster(GameObject* parent) {
    CustomButton* button = kit::Button("FashionWeekEventBoosterBtn", parent, {200.0f, 330.0f}, {260.0f, 120.0f});
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(kGold);
    auto* booster = button->Owner()->AddComponent<FashionWeekEventBoosterBtn>();
    booster->objWidget = engine::Ref<GameObject>(button->Owner());
    booster->lbName = InkRef("lbName", button->Owner(), {0.0f, 40.0f}, {240.0f, 28.0f}, 18);
    booster->lbDesc = InkRef("lbDesc", button->Owner(), {0.0f, 12.0f}, {240.0f, 26.0f}, 14);
    booster->lbPurchase = InkRef("lbPurchase", button->Owner(), {0.0f, -16.0f}, {240.0f, 24.0f}, 14);
    booster->lbCost = InkRef("lbCost", button->Owner(), {0.0f, -40.0f}, {240.0f, 24.0f}, 16);
    booster->objActive = Block("objActive", button->Owner(), {0.0f, -75.0f}, {200.0f, 30.0f}, kMint);
    booster->lbActiveTime = InkRef("lbActiveTime", booster->objActive.Get(), {}, {190.0f, 26.0f}, 16);
    kit::Bind(button, booster, &FashionWeekEventBoosterBtn::OnClickWatchADBtn);
}

GameObject* BuildFashionWeekReady(GameObject* parent) {
    engine::Ref<UICurtainBackground> curtain;
    GameObject* root = StagePage("UIFashionWeekReady", parent, curtain);
    auto* page = root->AddComponent<UIFashionWeekReady>();
    page->curtainBackground = curtain;
    page->lbTitle = InkRef("lbTitle", root, {0.0f, 490.0f}, {600.0f, 50.0f}, 34);
    page->themeText = InkRef("themeText", root, {0.0f, 445.0f}, {600.0f, 40.0f}, 26);
    page->themeDate = InkRef("themeDate", root, {0.0f, 410.0f}, {600.0f, 30.0f}, 20);
    page->character = engine::Ref<UIMultiRoleCharacter>(Character(root, {-120.0f, 60.0f}, 0.5f));
    GameObject* info = kit::Object("info", root, {200.0f, 160.0f});
    page->lbPoint = InkRef("lbPoint", info, {0.0f, 40.0f}, {260.0f, 32.0f}, 24);
    page->lbRate = InkRef("lbRate", info, {0.0f, 0.0f}, {260.0f, 30.0f}, 22);
    CustomButton* link = Tinted("btnTopicLink", info, {0.0f, -60.0f}, {200.0f, 50.0f}, kLilac, "Topic");
    page->objLink = engine::Ref<GameObject>(link->Owner());
    kit::Bind(link, page, &UIFashionWeekReady::OnClickFashionweekIcon);
    BuildBooster(root);
    GameObject* bar = kit::Object("bottomUI", root, {0.0f, -430.0f});
    CustomButton* join = Tinted("btnJoin", bar, {-170.0f, 0.0f}, {260.0f, 80.0f}, kRose, "", &page->joinLbl);
    page->objJoin = engine::Ref<GameObject>(join->Owner());
    kit::Bind(join, page, &UIFashionWeekReady::OnClickJoinBtn);
    CustomButton* change = Tinted("btnStyleChange", bar, {-170.0f, 0.0f}, {260.0f, 80.0f}, kLilac, "", &page->lbStyleChange);
    page->objStyleChange = engine::Ref<GameObject>(change->Owner());
    kit::Bind(change, page, &UIFashionWeekReady::OnClickStyleChangeBtn);
    CustomButton* vote = Tinted("btnVote", bar, {170.0f, 0.0f}, {260.0f, 80.0f}, kMint, "", &page->voteLbl);
    page->objVoteNewMark = Block("newMark", vote->Owner(), {110.0f, 30.0f}, {24.0f, 24.0f}, kRose);
    kit::Bind(vote, page, &UIFashionWeekReady::OnClickVoteBtn);
    struct Small {
        const char* name;
        const char* caption;
        void (UIFashionWeekReady::*action)();
    };
    // The shop is the bar's fifth child: the tutorial finds it from the vote button's row.
    const Small smalls[] = {{"btnRank", "Rank", &UIFashionWeekReady::OnClickRankBtn},
                            {"btnShop", "Shop", &UIFashionWeekReady::OnClickedShop},
                            {"btnRewardList", "Rewards", &UIFashionWeekReady::OnClickRewardList}};
    const float columns[] = {-200.0f, 200.0f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        CustomButton* made = Tinted(smalls[i].name, bar, {columns[i], 100.0f}, {170.0f, 56.0f}, kLilac,
                                    smalls[i].caption);
        kit::Bind(made, page, smalls[i].action);
    }
    return kit::Finish(root);
}

// ---- the vote page ----

void BuildVoteSide(UIFashionWeekVote* page, GameObject* root, int index) {
    const float x = index == 0 ? -194.0f : 171.0f;
    UIFashionWeekVote::Side& side = page->sides[static_cast<size_t>(index)];
    GameObject* panel = kit::Object(index == 0 ? "sideL" : "sideR", root, {0.0f, 0.0f});
    page->players[static_cast<size_t>(index)] = engine::Ref<GameObject>(panel);
    side.character = engine::Ref<UIMultiRoleCharacter>(Character(panel, {x, 60.0f}, 0.36f));
    side.lbNickname = InkRef("lbNickname", panel, {x, -170.0f}, {300.0f, 30.0f}, 22);
    side.lbVoteCount = InkRef("lbVoteCount", panel, {x, -200.0f}, {300.0f, 26.0f}, 18);
    side.flag = engine::Ref<NationalFlagTexture>(Flag("flag", panel, {x - 110.0f, 250.0f}));
    side.title = engine::Ref<AppellactionSlotCmp>(Title("title", panel, {x, 250.0f}));
    side.objAddPoint = Block("objAddPoint", panel, {x, 300.0f}, {120.0f, 44.0f}, kGold);
    side.lbAddPoint = InkRef("lbAddPoint", side.objAddPoint.Get(), {}, {110.0f, 40.0f}, 26);
    CustomButton* tap = kit::Button(index == 0 ? "btnCharacterL" : "btnCharacterR", panel, {x, 40.0f}, {300.0f, 440.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.01f});
    kit::Bind(tap, page, index == 0 ? &UIFashionWeekVote::OnClickCharacter_L : &UIFashionWeekVote::OnClickCharacter_R);
    page->voteColliders[static_cast<size_t>(index)] = engine::Ref<GameObject>(tap->Owner());
    CustomButton* vote = Tinted(index == 0 ? "btnVoteL" : "btnVoteR", panel, {x, -250.0f}, {200.0f, 60.0f}, kRose, "",
                                &side.lbVoteButton);
    side.voteButton = engine::Ref<engine::Widget>(vote->Owner()->GetComponent<engine::Sprite>());
    kit::Bind(vote, page, index == 0 ? &UIFashionWeekVote::OnClickCharacter_L : &UIFashionWeekVote::OnClickCharacter_R);
    // The alternative pick animation's mark, unseen until it fades in.
    engine::Sprite* pick = kit::Sprite("Pick", panel, {x, -40.0f}, {90.0f, 90.0f}, kRose);
    pick->SetAlpha(0.0f);
    pick->SetHitMode(engine::HitMode::Invisible);
}

// The pick's burst over one side.
void PickEffect(GameObject* root, const std::string& name, float x) {
    engine::Sprite* glow = kit::Sprite(name, root, {x, 60.0f}, {320.0f, 460.0f}, Color{1.0f, 0.95f, 0.7f, 0.0f});
    glow->SetHitMode(engine::HitMode::Invisible);
    auto* particles = glow->Owner()->AddComponent<engine::ParticleSystem>();
    particles->duration = 0.6f;
    particles->startLifetime = 0.4f;
}

GameObject* BuildFashionWeekVote(GameObject* parent) {
    engine::Ref<UICurtainBackground> curtain;
    GameObject* root = StagePage("UIFashionWeekVote", parent, curtain);
    auto* page = root->AddComponent<UIFashionWeekVote>();
    page->curtainBackground = curtain;
    page->animator = root->AddComponent<engine::Animator>();
    page->lbTitle = InkRef("lbTitle", root, {0.0f, 490.0f}, {600.0f, 50.0f}, 34);
    page->lbTopic = InkRef("lbTopic", root, {0.0f, 445.0f}, {600.0f, 40.0f}, 24);
    for (int i = 0; i < 2; ++i) {
        BuildVoteSide(page, root, i);
    }
    // The two sides are the character panels, at rest side by side.
    auto* swap = root->AddComponent<CharacterPanelSwap>();
    swap->isFashionWeek = true;
    swap->leftPanel = page->players[0]->AddComponent<engine::Panel>();
    swap->rightPanel = page->players[1]->AddComponent<engine::Panel>();
    page->panelSwap = swap;
    PickEffect(root, "Fx_pick_L", -194.0f);
    PickEffect(root, "Fx_pick_R", 171.0f);
    // The counts sit on a plate of their own over the stage's floor, which is too dark for them.
    kit::Sprite("countsPlate", root, {0.0f, -410.0f}, {680.0f, 200.0f}, kStage)->SetHitMode(engine::HitMode::Invisible);
    GameObject* charges = kit::Object("charges", root, {-180.0f, -380.0f});
    page->lbChargeTitle = InkRef("lbChargeTitle", charges, {0.0f, 30.0f}, {200.0f, 28.0f}, 18);
    page->lbCharge = InkRef("lbCharge", charges, {0.0f, 0.0f}, {200.0f, 32.0f}, 26);
    page->objRefill = kit::Object("objRefill", charges, {0.0f, -34.0f});
    page->lbRefill = InkRef("lbRefill", page->objRefill.Get(), {}, {200.0f, 26.0f}, 18);
    page->objVoteActive = Block("objVoteActive", charges, {-120.0f, 0.0f}, {24.0f, 24.0f}, kMint);
    page->objVoteInactive = Block("objVoteInactive", charges, {-120.0f, 0.0f}, {24.0f, 24.0f}, kGrey);
    GameObject* gauge = kit::Object("gauge", root, {150.0f, -380.0f});
    page->lbGaugeTitle = InkRef("lbGaugeTitle", gauge, {0.0f, 30.0f}, {260.0f, 28.0f}, 18);
    page->lbGauge = InkRef("lbGauge", gauge, {0.0f, 0.0f}, {260.0f, 28.0f}, 20);
    page->gaugeBar = engine::Ref<engine::Slider>(Bar("gaugeBar", gauge, {0.0f, -30.0f}, {260.0f, 14.0f}));
    CustomButton* claim = kit::Button("btnClaim", gauge, {0.0f, -80.0f}, {200.0f, 56.0f});
    page->objClaimReady = Block("ready", claim->Owner(), {}, {200.0f, 56.0f}, kGold);
    page->objClaimIdle = Block("idle", claim->Owner(), {}, {200.0f, 56.0f}, kGrey);
    Ink("label", claim->Owner(), {}, {180.0f, 30.0f}, 20)->SetText("Gift");
    kit::Bind(claim, page, &UIFashionWeekVote::OnClickVoteCoinReward);
    // The vote card: dragged within its box, and only while votes are left.
    engine::Sprite* card = kit::Sprite("voteCard", root, {0.0f, -500.0f}, {120.0f, 80.0f}, kRose);
    auto* drag = card->Owner()->AddComponent<CustomDragDropItem>();
    drag->restriction = engine::DragDropItem::Restriction::Horizontal;
    drag->maxLocalPosition = {100.0f, 0.0f};
    Ink("label", card->Owner(), {}, {110.0f, 30.0f}, 18)->SetText("Vote");
    return kit::Finish(root);
}

// ---- the ranking page ----

GameObject* BuildRank(GameObject* parent) {
    GameObject* root = Page("UIRank", parent);
    auto* page = root->AddComponent<UIRank>();
    page->lbTitle = InkRef("lbTitle", root, {0.0f, 490.0f}, {600.0f, 50.0f}, 34);
    page->objTheme = kit::Object("objTheme", root, {0.0f, 445.0f});
    page->lbTheme = InkRef("lbTheme", page->objTheme.Get(), {}, {600.0f, 36.0f}, 22);
    page->objTagSetInfo = kit::Object("objTagSetInfo", root, {200.0f, 420.0f});
    // The podium's character rests at UIRank::vInitPos of the stage.
    GameObject* stage = kit::Object("podium", root, {0.0f, -180.0f});
    page->podium = engine::Ref<UIMultiRoleCharacter>(Character(stage, UIRank::vInitPos, 0.3f));
    page->objNoRank = Block("objNoRank", root, {0.0f, 250.0f}, {200.0f, 300.0f}, kGrey);
    for (int i = 0; i < 2; ++i) {
        CustomButton* tab = kit::Button(i == 0 ? "tabAll" : "tabFriend", root,
                                        {-150.0f + 300.0f * static_cast<float>(i), 20.0f}, {280.0f, 56.0f}, "label");
        tab->Owner()->GetComponent<engine::Sprite>()->SetColor(kGrey);
        page->objTabActive[static_cast<size_t>(i)] = Block("active", tab->Owner(), {}, {280.0f, 56.0f}, kLilac);
        page->lbTabs[static_cast<size_t>(i)] = engine::Ref<engine::Label>(kit::Caption(tab, "label"));
        page->lbTabs[static_cast<size_t>(i)]->SetDepth(3);
        tab->AddEvent(
            [ref = engine::Ref<UIRank>(page), i](int) {
                if (ref) {
                    ref->OnClickedRankTab(i);
                }
            },
            tab->GetButtonIdx());
    }
    page->reuseGrid = engine::Ref<UIReuseGrid>(
        kit::ReuseGrid(root, {0.0f, -250.0f}, {600.0f, 460.0f}, {600.0f, 130.0f}, kRankCell, "reuseGrid"));
    CustomButton* mine = kit::Button("btnMyRank", root, {0.0f, -540.0f}, {600.0f, 80.0f});
    mine->Owner()->GetComponent<engine::Sprite>()->SetColor(kStage);
    page->lbMyDesc = InkRef("lbMyDesc", mine->Owner(), {-230.0f, 20.0f}, {120.0f, 24.0f}, 14);
    page->lbMyRank = InkRef("lbMyRank", mine->Owner(), {-230.0f, -10.0f}, {140.0f, 30.0f}, 20);
    for (size_t i = 0; i < 3; ++i) {
        const Color colours[] = {kGold, kGrey, Color{0.85f, 0.6f, 0.4f, 1.0f}};
        page->myMedals[i] = Block("medal" + std::to_string(i + 1), mine->Owner(), {-230.0f, -10.0f}, {40.0f, 40.0f},
                                  colours[i]);
    }
    page->lbMyNickname = InkRef("lbMyNickname", mine->Owner(), {0.0f, 0.0f}, {260.0f, 32.0f}, 22);
    page->lbMyScore = InkRef("lbMyScore", mine->Owner(), {220.0f, 0.0f}, {140.0f, 32.0f}, 22);
    kit::Bind(mine, page, &UIRank::OnClickMyRank);
    return kit::Finish(root);
}

// ---- season results ----

GameObject* BuildSeasonResult(GameObject* parent) {
    const Vec2 size{600.0f, 640.0f};
    GameObject* root = kit::BeginRoot("UIPopupSeasonResult", parent);
    auto* popup = root->AddComponent<UIPopupSeasonResult>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = engine::Ref<engine::Label>(kit::PopupTitle(window, size));
    popup->lbSeasonName = InkRef("lbSeasonName", window, {0.0f, 200.0f}, {540.0f, 34.0f}, 24);
    popup->lbRankTitle = InkRef("lbRankTitle", window, {0.0f, 140.0f}, {300.0f, 28.0f}, 20);
    popup->lbRank = InkRef("lbRank", window, {0.0f, 95.0f}, {400.0f, 44.0f}, 34);
    for (size_t k = 0; k < popup->rewardSlots.size(); ++k) {
        UIPopupSeasonResult::RewardSlot& slot = popup->rewardSlots[k];
        slot.obj = Block("reward" + std::to_string(k), window, {-170.0f + 170.0f * static_cast<float>(k), -40.0f},
                         {140.0f, 140.0f}, kStage);
        slot.texIcon = engine::Ref<engine::Texture>(kit::Texture("texIcon", slot.obj.Get(), {0.0f, 10.0f}, {90.0f, 90.0f}));
        slot.lbCount = InkRef("lbCount", slot.obj.Get(), {0.0f, -55.0f}, {130.0f, 26.0f}, 18);
    }
    GameObject* row = kit::Object("buttons", window, {0.0f, -230.0f});
    CustomButton* top = Tinted("btnTop20", row, {-130.0f, 0.0f}, {220.0f, 70.0f}, kLilac, "", &popup->lbTop20);
    popup->objTop20 = engine::Ref<GameObject>(top->Owner());
    kit::Bind(top, popup, &UIPopupSeasonResult::OnClickTop20Button);
    CustomButton* claim = Tinted("btnGetReward", row, {130.0f, 0.0f}, {220.0f, 70.0f}, kRose, "", &popup->lbGetReward);
    kit::Bind(claim, popup, &UIPopupSeasonResult::OnClickGetRewardButton);
    return kit::Finish(root);
}

GameObject* BuildSeasonTopRank(GameObject* parent) {
    GameObject* root = Page("UISeasonResultTopRank", parent);
    auto* page = root->AddComponent<UISeasonResultTopRank>();
    page->objFashionWeekTitle = Block("objFashionWeekTitle", root, {0.0f, 490.0f}, {400.0f, 50.0f}, kLilac);
    Ink("label", page->objFashionWeekTitle.Get(), {}, {380.0f, 40.0f}, 28)->SetText("Fashion Week Top 20");
    page->objFashionAcademyTitle = Block("objFashionAcademyTitle", root, {0.0f, 490.0f}, {400.0f, 50.0f}, kMint);
    Ink("label", page->objFashionAcademyTitle.Get(), {}, {380.0f, 40.0f}, 28)->SetText("Style Arena Top 20");
    page->lbSeason = InkRef("lbSeason", root, {0.0f, 445.0f}, {600.0f, 34.0f}, 22);
    for (int i = 0; i < 20; ++i) {
        const Vec2 at{-270.0f + 135.0f * static_cast<float>(i % 5), 330.0f - 230.0f * static_cast<float>(i / 5)};
        GameObject* cell = kit::Object("rank" + std::to_string(i), root, at, {130.0f, 220.0f});
        auto* slot = cell->AddComponent<SeasonResultTopRankSlot>();
        slot->character = engine::Ref<UIMultiRoleCharacter>(Character(cell, {0.0f, 10.0f}, 0.16f));
        slot->lbNickname = InkRef("lbNickname", cell, {0.0f, -95.0f}, {130.0f, 24.0f}, 16);
        const Color marks[] = {kGold, kGrey, Color{0.85f, 0.6f, 0.4f, 1.0f}, kLilac, kStage};
        for (size_t m = 0; m < 5; ++m) {
            slot->rankMarks[m] = Block("mark" + std::to_string(m), cell, {-40.0f, 95.0f}, {50.0f, 30.0f}, marks[m]);
            slot->lbRankNumber[m] = InkRef("number", slot->rankMarks[m].Get(), {-6.0f, 0.0f}, {30.0f, 26.0f}, 18);
            slot->lbRankSuffix[m] = InkRef("suffix", slot->rankMarks[m].Get(), {16.0f, 0.0f}, {24.0f, 20.0f}, 12);
        }
        page->topRankSlotList.emplace_back(slot);
    }
    return kit::Finish(root);
}

// ---- reward rows ----

GameObject* BuildRewardSlotItem(GameObject* parent) {
    const Vec2 size{110.0f, 130.0f};
    GameObject* root = CellRoot("UIFashionWeekRewardSlotItem", parent, size);
    GameObject* body = Body(root, size);
    auto* slot = root->AddComponent<UIFashionWeekRewardSlotItem>();
    slot->objectIcon = engine::Ref<engine::Texture>(kit::Texture("objectIcon", body, {0.0f, 15.0f}, {80.0f, 80.0f}));
    slot->nameLbl = InkRef("nameLbl", body, {0.0f, -40.0f}, {110.0f, 22.0f}, 14);
    slot->costLbl = InkRef("costLbl", body, {0.0f, -58.0f}, {110.0f, 20.0f}, 14);
    return kit::Finish(root);
}

GameObject* BuildRewardSlot(GameObject* parent) {
    const Vec2 size{600.0f, 210.0f};
    GameObject* root = CellRoot("UIFashionWeekRewardSlot", parent, size);
    GameObject* body = Body(root, size);
    auto* slot = root->AddComponent<UIFashionWeekRewardSlot>();
    slot->objTopRankFrame = Block("objTopRankFrame", body, {}, {size.x - 6.0f, size.y - 6.0f}, Color{1.0f, 0.95f, 0.85f, 1.0f});
    slot->objNormalRankFrame = Block("objNormalRankFrame", body, {}, {size.x - 6.0f, size.y - 6.0f}, kStage);
    const char* icons[] = {"rankIcon1st", "rankIcon2nd", "rankIcon3rd", "rankIcon4to10", "rankIcon11to20", "rankIconOther"};
    const Color colours[] = {kGold, kGrey, Color{0.85f, 0.6f, 0.4f, 1.0f}, kLilac, kMint, kStage};
    for (size_t i = 0; i < slot->rankIcons.size(); ++i) {
        slot->rankIcons[i] = Block(icons[i], body, {-240.0f, 30.0f}, {70.0f, 70.0f}, colours[i]);
    }
    const char* tiers[] = {"tierIcon4to10", "tierIcon11to20", "tierIconOther"};
    for (size_t i = 0; i < slot->tierIcons.size(); ++i) {
        slot->tierIcons[i] = kit::Object(tiers[i], body, {-240.0f, 30.0f}, {70.0f, 70.0f});
    }
    slot->texOtherTier = engine::Ref<engine::Texture>(kit::Texture("texTier", slot->tierIcons[2].Get(), {}, {70.0f, 70.0f}));
    slot->rankLabels.push_back(InkRef("lbRank", body, {-240.0f, -40.0f}, {120.0f, 30.0f}, 18));
    slot->rewardGrid = engine::Ref<UIReuseGrid>(
        kit::ReuseGrid(body, {60.0f, 0.0f}, {440.0f, 150.0f}, {110.0f, 130.0f}, kRewardItemCell, "rewardGrid"));
    kit::Object("Touch_Panel", slot->rewardGrid->Owner());
    return kit::Finish(root);
}

// ---- the hint and the season's information ----

GameObject* BuildHint(GameObject* parent) {
    const Vec2 size{600.0f, 760.0f};
    GameObject* root = kit::BeginRoot("UIPopupFashionAcademyHint", parent);
    auto* popup = root->AddComponent<UIPopupFashionAcademyHint>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = engine::Ref<engine::Label>(kit::PopupTitle(window, size));
    popup->academyDescLabel = InkRef("academyDescLabel", window, {0.0f, 290.0f}, {540.0f, 36.0f}, 24);
    for (int i = 0; i < 5; ++i) {
        UIPopupFashionAcademyHint::AttributeBadge badge;
        engine::Sprite* frame = kit::Sprite("Frame", window, {-220.0f + 110.0f * static_cast<float>(i), 230.0f},
                                            {100.0f, 36.0f}, kLilac);
        frame->Owner()->SetName("attribute" + std::to_string(i));
        badge.obj = engine::Ref<GameObject>(frame->Owner());
        engine::Sprite* inner = kit::Sprite("Frame", frame->Owner(), {}, {96.0f, 32.0f}, kLilac);
        badge.frame = engine::Ref<engine::Sprite>(inner);
        badge.label = InkRef("label", frame->Owner(), {}, {96.0f, 30.0f}, 16);
        badge.label->SetDepth(2);
        popup->attributeSlotArr.push_back(badge);
    }
    for (int i = 0; i < 4; ++i) {
        GameObject* row = kit::Object("tagSlot" + std::to_string(i), window, {0.0f, 170.0f - 40.0f * i}, {520.0f, 34.0f});
        auto* slot = row->AddComponent<UITagListSlot>();
        slot->categoryObj = kit::Object("categoryObj", row, {-230.0f, 0.0f});
        slot->categorySprite = kit::Icon("categorySprite", slot->categoryObj.Get(), {}, {28.0f, 28.0f});
        slot->allObj = kit::Sprite("allObj", row, {-230.0f, 0.0f}, {28.0f, 28.0f}, kGold)->Owner();
        slot->tagDescLabel = InkRef("tagDescLabel", row, {20.0f, 0.0f}, {440.0f, 30.0f}, 18);
        popup->tagSlotArr.emplace_back(slot);
    }
    popup->objTheatre = kit::Object("objTheatre", window, {0.0f, -150.0f});
    popup->lbTheatre = InkRef("lbTheatre", popup->objTheatre.Get(), {120.0f, 0.0f}, {320.0f, 200.0f}, 18);
    popup->modelTheatre = engine::Ref<UIMultiRoleCharacter>(Character(popup->objTheatre.Get(), {-160.0f, 0.0f}, 0.25f));
    return kit::Finish(root);
}

GameObject* BuildWearInfoSlot(GameObject* parent) {
    const Vec2 size{170.0f, 110.0f};
    GameObject* root = CellRoot("UIWearInfoSlot", parent, size);
    GameObject* body = Body(root, size);
    auto* slot = root->AddComponent<UIWearInfoSlot>();
    slot->objWear = kit::Object("objWear", body);
    slot->objName = kit::Object("objName", body);
    slot->lbSetName = InkRef("lbSetName", slot->objName.Get(), {}, {160.0f, 30.0f}, 18);
    slot->texWear = engine::Ref<engine::Texture>(kit::Texture("texWear", slot->objWear.Get(), {-50.0f, 0.0f}, {64.0f, 64.0f}));
    slot->lbName = InkRef("lbName", slot->objWear.Get(), {30.0f, 20.0f}, {110.0f, 24.0f}, 14);
    slot->lbCount = InkRef("lbCount", slot->objWear.Get(), {30.0f, -5.0f}, {110.0f, 24.0f}, 16);
    slot->objGetReward = Block("objGetReward", slot->objWear.Get(), {30.0f, -32.0f}, {80.0f, 20.0f}, kMint);
    Ink("label", slot->objGetReward.Get(), {}, {78.0f, 18.0f}, 12)->SetText("Received");
    slot->objHave = Block("objHave", slot->objWear.Get(), {-80.0f, 40.0f}, {16.0f, 16.0f}, kMint);
    slot->objNotHave = Block("objNotHave", slot->objWear.Get(), {-80.0f, 40.0f}, {16.0f, 16.0f}, kGrey);
    slot->lbNotHave = InkRef("lbNotHave", slot->objNotHave.Get(), {40.0f, 0.0f}, {80.0f, 16.0f}, 10);
    slot->objNew = Block("objNew", slot->objWear.Get(), {70.0f, 40.0f}, {16.0f, 16.0f}, kRose);
    return kit::Finish(root);
}

GameObject* BuildTagSetSlot(GameObject* parent) {
    const Vec2 size{540.0f, 130.0f};
    GameObject* root = CellRoot("FashionAcademyTagSetSlot", parent, size);
    GameObject* body = Body(root, size);
    kit::Sprite("bg", body, {}, {size.x - 6.0f, size.y - 6.0f}, kStage);
    auto* slot = root->AddComponent<FashionAcademyTagSetSlot>();
    GameObject* tags = kit::Object("tagGrid", body, {-120.0f, 20.0f});
    slot->tagGrid = engine::Ref<engine::Grid>(tags->AddComponent<engine::Grid>());
    slot->tagGrid->SetCellSize(145.0f, 44.0f);
    slot->tagGrid->SetMaxPerLine(3);
    for (int i = 0; i < 6; ++i) {
        GameObject* chip = engine::Templates::Instantiate("UI/Components/CommonTagSlot", tags);
        slot->tagSlotArr.emplace_back(chip->GetComponent<CommonTagSlot>());
    }
    GameObject* badges = kit::Object("attributeGrid", body, {190.0f, 20.0f});
    slot->attributeGrid = engine::Ref<engine::Grid>(badges->AddComponent<engine::Grid>());
    slot->attributeGrid->SetCellSize(110.0f, 40.0f);
    for (int i = 0; i < 2; ++i) {
        FashionAcademyTagSetSlot::AttributeBadge badge;
        engine::Sprite* body = kit::Sprite("attribute" + std::to_string(i), badges, {}, {100.0f, 34.0f}, kLilac);
        badge.obj = engine::Ref<GameObject>(body->Owner());
        badge.shadow = engine::Ref<engine::Sprite>(kit::Sprite("Shadow", body->Owner(), {}, {96.0f, 30.0f}, kLilac));
        badge.label = InkRef("label", body->Owner(), {}, {96.0f, 28.0f}, 14);
        badge.label->SetDepth(2);
        slot->attributeSlotArr.push_back(badge);
    }
    return kit::Finish(root);
}

GameObject* BuildSeasonInfo(GameObject* parent) {
    const Vec2 size{620.0f, 900.0f};
    GameObject* root = kit::BeginRoot("UIPopupFashionAcademySeasonInfo", parent);
    auto* popup = root->AddComponent<UIPopupFashionAcademySeasonInfo>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = engine::Ref<engine::Label>(kit::PopupTitle(window, size));
    popup->progressDateLabel = InkRef("progressDateLabel", window, {0.0f, 370.0f}, {540.0f, 28.0f}, 18);
    popup->objTag = kit::Object("objTag", window);
    popup->objReward = kit::Object("objReward", window);
    popup->tagSetInfoObj = kit::Object("tagSetInfoObj", popup->objTag.Get());
    popup->tagReuseGrid = engine::Ref<UIReuseGrid>(kit::ReuseGrid(popup->tagSetInfoObj.Get(), {0.0f, -20.0f},
                                                                  {560.0f, 680.0f}, {540.0f, 130.0f}, kTagSetCell,
                                                                  "tagReuseGrid"));
    popup->pointRewardInfoObj = kit::Object("pointRewardInfoObj", popup->objReward.Get());
    popup->createPos = kit::Object("createPos", popup->pointRewardInfoObj.Get(), {-240.0f, 330.0f});
    popup->wearSlotPrefab = kWearInfoCell;
    popup->pointSlotPrefab = kWearInfoCell;
    return kit::Finish(root);
}

// ---- the style-arena event page ----

GameObject* BuildScoreMarker(GameObject* parent) {
    GameObject* root = CellRoot("ArenaScoreMarker", parent, {40.0f, 40.0f});
    kit::Sprite("dot", root, {}, {20.0f, 20.0f}, kRose);
    Ink("label", root, {0.0f, -24.0f}, {60.0f, 22.0f}, 14);
    return kit::Finish(root);
}

GameObject* BuildMissionSlot(GameObject* parent, const std::string& name, float y) {
    GameObject* row = kit::Object(name, parent, {0.0f, y}, {520.0f, 90.0f});
    kit::Sprite("bg", row, {}, {520.0f, 86.0f}, kStage);
    auto* slot = row->AddComponent<StadiumMissionSlot>();
    slot->lbTitle = InkRef("lbTitle", row, {-60.0f, 15.0f}, {340.0f, 30.0f}, 18);
    slot->texItem = engine::Ref<engine::Texture>(kit::Texture("texItem", row, {-220.0f, -15.0f}, {44.0f, 44.0f}));
    slot->lbItemCount = InkRef("lbItemCount", row, {-160.0f, -15.0f}, {80.0f, 26.0f}, 16);
    slot->lbAd = InkRef("lbAd", row, {-160.0f, -15.0f}, {80.0f, 26.0f}, 16);
    slot->objEmpty = Block("objEmpty", row, {190.0f, 0.0f}, {110.0f, 50.0f}, kGrey);
    CustomButton* get = Tinted("objGetBtn", row, {190.0f, 0.0f}, {110.0f, 50.0f}, kRose, "", &slot->lbGetBtn);
    slot->objGetBtn = engine::Ref<GameObject>(get->Owner());
    kit::Bind(get, slot, &StadiumMissionSlot::OnClickedBtn);
    return row;
}

GameObject* BuildArenaStadium(GameObject* parent) {
    GameObject* root = Page("UIEventArenaStadium", parent);
    auto* page = root->AddComponent<UIEventArenaStadium>();
    page->lbTitle = InkRef("lbTitle", root, {0.0f, 490.0f}, {600.0f, 50.0f}, 34);
    page->lbRemainTime = InkRef("lbRemainTime", root, {0.0f, 445.0f}, {600.0f, 30.0f}, 20);
    page->texItem = engine::Ref<engine::Texture>(kit::Texture("texItem", root, {-260.0f, 450.0f}, {44.0f, 44.0f}));
    page->lbItemName = InkRef("lbItemName", root, {-120.0f, 450.0f}, {200.0f, 30.0f}, 20);
    page->lbItemCount = InkRef("lbItemCount", root, {60.0f, 450.0f}, {120.0f, 30.0f}, 22);
    GameObject* bar = kit::Object("bar", root, {-301.0f, 390.0f});
    kit::Sprite("track", bar, {301.0f, 0.0f}, {602.0f, 18.0f}, kGrey);
    page->sprSlider = engine::Ref<engine::Sprite>(kit::Sprite("sprSlider", bar, {0.0f, 0.0f}, {602.0f, 18.0f}, kRose));
    page->sprSlider->SetPivot({0.0f, 0.5f});
    page->trScoreMarkerParent = kit::Object("trScoreMarkerParent", bar);
    page->objOriScoreMarker = kScoreMarker;
    page->model = engine::Ref<UIMultiRoleCharacter>(Character(root, {-150.0f, 60.0f}, 0.4f));
    page->lbSetName = InkRef("lbSetName", root, {-150.0f, -170.0f}, {300.0f, 30.0f}, 20);
    page->reuseGrid = engine::Ref<UIReuseGrid>(kit::ReuseGrid(root, {170.0f, 60.0f}, {170.0f, 440.0f}, {160.0f, 150.0f},
                                                              "UI/Components/CommonCompactWearSlot", "reuseGrid"));
    CustomButton* mission = Tinted("btnMission", root, {0.0f, -300.0f}, {300.0f, 70.0f}, kMint, "", &page->lbMissionBtn);
    kit::Bind(mission, page, &UIEventArenaStadium::OnClickedMission);
    GameObject* dot = kit::Object("newNotice", mission->Owner(), {140.0f, 30.0f});
    auto* notice = dot->AddComponent<UINewNotice>();
    notice->objEvent = Block("objEvent", dot, {}, {24.0f, 24.0f}, kRose);
    page->newNotice = engine::Ref<UINewNotice>(notice);
    page->objMissionList = kit::Object("objMissionList", root, {0.0f, -440.0f});
    page->lbMisstionList = InkRef("lbMisstionList", page->objMissionList.Get(), {0.0f, 110.0f}, {500.0f, 30.0f}, 20);
    for (int i = 0; i < 2; ++i) {
        GameObject* row = BuildMissionSlot(page->objMissionList.Get(), "missionSlot" + std::to_string(i), 50.0f - 95.0f * i);
        page->missionSlots[static_cast<size_t>(i)] = engine::Ref<StadiumMissionSlot>(row->GetComponent<StadiumMissionSlot>());
    }
    page->objMissionList->SetActive(false);
    return kit::Finish(root);
}

}  // namespace

std::vector<UITemplateRow> AcademyTemplates::WeekRows() {
    return {
        UITemplateRow::Page(eUIPage::UIFashionWeekReady, BuildFashionWeekReady),
        UITemplateRow::Page(eUIPage::UIFashionWeekVote, BuildFashionWeekVote),
        UITemplateRow::Page(eUIPage::UIRank, BuildRank),
        UITemplateRow::Popup(eUIPopup::UIPopupSeasonResult, BuildSeasonResult),
        UITemplateRow::Page(eUIPage::UISeasonResultTopRank, BuildSeasonTopRank),
        {kRewardItemCell, BuildRewardSlotItem},
        {"UI/Components/UIFashionWeekRewardSlot", BuildRewardSlot},
        UITemplateRow::Popup(eUIPopup::UIPopupFashionAcademyHint, BuildHint),
        {kWearInfoCell, BuildWearInfoSlot},
        {kTagSetCell, BuildTagSetSlot},
        UITemplateRow::Popup(eUIPopup::UIPopupFashionAcademySeasonInfo, BuildSeasonInfo),
        {kScoreMarker, BuildScoreMarker},
        UITemplateRow::Page(eUIPage::UIEventArenaStadium, BuildArenaStadium),
    };
}
