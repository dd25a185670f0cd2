// The event catalogue of FirebaseLogManager (analytics/FirebaseLogManager.h).

#include <vector>

#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"

int FirebaseLogManager::FirebaseEvent::GetCurrency(
    const std::string& player_uuid, const std::string& character_uuid,
    const std::string& currency_slug, float currency_quantity,
    std::optional<float> currency_total_quantity, entity from_entity,
    const std::string& from_category_slug, const std::string& from_slug) {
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
    AnalyticsTool::LogCustomEvent("GetCurrency", parameters);
    return 0;
}

int FirebaseLogManager::FirebaseEvent::Join(const std::string& player_uuid) {
    AnalyticsTool::LogCustomEvent("Join", {{"player_uuid", player_uuid}});
    return 0;
}

int FirebaseLogManager::FirebaseEvent::GetCharacter(const std::string& player_uuid,
                                                    const std::string& character_uuid,
                                                    const std::string& characterarchetype_slug,
                                                    entity from_entity,
                                                    std::optional<std::string> from_category_slug,
                                                    std::optional<std::string> from_slug) {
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

int FirebaseLogManager::FirebaseEvent::LoginApp(const std::string& player_uuid,
                                                const std::string& app_version) {
    AnalyticsTool::LogCustomEvent("LoginApp",
                                  {{"player_uuid", player_uuid}, {"app_version", app_version}});
    return 0;
}

int FirebaseLogManager::FirebaseEvent::LoginAsCharacter(const std::string& player_uuid,
                                                        const std::string& character_uuid) {
    AnalyticsTool::LogCustomEvent(
        "LoginAsCharacter", {{"player_uuid", player_uuid}, {"character_uuid", character_uuid}});
    return 0;
}
