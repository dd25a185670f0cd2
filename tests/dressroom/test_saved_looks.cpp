// Saved looks over loopback: a look saved into a slot through the save popups, loaded back from
// the load grid, and made the profile look; the name checks of the confirm popup.

#include <gmock/gmock.h>

#include <boost/json.hpp>

#include "dressroom/UIPopupSetSave.h"
#include "dressroom_fixture.h"

namespace dressroomtest {
namespace {

namespace json = boost::json;

class SavedLooks : public DressRoomTest {
protected:
    // Asks the manager anew at each call, so the same expression finds the save popup before the
    // confirm popup covers it and again after that one has closed.
    template <class T>
    static T* Live() {
        return UIManager::Instance().GetCurrentPopupInstance<T>();
    }
    // The saved looks of Mina's account on the stand-in.
    json::array StoredSets() { return game.UserTable(nettest::kMina, "user_set"); }
};

TEST_F(SavedLooks, ALookSavedIntoTheFirstSlotBecomesTheProfileLookAsACopy) {
    Own({kHairId, kTopId, kOnePieceId});
    DataManager& data = DataManager::Instance();
    // A room load fetched the figures' looks of the player and of a visitor.
    const std::string me = data.m_cMyInfo->user_id;
    // The id is the key of the player's own figure below; an empty one would file that look under
    // a key belonging to nobody.
    ASSERT_FALSE(me.empty());
    // The dictionary is optional and may hold nothing yet. It has to be given an empty value here,
    // because the two writes that follow dereference it.
    data.myspaceAvatarPropWearDic.emplace();
    (*data.myspaceAvatarPropWearDic)[me] = {{eWearType::hair, 1}};
    (*data.myspaceAvatarPropWearDic)["visitor"] = {{eWearType::hair, 2}};
    ASSERT_NE(Open(Utils::ToParameter(eUIPage::UIMainLobby)), nullptr);
    ASSERT_TRUE(TapCellOf(kHairId));
    ASSERT_TRUE(TapPage("bottomUI/btnSave"));
    ASSERT_NE(Live<UIPopupSetSave>(), nullptr);
    EXPECT_EQ(Live<UIPopupSetSave>()->slotList[0]->emptyLabel->Text(),
              TableManager::Instance().GetString("txt_empty"));
    ASSERT_TRUE(Tap("Popup/UIPopupSetSave/UIPopupNormal/slot0/btnSlot"));
    UIPopupSetSaveConfirm* confirm = Live<UIPopupSetSaveConfirm>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->setNameInput->Text(), "My look 1");
    ASSERT_TRUE(Tap("Popup/UIPopupSetSaveConfirm/UIPopupNormal/grid/btnConfirm"));
    // The profile look and the slot are read only after the answer has been dealt with; the extra
    // frames then let the popups redraw.
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);

    const auto sent = Received("/v1/custom_set");
    ASSERT_EQ(sent.size(), 1u);
    const json::object body = nettest::BodyOf(sent[0]);
    // Positions on the wire count from 1 while slotList and userSetDataList count from 0, so a tap
    // on slot0 goes out as pos 1.
    EXPECT_EQ(body.at("pos").as_int64(), 1);
    EXPECT_EQ(body.at("hair").as_int64(), kHairId);
    EXPECT_EQ(body.at("description").as_string(), "My look 1");
    bool stored = false;
    // Searches all rows instead of trusting their order. Position and hair must match in the same
    // row, so a look stored at another position does not pass.
    for (const json::value& row : StoredSets()) {
        stored = stored || (row.at("pos").as_int64() == 1 && row.at("hair").as_int64() == kHairId);
    }
    EXPECT_TRUE(stored) << "the stand-in keeps the look at position 1";

    ASSERT_TRUE(data.userSetDataList[0].has_value());
    EXPECT_EQ(data.userSetDataList[0]->userSetDic.at(eWearType::hair), kHairId);
    EXPECT_EQ(data.wearUserDic.at(eWearType::hair), kHairId);
    // The own figure started with hair 1 and must now have kHairId, while the visitor's hair 2
    // stays: the save replaces one entry and does not rebuild the dictionary.
    EXPECT_EQ(data.myspaceAvatarPropWearDic->at(me).at(eWearType::hair), kHairId)
        << "the own room figure wears the new profile look";
    EXPECT_EQ(data.myspaceAvatarPropWearDic->at("visitor").at(eWearType::hair), 2);
    // Copies: the working look changing afterwards changes neither.
    data.wearCurrentDic[eWearType::hair] = 0;
    EXPECT_EQ(data.userSetDataList[0]->userSetDic.at(eWearType::hair), kHairId);
    EXPECT_EQ(data.wearUserDic.at(eWearType::hair), kHairId);
    // The save popup, kept in the history, is back with the new state.
    ASSERT_NE(Live<UIPopupSetSave>(), nullptr);
    EXPECT_EQ(Live<UIPopupSetSave>()->slotList[0]->setNameLabel->Text(), "My look 1");
}

TEST_F(SavedLooks, ALookLoadsFromTheGridAndAnotherSlotBecomesTheProfileLook) {
    Own({kHairId, kTopId, kOnePieceId});
    WearsByType look;
    look[eWearType::one_piece] = kOnePieceId;
    look[eWearType::skin] = 4;
    ServerUserSetData fourth("Gala", look);
    fourth.pos = 4;
    DataManager::Instance().userSetDataList[3] = fourth;
    ASSERT_TRUE(game.SetUserTable(nettest::kMina, "user_set",
                                  json::parse(R"([{"id": 9, "pos": 4, "description": "Gala",
                                                   "one_piece": 701, "skin": 4}])")
                                      .as_array()));
    UIDressRoom* room = Open(Utils::ToParameter(eUIPage::UIMainLobby));
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(TapPage("topUI/subButtonBar/subButton3"));
    Slide();
    EXPECT_EQ(room->currStep, DressRoomStep::eStep::sub_load);
    // The seeded look is the only one set up here, so it fills the first grid cell although it is
    // saved at position 4.
    ASSERT_NE(CellAt(0), nullptr);
    ASSERT_TRUE(TapOn(CellAt(0)->FindChild("btnSlot")));
    EXPECT_EQ(Worn(eWearType::one_piece), kOnePieceId);
    EXPECT_EQ(room->Character()->currentSkinId, 4);
    EXPECT_EQ(room->_undoType, 1) << "a loaded look can be undone";

    ASSERT_TRUE(TapPage("bottomUI/btnSave"));
    ASSERT_TRUE(Tap("Popup/UIPopupSetSave/UIPopupNormal/slot3/btnSetupProfile"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    const auto sent = Received("/v1/custom_set");
    // One request in all on this path: loading the look from the grid sent nothing, and only the
    // profile button did.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "PUT");
    EXPECT_EQ(nettest::BodyOf(sent[0]).at("target_pos_id").as_int64(), 4);
    const auto& looks = DataManager::Instance().userSetDataList;
    ASSERT_TRUE(looks[0].has_value());
    // The look has moved from index 3 to index 0, and its own pos must follow, from 4 to 1, or the
    // list and the position would disagree.
    EXPECT_EQ(looks[0]->pos, 1);
    EXPECT_EQ(looks[0]->SetName, "Gala");
    EXPECT_FALSE(looks[3].has_value()) << "the empty profile slot takes the chosen one's place";
    EXPECT_EQ(DataManager::Instance().wearUserDic.at(eWearType::one_piece), kOnePieceId);
}

TEST_F(SavedLooks, ANameLongerThanEighteenOrWithALineBreakIsRefused) {
    ASSERT_NE(Open(Utils::ToParameter(eUIPage::UIMainLobby)), nullptr);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupSetSaveConfirm, Utils::ToParameter(2), false);
    engine.RunFrames(2);
    UIPopupSetSaveConfirm* confirm = Live<UIPopupSetSaveConfirm>();
    ASSERT_NE(confirm, nullptr);
    // Exactly 18 characters, the longest name accepted. It is kept in beforeStr, the text that a
    // refused entry falls back to.
    confirm->setNameInput->SetText("eighteen letters!!");
    EXPECT_EQ(confirm->beforeStr, "eighteen letters!!");
    confirm->setNameInput->SetText("nineteen letters!!!");
    EXPECT_EQ(confirm->setNameInput->Text(), "eighteen letters!!");
    // Only 9 characters long, so it is the line break and not the length that gets it refused.
    confirm->setNameInput->SetText("two\nlines");
    EXPECT_EQ(confirm->setNameInput->Text(), "eighteen letters!!");
}

TEST_F(SavedLooks, WithoutASavedLookTheLobbyRefusesTheLoadGridAndAStageOpensIt) {
    UIDressRoom* room = Open(Utils::ToParameter(eUIPage::UIMainLobby));
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(TapPage("topUI/subButtonBar/subButton3"));
    Slide();
    EXPECT_NE(room->currStep, DressRoomStep::eStep::sub_load);

    ServerStageData stage;
    stage.stage_id = 10102;
    // Opening the room again gives a new page to test, so the pointer is taken afresh. The stage
    // passed along is what makes the difference: still without a saved look, the grid now opens
    // and offers the recent and best buttons.
    room = Open(Utils::ToParameter(eUIPage::UIJourney, std::vector<TableManager::StoryData>{}, stage));
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(TapPage("topUI/subButtonBar/subButton3"));
    Slide();
    EXPECT_EQ(room->currStep, DressRoomStep::eStep::sub_load);
    EXPECT_TRUE(room->stageRecentBtnObj->ActiveSelf());
    EXPECT_TRUE(room->stageBestBtnObj->ActiveSelf());
}

}  // namespace
}  // namespace dressroomtest
