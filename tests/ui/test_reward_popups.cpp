// The reward popup stepping through its list, the item-detail popup, and the two reward lists,
// driven through UIManager on the manual clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "net/NetworkManager.h"
#include "net/net_fixture.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/CommonCompactWearSlot.h"
#include "closet/UIPopupCollectionEvent.h"
#include "ui/WearTemplates.h"
#include "core/SoundManager.h"
#include "ui/UIDesignCraftInfo.h"
#include "ui/UIPopupCommonItemDetail.h"
#include "ui/UIPopupCommonReward.h"
#include "ui/UIPopupCommonRewardList.h"
#include "ui/UIPopupCompactRewardList.h"
#include "ui/UIRewardListSlot.h"
#include "ui/ui_fixture.h"

namespace {

// The constructor takes the count before the id, the reverse of this helper, so
// Reward(eRewardType::Coin, 0, 100) is 100 coins with id 0. The helper keeps that swap in one
// place.
RewardInfo Reward(eRewardType type, int id, int count) {
    RewardInfo info(type, count, id, false);
    return info;
}

// Returns shared ownership, so a test that keeps its handle sees the changes a popup writes into
// the entries. The tests on zeroed counts and on the cleared collection flag depend on this.
RewardInfoList List(std::vector<RewardInfo> entries) {
    return std::make_shared<std::vector<RewardInfo>>(std::move(entries));
}

// Common ground for the popup tests: the texts they expect, the lobby page as the current page,
// and wear 1001 as the top of set 5. The constructor adds no wear row for the set's bottom, 1002;
// a test that needs one fills it in itself.
class RewardPopupTest : public uitest::UITest {
protected:
    RewardPopupTest() {
        SetTexts({{"common_reward1", "You got"},
                  {"common_coin", "Coins"},
                  {"common_coin_des", "Spend them in shops"},
                  {"common_heart", "Hearts"},
                  {"common_heart_des", "Play stages"},
                  {"wear_name_1001", "Pink blouse"},
                  {"favorite_unavailable", "Own it first"},
                  {"common_have2", "Owned"},
                  {"wardrobe_item_info", "Item info"},
                  {"prop_name_{0}", "Prop {0}"},
                  {"club_attendance_reward_desc", "Attend with your club"}});
        Open(eUIPage::UIMainLobby);
        engine.RunFrames(1);
        TableManager::WearData wear;
        wear.id = 1001;
        wear.set_id = 5;
        wear.country_id = 20000;
        wear.attribute_1 = 1;
        wear.attribute_2 = 8;
        TableManager::Instance().wearDataDic[1001] = wear;
        TableManager::WearSetData set;
        set.id = 5;
        set.top = 1001;
        set.bottom = 1002;
        TableManager::Instance().wearSetDataDic[5] = set;
    }

    // Looked up again at each use, because a step may close the popup or put another in its place,
    // and a kept pointer could then dangle.
    UIPopupCommonReward* Live() { return ui().GetCurrentPopupInstance<UIPopupCommonReward>(); }
    // A missing label gives a readable mismatch in the expectation instead of a null dereference
    // that would end the whole run.
    std::string Shown(const engine::Ref<engine::Label>& label) const {
        return label ? label->Text() : "<no label>";
    }
};

// The list shows 100, then 2,000, then 3. Two steps move through it, and only the third, made on
// the last entry, closes the popup and runs the confirm action.
TEST_F(RewardPopupTest, ThreeCoinsStepThroughAndTheConfirmRunsOnceAfterTheLast) {
    int confirmed = 0;
    ui().SetCommonRewardPopup(
        List({Reward(eRewardType::Coin, 0, 100), Reward(eRewardType::Coin, 0, 2000),
              Reward(eRewardType::Coin, 0, 3)}),
        "", [&confirmed] { ++confirmed; });
    engine.RunFrames(1);
    ASSERT_NE(Live(), nullptr);
    EXPECT_EQ(Shown(Live()->lbTitle), "You got");
    EXPECT_EQ(Shown(Live()->lbName), "Coins");
    EXPECT_EQ(Shown(Live()->lbCount), "100");
    // No skip action was passed, so the button stays hidden even though more entries follow.
    EXPECT_FALSE(Live()->btnSkip->ActiveSelf());

    // The confirm button, the back key and the close operation all step.
    ASSERT_TRUE(Tap("Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm"));
    ASSERT_NE(Live(), nullptr);
    // Counts are shown with thousands separators, so 2000 reads "2,000".
    EXPECT_EQ(Shown(Live()->lbCount), "2,000");
    EXPECT_EQ(confirmed, 0);
    PressBack();
    ASSERT_NE(Live(), nullptr);
    EXPECT_EQ(Shown(Live()->lbCount), "3");
    EXPECT_EQ(confirmed, 0);
    // The same close call would only step on an earlier entry. Here the last one is showing, so it
    // ends the popup.
    Live()->OnClose();
    engine.RunFrames(1);
    EXPECT_EQ(Live(), nullptr);
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(LayerChildren("Popup").empty());
}

// The start index 0 is spelled out only to reach the argument after it, the skip action. Passing
// that action is what makes the button appear, and using it leaves out the remaining two entries
// and the confirm action.
TEST_F(RewardPopupTest, SkipClosesAndRunsOnlyTheSkipAction) {
    int confirmed = 0;
    int skipped = 0;
    ui().SetCommonRewardPopup(
        List({Reward(eRewardType::Coin, 0, 1), Reward(eRewardType::Coin, 0, 2),
              Reward(eRewardType::Coin, 0, 3)}),
        "", [&confirmed] { ++confirmed; }, 0, [&skipped] { ++skipped; });
    engine.RunFrames(1);
    ASSERT_NE(Live(), nullptr);
    ASSERT_TRUE(Live()->btnSkip->ActiveSelf());
    ASSERT_TRUE(Tap("Popup/UIPopupCommonReward/UIPopupNormal/btnSkip"));
    EXPECT_EQ(Live(), nullptr);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(confirmed, 0);
}

// A caller may chain its next step on the confirm action, so a popup with no entry to show must
// still run it, exactly once, and leave no object in the layer.
TEST_F(RewardPopupTest, NothingToShowClosesAtOnceAndRunsTheConfirm) {
    struct Case {
        const char* name;
        RewardInfoList list;
        int start;
    };
    // The third case is the boundary: a list of one entry has 0 as its last valid index, so a
    // start of 1 is already past the end.
    const Case cases[] = {
        {"empty list", List({}), 0},
        {"no list", nullptr, 0},
        {"start past the end", List({Reward(eRewardType::Coin, 0, 1)}), 1},
        {"negative start", List({Reward(eRewardType::Coin, 0, 1)}), -1},
    };
    for (const Case& c : cases) {
        int confirmed = 0;
        ui().SetCommonRewardPopup(
            c.list, "", [&confirmed] { ++confirmed; }, c.start);
        engine.RunFrames(1);
        EXPECT_EQ(Live(), nullptr) << c.name;
        EXPECT_EQ(confirmed, 1) << c.name;
        EXPECT_TRUE(LayerChildren("Popup").empty()) << c.name;
    }
}

// Control passes from the reward popup to the collection popup and back. The list, the position
// and the confirm action must survive both hand-overs, with the action run only after the last
// entry.
TEST_F(RewardPopupTest, ANewCollectionWearGoesThroughTheCollectionPopupBetweenEntries) {
    for (const bool refresh : {true, false}) {
        // The inventory outlives a pass of the loop. Without this, the wear stored by the refresh
        // pass would still be there when the second pass expects it to be absent.
        DataManager::Instance().ServerWearDataDict.clear();
        RewardInfo wear = Reward(eRewardType::Wear, 1001, 1);
        wear.isNewCollectionWear = true;
        // An id unlike the wear id, so the check on the stored entry can tell which of the two was
        // copied into it.
        wear.sortId = 77;
        int confirmed = 0;
        ui().SetCommonRewardPopup(
            List({wear, Reward(eRewardType::Heart, 0, 5)}), "title", [&confirmed] { ++confirmed; },
            0, {}, refresh);
        engine.RunFrames(1);
        ASSERT_NE(Live(), nullptr);
        EXPECT_EQ(Shown(Live()->lbName), "Pink blouse");
        EXPECT_TRUE(Live()->objWearInfo->ActiveSelf());

        // Confirming entry 0 opens the collection popup instead of showing entry 1, because the
        // entry is flagged as a new collection wear.
        Live()->OnClickConfirm();
        engine.RunFrames(1);
        auto* collection = ui().GetCurrentPopupInstance<UIPopupCollectionEvent>();
        ASSERT_NE(collection, nullptr) << "refresh " << refresh;
        // The index to resume at, one past the entry just confirmed. The set id is not part of the
        // reward: it comes from the wear's table row, where 1001 has set_id 5.
        EXPECT_EQ(collection->nextIndex, 1);
        EXPECT_EQ(collection->setId, 5);
        EXPECT_EQ(collection->wearId, 1001);
        const auto& owned = DataManager::Instance().ServerWearDataDict;
        // With refresh on, the reward itself is written into the inventory before the collected
        // wears are worked out, so 1001 counts as collected. With it off, the inventory is left
        // alone and the collected list stays empty.
        if (refresh) {
            ASSERT_TRUE(owned.contains(1001));
            EXPECT_EQ(owned.at(1001).id, 77u);
            EXPECT_EQ(owned.at(1001).favorite_yn, "N");
            EXPECT_EQ(collection->completeWearList, std::vector<int>{1001});
        } else {
            EXPECT_FALSE(owned.contains(1001));
            EXPECT_TRUE(collection->completeWearList.empty());
        }
        // The confirm action is carried along by the collection popup, not run by it.
        EXPECT_EQ(confirmed, 0);

        // Back to the reward popup at the next entry, then the end.
        collection->OnClickConfirm();
        engine.RunFrames(1);
        ASSERT_NE(Live(), nullptr);
        EXPECT_EQ(Live()->curIndex, 1);
        EXPECT_EQ(Shown(Live()->lbName), "Hearts");
        Live()->OnClickConfirm();
        engine.RunFrames(1);
        EXPECT_EQ(Live(), nullptr);
        EXPECT_EQ(confirmed, 1);
    }
}

// The collection popup shows the set's count and progress, the new wear's cell and the character
// in the set; the completing wear raises the banner and its sound, and the set's wears still to
// come in the same reward are not shown again.
TEST_F(RewardPopupTest, TheCollectionPopupShowsTheSetsProgressAndTheBannerOnlyWhenComplete) {
    SetTexts({{"set_name_5", "Rose set"}});
    // The set's two wears with their pictures, so the character can wear them.
    WearTemplates::Register();
    TableManager& tables = TableManager::Instance();
    for (const auto& [id, type, prefab] : {std::tuple{1001, eWearType::top, "wear_501"},
                                           std::tuple{1002, eWearType::bottom, "wear_502"}}) {
        // Indexing keeps the fixture's row for 1001 and creates the one for 1002, so both wears
        // end up with a type and a picture.
        TableManager::WearData& wear = tables.wearDataDic[id];
        wear.id = id;
        wear.set_id = 5;
        wear.type_id = static_cast<int>(type);
        wear.country_id = 1;
        TableManager::WearUIData ui;
        ui.id = id;
        ui.wear_prefab = prefab;
        ui.effect_fg = "0";
        ui.sound_fx = "0";
        tables.wearUIDataDic[id] = ui;
    }
    struct Case {
        std::vector<int> collected;
        const char* count;
        float progress;
        bool complete;
    };
    // Progress is the collected wears over the wears in the set: one of two gives "1/2" and 0.5,
    // two of two gives "2/2" and 1.0, which counts as complete.
    const Case cases[] = {{{1001}, "1/2", 0.5f, false}, {{1001, 1002}, "2/2", 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // This entry sits at index 1, the next index handed to the popup below, so it is a wear of
        // the same set that the reward has yet to show.
        RewardInfo later = Reward(eRewardType::Wear, 1002, 1);
        later.isNewCollectionWear = true;
        RewardInfoList list = List({Reward(eRewardType::Wear, 1001, 1), later});
        // Finds the completion sound through the objects that play effects, which hang under the
        // music source's owner. Hosts already being destroyed are left out, and with no music
        // source the result is 0.
        const auto completionSounds = [] {
            size_t found = 0;
            const engine::AudioSource* bgm = SoundManager::Instance().BgmAudioSource();
            for (size_t i = 0; bgm != nullptr && i < bgm->Owner()->ChildCount(); ++i) {
                const engine::GameObject* host = bgm->Owner()->Child(i);
                found += !host->IsDestroying() && host->Name() == "sfx_set_get_01" ? 1 : 0;
            }
            return found;
        };
        // Taken before the popup opens, since a host from earlier may still exist. Only a rise in
        // the number shows that this popup played the sound.
        const size_t sounds = completionSounds();
        // The parameters are read by position: after the list, the title and the action come the
        // next index 1, the set id 5, the collected wears and the new wear 1001.
        ui().AddPopup(eUIPopup::UIPopupCollectionEvent,
                      Utils::ToParameter(list, std::string(), UIAction{}, 1, 5, c.collected, 1001));
        engine.RunFrames(2);
        auto* popup = ui().GetCurrentPopupInstance<UIPopupCollectionEvent>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->collectionNameLabel->Text(), "Rose set");
        EXPECT_EQ(popup->collectionCountLabel->Text(), c.count);
        EXPECT_FLOAT_EQ(popup->collectionProgress->Value(), c.progress);
        EXPECT_EQ(popup->completeBG->ActiveSelf(), c.complete);
        EXPECT_EQ(popup->collectionCompleteLabel->Owner()->ActiveSelf(), c.complete);
        ASSERT_TRUE(popup->wearSlot->Data());
        EXPECT_EQ(popup->wearSlot->Data()->id, 1001);
        EXPECT_EQ(popup->character->WornId(eWearType::top), 1001);
        // The character wears 1002 even in the first case, where only 1001 has been collected.
        EXPECT_EQ(popup->character->WornId(eWearType::bottom), 1002) << "the whole set is worn";
        EXPECT_EQ(completionSounds() > sounds, c.complete);
        // In the complete case 1002 is among the collected wears, so its flag is cleared in the
        // shared list and the reward popup will not open the collection popup for it again. In the
        // first case 1002 is not collected and keeps its flag.
        EXPECT_EQ((*list)[1].isNewCollectionWear, !c.complete) << "a collected wear still to come";
        ui().RemovePopup();
        engine.RunFrames(1);
    }
}

// Item 500 has no display row. The step itself still happens, so curIndex becomes 1, but the name
// keeps the coin entry's text and a log line names the missing id.
TEST_F(RewardPopupTest, AnItemWithoutItsDisplayRowKeepsThePopupAndThePreviousTexts) {
    ui().SetCommonRewardPopup(
        List({Reward(eRewardType::Coin, 0, 10), Reward(eRewardType::Item, 500, 1)}));
    engine.RunFrames(1);
    ASSERT_NE(Live(), nullptr);
    ASSERT_TRUE(Tap("Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm"));
    ASSERT_NE(Live(), nullptr);
    EXPECT_EQ(Live()->curIndex, 1);
    EXPECT_EQ(Shown(Live()->lbName), "Coins");
    EXPECT_TRUE(Logged("itemUIData Not Exist : 500"));
}

// The popup writes the zero into the caller's own entry, not into a copy: the prop goes in with 3
// and reads 0 once shown. The coin entry covers the other way to a hidden label, a count that was
// 0 from the start.
TEST_F(RewardPopupTest, KindsThatShowNoCountZeroTheCallersEntryAndHideTheLabel) {
    RewardInfoList list =
        List({Reward(eRewardType::Prop, 7, 3), Reward(eRewardType::ChatEmoticon, 2, 4),
              Reward(eRewardType::DispatchVehicle, 1, 2), Reward(eRewardType::Coin, 0, 0)});
    ui().SetCommonRewardPopup(list);
    engine.RunFrames(1);
    for (size_t i = 0; i < list->size(); ++i) {
        ASSERT_NE(Live(), nullptr) << i;
        EXPECT_EQ((*list)[i].Count, 0) << i;
        EXPECT_FALSE(Live()->lbCount->Owner()->ActiveSelf()) << i;
        // The text is stored under the literal key "prop_name_{0}", and the id is put into the
        // text, not the key, which gives "Prop 7".
        if (i == 0) {
            EXPECT_EQ(Shown(Live()->lbName), "Prop 7");
        }
        ASSERT_TRUE(Tap("Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm")) << i;
    }
    EXPECT_EQ(Live(), nullptr);
}

// ---- item detail ----

class ItemDetailTest : public RewardPopupTest {
protected:
    UIPopupCommonItemDetail* Detail() {
        return ui().GetCurrentPopupInstance<UIPopupCommonItemDetail>();
    }
    // The popup takes its parameters by position: id, then type, then count. A swapped id and
    // count would still compile, as both are int.
    void OpenDetail(int id, eRewardType type, int count) {
        ui().AddPopup(eUIPopup::UIPopupCommonItemDetail, Utils::ToParameter(id, type, count));
        engine.RunFrames(1);
    }
};

TEST_F(ItemDetailTest, WhereToGetAndTheCountLabelFollowTheKind) {
    struct Case {
        eRewardType type;
        int count;
        bool getPath;
        std::string countText;
    };
    // The button and the count vary separately: an item has both, a prop has a count but no
    // button, a wear has the button and its own group, and a coin with 0 has neither.
    const Case cases[] = {
        {eRewardType::Prop, 3, false, "Owned : 3"},
        {eRewardType::Item, 1200, true, "Owned : 1,200"},
        {eRewardType::Coin, 0, false, ""},
        {eRewardType::Wear, 1, true, ""},
    };
    for (const Case& c : cases) {
        // Only the wear needs an id with a table row behind it, so it uses the fixture's 1001; the
        // other kinds share 7.
        OpenDetail(c.type == eRewardType::Wear ? 1001 : 7, c.type, c.count);
        ASSERT_NE(Detail(), nullptr);
        EXPECT_EQ(Detail()->btnGetPath->ActiveSelf(), c.getPath) << static_cast<int>(c.type);
        EXPECT_EQ(Detail()->objWearGroup->ActiveSelf(), c.type == eRewardType::Wear);
        if (c.type != eRewardType::Wear) {
            EXPECT_EQ(Shown(Detail()->lbCount), c.countText) << static_cast<int>(c.type);
            EXPECT_EQ(Shown(Detail()->lbTitle), "Item info");
        }
    }
    // The prop's handler still serves a prop; other kinds are refused with a line.
    uitest::RegisterTestPopup(eUIPopup::UIPopupGetPath);
    OpenDetail(7, eRewardType::Prop, 1);
    Detail()->OnClickGetPath();
    auto* path = ui().GetCurrentPopupInstance<uitest::TestPopup>();
    ASSERT_NE(path, nullptr);
    // The fallback is deliberately a different kind from the expected one, so a missing or wrongly
    // typed parameter fails the check instead of passing by default.
    EXPECT_EQ(UIParam::GetOr<eUserItemType>(path->received, 1, eUserItemType::wear),
              eUserItemType::prop);
    OpenDetail(7, eRewardType::Coin, 1);
    Detail()->OnClickGetPath();
    EXPECT_TRUE(Logged("reward type is not wear / item / prop type: Coin"));
}

// The wear has a table row but was never put in the inventory. The refusal is decided on the
// client: a toast appears and no request is left pending.
TEST_F(ItemDetailTest, AWearNotOwnedToastsAndSendsNothing) {
    OpenDetail(1001, eRewardType::Wear, 0);
    ASSERT_NE(Detail(), nullptr);
    EXPECT_FALSE(Detail()->objFavoriteOn->ActiveSelf());
    Detail()->OnClickFavorite();
    EXPECT_EQ(LabelText("TOAST/UIPopupToastMsg/sprBG/lbMsg"), "Own it first");
    EXPECT_FALSE(NetworkManager::Instance().HasPendingRequest());
}

TEST_F(ItemDetailTest, AWearsCardShowsItWithoutTheFlagAndBrandThePopupShowsAndTurnsOverOnATap) {
    TableManager& tables = TableManager::Instance();
    tables.wearDataDic[1001].brand_id = 17;
    // The wear's rank and its attribute's grade get different values, 3 and 4, so a card that read
    // the wrong one would fail the grade check below.
    tables.wearDataDic[1001].rank = 3;
    tables.wearDataDic[1001].girlish_rank = 4;  // its first attribute's grade
    // A design makes it: its card still describes the wear, not the design's materials.
    TableManager::WearCraftMaterialTableData design;
    // The design is keyed by the wear it produces, 1001, and its material 1002 has a name of its
    // own, "Pink skirt". A card that described the material would therefore show a different name.
    design.design_id = 9001;
    design.design_wear_id = 1001;
    design.material_wear_id_1 = 1002;
    design.material_wear_cnt_1 = 1;
    tables.wearCraftMaterialResultDic[1001] = design;
    SetTexts({{"brand_name_17", "Maison Rose"}, {"wear_name_1002", "Pink skirt"}});
    OpenDetail(1001, eRewardType::Wear, 0);
    ASSERT_NE(Detail(), nullptr);
    UIDesignCraftInfo* card = Detail()->designCraftInfo.Get();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->Owner()->ActiveInHierarchy());
    EXPECT_EQ(card->Parent(), Detail());
    ASSERT_TRUE(card->nationalFlag && card->BrandName);
    EXPECT_FALSE(card->nationalFlag->Owner()->ActiveSelf());
    EXPECT_EQ(Shown(card->BrandName), "");
    EXPECT_EQ(Shown(Detail()->lbBrand), "Maison Rose") << "the popup's own brand line";
    EXPECT_EQ(Shown(card->Itemname_Back), "Pink blouse");
    EXPECT_EQ(Shown(card->possession_numner), "0");
    EXPECT_EQ(Shown(card->Property01Grade_Back), Utils::GetAttributeRank(4));
    EXPECT_TRUE(card->objFront->ActiveSelf());

    // Moves the clock just past the guard time that follows opening, with 0.05 seconds to spare,
    // so the tap is not made too early.
    engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.05);
    ASSERT_TRUE(Tap("Popup/UIPopupCommonItemDetail/UIPopupNormal/objWearGroup/designCraftInfo/Touch_Panel"));
    // The card turns over time, so the sides are compared only after the clock has run on long
    // enough for the turn to end.
    engine.AdvanceSeconds(1.5);
    EXPECT_TRUE(card->objBack->ActiveSelf()) << "turned over";
    EXPECT_FALSE(card->objFront->ActiveSelf());
}

// ---- reward lists ----

TEST_F(RewardPopupTest, TheAcademyListCountsBackFromTheTopAboveTwenty) {
    auto& tiers = TableManager::Instance().fashionAcademyTierMapDataDic;
    // The table is shared, so rows already in it would upset the count of 25 and the order checked
    // below.
    tiers.clear();
    for (int key = 1; key <= 25; ++key) {
        TableManager::FashionAcademyTierMapData row;
        row.id = key;
        tiers[key] = row;
    }
    ui().AddPopup(eUIPopup::UIPopupCommonRewardList,
                  Utils::ToParameter(eRewardListType::FashionAcademy));
    engine.RunFrames(1);
    auto* popup = ui().GetCurrentPopupInstance<UIPopupCommonRewardList>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->grid->MaxCellData(), 25);
    std::vector<int> values;
    for (int i = 0; i < 25; ++i) {
        values.push_back(popup->grid->GetCellData<RankRewardCellData>(i)->value);
    }
    // The first 20 rows stay in ascending order and the rest are reversed: cell 19 holds 20, cell
    // 20 holds 25, and cell 24 holds 21.
    const std::vector<int> expected = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                       14, 15, 16, 17, 18, 19, 20, 25, 24, 23, 22, 21};
    EXPECT_EQ(values, expected);
}

TEST_F(RewardPopupTest, TheDiaryAndClubListsKeepOnlyTheirRows) {
    TableManager& tables = TableManager::Instance();
    // Rows by f_id: condition type, take type.
    const int rows[][3] = {{1, 1, 0}, {2, 1, 1}, {3, 2, 0}, {4, 1, 2}};
    for (const auto& r : rows) {
        TableManager::DiaryFavoriteReward row;
        row.id = r[0];
        row.condition_type = r[1];
        row.take_type = r[2];
        tables.diaryFavoriteRewardDic[r[0]] = row;
    }
    DataManager& data = DataManager::Instance();
    // Entry 99 has no table row, so it must be dropped from both pages without disturbing the
    // others.
    for (int fId : {1, 2, 3, 4, 99}) {
        ServerDiaryRewardData entry;
        entry.f_id = fId;
        data.diaryRewardDataList.push_back(entry);
    }
    // Reads the grid straight after opening, with no frame run between, so the list has to be
    // filled during the opening itself. If no popup is there, the result is empty and the
    // comparison fails without a crash.
    const auto diaryIds = [this](bool page) {
        ui().AddPopup(eUIPopup::UIPopupCommonRewardList,
                      Utils::ToParameter(eRewardListType::Diary, page));
        auto* popup = ui().GetCurrentPopupInstance<UIPopupCommonRewardList>();
        std::vector<int> ids;
        for (int i = 0; popup != nullptr && i < popup->grid->MaxCellData(); ++i) {
            ids.push_back(popup->grid->GetCellData<DiaryLikeRewardItemCellData>(i)->diaryRewardData.f_id);
        }
        return ids;
    };
    // Row 3 is on neither page because its condition type is 2. Of the rows with condition type 1,
    // take type 0 appears on the true page, 1 on the false page and 2 on both, which is why 4 is
    // in each list.
    EXPECT_EQ(diaryIds(true), (std::vector<int>{1, 4}));
    EXPECT_EQ(diaryIds(false), (std::vector<int>{2, 4}));

    data.serverClubData.detail.level = 3;
    // Row 4 has 2 in its second column and does not match the club's level 3. Of the three rows
    // that do, only the first is kept, the one with 1 in its third column and reward 500.
    const int club[][4] = {{1, 3, 1, 500}, {2, 3, 0, 501}, {3, 3, 2, 0}, {4, 2, 1, 502}};
    for (const auto& c : club) {
        tables.clubAttendanceRewardDataDic[c[0]] = {c[0], c[1], c[2], c[3]};
    }
    ui().AddPopup(eUIPopup::UIPopupCommonRewardList,
                  Utils::ToParameter(eRewardListType::ClubAttendance));
    engine.RunFrames(1);
    auto* popup = ui().GetCurrentPopupInstance<UIPopupCommonRewardList>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->grid->MaxCellData(), 1);
    EXPECT_EQ(popup->grid->GetCellData<ClubRewardCellData>(0)->rewardId, 500);
    EXPECT_EQ(Shown(popup->lbDesc), "Attend with your club");

    // A kind with no table opens an empty list without a warning.
    lines.clear();
    ui().AddPopup(eUIPopup::UIPopupCommonRewardList,
                  Utils::ToParameter(eRewardListType::ClubRaidPoint));
    engine.RunFrames(1);
    EXPECT_EQ(ui().GetCurrentPopupInstance<UIPopupCommonRewardList>()->grid->MaxCellData(), 0);
    // The captured log was emptied just before this opening, so a match could come only from the
    // empty list and not from the lists opened earlier.
    EXPECT_FALSE(Logged("before the pool was made"));
}

TEST_F(RewardPopupTest, TheCompactListShowsOneCellPerReward) {
    ui().AddPopup(eUIPopup::UIPopupCompactRewardList,
                  Utils::ToParameter(List(
                      {Reward(eRewardType::Coin, 0, 1500), Reward(eRewardType::Wear, 1001, 1)})));
    engine.RunFrames(1);
    auto* popup = ui().GetCurrentPopupInstance<UIPopupCompactRewardList>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->grid->MaxCellData(), 2);
    auto second = popup->grid->GetCellData<CommonWearCompactCellData>(1);
    EXPECT_EQ(second->id, 1001);
    EXPECT_EQ(second->rewardType, eRewardType::Wear);
    EXPECT_EQ(second->slotState, eCommonWearCompactSlotState::reward);
    std::vector<std::string> counts;
    // The grid's cells may include some with no data bound, so those are passed over and only
    // filled slots add a count.
    for (const auto& cell : popup->grid->CellListData()) {
        auto* slot = dynamic_cast<CommonCompactWearSlot*>(cell.Get());
        if (slot != nullptr && slot->Data()) {
            counts.push_back(slot->lbCount->Text());
        }
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"1,500", "1"}));
}

// ---- the favourite toggle over the stand-in ----

class FavoriteTest : public nettest::NetTest {
protected:
    static constexpr int kWear = 1001;

    // The order matters: the base set-up and the sign-in come first, then the page, then the table
    // row and the owned entry, and the popup last, so that it opens on a wear that is already
    // owned and not a favourite.
    void SetUp() override {
        NetTest::SetUp();
        SetTexts({{"favorite_activate", "Added to favourites"},
                  {"favorite_unactivate", "Removed from favourites"}});
        SignIn(nettest::kMina);
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {});
        TableManager::WearData wear;
        wear.id = kWear;
        TableManager::Instance().wearDataDic[kWear] = wear;
        ServerWearData owned;
        owned.wear_id = kWear;
        owned.cnt = 1;
        owned.favorite_yn = "N";
        DataManager::Instance().ServerWearDataDict[kWear] = owned;
        UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonItemDetail,
                                       Utils::ToParameter(kWear, eRewardType::Wear, 1));
        engine.RunFrames(1);
    }

    UIPopupCommonItemDetail* Detail() {
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupCommonItemDetail>();
    }
    // at() throws if the entry is gone, so a wear lost from the inventory fails the test instead
    // of reading as an empty flag.
    std::string Flag() { return DataManager::Instance().ServerWearDataDict.at(kWear).favorite_yn; }
    std::string Toast() const {
        engine::GameObject* label =
            engine::GameObject::Find("UI Root/TOAST/UIPopupToastMsg/sprBG/lbMsg");
        return label != nullptr ? label->GetComponent<engine::Label>()->Text() : "<no toast>";
    }
};

// The stored flag picks the request: "N" sends a POST and becomes "Y", "Y" sends a DELETE and
// becomes "N". The flag, the icons and the toast are checked only after Settle, once the answer
// has been handled.
TEST_F(FavoriteTest, TogglesThroughPostAndDeleteOfTheStandIn) {
    ASSERT_NE(Detail(), nullptr);
    EXPECT_FALSE(Detail()->objFavoriteOn->ActiveSelf());
    EXPECT_TRUE(Detail()->objFavoriteOff->ActiveSelf());

    Detail()->OnClickFavorite();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Flag(), "Y");
    EXPECT_TRUE(Detail()->objFavoriteOn->ActiveSelf());
    EXPECT_FALSE(Detail()->objFavoriteOff->ActiveSelf());
    EXPECT_EQ(Toast(), "Added to favourites");

    Detail()->OnClickFavorite();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Flag(), "N");
    EXPECT_FALSE(Detail()->objFavoriteOn->ActiveSelf());
    EXPECT_EQ(Toast(), "Removed from favourites");

    // Both requests use the same path, so the method alone tells adding from removing. The DELETE
    // carries a body too, with the same wear id and session as the POST.
    const auto sent = Received("/v1/wear/favorite");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[1].method, "DELETE");
    for (const auto& request : sent) {
        const boost::json::value body = boost::json::parse(request.body);
        EXPECT_EQ(body.at("target_wear_id").as_int64(), kWear);
        EXPECT_TRUE(body.as_object().contains("session"));
    }
}

TEST_F(FavoriteTest, ARefusedAnswerShowsTheErrorAndChangesNothing) {
    // Has to be set before the click, because it applies to the next matching request. The flag
    // and the icon must then stay as they were, which shows they follow the server's answer and
    // not the click.
    game.FailNext("POST", "/v1/wear/favorite", 7);
    Detail()->OnClickFavorite();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Flag(), "N");
    EXPECT_FALSE(Detail()->objFavoriteOn->ActiveSelf());
    EXPECT_EQ(NoticeText(), "Not allowed now.");
}

// The popup is closed while its request is still under way. The answer must still reach the
// inventory without relying on the popup, or the client would go on showing the old flag.
TEST_F(FavoriteTest, AnAnswerAfterThePopupClosedStillUpdatesTheInventory) {
    Detail()->OnClickFavorite();
    Detail()->OnClose();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Detail(), nullptr);
    EXPECT_EQ(Flag(), "Y");
}

}  // namespace
