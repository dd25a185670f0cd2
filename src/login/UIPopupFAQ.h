#pragma once
// The FAQ popup (eUIPopup 83): one slot per row of "faq_data.json", in file order, each a
// question whose answer opens below it. It takes the settings popup's place and opens it again
// on the service tab when it closes.
//
// An opened answer pushes every slot below it down by activeObjYSize; closing it moves them back.
// "Below" is by the touched slot's place in the list, whatever the rows' ids are.
//
// Template: "UI/Popup/UIPopupFAQ" (ConfigurationTemplates).

#include <vector>

#include "engine/object.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "login/FAQAnswerSlot.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

class UIPopupFAQ : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Grid> grid;
    // The created slots, in table order.
    std::vector<engine::Ref<FAQAnswerSlot>> slotList;
    float activeObjYSize = 200.0f;

    void OnAwake() override;
    // Makes the slots; the parameters are not read.
    void SetData(const ParameterArray& param) override;
    // Reopens the settings popup on its service tab.
    void OnClose() override;
    // Moves every slot after `slot` down (open) or back up (closed) by activeObjYSize.
    void ShiftSlots(const FAQAnswerSlot* slot, bool open);

    // The live FAQ popup, or null.
    static UIPopupFAQ* Current();
};
