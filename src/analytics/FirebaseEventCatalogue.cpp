// The rest of the event catalogue of FirebaseLogManager (analytics/FirebaseLogManager.h), in the
// catalogue's fixed order: the builders the game calls are in FirebaseEvent.cpp.

#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"

// Turns typed game events into analytics calls: each function pairs its arguments with key strings
// in a braced list, hands the list and an event name to AnalyticsTool::LogCustomEvent once, and
// returns 0. The functions use no state beyond their arguments and don't call one another, so they
// need no order among themselves. The event name repeats the function name and each key repeats
// its parameter name, but both are plain literals, so renaming in C++ leaves the reported names
// unchanged. Values are passed on unchecked, which leaves ranges, argument order and consistency
// to the caller.
int FirebaseLogManager::FirebaseEvent::ChangeCharacterArchetype(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& characterarchetype_to_slug,
    const std::string& characterarchetype_from_slug) {
    // The new archetype comes before the old one, in the signature as well as in the list. A
    // change from "squire" to "knight" is therefore passed as ("knight", "squire"). Both are
    // strings, so a swapped call compiles and reports the change backwards.
    AnalyticsTool::LogCustomEvent(
        "ChangeCharacterArchetype",
        {
            {"player_uuid", player_uuid},
            {"character_uuid", character_uuid},
            {"characterarchetype_to_slug", characterarchetype_to_slug},
            {"characterarchetype_from_slug", characterarchetype_from_slug},
        });
    // The 0 is a constant and doesn't reflect what happened to the event. Nothing from
    // LogCustomEvent is looked at, so a caller can't use this result to decide on a retry. The
    // same holds for the other functions below.
    return 0;
}

// First of the item deposits, which share one signature and one list of seven pairs and differ
// only in event name. The kind of item is thus carried by the name alone, and picking the wrong
// sibling would compile and file the deposit under another kind.
int FirebaseLogManager::FirebaseEvent::DepositConsumable(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    // The storage is described by three separate values: a type, a slug and a category slug. They
    // aren't compared with each other, so a slug that doesn't belong to the given type is reported
    // as it stands.
    AnalyticsTool::LogCustomEvent("DepositConsumable",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"item_quantity", item_quantity},
                                      {"storage_type", storage_type},
                                      {"storage_slug", storage_slug},
                                      {"storage_category_slug", storage_category_slug},
                                  });
    return 0;
}

// Follows the same layout as DepositConsumable. A field added to one deposit function isn't picked
// up by the others, because each builds its own list; a change to the common shape has to be
// repeated in each of them.
int FirebaseLogManager::FirebaseEvent::DepositCosmetic(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    // The key strings have to stay letter for letter the same as in the sibling deposits if the
    // events are to be compared field by field. The compiler doesn't check a literal, so a typo
    // here would simply become a different key.
    AnalyticsTool::LogCustomEvent("DepositCosmetic",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"item_quantity", item_quantity},
                                      {"storage_type", storage_type},
                                      {"storage_slug", storage_slug},
                                      {"storage_category_slug", storage_category_slug},
                                  });
    return 0;
}

// Takes one item slug per call. Depositing a sword and a shield needs two calls, each with its own
// quantity, since there is no list form of this event.
int FirebaseLogManager::FirebaseEvent::DepositEquipment(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    // Only the slug and the quantity describe the item. Its level isn't part of a deposit, unlike
    // the equip events further down, which have an item_level field.
    AnalyticsTool::LogCustomEvent("DepositEquipment",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"item_quantity", item_quantity},
                                      {"storage_type", storage_type},
                                      {"storage_slug", storage_slug},
                                      {"storage_category_slug", storage_category_slug},
                                  });
    return 0;
}

// An empty string given for a slug is still sent under its key. There is no early return for blank
// ids, so a caller that lacks one of them has to decide for itself whether to report the deposit
// at all.
int FirebaseLogManager::FirebaseEvent::DepositInfrastructure(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    // The storage slug comes before its category slug here. GetPet orders its origin the other way
    // round, category first, so arguments can't be copied between the two calls without reordering
    // them.
    AnalyticsTool::LogCustomEvent("DepositInfrastructure",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"item_quantity", item_quantity},
                                      {"storage_type", storage_type},
                                      {"storage_slug", storage_slug},
                                      {"storage_category_slug", storage_category_slug},
                                  });
    return 0;
}

// The quantity is a float even for goods counted in whole units. An int argument converts
// implicitly, so a stack of 5 is reported as 5.0 and not as an integer.
int FirebaseLogManager::FirebaseEvent::DepositMaterial(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    // Zero and negative quantities go through like any other number. A caller that wants to report
    // only real movements has to test the amount before calling.
    AnalyticsTool::LogCustomEvent("DepositMaterial",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"item_quantity", item_quantity},
                                      {"storage_type", storage_type},
                                      {"storage_slug", storage_slug},
                                      {"storage_category_slug", storage_category_slug},
                                  });
    return 0;
}

// Keeps the quantity field of the other deposits even though a pet may well be handled one at a
// time; such a caller passes 1. The field can't be left out, because it is a plain float and not
// an optional.
int FirebaseLogManager::FirebaseEvent::DepositPet(const std::string& player_uuid,
                                                  const std::string& character_uuid,
                                                  const std::string& item_slug, float item_quantity,
                                                  storageType storage_type,
                                                  const std::string& storage_slug,
                                                  const std::string& storage_category_slug) {
    // The pet is identified by item_slug, the same key the other item deposits use, and not by a
    // key of its own. Anything that reads these events can therefore treat the item fields alike
    // and tell pets apart by the event name.
    AnalyticsTool::LogCustomEvent("DepositPet",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"item_quantity", item_quantity},
                                      {"storage_type", storage_type},
                                      {"storage_slug", storage_slug},
                                      {"storage_category_slug", storage_category_slug},
                                  });
    return 0;
}

// Describes the box itself. What the box holds has no field here, so two boxes with the same slug
// and storage produce the same values whatever is inside them.
int FirebaseLogManager::FirebaseEvent::DepositRandomBox(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    // The braced list is a temporary built for this one statement and destroyed when the statement
    // ends. The arguments are references for the length of the call, so a caller may pass
    // temporary strings.
    AnalyticsTool::LogCustomEvent("DepositRandomBox",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"item_quantity", item_quantity},
                                      {"storage_type", storage_type},
                                      {"storage_slug", storage_slug},
                                      {"storage_category_slug", storage_category_slug},
                                  });
    return 0;
}

// Last of the item deposits with the item_slug and item_quantity keys. Currency has a separate
// function, DepositCurrency, with its own pair of keys, so a token reported through that one would
// end up under different fields.
int FirebaseLogManager::FirebaseEvent::DepositToken(const std::string& player_uuid,
                                                    const std::string& character_uuid,
                                                    const std::string& item_slug,
                                                    float item_quantity, storageType storage_type,
                                                    const std::string& storage_slug,
                                                    const std::string& storage_category_slug) {
    // Player, character and item ids stand side by side as strings. Exchanging two of them
    // compiles without complaint and puts each value under the wrong key, so the argument order is
    // a rule the caller has to keep.
    AnalyticsTool::LogCustomEvent("DepositToken",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"item_quantity", item_quantity},
                                      {"storage_type", storage_type},
                                      {"storage_slug", storage_slug},
                                      {"storage_category_slug", storage_category_slug},
                                  });
    return 0;
}

// Mirror of DepositConsumable with the same parameters in the same order. Only the event name
// gives the direction: taking out 5 is passed as 5, not as -5, and the sign isn't changed on the
// way.
int FirebaseLogManager::FirebaseEvent::WithdrawConsumable(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    // The storage fields name the place the item leaves. In a deposit the same three keys name the
    // place it enters, so their meaning depends on the event name and they can't be read on their
    // own.
    AnalyticsTool::LogCustomEvent("WithdrawConsumable",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"item_quantity", item_quantity},
                                      {"storage_type", storage_type},
                                      {"storage_slug", storage_slug},
                                      {"storage_category_slug", storage_category_slug},
                                  });
    return 0;
}

// Doesn't check that the item was ever deposited or that the storage held enough of it. It reports
// what the caller says has happened, so it belongs after the withdrawal has gone through.
int FirebaseLogManager::FirebaseEvent::WithdrawCosmetic(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    // The seven pairs match those of DepositCosmetic key for key. That match lets the two events
    // be set against each other, for example 3 in and 1 out leaving 2, and it breaks if a key is
    // changed on one side only.
    AnalyticsTool::LogCustomEvent("WithdrawCosmetic",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"item_quantity", item_quantity},
                                      {"storage_type", storage_type},
                                      {"storage_slug", storage_slug},
                                      {"storage_category_slug", storage_category_slug},
                                  });
    return 0;
}

// Moving equipment from storage to a character's body involves two distinct reports: this one for
// leaving the storage and EquipEquipment for putting it on. Neither function triggers the other,
// so the caller sends both if both are wanted.
int FirebaseLogManager::FirebaseEvent::WithdrawEquipment(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    // There is no field for a destination. The event tells which character made the withdrawal and
    // which storage it came from, but not where the item went afterwards.
    AnalyticsTool::LogCustomEvent("WithdrawEquipment",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"item_quantity", item_quantity},
                                      {"storage_type", storage_type},
                                      {"storage_slug", storage_slug},
                                      {"storage_category_slug", storage_category_slug},
                                  });
    return 0;
}

// Repeating the call repeats the report. No identifier of the transaction is taken and no earlier
// call is remembered, so a caller that runs its handler twice for one withdrawal counts it twice.
int FirebaseLogManager::FirebaseEvent::WithdrawInfrastructure(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    // The storage type is passed as the storageType value itself and isn't turned into text here.
    // Its final form is settled when the pair becomes an AnalyticsTool::Parameter, so a change to
    // that type's values can alter what is reported without an edit here.
    AnalyticsTool::LogCustomEvent("WithdrawInfrastructure",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"item_quantity", item_quantity},
                                      {"storage_type", storage_type},
                                      {"storage_slug", storage_slug},
                                      {"storage_category_slug", storage_category_slug},
                                  });
    return 0;
}

// One call covers one material. A recipe that takes 4 wood and 2 iron out of storage needs two
// calls, with quantities 4 and 2, because the slug and the quantity are single values.
int FirebaseLogManager::FirebaseEvent::WithdrawMaterial(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    // Quantities aren't summed across calls. Withdrawing 10 in two steps of 5 gives two events of
    // 5, so anything that counts events rather than adding up item_quantity sees a different
    // figure.
    AnalyticsTool::LogCustomEvent("WithdrawMaterial",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"item_quantity", item_quantity},
                                      {"storage_type", storage_type},
                                      {"storage_slug", storage_slug},
                                      {"storage_category_slug", storage_category_slug},
                                  });
    return 0;
}

// Reports a pet leaving storage, which is not the same as losing it. DismissPet is the event for
// the latter and has no storage fields, so choosing between the two decides whether the place is
// recorded.
int FirebaseLogManager::FirebaseEvent::WithdrawPet(const std::string& player_uuid,
                                                   const std::string& character_uuid,
                                                   const std::string& item_slug,
                                                   float item_quantity, storageType storage_type,
                                                   const std::string& storage_slug,
                                                   const std::string& storage_category_slug) {
    // Player and character ids are both required parameters. A withdrawal made at account level
    // still has to supply some string for character_uuid, since that pair is part of the list in
    // every case.
    AnalyticsTool::LogCustomEvent("WithdrawPet",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"item_quantity", item_quantity},
                                      {"storage_type", storage_type},
                                      {"storage_slug", storage_slug},
                                      {"storage_category_slug", storage_category_slug},
                                  });
    return 0;
}

// Covers only the removal of the box from storage. Opening it or throwing it away isn't implied by
// this name; the latter has its own event, DismissRandomBox.
int FirebaseLogManager::FirebaseEvent::WithdrawRandomBox(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, storageType storage_type, const std::string& storage_slug,
    const std::string& storage_category_slug) {
    // The list is written in the order of the parameters. Keeping the two aligned makes a missing
    // or doubled field easy to spot when the signature changes, which matters because the compiler
    // won't notice a forgotten pair.
    AnalyticsTool::LogCustomEvent("WithdrawRandomBox",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"item_quantity", item_quantity},
                                      {"storage_type", storage_type},
                                      {"storage_slug", storage_slug},
                                      {"storage_category_slug", storage_category_slug},
                                  });
    return 0;
}

// Closes the item withdrawals, which match the item deposits kind for kind. A new kind of item
// therefore needs a function on both sides, or its movements can be reported in one direction
// only.
int FirebaseLogManager::FirebaseEvent::WithdrawToken(const std::string& player_uuid,
                                                     const std::string& character_uuid,
                                                     const std::string& item_slug,
                                                     float item_quantity, storageType storage_type,
                                                     const std::string& storage_slug,
                                                     const std::string& storage_category_slug) {
    // The event name is what separates this from DepositToken, as the keys are identical. Copying
    // the body to make another event means changing that literal too, or the new function would
    // report under the old name.
    AnalyticsTool::LogCustomEvent("WithdrawToken",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"item_quantity", item_quantity},
                                      {"storage_type", storage_type},
                                      {"storage_slug", storage_slug},
                                      {"storage_category_slug", storage_category_slug},
                                  });
    return 0;
}

// Uses currency_slug and currency_quantity where the item deposits use item_slug and
// item_quantity. The signature has the same types in the same places, so a call with an item's
// data would compile and be filed as currency.
int FirebaseLogManager::FirebaseEvent::DepositCurrency(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& currency_slug, float currency_quantity, storageType storage_type,
    const std::string& storage_slug, const std::string& storage_category_slug) {
    // A float holds whole numbers exactly only up to 16777216. A deposit of 16777217 is rounded to
    // 16777216 as it is converted for this parameter, before the list is built, so large balances
    // lose their last digits.
    AnalyticsTool::LogCustomEvent("DepositCurrency",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"currency_slug", currency_slug},
                                      {"currency_quantity", currency_quantity},
                                      {"storage_type", storage_type},
                                      {"storage_slug", storage_slug},
                                      {"storage_category_slug", storage_category_slug},
                                  });
    return 0;
}

// Pairs with DepositCurrency and takes a plain amount, with the direction in the name. The float
// limit applies here as well: the rounding happens at the call, so passing a wider integer type
// doesn't keep the extra digits.
int FirebaseLogManager::FirebaseEvent::WithdrawCurrency(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& currency_slug, float currency_quantity, storageType storage_type,
    const std::string& storage_slug, const std::string& storage_category_slug) {
    // Only the amount moved is reported. The balance before or after isn't a field, so a running
    // total has to be worked out from the sequence of deposits and withdrawals.
    AnalyticsTool::LogCustomEvent("WithdrawCurrency",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"currency_slug", currency_slug},
                                      {"currency_quantity", currency_quantity},
                                      {"storage_type", storage_type},
                                      {"storage_slug", storage_slug},
                                      {"storage_category_slug", storage_category_slug},
                                  });
    return 0;
}

// Identifies the dismissed character twice over: character_uuid for the individual and
// characterarchetype_slug for its kind. The archetype is passed in and not looked up, so the
// caller must still have it at hand when the character is removed.
int FirebaseLogManager::FirebaseEvent::DismissCharacter(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& characterarchetype_slug) {
    // Unlike the other dismiss events this one has no quantity, as a uuid stands for one
    // character. Dismissing three characters takes three calls.
    AnalyticsTool::LogCustomEvent("DismissCharacter",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"characterarchetype_slug", characterarchetype_slug},
                                  });
    return 0;
}

// Here character_uuid is the character involved and the pet is given by item_slug. In
// DismissCharacter the same key holds the one being dismissed, so the key has to be read together
// with the event name.
int FirebaseLogManager::FirebaseEvent::DismissPet(const std::string& player_uuid,
                                                  const std::string& character_uuid,
                                                  const std::string& item_slug,
                                                  float item_quantity) {
    // The four pairs are the first four of the deposit and withdraw events. The three storage
    // fields are absent, so a pet dismissed directly out of storage doesn't leave a trace of the
    // place in this event.
    AnalyticsTool::LogCustomEvent("DismissPet", {
                                                    {"player_uuid", player_uuid},
                                                    {"character_uuid", character_uuid},
                                                    {"item_slug", item_slug},
                                                    {"item_quantity", item_quantity},
                                                });
    return 0;
}

// Same shape as DismissPet. The quantity allows several equal boxes to be reported at once:
// discarding 3 of one kind is a single call with 3, while boxes of two kinds need two calls.
int FirebaseLogManager::FirebaseEvent::DismissRandomBox(const std::string& player_uuid,
                                                        const std::string& character_uuid,
                                                        const std::string& item_slug,
                                                        float item_quantity) {
    // Nothing in the list gives a reason for the removal. If a box is consumed by opening and the
    // caller also uses this event for that, the two cases can't be told apart later.
    AnalyticsTool::LogCustomEvent("DismissRandomBox", {
                                                          {"player_uuid", player_uuid},
                                                          {"character_uuid", character_uuid},
                                                          {"item_slug", item_slug},
                                                          {"item_quantity", item_quantity},
                                                      });
    return 0;
}

// One function serves both putting on and taking off, with equip_status telling which. The
// subEquipCosmetic and subUnequipCosmetic events carry the same remaining fields but put the
// status in the event name.
int FirebaseLogManager::FirebaseEvent::EquipCosmetic(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    equipStatus equip_status, std::optional<int> character_level, std::optional<int> item_level) {
    // Both levels are optional and handed over as optionals, never unwrapped here. An empty one
    // therefore can't throw at this point, and it remains distinct from a level of 0.
    AnalyticsTool::LogCustomEvent("EquipCosmetic", {
                                                       {"player_uuid", player_uuid},
                                                       {"character_uuid", character_uuid},
                                                       {"item_slug", item_slug},
                                                       {"equip_status", equip_status},
                                                       {"character_level", character_level},
                                                       {"item_level", item_level},
                                                   });
    return 0;
}

// The character's level comes before the item's. Both are std::optional<int>, so exchanging them
// compiles: (12, 3) means a level 12 character with a level 3 item, and (3, 12) the reverse.
int FirebaseLogManager::FirebaseEvent::EquipEquipment(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    equipStatus equip_status, std::optional<int> character_level, std::optional<int> item_level) {
    // Passing a literal 0 for a level gives an optional that holds 0, not an empty one. A caller
    // that doesn't know the level has to pass std::nullopt, or the event will claim a level of
    // zero.
    AnalyticsTool::LogCustomEvent("EquipEquipment", {
                                                        {"player_uuid", player_uuid},
                                                        {"character_uuid", character_uuid},
                                                        {"item_slug", item_slug},
                                                        {"equip_status", equip_status},
                                                        {"character_level", character_level},
                                                        {"item_level", item_level},
                                                    });
    return 0;
}

// The levels are whatever the caller holds at the time of the call. If equipping changes the
// character or the item, the moment of the call decides whether the old or the new level is
// reported.
int FirebaseLogManager::FirebaseEvent::EquipInfrastructure(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    equipStatus equip_status, std::optional<int> character_level, std::optional<int> item_level) {
    // Replacing one piece with another is two changes of state, one taken off and one put on. Each
    // call has one item_slug and one equip_status, so a swap takes two calls to be recorded in
    // full.
    AnalyticsTool::LogCustomEvent("EquipInfrastructure", {
                                                             {"player_uuid", player_uuid},
                                                             {"character_uuid", character_uuid},
                                                             {"item_slug", item_slug},
                                                             {"equip_status", equip_status},
                                                             {"character_level", character_level},
                                                             {"item_level", item_level},
                                                         });
    return 0;
}

// Has no quantity, in contrast to the pet events for deposit, withdrawal, dismissal and gain. The
// status applies to the one pet kind named by item_slug.
int FirebaseLogManager::FirebaseEvent::EquipPet(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    equipStatus equip_status, std::optional<int> character_level, std::optional<int> item_level) {
    // The six keys are the same as in the other item equip events. EquipSkill is the exception to
    // the pattern, with skill keys, an added category and a different order of levels.
    AnalyticsTool::LogCustomEvent("EquipPet", {
                                                  {"player_uuid", player_uuid},
                                                  {"character_uuid", character_uuid},
                                                  {"item_slug", item_slug},
                                                  {"equip_status", equip_status},
                                                  {"character_level", character_level},
                                                  {"item_level", item_level},
                                              });
    return 0;
}

// The levels are in the opposite order to the item equip events: the skill's own level first, the
// character's second. The last two arguments 12, 3 mean skill level 12 and character level 3 here,
// but character level 12 and item level 3 in EquipPet.
int FirebaseLogManager::FirebaseEvent::EquipSkill(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& skill_slug, equipStatus equip_status, const std::string& skill_category_slug,
    std::optional<int> skill_level, std::optional<int> character_level) {
    // skill_category_slug sits after equip_status and not directly after skill_slug, in the
    // signature and in the list. It is a required string, while the two levels after it may be
    // empty.
    AnalyticsTool::LogCustomEvent("EquipSkill", {
                                                    {"player_uuid", player_uuid},
                                                    {"character_uuid", character_uuid},
                                                    {"skill_slug", skill_slug},
                                                    {"equip_status", equip_status},
                                                    {"skill_category_slug", skill_category_slug},
                                                    {"skill_level", skill_level},
                                                    {"character_level", character_level},
                                                });
    return 0;
}

// Records where the pet came from with three values: the kind of source, the source's category and
// the source itself. The category comes before the slug, the reverse of the storage events, and
// both are strings, so a mix-up isn't caught by the compiler.
int FirebaseLogManager::FirebaseEvent::GetPet(const std::string& player_uuid,
                                              const std::string& character_uuid,
                                              const std::string& item_slug, float item_quantity,
                                              entity from_entity,
                                              const std::string& from_category_slug,
                                              const std::string& from_slug) {
    // The origin fields are prefixed from_ and not storage_, which keeps a gain apart from a
    // withdrawal even though both end with the character having the pet. The two use different
    // keys for the place, so they can't be merged without mapping them.
    AnalyticsTool::LogCustomEvent("GetPet", {
                                                {"player_uuid", player_uuid},
                                                {"character_uuid", character_uuid},
                                                {"item_slug", item_slug},
                                                {"item_quantity", item_quantity},
                                                {"from_entity", from_entity},
                                                {"from_category_slug", from_category_slug},
                                                {"from_slug", from_slug},
                                            });
    return 0;
}

// Takes quantity, unit price and total as three floats in a row. Any two of them can be exchanged
// without a compile error, so a purchase of 2 at 1.5 has to be written 2, 1.5, 3 in just that
// order.
int FirebaseLogManager::FirebaseEvent::InAppPurchase(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& purchasable_slug, float purchase_quantity, float purchase_unit_price,
    float purchase_total_price, currencyCode purchase_currency_code,
    std::optional<bool> is_ad_remove) {
    // The total isn't calculated or checked. With quantity 3, unit price 1.5 and total 4, the
    // event carries those three numbers although 3 times 1.5 is 4.5, so discounts and rounding are
    // up to the caller. Floats are also binary: 0.1 isn't held exactly, and these figures aren't
    // suited to accounting to the cent.
    AnalyticsTool::LogCustomEvent("InAppPurchase",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"purchasable_slug", purchasable_slug},
                                      {"purchase_quantity", purchase_quantity},
                                      {"purchase_unit_price", purchase_unit_price},
                                      {"purchase_total_price", purchase_total_price},
                                      {"purchase_currency_code", purchase_currency_code},
                                      {"is_ad_remove", is_ad_remove},
                                  });
    // A 0 here says nothing about the payment either. The function only reports; it neither starts
    // nor confirms a purchase, so it should be called once the outcome is known.
    return 0;
}

// The level reached comes first and is required, the level left comes second and is optional.
// Going from 3 to 4 is written 4, 3. Since an int converts to std::optional<int> by itself,
// writing 3, 4 compiles too and reports a drop.
int FirebaseLogManager::FirebaseEvent::LevelUpConsumable(const std::string& player_uuid,
                                                         const std::string& character_uuid,
                                                         const std::string& item_slug,
                                                         int item_level_to,
                                                         std::optional<int> item_level_from) {
    // When the starting level isn't known, std::nullopt keeps that visible in the value passed on.
    // It isn't replaced by item_level_to minus 1, as a gain may span several levels.
    AnalyticsTool::LogCustomEvent("LevelUpConsumable", {
                                                           {"player_uuid", player_uuid},
                                                           {"character_uuid", character_uuid},
                                                           {"item_slug", item_slug},
                                                           {"item_level_to", item_level_to},
                                                           {"item_level_from", item_level_from},
                                                       });
    return 0;
}

// Doesn't require the new level to be higher than the old one. Equal or falling levels are passed
// on as given, so a caller that wants only real gains has to compare them first.
int FirebaseLogManager::FirebaseEvent::LevelUpCosmetic(const std::string& player_uuid,
                                                       const std::string& character_uuid,
                                                       const std::string& item_slug,
                                                       int item_level_to,
                                                       std::optional<int> item_level_from) {
    // A jump from 2 to 5 can be one call with 5 and 2 or three calls, one per step. The function
    // accepts either, and counts of this event are only comparable if callers stick to one way.
    AnalyticsTool::LogCustomEvent("LevelUpCosmetic", {
                                                         {"player_uuid", player_uuid},
                                                         {"character_uuid", character_uuid},
                                                         {"item_slug", item_slug},
                                                         {"item_level_to", item_level_to},
                                                         {"item_level_from", item_level_from},
                                                     });
    return 0;
}

// The item is named by slug and not by an id of its own. Two copies of the same sword owned by one
// character can't be told apart in this event, except by the levels given.
int FirebaseLogManager::FirebaseEvent::LevelUpEquipment(const std::string& player_uuid,
                                                        const std::string& character_uuid,
                                                        const std::string& item_slug,
                                                        int item_level_to,
                                                        std::optional<int> item_level_from) {
    // Neither the cost nor the materials used appear among the five pairs. A caller that wants
    // them recorded has to report them through other events.
    AnalyticsTool::LogCustomEvent("LevelUpEquipment", {
                                                          {"player_uuid", player_uuid},
                                                          {"character_uuid", character_uuid},
                                                          {"item_slug", item_slug},
                                                          {"item_level_to", item_level_to},
                                                          {"item_level_from", item_level_from},
                                                      });
    return 0;
}

// There is no level-up function for infrastructure in this group, though deposits, equipping and
// stage play have one. Such an item has no event name of its own here, and using this one would
// count it as a material.
int FirebaseLogManager::FirebaseEvent::LevelUpMaterial(const std::string& player_uuid,
                                                       const std::string& character_uuid,
                                                       const std::string& item_slug,
                                                       int item_level_to,
                                                       std::optional<int> item_level_from) {
    // Both level fields are whole numbers. A fractional level is cut at the call, so 4.9 arrives
    // as 4 before the list is built.
    AnalyticsTool::LogCustomEvent("LevelUpMaterial", {
                                                         {"player_uuid", player_uuid},
                                                         {"character_uuid", character_uuid},
                                                         {"item_slug", item_slug},
                                                         {"item_level_to", item_level_to},
                                                         {"item_level_from", item_level_from},
                                                     });
    return 0;
}

// Concerns the pet's own level. The level of the character that owns it has no field here, unlike
// in EquipPet, where both can be given.
int FirebaseLogManager::FirebaseEvent::LevelUpPet(const std::string& player_uuid,
                                                  const std::string& character_uuid,
                                                  const std::string& item_slug, int item_level_to,
                                                  std::optional<int> item_level_from) {
    // item_level_to is always a real number, while item_level_from may be empty. A reader of the
    // event can rely on the first and has to allow for the second being unknown.
    AnalyticsTool::LogCustomEvent("LevelUpPet", {
                                                    {"player_uuid", player_uuid},
                                                    {"character_uuid", character_uuid},
                                                    {"item_slug", item_slug},
                                                    {"item_level_to", item_level_to},
                                                    {"item_level_from", item_level_from},
                                                });
    return 0;
}

// The required category slug stands between the new level and the old one, so the two levels
// aren't neighbours as they are in the item events. For a rise from 1 to 2 in category "fire" the
// last three arguments are 2, "fire", 1.
int FirebaseLogManager::FirebaseEvent::LevelUpSkill(const std::string& player_uuid,
                                                    const std::string& character_uuid,
                                                    const std::string& skill_slug,
                                                    int skill_level_to,
                                                    const std::string& skill_category_slug,
                                                    std::optional<int> skill_level_from) {
    // Uses skill_level_to and skill_level_from in place of the item_level keys. A query over
    // level-ups in general has to cover both sets of names.
    AnalyticsTool::LogCustomEvent("LevelUpSkill", {
                                                      {"player_uuid", player_uuid},
                                                      {"character_uuid", character_uuid},
                                                      {"skill_slug", skill_slug},
                                                      {"skill_level_to", skill_level_to},
                                                      {"skill_category_slug", skill_category_slug},
                                                      {"skill_level_from", skill_level_from},
                                                  });
    return 0;
}

// Links one consumable with one stage for one character. Three different potions taken into a
// stage need three calls, so the number of these events isn't the number of stages played.
int FirebaseLogManager::FirebaseEvent::PlayStageWithConsumable(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    const std::string& stage_slug, stageType stage_type, const std::string& stage_category_slug) {
    // No quantity is reported. Using five of the same potion looks the same as using one unless
    // the caller makes a call for each use.
    AnalyticsTool::LogCustomEvent("PlayStageWithConsumable",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"stage_slug", stage_slug},
                                      {"stage_type", stage_type},
                                      {"stage_category_slug", stage_category_slug},
                                  });
    return 0;
}

// Says nothing of how the stage went. Results are reported by the stage events below, and no run
// identifier is shared between the two, so they can be related only by player, character and stage
// values.
int FirebaseLogManager::FirebaseEvent::PlayStageWithCosmetic(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    const std::string& stage_slug, stageType stage_type, const std::string& stage_category_slug) {
    // stage_type lies between the stage's slug and its category slug, keeping those two strings
    // apart. The slug is still next to item_slug, so those two are the ones easily exchanged.
    AnalyticsTool::LogCustomEvent("PlayStageWithCosmetic",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"stage_slug", stage_slug},
                                      {"stage_type", stage_type},
                                      {"stage_category_slug", stage_category_slug},
                                  });
    return 0;
}

// Takes a single character_uuid, whereas the stage result events take a list. For a party of three
// where each wears the same armour, three calls are needed to connect the item with all of them.
int FirebaseLogManager::FirebaseEvent::PlayStageWithEquipment(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    const std::string& stage_slug, stageType stage_type, const std::string& stage_category_slug) {
    // The item's level isn't included. To know how strong the equipment was during the stage, the
    // value has to come from an equip or level-up event.
    AnalyticsTool::LogCustomEvent("PlayStageWithEquipment",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"stage_slug", stage_slug},
                                      {"stage_type", stage_type},
                                      {"stage_category_slug", stage_category_slug},
                                  });
    return 0;
}

// Has the same parameters as the other PlayStageWith functions for items, so the kind of item
// again depends on which function is called and isn't checked against item_slug.
int FirebaseLogManager::FirebaseEvent::PlayStageWithInfrastructure(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    const std::string& stage_slug, stageType stage_type, const std::string& stage_category_slug) {
    // The values are read at the time of the call. Whether this stands for entering the stage with
    // the item or having used it during play is decided by when the caller sends it, so one moment
    // should be chosen and kept.
    AnalyticsTool::LogCustomEvent("PlayStageWithInfrastructure",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"stage_slug", stage_slug},
                                      {"stage_type", stage_type},
                                      {"stage_category_slug", stage_category_slug},
                                  });
    return 0;
}

// A pet is reported under item_slug here too. The character's id and the pet's slug are both
// strings side by side, so their order needs attention.
int FirebaseLogManager::FirebaseEvent::PlayStageWithPet(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    const std::string& stage_slug, stageType stage_type, const std::string& stage_category_slug) {
    // stage_type is passed along separately from the category slug. Stage results below have no
    // such field and state PvE or PvP in the event name, so the two groups describe the stage
    // differently.
    AnalyticsTool::LogCustomEvent("PlayStageWithPet",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"stage_slug", stage_slug},
                                      {"stage_type", stage_type},
                                      {"stage_category_slug", stage_category_slug},
                                  });
    return 0;
}

// Breaks the order of the item versions: the skill's category slug comes after the stage slug and
// before the stage type. The sequence is skill, stage, skill category, stage type, stage category,
// with three strings in a row after the character's id.
int FirebaseLogManager::FirebaseEvent::PlayStageWithSkill(const std::string& player_uuid,
                                                          const std::string& character_uuid,
                                                          const std::string& skill_slug,
                                                          const std::string& stage_slug,
                                                          const std::string& skill_category_slug,
                                                          stageType stage_type,
                                                          const std::string& stage_category_slug) {
    // Seven pairs, one more than the item versions, because a skill also carries its category. The
    // skill's level isn't among them.
    AnalyticsTool::LogCustomEvent("PlayStageWithSkill",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"skill_slug", skill_slug},
                                      {"stage_slug", stage_slug},
                                      {"skill_category_slug", skill_category_slug},
                                      {"stage_type", stage_type},
                                      {"stage_category_slug", stage_category_slug},
                                  });
    return 0;
}

// General form for values that have no function of their own. The event is still named "Record";
// method_name is only a value inside it, so passing "GetPet" doesn't produce a GetPet event.
int FirebaseLogManager::FirebaseEvent::Record(
    const std::string& method_name, const std::vector<AnalyticsTool::Parameter>& param_pairs) {
    // The vector is nested as the value of a single key and not spread out. Three entries in
    // param_pairs still give two top-level pairs, method_name and param_pairs. An empty vector is
    // passed on as well, and entries with the same key aren't merged.
    AnalyticsTool::LogCustomEvent("Record", {
                                                {"method_name", method_name},
                                                {"param_pairs", param_pairs},
                                            });
    return 0;
}

// Tied to the player only, with no character id. The advice is named by an int, not a slug, and a
// negative or zero id isn't refused.
int FirebaseLogManager::FirebaseEvent::StashAdviceEvent(const std::string& player_uuid,
                                                        int advice_id, adviceStatus advice_status,
                                                        const std::string& advice_detail) {
    // One call holds one status. When a piece of advice moves from one state to another, each step
    // needs its own call with the same advice_id, as earlier states aren't remembered here.
    AnalyticsTool::LogCustomEvent("StashAdviceEvent", {
                                                          {"player_uuid", player_uuid},
                                                          {"advice_id", advice_id},
                                                          {"advice_status", advice_status},
                                                          {"advice_detail", advice_detail},
                                                      });
    return 0;
}

// Built like StashAdviceEvent, but the status and the detail are named after a message and not
// after the offer. The keys are message_status and message_detail, so looking for offer_status in
// these events finds nothing.
int FirebaseLogManager::FirebaseEvent::StashOfferEvent(const std::string& player_uuid, int offer_id,
                                                       messageStatus message_status,
                                                       const std::string& message_detail) {
    // The detail text is passed on whole, without shortening or filtering. Anything the caller
    // puts in it becomes part of the event, so personal data should be kept out before the call.
    AnalyticsTool::LogCustomEvent("StashOfferEvent", {
                                                         {"player_uuid", player_uuid},
                                                         {"offer_id", offer_id},
                                                         {"message_status", message_status},
                                                         {"message_detail", message_detail},
                                                     });
    return 0;
}

// First of five quest events with the same four string parameters. The compiler can't tell the
// arguments apart, so the order of player, character, quest and quest category has to be right by
// care alone.
int FirebaseLogManager::FirebaseEvent::subAbandonQuest(const std::string& player_uuid,
                                                       const std::string& character_uuid,
                                                       const std::string& quest_slug,
                                                       const std::string& quest_category_slug) {
    // The outcome is given by the event name only; there is no status pair. The literal starts
    // with a lower-case "sub" like the function, and that spelling has to be kept for names that
    // are compared exactly.
    AnalyticsTool::LogCustomEvent("subAbandonQuest",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"quest_slug", quest_slug},
                                      {"quest_category_slug", quest_category_slug},
                                  });
    return 0;
}

// Marks the start of a quest, while its four siblings mark ways it can end. No start is required
// before an end, since nothing is stored between calls, so an end without an acceptance is
// reported just the same.
int FirebaseLogManager::FirebaseEvent::subAcceptQuest(const std::string& player_uuid,
                                                      const std::string& character_uuid,
                                                      const std::string& quest_slug,
                                                      const std::string& quest_category_slug) {
    // There is no field for a time or for an attempt number. If a quest can be taken again, the
    // second acceptance has the same four values as the first.
    AnalyticsTool::LogCustomEvent("subAcceptQuest",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"quest_slug", quest_slug},
                                      {"quest_category_slug", quest_category_slug},
                                  });
    return 0;
}

// Reports completion without the reward. Items or currency received need events of their own, and
// this function sends none of them.
int FirebaseLogManager::FirebaseEvent::subClearQuest(const std::string& player_uuid,
                                                     const std::string& character_uuid,
                                                     const std::string& quest_slug,
                                                     const std::string& quest_category_slug) {
    // The list must stay equal to that of subAcceptQuest for the share of cleared quests to be
    // worked out per slug and category. An extra key on one side wouldn't break the build, only
    // the comparison.
    AnalyticsTool::LogCustomEvent("subClearQuest", {
                                                       {"player_uuid", player_uuid},
                                                       {"character_uuid", character_uuid},
                                                       {"quest_slug", quest_slug},
                                                       {"quest_category_slug", quest_category_slug},
                                                   });
    return 0;
}

// Kept apart from abandoning and from running out of time, each of which has its own event. A
// quest lost to the clock should go to one of them, not both, or it will be counted as two
// endings.
int FirebaseLogManager::FirebaseEvent::subFailQuest(const std::string& player_uuid,
                                                    const std::string& character_uuid,
                                                    const std::string& quest_slug,
                                                    const std::string& quest_category_slug) {
    // The cause of the failure isn't among the pairs. Only the quest and who played it are known
    // from this event.
    AnalyticsTool::LogCustomEvent("subFailQuest", {
                                                      {"player_uuid", player_uuid},
                                                      {"character_uuid", character_uuid},
                                                      {"quest_slug", quest_slug},
                                                      {"quest_category_slug", quest_category_slug},
                                                  });
    return 0;
}

// The name says "Timeover", while the stage events further down say "Timeout". A search for one
// spelling misses the other, and both are literals that would have to be changed along with any
// reader of the events.
int FirebaseLogManager::FirebaseEvent::subTimeoverQuest(const std::string& player_uuid,
                                                        const std::string& character_uuid,
                                                        const std::string& quest_slug,
                                                        const std::string& quest_category_slug) {
    // The time limit and the time spent have no fields here. The stage counterparts do have one
    // for playtime, though it is optional.
    AnalyticsTool::LogCustomEvent("subTimeoverQuest",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"quest_slug", quest_slug},
                                      {"quest_category_slug", quest_category_slug},
                                  });
    return 0;
}

// First of the stage events, which come in PvE and PvP pairs with one common signature. Result and
// mode are in the event name, so a draw in the other mode has to go through subDrawPvPStage.
int FirebaseLogManager::FirebaseEvent::subDrawPvEStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    // The whole party goes under the single plural key character_uuids. It isn't split into one
    // event per character, sorted or cleared of duplicates, and an empty party is passed on as an
    // empty vector.
    AnalyticsTool::LogCustomEvent("subDrawPvEStage",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuids", character_uuids},
                                      {"stage_slug", stage_slug},
                                      {"stage_category_slug", stage_category_slug},
                                      {"stage_level", stage_level},
                                      {"stage_score", stage_score},
                                      {"stage_playtime", stage_playtime},
                                  });
    return 0;
}

// The report is made from the side of one player. A match between two players has no common id
// here, so if both clients report their draw, one match yields two events.
int FirebaseLogManager::FirebaseEvent::subDrawPvPStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    // stage_level is optional text, while the character and item levels elsewhere are optional
    // ints. A numeric level 7 has to be turned into "7" by the caller, which also leaves room for
    // levels that aren't numbers.
    AnalyticsTool::LogCustomEvent("subDrawPvPStage",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuids", character_uuids},
                                      {"stage_slug", stage_slug},
                                      {"stage_category_slug", stage_category_slug},
                                      {"stage_level", stage_level},
                                      {"stage_score", stage_score},
                                      {"stage_playtime", stage_playtime},
                                  });
    return 0;
}

// Carries the same fields as a normal result, without a code or message for the error. What went
// wrong has to be recorded elsewhere; this event only shows in which stage it happened.
int FirebaseLogManager::FirebaseEvent::subErrorPvEStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    // Score and playtime may be unknown when a stage breaks off, and std::nullopt expresses that.
    // Passing 0 instead would be read as a real score or a real duration.
    AnalyticsTool::LogCustomEvent("subErrorPvEStage",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuids", character_uuids},
                                      {"stage_slug", stage_slug},
                                      {"stage_category_slug", stage_category_slug},
                                      {"stage_level", stage_level},
                                      {"stage_score", stage_score},
                                      {"stage_playtime", stage_playtime},
                                  });
    return 0;
}

// Score and playtime are neighbours of the same type, std::optional<int>. With 900 points after 60
// units of time the order is 900, 60; the reverse compiles and looks plausible, so it is hard to
// notice later.
int FirebaseLogManager::FirebaseEvent::subErrorPvPStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    // The unit of stage_playtime isn't fixed by the type or by the key. All stage events should be
    // given the same one, as mixing seconds with milliseconds would put values a thousandfold
    // apart under one name.
    AnalyticsTool::LogCustomEvent("subErrorPvPStage",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuids", character_uuids},
                                      {"stage_slug", stage_slug},
                                      {"stage_category_slug", stage_category_slug},
                                      {"stage_level", stage_level},
                                      {"stage_score", stage_score},
                                      {"stage_playtime", stage_playtime},
                                  });
    return 0;
}

// A defeat within the stage, as distinct from leaving it, running out of time or an error, which
// have events of their own. One run should end in one of these, since nothing here prevents two
// from being sent.
int FirebaseLogManager::FirebaseEvent::subLosePvEStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    // A float duration is cut to a whole number when it becomes a std::optional<int>: 12.7 arrives
    // as 12. Rounding, if wanted, has to be done before the call.
    AnalyticsTool::LogCustomEvent("subLosePvEStage",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuids", character_uuids},
                                      {"stage_slug", stage_slug},
                                      {"stage_category_slug", stage_category_slug},
                                      {"stage_level", stage_level},
                                      {"stage_score", stage_score},
                                      {"stage_playtime", stage_playtime},
                                  });
    return 0;
}

// Records the losing side only. The opponent isn't a field, and the winner's result goes out
// through subWinPvPStage in a separate call.
int FirebaseLogManager::FirebaseEvent::subLosePvPStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    // character_uuids holds ids without levels or roles. Two parties with the same members give
    // the same value however they were equipped.
    AnalyticsTool::LogCustomEvent("subLosePvPStage",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuids", character_uuids},
                                      {"stage_slug", stage_slug},
                                      {"stage_category_slug", stage_category_slug},
                                      {"stage_level", stage_level},
                                      {"stage_score", stage_score},
                                      {"stage_playtime", stage_playtime},
                                  });
    return 0;
}

// For a stage that is left before a result. The score and playtime reached so far can still be
// given, which is the one way to see from this event how far the player got.
int FirebaseLogManager::FirebaseEvent::subQuitPvEStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    // An empty std::string and an empty optional aren't the same for stage_level. The first is a
    // level given as blank text, the second means no level was given, and the difference is kept
    // when the pair is formed.
    AnalyticsTool::LogCustomEvent("subQuitPvEStage",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuids", character_uuids},
                                      {"stage_slug", stage_slug},
                                      {"stage_category_slug", stage_category_slug},
                                      {"stage_level", stage_level},
                                      {"stage_score", stage_score},
                                      {"stage_playtime", stage_playtime},
                                  });
    return 0;
}

// The same seven fields as a finished PvP stage are used, so runs left early can be set beside
// completed ones. Only the event name keeps them apart.
int FirebaseLogManager::FirebaseEvent::subQuitPvPStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    // stage_slug and stage_category_slug are adjacent strings with the specific one first. That is
    // the order of the storage events as well, but not of GetPet's source.
    AnalyticsTool::LogCustomEvent("subQuitPvPStage",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuids", character_uuids},
                                      {"stage_slug", stage_slug},
                                      {"stage_category_slug", stage_category_slug},
                                      {"stage_level", stage_level},
                                      {"stage_score", stage_score},
                                      {"stage_playtime", stage_playtime},
                                  });
    return 0;
}

// Shares the signature of the result events although a run has no result yet when it starts. Score
// and playtime are optional, so a caller can pass std::nullopt for both and needn't invent zeros.
int FirebaseLogManager::FirebaseEvent::subStartPvEStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    // Starting a stage sets nothing up for the later result. The caller has to keep the party,
    // slug and level and pass them again at the end, or the two events won't agree.
    AnalyticsTool::LogCustomEvent("subStartPvEStage",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuids", character_uuids},
                                      {"stage_slug", stage_slug},
                                      {"stage_category_slug", stage_category_slug},
                                      {"stage_level", stage_level},
                                      {"stage_score", stage_score},
                                      {"stage_playtime", stage_playtime},
                                  });
    return 0;
}

// Separate from the PvE start so that the two modes can be counted by event name alone. There is
// no mode field to fall back on if the wrong one is called.
int FirebaseLogManager::FirebaseEvent::subStartPvPStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    // The level is taken by reference to a std::optional<std::string>. Passing a plain string
    // creates a temporary optional that lasts until the call is over, which is long enough for the
    // list built here.
    AnalyticsTool::LogCustomEvent("subStartPvPStage",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuids", character_uuids},
                                      {"stage_slug", stage_slug},
                                      {"stage_category_slug", stage_category_slug},
                                      {"stage_level", stage_level},
                                      {"stage_score", stage_score},
                                      {"stage_playtime", stage_playtime},
                                  });
    return 0;
}

// Means the stage ended because time ran out. A slow response or a lost connection would fit the
// subError events better, as this name is grouped with the ways a stage can end.
int FirebaseLogManager::FirebaseEvent::subTimeoutPvEStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    // Even here stage_playtime isn't filled in automatically. The limit that was reached is known
    // to the caller, and without it the event carries an empty optional.
    AnalyticsTool::LogCustomEvent("subTimeoutPvEStage",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuids", character_uuids},
                                      {"stage_slug", stage_slug},
                                      {"stage_category_slug", stage_category_slug},
                                      {"stage_level", stage_level},
                                      {"stage_score", stage_score},
                                      {"stage_playtime", stage_playtime},
                                  });
    return 0;
}

// Where a PvP match that runs out of time is scored as a draw or a win, the caller has to settle
// on one event. Sending this one together with the other counts the match twice.
int FirebaseLogManager::FirebaseEvent::subTimeoutPvPStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    // A change to the fields of the stage events has to be made in each function of the group, PvE
    // and PvP alike. They don't share a helper, so one left out keeps reporting the old set.
    AnalyticsTool::LogCustomEvent("subTimeoutPvPStage",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuids", character_uuids},
                                      {"stage_slug", stage_slug},
                                      {"stage_category_slug", stage_category_slug},
                                      {"stage_level", stage_level},
                                      {"stage_score", stage_score},
                                      {"stage_playtime", stage_playtime},
                                  });
    return 0;
}

// The counterpart of subLosePvEStage. To get a win rate the events have to be put in relation to
// each other by name, because a single event doesn't say how many runs were made.
int FirebaseLogManager::FirebaseEvent::subWinPvEStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    // The score is accepted as given, including negative values. It is an int within an optional,
    // so totals beyond the range of int have to be scaled or limited before the call.
    AnalyticsTool::LogCustomEvent("subWinPvEStage",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuids", character_uuids},
                                      {"stage_slug", stage_slug},
                                      {"stage_category_slug", stage_category_slug},
                                      {"stage_level", stage_level},
                                      {"stage_score", stage_score},
                                      {"stage_playtime", stage_playtime},
                                  });
    return 0;
}

// Last of the stage events. Rewards, rank changes and the opponent have no place in it, and the
// function doesn't send further events for them.
int FirebaseLogManager::FirebaseEvent::subWinPvPStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    const std::string& stage_slug, const std::string& stage_category_slug,
    const std::optional<std::string>& stage_level, std::optional<int> stage_score,
    std::optional<int> stage_playtime) {
    // The ids of the party are one value, so a count of these events is a count of wins and not of
    // winning characters. A party of three that wins once is reported once.
    AnalyticsTool::LogCustomEvent("subWinPvPStage",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuids", character_uuids},
                                      {"stage_slug", stage_slug},
                                      {"stage_category_slug", stage_category_slug},
                                      {"stage_level", stage_level},
                                      {"stage_score", stage_score},
                                      {"stage_playtime", stage_playtime},
                                  });
    return 0;
}

// States the action in its name, so there is no equip_status pair as in EquipCosmetic. Calling it
// with data of an item that was taken off can't be corrected by a parameter; subUnequipCosmetic is
// the one to use.
int FirebaseLogManager::FirebaseEvent::subEquipCosmetic(const std::string& player_uuid,
                                                        const std::string& character_uuid,
                                                        const std::string& item_slug,
                                                        std::optional<int> character_level,
                                                        std::optional<int> item_level) {
    // Neither this function nor EquipCosmetic calls the other. A caller that wants both the
    // general and the specific event sends both, and should avoid adding up the two when counting.
    AnalyticsTool::LogCustomEvent("subEquipCosmetic", {
                                                          {"player_uuid", player_uuid},
                                                          {"character_uuid", character_uuid},
                                                          {"item_slug", item_slug},
                                                          {"character_level", character_level},
                                                          {"item_level", item_level},
                                                      });
    return 0;
}

// With the status gone, the optional character level directly follows the item slug. In
// EquipEquipment a status stands between them, so arguments have to be adjusted when a call is
// moved from one to the other.
int FirebaseLogManager::FirebaseEvent::subEquipEquipment(const std::string& player_uuid,
                                                         const std::string& character_uuid,
                                                         const std::string& item_slug,
                                                         std::optional<int> character_level,
                                                         std::optional<int> item_level) {
    // An unknown level stays an empty optional up to the point where the pair is formed. Calling
    // value() on it here would throw std::bad_optional_access, which is why the optional itself
    // goes into the list.
    AnalyticsTool::LogCustomEvent("subEquipEquipment", {
                                                           {"player_uuid", player_uuid},
                                                           {"character_uuid", character_uuid},
                                                           {"item_slug", item_slug},
                                                           {"character_level", character_level},
                                                           {"item_level", item_level},
                                                       });
    return 0;
}

// The character's level comes first, then the item's, as in EquipInfrastructure. For
// infrastructure without a level of its own, std::nullopt as the last argument is more accurate
// than 0.
int FirebaseLogManager::FirebaseEvent::subEquipInfrastructure(const std::string& player_uuid,
                                                              const std::string& character_uuid,
                                                              const std::string& item_slug,
                                                              std::optional<int> character_level,
                                                              std::optional<int> item_level) {
    // The event is about a single item slug. Setting up five pieces at once is five calls, and the
    // order in which they are made is the only order the events will have.
    AnalyticsTool::LogCustomEvent("subEquipInfrastructure",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"character_level", character_level},
                                      {"item_level", item_level},
                                  });
    return 0;
}

// character_level is the level of the character and item_level that of the pet, since the pet
// counts as the item. A level 20 character with a level 4 pet is passed as 20, 4.
int FirebaseLogManager::FirebaseEvent::subEquipPet(const std::string& player_uuid,
                                                   const std::string& character_uuid,
                                                   const std::string& item_slug,
                                                   std::optional<int> character_level,
                                                   std::optional<int> item_level) {
    // A pet that replaces another isn't linked to the one it replaces. The earlier pet needs a
    // subUnequipPet call, or it will seem to be still equipped in the reported sequence.
    AnalyticsTool::LogCustomEvent("subEquipPet", {
                                                     {"player_uuid", player_uuid},
                                                     {"character_uuid", character_uuid},
                                                     {"item_slug", item_slug},
                                                     {"character_level", character_level},
                                                     {"item_level", item_level},
                                                 });
    return 0;
}

// Takes the same arguments as subEquipCosmetic, so a caller can choose between the two by state
// and pass the same values on. That works as long as both signatures are changed together.
int FirebaseLogManager::FirebaseEvent::subUnequipCosmetic(const std::string& player_uuid,
                                                          const std::string& character_uuid,
                                                          const std::string& item_slug,
                                                          std::optional<int> character_level,
                                                          std::optional<int> item_level) {
    // The levels are those at the moment of removal. They may differ from the ones sent when the
    // item was put on, so the two events shouldn't be matched by level.
    AnalyticsTool::LogCustomEvent("subUnequipCosmetic", {
                                                            {"player_uuid", player_uuid},
                                                            {"character_uuid", character_uuid},
                                                            {"item_slug", item_slug},
                                                            {"character_level", character_level},
                                                            {"item_level", item_level},
                                                        });
    return 0;
}

// Doesn't mean that the item went into storage or was lost. Those are separate events with a
// quantity, and this one only ends the state of being equipped.
int FirebaseLogManager::FirebaseEvent::subUnequipEquipment(const std::string& player_uuid,
                                                           const std::string& character_uuid,
                                                           const std::string& item_slug,
                                                           std::optional<int> character_level,
                                                           std::optional<int> item_level) {
    // The literal must keep its "Unequip" part, as the keys are the same as in subEquipEquipment.
    // If the two names were mixed up, an item taken off would be counted as one put on.
    AnalyticsTool::LogCustomEvent("subUnequipEquipment", {
                                                             {"player_uuid", player_uuid},
                                                             {"character_uuid", character_uuid},
                                                             {"item_slug", item_slug},
                                                             {"character_level", character_level},
                                                             {"item_level", item_level},
                                                         });
    return 0;
}

// If a character is dismissed or an item is discarded while equipped, this event isn't sent as a
// result. The caller has to report the removal itself if equip and unequip counts are meant to
// balance.
int FirebaseLogManager::FirebaseEvent::subUnequipInfrastructure(const std::string& player_uuid,
                                                                const std::string& character_uuid,
                                                                const std::string& item_slug,
                                                                std::optional<int> character_level,
                                                                std::optional<int> item_level) {
    // Both level pairs are always written into the list, even when empty. What becomes of an empty
    // value is settled when the parameter is processed and not by leaving out the pair here.
    AnalyticsTool::LogCustomEvent("subUnequipInfrastructure",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"item_slug", item_slug},
                                      {"character_level", character_level},
                                      {"item_level", item_level},
                                  });
    return 0;
}

// Completes the item pairs of equip and unequip. The subEquipSkill and subUnequipSkill functions
// that follow look similar but order their two levels differently.
int FirebaseLogManager::FirebaseEvent::subUnequipPet(const std::string& player_uuid,
                                                     const std::string& character_uuid,
                                                     const std::string& item_slug,
                                                     std::optional<int> character_level,
                                                     std::optional<int> item_level) {
    // Unequipping a pet says nothing about owning it. The player still has it unless a DismissPet
    // event follows, so the two shouldn't be treated as one.
    AnalyticsTool::LogCustomEvent("subUnequipPet", {
                                                       {"player_uuid", player_uuid},
                                                       {"character_uuid", character_uuid},
                                                       {"item_slug", item_slug},
                                                       {"character_level", character_level},
                                                       {"item_level", item_level},
                                                   });
    return 0;
}

// Skill level before character level, as in EquipSkill and unlike the item functions just above.
// For a level 5 skill on a level 30 character the last two arguments are 5, 30.
int FirebaseLogManager::FirebaseEvent::subEquipSkill(const std::string& player_uuid,
                                                     const std::string& character_uuid,
                                                     const std::string& skill_slug,
                                                     const std::string& skill_category_slug,
                                                     std::optional<int> skill_level,
                                                     std::optional<int> character_level) {
    // The category slug follows the skill slug directly, because no status stands between them as
    // it does in EquipSkill. Both are strings, so here they can be exchanged unnoticed.
    AnalyticsTool::LogCustomEvent("subEquipSkill", {
                                                       {"player_uuid", player_uuid},
                                                       {"character_uuid", character_uuid},
                                                       {"skill_slug", skill_slug},
                                                       {"skill_category_slug", skill_category_slug},
                                                       {"skill_level", skill_level},
                                                       {"character_level", character_level},
                                                   });
    return 0;
}

// Same order of arguments as subEquipSkill, which lets a swap of skills be written as two calls,
// one to take off the old and one to put on the new. Each needs the level of its own skill.
int FirebaseLogManager::FirebaseEvent::subUnequipSkill(const std::string& player_uuid,
                                                       const std::string& character_uuid,
                                                       const std::string& skill_slug,
                                                       const std::string& skill_category_slug,
                                                       std::optional<int> skill_level,
                                                       std::optional<int> character_level) {
    // The list has six pairs, one fewer than EquipSkill, which also has equip_status. Events of
    // the two kinds can be compared only after the status has been derived from the name.
    AnalyticsTool::LogCustomEvent("subUnequipSkill",
                                  {
                                      {"player_uuid", player_uuid},
                                      {"character_uuid", character_uuid},
                                      {"skill_slug", skill_slug},
                                      {"skill_category_slug", skill_category_slug},
                                      {"skill_level", skill_level},
                                      {"character_level", character_level},
                                  });
    return 0;
}

// Describes the ad with a slug and a type, and its location with placed_at and placed_at_slug. The
// status stands between the two location values, so the order isn't grouped by subject and has to
// be taken from the signature.
int FirebaseLogManager::FirebaseEvent::WatchAd(const std::string& player_uuid,
                                               const std::string& character_uuid,
                                               const std::string& ad_slug, adType ad_type,
                                               adPlacement placed_at, adStatus ad_status,
                                               const std::string& placed_at_slug) {
    // Each call reports one ad_status. An ad that passes through several states takes one call per
    // state, and counting the events without looking at ad_status would then overstate the number
    // of ads. A reward for watching isn't part of the list.
    AnalyticsTool::LogCustomEvent("WatchAd", {
                                                 {"player_uuid", player_uuid},
                                                 {"character_uuid", character_uuid},
                                                 {"ad_slug", ad_slug},
                                                 {"ad_type", ad_type},
                                                 {"placed_at", placed_at},
                                                 {"ad_status", ad_status},
                                                 {"placed_at_slug", placed_at_slug},
                                             });
    // Reached once LogCustomEvent has returned, whatever the ad's status was. A caller that hands
    // out a reward has to base it on the status it passed in, not on this 0.
    return 0;
}
