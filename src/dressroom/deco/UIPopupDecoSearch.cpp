/*
 * Offers brands and magazine tags in one shared grid and keeps the page's two tag places up to
 * date. OnClickTab has the grid filled by SetBrandList or SetAttrList, whose cells carry callbacks
 * into the popup. Both kinds of tap end in Choose, which works out the new pair with ChooseTag,
 * writes it to the page record, marks the cells again and redraws the two labels.
 */
#include "dressroom/deco/UIPopupDecoSearch.h"

#include <tuple>

#include "dressroom/deco/DecoUi.h"
#include "player/DataManager.h"
#include "player/state/social/DiaryPageDetailData.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"

namespace {

using DecoUi::Say;
using DecoUi::Show;

// Returns a reference, so what Choose assigns lands in the shared page record itself.
DiaryPageDetailData& PageBuilt() { return DataManager::Instance().currentDiaryPageDetailData; }

}  // namespace

void DecoSearchIntroduceSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto bound = std::dynamic_pointer_cast<Cell>(cellData);
    if (!bound) {
        return;
    }
    cell = std::move(bound);
    Say(nameLabel, cell->name);
    Show(selectedObj, cell->isSelect);
}

void DecoSearchIntroduceSlot::OnClickSlot() {
    // Passes the index, not the cell; ClickAttrSlot looks the cell up in the grid again.
    if (cell && cell->clickAction) {
        cell->clickAction(cell->m_Index);
    }
}

void UIPopupDecoSearch::OnAwake() {
    UIPopup::OnAwake();
    Say(confirmLabel, Text("common_confirm"));
    Say(titleLabel, Text("magazine_attribute"));
    Say(brandLabel, Text("common_brand"));
    Say(attrLabel, Text("txt_status"));
}

void UIPopupDecoSearch::SetData(const ParameterArray& /*param*/) {
    // No tab has the number -1, so the call below always fills the list. If currTab were still 0
    // from an earlier use, OnClickTab(0) would return at once.
    currTab = -1;
    OnClickTab(0);
    SetTagLabel();
}

void UIPopupDecoSearch::OnClickTab(int tab) {
    if (tab == currTab) {
        return;
    }
    currTab = tab;
    Show(brandInactiveObj, tab != 0);
    Show(attrInactiveObj, tab != 1);
    if (tab == 0) {
        SetBrandList();
    } else {
        SetAttrList();
    }
}

void UIPopupDecoSearch::SetBrandList() {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // Both tabs share this grid, so the slot template is changed before cells of the other type
    // are added.
    grid->GridPrefabChange(brandSlotObj, 132, 144, 5);
    const DiaryPageDetailData& page = PageBuilt();
    // The cells' callbacks hold this reference and check it at each tap, rather than keeping a
    // bare this that might outlive the popup.
    engine::Ref<UIPopupDecoSearch> self(this);
    for (const auto& [id, brand] : TableManager::Instance().clientBrandDataDic) {
        if (id == kHiddenBrand) {
            continue;
        }
        auto data = std::make_shared<BrandSearchCellData>();
        data->brand_id = id;
        // Tags already on the page show as chosen when the tab opens; SetAttrList does the same.
        data->isSelected = id == page.tag_1 || id == page.tag_2;
        data->OnClicked = [self](const std::shared_ptr<BrandSearchCellData>& tapped) {
            if (UIPopupDecoSearch* live = self.Get()) {
                live->ClickBrandSlot(tapped);
            }
        };
        grid->AddItem(std::move(data), false);
    }
    grid->UpdateAllCellData(true);
}

void UIPopupDecoSearch::SetAttrList() {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->GridPrefabChange(attrSlotObj, 132, 54, 5);
    const DiaryPageDetailData& page = PageBuilt();
    engine::Ref<UIPopupDecoSearch> self(this);
    for (const auto& [id, tag] : TableManager::Instance().magazineTagDataDic) {
        auto data = std::make_shared<DecoSearchIntroduceSlot::Cell>();
        data->id = id;
        data->name = Text(tag.key);
        data->isSelect = id == page.tag_1 || id == page.tag_2;
        data->clickAction = [self](int idx) {
            if (UIPopupDecoSearch* live = self.Get()) {
                live->ClickAttrSlot(idx);
            }
        };
        grid->AddItem(std::move(data), false);
    }
    grid->UpdateAllCellData(false);
}

void UIPopupDecoSearch::ClickBrandSlot(const std::shared_ptr<BrandSearchCellData>& data) {
    if (data) {
        Choose(data->brand_id);
    }
}

void UIPopupDecoSearch::ClickAttrSlot(int idx) {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // An index that yields no magazine tag cell is ignored.
    if (const auto data = grid->GetCellData<DecoSearchIntroduceSlot::Cell>(idx)) {
        Choose(data->id);
    }
}

// From (5, 7), choosing 5 gives (7, 0), choosing 7 gives (5, 0) and choosing 9 gives (7, 9). From
// (0, 7), choosing 3 gives (3, 7).
std::pair<int, int> UIPopupDecoSearch::ChooseTag(int tag1, int tag2, int tag) {
    // Both matches are tested before the free places: otherwise choosing 5 again from (5, 0) would
    // give (5, 5) instead of dropping it.
    if (tag == tag1) {
        return {tag2, 0};
    }
    if (tag == tag2) {
        return {tag1, 0};
    }
    if (tag1 == 0) {
        return {tag, tag2};
    }
    if (tag2 == 0) {
        return {tag1, tag};
    }
    return {tag2, tag};
}

void UIPopupDecoSearch::Choose(int tag) {
    DiaryPageDetailData& page = PageBuilt();
    // ChooseTag takes the old pair by value and returns a new one, so writing tag_1 cannot disturb
    // the working out of tag_2.
    std::tie(page.tag_1, page.tag_2) = ChooseTag(page.tag_1, page.tag_2, tag);
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        // One tap can mark one cell and unmark another, so every flag is worked out again from the
        // page. The cell's type tells which tab's list the grid holds.
        for (int i = 0; i < grid->MaxCellData(); ++i) {
            if (const auto brand = grid->GetCellData<BrandSearchCellData>(i)) {
                brand->isSelected = brand->brand_id == page.tag_1 || brand->brand_id == page.tag_2;
            } else if (const auto attr = grid->GetCellData<DecoSearchIntroduceSlot::Cell>(i)) {
                attr->isSelect = attr->id == page.tag_1 || attr->id == page.tag_2;
            }
        }
        grid->UpdateAllCellData(false);
    }
    SetTagLabel();
}

std::string UIPopupDecoSearch::TagText(int tag) {
    // The floor itself falls on the brand side: 10000 reads "brand_name_10000", while 10001 is
    // looked up in the magazine tag table. An id missing there passes an empty key to Text.
    if (tag > kMagazineTagFloor) {
        const auto& tags = TableManager::Instance().magazineTagDataDic;
        const auto row = tags.find(tag);
        return Text(row != tags.end() ? row->second.key : std::string());
    }
    return Text("brand_name_" + std::to_string(tag));
}

void UIPopupDecoSearch::SetTagLabel() {
    const DiaryPageDetailData& page = PageBuilt();
    Say(tag1Label, TagText(page.tag_1));
    Say(tag2Label, TagText(page.tag_2));
}

void UIPopupDecoSearch::OnClickConfirm() {
    // The tags are already in the page record, so confirming only has the current page refresh
    // itself before the popup closes.
    UIManager::Instance().CurrentPageInstanceRefresh();
    OnClose();
}
