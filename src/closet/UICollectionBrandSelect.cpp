/*
 * Fills the collection's entry page and its brand cells from the player's set and brand data.
 * OnAwake writes what does not depend on a selection: overall progress, tab names and red dots.
 * SetData and SetCountryTab both end in SetCountryData, which marks the tab and refills the grid.
 * A tapped cell hands its brand id back to the page, which stores its type and country before
 * opening the set page; a search opens that page with the matching sets instead.
 */
#include "closet/UICollectionBrandSelect.h"

#include "closet/ClosetUi.h"

#include <algorithm>
#include <cctype>

#include "closet/CollectionRules.h"
#include "closet/UICollectionSetSelect.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/eCorvenaCountry.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"

namespace {

using ClosetUi::SetLabel;
using ClosetUi::Show;

constexpr const char* kTag = "UICollectionBrandSelect";
constexpr int kLabBrand = 1001;
constexpr int kNoBrand = 980001;

// Lowers byte by byte. The lambda takes an unsigned char because std::tolower is undefined for
// negative values, which non-ASCII bytes are where char is signed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsNoBrandCountry(int countryId) { return countryId == static_cast<int>(eCorvenaCountry::Mem); }

}  // namespace

void UICollectionBrandSelect::OnAwake() {
    // Maps a country key to its tab. A key times 10000 is the country_id of the tables, so key 8
    // stands for 80000 and sits on tab 1. Key 1 has no entry, and SetCountryData turns it down.
    _buttonCountry = {{0, 0}, {8, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}};
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    const DataManager& data = DataManager::Instance();
    const auto& sets = TableManager::Instance().wearSetDataDic;
    int total = 0;
    for (const auto& [setId, state] : data.serverCollectionSetDataDic) {
        const auto row = sets.find(setId);
        if (row != sets.end() && !IsNoBrandCountry(row->second.country_id)) {
            ++total;
        }
    }
    const int complete = data.GetCollectionCompleteCount();
    SetLabel(titleLabel, Text("content_name_collection"));
    SetLabel(lbWishListTitle, Text("wishlist_select_sub_title"));
    SetLabel(completenessValueLabel, CollectionRules::CountText(complete, total));
    SetLabel(completenessRatioLabel, CollectionRules::PercentText(complete, total));
    if (engine::Slider* slider = completenessSlider.Get()) {
        slider->SetValue(CollectionRules::Share(complete, total));
    }
    // The tabs: all countries, the lab's own country under the lab brand's name, then the
    // countries in ascending order.
    const INewMarks& marks = INewMarks::Get();
    // Indexed by tab, so the order has to match _buttonCountry: index 1 holds 80000 because key 8
    // maps to tab 1. Otherwise a tab's name and dot would not fit the brands listed under it.
    std::array<int, kTabCount> countries{0, 80000, 20000, 30000, 40000, 50000, 60000, 70000};
    bool anyMark = false;
    for (int tab = 0; tab < kTabCount; ++tab) {
        engine::GameObject* object = countryTabList[static_cast<size_t>(tab)].Get();
        std::string label = tab == 0   ? Text("collection_all_country")
                            : tab == 1 ? Text("brand_name_1001")
                                       : TableManager::Instance().GetStringCountyName(countries[static_cast<size_t>(tab)]);
        if (object != nullptr && object->ChildCount() > 0) {
            if (auto* text = object->Child(0)->GetComponent<engine::Label>()) {
                text->SetText(label);
            }
        }
        const bool mark = tab > 0 && marks.CheckCollectionRewardNewMarkByCountry(countries[static_cast<size_t>(tab)]);
        anyMark = anyMark || mark;
        Show(countryTabNewMarkList[static_cast<size_t>(tab)], mark);
    }
    // The loop asks nothing for the all-countries tab and switches its dot off. Once the other
    // tabs have been checked, it lights up if one of them has a dot.
    Show(countryTabNewMarkList[0], anyMark);
}

// A missing second parameter selects key 0, all countries. The country is cleared first because
// SetCountryData returns early on an unknown key, which would otherwise leave an earlier selection
// in place.
void UICollectionBrandSelect::SetData(const ParameterArray& param) {
    _type = UIParam::GetOr<eType>(param, 0, eType::normal);
    Show(objWishListTitle, _type == eType::wishList);
    selectCountryId = 0;
    SetCountryData(UIParam::GetOr<int>(param, 1, 0));
}

void UICollectionBrandSelect::SetCountryTab(int countryKey) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    SetCountryData(countryKey);
}

// Selects a country without the tap sound, so SetData can use it too. An unknown key is only
// logged: the selection, the tabs and the grid stay as they are.
void UICollectionBrandSelect::SetCountryData(int countryKey) {
    const auto tab = _buttonCountry.find(countryKey);
    if (tab == _buttonCountry.end()) {
        engine::Log::Debug(kTag, "wron country id : " + std::to_string(countryKey) +
                                     " please add country id and button index in _buttonCountry");
        return;
    }
    selectCountryId = countryKey;
    for (int i = 0; i < kTabCount; ++i) {
        engine::GameObject* object = countryTabList[static_cast<size_t>(i)].Get();
        // Child 0 is the label written in OnAwake, child 1 shows on the selected tab and child 2
        // on the others; a tab object with fewer children is left alone.
        if (object == nullptr || object->ChildCount() < 3) {
            continue;
        }
        object->Child(1)->SetActive(i == tab->second);
        object->Child(2)->SetActive(i != tab->second);
    }
    SetBrandList();
}

void UICollectionBrandSelect::SetBrandList() {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    const auto& brands = TableManager::Instance().clientBrandDataDic;
    for (const auto& [brandId, info] : DataManager::Instance().GetBrandInfoDic()) {
        if (brandId == kLabBrand || brandId == kNoBrand) {
            continue;
        }
        const auto row = brands.find(brandId);
        // A brand without a table row gets country 0, which matches no single country's tab. With
        // key 3 selected, only brands of country 30000 pass.
        const int country = row != brands.end() ? row->second.country_id : 0;
        if (IsNoBrandCountry(country) || (selectCountryId != 0 && country != selectCountryId * 10000)) {
            continue;
        }
        auto cell = std::make_shared<CollectionBrandCellData>();
        cell->brandInfo = info;
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

void UICollectionBrandSelect::PageChangeBrandSet(int brandId) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager& ui = UIManager::Instance();
    // Stored in the order SetData reads, so opening the page with these parameters selects the
    // same mode and tab again.
    ui.SetCurrentBasePageParam(Utils::ToParameter(_type, selectCountryId));
    auto state = std::make_shared<UICollectionSetSelect::CollectionSetSelectStateData>();
    state->collrectionType = _type;
    state->brandId = brandId;
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICollectionSetSelect), Utils::ToParameter(state), false);
}

void UICollectionBrandSelect::OnClickSearchBtn() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCollectionSearch, {}, false);
}

// Looks for the keyword in the localized name of each set in the server data, whatever country tab
// is selected. Both sides are lowered, so the case of ASCII letters makes no difference.
void UICollectionBrandSelect::Search(const std::string& keyword) {
    searchKeyword = Lower(keyword);
    UIManager& ui = UIManager::Instance();
    // An empty keyword would be found at position 0 of every name, so it has to be stopped before
    // the loop.
    if (searchKeyword.empty()) {
        ui.SetToastPopup(Text("toast_search_0001"));
        return;
    }
    UICollectionSetSelect::SetStates found;
    for (const auto& [setId, state] : DataManager::Instance().serverCollectionSetDataDic) {
        if (Lower(Text("set_name_" + std::to_string(setId))).find(searchKeyword) != std::string::npos) {
            found.push_back(state);
        }
    }
    if (found.empty()) {
        ui.SetToastPopup(Text("toast_search_0002"));
        return;
    }
    // The popup is removed here only once there is a match; neither toast above closes it.
    UnShowSearchPopup();
    auto state = std::make_shared<UICollectionSetSelect::CollectionSetSelectStateData>();
    state->isSearch = true;
    state->searchType = eColletionSearch::brandSelectSearched;
    state->collrectionType = _type;
    state->searchKeyword = searchKeyword;
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICollectionSetSelect), Utils::ToParameter(state, found), false);
}

void UICollectionBrandSelect::UnShowSearchPopup() { UIManager::Instance().RemovePopup(); }

void UICollectionBrandSelect::ShowFollowPopup() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupFollowManage, {}, true);
}

// Leaves the wish-list mode and, as no country is given, goes back to the all-countries tab.
void UICollectionBrandSelect::SetJangAdviceState() { SetData(Utils::ToParameter(eType::normal)); }

// ---- cells ----

void UICollectionBrandSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto cell = std::dynamic_pointer_cast<CollectionBrandCellData>(cellData);
    if (!cell) {
        return;
    }
    index_ = cell->Index();
    brandInfo = cell->brandInfo;
    Init();
}

void UICollectionBrandSlot::Init() {
    if (engine::Sprite* icon = BrandIcon.Get()) {
        icon->SetSpriteName(brandInfo.brandLogo);
    }
    SetLabel(BrandName, Text("brand_name_" + std::to_string(brandInfo.Id)));
    const int complete = brandInfo.CompleteCollectionCount;
    // The total is not stored but added up: 3 complete and 9 incomplete sets make 12.
    const int total = complete + brandInfo.UnCompleteCollectionCount;
    SetLabel(setCountLabel, CollectionRules::CountText(complete, total));
    SetLabel(setPercentLabel, CollectionRules::PercentText(complete, total));
    if (engine::Slider* slider = progressSlider.Get()) {
        slider->SetValue(CollectionRules::Share(complete, total));
    }
    Show(newMark, INewMarks::Get().CheckCollectionRewardNewMarkByBrand(brandInfo.Id));
}

void UICollectionBrandSlot::ShowInfo() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupBrandInfo, Utils::ToParameter(brandInfo), false);
}

void UICollectionBrandSlot::SetBrand() {
    // The page opens the sets, since it holds the type and country that have to be stored first.
    // If no such page is returned, the tap only ends here.
    if (auto* page = UIManager::Instance().GetCurrentPageInstance<UICollectionBrandSelect>()) {
        page->PageChangeBrandSet(brandInfo.Id);
    }
}

// Takes the brand name from the info itself, where the collection's cell looks it up as a text by
// brand id.
void UIBrandFollowSlot::SetInfo(const BrandInfo& info) {
    brandInfo = info;
    if (engine::Sprite* icon = BrandIcon.Get()) {
        icon->SetSpriteName(info.brandLogo);
    }
    SetLabel(BrandName, info.Name);
    const int complete = info.CompleteCollectionCount;
    const int total = complete + info.UnCompleteCollectionCount;
    SetLabel(Complete, Text("common_chart_wear") + "(" + TextFormat::ToString(complete, "N0") + "/" +
                           TextFormat::ToString(total, "N0") + ")");
    if (engine::Slider* slider = Slider.Get()) {
        slider->SetValue(CollectionRules::Share(complete, total));
    }
    SetLabel(InfoLabel, Text("detail_Information"));
}

void UIBrandFollowSlot::ShowInfoPopup() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupBrandInfo, Utils::ToParameter(brandInfo), false);
}
