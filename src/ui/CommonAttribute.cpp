/*
 * Fills the badge from an attribute number; text and colour are set independently, so either
 * widget may be absent.
 */
#include "ui/CommonAttribute.h"

#include "core/Utils.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

void CommonAttribute::SetAttribute(int attrNum) {
    if (attrLabel) {
        attrLabel->SetText(TableManager::Instance().GetString(Utils::GetAttributeName(attrNum)));
    }
    if (attrSprite) {
        const std::vector<engine::Color>& colors = DataManager::Instance().eTypeColor;
        // Attribute numbers start at 1 and the colour list at 0: with 10 colours, 10 reads entry
        // 9, while 0 and 11 get the default colour.
        const bool known = attrNum >= 1 && attrNum <= static_cast<int>(colors.size());
        attrSprite->SetColor(known ? colors[static_cast<size_t>(attrNum - 1)] : engine::Color{});
    }
}
