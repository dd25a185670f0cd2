// The bingo's templates: the page with its board, markers, buttons and effect pivots, the cell,
// the two popups with the line-count cell, and the effects.

#include "events/BingoTemplates.h"

#include <string>

#include "engine/animator.h"
#include "engine/particle_system.h"
#include "engine/templates.h"
#include "engine/widgets/widget.h"
#include "events/UIEventBingo.h"
#include "events/UIPopupBingoReward.h"
#include "ui/CommonButtonCtrl.h"
#include "ui/CustomButton.h"
#include "ui/UITemplateKit.h"

namespace BingoTemplates {
namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

const Color kPlum{0.42f, 0.2f, 0.38f, 1.0f};
const Color kRose{0.93f, 0.55f, 0.7f, 1.0f};
const Color kBlush{1.0f, 0.9f, 0.94f, 1.0f};
const Color kGold{0.98f, 0.8f, 0.35f, 1.0f};
const Color kMint{0.6f, 0.86f, 0.78f, 1.0f};
const Color kGrey{0.72f, 0.7f, 0.72f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

constexpr float kCellSize = 112.0f;
// The distance between cell centres, not the space between cells: 120 minus the cell's 112 leaves
// 8 units free.
constexpr float kCellGap = 120.0f;
constexpr Vec2 kBoardCentre{0.0f, 40.0f};

// A label in one call with its colour set; plum unless the caller passes another, as the captions
// on coloured buttons do.
engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font,
                   Color color = kPlum) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(color);
    return label;
}

// Turns a row-by-row cell index into a position, with row 0 at the top, hence the minus on y. Cell
// 0 lands at (-240, 280): two gaps left of the centre and two above its y of 40. The 2.0 is the
// middle index of a five-wide side, so it has to change together with BingoBoard::kSide.
Vec2 CellAt(int cell) {
    const int row = cell / BingoBoard::kSide;
    const int column = cell % BingoBoard::kSide;
    return {kBoardCentre.x + (static_cast<float>(column) - 2.0f) * kCellGap,
            kBoardCentre.y - (static_cast<float>(row) - 2.0f) * kCellGap};
}

// Puts an animator on the object and adds the clips in the order given. Each entry starts with the
// clip's name and length in seconds and ends with its list of timed events, which is empty for a
// clip that calls nothing.
engine::Animator* Clips(GameObject* object, std::initializer_list<engine::AnimationState> states) {
    auto* animator = object->AddComponent<engine::Animator>();
    for (const engine::AnimationState& state : states) {
        animator->AddState(state);
    }
    return animator;
}

// ---- the cell ----

GameObject* BuildSlot(GameObject* parent) {
    GameObject* root = kit::BeginRoot("BingoSlot", parent);
    root->AddComponent<engine::Widget>()->SetSize({kCellSize, kCellSize});
    auto* slot = root->AddComponent<BingoSlot>();
    // Front and back are siblings of the full cell size on the same spot. The number hangs on the
    // front and the reward on the back, so hiding one face takes its contents with it.
    slot->frontObj = kit::Sprite("frontObj", root, {}, {kCellSize, kCellSize}, kRose)->Owner();
    slot->bingoNumLabel = Ink("bingoNumLabel", slot->frontObj.Get(), {}, {90.0f, 60.0f}, 40, kWhite);
    // The depths inside a cell stop at 3, which leaves room for the line markers that BuildBoard
    // lays over the cells.
    slot->bingoNumLabel->SetDepth(2);
    slot->backObj = kit::Sprite("backObj", root, {}, {kCellSize, kCellSize}, kBlush)->Owner();
    slot->rewardTexture = kit::Texture("rewardTexture", slot->backObj.Get(), {0.0f, 8.0f}, {80.0f, 80.0f});
    slot->rewardTexture->SetDepth(2);
    slot->rewardCntLabel = Ink("rewardCntLabel", slot->backObj.Get(), {0.0f, -40.0f}, {100.0f, 26.0f}, 18);
    slot->rewardCntLabel->SetDepth(3);
    slot->fxPickObj = kit::Object("fxPickObj", root);
    slot->slotAnim = Clips(root, {{"ready", 0.1f, false, {}},
                                  {"start", 0.25f, false, {}},
                                  {"complete", 0.3f, false, {}}});
    return kit::Finish(root);
}

// ---- the page ----

CustomButton* Button(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color colour,
                     const std::string& caption, engine::Ref<engine::Label>& label) {
    // `label` is an output: it receives the caption's label, so callers pass the page's own field
    // and can later set the text through it.
    CustomButton* button = kit::Button(name, parent, at, size, caption);
    // Relies on kit::Button having put a sprite on the button's own object, as the result is used
    // without a null check.
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(colour);
    label = kit::Caption(button, caption);
    return button;
}

// Creates the cells from their registered template rather than by calling BuildSlot, so the
// "UI/Components/BingoSlot" row in Rows() must exist before a page is built.
void BuildBoard(GameObject* root, UIEventBingo* page) {
    GameObject* board = kit::Object("board", root, {});
    kit::Sprite("boardBg", board, kBoardCentre, {630.0f, 630.0f}, Color{0.98f, 0.95f, 0.97f, 1.0f});
    for (int cell = 0; cell < BingoBoard::kCells; ++cell) {
        GameObject* made = engine::Templates::Instantiate("UI/Components/BingoSlot", board);
        // Object names count from 1 while the page's array counts from 0, so bingoSlotArr[0] is
        // "slot1".
        made->SetName("slot" + std::to_string(cell + 1));
        made->GetTransform().localPosition = CellAt(cell);
        page->bingoSlotArr[static_cast<size_t>(cell)] = made->GetComponent<BingoSlot>();
    }
    // The markers: a bar across each row, down each column and along each diagonal.
    GameObject* markers = kit::Object("markers", board);
    // Lines are numbered rows first, then columns, then the diagonals, and this must agree with
    // BingoBoard::CellOf. A marker is centred between the line's two end cells: ends at (-240,
    // 280) and (240, 280) put it at (0, 280).
    for (int line = 0; line < BingoBoard::kLines; ++line) {
        const Vec2 first = CellAt(BingoBoard::CellOf(line, 0));
        const Vec2 last = CellAt(BingoBoard::CellOf(line, BingoBoard::kSide - 1));
        const Vec2 mid{(first.x + last.x) / 2.0f, (first.y + last.y) / 2.0f};
        const bool row = line < BingoBoard::kSide;
        const bool column = !row && line < 2 * BingoBoard::kSide;
        // Rows and columns get long thin bars. A diagonal gets a 24 by 24 square at its midpoint,
        // which for both diagonals is the centre of the board.
        const Vec2 size = row ? Vec2{600.0f, 10.0f} : column ? Vec2{10.0f, 600.0f} : Vec2{24.0f, 24.0f};
        engine::Sprite* marker = kit::Sprite("line" + std::to_string(line), markers, mid, size, kGold);
        // Above everything in the cells, whose own depths go up to 3.
        marker->SetDepth(6);
        // Stored under the line's number, so the page can go from a completed line to its marker
        // without a lookup.
        page->m_ClearLintGo[static_cast<size_t>(line)] = marker->Owner();
    }
    // All five pivots are empty objects at the board's centre; an effect placed under one is
    // therefore centred on the board without an offset of its own.
    page->horiLineCompPivot = kit::Object("horiLineCompPivot", board, kBoardCentre);
    page->verLineCompPivot = kit::Object("verLineCompPivot", board, kBoardCentre);
    page->leftDiaLineCompPivot = kit::Object("leftDiaLineCompPivot", board, kBoardCentre);
    page->rightDiaLineCompPivot = kit::Object("rightDiaLineCompPivot", board, kBoardCentre);
    page->allCompletePivot = kit::Object("allCompletePivot", board, kBoardCentre);
}

void BuildButtons(GameObject* root, UIEventBingo* page) {
    // The pick holder, the complete holder and the grey plate all start from this one position and
    // overlap, so showing one of them means hiding the other two.
    const Vec2 at{0.0f, -390.0f};
    page->bingoPickBtnObj = kit::Object("bingoPickBtnObj", root, at);
    CustomButton* pick = Button("btnPick", page->bingoPickBtnObj.Get(), {}, {300.0f, 90.0f}, kRose,
                                "m_PickButton", page->m_PickButton);
    pick->Owner()->GetTransform().localPosition = {0.0f, 10.0f};
    kit::Bind(pick, page, &UIEventBingo::OnClickOnePick);
    page->m_PickButtonWealthCount = Ink("m_PickButtonWealthCount", pick->Owner(), {0.0f, -30.0f},
                                        {200.0f, 26.0f}, 20, kWhite);
    page->m_PickButtonWealthCount->SetDepth(4);
    page->bingoCompleteBtnObj = kit::Object("bingoCompleteBtnObj", root, at);
    CustomButton* complete = Button("btnComplete", page->bingoCompleteBtnObj.Get(), {}, {300.0f, 90.0f},
                                    kGold, "m_ResetButton", page->m_ResetButton);
    kit::Bind(complete, page, &UIEventBingo::OnClickReset);
    // A plain sprite without a CustomButton: it fills the button's place, but no click handler is
    // bound to it.
    page->haveRewardBtnObj = kit::Sprite("haveRewardBtnObj", root, at, {300.0f, 90.0f}, kGrey)->Owner();
    page->haveRewardBtnLabel = Ink("haveRewardBtnLabel", page->haveRewardBtnObj.Get(), {}, {280.0f, 40.0f}, 24, kWhite);
    page->haveRewardBtnLabel->SetDepth(2);
    CustomButton* info = Button("btnRewardInfo", root, {230.0f, 450.0f}, {200.0f, 64.0f}, kMint,
                                "rewardInfoBtnLabel", page->rewardInfoBtnLabel);
    kit::Bind(info, page, &UIEventBingo::OnClickRewardInfo);
    // Mirrors the reward-info button on the other side of the page, at the same height and size.
    // It is a sprite that only frames the ticket count.
    GameObject* held = kit::Sprite("ticketBox", root, {-230.0f, 450.0f}, {200.0f, 64.0f}, kWhite)->Owner();
    page->m_ExchangeTicketCount = Ink("m_ExchangeTicketCount", held, {}, {180.0f, 40.0f}, 26);
    page->m_ExchangeTicketCount->SetDepth(2);
}

// The page component is added before the board and the buttons are built, because BuildBoard and
// BuildButtons write the objects they make into its fields.
GameObject* BuildPage(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIEventBingo", parent);
    auto* page = root->AddComponent<UIEventBingo>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.99f, 0.9f, 0.93f, 1.0f});
    page->m_Title = Ink("m_Title", root, {0.0f, 540.0f}, {600.0f, 60.0f}, 40);
    page->resetInfoLabel = Ink("resetInfoLabel", root, {0.0f, -480.0f}, {640.0f, 40.0f}, 18);
    // This object and the next are created empty, with no sprite, so the page's two fields are
    // filled although nothing is drawn for them here.
    page->m_NextRewardReceivedIcon = kit::Object("m_NextRewardReceivedIcon", root);
    page->m_AllClearRewardReceivedIcon = kit::Object("m_AllClearRewardReceivedIcon", root);
    BuildBoard(root, page);
    BuildButtons(root, page);
    // The clips call the handler: "start" readies every cell, then starts the sweep; "reset"
    // redraws the emptied board at its end.
    GameObject* animated = kit::Object("anim", root);
    // Event times are seconds from the clip's start: "start" calls back at 0 and again at 0.1,
    // halfway through, and "reset" at 0.3, its very end. The strings name functions of the
    // handler, so renaming one there means renaming it here too.
    page->anim = Clips(animated, {{"start", 0.2f, false, {{0.0f, "OnStartAnimationStart"},
                                                         {0.1f, "OnStartAnimationPlay"}}},
                                  {"reset", 0.3f, false, {{0.3f, "OnResetAnimationEnd"}}}});
    // The handler sits on the same object as the animator whose events it answers, and passes them
    // on through its pointer to the page.
    animated->AddComponent<BingoAnimationHandler>()->bingo = page;
    return kit::Finish(root);
}

// ---- the effects ----

GameObject* BuildTrail(GameObject* parent, const char* name, Vec2 size, bool animated) {
    // One builder for all the bingo effects, which differ in name, in the size of the glow and in
    // whether they carry a clip. The glow is faint, at an alpha of 0.35.
    GameObject* root = kit::BeginRoot(name, parent);
    kit::Sprite("glow", root, {}, size, Color{1.0f, 0.95f, 0.6f, 0.35f});
    auto* particles = root->AddComponent<engine::ParticleSystem>();
    // Duration and particle lifetime are both 1.5 seconds, the length of the "trail" clip below;
    // change them together, or the clip and the particles end at different times.
    particles->duration = 1.5f;
    particles->startLifetime = 1.5f;
    // Out of sight again once it has played.
    particles->stopAction = engine::ParticleSystem::StopAction::Disable;
    if (animated) {
        auto* animator = Clips(root, {{"trail", 1.5f, false, {}}});
        // Left disabled, so the trail does not run on creation but waits until its animator is
        // switched on.
        animator->SetEnabled(false);
    }
    return kit::Finish(root);
}

// ---- the popups ----

CommonButtonCtrl* Tab(GameObject* window, int i) {
    // Tabs are 190 apart and 180 wide, leaving 10 between them: index 0 is centred at -190, index
    // 1 at 0 and index 2 at 190.
    CustomButton* button = kit::Button("tab" + std::to_string(i), window,
                                       {-190.0f + 190.0f * static_cast<float>(i), 330.0f}, {180.0f, 60.0f});
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(kGrey);
    auto* control = button->Owner()->AddComponent<CommonButtonCtrl>();
    // Both state sprites cover the whole button and each other; the control holds one reference to
    // each so that it can switch between them. The caption's depth of 3 keeps it readable over
    // either.
    control->inActiveObj = kit::Sprite("inActive", button->Owner(), {}, {180.0f, 60.0f}, kGrey)->Owner();
    control->activeObj = kit::Sprite("active", button->Owner(), {}, {180.0f, 60.0f}, kRose)->Owner();
    engine::Label* caption = kit::Label("lbTab", button->Owner(), {}, {170.0f, 50.0f}, 18);
    caption->SetDepth(3);
    control->buttonNameLabelArr.push_back(caption);
    return control;
}

// The square compact wear cell the dress room lists (150 wide, its pivot at its top left, a tap
// anywhere on it reaching its click action), centred on `at`.
CommonCompactWearSlot* Compact(GameObject* parent, Vec2 at, const std::string& name, float scale) {
    GameObject* cell = engine::Templates::Instantiate("UI/Components/DressRoomWearSlot", parent);
    cell->SetName(name);
    // Shifts from the wanted centre to the cell's top-left corner. At a scale of 0.72 the half
    // width is 75 * 0.72 = 54, so a cell centred on (0, 100) is placed at (-54, 154).
    cell->GetTransform().localPosition = {at.x - 75.0f * scale, at.y + 75.0f * scale};
    cell->GetTransform().localScale = {scale, scale};
    return cell->GetComponent<CommonCompactWearSlot>();
}

// Builds the window with its tab row and three groups of content, one container object each. The
// groups overlap, with their descriptions all at height 270, so only one container can usefully be
// active at a time.
GameObject* BuildRewardPopup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupBingoReward", parent);
    auto* popup = root->AddComponent<UIPopupBingoReward>();
    const Vec2 size{640.0f, 860.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    for (int i = 0; i < UIPopupBingoReward::kTabs; ++i) {
        popup->tabButtonArr[static_cast<size_t>(i)] = Tab(window, i);
    }
    popup->ticketSettlementLabel = Ink("ticketSettlementLabel", window, {0.0f, -390.0f}, {580.0f, 30.0f}, 16);

    popup->openRewardComponentObj = kit::Object("openRewardComponentObj", window);
    popup->openRewardDescLabel = Ink("openRewardDescLabel", popup->openRewardComponentObj.Get(),
                                     {0.0f, 270.0f}, {580.0f, 30.0f}, 18);
    // The view is 600 high and a cell 120, so five rows are visible at once.
    popup->openRewardReuseGrid = kit::ReuseGrid(popup->openRewardComponentObj.Get(), {0.0f, -60.0f},
                                                {600.0f, 600.0f}, {600.0f, 120.0f},
                                                "UI/Components/BingoRewardPercentageSlot", "openRewardReuseGrid");

    popup->lineCompleteComponentObj = kit::Object("lineCompleteComponentObj", window);
    GameObject* lines = popup->lineCompleteComponentObj.Get();
    popup->lineCompleteCountDescLabel = Ink("lineCompleteCountDescLabel", lines, {0.0f, 270.0f}, {580.0f, 30.0f}, 18);
    popup->lineCompleteCountInfoLabel = Ink("lineCompleteCountInfoLabel", lines, {0.0f, 240.0f}, {580.0f, 26.0f}, 14);
    // The cell size given here has to match the widget size set in BuildLineCountCell, 600 by 80;
    // the view then shows three rows.
    popup->lineCompleteCntReuseGrid = kit::ReuseGrid(lines, {0.0f, 100.0f}, {600.0f, 240.0f},
                                                     {600.0f, 80.0f}, "UI/Components/BingoRewardSlot",
                                                     "lineCompleteCntReuseGrid");
    popup->lineCompleteDescLabel = Ink("lineCompleteDescLabel", lines, {0.0f, -40.0f}, {580.0f, 30.0f}, 18);
    popup->lineCompleteInfoLabel = Ink("lineCompleteInfoLabel", lines, {0.0f, -70.0f}, {580.0f, 26.0f}, 14);
    popup->lineCompleteReuseGrid = kit::ReuseGrid(lines, {0.0f, -230.0f}, {600.0f, 300.0f},
                                                  {600.0f, 120.0f}, "UI/Components/BingoRewardPercentageSlot",
                                                  "lineCompleteReuseGrid");

    popup->allCompleteComponentObj = kit::Object("allCompleteComponentObj", window);
    popup->allCompleteDescLabel = Ink("allCompleteDescLabel", popup->allCompleteComponentObj.Get(),
                                      {0.0f, 270.0f}, {580.0f, 30.0f}, 18);
    // Cells stand 116 apart and are 108 wide once scaled (150 * 0.72). Starting at -232, the cell
    // with index 2 falls on the window's middle, so the row is centred when it has five cells.
    for (int i = 0; i < UIPopupBingoReward::kAllCells; ++i) {
        popup->allBingoRewardSlotArr[static_cast<size_t>(i)] =
            Compact(popup->allCompleteComponentObj.Get(), {-232.0f + 116.0f * static_cast<float>(i), 100.0f},
                    "allBingoRewardSlot" + std::to_string(i), 0.72f);
    }
    return kit::Finish(root);
}

GameObject* BuildSelectPopup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupBingoSelectReward", parent);
    auto* popup = root->AddComponent<UIPopupBingoSelectReward>();
    const Vec2 size{640.0f, 460.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->rewardSelectLable = Ink("rewardSelectLable", window, {0.0f, 160.0f}, {580.0f, 60.0f}, 22);
    for (int i = 0; i < UIPopupBingoSelectReward::kCells; ++i) {
        // The frames use the same spacing as the all-complete row of the reward popup, but at 112
        // wide they leave only 4 units between them.
        GameObject* frame = kit::Sprite("frame" + std::to_string(i), window,
                                        {-232.0f + 116.0f * static_cast<float>(i), -10.0f},
                                        {112.0f, 170.0f}, kBlush)->Owner();
        // Centred in its own frame, hence the empty position. The cells all share one name and are
        // told apart by their frame and by their index in rewardSlotArr.
        popup->rewardSlotArr[static_cast<size_t>(i)] = Compact(frame, {}, "rewardSlot", 0.72f);
    }
    return kit::Finish(root);
}

GameObject* BuildLineCountCell(GameObject* parent) {
    GameObject* root = kit::BeginRoot("BingoRewardSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize({600.0f, 80.0f});
    // The pivot is the top-left corner, so the children lie at positive x and negative y, and -40
    // is the vertical middle of the 80-high cell.
    widget->SetPivot({0.0f, 1.0f});
    auto* cell = root->AddComponent<BingoRewardSlot>();
    kit::Sprite("bg", root, {300.0f, -40.0f}, {590.0f, 72.0f}, kBlush);
    cell->bingoLineDescLabel = Ink("bingoLineDescLabel", root, {120.0f, -40.0f}, {200.0f, 30.0f}, 22);
    cell->rewardTexture = kit::Texture("rewardTexture", root, {380.0f, -40.0f}, {60.0f, 60.0f});
    cell->bingoReardCountLabel = Ink("bingoReardCountLabel", root, {500.0f, -40.0f}, {160.0f, 30.0f}, 22);
    return kit::Finish(root);
}

}  // namespace

// Pairs each template name with the function that builds it. The names are looked up as strings by
// Instantiate and by the reuse grids above, so a name changed here must be changed there as well.
std::vector<UITemplateRow> Rows() {
    // The effect rows wrap BuildTrail in small functions, since a builder takes only the parent.
    // The line trails pass true and get the clip; Fx_bingo and Fx_Bingo_Close pass false and have
    // particles alone.
    return {
        {"UI/Components/BingoSlot", BuildSlot},
        UITemplateRow::Page(eUIPage::UIEventBingo, BuildPage),
        {"UI/Components/BingoRewardSlot", BuildLineCountCell},
        UITemplateRow::Popup(eUIPopup::UIPopupBingoReward, BuildRewardPopup),
        UITemplateRow::Popup(eUIPopup::UIPopupBingoSelectReward, BuildSelectPopup),
        {"Fx/Fx_bingo", [](GameObject* p) { return BuildTrail(p, "Fx_bingo", {120.0f, 120.0f}, false); }},
        {"Fx/Fx_Bingo_Trail_vertical",
         [](GameObject* p) { return BuildTrail(p, "Fx_Bingo_Trail_vertical", {40.0f, 620.0f}, true); }},
        {"Fx/Fx_Bingo_Trail_horizontal",
         [](GameObject* p) { return BuildTrail(p, "Fx_Bingo_Trail_horizontal", {620.0f, 40.0f}, true); }},
        {"Fx/Fx_Bingo_Trail_diagonal_R",
         [](GameObject* p) { return BuildTrail(p, "Fx_Bingo_Trail_diagonal_R", {60.0f, 60.0f}, true); }},
        {"Fx/Fx_Bingo_Trail_diagonal",
         [](GameObject* p) { return BuildTrail(p, "Fx_Bingo_Trail_diagonal", {60.0f, 60.0f}, true); }},
        {"Fx/Fx_Bingo_Close",
         [](GameObject* p) { return BuildTrail(p, "Fx_Bingo_Close", {640.0f, 640.0f}, false); }},
    };
}

}  // namespace BingoTemplates
