// The skill card page over loopback, tapped as a player does: a composition filled automatically
// and confirmed, its new card shown and both sides holding the same cards and coins; a level-up
// with a material picked in the list popup; equipping from the card's information; the storage
// expanded for sapphires, which the next login still holds.

#include <array>
#include <set>
#include <string>
#include <vector>

#include "academy/UISkillCard.h"
#include "academy/UISkillCardPopups.h"
#include "core/GameManager.h"
#include "engine/settings_store.h"
#include "growth_fixture.h"

namespace growthtest {
namespace {

using Names = std::vector<std::string>;

class SkillCardTest : public GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        TableManager& tables = TableManager::Instance();
        tables.skillCardDataDic.clear();
        // Each row is card id, grade and main status type. 301 and 304 share grade 1, so they can
        // serve as materials together; 302 is the only kind of grade 2.
        const int kinds[][3] = {{301, 1, 7}, {302, 2, 2}, {304, 1, 3}};
        for (const auto& kind : kinds) {
            TableManager::SkillCard card;
            card.id = kind[0];
            card.grade = kind[1];
            card.main_status_type = kind[2];
            card.main_status_value = 1.0f;
            tables.skillCardDataDic[kind[0]] = card;
        }
        tables.skillCardMaxLevelDataDic.clear();
        // The last number is the level cap of the grade: 3 for grade 1 and 5 for grade 2. Only a
        // card at its cap can be composed.
        tables.skillCardMaxLevelDataDic[1] = {1, 1, 3};
        tables.skillCardMaxLevelDataDic[2] = {2, 2, 5};
        tables.skillCardLevelDataDic.clear();
        // Reaching level 2 in grade 1 takes no card and 100 coins; reaching level 3 takes one card
        // and 150 coins.
        tables.skillCardLevelDataDic[102] = {102, 1, 2, 0, 100};
        tables.skillCardLevelDataDic[103] = {103, 1, 3, 1, 150};
        tables.skillCardFormulaDataDic.clear();
        for (int n = 1; n <= 10; ++n) {
            // One row for each number of materials n, with the coin price and the chance. Three
            // cards cost 200 * 3 = 600 coins, and 2500 * 3 = 7500 is shown as 75%, so the chance
            // counts in hundredths of a percent.
            tables.skillCardFormulaDataDic[100 + n] = {100 + n, 1, n, 200 * n, 2500 * n};
        }
        tables.skillCardSlotTableDataDic.clear();
        for (int step = 1; step <= 3; ++step) {
            // Each step costs 100 sapphires and holds 10 + 5 * step cards: 15 at step 1, 20 at
            // step 2 and 25 at step 3.
            tables.skillCardSlotTableDataDic[step] = {step, step, 100, 1, 10 + 5 * step};
        }
        Coins(5000);
        DataManager::Instance().m_cMyInfo->card_slot_step = 1;
        DataManager::Instance().m_cMyInfo->deployed_skill_card = 0;
        // Three normal cards at their cap, one below it, one rare at its cap.
        Cards({{7700001, 301, 3}, {7700002, 301, 3}, {7700003, 304, 3}, {7700004, 301, 2}, {7700005, 302, 5}});
    }

    void Cards(std::initializer_list<std::array<std::int64_t, 3>> cards) {
        DataManager::Instance().serverCardDic.clear();
        json::array rows;
        for (const auto& card : cards) {
            const auto id = static_cast<std::uint64_t>(card[0]);
            DataManager::Instance().serverCardDic[id] =
                ServerCardData{id, kMina, static_cast<int>(card[1]), static_cast<int>(card[2])};
            rows.push_back(json::object{{"id", card[0]}, {"user_id", kMina}, {"card_id", card[1]}, {"level", card[2]}});
        }
        ASSERT_TRUE(game.SetUserTable(kMina, "user_skill_card", rows));
    }
    // Returns null when the card page did not become the current page within three frames, so
    // callers check the result first.
    UISkillCard* OpenCards() {
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UISkillCard), {});
        engine.RunFrames(3);
        return UIManager::Instance().GetCurrentPageInstance<UISkillCard>();
    }
    // The cards of both sides: (id, kind, level).
    static std::set<std::array<std::int64_t, 3>> ClientCards() {
        // A set of whole triples compares equal whatever order the two sides keep their cards in,
        // and a difference in id, kind or level alone is enough to make them unequal.
        std::set<std::array<std::int64_t, 3>> cards;
        for (const auto& [id, card] : DataManager::Instance().serverCardDic) {
            cards.insert({static_cast<std::int64_t>(id), card.card_id, card.level});
        }
        return cards;
    }
    std::set<std::array<std::int64_t, 3>> ServerCards() const {
        std::set<std::array<std::int64_t, 3>> cards;
        for (const json::value& row : game.UserTable(kMina, "user_skill_card")) {
            cards.insert({row.at("id").to_number<std::int64_t>(), row.at("card_id").to_number<std::int64_t>(),
                          row.at("level").to_number<std::int64_t>()});
        }
        return cards;
    }
    // The card the stand-in's account record equips, as the next login reads it.
    std::int64_t ServerEquipped() const {
        const auto user = game.User(kMina);
        // -1 stands for a missing account or field and stays distinct from 0, which means that no
        // card is equipped.
        return user && user->contains("deployed_skill_card") ? user->at("deployed_skill_card").to_number<std::int64_t>() : -1;
    }
    // Opens a card's information from the list and taps its equip or take-off button.
    void TapInformation(UISkillCard* page, std::uint64_t id, const char* button) {
        // Goes to the list tab first, because another tab may be open and a tap on a card there
        // does something else, such as choosing a material.
        ASSERT_TRUE(Tap("Page/UISkillCard/tabs/tabList"));
        ASSERT_TRUE(TapOn(CellOf(page->reuseGrid.Get(), id)));
        ASSERT_NE(Popup<UIPopupSkillCardInfo>(), nullptr);
        ASSERT_TRUE(Tap(std::string("Popup/UIPopupSkillCardInfo/UIPopupNormal/") + button));
        ASSERT_TRUE(Settle());
        engine.RunFrames(3);
    }
    // Finds the tappable button of the cell that shows a given card, in the page's grid or in the
    // material popup, as both use UISkillCardSlot. Returns null when no active cell shows that id.
    engine::GameObject* CellOf(UIReuseGrid* grid, std::uint64_t id) {
        for (const auto& cell : grid->CellListData()) {
            auto* slot = dynamic_cast<UISkillCardSlot*>(cell.Get());
            // A cell that is not active cannot be tapped, so it is passed over even if it still
            // has an index.
            if (slot == nullptr || !slot->Owner()->ActiveInHierarchy()) {
                continue;
            }
            // The cell knows only its index; the card behind it comes from the grid's data, and
            // the match is by the owned card's id because two cards can be of the same kind.
            auto data = grid->GetCellData<UISkillCardSlot::Cell>(slot->Index());
            if (data && data->data != nullptr && data->data->id == id) {
                return slot->Owner()->FindChild("btnCard");
            }
        }
        return nullptr;
    }
};

TEST_F(SkillCardTest, AnAutomaticFillIsComposedIntoARareCardAndBothSidesHoldTheSameCardsAndCoins) {
    UISkillCard* page = OpenCards();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Tap("Page/UISkillCard/tabs/tabCompose"));
    ASSERT_TRUE(Tap("Page/UISkillCard/objPageCompose/composeButtons/btnAutoEntry"));
    // Of the five cards, 7700004 is left out at level 2 of 3 and 7700005 because it is of grade 2.
    EXPECT_EQ(page->_selectedMaterialCard, (std::vector<std::uint64_t>{7700001, 7700002, 7700003}))
        << "the normal cards at their cap, in the cache's order";
    EXPECT_EQ(page->lbGetPercentValue->Text(), "75%");
    EXPECT_EQ(page->lbEntryState->Text(), "3/10");
    ASSERT_TRUE(Tap("Page/UISkillCard/objPageCompose/composeButtons/objComposeBtn"));
    ASSERT_NE(Popup<UIPopupSkillCardConfirm>(), nullptr);
    ASSERT_TRUE(Tap("Popup/UIPopupSkillCardConfirm/UIPopupNormal/objConfirmBtn"));
    ASSERT_TRUE(Settle());
    const json::object body = Bodies("/v1/skill/combine").back();
    // The grade sent is that of the materials, not of the card they make.
    EXPECT_EQ(body.at("combine_grade"), 1);
    EXPECT_EQ(body.at("combine_card_list").as_array().size(), 3u);
    // The result popup waits for the composition's animation, so settling the request is not
    // enough; the clock has to move on as well.
    engine.AdvanceSeconds(3.0);
    auto* result = Popup<UIPopupSkillCardComposeResult>();
    ASSERT_NE(result, nullptr) << "the new card is shown after the composition's show";
    // The materials no longer exist, so a selection left over would point at cards that are gone.
    EXPECT_TRUE(page->_selectedMaterialCard.empty());
    EXPECT_EQ(ClientCards(), ServerCards());
    // Five cards less three materials plus the new one leaves three.
    EXPECT_EQ(ClientCards().size(), 3u);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, 4400);
    EXPECT_EQ(ServerCoins(), 4400);
    ASSERT_TRUE(Tap("Popup/UIPopupSkillCardComposeResult/UIPopupNormal/objCompose/btnComposeConfirm"));
    EXPECT_EQ(Popup<UIPopupSkillCardComposeResult>(), nullptr) << "one card, one close";
}

TEST_F(SkillCardTest, ComposeEntriesRefuseTheWrongCardsAndTheTabsNeedCards) {
    // The messages for a card below its cap and for a card of another grade; the checks below look
    // at the selection, which must stay as it was after each refusal.
    SetTexts({{"skillcard_msg_maxlevel", "Level it up first"}, {"skillcard_msg_same_class_fail", "Same grade only"}});
    UISkillCard* page = OpenCards();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Tap("Page/UISkillCard/tabs/tabCompose"));
    ASSERT_TRUE(TapOn(CellOf(page->reuseGrid.Get(), 7700004)));
    EXPECT_TRUE(page->_selectedMaterialCard.empty()) << "below its cap";
    // The first card accepted sets the grade for those after it. 7700005 is at its own cap of 5,
    // so only its grade can be what keeps it out.
    ASSERT_TRUE(TapOn(CellOf(page->reuseGrid.Get(), 7700001)));
    ASSERT_TRUE(TapOn(CellOf(page->reuseGrid.Get(), 7700005)));
    EXPECT_EQ(page->_selectedMaterialCard, (std::vector<std::uint64_t>{7700001})) << "another grade";
    // A tab change drops the materials.
    ASSERT_TRUE(Tap("Page/UISkillCard/tabs/tabList"));
    EXPECT_TRUE(page->_selectedMaterialCard.empty());
    EXPECT_TRUE(page->objEmpty->ActiveSelf()) << "no card equipped";
}

// With owned cards and none equipped, the empty look is the equipped card's own place: its slot
// frame and word are drawn where the card's picture shows once one is equipped, clear of the list.
TEST_F(SkillCardTest, TheEmptyLookIsTheEquipSlotNotTheList) {
    UISkillCard* page = OpenCards();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->objEmpty->ActiveInHierarchy());
    // Measured on the card picture's back, which gives the area where an equipped card is drawn.
    const engine::Rect card = page->cardImage->sprBack->WorldRect();
    // Edges count as inside, so a frame of exactly the card's size passes.
    const auto inside = [&card](const engine::Rect& r) {
        return r.x >= card.x && r.y >= card.y && r.x + r.width <= card.x + card.width &&
               r.y + r.height <= card.y + card.height;
    };
    const auto* word = page->objEmpty->FindChild("lbEmpty")->GetComponent<engine::Label>();
    EXPECT_TRUE(inside(word->WorldRect())) << "the word sits in the card's place";
    const auto* slot = page->objEmpty->FindChild("sprSlot")->GetComponent<engine::Sprite>();
    EXPECT_TRUE(inside(slot->WorldRect()));
    // The rectangle check would also pass for a sprite with no picture, so the name is checked
    // separately.
    EXPECT_FALSE(slot->SpriteName().empty());
    TapInformation(page, 7700001, "objEquip");
    // The hierarchy is checked rather than the object alone: what matters is that the empty look
    // is no longer on screen.
    EXPECT_FALSE(page->objEmpty->ActiveInHierarchy());
}

TEST_F(SkillCardTest, ALevelUpTakesTheMaterialPickedInTheListAndEquippingGoesThroughTheInformation) {
    UISkillCard* page = OpenCards();
    ASSERT_NE(page, nullptr);
    // 7700004 is the one card below its cap, at level 2, so it is the one to level up.
    ASSERT_TRUE(TapOn(CellOf(page->reuseGrid.Get(), 7700004)));
    ASSERT_NE(Popup<UIPopupSkillCardInfo>(), nullptr);
    ASSERT_TRUE(Tap("Popup/UIPopupSkillCardInfo/UIPopupNormal/btnLevelUp"));
    // The popup's button moves the page to the level-up tab with this card already selected.
    EXPECT_EQ(page->_curTap, UISkillCard::eTap::levelup);
    ASSERT_EQ(page->_selectedCard->id, 7700004u);
    EXPECT_TRUE(page->objLevelupBtnCardLack->ActiveSelf()) << "level 3 takes one card";
    ASSERT_TRUE(Tap("Page/UISkillCard/objPageLevelup/objLevelupNeedCard/btnAddMaterial"));
    auto* list = Popup<UIPopupSkillCardSelectList>();
    ASSERT_NE(list, nullptr);
    // The material is of kind 304 while the card is of kind 301: sharing grade 1 is enough.
    ASSERT_TRUE(TapOn(CellOf(list->reuseGrid.Get(), 7700003)));
    ASSERT_TRUE(Tap("Popup/UIPopupSkillCardSelectList/UIPopupNormal/btnConfirm"));
    EXPECT_EQ(page->_selectedMaterialCard, (std::vector<std::uint64_t>{7700003}));
    // The level-up button takes over from the lack notice only once the required card has been
    // picked.
    ASSERT_TRUE(page->objLevelupBtn->ActiveSelf());
    ASSERT_TRUE(Tap("Page/UISkillCard/objPageLevelup/levelupButtons/objLevelupBtn"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);
    EXPECT_EQ(Bodies("/v1/skill/level_up").back().at("exp_card_id").as_array().size(), 1u);
    EXPECT_EQ(DataManager::Instance().serverCardDic.at(7700004).level, 3);
    // The material's removal changes the card cache that the selection refers to, so the pointer
    // is checked again before it is read.
    ASSERT_NE(page->_selectedCard, nullptr);
    EXPECT_EQ(page->_selectedCard->id, 7700004u) << "the levelled card stays selected once its material is gone";
    EXPECT_EQ(page->_selectedCard->level, 3);
    EXPECT_EQ(ClientCards(), ServerCards());
    // 5000 - 150, the price of level 3; the one material costs nothing more.
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, 4850);
    EXPECT_EQ(ServerCoins(), 4850);

    ASSERT_TRUE(Tap("Page/UISkillCard/tabs/tabList"));
    ASSERT_TRUE(TapOn(CellOf(page->reuseGrid.Get(), 7700001)));
    ASSERT_TRUE(Tap("Popup/UIPopupSkillCardInfo/UIPopupNormal/objEquip"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->deployed_skill_card, 7700001u);
    EXPECT_EQ(ServerEquipped(), 7700001);
    EXPECT_TRUE(page->objEquip->ActiveSelf());
    EXPECT_EQ(Bodies("/v1/skill/deploy").back().at("user_card_id"), 7700001);
}

// Taking the equipped card off sends 0, which the stand-in takes as "none" rather than a card to
// look up: from the page's take-off button and from the card's information, and equipping another
// card in between moves the equip over.
TEST_F(SkillCardTest, TakingTheEquippedCardOffSendsZeroAndBothSidesThenHoldNone) {
    UISkillCard* page = OpenCards();
    ASSERT_NE(page, nullptr);
    // A function rather than a stored value, because the equipped id changes several times below.
    const auto equipped = [] { return DataManager::Instance().m_cMyInfo->deployed_skill_card; };
    TapInformation(page, 7700001, "objEquip");
    ASSERT_EQ(equipped(), 7700001u);

    ASSERT_TRUE(Tap("Page/UISkillCard/objPageList/objEquip/btnUnequip"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);
    EXPECT_EQ(Bodies("/v1/skill/deploy").back().at("user_card_id"), 0);
    EXPECT_EQ(equipped(), 0u);
    // 0 and not -1: the field is still in the record and says that none is equipped.
    EXPECT_EQ(ServerEquipped(), 0);
    EXPECT_TRUE(page->objEmpty->ActiveSelf());

    TapInformation(page, 7700001, "objEquip");
    // Equips the second card with the first still on, so no take-off is needed in between.
    TapInformation(page, 7700003, "objEquip");
    EXPECT_EQ(equipped(), 7700003u);
    EXPECT_EQ(ServerEquipped(), 7700003);
    // The second way to take a card off, through its information, has to send the same 0 as the
    // page's button.
    TapInformation(page, 7700003, "objUnequip");
    EXPECT_EQ(Bodies("/v1/skill/deploy").back().at("user_card_id"), 0);
    EXPECT_EQ(equipped(), 0u);
    EXPECT_EQ(ServerEquipped(), 0);
    EXPECT_EQ(Popup<UIPopupSkillCardInfo>(), nullptr) << "the take-off's answer closes the information";
}

// The storage bought for the next step's sapphires: both sides pay the same pool the same price,
// and the step is the account's, so a new login opens the larger storage.
TEST_F(SkillCardTest, AnExpansionPaysTheNextStepsPriceOnBothSidesAndOutlastsTheNextLogin) {
    // This reference is read again after the login at the end, so the login has to refill this
    // object and not replace it.
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    me.free_sapphire = 150;
    me.inapp_sapphire = 40;
    // The total of both pools, 150 free and 40 bought, kept in step with them by hand.
    me.sapphire = 190;
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "free_sapphire", 150));
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "inapp_sapphire", 40));
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "card_slot_step", 1));
    UISkillCard* page = OpenCards();
    ASSERT_NE(page, nullptr);
    // The five cards from SetUp against the 15 places of step 1.
    EXPECT_EQ(page->lbSlotStatus->Text(), "5/15");

    ASSERT_TRUE(Tap("Page/UISkillCard/tools/btnSlotExpand"));
    auto* confirm = Popup<UIPopupSkillCardConfirm>();
    ASSERT_NE(confirm, nullptr);
    // Shows the size now and after the purchase; the cost beside it is the row's price of 100.
    EXPECT_EQ(confirm->lbWarning->Text(), "15 -> 20");
    EXPECT_EQ(confirm->lbCost->Text(), "100");
    ASSERT_TRUE(Tap("Popup/UIPopupSkillCardConfirm/UIPopupNormal/objExpandBtn"));
    // The purchase is confirmed twice, first in the card popup and then in the common spending
    // popup, and the request goes out only after the second.
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSpend/UIPopupNormal/grid/btnConfirm"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);
    ASSERT_EQ(Bodies("/v1/skill/slot").size(), 1u);
    EXPECT_EQ(Bodies("/v1/skill/slot").back(), (json::object{{"session", GameManager::Instance().GetSession()}}));
    EXPECT_EQ(me.card_slot_step, 2);
    EXPECT_EQ(page->lbSlotStatus->Text(), "5/20");
    // Looks the account up afresh on each call, so it sees the values as they are after the
    // purchase.
    const auto server = [this](const char* key) { return game.User(kMina)->at(key).to_number<std::int64_t>(); };
    // The free pool covers the whole price, 150 - 100 = 50, so the bought pool stays at 40.
    EXPECT_EQ(me.free_sapphire, 50);
    EXPECT_EQ(server("free_sapphire"), 50);
    EXPECT_EQ(me.inapp_sapphire, 40);
    EXPECT_EQ(server("inapp_sapphire"), 40);

    // The stored id is written before Init and Session, so that the login is made for the same
    // account.
    engine::Settings::SetString(NetworkManager::USER_ID_KEY, kMina);
    NetworkManager::Instance().Init();
    nettest::Results login;
    NetworkManager::Instance().Session(login.Catch());
    ASSERT_TRUE(RunUntil([&login] { return login.called; }));
    EXPECT_EQ(me.card_slot_step, 2) << "the login reads the stand-in's step";
    EXPECT_EQ(me.free_sapphire, 50);
}

}  // namespace
}  // namespace growthtest
