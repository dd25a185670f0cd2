// The steps that guide through the chapter map's difficulty and friend-note buttons, the friend
// note pages and their gift popup, the bingo event, the club list, the daily missions, the closet
// with its item detail page and sell popup, and the design hub's secret lab.

#include <stdexcept>
#include <string>

#include "academy/UIGirlTemple.h"
#include "academy/UIPopupGift.h"
#include "closet/UICloset.h"
#include "closet/UIClosetItemDetail.h"
#include "closet/UIPopupClosetItemSell.h"
#include "club/UIClubList.h"
#include "craft/SecretLabSlots.h"
#include "craft/UIDesign.h"
#include "engine/engine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "events/UIEventBingo.h"
#include "missions/UIPopupDailyMission.h"
#include "story/UIChapter.h"
#include "tutorial/TutorialAction.h"
#include "tutorial/TutorialActionLookups.h"
#include "tutorial/TutorialActionSupport.h"
#include "tutorial/TutorialGuideObj.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/TabButtonCmp.h"
#include "ui/UICountController.h"
#include "ui/UIManager.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollView.h"

using namespace tutorial_support;

namespace {

// Puts the tutorial guide on live controls of the current page or popup and reports the outcome
// through src, the step's completion source. A pointing step finds its control, then hands Point
// the control, src and a callback that runs the page's own click handler, so a guided press takes
// the same path as a normal one. A highlight step marks a widget and settles src at once, without
// waiting for the player. The callbacks hold weak references, because the page or popup may be
// gone by the time they run. The closet step alone runs as a routine, since its grid may have to
// scroll before the wanted cell is there to point at.
constexpr int kGridColumns = 4;
constexpr int kPointerLongClickMs = 700;

engine::Widget& WidgetOf(engine::Widget* widget, const std::string& what) {
    return Need(widget, what);
}

// The object's child at that position. Our templates lay some controls out with fewer levels;
// there the object itself stands for its part, which puts the guide on the same control.
engine::GameObject& ChildOf(engine::GameObject* object, size_t index, const std::string& what) {
    engine::GameObject* child = ChildAt(object, index);
    // Need gets a null only when the object itself is null; a missing child alone falls back to
    // the object and is no error.
    return Need(child != nullptr ? child : object, what);
}

// Points at one button of a counter. The handler comes in as a member pointer, so the same helper
// serves plus, minus, min and max. The button must belong to the counter passed in, because the
// press runs on that counter and not on the button object.
void PointAtCounter(const TutorialCmplSrc& src, UICountController& counter, engine::GameObject* button,
                    void (UICountController::*press)()) {
    engine::Ref<UICountController> weak(&counter);
    Point(src, *WidgetOrMarker(Need(button, "counter button")), [weak, press] {
        if (weak) {
            (weak.Get()->*press)();
        }
    });
}

UIChapter& Chapter() {
    return LivePage<UIChapter>("page is not UIChapter");
}

UIPopupGift& Gift() {
    return LivePopup<UIPopupGift>("popup is not popupGift");
}

// The action name goes into the error text only, so that a failure tells which of the secret lab
// steps met the wrong page.
UIDesign& SecretLab(const char* action) {
    return LivePage<UIDesign>("page is not UIDesign" + TutorialAction::CallSite(action));
}

// The row of the closet grid that holds the wear, or -1.
int ClosetRow(UIReuseGrid& grid, int wearId) {
    // Searches the cell data and not the live cells, so a wear scrolled out of view is found too.
    // The result counts single cells; the caller divides it by kGridColumns to get the line on
    // screen. If an id occurs twice, the first one wins.
    for (int r = 0; r < grid.MaxCellData(); ++r) {
        const auto cell = grid.GetCellData<CommonWearCompactCellData>(r);
        if (cell && cell->id == wearId) {
            return r;
        }
    }
    return -1;
}

// Scrolls the closet grid towards the wear, waits briefly, then looks for the live cell that shows
// it. src is taken by value because the routine goes on after its caller has returned, when a
// reference could dangle. Failures are reported through src instead of being thrown, as the later
// ones happen after the caller has left.
engine::Routine CoClosetWearSlot(TutorialCmplSrc src, int wearId) {
    auto* closet = UIManager::Instance().GetCurrentPageInstance<UICloset>();
    if (closet == nullptr || !closet->reuseGrid) {
        src->TrySetException("page is not UICloset" + TutorialAction::CallSite("Closet_GuideToTouchWearSlot"));
        co_return;
    }
    const int row = ClosetRow(*closet->reuseGrid, wearId);
    if (row < 0) {
        src->TrySetException("wear not found");
        co_return;
    }
    // Lines to scroll so that one line stays above the wear. Cell 9 gives 9 / 4 - 1 = 1 line;
    // cells 0 to 7 give 0, as the first two lines need no scrolling.
    const int rows = row < kGridColumns ? 0 : row / kGridColumns - 1;
    if (rows > 0 && closet->reuseGrid->m_ScrollView) {
        // The shift is relative to where the view stands, so the distance computed from the cell
        // index fits a list that is at its top.
        closet->reuseGrid->m_ScrollView->MoveRelative(
            {0.0f, static_cast<float>(rows * closet->reuseGrid->m_cellHeight)});
    }
    // Taken before the wait, because the page can be closed while the routine is suspended; the
    // raw pointer must not be used after that.
    engine::Ref<UICloset> weak(closet);
    const float frame = engine::Engine::Exists() ? engine::Engine::Get().Time().deltaTime : 0.0f;
    // Waits about one frame, cut down to whole milliseconds: a frame of 0.0167 s becomes 16 ms, or
    // 0.016 s. Without an engine the wait is zero seconds long.
    co_await engine::WaitForSeconds{static_cast<float>(static_cast<int>(frame * 1000.0f)) / 1000.0f};
    // A page that went away during the wait cancels the step; the exceptions are kept for a wrong
    // page at the start and for a wear that can't be found.
    if (!weak || !weak->reuseGrid) {
        src->TrySetCanceled();
        co_return;
    }
    // The cells are matched by the id of the data they hold now, not by the index found earlier,
    // because the list of live cells need not line up with the cell data after scrolling.
    for (const auto& live : weak->reuseGrid->m_cellList) {
        auto* slot = dynamic_cast<CommonCompactWearSlot*>(live.Get());
        if (slot == nullptr || !slot->Data() || slot->Data()->id != wearId) {
            continue;
        }
        // The guide goes on the first child of the item part; if that is absent, the slot's whole
        // object takes its place, and the press handler is the same either way.
        engine::GameObject* item = ChildAt(slot->objItemPart.Get(), 0);
        engine::Ref<CommonCompactWearSlot> cell(slot);
        Point(src, *WidgetOrMarker(item != nullptr ? *item : *slot->Owner()), [cell] {
            if (cell) {
                cell->OnClickSlot();
            }
        });
        co_return;
    }
    // Reached when the wear is in the data but none of the live cells shows it. Without this the
    // step would stay unsettled and the tutorial would wait on it.
    src->TrySetException("wear not found");
}

}  // namespace

// ---- chapter map and friend note ----

void TutorialAction::UIChapter_GuideToTouchDifficultyBtn(const TutorialCmplSrc& src, const Params&) {
    UIChapter& chapter = Chapter();
    engine::Ref<UIChapter> weak(&chapter);
    // The pointer stays after the step: the player may switch the difficulty while the
    // tutorial goes on, which touches none of its steps.
    TutorialGuideObj& guide = Need(Guide(), "tutorial guide");
    // The guide is called directly here and not through Point, so src is not part of the pointer:
    // pressing the button switches the difficulty but has no say in when the step ends.
    guide.SetPointingEffect(*Marker(Need(chapter.difficultyBtnObj.Get(), "difficulty button")),
                            [weak] {
                                if (weak) {
                                    weak->OnClickDifficulty();
                                }
                            },
                            {}, kPointerLongClickMs);
    src->TrySetResult();
}

void TutorialAction::UIChapter_GuideToTouchFriendNote(const TutorialCmplSrc& src, const Params&) {
    UIChapter& chapter = Chapter();
    engine::Ref<UIChapter> weak(&chapter);
    Point(src, *WidgetOrMarker(ChildOf(chapter.girlTempleBtnObj.Get(), 0, "friend note button")), [weak] {
        if (weak) {
            weak->OnClickGirlTemple();
        }
    });
}

void TutorialAction::FriendNote_GuideToTouchCharacterSlot(const TutorialCmplSrc& src, const Params& param) {
    const int index = ParamInt(param, 0);
    UIGirlTemple& temple = LivePage<UIGirlTemple>("page is not UIGirlTemple");
    engine::GameObject* grid = temple.grid.Get();
    // The index counts the grid's children from zero, so with five children 4 is the last one
    // accepted. The check must stay ahead of the Child call and the dereference below.
    if (grid == nullptr || index < 0 || static_cast<size_t>(index) >= grid->ChildCount()) {
        throw std::runtime_error("friend slot " + std::to_string(index) + " out of range");
    }
    engine::GameObject& cell = *grid->Child(static_cast<size_t>(index));
    GirlTempleSelectSlot& slot = Need(cell.GetComponent<GirlTempleSelectSlot>(), "friend slot");
    // Goes two levels down: child 2 of the cell, then child 1 of that. Each level falls back on
    // its own, so if the cell has no child 2, the cell's own child 1 is tried next, and at worst
    // the cell itself is the target.
    engine::GameObject& target = ChildOf(&ChildOf(&cell, 2, "friend slot face"), 1, "friend slot face");
    engine::Ref<GirlTempleSelectSlot> weak(&slot);
    Point(src, *WidgetOrMarker(target), [weak] {
        if (weak) {
            weak->onClickOpen();
        }
    });
}

void TutorialAction::FriendNote_GuideToTouchGive(const TutorialCmplSrc& src, const Params&) {
    UIGirlTempleCharacter& page = LivePage<UIGirlTempleCharacter>("page is not UIGirlTempleCharacter");
    engine::Label& label = Need(page.buttontag_sendgift.Get(), "gift button label");
    engine::Ref<UIGirlTempleCharacter> weak(&page);
    // The label only serves to locate the button: the guide goes on the first child of the object
    // that holds the label. A change to the order of the children in that template moves the
    // pointer.
    Point(src, *WidgetOrMarker(ChildOf(label.Owner()->Parent(), 0, "gift button")), [weak] {
        if (weak) {
            weak->OnClickSendGiftBtn();
        }
    });
}

void TutorialAction::PopupGift_HighlightGiftSlot(const TutorialCmplSrc& src, const Params& param) {
    const int which = ParamInt(param, 0);
    UIPopupGift& gift = Gift();
    // A number other than 0 or 1 selects no slot. Nothing is highlighted then, but the step still
    // ends, unlike the counter step below, which throws for the same number.
    engine::Texture* slot = which == 0 ? gift.ExpGift_Common.Get() : which == 1 ? gift.ExpGift_Country.Get() : nullptr;
    if (slot != nullptr) {
        Highlight(*slot);
    }
    src->TrySetResult();
}

void TutorialAction::PopupGift_GuideToTouchIncreaseGIftCount(const TutorialCmplSrc& src, const Params& param) {
    const int which = ParamInt(param, 0);
    UIPopupGift& gift = Gift();
    if (which != 0 && which != 1) {
        // There is no third counter: nothing to point at, and the step is not the player's to end.
        throw std::runtime_error("gift counter " + std::to_string(which) + " not found");
    }
    // The check above leaves just 0 and 1, so the second branch stands for 1 exactly. Without that
    // check a wrong number would silently point at the second counter.
    UICountController& counter = Need(which == 0 ? gift.commonItemCountCtrl.Get() : gift.likeItemCountCtrl.Get(),
                                      "gift counter");
    PointAtCounter(src, counter, counter.objPlusBtn.Get(), &UICountController::OnClickedPlus);
}

void TutorialAction::PopupGift_GuideToTouchGive(const TutorialCmplSrc& src, const Params&) {
    UIPopupGift& gift = Gift();
    engine::Label& label = Need(gift.confirmBtnLabel.Get(), "give button label");
    engine::Ref<UIPopupGift> weak(&gift);
    // Found in the same way as the gift button on the character page: from the label up to its
    // parent, then down to the first child.
    Point(src, *WidgetOrMarker(ChildOf(label.Owner()->Parent(), 0, "give button")), [weak] {
        if (weak) {
            weak->OnClickSendGiftItem();
        }
    });
}

// ---- bingo, club, daily missions ----

void TutorialAction::Bingo_HighlightRewardInfoBtn(const TutorialCmplSrc& src, const Params&) {
    UIEventBingo& bingo = LivePage<UIEventBingo>("page is not bingo" + CallSite("Bingo_HighlightRewardInfoBtn"));
    Highlight(WidgetOf(bingo.rewardInfoBtnLabel.Get(), "reward info label"));
    src->TrySetResult();
}

void TutorialAction::ClubList_GuideToTouchMakeClubBtn(const TutorialCmplSrc& src, const Params&) {
    UIClubList& list = LivePage<UIClubList>("page is not UIClubList" + CallSite("ClubList_GuideToTouchMakeClubBtn"));
    engine::Ref<UIClubList> weak(&list);
    Point(src, WidgetOf(list.lbMake.Get(), "make club label"), [weak] {
        if (weak) {
            weak->OnClickedMake();
        }
    });
}

void TutorialAction::DailyMission_HighlightTab(const TutorialCmplSrc& src, const Params& param) {
    const int index = ParamInt(param, 0);
    UIPopupDailyMission& popup =
        LivePopup<UIPopupDailyMission>("popup is not UIPopupDailyMission" + CallSite("DailyMission_HighlightTab"));
    // The index is a position in the popup's array of tab labels, so the tutorial data has to
    // follow the order of that array.
    Highlight(Element(popup.missionGroupBtnLabelArr, index, "mission tab label"));
    src->TrySetResult();
}

void TutorialAction::DailyMission_HighlightProcessingBtn(const TutorialCmplSrc& src, const Params& param) {
    const int index = ParamInt(param, 0);
    UIPopupDailyMission& popup = LivePopup<UIPopupDailyMission>(
        "popup is not UIPopupDailyMission" + CallSite("DailyMission_HighlightProcessingBtn"));
    auto& cell = LiveCellAt<DailyMissionitemSlot>(Need(popup.reuseGrid.Get(), "mission grid"), index, "mission row");
    Highlight(WidgetOf(cell.ProgressButtonLabel.Get(), "mission button label"));
    src->TrySetResult();
}

// ---- closet ----

void TutorialAction::Closet_GuideToTouchWearSlot(const TutorialCmplSrc& src, const Params& param) {
    // Returns while the routine may still be waiting. From here on src is settled by the routine's
    // own failure paths or by way of Point.
    RunRoutine(CoClosetWearSlot(src, ParamInt(param, 0)));
}

void TutorialAction::ClosetDetail_GuideToTouchDisassemble(const TutorialCmplSrc& src, const Params&) {
    UIClosetItemDetail& detail = LivePage<UIClosetItemDetail>(
        "page is not UIClosetItemDetail" + CallSite("ClosetDetail_GuideToTouchDisassemble"));
    engine::Ref<UIClosetItemDetail> weak(&detail);
    Point(src, *WidgetOrMarker(ChildOf(detail.DisassembleBtn.Get(), 0, "disassemble button")), [weak] {
        if (weak) {
            weak->OnClickDisassembleBtn();
        }
    });
}

void TutorialAction::ClosetSellPopup_GuideToTouchCountCtrlBtn(const TutorialCmplSrc& src, const Params& param) {
    const int button = ParamInt(param, 0);
    UIPopupClosetItemSell& popup = LivePopup<UIPopupClosetItemSell>(
        "popup is not UIPopupClosetItemSell" + CallSite("ClosetSellPopup_GuideToTouchCountCtrlBtn"));
    // Must come before the two tables below are indexed: they have four entries, and 4 or -1 would
    // read outside them.
    if (button < 0 || button > 3) {
        throw std::runtime_error("btn idx is wrong(must in 0(min),1(minus),2(plus),3(max)) " +
                                 CallSite("ClosetSellPopup_GuideToTouchCountCtrlBtn"));
    }
    UICountController& counter = Need(popup.uiCount.Get(), "sell counter");
    using Press = void (UICountController::*)();
    // Both tables keep the order min, minus, plus, max. Button 2 takes OnClickedPlus here and
    // objPlusBtn from the next table; if one order changes without the other, the guide points at
    // one button and runs the handler of another.
    const Press presses[] = {&UICountController::OnClickedMin, &UICountController::OnClickedMinus,
                             &UICountController::OnClickedPlus, &UICountController::OnClickedMax};
    // Plain pointers, any of which may be null. Only the chosen one is checked, in PointAtCounter,
    // so a counter that lacks some other button still works for this step.
    engine::GameObject* buttons[] = {counter.objMinBtn.Get(), counter.objMinusBtn.Get(),
                                     counter.objPlusBtn.Get(), counter.objMaxBtn.Get()};
    PointAtCounter(src, counter, buttons[button], presses[button]);
}

// ---- the design hub's secret lab ----

void TutorialAction::UIDesign_HighlightSecretLabMaterial(const TutorialCmplSrc& src, const Params& param) {
    const int index = ParamInt(param, 0);
    UIDesign& design = SecretLab("UIDesign_HighlightSecretLabMaterial");
    // The index is the position in the page's own array of material slots, and the highlight goes
    // on the slot's icon, not on the slot as a whole.
    SecretLabPotionMaterialSlot& slot = Element(design.secretLabMaterialSlots, index, "secret lab material");
    Highlight(WidgetOf(slot.texItem.Get(), "secret lab material icon"));
    src->TrySetResult();
}

void TutorialAction::UIDesign_HighlightSecretLabTargetPotion(const TutorialCmplSrc& src, const Params&) {
    UIDesign& design = SecretLab("UIDesign_HighlightSecretLabTargetPotion");
    Highlight(WidgetOf(design.lbSecretLabPotionName.Get(), "potion name"));
    src->TrySetResult();
}

void TutorialAction::UIDesign_GuideToTouchSecretLabTab(const TutorialCmplSrc& src, const Params& param) {
    const int which = ParamInt(param, 0);
    UIDesign& design = SecretLab("UIDesign_GuideToTouchSecretLabTab");
    // Zero means the potion tab; every other number means the study tab, with no range check.
    TabButtonCmp& tab = Need(which == 0 ? design.tabSecretLabPotion.Get() : design.tabSecretLabStudy.Get(),
                             "secret lab tab");
    engine::Ref<TabButtonCmp> weak(&tab);
    Point(src, *Marker(*tab.Owner()), [weak] {
        if (weak) {
            weak->OnClickedTab();
        }
    });
}

void TutorialAction::UIDesign_HighlightSecretLabStudyAllMaterialItems(const TutorialCmplSrc& src,
                                                                     const Params& param) {
    const int index = ParamInt(param, 0);
    UIDesign& design = SecretLab("UIDesign_HighlightSecretLabStudyAllMaterialItems");
    auto& row = LiveCellAt<LoveStudyListSlot>(Need(design.reuseGridSecretLabStudy.Get(), "study grid"), index,
                                              "study row");
    for (const auto& material : row.matSlots) {
        // Empty entries, slots whose object is switched off and slots without an icon are passed
        // over, so a row with fewer materials than slots gets no highlight on its hidden ones. If
        // nothing qualifies, the step still ends normally.
        if (material && material->Owner()->ActiveSelf() && material->texIcon) {
            Highlight(*material->texIcon);
        }
    }
    src->TrySetResult();
}

void TutorialAction::UIDesign_HighlightSecretLabStudyTargetItem(const TutorialCmplSrc& src, const Params& param) {
    const int index = ParamInt(param, 0);
    UIDesign& design = SecretLab("UIDesign_HighlightSecretLabStudyTargetItem");
    auto& row = LiveCellAt<LoveStudyListSlot>(Need(design.reuseGridSecretLabStudy.Get(), "study grid"), index,
                                              "study row");
    // Uses the icon of the row itself, where the step above uses the icons of the material slots
    // inside the same row.
    Highlight(WidgetOf(row.texIcon.Get(), "study target icon"));
    src->TrySetResult();
}
