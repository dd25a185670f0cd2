/*
 * Fills the game's tables with a small wardrobe and menu, resets the player's look, and gives
 * cases the means to open the dress room, tap in it and read what it shows. The tables and the
 * player's data are singletons shared by the page and the tests, so a case arranges its data there
 * first, usually with Own(), and then calls Open(). Taps go through the live grid cells, while
 * Listed() reads the data behind them. Fixtures for pages reached from the dress room can build on
 * this one.
 */
#pragma once
// The dress room's page tests: the lobby's stand-in and templates (the dress room's among them),
// Mina signed in and in the lobby, the sample wears with their pictures, the player owning the
// wears a case gives her, and the dress room opened through the page stack as its callers do.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "dressroom/DressRoomCells.h"
#include "dressroom/UIDressRoom.h"
#include "lobby/lobby_fixture.h"
#include "ui/UIBaseInfo.h"
#include "ui/WearTemplates.h"

namespace dressroomtest {

inline constexpr int kHairId = 503;
inline constexpr int kTopId = 501;
inline constexpr int kBottomId = 502;
// Has the same slot, category, sub-category and rank as kTopId, so a case can swap one top for
// another.
inline constexpr int kOtherTopId = 504;
inline constexpr int kOnePieceId = 701;
inline constexpr int kShoesId = 702;

class DressRoomTest : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so that the rows written below are not undone by it.
        lobbytest::LobbyTest::SetUp();
        WearTemplates::Register();
        TableManager& tables = TableManager::Instance();
        // The menu: hair (type 1) lists its wears directly; clothes (type 2) has tops (21, with
        // blouses 211), bottoms (22) and one-pieces (23).
        AddType(1, {});
        AddType(2, {21, 22, 23});
        AddCategory(21, 2, {211});
        AddCategory(22, 2, {});
        AddCategory(23, 2, {});
        TableManager::SubCategoryData blouses;
        blouses.id = 211;
        // Must agree with the list given to category 21 above: the link is stored in both
        // directions.
        blouses.category_id = 21;
        blouses.language_id = "dressroom_subcategory_211";
        tables.subCategoryDataDic[211] = blouses;
        // The arguments after the slot are menu type, category, sub-category and rank. A 0 means
        // no such level: hair hangs directly under type 1, while a blouse sits at 2, 21, 211.
        AddWear(kHairId, eWearType::hair, 1, 0, 0, 2);
        AddWear(kTopId, eWearType::top, 2, 21, 211, 3);
        AddWear(kOtherTopId, eWearType::top, 2, 21, 211, 3);
        AddWear(kBottomId, eWearType::bottom, 2, 22, 0, 2);
        AddWear(kOnePieceId, eWearType::one_piece, 2, 23, 0, 4);
        // The shoes are of type 3, for which this set-up adds no menu row.
        AddWear(kShoesId, eWearType::shoes, 3, 0, 0, 2);
        for (int skin = 1; skin <= 5; ++skin) {
            TableManager::SkinListData row;
            row.id = skin;
            row.skin_language = "dressroom_skin_name_" + std::to_string(skin);
            row.skin_icon = "icon_skin_" + std::to_string(skin);
            tables.skinListDataDic[skin] = row;
        }
        // The first pair is spelled out because it fixes the list's element type; with two bare
        // brace lists the loop would not compile. Item and picture rows share the id, so 4000 gets
        // the icon "icon_bg_labyrinth_14".
        for (const auto& [id, name] : {std::pair{4000, "bg_labyrinth_14"}, {4001, "bg_dressroom_garden"}}) {
            TableManager::ItemData item;
            item.id = id;
            item.type = 9;
            tables.itemDataDic[id] = item;
            TableManager::ItemUIData ui;
            ui.id = id;
            ui.middle_image = name;
            ui.icon_image = std::string("icon_") + name;
            tables.itemUIDataDic[id] = ui;
        }
        SetTexts({{"txt_dressroom_save_set_complete", "The look is saved."},
                  {"dressroom_myset", "My look {0}"},
                  {"wear_name_501", "Rose blouse"}});
        DataManager::Instance().WearCurrentDicClear();
        // Copied after the clear, so both looks start equal. In the other order wearUserDic would
        // keep what an earlier case had put on.
        DataManager::Instance().wearUserDic = DataManager::Instance().wearCurrentDic;
        // assign() drops sets left by an earlier case and leaves exactly kUserSetSlots empty
        // slots.
        DataManager::Instance().userSetDataList.assign(LooksState::kUserSetSlots, std::nullopt);
    }

    // An empty category list makes a type whose wears are listed without a category level, as hair
    // is.
    static void AddType(int id, std::vector<int> categories) {
        TableManager::TypeData row;
        row.id = id;
        row.reversion_id_list = std::move(categories);
        row.language_id = "dressroom_type_" + std::to_string(id);
        TableManager::Instance().typeDataDic[id] = row;
    }
    static void AddCategory(int id, int type, std::vector<int> subCategories) {
        TableManager::CategoryData row;
        row.id = id;
        row.type_id = type;
        row.reversion_id_list = std::move(subCategories);
        row.language_id = "dressroom_category_" + std::to_string(id);
        TableManager::Instance().categoryDataDic[id] = row;
    }
    // Two different types are involved: slot is where the wear is put on and becomes type_id,
    // while type is the menu entry it is listed under. A top and a one-piece differ in slot but
    // share menu type 2.
    static void AddWear(int id, eWearType slot, int type, int category, int subCategory, int rank) {
        TableManager& tables = TableManager::Instance();
        TableManager::WearData wear;
        wear.id = id;
        wear.type_id = static_cast<int>(slot);
        wear.type = type;
        wear.category = category;
        wear.sub_category = subCategory;
        wear.rank = rank;
        wear.country_id = 1;
        wear.brand_id = 17;
        tables.wearDataDic[id] = wear;
        TableManager::WearUIData ui;
        ui.id = id;
        ui.wear_prefab = "wear_" + std::to_string(id);
        ui.wear_icon = "icon_wear_" + std::to_string(id);
        ui.effect_fg = "0";
        ui.sound_fx = "0";
        tables.wearUIDataDic[id] = ui;
        // The first wear of a slot decides where that slot leads in the menu. kOtherTopId
        // therefore leaves the entry made for kTopId alone, and a later wear of the same slot
        // under another category would not change it.
        if (!tables.wearTypeIdDataDic.contains(wear.type_id)) {
            tables.wearTypeIdDataDic[wear.type_id] = {wear.type_id, type, category, subCategory};
        }
    }
    // The player owns one of each, newest last.
    static void Own(std::initializer_list<int> wears) {
        // Record ids rise in the order given: Own({501, 502}) gives 101 and 102. The count starts
        // over with each call, so name all of a case's wears in one call to keep the ids distinct.
        std::uint64_t record = 100;
        for (int wear : wears) {
            ServerWearData owned;
            owned.wear_id = wear;
            owned.cnt = 1;
            owned.id = ++record;
            owned.favorite_yn = "N";
            DataManager::Instance().ServerWearDataDict[wear] = owned;
        }
    }

    UIDressRoom* Open(ParameterArray param) {
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDressRoom), std::move(param),
                                            false);
        // The page is looked up after two frames, which give the page stack time to open it.
        engine.RunFrames(2);
        return Room();
    }
    static UIDressRoom* Room() {
        return UIManager::Instance().GetCurrentPageInstance<UIDressRoom>();
    }
    // Lets a menu slide finish.
    void Slide() { engine.AdvanceSeconds(0.6); engine.RunFrames(4); }

    static int Worn(eWearType type) {
        const auto& look = DataManager::Instance().wearCurrentDic;
        // find() is used so that asking about an empty slot does not add an entry to the look;
        // such a slot reads as 0.
        const auto it = look.find(type);
        return it != look.end() ? it->second : 0;
    }
    // The live grid cell that shows data item `index`, or null.
    static engine::GameObject* CellAt(int index) {
        UIDressRoom* room = Room();
        if (room == nullptr || !room->reuseGrid) {
            return nullptr;
        }
        for (const auto& cell : room->reuseGrid->CellListData()) {
            // Cells are reused as the grid scrolls, so an inactive one can still carry an old
            // index. An item scrolled out of view has no live cell and gives null.
            if (cell && cell->Owner()->ActiveSelf() && cell->Index() == index) {
                return cell->Owner();
            }
        }
        return nullptr;
    }
    // Taps the grid cell showing the wear (or category) id.
    bool TapCellOf(int id) {
        UIDressRoom* room = Room();
        if (room == nullptr || !room->reuseGrid) {
            return false;
        }
        for (const auto& cell : room->reuseGrid->CellListData()) {
            if (!cell || !cell->Owner()->ActiveSelf()) {
                continue;
            }
            // Wears and menu entries are shown by different cell classes that keep their id in
            // different places, so both are tried. The first live match is tapped.
            if (auto* wear = dynamic_cast<CommonCompactWearSlot*>(cell.Get());
                wear != nullptr && wear->Data() && wear->Data()->id == id) {
                return TapOn(cell->Owner()->FindChild("btnSlot"));
            }
            if (auto* base = dynamic_cast<UIDressRoomBaseSlot*>(cell.Get());
                base != nullptr && base->itemCellData && base->itemCellData->data_id == id) {
                return TapOn(cell->Owner()->FindChild("btnSlot"));
            }
        }
        // Also the answer for an id that is in the list but has no live cell at the moment.
        return false;
    }
    bool TapPage(const std::string& below) { return Tap("Page/UIDressRoom/" + below); }
    // The ids the grid lists, in order.
    static std::vector<int> Listed() {
        std::vector<int> ids;
        UIDressRoom* room = Room();
        if (room == nullptr || !room->reuseGrid || !room->reuseGrid->DataList()) {
            return ids;
        }
        // Walks the grid's data and not its cells, so ids out of view are included. An item of
        // neither kind is skipped, which can make the result shorter than the list.
        for (const auto& item : *room->reuseGrid->DataList()) {
            if (auto* wear = dynamic_cast<CommonWearCompactCellData*>(item.get())) {
                ids.push_back(wear->id);
            } else if (auto* base = dynamic_cast<DressRoomBaseCellData*>(item.get())) {
                ids.push_back(base->data_id);
            }
        }
        return ids;
    }
};

}  // namespace dressroomtest
