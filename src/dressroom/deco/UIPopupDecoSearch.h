#pragma once
// The tag popup of a style page: at most two tags for the page being built
// (DataManager::currentDiaryPageDetailData's tag_1 and tag_2), each a brand id (up to 10000) or
// a magazine tag id (above 10000), picked from two tabs. Every tap writes the tags into the page
// record at once; closing without confirming keeps them. No parameters. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/IReuseCellData.h"
#include "engine/templates.h"
#include "engine/widgets/label.h"
#include "ui/BrandSearchCellData.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

// A magazine tag of the tag popup's second tab.
class DecoSearchIntroduceSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        int id = 0;
        std::string name;
        bool isSelect = false;
        std::function<void(int)> clickAction;
    };

    static constexpr const char* kTemplate = "UI/Components/DecoSearchIntroduceSlot";

    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::GameObject> selectedObj;
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClickSlot();
};

class UIPopupDecoSearch : public UIPopup {
public:
    static constexpr int kMagazineTagFloor = 10000;
    static constexpr int kHiddenBrand = 1001;
    // The brand cell drawn at the size of this popup's list.
    static constexpr const char* kBrandSlotTemplate = "UI/Components/DecoBrandSearchSlot";

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> brandLabel;
    engine::Ref<engine::Label> attrLabel;
    engine::Ref<engine::Label> tag1Label;
    engine::Ref<engine::Label> tag2Label;
    engine::Ref<engine::Label> confirmLabel;
    engine::Ref<engine::GameObject> brandInactiveObj;
    engine::Ref<engine::GameObject> attrInactiveObj;
    engine::Template brandSlotObj;
    engine::Template attrSlotObj;
    engine::Ref<UIReuseGrid> reuseGrid;
    int currTab = -1;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClickTab(int tab);
    void OnClickConfirm() override;
    void ClickBrandSlot(const std::shared_ptr<BrandSearchCellData>& data);
    void ClickAttrSlot(int idx);
    // The two tabs' buttons.
    void OnClickBrandTab() { OnClickTab(0); }
    void OnClickAttrTab() { OnClickTab(1); }

    // (tag_1, tag_2) after choosing `tag`: a chosen tag again drops it (the second moving up),
    // a free place takes it, and with both taken the oldest drops out.
    static std::pair<int, int> ChooseTag(int tag1, int tag2, int tag);
    // What a tag label shows: a magazine tag's text, else "brand_name_" and the value (0 too).
    static std::string TagText(int tag);

private:
    void SetBrandList();
    void SetAttrList();
    void Choose(int tag);
    void SetTagLabel();
};
