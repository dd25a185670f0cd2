/*
 * Builds in code the object trees of the contest page, its curtain, the tag match and auto-play
 * popups, a tag match cell and two academy effects. Rows pairs each builder with the key it is
 * found by, and Register hands those rows to UITemplateList. A builder opens its root with
 * kit::BeginRoot, adds the script component, creates the children and stores them in that
 * component's fields, then returns kit::Finish of the root. The contest page is split into Add
 * functions that share one page object: some hang children on objects that an earlier one stored
 * there, so their order in BuildContest matters. Text and pictures are mostly left empty here, and
 * the fields are what the scripts reach them by.
 */
#include "story/contest/ContestTemplates.h"

#include <string>

#include "engine/animator.h"
#include "engine/particle_system.h"
#include "engine/templates.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/slider.h"
#include "story/contest/UIContest.h"
#include "story/contest/UIPopupStageAutoPlay.h"
#include "story/contest/UIPopupTagMatch.h"
#include "ui/AnimatorEventListener.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/ContestWidgets.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UITagListSlot.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The palette the builders share, as red, green, blue and alpha from 0 to 1. Only kPanel is
// translucent: at 0.88 a little of what lies behind a panel shows through.
constexpr Color kInk{0.25f, 0.22f, 0.3f, 1.0f};
constexpr Color kRose{0.93f, 0.45f, 0.6f, 1.0f};
constexpr Color kGold{0.98f, 0.8f, 0.3f, 1.0f};
constexpr Color kSky{0.55f, 0.75f, 0.95f, 1.0f};
constexpr Color kPanel{1.0f, 1.0f, 1.0f, 0.88f};

// The round's clip and the two trigger states: the gems appear with each round.
constexpr float kMatchClipSeconds = 1.5f;

// A kit label in the dark ink colour, for text on the light boxes. It returns the label itself, so
// a caller can store it in a field or chain SetText for a fixed word; without that call no text is
// given here.
engine::Label* InkLabel(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int fontSize = 24) {
    engine::Label* label = kit::Label(name, parent, at, size, fontSize);
    label->SetColor(kInk);
    return label;
}

// Returns the sprite's object rather than the sprite, because callers hang labels under it and
// switch box and contents together with one SetActive.
engine::Ref<GameObject> Box(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color colour) {
    return engine::Ref<GameObject>(kit::Sprite(name, parent, at, size, colour)->Owner());
}

// A bar segment: a track with its fill, carrying the slider.
GameObject* Segment(const std::string& name, GameObject* parent, Vec2 at, float width, Color colour) {
    // The track is the parent and the fill its child, both of the same width and 18 high, so a
    // full bar covers its track exactly.
    engine::Sprite* track = kit::Sprite(name, parent, at, {width, 18.0f}, Color{0.2f, 0.2f, 0.25f, 0.6f});
    engine::Sprite* fill = kit::Sprite("fill", track->Owner(), {}, {width, 18.0f}, colour);
    // Fill and track share one place and size, so the fill needs the higher depth to be seen over
    // its track.
    fill->SetDepth(1);
    // The slider sits on the track's object, which is also what the function returns. Callers rely
    // on that: they call GetComponent for the slider on the returned object and add UIExpBar
    // beside it.
    auto* slider = track->Owner()->AddComponent<engine::Slider>();
    // A bar that shows progress: a touch on it must not move it.
    track->SetHitMode(engine::HitMode::Invisible);
    slider->SetForeground(fill);
    return track->Owner();
}

// One side's score board, 330 by 200 around its own centre; the page builds it twice, with the
// rose tint for the player and the sky tint for the opponent. All that belongs to a side comes in
// through the parameters, so a change here alters both boards alike.
UIContestPlayer* ScoreBoard(const std::string& name, GameObject* parent, Vec2 at, Color tint) {
    GameObject* root = kit::Object(name, parent, at, {330.0f, 200.0f});
    auto* board = root->AddComponent<UIContestPlayer>();
    kit::Sprite("bg", root, {}, {330.0f, 200.0f}, kPanel);
    board->scoreLabel = InkLabel("scoreLabel", root, {0.0f, 70.0f}, {300.0f, 40.0f}, 30);
    // AddScoreBoards looks this object up again by the name "gem" to fill objPlayerGem and
    // objNPCGem, so the name must change in both places or in neither.
    GameObject* gem = kit::Object("gem", root, {0.0f, 10.0f}, {120.0f, 80.0f});
    board->attributeBg = kit::Sprite("attributeBg", gem, {}, {120.0f, 80.0f}, tint);
    board->scoreInGemLabel = kit::Label("scoreInGemLabel", gem, {0.0f, 12.0f}, {116.0f, 36.0f}, 26);
    board->attributeLabelInGem = kit::Label("attributeLabelInGem", gem, {0.0f, -22.0f}, {116.0f, 26.0f}, 18);
    // Each particle system gets an empty object of its own under the gem, so the matching and the
    // unmatching effect can be placed and played apart while both still follow the gem.
    auto* matching = kit::Object("prtMatching", gem)->AddComponent<engine::ParticleSystem>();
    auto* unmatching = kit::Object("prtUnmatching", gem)->AddComponent<engine::ParticleSystem>();
    board->prtMatching = matching;
    board->prtUnmatching = unmatching;
    const Color segments[] = {kSky, kRose, kGold, Color{0.6f, 0.9f, 0.6f, 1.0f}};
    for (int i = 0; i < 4; ++i) {
        // The first three bars are 96 wide and centred at -100, 0 and 100, which leaves gaps of 4
        // between them: they run from -148 to -52, -48 to 48 and 52 to 148. The fourth is 300 wide
        // at 0 and so spans the same row from -150 to 150. The index in progressBar is the order
        // built here.
        const float width = i == 3 ? 300.0f : 96.0f;
        const Vec2 place = i == 3 ? Vec2{0.0f, -50.0f} : Vec2{-100.0f + 100.0f * i, -50.0f};
        board->progressBar[static_cast<size_t>(i)] =
            engine::Ref<GameObject>(Segment("progressBar" + std::to_string(i), root, place, width, segments[i]));
    }
    // Stands right of the gem: the gem ends at x 60 and this box begins at 65. Its two labels are
    // its children, so hiding the box hides the bonus name and value too.
    board->objBonusScore = Box("objBonusScore", root, {110.0f, 10.0f}, {90.0f, 50.0f}, kGold);
    board->lbBonusScoreName = InkLabel("lbBonusScoreName", board->objBonusScore.Get(), {0.0f, 12.0f}, {88.0f, 20.0f}, 14);
    board->lbBonusScore = InkLabel("lbBonusScore", board->objBonusScore.Get(), {0.0f, -10.0f}, {88.0f, 24.0f}, 18);
    return board;
}

// Makes a page button in the rose colour, bound to a UIContest method that takes no arguments. It
// returns the caption's label, since the page sets the words; a caller that also needs the
// button's object, to hide it or put a sign on it, passes `object` to receive it.
engine::Ref<engine::Label> ButtonIn(GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                                    const std::string& caption, UIContest* page, void (UIContest::*method)(),
                                    engine::Ref<GameObject>* object = nullptr) {
    CustomButton* button = kit::Button(name, parent, at, size, caption);
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    // The page is bound as the receiver, so the button needs no script of its own.
    kit::Bind(button, page, method);
    if (object != nullptr) {
        *object = engine::Ref<GameObject>(button->Owner());
    }
    // The caption string was given to kit::Button above and is used again here to get the label
    // back, so both calls must carry the same one.
    return engine::Ref<engine::Label>(kit::Caption(button, caption));
}

// The stage: the tinted curtain and its spotlight, which the academy's and the fashion week's
// pages stand on too.
GameObject* BuildCurtain(GameObject* parent) {
    GameObject* curtain = kit::BeginRoot("UICurtainBackground", parent);
    // The whole layout is measured from the middle of this 720 by 1280 area: x runs from -360 to
    // 360 and y from -640 to 640, with y growing upwards. The floor below, at y -380 and 160 high,
    // therefore covers -460 to -300.
    curtain->GetTransform().size = {720.0f, 1280.0f};
    auto* stage = curtain->AddComponent<UICurtainBackground>();
    stage->bgRenderer = kit::Sprite("bgRenderer", curtain, {}, {720.0f, 1280.0f}, Color{0.1f, 0.1f, 0.15f, 1.0f});
    // The low alpha of 0.15 makes the light a faint veil over the background instead of a solid
    // block.
    stage->spotLightObject = Box("spotLight", curtain, {0.0f, 200.0f}, {420.0f, 900.0f}, Color{1.0f, 1.0f, 0.9f, 0.15f});
    // The animator sits on the spotlight's own object, so what it plays concerns the light and not
    // the whole curtain. No state is added to it here.
    stage->spotLightCtrl = stage->spotLightObject->AddComponent<engine::Animator>();
    kit::Sprite("floor", curtain, {0.0f, -380.0f}, {720.0f, 160.0f}, Color{0.55f, 0.15f, 0.3f, 1.0f});
    return kit::Finish(curtain);
}

// Calls BuildCurtain directly instead of asking for the template by its key, so the contest's
// curtain and the one other pages get come from the same code. The root is renamed because
// BuildCurtain names it after the template; the component is then read back from the finished
// object.
void AddStage(GameObject* root, UIContest* page) {
    GameObject* curtain = BuildCurtain(root);
    curtain->SetName("curtainBackground");
    page->curtainBackground = curtain->GetComponent<UICurtainBackground>();
}

// The player's side, the opponent's side, and the "VS" between them.
void AddSides(GameObject* root, UIContest* page) {
    // Each side is 360 wide, half of the screen: centred at -180 the player's covers -360 to 0,
    // and the opponent's at 180 covers 0 to 360.
    page->Player = engine::Ref<GameObject>(kit::Object("Player", root, {-180.0f, 0.0f}, {360.0f, 900.0f}));
    // The template may yield null. The page is still built then, but MyCharacter is not assigned,
    // so code that uses it has to allow for an empty reference; the opponent's character below is
    // handled the same way.
    GameObject* character = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", page->Player.Get());
    if (character != nullptr) {
        character->SetName("MyCharacter");
        // Sized to stand between the result panel and the advisor's words when it comes to the
        // middle for the result.
        character->GetTransform().localPosition = {0.0f, -75.0f};
        character->GetTransform().localScale = {0.56f, 0.56f};
        page->MyCharacter = character->GetComponent<UIMultiRoleCharacter>();
    }
    // AddScoreBoards hangs the opponent's name and board under this object, so it has to exist
    // before that function runs.
    page->NPC = engine::Ref<GameObject>(kit::Object("NPC", root, {180.0f, 0.0f}, {360.0f, 900.0f}));
    page->NPCPosition = engine::Ref<GameObject>(kit::Object("NPCPosition", page->NPC.Get(), {0.0f, -60.0f}, {300.0f, 700.0f}));
    // The character hangs directly under NPC, beside NPCPosition and at the same place, not inside
    // it: moving NPCPosition alone does not move this character.
    GameObject* enemy = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", page->NPC.Get());
    if (enemy != nullptr) {
        enemy->SetName("enemyCharacter");
        enemy->GetTransform().localPosition = {0.0f, -60.0f};
        enemy->GetTransform().localScale = {0.6f, 0.6f};
        page->enemyCharacter = enemy->GetComponent<UIMultiRoleCharacter>();
    }
    // On the root and on the line between the sides, so that moving or hiding one side does not
    // take it along.
    page->VSObj = Box("VSObj", root, {0.0f, 120.0f}, {90.0f, 90.0f}, kGold);
    InkLabel("lbVS", page->VSObj.Get(), {}, {80.0f, 60.0f}, 40)->SetText("VS");
}

// The two names and score boards at the top.
void AddScoreBoards(GameObject* root, UIContest* page) {
    // The player's name and board hang on the root, not on Player, so they keep their place when
    // the player's side moves to the middle for the result.
    page->objPlayerName = Box("objPlayerName", root, {-180.0f, 560.0f}, {320.0f, 50.0f}, kPanel);
    page->lbPlayerName = InkLabel("lbPlayerName", page->objPlayerName.Get(), {20.0f, 0.0f}, {260.0f, 44.0f}, 24);
    page->playerNationalFlag =
        kit::Texture("playerNationalFlag", page->objPlayerName.Get(), {-130.0f, 0.0f}, {40.0f, 28.0f})
            ->Owner()->AddComponent<NationalFlagTexture>();
    // The opponent's name and board stand on the opponent's side and leave with it.
    page->objNPCName = Box("objNPCName", page->NPC.Get(), {0.0f, 560.0f}, {320.0f, 50.0f}, kPanel);
    // NPC itself stands at x 180, so the local x of 0 used for the name and the board puts them at
    // 180 on the screen, the mirror of the player's -180.
    page->lbNPCName = InkLabel("lbNPCName", page->objNPCName.Get(), {20.0f, 0.0f}, {260.0f, 44.0f}, 24);
    page->npcNationalFlag = kit::Texture("npcNationalFlag", page->objNPCName.Get(), {-130.0f, 0.0f}, {40.0f, 28.0f})
                                ->Owner()->AddComponent<NationalFlagTexture>();
    // Same height as the opponent's board below: both parents have their centre at y 0, so 420
    // means the same line on either side.
    page->objPlayerScoreBoard = engine::Ref<GameObject>(kit::Object("objPlayerScoreBoard", root, {-180.0f, 420.0f}));
    page->objNPCScoreBoard = engine::Ref<GameObject>(kit::Object("objNPCScoreBoard", page->NPC.Get(), {0.0f, 420.0f}));
    UIContestPlayer* mine = ScoreBoard("uiContestPlayer0", page->objPlayerScoreBoard.Get(), {}, kRose);
    UIContestPlayer* theirs = ScoreBoard("uiContestPlayer1", page->objNPCScoreBoard.Get(), {}, kSky);
    // Index 0 is the player and index 1 the opponent. totalScoreLabel below keeps the same order,
    // so one side index serves both arrays.
    page->uiContestPlayers = {engine::Ref<UIContestPlayer>(mine), engine::Ref<UIContestPlayer>(theirs)};
    page->objPlayerGem = engine::Ref<GameObject>(mine->Owner()->FindChild("gem"));
    page->objNPCGem = engine::Ref<GameObject>(theirs->Owner()->FindChild("gem"));
    // The totals hang on the holders, not on the boards: a board's top edge is at y 100 and these
    // labels are centred at 110, just above it.
    page->totalScoreLabel = {
        engine::Ref<engine::Label>(InkLabel("totalScoreLabel0", page->objPlayerScoreBoard.Get(), {0.0f, 110.0f}, {300.0f, 26.0f}, 18)),
        engine::Ref<engine::Label>(InkLabel("totalScoreLabel1", page->objNPCScoreBoard.Get(), {0.0f, 110.0f}, {300.0f, 26.0f}, 18))};
}

// The verdict: the effects with their score, and the result panel.
void AddVerdict(GameObject* root, UIContest* page) {
    // The win and the lose effect occupy the same place and size, so only one may be active at a
    // time or the two cover each other.
    page->WinEffect = Box("WinEffect", root, {0.0f, 300.0f}, {400.0f, 120.0f}, kGold);
    // This label and its twin in LoseEffect are kept in no page field; they can be reached only
    // through their parent, by the child name "Score". Keep the name equal in both.
    InkLabel("Score", page->WinEffect.Get(), {}, {380.0f, 80.0f}, 48);
    page->LoseEffect = Box("LoseEffect", root, {0.0f, 300.0f}, {400.0f, 120.0f}, Color{0.5f, 0.5f, 0.6f, 1.0f});
    InkLabel("Score", page->LoseEffect.Get(), {}, {380.0f, 80.0f}, 48);
    page->lbTrainingBonus = InkLabel("lbTrainingBonus", root, {0.0f, 220.0f}, {400.0f, 34.0f}, 22);
    page->ResultObj = engine::Ref<GameObject>(kit::Object("ResultObj", root));
    // The two result banners also share one place, as alternatives under ResultObj. Their words
    // are fixed here, so choosing a result is a matter of which one is active.
    page->ResultWin = Box("ResultWin", page->ResultObj.Get(), {0.0f, 520.0f}, {360.0f, 90.0f}, kGold);
    InkLabel("lbWin", page->ResultWin.Get(), {}, {340.0f, 80.0f}, 48)->SetText("WIN");
    page->ResultLose = Box("ResultLose", page->ResultObj.Get(), {0.0f, 520.0f}, {360.0f, 90.0f}, Color{0.55f, 0.55f, 0.65f, 1.0f});
    InkLabel("lbLose", page->ResultLose.Get(), {}, {340.0f, 80.0f}, 48)->SetText("LOSE");
}

void AddWinPanel(GameObject* root, UIContest* page) {
    page->WinObj = Box("WinObj", root, {0.0f, 320.0f}, {420.0f, 300.0f}, kPanel);
    GameObject* win = page->WinObj.Get();
    // The crowns are added from left to right at x -70, 0 and 70, so Stars[0] is the leftmost and
    // the index follows the order in which they fill.
    GameObject* stars = kit::Object("Stars", win, {0.0f, 110.0f}, {240.0f, 60.0f});
    // The crowns won: the picture is tinted white when won, grey when not (SetClearStars).
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* crown =
            kit::Sprite("star" + std::to_string(i), stars, {-70.0f + 70.0f * i, 0.0f}, {56.0f, 56.0f});
        crown->SetAtlasName(kit::kControlsAtlas);
        crown->SetSpriteName("icon_crown");
        page->Stars.emplace_back(crown->Owner());
    }
    page->ScoreLabel = InkLabel("ScoreLabel", win, {0.0f, 50.0f}, {320.0f, 44.0f}, 34);
    // The bonus score and the bonus coin each have a box that carries their labels. Hiding a box
    // removes the whole line, but the lines beneath it have fixed places and do not move up.
    page->objBonusScore = Box("objBonusScore", win, {0.0f, 10.0f}, {300.0f, 34.0f}, Color{1.0f, 0.93f, 0.7f, 1.0f});
    page->lbBonusScoreName = InkLabel("lbBonusScoreName", page->objBonusScore.Get(), {-60.0f, 0.0f}, {170.0f, 30.0f}, 18);
    page->lbBonusScore = InkLabel("lbBonusScore", page->objBonusScore.Get(), {90.0f, 0.0f}, {110.0f, 30.0f}, 20);
    page->objBonusCoin = Box("objBonusCoin", win, {0.0f, -28.0f}, {300.0f, 30.0f}, Color{0.9f, 0.95f, 1.0f, 1.0f});
    page->lbBonusCoin = InkLabel("lbBonusCoin", page->objBonusCoin.Get(), {}, {290.0f, 28.0f}, 18);
    // The gains, each after what it counts: the coin's picture, the experience's name.
    kit::Texture("coinIcon", win, {-140.0f, -70.0f}, {30.0f, 30.0f})
        ->SetTextureName("Icon_Other/common_hud_coin_small");
    page->GetCoinLabel = InkLabel("GetCoinLabel", win, {-60.0f, -70.0f}, {110.0f, 34.0f}, 24);
    InkLabel("expCaption", win, {40.0f, -70.0f}, {60.0f, 30.0f}, 20)->SetText("EXP");
    page->GetExpLabel = InkLabel("GetExpLabel", win, {120.0f, -70.0f}, {100.0f, 34.0f}, 24);
    // This line is centred at y -110 and the experience bar's group at -120, so they take up the
    // same strip of the panel. Showing both at once would draw one over the other.
    page->clubStageProgressPointObj = engine::Ref<GameObject>(kit::Object("clubStageProgressPointObj", win, {0.0f, -110.0f}));
    page->clubStageProgressDescLabel = InkLabel("clubStageProgressDescLabel", page->clubStageProgressPointObj.Get(), {-60.0f, 0.0f}, {180.0f, 30.0f}, 18);
    page->clubStageProgressPointLabel = InkLabel("clubStageProgressPointLabel", page->clubStageProgressPointObj.Get(), {90.0f, 0.0f}, {100.0f, 30.0f}, 20);

    page->ExpBarObj = engine::Ref<GameObject>(kit::Object("ExpBarObj", win, {0.0f, -120.0f}, {320.0f, 60.0f}));
    // Segment returns the track's object, which already carries the slider; UIExpBar is added to
    // that same object and given the slider. The bar, 240 wide around x 30, starts at -90, just
    // right of the level label that ends at -95.
    GameObject* bar = Segment("ExpBar", page->ExpBarObj.Get(), {30.0f, 0.0f}, 240.0f, kSky);
    auto* expBar = bar->AddComponent<UIExpBar>();
    expBar->ExpBar = bar->GetComponent<engine::Slider>();
    expBar->LvUpObj = kit::Sprite("LvUpObj", bar, {0.0f, 26.0f}, {120.0f, 24.0f}, kGold);
    page->ExpBar = expBar;
    page->LvLabel = InkLabel("LvLabel", page->ExpBarObj.Get(), {-130.0f, 0.0f}, {70.0f, 30.0f}, 20);
    page->NeedExpLabel = InkLabel("NeedExpLabel", page->ExpBarObj.Get(), {30.0f, -30.0f}, {260.0f, 26.0f}, 16);

    // Hangs on the root, not in WinObj, so hiding the win panel leaves it on the screen: it has to
    // be switched by itself.
    page->objLuckyday = Box("objLuckyday", root, {0.0f, 470.0f}, {420.0f, 40.0f}, Color{1.0f, 0.9f, 0.5f, 1.0f});
    page->lbLuckyday = InkLabel("lbLuckyday", page->objLuckyday.Get(), {}, {400.0f, 34.0f}, 20);
}

// The end panel: the advisor's picture and words, the exit and replay buttons.
void AddEndPanel(GameObject* root, UIContest* page) {
    page->JangTalkObj = engine::Ref<GameObject>(kit::Object("JangTalkObj", root, {0.0f, -460.0f}, {700.0f, 340.0f}));
    GameObject* talk = page->JangTalkObj.Get();
    page->Jangbackground = Box("Jangbackground", talk, {0.0f, 40.0f}, {680.0f, 200.0f}, kPanel);
    // The picture spans x -330 to -170 and the words begin at -140, so neither can grow much
    // towards the other without overlapping.
    page->texJang = kit::Texture("texJang", talk, {-250.0f, 40.0f}, {160.0f, 190.0f});
    page->JangTalk = InkLabel("JangTalk", talk, {90.0f, 40.0f}, {460.0f, 180.0f}, 24);
    page->objBonusSoulDesc = Box("objBonusSoulDesc", talk, {0.0f, 160.0f}, {560.0f, 34.0f}, Color{0.85f, 0.95f, 0.85f, 1.0f});
    page->lbBonusSoulDesc = InkLabel("lbBonusSoulDesc", page->objBonusSoulDesc.Get(), {}, {540.0f, 30.0f}, 18);
    // The grid lays its cells from its origin rightwards: half a cell to the left centres two.
    GameObject* buttons = kit::Object("gridJangBtn", talk, {-130.0f, -120.0f}, {600.0f, 80.0f});
    // The grid places the buttons, which is why both are created at the zero position. With cells
    // 260 wide and the grid at x -130, they stand at -130 and 130, with a gap of 20 between
    // buttons 240 wide. A third button would need another start to stay centred.
    auto* grid = buttons->AddComponent<engine::Grid>();
    grid->SetCellSize(260.0f, 80.0f);
    page->gridJangBtn = grid;
    // The order of creation is the order in the grid: exit on the left, replay on the right. For
    // the replay button the page keeps the object as well as the label, so it can be hidden alone.
    page->exitLabel = ButtonIn(buttons, "btnExit", {}, {240.0f, 70.0f}, "exitLabel", page, &UIContest::OnClickExitButton);
    page->replayLabel = ButtonIn(buttons, "ReplayBtn", {}, {240.0f, 70.0f}, "replayLabel", page,
                                 &UIContest::OnClickReplayButton, &page->ReplayBtn);
    // A local reference is enough here: the button's object is needed only for the sign put on it
    // below, and no page field keeps it.
    engine::Ref<GameObject> girlTemple;
    ButtonIn(talk, "btnGirlTemple", {300.0f, 150.0f}, {60.0f, 60.0f}, "lbGirl", page,
             &UIContest::OnClickMoveGirlTempleCharacter, &girlTemple);
    // ButtonIn returns the caption's label and hands out the object, so the button component has
    // to be fetched from that object again.
    kit::Sign(girlTemple->GetComponent<CustomButton>(), "icon_arrow_right");
}

// The ranking change.
void AddRankChange(GameObject* root, UIContest* page) {
    // Both rank lines are children of this box and the animator sits on it too, so the ranking
    // change is shown, hidden and animated as one piece.
    page->rankChangeObj = Box("rankChangeObj", root, {0.0f, -150.0f}, {560.0f, 140.0f}, kPanel);
    page->targetRankSlot = InkLabel("targetRankSlot", page->rankChangeObj.Get(), {0.0f, -30.0f}, {520.0f, 40.0f}, 22);
    page->myRankSlot = InkLabel("myRankSlot", page->rankChangeObj.Get(), {0.0f, 30.0f}, {520.0f, 40.0f}, 22);
    auto* relay = page->rankChangeObj->AddComponent<AnimatorEventListener>();
    // The callback is kept by the relay and holds a reference that can be tested, not the bare
    // page pointer. If the page is gone when the clip ends, the call is skipped instead of
    // reaching a dead object.
    engine::Ref<UIContest> weak(page);
    relay->SetOnFinishedAnimationClip([weak] {
        if (weak) {
            weak->RankFxEnd();
        }
    });
    auto* rankAnimation = page->rankChangeObj->AddComponent<engine::Animator>();
    // The event stands at 1.2 seconds, the full length of the clip, and its name is the one the
    // relay's callback is set for; this is the path by which RankFxEnd gets called. When the
    // length changes, move the event with it: in a clip of 1.0 seconds an event at 1.2 would lie
    // past the end.
    rankAnimation->AddState({"rank_change", 1.2f, false, {{1.2f, "OnFinishedAnimationClip"}}});
}

// The academy's panels.
void AddAcademy(GameObject* root, UIContest* page) {
    // Everything the academy adds hangs under this one object, so a single SetActive at the end of
    // the function hides all of it.
    page->objFaResult = engine::Ref<GameObject>(kit::Object("objFaResult", root));
    GameObject* academy = page->objFaResult.Get();
    GameObject* title = Box("FashionAcademyTitle", academy, {0.0f, 480.0f}, {500.0f, 50.0f}, kPanel).Get();
    page->lbFaTitle = InkLabel("lbFaTitle", title, {}, {480.0f, 44.0f}, 24);
    page->objFaContestResult = Box("objFaContestResult", academy, {0.0f, 0.0f}, {660.0f, 560.0f}, kPanel);
    GameObject* vs = page->objFaContestResult.Get();
    page->lbFaContestResultTitle = InkLabel("lbFaContestResultTitle", vs, {0.0f, 250.0f}, {600.0f, 40.0f}, 26);
    // Builds one side's column of the result and fills the page fields passed by reference, so the
    // two sides cannot drift apart in layout. `side` goes into the object names, as in
    // lbFaUserName, and `x` is the column's middle: with -160 the ranking's title stands at -230
    // and its value at -90, with 160 they stand at 90 and 230.
    const auto column = [vs](const std::string& side, float x, engine::Ref<engine::Label>& name,
                             engine::Ref<engine::Label>& score, engine::Ref<engine::Label>& rankTitle,
                             engine::Ref<engine::Label>& rank, engine::Ref<engine::Label>& collectTitle,
                             engine::Ref<engine::Label>& collect, engine::Ref<GameObject>& bonus,
                             engine::Ref<engine::Label>& bonusTitle, engine::Ref<engine::Label>& bonusValue,
                             std::vector<engine::Ref<GameObject>>& outcomes) {
        name = InkLabel("lbFa" + side + "Name", vs, {x, 190.0f}, {300.0f, 36.0f}, 24);
        score = InkLabel("lbFa" + side + "Score", vs, {x, 140.0f}, {300.0f, 44.0f}, 32);
        rankTitle = InkLabel("lbFa" + side + "RankingTitle", vs, {x - 70.0f, 80.0f}, {140.0f, 30.0f}, 18);
        rank = InkLabel("lbFa" + side + "RankingValue", vs, {x + 70.0f, 80.0f}, {140.0f, 30.0f}, 20);
        collectTitle = InkLabel("lbFa" + side + "WearCollectTitle", vs, {x - 70.0f, 40.0f}, {140.0f, 30.0f}, 18);
        collect = InkLabel("lbFa" + side + "WearCollectValue", vs, {x + 70.0f, 40.0f}, {140.0f, 30.0f}, 20);
        // The box must be assigned before the two labels below, since they take it as their
        // parent.
        bonus = Box("objFa" + side + "BonusScore", vs, {x, 0.0f}, {280.0f, 30.0f}, Color{1.0f, 0.93f, 0.7f, 1.0f});
        bonusTitle = InkLabel("lbFa" + side + "BonusScoreTitle", bonus.Get(), {-60.0f, 0.0f}, {150.0f, 28.0f}, 16);
        bonusValue = InkLabel("lbFa" + side + "BonusScore", bonus.Get(), {80.0f, 0.0f}, {110.0f, 28.0f}, 18);
        const Color marks[] = {kGold, Color{0.5f, 0.5f, 0.6f, 1.0f}, kSky};
        const char* words[] = {"WIN", "LOSE", "DRAW"};
        // The three marks lie on the same spot, so one at most should be active. Their index in
        // `outcomes` is the result: 0 for WIN, 1 for LOSE, 2 for DRAW. The two arrays above and
        // the page's vectors depend on this order.
        for (int i = 0; i < 3; ++i) {
            engine::Ref<GameObject> mark = Box("objFa" + side + "Result" + std::to_string(i), vs, {x, -60.0f}, {160.0f, 50.0f}, marks[i]);
            InkLabel("lbMark", mark.Get(), {}, {150.0f, 44.0f}, 26)->SetText(words[i]);
            outcomes.push_back(mark);
        }
    };
    // The arguments must follow the lambda's parameter order. Most of them are label references of
    // one type, so two swapped fields would still compile and show a value in the wrong place.
    column("User", -160.0f, page->lbFaUserName, page->lbFaUserScore, page->lbFaUserRankingTitle,
           page->lbFaUserRankingValue, page->lbFaUserWearCollectTitle, page->lbFaUserWearCollectValue,
           page->objFaUserBonusScore, page->lbFaUserBonusScoreTitle, page->lbFaUserBonusScore, page->objFaUserResult);
    column("Enemy", 160.0f, page->lbFaEnemyName, page->lbFaEnemyScore, page->lbFaEnemyRankingTitle,
           page->lbFaEnemyRankingValue, page->lbFaEnemyWearCollectTitle, page->lbFaEnemyWearCollectValue,
           page->objFaEnemyBonusScore, page->lbFaEnemyBonusScoreTitle, page->lbFaEnemyBonusScore, page->objFaEnemyResult);
    page->lbFaUserBestScoreTitle = InkLabel("lbFaUserBestScoreTitle", vs, {-220.0f, -130.0f}, {160.0f, 30.0f}, 18);
    page->lbFaUserBestScoreValue = InkLabel("lbFaUserBestScoreValue", vs, {-60.0f, -130.0f}, {160.0f, 30.0f}, 20);
    page->objFaBestScore = Box("objFaBestScore", vs, {60.0f, -130.0f}, {60.0f, 30.0f}, kRose);
    // As with the end panel's arrow button, the object is needed only to put the sign on it.
    engine::Ref<GameObject> faNext;
    ButtonIn(vs, "btnFaNext", {0.0f, -230.0f}, {220.0f, 64.0f}, "lbFaNext", page,
             &UIContest::OnClickedNextInFaContestResult, &faNext);
    kit::Sign(faNext->GetComponent<CustomButton>(), "icon_arrow_right");
    // The second academy panel has the same centre as the first and is smaller, 560 by 360 against
    // 660 by 560. It would lie on top of the first, so the two are to be shown one after the
    // other.
    page->objFaScoreResult = Box("objFaScoreResult", academy, {0.0f, 0.0f}, {560.0f, 360.0f}, kPanel);
    GameObject* score = page->objFaScoreResult.Get();
    page->lbPointTotal = InkLabel("lbPointTotal", score, {0.0f, 110.0f}, {500.0f, 50.0f}, 36);
    page->lbPointVariation = InkLabel("lbPointVariation", score, {0.0f, 50.0f}, {500.0f, 36.0f}, 24);
    page->lbGainCoin = InkLabel("lbGainCoin", score, {-120.0f, -20.0f}, {200.0f, 36.0f}, 24);
    page->lbGainPrincessCoin = InkLabel("lbGainPrincessCoin", score, {120.0f, -20.0f}, {200.0f, 36.0f}, 24);
    // Hangs on the academy's root object, not on one of the two panels, so it does not vanish when
    // either is hidden. It shares OnClickExitButton with the end panel's exit, and the last
    // argument sets objFaExitButton, which the next statement needs.
    page->lbFaExitButton = ButtonIn(academy, "objFaExitButton", {0.0f, -520.0f}, {240.0f, 70.0f}, "lbFaExitButton",
                                    page, &UIContest::OnClickExitButton, &page->objFaExitButton);
    // The exit comes with the end panel: a battle left before its end would never be reported.
    page->objFaExitButton->SetActive(false);
    // Only the academy's battle shows these; every other contest plays without them.
    academy->SetActive(false);
}

// Adds the page script and its animator to the root first, because each Add function below writes
// into the page.
GameObject* BuildContest(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIContest", parent);
    auto* page = root->AddComponent<UIContest>();
    auto* animator = root->AddComponent<engine::Animator>();
    // All three states last equally long and carry no events, so the animator calls nothing back
    // when a round's clip ends; whoever plays it has to time the end itself.
    animator->AddState({UIContest::kMatchClip, kMatchClipSeconds, false, {}});
    animator->AddState({"Match", kMatchClipSeconds, false, {}});
    animator->AddState({"MatchEnemy", kMatchClipSeconds, false, {}});
    page->animator = animator;

    // AddSides has to come before AddScoreBoards, which parents the opponent's name and board to
    // page->NPC. The other functions hang their parts on the root or on objects they create
    // themselves.
    AddStage(root, page);
    AddSides(root, page);
    AddScoreBoards(root, page);
    AddVerdict(root, page);
    AddWinPanel(root, page);
    AddEndPanel(root, page);
    AddRankChange(root, page);
    AddAcademy(root, page);
    return kit::Finish(root);
}

// ---- the tag match ----

GameObject* BuildTagMatchCell(GameObject* parent) {
    // The cell's size must agree with the 120 by 120 cells that BuildTagMatch asks of its grid.
    const Vec2 size{120.0f, 120.0f};
    GameObject* root = kit::BeginRoot("TagMatchWearSlot", parent);
    root->GetTransform().size = size;
    // With the pivot at the top left corner the cell's own origin is that corner, so its middle
    // lies at half the size to the right and down: {60, -60}. The children below use that place; a
    // new size means changing it too.
    root->GetTransform().pivot = {0.0f, 1.0f};
    auto* slot = root->AddComponent<TagMatchWearSlot>();
    GameObject* wear = kit::Object("wearSlot", root, {60.0f, -60.0f}, size);
    auto* compact = wear->AddComponent<CommonCompactWearSlot>();
    compact->texIcon = kit::Texture("texIcon", wear, {}, {100.0f, 100.0f});
    slot->wearSlot = compact;
    slot->alphaTexture = kit::Texture("alphaTexture", root, {60.0f, -60.0f}, {110.0f, 110.0f});
    // The effect has its own object, kept beside the particle system in the slot, so it can be
    // switched off without touching the wear's picture.
    slot->fxObj = engine::Ref<GameObject>(kit::Object("fxObj", root, {60.0f, -60.0f}));
    slot->fx = slot->fxObj->AddComponent<engine::ParticleSystem>();
    return kit::Finish(root);
}

GameObject* BuildTagMatch(GameObject* parent) {
    const Vec2 size{640.0f, 900.0f};
    GameObject* root = kit::BeginRoot("UIPopupTagMatch", parent);
    auto* popup = root->AddComponent<UIPopupTagMatch>();
    GameObject* window = kit::PopupWindow(root, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    // The animator is on the window and not on the root, so the opening clip concerns the window
    // and its contents only.
    popup->aniContent = window->AddComponent<engine::Animator>();
    popup->aniContent->AddState({"open", 0.3f, false, {}});
    popup->scoreLabel = InkLabel("scoreLabel", window, {0.0f, 320.0f}, {400.0f, 60.0f}, 44);
    popup->trainingScoreLabel = InkLabel("trainingScoreLabel", window, {0.0f, 270.0f}, {400.0f, 30.0f}, 20);
    GameObject* tags = kit::Object("tagSlots", window, {0.0f, 80.0f});
    // Five rows, 60 apart and 54 high, which leaves gaps of 6. Within tagSlots they stand at y
    // 130, 70, 10, -50 and -110; with the parent at 80 that is 210 down to -30 in the window.
    // tagSlotArr keeps them from top to bottom.
    for (int i = 0; i < 5; ++i) {
        GameObject* line = kit::Object("tagSlot" + std::to_string(i), tags, {0.0f, 130.0f - 60.0f * i}, {560.0f, 54.0f});
        auto* slot = line->AddComponent<UITagListSlot>();
        // The whole row is the tap area, drawn under its contents.
        CustomButton* tap = kit::Button("btnSlot", line, {}, {560.0f, 54.0f});
        // An alpha of 0 hides the button's own picture while the button stays active, so the row
        // can be tapped without a visible plate.
        tap->Owner()->GetComponent<engine::Sprite>()->SetAlpha(0.0f);
        // Bound to this row's slot and not to the popup, so each row answers its own tap.
        kit::Bind(tap, slot, &UITagListSlot::OnClickSlot);
        // The category picture and the allObj box share one place at the row's left, and matchObj
        // and unMatchObj share one at its right. In each pair the slot has to show one and hide
        // the other.
        slot->categoryObj = kit::Object("categoryObj", line, {-200.0f, 0.0f});
        slot->categorySprite = kit::Icon("categorySprite", slot->categoryObj.Get(), {}, {44.0f, 44.0f});
        slot->allObj = kit::Sprite("allObj", line, {-200.0f, 0.0f}, {44.0f, 44.0f}, kSky)->Owner();
        slot->tagDescLabel = InkLabel("tagDescLabel", line, {20.0f, 0.0f}, {360.0f, 40.0f}, 18);
        slot->matchObj = Box("matchObj", line, {240.0f, 0.0f}, {44.0f, 44.0f}, Color{0.4f, 0.85f, 0.45f, 1.0f});
        slot->unMatchObj = Box("unMatchObj", line, {240.0f, 0.0f}, {44.0f, 44.0f}, Color{0.85f, 0.4f, 0.4f, 1.0f});
        popup->tagSlotArr.emplace_back(slot);
    }
    // The path must equal the key that Rows gives BuildTagMatchCell, as the grid finds its cell by
    // that string. At 600 wide the area has room for five cells of 120 side by side, and at 140
    // high for one row.
    popup->reuseGrid = kit::ReuseGrid(window, {0.0f, -250.0f}, {600.0f, 140.0f}, {120.0f, 120.0f},
                                      "UI/Components/TagMatchWearSlot");
    popup->lbTextSuccess = InkLabel("lbTextSuccess", window, {0.0f, -390.0f}, {560.0f, 40.0f}, 22);
    return kit::Finish(root);
}

// ---- the auto-play result ----

GameObject* BuildStageAutoPlay(GameObject* parent) {
    const Vec2 size{620.0f, 900.0f};
    GameObject* root = kit::BeginRoot("UIPopupStageAutoPlay", parent);
    auto* popup = root->AddComponent<UIPopupStageAutoPlay>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    popup->stageNameLabel = InkLabel("stageNameLabel", window, {0.0f, 330.0f}, {560.0f, 40.0f}, 26);
    popup->autoRewardLabel = InkLabel("autoRewardLabel", window, {0.0f, 280.0f}, {560.0f, 34.0f}, 22);
    popup->coinGroup = Box("coinGroup", window, {-150.0f, 220.0f}, {220.0f, 44.0f}, kGold);
    popup->coinLabel = InkLabel("coinLabel", popup->coinGroup.Get(), {}, {200.0f, 40.0f}, 24);
    popup->levelLabel = InkLabel("levelLabel", window, {-220.0f, 160.0f}, {140.0f, 34.0f}, 22);
    // The same pairing as on the contest page: the slider comes with the segment, and UIExpBar is
    // added beside it and pointed at it.
    GameObject* bar = Segment("ExpBar", window, {40.0f, 160.0f}, 300.0f, kSky);
    auto* expBar = bar->AddComponent<UIExpBar>();
    expBar->ExpBar = bar->GetComponent<engine::Slider>();
    popup->ExpBar = expBar;
    popup->ExpLabel = InkLabel("ExpLabel", window, {150.0f, 220.0f}, {220.0f, 40.0f}, 24);
    popup->objBonusCoin = Box("objBonusCoin", window, {0.0f, 110.0f}, {520.0f, 34.0f}, Color{0.9f, 0.95f, 1.0f, 1.0f});
    popup->lbBonusCoin = InkLabel("lbBonusCoin", popup->objBonusCoin.Get(), {}, {500.0f, 30.0f}, 18);
    // Off until a stage's temple-force bonus shows it: the club layout has no such line.
    popup->objBonusCoin->SetActive(false);
    popup->bonusSoulObj = Box("bonusSoulObj", window, {0.0f, 70.0f}, {520.0f, 34.0f}, Color{0.85f, 0.95f, 0.85f, 1.0f});
    popup->bonusSoulLabel = InkLabel("bonusSoulLabel", popup->bonusSoulObj.Get(), {}, {500.0f, 30.0f}, 18);
    popup->objLuckyday = Box("objLuckyday", window, {0.0f, 30.0f}, {520.0f, 34.0f}, Color{1.0f, 0.9f, 0.5f, 1.0f});
    popup->lbLuckyday = InkLabel("lbLuckyday", popup->objLuckyday.Get(), {}, {500.0f, 30.0f}, 18);
    // The cells are as wide as the area, 560, so the rewards run in a single column; 380 high
    // gives room for three whole rows of 120, with 20 over.
    popup->reuseGrid = kit::ReuseGrid(window, {0.0f, -190.0f}, {560.0f, 380.0f}, {560.0f, 120.0f},
                                      "UI/Components/CommonCompactWearSlot");
    // Placed from the window's bottom edge: with a height of 900 this is -450 + 60 = -390, and it
    // follows when the size changes.
    CustomButton* confirm = kit::Button("btnConfirm", window, {0.0f, -size.y * 0.5f + 60.0f}, {220.0f, 70.0f}, "confirmLabel");
    popup->confirmLabel = kit::Caption(confirm, "confirmLabel");
    // OnClickConfirm is named as a member of UIPopup, so the popup is cast to that base to let
    // object and method agree on one class.
    kit::Bind(confirm, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
}

// A self-contained effect with no script of its own: playOnAwake starts the particles as soon as
// the object wakes, so whoever creates it need not start it. The glow's strength comes from the
// alpha in `colour`.
GameObject* BuildEffect(GameObject* parent, const std::string& name, Color colour) {
    GameObject* root = kit::BeginRoot(name, parent);
    kit::Sprite("glow", root, {}, {440.0f, 160.0f}, colour);
    auto* particles = root->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = true;
    return kit::Finish(root);
}

}  // namespace

namespace ContestTemplates {

// Pairs each key with its builder. Nothing is built here, since the rows hold the functions and
// not their results. Pages and popups are keyed by their enum value, the rest by a path that must
// match, letter for letter, the string used to ask for them.
std::vector<UITemplateRow> Rows() {
    std::vector<UITemplateRow> rows;
    rows.push_back(UITemplateRow::Page(eUIPage::UIContest, BuildContest));
    rows.push_back(UITemplateRow::Popup(eUIPopup::UIPopupTagMatch, BuildTagMatch));
    rows.push_back(UITemplateRow{"UI/Components/TagMatchWearSlot", BuildTagMatchCell});
    // The same builder that AddStage calls directly, so a change to the curtain shows in the
    // contest and wherever this key is used.
    rows.push_back(UITemplateRow{std::string(ContestTemplates::kCurtain), BuildCurtain});
    rows.push_back(UITemplateRow::Popup(eUIPopup::UIPopupStageAutoPlay, BuildStageAutoPlay));
    // A builder takes only the parent, so the lambda supplies the effect's name and colour. The
    // name is also the last part of the key, and the two should stay equal.
    rows.push_back(UITemplateRow{"Fx/Fx_UIFashionAcademyWin", [](GameObject* parent) {
        return BuildEffect(parent, "Fx_UIFashionAcademyWin", Color{1.0f, 0.85f, 0.3f, 0.5f});
    }});
    rows.push_back(UITemplateRow{"Fx/Fx_UIFashionAcademyLose", [](GameObject* parent) {
        return BuildEffect(parent, "Fx_UIFashionAcademyLose", Color{0.5f, 0.5f, 0.7f, 0.5f});
    }});
    return rows;
}

// Has to run before any of these templates is asked for by key, including the tag match cell that
// the popup's grid names.
void Register() {
    const std::vector<UITemplateRow> rows = Rows();
    UITemplateList::Register(rows);
}

}  // namespace ContestTemplates
