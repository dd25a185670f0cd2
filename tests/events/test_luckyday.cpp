// The lucky-day popup: each buff's number as its kind shows it (half to even), and the popup
// opened from the side menu's row with today's buffs, its countdown and the red dot released.

#include <algorithm>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "events/UIPopupEventLuckyday.h"
#include "events_fixture.h"
#include "lobby/CorvenaNewMarkManager.h"

namespace eventtest {
namespace {

using Buff = TableManager::Luckyday::eBuffType;

TableManager::Luckyday Row(int type, float rate) {
    TableManager::Luckyday row;
    row.buff_type = type;
    row.buff_rate = rate;
    return row;
}

TEST(LuckydayRules, EachBuffShowsItsGainItsSavingOrItsDiscount) {
    struct Case {
        int type;
        float rate;
        std::optional<int> shown;
    };
    const Case cases[] = {
        {1, 1.5f, 50},    {2, 1.2f, 20},     {3, 0.8f, 20},    {4, 0.9f, 10},  {5, 0.9f, 10},
        {1, 1.125f, 12},  // 112.5 goes to the even 112
        {1, 1.375f, 38},  // 137.5 goes to the even 138
        {3, 0.625f, 38},  // 62.5 goes to 62
        {1, 0.0f, std::nullopt},  // a rate of 0 is no buff
        {9, 1.5f, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EventLuckdaySlot::ShownPercent(Row(c.type, c.rate)), c.shown) << c.type << " " << c.rate;
    }
}

class LuckydayPopup : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        TableManager& tables = TableManager::Instance();
        tables.luckydayDataList.clear();
        for (const boost::json::value& row : support::SampleRows("lucky_day_detail.json")) {
            TableManager::Luckyday day{};
            ASSERT_TRUE(ReadGameRecord(row, day));
            tables.luckydayDataList.push_back(day);
        }
        // A second dispatch buff the same day is left out.
        TableManager::Luckyday twin = tables.luckydayDataList.front();
        twin.id = 9;
        twin.buff_rate = 0.5f;
        tables.luckydayDataList.push_back(twin);
        tables.InitLuckydayToday();
        SetTexts({{"luckyday_desc_3", "Dispatches {0}% quicker"}, {"luckyday_desc_4", "Workshop {0}% quicker"}});
        engine::Settings::DeleteKey("luckydata_newmark");
    }
};

TEST_F(LuckydayPopup, TheSideMenusRowListsTodaysBuffsCountsDownAndSeesTheDay) {
    ASSERT_EQ(TableManager::Instance().luckydayToday.size(), 2u);
    ASSERT_TRUE(EnterLobby());
    ContentsMoveManager::Instance().EnterContents(eContentsType::Event_LuckyDay);
    engine.RunFrames(3);
    auto* popup = Popup<UIPopupEventLuckyday>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->reuseGrid->MaxCellData(), 2);
    std::vector<std::string> shown;
    for (const auto& cell : popup->reuseGrid->CellListData()) {
        if (cell && cell->Owner()->ActiveSelf()) {
            shown.push_back(static_cast<EventLuckdaySlot*>(cell.Get())->lbDesc->Text());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Dispatches 20% quicker", "Workshop 10% quicker"}));
    EXPECT_EQ(popup->_endTime, *DateTime::ParseExact("2099-12-31 23:59:59"));
    // Seventy-three years and more: more hours than an int of seconds would hold.
    const std::string left = popup->lbPeriod->Text();
    ASSERT_EQ(std::count(left.begin(), left.end(), ':'), 2) << left;
    EXPECT_GT(std::stoll(left.substr(0, left.find(':'))), 600000) << left;
    // Written again as the seconds go.
    engine.AdvanceSeconds(2.0);
    EXPECT_NE(popup->lbPeriod->Text(), left) << "two seconds on, the countdown moved";
    EXPECT_FALSE(CorvenaNewMarkManager::Instance().CheckLuckyday()) << "seen today";
}

TEST_F(LuckydayPopup, AnEndThatDoesNotReadShowsNoCountdown) {
    ASSERT_TRUE(EnterLobby());
    TableManager& tables = TableManager::Instance();
    for (auto it = tables.luckydayToday.begin(); it != tables.luckydayToday.end(); ++it) {
        it.value().end_date = "not a date";
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupEventLuckyday, {}, false);
    engine.RunFrames(3);
    auto* popup = Popup<UIPopupEventLuckyday>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_endTime, DateTime::MinValue());
    EXPECT_EQ(popup->lbPeriod->Text(), "");
}

}  // namespace
}  // namespace eventtest
