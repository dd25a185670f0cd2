// The event catalogue of FirebaseLogManager (analytics/FirebaseLogManager.h).

#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"

// Hands the gain to LogCustomEvent as name and value pairs, each argument becoming an Object of
// its own kind. List order is the order in both the event and the debug line. player_uuid is a
// std::string, so it is never null and can always be sent; the list left after filtering is
// therefore never empty, and a ready service gets the event on each call. The same holds for the
// other events of this catalogue.
int FirebaseLogManager::FirebaseEvent::GetCurrency(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& currency_slug, float currency_quantity,
    std::optional<float> currency_total_quantity, entity from_entity,
    const std::string& from_category_slug, const std::string& from_slug) {
    // An empty currency_total_quantity becomes null and is missing from both the event and the
    // debug line, while one holding 0 is a value and is sent as a real 0. Where an argument is of
    // an enumeration type, Object keeps it as Unsent: the line shows its number and the client
    // does not get it.
    const std::vector<AnalyticsTool::Parameter> parameters = {
        {"player_uuid", player_uuid},
        {"character_uuid", character_uuid},
        {"currency_slug", currency_slug},
        {"currency_quantity", currency_quantity},
        {"currency_total_quantity", currency_total_quantity},
        {"from_entity", from_entity},
        {"from_category_slug", from_category_slug},
        {"from_slug", from_slug},
    };
    // LogCustomEvent reports nothing back, so the 0 returned below is the same whether the event
    // was sent or dropped because the service was not ready.
    AnalyticsTool::LogCustomEvent("GetCurrency", parameters);
    return 0;
}

// The outer braces are the parameter list and the inner ones its single pair. For the id u1 the
// debug line ends in Join{"player_uuid":"u1"}.
int FirebaseLogManager::FirebaseEvent::Join(const std::string& player_uuid) {
    AnalyticsTool::LogCustomEvent("Join", {{"player_uuid", player_uuid}});
    return 0;
}

// The category and slug of the source are optional here, while GetCurrency takes them as plain
// strings. The difference shows in the result: no value leaves the pair out, but an empty string
// is a text and is still sent under its name.
int FirebaseLogManager::FirebaseEvent::GetCharacter(const std::string& player_uuid,
                                                    const std::string& character_uuid,
                                                    const std::string& characterarchetype_slug,
                                                    entity from_entity,
                                                    std::optional<std::string> from_category_slug,
                                                    std::optional<std::string> from_slug) {
    // With no from_category_slug and a from_slug of "intro", the event holds from_slug alone of
    // the two, and the debug line has no null entry for the other.
    const std::vector<AnalyticsTool::Parameter> parameters = {
        {"player_uuid", player_uuid},
        {"character_uuid", character_uuid},
        {"characterarchetype_slug", characterarchetype_slug},
        {"from_entity", from_entity},
        {"from_category_slug", from_category_slug},
        {"from_slug", from_slug},
    };
    AnalyticsTool::LogCustomEvent("GetCharacter", parameters);
    return 0;
}

// Both values are texts, so the event and the debug line hold the same two pairs. The version is
// not parsed: "1.10" arrives as that text and not as the number 1.1.
int FirebaseLogManager::FirebaseEvent::LoginApp(const std::string& player_uuid,
                                                const std::string& app_version) {
    AnalyticsTool::LogCustomEvent("LoginApp",
                                  {{"player_uuid", player_uuid}, {"app_version", app_version}});
    return 0;
}

// Neither value can be null, so both pairs are present on each call, even when a caller passes an
// empty id.
int FirebaseLogManager::FirebaseEvent::LoginAsCharacter(const std::string& player_uuid,
                                                        const std::string& character_uuid) {
    AnalyticsTool::LogCustomEvent(
        "LoginAsCharacter", {{"player_uuid", player_uuid}, {"character_uuid", character_uuid}});
    return 0;
}

// Takes a list of characters where the other events take a single id. The list turns into a JSON
// array, a kind the client cannot take, so the sent event does not name the characters; only the
// debug line does. Level, score and play time are optional and drop out one by one.
int FirebaseLogManager::FirebaseEvent::PlayStage(
    const std::string& player_uuid, const std::vector<std::string>& character_uuids,
    stageType stage_type, const std::string& stage_slug, stageStatus stage_status,
    const std::string& stage_category_slug, const std::optional<std::string>& stage_level,
    std::optional<int> stage_score, std::optional<int> stage_playtime) {
    // With characters c1 and c2, a score of 0 and neither level nor play time, the client gets
    // stage_score = 0 but no character_uuids, stage_level or stage_playtime. The debug line has
    // "character_uuids":["c1","c2"] and "stage_score":0. An empty list is not null and is logged
    // as [].
    const std::vector<AnalyticsTool::Parameter> parameters = {
        {"player_uuid", player_uuid},
        {"character_uuids", character_uuids},
        {"stage_type", stage_type},
        {"stage_slug", stage_slug},
        {"stage_status", stage_status},
        {"stage_category_slug", stage_category_slug},
        {"stage_level", stage_level},
        {"stage_score", stage_score},
        {"stage_playtime", stage_playtime},
    };
    AnalyticsTool::LogCustomEvent("PlayStage", parameters);
    return 0;
}

// The counterpart of GetCurrency, with where_to names in place of the from names. The quantity is
// not negated here: the event name tells that currency was spent, and the sign the caller gives
// passes through.
int FirebaseLogManager::FirebaseEvent::UseCurrency(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& currency_slug, float currency_quantity,
    std::optional<float> currency_total_quantity, entity where_to_entity,
    const std::string& where_to_category_slug, const std::string& where_to_slug) {
    const std::vector<AnalyticsTool::Parameter> parameters = {
        {"player_uuid", player_uuid},
        {"character_uuid", character_uuid},
        {"currency_slug", currency_slug},
        {"currency_quantity", currency_quantity},
        {"currency_total_quantity", currency_total_quantity},
        {"where_to_entity", where_to_entity},
        {"where_to_category_slug", where_to_category_slug},
        {"where_to_slug", where_to_slug},
    };
    AnalyticsTool::LogCustomEvent("UseCurrency", parameters);
    return 0;
}

// Builds its own list, with the same names in the same order as LogItemGain further down, which
// the other item gains use. A change to that shared shape has to be made in both places to keep
// the events alike.
int FirebaseLogManager::FirebaseEvent::GetToken(const std::string& player_uuid,
                                                const std::string& character_uuid,
                                                const std::string& item_slug, float item_quantity,
                                                entity from_entity,
                                                const std::string& from_category_slug,
                                                const std::string& from_slug) {
    const std::vector<AnalyticsTool::Parameter> parameters = {
        {"player_uuid", player_uuid},
        {"character_uuid", character_uuid},
        {"item_slug", item_slug},
        {"item_quantity", item_quantity},
        {"from_entity", from_entity},
        {"from_category_slug", from_category_slug},
        {"from_slug", from_slug},
    };
    AnalyticsTool::LogCustomEvent("GetToken", parameters);
    return 0;
}

namespace {

// The item-use events share one shape and differ by name only.
void LogItemUse(const char* event, const std::string& player_uuid,
                const std::string& character_uuid, const std::string& item_slug,
                float item_quantity, FirebaseLogManager::entity where_to_entity,
                const std::string& where_to_category_slug, const std::string& where_to_slug) {
    // Serves UseConsumable, UseToken, UseMaterial and OpenRandomBox, so a parameter added or
    // renamed here changes all four events. The names must stay distinct, because the debug line
    // shows only the first value of a repeated name.
    const std::vector<AnalyticsTool::Parameter> parameters = {
        {"player_uuid", player_uuid},
        {"character_uuid", character_uuid},
        {"item_slug", item_slug},
        {"item_quantity", item_quantity},
        {"where_to_entity", where_to_entity},
        {"where_to_category_slug", where_to_category_slug},
        {"where_to_slug", where_to_slug},
    };
    // LogCustomEvent takes a std::string, built here from event, so event must not be null; the
    // callers pass literals.
    AnalyticsTool::LogCustomEvent(event, parameters);
}

// The dismiss events share one shape and differ by name only.
void LogDismiss(const char* event, const std::string& player_uuid,
                const std::string& character_uuid, const std::string& item_slug,
                float item_quantity) {
    // Serves the six Dismiss events. There is no entity, category or destination, and texts and a
    // float can all be sent, so the event and the debug line carry the same four pairs.
    const std::vector<AnalyticsTool::Parameter> parameters = {
        {"player_uuid", player_uuid},
        {"character_uuid", character_uuid},
        {"item_slug", item_slug},
        {"item_quantity", item_quantity},
    };
    AnalyticsTool::LogCustomEvent(event, parameters);
}

}  // namespace

// The ids, the slug and the two where_to texts are all strings, so the compiler would not notice
// two of them swapped in this call. They have to follow the parameter order of LogItemUse; this
// goes for the other forwarding events as well.
int FirebaseLogManager::FirebaseEvent::UseConsumable(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& item_slug, float item_quantity, entity where_to_entity,
    const std::string& where_to_category_slug, const std::string& where_to_slug) {
    LogItemUse("UseConsumable", player_uuid, character_uuid, item_slug, item_quantity,
               where_to_entity, where_to_category_slug, where_to_slug);
    return 0;
}

// The new level is required and the old one optional. Both pass as given, with no comparison
// between them.
int FirebaseLogManager::FirebaseEvent::LevelUpCharacter(const std::string& player_uuid,
                                                        const std::string& character_uuid,
                                                        int level_to,
                                                        std::optional<int> level_from) {
    // A step from 4 to 5 sends level_to = 5 and level_from = 4, both widened to 64 bits. Without a
    // level_from the pair is left out, so a missing old level cannot be mistaken for level 0.
    const std::vector<AnalyticsTool::Parameter> parameters = {
        {"player_uuid", player_uuid},
        {"character_uuid", character_uuid},
        {"level_to", level_to},
        {"level_from", level_from},
    };
    AnalyticsTool::LogCustomEvent("LevelUpCharacter", parameters);
    return 0;
}

// None of the arguments is a std::optional, so a caller cannot leave one out. A quest without a
// category has to come with some string, and even an empty one is sent as a text.
int FirebaseLogManager::FirebaseEvent::PlayQuest(const std::string& player_uuid,
                                                 const std::string& character_uuid,
                                                 const std::string& quest_slug,
                                                 questStatus quest_status,
                                                 const std::string& quest_category_slug) {
    const std::vector<AnalyticsTool::Parameter> parameters = {
        {"player_uuid", player_uuid},
        {"character_uuid", character_uuid},
        {"quest_slug", quest_slug},
        {"quest_status", quest_status},
        {"quest_category_slug", quest_category_slug},
    };
    AnalyticsTool::LogCustomEvent("PlayQuest", parameters);
    return 0;
}

// is_automated is a boolean, which Object keeps for the log only: the debug line shows true or
// false, and the client gets the event without it. To reach the client, the flag would have to be
// passed as a number or a text.
int FirebaseLogManager::FirebaseEvent::GetBonus(const std::string& player_uuid,
                                                const std::string& character_uuid,
                                                const std::string& bonus_slug, bool is_automated,
                                                const std::string& bonus_category_slug) {
    const std::vector<AnalyticsTool::Parameter> parameters = {
        {"player_uuid", player_uuid},
        {"character_uuid", character_uuid},
        {"bonus_slug", bonus_slug},
        {"is_automated", is_automated},
        {"bonus_category_slug", bonus_category_slug},
    };
    AnalyticsTool::LogCustomEvent("GetBonus", parameters);
    return 0;
}

// Reports where the token went under the where_to names, while GetToken reports where it came from
// under the from names; item_slug and item_quantity are named alike in both.
int FirebaseLogManager::FirebaseEvent::UseToken(const std::string& player_uuid,
                                                const std::string& character_uuid,
                                                const std::string& item_slug, float item_quantity,
                                                entity where_to_entity,
                                                const std::string& where_to_category_slug,
                                                const std::string& where_to_slug) {
    LogItemUse("UseToken", player_uuid, character_uuid, item_slug, item_quantity, where_to_entity,
               where_to_category_slug, where_to_slug);
    return 0;
}

// The new value is required and comes before the category, the optional old value comes last.
int FirebaseLogManager::FirebaseEvent::ChangeCustomAbility(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& custom_ability_slug, int custom_ability_to,
    const std::string& custom_ability_category_slug, std::optional<int> custom_ability_from) {
    // A change from 3 to 4 sends custom_ability_to = 4 and custom_ability_from = 3. Without the
    // old value five pairs remain, in the same order.
    const std::vector<AnalyticsTool::Parameter> parameters = {
        {"player_uuid", player_uuid},
        {"character_uuid", character_uuid},
        {"custom_ability_slug", custom_ability_slug},
        {"custom_ability_to", custom_ability_to},
        {"custom_ability_category_slug", custom_ability_category_slug},
        {"custom_ability_from", custom_ability_from},
    };
    AnalyticsTool::LogCustomEvent("ChangeCustomAbility", parameters);
    return 0;
}

// Like the other Dismiss events, leaves the parameter list to LogDismiss and adds only the event
// name.
int FirebaseLogManager::FirebaseEvent::DismissEquipment(const std::string& player_uuid,
                                                        const std::string& character_uuid,
                                                        const std::string& item_slug,
                                                        float item_quantity) {
    LogDismiss("DismissEquipment", player_uuid, character_uuid, item_slug, item_quantity);
    return 0;
}

// Gives the same where_to parameters as UseConsumable, so the two can be told apart only by event
// name.
int FirebaseLogManager::FirebaseEvent::UseMaterial(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& item_slug, float item_quantity, entity where_to_entity,
    const std::string& where_to_category_slug, const std::string& where_to_slug) {
    LogItemUse("UseMaterial", player_uuid, character_uuid, item_slug, item_quantity,
               where_to_entity, where_to_category_slug, where_to_slug);
    return 0;
}

int FirebaseLogManager::FirebaseEvent::DismissToken(const std::string& player_uuid,
                                           const std::string& character_uuid,
                                           const std::string& item_slug, float item_quantity) {
    LogDismiss("DismissToken", player_uuid, character_uuid, item_slug, item_quantity);
    return 0;
}

int FirebaseLogManager::FirebaseEvent::DismissMaterial(const std::string& player_uuid,
                                           const std::string& character_uuid,
                                           const std::string& item_slug, float item_quantity) {
    LogDismiss("DismissMaterial", player_uuid, character_uuid, item_slug, item_quantity);
    return 0;
}

int FirebaseLogManager::FirebaseEvent::DismissInfrastructure(const std::string& player_uuid,
                                           const std::string& character_uuid,
                                           const std::string& item_slug, float item_quantity) {
    LogDismiss("DismissInfrastructure", player_uuid, character_uuid, item_slug, item_quantity);
    return 0;
}

// Takes no where_to arguments, unlike UseConsumable, so the two events have only their first four
// parameter names in common.
int FirebaseLogManager::FirebaseEvent::DismissConsumable(const std::string& player_uuid,
                                           const std::string& character_uuid,
                                           const std::string& item_slug, float item_quantity) {
    LogDismiss("DismissConsumable", player_uuid, character_uuid, item_slug, item_quantity);
    return 0;
}

int FirebaseLogManager::FirebaseEvent::DismissCosmetic(const std::string& player_uuid,
                                           const std::string& character_uuid,
                                           const std::string& item_slug, float item_quantity) {
    LogDismiss("DismissCosmetic", player_uuid, character_uuid, item_slug, item_quantity);
    return 0;
}

// Follows LevelUpCharacter, but adds the item's slug and uses names of its own, item_level_to and
// item_level_from, so the levels of characters and of infrastructure do not share a parameter
// name.
int FirebaseLogManager::FirebaseEvent::LevelUpInfrastructure(const std::string& player_uuid,
                                                             const std::string& character_uuid,
                                                             const std::string& item_slug,
                                                             int item_level_to,
                                                             std::optional<int> item_level_from) {
    // An old level of 0 is a value and is sent as 0; only an optional without a value drops the
    // pair.
    const std::vector<AnalyticsTool::Parameter> parameters = {
        {"player_uuid", player_uuid},
        {"character_uuid", character_uuid},
        {"item_slug", item_slug},
        {"item_level_to", item_level_to},
        {"item_level_from", item_level_from},
    };
    AnalyticsTool::LogCustomEvent("LevelUpInfrastructure", parameters);
    return 0;
}

namespace {

// The item-gain events share one shape and differ by name only.
void LogItemGain(const char* event, const std::string& player_uuid,
                 const std::string& character_uuid, const std::string& item_slug,
                 float item_quantity, FirebaseLogManager::entity from_entity,
                 const std::string& from_category_slug, const std::string& from_slug) {
    // Serves the six Get events below; GetToken above keeps its own copy of this list. A quantity
    // of 3 is logged as 3.0, because the float stays a real, and the client gets it as a double.
    const std::vector<AnalyticsTool::Parameter> parameters = {
        {"player_uuid", player_uuid},
        {"character_uuid", character_uuid},
        {"item_slug", item_slug},
        {"item_quantity", item_quantity},
        {"from_entity", from_entity},
        {"from_category_slug", from_category_slug},
        {"from_slug", from_slug},
    };
    AnalyticsTool::LogCustomEvent(event, parameters);
}

}  // namespace

// Counts as a use and not as a gain: the box is the item, and the where_to arguments go through
// LogItemUse from the first unnamed namespace. GetRandomBox reports the gain of a box.
int FirebaseLogManager::FirebaseEvent::OpenRandomBox(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, entity where_to_entity, const std::string& where_to_category_slug,
    const std::string& where_to_slug) {
    LogItemUse("OpenRandomBox", player_uuid, character_uuid, item_slug, item_quantity,
               where_to_entity, where_to_category_slug, where_to_slug);
    return 0;
}

// Takes the source arguments that LogItemGain expects, in the same order; OpenRandomBox takes
// where_to arguments instead.
int FirebaseLogManager::FirebaseEvent::GetRandomBox(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, entity from_entity, const std::string& from_category_slug,
    const std::string& from_slug) {
    LogItemGain("GetRandomBox", player_uuid, character_uuid, item_slug, item_quantity, from_entity,
                from_category_slug, from_slug);
    return 0;
}

int FirebaseLogManager::FirebaseEvent::GetEquipment(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, entity from_entity, const std::string& from_category_slug,
    const std::string& from_slug) {
    LogItemGain("GetEquipment", player_uuid, character_uuid, item_slug, item_quantity, from_entity,
                from_category_slug, from_slug);
    return 0;
}

// Has the same parameter list as GetMaterial and GetEquipment, so the kind of item can be read
// from the event name and not from a parameter.
int FirebaseLogManager::FirebaseEvent::GetConsumable(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, entity from_entity, const std::string& from_category_slug,
    const std::string& from_slug) {
    LogItemGain("GetConsumable", player_uuid, character_uuid, item_slug, item_quantity,
                from_entity, from_category_slug, from_slug);
    return 0;
}

int FirebaseLogManager::FirebaseEvent::GetMaterial(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, entity from_entity, const std::string& from_category_slug,
    const std::string& from_slug) {
    LogItemGain("GetMaterial", player_uuid, character_uuid, item_slug, item_quantity, from_entity,
                from_category_slug, from_slug);
    return 0;
}

int FirebaseLogManager::FirebaseEvent::GetInfrastructure(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, entity from_entity, const std::string& from_category_slug,
    const std::string& from_slug) {
    LogItemGain("GetInfrastructure", player_uuid, character_uuid, item_slug, item_quantity,
                from_entity, from_category_slug, from_slug);
    return 0;
}

// Like the gains above, takes its category and slug as plain strings, so both pairs are sent even
// when they are empty, unlike the optional ones of GetCharacter.
int FirebaseLogManager::FirebaseEvent::GetCosmetic(
    const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug,
    float item_quantity, entity from_entity, const std::string& from_category_slug,
    const std::string& from_slug) {
    LogItemGain("GetCosmetic", player_uuid, character_uuid, item_slug, item_quantity, from_entity,
                from_category_slug, from_slug);
    return 0;
}
