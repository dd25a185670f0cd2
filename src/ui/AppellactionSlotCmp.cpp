/*
 * Shows one title by its table id. Set first turns every background style off, then turns on the
 * one whose object name equals the row's prefab_name, writes the title into its label and tints
 * the shared background. An id of 0 hides the slot.
 */
#include "ui/AppellactionSlotCmp.h"

#include <string>

#include "core/Utils.h"
#include "engine/log.h"
#include "engine/widgets/label.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"

namespace {

void SetStyleText(engine::GameObject* style, const std::string& text) {
    if (auto* label = style->GetComponentInChildren<engine::Label>(true)) {
        label->SetText(text);
    }
}

}  // namespace

void AppellactionSlotCmp::Set(int id) {
    id_ = id;
    engine::GameObject* main = objMain ? objMain.Get() : Owner();
    if (main == nullptr) {
        return;
    }
    if (id == 0) {
        main->SetActive(false);
        return;
    }
    main->SetActive(true);
    for (const engine::Ref<engine::GameObject>& style : objBackground) {
        if (style) {
            style->SetActive(false);
        }
    }
    const auto& titles = TableManager::Instance().entitleDic;
    const auto row = titles.find(id);
    if (row == titles.end()) {
        engine::Log::Error("AppellactionSlotCmp", "can not found id : " + std::to_string(id));
        // An unknown id falls back to the first style with no text and a white background, so
        // nothing of the previous title stays visible.
        if (!objBackground.empty() && objBackground.front()) {
            objBackground.front()->SetActive(true);
            SetStyleText(objBackground.front().Get(), "");
        }
        if (sprDefulatBackground) {
            sprDefulatBackground->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
        }
        return;
    }
    if (sprDefulatBackground) {
        sprDefulatBackground->SetColor(Utils::HexToColor(row->second.color));
    }
    for (const engine::Ref<engine::GameObject>& style : objBackground) {
        // When no style bears this name, all of them stay off while the slot itself remains
        // active.
        if (style && style->Name() == row->second.prefab_name) {
            style->SetActive(true);
            SetStyleText(style.Get(), TableText::GetString(row->second.entitle_name));
            break;
        }
    }
}
