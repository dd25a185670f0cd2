// The temple and the training over loopback, tapped as a player does: a girl's red dot released
// on the way to her page, gifts that raise her to a level-up with its rewards (both sides then
// hold the same level, exp and items), the preview's highest level, and trainings that fall and
// are kept or accepted, with the high training paid by its item; both sides equal after each.

#include <string>
#include <vector>

#include "academy/TrainingValues.h"
#include "analytics/FirebaseLogManager.h"
#include "academy/UIGirlTemple.h"
#include "academy/UIPopupGift.h"
#include "academy/UIPopupLikeabilityUp.h"
#include "academy/UITraining.h"
#include "engine/input.h"
#include "growth_fixture.h"
#include "net/PlatformManager.h"
#include "support/analytics_events.h"

namespace growthtest {
namespace {

using Names = std::vector<std::string>;

// The fixtures drive the temple and training pages through taps over loopback, then compare the
// client's managers with the server's own state. A test notes the number of requests received,
// taps, lets the reply settle, and reads what was sent since that count, so the order of those
// steps decides what each check sees. The temple helpers go from the list to the girl's page and
// her gift popup, and the training helpers read both sides' ten values in the same order so that
// they compare directly.
class TempleTest : public GrowthTest {
protected:
    static UIGirlTemple* List() { return UIManager::Instance().GetCurrentPageInstance<UIGirlTemple>(); }
    // Null until her page is the current one, which is why callers run some frames after the tap
    // and test the result before they read a label from it.
    static UIGirlTempleCharacter* Detail() {
        return UIManager::Instance().GetCurrentPageInstance<UIGirlTempleCharacter>();
    }
    // The list's slot of the girl at `index`.
    static engine::GameObject* SlotButton(int index) {
        UIGirlTemple* list = List();
        // The page, its grid and the child count are checked first, so a tap on a slot that is not
        // there fails in the test's assertion instead of reading past the grid.
        if (list == nullptr || !list->grid || list->grid->ChildCount() <= static_cast<size_t>(index)) {
            return nullptr;
        }
        return list->grid->Child(static_cast<size_t>(index))->FindChild("btnOpen");
    }
    // Goes the player's whole way to the popup: list, first slot, her page, gift button. A failed
    // step returns null, so callers assert on the result before using the steppers. A girl's
    // stored level or exp has to be changed before this call if the popup is to start from it.
    UIPopupGift* OpenGift() {
        Open(eMoveContents::JangFriendDiary);
        if (!TapOn(SlotButton(0)) || !Settle()) {
            return nullptr;
        }
        // The reply has been handled by now, but her page is only looked up after a few more
        // frames, since Detail() is null while another page is current.
        engine.RunFrames(3);
        if (Detail() == nullptr || !Tap("Page/UIGirlTempleCharacter/btnSendGift")) {
            return nullptr;
        }
        return Popup<UIPopupGift>();
    }
    // One tap for each step, as the preview is worked out step by step. It stops at the first tap
    // that fails, and zero times succeeds without touching the stepper.
    bool Plus(UICountController* stepper, int times) {
        for (int i = 0; i < times; ++i) {
            if (stepper == nullptr || !TapOn(stepper->objPlusBtn.Get())) {
                return false;
            }
        }
        return true;
    }
};

// Slot 1 holds the locked girl and slot 0 the open one, so one visit to the list covers both a tap
// that sends nothing and a tap that sends exactly one request.
TEST_F(TempleTest, TheRedDotIsReleasedOnTheWayToHerPageAndALockedGirlOnlyToasts) {
    SetTexts({{"temple_girl_des1", "Opens after {0} stage {1}."}, {"labyrinthgarden_title", "Garden"}});
    Open(eMoveContents::JangFriendDiary);
    ASSERT_NE(List(), nullptr);
    ASSERT_EQ(List()->horiCnt, 2);
    // Taken once for both taps: the locked girl's tap must leave the list of requests empty, and
    // the later check then finds the single PUT of the open girl.
    const size_t before = ReceivedCount();
    ASSERT_TRUE(TapOn(SlotButton(1)));
    EXPECT_EQ(List(), UIManager::Instance().GetCurrentPageInstance<UIGirlTemple>()) << "a locked girl opens nothing";
    EXPECT_TRUE(Sent(before).empty());

    ASSERT_TRUE(TapOn(SlotButton(0)));
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);
    EXPECT_EQ(Sent(before), (Names{"PUT /v1/new_mark"}));
    ASSERT_NE(Detail(), nullptr);
    // The client's copy must lose its mark as well as the server being told, or the dot would
    // still be there on the way back.
    EXPECT_EQ(DataManager::Instance().serverTempleGirlDataDic.at(1).new_mark, "N");
    EXPECT_EQ(Detail()->charactername->Text(), "Aria");
    EXPECT_EQ(Detail()->skilldesc->Text(), "0% now") << "the force row of level 1";

    // Back on the list the girl of the slot tapped is centred; the next arrow goes one further.
    PressBack();
    ASSERT_NE(List(), nullptr);
    EXPECT_FLOAT_EQ(List()->uiPanel->ClipOffset().x, 0.0f);
    ASSERT_TRUE(Tap("Page/UIGirlTemple/btnNext"));
    // The scroll is animated, so time has to pass before the offset is read; the one unit of
    // tolerance allows for where the animation comes to rest.
    engine.AdvanceSeconds(2.0);
    EXPECT_EQ(List()->horiIndex, 1);
    EXPECT_NEAR(List()->uiPanel->ClipOffset().x, UIGirlTemple::kGirlWidth, 1.0f);
    // With two girls, index 1 is the last, so a second tap on the arrow must leave the offset at
    // one girl's width.
    ASSERT_TRUE(Tap("Page/UIGirlTemple/btnNext"));
    engine.AdvanceSeconds(2.0);
    EXPECT_NEAR(List()->uiPanel->ClipOffset().x, UIGirlTemple::kGirlWidth, 1.0f) << "no girl after the last";
}

// Follows one gift through each place it shows: the popup's preview, the request body, the
// client's data, the server's data, the level-up popup, her page and the analytics.
TEST_F(TempleTest, GiftsRaiseHerToALevelUpAndBothSidesHoldTheSameLevelExpAndItems) {
    PlatformManager::Instance().firebaseApp = "default";
    FirebaseLogManager::Instance().korStringDic = {{"temple_friend_name_1", "Aria"},
                                                   {"item_name_3000", "Cookie"},
                                                   {"item_name_3001", "Ribbon"}};
    // Emptied before the popup is opened, so events recorded by earlier steps cannot stand in for
    // those of the gift.
    engine::Platform::Locals().analytics.ClearRecords();
    UIPopupGift* gift = OpenGift();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->expitemid, 3001);
    EXPECT_EQ(gift->commonitemid, 3000);
    // Three favourite gifts (300) from level 1 with 0: level 2 takes 100, level 3 200.
    ASSERT_TRUE(Plus(gift->likeItemCountCtrl.Get(), 3));
    // Three steps of 100 make 300, which is exactly the 100 for level 2 and the 200 for level 3,
    // so the preview stands on level 3 with nothing over.
    EXPECT_EQ(gift->showLevel, 3);
    ASSERT_TRUE(Plus(gift->commonItemCountCtrl.Get(), 1));
    // Counted after the steppers have been used and just before the send, so the single POST
    // belongs to the send button.
    const size_t before = ReceivedCount();
    ASSERT_TRUE(Tap("Popup/UIPopupGift/UIPopupNormal/btnSendGift"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);
    ASSERT_EQ(Sent(before), (Names{"POST /v1/temple/present"}));
    const json::object body = Bodies("/v1/temple/present").back();
    EXPECT_EQ(body.at("sp_item_id"), 3001);
    EXPECT_EQ(body.at("sp_item_cnt"), 3);
    EXPECT_EQ(body.at("nor_item_cnt"), 1);

    const ServerTempleGirlData& girl = DataManager::Instance().serverTempleGirlDataDic.at(1);
    EXPECT_EQ(girl.level, 3);
    // The favourite gifts end exactly on level 3, so what is left is the one common gift's 20. The
    // total keeps the whole sum, 300 + 20 = 320.
    EXPECT_EQ(girl.current_exp, 20);
    EXPECT_EQ(girl.total_exp, 320);
    // Read from the server's state and not from the reply, so a client that works out the same
    // level on its own but differs from what was stored would still fail.
    const json::object server = ServerGirl(1);
    EXPECT_EQ(server.at("level"), girl.level);
    EXPECT_EQ(server.at("current_exp"), girl.current_exp);
    EXPECT_EQ(server.at("total_exp"), girl.total_exp);
    // Three of the five favourite gifts are used, which leaves 2, and one of the ten common ones,
    // which leaves 9; each count is checked on both sides.
    EXPECT_EQ(DataManager::Instance().GetHaveItemCount(3001), 2);
    EXPECT_EQ(ServerItem(3001), 2);
    EXPECT_EQ(DataManager::Instance().GetHaveItemCount(3000), 9);
    EXPECT_EQ(ServerItem(3000), 9);

    auto* levelUp = Popup<UIPopupLikeabilityUp>();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->lbLevel->Text(), "3");
    EXPECT_EQ(levelUp->lbReward->Text(), "30 sapphires in the mailbox") << "the reward of level 3";
    EXPECT_EQ(Detail()->Favorabilitylevel->Text(), "3");
    const Names names = support::AnalyticsNames();
    // The next check steps back four places from the end, which is only valid when at least four
    // events were recorded.
    ASSERT_GE(names.size(), 4u);
    // Only the tail is compared, because opening the pages may record events of its own. Both gift
    // kinds were given, hence two consumables, then the likeability and the effect of the level
    // gained.
    EXPECT_EQ(Names(names.end() - 4, names.end()),
              (Names{"UseConsumable", "UseConsumable", "ChangeCustomAbility", "GetInfrastructure"}));
}

TEST_F(TempleTest, AtTheHighestPreviewedLevelAGiftIsSteppedBackAndNothingIsSentWithoutOne) {
    // Only the client's copy is moved, which is enough here: no gift is sent in this test, so the
    // two sides are never compared.
    DataManager::Instance().serverTempleGirlDataDic.at(1).level = 4;
    DataManager::Instance().serverTempleGirlDataDic.at(1).current_exp = 350;
    UIPopupGift* gift = OpenGift();
    ASSERT_NE(gift, nullptr);
    const size_t before = ReceivedCount();
    ASSERT_TRUE(Tap("Popup/UIPopupGift/UIPopupNormal/btnSendGift"));
    EXPECT_TRUE(Sent(before).empty()) << "no gift chosen";
    ASSERT_TRUE(Plus(gift->likeItemCountCtrl.Get(), 1));
    EXPECT_EQ(gift->showLevel, 5);
    // There is no further level to fill, so the label has no requirement to show and reads zero of
    // zero.
    EXPECT_EQ(gift->likevallabel->Text(), "0/0");
    ASSERT_TRUE(Plus(gift->likeItemCountCtrl.Get(), 1));
    // The second step is refused, and both the popup's own count and the stepper's must return to
    // 1; if they differed, the number shown would not be the number of gifts chosen.
    EXPECT_EQ(gift->ExpItemCount, 1);
    EXPECT_EQ(gift->likeItemCountCtrl->count, 1) << "the stepper is stepped back";
}

class TrainingTest : public GrowthTest {
protected:
    UITraining* OpenTraining() {
        Open(eMoveContents::Training);
        UITraining* page = UIManager::Instance().GetCurrentPageInstance<UITraining>();
        if (page != nullptr) {
            // A fixed seed makes the page draw the same values in each run of the test. The page
            // is still returned when null, for the caller to assert on.
            page->random.seed(11);
        }
        return page;
    }
    // Taps, waits for the reply and then lets the slots finish, so that the next button of the
    // page is ready when this returns true.
    bool Press(const std::string& button) {
        if (!Tap("Page/UITraining/buttons/" + button) || !Settle()) {
            return false;
        }
        engine.AdvanceSeconds(3.0);  // the slots' animations
        return true;
    }
    // Attribute n lies at index n - 1, so index 1 is attribute 2, the first of the running ones.
    std::vector<int> ClientValues() const {
        std::vector<int> values;
        for (int type = 1; type <= 10; ++type) {
            values.push_back(TrainingValues::GetAttribute(DataManager::Instance().serverTrainingData, type));
        }
        return values;
    }
    std::vector<int> ServerValues() const {
        const json::value state = game.UserValue(kMina, "training_attribute");
        std::vector<int> values;
        for (int type = 1; type <= 10; ++type) {
            const json::value* value = state.is_object() ? state.as_object().if_contains("attr_" + std::to_string(type)) : nullptr;
            // An attribute the server has not stored counts as 0, so an untouched account compares
            // equal to the client's ten zeros.
            values.push_back(value != nullptr ? static_cast<int>(value->to_number<std::int64_t>()) : 0);
        }
        return values;
    }
};

// Runs the same fall twice, once kept and once accepted. The first run costs its price although
// its values are refused, and the accept is a second request that must not cost anything more.
TEST_F(TrainingTest, AFallingRunIsSentWithoutValuesThenKeptOrAcceptedAndBothSidesStayEqual) {
    UITraining* page = OpenTraining();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->objLeftSelectBtn->ActiveSelf());
    EXPECT_EQ(page->lbLeftSelectValueBtn->Text(), "100");

    ASSERT_TRUE(Press("objLeftSelectBtn"));
    // The last body is the run just pressed; later presses add bodies, so each is copied right
    // after its own press.
    json::object first = Bodies("/v1/training").back();
    EXPECT_EQ(first.at("mod_idx"), "N") << "a fall is not stored before the player accepts it";
    EXPECT_EQ(first.at("p_type"), "C");
    EXPECT_FALSE(first.contains("attr_2"));
    EXPECT_EQ(page->_step, UITraining::eStep::confirm);
    ASSERT_TRUE(page->objLeftCancleBtn->ActiveSelf());

    // Keep: nothing more is sent and both sides keep the stored values.
    const size_t before = ReceivedCount();
    ASSERT_TRUE(Press("objLeftCancleBtn"));
    EXPECT_TRUE(Sent(before).empty());
    EXPECT_EQ(ClientValues(), std::vector<int>(10, 0));
    EXPECT_EQ(ServerValues(), ClientValues());
    // The run has been paid, 1000 - 100 = 900, even though its values were turned down.
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, 900);
    EXPECT_EQ(ServerCoins(), 900);

    // On the pilates tab: a run, then accepted; the running values stay as they were.
    ASSERT_TRUE(Tap("Page/UITraining/tabs/tabPilates"));
    ASSERT_TRUE(Press("objLeftSelectBtn"));
    // Accepting sends the values that the run before it left out, so this request and not the
    // run's own is the one that carries attr_1 to attr_10.
    ASSERT_TRUE(Press("objRightConfirmBtn"));
    const json::object confirm = Bodies("/v1/training").back();
    EXPECT_EQ(confirm.at("mod_idx"), "Y");
    EXPECT_EQ(confirm.at("p_type"), "C");
    EXPECT_EQ(confirm.at("t_type"), 2);
    const std::vector<int> values = ClientValues();
    for (int type = 1; type <= 10; ++type) {
        const int value = values[static_cast<size_t>(type - 1)];
        EXPECT_EQ(confirm.at("attr_" + std::to_string(type)), value) << type;
        // Even attributes belong to running and odd ones to pilates. The confirm carries all ten,
        // so the running ones must go out with their stored 0 and not with a drawn value.
        if (type % 2 == 0) {
            EXPECT_EQ(value, 0) << "running attribute " << type;
        } else {
            EXPECT_LT(value, 0) << "pilates attribute " << type << " fell and was accepted";
        }
    }
    EXPECT_EQ(ServerValues(), values);
    // Two runs and one confirm were sent after the start at 1000, and only the runs cost 100 each;
    // a charge for the confirm would leave 700.
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, 800) << "the accepted run is paid once";
    EXPECT_EQ(ServerCoins(), 800);
    EXPECT_EQ(page->_step, UITraining::eStep::select);
}

// A kept fall leaves its paid run undecided on the server; the next normal run of the same kind
// that raises every value is sent with "Y" as a confirm would be, and is a new run, paid on both
// sides. Taken for the kept run's confirm, it left the server a run's price above the client.
TEST_F(TrainingTest, ARunThatRaisesEveryValueAfterAKeptFallIsPaidOnBothSides) {
    UITraining* page = OpenTraining();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Press("objLeftSelectBtn"));
    ASSERT_EQ(Bodies("/v1/training").back().at("mod_idx"), "N");
    ASSERT_TRUE(Press("objLeftCancleBtn"));
    // Swapped only after the fall has been kept, so the same button gives a fall first and then a
    // run that raises each value and needs no decision from the player.
    TableManager::Instance().trainingStatus[0] = {1, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2};
    ASSERT_TRUE(Press("objLeftSelectBtn"));
    const json::object rise = Bodies("/v1/training").back();
    EXPECT_EQ(rise.at("mod_idx"), "Y");
    EXPECT_EQ(rise.at("p_type"), "C");
    EXPECT_EQ(rise.at("t_type"), 1);
    // The kept run and the rising run are both paid, 1000 - 100 - 100 = 800. A server that read
    // the second one as a confirm would still hold 900.
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, 800);
    EXPECT_EQ(ServerCoins(), 800);
    EXPECT_GT(ClientValues()[1], 0);
    EXPECT_EQ(ServerValues(), ClientValues());
    EXPECT_EQ(page->_step, UITraining::eStep::select);
}

TEST_F(TrainingTest, AHighTrainingPaidWithItsItemSendsItsValuesAtOnce) {
    // Granted before the page is opened, so the page shows the button that pays by item; with
    // exactly one, the count of 0 afterwards proves it was used once.
    Item(8001, 1);
    UITraining* page = OpenTraining();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->objRightSelectItemBtn->ActiveSelf());
    ASSERT_TRUE(Press("objRightSelectBtn"));
    const json::object body = Bodies("/v1/training").back();
    EXPECT_EQ(body.at("mod_idx"), "Y");
    // The item's letter here stands against the "C" of the runs paid in coins.
    EXPECT_EQ(body.at("p_type"), "I");
    EXPECT_EQ(body.at("t_type"), 1);
    EXPECT_EQ(DataManager::Instance().GetHaveItemCount(8001), 0);
    EXPECT_EQ(ServerItem(8001), 0);
    const std::vector<int> values = ClientValues();
    EXPECT_GT(values[1], 0);
    EXPECT_EQ(ServerValues(), values);
    // Back to choosing without a confirm step, because the values were already stored by the one
    // request.
    EXPECT_EQ(page->_step, UITraining::eStep::select);
}

}  // namespace
}  // namespace growthtest
