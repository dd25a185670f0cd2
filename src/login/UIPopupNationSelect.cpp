/*
 * Runs the login's country choice in two steps: a sorted list of countries, then a confirmation of
 * the one picked. A clicked slot hands its cell to the list popup, which hides itself and opens
 * the confirmation. Confirming stores the country code and lets the login go on; closing returns
 * to the list, which is built again. The two popups find each other through the references held by
 * SceneLogin, and they are shown and hidden by activating their objects.
 */
#include "login/UIPopupNationSelect.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/platform/platform.h"
#include "engine/unicode.h"
#include "login/SceneLogin.h"
#include "tables/TableText.h"
#include "ui/UITemplateKit.h"

namespace {

// Null when the current scene is not the login scene; callers then skip the step that needs it.
SceneLogin* LoginScene() {
    return dynamic_cast<SceneLogin*>(GameManager::Instance().GetCurScene());
}

std::string CountryName(const std::string& code) {
    return TableManager::Instance().GetStringCountryNameByCode(code);
}

}  // namespace

void UINationSelectSlotLogin::UpdateData(const Cell& data) {
    // The slot keeps its own copy, which OnClickedSlot later hands to the list popup.
    cell = data;
    if (NationalFlagSprite* flag = nationalFlag.Get()) {
        flag->Set(cell.data.nation_code);
    }
    if (lbName) {
        lbName->SetText(CountryName(cell.data.nation_code));
    }
}

void UINationSelectSlotLogin::OnClickedSlot() {
    if (UIPopupNationSelectListLogin* popup = list.Get()) {
        popup->OnClickedCountrySlot(cell);
    }
}

// Sorts by displayed name rather than by code. Each name is looked up once and paired with its
// row, so the comparisons need no further table reads. The collation follows the device's language
// setting, and the stable sort keeps countries with equal names in the order of the table's map.
std::vector<TableManager::CountryMapClientData> UIPopupNationSelectListLogin::SortedCountries() {
    std::vector<TableManager::CountryMapClientData> rows;
    for (const auto& [code, row] : TableManager::Instance().countryMapClientDataDic) {
        rows.push_back(row);
    }
    const std::string locale = engine::Platform::Device().Info().language;
    std::vector<std::pair<std::string, TableManager::CountryMapClientData>> named;
    for (auto& row : rows) {
        // std::move is only a cast here: the row is moved inside emplace_back, after CountryName
        // has already read its code.
        named.emplace_back(CountryName(row.nation_code), std::move(row));
    }
    std::stable_sort(named.begin(), named.end(), [&locale](const auto& a, const auto& b) {
        return engine::Unicode::Compare(a.first, b.first, locale) < 0;
    });
    rows.clear();
    for (auto& [name, row] : named) {
        rows.push_back(std::move(row));
    }
    return rows;
}

void UIPopupNationSelectListLogin::OpenPopup() {
    Owner()->SetActive(true);
    PlayOpenAnimation();
    if (lbTitle) lbTitle->SetText(Text("select_nation_title"));
    if (lbDesc1) lbDesc1->SetText(Text("select_nation_desc_1"));
    if (lbDesc2) lbDesc2->SetText(Text("select_nation_desc_2"));
    if (lbDesc3) lbDesc3->SetText(Text("select_nation_desc_3"));
    engine::Grid* grid = reuseGrid.Get();
    // Without a grid the popup still opens with its texts, but lists no countries.
    if (grid == nullptr) {
        return;
    }
    engine::GameObject* cells = grid->Owner();
    for (size_t i = 0; i < cells->ChildCount(); ++i) {
        engine::Destroy(cells->Child(i));
    }
    namespace kit = UITemplateKit;
    int index = 0;
    for (const auto& row : SortedCountries()) {
        // Named after the code, so a person or a script reaches a country by its path.
        CustomButton* button = kit::Button("country_" + row.nation_code, cells, {}, {520.0f, 64.0f});
        auto* slot = button->Owner()->AddComponent<UINationSelectSlotLogin>();
        // The way back to this popup: without it OnClickedSlot does nothing.
        slot->list = this;
        slot->nationalFlag = kit::Sprite("nationalFlag", button->Owner(), {-220.0f, 0.0f},
                                         {60.0f, 40.0f}, engine::Color{1, 1, 1, 1})
                                 ->Owner()
                                 ->AddComponent<NationalFlagSprite>();
        slot->lbName = kit::Label("lbName", button->Owner(), {30.0f, 0.0f}, {400.0f, 60.0f}, 24);
        kit::Bind(button, slot, &UINationSelectSlotLogin::OnClickedSlot);
        // Comes after the flag and the label are attached, because UpdateData writes into them and
        // skips whichever is missing. The index is the country's place in the sorted list, from 0.
        slot->UpdateData(UINationSelectSlotLogin::Cell{index++, row});
    }
    grid->Reposition();
}

bool UIPopupNationSelectListLogin::IsShown() const {
    return Owner() != nullptr && Owner()->ActiveInHierarchy();
}

// The cell belongs to the clicked slot. Hiding the list does not destroy its slots, so the
// reference stays valid until the confirm popup copies it.
void UIPopupNationSelectListLogin::OnClickedCountrySlot(const UINationSelectSlotLogin::Cell& cell) {
    Owner()->SetActive(false);
    if (SceneLogin* login = LoginScene()) {
        if (UIPopupNationSelect* confirm = login->uiPopupNationSelect.Get()) {
            confirm->OpenPopup(cell);
        }
    }
}

UIPopupNationSelectListLogin* UIPopupNationSelectListLogin::Create(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    const engine::Vec2 size{600.0f, 1000.0f};
    engine::GameObject* root = kit::BeginRoot("UIPopupNationSelectListLogin", parent);
    auto* popup = root->AddComponent<UIPopupNationSelectListLogin>();
    engine::GameObject* window = kit::PopupWindow(root, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDesc1 = kit::Label("lbDesc1", window, {0.0f, 400.0f}, {540.0f, 40.0f}, 20);
    popup->lbDesc2 = kit::Label("lbDesc2", window, {0.0f, 360.0f}, {540.0f, 40.0f}, 20);
    popup->lbDesc3 = kit::Label("lbDesc3", window, {0.0f, 320.0f}, {540.0f, 40.0f}, 20);
    engine::GameObject* cells = kit::Object("reuseGrid", window, {0.0f, 260.0f});
    auto* grid = cells->AddComponent<engine::Grid>();
    grid->SetArrangement(engine::Grid::Arrangement::Vertical);
    // Rows are 70 apart and the buttons made in OpenPopup are 64 high, which leaves a gap of 6
    // between them.
    grid->SetCellSize(520.0f, 70.0f);
    popup->reuseGrid = grid;
    kit::Finish(root);
    root->SetActive(false);
    return popup;
}

void UIPopupNationSelect::OpenPopup(const UINationSelectSlotLogin::Cell& cell) {
    // Kept for OnClickedConfrim, which takes no argument and reads the country code from here.
    _data = cell;
    Owner()->SetActive(true);
    PlayOpenAnimation();
    if (lbTitle) lbTitle->SetText(Text("select_nation_title"));
    if (lbDesc1) lbDesc1->SetText(Text("select_nation_confirm_desc_1"));
    if (lbDesc2) lbDesc2->SetText(Text("select_nation_confirm_desc_2"));
    if (lbConfirm) lbConfirm->SetText(Text("common_confirm"));
    if (lbCancle) lbCancle->SetText(Text("common_cancel"));
    if (NationalFlagSprite* flag = nationalFlag.Get()) {
        flag->Set(cell.data.nation_code);
    }
    if (lbCountryName) {
        lbCountryName->SetText(CountryName(cell.data.nation_code));
    }
}

bool UIPopupNationSelect::IsShown() const {
    return Owner() != nullptr && Owner()->ActiveInHierarchy();
}

void UIPopupNationSelect::OnClickedConfrim() {
    Owner()->SetActive(false);
    // Stored before CheckCountryAndTerm is called, so that the check runs with the new country
    // already set.
    SceneLogin::SetCountryCode(_data.data.nation_code);
    if (SceneLogin* login = LoginScene()) {
        login->CheckCountryAndTerm();
    }
}

// Works as a step back: the list opens again, so the player can pick another country, and no
// country code is stored.
void UIPopupNationSelect::OnClose() {
    Owner()->SetActive(false);
    if (SceneLogin* login = LoginScene()) {
        if (UIPopupNationSelectListLogin* list = login->uiPopupNationSelectList.Get()) {
            list->OpenPopup();
        }
    }
}

UIPopupNationSelect* UIPopupNationSelect::Create(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    const engine::Vec2 size{560.0f, 600.0f};
    engine::GameObject* root = kit::BeginRoot("UIPopupNationSelect", parent);
    auto* popup = root->AddComponent<UIPopupNationSelect>();
    engine::GameObject* window = kit::PopupWindow(root, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->nationalFlag = kit::Sprite("nationalFlag", window, {0.0f, 130.0f}, {120.0f, 80.0f},
                                      engine::Color{1, 1, 1, 1})
                              ->Owner()
                              ->AddComponent<NationalFlagSprite>();
    popup->lbCountryName = kit::Label("lbCountryName", window, {0.0f, 50.0f}, {500.0f, 50.0f}, 28);
    popup->lbDesc1 = kit::Label("lbDesc1", window, {0.0f, -20.0f}, {500.0f, 40.0f}, 20);
    popup->lbDesc2 = kit::Label("lbDesc2", window, {0.0f, -60.0f}, {500.0f, 40.0f}, 20);
    const kit::ButtonRow row =
        kit::TwoButtonRow(window, {"btnConfirm", "lbConfirm"}, {"btnCancel", "lbCancle"},
                          {.y = -200.0f, .spacing = 260.0f, .buttonSize = {220.0f, 70.0f},
                           .inGrid = false});
    popup->lbConfirm = row.leftCaption;
    kit::Bind(row.left, popup, &UIPopupNationSelect::OnClickedConfrim);
    popup->lbCancle = row.rightCaption;
    // Cancel shares the close handler, so it leads back to the country list.
    kit::Bind(row.right, static_cast<UIBase*>(popup), &UIBase::OnClose);
    kit::Finish(root);
    // Stays hidden until OpenPopup fills in a country and activates it.
    root->SetActive(false);
    return popup;
}
