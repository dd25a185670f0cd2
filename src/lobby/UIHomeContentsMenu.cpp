/*
 * Builds the bottom menu's categories from table rows and runs their opening, closing and touch
 * handling. Init fills the slot of bottomMenuArr that belongs to each table key and binds its
 * button, whose press then toggles the category through OnClickMenuItem. The button's selected
 * state records whether a category is open, and both OnClickMenuItem and EntryAt read it. List
 * panels are hidden by an animator event, while the dial is moved by a routine held in
 * bounceRotate, so a new opening or closing replaces the running one. Drags share dragStartPoint
 * on the dial, and _pressedOnMainCt with hoveredEntry_ on the lists.
 */
#include "lobby/UIHomeContentsMenu.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/touch_listener.h"
#include "tables/TableText.h"
#include "ui/AnimatorEventListener.h"

namespace {

using Row = TableManager::BottomMenu;
using Rows = tsl::ordered_map<int, Row>;

// Opening starts the dial here and turns it by the same amount backwards, so it ends at 0.
constexpr float kDialOpenTurn = 120.0f;
constexpr float kDialClosedTurn = 240.0f;  // -120 degrees
// Both the scale an opening starts from and the one a closing ends at.
constexpr float kDialSmallScale = 1.0f / 3.0f;
constexpr float kDialScaleSeconds = 0.2f;
// The longest of the three times: CoDialSequence ends when the turn is done, so a scale or fade
// time above this one would be cut short.
constexpr float kDialTurnSeconds = 0.4f;
constexpr float kDialFadeSeconds = 0.2f;
constexpr double kRadToDeg = 180.0 / std::numbers::pi;
// A ring's spin: a whole turn backwards, evenly, once.
constexpr float kSpinTurn = -360.0f;
constexpr float kSpinSeconds = 2.0f;

// Fast first, slow at the end: t = 0.5 already gives 0.75.
float OutQuad(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

// Runs past 1 and comes back to it: t = 0.5 gives about 1.088, so the opening turn of -120 from
// 120 is then near -10.5 degrees before it settles at 0.
float OutBack(float t) {
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1.0f;
    const float u = t - 1.0f;
    return 1.0f + c3 * u * u * u + c1 * u * u;
}

float OutExpo(float t) {
    // The curve alone reaches only about 0.999 at t = 1, so the end is returned as exactly 1.
    return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

// The turn from one angle to another the short way round, in (-180, 180].
float ShortestTurn(float from, float to) {
    // fmod keeps the sign of the difference, so both ends need folding: from 350 to 10 is -340,
    // which becomes 20, and from 0 to 240 becomes -120. Exactly -180 becomes 180.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) {
        turn -= 360.0f;
    } else if (turn <= -180.0f) {
        turn += 360.0f;
    }
    return turn;
}

// The lock listed for the content in bottomMenuDic_Contents wins over the row's own, which counts
// only when the content has no entry there.
bool IsLocked(const Row& row) {
    const auto& contents = TableManager::Instance().bottomMenuDic_Contents;
    auto entry = contents.find(row.contents_type);
    return entry != contents.end() ? entry->second.menu_lock : row.menu_lock;
}

// An event journey of this type in its season at the present server time.
bool EventJourneyRunning(int eventType) {
    for (const auto& [id, journey] : TableManager::Instance().eventJourneyDataDic) {
        if (journey.event_type == eventType && journey.isPlaySeason()) {
            return true;
        }
    }
    return false;
}

void PlaySound(eSoundID id) {
    SoundManager::Instance().PlaySFX(id);
}

// Drags on the dial, and on its entries, turn the dial.
void BindDialDrag(engine::TouchListener* listener, const engine::Ref<UIHomeContentsMenu>& self) {
    // The handlers look the menu up through the Ref at each event and do nothing once it gives
    // null. Assigning them replaces whatever drag handlers the listener had.
    listener->onDragStart = [self](const engine::TouchEvent& touch) {
        if (UIHomeContentsMenu* menu = self.Get()) {
            menu->OnDialDragStart(touch.position);
        }
    };
    listener->onDrag = [self](const engine::TouchEvent& touch) {
        if (UIHomeContentsMenu* menu = self.Get()) {
            menu->OnDialDrag(touch.position);
        }
    };
    listener->onDragEnd = [self](const engine::TouchEvent& touch) {
        if (UIHomeContentsMenu* menu = self.Get()) {
            menu->OnDialDragEnd(touch.position);
        }
    };
}

}  // namespace

// Gives null when the entry is gone or does not implement the interface, so callers must check.
// Entry works the same way.
ICommonGridCell* UIHomeContentsMenu::SubmenuItem::submenuItemCell() const {
    return dynamic_cast<ICommonGridCell*>(cell.Get());
}

IContentEntry* UIHomeContentsMenu::SubmenuItem::Entry() const {
    return dynamic_cast<IContentEntry*>(cell.Get());
}

// Starts with every category closed. The deselected buttons matter as much as the hidden panels,
// since OnClickMenuItem takes a selected button to mean an open category.
void UIHomeContentsMenu::Awake() {
    for (BottomMenuData& data : bottomMenuArr) {
        if (data.bottomMenuPanel) {
            data.bottomMenuPanel->SetActive(false);
        }
        if (data.bottomMenu) {
            data.bottomMenu->Select(false);
        }
    }
    ShowCatcher(false);
}

// Drops the category press once touch 0 is no longer down. This covers presses that end without
// OnCategoryRelease, such as a cancelled touch, which the button's handler ignores.
void UIHomeContentsMenu::Update() {
    if (!_pressedOnMainCt) {
        return;
    }
    for (size_t i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.id == 0 && touch.phase != engine::TouchPhase::Ended &&
            touch.phase != engine::TouchPhase::Canceled) {
            return;
        }
    }
    _pressedOnMainCt = false;
}

void UIHomeContentsMenu::OnDestroy() {
    // The rings' turns are begun on the rings' own objects, so they are stopped here along with
    // the menu's routine.
    if (bounceRotate) {
        StopRoutine(bounceRotate);
    }
    for (const engine::Ref<engine::TweenRotation>& turn : {anim_onRotateOff2, anim_onRotateOn2}) {
        if (turn) {
            turn->Stop();
        }
    }
}

UICircularLayout* UIHomeContentsMenu::Dial() const {
    // A negative CIRCULAR_IDX turns into a huge size_t and so fails the same range check as one
    // past the end.
    const size_t index = static_cast<size_t>(CIRCULAR_IDX);
    if (index >= bottomMenuArr.size() || !bottomMenuArr[index].bottomMenuPanel) {
        return nullptr;
    }
    return bottomMenuArr[index].bottomMenuPanel->GetComponentInChildren<UICircularLayout>(true);
}

bool UIHomeContentsMenu::IsCatcherShown() const {
    return touchBlockEventListener && touchBlockEventListener->ActiveSelf();
}

// ---- building ----

void UIHomeContentsMenu::Init(const ParameterArray& /*param*/) {
    // One try covers the whole build: a throw in one category also skips the later categories, the
    // catcher's click and the dial's drags.
    try {
        for (const auto& [key, rows] : TableManager::Instance().bottomMenuDic) {
            BuildCategory(key, rows);
        }
        engine::Ref<UIHomeContentsMenu> self(this);
        if (touchBlockEventListener) {
            engine::TouchListener::Get(*touchBlockEventListener)->onClick =
                [self](const engine::TouchEvent&) {
                    if (UIHomeContentsMenu* menu = self.Get()) {
                        menu->CloseEverything();
                    }
                };
        }
        if (UICircularLayout* dial = Dial()) {
            BindDialDrag(engine::TouchListener::Get(*dial->Owner()), self);
        }
    } catch (const std::exception& failure) {
        engine::Log::Error("Myspace", std::string("bottom menu build failed : ") + failure.what());
    }
}

void UIHomeContentsMenu::BuildCategory(int key, const Rows& rows) {
    // Table keys count from 1 and slots from 0, so key 5 fills slot 4. A key without a slot makes
    // at() throw, which ends the build in Init.
    BottomMenuData& data = bottomMenuArr.at(static_cast<size_t>(key - 1));
    data.mainCt = key;
    // Row 0 describes the category itself and gives the button its icon and name; the entries are
    // the other rows. Without a row 0 this throws too.
    const Row& head = rows.at(0);
    if (CommonMenuItem* button = data.bottomMenu.Get()) {
        for (const auto& sprite : {button->spriteUnselected, button->spriteSelected}) {
            if (sprite) {
                sprite->SetSpriteName(head.icon_image);
            }
        }
        const std::string name = TableText::GetString(head.menu_language_id);
        for (const auto& label : {button->labelUnselected, button->labelSelected}) {
            if (label) {
                label->SetText(name);
            }
        }
    }
    UICommonGrid* list = data.bottomMenuPanel
                             ? data.bottomMenuPanel->GetComponentInChildren<UICommonGrid>(true)
                             : nullptr;
    if (list != nullptr) {
        list->ClearAbsolutely();
    }
    // With CIRCULAR_IDX at 4 this is key 5. The dial is built only when its panel holds no grid.
    if (key == CIRCULAR_IDX + 1) {
        if (list == nullptr) {
            BuildDial(data, rows);
        }
    } else if (list != nullptr) {
        BuildList(data, *list, rows);
    } else {
        engine::Log::Warning("Myspace", "category " + std::to_string(key) + " has no list");
    }
    BindCategoryButton(data);
}

void UIHomeContentsMenu::BuildDial(BottomMenuData& data, const Rows& rows) {
    UICircularLayout* dial =
        data.bottomMenuPanel ? data.bottomMenuPanel->GetComponentInChildren<UICircularLayout>(true)
                             : nullptr;
    if (dial == nullptr) {
        return;
    }
    engine::Ref<UIHomeContentsMenu> self(this);
    // The head row is not an entry, hence the - 1: with 9 rows, entries are added only while the
    // dial holds fewer than 8.
    if (dial->Count() < static_cast<int>(rows.size()) - 1) {
        for (const auto& [sub, row] : rows) {
            if (sub == 0 || IsLocked(row)) {
                continue;
            }
            UICircularLayoutCell* cell = dial->AddItem();
            if (cell == nullptr) {
                continue;
            }
            cell->Owner()->SetName("submenu_" + std::to_string(sub));
            cell->Init(static_cast<eContentsType>(row.contents_type), [] {});
            cell->SetIconSpriteName(row.icon_image);
            cell->SetLabelText(TableText::GetString(row.menu_language_id));
            // A drag that starts on an entry turns the dial.
            BindDialDrag(cell->EventListener(), self);
            // The item keeps its own copy of the row but only a Ref to the cell.
            data.submenuList.push_back({row, engine::Ref<engine::Component>(cell)});
        }
    }
    dial->onClickCenter = [self] {
        PlaySound(eSoundID::sfx_book_open_01);
        if (UIHomeContentsMenu* menu = self.Get()) {
            menu->CloseEverything();
        }
    };
    dial->UpdateAllCells();
    RestartOffSpin();
}

// The list stands on the category button's anchor (its third child): the first category's
// list leans right, the fourth's left, the others are centred on it.
void UIHomeContentsMenu::PlaceList(BottomMenuData& data, engine::GameObject* panel,
                                   float widest) {
    CommonMenuItem* button = data.bottomMenu.Get();
    // The anchor is child 2, so the button needs at least three children; otherwise the panel
    // stays where it is.
    if (panel == nullptr || button == nullptr || button->Owner()->ChildCount() < 3 ||
        panel->Parent() == nullptr) {
        return;
    }
    // The local position is a plain difference of world positions, which takes the panel's parent
    // to be unscaled and unrotated.
    const engine::Vec2 anchor = button->Owner()->Child(2)->WorldPosition();
    const engine::Vec2 base = panel->Parent()->WorldPosition();
    float lean = 0.0f;
    if (data.UiIndex() == 0) {
        // A quarter of the width: a list 400 wide moves 100 to the right here and 100 to the left
        // for the fourth category.
        lean = 0.25f * widest;
    } else if (data.UiIndex() == 3) {
        lean = -0.25f * widest;
    }
    panel->GetTransform().localPosition = {anchor.x - base.x + lean, anchor.y - base.y};
}

void UIHomeContentsMenu::BuildList(BottomMenuData& data, UICommonGrid& list, const Rows& rows) {
    // Nothing to do when the grid already holds an entry for each row but the head. A category
    // with a head row only gives 0 here and always returns.
    if (list.childCount() >= static_cast<int>(rows.size()) - 1) {
        return;
    }
    list.ClearAbsolutely();
    data.submenuList.clear();
    // Asked once, at build time: a season that starts or ends later does not change a list already
    // built.
    const bool journeyRunning = EventJourneyRunning(1);
    std::vector<UIHomeContentsSubmenuCell*> cells;
    float widest = 0.0f;
    int position = 0;
    for (const auto& [sub, row] : rows) {
        // Counts every table row, also the head and the skipped ones, so that it can be compared
        // with rows.size() below. With a head and three entries the positions are 2, 3 and 4, and
        // the line is off at 4.
        ++position;
        if (sub == 0 || IsLocked(row)) {
            continue;
        }
        if (row.contents_type == static_cast<int>(eContentsType::EventJourney) && !journeyRunning) {
            continue;
        }
        auto* cell = list.AddItem<UIHomeContentsSubmenuCell>(false);
        if (cell == nullptr) {
            continue;
        }
        cell->Owner()->SetActive(true);
        cell->Owner()->SetName("submenu_" + std::to_string(sub));
        cell->SetIconSpriteName(row.icon_image);
        cell->SetLabelText(TableText::GetString(row.menu_language_id));
        cell->Init(static_cast<eContentsType>(row.contents_type), [] {});
        if (cell->horizontalLine) {
            cell->horizontalLine->Owner()->SetActive(position < static_cast<int>(rows.size()));
        }
        data.submenuList.push_back({row, engine::Ref<engine::Component>(cell)});
        cells.push_back(cell);
        if (engine::Widget* widget = cell->Widget()) {
            widest = std::max(widest, widget->Width());
        }
    }
    // A second pass, because the common width is known only after the last entry has been
    // measured.
    for (UIHomeContentsSubmenuCell* cell : cells) {
        cell->SetWidth(widest);
    }
    engine::GameObject* panel = list.Owner()->Parent();
    if (panel != nullptr && panel->ChildCount() > 0) {
        if (engine::Widget* background = engine::Widget::On(*panel->Child(0))) {
            background->SetWidth(widest);
        }
    }
    list.UpdateAllCells();
    // Three entries 80 high give a height of 240: the background is centred at 120 and the grid's
    // origin goes to 200, so the cells' centres are at 200, 120 and 40 and the stack ends at 0.
    float height = 0.0f;
    for (UIHomeContentsSubmenuCell* cell : cells) {
        if (engine::Widget* widget = cell->Widget()) {
            height += widget->Height();
        }
    }
    if (panel != nullptr) {
        if (engine::Widget* background = engine::Widget::On(*panel->Child(0))) {
            background->SetHeight(height);
            background->Owner()->GetTransform().localPosition = {0.0f, height / 2.0f};
        }
    }
    // The grid puts its first cell's centre at its own origin and stacks the others below it.
    const float firstHalf = cells.empty() || cells.front()->Widget() == nullptr
                                ? 0.0f
                                : cells.front()->Widget()->Height() / 2.0f;
    list.Owner()->GetTransform().localPosition = {0.0f, height - firstHalf};
    PlaceList(data, panel, widest);
}

void UIHomeContentsMenu::BindCategoryButton(BottomMenuData& data) {
    CommonMenuItem* button = data.bottomMenu.Get();
    if (button == nullptr) {
        return;
    }
    engine::Ref<UIHomeContentsMenu> self(this);
    // The handler keeps the index and not a reference to the slot, so it does not depend on where
    // the vector holds its elements.
    const int index = data.UiIndex();
    engine::TouchListener* listener = engine::TouchListener::Get(*button->Owner());
    listener->onPress = [self, index](bool pressed, const engine::TouchEvent& touch) {
        UIHomeContentsMenu* menu = self.Get();
        if (menu == nullptr) {
            return;
        }
        if (pressed) {
            // Set before the toggle, and also when the press closes the category; EntryAt then
            // finds no selected button, so sliding on selects nothing.
            menu->_pressedOnMainCt = true;
            PlaySound(eSoundID::sfx_book_open_01);
            // A cancelled touch does not reach OnCategoryRelease, so it can never enter a content.
            menu->OnClickMenuItem(index);
        } else if (!touch.cancelled) {
            menu->OnCategoryRelease(touch.position);
        }
    };
    listener->onDrag = [self](const engine::TouchEvent& touch) {
        if (UIHomeContentsMenu* menu = self.Get()) {
            menu->OnCategoryDrag(touch.position);
        }
    };
}

// ---- opening and closing ----

void UIHomeContentsMenu::ShowCatcher(bool shown) {
    if (touchBlockEventListener) {
        touchBlockEventListener->SetActive(shown);
    }
}

void UIHomeContentsMenu::CloseEverything() {
    PlaySound(eSoundID::sfx_book_open_01);
    CloseAllSubmenu();
    // Needed besides CloseAllSubmenu, because a list category without a usable panel returns
    // before it touches the catcher.
    ShowCatcher(false);
}

void UIHomeContentsMenu::OnClickMenuItem(int index) {
    if (index < 0 || index >= static_cast<int>(bottomMenuArr.size())) {
        return;
    }
    // The others close first, since each closing hides the catcher; the chosen category comes last
    // and its state decides whether the catcher is shown.
    for (int other = 0; other < static_cast<int>(bottomMenuArr.size()); ++other) {
        BottomMenuData& data = bottomMenuArr[static_cast<size_t>(other)];
        if (other == index || !data.bottomMenuPanel) {
            continue;
        }
        SetBottomMenuOpened(false, data);
        if (data.bottomMenu) {
            data.bottomMenu->Select(false);
        }
    }
    BottomMenuData& data = bottomMenuArr[static_cast<size_t>(index)];
    // Must be read before Select changes it below. A category without a button always counts as
    // closed and opens.
    const bool open = !(data.bottomMenu && data.bottomMenu->isSelected());
    SetBottomMenuOpened(open, data);
    ShowCatcher(open);
    if (data.bottomMenu) {
        data.bottomMenu->Select(open);
    }
}

void UIHomeContentsMenu::SetBottomMenuOpened(bool open, BottomMenuData& data) {
    // A slot that was never built has mainCt 0 and takes the list path.
    if (data.mainCt != CIRCULAR_IDX + 1) {
        SetListPanelOpened(open, data);
    } else {
        SetDialOpened(open, data);
    }
}

void UIHomeContentsMenu::CloseAllSubmenu() {
    for (BottomMenuData& data : bottomMenuArr) {
        SetBottomMenuOpened(false, data);
        if (data.bottomMenu) {
            data.bottomMenu->Select(false);
        }
    }
}

void UIHomeContentsMenu::SetListPanelOpened(bool open, BottomMenuData& data) {
    engine::GameObject* panel = data.bottomMenuPanel.Get();
    if (panel == nullptr || panel->GetComponent<engine::Panel>() == nullptr) {
        return;
    }
    ShowCatcher(open);
    auto* animator = panel->GetComponent<engine::Animator>();
    auto* listener = panel->GetComponent<AnimatorEventListener>();
    engine::Ref<engine::GameObject> weak(panel);
    if (open) {
        panel->SetActive(true);
        // A closing that is still playing has left a handler that deactivates the panel. Dropping
        // it keeps a quick reopening from being hidden when an animation finishes.
        if (listener != nullptr) {
            // Nothing to re-anchor once open: the list was placed when it was built.
            listener->onFinished = nullptr;
        }
        if (animator != nullptr) {
            animator->Play(kPanelOpen);
        }
        return;
    }
    // CloseAllSubmenu and OnClickMenuItem also close categories that are not open; those stop here
    // and play no animation.
    if (!panel->ActiveSelf()) {
        return;
    }
    // With no animation to wait for, the panel is hidden at once; otherwise it stays active until
    // the listener reports the end.
    if (animator == nullptr || listener == nullptr || !animator->Play(kPanelClose)) {
        panel->SetActive(false);
        return;
    }
    listener->onFinished = [weak] {
        if (engine::GameObject* live = weak.Get()) {
            live->SetActive(false);
        }
    };
}

void UIHomeContentsMenu::SetDialOpened(bool open, BottomMenuData& data) {
    ShowCatcher(open);
    UICircularLayout* dial = Dial();
    engine::GameObject* panel = data.bottomMenuPanel.Get();
    if (dial == nullptr || engine::Widget::On(*dial->Owner()) == nullptr || panel == nullptr ||
        dial->Owner()->GetComponent<engine::Panel>() == nullptr || !data.bottomMenu ||
        engine::Widget::On(*data.bottomMenu->Owner()) == nullptr) {
        return;
    }
    // Two sequences at once would both write the dial's scale, turn and alpha. A closing that
    // interrupts an opening goes on from where the dial stands.
    if (bounceRotate) {
        StopRoutine(bounceRotate);
        bounceRotate = {};
    }
    if (!open) {
        StopOnSpin();
    }
    bounceRotate = StartRoutine(CoDialSequence(open, panel));
}

engine::Routine UIHomeContentsMenu::CoDialSequence(bool open, engine::Ref<engine::GameObject> panel) {
    UICircularLayout* dial = Dial();
    if (dial == nullptr || !panel) {
        co_return;
    }
    // The dial may be destroyed between two frames, so it is held by a Ref and fetched again in
    // each pass.
    engine::Ref<UICircularLayout> weakDial(dial);
    engine::Ref<engine::Panel> fade(dial->Owner()->GetComponent<engine::Panel>());
    const float endScale = open ? 1.0f : kDialSmallScale;
    // Must come before the start values are read below: an opening always starts from 120 degrees
    // and a third of the size, even out of a half-finished closing. Only the alpha goes on from
    // its present value.
    if (open) {
        panel->SetActive(true);
        dial->SetRotationZ(kDialOpenTurn);
        dial->Owner()->GetTransform().localScale = {kDialSmallScale, kDialSmallScale};
    }
    const float startScale = dial->Owner()->GetTransform().localScale.x;
    const float startTurn = dial->RotationZ();
    // Opening goes from 120 to 0. Closing takes the short way to 240: from 0 it turns by -120,
    // from 90 by 150.
    const float turn = open ? -kDialOpenTurn : ShortestTurn(startTurn, kDialClosedTurn);
    const float startAlpha = fade ? fade->Alpha() : 1.0f;
    const float endAlpha = open ? 1.0f : 0.0f;
    float elapsed = 0.0f;
    while (true) {
        UICircularLayout* live = weakDial.Get();
        if (live == nullptr) {
            co_return;
        }
        // Each part runs on its own clock and stays at 1 when done: after 0.1 seconds scale and
        // fade are at 0.5 and the turn at 0.25. The clamp also makes the last pass land exactly on
        // the end values.
        const float scaleT = std::min(elapsed / kDialScaleSeconds, 1.0f);
        const float turnT = std::min(elapsed / kDialTurnSeconds, 1.0f);
        const float fadeT = std::min(elapsed / kDialFadeSeconds, 1.0f);
        const float scale = Lerp(startScale, endScale, open ? OutQuad(scaleT) : scaleT);
        live->Owner()->GetTransform().localScale = {scale, scale};
        live->SetRotationZ(startTurn + turn * (open ? OutBack(turnT) : turnT));
        if (fade) {
            fade->SetAlpha(Lerp(startAlpha, endAlpha, open ? OutExpo(fadeT) : fadeT));
        }
        // The dial's turn is drawn through its entries' places.
        live->UpdateAllCells();
        // Each pass sets the ring back to its start; the call in the last pass is the one left to
        // run.
        if (open) {
            RestartOnSpin();
        }
        if (turnT >= 1.0f) {
            break;
        }
        co_await engine::NextFrame{};
        elapsed += engine::Engine::Get().Time().deltaTime;
    }
    // Hidden only now, so that the fade and the turn can be seen to the end.
    if (!open && panel) {
        panel->SetActive(false);
    }
    bounceRotate = {};
}

// ---- the rings' spins ----

void UIHomeContentsMenu::RestartOffSpin() {
    engine::GameObject* ring = animSprite_onRotateOff.Get();
    if (ring == nullptr) {
        return;
    }
    // Each spin turns from where the last one left the ring.
    const float at = anim_onRotateOff2 ? anim_onRotateOff2->Angle() : 0.0f;
    // The target adds to the angle reached: from -360 the next spin goes to -720.
    anim_onRotateOff2 = engine::TweenRotation::Begin(*ring, kSpinSeconds, at + kSpinTurn);
    anim_onRotateOff2->SetCurve(engine::Curve::Linear());
}

void UIHomeContentsMenu::RestartOnSpin() {
    // The turn is created on the first call and reused afterwards, which suits the calls
    // CoDialSequence makes in every pass.
    if (anim_onRotateOn2) {
        anim_onRotateOn2->ResetToBeginning();
        anim_onRotateOn2->PlayForward();
    } else if (engine::GameObject* ring = animSprite_onRotateOn.Get()) {
        anim_onRotateOn2 = engine::TweenRotation::Begin(*ring, kSpinSeconds, kSpinTurn);
        anim_onRotateOn2->SetCurve(engine::Curve::Linear());
    }
}

void UIHomeContentsMenu::StopOnSpin() {
    if (anim_onRotateOn2) {
        anim_onRotateOn2->Stop();
    }
}

// ---- the dial's drags ----

void UIHomeContentsMenu::OnDialDragStart(engine::Vec2 point) {
    dragStartPoint = point;
}

void UIHomeContentsMenu::OnDialDrag(engine::Vec2 point) {
    UICircularLayout* dial = Dial();
    if (dial == nullptr) {
        return;
    }
    dragEndPoint = point;
    TurnDial(point);
    // Moved on after the turn, so each event adds only its own piece: a pointer that has swept 10
    // and then 25 degrees in all turns the dial by 10 and then 15.
    dragStartPoint = dragEndPoint;
    // Both the cast and the division cut towards zero: 134.9 is step 2 and 135 is step 3. An event
    // that jumps over several steps asks for one sound.
    const int step = static_cast<int>(dial->RotationZ()) / 45;
    if (step != prevCircularLayoutRotationQuater) {
        PlaySound(eSoundID::sfx_dial_01);
    }
    prevCircularLayoutRotationQuater = step;
}

void UIHomeContentsMenu::OnDialDragEnd(engine::Vec2 point) {
    // Adds the last piece, from the latest drag event to the release point, before the start point
    // is cleared.
    TurnDial(point);
    dragStartPoint = {};
}

void UIHomeContentsMenu::TurnDial(engine::Vec2 point) {
    UICircularLayout* dial = Dial();
    if (dial == nullptr) {
        return;
    }
    const engine::Vec2 centre = dial->Centre();
    const double from = std::atan2(dragStartPoint.y - centre.y, dragStartPoint.x - centre.x);
    const double to = std::atan2(point.y - centre.y, point.x - centre.x);
    // atan2 jumps between 180 and -180, so a pointer going from 170 to -170 degrees would give
    // -340; the short way makes it 20. A sweep of more than half a turn within one event is
    // therefore read as the opposite direction.
    const float swept = ShortestTurn(0.0f, static_cast<float>((to - from) * kRadToDeg));
    dial->SetRotationZ(dial->RotationZ() + swept);
    dial->UpdateAllCells();
}

// ---- drag-to-select ----

UIHomeContentsSubmenuCell* UIHomeContentsMenu::EntryAt(engine::Vec2 point) const {
    for (const BottomMenuData& data : bottomMenuArr) {
        // Both checks are needed: a list that is still playing its closing is active but its
        // button is already deselected, so its entries can't be hit.
        if (!data.bottomMenu || !data.bottomMenu->isSelected() || !data.bottomMenuPanel ||
            !data.bottomMenuPanel->ActiveInHierarchy()) {
            continue;
        }
        for (const SubmenuItem& item : data.submenuList) {
            // The cast also drops the dial's entries, which are of another type, so sliding from a
            // button selects in lists only.
            auto* cell = dynamic_cast<UIHomeContentsSubmenuCell*>(item.cell.Get());
            if (cell == nullptr || !cell->Owner()->ActiveInHierarchy()) {
                continue;
            }
            if (engine::Widget* widget = cell->Widget();
                widget != nullptr && widget->WorldRect().Contains(point)) {
                return cell;
            }
        }
    }
    return nullptr;
}

void UIHomeContentsMenu::OnCategoryDrag(engine::Vec2 point) {
    if (!_pressedOnMainCt) {
        return;
    }
    UIHomeContentsSubmenuCell* over = EntryAt(point);
    UIHomeContentsSubmenuCell* before = hoveredEntry_.Get();
    // The entry left behind is released before the new one is pressed.
    if (before != nullptr && before != over) {
        before->OnPressEntry(false);
    }
    // Drag events keep coming while the pointer rests on one entry; the check keeps it from being
    // pressed again each time.
    if (over != nullptr && !over->IsHighlighted()) {
        over->OnPressEntry(true);
    }
    hoveredEntry_ = over;
}

void UIHomeContentsMenu::OnCategoryRelease(engine::Vec2 point) {
    UIHomeContentsSubmenuCell* over = EntryAt(point);
    if (UIHomeContentsSubmenuCell* before = hoveredEntry_.Get()) {
        before->OnPressEntry(false);
    }
    hoveredEntry_ = nullptr;
    // Releasing off the list leaves the category open and enters nothing. The flag is cleared only
    // after this test, which needs it.
    if (_pressedOnMainCt && over != nullptr && over->IsInitialized()) {
        over->Enter({});
    }
    _pressedOnMainCt = false;
}
