/*
 * Turns loosely typed parameters into a download prompt and builds the matching template in code.
 * SetData reads the mode and size through helpers that accept several types and keeps the action
 * in func. Confirming runs that action and then leaves through the base close, which goes to the
 * page stack. BuildTemplate creates the objects, hands the labels to the popup component and binds
 * the two buttons.
 */
#include "ui/UIPopupAssetBundleDownloadInGame.h"

#include <cstdint>
#include <optional>

#include "core/Utils.h"
#include "engine/tween.h"
#include "tables/TableText.h"
#include "ui/UIRefs.h"
#include "ui/UITemplateKit.h"

using UIRefs::SetText;

namespace {

// Tries the enum type first and a plain int second, since callers may pass either. A missing value
// or one of another type gives an empty result, which equals neither mode in SetData, so the title
// and captions stay unchanged.
std::optional<int> ModeOf(const ParameterArray& param) {
    using EType = UIPopupAssetBundleDownloadInGame::EType;
    if (const auto* mode = UIParam::Get<EType>(param, 0)) {
        return static_cast<int>(*mode);
    }
    if (const auto* mode = UIParam::Get<int>(param, 0)) {
        return *mode;
    }
    return std::nullopt;
}

std::uint64_t SizeOf(const ParameterArray& param) {
    if (const auto* size = UIParam::Get<std::uint64_t>(param, 1)) {
        return *size;
    }
    if (const auto* size = UIParam::Get<std::int64_t>(param, 1)) {
        // Negative sizes become 0, because a direct cast would turn -1 into 18446744073709551615
        // bytes.
        return *size < 0 ? 0 : static_cast<std::uint64_t>(*size);
    }
    if (const auto* size = UIParam::Get<int>(param, 1)) {
        return *size < 0 ? 0 : static_cast<std::uint64_t>(*size);
    }
    // A missing size, or one of a type not tried above, counts as 0 bytes.
    return 0;
}

}  // namespace

void UIPopupAssetBundleDownloadInGame::SetData(const ParameterArray& param) {
    // The empty default replaces an action left from an earlier call.
    func = UIParam::GetOr<UIAction>(param, 2, UIAction());
    const std::optional<int> mode = ModeOf(param);
    if (mode == static_cast<int>(EType::Fail)) {
        SetText(lbTitle, TableText::GetString("txt_intro_data_download_fail"));
        SetText(lbLeftBtn, TableText::GetString("txt_connect_retry"));
        SetText(lbRightBtn, TableText::GetString("txt_intro_move_first"));
    } else if (mode == static_cast<int>(EType::Confirm)) {
        SetText(lbTitle, TableText::GetString("txt_intro_data_download_warning"));
        SetText(lbLeftBtn, TableText::GetString("common_confirm"));
        SetText(lbRightBtn, TableText::GetString("common_cancel"));
    }
    SetText(lbDesc, TableText::GetString("txt_intro_download_msg"));
    SetText(lbSubDesc, TableText::GetString("txt_download_msg"));
    SetText(lbFileSize, Utils::SizeSuffix(SizeOf(param), 2));
    Owner()->SetActive(true);
}

void UIPopupAssetBundleDownloadInGame::OnClickConfirm() {
    if (func) {
        // Copied: the action may replace this popup's own.
        const UIAction action = func;
        action();
    }
    UIPopup::OnClose();
}

void UIPopupAssetBundleDownloadInGame::OnClose() {
    UIPopup::OnClose();
}

engine::GameObject* UIPopupAssetBundleDownloadInGame::BuildTemplate(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    const engine::Vec2 size{600.0f, 480.0f};
    // popupEnum reads the id from the object name, so this spelling with a small "b" in "bundle"
    // must stay, although the class name differs.
    engine::GameObject* root = kit::BeginRoot("UIPopupAssetbundleDownloadInGame", parent);
    auto* popup = root->AddComponent<UIPopupAssetBundleDownloadInGame>();
    kit::Backdrop(root);
    // The name prefix together with the tween added below is what PlayOpenAnimation looks for;
    // without either one the window is not found.
    engine::GameObject* window = kit::Object("UIPopupNormal", root, {}, size);
    auto* scale = window->AddComponent<engine::TweenScale>();
    // The window grows from nine tenths to full size, so 600 by 480 starts out as 540 by 432.
    scale->from = {0.9f, 0.9f};
    scale->to = {1.0f, 1.0f};
    scale->SetDuration(0.15f);
    kit::Sprite("sprWindow", window, {}, size, engine::Color{1.0f, 0.97f, 0.96f, 1.0f})
        ->SetDepth(-1);
    popup->lbTitle = kit::Label("lbTitle", window, {0.0f, 190.0f}, {480.0f, 50.0f}, 30);
    popup->lbFileSize = kit::Label("lbFileSize", window, {0.0f, 100.0f}, {400.0f, 40.0f}, 28);
    popup->lbDesc = kit::Label("lbDesc", window, {0.0f, 30.0f}, {540.0f, 80.0f}, 22);
    popup->lbSubDesc = kit::Label("lbSubDesc", window, {0.0f, -50.0f}, {540.0f, 60.0f}, 20);
    const kit::ButtonRow row = kit::TwoButtonRow(window, {"btnLeft", "lbLeftBtn"},
                                                 {"btnRight", "lbRightBtn"}, {.y = -180.0f});
    popup->lbLeftBtn = row.leftCaption;
    popup->lbRightBtn = row.rightCaption;
    // Both bound members are virtual, so the buttons still reach this class's overrides through
    // the base types.
    kit::Bind(row.left, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    kit::Bind(row.right, static_cast<UIBase*>(popup), &UIBase::OnClose);
    return kit::Finish(root);
}
