#pragma once
// The exchange shop page (eUIPage 23): tokens and materials that other contents hand out,
// traded for wears and other rewards. One page serves three modes, fixed by the first parameter,
// the page the player came from:
//   UIClubMain (40)                 [40, club chapter id]: the chapter's club stage exchange, one
//                                   category per wear set, one or two exchange items per row;
//   UICreationTheaterMessenger (63) [63, TheatreChapter row]: the chapter designer's sewing rows,
//                                   two materials each plus owning the row's activation wear;
//   any other page                  [page, the event-journey exchange rows on sale now]: the rows
//                                   of one exchange group, one exchange category at a time.
// A tap on an offer opens the exchange purchase popup (UIPopupExchangeShopPurchase), which does
// the trade; a press held half a second opens the item detail instead. The character wears the
// goods on show without touching the player's own outfit.
//
// Template: "UI/Page/UIExchangeShop" (ExchangeTemplates).

#include <array>
#include <optional>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/GetRouteTargets.h"
#include "ui/UIPage.h"

class Collider2D;
class CommonWearCellData;
class UIMultiRoleCharacter;
class UIReuseGrid;

// One owned-count counter of the currencies at the top of the page.
class ExchangeItemCnt : public engine::Component {
public:
    engine::Ref<engine::Label> itemCntLabel;
    engine::Ref<engine::Texture> itemTexture;
    int itemId = 0;

    void SetItem(int itemId);
    void RefreshCnt();
};

class UIExchangeShop : public UIPage, public IGetRouteExchangeShopTarget {
public:
    static constexpr int kCounterCount = 5;
    static constexpr const char* kTimerKey = "EventJourneyTimer";
    // Seconds a press lasts before it opens the item detail (times the engine's time scale).
    static constexpr float kPressSeconds = 0.5f;

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> remainTimeLabel;
    engine::Ref<engine::GameObject> arrowObj;
    engine::Ref<engine::GameObject> arrowLeft;
    engine::Ref<engine::GameObject> arrowRight;
    engine::Ref<UIMultiRoleCharacter> character;
    // The box collider the character is tapped through (off while the list slides).
    engine::Ref<Collider2D> characterCollider;
    engine::Ref<engine::GameObject> wearList;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<engine::Label> wearListSetNameLabel;
    engine::Ref<engine::Label> setNameLabel;
    engine::Ref<engine::GameObject> moveEventJourneyButton;
    engine::Ref<engine::GameObject> clubTitleObj;
    engine::Ref<engine::GameObject> clubExchangeObj;
    engine::Ref<engine::Texture> bgTexture;
    std::array<engine::Ref<ExchangeItemCnt>, kCounterCount> itemCntArr;
    engine::Ref<engine::Grid> exchangeItemGorupGrid;

    int currentCategory = 0;
    int minCategory = 0;
    int maxCategory = 0;
    int exchangeGroup = 0;
    std::vector<TableManager::EventJourneyExchangeData> eventExchangeDataList;
    bool isOpenWearList = false;
    int previewPage = 0;
    std::vector<TableManager::EventJourneyExchangeData> exchangedData;
    std::optional<TableManager::EventJourneyData> eventJourneyData;
    int clubChapterId = 0;
    std::vector<int> clubSetList;
    TableManager::TheatreChapter _theatreChapterData;
    std::vector<TableManager::TheatreSewing> _theatreSewingData;
    int selectDataIndex = 0;
    float fAccumTimer = 0.0f;
    bool stop = false;

    void OnAwake() override;
    void OnDestroying() override;
    void SetData(const ParameterArray& param) override;
    void Refresh() override;

    // A non-zero direction steps to the next category, 0 to the previous one; never wraps.
    void OnClickArrow(int direction);
    // Slides the list panel open or closed.
    void OnClickCharacter() override;
    void OnClickMoveEventJourney();
    // Cell taps, given the list index.
    void OpenPurchasePopup(int index);
    void OpenClubExchangePopup(int index);
    void OpenTheatreSewingPopup(int index);
    // The router's form: only the exchange row id is used.
    void OpenPurchasePopup(int exchangeId, int itemId, int rewardType, int count) override;
    // Builds the event-mode view of currentCategory.
    void SetInitUI() override;
    void SetCurrentCategory(int category) override { currentCategory = category; }

    void OnPressSlot(int index);
    void OnReleaseSlot(int index);

private:
    bool IsClub() const;
    bool IsTheatre() const;
    void SetModeLayout();
    void SetClubExchange();
    void SetClubExchangeData();
    void SetTheatreSewing();
    void EventExchangeSet();
    void UpdateArrows();
    void RefreshCounters();
    void RelayoutCells(bool reposition);
    void ShowSetName(const std::string& text);
    void SetRemainTime();
    std::shared_ptr<CommonWearCellData> Cell(int index) const;
    std::shared_ptr<CommonWearCellData> NewCell(int slotState);
    void FillTheatreCell(CommonWearCellData& cell, const TableManager::TheatreSewing& row) const;
    std::string ClubLockText(const TableManager::ClubStageExchange& row) const;
    engine::Routine TimerLoop();
    void MoveToChapter(int chapterId);

    engine::RoutineHandle timerLoop_;
};
