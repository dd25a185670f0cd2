// The openers of the common small popups: each packs its arguments into the popup's positional
// parameter array.

#include <algorithm>
#include <vector>

#include "core/TextFormat.h"
#include "engine/widgets/panel.h"
#include "engine/log.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kTag = "UIManager";

// A common popup answers for what is under it, so it must take the taps over everything in its
// layer: the scroll panels of the popups it covers sort above the layer's own widgets, and a
// notice without a panel of its own would draw under them and leave its button untappable.
void RaiseAboveLayer(engine::GameObject& popup, engine::GameObject& layer) {
    std::vector<engine::Panel*> panels;
    layer.GetComponentsInChildren<engine::Panel>(panels);
    const engine::Panel* own = layer.GetComponent<engine::Panel>();
    int order = own != nullptr ? own->SortingOrder() : 0;
    for (const engine::Panel* panel : panels) {
        order = std::max(order, panel->SortingOrder());
    }
    int depth = 0;
    for (const engine::Panel* panel : panels) {
        if (panel->SortingOrder() == order) {
            depth = std::max(depth, panel->Depth());
        }
    }
    std::vector<engine::Panel*> inner;
    popup.GetComponentsInChildren<engine::Panel>(inner, true);
    auto* panel = popup.GetComponent<engine::Panel>();
    if (panel == nullptr) {
        panel = popup.AddComponent<engine::Panel>();
    }
    panel->SetSortingOrder(order);
    panel->SetDepth(depth + 1);
    // Its own scroll panels stay above its window.
    for (engine::Panel* nested : inner) {
        if (nested != panel) {
            nested->SetSortingOrder(order);
            nested->SetDepth(depth + 2);
        }
    }
}

}  // namespace

void UIManager::ReleaseCommonPopup(const UIPopup* popup) {
    if (popup != nullptr && commonSelectPopup.Get() == popup) {
        commonSelectPopup.Reset();
    }
}

UIPopup* UIManager::OpenCommonPopup(eUIPopup popup, const ParameterArray& param) {
    engine::GameObject* layer = engine::GameObject::Find(kPopupLayer);
    if (layer == nullptr) {
        engine::Log::Error(kTag,
                           std::string("no layer ") + kPopupLayer + " for " + UIPopupName(popup));
        return nullptr;
    }
    engine::GameObject* object = BuildFromTemplate(eUIType::Popup, UIPopupName(popup), layer);
    UIPopup* created = object != nullptr ? object->GetComponent<UIPopup>() : nullptr;
    if (created == nullptr) {
        return nullptr;
    }
    RaiseAboveLayer(*object, *layer);
    created->SetData(param);
    commonSelectPopup = created;
    return created;
}

void UIManager::SetToastPopup(const std::string& text) {
    engine::GameObject* layer = engine::GameObject::Find(kToastLayer);
    if (layer == nullptr) {
        engine::Log::Error(kTag, std::string("no layer ") + kToastLayer);
        return;
    }
    // Detached at once, so the new toast is the layer's only child from this frame on.
    while (layer->ChildCount() > 0) {
        engine::GameObject* old = layer->Child(layer->ChildCount() - 1);
        old->SetParent(nullptr);
        engine::Destroy(old);
    }
    engine::GameObject* object =
        BuildFromTemplate(eUIType::Popup, UIPopupName(eUIPopup::UIPopupToastMsg), layer);
    if (object == nullptr) {
        return;
    }
    object->GetTransform().localPosition = {};
    if (auto* toast = object->GetComponent<UIPopup>()) {
        toast->SetData(Utils::ToParameter(text));
    }
}

UIPopup* UIManager::SetCommonNoticePopup(const std::string& title, const std::string& text,
                                         const std::string& buttonText, UIAction confirm) {
    return OpenCommonPopup(eUIPopup::UIPopupCommonNotice,
                           Utils::ToParameter(title, text, buttonText, std::move(confirm)));
}

UIPopup* UIManager::SetCommonSelectPopup(const std::string& title, const std::string& text,
                                         UIAction confirm, UIAction cancel) {
    if (!currentUIBaseInfo) {
        // Before the first page (the login scene) only the notice is there. Its one button runs
        // the confirm action and then the cancel action, as the select popup's confirm would.
        UIAction both = [confirm, cancel] {
            if (confirm) {
                confirm();
            }
            if (cancel) {
                cancel();
            }
        };
        return SetCommonNoticePopup(title, text, Text("common_confirm"), std::move(both));
    }
    return OpenCommonPopup(eUIPopup::UIPopupCommonSelect,
                           Utils::ToParameter(title, text, std::move(confirm), std::move(cancel)));
}

UIPopup* UIManager::SetCommonSpendPopup(const std::string& title, const std::string& text,
                                        eWealthType type, int price, UIAction confirm,
                                        UIAction cancel) {
    return OpenCommonPopup(
        eUIPopup::UIPopupCommonSpend,
        Utils::ToParameter(title, text, type, price, std::move(confirm), std::move(cancel)));
}

UIPopup* UIManager::SetSapphireUsePopup(bool isInappSapphire, bool totalSapphire, int cost,
                                        UIAction passAction, UIAction cancel) {
    const char* key =
        isInappSapphire ? (totalSapphire ? "inapp_sapphire_use_check" : "inapp_sapphire_use_check2")
                        : "free_sapphire_use_check";
    const std::string text = TextFormat::Format(Text(key), {TextFormat::ToString(cost, "N0")});
    const eWealthType type =
        isInappSapphire ? eWealthType::inapp_sapphire : eWealthType::free_sapphire;
    return SetCommonSpendPopup(Text("common_noti"), text, type, cost, std::move(passAction),
                               std::move(cancel));
}

UIPopup* UIManager::SetCommonCountPopup(const std::string& title, const std::string& text,
                                        int ownedCount, UIIntAction confirm) {
    return OpenCommonPopup(eUIPopup::UIPopupCommonCount,
                           Utils::ToParameter(title, text, ownedCount, std::move(confirm)));
}

UIPopup* UIManager::SetCommonInputPoup(const std::string& title, const std::string& text,
                                       UITextAction confirm, int maxLength, int minLength) {
    engine::Ref<UIPopup> previous = commonSelectPopup;
    UIPopup* created =
        OpenCommonPopup(eUIPopup::UIPopupCommonInput,
                        Utils::ToParameter(title, text, std::move(confirm), maxLength, minLength));
    // The popup the slot held goes without its close operation, so its actions do not run.
    if (created != nullptr && previous && previous.Get() != created &&
        previous->Owner() != nullptr) {
        engine::Destroy(previous->Owner());
    }
    return created;
}

UIPopup* UIManager::SetCommonConfirmPopup(const std::string& title, const std::string& text,
                                          UIAction confirm, UIAction cancel, bool addDic) {
    return AddPopup(eUIPopup::UIPopupCommonConfirm,
                    Utils::ToParameter(title, text, std::move(confirm), std::move(cancel)), addDic);
}
