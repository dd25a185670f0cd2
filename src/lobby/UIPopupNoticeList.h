#pragma once
// The event page (eUIPopup 29): three tabs of current notices (special, recommended, always),
// a paged strip of big banners on the recommended tab and a recycling list of small banners on
// the other two, red dots on the tabs and on banners whose destination has something new. A
// touch on a banner follows a shortcut notice at once and opens any other in the notice popup.
// The tab shown is kept as the popup's parameters in the page's popup history.
//
// Strip paging: page k covers the clip offsets 520k - 260 <= x < 520k + 260, and its spring
// target is x = -520k.
//
// Template: "UI/Popup/UIPopupNoticeList", its strip cell "UI/Components/UIPopupNoticeListSlot"
// (LobbyTemplates).

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/IReuseCellData.h"
#include "engine/assets.h"
#include "engine/object.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/TabButtonCmp.h"
#include "ui/UICommonScrollView.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class NoticeSlotCellData : public ItemCellData {
public:
    TableManager::NoticeData noticeData;
    std::shared_ptr<const engine::TextureAsset> bannerImage;
    bool hasNewMark = false;
    bool isSmall = false;
};

class UIPopupNoticeListSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Texture> smallBannerTextrue;
    engine::Ref<engine::Texture> bigBannerTextrue;
    engine::Ref<engine::GameObject> smallSizeObj;
    engine::Ref<engine::GameObject> bigSizeObj;
    engine::Ref<engine::GameObject> smallNewNoticeObj;
    engine::Ref<engine::GameObject> bigNewNoticeObj;
    std::shared_ptr<NoticeSlotCellData> noticeSlotCell;

    int Index() const override { return noticeSlotCell ? noticeSlotCell->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void Init();
    void OnClickSlot();
};

class UIPopupNoticeList : public UIPopup {
public:
    using NoticeData = TableManager::NoticeData;

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<TabButtonCmp> tabSpecial;
    engine::Ref<TabButtonCmp> tabRecommend;
    engine::Ref<TabButtonCmp> tabAlways;
    std::vector<engine::Ref<engine::GameObject>> tabNewMarkObjList;
    engine::Ref<engine::GameObject> arrowObj;
    engine::Ref<engine::GameObject> verticalScrollViewObj;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<engine::GameObject> horizontalScrollViewObj;
    engine::Ref<engine::Panel> horiScrollPanel;
    engine::Ref<engine::Grid> horizontalGrid;
    engine::Ref<UICommonScrollView> springPanel;
    std::string cellPrefab = "UI/Components/UIPopupNoticeListSlot";
    int horiCnt = 0;
    int horiIndex = 0;
    // Where the last arrow press sent the strip, as a clip offset.
    float springTargetX = 0.0f;
    std::unordered_map<std::string, std::shared_ptr<const engine::TextureAsset>> textureDic;

    static constexpr float kPageWidth = 520.0f;

    // No parameters, or [the tab index 0-2].
    void SetData(const ParameterArray& param) override;
    void SetButtonState(int tab);
    void SetBanner(int tab);
    void SetTabNewMark();
    void SetHorizontalBanner(int tab);
    void SetVerticalBanner(int tab);
    static bool CheckTouchRouteNewMark(NoticeData::eTouchRoute route);
    static bool CheckShowWelcomeMission();
    std::shared_ptr<const engine::TextureAsset> LoadBanerImage(const std::string& path);
    void OnClickTab(int tab);
    // 1 pages right, anything else left.
    void OnClickArrow(int direction);
    void OnClose() override;

private:
    std::vector<std::shared_ptr<NoticeSlotCellData>> Banners(int tab, bool vertical);
    void SpringTo(int page);
};
