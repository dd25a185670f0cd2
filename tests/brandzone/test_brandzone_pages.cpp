// The brand mall's pages over the stand-in, tapped where they are drawn: the main list's sorts and
// bookmarks kept across a new page, a brand home's menu to each page and back, the collection's
// self-completing set and its reward, a refused completion, a free package taken to its limit,
// a story played with a choice, skipped and replayed, and the catalogue link's address.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "brandzone/brandzone_fixture.h"
#include "brandzone/mall/UIBrandZoneBrandExhibition.h"
#include "brandzone/mall/UIBrandZoneCollection.h"
#include "brandzone/mall/UIBrandZoneCorvenaSelection.h"
#include "brandzone/mall/UIBrandZoneDesigner.h"
#include "brandzone/mall/UIBrandZoneHome.h"
#include "brandzone/mall/UIBrandZoneMain.h"
#include "brandzone/mall/UIBrandZoneStory.h"
#include "core/GameManager.h"
#include "engine/platform/platform.h"
#include "ui/Collider2D.h"

namespace brandzonetest {
namespace {

constexpr int kRose = 17;
constexpr int kLune = 18;
// This id lies in the own-brand range of 8000 to 8999, while 17 and 18 are ordinary ids, so a sort
// that puts own brands first can be told from one by id.
constexpr int kVela = 8001;

// Adds the main list's helpers to the shared fixture. They look the page up afresh on each call,
// so they work on whichever main page is open at that moment.
class BrandZonePages : public BrandZoneTest {
protected:
    std::vector<int> Listed() { return Page<UIBrandZoneMain>()->ListedBrands(); }
    // A brand's position in the listed order is also its cell's index in the grid. The position is
    // worked out on each call because sorting and bookmarking move the brands; a brand that is not
    // listed gives null.
    engine::GameObject* BrandCell(int brandId) {
        UIBrandZoneMain* page = Page<UIBrandZoneMain>();
        const std::vector<int> order = page->ListedBrands();
        const auto at = std::find(order.begin(), order.end(), brandId);
        return at == order.end() ? nullptr : CellOf(page->allBrandGrid.Get(), static_cast<int>(at - order.begin()));
    }
    // The dropdown has to be opened by its head before an item can be tapped. A failed ASSERT here
    // leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as
    // well.
    void ChooseSort(int index) {
        ASSERT_TRUE(Tap("Page/UIBrandZoneMain/sortDropdown/btnHead"));
        ASSERT_TRUE(Tap("Page/UIBrandZoneMain/sortDropdown/objOpened/items/dropdownItem_" + std::to_string(index)));
    }
};

TEST_F(BrandZonePages, TheListSortsFourWaysWithBookmarksFirstAndKeepsBothForTheNextVisit) {
    Open(eUIPage::UIBrandZoneMain, {});
    ASSERT_NE(Page<UIBrandZoneMain>(), nullptr);
    // No stored sort: the most recent wear first (the designers are the table's last wears).
    EXPECT_EQ(Listed(), (std::vector<int>{kVela, kLune, kRose}));
    ASSERT_TRUE(TapIn(BrandCell(kRose), "btnBookmark"));
    EXPECT_EQ(Listed(), (std::vector<int>{kRose, kVela, kLune}));
    ASSERT_TRUE(TapIn(BrandCell(kLune), "btnBookmark"));
    // The four orders are the same on purpose. Rose and Lune are bookmarked, in that order, and
    // lead under each sort, which leaves Vela alone in the sorted part.
    const struct {
        int sort;
        std::vector<int> order;
    } rows[] = {{0, {kRose, kLune, kVela}}, {1, {kRose, kLune, kVela}}, {2, {kRose, kLune, kVela}}, {3, {kRose, kLune, kVela}}};
    for (const auto& row : rows) {
        ASSERT_NO_FATAL_FAILURE(ChooseSort(row.sort));
        EXPECT_EQ(Listed(), row.order) << row.sort;
        // The default of -1 matches no row, so a sort that was not stored fails the check, even
        // for index 0.
        EXPECT_EQ(engine::Settings::GetInt("BZHOME_DEFAULT_SORT_IDX", -1), row.sort);
    }
    // Un-bookmarking puts the brand back at its sorted place.
    ASSERT_NO_FATAL_FAILURE(ChooseSort(1));
    ASSERT_TRUE(TapIn(BrandCell(kRose), "btnBookmark"));
    // Lune is now the one bookmark and stays first. Rose falls back among the sorted brands, where
    // sort 1 places it after Vela.
    EXPECT_EQ(Listed(), (std::vector<int>{kLune, kVela, kRose}));
    EXPECT_EQ(DataManager::Instance().GetBrandZoneFavoriteBrandList(), (std::vector<int>{kLune}));
    // Closing the page drops its own state, so the sort and the bookmark seen after reopening must
    // come from what was kept outside it.
    PressBack();
    ASSERT_EQ(Page<UIBrandZoneMain>(), nullptr);
    Open(eUIPage::UIBrandZoneMain, {});
    EXPECT_EQ(Page<UIBrandZoneMain>()->curSortIdx, 1);
    EXPECT_EQ(Listed(), (std::vector<int>{kLune, kVela, kRose}));
    // A logo opens that brand's home.
    ASSERT_TRUE(TapIn(BrandCell(kVela), "btnLogo"));
    ASSERT_NE(Page<UIBrandZoneHome>(), nullptr);
    EXPECT_EQ(Page<UIBrandZoneHome>()->_brandId, kVela);
}

TEST_F(BrandZonePages, AHomeMenuLeadsToEachPageAndComesBackWithoutTheEnterAnimation) {
    // The worn ids are copied before the home page opens, because the page dresses a figure of its
    // own and the comparison needs the look from before that.
    const std::vector<int> before = [] {
        std::vector<int> look;
        for (const auto& [type, wear] : DataManager::Instance().wearCurrentDic) {
            look.push_back(wear);
        }
        return look;
    }();
    // With the brand id alone the home plays its entrance. The later calls that pass false as a
    // second value skip it.
    Open(eUIPage::UIBrandZoneHome, Utils::ToParameter(kRose));
    UIBrandZoneHome* home = Page<UIBrandZoneHome>();
    ASSERT_NE(home, nullptr);
    // The cover is up while the entrance runs and has to be gone once its time has passed. The
    // clock is moved just beyond kEnterSeconds, then frames are run so that the page can act on
    // it.
    EXPECT_TRUE(home->objLoadingCover->ActiveSelf());
    engine.AdvanceSeconds(UIBrandZoneHome::kEnterSeconds + 0.1);
    engine.RunFrames(60);
    EXPECT_FALSE(home->objLoadingCover->ActiveSelf());
    EXPECT_NEAR(home->trBanner->GetTransform().localPosition.y, 0.0f, 1.0f);
    // The figure wears the brand's look; the dress room's working look is untouched.
    std::vector<int> after;
    for (const auto& [type, wear] : DataManager::Instance().wearCurrentDic) {
        after.push_back(wear);
    }
    EXPECT_EQ(after, before);
    const struct {
        const char* button;
        eUIPage page;
    } menu[] = {{"btnDesigner", eUIPage::UIBrandZoneDesigner}, {"btnShop", eUIPage::UIBrandZoneCorvenaSelection},
                {"btnExhibition", eUIPage::UIBrandZoneBrandExhibition}, {"btnCollection", eUIPage::UIBrandZoneCollection},
                {"btnStory", eUIPage::UIBrandZoneStory}};
    // Each round starts from the home page, so the back press at its end is needed for the next
    // button to be found.
    for (const auto& row : menu) {
        SCOPED_TRACE(row.button);
        ASSERT_TRUE(Tap(std::string("Page/UIBrandZoneHome/trMenu/") + row.button));
        ASSERT_EQ(UIManager::Instance().GetCurrentUIBaseInfo()->pageEnum, row.page);
        PressBack();
        // The pointer is fetched again after coming back, since the page may not be the same
        // object as before. The brand must have survived the trip, and a hidden cover shows that
        // the entrance was not played a second time.
        home = Page<UIBrandZoneHome>();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->_brandId, kRose);
        EXPECT_FALSE(home->objLoadingCover->ActiveSelf());
    }
    // A brand without packages on show or exhibited wears has neither button.
    Open(eUIPage::UIBrandZoneHome, Utils::ToParameter(kLune, false));
    home = Page<UIBrandZoneHome>();
    EXPECT_FALSE(home->menuBtn[1]->Owner()->ActiveSelf());
    EXPECT_FALSE(home->menuBtn[2]->Owner()->ActiveSelf());
    // The collection button stays, so the two hidden ones are a choice made for this brand and not
    // a menu that failed to draw.
    EXPECT_TRUE(home->menuBtn[3]->Owner()->ActiveSelf());
}

TEST_F(BrandZonePages, AHomeDragSettlesByPositionOrByAFlick) {
    Open(eUIPage::UIBrandZoneHome, Utils::ToParameter(kRose, false));
    UIBrandZoneHome* home = Page<UIBrandZoneHome>();
    // Half of the 330 travel: the menu stands at 165, the figure at -985 and its scale at 1.15.
    // Passing false on opening matters here, as a running entrance would move the same parts.
    home->PlaceParts(165.0f);
    EXPECT_FLOAT_EQ(home->trMenu->GetTransform().localPosition.y, 165.0f);
    EXPECT_FLOAT_EQ(home->trChara->GetTransform().localPosition.y, -985.0f);
    EXPECT_NEAR(home->trChara->GetTransform().localScale.x, 1.15f, 1e-5f);
    // A position beyond the end is clamped: 500 leaves the banner at 330.
    home->PlaceParts(500.0f);
    EXPECT_FLOAT_EQ(home->trBanner->GetTransform().localPosition.y, 330.0f);
    // A slow upward drag to 200 ends in the upper layout.
    engine.RunFrames(60);
    // The finger goes down 300 to the left of and 300 below the listener's middle, which leaves
    // room for 200 upwards. The frames after the release let the page settle before its layout is
    // read.
    const engine::Vec2 middle = engine::Input::ScreenPointOf(*home->dragListeners[0]->Owner());
    const engine::Vec2 start{middle.x - 300.0f, middle.y - 300.0f};
    engine::Input::Drag(start, {start.x, start.y + 200.0f}, 60);
    engine.RunFrames(90);
    EXPECT_FALSE(home->_isBannerDown);
}

// Wears 501 and 502 make up set 1, so owning both before the page opens is what lets it ask for
// the completion by itself.
TEST_F(BrandZonePages, ASetCompletesItselfOnceAndPaysItsRewardOnce) {
    Own(501);
    Own(502);
    const size_t from = ReceivedCount();
    Open(eUIPage::UIBrandZoneCollection, Utils::ToParameter(kRose));
    // Both conditions are needed. Before the page has sent anything there is no pending request
    // either, so waiting for that alone could end too early.
    ASSERT_TRUE(RunUntil([&] { return CountSent("POST /v1/collection/setcomplete", from) == 1 &&
                                      !NetworkManager::Instance().HasPendingRequest(); }));
    engine.RunFrames(3);
    UIBrandZoneCollection* page = Page<UIBrandZoneCollection>();
    ASSERT_NE(page, nullptr);
    // The figures were drawn as the page opened, before the answer.
    EXPECT_EQ(page->lbCompletionValue->Text(), "0/1");
    const std::vector<int> ids = [&] {
        std::vector<int> sets;
        for (const auto& set : page->serverWearSetDataList_CurBrand) {
            sets.push_back(set.setID);
        }
        return sets;
    }();
    ASSERT_EQ(ids, (std::vector<int>{1}));
    engine::GameObject* cell = CellOf(page->collectionGrid.Get(), 0);
    ASSERT_NE(cell, nullptr);
    // Drawn: the set's name and figure, no placeholder, and the reward waiting.
    EXPECT_EQ(cell->FindChild("lbName")->GetComponent<engine::Label>()->Text(), "Rose Garden Set");
    EXPECT_FALSE(cell->FindChild("objPreview")->ActiveSelf());
    EXPECT_FALSE(cell->FindChild("objNotOwn")->ActiveSelf());
    ASSERT_TRUE(cell->FindChild("objReward")->ActiveSelf());
    EXPECT_TRUE(cell->FindChild("newMark")->ActiveSelf());
    // The balance is read just before the tap, so the 200 checked below can come from this reward
    // alone.
    const int coins = DataManager::Instance().m_cMyInfo->coin;
    ASSERT_TRUE(TapIn(cell, "objReward"));
    ASSERT_TRUE(RunUntil([&] { return !NetworkManager::Instance().HasPendingRequest(); }));
    engine.RunFrames(3);
    EXPECT_EQ(CountSent("GET /v1/collection/reward", from), 1u);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins + 200);
    EXPECT_FALSE(cell->FindChild("objReward")->ActiveSelf());
    // isReward means a reward is still waiting, so it turns false once the reward has been paid.
    EXPECT_FALSE(DataManager::Instance().serverCollectionSetDataDic.at(1).isReward);
    ASSERT_TRUE(Tap("Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm"));
    // A second visit finds the set complete: nothing is asked again.
    PressBack();
    Open(eUIPage::UIBrandZoneCollection, Utils::ToParameter(kRose));
    // A repeated request would need time to go out, so the test waits before counting. The counts
    // run from the start of the test, so 1 means the first visit's request and no other.
    RunFor(std::chrono::milliseconds(200));
    EXPECT_EQ(Page<UIBrandZoneCollection>()->lbCompletionValue->Text(), "1/1");
    EXPECT_EQ(Page<UIBrandZoneCollection>()->lbCompletionPercent->Text(), "100.00%");
    EXPECT_EQ(CountSent("POST /v1/collection/setcomplete", from), 1u);
    EXPECT_EQ(CountSent("GET /v1/collection/reward", from), 1u);
}

TEST_F(BrandZonePages, ARefusedCompletionDrawsTheSetAsNotComplete) {
    Own(501);
    Own(502);
    // The refusal is armed before the page opens, because the page sends the completion on its own
    // while opening.
    game.FailNext("POST", "/v1/collection/setcomplete", 9999);
    Open(eUIPage::UIBrandZoneCollection, Utils::ToParameter(kRose));
    ASSERT_TRUE(RunUntil([&] { return !NetworkManager::Instance().HasPendingRequest(); }));
    engine.RunFrames(3);
    // The notice is closed if one came up, so that it does not stand over the page.
    if (Notice() != nullptr) {
        ConfirmNotice();
    }
    UIBrandZoneCollection* page = Page<UIBrandZoneCollection>();
    auto record = page->collectionGrid->GetItem<UIBrandZoneCollectionSetItemSlot::Data>(0);
    ASSERT_NE(record, nullptr);
    // The record is in the Done state although the stored set is still not complete. The cell
    // shows the difference: objNotOwn is on, and there is no reward to take.
    EXPECT_EQ(record->state, UIBrandZoneCollectionSetItemSlot::eState::Done);
    engine::GameObject* cell = CellOf(page->collectionGrid.Get(), 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->FindChild("objPreview")->ActiveSelf());
    EXPECT_TRUE(cell->FindChild("objNotOwn")->ActiveSelf());
    EXPECT_FALSE(cell->FindChild("objReward")->ActiveSelf());
    EXPECT_FALSE(DataManager::Instance().serverCollectionSetDataDic.at(1).isComplete);
}

TEST_F(BrandZonePages, AFreePackageIsTakenUpToItsLimitAndThenShowsBoughtOut) {
    // Counting starts before the page opens, so a package request sent by the opening itself would
    // show up in the total.
    const size_t from = ReceivedCount();
    Open(eUIPage::UIBrandZoneCorvenaSelection, Utils::ToParameter(kRose));
    UIBrandZoneCorvenaSelection* page = Page<UIBrandZoneCorvenaSelection>();
    ASSERT_NE(page, nullptr);
    // The spring package has ended: one seasonal and one ordinary product are listed.
    EXPECT_EQ(page->seasonalShopDataList.size(), 1u);
    ASSERT_EQ(page->ordinaryShopDataList.size(), 1u);
    EXPECT_EQ(page->lbRemainBuyCount->Text(), TableManager::Instance().GetString("txt_product_limit") + "0/1");
    ASSERT_TRUE(Tap("Page/UIBrandZoneCorvenaSelection/toggleGroup/tabOrdinary"));
    ASSERT_EQ(page->_selectedTab, 1);
    const int coins = DataManager::Instance().m_cMyInfo->coin;
    // Three tries against a limit of two: the first two each send a request and pay 200, the third
    // sends nothing. That gives the two requests and 400 coins checked after the loop.
    for (int take = 1; take <= 3; ++take) {
        SCOPED_TRACE(take);
        // The card is looked up on each round, since a purchase may redraw the grid.
        engine::GameObject* card = CellOf(page->ordinaryGrid.Get(), 0);
        ASSERT_TRUE(TapIn(card, "btnPurchase"));
        ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); }));
        engine.RunFrames(3);
        // The popup is optional because the try beyond the limit pays nothing and so has no reward
        // to show.
        if (LivePopup() != nullptr) {
            ASSERT_TRUE(Tap("Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm"));
        }
    }
    EXPECT_EQ(CountSent("POST /v1/shop/free_package", from), 2u);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins + 400);
    // The count is kept under the package's id, and it is this count that the bought-out card
    // shows as 2/2.
    EXPECT_EQ(DataManager::Instance().serverPurchasePackageStatusDic.at(9902).purchase_cnt, 2);
    engine::GameObject* card = CellOf(page->ordinaryGrid.Get(), 0);
    EXPECT_TRUE(card->FindChild("objPurchaseDone")->ActiveSelf());
    EXPECT_EQ(card->FindChild("lbPurchaseBtnRemainBuyCount")->GetComponent<engine::Label>()->Text(),
              TableManager::Instance().GetString("txt_product_limit") + "2/2");
}

TEST_F(BrandZonePages, AStoryPlaysItsChoiceSkipsToTheBackStoryReplaysItAndCloses) {
    Open(eUIPage::UIBrandZoneStory, Utils::ToParameter(kRose));
    ASSERT_TRUE(TapIn(CellOf(Page<UIBrandZoneStory>()->grid.Get(), 0), "btnSlot"));
    auto* story = Page<UIBrandZoneStoryPlay>();
    ASSERT_NE(story, nullptr);
    const std::string box = "Page/UIBrandZoneStoryPlay/Dialog/textBoxCollider";
    // First line: a tap shows it whole, the next moves on.
    ASSERT_TRUE(Tap(box));
    EXPECT_EQ(story->storyTextLabel->Text(), "Welcome to the atelier! The show opens tonight.");
    ASSERT_TRUE(Tap(box));
    EXPECT_EQ(story->curruntIndex, 1);
    ASSERT_TRUE(Tap(box));
    EXPECT_EQ(story->storyTextLabel->Text(), "Then we have a long day ahead.\nShall we start?");
    ASSERT_TRUE(Tap(box));
    ASSERT_EQ(story->curruntIndex, 2);
    // At index 2 the story waits for a choice. The first slot is in use and the third is hidden,
    // so unused slots are not left on screen.
    ASSERT_TRUE(story->choiceSlotObjArr[0]->ActiveSelf());
    EXPECT_FALSE(story->choiceSlotObjArr[2]->ActiveSelf());
    ASSERT_TRUE(Tap("Page/UIBrandZoneStoryPlay/choiceSlotGrid/choiceSlot1"));
    // The story does not have to move on in the same frame as the choice: half a second passes
    // before index 3 is expected.
    engine.AdvanceSeconds(0.5);
    engine.RunFrames(5);
    EXPECT_EQ(story->curruntIndex, 3);
    // The skip: no cut scene ahead, so the back story starts.
    ASSERT_TRUE(Tap("Page/UIBrandZoneStoryPlay/bottomButtonParentObj/skipButton"));
    // Skipping is asked about first, and the story jumps once the popup is confirmed.
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"));
    EXPECT_TRUE(story->isBackStory);
    EXPECT_EQ(story->curruntIndex, 0);
    // The back story is moved to index 1 first; replaying from index 0 would leave nothing to tell
    // a restart from no change.
    ASSERT_TRUE(Tap(box));
    ASSERT_TRUE(Tap(box));
    EXPECT_EQ(story->curruntIndex, 1);
    // The replay starts the back story over, not the front one.
    ASSERT_TRUE(Tap("Page/UIBrandZoneStoryPlay/bottomButtonParentObj/replayButton"));
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"));
    EXPECT_TRUE(story->isBackStory);
    EXPECT_EQ(story->curruntIndex, 0);
    // The loop ends as soon as the page has closed, since the text box is then gone and a tap on
    // it would fail. The bound of four keeps a story that does not end from looping for ever; the
    // check below then fails.
    for (int tap = 0; tap < 4 && Page<UIBrandZoneStoryPlay>() != nullptr; ++tap) {
        ASSERT_TRUE(Tap(box));
    }
    engine.RunFrames(3);
    EXPECT_EQ(Page<UIBrandZoneStoryPlay>(), nullptr);
    EXPECT_NE(Page<UIBrandZoneStory>(), nullptr);
}

TEST_F(BrandZonePages, TheCatalogueOpensInTheGameWithNoSessionInItsAddress) {
    Open(eUIPage::UIBrandZoneBrandExhibition, Utils::ToParameter(kRose));
    auto* page = Page<UIBrandZoneBrandExhibition>();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->curBrandShopItemList.empty());
    // The tops' tab: 601 first, in the shop table's order (no wear is owned).
    engine::GameObject* card = CellOf(page->clothesGrid.Get(), 0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->FindChild("lbRealPrice")->GetComponent<engine::Label>()->Text(),
              TableManager::Instance().GetString("txt_realprice") + ": $ 89");
    ASSERT_TRUE(TapIn(card, "btnRealProduct"));
    engine.RunFrames(3);
    const auto& opened = engine::Platform::Locals().webView.Opened();
    ASSERT_FALSE(opened.empty());
    const std::string session = GameManager::Instance().GetSession();
    // The search below means something only with a session to look for, so an unset one stops the
    // test here.
    ASSERT_FALSE(session.empty());
    EXPECT_EQ(opened.back().find(session), std::string::npos) << opened.back();
    // The address still has to name the product, so leaving the session out must not cost it the
    // wear's id.
    EXPECT_NE(opened.back().find("601"), std::string::npos);
    EXPECT_FALSE(AnyLineHas(session));
}

TEST_F(BrandZonePages, TheDesignerPagesHisTalkAndGreysAMissingLink) {
    Open(eUIPage::UIBrandZoneDesigner, Utils::ToParameter(kRose));
    auto* page = Page<UIBrandZoneDesigner>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->lbSelectionMsg->Text(), "Welcome to Maison Rose. What would you like to talk about?");
    // The button without a link cannot be tapped because its collider is off, while the home
    // button beside it stays live.
    EXPECT_FALSE(page->sprInstagramBtn->Owner()->GetComponent<Collider2D>()->IsColliderEnabled());
    EXPECT_TRUE(page->sprHomeBtn->Owner()->GetComponent<Collider2D>()->IsColliderEnabled());
    ASSERT_TRUE(Tap("Page/UIBrandZoneDesigner/objTalkPanel/objTalkSelection/btnAboutBrand"));
    const size_t pages = page->talkList.size();
    // Page 0 is the empty one that stands for the selection, so three pages mean at least two
    // pages of talk to turn.
    ASSERT_GE(pages, 3u);
    // With three pages the index reads 1, then 2, and the tap on the last page brings it back to
    // 0, where the selection is shown again.
    for (size_t shown = 1; shown < pages; ++shown) {
        EXPECT_EQ(page->talkIdx, static_cast<int>(shown));
        ASSERT_TRUE(Tap("Page/UIBrandZoneDesigner/objTalkPanel/objTalkText/btnTalkPanel"));
    }
    EXPECT_EQ(page->talkIdx, 0);
    EXPECT_TRUE(page->objTalkSelection->ActiveSelf());
}

// A finger held on a shop entry darkens it only while the entry is open, and lifting it clears
// the look; the memorial store is never open.
TEST_F(BrandZonePages, AHeldShopEntryShowsItsPressedLookOnlyWhileItIsOpen) {
    Open(eUIPage::UIBrandZoneShopEntry, Utils::ToParameter(kRose));
    auto* page = Page<UIBrandZoneShopEntry>();
    ASSERT_NE(page, nullptr);
    const struct {
        const char* entry;
        // A pointer to member lets one loop reach a different field of the page in each row.
        engine::Ref<engine::GameObject> UIBrandZoneShopEntry::*pressed;
        bool open;
    } entries[] = {{"btnBrandExhibition", &UIBrandZoneShopEntry::objBrandExhibitionPressed, true},
                   {"btnCorvenaSelection", &UIBrandZoneShopEntry::objCorvenaSelectionPressed, true},
                   {"btnMemorialStore", &UIBrandZoneShopEntry::objMemorialStorePressed, false}};
    for (const auto& row : entries) {
        SCOPED_TRACE(row.entry);
        const engine::Ref<engine::GameObject>& pressed = page->*row.pressed;
        const std::optional<engine::Vec2> at =
            engine::Input::ScreenPointOf(std::string("UI Root/Page/UIBrandZoneShopEntry/") + row.entry);
        ASSERT_TRUE(at);
        engine::Input::Press(*at);
        // The press is seen by the page when frames run, so the look is read after two of them and
        // not straight after the call.
        engine.RunFrames(2);
        EXPECT_EQ(pressed->ActiveSelf(), row.open);
        // Slid off before lifting: no click, and still the look goes.
        engine::Input::Move(*at + engine::Vec2{330.0f, 0.0f});
        engine.RunFrames(2);
        engine::Input::Release(*at + engine::Vec2{330.0f, 0.0f});
        engine.RunFrames(2);
        EXPECT_FALSE(pressed->ActiveSelf());
        // The same page object is still open, which shows that the slide cancelled the click.
        EXPECT_EQ(Page<UIBrandZoneShopEntry>(), page) << "no click reached the entry";
    }
}

}  // namespace
}  // namespace brandzonetest

namespace brandzonetest {
namespace {

TEST_F(BrandZonePages, TheBrandPickerKeepsItsFirstThreeChoicesAndHandsThemOver) {
    // A fourth brand with a home, so that a fourth choice can be tried.
    TableManager::BrandPageUI lab;
    lab.brand_id = 1001;
    lab.isuse = true;
    // The row goes in before the main page opens, so the brand is there when the page and the
    // picker build their lists. Its id places it third, between 18 and 8001.
    TableManager::Instance().brandPageUIDic[1001] = lab;
    Open(eUIPage::UIBrandZoneMain, {});
    std::set<int> handed;
    // The callback fills a set that lives in the test, so the popup has to be finished with before
    // the test returns. Nothing is handed over until the done button is tapped.
    UIPopupSelectBrand::Callback done = [&handed](const std::set<int>& chosen) { handed = chosen; };
    UIManager::Instance().AddPopup(eUIPopup::UIPopupSelectBrand, Utils::ToParameter(done, std::string("Pick"), std::set<int>{}));
    engine.RunFrames(3);
    auto* picker = Popup<UIPopupSelectBrand>();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->grid->dataList.size(), 4u);
    // All four cells are tapped in order. The first three fill the selection, and the tap on the
    // fourth is accepted as a tap but changes nothing.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(TapIn(CellOf(picker->grid.Get(), i), "btnLogo")) << i;
    }
    EXPECT_EQ(picker->selectedBrandIdSet.size(), 3u);
    // The cells follow the brand table's order: 17, 18, 1001, then 8001, the one refused.
    EXPECT_FALSE(picker->selectedBrandIdSet.contains(kVela));
    EXPECT_FALSE(CellOf(picker->grid.Get(), 3)->FindChild("objSelected")->ActiveSelf());
    ASSERT_TRUE(Tap("Popup/UIPopupSelectBrand/UIPopupNormal/btnDone"));
    EXPECT_EQ(handed, (std::set<int>{kRose, kLune, 1001}));
    EXPECT_EQ(LivePopup(), nullptr);
}

}  // namespace
}  // namespace brandzonetest
