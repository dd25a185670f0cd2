/*
 * Fills the skill card widgets from the card table, finding each row by kind through one helper
 * that gives null for an unknown kind. The image, attribute and information widgets log such a
 * kind and return early, keeping whatever they showed before. A list slot takes its data in
 * UpdateData, passes the kind on to its image widget and later hands the same cell to the click
 * callback. The texts come from SkillCardText, so an effect reads the same in each widget that
 * shows it.
 */
#include "academy/SkillCardWidgets.h"

#include <string>

#include "core/ResourceManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "tables/eSkillCardGrade.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UISkillCard";

// The pointer aims into the table's own map, so it is borrowed: use it at once and don't store it.
const TableManager::SkillCard* Kind(int kind) {
    const auto& kinds = TableManager::Instance().skillCardDataDic;
    const auto found = kinds.find(kind);
    return found != kinds.end() ? &found->second : nullptr;
}

// Slot 0 reads main and slot 1 sub; any other number falls through to opp, so callers must keep
// slot within 0 to 2.
int StatusType(const TableManager::SkillCard& kind, int slot) {
    return slot == 0 ? kind.main_status_type : slot == 1 ? kind.sub_status_type : kind.opp_status_type;
}

// Types count from 1 and the colour list from 0, so type 3 takes colours[2]. Zero, negative
// numbers and types past the end of the list give white.
engine::Color AttributeColour(int type) {
    const auto& colours = DataManager::Instance().eTypeColor;
    if (type <= 0 || static_cast<std::size_t>(type) > colours.size()) {
        return engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
    return colours[static_cast<std::size_t>(type - 1)];
}

}  // namespace

namespace SkillCardText {

std::string GetStringCardName(int kind) { return TableText::GetString("skill_card_name_" + std::to_string(kind)); }

std::string GetStringCardAttribute(int slot, int kind) {
    const TableManager::SkillCard* row = Kind(kind);
    if (row == nullptr) {
        engine::Log::Error(kTag, "can not found skill card id : " + std::to_string(kind));
        return "";
    }
    return TableText::GetString(Utils::GetAttributeName(StatusType(*row, slot)));
}

std::string ValueText(int slot, int kind, int level) {
    return std::to_string(TableManager::Instance().GetCardStatusValue(slot, kind, level)) + "%";
}

}  // namespace SkillCardText

void UISkillCardImage::Set(int kind) {
    const TableManager::SkillCard* row = Kind(kind);
    if (row == nullptr) {
        engine::Log::Error(kTag, "can not found card id : " + std::to_string(kind));
        return;
    }
    if (texCard) {
        texCard->SetImage(ResourceManager::Instance().GetSkillCardImage(kind));
    }
    SetGradeImage(row->grade, false);
}

void UISkillCardImage::SetGradeImage(int grade, bool composing) {
    SetShown(objGradeN, grade == static_cast<int>(eSkillCardGrade::normal));
    SetShown(objGradeR, grade == static_cast<int>(eSkillCardGrade::rare));
    SetShown(objGradeSR, grade == static_cast<int>(eSkillCardGrade::superRare));
    const char* names[][2] = {{"frame_normal_b", "frame_normal_f"}, {"frame_rare_b", "frame_rare_f"},
                              {"frame_superrare_b", "frame_superrare_f"}};
    // Grade 2 picks names[1], the rare pair. A grade outside 1 to 3 skips this block, so both
    // sprites keep their last names.
    if (grade >= 1 && grade <= 3) {
        if (sprBack) {
            sprBack->SetSpriteName(names[grade - 1][0]);
        }
        if (sprFrame) {
            sprFrame->SetSpriteName(names[grade - 1][1]);
        }
    }
    // Set on both paths, so a widget reused after a composition preview gets its backing back.
    if (sprBack) {
        sprBack->Owner()->SetActive(!composing);
    }
}

// Needs no table row, because only the grade is known: the picture is asked for as kind 0 and the
// backing is hidden.
void UISkillCardImage::SetCompose(int grade) {
    if (texCard) {
        texCard->SetImage(ResourceManager::Instance().GetSkillCardImage(0));
    }
    SetGradeImage(grade, true);
}

void UISkillCardAttribute::Set(const ServerCardData& card, int slot) {
    const TableManager::SkillCard* row = Kind(card.card_id);
    if (row == nullptr) {
        engine::Log::Error(kTag, "can not found card id : " + std::to_string(card.card_id));
        return;
    }
    const std::string text = SkillCardText::GetStringCardAttribute(slot, card.card_id);
    SetText(lbAttribute, text);
    SetText(lbDesc, text);
    SetText(lbValue, SkillCardText::ValueText(slot, card.card_id, card.level));
    if (sprBack) {
        sprBack->SetColor(AttributeColour(StatusType(*row, slot)));
    }
    if (sprIcon) {
        sprIcon->SetSpriteName(slot == 2 ? "common_minus_icon" : "common_plus_icon");
    }
}

void UISkillCardInformation::Set(int kind, int level) {
    const TableManager::SkillCard* row = Kind(kind);
    if (row == nullptr) {
        engine::Log::Error(kTag, "can not found card id : " + std::to_string(kind));
        return;
    }
    if (cardImage) {
        cardImage->Set(kind);
    }
    SetText(lbName, SkillCardText::GetStringCardName(kind));
    for (int slot = 0; slot < 3; ++slot) {
        // The main effect shows even with status type 0, while the other two need a non-zero type.
        // A hidden row keeps its old text, which is rewritten before the row shows again.
        const bool shown = slot == 0 || StatusType(*row, slot) != 0;
        SetShown(rows[slot].obj, shown);
        if (shown) {
            SetText(rows[slot].lbAttribute, SkillCardText::GetStringCardAttribute(slot, kind));
            SetText(rows[slot].lbValue, SkillCardText::ValueText(slot, kind, level));
        }
    }
}

void UISkillCardSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // The cell is replaced before the checks, so Index and clicks follow the new data even when
    // drawing stops here. Data of another type casts to null, which makes Index return 0 and a
    // click do nothing.
    cell_ = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell_ || cell_->data == nullptr) {
        return;
    }
    const ServerCardData& card = *cell_->data;
    if (cardImage) {
        cardImage->Set(card.card_id);
    }
    SetText(lbName, SkillCardText::GetStringCardName(card.card_id));
    SetText(lbLevel, "Level." + std::to_string(card.level));
    SetShown(objNewMark, cell_->isNewmark);
    SetShown(objCheck, cell_->isChecked);
    // The deployed card is matched by card.id, not by the card_id that selects the table row
    // above.
    SetShown(objEquip, card.id == DataManager::Instance().m_cMyInfo->deployed_skill_card);
}

void UISkillCardSlot::OnClicked() {
    if (cell_ && cell_->funcOnClicked) {
        cell_->funcOnClicked(*cell_);
    }
}
