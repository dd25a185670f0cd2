#pragma once
// The builders of the settings popup and the popups it leads to: "UI/Popup/UIPopupConfiguration",
// "UI/Popup/UIPopupFAQ" with its slot "UI/Components/FAQAnswerSlot", and
// "UI/Popup/UIPopupLanguageSelect"; the folder's rows (login/LoginRows.cpp) list
// them.

namespace engine {
class GameObject;
}

namespace ConfigurationTemplates {

engine::GameObject* BuildConfiguration(engine::GameObject* parent);
engine::GameObject* BuildFAQ(engine::GameObject* parent);
engine::GameObject* BuildFAQSlot(engine::GameObject* parent);
engine::GameObject* BuildLanguageSelect(engine::GameObject* parent);

}  // namespace ConfigurationTemplates
