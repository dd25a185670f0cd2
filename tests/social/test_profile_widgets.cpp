// The widgets that draw a player: title badge, profile thumbnail and ranking row.

#include <gtest/gtest.h>

#include "engine/templates.h"
#include "engine/widgets/label.h"
#include "player/DataManager.h"
#include "social/UIRankUserSlot.h"
#include "ui/AppellactionSlotCmp.h"
#include "ui/IRankSlotPage.h"
#include "ui/ui_fixture.h"

namespace {

// Draws a title badge, a thumbnail and a ranking row from small hand-made data and checks what
// each of them shows. The constructor fills the title table and the texts before a test body runs,
// so a widget that looks up title 7 or a ranking format finds it. The badge comes from its
// registered template, while the thumbnail and the row are assembled from bare objects with their
// fields wired by hand. RankSlotTest derives from this fixture to get the ranking texts with it.
class ProfileWidgetTest : public uitest::UITest {
protected:
    ProfileWidgetTest() {
        // The title names its text by key, so the badge can read "Trendsetter" only because the
        // same key is in SetTexts below. The colour is six hex digits without alpha: FF0000 is
        // expected on the badge as 1, 0, 0 with alpha 1.
        TableManager::Instance().entitleDic[7] = {7, "FF0000", "entitle_name_7", "entitle_bg_02"};
        SetTexts({{"entitle_name_7", "Trendsetter"},
                  {"common_ranking_3", "#{0}"},
                  {"common_ranking_1", "top {0}%"}});
    }
    AppellactionSlotCmp* Badge() {
        engine::GameObject* badge = engine::Templates::Instantiate(
            "UI/Components/ChatAppellationSlot", engine::GameObject::Find(UIManager::kPopupLayer));
        return badge->GetComponent<AppellactionSlotCmp>();
    }
    // Reads the label of the first active style, so a text left in a hidden style does not count.
    // With no active style it returns a marker instead of an empty string, because an empty string
    // is the expected result for an unknown title.
    static std::string ShownText(const AppellactionSlotCmp& slot) {
        for (const auto& style : slot.objBackground) {
            if (style->ActiveSelf()) {
                return style->GetComponentInChildren<engine::Label>(true)->Text();
            }
        }
        return "<no style shown>";
    }
};

TEST_F(ProfileWidgetTest, ATitleBadgeShowsItsStyleTextAndColour) {
    AppellactionSlotCmp* slot = Badge();
    slot->Set(7);
    EXPECT_TRUE(slot->objMain->ActiveSelf());
    EXPECT_TRUE(slot->objBackground[1]->ActiveSelf());
    EXPECT_FALSE(slot->objBackground[0]->ActiveSelf());
    EXPECT_EQ(ShownText(*slot), "Trendsetter");
    EXPECT_EQ(slot->sprDefulatBackground->GetColor(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));

    // Title 0 turns the whole badge off. That differs from the unknown id 999 in the next test,
    // which keeps objMain active.
    slot->Set(0);
    EXPECT_FALSE(slot->objMain->ActiveSelf());
}

TEST_F(ProfileWidgetTest, AnUnknownTitleShowsAnEmptyWhiteBadgeAndLogsItsId) {
    AppellactionSlotCmp* slot = Badge();
    // A known title goes first so that its style, text and red colour are there to be replaced.
    // Setting 999 on a fresh badge would not show that the old state is reset.
    slot->Set(7);
    slot->Set(999);
    EXPECT_TRUE(slot->objMain->ActiveSelf());
    EXPECT_TRUE(slot->objBackground[0]->ActiveSelf());
    EXPECT_FALSE(slot->objBackground[1]->ActiveSelf());
    EXPECT_EQ(ShownText(*slot), "");
    EXPECT_EQ(slot->sprDefulatBackground->GetColor(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(Logged("can not found id : 999"));
}

TEST_F(ProfileWidgetTest, ThumbnailsDressFromTheLookAloneAndHideAnEmptyFrame) {
    engine::GameObject* root = engine::GameObject::Create("thumb");
    auto* thumb = root->AddComponent<UserProfileCmp>();
    thumb->texFrame = engine::GameObject::Create("frame", root)->AddComponent<engine::Texture>();
    thumb->model =
        engine::GameObject::Create("model", root)->AddComponent<UIMultiRoleCharacter>();
    // The player's own hair gets an id other than the look's 10101, so a Set that wrote into
    // wearCurrentDic would change the 4242 checked below.
    DataManager::Instance().wearCurrentDic[eWearType::hair] = 4242;
    const UserProfileCmp::WearDic look{{eWearType::hair, 10101}, {eWearType::top, 0}};
    thumb->Set(&look, "KR", 0);
    EXPECT_FALSE(thumb->texFrame->Owner()->ActiveSelf());
    EXPECT_EQ(DataManager::Instance().wearCurrentDic[eWearType::hair], 4242)
        << "another player's look never lands in the player's own";
    thumb->Set(nullptr, "", 0);  // no look: the default wears, and nothing breaks
    // Hair must read 0 here, neither the 10101 of the look set before nor the 4242 the player
    // wears.
    EXPECT_EQ(thumb->model->WornId(eWearType::hair), 0);
}

class RankSlotTest : public ProfileWidgetTest {
protected:
    RankSlotTest() {
        engine::GameObject* root = engine::GameObject::Create("slot");
        slot = root->AddComponent<UIRankUserSlot>();
        slot->nameLbl = UITemplateKit::Label("nameLbl", root, {}, {200.0f, 40.0f});
        slot->pointLbl = UITemplateKit::Label("pointLbl", root, {}, {200.0f, 40.0f});
        slot->rankLbl = UITemplateKit::Label("rankLbl", root, {}, {200.0f, 40.0f});
        slot->rank_1st = engine::GameObject::Create("rank_1st", root);
        slot->rank_2nd = engine::GameObject::Create("rank_2nd", root);
        slot->rank_3rd = engine::GameObject::Create("rank_3rd", root);
    }
    // Makes a new row object on each call, so two calls with the same user give the slot two
    // separate rows for one ranker.
    static std::shared_ptr<RankingCellData> Row(std::string user, int rank, int percentile = 0) {
        auto row = std::make_shared<RankingCellData>();
        row->user_id = std::move(user);
        row->nickname = "Player";
        row->ranking = rank;
        row->percentile = percentile;
        row->collected_vote = 12345;
        return row;
    }
    UIRankUserSlot* slot = nullptr;
};

TEST_F(RankSlotTest, RankTextAndMedalsFollowTheRank) {
    struct Case {
        int rank;
        bool friends;
        const char* text;
        bool rankShown;
    };
    // Rank 0 has no text. Ranks 1 and 3 still get their text, but the label is hidden in favour of
    // the medal. 20 is the last rank shown as a number: 21 switches to the percentile, where 7 in
    // "top {0}%" gives "top 7%". A friend row keeps its number even at 35.
    for (const Case& c : {Case{0, false, "", true}, Case{1, false, "#1", false},
                          Case{3, false, "#3", false}, Case{20, false, "#20", true},
                          Case{21, false, "top 7%", true}, Case{35, true, "#35", true}}) {
        // Each case gets its own user id, such as u21 or u35f, so the slot meets a new ranker
        // every time. The next test covers the same ranker bound twice.
        auto row = Row("u" + std::to_string(c.rank) + (c.friends ? "f" : ""), c.rank, 7);
        row->isFriendSlot = c.friends;
        slot->UpdateData(row);
        EXPECT_EQ(slot->rankLbl->Text(), c.text) << c.rank;
        EXPECT_EQ(slot->rankLbl->Owner()->ActiveSelf(), c.rankShown) << c.rank;
        EXPECT_EQ(slot->rank_1st->ActiveSelf(), c.rank == 1);
        EXPECT_EQ(slot->rank_3rd->ActiveSelf(), c.rank == 3);
    }
    EXPECT_EQ(slot->pointLbl->Text(), "12,345");
}

// Both rows belong to user "a" and only the rank differs, so a slot that compared user ids alone
// would go on showing 5 and never light the second medal.
TEST_F(RankSlotTest, TheSameRankerBoundAgainRedrawsARankThatChanged) {
    slot->UpdateData(Row("a", 5));
    slot->UpdateData(Row("a", 2));
    EXPECT_TRUE(slot->rank_2nd->ActiveSelf());
    EXPECT_EQ(slot->user_id, "a");
}

TEST_F(RankSlotTest, ACopiedRowHasALookOfItsOwn) {
    RankingCellData original;
    original.wearDic[eWearType::hair] = 1;
    RankingCellData copy(original);
    copy.wearDic[eWearType::hair] = 2;
    EXPECT_EQ(original.wearDic.at(eWearType::hair), 1);
}

class RankPage : public UIPage, public IRankSlotPage {
public:
    void OnRankSlotClicked(int index) override { clicked = index; }
    // Starts at a value other than the row's index 3, so a tap that never arrives cannot pass.
    int clicked = -2;
};

TEST_F(RankSlotTest, ATapOnTheRowTellsTheLivePageItsIndex) {
    engine::GameObject* pageObject = engine::GameObject::Create("UIRank");
    auto* page = pageObject->AddComponent<RankPage>();
    ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
    // The slot is never handed the page: the tap has to find it through the current base info, so
    // that info must be added before the instance is set on it.
    ui().GetCurrentUIBaseInfo()->pageInstance = page;
    auto row = Row("a", 4);
    // The index differs from the rank 4, so passing the rank to the page by mistake would show.
    row->index = 3;
    slot->UpdateData(row);
    slot->OnClickBaseSlot();
    EXPECT_EQ(page->clicked, 3);
}

}  // namespace
