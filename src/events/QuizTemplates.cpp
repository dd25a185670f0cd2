// The quiz's templates. The lobby keeps its title, goal bar and goal list above the play button;
// the question page puts the question on top, its picture (two figures, one figure or the
// mannequin) in the middle and the answers below.

#include "events/QuizTemplates.h"

#include <string>

#include "engine/particle_system.h"
#include "engine/renderer_component.h"
#include "engine/templates.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/widget.h"
#include "events/QuizSlots.h"
#include "events/UIEventQuizMain.h"
#include "events/UIEventQuizQnA.h"
#include "ui/CustomButton.h"
#include "ui/UITemplateKit.h"

namespace QuizTemplates {
namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

const Color kInk{0.22f, 0.2f, 0.42f, 1.0f};
const Color kLilac{0.78f, 0.72f, 0.96f, 1.0f};
const Color kMist{0.95f, 0.94f, 1.0f, 1.0f};
const Color kTeal{0.3f, 0.7f, 0.68f, 1.0f};
const Color kGold{0.98f, 0.8f, 0.35f, 1.0f};
const Color kGrey{0.72f, 0.7f, 0.76f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Serves both as the key under which Rows lists BuildAnswer and as the name AnswerButton
// instantiates, so the two cannot drift apart.
constexpr const char* kAnswerTemplate = "UI/Components/QuizAnswerSlot";
// Shared by BuildGoalCell and the lobby's rewardGrid: the cell's own size and the size the list
// reckons with have to agree, or rows would overlap or leave gaps.
constexpr Vec2 kGoalCell{600.0f, 110.0f};

engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font,
                   Color color = kInk) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(color);
    return label;
}

// With a label pointer, the caption is named "lb" plus the button's name, so "btnPlay" gets
// "lbbtnPlay", and the same name fetches it again to fill the caller's reference. With null, an
// empty caption name is passed and nothing is written back. The tint relies on kit::Button putting
// a Sprite on the button's owner.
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

// Places a copy of the shared character template and writes its component through model, so that
// the page can reach the figure later. The scale applies to both axes, and the character template
// has to be available by the time a page is built.
GameObject* Figure(GameObject* parent, Vec2 at, float scale, engine::Ref<UIMultiRoleCharacter>* model) {
    GameObject* figure = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", parent);
    figure->GetTransform().localPosition = at;
    figure->GetTransform().localScale = {scale, scale};
    *model = figure->GetComponent<UIMultiRoleCharacter>();
    return figure;
}

// ---- the small parts ----

GameObject* BuildMarker(GameObject* parent) {
    GameObject* root = kit::BeginRoot("QuizScoreMarker", parent);
    kit::Sprite("Inactive", root, {}, {22.0f, 22.0f}, kGrey);
    // Both dots share one spot and one size; depth 1 puts the gold one over the grey, so showing
    // or hiding "Active" alone is enough to switch the look.
    kit::Sprite("Active", root, {}, {22.0f, 22.0f}, kGold)->SetDepth(1);
    Ink("lbPoint", root, {0.0f, 26.0f}, {70.0f, 24.0f}, 16);
    return kit::Finish(root);
}

GameObject* BuildMiniReward(GameObject* parent) {
    GameObject* root = kit::BeginRoot("MiniRewardItemSlot", parent);
    root->AddComponent<engine::Widget>()->SetSize({80.0f, 80.0f});
    auto* slot = root->AddComponent<MiniRewardItemSlot>();
    slot->texIcon = kit::Texture("texIcon", root, {0.0f, 6.0f}, {64.0f, 64.0f});
    slot->texIcon->SetDepth(3);
    slot->lbCount = Ink("lbCount", root, {0.0f, -32.0f}, {80.0f, 22.0f}, 15);
    slot->lbCount->SetDepth(4);
    return kit::Finish(root);
}

GameObject* BuildGoalCell(GameObject* parent) {
    GameObject* root = kit::BeginRoot("EventQuizRewardSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(kGoalCell);
    widget->SetPivot({0.0f, 1.0f});
    auto* cell = root->AddComponent<EventQuizRewardSlot>();
    // The root's pivot is its top left corner, so its centre lies half a cell to the right and
    // down: (300, -55) for 600 by 110. The card is centred there and leaves a margin of 5 on each
    // side.
    const Vec2 middle{kGoalCell.x / 2.0f, -kGoalCell.y / 2.0f};
    GameObject* card = kit::Sprite("bg", root, middle, {590.0f, 100.0f}, kMist)->Owner();
    cell->lbPointCaption = Ink("lbPointCaption", card, {-220.0f, 18.0f}, {140.0f, 24.0f}, 15);
    cell->lbPoint = Ink("lbPoint", card, {-220.0f, -14.0f}, {140.0f, 34.0f}, 26);
    cell->rewardHolder = kit::Object("rewardHolder", card, {-60.0f, 0.0f});
    // The grid sits on the holder itself because EventQuizRewardSlot::Draw adds its icons as the
    // holder's children and then repositions this grid. Steps of 90 leave 10 between icons that
    // are 80 wide.
    auto* grid = cell->rewardHolder->AddComponent<engine::Grid>();
    grid->SetCellSize(90.0f, 90.0f);
    cell->rewardGrid = grid;
    cell->objReached = kit::Object("objReached", card, {230.0f, 0.0f});
    kit::Sprite("reachedBadge", cell->objReached.Get(), {}, {110.0f, 44.0f}, kTeal)->SetDepth(2);
    Ink("lbReached", cell->objReached.Get(), {}, {106.0f, 40.0f}, 18, kWhite)->SetText("OK");
    return kit::Finish(root);
}

// lbAnswerOn is left unset, which SetUI allows for by testing it first. The text label and the
// stars are both created here; SetUI later shows one and hides the other.
GameObject* BuildAnswer(GameObject* parent) {
    GameObject* root = kit::BeginRoot("QuizAnswerSlot", parent);
    auto* slot = root->AddComponent<QuizAnswerSlot>();
    kit::Sprite("bg", root, {}, {300.0f, 96.0f}, kWhite);
    slot->objSelect = kit::Object("objSelect", root);
    // At 308 by 104 behind a face of 300 by 96, the selection shows as a rim 4 wide on each side.
    // White is the neutral start, and SlotActive tints it.
    slot->sprSelect = kit::Sprite("sprSelect", slot->objSelect.Get(), {}, {308.0f, 104.0f}, kWhite);
    slot->sprSelect->SetDepth(-1);
    slot->lbAnswer = Ink("lbAnswer", root, {}, {280.0f, 80.0f}, 22);
    slot->lbAnswer->SetDepth(2);
    GameObject* stars = kit::Object("starGrid", root, {-48.0f, 0.0f});
    auto* grid = stars->AddComponent<engine::Grid>();
    grid->SetCellSize(32.0f, 32.0f);
    auto* starCtrl = stars->AddComponent<StarGridCtrl>();
    starCtrl->grid = grid;
    for (int i = 0; i < 5; ++i) {
        // The five stars are made at the same point, since spacing is left to the grid handed to
        // StarGridCtrl. The vector's order follows the names, with sprStar1 at index 0.
        starCtrl->sprStar.emplace_back(kit::Icon("sprStar" + std::to_string(i + 1), stars, {}, {30.0f, 30.0f},
                                                 std::string(StarGridCtrl::PAGE_DEFAULT_NAME) + "1"));
    }
    slot->starGrid = starCtrl;
    slot->objScore = kit::Object("objScore", root, {110.0f, 34.0f});
    kit::Sprite("scoreBadge", slot->objScore.Get(), {}, {80.0f, 36.0f}, kGold)->SetDepth(3);
    slot->lbScore = Ink("lbScore", slot->objScore.Get(), {}, {76.0f, 32.0f}, 18);
    slot->lbScore->SetDepth(4);
    return kit::Finish(root);
}

// Creates the particle system and its renderer on one object, 120 above the page's centre, and
// hands the system back through out. The correct and the wrong effect share that spot.
GameObject* Effect(const char* name, GameObject* parent, engine::Ref<engine::ParticleSystem>* out) {
    GameObject* root = kit::Object(name, parent, {0.0f, 120.0f});
    auto* system = root->AddComponent<engine::ParticleSystem>();
    system->duration = 0.8f;
    system->startLifetime = 0.8f;
    root->AddComponent<engine::ParticleSystemRenderer>();
    *out = system;
    return root;
}

// ---- the lobby ----

void BuildGoals(GameObject* root, UIEventQuizMain* page) {
    page->objGoalRewards = kit::Object("objGoalRewards", root);
    GameObject* goals = page->objGoalRewards.Get();
    // The bar's origin is its left end, not its middle: the track, 600 wide, is centred at 300 and
    // so spans 0 to 600. trMarkerParent sits at that same origin, so a marker's local x is a
    // distance along the bar.
    GameObject* bar = kit::Object("goalBar", goals, {-300.0f, 330.0f});
    kit::Sprite("track", bar, {300.0f, 0.0f}, {600.0f, 16.0f}, kGrey);
    page->sprProgress = kit::Sprite("sprProgress", bar, {}, {600.0f, 16.0f}, kLilac);
    // The pivot on the left edge keeps the fill's start in place while its width changes, so it
    // grows to the right only.
    page->sprProgress->SetPivot({0.0f, 0.5f});
    page->sprProgress->SetDepth(1);
    page->trMarkerParent = kit::Object("trMarkerParent", bar);
    page->rewardGrid = kit::ReuseGrid(goals, {0.0f, 20.0f}, {600.0f, 520.0f}, kGoalCell,
                                      EventQuizRewardSlot::kTemplate, "rewardGrid");
}

void BuildWearView(GameObject* root, UIEventQuizMain* page) {
    page->objWearInfo = kit::Object("objWearInfo", root);
    GameObject* view = page->objWearInfo.Get();
    kit::Sprite("wearBg", view, {}, {660.0f, 760.0f}, kMist);
    Figure(view, {-150.0f, 20.0f}, 0.55f, &page->model);
    page->lbSetName = Ink("lbSetName", view, {0.0f, 330.0f}, {560.0f, 34.0f}, 24);
    page->wearGrid = kit::ReuseGrid(view, {170.0f, 0.0f}, {170.0f, 600.0f}, {160.0f, 150.0f},
                                    "UI/Components/CommonCompactWearSlot", "wearGrid");
    // Hidden only after its children and references are in place; the view stays out of sight
    // until something activates it.
    view->SetActive(false);
}

// The page component is added before the widgets, since BuildGoals and BuildWearView write
// references into it and the buttons bind their clicks to it.
GameObject* BuildLobby(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIEventQuizMain", parent);
    auto* page = root->AddComponent<UIEventQuizMain>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.92f, 0.9f, 1.0f, 1.0f});
    page->objTitle = kit::Object("objTitle", root, {0.0f, 500.0f});
    page->lbTitle = Ink("lbTitle", page->objTitle.Get(), {}, {600.0f, 56.0f}, 36);
    page->lbSeasonTime = Ink("lbSeasonTime", root, {0.0f, 455.0f}, {600.0f, 28.0f}, 18);
    page->lbScoreDesc = Ink("lbScoreDesc", root, {-120.0f, 400.0f}, {200.0f, 30.0f}, 20);
    page->lbScore = Ink("lbScore", root, {60.0f, 400.0f}, {160.0f, 36.0f}, 30);
    BuildGoals(root, page);
    GameObject* counts = kit::Object("objCounts", root, {0.0f, -300.0f});
    kit::Sprite("countBg", counts, {}, {300.0f, 48.0f}, kMist);
    Ink("lbFreeCountIcon", counts, {-100.0f, 0.0f}, {60.0f, 40.0f}, 24)->SetText("Q");
    page->lbFreeCount = Ink("lbFreeCount", counts, {-30.0f, 0.0f}, {80.0f, 40.0f}, 26);
    page->lbFreeCount->SetDepth(2);
    page->objRefill = kit::Object("objRefill", counts, {80.0f, 0.0f});
    page->lbRefillTime = Ink("lbRefillTime", page->objRefill.Get(), {}, {130.0f, 30.0f}, 20);
    page->lbRefillTime->SetDepth(2);
    page->objPlay = kit::Object("objPlay", root, {0.0f, -420.0f});
    CustomButton* play = Button("btnPlay", page->objPlay.Get(), {}, {320.0f, 100.0f}, kTeal, &page->lbPlay);
    kit::Bind(play, page, &UIEventQuizMain::OnClickPlay);
    CustomButton* wear = Button("btnWearInfo", root, {220.0f, -300.0f}, {200.0f, 56.0f}, kLilac, &page->lbWearInfo);
    kit::Bind(wear, page, &UIEventQuizMain::OnClickRewardInfo);
    BuildWearView(root, page);
    return kit::Finish(root);
}

// ---- the question page ----

void BindAnswer(CustomButton* button, UIEventQuizQnA* page, int num) {
    // The click handler holds an engine::Ref, not the bare pointer, and tests it at each click, so
    // a click that arrives after the page is gone does nothing. The number is captured by value,
    // so each button keeps its own, counted from 1.
    engine::Ref<UIEventQuizQnA> weak(page);
    button->AddEvent(
        [weak, num](int) {
            if (UIEventQuizQnA* live = weak.Get()) {
                live->OnClickAnswer(num);
            }
        },
        button->GetButtonIdx());
}

// An answer slot whose whole face is the button.
QuizAnswerSlot* AnswerButton(const std::string& name, GameObject* parent, Vec2 at, UIEventQuizQnA* page, int num) {
    // The button is the outer object and takes the clicks; the instantiated slot is its child and
    // draws the answer. The caller gets the slot, not the button, so the page can change the look
    // without touching the click handler. The answer template has to be available before a
    // question page is built.
    CustomButton* button = kit::Button(name, parent, at, {300.0f, 96.0f});
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(kLilac);
    GameObject* slot = engine::Templates::Instantiate(kAnswerTemplate, button->Owner());
    BindAnswer(button, page, num);
    return slot->GetComponent<QuizAnswerSlot>();
}

// Builds the two-figure question. Side 0 stands on the left and answers 1, side 1 stands on the
// right and answers 2; array indexes count from 0, while names and answer numbers count from 1.
void BuildCharacterSelect(GameObject* root, UIEventQuizQnA* page) {
    page->objCharacterSelect = kit::Object("objCharacterSelect", root, {0.0f, 20.0f});
    GameObject* block = page->objCharacterSelect.Get();
    for (size_t side = 0; side < 2; ++side) {
        const float x = side == 0 ? -170.0f : 170.0f;
        Figure(block, {x, 80.0f}, 0.45f, &page->selectModels[side]);
        page->objNick[side] = kit::Object("objNick" + std::to_string(side + 1), block, {x, -150.0f});
        kit::Sprite("nickBg", page->objNick[side].Get(), {}, {220.0f, 40.0f}, kMist)->SetDepth(6);
        page->lbNick[side] = Ink("lbNick", page->objNick[side].Get(), {}, {210.0f, 36.0f}, 20);
        page->lbNick[side]->SetDepth(7);
        const int num = static_cast<int>(side) + 1;
        // Where answers 1 and 2 of the other kinds stand, so that a tap there answers any kind.
        page->selectSlots[side] =
            AnswerButton("btnSelect" + std::to_string(num), block, {side == 0 ? -160.0f : 160.0f, -260.0f}, page, num);
        // A second reference to the slot's own text label, not another widget, so text set through
        // either one shows in the same place.
        page->lbSelect[side] = page->selectSlots[side]->lbAnswer;
    }
}

void BuildAnswers(GameObject* root, UIEventQuizQnA* page) {
    page->objCharacterQuestion = kit::Object("objCharacterQuestion", root, {0.0f, 150.0f});
    Figure(page->objCharacterQuestion.Get(), {}, 0.5f, &page->questionModel);
    page->objMannequinQuestion = kit::Object("objMannequinQuestion", root, {0.0f, 90.0f}, {300.0f, 400.0f});
    page->mannequin = page->objMannequinQuestion->AddComponent<MannequinBox>();
    page->objAnswers = kit::Object("objAnswers", root, {0.0f, -300.0f});
    for (int i = 0; i < 4; ++i) {
        // Fills two columns row by row: i = 0 gives (-160, 60) and i = 3 gives (160, -60). With
        // objAnswers at y -300 the first row lands at -240, the same height the select buttons get
        // from 20 - 260. Moving one block without the other breaks that match.
        const Vec2 at{i % 2 == 0 ? -160.0f : 160.0f, i < 2 ? 60.0f : -60.0f};
        page->answerSlots[static_cast<size_t>(i)] =
            AnswerButton("btnAnswer" + std::to_string(i + 1), page->objAnswers.Get(), at, page, i + 1);
    }
}

GameObject* BuildQuestionPage(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIEventQuizQnA", parent);
    auto* page = root->AddComponent<UIEventQuizQnA>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.92f, 0.9f, 1.0f, 1.0f});
    page->lbTitle = Ink("lbTitle", root, {0.0f, 520.0f}, {600.0f, 50.0f}, 32);
    page->lbSeasonTime = Ink("lbSeasonTime", root, {0.0f, 478.0f}, {600.0f, 26.0f}, 18);
    page->lbScoreDesc = Ink("lbScoreDesc", root, {-220.0f, 430.0f}, {160.0f, 30.0f}, 20);
    page->lbScore = Ink("lbScore", root, {-100.0f, 430.0f}, {120.0f, 36.0f}, 30);
    page->lbFreeCount = Ink("lbFreeCount", root, {120.0f, 430.0f}, {80.0f, 36.0f}, 26);
    page->objRefill = kit::Object("objRefill", root, {230.0f, 430.0f});
    page->lbRefillTime = Ink("lbRefillTime", page->objRefill.Get(), {}, {130.0f, 30.0f}, 20);
    GameObject* board = kit::Sprite("questionBg", root, {0.0f, 370.0f}, {640.0f, 80.0f}, kWhite)->Owner();
    page->lbQuestion = Ink("lbQuestion", board, {}, {620.0f, 72.0f}, 22);
    page->lbQuestion->SetDepth(2);
    BuildCharacterSelect(root, page);
    BuildAnswers(root, page);
    Effect("fxCorrect", root, &page->fxCorrect);
    Effect("fxWrong", root, &page->fxWrong);
    // An icon-only button: null means that no caption is asked for, and Sign puts the arrow on it
    // instead.
    CustomButton* next = Button("btnNext", root, {250.0f, -520.0f}, {160.0f, 56.0f}, kGrey, nullptr);
    kit::Sign(next, "icon_arrow_right");
    kit::Bind(next, page, &UIEventQuizQnA::OnNextQuiz);
    return kit::Finish(root);
}

// ---- the priced confirmation ----

GameObject* BuildNextQuestionPopup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupEventQuizNextQuestion", parent);
    auto* popup = root->AddComponent<UIPopupEventQuizNextQuestion>();
    const Vec2 size{560.0f, 460.0f};
    GameObject* window = kit::PopupWindow(root, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDesc = Ink("lbDesc", window, {0.0f, 60.0f}, {500.0f, 90.0f}, 22);
    popup->texCurrency = kit::Texture("texCurrency", window, {-50.0f, -40.0f}, {44.0f, 44.0f});
    popup->lbPrice = Ink("lbPrice", window, {30.0f, -40.0f}, {140.0f, 40.0f}, 26);
    CustomButton* confirm = Button("btnConfirm", window, {110.0f, -160.0f}, {200.0f, 70.0f}, kTeal, &popup->lbConfirm);
    kit::Bind(confirm, popup, &UIPopupEventQuizNextQuestion::OnClickConfirm);
    CustomButton* cancel = Button("btnCancel", window, {-110.0f, -160.0f}, {200.0f, 70.0f}, kGrey, &popup->lbCancel);
    // Cancel is bound straight to OnClose, which runs the stored cancel action after closing;
    // OnClickConfirm is the path that drops that action first.
    kit::Bind(cancel, popup, &UIPopupEventQuizNextQuestion::OnClose);
    return kit::Finish(root);
}

}  // namespace

// Pairs each template name or page id with its builder; the builders are passed as functions, not
// called here. The component names are the same constants by which the templates are instantiated,
// for example MiniRewardItemSlot::kTemplate in EventQuizRewardSlot::Draw.
std::vector<UITemplateRow> Rows() {
    return {
        {UIEventQuizMain::kMarkerTemplate, BuildMarker},
        {MiniRewardItemSlot::kTemplate, BuildMiniReward},
        {EventQuizRewardSlot::kTemplate, BuildGoalCell},
        {kAnswerTemplate, BuildAnswer},
        UITemplateRow::Page(eUIPage::UIEventQuizMain, BuildLobby),
        UITemplateRow::Page(eUIPage::UIEventQuizQnA, BuildQuestionPage),
        UITemplateRow::Popup(eUIPopup::UIPopupEventQuizNextQuestion, BuildNextQuestionPopup),
    };
}

}  // namespace QuizTemplates
