// The steps that guide through the dress room, the chapter map, the stage information popup, the
// top bar and its side menu, the lobby's bottom menus, the common select and spend popups, the
// personal shop and the first contest.

#include <algorithm>
#include <optional>
#include <string>

#include "core/SoundManager.h"
#include "core/eRewardType.h"
#include "dressroom/DressRoomCells.h"
#include "dressroom/UIDressRoom.h"
#include "engine/log.h"
#include "engine/widgets/scroll_view.h"
#include "shop/offers/UIPopupPersonalShop.h"
#include "story/StoryMapWidgets.h"
#include "story/UIChapter.h"
#include "story/UIPopupStageInfo.h"
#include "story/contest/UIContest.h"
#include "tables/ePersonalShopType.h"
#include "tutorial/TutorialAction.h"
#include "tutorial/TutorialActionSupport.h"
#include "tutorial/TutorialGuideObj.h"
#include "tutorial/TutorialManager2.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/IContentEntry.h"
#include "ui/IMainLobbyPage.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIPopupCommonSelect.h"
#include "ui/UIPopupCommonSpend.h"
#include "ui/UIReuseGrid.h"

using namespace tutorial_support;

namespace {

constexpr const char* kTag = "Tutorial";
// The pause between scrolling the grid and looking for the live cell. The lookup has to come after
// it, since a recycling grid shows rows through reused cells and the wanted row may have no cell
// before the scroll.
constexpr float kWearSlotWaitSeconds = 0.2f;
constexpr int kLongTouchMs = 10;
// Tab numbers in a step's parameter run through the wear tabs first and the decoration tabs after
// them. Numbers 0 to 8 are wear tabs and 9 is decoration tab 0, so 11 means decoration tab 2.
constexpr int kWearTabCount = 9;

// Ends the step with an error and returns null when another page is up. A caller therefore only
// has to return on null and needs no error of its own.
UIDressRoom* DressRoom(const TutorialCmplSrc& src) {
    auto* room = UIManager::Instance().GetCurrentPageInstance<UIDressRoom>();
    if (room == nullptr) {
        src->TrySetException("ui base info is not UIDressRoom");
    }
    return room;
}

// Works as DressRoom does, but for a popup. The caller brings the error text, because the stage
// steps word the same failure differently.
UIPopupStageInfo* StageInfo(const TutorialCmplSrc& src, const std::string& error) {
    auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupStageInfo>();
    if (popup == nullptr) {
        src->TrySetException(error);
    }
    return popup;
}

UIContest* Contest(const TutorialCmplSrc& src) {
    auto* contest = UIManager::Instance().GetCurrentPageInstance<UIContest>();
    if (contest == nullptr) {
        engine::Log::Error(kTag, "ui base info is not UIContest");
        src->TrySetException("ui base info is not UIContest");
    }
    return contest;
}

// Cancels the step instead of failing it, both when the lobby isn't the current page and when it
// has no bottom menu. Callers get null with the step already ended, so they just return.
IMainLobbyPage* LobbyMenu(const TutorialCmplSrc& src) {
    auto* lobby = UIManager::Instance().GetCurrentPageInstance<IMainLobbyPage>();
    if (lobby == nullptr || !lobby->HasBottomMenu()) {
        src->TrySetCanceled();
        return nullptr;
    }
    return lobby;
}

// The cell object of the open bottom menu's sub-menu of that category; null with the step ended.
engine::GameObject* OpenSubmenuCell(const TutorialCmplSrc& src, const IMainLobbyPage& lobby,
                                    int category) {
    // Tells two kinds of null apart. The lobby may leave a reason in this string, which becomes
    // the step's error; if it stays empty the step is cancelled without a message.
    std::string failure;
    if (engine::GameObject* cell = lobby.OpenSubmenuCell(category, failure)) {
        return cell;
    }
    if (failure.empty()) {
        src->TrySetCanceled();
    } else {
        src->TrySetException(failure);
    }
    return nullptr;
}

// The live cells of a recycling grid that are of the class T.
template <class T>
std::vector<T*> LiveCells(UIReuseGrid& grid) {
    // The result holds raw pointers into the grid's cell list, so use it at once and don't keep it
    // across a wait. Inactive cells are left out, since a recycled cell that is not shown may
    // still carry an earlier row's data.
    std::vector<T*> cells;
    for (const auto& cell : grid.m_cellList) {
        // The cast gives null for an empty reference as well as for a cell of another class, so
        // one test drops both.
        if (auto* typed = dynamic_cast<T*>(cell.Get());
            typed != nullptr && typed->Owner()->ActiveInHierarchy()) {
            cells.push_back(typed);
        }
    }
    return cells;
}

// The index of the wear's row in the grid's data, or -1.
int WearDataIndex(const UIReuseGrid& grid, int wearId) {
    if (!grid.m_listData) {
        return -1;
    }
    for (size_t i = 0; i < grid.m_listData->size(); ++i) {
        // Rows of another data class are passed over but still counted, so the result stays a true
        // position in the grid's data and can be used for scrolling.
        const auto* data = dynamic_cast<const CommonWearCompactCellData*>((*grid.m_listData)[i].get());
        if (data != nullptr && data->id == wearId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Scrolls the row into view, no further than the content's end.
void ScrollToRow(UIReuseGrid& grid, int dataIndex) {
    if (!grid.m_ScrollView) {
        return;
    }
    engine::ScrollView& view = *grid.m_ScrollView;
    // The move is limited so that the view stops at the end of the list. With a content height of
    // 1000, a clip height of 400 and cells 150 high, row 2 moves by 300, while row 6 would need
    // 900 and is held at 600. The distance is counted from the start of the list, one cell height
    // for each data row.
    const engine::Bounds bounds = view.ContentBounds();
    const engine::Panel* panel = view.GetPanel();
    const float contentHeight = bounds.max.y - bounds.min.y;
    const float clipHeight = panel ? panel->ClipSize().y : 0.0f;
    const float move = std::min(contentHeight - clipHeight,
                                static_cast<float>(dataIndex) * static_cast<float>(grid.m_cellHeight));
    // Row 0 gives a move of 0, and content shorter than the clip area gives a negative one.
    // Neither needs scrolling, and a negative move would push the list the wrong way.
    if (move > 0.0f) {
        view.MoveRelative({0.0f, move});
    }
}

// The live cell of the current dress room's grid that shows the wear.
CommonCompactWearSlot* LiveWearSlot(int wearId) {
    // Fetches the page again rather than taking it from the caller, because it is called after a
    // wait during which the player may have left the dress room.
    auto* room = UIManager::Instance().GetCurrentPageInstance<UIDressRoom>();
    if (room == nullptr || !room->reuseGrid) {
        return nullptr;
    }
    for (CommonCompactWearSlot* cell : LiveCells<CommonCompactWearSlot>(*room->reuseGrid)) {
        // Compares the wear id and not the position, since the order of recycled cells says
        // nothing certain about the rows they show.
        if (cell->Data() && cell->Data()->id == wearId) {
            return cell;
        }
    }
    return nullptr;
}

// Shared by the short and the long touch step. It finds the wear's row in the data, scrolls there,
// waits, and then looks for the cell that now shows the wear. The parameters are taken by value
// because the routine goes on after its caller has returned, when references to the caller's
// arguments could be dead.
engine::Routine CoGuideToWearSlot(TutorialCmplSrc src, int wearId, bool longTouch) {
    auto* room = UIManager::Instance().GetCurrentPageInstance<UIDressRoom>();
    if (room == nullptr || !room->reuseGrid) {
        src->TrySetException("ui base info is not UIDressRoom");
        co_return;
    }
    // The data is searched first because it covers rows that have no live cell yet. A wear that
    // isn't listed cancels the step in both modes.
    const int dataIndex = WearDataIndex(*room->reuseGrid, wearId);
    if (dataIndex < 0) {
        src->TrySetCanceled();
        co_return;
    }
    ScrollToRow(*room->reuseGrid, dataIndex);
    co_await engine::WaitForSeconds{kWearSlotWaitSeconds};
    // From here on the room pointer taken before the wait must not be used, as the page may be
    // gone. LiveWearSlot makes its own lookup and returns null in that case.
    CommonCompactWearSlot* slot = LiveWearSlot(wearId);
    if (slot == nullptr) {
        // The row was in the data but no active cell shows it. The long touch step reports this as
        // an error with the id, while the short one is only cancelled.
        if (longTouch) {
            src->TrySetException("wear slot not found. id : " + std::to_string(wearId));
        } else {
            src->TrySetCanceled();
        }
        co_return;
    }
    // Our wear cell draws its icon as the first widget of its item part.
    engine::Widget* target = slot->texIcon ? static_cast<engine::Widget*>(slot->texIcon.Get())
                                           : WidgetOrMarker(*slot->Owner());
    if (!longTouch) {
        // The touch comes at some later time, when the page may have been closed and the cell
        // destroyed. The handler holds a weak reference and does nothing if the cell is gone; the
        // other pointing steps here follow the same pattern.
        engine::Ref<CommonCompactWearSlot> weak(slot);
        Point(src, *target, [weak] {
            if (weak) {
                weak->OnClickSlot();
            }
        });
        co_return;
    }
    engine::Ref<CommonCompactWearSlot> weak(slot);
    // The plain touch handler is empty, so a short tap has no effect here. The work is in the
    // second handler, which goes in together with the long touch time.
    Guide()->SetPointingEffect(
        *target, [] {},
        [src, weak, wearId] {
            // Once the step has ended, by an earlier touch or otherwise, a late call must not play
            // the sound or open the popup again.
            if (!src->IsPending()) {
                return;
            }
            // A cell that was destroyed or has lost its data since the pointer was placed ends the
            // step with an error, so the tutorial isn't left waiting for it.
            if (!weak || !weak->Data()) {
                src->TrySetException("wear slot data is null!");
                return;
            }
            // The step is settled before the popup is added, so a repeated call already stops at
            // the pending check above.
            src->TrySetResult();
            SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
            // The popup is opened from the captured id and not from the cell's data, so it shows
            // the wear the step asked for even if the cell has been reused for another row.
            UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonItemDetail,
                                           Utils::ToParameter(wearId, eRewardType::Wear, 0), false);
        },
        kLongTouchMs);
}

}  // namespace

void TutorialAction::DressRoom_HighlightAllWearTab(const TutorialCmplSrc& src, const Params&) {
    UIDressRoom* room = DressRoom(src);
    if (room == nullptr) {
        return;
    }
    // The braced list of pointers compiles only while both tab arrays have the same type. Looping
    // over addresses also avoids copying the arrays.
    for (const auto* list : {&room->typeInActiveObjArr, &room->decoInActiveObjArr}) {
        for (const auto& tab : *list) {
            if (engine::GameObject* child = ChildAt(tab.Get(), 0)) {
                Highlight(*Marker(*child));
            }
        }
    }
    // A highlight step doesn't wait for a touch. It ends as soon as the marks are placed, even if
    // no tab had a child to mark.
    src->TrySetResult();
}

// Splits the parameter into a tab list and a position in it, then points at that tab. Parameter 3
// is wear tab 3 and its touch calls OnClickTypeButton(4); parameter 11 is decoration tab 2 and its
// touch opens the category at position 2 of the table row's list.
void TutorialAction::DressRoom_GuideToTouchWearTab(const TutorialCmplSrc& src, const Params& param) {
    const int index = ParamInt(param, 0);
    UIDressRoom* room = DressRoom(src);
    if (room == nullptr) {
        return;
    }
    const bool wearTab = index < kWearTabCount;
    const auto& tabs = wearTab ? room->typeInActiveObjArr : room->decoInActiveObjArr;
    const int at = wearTab ? index : index - kWearTabCount;
    // A negative parameter counts as a wear tab, because it is below kWearTabCount, and is caught
    // by the first test. The range tests must come before the null test, which reads the array.
    if (at < 0 || static_cast<size_t>(at) >= tabs.size() || !tabs[static_cast<size_t>(at)]) {
        src->TrySetException("wear tab not found : " + std::to_string(index));
        return;
    }
    int decoCategory = 0;
    if (!wearTab) {
        const auto& types = TableManager::Instance().typeDataDic;
        const auto row = types.find(9);
        // The table's list and the page's tab array are separate and may differ in length, so
        // having passed the tab check doesn't make this position valid.
        if (row == types.end() || static_cast<size_t>(at) >= row->second.reversion_id_list.size()) {
            src->TrySetException("decoration tab not found : " + std::to_string(index));
            return;
        }
        decoCategory = row->second.reversion_id_list[static_cast<size_t>(at)];
        // The pointer goes on a sub-tab the player can see.
        room->SetDecoCategoryOpen(true);
    }
    engine::Ref<UIDressRoom> weak(room);
    Point(src, *Marker(*tabs[static_cast<size_t>(at)]), [weak, wearTab, index, decoCategory] {
        if (!weak) {
            return;
        }
        if (wearTab) {
            // The page counts its type buttons from 1 while the step parameter counts from 0,
            // hence the added one.
            weak->OnClickTypeButton(index + 1);
        } else {
            weak->OnClickDecoCategory(decoCategory);
        }
    });
}

void TutorialAction::DressRoom_GuideToTouchWearSlot(const TutorialCmplSrc& src, const Params& param) {
    RunRoutine(CoGuideToWearSlot(src, ParamInt(param, 0), false));
}

void TutorialAction::DressRoom_GudieToLongTouchWearSlot(const TutorialCmplSrc& src,
                                                        const Params& param) {
    // Same routine as the short touch step. The flag makes it wait for a long touch, and makes a
    // cell missing after the scroll an error.
    RunRoutine(CoGuideToWearSlot(src, ParamInt(param, 0), true));
}

void TutorialAction::DressRoom_GuideToTouchStart(const TutorialCmplSrc& src, const Params&) {
    UIDressRoom* room = DressRoom(src);
    if (room == nullptr) {
        return;
    }
    // The page keeps a reference to the button's label only, so the button is taken as the label's
    // parent. A missing label and a label without a parent both end in the same error.
    engine::GameObject* button = room->journeyBtnLbl ? room->journeyBtnLbl->Owner()->Parent() : nullptr;
    if (button == nullptr) {
        src->TrySetException("dress room start button not found");
        return;
    }
    engine::Ref<UIDressRoom> weak(room);
    Point(src, *Marker(*button), [weak] {
        if (weak) {
            weak->OnClickJourneyBtn();
        }
    });
}

void TutorialAction::DressRoom_GudieToTouchWearSubTab(const TutorialCmplSrc& src, const Params& param) {
    const int index = ParamInt(param, 0);
    UIDressRoom* room = DressRoom(src);
    if (room == nullptr || !room->reuseGrid) {
        return;
    }
    for (UIDressRoomBaseSlot* cell : LiveCells<UIDressRoomBaseSlot>(*room->reuseGrid)) {
        // The parameter is the index the cell reports for itself, not its place in the list of
        // live cells, which may be in another order.
        if (cell->Index() != index) {
            continue;
        }
        engine::GameObject* child = ChildAt(cell->Owner(), 0);
        engine::Ref<UIDressRoomBaseSlot> weak(cell);
        // The pointer sits on the cell's first child when there is one, but the touch goes to the
        // cell's own click handler either way.
        Point(src, *WidgetOrMarker(child ? *child : *cell->Owner()), [weak] {
            if (weak) {
                weak->OnClickBaseSlot();
            }
        });
        return;
    }
    // Reached when no active cell has that index, for instance because its row is scrolled out of
    // view. The step is cancelled, as nothing here scrolls to it.
    src->TrySetCanceled();
}

void TutorialAction::UIChapter_GuideToTouchStageSpot(const TutorialCmplSrc& src, const Params& param) {
    const int stageId = ParamInt(param, 0);
    auto* chapter = UIManager::Instance().GetCurrentPageInstance<UIChapter>();
    if (chapter == nullptr) {
        engine::Log::Error(kTag, "ui base info is not UIChapter");
        src->TrySetException("ui base info is not UIChapter");
        return;
    }
    // The chapter is asked to focus the stage before the pointer is placed on its spot. This
    // happens before the id is checked, so an unknown id still reaches the chapter and then ends
    // in the error after the loop.
    chapter->SetStageFoucsByStageId(stageId);
    for (const auto& spot : chapter->normalStageSpotList) {
        if (!spot || spot->stageID != stageId) {
            continue;
        }
        // The marker goes on the spot's first child, or on the spot itself when it has none. Only
        // normalStageSpotList is searched, so a stage kept elsewhere counts as not found.
        engine::GameObject* child = ChildAt(spot->Owner(), 0);
        engine::Ref<UIStageSpot> weak(spot.Get());
        Point(src, *Marker(child ? *child : *spot->Owner()), [weak] {
            if (weak) {
                weak->OnClickSpot();
            }
        });
        return;
    }
    src->TrySetException("stage spot not found : " + std::to_string(stageId));
}

void TutorialAction::UIChapter_GuideToTouchStageStart(const TutorialCmplSrc& src, const Params&) {
    UIPopupStageInfo* popup =
        StageInfo(src, "ui popup info is not UIPopupStageInfo ::TutorialAction");
    if (popup == nullptr || !popup->lbStagePlay) {
        return;
    }
    // The play button: the nearest object above its label that carries a widget or a panel.
    engine::GameObject* button = popup->lbStagePlay->Owner()->Parent();
    // The climb starts above the label, otherwise the label's own widget would match at once. It
    // stops with null at the top of the hierarchy, which gives the error below.
    while (button != nullptr && engine::Widget::On(*button) == nullptr &&
           button->GetComponent<engine::Panel>() == nullptr) {
        button = button->Parent();
    }
    if (button == nullptr) {
        src->TrySetException("stage start button not found");
        return;
    }
    engine::Ref<UIPopupStageInfo> weak(popup);
    Point(src, *Marker(*button), [weak] {
        if (weak) {
            weak->StartStage();
        }
    });
}

void TutorialAction::UIHUD_GuideToTouchBackBtn(const TutorialCmplSrc& src, const Params&) {
    ITopBar* hud = UIManager::Instance().TopBar();
    if (hud == nullptr) {
        src->TrySetException("top bar not found");
        return;
    }
    // The pointer prefers the third child of the back button and falls back to the button itself.
    // Only when there is no button at all does the step fail.
    engine::GameObject* back = hud->ShownBackButton();
    engine::GameObject* child = ChildAt(back, 2);
    if (child == nullptr) {
        child = back;
    }
    if (child == nullptr) {
        src->TrySetException("back button not found");
        return;
    }
    Point(src, *Marker(*child), [] {
        // The page is looked up when the touch comes, not when the step starts, so the page closed
        // is the one open at that moment.
        if (auto* page = UIManager::Instance().GetCurrentPageInstance<UIPage>()) {
            page->OnClose();
        }
    });
}

void TutorialAction::UIHUD_GuideToTouchLobbyBtn(const TutorialCmplSrc& src, const Params&) {
    ITopBar* hud = UIManager::Instance().TopBar();
    // Follows the back button step, with the fourth child as the preferred place and OnMoveUp in
    // place of OnClose. A missing top bar and a missing button give the same error.
    engine::GameObject* combo = hud ? hud->HomeBackButton() : nullptr;
    engine::GameObject* child = ChildAt(combo, 3);
    if (child == nullptr) {
        child = combo;
    }
    if (child == nullptr) {
        src->TrySetException("lobby button not found");
        return;
    }
    Point(src, *Marker(*child), [] {
        if (auto* page = UIManager::Instance().GetCurrentPageInstance<UIPage>()) {
            page->OnMoveUp();
        }
    });
}

void TutorialAction::UIHUD_HighlightJagnsAdvice(const TutorialCmplSrc& src, const Params&) {
    ITopBar* hud = UIManager::Instance().TopBar();
    engine::GameObject* child = hud ? ChildAt(hud->HelpButton(), 0) : nullptr;
    if (child == nullptr && hud != nullptr) {
        child = hud->HelpButton();
    }
    // This highlight is optional. Without a top bar or a help button nothing is marked, yet the
    // step still ends with a result so the tutorial can go on.
    if (child != nullptr) {
        Highlight(*WidgetOrMarker(*child));
    }
    src->TrySetResult();
}

void TutorialAction::UIMainLobby_GuideToTouchBottomMenu(const TutorialCmplSrc& src, const Params& param) {
    const int number = ParamInt(param, 0);
    IMainLobbyPage* lobby = LobbyMenu(src);
    if (lobby == nullptr) {
        return;
    }
    // Filled by BottomMenuButton along with the button it returns. The touch must use this index
    // and not the menu number from the step's parameter, as the two need not be equal.
    int index = 0;
    if (engine::GameObject* button = lobby->BottomMenuButton(number, index)) {
        // A weak reference needs an engine component, and the lobby is known here only by its
        // interface. It is cast across to the component for keeping and back to the interface when
        // the touch comes.
        engine::Ref<engine::Component> weak(dynamic_cast<engine::Component*>(lobby));
        Point(src, *WidgetOrMarker(*button), [weak, index] {
            if (auto* live = dynamic_cast<IMainLobbyPage*>(weak.Get())) {
                live->ClickBottomMenu(index);
            }
        });
        return;
    }
    src->TrySetException("target main menu not found : " + std::to_string(number) +
                         "::TutorialAction");
}

void TutorialAction::UIMainLobby_GuideToTouchBottomSubMenu(const TutorialCmplSrc& src,
                                                           const Params& param) {
    const int category = ParamInt(param, 0);
    IMainLobbyPage* lobby = LobbyMenu(src);
    if (lobby == nullptr) {
        return;
    }
    engine::GameObject* cell = OpenSubmenuCell(src, *lobby, category);
    if (cell == nullptr) {
        return;
    }
    engine::Ref<engine::GameObject> weak(cell);
    Point(src, *WidgetOrMarker(*cell), [weak] {
        if (!weak) {
            return;
        }
        // The content to open is whichever component of the cell implements IContentEntry. The
        // loop returns after the first, so one touch enters one content.
        for (size_t i = 0; i < weak->ComponentCount(); ++i) {
            if (auto* entry = dynamic_cast<IContentEntry*>(weak->ComponentAt(i))) {
                entry->Enter({});
                return;
            }
        }
    });
}

void TutorialAction::UIMainLobby_OpenBottomMenu(const TutorialCmplSrc& src, const Params& param) {
    const int index = ParamInt(param, 0);
    if (IMainLobbyPage* lobby = LobbyMenu(src)) {
        // The parameter goes to the lobby as it is. Here it is the menu's index, whereas the
        // guiding step takes a menu number and has the lobby translate it.
        lobby->ClickBottomMenu(index);
        src->TrySetResult();
    }
}

void TutorialAction::UIMainLobby_HighlightBottomSubMenu(const TutorialCmplSrc& src,
                                                        const Params& param) {
    const int category = ParamInt(param, 0);
    IMainLobbyPage* lobby = LobbyMenu(src);
    if (lobby == nullptr) {
        return;
    }
    // The sub-menu has to be open already, so a step that opens the bottom menu must run before
    // this one. If there is no cell, OpenSubmenuCell has ended the step.
    if (engine::GameObject* cell = OpenSubmenuCell(src, *lobby, category)) {
        Highlight(*WidgetOrMarker(*cell));
        src->TrySetResult();
    }
}

void TutorialAction::UIMainLobby_CloseAllMenu(const TutorialCmplSrc& src, const Params&) {
    if (IMainLobbyPage* lobby = LobbyMenu(src)) {
        lobby->CloseAllSubmenu();
        src->TrySetResult();
    }
}

void TutorialAction::UIMainLobby_NextFlow(const TutorialCmplSrc& src, const Params&) {
    // LobbyMenu is not used here, because the flow has to move on even in a lobby that has no
    // bottom menu.
    auto* lobby = UIManager::Instance().GetCurrentPageInstance<IMainLobbyPage>();
    if (lobby == nullptr) {
        src->TrySetCanceled();
        return;
    }
    lobby->MainLobbyFlowNextOnTutorial();
    src->TrySetResult();
}

void TutorialAction::PopupCommonSelect_GuideToTouchConfirm(const TutorialCmplSrc& src, const Params&) {
    // The select popup and the spend popup share one slot in the UI manager. The cast finds out
    // which of them is open, so a spend popup fails this step and the other way round.
    auto* popup = dynamic_cast<UIPopupCommonSelect*>(UIManager::Instance().commonSelectPopup.Get());
    if (popup == nullptr || !popup->btnConfirm) {
        src->TrySetException("popup is not UIPopupCommonSelect ::TutorialAction");
        return;
    }
    engine::Ref<UIPopupCommonSelect> weak(popup);
    Point(src, *WidgetOrMarker(*popup->btnConfirm->Owner()), [weak] {
        if (weak) {
            weak->OnClickConfirm();
        }
    });
}

void TutorialAction::PopupCommonSpend_GuideToTouchConfirm(const TutorialCmplSrc& src, const Params&) {
    auto* popup = dynamic_cast<UIPopupCommonSpend*>(UIManager::Instance().commonSelectPopup.Get());
    if (popup == nullptr || !popup->lbConfirm) {
        src->TrySetException("popup is not UIPopupCommonSpend ::TutorialAction");
        return;
    }
    // The spend popup offers only its confirm label, so a target of 100 by 80 is added below the
    // label to give the pointer a button-sized place. Each run of the step creates a new one.
    engine::GameObject* holder =
        engine::GameObject::Create("TutorialTarget", popup->lbConfirm->Owner());
    holder->SetLayer(popup->lbConfirm->Owner()->Layer());
    auto* target = holder->AddComponent<engine::Widget>();
    target->SetSize({100.0f, 80.0f});
    target->SetHitMode(engine::HitMode::Invisible);
    // As the markers: it marks the button's place and paints nothing over its caption.
    target->SetEnabled(false);
    engine::Ref<UIPopupCommonSpend> weak(popup);
    Point(src, *target, [weak] {
        if (weak) {
            weak->OnClickConfirm();
        }
    });
}

void TutorialAction::StageInfo_HighlightRewardItem(const TutorialCmplSrc& src, const Params& param) {
    const int index = ParamInt(param, 0);
    UIPopupStageInfo* popup = StageInfo(src, "popup is not UIPopupStageInfo");
    if (popup == nullptr) {
        return;
    }
    UIReuseGrid* grid = popup->rewardReuseGrid.Get();
    if (grid == nullptr) {
        src->TrySetException("reward grid not found");
        return;
    }
    for (const auto& cell : grid->m_cellList) {
        // Inactive cells are skipped first, because a recycled cell out of use may still report
        // the index of a row it showed before.
        if (!cell || !cell->Owner()->ActiveInHierarchy() || cell->Index() != index) {
            continue;
        }
        engine::GameObject* item = cell->Owner()->FindChild("objItemPart");
        // The mark goes on the first child of the item part. Without an item part it goes on the
        // cell's first child, and without any child on the cell itself.
        engine::GameObject* child = ChildAt(item ? item : cell->Owner(), 0);
        Highlight(*WidgetOrMarker(child ? *child : *cell->Owner()));
        src->TrySetResult();
        return;
    }
    src->TrySetException("reward cell not found : " + std::to_string(index));
}

void TutorialAction::StageInfo_GuideToTouchCloseBtn(const TutorialCmplSrc& src, const Params&) {
    UIPopupStageInfo* popup = StageInfo(src, "popup is not UIPopupStageInfo");
    if (popup == nullptr) {
        return;
    }
    // The close button is looked up by name first. If that path doesn't exist, it is taken by
    // position: child 0 of the popup, then child 5, then child 1.
    engine::GameObject* close = popup->Owner()->FindChild("UIPopupNormal/button_close");
    if (close == nullptr) {
        close = ChildAt(ChildAt(ChildAt(popup->Owner(), 0), 5), 1);
    }
    if (close == nullptr) {
        src->TrySetException("stage popup close button not found");
        return;
    }
    engine::Ref<UIPopupStageInfo> weak(popup);
    Point(src, *Marker(*close), [weak] {
        if (weak) {
            weak->OnClose();
        }
    });
}

void TutorialAction::UIHUDSIdemenu_GuideToTouchBtn(const TutorialCmplSrc& src, const Params& param) {
    const int type = ParamInt(param, 0);
    ITopBar* hud = UIManager::Instance().TopBar();
    if (engine::GameObject* slot = hud ? hud->SideMenuSlot(type) : nullptr) {
        engine::Ref<engine::GameObject> weak(slot);
        Point(src, *WidgetOrMarker(*slot), [weak] {
            if (!weak) {
                return;
            }
            // The slot may be destroyed or lack a content entry by the time of the touch; then the
            // touch opens nothing.
            if (auto* entry = weak->GetComponent<IContentEntry>()) {
                entry->Enter({});
            }
        });
        return;
    }
    src->TrySetException("sidemenu not found");
}

void TutorialAction::UIChapter_OpenPersonalShop(const TutorialCmplSrc& src, const Params&) {
    if (UIManager::Instance().GetCurrentPageInstance<UIChapter>() == nullptr) {
        src->TrySetCanceled();
    }
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->RefreshPersonalShop();
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupPersonalShop,
                                   Utils::ToParameter(ePersonalShopType::Newbie), true);
    // The tutorial points at the newcomer's featured offer, on its banner page.
    if (auto* shop = UIManager::Instance().GetCurrentPopupInstance<UIPopupPersonalShop>()) {
        // The shop must already be the current popup here, so this has to follow AddPopup. Without
        // a banner page the shop stays on the page it opened with.
        if (const std::optional<int> page = shop->FirstBannerPage()) {
            shop->SetPage(*page);
        }
    }
    src->TrySetResult();
}

void TutorialAction::Tutorial1_PauseContestAnimation(const TutorialCmplSrc& src, const Params&) {
    if (UIContest* contest = Contest(src)) {
        // Sets a flag on the contest page and ends at once. Tutorial1_ResumeContestAnimation
        // clears it again, so the two steps belong together in a tutorial, in this order.
        contest->tutorialStopAnim = true;
        src->TrySetResult();
    }
}

void TutorialAction::Tutorial1_HighlightSoulGems(const TutorialCmplSrc& src, const Params&) {
    UIContest* contest = Contest(src);
    if (contest == nullptr) {
        return;
    }
    for (engine::GameObject* gem : {contest->objPlayerGem.Get(), contest->objNPCGem.Get()}) {
        // Each gem is marked on its first child or, without one, on itself. A gem that isn't set
        // is skipped and the step still ends well.
        if (engine::GameObject* child = ChildAt(gem, 0)) {
            Highlight(*Marker(*child));
        } else if (gem != nullptr) {
            Highlight(*Marker(*gem));
        }
    }
    src->TrySetResult();
}

void TutorialAction::Tutorial1_ResumeContestAnimation(const TutorialCmplSrc& src, const Params&) {
    if (UIContest* contest = Contest(src)) {
        // The animation is released and the touch block lifted before the step ends, so the next
        // step starts with the contest running and open to touches.
        contest->tutorialStopAnim = false;
        TutorialManager2::Instance().InactiveTouchBlock();
        src->TrySetResult();
    }
}
