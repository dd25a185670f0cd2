/*
 * Builds a selectable list of countries and passes the confirmed choice either to the server or to
 * the page that asked for it. SetData turns the sorted country rows into shared cells, the grid
 * shows them through slots, and a tapped slot calls back through its cell into OnClickedSlot. That
 * method moves the selection mark, which is kept in the cell so that it survives a slot being
 * given another row. OnClickedChange then acts on _selectedCell, and the visible change button
 * doubles as the permission to do so. The Build methods create the widgets and bind them to these
 * handlers.
 */
#include "login/UIPopupNationSelectList.h"

#include "core/SoundManager.h"
#include "engine/log.h"
#include "engine/widgets/panel.h"
#include "login/UIPopupNationSelect.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"
#include "ui/UIReuseScrollView.h"
#include "ui/UITemplateKit.h"

using UIRefs::SetShown;

namespace {

constexpr const char* kTag = "UIPopupNationSelectList";
const engine::Vec2 kWindow{600.0f, 1000.0f};
const engine::Vec2 kList{540.0f, 700.0f};
const engine::Vec2 kCellSize{540.0f, 80.0f};
// The profile popup's own view type that reopens it in its edit view.
constexpr int kProfileEditView = 2;

std::string CountryName(const std::string& code) {
    return TableManager::Instance().GetStringCountryNameByCode(code);
}

// Read from the account record at each call, so a comparison made after a save sees the new code.
std::string ProfileCountry() {
    return DataManager::Instance().m_cMyInfo->profile_country_code;
}

}  // namespace

// Binds the slot to a row. A null pointer or a cell of another type leaves cell_ empty: the
// widgets keep their last content, Index() reports 0 and taps are ignored.
void UINationSelectSlot::UpdateData(const std::shared_ptr<IReuseCellData>& CellData) {
    cell_ = std::dynamic_pointer_cast<Cell>(CellData);
    if (!cell_) {
        return;
    }
    const std::string& code = cell_->data.nation_code;
    const std::string name = CountryName(code);
    // Both looks get the name and the flag, hidden or not, so which look is shown can be decided
    // separately below.
    for (const engine::Ref<engine::Label>& label : {lbNameActive, lbNameInactive}) {
        if (engine::Label* live = label.Get()) {
            live->SetText(name);
        }
    }
    for (const engine::Ref<NationalFlagTexture>& flag : {nationalFlagActive, nationalFlagInactive}) {
        if (NationalFlagTexture* live = flag.Get()) {
            live->Set(code);
        }
    }
    SetShown(objActive, cell_->isSelected);
    SetShown(objInactive, !cell_->isSelected);
}

void UINationSelectSlot::OnClicked() {
    if (!cell_) {
        return;
    }
    const engine::GameObject* selected = objActive.Get();
    // What the player sees decides here: the active look's own state is asked first, and the
    // cell's flag counts just when that object is gone.
    if (selected != nullptr ? selected->ActiveSelf() : cell_->isSelected) {
        return;
    }
    // The action may rebuild the list; the cell it is given stays alive through the call.
    const std::shared_ptr<Cell> cell = cell_;
    if (cell->onClicked) {
        cell->onClicked(cell);
    }
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
}

// Rebuilds the whole list for one opening. The type has to be settled first, because it decides
// which country, if any, starts selected.
void UIPopupNationSelectList::SetData(const ParameterArray& param) {
    if (const eType* type = UIParam::Get<eType>(param, 0)) {
        _type = *type;
    } else {
        _type = static_cast<eType>(UIParam::GetOr<int>(param, 0, 0));
    }
    if (lbTitle) lbTitle->SetText(Text("select_nation_title"));
    if (lbChangeActiveBtn) lbChangeActiveBtn->SetText(Text("common_change"));
    if (lbChangeInactiveBtn) lbChangeInactiveBtn->SetText(Text("common_change"));
    // The old selection and the usable button are dropped before the grid is looked up, so the
    // early return below cannot leave a choice from an earlier opening.
    SetChangeActive(false);
    _selectedCell.reset();

    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // Empty for the club type, which makes the comparison in the loop fail for every row.
    const std::string current = _type == eType::profile ? ProfileCountry() : std::string();
    // The cells hold a weak reference to the popup, so a cell that outlives it does nothing when
    // tapped.
    engine::Ref<UIPopupNationSelectList> weak(this);
    grid->ClearItem(false);
    int index = 0;
    for (const auto& row : UIPopupNationSelectListLogin::SortedCountries()) {
        auto cell = std::make_shared<UINationSelectSlot::Cell>();
        cell->m_Index = index++;
        cell->data = row;
        cell->onClicked = [weak](const std::shared_ptr<UINationSelectSlot::Cell>& clicked) {
            if (UIPopupNationSelectList* live = weak.Get()) {
                live->OnClickedSlot(clicked);
            }
        };
        // The check for an empty code keeps a player without a country from matching a row whose
        // code is empty too.
        cell->isSelected = !current.empty() && row.nation_code == current;
        if (cell->isSelected) {
            _selectedCell = cell;
        }
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

// Moves the selection to the tapped cell. The old mark is cleared before the new one is set; in
// the reverse order, passing the cell that is already selected would end with it unselected.
void UIPopupNationSelectList::OnClickedSlot(const std::shared_ptr<UINationSelectSlot::Cell>& cell) {
    if (!cell) {
        return;
    }
    if (_selectedCell) {
        _selectedCell->isSelected = false;
    }
    cell->isSelected = true;
    _selectedCell = cell;
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        // Slots copy isSelected into their looks in UpdateData, so changing the flags shows
        // nothing until the grid refreshes them.
        grid->UpdateAllCellData(false);
    }
    // For a profile set to "KR", tapping "US" makes the button usable and tapping "KR" again makes
    // it unusable. In the club type any tapped country makes it usable.
    SetChangeActive(!(_type == eType::profile && cell->data.nation_code == ProfileCountry()));
}

void UIPopupNationSelectList::OnClickedChange() {
    if (!IsChangeActive() || !_selectedCell) {
        return;
    }
    // Copied out of the cell, so the steps below do not depend on the selection surviving the
    // close.
    const std::string code = _selectedCell->data.nation_code;
    if (_type == eType::profile) {
        SaveProfileCountry(code);
        return;
    }
    // The list closes before the page is told, so whatever the page does with the code comes after
    // the close.
    UIPopup::OnClose();
    if (auto* page = UIManager::Instance().GetCurrentPageInstance<NationSelectTarget>()) {
        page->OnSelectedCountry(code);
    }
}

// Sends the code and leaves the popup open until the reply callback runs; the account record keeps
// the old country until then.
void UIPopupNationSelectList::SaveProfileCountry(const std::string& code) {
    engine::Ref<UIPopupNationSelectList> weak(this);
    NetworkManager::Instance().RequestPutProfileCountry(code, [weak, code](const ParameterArray&) {
        DataManager::Instance().m_cMyInfo->profile_country_code = code;
        if (ITopBar* hud = UIManager::Instance().PeekTopBar()) {
            hud->UpdateHud();
        }
        UIManager& ui = UIManager::Instance();
        // The profile popup waiting in the history gets new parameters, so that it comes back in
        // its edit view. The entry is copied because it is read-only here; element 1 is replaced
        // and the others stay, which is why at least two are required.
        if (const ParameterArray* profile = ui.GetPopupParamInHistory(eUIPopup::UIPopupProfile);
            profile != nullptr && profile->size() >= 2) {
            ParameterArray reopened = *profile;
            reopened[1] = kProfileEditView;
            ui.AddPopupDic(eUIPopup::UIPopupProfile, std::move(reopened));
        }
        // Checked last on purpose: the record, the top bar and the history are updated even when
        // the list is already gone, and just the close needs a live popup.
        if (UIPopupNationSelectList* live = weak.Get()) {
            live->UIPopup::OnClose();
        } else {
            engine::Log::Warning(kTag, "the country was saved after the list had closed");
        }
    });
}

// The button object itself holds the state, with no separate flag. A missing button counts as
// unusable, so OnClickedChange does nothing.
bool UIPopupNationSelectList::IsChangeActive() const {
    const engine::GameObject* active = objChangeActiveBtn.Get();
    return active != nullptr && active->ActiveSelf();
}

void UIPopupNationSelectList::SetChangeActive(bool active) {
    SetShown(objChangeActiveBtn, active);
    SetShown(objChangeInactiveBtn, !active);
}

engine::GameObject* UIPopupNationSelectList::BuildSlotTemplate(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    engine::GameObject* root = kit::BeginRoot("UINationSelectSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(kCellSize);
    widget->SetPivot({0.0f, 1.0f});
    auto* slot = root->AddComponent<UINationSelectSlot>();
    // The pivot is the top left corner, so the middle of a 540 x 80 cell lies at (270, -40).
    const engine::Vec2 middle{kCellSize.x * 0.5f, -kCellSize.y * 0.5f};
    CustomButton* button = kit::Button("btnSlot", root, middle, {kCellSize.x - 10.0f, 70.0f});
    kit::Bind(button, slot, &UINationSelectSlot::OnClicked);
    // Pointers to members let one loop build both looks and store each part in its own field of
    // the slot.
    struct Look {
        const char* name;
        engine::Color color;
        engine::Ref<engine::GameObject> UINationSelectSlot::*object;
        engine::Ref<engine::Label> UINationSelectSlot::*label;
        engine::Ref<NationalFlagTexture> UINationSelectSlot::*flag;
    };
    const Look looks[] = {
        {"objActive", engine::Color{0.95f, 0.85f, 0.6f, 1.0f}, &UINationSelectSlot::objActive,
         &UINationSelectSlot::lbNameActive, &UINationSelectSlot::nationalFlagActive},
        {"objInactive", engine::Color{0.92f, 0.92f, 0.92f, 1.0f}, &UINationSelectSlot::objInactive,
         &UINationSelectSlot::lbNameInactive, &UINationSelectSlot::nationalFlagInactive},
    };
    for (const Look& look : looks) {
        engine::GameObject* object =
            kit::Sprite(look.name, button->Owner(), {}, {kCellSize.x - 10.0f, 70.0f}, look.color)
                ->Owner();
        slot->*(look.object) = object;
        // Adding 3 skips the "obj" prefix: "objActive" gives "nationalFlagActive" and
        // "lbNameActive". A look whose name has another prefix length would get broken child
        // names.
        engine::Texture* texture = kit::Texture(std::string("nationalFlag") + (look.name + 3),
                                                object, {-210.0f, 0.0f}, {60.0f, 40.0f});
        auto* flag = texture->Owner()->AddComponent<NationalFlagTexture>();
        flag->target = texture;
        slot->*(look.flag) = flag;
        slot->*(look.label) = kit::Label(std::string("lbName") + (look.name + 3), object,
                                         {40.0f, 0.0f}, {400.0f, 60.0f}, 24);
    }
    return kit::Finish(root);
}

engine::GameObject* UIPopupNationSelectList::BuildTemplate(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    engine::GameObject* root = kit::BeginRoot("UIPopupNationSelectList", parent);
    auto* popup = root->AddComponent<UIPopupNationSelectList>();
    engine::GameObject* window = kit::PopupWindow(root, kWindow);
    popup->lbTitle = kit::PopupTitle(window, kWindow);
    kit::CloseButton(window, kWindow);

    popup->reuseGrid =
        kit::ReuseGrid(window, {0.0f, 20.0f}, kList, kCellSize, kSlotTemplate, "reuseGrid");

    // Both change buttons share this spot, 70 above the window's lower edge: -1000 * 0.5 + 70 =
    // -430. SetChangeActive shows one and hides the other.
    const engine::Vec2 at{0.0f, -kWindow.y * 0.5f + 70.0f};
    CustomButton* change =
        kit::Button("objChangeActiveBtn", window, at, {260.0f, 76.0f}, "lbChangeActiveBtn");
    popup->objChangeActiveBtn = change->Owner();
    popup->lbChangeActiveBtn = kit::Caption(change, "lbChangeActiveBtn");
    kit::Bind(change, popup, &UIPopupNationSelectList::OnClickedChange);
    // The inactive look takes the tap and does nothing with it.
    CustomButton* inactive =
        kit::Button("objChangeInactiveBtn", window, at, {260.0f, 76.0f}, "lbChangeInactiveBtn");
    popup->objChangeInactiveBtn = inactive->Owner();
    popup->lbChangeInactiveBtn = kit::Caption(inactive, "lbChangeInactiveBtn");
    // Starts unusable, in line with the empty selection of a new popup.
    popup->objChangeActiveBtn->SetActive(false);
    return kit::Finish(root);
}
