/*
 * Fills the TableManager and DataManager singletons so that brand pages can open on real sample
 * rows. Each JSON file is parsed by ContentTable and turned into keyed rows by ReadRowsBy or
 * ReadRows, and LoadSampleBrandTables names the table each file goes to. BrandZoneTest runs that
 * load in SetUp, after the lobby fixture's own SetUp and before the collection data is
 * initialised, then empties the player's wear and purchase caches. Since the singletons are shared
 * by the tests of a process, tables are cleared before they are refilled.
 */
#pragma once
// The brand mall's tests: the lobby tests' start (Mina signed in on the stand-in) with the sample
// brands' tables read from content/ into the table store, the texts the pages show, Mina's
// collection sets built over the sample set table, and helpers that open a brand page and find a
// grid's cells where they are drawn.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <boost/json.hpp>

#include "engine/json_record.h"
#include "engine/platform/platform.h"
#include "lobby/lobby_fixture.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "runway/content_dir.h"
#include "tables/TableManager.h"
#include "ui/UICommonGrid2.h"
#include "ui/UIManager.h"

namespace brandzonetest {

using nettest::kMina;

// A file that can't be opened reads as an empty string, which is not valid JSON, so parse throws
// and the test fails here instead of running on an empty table.
inline boost::json::value ContentTable(const std::string& folder, const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(RUNWAY_CONTENT_DIR) / "Tables" / folder / name;
    std::ifstream in(path);
    return boost::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

// The rows of a sample table, keyed by `key`.
template <class Row, class KeyOf>
void ReadRowsBy(const std::string& folder, const std::string& name, tsl::ordered_map<int, Row>& into, KeyOf key) {
    // Clearing first keeps rows of an earlier load from surviving. When two entries give the same
    // key, the later one replaces the earlier.
    into.clear();
    const boost::json::value table = ContentTable(folder, name);
    for (const boost::json::value& entry : table.as_array()) {
        Row row;
        engine::ReadRecord(entry, row);
        into[key(row)] = row;
    }
}
// The same, keyed by the row's id.
template <class Row>
void ReadRows(const std::string& folder, const std::string& name, tsl::ordered_map<int, Row>& into) {
    ReadRowsBy(folder, name, into, [](const Row& row) { return row.id; });
}

inline constexpr const char* kStatic = "static/static_data";
inline constexpr const char* kClient = "client/client_data";

inline void LoadSampleBrandTables() {
    TableManager& t = TableManager::Instance();
    ReadRows(kClient, "brand_client.json", t.clientBrandDataDic);
    // Keyed by brand instead of row id, so a page's UI row is found directly from its brand.
    ReadRowsBy(kClient, "brandpage_ui.json", t.brandPageUIDic,
                                        [](const TableManager::BrandPageUI& row) { return row.brand_id; });
    ReadRows(kClient, "brandpage_cloth.json", t.brandPageClothDic);
    ReadRows(kClient, "brandpage_shop.json", t.brandPageShopDic);
    ReadRows(kClient, "brandpage_story.json", t.brandPageStoryDic);
    ReadRows(kClient, "brandpage_featured.json", t.brandPageFeaturedDic);
    ReadRows(kClient, "cash_shop.json", t.cashshopClientDataDic);
    ReadRows(kStatic, "product_map.json", t.productMapDataDic);
    // Display dates are worked out in a second pass, once the rows are read. The iterator's
    // value() is needed because tsl::ordered_map gives only const access to the mapped value
    // through the usual dereference.
    for (auto it = t.productMapDataDic.begin(); it != t.productMapDataDic.end(); ++it) {
        TableManager::ProductMapData::ReadDisplayDates(it.value());
    }
    ReadRows(kStatic, "cash_package.json", t.cashPackageDataDic);
    ReadRows(kStatic, "shop.json", t.shopDataDic);
    ReadRows(kStatic, "wear_table.json", t.wearDataDic);
    ReadRows(kClient, "wear_uidata.json", t.wearUIDataDic);
    ReadRows(kStatic, "wear_catalogue.json", t.wearCatalogueDic);
    ReadRows(kStatic, "set_table.json", t.wearSetDataDic);
    ReadRows(kClient, "stage_story_f_data.json", t.storyDataDic);
    ReadRows(kClient, "stage_story_b_data.json", t.storyBackDataDic);
    // This table is a plain list, so rows are appended in file order and a second load without the
    // clear would double them.
    t.storySelectDataList.clear();
    const boost::json::value choices = ContentTable(kClient, "stage_story_select.json");
    for (const boost::json::value& entry : choices.as_array()) {
        TableManager::StageStorySelectData row;
        engine::ReadRecord(entry, row);
        t.storySelectDataList.push_back(row);
    }
    // Maps a brand to the position of its last row in wearDataDic, which iterates in insertion
    // order. Rows of brands 17, 18, 17 get positions 0, 1, 2 and leave 17 at 2 and 18 at 1. The
    // wear table must be loaded before this.
    t.brandLastUpdatedWearIdxDic.clear();
    int index = 0;
    for (const auto& [id, wear] : t.wearDataDic) {
        t.brandLastUpdatedWearIdxDic[wear.brand_id] = index++;
    }
    // Texts are set one by one over what the store already holds, with the English column as the
    // value. A row lacking "key" or "EN" makes at() throw.
    const boost::json::value texts = ContentTable("language", "language_data/language_data.json");
    for (const boost::json::value& entry : texts.as_array()) {
        const boost::json::object& row = entry.as_object();
        t.languageDataDic.Set(std::string(row.at("key").as_string()), std::string(row.at("EN").as_string()));
    }
}

class BrandZoneTest : public lobbytest::LobbyTest {
protected:
    // The collection data is initialised after the tables are loaded. The caches and the two
    // stored settings are reset so that a test starts with no owned wear, no purchases, and no
    // sort order or favourites left by an earlier one.
    void SetUp() override {
        lobbytest::LobbyTest::SetUp();
        LoadSampleBrandTables();
        DataManager& data = DataManager::Instance();
        data.InitColletionBrandData();
        data.InitColletionData();
        data.ServerWearDataDict.clear();
        data.serverPurchasePackageStatusDic.clear();
        data.serverPurchaseHistoryDic.clear();
        engine::Settings::DeleteKey("BZHOME_DEFAULT_SORT_IDX");
        engine::Settings::DeleteKey(DataManager::kBrandZoneFavoriteKey);
    }

    // Writes to the client's cache only; the server is not told. The record id is the wear id
    // times ten, so wear 701 gets 7010, and owning the same wear again replaces the count instead
    // of adding to it.
    static void Own(int wearId, int count = 1) {
        ServerWearData wear;
        wear.wear_id = wearId;
        wear.cnt = count;
        wear.id = static_cast<std::uint64_t>(wearId) * 10;
        DataManager::Instance().ServerWearDataDict[wearId] = wear;
    }

    // Opens a page over the lobby as a content move does, and lets it build.
    void Open(eUIPage page, ParameterArray param) {
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(page), std::move(param));
        engine.RunFrames(3);
    }
    template <class T>
    static T* Page() {
        return UIManager::Instance().GetCurrentPageInstance<T>();
    }
    // The drawn cell showing record `index` of a grid.
    static engine::GameObject* CellOf(const UICommonGrid2* grid, int index) {
        if (grid == nullptr) {
            return nullptr;
        }
        // A grid can keep inactive cells or cells without data, so both are skipped before the
        // index is compared. A record that no active cell shows gives null.
        for (const auto& cell : grid->cellList) {
            if (cell && cell->Owner()->ActiveInHierarchy() && cell->data() && cell->data()->Index == index) {
                return cell->Owner();
            }
        }
        return nullptr;
    }
    bool TapIn(engine::GameObject* root, const std::string& child) {
        return root != nullptr && TapOn(root->FindChild(child));
    }
    // A missing object or label yields a marker holding the path, so a failed comparison says
    // which label was not there.
    std::string LabelAt(const std::string& path) const {
        engine::GameObject* object = engine::GameObject::Find("UI Root/" + path);
        auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
        return label != nullptr ? label->Text() : "<no label " + path + ">";
    }
    // Counts whole-line matches such as "POST /v1/friend", starting at position `from`; 0 covers
    // everything received so far.
    size_t CountSent(const std::string& request, size_t from = 0) const {
        size_t count = 0;
        for (const std::string& line : Sent(from)) {
            count += line == request ? 1 : 0;
        }
        return count;
    }
};

}  // namespace brandzonetest
