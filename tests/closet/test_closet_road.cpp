// The main road through the closet, from a fresh install: the bottom menu's wardrobe entry opens
// the closet, a wear opens its detail and back returns; the collection's entry shows the sample
// brand's set progress, and its set page and set detail follow.

#include <gtest/gtest.h>

#include "closet/UICloset.h"
#include "closet/UIClosetItemDetail.h"
#include "closet/UICollectionBrandSelect.h"
#include "closet/UICollectionSetDetail.h"
#include "closet/UICollectionSetSelect.h"
#include "lobby/UIMainLobby.h"
#include "login/login_fixture.h"
#include "player/DataManager.h"
#include "ui/UIManager.h"

namespace closettest {
namespace {

using logintest::LoginTest;
using logintest::StartStandIn;

// It ends in a slash so that a child's name can be appended. As a plain char pointer it has to be
// wrapped in std::string before the +.
constexpr const char* kMenu = "UI Root/Page/UIMainLobby/uiHomeContentsMenu/";

template <class Page>
Page* Current() {
    // The result is null while another page is current, which is why the lambdas below can poll it
    // with WaitFor until the page arrives.
    return UIManager::Instance().GetCurrentPageInstance<Page>();
}

class ClosetRoad : public LoginTest {
protected:
    // The frames after the key press let the page handle it; the callers still wait for the page
    // they expect.
    void Back() {
        engine::Input::PressKey(engine::Key::Escape);
        engine.RunFrames(3);
    }
};

TEST_F(ClosetRoad, TheWardrobeOpensAWearAndTheCollectionShowsTheSampleBrandsSets) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    ASSERT_TRUE(player.PlayNewGuestToQuietLobby("Runner"));

    ASSERT_TRUE(player.Tap(std::string(kMenu) + "bottomMenu2"));
    // The entry tapped next lies inside the panel this button opens, so the panel gets half a
    // second first.
    engine.AdvanceSeconds(0.5);
    ASSERT_TRUE(player.Tap(std::string(kMenu) + "bottomMenuPanel2/list/submenu_1"));
    ASSERT_TRUE(player.WaitFor([] { return Current<UICloset>() != nullptr; }));
    UICloset* closet = Current<UICloset>();
    EXPECT_EQ(closet->nCurrKey, 1) << "the closet opens on the hair";
    engine.RunFrames(2);
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the names of the missing pictures.
    EXPECT_EQ(logintest::MissingPictures(), std::vector<std::string>{}) << "the closet";
    const std::string cell = "UI Root/Page/UICloset/wearList/ScrollView/reuseGrid/ClosetWearSlot_0x0/btnSlot";
    ASSERT_TRUE(player.Tap(cell));
    ASSERT_TRUE(player.WaitFor([] { return Current<UIClosetItemDetail>() != nullptr; }));
    // The first cell of the hair category is wear 503, held once.
    EXPECT_EQ(Current<UIClosetItemDetail>()->nSlotIdx, 503);
    EXPECT_EQ(Current<UIClosetItemDetail>()->countLbl->Text(), "1");
    Back();
    ASSERT_TRUE(player.WaitFor([] { return Current<UICloset>() != nullptr; }));
    Back();
    // The second Back leaves the closet itself, and the lobby gets a longer limit of ten seconds
    // to return.
    ASSERT_TRUE(player.WaitFor([] { return Current<UIMainLobby>() != nullptr; }, std::chrono::seconds(10)));
    engine.AdvanceSeconds(1.0);
    engine.RunFrames(3);

    ASSERT_TRUE(player.Tap(std::string(kMenu) + "bottomMenu1"));
    engine.AdvanceSeconds(0.5);
    ASSERT_TRUE(player.Tap(std::string(kMenu) + "bottomMenuPanel1/list/submenu_2"));
    ASSERT_TRUE(player.WaitFor([] { return Current<UICollectionBrandSelect>() != nullptr; }));
    const std::string brand = "UI Root/Page/UICollectionBrandSelect/brandList/ScrollView/reuseGrid/UICollectionBrandSlot_0/";
    // The label is looked up and dereferenced without a null check just below, so it has to be on
    // screen first.
    ASSERT_TRUE(player.WaitFor([&brand] { return logintest::Shown(brand + "setCountLabel"); }));
    auto* label = engine::GameObject::Find(brand + "setCountLabel")->GetComponent<engine::Label>();
    // This is read before the brand is opened, because the set page reports the set complete and
    // would move the count.
    EXPECT_EQ(label->Text(), "0/1") << "the sample brand's one set, not yet reported";
    ASSERT_TRUE(player.Tap(brand + "btnSlot"));
    ASSERT_TRUE(player.WaitFor([] { return Current<UICollectionSetSelect>() != nullptr; }));
    // The starter wears collect the sample set: its cell reports it and the reward waits.
    ASSERT_TRUE(player.WaitFor([] {
        // The record may not be there yet while this is polled, and at() throws on a missing key,
        // so contains() comes first.
        const auto& sets = DataManager::Instance().serverCollectionSetDataDic;
        return sets.contains(1) && sets.at(1).isComplete;
    }));
    EXPECT_EQ(standIn.Received("/v1/collection/setcomplete").size(), 1u);
    const std::string set = "UI Root/Page/UICollectionSetSelect/setListObj/setList/ScrollView/reuseGrid/UICollectionSetItemSlot_0x0/btnSlot";
    ASSERT_TRUE(player.Tap(set));
    ASSERT_TRUE(player.WaitFor([] { return Current<UICollectionSetDetail>() != nullptr; }));
    EXPECT_EQ(Current<UICollectionSetDetail>()->setId, 1);
    // The set is complete and nothing on this road has claimed its reward, so the button is
    // offered.
    EXPECT_TRUE(Current<UICollectionSetDetail>()->objRewardBtn->ActiveSelf());
    EXPECT_EQ(logintest::MissingPictures(), std::vector<std::string>{}) << "the set detail";
}

}  // namespace
}  // namespace closettest
