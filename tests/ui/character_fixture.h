#pragma once
// The styled character's tests: the engine, the sample content's wear templates (the pictures a
// shot shows), and wear, set and skin rows of the test's own, so each case names the wears it
// dresses.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/settings_store.h"
#include "engine/templates.h"
#include "player/DataManager.h"
#include "support/engine_harness.h"
#include "tables/TableManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/WearTemplates.h"

namespace dressroomtest {

// Sample wears with a template in the content: 501 top, 502 bottom, 503 hair, 504 top, 601 top,
// 701 one-piece, 702 shoes, 703 makeup.
inline constexpr int kTop = 501;
inline constexpr int kBottom = 502;
inline constexpr int kHair = 503;
inline constexpr int kOtherTop = 504;
inline constexpr int kRewardTop = 601;
inline constexpr int kOnePiece = 701;
inline constexpr int kShoes = 702;
inline constexpr int kMakeup = 703;

class CharacterTest : public support::EngineTest {
protected:
    void SetUp() override {
        ASSERT_GT(WearTemplates::Register(), 0);
        DataManager::Instance().Init();
        TableManager& tables = TableManager::Instance();
        for (const auto& [id, type] : {std::pair{kTop, eWearType::top},
                                       {kBottom, eWearType::bottom},
                                       {kHair, eWearType::hair},
                                       {kOtherTop, eWearType::top},
                                       {kRewardTop, eWearType::top},
                                       {kOnePiece, eWearType::one_piece},
                                       {kShoes, eWearType::shoes},
                                       {kMakeup, eWearType::makeup}}) {
            AddWear(id, type);
        }
        for (int skin = 1; skin <= 5; ++skin) {
            TableManager::SkinListData row;
            row.id = skin;
            tables.skinListDataDic[skin] = row;
        }
        DataManager::Instance().WearCurrentDicClear();
        object = engine::GameObject::Create("character");
        character = object->AddComponent<UIMultiRoleCharacter>();
    }

    // A wear row and its UI row; its template is "wear_<id>" of the Lab folder.
    static void AddWear(int id, eWearType type, int wearType = 0, std::string prefab = {}) {
        TableManager& tables = TableManager::Instance();
        TableManager::WearData wear;
        wear.id = id;
        wear.type_id = static_cast<int>(type);
        wear.country_id = 10000;
        tables.wearDataDic[id] = wear;
        TableManager::WearUIData ui;
        ui.id = id;
        ui.wear_prefab = prefab.empty() ? "wear_" + std::to_string(id) : std::move(prefab);
        ui.wear_type = wearType;
        ui.effect_fg = "0";
        ui.sound_fx = "0";
        tables.wearUIDataDic[id] = ui;
    }

    static tsl::ordered_map<eWearType, int>& Look() { return DataManager::Instance().wearCurrentDic; }
    static int Worn(eWearType type) {
        const auto it = Look().find(type);
        return it != Look().end() ? it->second : -1;
    }
    // The template name on a pivot ("" for none): default wears show by their own names.
    std::string Shown(eWearType type) const {
        const engine::GameObject* worn = character->WornObject(type);
        return worn != nullptr ? worn->Name() : "";
    }
    // Lets the frame pass that destroys what was taken off.
    void Settle() { engine.RunFrames(1); }

    engine::GameObject* object = nullptr;
    UIMultiRoleCharacter* character = nullptr;
};

}  // namespace dressroomtest
