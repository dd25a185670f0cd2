// The event catalogue: every builder's event name, the order of its parameters and what of them
// reaches the client by its kind; and the debugging twin, which sends nothing and writes its line.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"
#include "engine/platform/platform.h"
#include "net/PlatformManager.h"
#include "support/engine_harness.h"

// Drives the builders of FirebaseLogManager from one table. A Row pairs a call on the live event
// object with the same call on the debug object and lists the parameter names the client should
// get. The EventCatalogue fixture empties the recorded analytics before a test body runs, and the
// tests then read two outputs: the events the platform recorded and the text gathered in lines.
// The manager, the platform and its record are reached through static accessors, so state carries
// from one call to the next and the counts hold only from the last ClearRecords.
struct FirebaseEventCatalogueAccess {
    using L = FirebaseLogManager;
    using E = FirebaseLogManager::FirebaseEvent;
    using D = FirebaseLogManager::FirebaseEvent_Debug;

    // One builder and what is expected of it. The rows are filled by position, so the order of
    // these four fields is part of the table's format: moving a field means reordering the whole
    // table. The two callables take the target object as an argument, so a row holds no object of
    // its own and can be run against whichever instance the test supplies.
    struct Row {
        // Serves three purposes: the event name compared with the recorded one, the name looked
        // for in the debug line, and the trace label on failures. It must not be null, because
        // both tests that walk the table turn it into a std::string.
        const char* name;
        // Returns the builder's own int unchanged, which the catalogue test expects to be 0. The
        // lambdas stored here capture nothing, so a Row can be copied or outlive the function that
        // made it without dangling.
        std::function<int(E&)> send;
        // Repeats the argument list of send for the debug type. The two lists are written out
        // separately, so a change to a builder's signature has to be made in both lambdas of the
        // row.
        std::function<int(D&)> debug;
        // Holds fewer names than the builder has arguments when some are of a kind the client is
        // not given. In this table these are enumerators, booleans, the character list and the key
        // pairs. GetBonus, for example, is called with five arguments including true, yet four
        // names are listed, and DepositPet is called with seven and lists six, with no entry for
        // its storage type. The remaining names keep the order of the arguments.
        std::vector<std::string> sent;  // the parameters the client receives, in order
    };

    // Hands out the event object that lives inside the manager, by reference, so the calls made in
    // a test all go through that one shared instance and not through a copy.
    static E& Event() { return FirebaseLogManager::Instance().myStashEvent; }
    // A list argument for the stage builders. It has no entry in their sent lists, which go
    // straight from player_uuid to stage_slug; the list is looked for in the log line instead,
    // where this single element appears as a one-item array.
    static std::vector<std::string> Characters() { return {"DUMMY_CHARACTER"}; }
    // One pair with a whole number as its value, enough to show the nested form in the log line of
    // Record, which is {"key":1}. The pair does not count towards the parameters that are sent.
    static std::vector<AnalyticsTool::Parameter> Pairs() { return {{"key", 1}}; }

    // Every text argument is its parameter's name; the whole numbers 7 (3 when optional), the
    // reals 2.5 (0.5 when optional).
    static std::vector<Row> Rows() {
        // Take GetCurrency as a worked row. Its eight arguments are three texts, 2.5, an optional
        // 0.5, an enumerator and two more texts; the enumerator drops out and seven names remain,
        // with currency_total_quantity fifth because the optional holds a value. The optionals in
        // this table are all filled, so the lists show the fullest form of an event. PlayStage and
        // the sub stage builders list the same six names, since the type and status that PlayStage
        // takes as extra arguments are enumerators and are not listed.
        return {
        {"ChangeCharacterArchetype", [](E& e) { return e.ChangeCharacterArchetype("player_uuid", "character_uuid", "characterarchetype_to_slug", "characterarchetype_from_slug"); }, [](D& d) { return d.ChangeCharacterArchetype("player_uuid", "character_uuid", "characterarchetype_to_slug", "characterarchetype_from_slug"); },
         {"player_uuid", "character_uuid", "characterarchetype_to_slug", "characterarchetype_from_slug"}},
        {"ChangeCustomAbility", [](E& e) { return e.ChangeCustomAbility("player_uuid", "character_uuid", "custom_ability_slug", 7, "custom_ability_category_slug", std::optional<int>(3)); }, [](D& d) { return d.ChangeCustomAbility("player_uuid", "character_uuid", "custom_ability_slug", 7, "custom_ability_category_slug", std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "custom_ability_slug", "custom_ability_to", "custom_ability_category_slug", "custom_ability_from"}},
        {"ChangeStat", [](E& e) { return e.ChangeStat("player_uuid", "character_uuid", "stat_slug", 7, "stat_category_slug", std::optional<int>(3)); }, [](D& d) { return d.ChangeStat("player_uuid", "character_uuid", "stat_slug", 7, "stat_category_slug", std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "stat_slug", "stat_to", "stat_category_slug", "stat_from"}},
        {"DepositConsumable", [](E& e) { return e.DepositConsumable("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); }, [](D& d) { return d.DepositConsumable("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "storage_slug", "storage_category_slug"}},
        {"DepositCosmetic", [](E& e) { return e.DepositCosmetic("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); }, [](D& d) { return d.DepositCosmetic("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "storage_slug", "storage_category_slug"}},
        {"DepositEquipment", [](E& e) { return e.DepositEquipment("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); }, [](D& d) { return d.DepositEquipment("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "storage_slug", "storage_category_slug"}},
        {"DepositInfrastructure", [](E& e) { return e.DepositInfrastructure("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); }, [](D& d) { return d.DepositInfrastructure("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "storage_slug", "storage_category_slug"}},
        {"DepositMaterial", [](E& e) { return e.DepositMaterial("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); }, [](D& d) { return d.DepositMaterial("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "storage_slug", "storage_category_slug"}},
        {"DepositPet", [](E& e) { return e.DepositPet("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); }, [](D& d) { return d.DepositPet("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "storage_slug", "storage_category_slug"}},
        {"DepositRandomBox", [](E& e) { return e.DepositRandomBox("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); }, [](D& d) { return d.DepositRandomBox("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "storage_slug", "storage_category_slug"}},
        {"DepositToken", [](E& e) { return e.DepositToken("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); }, [](D& d) { return d.DepositToken("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "storage_slug", "storage_category_slug"}},
        {"WithdrawConsumable", [](E& e) { return e.WithdrawConsumable("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); }, [](D& d) { return d.WithdrawConsumable("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "storage_slug", "storage_category_slug"}},
        {"WithdrawCosmetic", [](E& e) { return e.WithdrawCosmetic("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); }, [](D& d) { return d.WithdrawCosmetic("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "storage_slug", "storage_category_slug"}},
        {"WithdrawEquipment", [](E& e) { return e.WithdrawEquipment("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); }, [](D& d) { return d.WithdrawEquipment("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "storage_slug", "storage_category_slug"}},
        {"WithdrawInfrastructure", [](E& e) { return e.WithdrawInfrastructure("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); }, [](D& d) { return d.WithdrawInfrastructure("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "storage_slug", "storage_category_slug"}},
        {"WithdrawMaterial", [](E& e) { return e.WithdrawMaterial("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); }, [](D& d) { return d.WithdrawMaterial("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "storage_slug", "storage_category_slug"}},
        {"WithdrawPet", [](E& e) { return e.WithdrawPet("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); }, [](D& d) { return d.WithdrawPet("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "storage_slug", "storage_category_slug"}},
        {"WithdrawRandomBox", [](E& e) { return e.WithdrawRandomBox("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); }, [](D& d) { return d.WithdrawRandomBox("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "storage_slug", "storage_category_slug"}},
        {"WithdrawToken", [](E& e) { return e.WithdrawToken("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); }, [](D& d) { return d.WithdrawToken("player_uuid", "character_uuid", "item_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "storage_slug", "storage_category_slug"}},
        {"DepositCurrency", [](E& e) { return e.DepositCurrency("player_uuid", "character_uuid", "currency_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); }, [](D& d) { return d.DepositCurrency("player_uuid", "character_uuid", "currency_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); },
         {"player_uuid", "character_uuid", "currency_slug", "currency_quantity", "storage_slug", "storage_category_slug"}},
        {"WithdrawCurrency", [](E& e) { return e.WithdrawCurrency("player_uuid", "character_uuid", "currency_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); }, [](D& d) { return d.WithdrawCurrency("player_uuid", "character_uuid", "currency_slug", 2.5f, L::storageType::Guild, "storage_slug", "storage_category_slug"); },
         {"player_uuid", "character_uuid", "currency_slug", "currency_quantity", "storage_slug", "storage_category_slug"}},
        {"DismissCharacter", [](E& e) { return e.DismissCharacter("player_uuid", "character_uuid", "characterarchetype_slug"); }, [](D& d) { return d.DismissCharacter("player_uuid", "character_uuid", "characterarchetype_slug"); },
         {"player_uuid", "character_uuid", "characterarchetype_slug"}},
        {"DismissConsumable", [](E& e) { return e.DismissConsumable("player_uuid", "character_uuid", "item_slug", 2.5f); }, [](D& d) { return d.DismissConsumable("player_uuid", "character_uuid", "item_slug", 2.5f); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity"}},
        {"DismissCosmetic", [](E& e) { return e.DismissCosmetic("player_uuid", "character_uuid", "item_slug", 2.5f); }, [](D& d) { return d.DismissCosmetic("player_uuid", "character_uuid", "item_slug", 2.5f); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity"}},
        {"DismissEquipment", [](E& e) { return e.DismissEquipment("player_uuid", "character_uuid", "item_slug", 2.5f); }, [](D& d) { return d.DismissEquipment("player_uuid", "character_uuid", "item_slug", 2.5f); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity"}},
        {"DismissInfrastructure", [](E& e) { return e.DismissInfrastructure("player_uuid", "character_uuid", "item_slug", 2.5f); }, [](D& d) { return d.DismissInfrastructure("player_uuid", "character_uuid", "item_slug", 2.5f); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity"}},
        {"DismissMaterial", [](E& e) { return e.DismissMaterial("player_uuid", "character_uuid", "item_slug", 2.5f); }, [](D& d) { return d.DismissMaterial("player_uuid", "character_uuid", "item_slug", 2.5f); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity"}},
        {"DismissPet", [](E& e) { return e.DismissPet("player_uuid", "character_uuid", "item_slug", 2.5f); }, [](D& d) { return d.DismissPet("player_uuid", "character_uuid", "item_slug", 2.5f); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity"}},
        {"DismissRandomBox", [](E& e) { return e.DismissRandomBox("player_uuid", "character_uuid", "item_slug", 2.5f); }, [](D& d) { return d.DismissRandomBox("player_uuid", "character_uuid", "item_slug", 2.5f); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity"}},
        {"DismissToken", [](E& e) { return e.DismissToken("player_uuid", "character_uuid", "item_slug", 2.5f); }, [](D& d) { return d.DismissToken("player_uuid", "character_uuid", "item_slug", 2.5f); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity"}},
        {"EquipCosmetic", [](E& e) { return e.EquipCosmetic("player_uuid", "character_uuid", "item_slug", L::equipStatus::Unequip, std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.EquipCosmetic("player_uuid", "character_uuid", "item_slug", L::equipStatus::Unequip, std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "item_slug", "character_level", "item_level"}},
        {"EquipEquipment", [](E& e) { return e.EquipEquipment("player_uuid", "character_uuid", "item_slug", L::equipStatus::Unequip, std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.EquipEquipment("player_uuid", "character_uuid", "item_slug", L::equipStatus::Unequip, std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "item_slug", "character_level", "item_level"}},
        {"EquipInfrastructure", [](E& e) { return e.EquipInfrastructure("player_uuid", "character_uuid", "item_slug", L::equipStatus::Unequip, std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.EquipInfrastructure("player_uuid", "character_uuid", "item_slug", L::equipStatus::Unequip, std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "item_slug", "character_level", "item_level"}},
        {"EquipPet", [](E& e) { return e.EquipPet("player_uuid", "character_uuid", "item_slug", L::equipStatus::Unequip, std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.EquipPet("player_uuid", "character_uuid", "item_slug", L::equipStatus::Unequip, std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "item_slug", "character_level", "item_level"}},
        {"EquipSkill", [](E& e) { return e.EquipSkill("player_uuid", "character_uuid", "skill_slug", L::equipStatus::Unequip, "skill_category_slug", std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.EquipSkill("player_uuid", "character_uuid", "skill_slug", L::equipStatus::Unequip, "skill_category_slug", std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "skill_slug", "skill_category_slug", "skill_level", "character_level"}},
        {"GetBonus", [](E& e) { return e.GetBonus("player_uuid", "character_uuid", "bonus_slug", true, "bonus_category_slug"); }, [](D& d) { return d.GetBonus("player_uuid", "character_uuid", "bonus_slug", true, "bonus_category_slug"); },
         {"player_uuid", "character_uuid", "bonus_slug", "bonus_category_slug"}},
        {"GetCharacter", [](E& e) { return e.GetCharacter("player_uuid", "character_uuid", "characterarchetype_slug", L::entity::GetBonus, std::optional<std::string>("from_category_slug"), std::optional<std::string>("from_slug")); }, [](D& d) { return d.GetCharacter("player_uuid", "character_uuid", "characterarchetype_slug", L::entity::GetBonus, std::optional<std::string>("from_category_slug"), std::optional<std::string>("from_slug")); },
         {"player_uuid", "character_uuid", "characterarchetype_slug", "from_category_slug", "from_slug"}},
        {"GetConsumable", [](E& e) { return e.GetConsumable("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "from_category_slug", "from_slug"); }, [](D& d) { return d.GetConsumable("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "from_category_slug", "from_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "from_category_slug", "from_slug"}},
        {"GetCosmetic", [](E& e) { return e.GetCosmetic("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "from_category_slug", "from_slug"); }, [](D& d) { return d.GetCosmetic("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "from_category_slug", "from_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "from_category_slug", "from_slug"}},
        {"GetEquipment", [](E& e) { return e.GetEquipment("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "from_category_slug", "from_slug"); }, [](D& d) { return d.GetEquipment("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "from_category_slug", "from_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "from_category_slug", "from_slug"}},
        {"GetInfrastructure", [](E& e) { return e.GetInfrastructure("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "from_category_slug", "from_slug"); }, [](D& d) { return d.GetInfrastructure("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "from_category_slug", "from_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "from_category_slug", "from_slug"}},
        {"GetMaterial", [](E& e) { return e.GetMaterial("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "from_category_slug", "from_slug"); }, [](D& d) { return d.GetMaterial("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "from_category_slug", "from_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "from_category_slug", "from_slug"}},
        {"GetPet", [](E& e) { return e.GetPet("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "from_category_slug", "from_slug"); }, [](D& d) { return d.GetPet("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "from_category_slug", "from_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "from_category_slug", "from_slug"}},
        {"GetRandomBox", [](E& e) { return e.GetRandomBox("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "from_category_slug", "from_slug"); }, [](D& d) { return d.GetRandomBox("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "from_category_slug", "from_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "from_category_slug", "from_slug"}},
        {"GetToken", [](E& e) { return e.GetToken("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "from_category_slug", "from_slug"); }, [](D& d) { return d.GetToken("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "from_category_slug", "from_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "from_category_slug", "from_slug"}},
        {"GetCurrency", [](E& e) { return e.GetCurrency("player_uuid", "character_uuid", "currency_slug", 2.5f, std::optional<float>(0.5f), L::entity::GetBonus, "from_category_slug", "from_slug"); }, [](D& d) { return d.GetCurrency("player_uuid", "character_uuid", "currency_slug", 2.5f, std::optional<float>(0.5f), L::entity::GetBonus, "from_category_slug", "from_slug"); },
         {"player_uuid", "character_uuid", "currency_slug", "currency_quantity", "currency_total_quantity", "from_category_slug", "from_slug"}},
        {"InAppPurchase", [](E& e) { return e.InAppPurchase("player_uuid", "character_uuid", "purchasable_slug", 2.5f, 2.5f, 2.5f, L::currencyCode::KRW, std::optional<bool>(false)); }, [](D& d) { return d.InAppPurchase("player_uuid", "character_uuid", "purchasable_slug", 2.5f, 2.5f, 2.5f, L::currencyCode::KRW, std::optional<bool>(false)); },
         {"player_uuid", "character_uuid", "purchasable_slug", "purchase_quantity", "purchase_unit_price", "purchase_total_price"}},
        {"Join", [](E& e) { return e.Join("player_uuid"); }, [](D& d) { return d.Join("player_uuid"); },
         {"player_uuid"}},
        {"LevelUpCharacter", [](E& e) { return e.LevelUpCharacter("player_uuid", "character_uuid", 7, std::optional<int>(3)); }, [](D& d) { return d.LevelUpCharacter("player_uuid", "character_uuid", 7, std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "level_to", "level_from"}},
        {"LevelUpConsumable", [](E& e) { return e.LevelUpConsumable("player_uuid", "character_uuid", "item_slug", 7, std::optional<int>(3)); }, [](D& d) { return d.LevelUpConsumable("player_uuid", "character_uuid", "item_slug", 7, std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "item_slug", "item_level_to", "item_level_from"}},
        {"LevelUpCosmetic", [](E& e) { return e.LevelUpCosmetic("player_uuid", "character_uuid", "item_slug", 7, std::optional<int>(3)); }, [](D& d) { return d.LevelUpCosmetic("player_uuid", "character_uuid", "item_slug", 7, std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "item_slug", "item_level_to", "item_level_from"}},
        {"LevelUpEquipment", [](E& e) { return e.LevelUpEquipment("player_uuid", "character_uuid", "item_slug", 7, std::optional<int>(3)); }, [](D& d) { return d.LevelUpEquipment("player_uuid", "character_uuid", "item_slug", 7, std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "item_slug", "item_level_to", "item_level_from"}},
        {"LevelUpInfrastructure", [](E& e) { return e.LevelUpInfrastructure("player_uuid", "character_uuid", "item_slug", 7, std::optional<int>(3)); }, [](D& d) { return d.LevelUpInfrastructure("player_uuid", "character_uuid", "item_slug", 7, std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "item_slug", "item_level_to", "item_level_from"}},
        {"LevelUpMaterial", [](E& e) { return e.LevelUpMaterial("player_uuid", "character_uuid", "item_slug", 7, std::optional<int>(3)); }, [](D& d) { return d.LevelUpMaterial("player_uuid", "character_uuid", "item_slug", 7, std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "item_slug", "item_level_to", "item_level_from"}},
        {"LevelUpPet", [](E& e) { return e.LevelUpPet("player_uuid", "character_uuid", "item_slug", 7, std::optional<int>(3)); }, [](D& d) { return d.LevelUpPet("player_uuid", "character_uuid", "item_slug", 7, std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "item_slug", "item_level_to", "item_level_from"}},
        {"LevelUpSkill", [](E& e) { return e.LevelUpSkill("player_uuid", "character_uuid", "skill_slug", 7, "skill_category_slug", std::optional<int>(3)); }, [](D& d) { return d.LevelUpSkill("player_uuid", "character_uuid", "skill_slug", 7, "skill_category_slug", std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "skill_slug", "skill_level_to", "skill_category_slug", "skill_level_from"}},
        {"LoginApp", [](E& e) { return e.LoginApp("player_uuid", "app_version"); }, [](D& d) { return d.LoginApp("player_uuid", "app_version"); },
         {"player_uuid", "app_version"}},
        {"LoginAsCharacter", [](E& e) { return e.LoginAsCharacter("player_uuid", "character_uuid"); }, [](D& d) { return d.LoginAsCharacter("player_uuid", "character_uuid"); },
         {"player_uuid", "character_uuid"}},
        {"OpenRandomBox", [](E& e) { return e.OpenRandomBox("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "where_to_category_slug", "where_to_slug"); }, [](D& d) { return d.OpenRandomBox("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "where_to_category_slug", "where_to_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "where_to_category_slug", "where_to_slug"}},
        {"UseConsumable", [](E& e) { return e.UseConsumable("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "where_to_category_slug", "where_to_slug"); }, [](D& d) { return d.UseConsumable("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "where_to_category_slug", "where_to_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "where_to_category_slug", "where_to_slug"}},
        {"UseMaterial", [](E& e) { return e.UseMaterial("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "where_to_category_slug", "where_to_slug"); }, [](D& d) { return d.UseMaterial("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "where_to_category_slug", "where_to_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "where_to_category_slug", "where_to_slug"}},
        {"UseToken", [](E& e) { return e.UseToken("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "where_to_category_slug", "where_to_slug"); }, [](D& d) { return d.UseToken("player_uuid", "character_uuid", "item_slug", 2.5f, L::entity::GetBonus, "where_to_category_slug", "where_to_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "item_quantity", "where_to_category_slug", "where_to_slug"}},
        {"PlayQuest", [](E& e) { return e.PlayQuest("player_uuid", "character_uuid", "quest_slug", L::questStatus::Clear, "quest_category_slug"); }, [](D& d) { return d.PlayQuest("player_uuid", "character_uuid", "quest_slug", L::questStatus::Clear, "quest_category_slug"); },
         {"player_uuid", "character_uuid", "quest_slug", "quest_category_slug"}},
        {"PlayStage", [](E& e) { return e.PlayStage("player_uuid", Characters(), L::stageType::PvE, "stage_slug", L::stageStatus::Win, "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.PlayStage("player_uuid", Characters(), L::stageType::PvE, "stage_slug", L::stageStatus::Win, "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "stage_slug", "stage_category_slug", "stage_level", "stage_score", "stage_playtime"}},
        {"PlayStageWithConsumable", [](E& e) { return e.PlayStageWithConsumable("player_uuid", "character_uuid", "item_slug", "stage_slug", L::stageType::PvE, "stage_category_slug"); }, [](D& d) { return d.PlayStageWithConsumable("player_uuid", "character_uuid", "item_slug", "stage_slug", L::stageType::PvE, "stage_category_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "stage_slug", "stage_category_slug"}},
        {"PlayStageWithCosmetic", [](E& e) { return e.PlayStageWithCosmetic("player_uuid", "character_uuid", "item_slug", "stage_slug", L::stageType::PvE, "stage_category_slug"); }, [](D& d) { return d.PlayStageWithCosmetic("player_uuid", "character_uuid", "item_slug", "stage_slug", L::stageType::PvE, "stage_category_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "stage_slug", "stage_category_slug"}},
        {"PlayStageWithEquipment", [](E& e) { return e.PlayStageWithEquipment("player_uuid", "character_uuid", "item_slug", "stage_slug", L::stageType::PvE, "stage_category_slug"); }, [](D& d) { return d.PlayStageWithEquipment("player_uuid", "character_uuid", "item_slug", "stage_slug", L::stageType::PvE, "stage_category_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "stage_slug", "stage_category_slug"}},
        {"PlayStageWithInfrastructure", [](E& e) { return e.PlayStageWithInfrastructure("player_uuid", "character_uuid", "item_slug", "stage_slug", L::stageType::PvE, "stage_category_slug"); }, [](D& d) { return d.PlayStageWithInfrastructure("player_uuid", "character_uuid", "item_slug", "stage_slug", L::stageType::PvE, "stage_category_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "stage_slug", "stage_category_slug"}},
        {"PlayStageWithPet", [](E& e) { return e.PlayStageWithPet("player_uuid", "character_uuid", "item_slug", "stage_slug", L::stageType::PvE, "stage_category_slug"); }, [](D& d) { return d.PlayStageWithPet("player_uuid", "character_uuid", "item_slug", "stage_slug", L::stageType::PvE, "stage_category_slug"); },
         {"player_uuid", "character_uuid", "item_slug", "stage_slug", "stage_category_slug"}},
        {"PlayStageWithSkill", [](E& e) { return e.PlayStageWithSkill("player_uuid", "character_uuid", "skill_slug", "stage_slug", "skill_category_slug", L::stageType::PvE, "stage_category_slug"); }, [](D& d) { return d.PlayStageWithSkill("player_uuid", "character_uuid", "skill_slug", "stage_slug", "skill_category_slug", L::stageType::PvE, "stage_category_slug"); },
         {"player_uuid", "character_uuid", "skill_slug", "stage_slug", "skill_category_slug", "stage_category_slug"}},
        {"Record", [](E& e) { return e.Record("method_name", Pairs()); }, [](D& d) { return d.Record("method_name", Pairs()); },
         {"method_name"}},
        {"StashAdviceEvent", [](E& e) { return e.StashAdviceEvent("player_uuid", 7, L::adviceStatus::Open, "advice_detail"); }, [](D& d) { return d.StashAdviceEvent("player_uuid", 7, L::adviceStatus::Open, "advice_detail"); },
         {"player_uuid", "advice_id", "advice_detail"}},
        {"StashOfferEvent", [](E& e) { return e.StashOfferEvent("player_uuid", 7, L::messageStatus::Open, "message_detail"); }, [](D& d) { return d.StashOfferEvent("player_uuid", 7, L::messageStatus::Open, "message_detail"); },
         {"player_uuid", "offer_id", "message_detail"}},
        {"subAbandonQuest", [](E& e) { return e.subAbandonQuest("player_uuid", "character_uuid", "quest_slug", "quest_category_slug"); }, [](D& d) { return d.subAbandonQuest("player_uuid", "character_uuid", "quest_slug", "quest_category_slug"); },
         {"player_uuid", "character_uuid", "quest_slug", "quest_category_slug"}},
        {"subAcceptQuest", [](E& e) { return e.subAcceptQuest("player_uuid", "character_uuid", "quest_slug", "quest_category_slug"); }, [](D& d) { return d.subAcceptQuest("player_uuid", "character_uuid", "quest_slug", "quest_category_slug"); },
         {"player_uuid", "character_uuid", "quest_slug", "quest_category_slug"}},
        {"subClearQuest", [](E& e) { return e.subClearQuest("player_uuid", "character_uuid", "quest_slug", "quest_category_slug"); }, [](D& d) { return d.subClearQuest("player_uuid", "character_uuid", "quest_slug", "quest_category_slug"); },
         {"player_uuid", "character_uuid", "quest_slug", "quest_category_slug"}},
        {"subFailQuest", [](E& e) { return e.subFailQuest("player_uuid", "character_uuid", "quest_slug", "quest_category_slug"); }, [](D& d) { return d.subFailQuest("player_uuid", "character_uuid", "quest_slug", "quest_category_slug"); },
         {"player_uuid", "character_uuid", "quest_slug", "quest_category_slug"}},
        {"subTimeoverQuest", [](E& e) { return e.subTimeoverQuest("player_uuid", "character_uuid", "quest_slug", "quest_category_slug"); }, [](D& d) { return d.subTimeoverQuest("player_uuid", "character_uuid", "quest_slug", "quest_category_slug"); },
         {"player_uuid", "character_uuid", "quest_slug", "quest_category_slug"}},
        {"subDrawPvEStage", [](E& e) { return e.subDrawPvEStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subDrawPvEStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "stage_slug", "stage_category_slug", "stage_level", "stage_score", "stage_playtime"}},
        {"subDrawPvPStage", [](E& e) { return e.subDrawPvPStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subDrawPvPStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "stage_slug", "stage_category_slug", "stage_level", "stage_score", "stage_playtime"}},
        {"subErrorPvEStage", [](E& e) { return e.subErrorPvEStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subErrorPvEStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "stage_slug", "stage_category_slug", "stage_level", "stage_score", "stage_playtime"}},
        {"subErrorPvPStage", [](E& e) { return e.subErrorPvPStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subErrorPvPStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "stage_slug", "stage_category_slug", "stage_level", "stage_score", "stage_playtime"}},
        {"subLosePvEStage", [](E& e) { return e.subLosePvEStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subLosePvEStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "stage_slug", "stage_category_slug", "stage_level", "stage_score", "stage_playtime"}},
        {"subLosePvPStage", [](E& e) { return e.subLosePvPStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subLosePvPStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "stage_slug", "stage_category_slug", "stage_level", "stage_score", "stage_playtime"}},
        {"subQuitPvEStage", [](E& e) { return e.subQuitPvEStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subQuitPvEStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "stage_slug", "stage_category_slug", "stage_level", "stage_score", "stage_playtime"}},
        {"subQuitPvPStage", [](E& e) { return e.subQuitPvPStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subQuitPvPStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "stage_slug", "stage_category_slug", "stage_level", "stage_score", "stage_playtime"}},
        {"subStartPvEStage", [](E& e) { return e.subStartPvEStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subStartPvEStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "stage_slug", "stage_category_slug", "stage_level", "stage_score", "stage_playtime"}},
        {"subStartPvPStage", [](E& e) { return e.subStartPvPStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subStartPvPStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "stage_slug", "stage_category_slug", "stage_level", "stage_score", "stage_playtime"}},
        {"subTimeoutPvEStage", [](E& e) { return e.subTimeoutPvEStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subTimeoutPvEStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "stage_slug", "stage_category_slug", "stage_level", "stage_score", "stage_playtime"}},
        {"subTimeoutPvPStage", [](E& e) { return e.subTimeoutPvPStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subTimeoutPvPStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "stage_slug", "stage_category_slug", "stage_level", "stage_score", "stage_playtime"}},
        {"subWinPvEStage", [](E& e) { return e.subWinPvEStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subWinPvEStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "stage_slug", "stage_category_slug", "stage_level", "stage_score", "stage_playtime"}},
        {"subWinPvPStage", [](E& e) { return e.subWinPvPStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subWinPvPStage("player_uuid", Characters(), "stage_slug", "stage_category_slug", std::optional<std::string>("stage_level"), std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "stage_slug", "stage_category_slug", "stage_level", "stage_score", "stage_playtime"}},
        {"subEquipCosmetic", [](E& e) { return e.subEquipCosmetic("player_uuid", "character_uuid", "item_slug", std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subEquipCosmetic("player_uuid", "character_uuid", "item_slug", std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "item_slug", "character_level", "item_level"}},
        {"subEquipEquipment", [](E& e) { return e.subEquipEquipment("player_uuid", "character_uuid", "item_slug", std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subEquipEquipment("player_uuid", "character_uuid", "item_slug", std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "item_slug", "character_level", "item_level"}},
        {"subEquipInfrastructure", [](E& e) { return e.subEquipInfrastructure("player_uuid", "character_uuid", "item_slug", std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subEquipInfrastructure("player_uuid", "character_uuid", "item_slug", std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "item_slug", "character_level", "item_level"}},
        {"subEquipPet", [](E& e) { return e.subEquipPet("player_uuid", "character_uuid", "item_slug", std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subEquipPet("player_uuid", "character_uuid", "item_slug", std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "item_slug", "character_level", "item_level"}},
        {"subUnequipCosmetic", [](E& e) { return e.subUnequipCosmetic("player_uuid", "character_uuid", "item_slug", std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subUnequipCosmetic("player_uuid", "character_uuid", "item_slug", std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "item_slug", "character_level", "item_level"}},
        {"subUnequipEquipment", [](E& e) { return e.subUnequipEquipment("player_uuid", "character_uuid", "item_slug", std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subUnequipEquipment("player_uuid", "character_uuid", "item_slug", std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "item_slug", "character_level", "item_level"}},
        {"subUnequipInfrastructure", [](E& e) { return e.subUnequipInfrastructure("player_uuid", "character_uuid", "item_slug", std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subUnequipInfrastructure("player_uuid", "character_uuid", "item_slug", std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "item_slug", "character_level", "item_level"}},
        {"subUnequipPet", [](E& e) { return e.subUnequipPet("player_uuid", "character_uuid", "item_slug", std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subUnequipPet("player_uuid", "character_uuid", "item_slug", std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "item_slug", "character_level", "item_level"}},
        {"subEquipSkill", [](E& e) { return e.subEquipSkill("player_uuid", "character_uuid", "skill_slug", "skill_category_slug", std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subEquipSkill("player_uuid", "character_uuid", "skill_slug", "skill_category_slug", std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "skill_slug", "skill_category_slug", "skill_level", "character_level"}},
        {"subUnequipSkill", [](E& e) { return e.subUnequipSkill("player_uuid", "character_uuid", "skill_slug", "skill_category_slug", std::optional<int>(3), std::optional<int>(3)); }, [](D& d) { return d.subUnequipSkill("player_uuid", "character_uuid", "skill_slug", "skill_category_slug", std::optional<int>(3), std::optional<int>(3)); },
         {"player_uuid", "character_uuid", "skill_slug", "skill_category_slug", "skill_level", "character_level"}},
        {"UseCurrency", [](E& e) { return e.UseCurrency("player_uuid", "character_uuid", "currency_slug", 2.5f, std::optional<float>(0.5f), L::entity::GetBonus, "where_to_category_slug", "where_to_slug"); }, [](D& d) { return d.UseCurrency("player_uuid", "character_uuid", "currency_slug", 2.5f, std::optional<float>(0.5f), L::entity::GetBonus, "where_to_category_slug", "where_to_slug"); },
         {"player_uuid", "character_uuid", "currency_slug", "currency_quantity", "currency_total_quantity", "where_to_category_slug", "where_to_slug"}},
        {"WatchAd", [](E& e) { return e.WatchAd("player_uuid", "character_uuid", "ad_slug", L::adType::Reward, L::adPlacement::PlayStage, L::adStatus::End, "placed_at_slug"); }, [](D& d) { return d.WatchAd("player_uuid", "character_uuid", "ad_slug", L::adType::Reward, L::adPlacement::PlayStage, L::adStatus::End, "placed_at_slug"); },
         {"player_uuid", "character_uuid", "ad_slug", "placed_at_slug"}},
        };
    }
};

namespace {

using Access = FirebaseEventCatalogueAccess;

// Gives the tests a known starting point and a short way to the recorded events. The text side
// comes from lines, which is not declared here but reached through the base fixture; the tests
// search it, clear it and read its last element.
class EventCatalogue : public support::EngineTest {
protected:
    // Googletest runs this before the body of each TEST_F on a fresh fixture object. What it sets
    // lies outside that object, in the platform manager and the analytics record, so a new fixture
    // alone would not reset it.
    void SetUp() override {
        // Written to the shared PlatformManager and not put back by this class, so the value stays
        // in place after a test ends. Setting it here gives each test the same app name whatever
        // ran before.
        PlatformManager::Instance().firebaseApp = "default";
        // Needed by the tests that do not clear for themselves: one counts exactly three events
        // and another expects none at all, and events left by an earlier test would spoil both
        // counts.
        engine::Platform::Locals().analytics.ClearRecords();
    }
    // Returns a reference to the live record and not a snapshot, so each call sees what has been
    // sent up to that moment. Do not keep a reference to an element across another send or a
    // ClearRecords, as the vector may move or drop it.
    static const std::vector<engine::AnalyticsEvent>& Sent() {
        return engine::Platform::Locals().analytics.Events();
    }
};

// Runs each row's send on the shared event object and compares the one event it records with the
// row. The values are checked as well as the names: a text must equal its own parameter's name, so
// a builder that swapped two text arguments would fail even with its names in the right order. For
// example, GetPet with its last two arguments crossed would record from_slug under
// from_category_slug.
TEST_F(EventCatalogue, EveryBuilderSendsItsNameAndItsSendableParametersInOrder) {
    // Kept in a local because the size is needed both before and after the loop; Rows builds the
    // whole table anew on each call.
    const std::vector<Access::Row> rows = Access::Rows();
    // Guards against a row being lost or added unnoticed. A new builder needs its row and a new
    // count here. The check is fatal, so with a wrong size no row is run.
    ASSERT_EQ(rows.size(), 104u);
    // A set drops repeats, so its size falls below the number of rows as soon as two rows share a
    // name. That difference is what the last check of this test reads.
    std::set<std::string> names;
    for (const Access::Row& row : rows) {
        // Adds the row's name to any failure raised in this pass of the loop. Without it a failure
        // would show only the line of the check, which is the same for all the rows.
        SCOPED_TRACE(row.name);
        names.insert(row.name);
        // Clearing inside the loop makes index 0 the event of the current row. Without it the
        // second row would find two events, and the size check below would stop the test.
        engine::Platform::Locals().analytics.ClearRecords();
        EXPECT_EQ(row.send(Access::Event()), 0);
        // Fatal because the lines below index element 0, which would be undefined behaviour on an
        // empty vector. It also catches a builder that records twice. The price is that a failure
        // here ends the whole test, so later rows are not tried.
        ASSERT_EQ(Sent().size(), 1u);
        EXPECT_EQ(Sent()[0].name, row.name);
        // Filled with the names in the order they were recorded, then compared as a whole after
        // the loop. The values are checked one by one on the way.
        std::vector<std::string> sent;
        // The loop refers straight into the recorded event, which is sound because nothing is sent
        // or cleared until the next row begins.
        for (const engine::AnalyticsParameter& parameter : Sent()[0].parameters) {
            sent.push_back(parameter.name);
            // A recorded value is held in a variant. get_if gives a pointer when the variant holds
            // that very type and null when it does not, so the branches sort the value by kind
            // without throwing. The test is for the exact type: an int64 value is not accepted as
            // a double or the other way round.
            if (const auto* text = std::get_if<std::string>(&parameter.value)) {
                // Works because the table passes each text under the name of its parameter. The
                // builder called with "skill_slug" must record the text skill_slug under
                // skill_slug, so a value attached to the wrong name shows up here at once.
                EXPECT_EQ(*text, parameter.name);
            } else if (const auto* whole = std::get_if<std::int64_t>(&parameter.value)) {
                // Accepts either of the table's whole numbers without saying which belongs to
                // which name. ChangeStat, for instance, passes 7 for stat_to and 3 for stat_from,
                // and both pass this check. The parameter name is added to the message because the
                // number alone would not tell which value was wrong.
                EXPECT_TRUE(*whole == 7 || *whole == 3) << parameter.name;
            } else {
                // What is neither text nor a whole number has to be a double. If the variant held
                // anything else, std::get would throw std::bad_variant_access and the test would
                // fail, so a new kind of value cannot slip through unseen.
                const double real = std::get<double>(parameter.value);
                // Exact comparison is right here: 2.5 and 0.5 have exact binary forms, so widening
                // the float argument to double changes nothing. A value such as 4.99f would not
                // equal the double 4.99 after the same conversion, so keep to exactly
                // representable numbers if the table's reals are changed.
                EXPECT_TRUE(real == 2.5 || real == 0.5) << parameter.name;
            }
        }
        // Vector equality covers the number of names, their spelling and their order in one step.
        // An enumerator that began to reach the client would make the list one longer and fail
        // here, as would an optional left out although it was given. The failure message prints
        // both lists.
        EXPECT_EQ(sent, row.sent);
    }
    // With 104 rows the set must hold 104 names. One copied row whose name was not changed would
    // leave 103, which the row count at the top of the test could not detect.
    EXPECT_EQ(names.size(), rows.size()) << "each event once";
}

// Looks at arguments that the sent lists leave out and shows that they still appear in the log
// text written by the same live calls. Only fragments of the lines are matched, so the text around
// them may change, but the order and spelling inside a fragment may not.
TEST_F(EventCatalogue, TheLogLineShowsWhatTheClientDoesNotTake) {
    // The last two arguments matter here: the currency enumerator and the boolean, neither of
    // which is in this builder's sent list. The plain false becomes a filled optional, so the log
    // has a value to show and not an absent one.
    Access::Event().InAppPurchase("p1", "DUMMY_CHARACTER", "Gem pack", 1.0f, 4.99f, 4.99f,
                                  Access::L::currencyCode::KRW, false);
    // The stage level is given as nullopt here, while the table always fills it. The check further
    // down looks only at the character list and the stage type, which come before the level, so it
    // does not depend on how an absent level is written.
    Access::Event().PlayStage("p1", Access::Characters(), Access::L::stageType::PvE, "1-1",
                              Access::L::stageStatus::Win, "journey", std::nullopt, 3, 40);
    // The method name goes to the client and the pairs only to the log, and the two checks that
    // follow from this call look at one side each.
    Access::Event().Record("Method", Access::Pairs());
    // The three calls are made with no clearing between them, so the events stand in call order
    // and Record is at index 2. The check is fatal because that index is read next and would be
    // out of range if an event were missing.
    ASSERT_EQ(Sent().size(), 3u);
    // One parameter although two arguments were passed: the list of pairs is dropped as a whole
    // and is not spread into separate parameters.
    EXPECT_EQ(Sent()[2].parameters.size(), 1u) << "Record sends its method name alone";
    // Finds the first logged line for an event by its name. It captures this because lines belongs
    // to the fixture, and it returns a copy, so the result stays valid whatever happens to lines
    // afterwards.
    const auto line = [this](const std::string& name) {
        for (const std::string& each : lines) {
            // The opening brace after the name makes the match exact at its end. Searching for
            // "name = PlayStage{" does not hit a line with "name = PlayStageWithPet{", whereas the
            // bare name would.
            if (each.find("name = " + name + "{") != std::string::npos) {
                return each;
            }
        }
        // An event that was not logged gives an empty string. A search in it returns npos, so the
        // checks below fail in the ordinary way, and the message they print is then blank. The
        // type is spelled out because both return statements of the lambda must deduce the same
        // one.
        return std::string();
    };
    // The enumerator is logged as its number, 78 for KRW, and the boolean as the bare word false.
    // The fragment also fixes that the two fields are neighbours in this order. If KRW's number
    // changed, this would fail even though the enumeration test does not check that number itself.
    EXPECT_NE(line("InAppPurchase").find("\"purchase_currency_code\":78,\"is_ad_remove\":false"),
              std::string::npos)
        << line("InAppPurchase");
    // The character list is written as an array of quoted texts, followed directly by the stage
    // type as a number, here 2 for PvE. Both are absent from the event's sent list, which passes
    // from player_uuid to stage_slug.
    EXPECT_NE(line("PlayStage").find("\"character_uuids\":[\"DUMMY_CHARACTER\"],\"stage_type\":2"),
              std::string::npos)
        << line("PlayStage");
    // The pairs become a nested object under one key, and the value 1 is written without quotes
    // because it was passed as a number.
    EXPECT_NE(line("Record").find("\"param_pairs\":{\"key\":1}"), std::string::npos)
        << line("Record");
}

// These enumerators are written to the log as plain numbers, so a changed number would change what
// a line says without any text looking wrong. An enumerator inserted in the middle without a
// number of its own moves those after it by one, and a sample taken further along the list shows
// that shift.
TEST_F(EventCatalogue, TheEnumerationsKeepTheirNumbers) {
    using L = Access::L;
    EXPECT_EQ(static_cast<int>(L::entity::FinishedTutorial), 59);
    // Checked next to 59 from the same enumeration: a shift that starts after this entry leaves 24
    // intact and moves only the later sample, which narrows down where the change was made.
    EXPECT_EQ(static_cast<int>(L::entity::GetRandomBox), 24);
    EXPECT_EQ(static_cast<int>(L::adPlacement::Etc), 0);
    EXPECT_EQ(static_cast<int>(L::adPlacement::GetInfrastructure), 14);
    // The name FinishedTutorial exists in two enumerations with different numbers, 55 here and 59
    // in entity. The number of one must therefore not be cast to the other, even where the names
    // agree.
    EXPECT_EQ(static_cast<int>(L::adPlacement::FinishedTutorial), 55);
    // Zero is a real currency, so a value-initialised code reads as AED and cannot stand for
    // "none". The lookup by name below therefore reports a miss through an empty optional.
    EXPECT_EQ(static_cast<int>(L::currencyCode::AED), 0);
    EXPECT_EQ(static_cast<int>(L::currencyCode::EUR), 48);
    EXPECT_EQ(static_cast<int>(L::currencyCode::JPY), 72);
    // Together with the samples at 0, 48, 72 and 178 this spreads the checks over the list. An
    // insertion between EUR and JPY, for example, would leave 48 as it is and move 72, 148 and
    // 178.
    EXPECT_EQ(static_cast<int>(L::currencyCode::USD), 148);
    EXPECT_EQ(static_cast<int>(L::currencyCode::ZWL), 178);
    // The lookup returns an optional, and comparing it with a plain enumerator is true only if it
    // holds a value and that value is equal. An empty result would fail here and not be taken for
    // some default currency.
    EXPECT_EQ(L::TPCurrencyCodeFromName("KRW"), L::currencyCode::KRW);
    // The match is case-sensitive: the same letters in lower case find nothing. A caller with text
    // in mixed case has to convert it first.
    EXPECT_EQ(L::TPCurrencyCodeFromName("krw"), std::nullopt);
    // A well-formed three-letter name that is not in the list gives the empty optional too, so
    // callers must test the result before they use it.
    EXPECT_EQ(L::TPCurrencyCodeFromName("XYZ"), std::nullopt);
}

// Calls the debug lambda of each row and looks for the line it should leave. Only the start of the
// line is compared in the loop; the layout of the arguments is checked once, in full, on the
// GetCurrency call at the end.
TEST_F(EventCatalogue, TheDebugTwinWritesEveryEventAndSendsNothing) {
    // A plain local object, made without going through the manager's Instance. One object serves
    // all the rows.
    Access::D twin;
    // The table is a temporary here, and the range-for keeps it alive until the loop ends, so the
    // references to its rows stay valid.
    for (const Access::Row& row : Access::Rows()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.debug(twin), 0);
        // The prefix runs up to and including the bracket and the space after it, which closes the
        // name. "PlayStage( " therefore cannot be satisfied by a line for PlayStageWithPet.
        const std::string prefix = std::string("[FBLog] StashEvent->") + row.name + "( ";
        // Searches everything logged so far and not just the newest line, since lines is not
        // cleared between rows. An earlier row cannot satisfy a later one by mistake, because the
        // names differ and the prefix takes in the whole name.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& each) {
            // rfind with position 0 can match only at the very start, so this is a starts-with
            // test that does not scan the rest of the line. A line that merely contains the prefix
            // further on does not count.
            return each.rfind(prefix, 0) == 0;
        }));
    }
    // One check after the loop covers all the rows, because the record was last emptied in SetUp
    // and nothing here clears it again. If it fails, the recorded events themselves show which
    // builder sent something.
    EXPECT_TRUE(Sent().empty());
    // Drops the lines of the loop, which already include one for GetCurrency. Otherwise the last
    // line could be an old one and hide a call that wrote nothing.
    lines.clear();
    // Uses short values that differ from one another, unlike the table, so a swapped pair would be
    // visible in the finished line. The total quantity is left empty to show how an absent
    // optional is written, a case the table does not cover.
    twin.GetCurrency("p1", "DUMMY_CHARACTER", "Coin", 30.0f, std::nullopt,
                     Access::L::entity::GetBonus, "cat", "slug");
    // Fatal because back() on an empty vector is undefined behaviour. If the call logged nothing,
    // the test stops here with a clear message.
    ASSERT_FALSE(lines.empty());
    // Traced argument by argument: 30.0f is written with one decimal as 30.0, the empty optional
    // leaves nothing between its two separators and so two spaces in a row, and the enumerator
    // GetBonus appears as its number 10. The absent value keeps its place, so the position of a
    // field in the line always tells which argument it is. Comparing the last line also means that
    // GetCurrency must not log anything after it.
    EXPECT_EQ(lines.back(),
              "[FBLog] StashEvent->GetCurrency( p1 , DUMMY_CHARACTER , Coin , 30.0 ,  , 10 , cat , "
              "slug )");
}

}  // namespace
