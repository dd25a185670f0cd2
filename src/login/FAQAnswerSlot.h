#pragma once
// One question of the FAQ popup: the question, and the answer shown while the slot is open.
//
// A slot keeps its open state only while its popup lives. Opening or closing it asks the live
// FAQ popup to move the slots below it by the answer's height.
//
// Template: "UI/Components/FAQAnswerSlot" (ConfigurationTemplates), made by the FAQ popup.

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "tables/MenuTables.h"
#include "ui/UIBase.h"

class FAQAnswerSlot : public UIBase {
public:
    MenuTables::FAQData faqData;
    engine::Ref<engine::Label> lbQuestion;
    engine::Ref<engine::Label> lbAnswer;
    // The opened look, the answer shown; the closed look.
    engine::Ref<engine::GameObject> objActive;
    engine::Ref<engine::GameObject> objInactive;
    bool isOpen = false;

    // The row's texts and the closed look.
    void Init(const MenuTables::FAQData& row);
    // The open (true) and close (false) buttons.
    void OnClickSlot(bool open);
    void OnClickOpen() { OnClickSlot(true); }
    void OnClickClose() { OnClickSlot(false); }

    static constexpr const char* kTemplate = "UI/Components/FAQAnswerSlot";
};
