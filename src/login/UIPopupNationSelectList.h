#pragma once
// The country list of the profile and of the club settings: every country of the built-in
// country table with its flag and its name, in the order of those names (the order of the
// login's list), one of them selectable, and a change button that is usable once the selection
// says something new.
//
// A stack popup: UIManager::AddPopup(eUIPopup::UIPopupNationSelectList, {eType}).
// - profile: the player's profile_country_code starts selected; the change saves the chosen
//   country on the server (NetworkManager::RequestPutProfileCountry) and, once it is saved,
//   in the account record, then closes.
// - club: nothing starts selected; the change closes and hands the code to the club settings
//   page when that page is the current page. Nothing is sent from here.
//
// Templates: "UI/Popup/UIPopupNationSelectList" (BuildTemplate) and its cell
// "UI/Components/UINationSelectSlot" (BuildSlotTemplate). Cells are named after their row in the
// recycling pool; the change button is "objChangeActiveBtn" (usable) or "objChangeInactiveBtn"
// (shown while it is not).

#include <functional>
#include <memory>
#include <string>

#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "tables/TableManager.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class UINationSelectSlot : public UIReuseScrollViewCell {
public:
    struct Cell : ItemCellData {
        TableManager::CountryMapClientData data;
        std::function<void(const std::shared_ptr<Cell>&)> onClicked;
        bool isSelected = false;
    };

    engine::Ref<engine::Label> lbNameActive;
    engine::Ref<engine::Label> lbNameInactive;
    engine::Ref<NationalFlagTexture> nationalFlagActive;
    engine::Ref<NationalFlagTexture> nationalFlagInactive;
    // The selected and the unselected look.
    engine::Ref<engine::GameObject> objActive;
    engine::Ref<engine::GameObject> objInactive;

    int Index() const override { return cell_ ? cell_->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& CellData) override;
    // Ignored while the cell shows its selected look; otherwise hands the cell to its action,
    // then the button sound.
    void OnClicked();

    const std::shared_ptr<Cell>& ShownCell() const { return cell_; }

private:
    std::shared_ptr<Cell> cell_;
};

// The page that asks the list for a club country (the club settings): the list hands it the
// choice while it is the current page.
class NationSelectTarget {
public:
    virtual ~NationSelectTarget() = default;
    virtual void OnSelectedCountry(const std::string& countryCode) = 0;
};

class UIPopupNationSelectList : public UIPopup {
public:
    enum class eType { profile = 0, club = 1 };

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::GameObject> objChangeActiveBtn;
    engine::Ref<engine::Label> lbChangeActiveBtn;
    engine::Ref<engine::GameObject> objChangeInactiveBtn;
    engine::Ref<engine::Label> lbChangeInactiveBtn;
    engine::Ref<UIReuseGrid> reuseGrid;
    std::shared_ptr<UINationSelectSlot::Cell> _selectedCell;
    eType _type = eType::profile;

    // [eType] (an int of the same value is taken too).
    void SetData(const ParameterArray& param) override;
    void OnClickedSlot(const std::shared_ptr<UINationSelectSlot::Cell>& cell);
    void OnClickedChange();

    bool IsChangeActive() const;

    static constexpr const char* kSlotTemplate = "UI/Components/UINationSelectSlot";
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
    static engine::GameObject* BuildSlotTemplate(engine::GameObject* parent);

private:
    void SetChangeActive(bool active);
    void SaveProfileCountry(const std::string& code);
};
