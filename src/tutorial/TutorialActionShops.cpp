// The steps that guide through the shop and the lucky-draw shop, the stage hint and item detail
// popups, the wear-need and where-to-get popups, the design hub and its craft popup, the style
// arena, the profile popup and fashion week.

#include <cmath>
#include <stdexcept>
#include <string>

#include "academy/UIFashionAcademyReady.h"
#include "academy/UIFashionWeekReady.h"
#include "craft/UIDesign.h"
#include "craft/UIPopupDesignCraft.h"
#include "dressroom/UIDressRoom.h"
#include "dressroom/UIPopupWearNeed.h"
#include "engine/engine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "player/DataManager.h"
#include "shop/UIPopupShopPurchase.h"
#include "shop/UIShop.h"
#include "shop/gacha/GachaCtrl.h"
#include "shop/vending/UIVendingShop.h"
#include "social/UIPopupProfile.h"
#include "story/UIPopupHint.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "tutorial/TutorialAction.h"
#include "tutorial/TutorialActionSupport.h"
#include "tutorial/TutorialManager2.h"
#include "ui/CategoryScrollView.h"
#include "ui/CommonAttribute.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/CommonWearSlot.h"
#include "ui/CraftMaterialCtrl.h"
#include "ui/CustomButton.h"
#include "ui/UIDesignCraftInfo.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupCommonItemDetail.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollView.h"
#include "ui/UITagListSlot.h"

using namespace tutorial_support;

namespace {

constexpr float kShopSlotWaitSeconds = 0.2f;
constexpr int kGridColumns = 4;
// The lucky-shop tab step for this product is skipped when the player already owns the wear given
// by the next constant. The two are used together in CoLuckyShopTab.
constexpr int kSkipTabProduct = 200;
constexpr int kSkipTabWear = 204002;

template <class T>
T* Page() {
    // Null when the current page is of another class. Steps choose between wrapping this in Need,
    // which makes a wrong page an error, and testing it themselves to cancel instead.
    return UIManager::Instance().GetCurrentPageInstance<T>();
}

template <class T>
T* Popup() {
    return UIManager::Instance().GetCurrentPopupInstance<T>();
}

// Ends the step with an error when the thing looked for is missing.
template <class T>
T& Need(T* found, const std::string& what) {
    // The text is thrown as given, so callers pass the whole message. A routine that has already
    // waited must catch this itself, as CoShopWearSlot does, because the step function that
    // started it has returned.
    if (found == nullptr) {
        throw std::runtime_error(what);
    }
    return *found;
}

engine::GameObject& OwnerOf(const engine::Component* part, const std::string& what) {
    // A missing component and a component without an owner end in the same message, so callers
    // need only one check for both.
    return Need(part != nullptr ? part->Owner() : nullptr, what);
}

// The object's widget; a plain container gets a marker instead, so the pointer has a place.
engine::Widget& WidgetOn(engine::GameObject& object) {
    return *WidgetOrMarker(object);
}

engine::Widget& WidgetOn(const engine::Component* part, const std::string& what) {
    return WidgetOn(OwnerOf(part, what));
}

// The child at that path below the object. Our templates lay some controls out with fewer
// levels; there the object itself stands for its part, which puts the guide on the same control.
engine::GameObject& ChildPath(engine::GameObject& from, std::initializer_list<size_t> path,
                              const std::string& /*what*/) {
    engine::GameObject* at = &from;
    for (size_t index : path) {
        at = ChildAt(at, index);
        // A path that breaks off halfway goes back to the starting object, not to the last child
        // reached. For the path {1, 0}, an object whose child 1 has no children is returned
        // itself. The function therefore never fails.
        if (at == nullptr) {
            return from;
        }
    }
    return *at;
}

void Complete(const TutorialCmplSrc& src) {
    src->TrySetResult();
}

// The visible tab number P as an index into every tab of the strip: each hidden tab up to the
// one reached pushes the index one further.
int VisibleTabIndex(const CategoryScrollView& view, int visible) {
    // With tabs shown, hidden, shown, shown, visible tab 1 starts as index 1, meets the hidden tab
    // there and becomes 2, which is the second tab the player sees. Too large a number can give an
    // index past the last tab, and a negative one comes back unchanged; TabObject rejects both.
    int index = visible;
    // The limit is read again in each round and grows with the index, so several hidden tabs in a
    // row are all stepped over.
    for (int j = 0; j <= index && j < static_cast<int>(view.categoryObjArr.size()); ++j) {
        const auto& tab = view.categoryObjArr[static_cast<size_t>(j)];
        if (!tab || !tab->ActiveSelf()) {
            ++index;
        }
    }
    return index;
}

engine::GameObject& TabObject(const CategoryScrollView& view, int index) {
    // This is the range check for the results of VisibleTabIndex, so call it before an index from
    // there is used for anything else.
    if (index < 0 || index >= static_cast<int>(view.categoryObjArr.size()) ||
        !view.categoryObjArr[static_cast<size_t>(index)]) {
        throw std::runtime_error("tab " + std::to_string(index) + " not found");
    }
    return *view.categoryObjArr[static_cast<size_t>(index)];
}

void MoveGrid(UIReuseGrid& grid, int rows) {
    // Zero or fewer lines means the wanted cell is near the top and the grid stays where it is.
    // The move is relative, so the number of lines is counted from the grid's present position.
    if (rows > 0 && grid.m_ScrollView) {
        grid.m_ScrollView->MoveRelative({0.0f, static_cast<float>(rows * grid.m_cellHeight)});
    }
}

template <class T>
T& LiveCell(UIReuseGrid& grid, int index, const std::string& missing) {
    // The index is a place in the list of live cells, not a row of the grid's data. A data row has
    // to be turned into such a place first.
    if (index < 0 || index >= static_cast<int>(grid.m_cellList.size())) {
        throw std::runtime_error("live cell " + std::to_string(index) + " out of range");
    }
    // An empty place and a cell of another class both become null here and end in the caller's
    // message.
    auto* cell = dynamic_cast<T*>(grid.m_cellList[static_cast<size_t>(index)].Get());
    return Need(cell, missing);
}

int ShopRow(UIShop& shop, int productId) {
    // Without a grid there are no rows and the result is -1. A result of 0 or more therefore
    // proves that the grid exists, and CoShopWearSlot relies on that when it uses the grid without
    // a check.
    const int rows = shop.reuseGrid ? shop.reuseGrid->MaxCellData() : 0;
    for (int r = 0; r < rows; ++r) {
        const auto cell = shop.reuseGrid->GetCellData<CommonWearCellData>(r);
        // The grid's data carries a key into shopData and not the product id itself, so each row
        // is looked up there. A row without data gets the end iterator, which lets the next line
        // handle it like an unknown key.
        const auto found = cell ? shop.shopData.find(cell->dataID) : shop.shopData.end();
        if (found != shop.shopData.end() && found->second.product_id == productId) {
            return r;
        }
    }
    return -1;
}

// Finds the product's row, scrolls to it, waits and points at the cell. The arguments are taken by
// value because the routine outlives the call that starts it.
engine::Routine CoShopWearSlot(TutorialCmplSrc src, int productId) {
    UIShop* live = Page<UIShop>();
    if (live == nullptr) {
        src->TrySetException("page is not UIShop");
        co_return;
    }
    UIShop& shop = *live;
    const int row = ShopRow(shop, productId);
    if (row < 0) {
        src->TrySetException("wear not found!");
        co_return;
    }
    // The division is done in double because whole-number division would drop the fraction before
    // ceil sees it. Row 9 gives ceil(2.25) - 1 = 2 lines and row 8 gives 1. Row 0 gives -1, which
    // the max on the next line turns into 0.
    const int rows = static_cast<int>(std::ceil(static_cast<double>(row) / kGridColumns)) - 1;
    MoveGrid(*shop.reuseGrid, std::max(rows, 0));
    // Taken before the wait. After it the page may be gone, so only this weak reference may be
    // used and no longer the shop reference above.
    engine::Ref<UIShop> weak(&shop);
    co_await engine::WaitForSeconds{kShopSlotWaitSeconds};
    // The player left the shop during the wait. That is no error, so the step is cancelled.
    if (!weak || !weak->reuseGrid) {
        src->TrySetCanceled();
        co_return;
    }
    // LiveCell and WidgetOn report failure by throwing. The step function has already returned at
    // this point, so the exception is turned into the step's error here.
    try {
        // The live cell is picked by column alone: data row 9 asks for live cell 1. The touch
        // further down still selects by the full data row, since that is what the shop counts in.
        auto& cell = LiveCell<UIReuseScrollViewCell>(*weak->reuseGrid, row % kGridColumns,
                                                      "wear not found!");
        engine::GameObject* part = ChildAt(cell.Owner(), 1);
        Point(src, WidgetOn(part != nullptr ? *part : *cell.Owner()), [weak, row] {
            if (weak) {
                weak->SetSelectedItem(row);
            }
        });
    } catch (const std::exception& error) {
        src->TrySetException(error.what());
    }
}

// The row of the design grid whose design is the wear, or whose design makes it.
bool DesignMatches(int dataId, int wearId) {
    // The plain comparison comes first and saves the table lookup. A design with no resulting wear
    // gives null there and doesn't match.
    if (dataId == wearId) {
        return true;
    }
    const auto* made = TableManager::Instance().GetResultWearByCraft(dataId);
    return made != nullptr && made->id == wearId;
}

// Does for the design grid what CoShopWearSlot does for the shop, but finds the live cell by its
// wear and not by its place in the list.
engine::Routine CoDesignWearSlot(TutorialCmplSrc src, int wearId) {
    UIDesign* design = Page<UIDesign>();
    if (design == nullptr || !design->reuseGrid) {
        src->TrySetException("page is not UIDesign");
        co_return;
    }
    UIReuseGrid& grid = *design->reuseGrid;
    int row = -1;
    // The loop ends as soon as a row is set, so the first matching design wins if several lead to
    // the same wear.
    for (int r = 0; r < grid.MaxCellData() && row < 0; ++r) {
        const auto cell = grid.GetCellData<CommonWearCellData>(r);
        if (cell && DesignMatches(cell->dataID, wearId)) {
            row = r;
        }
    }
    if (row < 0) {
        src->TrySetException("wear not found");
        co_return;
    }
    // Scrolls one line less than the wear's own line, which leaves it second from the top when the
    // grid starts at its beginning. Row 9 gives 9 / 4 - 1 = 1 line, row 4 gives 0. Rows in the
    // first line would give -1 and are set to 0 instead.
    MoveGrid(grid, row < kGridColumns ? 0 : row / kGridColumns - 1);
    engine::Ref<UIDesign> weak(design);
    const float frame = engine::Engine::Exists() ? engine::Engine::Get().Time().deltaTime : 0.0f;
    // Waits about one frame, cut to whole milliseconds: a frame of 0.0167 seconds becomes 0.016.
    // Without a running engine the wait is 0. Cells are read only afterwards, so that they are the
    // ones present after the scroll.
    co_await engine::WaitForSeconds{static_cast<float>(static_cast<int>(frame * 1000.0f)) / 1000.0f};
    if (!weak || !weak->reuseGrid) {
        src->TrySetCanceled();
        co_return;
    }
    for (const auto& live : weak->reuseGrid->m_cellList) {
        auto* slot = dynamic_cast<CommonWearSlot*>(live.Get());
        // Uses the same match test as the row search above, so a cell found here shows a design
        // that the search would have accepted too.
        if (slot == nullptr || !slot->Data() || !DesignMatches(slot->Data()->dataID, wearId)) {
            continue;
        }
        engine::GameObject* child = ChildAt(slot->Owner(), 0);
        engine::Ref<CommonWearSlot> cell(slot);
        Point(src, WidgetOn(child != nullptr ? *child : *slot->Owner()), [cell] {
            if (cell) {
                cell->OnClickSlot();
            }
        });
        co_return;
    }
    // The wear is in the grid's data, but no live cell shows it after the scroll.
    src->TrySetException("wear not found");
}

// The position of the running tutorial's first step that waits for every popup to close, or -1.
int WaitStepIndex(const TutorialManager2& manager) {
    // Gives -1 both when no tutorial is running and when the running one has no such step. The
    // caller treats the two alike.
    if (!manager.curTutorialAction) {
        return -1;
    }
    const auto& tasks = manager.curTutorialAction->Tasks();
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].tutorialData.action == static_cast<int>(eTutorialActionType::WaitUntilAllPopupClosed)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Points at the tab that sells the product, or skips ahead when the player already owns what the
// tab is meant to give. The page is checked before the wait so that a wrong page cancels at once.
engine::Routine CoLuckyShopTab(TutorialCmplSrc src, int productId) {
    if (Page<UIVendingShop>() == nullptr) {
        src->TrySetCanceled();
        co_return;
    }
    co_await engine::NextFrame{};
    // Fetched again after the frame, as a page pointer from before the wait could be out of date.
    UIVendingShop* shop = Page<UIVendingShop>();
    if (shop == nullptr) {
        src->TrySetCanceled();
        co_return;
    }
    if (productId == kSkipTabProduct &&
        DataManager::Instance().GetUserItemCount(eUserItemType::wear, kSkipTabWear) > 0) {
        TutorialManager2& manager = TutorialManager2::Instance();
        const int waitStep = WaitStepIndex(manager);
        // Checked before the message is shown, so the player isn't told about a skip that can't be
        // carried out.
        if (waitStep < 0) {
            src->TrySetException("Action type <WaitUntilAllPopupClosed> not found!");
            co_return;
        }
        UIManager::Instance().SetToastPopup(TableText::GetString("tutorial_skip_owned"));
        // The target is the step just before the waiting one, so a waiting step at position 5
        // gives 4 and isn't itself passed over. The manager is moved on before this step's result
        // is set, since ending the step first could let the tutorial continue from the old place.
        manager.PassStrideUntil(waitStep - 1);
        src->TrySetResult();
        co_return;
    }
    for (const auto& tab : shop->tabBtns) {
        if (!tab || !tab->data) {
            continue;
        }
        const GachaShopData2& data = *tab->data;
        // A tab holds either vending or lucky-shop data, and the flag says which one carries the
        // id. Missing data gives 0, which matches no product unless the step asks for 0.
        const int id = data.isVendingShop ? (data.vendingShopData ? data.vendingShopData->id : 0)
                                          : (data.luckyShopData ? data.luckyShopData->product_id : 0);
        if (id != productId) {
            continue;
        }
        engine::Ref<UIVendingTabBtn> weak(tab.Get());
        // The first tab with the id gets the pointer and the routine ends there. The tab is held
        // weakly because the touch comes later.
        Point(src, *Marker(*tab->Owner()), [weak] {
            if (weak) {
                weak->OnClick();
            }
        });
        co_return;
    }
    src->TrySetException("tab product id " + std::to_string(productId) + " not found!");
}

UIPopupDesignCraft& DesignCraft(const std::string& message) {
    // The message comes from the caller, since the craft steps word the same failure differently.
    return Need(Popup<UIPopupDesignCraft>(), message);
}

UIDesignCraftPopupItem& MaterialSlot(UIPopupDesignCraft& popup, int index) {
    // Fails with a different message for a missing control, an index outside the list and an empty
    // slot, so the error line shows which of them was at fault.
    CraftMaterialCtrl& ctrl = Need(popup.materialCtrl.Get(), "material control not found");
    if (index < 0 || index >= static_cast<int>(ctrl.materials.size())) {
        throw std::runtime_error("material slot " + std::to_string(index) + " out of range");
    }
    return Need(ctrl.materials[static_cast<size_t>(index)].Get(), "material slot not found");
}

UIFashionAcademyReady& Arena() {
    // Throws on the wrong page, so the arena steps can read a member straight from the result.
    // Week and Profile work the same way.
    return Need(Page<UIFashionAcademyReady>(), "page is not UIFashionAcademyReady");
}

UIFashionWeekReady& Week() {
    return Need(Page<UIFashionWeekReady>(), "page is not UIFashionWeekReady");
}

UIPopupProfile& Profile() {
    return Need(Popup<UIPopupProfile>(), "popup is not UIPopupProfile");
}

}  // namespace

// ---- dress room, shop and lucky-draw shop ----

void TutorialAction::DressRoom_GuideToTouchShop(const TutorialCmplSrc& src, const Params&) {
    UIDressRoom& room = Need(Page<UIDressRoom>(), "page is not UIDressRoom");
    engine::Ref<UIDressRoom> weak(&room);
    // The shop button's object is resolved now and throws if it is missing, while the page itself
    // is only held weakly for the touch.
    Point(src, *Marker(Need(room.shopBtnObj.Get(), "shop button not found")), [weak] {
        if (weak) {
            weak->OnClickShop();
        }
    });
}

void TutorialAction::Shop_GuideToTouchWearTab(const TutorialCmplSrc& src, const Params& param) {
    const int visible = ParamInt(param, 0);
    UIShop& shop = Need(Page<UIShop>(), "page is not UIShop");
    CategoryScrollView& view = Need(shop.categoryView.Get(), "shop tabs not found");
    // From here on the full index is used, hidden tabs included, both for the tab to point at and
    // for the click. The visible number from the parameter would pick a wrong tab as soon as one
    // before it is hidden.
    const int index = VisibleTabIndex(view, visible);
    engine::Ref<CategoryScrollView> weak(&view);
    Point(src, *Marker(TabObject(view, index)), [weak, index] {
        if (weak) {
            weak->OnClickCategory(index);
        }
    });
}

void TutorialAction::Shop_GuideToTouchWearSlot(const TutorialCmplSrc& src, const Params& param) {
    const int productId = ParamInt(param, 0);
    // The result is dropped on purpose: the call is there to throw before a routine is started on
    // the wrong page. The routine makes its own check as well.
    Need(Page<UIShop>(), "page is not UIShop");
    RunRoutine(CoShopWearSlot(src, productId));
}

void TutorialAction::Shop_GuideToTouchPurchase(const TutorialCmplSrc& src, const Params&) {
    UIShop& shop = Need(Page<UIShop>(), "page is not UIShop");
    UIShopWearItemInfo& info = Need(shop.uiClickWearInfo.Get(), "wear info not found");
    // Our panel keeps its buy button by name rather than at a fixed place among its children.
    engine::GameObject& buy = OwnerOf(info.btnBuy.Get(), "buy button not found");
    // The touch goes to the info panel and not to the shop page, so the panel is what has to be
    // alive at that time.
    engine::Ref<UIShopWearItemInfo> weak(&info);
    Point(src, *Marker(buy), [weak] {
        if (weak) {
            weak->OnBuyShopItem();
        }
    });
}

void TutorialAction::Shop_GuideToTouchPurchaseConfirm(const TutorialCmplSrc& src, const Params&) {
    auto* popup = Popup<UIPopupShopPurchase>();
    engine::GameObject* parent =
        popup != nullptr && popup->BuyButtonTag ? popup->BuyButtonTag->Owner()->Parent() : nullptr;
    // No purchase popup, or one without a buy button, means there is nothing to confirm. The step
    // then ends with a result, not an error, and the tutorial goes on.
    if (parent == nullptr) {
        src->TrySetResult();
        return;
    }
    engine::Ref<UIPopupShopPurchase> weak(popup);
    Point(src, *Marker(ChildPath(*parent, {0}, "buy button")), [weak] {
        if (weak) {
            weak->ShopBuyItem();
        }
    });
}

void TutorialAction::LuckyShop_GuideToTouchTab(const TutorialCmplSrc& src, const Params& param) {
    RunRoutine(CoLuckyShopTab(src, ParamInt(param, 0)));
}

void TutorialAction::LuckyShop_GuideToTouch1Gacha(const TutorialCmplSrc& src, const Params&) {
    UIVendingShop* shop = Page<UIVendingShop>();
    if (shop == nullptr) {
        src->TrySetCanceled();
        return;
    }
    VendingShopBuyBtn& button = Need(shop->pickBtn_x1.Get(), "single pick button not found");
    // Only the texts on the button are changed here, and either label may be missing. What the
    // touch buys is decided in the handler below.
    if (button.gachalabel) {
        button.gachalabel->SetText("FREE PICK!");
    }
    if (button.gachaiprice) {
        button.gachaiprice->SetText("0");
    }
    Point(src, *Marker(*button.Owner()), [] {
        // The selected product is set before the purchase call and is the same product, 1. Both
        // are static, so the handler needs no reference to the page.
        GachaCtrl::selectedProductId = 1;
        GachaCtrl::BuyLuckyShop(1);
    });
}

void TutorialAction::DressRoom_GuideToTouchHint(const TutorialCmplSrc& src, const Params&) {
    UIDressRoom* room = Page<UIDressRoom>();
    // A missing page cancels this step, unlike the shop button step for the same page, which
    // throws. A missing hint button is an error in both.
    if (room == nullptr) {
        src->TrySetCanceled();
        return;
    }
    engine::Ref<UIDressRoom> weak(room);
    Point(src, *Marker(Need(room->hintBtnObj.Get(), "hint button not found")), [weak] {
        if (weak) {
            weak->OnClickHintBtn();
        }
    });
}

// ---- hint and item detail popups ----

void TutorialAction::Hint_HighlightProperties(const TutorialCmplSrc& src, const Params&) {
    UIPopupHint* hint = Popup<UIPopupHint>();
    if (hint == nullptr) {
        src->TrySetCanceled();
        return;
    }
    // Each lookup throws when its property is missing, so the step completes only after both are
    // marked. If just the second is missing, the first has already been highlighted when the error
    // comes.
    Highlight(*Marker(OwnerOf(hint->attribute_1.Get(), "first property not found")));
    Highlight(*Marker(OwnerOf(hint->attribute_2.Get(), "second property not found")));
    Complete(src);
}

void TutorialAction::ItemDetail_HighlightProperties(const TutorialCmplSrc& src, const Params&) {
    UIPopupCommonItemDetail* detail = Popup<UIPopupCommonItemDetail>();
    if (detail == nullptr) {
        src->TrySetCanceled();
        return;
    }
    for (const auto& attribute : detail->wearAttribute) {
        // The popup may leave some attribute places empty. They are skipped, and the step
        // completes even if none is set.
        if (attribute) {
            Highlight(*Marker(*attribute));
        }
    }
    Complete(src);
}

void TutorialAction::ItemDetail_GuideToTouchLink(const TutorialCmplSrc& src, const Params&) {
    UIPopupCommonItemDetail* detail = Popup<UIPopupCommonItemDetail>();
    if (detail == nullptr) {
        src->TrySetCanceled();
        return;
    }
    engine::Ref<UIPopupCommonItemDetail> weak(detail);
    Point(src, *Marker(Need(detail->btnViewOnline.Get(), "link button not found")), [weak] {
        if (weak) {
            weak->OnClickedViewOnline();
        }
    });
}

void TutorialAction::Hint_HighlightTag(const TutorialCmplSrc& src, const Params& param) {
    UIPopupHint& hint = Need(Popup<UIPopupHint>(), "popup is not UIPopupHint");
    // Without a parameter all tag slots are highlighted, and one with a missing widget owner ends
    // the step with an error. With a parameter only that slot is marked, counted from 0, so 2 is
    // the third.
    if (param.empty()) {
        for (const auto& slot : hint.tagSlotArr) {
            Highlight(WidgetOn(slot.Get(), "tag slot not found"));
        }
        Complete(src);
        return;
    }
    const int index = ParamInt(param, 0);
    if (index < 0 || index >= static_cast<int>(hint.tagSlotArr.size())) {
        throw std::runtime_error("tag slot " + std::to_string(index) + " out of range");
    }
    Highlight(WidgetOn(hint.tagSlotArr[static_cast<size_t>(index)].Get(), "tag slot not found"));
    Complete(src);
}

// ---- wear-need and where-to-get popups ----

void TutorialAction::DressRoom_GuideToTouchRequiredWear(const TutorialCmplSrc& src,
                                                        const Params& param) {
    const int index = ParamInt(param, 0);
    UIPopupWearNeed& popup = Need(Popup<UIPopupWearNeed>(), "popup is not UIPopupWearNeed");
    UIReuseGrid& grid = Need(popup.reuseGrid.Get(), "wear grid not found");
    // The index is a place among the live cells, so the wanted wear has to be in view already;
    // this step doesn't scroll.
    auto& cell = LiveCell<UIReuseScrollViewCell>(grid, index, "first slot not found");
    engine::Ref<UIReuseScrollViewCell> weak(&cell);
    Point(src, WidgetOn(ChildPath(*cell.Owner(), {1, 0}, "wear cell")), [src, weak] {
        // The cell was accepted as a general scroll cell, so its class is checked only at the
        // touch. The cast also gives null for a destroyed cell, and both cases end the step with
        // an error, which is why the handler captures the step as well.
        auto* slot = dynamic_cast<CommonCompactWearSlot*>(weak.Get());
        if (slot == nullptr) {
            src->TrySetException("first slot not found");
            return;
        }
        slot->OnClickSlot();
    });
}

void TutorialAction::DressRoom_GuideToTouchGetRoute(const TutorialCmplSrc& src, const Params& param) {
    const int index = ParamInt(param, 0);
    // The where-to-get popup belongs to the lobby, above this floor: it is known by its id, its
    // grid by its class, and a route cell by the button it leads with.
    auto* popup = Popup<UIPopup>();
    // The cast to the common popup class succeeds for many popups, so the id is what makes sure
    // that the right one is open.
    if (popup == nullptr || popup->popupEnum() != eUIPopup::UIPopupGetPath) {
        throw std::runtime_error("popup is not UIPopupGetPath");
    }
    UIReuseGrid& grid = Need(popup->Owner()->GetComponentInChildren<UIReuseGrid>(), "route grid not found");
    auto& cell = LiveCell<UIReuseScrollViewCell>(grid, index, "first slot not found");
    engine::GameObject& route = ChildPath(*cell.Owner(), {0}, "route cell");
    // The pointer goes on the button's first child if there is one, otherwise on the button.
    // ChildPath has already fallen back to the cell itself if the cell has no children.
    engine::GameObject* label = ChildAt(&route, 0);
    // May be empty when the route object carries no button. That isn't tested here but at the
    // touch, which then ends the step with an error.
    engine::Ref<CustomButton> button(route.GetComponent<CustomButton>());
    Point(src, WidgetOn(label != nullptr ? *label : route), [src, button] {
        if (!button) {
            src->TrySetException("first slot not found");
            return;
        }
        button->OnClick();
    });
}

// ---- design hub and design craft popup ----

void TutorialAction::Design_GuideToTouchWearTab(const TutorialCmplSrc& src, const Params& param) {
    const int visible = ParamInt(param, 0);
    UIDesign& design = Need(Page<UIDesign>(), "page is not UIDesign");
    CategoryScrollView& view = Need(design.categoryView.Get(), "design tabs not found");
    const int index = VisibleTabIndex(view, visible);
    engine::GameObject& tab = TabObject(view, index);
    // One widget serves twice: its width gives the scroll distance, and it is the pointer's
    // target.
    engine::Widget& widget = WidgetOn(tab);
    engine::GameObject* strip = ChildAt(view.Owner(), 1);
    // Scrolling is optional. If the view's second child is missing or isn't a scroll view, the
    // pointer is placed without moving the strip.
    if (auto* scroll = strip != nullptr ? strip->GetComponent<engine::ScrollView>() : nullptr) {
        const float x = strip->GetTransform().localPosition.x;
        // Turns a wanted position into a relative move by taking off the present one. For tab 3
        // with a width of 120 the wanted x is -360; a strip now at -100 needs -360 + 100 = -260.
        // Every tab is taken to be as wide as this one.
        scroll->MoveRelative({-(static_cast<float>(index) * widget.Size().x) - x, 0.0f});
    }
    engine::Ref<CategoryScrollView> weak(&view);
    Point(src, widget, [weak, index] {
        if (weak) {
            weak->OnClickCategory(index);
        }
    });
}

void TutorialAction::Design_GuideToTouchWearSlot(const TutorialCmplSrc& src, const Params& param) {
    RunRoutine(CoDesignWearSlot(src, ParamInt(param, 0)));
}

void TutorialAction::DesignCraft_HighlightMaterialSlot(const TutorialCmplSrc& src,
                                                       const Params& param) {
    const int index = ParamInt(param, 0);
    // The popup is checked before the slot, so a wrong popup is reported as such and not as a
    // missing slot.
    UIDesignCraftPopupItem& slot = MaterialSlot(DesignCraft("popup is not UIPopupDesignCraft"), index);
    Highlight(WidgetOn(ChildPath(*slot.Owner(), {1}, "material slot")));
    Complete(src);
}

void TutorialAction::DesignCraft_GuideToTouchMaterialSlot(const TutorialCmplSrc& src,
                                                          const Params& param) {
    const int index = ParamInt(param, 0);
    UIDesignCraftPopupItem& slot = MaterialSlot(
        DesignCraft("popup is not UIPopupDesignCraft" + CallSite("DesignCraft_GuideToTouchMaterialSlot")),
        index);
    engine::Ref<UIDesignCraftPopupItem> weak(&slot);
    Point(src, WidgetOn(ChildPath(*slot.Owner(), {1}, "material slot")), [weak] {
        if (weak) {
            weak->OnClickPathInfo();
        }
    });
}

void TutorialAction::DesignCraft_GuideToTouchTargetWear(const TutorialCmplSrc& src, const Params&) {
    UIPopupDesignCraft& popup = DesignCraft("popup is not UIPopupDesignCraft");
    UIDesignCraftInfo& info = Need(popup.uiInfo.Get(), "craft info not found");
    engine::Ref<UIDesignCraftInfo> weak(&info);
    // The card's front is only the place to point at. The touch goes to the craft info that owns
    // it.
    Point(src, WidgetOn(Need(info.objFront.Get(), "craft card front not found")), [weak] {
        if (weak) {
            weak->OnClicked();
        }
    });
}

void TutorialAction::DesignCraft_GuideToTouchCraft(const TutorialCmplSrc& src, const Params&) {
    UIPopupDesignCraft& popup = DesignCraft("popup is not designCraftPopup");
    // The popup keeps the disabled look of the craft button, which sits below the button itself.
    // The button is therefore reached as its parent, whether or not the disabled look is shown.
    engine::GameObject* disabled = popup.objCraftBtnDisable.Get();
    engine::Ref<UIPopupDesignCraft> weak(&popup);
    Point(src, WidgetOn(Need(disabled != nullptr ? disabled->Parent() : nullptr, "craft button not found")),
          [weak] {
              if (weak) {
                  weak->OnClickedCraftitem();
              }
          });
}

void TutorialAction::DesignCraft_HighlightTargetWearTag(const TutorialCmplSrc& src, const Params&) {
    UIPopupDesignCraft& popup = DesignCraft("popup is not designCraftPopup");
    UIDesignCraftInfo& info = Need(popup.uiInfo.Get(), "craft info not found");
    // The cast to the base class makes Need return a plain widget, as Highlight takes it. A null
    // pointer stays null through the cast, so a missing tag line still throws.
    Highlight(Need(static_cast<engine::Widget*>(info.TaginfoTag_Back.Get()), "tag line not found"));
    Complete(src);
}

// ---- style arena ----

void TutorialAction::StyleArena_HighlightThemeText(const TutorialCmplSrc& src, const Params&) {
    Highlight(Need(static_cast<engine::Widget*>(Arena().themeTitleLabel.Get()), "theme label not found"));
    Complete(src);
}

void TutorialAction::StyleArena_HighlightDuration(const TutorialCmplSrc& src, const Params&) {
    Highlight(Need(static_cast<engine::Widget*>(Arena().themeDateLabel.Get()), "date label not found"));
    Complete(src);
}

void TutorialAction::StyleArena_HighlightTierIcon(const TutorialCmplSrc& src, const Params&) {
    Highlight(Need(static_cast<engine::Widget*>(Arena().myTierTexture.Get()), "tier icon not found"));
    Complete(src);
}

void TutorialAction::StyleArena_HighlightOppositePlayerSlots(const TutorialCmplSrc& src, const Params&) {
    // The arena is returned by reference, so the loop runs over the page's own slots and not over
    // a temporary. An empty slot throws after those before it have been marked.
    for (const auto& slot : Arena().opponentSlots) {
        Highlight(WidgetOn(slot.Get(), "opponent slot not found"));
    }
    Complete(src);
}

void TutorialAction::StyleArena_HighlightRewardIcon(const TutorialCmplSrc& src, const Params&) {
    UIFashionAcademyReady& arena = Arena();
    // The reward has one object for its active state and one for its inactive state, and the
    // visible one should get the mark. If the active object is missing or hidden, the inactive one
    // is used and must exist.
    const bool active = arena.rewardActiveObj && arena.rewardActiveObj->ActiveSelf();
    engine::GameObject& holder =
        Need(active ? arena.rewardActiveObj.Get() : arena.rewardInactiveObj.Get(), "reward icon not found");
    // The icon sits at a different place in each state: second child of the first child when
    // active, first child of the first child when inactive. If the path isn't there, the holder
    // itself is marked.
    Highlight(WidgetOn(active ? ChildPath(holder, {0, 1}, "reward icon")
                              : ChildPath(holder, {0, 0}, "reward icon")));
    Complete(src);
}

void TutorialAction::StyleArena_GuideToTouchShop(const TutorialCmplSrc& src, const Params&) {
    UIFashionAcademyReady& arena = Arena();
    // Only the label is known, so the button is its parent. The two messages tell a missing label
    // from a label without a parent.
    engine::GameObject& button = Need(OwnerOf(arena.shopLabel.Get(), "shop label not found").Parent(),
                                      "shop button not found");
    engine::Ref<UIFashionAcademyReady> weak(&arena);
    Point(src, *Marker(button), [weak] {
        if (weak) {
            weak->OnClickedShop();
        }
    });
}

// ---- profile popup ----

void TutorialAction::Profile_HighlightSettingBtn(const TutorialCmplSrc& src, const Params&) {
    UIPopupProfile& profile = Profile();
    // The button object must exist, but its first child need not: without one the mark goes on the
    // button itself. The edit and set button steps do the same.
    Highlight(WidgetOn(ChildPath(Need(profile.objSettingBtn.Get(), "setting button not found"), {0}, "setting button")));
    Complete(src);
}

void TutorialAction::Profile_HighlightEditBtn(const TutorialCmplSrc& src, const Params&) {
    UIPopupProfile& profile = Profile();
    Highlight(WidgetOn(ChildPath(Need(profile.objEditBtn.Get(), "edit button not found"), {0}, "edit button")));
    Complete(src);
}

void TutorialAction::Profile_HighlightSetBtn(const TutorialCmplSrc& src, const Params&) {
    UIPopupProfile& profile = Profile();
    // What the step calls the set button is the popup's dress room button object.
    Highlight(WidgetOn(ChildPath(Need(profile.objDressRoomBtn.Get(), "set button not found"), {0}, "set button")));
    Complete(src);
}

// ---- fashion week ----

void TutorialAction::FashoinWeek_HighlightThemeText(const TutorialCmplSrc& src, const Params&) {
    Highlight(Need(static_cast<engine::Widget*>(Week().themeText.Get()), "theme label not found"));
    Complete(src);
}

void TutorialAction::FashionWeek_HighlightDuration(const TutorialCmplSrc& src, const Params&) {
    Highlight(Need(static_cast<engine::Widget*>(Week().themeDate.Get()), "period label not found"));
    Complete(src);
}

void TutorialAction::FashionWeek_HighlightJoinBtn(const TutorialCmplSrc& src, const Params&) {
    Highlight(Need(static_cast<engine::Widget*>(Week().joinLbl.Get()), "join label not found"));
    Complete(src);
}

void TutorialAction::FashionWeek_HighlightVoteBtn(const TutorialCmplSrc& src, const Params&) {
    Highlight(Need(static_cast<engine::Widget*>(Week().voteLbl.Get()), "vote label not found"));
    Complete(src);
}

void TutorialAction::FashionWeek_GuideToTouchShop(const TutorialCmplSrc& src, const Params&) {
    UIFashionWeekReady& week = Week();
    // The shop button has no reference of its own and is found from the vote label: up to the vote
    // button, up again to the row, then down to the row's child 4. Changing the order of the
    // buttons in that row moves the pointer to another one.
    engine::GameObject* vote = OwnerOf(week.voteLbl.Get(), "vote label not found").Parent();
    engine::GameObject& button =
        ChildPath(Need(vote != nullptr ? vote->Parent() : nullptr, "vote button row not found"), {4}, "shop button");
    engine::Ref<UIFashionWeekReady> weak(&week);
    Point(src, *Marker(button), [weak] {
        if (weak) {
            weak->OnClickedShop();
        }
    });
}

std::string TutorialAction::CallSite(const char* action) {
    // For "DesignCraft_GuideToTouchCraft" the result is " ::
    // TutorialAction::DesignCraft_GuideToTouchCraft". The leading space lets it be added directly
    // to a message. The name must not be null, since it is appended as a C string.
    return std::string(" :: TutorialAction::") + action;
}
