/*
 * Lets the player pick which of two accounts a platform sign-in should use, and reports the pick
 * to PlatformManager. SetData stores the opener's account as JSON and fills both cards, the other
 * card coming from DataManager. A tap on a card records the choice in selectUserInfo and unlocks
 * the confirm button, which opens a second popup; only that popup's confirm reaches SyncPlatform,
 * which sends the id and closes. BuildTemplate creates the object tree and fills the label and
 * overlay fields that these methods use.
 */
#include "login/UIPopupAccountSelect.h"
#include "net/PlatformManager.h"

#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include "core/DateTime.h"
#include "core/Utils.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"
#include "ui/UITemplateKit.h"

using UIRefs::SetShown;

namespace {

// Skips a label that is not there, so a layout lacking some of the labels still works.
void Show(engine::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

// A value of the opener's account as it reads: a text as it stands, anything else as its JSON.
std::string ValueText(const boost::json::object& account, std::string_view key) {
    const boost::json::value* value = account.if_contains(key);
    // A missing key and a JSON null both read as empty text, which leaves the label blank.
    if (value == nullptr || value->is_null()) {
        return "";
    }
    // Strings are returned directly because serialize would wrap them in quotation marks. The
    // number 1500 takes the path below and reads "1500".
    if (const boost::json::string* text = value->if_string()) {
        return std::string(*text);
    }
    return boost::json::serialize(*value);
}

// The level line of the previous account: the level and the day of its last login.
std::string LevelLine(const boost::json::object& account) {
    const std::string when = ValueText(account, "last_login_time");
    // A time that does not parse is shown as received: level 12 with the time "abc" reads "12
    // (abc)". One that parses is cut down to its day.
    const std::optional<DateTime> date = DateTime::TryParse(when);
    return Utils::CreateStringBuilderStrFormat(
        "{0} ({1})", {ValueText(account, "level"), date ? date->ToString("yyyy-MM-dd") : when});
}

}  // namespace

void UIPopupAccountSelect::OnAwake() {
    UIPopup::OnAwake();
    Show(titleLabel.Get(), Text("selectaccount_title"));
    Show(cancelButtonLabel.Get(), Text("common_cancel"));
    Show(confirmButtonLabel.Get(), Text("common_confirm"));
    Show(descriptionLabel.Get(), Text("selectaccount_des"));
    Show(descriptionWarningLabel.Get(), Text("selectaccount_des_02"));
}

void UIPopupAccountSelect::SetData(const ParameterArray& param) {
    // Cleared first, so a parameter that is missing or of the wrong type can't leave the account
    // of an earlier opening on the card.
    previous_ = {};
    // The account may come as a JSON value or directly as a JSON object. A value that holds
    // something other than an object leaves previous_ empty, and the second form is not tried.
    if (const boost::json::value* account = UIParam::Get<boost::json::value>(param, 0)) {
        if (const boost::json::object* object = account->if_object()) {
            previous_ = *object;
        }
    } else if (const boost::json::object* object = UIParam::Get<boost::json::object>(param, 0)) {
        previous_ = *object;
    }
    platformId = UIParam::Text(param, 1);
    platform = UIParam::GetOr(param, 2, PlatformManager::EPlatform::Guest);
    // Reset before SetUI, which draws the popup in its state of no choice.
    selectUserInfo = 0;
    SetUI();
}

// Fills both cards, then puts the overlays in the state that goes with selectUserInfo being 0:
// neither card dimmed, confirm locked. It reads previous_, so SetData must have stored it already.
void UIPopupAccountSelect::SetUI() {
    Show(preUserIdLabel.Get(), ValueText(previous_, "user_id"));
    Utils::SetNicknameLabel(preUserNicknameLabel.Get(), ValueText(previous_, "nickname"));
    Show(preUserLevelLabel.Get(), LevelLine(previous_));
    Show(preUserCoinLabel.Get(), ValueText(previous_, "coin"));
    Show(preUserSapphireLabel.Get(), ValueText(previous_, "sapphire"));

    // Requires m_cMyInfo to point to the player's data by the time the popup is opened.
    const PlayerData& current = *DataManager::Instance().m_cMyInfo;
    Show(currentUserIdLabel.Get(), current.user_id);
    Utils::SetNicknameLabel(currentUserNicknameLabel.Get(), current.nickname);
    Show(currentUserLevelLabel.Get(), std::to_string(current.level));
    Show(currentUserCoinLabel.Get(), std::to_string(current.coin));
    Show(currentUserSapphireLabel.Get(), std::to_string(current.sapphire));

    SetShown(preUserDisableObj, false);
    SetShown(currentUserDisableObj, false);
    SetShown(confirmButtonDisableObj, true);
    PlayOpenAnimation();
}

// Dims the card that was not picked. Index 1 (kPreviousAccount) dims the current card and clears
// the previous one; index 2 does the reverse. The player can switch between cards as often as they
// like before confirming.
void UIPopupAccountSelect::OnClickInfoSlot(int index) {
    selectUserInfo = index;
    SetShown(confirmButtonDisableObj, false);
    SetShown(preUserDisableObj, index != kPreviousAccount);
    SetShown(currentUserDisableObj, index == kPreviousAccount);
}

void UIPopupAccountSelect::OnClickConfirm() {
    const engine::GameObject* disabled = confirmButtonDisableObj.Get();
    // The overlay itself is the lock: while it is active the tap is ignored. If the layout has no
    // overlay, the choice decides instead, and 0 means nothing was picked.
    if (disabled != nullptr ? disabled->ActiveSelf() : selectUserInfo == 0) {
        return;
    }
    // The select popup keeps this callback, so it holds a weak reference; if this popup has gone
    // by then, no id is sent.
    engine::Ref<UIPopupAccountSelect> weak(this);
    UIManager::Instance().SetCommonSelectPopup(
        Text("selectaccount_title"),
        Utils::CreateStringBuilderStrFormat(Text("selectaccount_des_03"), {ChosenNickname()}),
        [weak] {
            if (UIPopupAccountSelect* live = weak.Get()) {
                live->SyncPlatform();
            }
        });
}

std::string UIPopupAccountSelect::ChosenUserId() const {
    // The current account's id is read from the live player data at the moment of the call. Any
    // choice other than kCurrentAccount, 0 included, yields the previous account, so callers must
    // first make sure a card was picked.
    return selectUserInfo == kCurrentAccount ? DataManager::Instance().m_cMyInfo->user_id
                                             : ValueText(previous_, "user_id");
}

std::string UIPopupAccountSelect::ChosenNickname() const {
    return selectUserInfo == kCurrentAccount ? DataManager::Instance().m_cMyInfo->nickname
                                             : ValueText(previous_, "nickname");
}

void UIPopupAccountSelect::SyncPlatform() {
    // The id is worked out and handed over before closing, while the choice and previous_ are
    // still in place. It is empty if the previous account came without a "user_id".
    PlatformManager::Instance().OnSelectedTargetAccount(ChosenUserId());
    UIPopup::OnClose();
}

void UIPopupAccountSelect::OnClose() {
    UIPopup::OnClose();
}

// The two account cards, the previous account's above the current one's.
void UIPopupAccountSelect::AddAccountCards(engine::GameObject* window,
                                           UIPopupAccountSelect* popup) {
    namespace kit = UITemplateKit;
    using Field = engine::Ref<engine::Label> UIPopupAccountSelect::*;
    // Describes one card, with pointers to members in place of labels, so a single loop can build
    // both cards and store each widget in its own field of the popup. The name is the prefix of
    // the card's object names, as in "preUserCard" and "preUserIdLabel".
    struct Card {
        const char* name;
        float y;
        int index;
        Field values[5];
        Field titles[5];
        engine::Ref<engine::GameObject> UIPopupAccountSelect::*dim;
    };
    // These three arrays and the values and titles of each Card run in the same order: id,
    // nickname, level, coin, sapphire. One row number indexes them all, so a new or moved row must
    // change in all of them.
    const char* const kTitles[] = {"ID", "Nickname", "Level", "Coin", "Sapphire"};
    const char* const kValueNames[] = {"IdLabel", "NicknameLabel", "LevelLabel", "CoinLabel",
                                       "SapphireLabel"};
    const char* const kTitleNames[] = {"IdTitleLabel", "NicknameTitleLabel", "LevelTitleLabel",
                                       "CoinTitleLabel", "SapphireTitleLabel"};
    // With the positions taken as centres and a card height of 290, the upper card spans 35 to 325
    // and the lower one -285 to 5, which leaves a gap of 30 between them.
    const Card cards[] = {
        {"preUser",
         180.0f,
         kPreviousAccount,
         {&UIPopupAccountSelect::preUserIdLabel, &UIPopupAccountSelect::preUserNicknameLabel,
          &UIPopupAccountSelect::preUserLevelLabel, &UIPopupAccountSelect::preUserCoinLabel,
          &UIPopupAccountSelect::preUserSapphireLabel},
         {&UIPopupAccountSelect::preUserIdTitleLabel,
          &UIPopupAccountSelect::preUserNicknameTitleLabel,
          &UIPopupAccountSelect::preUserLevelTitleLabel,
          &UIPopupAccountSelect::preUserCoinTitleLabel,
          &UIPopupAccountSelect::preUserSapphireTitleLabel},
         &UIPopupAccountSelect::preUserDisableObj},
        {"currentUser",
         -140.0f,
         kCurrentAccount,
         {&UIPopupAccountSelect::currentUserIdLabel,
          &UIPopupAccountSelect::currentUserNicknameLabel,
          &UIPopupAccountSelect::currentUserLevelLabel, &UIPopupAccountSelect::currentUserCoinLabel,
          &UIPopupAccountSelect::currentUserSapphireLabel},
         {&UIPopupAccountSelect::currentUserIdTitleLabel,
          &UIPopupAccountSelect::currentUserNicknameTitleLabel,
          &UIPopupAccountSelect::currentUserLevelTitleLabel,
          &UIPopupAccountSelect::currentUserCoinTitleLabel,
          &UIPopupAccountSelect::currentUserSapphireTitleLabel},
         &UIPopupAccountSelect::currentUserDisableObj},
    };
    for (const Card& card : cards) {
        CustomButton* button =
            kit::Button(std::string(card.name) + "Card", window, {0.0f, card.y}, {560.0f, 290.0f});
        engine::Ref<UIPopupAccountSelect> weak(popup);
        // Copied out of the card so the callback owns its value; the cards array is gone once this
        // function returns.
        const int index = card.index;
        button->AddEvent(
            [weak, index](int) {
                if (UIPopupAccountSelect* live = weak.Get()) {
                    live->OnClickInfoSlot(index);
                }
            },
            button->GetButtonIdx());
        for (int row = 0; row < 5; ++row) {
            // Five rows 55 apart, centred on the card: 110, 55, 0, -55 and -110.
            const float y = 110.0f - 55.0f * static_cast<float>(row);
            engine::Label* title = kit::Label(std::string(card.name) + kTitleNames[row],
                                              button->Owner(), {-170.0f, y}, {180.0f, 44.0f}, 20);
            title->SetText(kTitles[row]);
            popup->*(card.titles[row]) = title;
            popup->*(card.values[row]) =
                kit::Label(std::string(card.name) + kValueNames[row], button->Owner(), {90.0f, y},
                           {320.0f, 44.0f}, 22);
        }
        // A half-transparent black sheet the size of the card. It starts hidden; SetUI and
        // OnClickInfoSlot switch it later through the field stored below.
        engine::GameObject* dim =
            kit::Sprite(std::string(card.name) + "DisableObj", button->Owner(), {},
                        {560.0f, 290.0f}, engine::Color{0.0f, 0.0f, 0.0f, 0.5f})
                ->Owner();
        dim->SetActive(false);
        popup->*(card.dim) = dim;
    }
}

engine::GameObject* UIPopupAccountSelect::BuildTemplate(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    const engine::Vec2 size{640.0f, 980.0f};
    engine::GameObject* root = kit::BeginRoot("UIPopupAccountSelect", parent);
    // The component is added before the widgets, because the steps below store each label and
    // overlay in its fields.
    auto* popup = root->AddComponent<UIPopupAccountSelect>();
    engine::GameObject* window = kit::PopupWindow(root, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    popup->descriptionLabel =
        kit::Label("descriptionLabel", window, {0.0f, 380.0f}, {580.0f, 60.0f}, 22);

    AddAccountCards(window, popup);
    popup->descriptionWarningLabel =
        kit::Label("descriptionWarningLabel", window, {0.0f, -330.0f}, {580.0f, 50.0f}, 20);
    const kit::ButtonRow row = kit::TwoButtonRow(
        window, {"btnCancel", "cancelButtonLabel"}, {"btnConfirm", "confirmButtonLabel"},
        {.y = -420.0f, .spacing = 280.0f, .buttonSize = {240.0f, 70.0f}, .inGrid = false});
    popup->cancelButtonLabel = row.leftCaption;
    kit::Bind(row.left, static_cast<UIBase*>(popup), &UIBase::OnClose);
    popup->confirmButtonLabel = row.rightCaption;
    // OnClickConfirm is virtual, so binding it through the base class still runs this class's
    // version.
    kit::Bind(row.right, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    // Covers the confirm button exactly, at the same 240 by 70, and is the overlay whose active
    // state OnClickConfirm checks.
    engine::GameObject* locked = kit::Sprite("confirmButtonDisableObj", row.right->Owner(), {},
                                             {240.0f, 70.0f}, engine::Color{0.3f, 0.3f, 0.3f, 0.6f})
                                     ->Owner();
    popup->confirmButtonDisableObj = locked;
    return kit::Finish(root);
}
