#pragma once
// The design hub's tests: the shops' start in the lobby (Mina on the stand-in) with the sample's
// recipes, wears and items read into the client's tables as the stand-in reads them, the
// client's purse copied from the stand-in's account, and helpers that open the hub in a state,
// tap its rows and the craft popup's buttons where they are drawn.

#include <string>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "craft/UIDesign.h"
#include "craft/UIPopupDesignCraft.h"
#include "engine/turn.h"
#include "shop/shop_fixture.h"
#include "support/sample_rewards.h"
#include "ui/CommonWearSlot.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIReuseGrid.h"

namespace crafttest {

using nettest::kMina;
inline constexpr const char* kCraftButton = "Popup/UIPopupDesignCraft/UIPopupNormal/btnCraft";

class CraftTest : public shoptest::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        ASSERT_TRUE(EnterLobby());
        LoadSampleTables();
        SetTexts({{"common_noti", "Notice"},
                  {"toast_lack_material2", "Not enough materials."},
                  {"wear_name_601", "Rose Coat"}});
    }

    template <class Record, class Put>
    static void Load(const char* file, Put put) {
        for (const boost::json::value& row : support::SampleRows(file)) {
            Record record;
            ReadGameRecord(row, record);
            put(record);
        }
    }

    static void LoadSampleTables() {
        TableManager& t = TableManager::Instance();
        t.wearCraftMaterialDic.clear();
        t.wearCraftMaterialResultDic.clear();
        Load<TableManager::WearCraftMaterialTableData>("craft_design.json", [&t](const auto& r) {
            t.wearCraftMaterialDic[r.design_id] = r;
            t.wearCraftMaterialResultDic[r.design_wear_id] = r;
        });
        t.clothReformDataDic.clear();
        Load<TableManager::ClothReformData>("cloth_reform.json",
                                            [&t](const auto& r) { t.clothReformDataDic[r.design_wear_id] = r; });
        t.upcycleDataDic.clear();
        Load<TableManager::UpcycleData>("process_design.json",
                                        [&t](const auto& r) { t.upcycleDataDic[r.design_wear_id] = r; });
        t.soulDic.clear();
        Load<TableManager::SoulData>("craft_soul.json",
                                     [&t](const auto& r) { t.soulDic[r.design_wear_id] = r; });
        t.secretLabPotionList.clear();
        Load<TableManager::SecretLabPotion>("secret_lab_potion.json",
                                            [&t](const auto& r) { t.secretLabPotionList.push_back(r); });
        t.secretLabRecipeList.clear();
        Load<TableManager::SecretLabRecipe>("secret_lab_recipe.json",
                                            [&t](const auto& r) { t.secretLabRecipeList[r.id] = r; });
        t.secretLabMaterialDic.clear();
        Load<TableManager::SecretLabMaterial>("secret_lab_material.json", [&t](const auto& r) {
            t.secretLabMaterialDic[r.group_id].push_back(r);
        });
        t.clubCraftDataDic.clear();
        Load<TableManager::ClubCraftData>("club_craft.json",
                                          [&t](const auto& r) { t.clubCraftDataDic[r.id] = r; });
        t.clubCraftMatDataListDic.clear();
        Load<TableManager::ClubCraftMatData>("club_craft_mat.json", [&t](const auto& r) {
            t.clubCraftMatDataListDic[r.craft_id].push_back(r);
        });
        Load<TableManager::WearData>("wear_table.json",
                                     [&t](const auto& r) { t.wearDataDic[r.id] = r; });
        Load<TableManager::ItemData>("item_table.json",
                                     [&t](const auto& r) { t.itemDataDic[r.id] = r; });
        Load<TableManager::RewardData>("reward_table.json",
                                       [&t](const auto& r) { t.rewardDataDic[r.id] = r; });
    }

    // Gives Mina wears and items on the stand-in, then copies her purse into the client.
    void Hold(const std::vector<std::pair<int, int>>& wears,
              const std::vector<std::pair<int, int>>& items, int coin = 5000) {
        boost::json::array wearRows;
        std::uint64_t id = 100;
        for (const auto& [wear, count] : wears) {
            wearRows.push_back(boost::json::object{{"wear_id", wear}, {"cnt", count},
                                                   {"user_id", kMina}, {"id", ++id},
                                                   {"favorite_yn", "N"}});
        }
        ASSERT_TRUE(game.SetUserTable(kMina, "user_wear", wearRows));
        boost::json::array itemRows;
        for (const auto& [item, count] : items) {
            itemRows.push_back(
                boost::json::object{{"item_id", item}, {"cnt", count}, {"user_id", kMina}});
        }
        ASSERT_TRUE(game.SetUserTable(kMina, "user_item", itemRows));
        SetStandInNumber("coin", coin);
        CopyPurseFromStandIn();
    }
    void SetStandInNumber(const char* key, std::int64_t value) {
        ASSERT_TRUE(game.SetUserRecordValue(kMina, key, value));
    }

    // Opens the hub in `state` on `category` as the hub's move does.
    UIDesign* OpenDesign(eDesignPageState state, int category = 2) {
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDesign),
                                            Utils::ToParameter(state, category), false);
        engine.RunFrames(3);
        return UIManager::Instance().GetCurrentPageInstance<UIDesign>();
    }
    // The grid cell drawing the row of `dataID`, or null.
    static engine::GameObject* CellOf(UIDesign* page, int dataID) {
        for (const auto& cell : page->reuseGrid->CellListData()) {
            auto* slot = dynamic_cast<CommonWearSlot*>(cell.Get());
            if (slot != nullptr && slot->Data() && slot->Data()->dataID == dataID &&
                slot->Owner()->ActiveInHierarchy()) {
                return slot->Owner();
            }
        }
        return nullptr;
    }
    static UIPopupDesignCraft* CraftPopup() {
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupDesignCraft>();
    }
    // Taps the craft button and lets the animation (under 3 s for five rows) and the answer run.
    bool TapCraft() {
        if (!Tap(kCraftButton)) {
            return false;
        }
        engine.AdvanceSeconds(4.0);
        return RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); });
    }
    // The requests the stand-in received on exactly `path`, in order.
    std::vector<devserver::HttpRequest> ReceivedOn(const std::string& path) const {
        std::vector<devserver::HttpRequest> found;
        for (const auto& request : server.Received()) {
            if (request.path == path) {
                found.push_back(request);
            }
        }
        return found;
    }
    // Taps the card's touch panel where it is drawn and lets the whole turn play: whether the
    // card came to rest turned over, its back showing.
    bool TurnsOverOnATap(UIDesignCraftInfo* card) {
        if (card == nullptr || !card->touchPanel || !TapOn(card->touchPanel->Owner())) {
            return false;
        }
        engine.AdvanceSeconds(1.5);
        const auto* turn = card->Owner()->GetComponent<engine::Turn>();
        return turn != nullptr && turn->EulerY() == 180.0f && card->objBack->ActiveSelf() &&
               !card->objFront->ActiveSelf();
    }
    static bool Locked() {
        UIPopupDesignCraft* popup = CraftPopup();
        return popup != nullptr && popup->uiInfo && !popup->uiInfo->canTouch;
    }
};

}  // namespace crafttest
