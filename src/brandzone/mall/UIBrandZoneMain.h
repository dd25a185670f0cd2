#pragma once
// The brand mall's entrance (page 71): a banner of the featured brands and a grid of every brand
// with a brand home, bookmarks first in the order they were made, the rest in the dropdown's sort
// (alphabet, country, wear count, most recent), which the device remembers. A logo or a banner
// opens that brand's home. Reads only tables and device settings. Parameters: none read.
//
// Also here: the brand picker popup (187) with its cells, and the favourite-brand cell.

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/AutoSlideBanner.h"
#include "ui/CommonDropdown.h"
#include "ui/UICommonDragView.h"
#include "ui/UICommonGrid2.h"
#include "ui/UICommonGridCell2.h"
#include "ui/UICommonScrollView.h"
#include "ui/UIPage.h"
#include "ui/UIPopup.h"

class UIBrandZoneMain : public UIPage {
public:
    static constexpr const char* kSortKey = "BZHOME_DEFAULT_SORT_IDX";
    static constexpr int kDefaultSort = 3;

    engine::Ref<AutoSlideBanner> banner;
    engine::Ref<CommonDropdown> sortDropdown;
    int curSortIdx = kDefaultSort;
    engine::Ref<engine::Label> lbAllBrand;
    engine::Ref<UICommonGrid2> allBrandGrid;
    engine::Ref<UICommonScrollView> allBrandScrollView;
    std::unordered_map<int, int> brandWearCntCacheDic;

    void SetData(const ParameterArray& param) override;
    void InitBanner();
    void InitAllBrandList();
    void InitSortDropdown();
    static bool IsCorvenaBrand(int brandId);
    void UpdateAllBrandListBySort(bool resetPosition);
    void MoveToBrandPage(int brandId);
    void BookmarkBrand(int brandId);
    void OnClickDropdown(int index);
    // The brand ids in the grid's order.
    std::vector<int> ListedBrands() const;
};

class UIBrandZoneBookmarkCell : public UICommonGridCell2 {
public:
    class Data : public UICommonGridCell2::Data {
    public:
        int brandId = 0;
        std::function<void(int)> onClickAction;
        std::function<void(int)> onClickBookmarkIconAction;
        bool bookmarked = false;
        engine::Ref<UICommonScrollView> scrollView;
        std::string spriteName;
        bool initialized = false;
    };

    engine::Ref<engine::Sprite> logo;
    engine::Ref<engine::GameObject> objSelected;
    std::vector<engine::Ref<UICommonDragView>> dragViewArr;

    void UpdateCell(const UICommonGridCell2::Data& record) override;
    void OnClick();
    void OnClickBookmark();

private:
    std::shared_ptr<Data> Bound() const { return std::dynamic_pointer_cast<Data>(_data); }
};

class UIPopupSelectBrand : public UIPopup {
public:
    using Callback = std::function<void(const std::set<int>&)>;
    static constexpr size_t kMaxSelected = 3;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<UICommonGrid2> grid;
    engine::Ref<UICommonScrollView> scrollView;
    Callback _callback;
    std::set<int> selectedBrandIdSet;
    engine::Ref<engine::Label> lbDone;

    // [callback or none, title text, initial set or none]
    void SetData(const ParameterArray& param) override;
    void InitGrid();
    void ClickBrandCellCallback(int brandId);
    void OnClickDone();
    void OnClickReset();
};

class UISelectableBrandCell : public UICommonGridCell2 {
public:
    class Data : public UICommonGridCell2::Data {
    public:
        int brandId = 0;
        std::function<void(int)> onClickAction;
        bool selected = false;
        engine::Ref<UICommonScrollView> scrollView;
        std::string spriteName;
        bool initialized = false;
    };

    engine::Ref<engine::Sprite> logo;
    engine::Ref<engine::GameObject> objSelected;
    engine::Ref<UICommonDragView> dragView;

    void UpdateCell(const UICommonGridCell2::Data& record) override;
    void OnClick();
};

// A favourite-brand place: empty, or a brand's logo.
class UIFavoriteBrandCell : public engine::Component {
public:
    engine::Ref<engine::GameObject> objEmpty;
    engine::Ref<engine::GameObject> objSet;
    engine::Ref<engine::Sprite> brandIcon;
    int _brandId = -1;
    int _cellIdx = 0;
    std::function<void()> _onClickEmptyCellAction;
    std::function<void(int)> _onClickBrandCellAction;

    void Init(int cellIdx, std::function<void()> onClickEmpty, std::function<void(int)> onClickBrand);
    void SetBrand(int brandId);
    void UnsetBrand();
    void OnClickCell();
};
