#pragma once
// The login's country choice: the list of every country of the built-in country table, with its
// flag and its name, in the order of those names, and the confirmation of the tapped country.
// Both are parts of the login scene's layout. The list's cells are laid out once per opening,
// one per country (the table holds a few dozen rows at most).

#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "tables/TableManager.h"
#include "ui/NationalFlagSprite.h"
#include "ui/UIPopup.h"

class UIPopupNationSelectListLogin;

class UINationSelectSlotLogin : public engine::Component {
public:
    struct Cell {
        int Index = 0;
        TableManager::CountryMapClientData data;
    };

    engine::Ref<NationalFlagSprite> nationalFlag;
    engine::Ref<engine::Label> lbName;
    engine::Ref<UIPopupNationSelectListLogin> list;
    Cell cell;

    void UpdateData(const Cell& data);
    void OnClickedSlot();
};

class UIPopupNationSelectListLogin : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc1;
    engine::Ref<engine::Label> lbDesc2;
    engine::Ref<engine::Label> lbDesc3;
    // The cells' parent.
    engine::Ref<engine::Grid> reuseGrid;

    void OpenPopup();
    bool IsShown() const;
    void OnClickedCountrySlot(const UINationSelectSlotLogin::Cell& cell);

    // Every country row sorted by its shown name, with the culture-aware comparison of the
    // device's language.
    static std::vector<TableManager::CountryMapClientData> SortedCountries();

    static UIPopupNationSelectListLogin* Create(engine::GameObject* parent);
};

class UIPopupNationSelect : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc1;
    engine::Ref<engine::Label> lbDesc2;
    engine::Ref<engine::Label> lbConfirm;
    engine::Ref<engine::Label> lbCancle;
    engine::Ref<NationalFlagSprite> nationalFlag;
    engine::Ref<engine::Label> lbCountryName;
    UINationSelectSlotLogin::Cell _data;

    void OpenPopup(const UINationSelectSlotLogin::Cell& cell);
    bool IsShown() const;
    // Stores the country and lets the login go on.
    void OnClickedConfrim();
    // Back to a freshly built list.
    void OnClose() override;

    static UIPopupNationSelect* Create(engine::GameObject* parent);
};
