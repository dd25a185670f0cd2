// The steps that guide through the timed contents: the workshop's job-start popup, its status
// panel on the design hub and its slot list; dispatch from the stage information popup through
// its three set-up popups; and the brand ambassador's home.
//
// Our templates name their buttons instead of nesting them as deep as the steps' child paths
// count; where a step names a path, the named control at its end stands for it.

#include <stdexcept>
#include <string>

#include "academy/UIPopupDispatch.h"
#include "brandzone/UIBrandAmbassador.h"
#include "brandzone/ambassador/AmbassadorSlots.h"
#include "ui/CraftMaterialCtrl.h"
#include "craft/UIDesign.h"
#include "craft/UIDesignJang.h"
#include "craft/UIPopupJangWorkshop.h"
#include "craft/UIPopupJangWorkshopSlots.h"
#include "player/state/craft/CraftRecords.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "story/UIPopupStageInfo.h"
#include "tutorial/TutorialAction.h"
#include "tutorial/TutorialActionLookups.h"
#include "tutorial/TutorialActionSupport.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/UICountController.h"
#include "ui/UIManager.h"
#include "ui/UIReuseGrid.h"

using namespace tutorial_support;

namespace {

// The first object of that name under `root`, itself included, depth first.
engine::GameObject* Named(engine::GameObject* root, const std::string& name) {
    // A null root and a matching root share this exit, because returning root gives the right
    // answer for both: null for "nothing here" and the object itself for a match. It also lets the
    // recursion pass on a null child without a test of its own.
    if (root == nullptr || root->Name() == name) {
        return root;
    }
    // Each child's whole subtree is searched before the next child is looked at. If the root holds
    // B and then C, and B itself holds another C, a search for "C" returns the one inside B,
    // although the other sits higher up. A template that reuses a name therefore has to keep the
    // wanted control first in this order.
    for (size_t i = 0; i < root->ChildCount(); ++i) {
        if (engine::GameObject* found = Named(root->Child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

// Joins the search to Need, handing the name over twice: once to look for and once as the label of
// what was needed. Callers receive a reference, so the null that Named gives for a missing control
// is dealt with here and not in each step.
engine::GameObject& NamedIn(engine::GameObject* root, const std::string& name) {
    return Need(Named(root, name), name);
}

// Builds the press callback for handlers that take no argument. T is deduced from both the owner
// and the member pointer, and the two must agree exactly. A handler declared in a base class
// therefore needs an owner passed as that base, as the workshop's close step does.
template <class T>
void PointAt(const TutorialCmplSrc& src, engine::Widget& target, T& owner, void (T::*press)()) {
    // The callback holds a Ref and tests it when the press arrives, so an owner that has gone by
    // then is skipped and its handler is not called. Capturing owner by reference would leave the
    // closure with nothing to test.
    engine::Ref<T> weak(&owner);
    Point(src, target, [weak, press] {
        if (weak) {
            (weak.Get()->*press)();
        }
    });
}

// The marked target is the plus button, but the handler belongs to the counter, so the counter is
// the owner that the callback watches. This function neither reads nor changes the count; that is
// left to OnClickedPlus.
void PointAtPlus(const TutorialCmplSrc& src, UICountController& counter) {
    PointAt(src, *WidgetOrMarker(Need(counter.objPlusBtn.Get(), "counter plus button")), counter,
            &UICountController::OnClickedPlus);
}

// A wear cell's picture: its item part's first child, else the part, else the cell.
engine::GameObject& WearPicture(CommonCompactWearSlot& slot) {
    // The item part may be null, and it goes to ChildAt as it is, so both pointers have to be
    // tested below. With a part that has children the result is its first child, with a childless
    // part it is the part, and with no part it is the cell's own object.
    engine::GameObject* item = slot.objItemPart.Get();
    engine::GameObject* picture = ChildAt(item, 0);
    return *(picture != nullptr ? picture : item != nullptr ? item : slot.Owner());
}

// ---- the workshop ----

UIPopupJangWorkshop& Workshop(const char* action) {
    // The argument is the name of the calling step, and CallSite turns it into the end of the
    // message, so a failure tells which step asked for the popup. The text is put together on
    // every call, also when the popup is found.
    return LivePopup<UIPopupJangWorkshop>("popup is not UIPopupJangWorkshop" + TutorialAction::CallSite(action));
}

// Parameter 0 is the position in uiCatalyst, counted from zero as Element's index. Both the
// highlight step and the plus-button step come through here, so the same parameter picks the same
// catalyst in each.
UIJangWorkshopCatalyst& Catalyst(UIPopupJangWorkshop& popup, const TutorialAction::Params& param) {
    return Element(popup.uiCatalyst, TutorialAction::ParamInt(param, 0), "catalyst");
}

// The first workshop row of the slot list whose job makes that wear; dispatch rows never match.
UIJangWorkshopSlot& WorkshopSlot(const TutorialAction::Params& param, const char* action) {
    const int wearId = TutorialAction::ParamInt(param, 0);
    auto& popup = LivePopup<UIPopupJangWorkshopSlots>("popup is not popupJangsWorkshopSlots" +
                                                      TutorialAction::CallSite(action));
    // Only the cells the grid holds in m_cellList at this moment are tried, in list order, and the
    // first match wins when two jobs make the same wear. A job without a cell in that list is not
    // found here and ends in the throw below.
    for (const auto& live : Need(popup.grid.Get(), "slot grid").m_cellList) {
        auto* slot = dynamic_cast<UIJangWorkshopSlot*>(live.Get());
        const auto* cell = slot != nullptr ? slot->CellData().get() : nullptr;
        // The order of the tests matters: a cell of another class leaves cell null, and
        // workshopData is checked before result_id is read through it. Type 0 has to hold as well,
        // so a row of another type is passed over even if it carries workshop data.
        if (cell != nullptr && cell->type == 0 && cell->workshopData != nullptr &&
            cell->workshopData->result_id == wearId) {
            return *slot;
        }
    }
    // Reached when no cell matched, which includes an empty list. Throwing lets the function
    // return a plain reference, so the steps that use it need no test for a missing slot.
    throw std::runtime_error("target reward slot not found. reward wear id: " + std::to_string(wearId) +
                             TutorialAction::CallSite(action));
}

// The button of a slot's state panel (1 running, 2 finished).
engine::Widget& StateButton(UIJangWorkshopSlot& slot, size_t state, const char* button) {
    // The search starts at the panel of the given state and not at the slot, so a button of the
    // same name in another state's panel cannot be picked by mistake. The state is used directly
    // as an index into objStates, so callers must pass one that the array has.
    return *WidgetOrMarker(NamedIn(&Need(slot.objStates[state].Get(), "slot state panel"), button));
}

// ---- dispatch ----

UIPopupStageInfo& StageInfo(const char* action) {
    return LivePopup<UIPopupStageInfo>("popup is not UIPopupStageInfo" + TutorialAction::CallSite(action));
}

// Serves the first set-up popup. The three popups have a helper each because LivePopup is asked
// for a specific class, and a step that runs while a different popup is up should report the class
// it expected.
UIPopupDispatchItemSelect& ItemSelect(const char* action) {
    return LivePopup<UIPopupDispatchItemSelect>("popup is not UIPopupDispatchItemSelect" +
                                                TutorialAction::CallSite(action));
}

UIPopupDispatchSelectDetail& SelectDetail(const char* action) {
    return LivePopup<UIPopupDispatchSelectDetail>("popup is not UIPopupDispatchSelectDetail" +
                                                  TutorialAction::CallSite(action));
}

UIPopupDispatchInfo& DispatchInfo(const char* action) {
    return LivePopup<UIPopupDispatchInfo>("popup is not UIPopupDispatchInfo" + TutorialAction::CallSite(action));
}

// Finds the popup first and then the cell, so a wrong popup is reported as such and not as a
// missing cell. Parameter 0 is the index given to LiveCellAt, and the highlight and touch steps
// for a slot share this lookup, so they agree on which cell it means.
CommonCompactWearSlot& DetailCell(const TutorialAction::Params& param, const char* action) {
    UIPopupDispatchSelectDetail& popup = SelectDetail(action);
    return LiveCellAt<CommonCompactWearSlot>(Need(popup.reuseGrid.Get(), "dispatch grid"),
                                             TutorialAction::ParamInt(param, 0), "dispatch cell");
}

// ---- the brand ambassador ----

UIBrandAmbassador& Ambassador(const char* action) {
    // The ambassador's home is looked up as a page, through LivePage, whereas the dispatch steps
    // look for popups. The steps below therefore depend on the page that is showing.
    return LivePage<UIBrandAmbassador>("page is not UIBrandAmbassador" + TutorialAction::CallSite(action));
}

}  // namespace

// ---- the workshop ----

void TutorialAction::PopupJangsWorkshop_HighlightMaterial(const TutorialCmplSrc& src, const Params& param) {
    UIPopupJangWorkshop& popup = Workshop("PopupJangsWorkshop_HighlightMaterial");
    CraftMaterialCtrl& strip = Need(popup.materialCtrl.Get(), "material strip");
    UIDesignCraftPopupItem& slot = Element(strip.materials, ParamInt(param, 0), "material slot");
    // The highlight goes on the slot's item picture and not on the whole slot. The template
    // argument is spelled out so that Need yields the Widget base that Highlight is given here.
    Highlight(Need<engine::Widget>(slot.ItemSprite.Get(), "material picture"));
    // Highlight steps finish themselves, with no press needed. Setting the result runs the waiters
    // inside this very call, so it has to come last: a waiter that starts the next step must find
    // the highlight already placed, and nothing here uses the popup afterwards.
    src->TrySetResult();
}

void TutorialAction::PopupJangsWorkshop_HighlightCatalyist(const TutorialCmplSrc& src, const Params& param) {
    UIPopupJangWorkshop& popup = Workshop("PopupJangsWorkshop_HighlightCatalyist");
    Highlight(*WidgetOrMarker(*Catalyst(popup, param).Owner()));
    src->TrySetResult();
}

void TutorialAction::PopupJangsWorkshop_HighlightSuccessProbability(const TutorialCmplSrc& src, const Params&) {
    UIPopupJangWorkshop& popup = Workshop("PopupJangsWorkshop_HighlightSuccessProbability");
    Highlight(Need<engine::Widget>(popup.lbProb.Get(), "success chance"));
    src->TrySetResult();
}

void TutorialAction::PopupJangsWorkshop_GuideToTouchCatalyistIncreaseBtn(const TutorialCmplSrc& src,
                                                                          const Params& param) {
    UIPopupJangWorkshop& popup = Workshop("PopupJangsWorkshop_GuideToTouchCatalyistIncreaseBtn");
    // Touch steps do not set the result here. They hand src on to Point together with the target
    // and the callback, and then return, so the outcome stays pending as far as this function is
    // concerned.
    PointAtPlus(src, Need(Catalyst(popup, param).uiCount.Get(), "catalyst counter"));
}

void TutorialAction::PopupJangsWorkshop_GuideToTouchCraftBtn(const TutorialCmplSrc& src, const Params&) {
    UIPopupJangWorkshop& popup = Workshop("PopupJangsWorkshop_GuideToTouchCraftBtn");
    // The label serves as the target to point at, while the handler is called on the popup.
    // Pointing at a different widget would not change what the press does.
    PointAt(src, Need<engine::Widget>(popup.lbCraftBtn.Get(), "craft button label"), popup,
            &UIPopupJangWorkshop::OnClickedCraft);
}

void TutorialAction::PopupJangsWorkshop_GuideToTouchCloseBtn(const TutorialCmplSrc& src, const Params&) {
    UIPopupJangWorkshop& popup = Workshop("PopupJangsWorkshop_GuideToTouchCloseBtn");
    // The cast makes T deduce as UIPopup, matching the class named in &UIPopup::OnClose. Without
    // it the owner would give UIPopupJangWorkshop and the pointer UIPopup, and the call would not
    // compile.
    PointAt(src, *Marker(NamedIn(popup.Owner(), "button_close")), static_cast<UIPopup&>(popup), &UIPopup::OnClose);
}

void TutorialAction::PopupJangsWorkshopSlots_GuideToTouchCraftingBtn(const TutorialCmplSrc& src, const Params&) {
    UIDesign& design =
        LivePage<UIDesign>("page is not UIDesign" + CallSite("PopupJangsWorkshopSlots_GuideToTouchCraftingBtn"));
    // This step runs on the design page, before the slot list is used: it points at the count of
    // running jobs and calls the panel's OnClickedWorking. The panel, not the page, is the owner
    // the callback watches.
    UIDesignJang& panel = Need(design.uiJang(), "workshop panel");
    PointAt(src, Need<engine::Widget>(panel.lbWorkingCount.Get(), "working count"), panel,
            &UIDesignJang::OnClickedWorking);
}

void TutorialAction::PopupJangsWorkshopSltos_HighlightRemainTime(const TutorialCmplSrc& src, const Params& param) {
    UIJangWorkshopSlot& slot = WorkshopSlot(param, "PopupJangsWorkshopSltos_HighlightRemainTime");
    Highlight(Need<engine::Widget>(slot.lbProcessRemainTime.Get(), "remaining time"));
    src->TrySetResult();
}

void TutorialAction::PopupJangsWorkshopSltos_GuideToTouchFinishImmediately(const TutorialCmplSrc& src,
                                                                            const Params& param) {
    UIJangWorkshopSlot& slot = WorkshopSlot(param, "PopupJangsWorkshopSltos_GuideToTouchFinishImmediately");
    // State 1 is the running panel, so the step fits a job that is still in progress. The slot is
    // chosen by the wear it makes, not by its position, so parameter 0 is a wear id here and not
    // an index.
    PointAt(src, StateButton(slot, 1, "btnProcessing"), slot, &UIJangWorkshopSlot::OnClickedProcessing);
}

void TutorialAction::PopupJangsWorkshopSltos_GuideToTouchShowResult(const TutorialCmplSrc& src,
                                                                     const Params& param) {
    UIJangWorkshopSlot& slot = WorkshopSlot(param, "PopupJangsWorkshopSltos_GuideToTouchShowResult");
    // Uses the same lookup by wear id but takes the button from state 2, the finished panel.
    // Panel, button name and handler belong together; changing just one would mark one button and
    // run the action of another.
    PointAt(src, StateButton(slot, 2, "btnComplete"), slot, &UIJangWorkshopSlot::OnClickedComplete);
}

// ---- dispatch ----

void TutorialAction::StageInfo_GuideToTouchDispatchBtn(const TutorialCmplSrc& src, const Params&) {
    UIPopupStageInfo& popup = StageInfo("StageInfo_GuideToTouchDispatchBtn");
    PointAt(src, *Marker(Need(popup.objDispatchBtn.Get(), "dispatch button")), popup,
            &UIPopupStageInfo::OnClickedDispatch);
}

void TutorialAction::StageInfo_HighlightDispatchBtn(const TutorialCmplSrc& src, const Params&) {
    UIPopupStageInfo& popup = StageInfo("StageInfo_HighlightDispatchBtn");
    Highlight(*Marker(Need(popup.objDispatchBtn.Get(), "dispatch button")));
    src->TrySetResult();
}

void TutorialAction::DispatchItemSelect_GuideToTouchWearSlot(const TutorialCmplSrc& src, const Params& param) {
    const int index = ParamInt(param, 0);
    UIPopupDispatchItemSelect& popup = ItemSelect("DispatchItemSelect_GuideToTouchWearSlot");
    CommonCompactWearSlot& cell = Element(popup.wearSlot, index, "dispatch wear slot");
    engine::Ref<UIPopupDispatchItemSelect> weak(&popup);
    // PointAt takes handlers without arguments, and OnClickedWearSlot needs the slot index, so the
    // callback is written out here. It captures the index by value and repeats the same test of
    // the Ref before calling.
    Point(src, *WidgetOrMarker(WearPicture(cell)), [weak, index] {
        if (weak) {
            weak->OnClickedWearSlot(index);
        }
    });
}

void TutorialAction::DispatchItemSelect_GuideToTouchConfirm(const TutorialCmplSrc& src, const Params&) {
    UIPopupDispatchItemSelect& popup = ItemSelect("DispatchItemSelect_GuideToTouchConfirm");
    PointAt(src, Need<engine::Widget>(popup.lbConfirm.Get(), "confirm label"), popup,
            &UIPopupDispatchItemSelect::OnClickConfirm);
}

void TutorialAction::DispatchSelectDetail_HighlightSelectedCar(const TutorialCmplSrc& src, const Params&) {
    UIPopupDispatchSelectDetail& popup = SelectDetail("DispatchSelectDetail_HighlightSelectedCar");
    Highlight(Need<engine::Widget>(popup.texCar.Get(), "vehicle picture"));
    src->TrySetResult();
}

void TutorialAction::DispatchSelectDetail_HighlightSlot(const TutorialCmplSrc& src, const Params& param) {
    CommonCompactWearSlot& cell = DetailCell(param, "DispatchSelectDetail_HighlightSlot");
    Highlight(*WidgetOrMarker(WearPicture(cell)));
    src->TrySetResult();
}

void TutorialAction::DispatchSelectDetail_GuideToTouchSlot(const TutorialCmplSrc& src, const Params& param) {
    CommonCompactWearSlot& cell = DetailCell(param, "DispatchSelectDetail_GuideToTouchSlot");
    PointAt(src, *WidgetOrMarker(WearPicture(cell)), cell, &CommonCompactWearSlot::OnClickSlot);
}

void TutorialAction::DispatchSelectDetail_GuideToTouchTab(const TutorialCmplSrc& src, const Params& param) {
    // Parameter 0 equal to 0 means the vehicle tab, and every other value means the teammate tab.
    // The choice is made once, so the marked tab and the handler below cannot come apart.
    const bool vehicles = ParamInt(param, 0) == 0;
    UIPopupDispatchSelectDetail& popup = SelectDetail("DispatchSelectDetail_GuideToTouchTab");
    // The object taken is the tab's inactive face, the one to press for switching to it. Its first
    // child is preferred as the target, and the object itself stands in when it has no child.
    engine::GameObject& tab = Need(vehicles ? popup.objCarInactive.Get() : popup.objTeamMateInactive.Get(), "dispatch tab");
    engine::GameObject* face = ChildAt(&tab, 0);
    PointAt(src, *WidgetOrMarker(face != nullptr ? *face : tab), popup,
            vehicles ? &UIPopupDispatchSelectDetail::OnClickedCar : &UIPopupDispatchSelectDetail::OnClickedTeamMate);
}

void TutorialAction::DispatchSelectDetail_HighlightMaterial(const TutorialCmplSrc& src, const Params& param) {
    const int which = ParamInt(param, 0);
    UIPopupDispatchSelectDetail& popup = SelectDetail("DispatchSelectDetail_HighlightMaterial");
    // 0 selects the coin label, 1 the mileage label, and any other number falls through to the
    // wear label, so an unexpected value such as 5 lights the wear label and raises no error about
    // the parameter.
    engine::Label* label = which == 0 ? popup.lbCoin.Get() : which == 1 ? popup.lbMileage.Get() : popup.lbWear.Get();
    Highlight(Need<engine::Widget>(label, "dispatch reward label"));
    src->TrySetResult();
}

void TutorialAction::DispatchSelectDetail_GuideToTouchConfirm(const TutorialCmplSrc& src, const Params&) {
    UIPopupDispatchSelectDetail& popup = SelectDetail("DispatchSelectDetail_GuideToTouchConfirm");
    PointAt(src, Need<engine::Widget>(popup.lbConfirm.Get(), "confirm label"), popup,
            &UIPopupDispatchSelectDetail::OnClickConfirm);
}

void TutorialAction::DispatchInfo_HighlightMiliegeIcon(const TutorialCmplSrc& src, const Params&) {
    UIPopupDispatchInfo& popup = DispatchInfo("DispatchInfo_HighlightMiliegeIcon");
    engine::Label& count = Need(popup.lbMileageCount.Get(), "stamp count");
    // The count label only serves to find its surroundings: the parent of its object is what gets
    // marked, so the highlight covers the group and not just the number. Moving the label to
    // another parent in the template moves the highlight too.
    Highlight(*Marker(Need(count.Owner()->Parent(), "stamp count's parent")));
    src->TrySetResult();
}

void TutorialAction::DispatchInfo_GuideToTouchGoDispatchBtn(const TutorialCmplSrc& src, const Params&) {
    UIPopupDispatchInfo& popup = DispatchInfo("DispatchInfo_GuideToTouchGoDispatchBtn");
    PointAt(src, Need<engine::Widget>(popup.lbConfirm.Get(), "send label"), popup, &UIPopupDispatchInfo::OnClickConfirm);
}

// ---- the brand ambassador ----

void TutorialAction::BrandAmbassador_HighlightPromotionBtn(const TutorialCmplSrc& src, const Params&) {
    UIBrandAmbassador& page = Ambassador("BrandAmbassador_HighlightPromotionBtn");
    Highlight(Need<engine::Widget>(page.promotionBtnLabel.Get(), "promotion button label"));
    src->TrySetResult();
}

void TutorialAction::BrandAmbassador_HighlightJoinToBrand(const TutorialCmplSrc& src, const Params& param) {
    const int index = ParamInt(param, 0);
    UIBrandAmbassador& page = Ambassador("BrandAmbassador_HighlightJoinToBrand");
    UIReuseGrid& grid = Need(page.brandSelectReuseGrid.Get(), "brand grid");
    // The size is cast to int so that the comparison with index is signed. Compared with an
    // unsigned size, a negative index would turn into a huge number.
    const int live = static_cast<int>(grid.m_cellList.size());
    // The limit is the number of cells the grid holds now. With 4 cells, indexes 0 to 3 pass, and
    // index 4 throws a message that starts "cell count:4, idx:4"; with no cells every index
    // throws. Checking before LiveCellAt puts both numbers and the step's name into the message.
    if (index < 0 || index >= live) {
        throw std::runtime_error("cell count:" + std::to_string(live) + ", idx:" + std::to_string(index) +
                                 CallSite("BrandAmbassador_HighlightJoinToBrand"));
    }
    auto& cell = LiveCellAt<AmbassadorBrandInfoSlot>(grid, index, "brand cell");
    Highlight(Need<engine::Widget>(cell.joinBtnLabel.Get(), "join button label"));
    src->TrySetResult();
}
