#pragma once
// The chapter map page: one chapter at a time, its country's map template on a scrolling panel
// with a spot per stage joined by line segments, the chapter's header and the buttons to the
// chapter list, the other difficulty, the labyrinth garden, the girl temple, dispatch, the guide
// missions and the event exchange shop. A tap on an open spot opens the stage's info popup.
//
// Parameters: [club flag (bool), chapter id (int)]. Changing chapter inside the page writes the
// new parameters into the page's stack entry, so the stage road comes back on the chapter last
// shown. The spots and the map instance are rebuilt on every chapter change.

#include <optional>
#include <vector>

#include "engine/templates.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "player/ServerJourneyData.h"
#include "story/StoryMapWidgets.h"
#include "story/StoryTypes.h"
#include "tables/StoryTables.h"
#include "ui/IChapterPage.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"

class UIChapter : public UIPage, public IChapterPage {
public:
    using eChapterState = ::eChapterState;

    // ---- widgets ----
    engine::Ref<engine::Label> TitleLabel, eventRemainTextLabel, eventExchangeTextLabel,
        brandNameLabel, chapterInfoLabel, difficultyInfoLabel, labyrinthGardenBtnLabel,
        difficultyBtnLabel, chapterListBtnLabel, girlTempleBtnLabel, moveJourneyLabel,
        guideMissionLabel;
    engine::Ref<engine::Sprite> brandLogoSprite, difficultyInfoSprite;
    engine::Ref<engine::Texture> eventExchangeItemTexture;
    engine::Ref<engine::Grid> chapterInfoGrid;
    engine::Ref<engine::GameObject> eventRemainObject, eventExchangeObject, brandInfoObj,
        chapterInfoObj, difficultyBtnObj, girlBtnObj, goddessBtnObj, girlTempleBtnObj,
        labyrinthGardenBtnObj, chapterListBtnObj, moveExchangeShopButton, moveJourneyButton,
        guidemissionBtnObj, labyrinthGardenNewMarkObj, chapterListNewMarkObj,
        girlTempleNewMarkObj, guidemissionNewMarkObj, journeyObj;
    // The stage spot template a copy of which stands on each anchor.
    engine::Template stageSpotObject;
    engine::Ref<engine::GameObject> ScrollPanel;

    // ---- state ----
    eChapterState chapterState = eChapterState::Journey;
    eChapterState ChapterState() const override { return chapterState; }
    ServerUserChapterData serverUserChapterData;
    StoryTables::ChapterData chapterData;
    std::vector<StoryTables::StageData> normalStageDataList;
    std::vector<StoryTables::StageData> subStageDataList;
    std::vector<engine::Ref<UIStageSpot>> normalStageSpotList;
    std::vector<engine::Ref<UIStageSpot>> subStageSpotList;
    engine::Ref<UICountryBGs> CountryBg;
    engine::Ref<engine::GameObject> objDispatchBtn;
    engine::Ref<engine::Label> lbDispatch;
    engine::Ref<engine::GameObject> newNoticeDispatch;
    engine::Ref<engine::Label> clubTitleLabel, clubPlayCntLabel, clubPlayCntDescLabel,
        clubExchangeShopLabel, clubChapterSelectLabel;
    engine::Ref<engine::GameObject> clubObj;
    // The club chapter's stages, one cell each in table order.
    engine::Ref<UIReuseGrid> clubStageReuseGrid;
    bool isEventStage = false;
    int selectStageID = 0;
    int currStageBrandID = 0;
    int tempChapterID = 0;
    int needWearId = 0;
    int needWearCnt = 0;
    int currentChapterId = 0;

    // ---- page ----
    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void Refresh() override;

    // ---- called by other parts ----
    void ShowInfoPopup(int stageId) override;
    void ChapterChange(int chapterId);
    void SetStageFoucsByStageId(int spotStageId);
    void SetGuideMission() override;
    void EventExchangeItemRefresh();
    void SetNeedWearData(int wearId, int needCount);
    void NeedWearGet(int wearId, int cnt);
    void ClubChapterMove(int chapterId) override;
    void RefreshDispatchMark() override;

    // ---- static queries ----
    static std::optional<StoryTables::EventJourneyData> GetCurrChapterEvent(int eventType);
    // The player's record of the chapter holds as many main stages as its current stage number,
    // so the map can be drawn from the cache.
    static bool HasChapterData(int chapterId);
    static bool HasNextChapter(int chapterId);
    static bool CheckChapterAllClear(int chapterId);
    static bool CheckGirlChapterStageClear(int chapterNum);
    static bool CheckBeforeStageClear(int stageId);
    bool CheckNormalStageAllClear() const;

    // ---- controls ----
    void OnClickNextChapter();
    void OnClickPrevChapter();
    void OnClickDifficulty();
    void OnClickChapterList();
    void OnClickGirlTemple();
    void OnClickLabyrinthGarden();
    void OnClickBrandInfo();
    void OnClickMoveJourney();
    void OnClickGuideMission();
    void OnClickExchangeShop();
    void OnClickedDispatch();
    void OnClickClubChapterList();
    void OnClickClubExchangeShop();
    void OnClickRechargeClubPlayCount();

    // The clip rectangle of the view for a screen of w × h pixels against 720 × 1280.
    static engine::Vec2 ViewSize(float screenWidth, float screenHeight);

private:
    void SetJourney(int chapterId);
    void SetChapter(int chapterId);
    void SetChapterObject();
    void SetDifficultyObject();
    void SetCounrtyMapObject();
    void SetBgm();
    void SetNormalStageSpot();
    void SetNormalStageLine();
    void SetSubStageSpot();
    void SetSubStageLine();
    void SetStageFocus();
    void SetStageSelect(int stageId);
    void SetStageBrand();
    void SetNewMark();
    void SetClubJourney(int chapterId);
    void SetClubPlayCountLabel();
    UIChapterBG* MapBackground() const;
    engine::Ref<engine::GameObject> mapInstance_;
};
