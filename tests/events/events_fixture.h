#pragma once
// The events' tests: the lobby tests' start (Mina signed in on the stand-in, her tutorials done)
// with the sample's bingo tables and reward rows in the table store, Mina's bingo tickets on
// both sides, and helpers for the live page and popups.

#include <string>

#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "engine/widgets/label.h"
#include "lobby/ContentsMoveManager.h"
#include "lobby/lobby_fixture.h"
#include "player/DataManager.h"
#include "support/sample_rewards.h"
#include "tables/TableManager.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/eMoveContents.h"

namespace eventtest {

using nettest::kMina;

inline constexpr int kTicket = 29101;

class EventTest : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        lobbytest::LobbyTest::SetUp();
        TableManager& tables = TableManager::Instance();
        Fill("reward_table.json", tables.rewardDataDic);
        Fill("bingo_detail.json", tables.bingoDetailDataDic);
        Fill("bingo_reward.json", tables.bingoRewardDic);
        Fill("bingo_line_reward.json", tables.bingoLineRewardDic);
        SetTexts({{"txt_item_error", "Not enough tickets"}, {"bingo_pick1", "Pick"}});
        SetTickets(30);
    }

    template <class Map>
    static void Fill(const char* table, Map& into) {
        into.clear();
        for (const boost::json::value& row : support::SampleRows(table)) {
            typename Map::mapped_type record{};
            if (ReadGameRecord(row, record)) {
                into[record.id] = record;
            }
        }
    }

    // The tickets Mina holds, on the stand-in and in the client's cache.
    void SetTickets(int count) {
        ASSERT_TRUE(game.SetUserTable(
            kMina, "user_item",
            boost::json::array{boost::json::object{{"item_id", kTicket}, {"cnt", count}, {"user_id", kMina}}}));
        DataManager& data = DataManager::Instance();
        data.ChangeNormalItemNum(kTicket, count - data.GetUserItemCount(eUserItemType::item, kTicket));
    }
    int ClientTickets() const {
        return DataManager::Instance().GetUserItemCount(eUserItemType::item, kTicket);
    }
    // The stand-in's bingo history for Mina: the cells given opened (numbers 1 to 25), each with
    // reward row 6101.
    void SetBoard(const std::vector<int>& numbers, bool allTaken = false) {
        boost::json::array board;
        for (const int number : numbers) {
            board.push_back(boost::json::object{
                {"bingo_type", 0}, {"collected_bingo_id", number}, {"collect_reward_id", 6101}});
        }
        if (allTaken) {
            board.push_back(boost::json::object{{"bingo_type", 2}});
        }
        ASSERT_TRUE(game.SetUserValue(kMina, "bingo", board));
    }

    static std::string Shown(const engine::Ref<engine::Label>& label) {
        return label ? label->Text() : "<no label>";
    }
    static std::string ToastText() {
        engine::GameObject* label = engine::GameObject::Find("UI Root/TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : "";
    }
    static bool TouchBlocked() {
        ITopBar* bar = UIManager::Instance().PeekTopBar();
        return bar != nullptr && bar->IsTouchBlocked();
    }
};

}  // namespace eventtest
