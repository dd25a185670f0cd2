/*
 * Cleans a typed keyword and picks its refusal text, testing length before line breaks, so a text
 * that fails both gets the length message.
 */
#include "closet/SearchKeyword.h"

#include "core/TextFormat.h"
#include "tables/TableManager.h"
#include "ui/TextInputController.h"

SearchKeyword SearchKeyword::Check(std::string_view typed) {
    SearchKeyword checked;
    checked.value = TextInputController::ReplaceEmojiText(typed);
    const TableManager& tables = TableManager::Instance();
    // Measured after the emoji are gone: 29 units pass, 30 are refused.
    if (TextInputController::Utf16Length(checked.value) > static_cast<size_t>(kMaxUnits)) {
        checked.refusal = TextFormat::Format(tables.GetString("toast_club_board_maximum"), {kMaxUnits});
    } else if (TextInputController::CalculateEnterText(checked.value) > 0) {
        checked.refusal = tables.GetString("txt_edit_enter_error");
    }
    return checked;
}
