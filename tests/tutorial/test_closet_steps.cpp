// The closet's tutorial steps on the live closet over the stand-in, each tapped where its pointer
// is drawn: the wear's cell opens its detail page, and the sell popup's counter buttons by number,
// a number outside them failing the step.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "closet/UIPopupClosetItemSell.h"
#include "closet/closet_fixture.h"
#include "engine/input.h"
#include "support/tutorial_pointer.h"
#include "support/tutorial_step.h"
#include "tutorial/TutorialManager2.h"

namespace closettest {
namespace {

class ClosetSteps : public ClosetTest {
protected:
    ~ClosetSteps() override { TutorialManager2::Instance().Clear(); }

    // Plays one step of that code; `tap` taps its pointer once it is up.
    std::shared_ptr<TutorialAction::PlayResult> PlayStep(int code, std::vector<std::string> params,
                                                         bool tap) {
        auto result = support::StartTutorialStep(engine, 32, code, std::move(params), action);
        if (tap) {
            const std::string pointer = support::TutorialPointerPath();
            EXPECT_FALSE(pointer.empty()) << "no pointer for " << code;
            EXPECT_TRUE(!pointer.empty() && engine::Input::TapObject(pointer)) << pointer;
            engine.RunFrames(4);
        }
        return result;
    }
    std::shared_ptr<TutorialAction> action;
};

TEST_F(ClosetSteps, TheWearStepPointsAtItsCellWhoseTapOpensItsDetailPage) {
    UICloset* closet = OpenCloset();
    ASSERT_NE(closet, nullptr);
    // A wear the open tab lists.
    const std::vector<int> listed = ListedIn(closet->reuseGrid.Get());
    ASSERT_FALSE(listed.empty());
    auto result = PlayStep(2901, {std::to_string(listed.back())}, true);
    EXPECT_TRUE(result->ended) << result->error;
    ASSERT_NE(Detail(), nullptr) << "the tap reached the cell";

    // A wear the closet does not list fails the step.
    ASSERT_NE(OpenCloset(), nullptr);
    result = PlayStep(2901, {"999999"}, false);
    EXPECT_EQ(result->error, "wear not found");
}

TEST_F(ClosetSteps, TheSellCounterStepPressesTheButtonOfItsNumber) {
    HoldItem(kSellItem, 5);
    ASSERT_NE(OpenCloset(), nullptr);
    auto cells = std::make_shared<ReuseCellDataList>();
    auto cell = std::make_shared<CommonWearCompactCellData>();
    cell->id = kSellItem;
    cell->rewardType = eRewardType::Item;
    cells->push_back(cell);
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIClosetItemDetail),
                                        Utils::ToParameter(kSellItem, eUserItemType::item, cells), false);
    engine.RunFrames(2);
    ASSERT_TRUE(Tap("Page/UIClosetItemDetail/actions/ItemSellBtn"));
    UIPopupClosetItemSell* popup = Popup<UIPopupClosetItemSell>();
    ASSERT_NE(popup, nullptr);

    auto result = PlayStep(2903, {"4"}, false);
    EXPECT_EQ(result->error.rfind("btn idx is wrong(must in 0(min),1(minus),2(plus),3(max)) ", 0), 0u)
        << result->error;

    result = PlayStep(2903, {"3"}, true);
    EXPECT_TRUE(result->ended) << result->error;
    EXPECT_EQ(popup->uiCount->count, popup->uiCount->Max()) << "the maximum";
    result = PlayStep(2903, {"1"}, true);
    EXPECT_TRUE(result->ended) << result->error;
    EXPECT_EQ(popup->uiCount->count, popup->uiCount->Max() - 1) << "one less";
}

}  // namespace
}  // namespace closettest
