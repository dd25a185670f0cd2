#pragma once
// The wear search popup (popup 9), opened by the closet, the dress room, the shop and the design
// page. Three tabs: common (up to two style attributes and four tags), brand (one brand, its wears
// or its sets) and name (a keyword over wear or set names, the last five kept). The result goes
// back to the page that is current when the search runs, and the popup closes; nothing found, and
// the popup stays with its choices and a toast.
// Parameters: [0] stage id whose attributes and tags the dress room recommends (int, 0 = none),
// [1] the opener's brand (int, 0 = none), which also lets unowned wears of that brand be found.

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "closet/WearSearchRules.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "player/OwnedWearFilters.h"
#include "ui/TabButtonCmp.h"
#include "ui/TextInputController.h"
#include "ui/UIBase.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"

class BrandSearchCellData;

// One attribute button of the common tab, tinted with the attribute's colour.
class SearchRecommendButton : public UIBase {
public:
    engine::Ref<engine::Sprite> image;
    engine::Ref<engine::GameObject> select;  // the recommendation mark
    engine::Ref<engine::Label> nameLabel;
    int id = 0;
    int buttonState = 0;

    void SetAttribute(int attributeID, bool isRecommend);
    void SetId(int _id) { id = _id; }
    void SetButtonState(int state) { buttonState = state; }
    void SetName(const std::string& text);
    void SetTagColor(int tagTypeDataId);
    void ActiveSelect(bool isActive);
};

// One kept keyword; hidden while empty.
class WearSearchSavedNameSlot : public engine::Component {
public:
    engine::Ref<engine::Label> lbText;

    void Set(const std::string& value);
    void OnClickedSlot();
    void OnClickedClose();
};

class UIPopupWearSearch : public UIPopup, public OwnedWearFilters {
public:
    // The kept keywords, oldest first.
    struct SavedNames {
        std::vector<std::string> names;
    };

    static constexpr int SAVED_NAME_MAX = 5;
    static constexpr const char* SAVED_NAME_KEY = "saved_search_name_key";
    static constexpr int kAttributeMax = 2;
    static constexpr int kTagMax = 4;
    static constexpr int kHiddenBrand = 1001;

    // ---- widgets ----
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> searchBtnLabel;
    engine::Ref<engine::Label> searchBtnWear;
    engine::Ref<engine::Label> searchBtnSet;
    engine::Ref<engine::Label> lbAttributeTitle;
    engine::Ref<engine::Label> lbTagTitle;
    engine::Ref<TabButtonCmp> tabCommon;
    engine::Ref<TabButtonCmp> tabBrand;
    engine::Ref<TabButtonCmp> tabName;
    std::vector<engine::Ref<engine::GameObject>> tabInfoList;  // attributes, tags, brands, name
    engine::Ref<engine::InputField> m_Input;
    std::vector<engine::Ref<engine::GameObject>> attributeBtnList;
    engine::Ref<UIReuseGrid> tagReuseGrid;
    engine::Ref<UIReuseGrid> brandReuseGrid;
    engine::Ref<engine::GameObject> objBottomBtn1;
    engine::Ref<engine::GameObject> objBottomBtn2;
    engine::Ref<engine::Grid> gridSavedName;
    std::vector<engine::Ref<WearSearchSavedNameSlot>> savedNameSlots;

    // ---- state ----
    int selectBrandId = 0;
    std::vector<int> searchAttributes;  // eWearAttribute values, in selection order
    std::vector<int> searchTags;        // tag type ids, in selection order
    SavedNames _savedNames;
    int stageID = 0;
    int brandId = 0;
    TextInputController textInputController;
    std::string beforeStr;
    bool isSetNameSearch = false;
    int _type = 0;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClose() override;

    // ---- handlers ----
    void OnClickSearchTopBtn(int nSearchType);
    void SetSelectAttributeId(int attributeId);
    void OnClickedTagSlot(int tagTypeId);
    void SetSelectBrandId(const std::shared_ptr<BrandSearchCellData>& cell);
    void OnClickOkSearchBtn();
    void OnClickedSearchWear();
    void OnClickedSearchSet();
    void OnTypingText();
    void OnClickedSavedNameSlot(const std::string& value);
    void OnClickedSavedNameSlotDelete(const std::string& value);

    // ---- the kept keywords, as stored ----
    // Empty for a missing, empty or unreadable entry.
    static SavedNames LoadSavedNames();
    static void StoreSavedNames(const SavedNames& saved);

    // The search's rules, with the opener's brand.
    const WearSearchRules& Rules() const { return rules_; }

private:
    void SetSearchTopState(int n);
    void RebuildAttributeButtons();
    void RedrawAttributeMarks();
    void RebuildTagList();
    void RebuildBrandList();
    void RedrawSavedNames();
    void SaveKeyword(const std::string& keyword);
    void SetSearchItem();
    void SearchWearNotFound(const std::string& keyword);
    // The dress room's recommended attribute pair and tag ids (none outside the dress room).
    std::vector<int> RecommendedAttributes() const;
    std::vector<int> RecommendedTags() const;
    void SetInputText(const std::string& text);

    WearSearchRules rules_;
    bool restoring_ = false;
};

BOOST_DESCRIBE_STRUCT(UIPopupWearSearch::SavedNames, (), (names))
