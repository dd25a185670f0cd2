/*
 * Fills the account panel from the player data and the text tables, and carries out its buttons.
 * OnAwake writes the captions, user id and balances, while SetAccountSettingInfo reads the link
 * flags and the language again and can be repeated. Linking, copying and withdrawal are short
 * roads to the platform or the server. The transfer code takes the longest: a history request, an
 * input popup, a confirmation, the request that uses the code, and a notice whose button wipes the
 * settings and resets the game.
 */
#include "login/ConfigurationAccountSetting.h"

#include <cctype>

#include "core/GameManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "core/eLanguageType.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"
#include "login/SceneLogin.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIPopupCommonSelect.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "ConfigurationAccountSetting";

// Groups thousands and keeps a lone zero: 1234567 becomes "1,234,567" and 0 becomes "0".
std::string Balance(int amount) {
    return TextFormat::ToString(amount, "#,##0");
}

}  // namespace

void ConfigurationAccountSetting::OnAwake() {
    // Dereferenced without a test, so the player data must exist before this panel wakes.
    const PlayerData& account = *DataManager::Instance().m_cMyInfo;
    SetText(lbAccountTitle, Text("txt_account_information"));
    for (PlatformRow* row : {&google, &apple, &facebook}) {
        SetText(row->lbActive, Text("txt_account_link"));
        SetText(row->lbInactive, Text("txt_sns_link"));
    }
    SetText(lbUserIdTitle, Text("txt_account_id"));
    SetText(lbUserId, account.user_id);
    SetText(lbSapphireTitle, Text("common_sapphire"));
    SetText(lbPaidSapphireTitle, Text("setting_mymoney_pay"));
    SetText(lbFreeSapphireTitle, Text("setting_mymoney_free"));
    SetText(lbPaidSapphire, Balance(account.inapp_sapphire));
    SetText(lbFreeSapphire, Balance(account.free_sapphire));
    SetText(lbLanguageTitle, Text("setting_language_title"));
    SetText(lbChangeLanguage, Text("setting_language"));
    SetText(lbEtcTitle, Text("txt_etc"));
    SetText(lbWithdrawal, Text("txt_account_delete"));
    SetText(lbAppVersion, Utils::CreateStringBuilderStrFormat(Text("setting_gameversion"),
                                                              {SceneLogin::AppVersion()}));
    SetText(lbTransferTitle, Text("text_account_transfer_popup_text_6"));
    // Both labels carry the same text because SetAccountState shows just one of the two transfer
    // objects at a time.
    SetText(lbTransferActive, Text("text_account_transfer_popup_text_5"));
    SetText(lbTransferInactive, Text("text_account_transfer_popup_text_5"));
}

void ConfigurationAccountSetting::SetAccountSettingInfo() {
    SetAccountState();
    SetLanguage();
}

void ConfigurationAccountSetting::SetAccountState() {
    const PlayerData& account = *DataManager::Instance().m_cMyInfo;
    // Pairs each row with its own flag by pointer, so one loop serves all three platforms without
    // copying.
    const std::pair<PlatformRow*, const std::string*> rows[] = {
        {&google, &account.google_sync_yn},
        {&apple, &account.apple_sync_yn},
        {&facebook, &account.facebook_sync_yn}};
    bool anyLinked = false;
    for (const auto& [row, flag] : rows) {
        // Only an exact "Y" counts as linked; an empty flag or any other text shows the row as not
        // linked.
        const bool linked = *flag == "Y";
        anyLinked = anyLinked || linked;
        SetShown(row->objActive, linked);
        SetShown(row->objInactive, !linked);
    }
    // One link is enough: with Google "N", Apple "Y" and Facebook "N", anyLinked ends true and the
    // active transfer object is shown.
    SetShown(objTransferActive, anyLinked);
    SetShown(objTransferInactive, !anyLinked);
}

std::string ConfigurationAccountSetting::LanguageNameKey(int language) {
    switch (static_cast<eLanguageType>(language)) {
        case eLanguageType::EN: return "setting_language_en";
        case eLanguageType::KR: return "setting_language_ko";
        case eLanguageType::JP: return "setting_language_ja";
        case eLanguageType::SC: return "setting_language_ch_hans";
        case eLanguageType::TC: return "setting_language_ch_hant";
        // The empty key stands for a language without a name here; SetLanguage then blanks the
        // label instead of looking the key up.
        default: return {};
    }
}

void ConfigurationAccountSetting::SetLanguage() {
    const std::string key =
        LanguageNameKey(static_cast<int>(GameManager::Instance().language));
    SetText(lbCurrentLanguage, key.empty() ? std::string() : Text(key));
}

// ---- linking ----

void ConfigurationAccountSetting::LinkPlatform(PlatformManager::EPlatform platform,
                                               const std::string& syncFlag) {
    // The callers pass the flag as it is at the tap, so a platform already linked starts no second
    // login. Nothing here redraws the rows; a new link shows when SetAccountState next runs.
    if (syncFlag == "Y") {
        return;
    }
    PlatformManager::Instance().LoginWithPlatform(platform);
}

void ConfigurationAccountSetting::OnClickGoogleButton() {
    LinkPlatform(PlatformManager::EPlatform::Google,
                 DataManager::Instance().m_cMyInfo->google_sync_yn);
}

void ConfigurationAccountSetting::OnClickAppleButton() {
    LinkPlatform(PlatformManager::EPlatform::Apple,
                 DataManager::Instance().m_cMyInfo->apple_sync_yn);
}

void ConfigurationAccountSetting::OnClickFacebookButton() {
    LinkPlatform(PlatformManager::EPlatform::Facebook,
                 DataManager::Instance().m_cMyInfo->facebook_sync_yn);
}

// ---- language and user id ----

void ConfigurationAccountSetting::OnClickChangeLanguageButton() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupLanguageSelect, {});
}

void ConfigurationAccountSetting::OnClickUserIdCopy() {
    // The toast confirms a copy that worked; a failed one is only logged.
    if (!engine::Platform::Clipboard().CopyText(DataManager::Instance().m_cMyInfo->user_id)) {
        engine::Log::Warning(kTag, "the user id could not be copied");
        return;
    }
    UIManager::Instance().SetToastPopup(Text("copy_clipboard"));
}

// ---- transfer code ----

std::string ConfigurationAccountSetting::TrimmedCode(const std::string& typed) {
    // The range [begin, end) shrinks from both sides and inner spaces stay: " AB 12 " has 7
    // characters, begin stops at 1 and end at 6, and substr(1, 5) gives "AB 12". Input of spaces
    // alone ends with begin equal to end, which gives an empty code.
    size_t begin = 0;
    size_t end = typed.size();
    // The cast is required: isspace is undefined for negative values, which the bytes of non-ASCII
    // text can be where char is signed.
    while (begin < end && std::isspace(static_cast<unsigned char>(typed[begin])) != 0) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(typed[end - 1])) != 0) {
        --end;
    }
    return typed.substr(begin, end - begin);
}

// Called from callbacks that hold no panel, so it must not depend on an instance.
void ConfigurationAccountSetting::ShowTransferNotice(const char* textKey, UIAction confirm) {
    UIManager::Instance().SetCommonNoticePopup(Text("common_noti"), Text(textKey),
                                               Text("common_confirm"), std::move(confirm));
}

void ConfigurationAccountSetting::OnClickUseRestoreCode() {
    engine::Ref<ConfigurationAccountSetting> weak(this);
    NetworkManager::Instance().RequestAccountRestoreHistory([weak](const ParameterArray& history) {
        // A missing result counts as false, so the input popup opens only on an explicit true.
        if (!UIParam::GetOr<bool>(history, 0, false)) {
            ShowTransferNotice("text_account_transfer_popup_text_2");
            return;
        }
        const std::string title = Text("text_account_transfer_popup_title");
        UIManager::Instance().SetCommonInputPoup(
            title, title,
            [weak](const std::string& typed) {
                // Trimmed into a string of its own, which the confirmation captures by value,
                // since that runs later, when the typed text may no longer exist.
                const std::string code = TrimmedCode(typed);
                UIManager::Instance().SetCommonSelectPopup(
                    Text("common_noti"), Text("text_account_transfer_popup_text_1"),
                    [weak, code] {
                        // If the panel has gone by the time the player confirms, no request is
                        // sent.
                        if (ConfigurationAccountSetting* live = weak.Get()) {
                            live->UseRestoreCode(code);
                        }
                    });
            },
            kTransferCodeMaxLength, 0);
    });
}

void ConfigurationAccountSetting::UseRestoreCode(const std::string& code) {
    // No account owns an empty code: asking the server would only spend a request on a refusal.
    if (code.empty()) {
        ShowTransferNotice("text_account_transfer_popup_text_4");
        return;
    }
    NetworkManager::Instance().RequestUseAccountRestoreCode(
        code, GameManager::Instance().GetSession(), [](const ParameterArray& results) {
            // Zero is the only success; a result without a code falls back to -1 and is treated as
            // a refusal.
            if (UIParam::GetOr<int>(results, 0, -1) != 0) {
                ShowTransferNotice("text_account_transfer_popup_text_4");
                return;
            }
            const std::string userId = UIParam::Text(results, 1);
            // Nothing is wiped until the player confirms this notice, so the new id is captured by
            // value to last until then.
            ShowTransferNotice("text_account_transfer_popup_text_3", [userId] {
                // The order matters: the id is written after the wipe, which would otherwise erase
                // it, and saved before the reset, so that the game starts again with the new
                // account's id.
                engine::Settings::DeleteAll();
                engine::Settings::SetString(NetworkManager::USER_ID_KEY, userId);
                engine::Settings::Save();
                GameManager::Instance().ResetGame();
            });
        });
}

// ---- withdrawal ----

void ConfigurationAccountSetting::OnClickMembershipWithdrawalButton() {
    UIPopup* popup = UIManager::Instance().SetCommonSelectPopup(
        Text("txt_account_delete"), Text("txt_account_delete_popup"), [] {
            // Two steps guard the local part: the player's confirmation sends the request, and
            // MembershipWithdrawal runs only from that request's callback.
            NetworkManager::Instance().RequestWithdrawal(
                [] { GameManager::Instance().MembershipWithdrawal(); });
        });
    // The cast gives null for a null popup as well as for another type, and the button texts are
    // then left alone.
    if (auto* select = dynamic_cast<UIPopupCommonSelect*>(popup)) {
        select->SetButtonLabelByText(Text("txt_account_delete"), Text("common_cancel"));
    }
}
