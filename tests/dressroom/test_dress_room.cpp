// The dress room page driven through the page stack and taps where its controls are drawn: the
// lobby mode's starting look, the wear menu, putting wears on and taking them off with the
// one-piece rule, undo and redo, the callers' modes and the page rebuilt from its saved
// parameters on return.

#include <algorithm>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "dressroom_fixture.h"
#include "engine/assets.h"
#include "story/UIPopupHint.h"
#include "ui/INewMarks.h"
#include "ui/UIPopupCommonItemDetail.h"
#include "ui/UITagListSlot.h"
#include "ui/UITemplateKit.h"

namespace dressroomtest {
namespace {

using ::testing::ElementsAre;

TEST_F(DressRoomTest, TheLobbyModeStartsFromACopyOfTheProfileLookOnTheHairTab) {
    Own({kHairId, kTopId, kBottomId, kOnePieceId});
    WearsByType profile;
    profile[eWearType::hair] = kHairId;
    profile[eWearType::top] = kTopId;
    profile[eWearType::skin] = 3;
    ServerUserSetData saved("Mine", profile);
    saved.pos = 1;
    DataManager::Instance().userSetDataList[0] = saved;

    UIDressRoom* room = Open(Utils::ToParameter(eUIPage::UIMainLobby));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->previewPage, eUIPage::UIMainLobby);
    EXPECT_TRUE(room->saveBtnObj->ActiveSelf());
    EXPECT_FALSE(room->journeyBtnObj->ActiveSelf());
    EXPECT_EQ(Worn(eWearType::top), kTopId);
    EXPECT_EQ(room->Character()->WornId(eWearType::hair), kHairId);
    EXPECT_THAT(Listed(), ElementsAre(kHairId)) << "the hair tab opens first";
    EXPECT_EQ(room->_undoType, -1);

    // The working look is a copy: changing it leaves the saved look alone.
    ASSERT_TRUE(TapCellOf(kHairId));
    EXPECT_EQ(Worn(eWearType::hair), 0);
    EXPECT_EQ(DataManager::Instance().userSetDataList[0]->userSetDic.at(eWearType::hair), kHairId);
}

TEST_F(DressRoomTest, TapsPutWearsOnAndTakeThemOffWithTheOnePieceRuleAndUndo) {
    Own({kHairId, kTopId, kBottomId, kOnePieceId});
    UIDressRoom* room = Open(Utils::ToParameter(eUIPage::UIMainLobby));
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(TapPage("topUI/typeTabs/typeTab2"));
    EXPECT_EQ(engine::Input::LastTouchedName(), "typeTab2");
    EXPECT_THAT(Listed(), ElementsAre(21, 22, 23)) << "clothes list their categories";
    ASSERT_TRUE(TapCellOf(21));
    EXPECT_THAT(Listed(), ElementsAre(211)) << "tops list their sub-categories";
    ASSERT_TRUE(TapCellOf(211));
    EXPECT_THAT(Listed(), ElementsAre(kTopId));

    ASSERT_TRUE(TapCellOf(kTopId));
    EXPECT_EQ(Worn(eWearType::top), kTopId);
    EXPECT_TRUE(room->objEquipedWear->ActiveSelf());
    EXPECT_EQ(room->slotEquipedWear->Data()->id, kTopId);
    EXPECT_EQ(room->_undoType, 1);

    // The background steps back up: blouses to tops to clothes; then the one-pieces.
    ASSERT_TRUE(TapPage("bgTexture"));
    ASSERT_TRUE(TapPage("bgTexture"));
    EXPECT_THAT(Listed(), ElementsAre(21, 22, 23));
    ASSERT_TRUE(TapCellOf(23));
    ASSERT_TRUE(TapCellOf(kOnePieceId));
    EXPECT_EQ(Worn(eWearType::one_piece), kOnePieceId);
    EXPECT_EQ(Worn(eWearType::top), 0) << "the one-piece takes the top off";
    EXPECT_EQ(room->Character()->WornObject(eWearType::top), nullptr);

    // Undo brings the top back and takes the one-piece off; redo the reverse.
    ASSERT_TRUE(TapPage("topUI/subButtonBar/subButton7"));
    EXPECT_EQ(Worn(eWearType::top), kTopId);
    EXPECT_EQ(Worn(eWearType::one_piece), 0);
    EXPECT_EQ(room->_undoType, 0);
    EXPECT_TRUE(room->objUndoRedo->ActiveSelf());
    // The one-pieces' grid shows what is worn now: the gown neither marked nor equipped.
    engine.RunFrames(1);
    EXPECT_FALSE(room->objEquipedWear->ActiveSelf()) << "the equipped slot still names the gown";
    for (const auto& cell : room->reuseGrid->CellListData()) {
        if (auto* wear = dynamic_cast<CommonCompactWearSlot*>(cell.Get()); wear != nullptr &&
            cell->Owner()->ActiveSelf() && wear->Data() && wear->Data()->id == kOnePieceId) {
            EXPECT_FALSE(wear->objPutOn->ActiveSelf()) << "the gown's cell is still marked worn";
        }
    }
    ASSERT_TRUE(TapPage("topUI/subButtonBar/subButton7"));
    EXPECT_EQ(Worn(eWearType::one_piece), kOnePieceId);
    EXPECT_EQ(Worn(eWearType::top), 0);

    // Tapping the marked cell takes the wear off.
    ASSERT_TRUE(TapCellOf(kOnePieceId));
    EXPECT_EQ(Worn(eWearType::one_piece), 0);
    EXPECT_FALSE(room->objEquipedWear->ActiveSelf());
}

TEST_F(DressRoomTest, AStageModeChecksItsNeededWearAndComesBackWhole) {
    Own({kHairId, kTopId});
    TableManager::StageData stage;
    stage.id = 10102;
    stage.chapter_id = 101;
    stage.attribute_1 = 1;
    stage.attribute_2 = 7;
    TableManager::Instance().stageDataDic[10102] = stage;
    TableManager::StageWearRequireData need;
    need.id = 10102;
    need.hair = kHairId;
    need.shoes = kShoesId;
    TableManager::Instance().stageWearRequireDataDic[10102] = need;
    ServerStageData record;
    record.stage_id = 10102;
    // Below, a page of its own (a lobby-mode dress room stands in for the map), the story, then
    // the stage's dress room on top, as the story hands over.
    Open(Utils::ToParameter(eUIPage::UIMainLobby));
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIShop), {}, false);
    engine.RunFrames(2);
    UIDressRoom* room = Open(Utils::ToParameter(eUIPage::UIJourney,
                                                std::vector<TableManager::StoryData>{}, record));
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->journeyBtnObj->ActiveSelf());
    EXPECT_FALSE(room->saveBtnObj->ActiveSelf());
    EXPECT_TRUE(room->stageAttrObj->ActiveSelf());
    EXPECT_EQ(room->needWearCountLabel->Text(), "1/2");
    EXPECT_TRUE(room->isNeedWear);
    EXPECT_EQ(Worn(eWearType::hair), 0) << "a stage starts empty";

    ASSERT_TRUE(TapCellOf(kHairId));
    EXPECT_TRUE(room->isNeedWear) << "the shoes are still missing";

    // Leaving for another page and coming back rebuilds the same mode, stage and look.
    room->SaveParam();
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIShop), {}, false);
    engine.RunFrames(2);
    UIManager::Instance().GetCurrentUIBaseInfo()->pageInstance->OnClose();
    engine.RunFrames(2);
    room = Room();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->previewPage, eUIPage::UIJourney);
    EXPECT_EQ(room->_stageId, 10102);
    EXPECT_EQ(Worn(eWearType::hair), kHairId);
    EXPECT_EQ(room->_undoType, -1) << "nothing to undo after a rebuild";

    // Back goes past the story to the page below it.
    room->OnClose();
    engine.RunFrames(2);
    ASSERT_NE(Room(), nullptr);
    EXPECT_EQ(Room()->previewPage, eUIPage::UIMainLobby);
    EXPECT_EQ(UIManager::Instance().uiBaseInfoList.size(), 1u);
}

struct ModeCase {
    const char* name;
    ParameterArray param;
    bool save, journey, academy, fashionWeek, diary;
};

class CallerModes : public DressRoomTest, public ::testing::WithParamInterface<int> {};

TEST_P(CallerModes, EachCallerShowsItsFinishingControl) {
    static const std::vector<ModeCase> cases = {
        {"Lobby", Utils::ToParameter(eUIPage::UIMainLobby), true, false, false, false, false},
        {"FashionWeek", Utils::ToParameter(eUIPage::UIFashionWeekReady, true), false, false, false,
         true, false},
        {"Academy", Utils::ToParameter(eUIPage::UIFashionAcademyReady, std::string("Theme")),
         false, false, true, false, false},
        {"ClubStage", Utils::ToParameter(eUIPage::UIClubMain, std::string("Club 1"), 7), false,
         true, false, false, false},
        {"ClubRaid", Utils::ToParameter(eUIPage::UIClubRaid), false, true, false, false, false},
        {"Theatre", Utils::ToParameter(eUIPage::UICreationTheaterMessenger, std::any(), 3), false,
         true, false, false, false},
        {"Ambassador", Utils::ToParameter(eUIPage::UIBrandAmbassador, true, 17, false), false,
         false, false, false, true},
        {"BrandCloset", Utils::ToParameter(eUIPage::UIBrandZoneCollection, 17), false, false,
         false, false, false},
        {"ByName", Utils::ToParameter(std::string("UIMainLobby")), true, false, false, false,
         false},
    };
    const ModeCase& c = cases[static_cast<size_t>(GetParam())];
    Own({kHairId});
    UIDressRoom* room = Open(c.param);
    ASSERT_NE(room, nullptr) << c.name;
    EXPECT_EQ(room->saveBtnObj->ActiveSelf(), c.save) << c.name;
    EXPECT_EQ(room->journeyBtnObj->ActiveSelf(), c.journey) << c.name;
    EXPECT_EQ(room->fashionAcademyBtnObj->ActiveSelf(), c.academy) << c.name;
    EXPECT_EQ(room->fashionWeekBtnObj->ActiveSelf(), c.fashionWeek) << c.name;
    EXPECT_EQ(room->diaryBtnObj->ActiveSelf(), c.diary) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Callers, CallerModes, ::testing::Range(0, 9));

TEST_F(DressRoomTest, TheTheatreStartsWithItsHairAndTheBrandClosetListsTheBrandOnly) {
    UIDressRoom* theatre = Open(Utils::ToParameter(eUIPage::UICreationTheaterMessenger, std::any(), 3));
    ASSERT_NE(theatre, nullptr);
    EXPECT_EQ(Worn(eWearType::hair), 101001);

    // Nothing owned, yet the closet lists the brand's wears.
    UIDressRoom* closet = Open(Utils::ToParameter(eUIPage::UIBrandZoneCollection, 17));
    ASSERT_NE(closet, nullptr);
    EXPECT_TRUE(closet->isSearch);
    EXPECT_THAT(Listed(), ElementsAre(kHairId));
    for (const auto& button : closet->subButtonObjArr) {
        EXPECT_FALSE(button->ActiveSelf());
    }
}

// A diary style page keeps the author and one friend, and the referred page's owner when the page
// was made from a friend's.
TEST_F(DressRoomTest, ADiaryStylePageKeepsTwoStyleUsersOrThreeWithAReferredPage) {
    DiaryPageDetailData& page = DataManager::Instance().currentDiaryPageDetailData;
    for (const int refPageId : {0, 41}) {
        page = DiaryPageDetailData{};
        page.frameID = -1;
        page.refPageId = refPageId;
        page.styleUserIdList = {"me", "me", "friend", "stray"};
        ASSERT_NE(Open(Utils::ToParameter(eUIPage::UIDiaryQnA, true, false,
                                          tsl::ordered_map<eWearType, int>{})),
                  nullptr);
        EXPECT_EQ(page.styleUserIdList.size(), refPageId != 0 ? 3u : 2u) << refPageId;
        EXPECT_EQ(page.styleUserIdList.front(), "me");
    }
}

// One type tab per first category, hair to items, ground at position 8; the decoration tab only
// folds its row of sub-tabs out and in.
TEST_F(DressRoomTest, TheTypeTabsHoldEveryFirstCategoryOnceAndTheDecorationTabFoldsItsRow) {
    constexpr int kNecklaceId = 901;
    AddType(9, {91});
    TableManager::Instance().typeDataDic[9].icon_image = "icon_dressroom_deco";
    AddCategory(91, 9, {});
    AddWear(kNecklaceId, eWearType::necklace, 9, 91, 0, 2);
    Own({kHairId, kNecklaceId});
    UIDressRoom* room = Open(Utils::ToParameter(eUIPage::UIMainLobby));
    ASSERT_NE(room, nullptr);
    const engine::GameObject* tabs = room->topUI->FindChild("typeTabs");
    ASSERT_NE(tabs, nullptr);
    std::vector<std::string> names;
    for (size_t i = 0; i < tabs->ChildCount(); ++i) {
        names.push_back(tabs->Child(i)->Name());
    }
    EXPECT_THAT(names, ElementsAre("typeTab1", "typeTab2", "typeTab3", "typeTab4", "typeTab5",
                                   "typeTab6", "typeTab7", "typeTab8", "typeTab10", "typeTab9",
                                   "typeTab11"));
    // Each tab shows its type's icon; a type without one shows the generic wear icon.
    const auto iconOf = [tabs](const char* tab) {
        const engine::GameObject* icon = tabs->FindChild(tab)->FindChild("icon");
        const auto* sprite = icon != nullptr ? icon->GetComponent<engine::Sprite>() : nullptr;
        return sprite != nullptr ? sprite->SpriteName() : std::string("(none)");
    };
    EXPECT_EQ(iconOf("typeTab9"), "icon_dressroom_deco");
    EXPECT_EQ(iconOf("typeTab4"), "common_wear_material_icon_1");

    ASSERT_FALSE(room->decoCategoryOpen);
    EXPECT_FALSE(room->decoCategoryRow->ActiveSelf());
    ASSERT_TRUE(TapPage("topUI/typeTabs/typeTab9"));
    EXPECT_TRUE(room->decoCategoryOpen);
    EXPECT_TRUE(room->decoCategoryRow->ActiveSelf());
    // The row holds one sub-tab per decoration category; tapping one lists its wears.
    ASSERT_EQ(room->decoInActiveObjArr.size(), 1u);
    ASSERT_TRUE(TapPage("topUI/decoTabs/decoTab91"));
    Slide();
    EXPECT_THAT(Listed(), ElementsAre(kNecklaceId));
    EXPECT_TRUE(room->decoActiveObjArr[0]->ActiveSelf());
    EXPECT_FALSE(room->decoInActiveObjArr[0]->ActiveSelf());
    ASSERT_TRUE(TapPage("topUI/typeTabs/typeTab9"));
    EXPECT_FALSE(room->decoCategoryOpen);
    EXPECT_FALSE(room->decoCategoryRow->ActiveSelf());
}

// The side buttons say what they do by a sign above their word, each its own and each one the
// controls' sheet draws; undo shows its undo or redo arrow; the worn-wear slot of a type with
// nothing on shows an empty hanger rather than a blank square.
TEST_F(DressRoomTest, EachSideButtonShowsItsOwnSignAndTheEmptyWornSlotAHanger) {
    Own({kHairId});
    UIDressRoom* room = Open(Utils::ToParameter(eUIPage::UIMainLobby));
    ASSERT_NE(room, nullptr);
    const auto sheet = engine::Assets::LoadAtlas(UITemplateKit::kControlsAtlas);
    ASSERT_NE(sheet, nullptr);
    const auto signOf = [](const engine::GameObject* object) -> const engine::Sprite* {
        return object != nullptr ? object->GetComponent<engine::Sprite>() : nullptr;
    };
    std::set<std::string> signs;
    ASSERT_EQ(room->subButtonObjArr.size(), static_cast<size_t>(UIDressRoom::kSubButtonCount));
    for (int i = 0; i < UIDressRoom::kSubButtonCount; ++i) {
        const engine::GameObject* button = room->subButtonObjArr[static_cast<size_t>(i)].Get();
        const engine::Sprite* sign =
            signOf(button->FindChild(i == static_cast<int>(UIDressRoom::eSubBtn::undo) ? "objUndoUndo"
                                                                                      : "icon"));
        ASSERT_NE(sign, nullptr) << "side button " << i;
        EXPECT_EQ(sign->AtlasName(), UITemplateKit::kControlsAtlas) << i;
        EXPECT_NE(sheet->Find(sign->SpriteName()), nullptr) << i << " " << sign->SpriteName();
        EXPECT_TRUE(signs.insert(sign->SpriteName()).second) << i << " repeats " << sign->SpriteName();
    }
    const engine::Sprite* redo = signOf(room->objUndoRedo.Get());
    ASSERT_NE(redo, nullptr);
    EXPECT_NE(sheet->Find(redo->SpriteName()), nullptr);
    EXPECT_NE(redo->SpriteName(), signOf(room->objUndoUndo.Get())->SpriteName());

    const engine::Sprite* hanger = signOf(room->objNoneEquipedWearSlot->FindChild("icon"));
    ASSERT_NE(hanger, nullptr);
    EXPECT_FALSE(hanger->SpriteName().empty());
}

// A category's grid lists the owned wears of that category only: newest first, or by grade
// with the newest first within a grade; the favourites list keeps the favourite ones.
TEST_F(DressRoomTest, AWearGridListsItsOwnedWearsNewestFirstOrByGrade) {
    AddWear(505, eWearType::top, 2, 21, 0, 5);
    AddWear(506, eWearType::top, 2, 21, 0, 1);
    // Owned in this order (records 101 to 106); the bottom is of another category.
    Own({kOtherTopId, 505, kBottomId, kTopId, 506});
    DataManager::Instance().ServerWearDataDict[505].favorite_yn = "Y";
    DataManager::Instance().ServerWearDataDict[kTopId].favorite_yn = "Y";
    UIDressRoom* room = Open(Utils::ToParameter(eUIPage::UIMainLobby));
    ASSERT_NE(room, nullptr);

    room->ShowCategoryWearGrid(21);
    EXPECT_THAT(Listed(), ElementsAre(506, kTopId, 505, kOtherTopId));
    room->OnClickWearSortButton(static_cast<int>(UIDressRoom::eWearSortType::Grade));
    EXPECT_THAT(Listed(), ElementsAre(505, kTopId, kOtherTopId, 506));
    room->ShowCategoryWearGrid(21);
    EXPECT_THAT(Listed(), ElementsAre(505, kTopId, kOtherTopId, 506));

    room->isFavorite = true;
    room->ShowCategoryWearGrid(21);
    EXPECT_THAT(Listed(), ElementsAre(505, kTopId));
    room->SetHasWearTypeCategory(true);
    EXPECT_TRUE(room->CheckCategoryActive(21));
    EXPECT_FALSE(room->CheckCategoryActive(22));
    room->SetHasWearTypeCategory(false);
    EXPECT_TRUE(room->CheckCategoryActive(22));
    EXPECT_FALSE(room->CheckCategoryActive(23));
}

// A wear grid made again shows each wear's marks as they are now, with nothing left from the
// last fill's cells (which the grid takes again when no slot holds them), and its cells, those
// scrolled into view included, still take taps.
TEST_F(DressRoomTest, AWearGridMadeAgainShowsTheMarksOfNowAndItsCellsStillTakeTaps) {
    constexpr int kFirst = 600;
    constexpr int kWears = 40;
    for (int id = kFirst; id < kFirst + kWears; ++id) {
        AddWear(id, eWearType::top, 2, 21, 0, 2);
        Own({id});
        DataManager::Instance().ServerWearDataDict[id].id = static_cast<std::uint64_t>(id);
    }
    const int last = kFirst + kWears - 1;  // the newest, listed first
    INewMarks::Get().SetWearNewMark(kFirst, true);
    INewMarks::Get().SetWearNewMark(last, true);
    UIDressRoom* room = Open(Utils::ToParameter(eUIPage::UIMainLobby));
    ASSERT_NE(room, nullptr);
    DataManager::Instance().wearCurrentDic[eWearType::top] = kFirst;
    const auto marks = [room] {
        std::vector<std::tuple<int, bool, bool>> shown;
        for (const auto& item : *room->reuseGrid->DataList()) {
            const auto* cell = dynamic_cast<CommonWearCompactCellData*>(item.get());
            shown.emplace_back(cell->id, cell->newMark, cell->isPutOn);
        }
        return shown;
    };
    const auto expected = [](int marked, int worn) {
        std::vector<std::tuple<int, bool, bool>> shown;
        for (int id = kFirst + kWears - 1; id >= kFirst; --id) {
            shown.emplace_back(id, id == marked, id == worn);
        }
        return shown;
    };
    room->ShowCategoryWearGrid(21);
    engine.RunFrames(1);
    auto shown = marks();
    ASSERT_EQ(shown.size(), static_cast<size_t>(kWears));
    EXPECT_EQ(std::get<1>(shown.front()), true);
    EXPECT_EQ(std::get<1>(shown.back()), true);
    EXPECT_EQ(std::get<2>(shown.back()), true);
    std::vector<const IReuseCellData*> before;
    for (const auto& item : *room->reuseGrid->DataList()) {
        before.push_back(item.get());
    }

    // The marks move; the grid is made again scrolled to its end, where the cells that were out
    // of view are taken again.
    INewMarks::Get().SetWearNewMark(kFirst, false);
    INewMarks::Get().SetWearNewMark(last, false);
    INewMarks::Get().SetWearNewMark(kFirst + 1, true);
    DataManager::Instance().wearCurrentDic[eWearType::top] = kFirst + 2;
    UIReuseGrid* grid = room->reuseGrid.Get();
    const int lines = (kWears + std::max(grid->m_Column, 1) - 1) / std::max(grid->m_Column, 1);
    ASSERT_GT(lines, 2 * grid->m_maxLine) << "the whole list is in view";
    room->_savedScrollHeight[room->_currSavedScrollWearType] =
        static_cast<float>((lines - grid->m_maxLine) * grid->m_cellHeight);
    room->ShowCategoryWearGrid(21);
    engine.RunFrames(1);
    EXPECT_EQ(marks(), expected(kFirst + 1, kFirst + 2));
    size_t again = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        again += (*grid->DataList())[i].get() == before[i] ? 1 : 0;
    }
    EXPECT_GT(again, 0u) << "no cell was taken again: the test shows nothing";

    ASSERT_TRUE(TapCellOf(kFirst + 1));
    EXPECT_EQ(Worn(eWearType::top), kFirst + 1);
}

// Holding a wear cell or the worn-wear slot for half a second opens the wear's detail, and the
// finger's lift is then no tap; a shorter hold is a tap that puts the wear on.
TEST_F(DressRoomTest, AHalfSecondHoldOfACellOrTheWornSlotOpensTheDetailWithoutATap) {
    Own({kHairId});
    UIDressRoom* room = Open(Utils::ToParameter(eUIPage::UIMainLobby));
    ASSERT_NE(room, nullptr);
    ASSERT_THAT(Listed(), ElementsAre(kHairId));
    const auto hold = [this](const engine::GameObject* cell, double seconds) {
        const engine::Vec2 at = engine::Input::ScreenPointOf(*cell);
        engine::Input::Press(at);
        engine.RunFrames(1);
        for (double held = 0.0; held < seconds; held += 0.1) {
            engine.AdvanceSeconds(0.1);
            engine.RunFrames(1);
        }
        engine::Input::Release(at);
        engine.RunFrames(2);
    };
    const auto detail = [] {
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupCommonItemDetail>();
    };
    const auto* cell = CellAt(0);
    ASSERT_NE(cell, nullptr);
    hold(cell->FindChild("btnSlot"), 0.2);
    EXPECT_EQ(detail(), nullptr);
    EXPECT_EQ(Worn(eWearType::hair), kHairId) << "a short hold is a tap";

    hold(CellAt(0)->FindChild("btnSlot"), 0.8);
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(Worn(eWearType::hair), kHairId) << "the lift after the detail is no tap";
    UIManager::Instance().RemovePopup();
    engine.RunFrames(2);

    ASSERT_TRUE(room->objEquipedWear->ActiveSelf());
    hold(room->objEquipedWear->FindChild("btnSlot"), 0.8);
    EXPECT_NE(detail(), nullptr);
    EXPECT_EQ(Worn(eWearType::hair), kHairId);
}

// A stage's tag row in the hint popup over the dress room lists the owned wears that carry the
// tag as the room's search result and closes the popup; with none, a toast and nothing else.
TEST_F(DressRoomTest, ATappedTagRowListsTheOwnedWearsThatFitItOrToasts) {
    TableManager& tables = TableManager::Instance();
    tables.tagDataDic[1][kHairId] = {TableManager::TagData{1, 1, kHairId, 1, 77, 0}};
    tables.tagDataDic[3][9001] = {TableManager::TagData{2, 3, 9001, 1, 77, 1}};
    tables.tagDataDic[3][9002] = {TableManager::TagData{3, 3, 9002, 1, 88, 1}};
    for (const int tag : {77, 88}) {
        TableManager::TagTypeData type;
        type.id = tag;
        type.language_id = "tag_" + std::to_string(tag);
        tables.tagTypeDataDic[tag] = type;
    }
    for (const int stage : {9001, 9002}) {
        TableManager::StageHintData hint;
        hint.id = stage;
        hint.stage_id = stage;
        hint.hair = kHairId;
        TableManager::StageHintData::FillHintWearIds(hint);
        tables.stageHintDataDic[stage] = hint;
    }
    SetTexts({{"txt_cloth_error", "No wear fits."}});
    Own({kHairId, kShoesId});
    UIDressRoom* room = Open(Utils::ToParameter(eUIPage::UIMainLobby));
    ASSERT_NE(room, nullptr);
    const auto hint = [] { return UIManager::Instance().GetCurrentPopupInstance<UIPopupHint>(); };
    const auto tapRow = [&] {
        UIPopupHint* popup = hint();
        return popup != nullptr && !popup->tagSlotArr.empty() &&
               TapOn(popup->tagSlotArr[0]->Owner()->FindChild("btnSlot"));
    };

    UIManager::Instance().AddPopup(eUIPopup::UIPopupHint, Utils::ToParameter(UIPopupHint::eType::normal, 1, nullptr, 9002));
    engine.RunFrames(2);
    ASSERT_TRUE(tapRow());
    EXPECT_NE(hint(), nullptr) << "nothing fits: the popup stays";
    const engine::GameObject* toast = engine::GameObject::Find("UI Root/TOAST/UIPopupToastMsg/sprBG/lbMsg");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetComponent<engine::Label>()->Text(), "No wear fits.");
    UIManager::Instance().RemovePopup();
    engine.RunFrames(2);

    UIManager::Instance().AddPopup(eUIPopup::UIPopupHint, Utils::ToParameter(UIPopupHint::eType::normal, 1, nullptr, 9001));
    engine.RunFrames(2);
    ASSERT_TRUE(tapRow());
    Slide();
    EXPECT_EQ(hint(), nullptr) << "the popup that holds the row closes";
    EXPECT_TRUE(room->isSearch);
    EXPECT_THAT(Listed(), ElementsAre(kHairId)) << "the owned wear with the tag, not the shoes";
}

}  // namespace
}  // namespace dressroomtest
