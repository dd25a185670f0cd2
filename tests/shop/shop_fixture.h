#pragma once
// The shops' tests: the lobby tests' start (Mina signed in on the stand-in, a fixed server day)
// with the sample lucky-shop rows in the table store, the client's purse and inventory copied
// from the stand-in's account, and helpers that tap the common popups' buttons where they are
// drawn and compare what the client holds with what the stand-in holds.

#include <map>
#include <string>

#include <boost/json.hpp>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "lobby/lobby_fixture.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "ui/AchievementEventManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "shop/gacha/GachaCtrl.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"

namespace shoptest {

using nettest::kMina;

// A lucky-shop row as the sample lucky_shop.json holds it.
struct LuckyRow {
    int id;
    int type;
    int product;
    int costType;  // 0 in-app sapphires, 1 coins, 3 total sapphires
    int cost;
    int cnt;
    const char* freePick = "N";
    int ticketType = 1;  // 1 wears, else items
    int mileageId = 0;
    int ticketId = 0;
    int ticketCnt = 0;
};

inline const LuckyRow kSampleRows[] = {
    {1, 1, 1, 3, 300, 1, "Y", 0},
    {10, 2, 10, 3, 30, 1, "Y", 1, 29001, 29002, 1},
    {11, 2, 10, 3, 270, 10, "N", 1, 29001, 29002, 10},
    {12, 2, 10, 0, 30, 1, "N", 1, 29001},
    {13, 2, 10, 0, 270, 10, "N", 1, 29001},
    {20, 1, 20, 1, 5000, 1},
    {21, 1, 20, 1, 45000, 10},
    {30, 3, 30, 0, 0, 1, "N", 2, 0, 29003, 1},
    {31, 3, 30, 0, 0, 10, "N", 2, 0, 29003, 10},
    {50, 5, 50, 3, 270, 10},
    {70, 7, 70, 3, 50, 1},
    {71, 7, 70, 3, 450, 10},
};

// Wear id -> copies, as an account on the stand-in holds them and as the client holds them.
inline std::map<int, int> StandInWearCounts(const devserver::GameApi& game, const std::string& user) {
    std::map<int, int> counts;
    for (const boost::json::value& row : game.UserTable(user, "user_wear")) {
        counts[static_cast<int>(row.at("wear_id").to_number<std::int64_t>())] =
            static_cast<int>(row.at("cnt").to_number<std::int64_t>());
    }
    return counts;
}
inline std::map<int, int> ClientWearCounts() {
    std::map<int, int> counts;
    for (const auto& [id, wear] : DataManager::Instance().ServerWearDataDict) {
        counts[id] = wear.cnt;
    }
    return counts;
}

class ShopTest : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        lobbytest::LobbyTest::SetUp();
        AchievementEventManager::Instance().Clear();
        GachaCtrl::Clear();
        TableManager& tables = TableManager::Instance();
        tables.luckyShopDic.clear();
        for (const LuckyRow& row : kSampleRows) {
            AddRow(row);
        }
        SetTexts({{"common_noti", "Notice"},
                  {"gacha_confirm_popup_msg_coin", "Draw for {0} coins?"},
                  {"gacha_confirm_popup_msg_ticket", "Use tickets for {0} draw(s)?"},
                  {"free_sapphire_use_check", "Use {0} free sapphires?"},
                  {"inapp_sapphire_use_check", "Use {0} sapphires?"},
                  {"inapp_sapphire_use_check2", "Use {0} paid sapphires?"},
                  {"toast_exhausted", "Sold out"},
                  {"toast_undercount", "Not enough picks left"},
                  {"common_complete_buying", "Purchase complete"}});
    }

    static void AddRow(const LuckyRow& from) {
        TableManager::LuckyShopData row;
        row.id = from.id;
        row.type = from.type;
        row.product_id = from.product;
        row.cost_type = from.costType;
        row.cost = from.cost;
        row.cnt = from.cnt;
        row.free_pick_yn = from.freePick;
        row.free_pick_delay = 86400;
        row.ticket_type = from.ticketType;
        row.mileage_id = from.mileageId;
        row.mileage_cnt = from.cnt;
        row.free_pick_item_id = from.ticketId;
        row.free_pick_item_cnt = from.ticketCnt;
        TableManager::Instance().luckyShopDic[row.id] = row;
    }

    // The stand-in's currencies, wears and items for Mina, copied into the client as its login
    // would have left them.
    void CopyPurseFromStandIn() {
        const boost::json::object record = *game.User(kMina);
        PlayerData& me = *DataManager::Instance().m_cMyInfo;
        me.coin = static_cast<int>(record.at("coin").to_number<std::int64_t>());
        me.SetSapphire(static_cast<int>(record.at("inapp_sapphire").to_number<std::int64_t>()),
                       static_cast<int>(record.at("free_sapphire").to_number<std::int64_t>()));
        DataManager& data = DataManager::Instance();
        data.ServerWearDataDict.clear();
        data.ServerItemDataDict.clear();
        for (const boost::json::value& row : game.UserTable(kMina, "user_wear")) {
            ServerWearData wear;
            wear.wear_id = static_cast<int>(row.at("wear_id").to_number<std::int64_t>());
            wear.cnt = static_cast<int>(row.at("cnt").to_number<std::int64_t>());
            wear.id = row.at("id").to_number<std::uint64_t>();
            data.ServerWearDataDict[wear.wear_id] = wear;
        }
        for (const boost::json::value& row : game.UserTable(kMina, "user_item")) {
            data.ChangeNormalItemNum(static_cast<int>(row.at("item_id").to_number<std::int64_t>()),
                                     static_cast<int>(row.at("cnt").to_number<std::int64_t>()));
        }
    }
    void GiveItems(int itemId, int count) {
        boost::json::array rows = game.UserTable(kMina, "user_item");
        rows.push_back(boost::json::object{{"item_id", itemId}, {"cnt", count}, {"user_id", kMina}});
        ASSERT_TRUE(game.SetUserTable(kMina, "user_item", rows));
    }

    std::map<int, int> StandInWears() const { return StandInWearCounts(game, kMina); }
    static std::map<int, int> ClientWears() { return ClientWearCounts(); }
    int StandInItem(int itemId) const {
        for (const boost::json::value& row : game.UserTable(kMina, "user_item")) {
            if (row.at("item_id").to_number<std::int64_t>() == itemId) {
                return static_cast<int>(row.at("cnt").to_number<std::int64_t>());
            }
        }
        return 0;
    }
    static int ClientItem(int itemId) {
        return DataManager::Instance().GetHaveItemCount(itemId);
    }
    // The text of the toast on screen; empty without one.
    static std::string ToastText() {
        engine::GameObject* label =
            engine::GameObject::Find("UI Root/TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : "";
    }
    std::int64_t StandInNumber(const char* key) const {
        return game.User(kMina)->at(key).to_number<std::int64_t>();
    }

    // The common popup in the slot (select, spend), or null.
    static UIPopup* CommonPopup() { return UIManager::Instance().commonSelectPopup.Get(); }
    // Taps the named button of the common popup where it is drawn.
    bool TapCommon(const char* button) {
        UIPopup* popup = CommonPopup();
        if (popup == nullptr) {
            return false;
        }
        return TapOn(FindNamed(popup->Owner(), button));
    }
    static engine::GameObject* FindNamed(engine::GameObject* root, std::string_view name) {
        if (root == nullptr) {
            return nullptr;
        }
        if (root->Name() == name) {
            return root;
        }
        for (size_t i = 0; i < root->ChildCount(); ++i) {
            if (engine::GameObject* found = FindNamed(root->Child(i), name)) {
                return found;
            }
        }
        return nullptr;
    }
};

}  // namespace shoptest
