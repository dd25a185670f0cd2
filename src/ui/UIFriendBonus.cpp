/*
 * Shows or hides a buff badge from the multiplier that DataManager gives: a multiplier of 1
 * switches the whole object off, while another value fills the icon and text and switches it on
 * again.
 */
#include "ui/UIFriendBonus.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

std::string UIFriendBonus::PercentText(float multiplier) {
    const float d = std::fabs(multiplier - 1.0f) * 100.0f;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(d));
    std::string out = text;
    // Two decimals are always printed, so the trimming stops at the point and leaves whole digits
    // alone: 0.8 gives "20.00", then "20.", then "20".
    while (!out.empty() && out.back() == '0') {
        out.pop_back();
    }
    if (!out.empty() && out.back() == '.') {
        out.pop_back();
    }
    return out;
}

void UIFriendBonus::Set(eFriendBuff buff) {
    const TableManager& tables = TableManager::Instance();
    const float m = DataManager::Instance().GetTempleGirlBuff(static_cast<int>(buff));
    // denorm_min is the smallest positive float, so only a difference of exactly zero passes;
    // 1.0001 still shows the badge.
    if (std::fabs(m - 1.0f) < std::numeric_limits<float>::denorm_min()) {
        Owner()->SetActive(false);
        return;
    }
    if (engine::Texture* icon = texIcon.Get()) {
        icon->SetImage(ResourceManager::Instance().GetFriendBonusIcon(static_cast<int>(buff)));
    }
    if (engine::Label* value = lbValue.Get()) {
        const std::string key = buff == eFriendBuff::JangWorkshopTime ? "friend_skill_decrease"
                                                                      : "friend_skill_discount";
        value->SetText(TextFormat::Format(tables.GetString(key), {PercentText(m)}));
    }
    Owner()->SetActive(true);
}
