// The design hub against the stand-in: each craft kind made from the hub's rows, with the same
// deductions on both sides; refused before sending when a material is short; put back in order
// after a declined sapphire confirmation and after an error answer.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/GameManager.h"
#include "closet/UICloset.h"
#include "closet/UIPopupBatchDisassemble.h"
#include "ui/CraftMaterialCtrl.h"
#include "devserver/faults.h"
#include "engine/input.h"
#include "engine/turn.h"
#include "engine/tween.h"
#include "tables/UtilsTables.h"
#include "ui/ITopBar.h"
#include "craft/CraftRules.h"
#include "craft/craft_fixture.h"
#include "net/PlatformManager.h"
#include "support/analytics_events.h"
#include "tutorial/TutorialManager.h"

namespace crafttest {
namespace {

using DesignCraft = CraftTest;

std::string LabelText(const engine::Ref<engine::Label>& label) { return label ? label->Text() : "<none>"; }

// One craft kind's row on the hub, what Mina holds first, and what it spends.
struct KindCase {
    const char* name;
    eDesignPageState state;
    int dataID;   // the row's key
    int madeWear;
    std::vector<std::pair<int, int>> wears;
    std::vector<std::pair<int, int>> items;
    int coinSpent;
    std::vector<std::pair<int, int>> wearsAfter;  // wear -> copies after one craft
    std::vector<std::pair<int, int>> itemsAfter;
    const char* request = "";  // the craft's path
};

const KindCase kKinds[] = {
    {"design", eDesignPageState::DesignCraft, 9001, 601, {{501, 2}, {502, 2}}, {{1, 3}, {9001, 1}},
     500, {{501, 1}, {502, 1}, {601, 1}}, {{1, 0}, {9001, 1}}, "/v1/craft"},
    {"reform", eDesignPageState::Reform, 611, 611, {{504, 2}}, {{1002, 2}, {1, 2}}, 300,
     {{504, 1}, {611, 1}}, {{1002, 0}, {1, 0}}, "/v1/reform"},
    {"upcycle", eDesignPageState::Upcycle, 621, 621, {}, {{1, 1}}, 100, {{621, 1}}, {{1, 0}},
     "/v1/process_design"},
    {"soul", eDesignPageState::SoulRealization, 631, 631, {}, {{7001, 2}, {1, 1}}, 200,
     {{631, 1}}, {{7001, 0}, {1, 0}}, "/v1/craft_soul"},
};

class EachKind : public CraftTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EachKind, ARowTappedIsCraftedOnceAndBothSidesSpendTheSame) {
    const KindCase& k = GetParam();
    Hold(k.wears, k.items, 1000);
    if (k.state == eDesignPageState::Upcycle) {
        SetStandInNumber("upcycle_coin", 10);
        DataManager::Instance().m_cMyInfo->upcycle_coin = 10;
    }
    UIDesign* page = OpenDesign(k.state, 2);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapOn(CellOf(page, k.dataID))) << "the row is drawn";
    ASSERT_NE(CraftPopup(), nullptr);
    EXPECT_TRUE(CraftPopup()->isCanMake);
    const size_t before = ReceivedCount();
    ASSERT_TRUE(TapCraft());
    EXPECT_EQ(Sent(before).size(), 1u);
    for (const auto& [wear, count] : k.wearsAfter) {
        EXPECT_EQ(StandInWears()[wear], count) << "stand-in wear " << wear;
        EXPECT_EQ(ClientWears()[wear], count) << "client wear " << wear;
    }
    for (const auto& [item, count] : k.itemsAfter) {
        EXPECT_EQ(StandInItem(item), count) << "stand-in item " << item;
        EXPECT_EQ(ClientItem(item), count) << "client item " << item;
    }
    EXPECT_EQ(StandInNumber("coin"), 1000 - k.coinSpent);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, 1000 - k.coinSpent);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachKind, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesignCraft, AClubDesignWhoseDevelopmentIsCompleteIsCraftedFromTheCraftTab) {
    // The club jacket: 100 coins and a silk cloth, once the club has developed it.
    Hold({}, {{1, 2}}, 1000);
    DataManager::Instance().serverClubCraftDevDataDic[41] = {7, 5, 41, "Y"};
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDesign),
                                        Utils::ToParameter(eDesignPageState::ClubCraft, 2, false),
                                        false);
    engine.RunFrames(3);
    UIDesign* page = UIManager::Instance().GetCurrentPageInstance<UIDesign>();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->isDevState);
    ASSERT_TRUE(TapOn(CellOf(page, 41)));
    ASSERT_NE(CraftPopup(), nullptr);
    EXPECT_EQ(CraftPopup()->type, UIPopupDesignCraft::Type::ClubCraft);
    EXPECT_TRUE(CraftPopup()->isCanMake);
    ASSERT_TRUE(TapCraft());
    EXPECT_EQ(StandInWears()[641], 1);
    EXPECT_EQ(ClientWears()[641], 1);
    EXPECT_EQ(StandInItem(1), 1);
    EXPECT_EQ(ClientItem(1), 1);
    EXPECT_EQ(StandInNumber("coin"), 900);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, 900);
}

TEST_F(DesignCraft, AShortMaterialIsRefusedAtTheButtonWithNothingSentAndThePopupUsable) {
    Hold({{501, 1}, {502, 2}}, {{1, 3}, {9001, 1}});
    UIDesign* page = OpenDesign(eDesignPageState::DesignCraft, 2);
    ASSERT_TRUE(TapOn(CellOf(page, 9001)));
    ASSERT_NE(CraftPopup(), nullptr);
    EXPECT_FALSE(CraftPopup()->isCanMake);
    // The button is covered; the craft itself refuses too when asked directly.
    const size_t before = ReceivedCount();
    CraftPopup()->objCraftBtnDisable->SetActive(false);
    ASSERT_TRUE(Tap(kCraftButton));
    EXPECT_TRUE(Sent(before).empty());
    EXPECT_NE(CommonPopup(), nullptr);
    EXPECT_FALSE(Locked());
}

TEST_F(DesignCraft, ARefusalOfTheStandInPutsTheRowsBackAndUnlocksThePopup) {
    // The client believes it holds the cloths; the stand-in holds none.
    Hold({{501, 2}, {502, 2}}, {{9001, 1}});
    DataManager::Instance().ChangeNormalItemNum(1, 3);
    UIDesign* page = OpenDesign(eDesignPageState::DesignCraft, 2);
    ASSERT_TRUE(TapOn(CellOf(page, 9001)));
    ASSERT_TRUE(TapCraft());
    EXPECT_NE(CraftPopup(), nullptr) << "the popup stays for another try";
    EXPECT_FALSE(Locked());
    EXPECT_EQ(ClientWears()[501], 2) << "nothing is deducted on an error";
    EXPECT_EQ(StandInWears()[501], 2);
    UIDesignCraftPopupItem* row = CraftPopup()->materialCtrl->materials[2].Get();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Owner()->GetTransform().localPosition.x, row->initPos.x);
}

// A craft answered code 0 with a payload that names no made wear: the stand-in has paid and made
// it, so the answer is the transport's notice (the popup put back in order), whose confirm starts
// the game again from the title, where the login loads what the server holds.
class SpoiledCraftAnswer : public CraftTest,
                           public ::testing::WithParamInterface<std::tuple<KindCase, devserver::Fault>> {};

TEST_P(SpoiledCraftAnswer, IsTheTransportsNoticeAndTheGameLoadsAgain) {
    const auto& [k, fault] = GetParam();
    Hold(k.wears, k.items, 1000);
    if (k.state == eDesignPageState::Upcycle) {
        SetStandInNumber("upcycle_coin", 10);
        DataManager::Instance().m_cMyInfo->upcycle_coin = 10;
    }
    UIDesign* page = OpenDesign(k.state, 2);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapOn(CellOf(page, k.dataID)));
    const int heldBefore = ClientWears()[k.madeWear];
    game.Faults().FailNext("POST", k.request, fault);
    ASSERT_TRUE(TapCraft());
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; })) << "the spoiled answer is told";
    EXPECT_FALSE(Locked()) << "the popup is put back in order";
    EXPECT_EQ(StandInWears()[k.madeWear], heldBefore + 1) << "the stand-in made the wear";
    EXPECT_EQ(ClientWears()[k.madeWear], heldBefore) << "nothing read from the answer";
    ASSERT_TRUE(Tap("Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm"));
    EXPECT_TRUE(RunUntil([] { return !GameManager::Instance().isLogined; })) << "the game starts again";
}

INSTANTIATE_TEST_SUITE_P(Faults, SpoiledCraftAnswer,
                         ::testing::Combine(::testing::ValuesIn(kKinds),
                                            ::testing::Values(devserver::Fault::KeysMissing,
                                                              devserver::Fault::WrongTypes)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == devserver::Fault::KeysMissing ? "KeysMissing"
                                                                                               : "WrongTypes");
                         });

TEST_F(DesignCraft, ADeclinedSapphireConfirmationUnlocksThePopupAndSendsNothing) {
    // The meadow dress's price as a kind the tables do not know: in-app sapphires, which ask
    // for the spend confirmation.
    TableManager& tables = TableManager::Instance();
    tables.wearCraftMaterialDic.at(9002).cost_type = 9;
    tables.wearCraftMaterialResultDic.at(602).cost_type = 9;
    Hold({{503, 3}}, {{2, 5}, {9002, 1}});
    DataManager::Instance().m_cMyInfo->SetSapphire(0, 200);
    UIDesign* page = OpenDesign(eDesignPageState::DesignCraft, 2);
    ASSERT_TRUE(TapOn(CellOf(page, 9002)));
    const size_t before = ReceivedCount();
    ASSERT_TRUE(Tap(kCraftButton));
    ASSERT_NE(CommonPopup(), nullptr) << "the spend confirmation";
    EXPECT_TRUE(Locked());
    ASSERT_TRUE(TapCommon("btnCancel"));
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(Sent(before).empty());
}

TEST_F(DesignCraft, RefreshCanMakeRecomputesEveryRowOfADesignList) {
    Hold({{501, 1}, {502, 2}}, {{1, 3}, {9001, 1}});
    UIDesign* page = OpenDesign(eDesignPageState::DesignCraft, 2);
    ASSERT_FALSE(page->designWearCellDataList.empty());
    EXPECT_FALSE(page->designWearCellDataList.front()->canMake);
    DataManager::Instance().ChangeNormalItemNum(1, 0);
    ServerWearData more;
    more.wear_id = 501;
    more.cnt = 2;
    DataManager::Instance().RefreshWearItem(more);
    page->RefreshCanMake();
    EXPECT_TRUE(page->designWearCellDataList.front()->canMake);
}

TEST_F(DesignCraft, AStripWithoutAShownRowFinishesAtOnceAndLeavesNoTouchBlock) {
    Hold({{501, 2}, {502, 2}}, {{1, 3}, {9001, 1}});
    UIDesign* page = OpenDesign(eDesignPageState::DesignCraft, 2);
    ASSERT_TRUE(TapOn(CellOf(page, 9001)));
    CraftMaterialCtrl* strip = CraftPopup()->materialCtrl.Get();
    for (auto& row : strip->materials) {
        row->Owner()->SetActive(false);
    }
    bool finished = false;
    strip->Play(nullptr, [&finished] { finished = true; }, 0);
    engine.RunFrames(2);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(UIManager::Instance().TopBar()->IsTouchBlocked());
}

TEST_F(DesignCraft, TheCardTurnsOnceATapHoweverOftenItWasFilled) {
    Hold({{501, 2}, {502, 2}}, {{1, 3}, {9001, 1}});
    UIDesign* page = OpenDesign(eDesignPageState::DesignCraft, 2);
    ASSERT_TRUE(TapOn(CellOf(page, 9001)));
    const std::string popup = "Popup/UIPopupDesignCraft/UIPopupNormal/";
    // Each count change fills the card again.
    ASSERT_TRUE(Tap(popup + "countController/btnPlus"));
    ASSERT_TRUE(Tap(popup + "countController/btnPlus"));
    EXPECT_EQ(CraftPopup()->Count(), 3);
    UIDesignCraftInfo* card = CraftPopup()->uiInfo.Get();
    ASSERT_TRUE(card->objFront->ActiveSelf());
    ASSERT_TRUE(Tap(popup + "uiInfo/Touch_Panel"));
    engine.AdvanceSeconds(0.5);
    EXPECT_FALSE(card->objFront->ActiveSelf()) << "one turn: the back shows";
    EXPECT_TRUE(card->objBack->ActiveSelf());
    EXPECT_TRUE(card->canTouch);
}

TEST_F(DesignCraft, TheCardTurnsAboutItsUprightAxisSwappingItsFacesAtTheEdge) {
    Hold({{501, 2}, {502, 2}}, {{1, 3}, {9001, 1}});
    TableManager& tables = TableManager::Instance();
    tables.tagTypeDataDic[41] = {41, "tag_name_41", "FFDDEE", "553344", ""};
    tables.tagDataDic[1][601] = {TableManager::TagData{1, 1, 601, 1, 41, 0}};
    SetTexts({{"tag_name_41", "Romantic"}});
    UIDesign* page = OpenDesign(eDesignPageState::DesignCraft, 2);
    ASSERT_TRUE(TapOn(CellOf(page, 9001)));
    UIDesignCraftInfo* card = CraftPopup()->uiInfo.Get();
    // Both faces are filled for the wear to be made, the tags on the back.
    EXPECT_EQ(LabelText(card->Itemname_Back), "Rose Coat");
    EXPECT_EQ(LabelText(card->possession_numner), "0");
    EXPECT_TRUE(card->UnacquisitionGo->ActiveSelf());
    EXPECT_FALSE(card->HaveIcon->ActiveSelf());
    EXPECT_EQ(LabelText(card->Property01Grade_Back), Utils::GetAttributeRank(7));
    ASSERT_TRUE(card->tagReuseGrid);
    EXPECT_EQ(card->tagReuseGrid->MaxCellData(), 1);

    // Pressed where it is drawn, at once: the fixture's tap lets time pass first.
    const auto press = [] {
        return engine::Input::TapObject("UI Root/Popup/UIPopupDesignCraft/UIPopupNormal/uiInfo/Touch_Panel");
    };
    const engine::TweenTurn* tween = card->Owner()->GetComponent<engine::TweenTurn>();
    ASSERT_NE(tween, nullptr);
    const float firstHalf = tween->Duration();
    const auto turned = [card] { return card->Owner()->GetComponent<engine::Turn>()->EulerY(); };
    engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.05);
    ASSERT_TRUE(press());
    engine.AdvanceSeconds(firstHalf * 0.5f);
    EXPECT_GT(turned(), 0.0f);
    EXPECT_LT(turned(), 90.0f) << "the first half turns it towards its edge";
    EXPECT_TRUE(card->objFront->ActiveSelf()) << "the faces wait for the edge";
    EXPECT_FALSE(card->canTouch);
    ASSERT_TRUE(press());  // ignored while the first half runs
    engine.AdvanceSeconds(firstHalf * 0.5f + 0.05f);
    EXPECT_GT(turned(), 90.0f);
    EXPECT_LT(turned(), 180.0f);
    EXPECT_TRUE(card->objBack->ActiveSelf());
    EXPECT_FALSE(card->objFront->ActiveSelf());
    EXPECT_TRUE(card->canTouch) << "free again while the second half runs";
    EXPECT_FLOAT_EQ(tween->Duration(), UIDesignCraftInfo::kSecondHalfSeconds);
    engine.AdvanceSeconds(UIDesignCraftInfo::kSecondHalfSeconds);
    EXPECT_FLOAT_EQ(turned(), 180.0f) << "one tap, one turn";
    // Turned over, the card is mirrored and its back, mirrored in the template, reads right.
    EXPECT_LT(card->Owner()->GetTransform().localScale.x, 0.0f);
    EXPECT_GT(card->Owner()->GetTransform().localScale.x * card->objBack->GetTransform().localScale.x, 0.0f);

    // A tap in the second half starts the next turn: the front came up, and the back again.
    ASSERT_TRUE(press());
    engine.AdvanceSeconds(firstHalf + 0.05f);
    EXPECT_TRUE(card->objFront->ActiveSelf());
    ASSERT_TRUE(press());
    engine.RunFrames(2);  // pressed, then released
    EXPECT_FLOAT_EQ(tween->Duration(), firstHalf) << "each first half keeps the tween's own pace";
    engine.AdvanceSeconds(firstHalf + UIDesignCraftInfo::kSecondHalfSeconds + 0.1f);
    EXPECT_FLOAT_EQ(turned(), 180.0f);
    EXPECT_TRUE(card->objBack->ActiveSelf());
}

TEST_F(DesignCraft, TheClosetShortcutLeadsToTheBatchDisassemblyAndBackToTheSameCraft) {
    Hold({{501, 2}, {502, 2}}, {{1, 3}, {9001, 1}});
    UIDesign* page = OpenDesign(eDesignPageState::DesignCraft, 2);
    ASSERT_TRUE(TapOn(CellOf(page, 9001)));
    const std::string popup = "Popup/UIPopupDesignCraft/UIPopupNormal/";
    ASSERT_TRUE(Tap(popup + "countController/btnPlus"));
    ASSERT_TRUE(Tap(popup + "btnMoveCloset"));
    engine.RunFrames(3);
    ASSERT_NE(UIManager::Instance().GetCurrentPageInstance<UICloset>(), nullptr);
    ASSERT_NE(UIManager::Instance().GetCurrentPopupInstance<UIPopupBatchDisassemble>(), nullptr)
        << "the closet opens on its batch disassembly";
    // Back from the closet: the page in its state and category, the craft at the count it had.
    UIManager::Instance().RemovePopup();
    UIManager::Instance().GetCurrentPageInstance<UICloset>()->OnClose();
    ASSERT_TRUE(RunUntil([] { return CraftPopup() != nullptr; }));
    page = UIManager::Instance().GetCurrentPageInstance<UIDesign>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->nowPageState, eDesignPageState::DesignCraft);
    EXPECT_EQ(page->nCurrKey, 2);
    EXPECT_EQ(CraftPopup()->makeItemIndex, 601);
    EXPECT_EQ(CraftPopup()->Count(), 2);
}

// The advisor's design advice explains the hub on its own wear: the hub shows that wear as a
// search result on the first category while the advice runs, and its plain rows after.
TEST_F(DesignCraft, TheDesignAdviceShowsItsWearWhileItRunsAndTheRowsAfter) {
    constexpr int kAdviceWear = 101152;
    TableManager& t = TableManager::Instance();
    TableManager::WearData wear = t.wearDataDic.at(601);
    wear.id = kAdviceWear;
    t.wearDataDic[kAdviceWear] = wear;
    TableManager::WearCraftMaterialTableData design = t.wearCraftMaterialDic.at(9001);
    design.design_id = 9101;
    design.design_wear_id = kAdviceWear;
    t.wearCraftMaterialDic[design.design_id] = design;
    t.wearCraftMaterialResultDic[kAdviceWear] = design;
    using Advice = TutorialManager::eJangAdvice;
    TableManager::TutorialClientData row;
    row.tutorial_kind = static_cast<int>(Advice::design);
    row.tutorial_script_id = "0";
    t.jangAdviceDic[row.tutorial_kind] = {row};

    UIDesign* page = OpenDesign(eDesignPageState::DesignCraft, 2);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->isSearch);
    TutorialManager& advisor = TutorialManager::Instance();
    advisor.ActiveJangAdvice(Advice::design);
    engine.RunFrames(2);
    ASSERT_TRUE(advisor.isJangAdvice());
    EXPECT_TRUE(page->isSearch);
    EXPECT_EQ(page->searchIDList, std::vector<int>{kAdviceWear});
    EXPECT_EQ(page->nCurrKey, 1);
    EXPECT_TRUE(page->searchCancelButtonObj->ActiveSelf());

    advisor.InactiveJangAdvice();
    engine.RunFrames(2);
    EXPECT_FALSE(advisor.isJangAdvice());
    EXPECT_FALSE(page->isSearch) << "the search is taken back with the advice";
    EXPECT_FALSE(page->searchCancelButtonObj->ActiveSelf());
    advisor.Clear();
    t.jangAdviceDic.clear();
}

TEST_F(DesignCraft, ADesignCraftIsReportedToAnalyticsWithItsWear) {
    PlatformManager::Instance().firebaseApp = "default";
    engine::Platform::Locals().analytics.ClearRecords();
    Hold({{501, 2}, {502, 2}}, {{1, 3}, {9001, 1}});
    UIDesign* page = OpenDesign(eDesignPageState::DesignCraft, 2);
    ASSERT_TRUE(TapOn(CellOf(page, 9001)));
    ASSERT_TRUE(TapCraft());
    const std::vector<std::string> names = support::AnalyticsNames();
    const auto found = std::find(names.begin(), names.end(), "craft_design");
    ASSERT_NE(found, names.end());
    EXPECT_EQ(support::AnalyticsNumber(static_cast<size_t>(found - names.begin()), "wearid"), 601);
}

// A list with no row to show, filled in the frame the page opens (before its grid's first frame),
// is laid out over the grid's own pool: the workshop of a player without a design of it shows an
// empty list, not a refresh of a grid that was never made.
TEST_F(DesignCraft, AnEmptyListFilledAsThePageOpensHasItsPool) {
    Hold({}, {});
    UIDesign* page = OpenDesign(eDesignPageState::JangWorkshop, 1);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->designWearCellDataList.empty());
    EXPECT_TRUE(page->reuseGrid->IsInit());
    EXPECT_FALSE(Logged("a full refresh before the pool was made"));
}

}  // namespace
}  // namespace crafttest
