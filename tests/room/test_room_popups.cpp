// The room level popup, opened as the editor opens it and tapped where it is drawn.

#include "engine/input.h"
#include "room/RoomEdits.h"
#include "engine/settings_store.h"
#include "room/UIPopupMyspaceInventorySearch.h"
#include "room/UIPopupMyspaceUpgradeCapacity.h"
#include "room/UIPopupPropDetail.h"
#include "room/UIPopupPropSell.h"
#include "room_fixture.h"
#include "ui/UIManager.h"

namespace roomtest {
namespace {

// A popup is opened through UIManager with the parameters its opener would pass and is then worked
// by taps at screen points. Cases hold it in an engine::Ref, which turns empty once the popup is
// destroyed; that is how they see that it closed.
class RoomPopups : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        SetTexts({{"txt_expand_space", "Expand the room"}, {"txt_btn_upgrade", "Expand"}});
        SignIn(kMina);
        // The editor stands for the page the popup opens over.
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIShop, false, {}), {});
        engine.RunFrames(2);
    }

    // The cast gives null if another kind of popup was made, and the ASSERT on the Ref in the case
    // catches it.
    UIPopupMyspaceUpgradeCapacity* Open(int level, UIAction onUpgrade) {
        UIPopup* popup = UIManager::Instance().AddPopup(eUIPopup::UIPopupMyspaceUpgradeCapacity,
                                                        Utils::ToParameter(level, onUpgrade), true);
        engine.RunFrames(2);
        return dynamic_cast<UIPopupMyspaceUpgradeCapacity*>(popup);
    }
    void TapUpgrade(UIPopupMyspaceUpgradeCapacity* popup) {
        // The clock is moved 0.05 seconds past the guard, so the tap does not fall in the time
        // just after opening.
        engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.05);
        engine::GameObject* button = popup->Owner()->FindChild("UIPopupNormal/btnUpgrade");
        ASSERT_NE(button, nullptr);
        engine::Input::Tap(engine::Input::ScreenPointOf(*button));
        engine.RunFrames(3);
    }
};

// The three openings cover the outcomes of one button. At level 1 with 5000 coins it upgrades, at
// level 3 there is nothing to buy, and at level 1 with 500 coins the price of 1000 cannot be paid.
// The popup closes each time, but the count of upgrades rises in the first alone.
TEST_F(RoomPopups, TheNextLevelShowsItsGainAndPriceAndTheButtonRunsTheUpgrade) {
    DataManager::Instance().m_cMyInfo->coin = 5000;
    int upgrades = 0;
    engine::Ref<UIPopupMyspaceUpgradeCapacity> popup = Open(1, [&] { ++upgrades; });
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->currentCapacityLabel->Text(), "100");
    EXPECT_EQ(popup->nextCapacityLabel->Text(), "130");
    EXPECT_EQ(popup->addedCapacityLabel->Text(), "+ 30");
    EXPECT_EQ(popup->costCoinAmountLabel->Text(), "1000");
    // The green part of the colour tells the two looks apart: it is 0 in the red used for a price
    // out of reach.
    EXPECT_NE(popup->costCoinAmountLabel->GetColor().g, 0.0f) << "enough coins: not red";
    EXPECT_TRUE(popup->upgradeBtnLabel_lb->Owner()->ActiveInHierarchy());
    TapUpgrade(popup.Get());
    EXPECT_EQ(upgrades, 1);
    EXPECT_FALSE(popup) << "closed after the tap";

    popup = Open(3, [&] { ++upgrades; });
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->upgradeBtnLabel_lb->Owner()->ActiveInHierarchy()) << "the highest level";
    TapUpgrade(popup.Get());
    EXPECT_EQ(upgrades, 1);
    EXPECT_FALSE(popup);

    // Short of coins: the cost is red and the tap offers coins instead of upgrading.
    DataManager::Instance().m_cMyInfo->coin = 500;
    popup = Open(1, [&] { ++upgrades; });
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->costCoinAmountLabel->GetColor().g, 0.0f);
    TapUpgrade(popup.Get());
    EXPECT_EQ(upgrades, 1);
    EXPECT_FALSE(popup);
}

TEST_F(RoomPopups, TheSearchKeepsItsHistoryAndAChipSearchesItsWordAgain) {
    using Search = UIPopupMyspaceInventorySearch;
    // The history is one text, each word followed by a comma and the latest first. It is written
    // before the popup opens, and its two words give two chips.
    engine::Settings::SetString(Search::MYSPACE_SEARCH_HISTORY_KEY, "lamp,sofa,");
    std::vector<std::string> searched;
    std::function<void(const std::string&)> onSubmit = [&](const std::string& word) {
        searched.push_back(word);
    };
    auto open = [&] {
        UIPopup* popup = UIManager::Instance().AddPopup(eUIPopup::UIPopupMyspaceSearch,
                                                        Utils::ToParameter(onSubmit));
        engine.RunFrames(2);
        engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.05);
        return engine::Ref<Search>(dynamic_cast<Search*>(popup));
    };
    auto tap = [&](const engine::GameObject& object) {
        engine::Input::Tap(engine::Input::ScreenPointOf(object));
        engine.RunFrames(3);
    };

    engine::Ref<Search> popup = open();
    ASSERT_TRUE(popup);
    engine::GameObject* chips = popup->SearchHistoryRoot->Owner();
    ASSERT_EQ(chips->ChildCount(), 2u);
    // An empty input does nothing.
    tap(*popup->SearchBtnListener->Owner());
    EXPECT_TRUE(popup);
    EXPECT_TRUE(searched.empty());
    popup->SearchInput->SetText("lamp");
    tap(*popup->SearchBtnListener->Owner());
    EXPECT_FALSE(popup) << "a submit closes the popup";
    EXPECT_EQ(searched, std::vector<std::string>{"lamp"});
    // The word submitted was already first, so moving it to the front and dropping its older copy
    // leaves the text as it was.
    EXPECT_EQ(engine::Settings::GetString(Search::MYSPACE_SEARCH_HISTORY_KEY), "lamp,sofa,")
        << "the duplicate collapses";

    popup = open();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->SearchHistoryRoot->Owner()->ChildCount(), 2u);
    // The second chip holds sofa. Choosing it counts as a search, so the word moves to the front
    // and the text goes from lamp, sofa to sofa, lamp.
    tap(*popup->SearchHistoryRoot->Owner()->Child(1)->Child(1));
    EXPECT_EQ(searched.back(), "sofa") << "the second chip's word";
    EXPECT_EQ(engine::Settings::GetString(Search::MYSPACE_SEARCH_HISTORY_KEY), "sofa,lamp,");
}

TEST_F(RoomPopups, HoldingPlusRepeatsAfterHalfASecondAndTheCountStaysInRange) {
    SetTexts({{"server_error_24002", "Choose how many to sell."}});
    std::vector<int> sold;
    UIPopupPropSell::SellAction sell = [&](int count) { sold.push_back(count); };
    auto open = [&](int sellable) {
        UIPopup* popup = UIManager::Instance().AddPopup(
            eUIPopup::UIPopupPropSell,
            Utils::ToParameter(MyspaceInventoryPropData{kSofa, 25}, sellable, sell), true);
        engine.RunFrames(2);
        engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.05);
        return engine::Ref<UIPopupPropSell>(dynamic_cast<UIPopupPropSell*>(popup));
    };
    auto button = [](UIPopupPropSell* popup, const char* name) {
        return engine::Input::ScreenPointOf(*popup->Owner()->FindChild(
            std::string("UIPopupNormal/") + name));
    };

    engine::Ref<UIPopupPropSell> popup = open(20);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->_currentPickCount(), 0);
    // One second at 60 frames a second: one step at the press, none for 500 ms, then one every
    // fifth frame.
    engine::Input::Press(button(popup.Get(), "btnPlus"));
    engine.RunFrames(60);
    engine::Input::Release(button(popup.Get(), "btnPlus"));
    engine.RunFrames(2);
    // One step at the press, about 30 frames of waiting, then five repeats in the frames left: 1 +
    // 5 = 6. The two frames after the release add nothing, so letting go ends the repeat. The
    // coins follow as 6 × 10 = 60.
    EXPECT_EQ(popup->_currentPickCount(), 6);
    EXPECT_EQ(popup->_currentSellCoin(), 60) << "the row's 10 coins a copy";

    engine::Input::Tap(button(popup.Get(), "btnMax"));
    engine.RunFrames(2);
    EXPECT_EQ(popup->_currentPickCount(), 20);
    engine::Input::Tap(button(popup.Get(), "btnPlus"));
    engine.RunFrames(3);
    EXPECT_EQ(popup->_currentPickCount(), 20) << "never above the sellable count";
    engine::Input::Tap(button(popup.Get(), "btnMin"));
    engine.RunFrames(2);
    EXPECT_EQ(popup->_currentPickCount(), 0) << "the minimum is 0, not 1";
    // With 0 picked the sale is not passed on and the popup stays open, so the player can still
    // choose a number.
    engine::Input::Tap(button(popup.Get(), "btnSell"));
    engine.RunFrames(3);
    EXPECT_TRUE(popup) << "nothing to sell: the popup stays";
    EXPECT_TRUE(sold.empty());

    // From 0, one short tap gives exactly one step, and the sale receives that 1.
    engine::Input::Tap(button(popup.Get(), "btnPlus"));
    engine.RunFrames(3);
    engine::Input::Tap(button(popup.Get(), "btnSell"));
    engine.RunFrames(3);
    EXPECT_EQ(sold, std::vector<int>{1});
    EXPECT_FALSE(popup);
}

TEST_F(RoomPopups, TheDetailShowsTheCopiesNotPlacedAndItsBookmarkReachesTheList) {
    SetTexts({{"prop_name_30001", "Cosy sofa"}});
    std::vector<int> refreshed;
    // The opener supplies the rule for copies not placed. With 5 owned it gives 3, so the two
    // labels show different numbers and cannot be swapped unnoticed.
    UIPopupPropDetail::CountFunc notPlaced = [](const MyspaceInventoryPropData& e) {
        return e.count - 2;
    };
    UIPopupPropDetail::Refresh refresh = [&](int id) { refreshed.push_back(id); };
    auto open = [&](int count) {
        UIManager::Instance().AddPopup(
            eUIPopup::UIPopupPropDetail,
            Utils::ToParameter(MyspaceInventoryPropData{kSofa, count}, notPlaced, refresh));
        engine.RunFrames(2);
        engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.05);
        // The popup is looked up by its path after two frames instead of being kept from AddPopup.
        // One that closed itself in the meantime is then not found, and the Ref is empty, as the
        // last step expects.
        engine::GameObject* object = engine::GameObject::Find("UI Root/Popup/UIPopupPropDetail");
        return engine::Ref<UIPopupPropDetail>(
            object != nullptr ? object->GetComponent<UIPopupPropDetail>() : nullptr);
    };
    engine::Ref<UIPopupPropDetail> popup = open(5);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->propCountLabelCurrent->Text(), "3");
    EXPECT_EQ(popup->propCountLabelMax->Text(), "5");
    EXPECT_EQ(popup->propNameLabel->Text(), "Cosy sofa");
    EXPECT_FALSE(Utils::Myspace::IsPropBookmarked(kSofa));
    engine::Input::Tap(engine::Input::ScreenPointOf(*popup->uncheckedLikeBtn));
    engine.RunFrames(3);
    EXPECT_TRUE(Utils::Myspace::IsPropBookmarked(kSofa));
    EXPECT_TRUE(popup->checkedLikeBtn->ActiveSelf());
    // Closing is what hands the prop's id to the opener, and the list holding one entry shows that
    // it happens once.
    popup->OnClose();
    engine.RunFrames(2);
    EXPECT_EQ(refreshed, std::vector<int>{kSofa}) << "the opener's list is rebuilt";

    // With a count of 0 there is no prop left to describe.
    popup = open(0);
    EXPECT_FALSE(popup) << "a prop no longer owned closes at once";
}

}  // namespace
}  // namespace roomtest
