/*
 * Fills one question's texts and switches it between its two looks, keeping isOpen in step, before
 * asking the live popup to shift the other slots.
 */
#include "login/FAQAnswerSlot.h"

#include "login/UIPopupFAQ.h"
#include "tables/TableText.h"

void FAQAnswerSlot::Init(const MenuTables::FAQData& row) {
    faqData = row;
    if (engine::Label* question = lbQuestion.Get()) {
        question->SetText(TableText::GetString(row.question_language));
    }
    if (engine::Label* answer = lbAnswer.Get()) {
        answer->SetText(TableText::GetString(row.answer_language));
    }
    // The closed look is set directly and not through OnClickSlot, which would also call
    // ShiftSlots for a slot that was never opened.
    isOpen = false;
    if (engine::GameObject* open = objActive.Get()) {
        open->SetActive(false);
    }
    if (engine::GameObject* closed = objInactive.Get()) {
        closed->SetActive(true);
    }
}

void FAQAnswerSlot::OnClickSlot(bool open) {
    isOpen = open;
    if (engine::GameObject* opened = objActive.Get()) {
        opened->SetActive(open);
    }
    if (engine::GameObject* closed = objInactive.Get()) {
        closed->SetActive(!open);
    }
    if (UIPopupFAQ* popup = UIPopupFAQ::Current()) {
        popup->ShiftSlots(this, open);
    }
}
