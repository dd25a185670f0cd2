// The main road through the wear search and the wish list, from a fresh install: the closet's
// search popup finds the sample rose blouse by name and the wears carrying both sample tags; the
// top bar's wish list opens its first slot and pins the unfinished sample set through the
// collection pages, with the wears of it the main road's player holds by then.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "closet/UICloset.h"
#include "closet/UICollectionBrandSelect.h"
#include "closet/UICollectionSetSelect.h"
#include "closet/UIPopupWearSearch.h"
#include "closet/UIPopupWishList.h"
#include "ui/CommonWearCompactCellData.h"
#include "engine/input.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_tree.h"
#include "lobby/UIMainLobby.h"
#include "net/NetworkManager.h"
#include "login/login_fixture.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/ServerWearData.h"
#include "ui/UIManager.h"

namespace closettest {
namespace {

using logintest::LoginTest;
using logintest::StartStandIn;

const std::string kMenu = "UI Root/Page/UIMainLobby/uiHomeContentsMenu/";
const std::string kSearch = "UI Root/Popup/UIPopupWearSearch/UIPopupNormal/";
const std::string kTags = kSearch + "tagInfo/tagList/ScrollView/tagReuseGrid/";
const std::string kWish = "UI Root/Popup/UIPopupWishlist/UIPopupNormal/";

template <class Page>
Page* Current() {
    return UIManager::Instance().GetCurrentPageInstance<Page>();
}

std::vector<int> Found() {
    std::vector<int> ids;
    for (const auto& item : Current<UICloset>()->searchDataList) {
        if (auto* cell = dynamic_cast<CommonWearCompactCellData*>(item.get())) {
            ids.push_back(cell->id);
        }
    }
    return ids;
}

// The names on the closet's wear cells that are shown, in grid order.
std::vector<std::string> DrawnWears() {
    std::vector<std::string> names;
    const engine::GameObject* grid = engine::GameObject::Find("UI Root/Page/UICloset/wearList/ScrollView/reuseGrid");
    for (size_t i = 0; grid != nullptr && i < grid->ChildCount(); ++i) {
        const engine::GameObject* name = grid->Child(i)->FindChild("objItemPart/lbName");
        if (grid->Child(i)->ActiveInHierarchy() && name != nullptr && name->ActiveInHierarchy()) {
            names.push_back(name->GetComponent<engine::Label>()->Text());
        }
    }
    return names;
}

// The sun blouse the main road's lucky draw has given its player by the wish list, on the
// stand-in and in the cache alike: with the starter pumps the player then holds two of the
// Moonlight set's wears.
void HoldTheDrawsSunBlouse(support::StandIn& standIn) {
    constexpr int kSunBlouse = 601;
    const std::string user = DataManager::Instance().m_cMyInfo->user_id;
    boost::json::array rows = standIn.game.UserTable(user, "user_wear");
    rows.push_back(boost::json::object{{"wear_id", kSunBlouse}, {"cnt", 2}, {"user_id", user},
                                       {"id", 6010}, {"favorite_yn", "N"}});
    ASSERT_TRUE(standIn.game.SetUserTable(user, "user_wear", std::move(rows)));
    ServerWearData owned;
    owned.wear_id = kSunBlouse;
    owned.cnt = 2;
    owned.id = 6010;
    owned.user_id = user;
    owned.favorite_yn = "N";
    DataManager::Instance().ServerWearDataDict[kSunBlouse] = owned;
}

class SearchRoad : public LoginTest {
protected:
    void Back() {
        engine::Input::PressKey(engine::Key::Escape);
        engine.RunFrames(3);
    }
    bool TapAfterGuard(const std::string& path) {
        engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.1);
        return player.Tap(path);
    }

    // The closet's help button stays on the top bar while a popup is up, but under the popup
    // and its dimming: drawn before them, and the popup's close button takes a tap where it
    // stands rather than the help button beside it.
    void ExpectHelpUnderThePopup() {
        const std::string help = "UI Root/HUD/UIHUD/objHelp";
        engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.1);
        engine.RunFrames(2);
        ASSERT_TRUE(logintest::Shown(help)) << "the closet has a guide";
        const std::vector<engine::Widget*> order = engine::WidgetTree::DrawOrder();
        const auto drawnAt = [&order](const std::string& path) {
            const engine::GameObject* object = engine::GameObject::Find(path);
            const auto* widget = object != nullptr ? object->GetComponent<engine::Widget>() : nullptr;
            return std::find(order.begin(), order.end(), widget) - order.begin();
        };
        EXPECT_LT(drawnAt(help), drawnAt(kSearch + "sprWindow"));
        const engine::GameObject* close = engine::GameObject::Find(kSearch + "button_close");
        ASSERT_NE(close, nullptr);
        const engine::GameObject* taker = engine::Input::TouchedAt(engine::Input::ScreenPointOf(*close));
        EXPECT_EQ(taker, close) << (taker != nullptr ? taker->Name() : "nothing") << " takes it";
        const engine::GameObject* touched =
            engine::Input::TouchedAt(*engine::Input::ScreenPointOf(help));
        EXPECT_NE(touched, engine::GameObject::Find(help)) << "the help button under the dimming";
    }
};

TEST_F(SearchRoad, TheClosetSearchFindsByNameAndTwoTagsAndTheWishListPinsASet) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    ASSERT_TRUE(player.PlayNewGuestToQuietLobby("Runner"));

    ASSERT_TRUE(player.Tap(kMenu + "bottomMenu2"));
    engine.AdvanceSeconds(0.5);
    ASSERT_TRUE(player.Tap(kMenu + "bottomMenuPanel2/list/submenu_1"));
    ASSERT_TRUE(player.WaitFor([] { return Current<UICloset>() != nullptr; }));
    // A result shows within the open category, and the closet opens on the hair.
    ASSERT_TRUE(player.Tap("UI Root/Page/UICloset/LeftItemScrollView/Grid/ClosetBaseSlot_2/btnSlot"));
    ASSERT_TRUE(player.Tap("UI Root/Page/UICloset/scopeSearchBtn"));
    ASSERT_NO_FATAL_FAILURE(ExpectHelpUnderThePopup());
    ASSERT_TRUE(TapAfterGuard(kSearch + "tabs/tabName"));
    ASSERT_TRUE(player.Tap(kSearch + "nameInfo/input"));
    engine::Input::TypeText("rose");
    engine.RunFrames(2);
    ASSERT_TRUE(player.Tap(kSearch + "objBottomBtn2/btnSearchWear"));
    ASSERT_TRUE(player.WaitFor([] { return Current<UICloset>()->isSearch; }));
    EXPECT_EQ(Found(), (std::vector<int>{501}));
    EXPECT_EQ(DrawnWears(), (std::vector<std::string>{"Rose Blouse"}));

    ASSERT_TRUE(player.Tap("UI Root/Page/UICloset/scopeSearchCancelBtn"));
    ASSERT_TRUE(player.Tap("UI Root/Page/UICloset/scopeSearchBtn"));
    ASSERT_TRUE(TapAfterGuard(kTags + "UITagSearchSlot_0x0/btnSlot"));
    ASSERT_TRUE(player.Tap(kTags + "UITagSearchSlot_1x0/btnSlot"));
    auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupWearSearch>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->searchTags, (std::vector<int>{11, 12}));
    EXPECT_EQ(logintest::MissingPictures(), std::vector<std::string>{}) << "the wear search";
    ASSERT_TRUE(player.Tap(kSearch + "objBottomBtn1/btnSearch"));
    ASSERT_TRUE(player.WaitFor([] { return Current<UICloset>()->isSearch; }));
    EXPECT_EQ(Found(), (std::vector<int>{501}));
    EXPECT_EQ(DrawnWears(), (std::vector<std::string>{"Rose Blouse"}));
    EXPECT_EQ(logintest::MissingPictures(), std::vector<std::string>{}) << "the closet's results";
    Back();
    ASSERT_TRUE(player.WaitFor([] { return Current<UIMainLobby>() != nullptr; }, std::chrono::seconds(10)));
    engine.AdvanceSeconds(1.0);
    engine.RunFrames(3);

    ASSERT_NO_FATAL_FAILURE(HoldTheDrawsSunBlouse(standIn));
    ASSERT_TRUE(player.Tap("UI Root/HUD/UIHUD/charInfo/objWishList"));
    ASSERT_TRUE(player.WaitFor([] { return logintest::Shown(kWish + "objWishListTop/setSlot0"); }));
    ASSERT_TRUE(TapAfterGuard(kWish + "objWishListTop/setSlot0"));
    ASSERT_TRUE(player.Tap("UI Root/Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm"));
    ASSERT_TRUE(player.WaitFor([] { return DataManager::Instance().serverWishList.size() == 1; }));
    ASSERT_TRUE(TapAfterGuard(kWish + "objNoneFrame/btnSelectSet"));
    ASSERT_TRUE(player.WaitFor([] { return Current<UICollectionBrandSelect>() != nullptr; }));
    ASSERT_TRUE(player.Tap("UI Root/Page/UICollectionBrandSelect/brandList/ScrollView/reuseGrid/UICollectionBrandSlot_1/btnSlot"));
    ASSERT_TRUE(player.WaitFor([] { return Current<UICollectionSetSelect>() != nullptr; }));
    engine.AdvanceSeconds(2.0);
    engine.RunFrames(3);
    // Whatever the set's cell reports is answered before the pick, as in a paced run: the set
    // still lacks a wear, so it stays open to pinning.
    ASSERT_TRUE(player.WaitFor([] { return !NetworkManager::Instance().HasPendingRequest(); }));
    const std::string cell = "UI Root/Page/UICollectionSetSelect/setListObj/setList/ScrollView/reuseGrid/UICollectionSetItemSlot_0x0/";
    EXPECT_EQ(engine::GameObject::Find(cell + "aquisAmtLable")->GetComponent<engine::Label>()->Text(), "2/3");
    EXPECT_TRUE(standIn.Received("/v1/collection/setcomplete").empty());
    ASSERT_TRUE(player.Tap(cell + "btnSlot"));
    ASSERT_TRUE(player.WaitFor([] { return DataManager::Instance().serverWishList[1].saved_set_id == 3; }));
    ASSERT_TRUE(player.WaitFor([] { return UIManager::Instance().GetCurrentPopupInstance<UIPopupWishList>() != nullptr; }));
    EXPECT_EQ(standIn.Received("/v1/wishlist").back().method, "POST");
    EXPECT_TRUE(logintest::Shown(kWish + "objSetFrame"));
    EXPECT_EQ(logintest::MissingPictures(), std::vector<std::string>{}) << "the wish list";
}

}  // namespace
}  // namespace closettest
