// The event catalogue's debugging twin (analytics/FirebaseLogManager.h): each operation writes its
// event's name and arguments to the debug log and sends nothing.

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"
#include "engine/log.h"

// Turns each analytics event into a line of debug text and hands it to the engine log. The event
// methods are thin wrappers: each packs its arguments, in parameter order, into a list of
// AnalyticsTool::Object and passes that list with its own name to Func_Debug, which joins the
// texts and writes the line. The wrappers hold no state and don't call one another, so nothing
// here depends on the order in which events are raised. The result travels back unchanged through
// the wrapper: 0 when the line was written, -1 when a standard exception was caught on the way.
int FirebaseLogManager::FirebaseEvent_Debug::Func_Debug(
    const std::string& methodName, const std::vector<AnalyticsTool::Object>& args) {
    // The argument list was built by the wrapper before this block was entered, so an exception
    // thrown while a value is converted to an Object passes this handler by and reaches whoever
    // raised the event. The calls to Text(), the string building and the debug write are covered.
    try {
        std::string joined;
        // An empty list would skip the loop and leave joined empty, giving a pair of parentheses
        // with two spaces between them. No wrapper here passes an empty list; the shortest comes
        // from Join, with one value.
        for (size_t i = 0; i < args.size(); ++i) {
            // The separator goes in front of each value except the first, so none is left over at
            // either end. Three texts a, b and c become "a , b , c", with two separators.
            if (i > 0) {
                joined += " , ";
            }
            // Asking the Object for its text keeps this loop the same for strings, numbers, enum
            // values, optionals and lists. The text goes in as it comes, with no quoting or
            // escaping, so a reader of the log tells the values apart by their position.
            joined += args[i].Text();
        }
        // The whole line is put together before the log is called, so an exception from Text()
        // leaves no half-written line behind. For LoginApp with the texts p1 and v2 the result is
        // "StashEvent->LoginApp( p1 , v2 )". The FBLog tag is the same as in the error branch, so
        // one filter shows both.
        engine::Log::Debug("FBLog", "StashEvent->" + methodName + "( " + joined + " )");
        // Zero means that no exception came out of formatting and writing. It says nothing about
        // whether the arguments made sense, since they are not checked.
        return 0;
    } catch (const std::exception& failure) {
        // The error line holds the exception's own text but neither the event name nor the values;
        // joined went out of scope when the try block was left. Catching by reference keeps the
        // derived type, so its own what() is used. Exceptions that don't derive from
        // std::exception are not caught here.
        engine::Log::Error("FBLog", std::string("Error:") + failure.what());
        // The caught exception ends here and becomes a return value, so a caller that wants to
        // know about the failure has to look at the result.
        return -1;
    }
}

// The new archetype comes before the old one, in the parameters and in the log. Both are plain
// strings, so exchanged arguments still compile and show up as a change in the wrong direction. A
// change from mage to knight puts knight third and mage fourth.
int FirebaseLogManager::FirebaseEvent_Debug::ChangeCharacterArchetype(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& characterarchetype_to_slug,
    const std::string& characterarchetype_from_slug) {
    // Each element in the braces becomes one AnalyticsTool::Object by implicit conversion, so a
    // value of a new type fits such a list only if an Object can be built from it. The event name
    // is a separate literal: when a method is renamed, the literal must be changed by hand or the
    // log keeps the old name.
    return Func_Debug(
        "ChangeCharacterArchetype",
        {player_uuid, character_uuid, characterarchetype_to_slug, characterarchetype_from_slug});
}

// The value after the change is required, while the value before it is optional for callers that
// don't know it. The category slug stands between the two.
int FirebaseLogManager::FirebaseEvent_Debug::ChangeCustomAbility(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& custom_ability_slug, int custom_ability_to,
    const std::string& custom_ability_category_slug, std::optional<int> custom_ability_from) {
    // The optional is passed on whole instead of being unwrapped, so an empty one leads to no
    // access to a missing value here. It still becomes an Object and fills the sixth place, which
    // keeps the line at six values and five separators either way.
    return Func_Debug("ChangeCustomAbility",
                      {player_uuid, character_uuid, custom_ability_slug, custom_ability_to,
                       custom_ability_category_slug, custom_ability_from});
}

// Has the same shape as ChangeCustomAbility. A stat that goes from 10 to 12 puts 12 fourth, the
// category fifth and 10 sixth, so the line must not be read from left to right as before and
// after.
int FirebaseLogManager::FirebaseEvent_Debug::ChangeStat(const std::string& player_uuid,
                                                        const std::string& character_uuid,
                                                        const std::string& stat_slug, int stat_to,
                                                        const std::string& stat_category_slug,
                                                        std::optional<int> stat_from) {
    return Func_Debug("ChangeStat", {player_uuid, character_uuid, stat_slug, stat_to,
                                     stat_category_slug, stat_from});
}

// The eight item deposits, from consumables to tokens, share one parameter list. The kind of item
// is told by the event name alone and does not appear among the values, so a caller that picks the
// wrong method gets a line that looks complete but is filed under another kind.
int FirebaseLogManager::FirebaseEvent_Debug::DepositConsumable(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    // In the storage group the slug comes before the category slug, the reverse of the from_ pair
    // in the Get events. Both are strings, so the compiler does not notice when they are
    // exchanged.
    return Func_Debug("DepositConsumable", {player_uuid, character_uuid, item_slug, item_quantity,
                                            storage_type, storage_slug, storage_category_slug});
}

// The quantity is a float, so fractions are accepted. Zero and negative amounts are not turned
// away either; they reach the log as they were given.
int FirebaseLogManager::FirebaseEvent_Debug::DepositCosmetic(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    return Func_Debug("DepositCosmetic", {player_uuid, character_uuid, item_slug, item_quantity,
                                          storage_type, storage_slug, storage_category_slug});
}

// Repeated calls are not merged or counted: two deposits with equal arguments hand two equal lines
// to the log.
int FirebaseLogManager::FirebaseEvent_Debug::DepositEquipment(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    return Func_Debug("DepositEquipment", {player_uuid, character_uuid, item_slug, item_quantity,
                                           storage_type, storage_slug, storage_category_slug});
}

// The storage type is passed as the enum value and its text is left to the Object, so a new
// storageType member needs no change in this method.
int FirebaseLogManager::FirebaseEvent_Debug::DepositInfrastructure(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    return Func_Debug("DepositInfrastructure",
                      {player_uuid, character_uuid, item_slug, item_quantity, storage_type,
                       storage_slug, storage_category_slug});
}

// The player id and the character id are both strings and stand side by side, player first.
// Exchanged ids compile, so the order has to be watched at the call.
int FirebaseLogManager::FirebaseEvent_Debug::DepositMaterial(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    return Func_Debug("DepositMaterial", {player_uuid, character_uuid, item_slug, item_quantity,
                                          storage_type, storage_slug, storage_category_slug});
}

// One call covers the whole quantity. Storing two pets with the same slug is a single line with 2
// in the fourth place, not two lines.
int FirebaseLogManager::FirebaseEvent_Debug::DepositPet(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    return Func_Debug("DepositPet", {player_uuid, character_uuid, item_slug, item_quantity,
                                     storage_type, storage_slug, storage_category_slug});
}

// Storing a box and opening it are separate events. OpenRandomBox takes a target entity in the
// fifth place, where this one has the storage type.
int FirebaseLogManager::FirebaseEvent_Debug::DepositRandomBox(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    return Func_Debug("DepositRandomBox", {player_uuid, character_uuid, item_slug, item_quantity,
                                           storage_type, storage_slug, storage_category_slug});
}

// Tokens are named by an item slug like the other items, while DepositCurrency takes a currency
// slug. In the log both stand third, so the event name is needed to know which kind of slug is
// meant.
int FirebaseLogManager::FirebaseEvent_Debug::DepositToken(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    return Func_Debug("DepositToken", {player_uuid, character_uuid, item_slug, item_quantity,
                                       storage_type, storage_slug, storage_category_slug});
}

// Mirrors DepositConsumable with the same seven values in the same places. The direction lies in
// the name alone and the quantity is not negated: taking out 3 is passed as 3, not as -3.
int FirebaseLogManager::FirebaseEvent_Debug::WithdrawConsumable(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    return Func_Debug("WithdrawConsumable", {player_uuid, character_uuid, item_slug, item_quantity,
                                             storage_type, storage_slug, storage_category_slug});
}

// No balance is kept here, so a withdrawal is logged whether or not a matching deposit was logged
// before it.
int FirebaseLogManager::FirebaseEvent_Debug::WithdrawCosmetic(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    return Func_Debug("WithdrawCosmetic", {player_uuid, character_uuid, item_slug, item_quantity,
                                           storage_type, storage_slug, storage_category_slug});
}

// The storage group has the same form and position as in DepositEquipment, so lines from the two
// events can be compared value by value.
int FirebaseLogManager::FirebaseEvent_Debug::WithdrawEquipment(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    return Func_Debug("WithdrawEquipment", {player_uuid, character_uuid, item_slug, item_quantity,
                                            storage_type, storage_slug, storage_category_slug});
}

int FirebaseLogManager::FirebaseEvent_Debug::WithdrawInfrastructure(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    return Func_Debug("WithdrawInfrastructure",
                      {player_uuid, character_uuid, item_slug, item_quantity, storage_type,
                       storage_slug, storage_category_slug});
}

// Taking material out of storage is not the same as spending it. UseMaterial is an event of its
// own, and neither call triggers the other.
int FirebaseLogManager::FirebaseEvent_Debug::WithdrawMaterial(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    return Func_Debug("WithdrawMaterial", {player_uuid, character_uuid, item_slug, item_quantity,
                                           storage_type, storage_slug, storage_category_slug});
}

int FirebaseLogManager::FirebaseEvent_Debug::WithdrawPet(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    return Func_Debug("WithdrawPet", {player_uuid, character_uuid, item_slug, item_quantity,
                                      storage_type, storage_slug, storage_category_slug});
}

int FirebaseLogManager::FirebaseEvent_Debug::WithdrawRandomBox(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    return Func_Debug("WithdrawRandomBox", {player_uuid, character_uuid, item_slug, item_quantity,
                                            storage_type, storage_slug, storage_category_slug});
}

// Ends the item withdrawals, which cover the same eight kinds as the deposits. Since no argument
// carries the kind, a new kind of item needs a new method in each family that should report it.
int FirebaseLogManager::FirebaseEvent_Debug::WithdrawToken(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    return Func_Debug("WithdrawToken", {player_uuid, character_uuid, item_slug, item_quantity,
                                        storage_type, storage_slug, storage_category_slug});
}

// Takes seven values like the item deposits. There is no place for a running total here, in
// contrast to GetCurrency and UseCurrency, which accept an optional one.
int FirebaseLogManager::FirebaseEvent_Debug::DepositCurrency(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& currency_slug, float currency_quantity, storageType storage_type,
    const std::string& storage_slug, const std::string& storage_category_slug) {
    return Func_Debug("DepositCurrency",
                      {player_uuid, character_uuid, currency_slug, currency_quantity, storage_type,
                       storage_slug, storage_category_slug});
}

// Uses the same list as DepositCurrency. Putting 50 in and taking 50 out gives two lines that both
// have 50 in the fourth place and are told apart by the event name.
int FirebaseLogManager::FirebaseEvent_Debug::WithdrawCurrency(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& currency_slug, float currency_quantity, storageType storage_type,
    const std::string& storage_slug, const std::string& storage_category_slug) {
    return Func_Debug("WithdrawCurrency",
                      {player_uuid, character_uuid, currency_slug, currency_quantity, storage_type,
                       storage_slug, storage_category_slug});
}

// Takes no quantity, unlike the item dismissals below, so dismissing several characters takes one
// call for each. The third value is the archetype slug, where the item events have the item slug.
int FirebaseLogManager::FirebaseEvent_Debug::DismissCharacter(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& characterarchetype_slug) {
    return Func_Debug("DismissCharacter", {player_uuid, character_uuid, characterarchetype_slug});
}

// A dismissed item has neither a storage nor a target, so the list ends with the quantity, at four
// values. The eight item dismissals share this form and differ in the logged name.
int FirebaseLogManager::FirebaseEvent_Debug::DismissConsumable(const std::string& player_uuid,
                                                               const std::string& character_uuid,
                                                               const std::string& item_slug,
                                                               float item_quantity) {
    return Func_Debug("DismissConsumable", {player_uuid, character_uuid, item_slug, item_quantity});
}

// Reports the dismissal and nothing else. If the item was being worn, a line about taking it off
// appears only when the caller raises that event as well.
int FirebaseLogManager::FirebaseEvent_Debug::DismissCosmetic(const std::string& player_uuid,
                                                             const std::string& character_uuid,
                                                             const std::string& item_slug,
                                                             float item_quantity) {
    return Func_Debug("DismissCosmetic", {player_uuid, character_uuid, item_slug, item_quantity});
}

int FirebaseLogManager::FirebaseEvent_Debug::DismissEquipment(const std::string& player_uuid,
                                                              const std::string& character_uuid,
                                                              const std::string& item_slug,
                                                              float item_quantity) {
    return Func_Debug("DismissEquipment", {player_uuid, character_uuid, item_slug, item_quantity});
}

int FirebaseLogManager::FirebaseEvent_Debug::DismissInfrastructure(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity) {
    return Func_Debug("DismissInfrastructure",
                      {player_uuid, character_uuid, item_slug, item_quantity});
}

// Unlike UseMaterial, this has no place to say what the material went into. A caller that knows a
// target loses that detail by reporting a dismissal instead.
int FirebaseLogManager::FirebaseEvent_Debug::DismissMaterial(const std::string& player_uuid,
                                                             const std::string& character_uuid,
                                                             const std::string& item_slug,
                                                             float item_quantity) {
    return Func_Debug("DismissMaterial", {player_uuid, character_uuid, item_slug, item_quantity});
}

// Pets are counted by quantity as items are, in contrast to DismissCharacter, whose list stops at
// the slug.
int FirebaseLogManager::FirebaseEvent_Debug::DismissPet(const std::string& player_uuid,
                                                        const std::string& character_uuid,
                                                        const std::string& item_slug,
                                                        float item_quantity) {
    return Func_Debug("DismissPet", {player_uuid, character_uuid, item_slug, item_quantity});
}

int FirebaseLogManager::FirebaseEvent_Debug::DismissRandomBox(const std::string& player_uuid,
                                                              const std::string& character_uuid,
                                                              const std::string& item_slug,
                                                              float item_quantity) {
    return Func_Debug("DismissRandomBox", {player_uuid, character_uuid, item_slug, item_quantity});
}

int FirebaseLogManager::FirebaseEvent_Debug::DismissToken(const std::string& player_uuid,
                                                          const std::string& character_uuid,
                                                          const std::string& item_slug,
                                                          float item_quantity) {
    return Func_Debug("DismissToken", {player_uuid, character_uuid, item_slug, item_quantity});
}

// The equip status travels as a value here, in the fourth place. subEquipCosmetic and
// subUnequipCosmetic leave that argument out and carry the state in their names instead.
int FirebaseLogManager::FirebaseEvent_Debug::EquipCosmetic(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    equipStatus equip_status, std::optional<int> character_level, std::optional<int> item_level) {
    // Both levels are optional ints, with the character's before the item's. An absent level keeps
    // its place: with character level 12 and no item level, 12 is still the fifth of six values.
    return Func_Debug("EquipCosmetic", {player_uuid, character_uuid, item_slug, equip_status,
                                        character_level, item_level});
}

// Neither this method nor the sub events call each other, so an action that a caller reports
// through both shows up as two lines.
int FirebaseLogManager::FirebaseEvent_Debug::EquipEquipment(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    equipStatus equip_status, std::optional<int> character_level, std::optional<int> item_level) {
    return Func_Debug("EquipEquipment", {player_uuid, character_uuid, item_slug, equip_status,
                                         character_level, item_level});
}

int FirebaseLogManager::FirebaseEvent_Debug::EquipInfrastructure(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    equipStatus equip_status, std::optional<int> character_level, std::optional<int> item_level) {
    return Func_Debug("EquipInfrastructure", {player_uuid, character_uuid, item_slug, equip_status,
                                              character_level, item_level});
}

int FirebaseLogManager::FirebaseEvent_Debug::EquipPet(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    equipStatus equip_status, std::optional<int> character_level, std::optional<int> item_level) {
    return Func_Debug("EquipPet", {player_uuid, character_uuid, item_slug, equip_status,
                                   character_level, item_level});
}

// The two levels stand in the opposite order to the item events: the skill level comes first, then
// the character level. Both are optional ints, so a call modelled on EquipPet compiles with the
// levels exchanged. Skill level 3 on a character of level 20 puts 3 sixth and 20 seventh.
int FirebaseLogManager::FirebaseEvent_Debug::EquipSkill(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& skill_slug, equipStatus equip_status, const std::string& skill_category_slug,
    std::optional<int> skill_level, std::optional<int> character_level) {
    // The category slug sits between the status and the levels. This makes seven values, one more
    // than for equipped items, and moves the first level from the fifth place to the sixth.
    return Func_Debug("EquipSkill", {player_uuid, character_uuid, skill_slug, equip_status,
                                     skill_category_slug, skill_level, character_level});
}

// A bonus has no quantity and no source entity; it is described by its slug and its category. The
// flag is a plain bool, so the caller must decide on true or false and can't leave the question
// open, as it can with is_ad_remove in InAppPurchase.
int FirebaseLogManager::FirebaseEvent_Debug::GetBonus(const std::string& player_uuid,
                                                      const std::string& character_uuid,
                                                      const std::string& bonus_slug,
                                                      bool is_automated,
                                                      const std::string& bonus_category_slug) {
    return Func_Debug("GetBonus",
                      {player_uuid, character_uuid, bonus_slug, is_automated, bonus_category_slug});
}

// The source entity is required, but its category and slug may be absent. The item Get events are
// stricter and ask for both as plain strings. There is no quantity, so each call stands for one
// character.
int FirebaseLogManager::FirebaseEvent_Debug::GetCharacter(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& characterarchetype_slug, entity from_entity,
    std::optional<std::string> from_category_slug, std::optional<std::string> from_slug) {
    // The two source optionals go in as they are, and empty ones still count. The list therefore
    // has six values even when the entity is the one thing known about the source.
    return Func_Debug("GetCharacter", {player_uuid, character_uuid, characterarchetype_slug,
                                       from_entity, from_category_slug, from_slug});
}

// The eight item gains describe where the item came from with an entity, a category slug and a
// slug, in that order. The category precedes the slug here, while the storage events have the slug
// first.
int FirebaseLogManager::FirebaseEvent_Debug::GetConsumable(const std::string& player_uuid,
                                                           const std::string& character_uuid,
                                                           const std::string& item_slug,
                                                           float item_quantity, entity from_entity,
                                                           const std::string& from_category_slug,
                                                           const std::string& from_slug) {
    return Func_Debug("GetConsumable", {player_uuid, character_uuid, item_slug, item_quantity,
                                        from_entity, from_category_slug, from_slug});
}

// The source category and slug have no optional form, so a caller without that detail still has to
// supply a string for each.
int FirebaseLogManager::FirebaseEvent_Debug::GetCosmetic(const std::string& player_uuid,
                                                         const std::string& character_uuid,
                                                         const std::string& item_slug,
                                                         float item_quantity, entity from_entity,
                                                         const std::string& from_category_slug,
                                                         const std::string& from_slug) {
    return Func_Debug("GetCosmetic", {player_uuid, character_uuid, item_slug, item_quantity,
                                      from_entity, from_category_slug, from_slug});
}

// Gaining a piece does not imply wearing it. EquipEquipment reports that separately, and its
// fourth value is a status where this event has the quantity.
int FirebaseLogManager::FirebaseEvent_Debug::GetEquipment(const std::string& player_uuid,
                                                          const std::string& character_uuid,
                                                          const std::string& item_slug,
                                                          float item_quantity, entity from_entity,
                                                          const std::string& from_category_slug,
                                                          const std::string& from_slug) {
    return Func_Debug("GetEquipment", {player_uuid, character_uuid, item_slug, item_quantity,
                                       from_entity, from_category_slug, from_slug});
}

int FirebaseLogManager::FirebaseEvent_Debug::GetInfrastructure(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, entity from_entity, const std::string& from_category_slug,
    const std::string& from_slug) {
    return Func_Debug("GetInfrastructure", {player_uuid, character_uuid, item_slug, item_quantity,
                                            from_entity, from_category_slug, from_slug});
}

// The quantity is meant for the amount of this gain. The list has no place for the resulting
// total, which the currency events do have.
int FirebaseLogManager::FirebaseEvent_Debug::GetMaterial(const std::string& player_uuid,
                                                         const std::string& character_uuid,
                                                         const std::string& item_slug,
                                                         float item_quantity, entity from_entity,
                                                         const std::string& from_category_slug,
                                                         const std::string& from_slug) {
    return Func_Debug("GetMaterial", {player_uuid, character_uuid, item_slug, item_quantity,
                                      from_entity, from_category_slug, from_slug});
}

// A pet has a quantity and a required source description, so a call can't simply be switched
// between this and GetCharacter, which has no quantity and an optional source.
int FirebaseLogManager::FirebaseEvent_Debug::GetPet(const std::string& player_uuid,
                                                    const std::string& character_uuid,
                                                    const std::string& item_slug,
                                                    float item_quantity, entity from_entity,
                                                    const std::string& from_category_slug,
                                                    const std::string& from_slug) {
    return Func_Debug("GetPet", {player_uuid, character_uuid, item_slug, item_quantity, from_entity,
                                 from_category_slug, from_slug});
}

// Receiving a box and opening it are two events. This one gives a source in the last three places,
// while OpenRandomBox gives a target in the same places.
int FirebaseLogManager::FirebaseEvent_Debug::GetRandomBox(const std::string& player_uuid,
                                                          const std::string& character_uuid,
                                                          const std::string& item_slug,
                                                          float item_quantity, entity from_entity,
                                                          const std::string& from_category_slug,
                                                          const std::string& from_slug) {
    return Func_Debug("GetRandomBox", {player_uuid, character_uuid, item_slug, item_quantity,
                                       from_entity, from_category_slug, from_slug});
}

int FirebaseLogManager::FirebaseEvent_Debug::GetToken(const std::string& player_uuid,
                                                      const std::string& character_uuid,
                                                      const std::string& item_slug,
                                                      float item_quantity, entity from_entity,
                                                      const std::string& from_category_slug,
                                                      const std::string& from_slug) {
    return Func_Debug("GetToken", {player_uuid, character_uuid, item_slug, item_quantity,
                                   from_entity, from_category_slug, from_slug});
}

// The optional total stands between the quantity and the source, which moves the source entity to
// the sixth place; in the item gains it is fifth. A reader that takes values by position has to
// treat currency lines separately.
int FirebaseLogManager::FirebaseEvent_Debug::GetCurrency(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& currency_slug, float currency_quantity,
    std::optional<float> currency_total_quantity, entity from_entity,
    const std::string& from_category_slug, const std::string& from_slug) {
    // With 100 gained and 350 held afterwards, 100 is fourth and 350 fifth. If the total is absent
    // its place remains, so the line has eight values in both cases.
    return Func_Debug("GetCurrency",
                      {player_uuid, character_uuid, currency_slug, currency_quantity,
                       currency_total_quantity, from_entity, from_category_slug, from_slug});
}

// Quantity, unit price and total price are three floats in a row, so the compiler can't tell them
// apart. The total is the caller's to work out and is not compared with the other two: 3 pieces at
// 1.5 means passing 4.5.
int FirebaseLogManager::FirebaseEvent_Debug::InAppPurchase(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& purchasable_slug, float purchase_quantity, float purchase_unit_price,
    float purchase_total_price, currencyCode purchase_currency_code,
    std::optional<bool> is_ad_remove) {
    // The last flag is an optional bool and so has three states: true, false and not stated. It is
    // passed whole, because testing the optional as a condition would answer whether it is
    // present, not what it holds.
    return Func_Debug(
        "InAppPurchase",
        {player_uuid, character_uuid, purchasable_slug, purchase_quantity, purchase_unit_price,
         purchase_total_price, purchase_currency_code, is_ad_remove});
}

int FirebaseLogManager::FirebaseEvent_Debug::Join(const std::string& player_uuid) {
    // A single string in the braces makes a list of one Object, so the line has no separator. The
    // event takes no character id, unlike most of the others.
    return Func_Debug("Join", {player_uuid});
}

// The new level comes first and the old one, which is optional, last: going from 7 to 8 puts 8
// third and 7 fourth. The two are not compared, so a call with the levels exchanged is logged as a
// step down.
int FirebaseLogManager::FirebaseEvent_Debug::LevelUpCharacter(const std::string& player_uuid,
                                                              const std::string& character_uuid,
                                                              int level_to,
                                                              std::optional<int> level_from) {
    return Func_Debug("LevelUpCharacter", {player_uuid, character_uuid, level_to, level_from});
}

// The six item level-ups share this form. There is no variant for random boxes or tokens, which do
// have deposit, withdraw, get and dismiss events.
int FirebaseLogManager::FirebaseEvent_Debug::LevelUpConsumable(const std::string& player_uuid,
                                                               const std::string& character_uuid,
                                                               const std::string& item_slug,
                                                               int item_level_to,
                                                               std::optional<int> item_level_from) {
    // Both levels follow the slug directly, the new one fourth and the old one fifth. An absent
    // old level keeps the fifth place.
    return Func_Debug("LevelUpConsumable",
                      {player_uuid, character_uuid, item_slug, item_level_to, item_level_from});
}

int FirebaseLogManager::FirebaseEvent_Debug::LevelUpCosmetic(const std::string& player_uuid,
                                                             const std::string& character_uuid,
                                                             const std::string& item_slug,
                                                             int item_level_to,
                                                             std::optional<int> item_level_from) {
    return Func_Debug("LevelUpCosmetic",
                      {player_uuid, character_uuid, item_slug, item_level_to, item_level_from});
}

// A jump over several levels is one event. Going from 3 to 6 logs 6 and 3, and the levels between
// them are not written out.
int FirebaseLogManager::FirebaseEvent_Debug::LevelUpEquipment(const std::string& player_uuid,
                                                              const std::string& character_uuid,
                                                              const std::string& item_slug,
                                                              int item_level_to,
                                                              std::optional<int> item_level_from) {
    return Func_Debug("LevelUpEquipment",
                      {player_uuid, character_uuid, item_slug, item_level_to, item_level_from});
}

int FirebaseLogManager::FirebaseEvent_Debug::LevelUpInfrastructure(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    int item_level_to, std::optional<int> item_level_from) {
    return Func_Debug("LevelUpInfrastructure",
                      {player_uuid, character_uuid, item_slug, item_level_to, item_level_from});
}

// Has no quantity, so raising a stack of the same material is logged without saying how many
// pieces were involved.
int FirebaseLogManager::FirebaseEvent_Debug::LevelUpMaterial(const std::string& player_uuid,
                                                             const std::string& character_uuid,
                                                             const std::string& item_slug,
                                                             int item_level_to,
                                                             std::optional<int> item_level_from) {
    return Func_Debug("LevelUpMaterial",
                      {player_uuid, character_uuid, item_slug, item_level_to, item_level_from});
}

int FirebaseLogManager::FirebaseEvent_Debug::LevelUpPet(const std::string& player_uuid,
                                                        const std::string& character_uuid,
                                                        const std::string& item_slug,
                                                        int item_level_to,
                                                        std::optional<int> item_level_from) {
    return Func_Debug("LevelUpPet",
                      {player_uuid, character_uuid, item_slug, item_level_to, item_level_from});
}

// The category slug splits the pair of levels here: the new one is fourth and the old one sixth,
// while for items they stand next to each other. Reading the fifth value as the old level, as for
// LevelUpPet, would yield the category.
int FirebaseLogManager::FirebaseEvent_Debug::LevelUpSkill(const std::string& player_uuid,
                                                          const std::string& character_uuid,
                                                          const std::string& skill_slug,
                                                          int skill_level_to,
                                                          const std::string& skill_category_slug,
                                                          std::optional<int> skill_level_from) {
    return Func_Debug("LevelUpSkill", {player_uuid, character_uuid, skill_slug, skill_level_to,
                                       skill_category_slug, skill_level_from});
}

// Identifies the player but no character. The version is taken as a string, so its format is up to
// the caller.
int FirebaseLogManager::FirebaseEvent_Debug::LoginApp(const std::string& player_uuid,
                                                      const std::string& app_version) {
    return Func_Debug("LoginApp", {player_uuid, app_version});
}

// Its second value is a character id, while LoginApp has the app version in that place; since both
// are strings, the event name decides how to read it. Nothing here requires LoginApp to have been
// logged first.
int FirebaseLogManager::FirebaseEvent_Debug::LoginAsCharacter(const std::string& player_uuid,
                                                              const std::string& character_uuid) {
    return Func_Debug("LoginAsCharacter", {player_uuid, character_uuid});
}

// The last three values describe a target: entity, category slug, slug. What the box contained has
// no place in the list, so a caller that wants it in the log has to raise further events.
int FirebaseLogManager::FirebaseEvent_Debug::OpenRandomBox(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, entity where_to_entity, const std::string& where_to_category_slug,
    const std::string& where_to_slug) {
    return Func_Debug("OpenRandomBox", {player_uuid, character_uuid, item_slug, item_quantity,
                                        where_to_entity, where_to_category_slug, where_to_slug});
}

// The target group takes the places that the source group has in GetConsumable. The fifth to
// seventh values therefore mean "from" in a Get line and "to" in a Use line.
int FirebaseLogManager::FirebaseEvent_Debug::UseConsumable(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, entity where_to_entity, const std::string& where_to_category_slug,
    const std::string& where_to_slug) {
    return Func_Debug("UseConsumable", {player_uuid, character_uuid, item_slug, item_quantity,
                                        where_to_entity, where_to_category_slug, where_to_slug});
}

int FirebaseLogManager::FirebaseEvent_Debug::UseMaterial(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, entity where_to_entity, const std::string& where_to_category_slug,
    const std::string& where_to_slug) {
    return Func_Debug("UseMaterial", {player_uuid, character_uuid, item_slug, item_quantity,
                                      where_to_entity, where_to_category_slug, where_to_slug});
}

// Of the item kinds, consumables, materials and tokens have a Use event. Boxes are opened instead,
// and cosmetics, equipment, infrastructure and pets are equipped.
int FirebaseLogManager::FirebaseEvent_Debug::UseToken(const std::string& player_uuid,
                                                      const std::string& character_uuid,
                                                      const std::string& item_slug,
                                                      float item_quantity, entity where_to_entity,
                                                      const std::string& where_to_category_slug,
                                                      const std::string& where_to_slug) {
    return Func_Debug("UseToken", {player_uuid, character_uuid, item_slug, item_quantity,
                                   where_to_entity, where_to_category_slug, where_to_slug});
}

// The status stands fourth, ahead of the category slug. The five sub quest events drop it, which
// moves the category from the fifth place to the fourth.
int FirebaseLogManager::FirebaseEvent_Debug::PlayQuest(const std::string& player_uuid,
                                                       const std::string& character_uuid,
                                                       const std::string& quest_slug,
                                                       questStatus quest_status,
                                                       const std::string& quest_category_slug) {
    return Func_Debug("PlayQuest",
                      {player_uuid, character_uuid, quest_slug, quest_status, quest_category_slug});
}

// Takes a list of character ids where most events take a single one, so one stage run with several
// characters is one event. Level, score and playtime are optional because not each report has them
// to give.
int FirebaseLogManager::FirebaseEvent_Debug::PlayStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    stageType stage_type, const std::string& stage_slug, stageStatus stage_status,
    const std::string& stage_category_slug, const std::optional<std::string>& stage_level,
    std::optional<int> stage_score, std::optional<int> stage_playtime) {
    // The id list becomes one Object as a whole, so it fills one place however many ids it holds.
    // With two characters or with none, the line is joined from nine values with eight separators,
    // and the stage type stays third.
    return Func_Debug("PlayStage",
                      {player_uuid, character_uuids, stage_type, stage_slug, stage_status,
                       stage_category_slug, stage_level, stage_score, stage_playtime});
}

// Ties a single item and a single character to a stage. The stage slug comes before the stage
// type, the reverse of PlayStage; as one is a string and the other an enum, exchanged arguments
// are stopped by the compiler.
int FirebaseLogManager::FirebaseEvent_Debug::PlayStageWithConsumable(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    const std::string& stage_slug, stageType stage_type, const std::string& stage_category_slug) {
    // There is room for one item slug, so a stage played with three consumables takes three calls
    // and gives three lines.
    return Func_Debug("PlayStageWithConsumable", {player_uuid, character_uuid, item_slug,
                                                  stage_slug, stage_type, stage_category_slug});
}

int FirebaseLogManager::FirebaseEvent_Debug::PlayStageWithCosmetic(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    const std::string& stage_slug, stageType stage_type, const std::string& stage_category_slug) {
    return Func_Debug("PlayStageWithCosmetic", {player_uuid, character_uuid, item_slug, stage_slug,
                                                stage_type, stage_category_slug});
}

// Carries no status, score or playtime. Those values belong to PlayStage, which the caller has to
// raise separately.
int FirebaseLogManager::FirebaseEvent_Debug::PlayStageWithEquipment(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    const std::string& stage_slug, stageType stage_type, const std::string& stage_category_slug) {
    return Func_Debug("PlayStageWithEquipment", {player_uuid, character_uuid, item_slug, stage_slug,
                                                 stage_type, stage_category_slug});
}

int FirebaseLogManager::FirebaseEvent_Debug::PlayStageWithInfrastructure(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    const std::string& stage_slug, stageType stage_type, const std::string& stage_category_slug) {
    return Func_Debug("PlayStageWithInfrastructure", {player_uuid, character_uuid, item_slug,
                                                      stage_slug, stage_type, stage_category_slug});
}

int FirebaseLogManager::FirebaseEvent_Debug::PlayStageWithPet(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    const std::string& stage_slug, stageType stage_type, const std::string& stage_category_slug) {
    return Func_Debug("PlayStageWithPet", {player_uuid, character_uuid, item_slug, stage_slug,
                                           stage_type, stage_category_slug});
}

// The skill's category is placed after the stage slug, not next to the skill slug, and pushes the
// stage type to the sixth place. The first five parameters are all strings, so a wrong order among
// them compiles.
int FirebaseLogManager::FirebaseEvent_Debug::PlayStageWithSkill(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& skill_slug, const std::string& stage_slug,
    const std::string& skill_category_slug, stageType stage_type,
    const std::string& stage_category_slug) {
    return Func_Debug("PlayStageWithSkill", {player_uuid, character_uuid, skill_slug, stage_slug,
                                             skill_category_slug, stage_type, stage_category_slug});
}

// Serves events that have no method of their own. The line carries the name Record, and the name
// supplied by the caller becomes the first value: for Foo it begins "StashEvent->Record( Foo , ".
int FirebaseLogManager::FirebaseEvent_Debug::Record(
    const std::string& method_name, const std::vector<AnalyticsTool::Parameter>& param_pairs) {
    // The vector of parameters is turned into one Object, not spread over the list, so the outer
    // list has two values whatever the number of pairs. How the pairs look in the log is decided
    // by that Object's text.
    return Func_Debug("Record", {method_name, param_pairs});
}

// The advice is identified by an int, not by a slug, and no character is involved. The detail is
// free text and goes into the line unshortened.
int FirebaseLogManager::FirebaseEvent_Debug::StashAdviceEvent(const std::string& player_uuid,
                                                              int advice_id,
                                                              adviceStatus advice_status,
                                                              const std::string& advice_detail) {
    return Func_Debug("StashAdviceEvent", {player_uuid, advice_id, advice_status, advice_detail});
}

// Follows the form of StashAdviceEvent: player, int id, status, detail. The status is a
// messageStatus here instead of an adviceStatus, and the two ids are both plain ints, so an advice
// id passed by mistake is not noticed.
int FirebaseLogManager::FirebaseEvent_Debug::StashOfferEvent(const std::string& player_uuid,
                                                             int offer_id,
                                                             messageStatus message_status,
                                                             const std::string& message_detail) {
    return Func_Debug("StashOfferEvent", {player_uuid, offer_id, message_status, message_detail});
}

// The sub quest events express the outcome through their names, so they take the values of
// PlayQuest without the status. They go straight to Func_Debug and raise no PlayQuest line in
// addition.
int FirebaseLogManager::FirebaseEvent_Debug::subAbandonQuest(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& quest_slug, const std::string& quest_category_slug) {
    return Func_Debug("subAbandonQuest",
                      {player_uuid, character_uuid, quest_slug, quest_category_slug});
}

// No quest state is tracked here. A quest can be logged as cleared or failed without having been
// logged as accepted.
int FirebaseLogManager::FirebaseEvent_Debug::subAcceptQuest(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& quest_slug, const std::string& quest_category_slug) {
    return Func_Debug("subAcceptQuest",
                      {player_uuid, character_uuid, quest_slug, quest_category_slug});
}

int FirebaseLogManager::FirebaseEvent_Debug::subClearQuest(const std::string& player_uuid,
                                                           const std::string& character_uuid,
                                                           const std::string& quest_slug,
                                                           const std::string& quest_category_slug) {
    return Func_Debug("subClearQuest",
                      {player_uuid, character_uuid, quest_slug, quest_category_slug});
}

int FirebaseLogManager::FirebaseEvent_Debug::subFailQuest(const std::string& player_uuid,
                                                          const std::string& character_uuid,
                                                          const std::string& quest_slug,
                                                          const std::string& quest_category_slug) {
    return Func_Debug("subFailQuest",
                      {player_uuid, character_uuid, quest_slug, quest_category_slug});
}

// Quests use the spelling Timeover, while the stage events use Timeout. A log search for one of
// the words does not find the other.
int FirebaseLogManager::FirebaseEvent_Debug::subTimeoverQuest(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& quest_slug, const std::string& quest_category_slug) {
    return Func_Debug("subTimeoverQuest",
                      {player_uuid, character_uuid, quest_slug, quest_category_slug});
}

// The sub stage events come in seven outcomes, each for PvE and PvP, fourteen in all. Their names
// replace the stage type and the stage status, so they have seven values where PlayStage has nine.
int FirebaseLogManager::FirebaseEvent_Debug::subDrawPvEStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    // The stage level is optional text, while score and playtime are optional ints next to each
    // other, score first. A score of 1200 and a playtime of 90 stand sixth and seventh, and
    // exchanging them would compile.
    return Func_Debug("subDrawPvEStage",
                      {player_uuid, character_uuids, stage_slug, stage_category_slug, stage_level,
                       stage_score, stage_playtime});
}

// Takes the same arguments as the PvE form. There is no parameter for the opponent, so the list of
// ids is the one place for characters.
int FirebaseLogManager::FirebaseEvent_Debug::subDrawPvPStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    return Func_Debug("subDrawPvPStage",
                      {player_uuid, character_uuids, stage_slug, stage_category_slug, stage_level,
                       stage_score, stage_playtime});
}

// The error is an outcome of the stage that the caller reports. The line goes through the debug
// log like the others and the method returns 0 for it; it is unrelated to the error line and the
// -1 that Func_Debug produces for its own failures.
int FirebaseLogManager::FirebaseEvent_Debug::subErrorPvEStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    return Func_Debug("subErrorPvEStage",
                      {player_uuid, character_uuids, stage_slug, stage_category_slug, stage_level,
                       stage_score, stage_playtime});
}

int FirebaseLogManager::FirebaseEvent_Debug::subErrorPvPStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    return Func_Debug("subErrorPvPStage",
                      {player_uuid, character_uuids, stage_slug, stage_category_slug, stage_level,
                       stage_score, stage_playtime});
}

// No unit is fixed for the playtime here. The number is logged as given, so callers have to agree
// on one unit for the lines to be comparable.
int FirebaseLogManager::FirebaseEvent_Debug::subLosePvEStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    return Func_Debug("subLosePvEStage",
                      {player_uuid, character_uuids, stage_slug, stage_category_slug, stage_level,
                       stage_score, stage_playtime});
}

int FirebaseLogManager::FirebaseEvent_Debug::subLosePvPStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    return Func_Debug("subLosePvPStage",
                      {player_uuid, character_uuids, stage_slug, stage_category_slug, stage_level,
                       stage_score, stage_playtime});
}

// A score and a playtime can be given for a stage that was left early. If they are unknown, empty
// optionals keep the line at seven values.
int FirebaseLogManager::FirebaseEvent_Debug::subQuitPvEStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    return Func_Debug("subQuitPvEStage",
                      {player_uuid, character_uuids, stage_slug, stage_category_slug, stage_level,
                       stage_score, stage_playtime});
}

int FirebaseLogManager::FirebaseEvent_Debug::subQuitPvPStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    return Func_Debug("subQuitPvPStage",
                      {player_uuid, character_uuids, stage_slug, stage_category_slug, stage_level,
                       stage_score, stage_playtime});
}

// Shares the full list with the outcome events, including score and playtime, although the stage
// is just beginning. Leaving them empty keeps the positions the same as in the later Win or Lose
// line.
int FirebaseLogManager::FirebaseEvent_Debug::subStartPvEStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    return Func_Debug("subStartPvEStage",
                      {player_uuid, character_uuids, stage_slug, stage_category_slug, stage_level,
                       stage_score, stage_playtime});
}

int FirebaseLogManager::FirebaseEvent_Debug::subStartPvPStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    return Func_Debug("subStartPvPStage",
                      {player_uuid, character_uuids, stage_slug, stage_category_slug, stage_level,
                       stage_score, stage_playtime});
}

// A timeout is an outcome of its own beside Lose and Draw. No conversion takes place, so a caller
// that treats running out of time as a defeat must choose subLosePvEStage itself.
int FirebaseLogManager::FirebaseEvent_Debug::subTimeoutPvEStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    return Func_Debug("subTimeoutPvEStage",
                      {player_uuid, character_uuids, stage_slug, stage_category_slug, stage_level,
                       stage_score, stage_playtime});
}

int FirebaseLogManager::FirebaseEvent_Debug::subTimeoutPvPStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    return Func_Debug("subTimeoutPvPStage",
                      {player_uuid, character_uuids, stage_slug, stage_category_slug, stage_level,
                       stage_score, stage_playtime});
}

int FirebaseLogManager::FirebaseEvent_Debug::subWinPvEStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    return Func_Debug("subWinPvEStage",
                      {player_uuid, character_uuids, stage_slug, stage_category_slug, stage_level,
                       stage_score, stage_playtime});
}

// Start and outcome lines are not paired up here. To match this line with its start, a reader has
// the player, characters and stage slug to go by, as no id for the single run is passed.
int FirebaseLogManager::FirebaseEvent_Debug::subWinPvPStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    return Func_Debug("subWinPvPStage",
                      {player_uuid, character_uuids, stage_slug, stage_category_slug, stage_level,
                       stage_score, stage_playtime});
}

// Without the status argument the list has five values, and the levels move one place to the left
// compared with EquipCosmetic: the character's is fourth and the item's fifth.
int FirebaseLogManager::FirebaseEvent_Debug::subEquipCosmetic(const std::string& player_uuid,
                                                              const std::string& character_uuid,
                                                              const std::string& item_slug,
                                                              std::optional<int> character_level,
                                                              std::optional<int> item_level) {
    return Func_Debug("subEquipCosmetic",
                      {player_uuid, character_uuid, item_slug, character_level, item_level});
}

int FirebaseLogManager::FirebaseEvent_Debug::subEquipEquipment(const std::string& player_uuid,
                                                               const std::string& character_uuid,
                                                               const std::string& item_slug,
                                                               std::optional<int> character_level,
                                                               std::optional<int> item_level) {
    return Func_Debug("subEquipEquipment",
                      {player_uuid, character_uuid, item_slug, character_level, item_level});
}

int FirebaseLogManager::FirebaseEvent_Debug::subEquipInfrastructure(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    std::optional<int> character_level, std::optional<int> item_level) {
    return Func_Debug("subEquipInfrastructure",
                      {player_uuid, character_uuid, item_slug, character_level, item_level});
}

int FirebaseLogManager::FirebaseEvent_Debug::subEquipPet(const std::string& player_uuid,
                                                         const std::string& character_uuid,
                                                         const std::string& item_slug,
                                                         std::optional<int> character_level,
                                                         std::optional<int> item_level) {
    return Func_Debug("subEquipPet",
                      {player_uuid, character_uuid, item_slug, character_level, item_level});
}

// Takes the same five values in the same order as subEquipCosmetic, so the name is what separates
// putting on from taking off.
int FirebaseLogManager::FirebaseEvent_Debug::subUnequipCosmetic(const std::string& player_uuid,
                                                                const std::string& character_uuid,
                                                                const std::string& item_slug,
                                                                std::optional<int> character_level,
                                                                std::optional<int> item_level) {
    return Func_Debug("subUnequipCosmetic",
                      {player_uuid, character_uuid, item_slug, character_level, item_level});
}

// Replacing one piece with another takes two calls, one here and one to subEquipEquipment. The
// lines are written in the order of those calls.
int FirebaseLogManager::FirebaseEvent_Debug::subUnequipEquipment(const std::string& player_uuid,
                                                                 const std::string& character_uuid,
                                                                 const std::string& item_slug,
                                                                 std::optional<int> character_level,
                                                                 std::optional<int> item_level) {
    return Func_Debug("subUnequipEquipment",
                      {player_uuid, character_uuid, item_slug, character_level, item_level});
}

int FirebaseLogManager::FirebaseEvent_Debug::subUnequipInfrastructure(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    std::optional<int> character_level, std::optional<int> item_level) {
    return Func_Debug("subUnequipInfrastructure",
                      {player_uuid, character_uuid, item_slug, character_level, item_level});
}

int FirebaseLogManager::FirebaseEvent_Debug::subUnequipPet(const std::string& player_uuid,
                                                           const std::string& character_uuid,
                                                           const std::string& item_slug,
                                                           std::optional<int> character_level,
                                                           std::optional<int> item_level) {
    return Func_Debug("subUnequipPet",
                      {player_uuid, character_uuid, item_slug, character_level, item_level});
}

// Keeps the order of EquipSkill, skill level before character level, which is the reverse of the
// sub events for items. Dropping the status moves the category slug to the fourth place and the
// levels to the fifth and sixth.
int FirebaseLogManager::FirebaseEvent_Debug::subEquipSkill(const std::string& player_uuid,
                                                           const std::string& character_uuid,
                                                           const std::string& skill_slug,
                                                           const std::string& skill_category_slug,
                                                           std::optional<int> skill_level,
                                                           std::optional<int> character_level) {
    return Func_Debug("subEquipSkill", {player_uuid, character_uuid, skill_slug,
                                        skill_category_slug, skill_level, character_level});
}

// Has the same parameters as subEquipSkill, category included, so a call can be switched between
// the two by changing the name alone.
int FirebaseLogManager::FirebaseEvent_Debug::subUnequipSkill(const std::string& player_uuid,
                                                             const std::string& character_uuid,
                                                             const std::string& skill_slug,
                                                             const std::string& skill_category_slug,
                                                             std::optional<int> skill_level,
                                                             std::optional<int> character_level) {
    return Func_Debug("subUnequipSkill", {player_uuid, character_uuid, skill_slug,
                                          skill_category_slug, skill_level, character_level});
}

// The counterpart of GetCurrency, with a target group in place of the source group. The amount
// spent is not negated: spending 30 is passed as 30, and the event name shows that it went out.
int FirebaseLogManager::FirebaseEvent_Debug::UseCurrency(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& currency_slug, float currency_quantity,
    std::optional<float> currency_total_quantity, entity where_to_entity,
    const std::string& where_to_category_slug, const std::string& where_to_slug) {
    // The optional total is fifth, as in GetCurrency, so the target entity is sixth, while in
    // UseConsumable it is fifth. With 30 spent and 320 left, the fourth and fifth values are 30
    // and 320.
    return Func_Debug("UseCurrency", {player_uuid, character_uuid, currency_slug, currency_quantity,
                                      currency_total_quantity, where_to_entity,
                                      where_to_category_slug, where_to_slug});
}

// The ad type, the placement and the status are three enum parameters in a row. The slug that
// belongs to the placement does not follow it directly but comes last, after the status.
int FirebaseLogManager::FirebaseEvent_Debug::WatchAd(const std::string& player_uuid,
                                                     const std::string& character_uuid,
                                                     const std::string& ad_slug, adType ad_type,
                                                     adPlacement placed_at, adStatus ad_status,
                                                     const std::string& placed_at_slug) {
    // The placement is the fifth value and its slug the seventh, with the status between them, so
    // the two have to be picked out separately when the line is read.
    return Func_Debug("WatchAd", {player_uuid, character_uuid, ad_slug, ad_type, placed_at,
                                  ad_status, placed_at_slug});
}
