/*
 * Seeds the table singletons and the player's records, then drives the real closet page through
 * taps and reads its grids back as plain id lists. SetUp fills the tables first, and tests add
 * holdings with Hold and HoldItem, which write the client cache and the game's user table together
 * so that both sides start from the same counts. Holdings are normally put in place before
 * OpenCloset pushes the page and runs frames. Closet and Detail look the current page up afresh on
 * each call, so use them again after navigation rather than keeping an old pointer.
 */
#pragma once
// The closet's page tests: the dress room's sample wears (Mina signed in on the stand-in), a few
// more of other categories and brands, the material item and a sell-able item, and the closet
// opened through the page stack as the hub opens it.

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "closet/UICloset.h"
#include "closet/UIClosetItemDetail.h"
#include "dressroom/dressroom_fixture.h"

namespace closettest {

using dressroomtest::kBottomId;
using dressroomtest::kHairId;
using dressroomtest::kOnePieceId;
using dressroomtest::kOtherTopId;
using dressroomtest::kShoesId;
using dressroomtest::kTopId;
using nettest::kMina;

// Every wear SetUp finds in the table gives back kMaterial. kNoBrandTop belongs to kNoBrand, and
// the page tests expect it to be counted in its category's total but not listed.
inline constexpr int kMaterial = 1001;
inline constexpr int kSellItem = 50001;
inline constexpr int kNoBrandTop = 505;
inline constexpr int kNoBrand = 980001;

class ClosetTest : public dressroomtest::DressRoomTest {
protected:
    void SetUp() override {
        // The base goes first because the loop below only reaches wears already in the table.
        // Wears that a derived fixture adds later don't get these return values from it.
        dressroomtest::DressRoomTest::SetUp();
        TableManager& tables = TableManager::Instance();
        AddBrand(17, 1, "logo_brand_17");
        AddBrand(kNoBrand, 980000, "logo_lab");
        AddWear(kNoBrandTop, eWearType::top, 2, 21, 211, 5);
        tables.wearDataDic[kNoBrandTop].brand_id = kNoBrand;
        for (auto wear = tables.wearDataDic.begin(); wear != tables.wearDataDic.end(); ++wear) {
            // One coin and one material rate for all wears keeps the sums easy: four copies taken
            // apart give 40 coins and 4 of kMaterial.
            wear.value().return_coin = 10;
            wear.value().return_cloth_type = kMaterial;
            wear.value().return_cloth_cnt = 1;
        }
        AddItem(kMaterial, 1, 10);
        AddItem(kSellItem, 10, 5);
    }

    static void AddBrand(int id, int country, const char* logo) {
        TableManager::ClientBrandData brand;
        brand.id = id;
        brand.country_id = country;
        brand.logo_prefab = logo;
        TableManager::Instance().clientBrandDataDic[id] = brand;
    }
    // Writes the data row and the UI row under the same id, with image names built from that id. A
    // second call with the id replaces both.
    static void AddItem(int id, int type, int returnCoin) {
        TableManager& tables = TableManager::Instance();
        TableManager::ItemData item;
        item.id = id;
        item.type = type;
        item.return_coin = returnCoin;
        tables.itemDataDic[id] = item;
        TableManager::ItemUIData ui;
        ui.id = id;
        ui.middle_image = "item_" + std::to_string(id);
        ui.icon_image = "icon_item_" + std::to_string(id);
        ui.large_image = "item_" + std::to_string(id);
        tables.itemUIDataDic[id] = ui;
    }
    // The player holds `count` of a wear, on the stand-in and in the cache alike.
    void Hold(int wearId, int count) {
        ServerWearData owned;
        owned.wear_id = wearId;
        owned.cnt = count;
        // Derived from the wear so that records of different wears never share an id: 501 gives
        // 5010.
        owned.id = static_cast<std::uint64_t>(wearId) * 10;
        owned.user_id = kMina;
        owned.favorite_yn = "N";
        DataManager::Instance().ServerWearDataDict[wearId] = owned;
        boost::json::array rows = game.UserTable(kMina, "user_wear");
        bool found = false;
        for (auto& row : rows) {
            // A row already there has just its count changed and keeps its place. To move a wear
            // to the end, remove its row and its cache entry before calling Hold.
            if (row.as_object().at("wear_id").to_number<int>() == wearId) {
                row.as_object()["cnt"] = count;
                found = true;
            }
        }
        if (!found) {
            rows.push_back(boost::json::object{{"wear_id", wearId}, {"cnt", count}, {"user_id", kMina},
                                               {"id", owned.id}, {"favorite_yn", "N"}});
        }
        // A failed ASSERT leaves Hold alone; the calling test is marked failed but runs on.
        ASSERT_TRUE(game.SetUserTable(kMina, "user_wear", std::move(rows)));
    }
    void HoldItem(int itemId, int count) {
        DataManager::Instance().ServerItemDataDict[itemId] = ServerItemData{itemId, count, kMina};
        // The rows are rebuilt without this item and the new row is appended, so the table ends
        // with exactly one row for it, in last place. A count of 0 still leaves a row.
        boost::json::array rows;
        for (const auto& row : game.UserTable(kMina, "user_item")) {
            if (row.as_object().at("item_id").to_number<int>() != itemId) {
                rows.push_back(row);
            }
        }
        rows.push_back(boost::json::object{{"item_id", itemId}, {"cnt", count}, {"user_id", kMina}});
        ASSERT_TRUE(game.SetUserTable(kMina, "user_item", std::move(rows)));
    }

    UICloset* OpenCloset() {
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICloset), {}, false);
        // The page is pushed first and given frames to come up before it is looked up; tests check
        // the result for null before using it.
        engine.RunFrames(2);
        return Closet();
    }
    static UICloset* Closet() { return UIManager::Instance().GetCurrentPageInstance<UICloset>(); }
    static UIClosetItemDetail* Detail() {
        return UIManager::Instance().GetCurrentPageInstance<UIClosetItemDetail>();
    }

    // The ids a grid lists, in order.
    static std::vector<int> ListedIn(const UIReuseGrid* grid) {
        std::vector<int> ids;
        // A null grid and a grid without a data list both read as an empty list.
        if (grid == nullptr || !grid->DataList()) {
            return ids;
        }
        for (const auto& item : *grid->DataList()) {
            // Reads the grid's data rather than its live cells, and skips entries of another cell
            // type.
            if (auto* cell = dynamic_cast<CommonWearCompactCellData*>(item.get())) {
                ids.push_back(cell->id);
            }
        }
        return ids;
    }
    // Taps the live cell of a grid that shows `id`.
    bool TapCellIn(const UIReuseGrid* grid, int id) {
        if (grid == nullptr) {
            return false;
        }
        for (const auto& cell : grid->CellListData()) {
            auto* slot = dynamic_cast<CommonCompactWearSlot*>(cell.Get());
            // An inactive cell is passed over even if its data carries the id. When no live cell
            // matches, the result is false and nothing is tapped.
            if (slot != nullptr && slot->Owner()->ActiveSelf() && slot->Data() && slot->Data()->id == id) {
                return TapOn(slot->Owner()->FindChild("btnSlot"));
            }
        }
        return false;
    }
    // The toast on show, or the empty text.
    std::string ToastText() const {
        engine::GameObject* label = engine::GameObject::Find("UI Root/TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : "";
    }
    static std::string LabelText(const engine::Ref<engine::Label>& label) {
        return label ? label->Text() : "<none>";
    }
};

}  // namespace closettest
