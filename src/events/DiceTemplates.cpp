// The dice board's templates. The ring is the rim of a 5 by 5 square: tile 1 (the start) in the
// bottom-left corner, the tiles then running right along the bottom, up the right side, left
// along the top and down the left side, so the piece turns round as it walks.

#include "events/DiceTemplates.h"

#include <string>

#include "engine/animator.h"
#include "engine/templates.h"
#include "engine/widgets/widget.h"
#include "events/UIEventDice.h"
#include "events/UIPopupEventRollPlayResult.h"
#include "ui/CustomButton.h"
#include "ui/UITemplateKit.h"

namespace DiceTemplates {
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
const Color kSky{0.62f, 0.78f, 0.98f, 1.0f};
const Color kGrey{0.72f, 0.7f, 0.72f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// These three names serve twice, as keys in Rows() and as strings handed to the page, so sharing
// the constants keeps both sides equal.
constexpr const char* kMarker = "UI/Components/DiceScoreMarker";
constexpr const char* kMarkerUnder = "UI/Components/DiceScoreMarkerUnder";
constexpr const char* kPiece = "UI/Components/DicePlayingPiece";
constexpr float kTileSize = 104.0f;
// Measured from centre to centre; tiles of 104 therefore stand 8 units apart.
constexpr float kTileGap = 112.0f;
constexpr Vec2 kBoardCentre{0.0f, 40.0f};
// How long one hop of the piece lasts.
constexpr float kHopSeconds = 0.35f;

engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font,
                   Color color = kPlum) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(color);
    return label;
}

// Tile n (1 to 16) on the rim, as column and row of the 5 by 5 square (0, 0 bottom left).
Vec2 TileAt(int tile) {
    // Each side of the square contributes four tiles and starts with its corner: tile 1 is bottom
    // left, 5 bottom right, 9 top right and 13 top left. Tile 16 has i = 15, so it gets row 1 in
    // column 0, just above the start.
    const int i = tile - 1;
    int column = 0;
    int row = 0;
    if (i < 4) {
        column = i;
    } else if (i < 8) {
        column = 4;
        row = i - 4;
    } else if (i < 12) {
        column = 4 - (i - 8);
        row = 4;
    } else {
        row = 4 - (i - 12);
    }
    // Row 0 is the bottom row, so y grows with the row. Tile 1 comes out at (-224, -184), two gaps
    // left of the centre and two below its y of 40.
    return {kBoardCentre.x + (static_cast<float>(column) - 2.0f) * kTileGap,
            kBoardCentre.y + (static_cast<float>(row) - 2.0f) * kTileGap};
}

// `label` may be null, which makes a button without a caption, for those that carry only an icon.
// Otherwise the caption is named "lb" plus the button's name, turned white and stored through the
// pointer.
CustomButton* Button(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color colour,
                     engine::Ref<engine::Label>* label) {
    CustomButton* button = kit::Button(name, parent, at, size, label != nullptr ? "lb" + name : std::string());
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(colour);
    if (label != nullptr) {
        *label = kit::Caption(button, "lb" + name);
        (*label)->SetColor(kWhite);
    }
    return button;
}

// ---- the parts ----

GameObject* BuildMarker(GameObject* parent, const char* name, float labelY) {
    // Both dots share one spot, with the gold one a depth higher, so it hides the grey one
    // whenever it is shown. No component field is filled with these children here, which leaves
    // their names as the way to tell them apart.
    GameObject* root = kit::BeginRoot(name, parent);
    kit::Sprite("Inactive", root, {}, {22.0f, 22.0f}, kGrey);
    kit::Sprite("Active", root, {}, {22.0f, 22.0f}, kGold)->SetDepth(1);
    // `labelY` decides the side of the bar the number is on: 26 puts it above the dot and -26
    // below, the one difference between the two marker templates besides their names.
    Ink("lbPoint", root, {0.0f, labelY}, {60.0f, 24.0f}, 16);
    return kit::Finish(root);
}

GameObject* BuildPiece(GameObject* parent) {
    GameObject* root = kit::BeginRoot("DicePlayingPiece", parent);
    root->AddComponent<engine::Widget>()->SetSize({60.0f, 80.0f});
    // Depths 8 to 10 keep the piece above the tiles, whose contents go up to 3.
    kit::Sprite("body", root, {0.0f, -4.0f}, {44.0f, 56.0f}, kPlum)->SetDepth(8);
    kit::Sprite("head", root, {0.0f, 30.0f}, {30.0f, 30.0f}, kRose)->SetDepth(9);
    // The nose shows which way the piece faces.
    kit::Sprite("nose", root, {14.0f, 30.0f}, {10.0f, 8.0f}, kGold)->SetDepth(10);
    auto* animator = root->AddComponent<engine::Animator>();
    // The clip takes its name from the page's own constant, so the page and the piece cannot drift
    // apart on it.
    animator->AddState({UIEventDice::PLYAING_PIECE_ANI_NAME, kHopSeconds, false, {}});
    return kit::Finish(root);
}

// A die's face with `value` pips, as the roll's effect shows it.
GameObject* BuildDie(GameObject* parent, int value) {
    GameObject* root = kit::BeginRoot("Dice_" + std::to_string(value), parent);
    kit::Sprite("face", root, {}, {120.0f, 120.0f}, kWhite)->SetDepth(12);
    // Row value - 1 lists the pips for that value; shorter rows are padded with zero positions,
    // which the loop never reads because it stops after `value` entries. A value outside 1 to 6
    // would index past the table.
    static constexpr Vec2 kPips[6][6] = {
        {{0, 0}},
        {{-30, 30}, {30, -30}},
        {{-30, 30}, {0, 0}, {30, -30}},
        {{-30, 30}, {30, 30}, {-30, -30}, {30, -30}},
        {{-30, 30}, {30, 30}, {0, 0}, {-30, -30}, {30, -30}},
        {{-30, 30}, {30, 30}, {-30, 0}, {30, 0}, {-30, -30}, {30, -30}},
    };
    for (int i = 0; i < value; ++i) {
        kit::Sprite("pip" + std::to_string(i), root, kPips[value - 1][i], {20.0f, 20.0f}, kPlum)->SetDepth(13);
    }
    return kit::Finish(root);
}

// ---- the page ----

void BuildRing(GameObject* root, UIEventDice* page) {
    page->objBoard = kit::Object("objBoard", root);
    GameObject* board = page->objBoard.Get();
    kit::Sprite("boardBg", board, kBoardCentre, {580.0f, 580.0f}, Color{0.98f, 0.95f, 0.97f, 1.0f});
    // Runs over tile numbers, which start at 1, while diceTiles starts at 0, so tile 16 is stored
    // at index 15. TileAt lays out exactly sixteen places, which TILE_MAX must not exceed.
    for (int tile = 1; tile <= UIEventDice::TILE_MAX; ++tile) {
        GameObject* made = kit::Sprite("tile" + std::to_string(tile), board, TileAt(tile),
                                       {kTileSize, kTileSize}, tile == 1 ? kGold : kBlush)->Owner();
        auto* cell = made->AddComponent<DiceTile>();
        // Each tile gets both a START text and a reward group, not just tile 1; what sets the
        // first tile apart here is its gold colour.
        cell->objText = kit::Object("objText", made);
        Ink("lbStart", cell->objText.Get(), {}, {96.0f, 40.0f}, 22)->SetText("START");
        cell->objReward = kit::Object("objReward", made);
        cell->texIcon = kit::Texture("texIcon", cell->objReward.Get(), {0.0f, 8.0f}, {64.0f, 64.0f});
        cell->texIcon->SetDepth(2);
        cell->lbCount = Ink("lbCount", cell->objReward.Get(), {0.0f, -36.0f}, {96.0f, 24.0f}, 16);
        cell->lbCount->SetDepth(3);
        page->diceTiles[static_cast<size_t>(tile - 1)] = cell;
    }
    // The ring leaves an inner square of 344 units, since the inner edge of a side tile is 224 -
    // 52 = 172 from the centre. The dice pivot and the two run texts are placed inside it.
    page->trDicePivot = kit::Object("trDicePivot", board, {kBoardCentre.x, kBoardCentre.y + 40.0f});
    page->lbRunsDesc = Ink("lbRunsDesc", board, {kBoardCentre.x, kBoardCentre.y - 90.0f}, {300.0f, 28.0f}, 18);
    page->lbRunsValue = Ink("lbRunsValue", board, {kBoardCentre.x, kBoardCentre.y - 130.0f}, {200.0f, 40.0f}, 34);
    // Stores the template's name, not an object; no piece is created while the page is built.
    page->objOriPlayingPiece = kPiece;
    // On the board, so the wear view it opens hides it with the board.
    CustomButton* wear = Button("btnWearReward", board, {230.0f, 360.0f}, {210.0f, 56.0f}, kMint, &page->lbShowWear);
    kit::Bind(wear, page, &UIEventDice::OnClickedWearReward);
}

void BuildGoalBar(GameObject* root, UIEventDice* page) {
    const float half = static_cast<float>(UIEventDice::BAR_LENGTH) / 2.0f;
    // The bar's own origin is its left end, so x inside it runs from 0 to BAR_LENGTH. The track is
    // centred on its position and must therefore be moved right by half the length.
    GameObject* bar = kit::Object("goalBar", root, {-half, 420.0f});
    kit::Sprite("track", bar, {half, 0.0f}, {static_cast<float>(UIEventDice::BAR_LENGTH), 16.0f}, kGrey);
    page->sprSlider = kit::Sprite("sprSlider", bar, {}, {static_cast<float>(UIEventDice::BAR_LENGTH), 16.0f}, kRose);
    // With the pivot on the left edge, a change of width moves only the right end, so the bar
    // fills from left to right. It is built at full width.
    page->sprSlider->SetPivot({0.0f, 0.5f});
    page->sprSlider->SetDepth(1);
    // Sits at the bar's left end, so a marker's x under it is the same distance that the fill's
    // width measures.
    page->trScoreMarkerParent = kit::Object("trScoreMarkerParent", bar);
    page->objOriScoreMarker = kMarker;
    page->objOriScoreMarkerUnder = kMarkerUnder;
}

// The bottom area: dice count with its add button, refill timer and the two roll buttons.
// Positions are relative to objBottom, 390 below the page's centre.
void BuildBottom(GameObject* root, UIEventDice* page) {
    page->objBottom = kit::Object("objBottom", root, {0.0f, -390.0f});
    GameObject* bottom = page->objBottom.Get();
    page->lbDiceCountDesc = Ink("lbDiceCountDesc", bottom, {-200.0f, 90.0f}, {220.0f, 28.0f}, 18);
    page->lbHasDiceCount = Ink("lbHasDiceCount", bottom, {-40.0f, 90.0f}, {120.0f, 32.0f}, 26);
    CustomButton* add = Button("btnDiceAdd", bottom, {60.0f, 90.0f}, {44.0f, 44.0f}, kGold, nullptr);
    kit::Sign(add, "icon_plus");
    kit::Bind(add, page, &UIEventDice::OnClickedDiceAdd);
    // The timer label has a holder of its own, so the whole timer can be hidden without touching
    // the count beside it.
    page->objRechargeTime = kit::Object("objRechargeTime", bottom, {200.0f, 90.0f});
    page->lbRechargeTime = Ink("lbRechargeTime", page->objRechargeTime.Get(), {}, {160.0f, 28.0f}, 20);
    CustomButton* one = Button("btnRoll_1", bottom, {-150.0f, -10.0f}, {260.0f, 100.0f}, kRose, &page->lbRoll_1);
    // Lifts the caption by 16 to make room for the roll count, which sits at -24 on the same
    // button. lbRoll_1 is filled by the Button call above, so this line has to come after it.
    page->lbRoll_1->Owner()->GetTransform().localPosition = {0.0f, 16.0f};
    page->lbRollCount_1 = Ink("lbRollCount_1", one->Owner(), {0.0f, -24.0f}, {200.0f, 28.0f}, 20, kWhite);
    page->lbRollCount_1->SetDepth(4);
    kit::Bind(one, page, &UIEventDice::OnClickedRollOne);
    CustomButton* all = Button("btnRoll_Max", bottom, {150.0f, -10.0f}, {260.0f, 100.0f}, kSky, &page->lbRoll_Max);
    page->lbRoll_Max->Owner()->GetTransform().localPosition = {0.0f, 16.0f};
    page->lbRollCount_Max = Ink("lbRollCount_Max", all->Owner(), {0.0f, -24.0f}, {200.0f, 28.0f}, 20, kWhite);
    page->lbRollCount_Max->SetDepth(4);
    kit::Bind(all, page, &UIEventDice::OnClickedRollAll);
}

// Builds the view of wear rewards: a figure on the left, a scrolling list on the right and arrows
// at both edges. It lies directly under the root and not under the board, so it can stay visible
// while the board is hidden.
void BuildWearView(GameObject* root, UIEventDice* page) {
    page->objWearReward = kit::Object("objWearReward", root);
    GameObject* view = page->objWearReward.Get();
    kit::Sprite("wearBg", view, {0.0f, 0.0f}, {660.0f, 760.0f}, kBlush);
    GameObject* figure = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", view);
    figure->GetTransform().localPosition = {-150.0f, 20.0f};
    figure->GetTransform().localScale = {0.55f, 0.55f};
    // The page keeps the component, not the object, so the template must carry a
    // UIMultiRoleCharacter on its root.
    page->model = figure->GetComponent<UIMultiRoleCharacter>();
    page->lbSetName = Ink("lbSetName", view, {0.0f, 330.0f}, {560.0f, 34.0f}, 24);
    // Four cells of 150 fit the 600-high view.
    page->reuseGrid = kit::ReuseGrid(view, {170.0f, 0.0f}, {170.0f, 600.0f}, {160.0f, 150.0f},
                                     "UI/Components/CommonCompactWearSlot", "reuseGrid");
    // Both arrows hang on one object, so a single switch shows or hides the pair.
    page->objArrowBtn = kit::Object("objArrowBtn", view);
    CustomButton* left = Button("btnWearLeft", page->objArrowBtn.Get(), {-300.0f, 20.0f}, {50.0f, 80.0f}, kRose, nullptr);
    kit::Sign(left, "icon_arrow_left");
    kit::Bind(left, page, &UIEventDice::OnClickedWearLeft);
    CustomButton* right = Button("btnWearRight", page->objArrowBtn.Get(), {300.0f, 20.0f}, {50.0f, 80.0f}, kRose, nullptr);
    kit::Sign(right, "icon_arrow_right");
    kit::Bind(right, page, &UIEventDice::OnClickedWearRight);
}

// Adds the page component first, because each of the four part builders writes the objects it
// creates into the page's fields.
GameObject* BuildPage(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIEventDicegame", parent);
    auto* page = root->AddComponent<UIEventDice>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.93f, 0.95f, 1.0f, 1.0f});
    page->lbTitle = Ink("lbTitle", root, {0.0f, 520.0f}, {600.0f, 56.0f}, 36);
    page->lbRemainTime = Ink("lbRemainTime", root, {0.0f, 475.0f}, {600.0f, 28.0f}, 18);
    BuildGoalBar(root, page);
    BuildRing(root, page);
    BuildBottom(root, page);
    BuildWearView(root, page);
    return kit::Finish(root);
}

// ---- the result popup ----

GameObject* BuildResultRow(GameObject* parent, int i) {
    // Rows fill two columns of five, left then right: i = 7 goes to the right column at 240 - 76 *
    // 2 = 88. An index of 10 or more would land on top of rows 5 to 9.
    const float x = i < 5 ? -150.0f : 150.0f;
    const float y = 240.0f - 76.0f * static_cast<float>(i % 5);
    GameObject* row = kit::Sprite("slot" + std::to_string(i), parent, {x, y}, {286.0f, 70.0f}, kBlush)->Owner();
    auto* slot = row->AddComponent<EventRollplayResultSlot>();
    slot->lbNum = Ink("lbNum", row, {-120.0f, 0.0f}, {36.0f, 30.0f}, 20);
    slot->lbNum->SetDepth(2);
    // Creates all the faces on the same spot, each with its number as text, and stores face n at
    // index n - 1. A roll is shown by leaving just one of them active.
    for (int face = 0; face < EventRollplayResultSlot::kDieFaces; ++face) {
        GameObject* die = kit::Sprite("objDice" + std::to_string(face + 1), row, {-70.0f, 0.0f}, {48.0f, 48.0f}, kWhite)->Owner();
        die->GetComponent<engine::Sprite>()->SetDepth(2);
        engine::Label* value = Ink("value", die, {}, {40.0f, 40.0f}, 26);
        value->SetText(std::to_string(face + 1));
        value->SetDepth(3);
        slot->objDice[static_cast<size_t>(face)] = die;
    }
    slot->texIcon = kit::Texture("texIcon", row, {10.0f, 0.0f}, {56.0f, 56.0f});
    slot->texIcon->SetDepth(2);
    slot->lbItemCount = Ink("lbItemCount", row, {90.0f, 0.0f}, {100.0f, 28.0f}, 18);
    slot->lbItemCount->SetDepth(2);
    // Overlaps the icon and the item count, so it is an alternative to them in the row, not an
    // addition.
    slot->lbStart = Ink("lbStart", row, {50.0f, 0.0f}, {170.0f, 28.0f}, 18);
    slot->lbStart->SetDepth(2);
    return row;
}

// Uses `at` directly as the cell's local position and makes no correction for its pivot or scale.
CommonCompactWearSlot* Compact(GameObject* parent, Vec2 at, float scale) {
    GameObject* cell = engine::Templates::Instantiate("UI/Components/CommonCompactWearSlot", parent);
    cell->SetName("runsWearSlot");
    cell->GetTransform().localPosition = at;
    cell->GetTransform().localScale = {scale, scale};
    return cell->GetComponent<CommonCompactWearSlot>();
}

GameObject* BuildResultPopup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupEventRollplayResult", parent);
    auto* popup = root->AddComponent<UIPopupEventRollPlayResult>();
    const Vec2 size{640.0f, 1040.0f};
    GameObject* window = kit::PopupWindow(root, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDesc = Ink("lbDesc", window, {0.0f, 330.0f}, {580.0f, 28.0f}, 18);
    for (int i = 0; i < UIPopupEventRollPlayResult::kSlots; ++i) {
        // The rows are ordinary children of this window and not templates, which is why
        // BuildResultRow works without BeginRoot and Finish.
        popup->slots[static_cast<size_t>(i)] = BuildResultRow(window, i)->GetComponent<EventRollplayResultSlot>();
    }
    popup->objRuns = kit::Object("objRuns", window, {0.0f, -250.0f});
    GameObject* runs = popup->objRuns.Get();
    popup->lbRunDesc = Ink("lbRunDesc", runs, {-160.0f, 110.0f}, {280.0f, 26.0f}, 16);
    popup->lbRunsCount = Ink("lbRunsCount", runs, {-160.0f, 80.0f}, {200.0f, 26.0f}, 20);
    popup->runsWearSlot = Compact(runs, {-220.0f, 60.0f}, 0.7f);
    popup->lbCompleteDesc = Ink("lbCompleteDesc", runs, {150.0f, 110.0f}, {300.0f, 26.0f}, 16);
    popup->lbCompleteCount = Ink("lbCompleteCount", runs, {150.0f, 80.0f}, {200.0f, 26.0f}, 20);
    // View and cell are both 150 high, so the list shows one wear at a time.
    popup->reuseComplete = kit::ReuseGrid(runs, {150.0f, -20.0f}, {170.0f, 150.0f}, {160.0f, 150.0f},
                                          "UI/Components/CommonCompactWearSlot", "reuseComplete");
    // Has the same position as objRuns, and its text takes the place of the run details; the two
    // are meant to be shown in turn, not together.
    popup->objRunsDiable = kit::Object("objRunsDiable", window, {0.0f, -250.0f});
    popup->lbRunsDiableDesc = Ink("lbRunsDiableDesc", popup->objRunsDiable.Get(), {}, {560.0f, 60.0f}, 20);
    CustomButton* confirm = Button("btnConfirm", window, {0.0f, -450.0f}, {240.0f, 76.0f}, kRose, &popup->lbConfirm);
    kit::Bind(confirm, popup, &UIPopupEventRollPlayResult::OnClose);
    return kit::Finish(root);
}

}  // namespace

// Lists the builders under the names they are instantiated by. The fixed rows come first and the
// die effects are appended, one per face.
std::vector<UITemplateRow> Rows() {
    std::vector<UITemplateRow> rows = {
        {kMarker, [](GameObject* p) { return BuildMarker(p, "DiceScoreMarker", 26.0f); }},
        {kMarkerUnder, [](GameObject* p) { return BuildMarker(p, "DiceScoreMarkerUnder", -26.0f); }},
        {kPiece, BuildPiece},
        UITemplateRow::Page(eUIPage::UIEventDicegame, BuildPage),
        UITemplateRow::Popup(eUIPopup::UIPopupEventRollplayResult, BuildResultPopup),
    };
    // `value` is captured by copy because the builder runs long after the loop has ended; a
    // reference would dangle. BuildDie needs values from 1 to 6, so kDieFaces must not go beyond
    // its pip table.
    for (int value = 1; value <= EventRollplayResultSlot::kDieFaces; ++value) {
        rows.push_back({"Fx/Dice_" + std::to_string(value), [value](GameObject* p) { return BuildDie(p, value); }});
    }
    return rows;
}

}  // namespace DiceTemplates
