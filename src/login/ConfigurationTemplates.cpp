/*
 * Builds the widget trees of the settings popup with its three tabs, the FAQ popup, its answer
 * slot and the language popup. Each builder begins a root, adds the component that will run it,
 * creates the widgets, stores their handles in the component's public fields, binds the clicks and
 * hands the root to kit::Finish. Those fields are the link between layout and behaviour: a widget
 * whose handle is not stored here cannot be updated through them later. Most captions are left
 * without text here, for the components to write.
 */
#include "login/ConfigurationTemplates.h"

#include <functional>
#include <string>

#include "engine/widgets/grid.h"
#include "login/FAQAnswerSlot.h"
#include "login/UIPopupConfiguration.h"
#include "login/UIPopupFAQ.h"
#include "login/UIPopupLanguageSelect.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::GameObject;
using engine::Vec2;

// On tabs, platform rows, the transfer button and the languages, the selected colour paints the
// active look and the plain one the inactive look. BuildSwitch uses them differently.
constexpr engine::Color kSelectedColor{0.90f, 0.35f, 0.55f, 1.0f};
constexpr engine::Color kPlainColor{0.85f, 0.85f, 0.88f, 1.0f};

// Binds a button's click to a call on `target`, through a weak handle.
template <class T>
void BindCall(CustomButton* button, T* target, std::function<void(T&)> call) {
    // Unlike the kit::Bind calls, which pass a member function, this takes a callable, for clicks
    // that carry an index. The weak handle makes a click after the target's death do nothing.
    // Callers name T because it cannot be deduced from a lambda against std::function.
    engine::Ref<T> weak(target);
    button->AddEvent(
        [weak, call = std::move(call)](int) {
            if (T* live = weak.Get()) {
                call(*live);
            }
        },
        button->GetButtonIdx());
}

// A look over a button: a coloured sprite with its label, named `name`.
GameObject* Look(const std::string& name, GameObject* parent, Vec2 size, engine::Color color,
                 engine::Ref<engine::Label>* label = nullptr) {
    engine::Sprite* look = kit::Sprite(name, parent, {}, size, color);
    look->SetDepth(1);
    // The caption is a child of the look, so it is shown and hidden with it. It is named after the
    // look, "Active" giving "lbActive", and is created even when the caller takes no handle to it.
    engine::Label* caption = kit::Label("lb" + name, look->Owner(), {}, size, 24);
    caption->SetDepth(2);
    if (label != nullptr) {
        *label = caption;
    }
    return look->Owner();
}

// ---- settings popup ----

void BuildAccountTab(GameObject* window, UIPopupConfiguration* popup) {
    // The three tabs get the same offset and size in the window, so they lie on top of each other
    // and have to be shown one at a time.
    GameObject* tab = kit::Object("accountSetting", window, {0.0f, -60.0f}, {640.0f, 900.0f});
    auto* account = tab->AddComponent<ConfigurationAccountSetting>();
    popup->accountSetting = account;
    account->lbAccountTitle = kit::Label("lbAccountTitle", tab, {0.0f, 410.0f}, {600.0f, 40.0f});

    // The row's looks belong to the account tab but its link caption to the popup, so an entry
    // points into both. The loop places the rows at y 340, 265 and 190, with the user id line
    // following at 110; another platform would need room made below.
    struct Row {
        const char* name;
        ConfigurationAccountSetting::PlatformRow* row;
        engine::Ref<engine::Label>* link;
        void (ConfigurationAccountSetting::*click)();
    };
    const Row rows[] = {
        {"Google", &account->google, &popup->lbGoogleLink,
         &ConfigurationAccountSetting::OnClickGoogleButton},
        {"Apple", &account->apple, &popup->lbAppleLink,
         &ConfigurationAccountSetting::OnClickAppleButton},
        {"Facebook", &account->facebook, &popup->lbFacebookLink,
         &ConfigurationAccountSetting::OnClickFacebookButton}};
    float y = 340.0f;
    for (const Row& row : rows) {
        *row.link = kit::Label(std::string("lb") + row.name + "Link", tab, {-170.0f, y},
                               {260.0f, 50.0f});
        CustomButton* button =
            kit::Button(std::string("btn") + row.name, tab, {150.0f, y}, {260.0f, 60.0f});
        // Both looks sit on the one button that owns the click, so the same handler runs whichever
        // look is shown and has to check the link state itself.
        row.row->objActive = Look("Active", button->Owner(), {260.0f, 60.0f}, kSelectedColor,
                                  &row.row->lbActive);
        row.row->objInactive = Look("Inactive", button->Owner(), {260.0f, 60.0f}, kPlainColor,
                                    &row.row->lbInactive);
        kit::Bind(button, account, row.click);
        y -= 75.0f;
    }

    account->lbUserIdTitle = kit::Label("lbUserIdTitle", tab, {-200.0f, 110.0f}, {200.0f, 40.0f});
    account->lbUserId = kit::Label("lbUserId", tab, {20.0f, 110.0f}, {240.0f, 40.0f});
    CustomButton* copy =
        kit::Button("btnCopyUserId", tab, {230.0f, 110.0f}, {120.0f, 50.0f}, "lbCopy");
    // The caption is asked for by the name given to kit::Button above, so the two strings must
    // agree.
    kit::Caption(copy, "lbCopy")->SetText("Copy");
    kit::Bind(copy, account, &ConfigurationAccountSetting::OnClickUserIdCopy);

    account->lbSapphireTitle = kit::Label("lbSapphireTitle", tab, {-200.0f, 50.0f}, {200.0f, 40.0f});
    account->lbPaidSapphireTitle =
        kit::Label("lbPaidSapphireTitle", tab, {-40.0f, 50.0f}, {120.0f, 40.0f}, 20);
    account->lbPaidSapphire = kit::Label("lbPaidSapphire", tab, {70.0f, 50.0f}, {100.0f, 40.0f});
    account->lbFreeSapphireTitle =
        kit::Label("lbFreeSapphireTitle", tab, {170.0f, 50.0f}, {100.0f, 40.0f}, 20);
    account->lbFreeSapphire = kit::Label("lbFreeSapphire", tab, {260.0f, 50.0f}, {90.0f, 40.0f});

    account->lbLanguageTitle =
        kit::Label("lbLanguageTitle", tab, {-200.0f, -20.0f}, {200.0f, 40.0f});
    account->lbCurrentLanguage =
        kit::Label("lbCurrentLanguage", tab, {20.0f, -20.0f}, {220.0f, 40.0f});
    CustomButton* language = kit::Button("btnChangeLanguage", tab, {230.0f, -20.0f},
                                         {160.0f, 50.0f}, "lbChangeLanguage");
    account->lbChangeLanguage = kit::Caption(language, "lbChangeLanguage");
    kit::Bind(language, account, &ConfigurationAccountSetting::OnClickChangeLanguageButton);

    account->lbTransferTitle =
        kit::Label("lbTransferTitle", tab, {-130.0f, -100.0f}, {340.0f, 40.0f});
    CustomButton* transfer =
        kit::Button("btnTransferCode", tab, {190.0f, -100.0f}, {220.0f, 56.0f});
    account->objTransferActive = Look("Active", transfer->Owner(), {220.0f, 56.0f},
                                      kSelectedColor, &account->lbTransferActive);
    account->objTransferInactive = Look("Inactive", transfer->Owner(), {220.0f, 56.0f},
                                        kPlainColor, &account->lbTransferInactive);
    kit::Bind(transfer, account, &ConfigurationAccountSetting::OnClickUseRestoreCode);

    account->lbEtcTitle = kit::Label("lbEtcTitle", tab, {0.0f, -190.0f}, {600.0f, 40.0f});
    CustomButton* withdrawal = kit::Button("btnWithdrawal", tab, {0.0f, -260.0f}, {300.0f, 56.0f},
                                           "lbWithdrawal");
    account->lbWithdrawal = kit::Caption(withdrawal, "lbWithdrawal");
    kit::Bind(withdrawal, account,
              &ConfigurationAccountSetting::OnClickMembershipWithdrawalButton);
    account->lbAppVersion = kit::Label("lbAppVersion", tab, {0.0f, -400.0f}, {600.0f, 36.0f}, 20);
}

// One on-off switch with its title, its two buttons and the look each button shows.
void BuildSwitch(GameObject* tab, const std::string& name, float y,
                 ConfigurationGameSetting::Switch& target, ConfigurationGameSetting* game,
                 void (ConfigurationGameSetting::*onClick)(),
                 void (ConfigurationGameSetting::*offClick)()) {
    // The two looks sit on different buttons: objActive on the On button, objInactive on the Off
    // button. Switch::Show(true) lights the On half and hides the look over the Off half, leaving
    // its plain button visible; Show(false) does the reverse. That is why both looks take the
    // selected colour here. `target` is a field of `game`.
    GameObject* row = kit::Object(name, tab, {0.0f, y}, {600.0f, 60.0f});
    target.lbTitle = kit::Label("lbTitle", row, {-180.0f, 0.0f}, {240.0f, 50.0f});
    CustomButton* on = kit::Button("btnOn", row, {60.0f, 0.0f}, {130.0f, 56.0f});
    target.objActive = Look("Active", on->Owner(), {130.0f, 56.0f}, kSelectedColor,
                            &target.lbActive);
    CustomButton* off = kit::Button("btnOff", row, {210.0f, 0.0f}, {130.0f, 56.0f});
    target.objInactive = Look("Inactive", off->Owner(), {130.0f, 56.0f}, kSelectedColor,
                              &target.lbInactive);
    // The unlit halves are plain and read "On" and "Off" too.
    for (CustomButton* half : {on, off}) {
        half->Owner()->GetComponent<engine::Sprite>()->SetColor(kPlainColor);
    }
    // This label belongs to the button and not to the look, so it stays when the look is hidden.
    // The look's own caption gets its text in ConfigurationGameSetting::OnAwake.
    kit::Label("lbOn", on->Owner(), {}, {130.0f, 56.0f}, 24)->SetText("On");
    kit::Label("lbOff", off->Owner(), {}, {130.0f, 56.0f}, 24)->SetText("Off");
    kit::Bind(on, game, onClick);
    kit::Bind(off, game, offClick);
}

void BuildGameTab(GameObject* window, UIPopupConfiguration* popup) {
    GameObject* tab = kit::Object("gameSetting", window, {0.0f, -60.0f}, {640.0f, 900.0f});
    // OnAwake writes the titles through the handles filled below, so they have to be in place
    // before it runs.
    auto* game = tab->AddComponent<ConfigurationGameSetting>();
    popup->gameSetting = game;
    using G = ConfigurationGameSetting;
    game->lbSoundTitle = kit::Label("lbSoundTitle", tab, {0.0f, 400.0f}, {600.0f, 40.0f});
    BuildSwitch(tab, "bgm", 330.0f, game->bgm, game, &G::OnClickBGMOnButton,
                &G::OnClickBGMOffButton);
    BuildSwitch(tab, "sfx", 250.0f, game->sfx, game, &G::OnClickSFXOnButton,
                &G::OnClickSFXOffButton);
    game->lbPushTitle = kit::Label("lbPushTitle", tab, {0.0f, 160.0f}, {600.0f, 40.0f});
    BuildSwitch(tab, "push", 90.0f, game->push, game, &G::OnClickPushOnButton,
                &G::OnClickPushOffButton);
    BuildSwitch(tab, "nightPush", 10.0f, game->nightPush, game, &G::OnClickNightPushOnButton,
                &G::OnClickNightPushOffButton);
    game->lbGyroTitle = kit::Label("lbGyroTitle", tab, {0.0f, -80.0f}, {600.0f, 40.0f});
    BuildSwitch(tab, "gyro", -150.0f, game->gyro, game, &G::OnClickedGyroOn,
                &G::OnClickedGyroOff);
}

void BuildServiceTab(GameObject* window, UIPopupConfiguration* popup) {
    GameObject* tab = kit::Object("service", window, {0.0f, -60.0f}, {640.0f, 900.0f});
    auto* service = tab->AddComponent<ConfigurationService>();
    popup->service = service;
    using S = ConfigurationService;
    service->lbCommunityTitle =
        kit::Label("lbCommunityTitle", tab, {0.0f, 400.0f}, {600.0f, 40.0f});
    struct Entry {
        const char* name;
        float y;
        engine::Ref<engine::Label>* label;
        void (S::*click)();
    };
    // Listed from top to bottom. The jump from 250 to 90 leaves room for the support title, which
    // is created at 160 after the loop.
    const Entry entries[] = {
        {"btnNotice", 330.0f, &service->lbNotice, &S::OnClickNoticeButton},
        {"btnOfficialCafe", 250.0f, &service->lbOfficialCafe, &S::OnClickOfficialCafeButton},
        {"btnQuestion", 90.0f, &service->lbQuestion, &S::OnClickQuestionButton},
        {"btnFAQ", 10.0f, &service->lbFAQ, &S::OnClickFAQButton},
        {"btnPrivacyPolicy", -150.0f, &service->lbPrivacyPolicy, &S::OnClickPrivatePolicyButton},
        {"btnTerms", -230.0f, &service->lbTerms, &S::OnClickTermsButton}};
    for (const Entry& entry : entries) {
        // The caption's name is built from the button's, so "btnNotice" gives "lbbtnNotice". The
        // lookup below builds the same string, and the two must change together.
        CustomButton* button = kit::Button(entry.name, tab, {0.0f, entry.y}, {420.0f, 60.0f},
                                           std::string("lb") + entry.name);
        *entry.label = kit::Caption(button, std::string("lb") + entry.name);
        kit::Bind(button, service, entry.click);
    }
    service->lbSupportTitle = kit::Label("lbSupportTitle", tab, {0.0f, 160.0f}, {600.0f, 40.0f});
}

}  // namespace

GameObject* ConfigurationTemplates::BuildConfiguration(GameObject* parent) {
    const Vec2 size{680.0f, 1120.0f};
    GameObject* root = kit::BeginRoot("UIPopupConfiguration", parent);
    auto* popup = root->AddComponent<UIPopupConfiguration>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    // The position in this list is both the slot in tabButtons and the index passed to
    // OnClickTabButton: 0 account, 1 game, 2 service. The offsets come to x -210, 0 and 210, so
    // buttons 200 wide stand 10 apart.
    const char* names[] = {"tabAccount", "tabGame", "tabService"};
    for (int i = 0; i < 3; ++i) {
        CustomButton* button = kit::Button(names[i], window, {-210.0f + 210.0f * i, 450.0f},
                                           {200.0f, 64.0f});
        UIPopupConfiguration::TabButton& tab = popup->tabButtons[i];
        tab.objActive = Look("Active", button->Owner(), {200.0f, 64.0f}, kSelectedColor);
        tab.objInactive = Look("Inactive", button->Owner(), {200.0f, 64.0f}, kPlainColor);
        tab.lbTitle = kit::Label("lbTitle", button->Owner(), {}, {200.0f, 64.0f}, 24);
        // Above the looks' sprite (1) and caption (2), so one title on the button serves both
        // states.
        tab.lbTitle->SetDepth(3);
        // `i` is captured by value, since the click comes after the loop has ended.
        BindCall<UIPopupConfiguration>(
            button, popup, [i](UIPopupConfiguration& live) { live.OnClickTabButton(i); });
    }
    // The popup component has to exist by now: each tab builder stores its tab in it, and the
    // account one also fills the popup's three link labels.
    BuildAccountTab(window, popup);
    BuildGameTab(window, popup);
    BuildServiceTab(window, popup);
    return kit::Finish(root);
}

// ---- FAQ ----

GameObject* ConfigurationTemplates::BuildFAQ(GameObject* parent) {
    const Vec2 size{680.0f, 1120.0f};
    GameObject* root = kit::BeginRoot("UIPopupFAQ", parent);
    auto* popup = root->AddComponent<UIPopupFAQ>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    GameObject* list = kit::Object("grid", window, {0.0f, 420.0f}, {620.0f, 900.0f});
    auto* grid = list->AddComponent<engine::Grid>();
    grid->SetArrangement(engine::Grid::Arrangement::Vertical);
    // A cell 110 high for a slot 100 high leaves 10 between closed questions. Keep it in step with
    // the size in BuildFAQSlot.
    grid->SetCellSize(620.0f, 110.0f);
    popup->grid = grid;
    return kit::Finish(root);
}

GameObject* ConfigurationTemplates::BuildFAQSlot(GameObject* parent) {
    const Vec2 size{600.0f, 100.0f};
    GameObject* root = kit::BeginRoot("FAQAnswerSlot", parent);
    root->GetTransform().size = size;
    auto* slot = root->AddComponent<FAQAnswerSlot>();
    slot->lbQuestion = kit::Label("lbQuestion", root, {-40.0f, 0.0f}, {500.0f, 90.0f}, 22);
    CustomButton* open = kit::Button("btnOpen", root, {260.0f, 0.0f}, {70.0f, 70.0f}, "lbOpen");
    kit::Caption(open, "lbOpen")->SetText("+");
    kit::Bind(open, slot, &FAQAnswerSlot::OnClickOpen);
    // The closed look is the "+" button alone; the question is a child of the root and stays
    // visible in both states. The "-" button below takes the same place, so taps on one spot open
    // and close the slot in turn.
    slot->objInactive = open->Owner();
    GameObject* opened = kit::Object("objActive", root, {}, size);
    // Centred 150 below the row's centre and 190 high, the answer spans y -55 to -245, while the
    // row itself ends at -50. It therefore hangs over the space of the next questions, which is
    // why opening a slot makes the popup shift those below.
    slot->lbAnswer = kit::Label("lbAnswer", opened, {0.0f, -150.0f}, {580.0f, 190.0f}, 20);
    CustomButton* close =
        kit::Button("btnClose", opened, {260.0f, 0.0f}, {70.0f, 70.0f}, "lbCloseAnswer");
    kit::Caption(close, "lbCloseAnswer")->SetText("-");
    kit::Bind(close, slot, &FAQAnswerSlot::OnClickClose);
    slot->objActive = opened;
    // Built closed, to agree with the initial false of isOpen.
    opened->SetActive(false);
    return kit::Finish(root);
}

// ---- language ----

GameObject* ConfigurationTemplates::BuildLanguageSelect(GameObject* parent) {
    const Vec2 size{600.0f, 820.0f};
    GameObject* root = kit::BeginRoot("UIPopupLanguageSelect", parent);
    auto* popup = root->AddComponent<UIPopupLanguageSelect>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    for (int i = 0; i < 5; ++i) {
        // Languages count from 1 and the button array from 0: i = 0 is language 1 at y 260, i = 4
        // is language 5 at y -220. The language number, not the index, goes into the button's name
        // and to OnClickLanguageButton.
        const int language = i + 1;
        CustomButton* button =
            kit::Button("btnLanguage" + std::to_string(language), window,
                        {0.0f, 260.0f - 120.0f * i}, {420.0f, 90.0f});
        UIPopupLanguageSelect::LanguageButton& entry = popup->languageButtons[i];
        entry.objActive = Look("Active", button->Owner(), {420.0f, 90.0f}, kSelectedColor);
        entry.objInactive = Look("Inactive", button->Owner(), {420.0f, 90.0f}, kPlainColor);
        entry.lbCaption = kit::Label("lbCaption", button->Owner(), {}, {420.0f, 90.0f}, 26);
        entry.lbCaption->SetDepth(3);
        BindCall<UIPopupLanguageSelect>(button, popup, [language](UIPopupLanguageSelect& live) {
            live.OnClickLanguageButton(language);
        });
    }
    return kit::Finish(root);
}
