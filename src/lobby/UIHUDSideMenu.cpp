/*
 * Builds the lobby's side menu from a table of buttons, keeping the rows whose event or mission is
 * in play, and marks with a dot the ones that have something waiting. A build fills the grid with
 * slots; a dot pass then checks the slots' menu kinds and lights the menu's own button if one of
 * them is marked. Builds and dot passes are separate because a filled list is normally only
 * re-marked, not rebuilt. A build that yields a button also closes the menu, so code that wants it
 * open must build first and open afterwards.
 */
#include "lobby/UIHUDSideMenu.h"

#include <algorithm>

#include "core/EnumExtension.h"
#include "core/TimeManager.h"
#include "engine/animator.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "engine/widgets/panel.h"
#include "lobby/CorvenaNewMarkManager.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/AnimatorEventListener.h"
#include "ui/EventListenerExtension.h"
#include "ui/ICommonDraggable.h"
#include "ui/UICommonGrid.h"
#include "ui/UICommonScrollView.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"
#include "ui/UITemplateKit.h"

using UIRefs::SetShown;

namespace {

constexpr const char* kTag = "UIHUDSideMenu";
// The template registers its clips under these two names and the toggle plays them by the same
// names, so both sides must keep using the constants.
constexpr const char* kOpenState = "Sidemenu_Open";
constexpr const char* kCloseState = "Sidemenu_Close";
// The server's code for an event that ended or began under the player.
constexpr int kEventSeasonChanged = 20004;

using Menu = UIHUDSideMenu::eSideMenuType;

constexpr float kButtonSide = 90.0f;
constexpr float kSlotSide = 110.0f;
constexpr float kSlotSpacing = 6.0f;
// The buttons the open list shows at once, from just under the menu's button down to above the
// lobby's bottom menu.
constexpr float kRowsShown = 8.0f;
constexpr engine::Color kDotColour{0.95f, 0.2f, 0.3f, 1.0f};

// For tables kept as plain rows; AnyValueInPlay does the same for tables keyed by season. An empty
// table gives false, which keeps the button out of the list.
template <class Rows>
bool AnyInPlay(const Rows& rows) {
    return std::any_of(rows.begin(), rows.end(),
                       [](const auto& row) { return row.IsPlaySeason(); });
}

template <class Map>
bool AnyValueInPlay(const Map& rows) {
    for (const auto& [key, row] : rows) {
        if (row.IsPlaySeason()) {
            return true;
        }
    }
    return false;
}

// The end of the welcome-mission period: eight days from its start, less a second.
bool WelcomeMissionRunning() {
    const auto& info = DataManager::Instance().welcomeMissionInfo;
    if (!info) {
        return false;
    }
    const auto start = DateTime::TryParse(info->start_date);
    if (!start) {
        return false;
    }
    // A start of the 1st at 00:00:00 gives an end of the 8th at 23:59:59. The comparison is
    // strict, so that last second still counts as running. With no mission info, or a start date
    // that does not parse, the function has already answered false.
    const DateTime end = start->AddDays(8).AddSeconds(-1);
    return !(TimeManager::Instance().presentServerTime() > end);
}

// Hands the drags of a cell to the list's scroll view, so a finger that started on a button
// still scrolls the list.
class DragRelay : public engine::Component, public ICommonDraggable {
public:
    // One relay serves all the slots of a list. It sits on the scroll view's object and looks the
    // view up on each call, so a drag that arrives after the view is gone is dropped.
    engine::Ref<UICommonScrollView> view;
    void StartDrag(engine::GameObject* go) override {
        if (UICommonScrollView* live = view.Get()) live->StartDrag(go);
    }
    void EndDrag(engine::GameObject* go) override {
        if (UICommonScrollView* live = view.Get()) live->EndDrag(go);
    }
    void Drag(engine::GameObject* go, engine::Vec2 delta) override {
        if (UICommonScrollView* live = view.Get()) live->Drag(go, delta);
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// The menu

void UIHUDSideMenu::OnAwake() {
    UIBase::OnAwake();
    // An event ended or began under the player: the seasonal buttons are built again (a refresh
    // alone keeps them as they were).
    NetworkManager::lobbyErrorConfirmed.Connect(*this, [this](int code) {
        if (code == kEventSeasonChanged) {
            CreateSideMenu();
        }
    });
    DataManager::guideMissionChanged.Connect(
        *this, [this] { UpdateNewMark(eSideMenuType::GuideMission); });
}

void UIHUDSideMenu::SIdeMenuInit() {
    // The refresh must come first: on an empty list it builds the buttons, and a build closes the
    // menu. Opening before it would leave the menu closed after the first call.
    UpdateNewMarkAll();
    SetSideMenuState(true);
}

bool UIHUDSideMenu::IsShown(eSideMenuType menu) {
    const TableManager& tables = TableManager::Instance();
    const DataManager& data = DataManager::Instance();
    switch (menu) {
        case Menu::eventexchange:
            return !tables.GetCurrentExchangeShop().empty();
        case Menu::eventquiz:
            return AnyValueInPlay(tables.eventQuizSeasonDic);
        case Menu::eventdice:
            return AnyValueInPlay(tables.eventDiceSeasonDic);
        case Menu::fashionweekevent:
            return AnyInPlay(tables.fashionWeekEventSeasonList);
        case Menu::welcomemission:
            return WelcomeMissionRunning();
        case Menu::stylearenaevent: {
            // The first season in play decides, and a season number of 0 counts as no event. If
            // season 0 and then season 3 are both in play, the button stays hidden, because the
            // loop returns at season 0. The anniversary and recharge cases below follow the same
            // pattern.
            for (const auto& season : tables.styleArenaEventSeasonList) {
                if (season.IsPlaySeason()) {
                    return season.season != 0;
                }
            }
            return false;
        }
        case Menu::Luckyday:
            return !tables.luckydayToday.empty();
        case Menu::GuideMission:
            // No goal record: no guide missions to show.
            return data.guideMissionGoalRewardData.has_value() &&
                   data.guideMissionGoalRewardData->rewarded_yn != "Y";
        case Menu::ComebackUserEvent:
            // Day 7 is the last day the button is shown; from day 8 on it is left out of the list.
            return data.serverComebackUserData.user_comeback.has_value() &&
                   data.serverComebackUserData.user_comeback->current_day_num < 8;
        case Menu::AnniversaryEvent: {
            for (const auto& [key, season] : tables.sequentialAttSeasonDic) {
                if (season.IsPlaySeason()) {
                    return season.season != 0;
                }
            }
            return false;
        }
        case Menu::EventRecharge: {
            for (const auto& season : tables.rechargeEventSeasonDataList) {
                if (season.IsPlaySeason()) {
                    return season.event_id != 0;
                }
            }
            return false;
        }
        default:
            // Kinds without a condition of their own are shown whenever the table has a row for
            // them. This also covers a menutype number that matches no case above.
            return true;
    }
}

std::optional<ParameterArray> UIHUDSideMenu::EntryParam(eSideMenuType menu, int menutypeId) {
    switch (menu) {
        case Menu::mailbox:
        case Menu::dailymission:
        case Menu::achievement:
        case Menu::eventpage:
        case Menu::bingo:
        case Menu::eventluckyshop:
        case Menu::attend:
        case Menu::seasonpass:
        case Menu::roulette:
        case Menu::GuideMission:
            return Utils::ToParameter(true);
        case Menu::inappshop:
            // The shop gets the number from the table row instead of the flag, so what it is
            // opened with can differ from row to row.
            return Utils::ToParameter(menutypeId);
        default:
            // No parameters for this kind; the slot then enters its content with an empty array
            // (OnClickSlot).
            return std::nullopt;
    }
}

void UIHUDSideMenu::BuildList() {
    UICommonGrid* grid = sidemenuGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->Clear(false);
    const TableManager& tables = TableManager::Instance();
    for (const auto& [id, row] : tables.hudSideButtonDataDic) {
        const auto type = static_cast<eSideMenuType>(row.menutype);
        if (!IsShown(type)) {
            continue;
        }
        // This stands inside the loop, after the filter, so only a build with at least one row to
        // show closes the menu. When every row is filtered out, the open or closed look stays as
        // it was.
        SetSideMenuState(false);
        auto* slot = grid->AddItem<UIHUDSidemenuSlot>(false);
        if (slot == nullptr) {
            continue;
        }
        slot->Init(type, tables.GetString(row.menu_language_id), row.icon_image, {},
                   EntryParam(type, row.menutype_id));
        if (UICommonScrollView* view = sidemenuScrollview.Get()) {
            DragRelay* relay = nullptr;
            if (engine::GameObject* viewObject = view->Owner()) {
                // The first slot creates the relay and the later ones find it again, so repeated
                // builds do not pile up components on the view.
                relay = viewObject->GetComponent<DragRelay>();
                if (relay == nullptr) {
                    relay = viewObject->AddComponent<DragRelay>();
                    relay->view = view;
                }
            }
            EventListenerExtension::PassDragEvent(slot->EventListener(), relay);
        }
    }
    // One update after the loop covers all the slots just added.
    grid->UpdateAllCells();
}

void UIHUDSideMenu::CreateSideMenu() {
    // Fresh slots start with their dots off (Init), so each full rebuild needs the dot pass after
    // it.
    BuildList();
    RefreshDots();
}

void UIHUDSideMenu::UpdateNewMarkAll() {
    // The build that an empty list asks for draws no dots itself; the refresh below does, once.
    if (UICommonGrid* grid = sidemenuGrid.Get(); grid != nullptr && grid->childCount() == 0) {
        BuildList();
    }
    RefreshDots();
}

void UIHUDSideMenu::RefreshDots() {
    UICommonGrid* grid = sidemenuGrid.Get();
    bool any = false;
    if (grid != nullptr) {
        for (ICommonGridCell* cell : grid->cellArray()) {
            if (auto* slot = dynamic_cast<UIHUDSidemenuSlot*>(cell)) {
                // The call stands left of the "or" on purpose: written the other way round, the
                // first marked slot would cut off the calls for the rest, and their dots would
                // keep an old state.
                any = UpdateNewMark(slot->sidemenuType) || any;
            }
        }
    }
    // Without a grid, or with an empty one, nothing was marked and the menu button's dot goes off.
    SetShown(menubtnNewmark, any);
}

bool UIHUDSideMenu::UpdateNewMark(eSideMenuType menu) {
    const bool result = CheckNewMark(menu);
    // Slots are matched by the content their entry opens, not by the menu kind they were given.
    // The answer is returned even when no slot matches, as happens when the kind is filtered out
    // of the list. The menu button's own dot is worked out in RefreshDots.
    const eContentsType contents = EnumExtension::ContentsType(menu);
    if (UICommonGrid* grid = sidemenuGrid.Get()) {
        for (ICommonGridCell* cell : grid->cellArray()) {
            auto* slot = dynamic_cast<UIHUDSidemenuSlot*>(cell);
            if (slot != nullptr && slot->contentEntry &&
                slot->contentEntry->GetContentsType() == contents) {
                slot->UpdateNewmark(result);
            }
        }
    }
    return result;
}

bool UIHUDSideMenu::UpdateNewMark(UIHUDSideMenuButtton& sideMenuButtton) {
    // For a button outside the grid. Its menuType comes from its table row, so SetData has to run
    // before this call for the check to concern the right kind.
    const bool result = CheckNewMark(sideMenuButtton.menuType);
    sideMenuButtton.UpdateNewMark(result);
    return result;
}

bool UIHUDSideMenu::CheckNewMark(eSideMenuType menu) const {
    CorvenaNewMarkManager& marks = CorvenaNewMarkManager::Instance();
    switch (menu) {
        case Menu::mailbox:
            return marks.CheckMailBoxNewMark();
        case Menu::dailymission:
            return marks.CheckDailyMissionNewMark();
        case Menu::achievement:
            return marks.CheckAchievementNewMark();
        case Menu::eventpage:
            return marks.CheckEventPage();
        case Menu::bingo:
            return marks.CheckBingoNewMark();
        case Menu::seasonpass:
            return marks.CheckSeasonPassNewMark();
        case Menu::eventquiz:
            return marks.CheckEventQuiz();
        case Menu::eventdice:
            return marks.CheckEventDice();
        case Menu::roulette:
            return marks.CheckRouletteNewMark();
        case Menu::welcomemission:
            return marks.CheckWelcomeMissionNewMark();
        case Menu::stylearenaevent:
            return marks.CheckStyleArenaEvent();
        case Menu::Luckyday:
            return marks.CheckLuckyday();
        case Menu::GuideMission:
            return marks.CheckGuideMission();
        case Menu::ComebackUserEvent:
            return marks.CheckComebackUserNewMark();
        case Menu::AnniversaryEvent:
            return CheckAnniversaryEventNewMark();
        case Menu::EventRecharge:
            return marks.CheckEventRechargeReward();
        default:
            // Kinds without a check never get a dot; attend and inappshop are two of them.
            return false;
    }
}

bool UIHUDSideMenu::CheckAnniversaryEventNewMark() const {
    const auto& rewards = DataManager::Instance().serverSequentialAttRewardList;
    for (const auto& [key, season] : TableManager::Instance().sequentialAttSeasonDic) {
        if (!season.IsPlaySeason()) {
            continue;
        }
        for (const auto& reward : rewards) {
            // One reward still at "N" in a season that is in play is enough. Rewards of seasons
            // not in play are ignored, and unlike IsShown the search goes on through all the
            // seasons in play.
            if (reward.season == season.season && reward.rewarded_yn == "N") {
                return true;
            }
        }
    }
    return false;
}

void UIHUDSideMenu::OnClickSidemenuBtn() {
    engine::GameObject* owner = Owner();
    engine::Animator* animator = owner ? owner->GetComponent<engine::Animator>() : nullptr;
    if (!openedRoot || !openedRoot->ActiveSelf()) {
        // A rebuild can hide the list while its close clip is still running. Clearing the flag
        // keeps the late end of that clip from closing the menu the player has just opened.
        closing_ = false;
        SetSideMenuState(true);
        if (animator != nullptr) {
            animator->Play(kOpenState);
        }
        return;
    }
    // Without the close animation there is nothing to wait for.
    if (animator == nullptr || !animator->Play(kCloseState)) {
        SetSideMenuState(false);
        return;
    }
    // The list stays visible until the clip's end event arrives and the listener set up in
    // BuildTemplate hides it. The flag is set only once the clip has really started, since
    // otherwise no such event would be due.
    closing_ = true;
}

void UIHUDSideMenu::OnClickSidemenuSlot() {
    // A build ends with its dots drawn, as every other build does.
    if (UICommonGrid* grid = sidemenuGrid.Get(); grid != nullptr && grid->childCount() == 0) {
        CreateSideMenu();
    }
}

void UIHUDSideMenu::SetSideMenuState(bool state) {
    // The two roots are switched only as a pair, so one look replaces the other and openedRoot
    // alone can tell the state.
    SetShown(openedRoot, state);
    SetShown(closedRoot, !state);
}

bool UIHUDSideMenu::IsOpened() const {
    // Still true while the close clip plays, because openedRoot is hidden only at its end.
    return openedRoot && openedRoot->ActiveSelf();
}

// ---------------------------------------------------------------------------------------------
// A button of the list

void UIHUDSidemenuSlot::Init(UIHUDSideMenu::eSideMenuType sidemenuType_, const std::string& name,
                             const std::string& spriteName,
                             std::function<void()> additionalClickAction,
                             std::optional<ParameterArray> entryParam) {
    // The dot starts off whatever the prefab or an earlier use left; the dot pass after the build
    // turns it on where needed.
    UpdateNewmark(false);
    sidemenuType = sidemenuType_;
    if (nameLabel) {
        nameLabel->SetText(name);
    }
    if (iconSprite) {
        iconSprite->SetSpriteName(spriteName);
    }
    if (contentEntry) {
        // This has to come before the click handler below is set: only an initialized entry gets
        // the replacement, and the replacement must be the last one written.
        contentEntry->Init(EnumExtension::ContentsType(sidemenuType_), additionalClickAction);
    }
    _entryParam = std::move(entryParam);
    if (engine::GameObject* owner = Owner()) {
        owner->SetName(spriteName);
    }

    engine::TouchListener* listener = EventListener();
    // Without a listener the slot keeps its name and icon but takes no handlers from here.
    if (listener == nullptr) {
        return;
    }
    // The entry's own click would enter without the row's parameters; the slot's enters with
    // them, and one touch enters once.
    engine::Ref<UIHUDSidemenuSlot> weak(this);
    if (contentEntry && contentEntry->IsInitialized()) {
        listener->onClick = [weak, additionalClickAction](const engine::TouchEvent&) {
            if (additionalClickAction) {
                additionalClickAction();
            }
            // The reference is looked up after the extra action, not before it, because that
            // action may take the slot down. In that case the action has run but nothing is
            // entered.
            if (UIHUDSidemenuSlot* live = weak.Get()) {
                live->OnClickSlot();
            }
        };
    }
    listener->onPress = [weak](bool pressed, const engine::TouchEvent&) {
        if (UIHUDSidemenuSlot* live = weak.Get()) {
            // Press and release swap the two backgrounds, so one of them is always the visible one
            // after a touch.
            SetShown(live->bg_touched, pressed);
            SetShown(live->bg_normal, !pressed);
        }
    };
}

void UIHUDSidemenuSlot::OnClickSlot() {
    if (contentEntry) {
        contentEntry->Enter(_entryParam.value_or(ParameterArray{}));
    }
}

void UIHUDSidemenuSlot::UpdateNewmark(bool active) {
    SetShown(newmarkRoot, active);
}

bool UIHUDSidemenuSlot::IsNewmarkShown() const {
    return newmarkRoot && newmarkRoot->ActiveSelf();
}

// ---------------------------------------------------------------------------------------------
// A button a page places by itself

void UIHUDSideMenuButtton::SetData(const ParameterArray& param) {
    const TableManager& tables = TableManager::Instance();
    // The parameters are, in order, the side menu row id, the tap action and the text id of the
    // name. A missing id is read as 0 and a missing action as an empty one, which OnClickIcon then
    // ignores.
    const int rowId = UIParam::GetOr<int>(param, 0, 0);
    clickAction = UIParam::GetOr<UIAction>(param, 1, UIAction{});
    if (nameLabel) {
        nameLabel->SetText(tables.GetString(UIParam::Text(param, 2)));
    }
    // The name and the action are set before this lookup, so an unknown id still leaves a button
    // with both. Its icon and menuType stay as they were.
    const auto row = tables.hudSideButtonDataDic.find(rowId);
    if (row == tables.hudSideButtonDataDic.end()) {
        engine::Log::Warning(kTag, "SetData : no side menu row " + std::to_string(rowId));
        return;
    }
    if (imgSprite) {
        imgSprite->SetSpriteName(row->second.icon_image);
    }
    menuType = static_cast<UIHUDSideMenu::eSideMenuType>(row->second.menutype);
}

void UIHUDSideMenuButtton::OnClickIcon() {
    if (clickAction) {
        clickAction();
    }
}

void UIHUDSideMenuButtton::UpdateNewMark(bool isActive) {
    SetShown(newMarkObj, isActive);
}

// ---------------------------------------------------------------------------------------------
// Templates

engine::GameObject* UIHUDSideMenu::BuildSlotTemplate(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    engine::GameObject* root = kit::BeginRoot("UIHUDSidemenuSlot", parent);
    root->AddComponent<engine::Widget>()->SetSize({kSlotSide, kSlotSide});
    auto* slot = root->AddComponent<UIHUDSidemenuSlot>();
    // The grid holds a cell by its top-left corner: the cell's parts are laid out from its middle.
    engine::GameObject* face = kit::Object("face", root, {kSlotSide * 0.5f, -kSlotSide * 0.5f});
    slot->bg_normal = kit::Sprite("bg_normal", face, {}, {kSlotSide, kSlotSide},
                                  engine::Color{1.0f, 1.0f, 1.0f, 0.9f})
                          ->Owner();
    slot->bg_touched = kit::Sprite("bg_touched", face, {}, {kSlotSide, kSlotSide},
                                   engine::Color{1.0f, 0.86f, 0.9f, 1.0f})
                           ->Owner();
    slot->bg_touched->SetActive(false);
    slot->iconSprite = kit::Icon("iconSprite", face, {0.0f, 17.0f}, {64.0f, 64.0f});
    // Two lines fit: the longer names wrap between their words.
    slot->nameLabel = kit::Label("nameLabel", face, {0.0f, -34.0f}, {kSlotSide - 6.0f, 40.0f}, 16);
    slot->newmarkRoot = kit::Sprite("newmarkRoot", face, {40.0f, 40.0f}, {22.0f, 22.0f}, kDotColour)
                            ->Owner();
    slot->newmarkRoot->SetActive(false);
    slot->contentEntry = root->AddComponent<UIComponentContentEntry>();
    return kit::Finish(root);
}

engine::GameObject* UIHUDSideMenu::BuildTemplate(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    engine::GameObject* root = kit::BeginRoot("UIHUDSideMenu", parent);
    auto* menu = root->AddComponent<UIHUDSideMenu>();

    // The close clip tells its end to the listener, which then shows the closed look.
    auto* animator = root->AddComponent<engine::Animator>();
    animator->AddState({kOpenState, 0.2f, false, {}});
    // The event time equals the clip's length, so it fires when the close has played to its end.
    // Changing the length means changing both numbers, or the list would vanish early or the event
    // might not be reached.
    animator->AddState({kCloseState, 0.2f, false, {{0.2f, "OnFinishedAnimationClip"}}});
    auto* listener = root->AddComponent<AnimatorEventListener>();
    engine::Ref<UIHUDSideMenu> weak(menu);
    listener->SetOnFinishedAnimationClip([weak] {
        UIHUDSideMenu* live = weak.Get();
        // An end event counts only while a close is pending; after a reopening the flag is down
        // and the event is ignored.
        if (live != nullptr && live->closing_) {
            live->closing_ = false;
            live->SetSideMenuState(false);
        }
    });

    CustomButton* button = kit::Button("menuBtn", root, {0.0f, 0.0f}, {kButtonSide, kButtonSide});
    kit::Sign(button, "icon_sidemenu");
    // The list is built before the toggle reads the look: a build with buttons closes the menu,
    // so a menu opened before any refresh still opens onto its buttons.
    kit::Bind(button, menu, &UIHUDSideMenu::OnClickSidemenuSlot);
    kit::Bind(button, menu, &UIHUDSideMenu::OnClickSidemenuBtn);
    menu->menubtnNewmark =
        kit::Sprite("menubtnNewmark", button->Owner(), {35.0f, 35.0f}, {24.0f, 24.0f}, kDotColour)
            ->Owner();
    menu->menubtnNewmark->SetActive(false);

    menu->closedRoot = kit::Object("closedRoot", root);
    // The list hangs just below the button, its column centred under it, and shows as many whole
    // buttons as fit above the lobby's bottom menu (and the chapter map's buttons); the others
    // scroll into that window, never over the top bar or past the screen.
    engine::GameObject* opened = kit::Object("openedRoot", root, {0.0f, -kButtonSide * 0.5f - 10.0f});
    menu->openedRoot = opened;
    // Eight buttons of 110 and the seven gaps of 6 between them give a height of 880 + 42 = 922.
    // The width of 120 is one button plus 10.
    const engine::Vec2 window{kSlotSide + 10.0f, kSlotSide * kRowsShown +
                                                     kSlotSpacing * (kRowsShown - 1.0f)};
    engine::GameObject* viewObject =
        kit::Object("sidemenuScrollview", opened, {-kSlotSide * 0.5f, 0.0f}, window);
    auto* clip = viewObject->AddComponent<engine::Panel>();
    clip->SetClipping(engine::Clipping::Clip);
    // The view's origin is the column's top-left corner, so the region's middle lies at (55,
    // -461). Across, it runs from -5 to 115, a margin of 5 on each side of the 110-wide buttons.
    clip->SetClipRegion({kSlotSide * 0.5f, -window.y * 0.5f}, window);
    kit::SortAboveEnclosingPanel(*clip);
    auto* view = viewObject->AddComponent<UICommonScrollView>();
    view->SetMovement(UICommonScrollView::Movement::Vertical);
    menu->sidemenuScrollview = view;
    engine::GameObject* gridObject = kit::Object("sidemenuGrid", viewObject);
    auto* grid = gridObject->AddComponent<UICommonGrid>();
    grid->cellPrefab = engine::Templates::Get(kSlotTemplate);
    grid->isCommonSize = true;
    grid->fixedBase = eFixedSizeBase::Child;
    // Cell size and spacing must agree with the numbers behind the window: rows start 116 apart,
    // and the eighth ends exactly at 922. Other values here would leave a button cut at the lower
    // edge.
    grid->cellWidth = kSlotSide;
    grid->cellHeight = kSlotSide;
    grid->verticalSpace = kSlotSpacing;
    menu->sidemenuGrid = grid;
    // The template starts closed: closedRoot is left active and openedRoot is hidden, the same
    // pair of states that SetSideMenuState(false) gives.
    opened->SetActive(false);
    return kit::Finish(root);
}

engine::GameObject* UIHUDSideMenuButtton::BuildTemplate(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    engine::GameObject* root = kit::BeginRoot("UIHUDSideMenuButtton", parent);
    root->AddComponent<engine::Widget>()->SetSize({kSlotSide, kSlotSide});
    auto* button = root->AddComponent<UIHUDSideMenuButtton>();
    // No grid holds this button by its corner, so its parts are placed straight from the root's
    // middle, at the same offsets the slot uses inside its face.
    CustomButton* icon = kit::Button("btnIcon", root, {0.0f, 17.0f}, {76.0f, 76.0f});
    button->imgSprite = kit::Icon("imgSprite", icon->Owner(), {}, {64.0f, 64.0f});
    button->imgSprite->SetDepth(2);
    kit::Bind(icon, button, &UIHUDSideMenuButtton::OnClickIcon);
    button->nameLabel =
        kit::Label("nameLabel", root, {0.0f, -34.0f}, {kSlotSide - 6.0f, 40.0f}, 16);
    button->newMarkObj =
        kit::Sprite("newMarkObj", root, {40.0f, 40.0f}, {22.0f, 22.0f}, kDotColour)->Owner();
    // Hidden until a page asks for the check through UIHUDSideMenu::UpdateNewMark or sets the dot
    // itself.
    button->newMarkObj->SetActive(false);
    return kit::Finish(root);
}
