/*
 * Builds the FAQ list from TableManager's rows and keeps it in shape while answers open and close.
 * SetData creates and initialises a slot for each row and lets the grid lay them out; from then on
 * ShiftSlots changes their y positions directly. Both rely on slotList, whose order is the order
 * down the screen.
 */
#include "login/UIPopupFAQ.h"

#include "engine/log.h"
#include "engine/templates.h"
#include "login/UIPopupConfiguration.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kTag = "UIPopupFAQ";

}  // namespace

void UIPopupFAQ::OnAwake() {
    UIPopup::OnAwake();
    if (engine::Label* title = lbTitle.Get()) {
        title->SetText("FAQ");
    }
}

void UIPopupFAQ::SetData(const ParameterArray& /*param*/) {
    engine::Grid* list = grid.Get();
    if (list == nullptr) {
        engine::Log::Error(kTag, "the popup has no grid");
        return;
    }
    // A repeated call starts over: the earlier slots are destroyed first, as clearing the list
    // alone would leave their objects in the scene.
    for (const engine::Ref<FAQAnswerSlot>& slot : slotList) {
        if (FAQAnswerSlot* live = slot.Get()) {
            engine::Destroy(live->Owner());
        }
    }
    slotList.clear();
    for (const MenuTables::FAQData& row : TableManager::Instance().faqDataList) {
        engine::GameObject* object = engine::Templates::Instantiate(FAQAnswerSlot::kTemplate,
                                                                    list->Owner());
        FAQAnswerSlot* slot = object != nullptr ? object->GetComponent<FAQAnswerSlot>() : nullptr;
        if (slot == nullptr) {
            engine::Log::Error(kTag, "no slot template");
            return;
        }
        slot->Init(row);
        slotList.emplace_back(slot);
    }
    // Laid out now, once: the answers' shifts move the slots from there.
    list->Reposition();
}

void UIPopupFAQ::ShiftSlots(const FAQAnswerSlot* slot, bool open) {
    // The list size stands for "not found": the second loop then starts past the end and moves
    // nothing.
    size_t touched = slotList.size();
    for (size_t i = 0; i < slotList.size(); ++i) {
        if (slotList[i].Get() == slot) {
            touched = i;
            break;
        }
    }
    // Down is negative y: with 200, opening takes a slot from -300 to -500 and closing brings it
    // back.
    const float shift = open ? -activeObjYSize : activeObjYSize;
    for (size_t i = touched + 1; i < slotList.size(); ++i) {
        if (FAQAnswerSlot* below = slotList[i].Get()) {
            below->Owner()->GetTransform().localPosition.y += shift;
        }
    }
}

void UIPopupFAQ::OnClose() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupConfiguration,
                                   Utils::ToParameter(eConfigurationTab::Service));
}

UIPopupFAQ* UIPopupFAQ::Current() {
    return UIManager::Instance().GetCurrentPopupInstance<UIPopupFAQ>();
}
