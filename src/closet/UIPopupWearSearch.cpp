/*
 * Gathers choices on three tabs and turns them into one list of wears for the page under the
 * popup. A tab change goes through SetSearchTopState, which clears the entered tab's choices and
 * rebuilds its widgets; taps then edit searchAttributes, searchTags, selectBrandId or the input
 * text. The search buttons meet in SetSearchItem, which picks a query of rules_ by _type and
 * isSetNameSearch and delivers the result by current page. SetData has to run before a search,
 * since it gives rules_ the opener's brand. Kept keywords live in _savedNames and go to the
 * settings store when a search keeps one or the player deletes one.
 */
#include "closet/UIPopupWearSearch.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include <boost/json.hpp>

#include "closet/SearchKeyword.h"
#include "closet/UICloset.h"
#include "closet/UITagSearchSlot.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/json_record.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "tables/UtilsTables.h"
#include "ui/IDressRoomPage.h"
#include "ui/UIBrandSearchSlot.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"
#include "ui/WearSearchTarget.h"

namespace {

constexpr std::string_view kTag = "UIPopupWearSearch";
constexpr int kCommon = 0;
constexpr int kBrand = 1;
constexpr int kName = 2;
// The keyword a search button reads when the input holds nothing of the player's: never kept.
constexpr std::string_view kSearchWord = "search";

using UIRefs::SetShown;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

eUIPage CurrentPage() {
    const auto info = UIManager::Instance().GetCurrentUIBaseInfo();
    return info ? info->pageEnum : eUIPage::End;
}

// The empty test comes before front() and back(), which need at least one character. Text of
// blanks alone gives an empty string, which the search treats as no keyword.
std::string Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

}  // namespace

// ---- SearchRecommendButton ----

void SearchRecommendButton::SetAttribute(int attributeID, bool isRecommend) {
    const auto& colors = DataManager::Instance().eTypeColor;
    // Attribute ids start at 1 and the colour list at 0, so id 1 takes colors[0]. An id outside
    // the list keeps the sprite's colour, while the name and the mark are still set.
    if (engine::Sprite* sprite = image.Get(); sprite != nullptr && attributeID >= 1 &&
                                              attributeID <= static_cast<int>(colors.size())) {
        sprite->SetColor(colors[static_cast<size_t>(attributeID - 1)]);
    }
    SetName(Text(Utils::GetAttributeName(attributeID)));
    ActiveSelect(isRecommend);
}

void SearchRecommendButton::SetName(const std::string& text) {
    if (engine::Label* label = nameLabel.Get()) {
        label->SetText(text);
    }
}

void SearchRecommendButton::SetTagColor(int tagTypeDataId) {
    const TableManager& tables = TableManager::Instance();
    const auto row = tables.tagTypeDataDic.find(tagTypeDataId);
    if (row == tables.tagTypeDataDic.end()) {
        return;
    }
    if (engine::Label* label = nameLabel.Get()) {
        label->SetColor(Utils::HexToColor(row->second.colorcode_txt));
    }
    if (engine::Sprite* sprite = image.Get()) {
        sprite->SetColor(Utils::HexToColor(row->second.colorcode_bg));
    }
}

void SearchRecommendButton::ActiveSelect(bool isActive) {
    SetShown(select, isActive);
}

// ---- WearSearchSavedNameSlot ----

void WearSearchSavedNameSlot::Set(const std::string& value) {
    if (engine::Label* label = lbText.Get()) {
        label->SetText(value);
    }
    Owner()->SetActive(!value.empty());
}

void WearSearchSavedNameSlot::OnClickedSlot() {
    if (auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupWearSearch>()) {
        // The keyword is read back from the label, so the label must hold it unaltered. Without a
        // label an empty string goes out, which the popup's handler ignores.
        popup->OnClickedSavedNameSlot(lbText ? lbText->Text() : "");
    }
}

void WearSearchSavedNameSlot::OnClickedClose() {
    if (auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupWearSearch>()) {
        popup->OnClickedSavedNameSlotDelete(lbText ? lbText->Text() : "");
    }
}

// ---- the popup ----

void UIPopupWearSearch::OnAwake() {
    UIPopup::OnAwake();
    const auto set = [](const engine::Ref<engine::Label>& label, const char* key) {
        if (engine::Label* live = label.Get()) {
            live->SetText(Text(key));
        }
    };
    set(titleLabel, "dressroom_search");
    set(searchBtnLabel, "dressroom_search");
    set(searchBtnWear, "dressroom_search_wear");
    set(searchBtnSet, "dressroom_search_set");
    set(lbAttributeTitle, "txt_status");
    set(lbTagTitle, "txt_tag");
    // The callbacks hold this reference, not a bare pointer, and look it up at each call, so a tab
    // tap or text change that comes after the popup is gone does nothing.
    engine::Ref<UIPopupWearSearch> self(this);
    const auto onTab = [self](int id) {
        if (UIPopupWearSearch* live = self.Get()) {
            live->OnClickSearchTopBtn(id);
        }
    };
    if (TabButtonCmp* tab = tabCommon.Get()) {
        tab->Init(kCommon, Text("common_normal"), onTab);
    }
    if (TabButtonCmp* tab = tabBrand.Get()) {
        tab->Init(kBrand, Text("common_brand"), onTab);
    }
    if (TabButtonCmp* tab = tabName.Get()) {
        tab->Init(kName, Text("common_name"), onTab);
    }
    if (engine::InputField* input = m_Input.Get()) {
        input->AddChangeListener([self](const std::string&) {
            if (UIPopupWearSearch* live = self.Get()) {
                live->OnTypingText();
            }
        });
    }
}

void UIPopupWearSearch::SetData(const ParameterArray& param) {
    stageID = UIParam::GetOr<int>(param, 0, 0);
    brandId = param.size() > 1 ? UIParam::GetOr<int>(param, 1, 0) : 0;
    rules_.brandId = brandId;
    // Merges the stored keywords into those already in memory, in stored order and without
    // repeats, so a second SetData on the same popup doesn't list a keyword twice. The returned
    // record lives for the whole loop because the range binds to its member, so the names can be
    // moved out.
    for (std::string& name : LoadSavedNames().names) {
        if (std::find(_savedNames.names.begin(), _savedNames.names.end(), name) ==
            _savedNames.names.end()) {
            _savedNames.names.push_back(std::move(name));
        }
    }
    // Comes last because building the common tab reads stageID for the recommendations.
    SetSearchTopState(kCommon);
}

void UIPopupWearSearch::OnClose() { UIPopup::OnClose(); }

void UIPopupWearSearch::OnClickSearchTopBtn(int nSearchType) {
    // The dress room branch of SetSearchItem tests this flag without looking at the tab, so one
    // left over from a set search on the brand or name tab would make common results be delivered
    // as sets.
    isSetNameSearch = false;
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    SetSearchTopState(nSearchType);
}

// Entering a tab, even the one already shown, starts it afresh: its choices are dropped and its
// list is built again. Choices on the other tabs stay in their fields until those tabs are
// entered, but SetSearchItem reads just those of the current _type.
void UIPopupWearSearch::SetSearchTopState(int n) {
    _type = n;
    for (const auto& tab : {tabCommon, tabBrand, tabName}) {
        if (TabButtonCmp* live = tab.Get()) {
            live->SetActive(live->Id() == n);
        }
    }
    for (size_t i = 0; i < tabInfoList.size(); ++i) {
        // The common tab owns two panels, 0 and 1; brand owns 2 and name owns 3. With n as kBrand
        // just index 2 comes out true, and an index past 3 is hidden on whichever tab.
        const bool shown = (i <= 1 && n == kCommon) || (i == 2 && n == kBrand) || (i == 3 && n == kName);
        SetShown(tabInfoList[i], shown);
    }
    SetShown(objBottomBtn1, n == kCommon);
    SetShown(objBottomBtn2, n != kCommon);
    switch (n) {
        case kCommon:
            RebuildAttributeButtons();
            RebuildTagList();
            break;
        case kBrand:
            selectBrandId = 0;
            RebuildBrandList();
            break;
        case kName:
            // SetInputText keeps the change handler out, so beforeStr isn't touched by it and has
            // to be cleared separately; otherwise the first refused text would bring back the
            // keyword of an earlier visit.
            SetInputText("");
            beforeStr.clear();
            RedrawSavedNames();
            break;
        default:
            break;
    }
}

// ---- attributes ----

std::vector<int> UIPopupWearSearch::RecommendedAttributes() const {
    // Recommendations exist for the dress room alone. There an academy preview takes precedence
    // over stageID, and its attributes come from the season row of the server's tag_set_id.
    // Otherwise stageID is looked up among the stages first and the club stages second, so an id
    // in both tables resolves to the stage.
    if (CurrentPage() != eUIPage::UIDressRoom) {
        return {};
    }
    const TableManager& tables = TableManager::Instance();
    const auto* dressRoom = UIManager::Instance().GetCurrentPageInstance<IDressRoomPage>();
    if (dressRoom != nullptr && dressRoom->PreviewPage() == eUIPage::UIFashionAcademyReady) {
        const auto row = tables.fashionAcademySeasonTagDataDic.find(
            DataManager::Instance().serverAcademyData.tag_set_id);
        if (row == tables.fashionAcademySeasonTagDataDic.end()) {
            return {};
        }
        return {row->second.attribute_1, row->second.attribute_2};
    }
    if (stageID == 0) {
        return {};
    }
    if (const auto stage = tables.stageDataDic.find(stageID); stage != tables.stageDataDic.end()) {
        return {stage->second.attribute_1, stage->second.attribute_2};
    }
    if (const auto club = tables.clubStageDataDic.find(stageID); club != tables.clubStageDataDic.end()) {
        return {club->second.attribute_1, club->second.attribute_2};
    }
    return {};
}

void UIPopupWearSearch::RebuildAttributeButtons() {
    searchAttributes.clear();
    const std::vector<int> recommended = RecommendedAttributes();
    for (size_t i = 0; i < attributeBtnList.size(); ++i) {
        engine::GameObject* button = attributeBtnList[i].Get();
        auto* cmp = button != nullptr ? button->GetComponent<SearchRecommendButton>() : nullptr;
        if (cmp != nullptr) {
            // Position in attributeBtnList is what identifies a button: index 0 is attribute 1.
            // RedrawAttributeMarks uses the same mapping, so reordering the list changes what the
            // buttons mean.
            const int id = static_cast<int>(i) + 1;
            cmp->SetAttribute(id, Contains(recommended, id));
        }
    }
}

// Taps toggle, with at most kAttributeMax entries kept. From {1, 3}: tapping 3 gives {1}, tapping
// 4 gives {1, 4} because 3 and 4 are a pair, and tapping 5 drops the front entry and gives {3, 5}.
void UIPopupWearSearch::SetSelectAttributeId(int attributeId) {
    // Attributes come in opposite pairs (1-2, 3-4, ...): choosing one of a pair whose other is
    // chosen swaps it in place.
    const auto pairOf = [](int id) { return (id + 1) / 2; };
    const auto chosen = std::find(searchAttributes.begin(), searchAttributes.end(), attributeId);
    const auto partner = std::find_if(searchAttributes.begin(), searchAttributes.end(),
                                      [&](int id) { return pairOf(id) == pairOf(attributeId); });
    // The exact match has to be tested before the pair, since a chosen attribute is also found by
    // the partner search; the other way round a second tap would not clear it.
    if (chosen != searchAttributes.end()) {
        searchAttributes.erase(chosen);
    } else if (partner != searchAttributes.end()) {
        *partner = attributeId;
    } else if (static_cast<int>(searchAttributes.size()) >= kAttributeMax) {
        searchAttributes.erase(searchAttributes.begin());
        searchAttributes.push_back(attributeId);
    } else {
        searchAttributes.push_back(attributeId);
    }
    RedrawAttributeMarks();
}

void UIPopupWearSearch::RedrawAttributeMarks() {
    for (size_t i = 0; i < attributeBtnList.size(); ++i) {
        engine::GameObject* button = attributeBtnList[i].Get();
        engine::GameObject* mark = button != nullptr && button->ChildCount() > 1 ? button->Child(1) : nullptr;
        if (mark != nullptr) {
            mark->SetActive(Contains(searchAttributes, static_cast<int>(i) + 1));
        }
    }
}

// ---- tags ----

std::vector<int> UIPopupWearSearch::RecommendedTags() const {
    std::vector<int> tags;
    if (CurrentPage() != eUIPage::UIDressRoom) {
        return tags;
    }
    const TableManager& tables = TableManager::Instance();
    const auto* dressRoom = UIManager::Instance().GetCurrentPageInstance<IDressRoomPage>();
    if (dressRoom != nullptr && dressRoom->PreviewPage() == eUIPage::UIFashionAcademyReady) {
        const auto row = tables.fashionAcademySeasonTagDataDic.find(
            DataManager::Instance().serverAcademyData.tag_set_id);
        if (row != tables.fashionAcademySeasonTagDataDic.end()) {
            // The season row holds groups, each resolved through GetStageTagList just as a stage
            // id is, so a tag in two groups can appear twice here. That changes nothing, as the
            // list is only tested for membership.
            for (int group : row->second.tagList) {
                for (const auto& tag : Utils::GetStageTagList(group)) {
                    tags.push_back(tag.tag_id);
                }
            }
        }
    } else if (stageID != 0) {
        for (const auto& tag : Utils::GetStageTagList(stageID)) {
            tags.push_back(tag.tag_id);
        }
    }
    return tags;
}

void UIPopupWearSearch::RebuildTagList() {
    searchTags.clear();
    const std::vector<int> recommended = RecommendedTags();
    UIReuseGrid* grid = tagReuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    std::vector<std::shared_ptr<TagSearchCellData>> cells;
    engine::Ref<UIPopupWearSearch> self(this);
    for (const auto& [id, row] : TableManager::Instance().tagTypeDataDic) {
        auto cell = std::make_shared<TagSearchCellData>();
        cell->tag_type_data_id = id;
        // A missing or unreadable order text reads 0 and sorts first.
        cell->orderNum = Utils::IntConvert(Text(row.order_language_id));
        cell->isRecommendTag = Contains(recommended, id);
        cell->onClicked = [self](int tag) {
            if (UIPopupWearSearch* live = self.Get()) {
                live->OnClickedTagSlot(tag);
            }
        };
        cells.push_back(std::move(cell));
    }
    // Stable, so tags with the same order number stay in the table's order; several unreadable
    // texts read 0 alike and would otherwise come out in an unspecified order.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const auto& a, const auto& b) { return a->orderNum < b->orderNum; });
    for (auto& cell : cells) {
        grid->AddItem(std::move(cell), false);
    }
    grid->UpdateAllCellData(true);
}

void UIPopupWearSearch::OnClickedTagSlot(int tagTypeId) {
    const auto chosen = std::find(searchTags.begin(), searchTags.end(), tagTypeId);
    if (chosen != searchTags.end()) {
        searchTags.erase(chosen);
    } else {
        // A fifth tag pushes out the one chosen first: {1, 2, 3, 4} plus 5 becomes {2, 3, 4, 5}.
        // That can change two cells with one tap, so the marks of the whole list are derived again
        // from searchTags below.
        if (static_cast<int>(searchTags.size()) >= kTagMax) {
            searchTags.erase(searchTags.begin());
        }
        searchTags.push_back(tagTypeId);
    }
    UIReuseGrid* grid = tagReuseGrid.Get();
    if (grid == nullptr || !grid->DataList()) {
        return;
    }
    for (const auto& item : *grid->DataList()) {
        if (auto* cell = dynamic_cast<TagSearchCellData*>(item.get())) {
            cell->isSelected = Contains(searchTags, cell->tag_type_data_id);
        }
    }
    grid->UpdateAllCellData(false);
}

// ---- brands ----

void UIPopupWearSearch::RebuildBrandList() {
    UIReuseGrid* grid = brandReuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    engine::Ref<UIPopupWearSearch> self(this);
    for (const auto& [id, row] : TableManager::Instance().clientBrandDataDic) {
        if (id == kHiddenBrand) {
            continue;
        }
        auto cell = std::make_shared<BrandSearchCellData>();
        cell->brand_id = id;
        cell->fxOn = id == brandId;
        cell->OnClicked = [self](const std::shared_ptr<BrandSearchCellData>& clicked) {
            if (UIPopupWearSearch* live = self.Get()) {
                live->SetSelectBrandId(clicked);
            }
        };
        grid->AddItem(std::move(cell), false);
    }
    grid->UpdateAllCellData(true);
}

void UIPopupWearSearch::SetSelectBrandId(const std::shared_ptr<BrandSearchCellData>& cell) {
    if (!cell) {
        return;
    }
    // Tapping the chosen brand again gives 0, which stands for none; SearchWearNotFound uses it to
    // pick its toast.
    selectBrandId = cell->brand_id == selectBrandId ? 0 : cell->brand_id;
    UIReuseGrid* grid = brandReuseGrid.Get();
    if (grid == nullptr || !grid->DataList()) {
        return;
    }
    for (const auto& item : *grid->DataList()) {
        if (auto* brand = dynamic_cast<BrandSearchCellData*>(item.get())) {
            brand->isSelected = brand->brand_id == selectBrandId;
        }
    }
    grid->UpdateAllCellData(false);
}

// ---- the keyword ----

void UIPopupWearSearch::SetInputText(const std::string& text) {
    if (engine::InputField* input = m_Input.Get()) {
        // OnTypingText, reached from SetText through the change listener, gives up while
        // restoring_ is set. Without the flag, putting back beforeStr would have it checked again
        // as if the player had typed it.
        restoring_ = true;
        input->SetText(text);
        restoring_ = false;
    }
}

void UIPopupWearSearch::OnTypingText() {
    engine::InputField* input = m_Input.Get();
    if (input == nullptr || restoring_) {
        return;
    }
    const std::string typed = input->Text();
    const SearchKeyword checked = SearchKeyword::Check(typed);
    // A refused text is replaced by beforeStr, the last accepted value, and beforeStr itself stays
    // unchanged, so several refusals in a row go back to the same text.
    if (!checked.refusal.empty()) {
        UIManager::Instance().SetToastPopup(checked.refusal);
        SetInputText(beforeStr);
        return;
    }
    const std::string& value = checked.value;
    beforeStr = value;
    if (value != typed) {
        SetInputText(value);
    }
}

void UIPopupWearSearch::OnClickedSavedNameSlot(const std::string& value) {
    if (value.empty()) {
        return;
    }
    if (engine::InputField* input = m_Input.Get()) {
        input->SetText(value);  // through the change handler, which checks it like typing
    }
}

void UIPopupWearSearch::OnClickedSavedNameSlotDelete(const std::string& value) {
    std::erase(_savedNames.names, value);
    StoreSavedNames(_savedNames);
    RedrawSavedNames();
}

UIPopupWearSearch::SavedNames UIPopupWearSearch::LoadSavedNames() {
    SavedNames saved;
    const std::string stored = engine::Settings::GetString(SAVED_NAME_KEY, "");
    if (stored.empty()) {
        return saved;
    }
    // A damaged entry (a crash mid-write on an older build, an edited file) reads as no keywords
    // rather than failing the popup.
    boost::system::error_code error;
    // With an error code passed in, parse reports malformed text through it instead of throwing.
    // Valid JSON of another kind, such as an array, is turned away as well, so ReadRecord is given
    // an object.
    const boost::json::value json = boost::json::parse(stored, error);
    if (error || !json.is_object()) {
        engine::Log::Warning(kTag, "saved search names unreadable; starting empty");
        return saved;
    }
    engine::ReadRecord(json, saved);
    std::erase(saved.names, std::string());
    return saved;
}

void UIPopupWearSearch::StoreSavedNames(const SavedNames& saved) {
    // An empty list is written as an empty string, which LoadSavedNames takes as no keywords
    // without parsing.
    engine::Settings::SetString(
        SAVED_NAME_KEY, saved.names.empty() ? std::string() : boost::json::serialize(engine::WriteRecord(saved)));
    engine::Settings::SaveInBackground();
}

void UIPopupWearSearch::SaveKeyword(const std::string& keyword) {
    auto& names = _savedNames.names;
    // A keyword already kept holds its place, so searching it again doesn't make it the newest. At
    // five names a new one pushes out the oldest at the front: a, b, c, d, e plus f leaves b to f.
    if (std::find(names.begin(), names.end(), keyword) == names.end()) {
        if (static_cast<int>(names.size()) >= SAVED_NAME_MAX) {
            names.erase(names.begin());
        }
        names.push_back(keyword);
    }
    StoreSavedNames(_savedNames);
}

void UIPopupWearSearch::RedrawSavedNames() {
    const auto& names = _savedNames.names;
    for (size_t i = 0; i < savedNameSlots.size(); ++i) {
        if (WearSearchSavedNameSlot* slot = savedNameSlots[i].Get()) {
            // Newest first: with three names slot 0 shows names[2], slot 2 shows names[0], and
            // slots from 3 on get an empty string and hide. The size test keeps the unsigned index
            // from wrapping below zero.
            slot->Set(i < names.size() ? names[names.size() - 1 - i] : std::string());
        }
    }
    if (engine::Grid* grid = gridSavedName.Get()) {
        grid->Reposition();
    }
}

// ---- the search ----

void UIPopupWearSearch::OnClickOkSearchBtn() { SetSearchItem(); }

void UIPopupWearSearch::OnClickedSearchWear() {
    isSetNameSearch = false;
    SetSearchItem();
}

void UIPopupWearSearch::OnClickedSearchSet() {
    isSetNameSearch = true;
    SetSearchItem();
}

void UIPopupWearSearch::SetSearchItem() {
    const bool isDressRoom = CurrentPage() == eUIPage::UIDressRoom;
    std::vector<TableManager::WearData> found;
    std::string keyword;
    if (_type == kName) {
        keyword = Trim(m_Input ? m_Input->Text() : "");
        if (!keyword.empty()) {
            // The keyword is kept before the search runs, so one that finds nothing is remembered
            // too. kSearchWord is searched like other words but not kept.
            if (keyword != kSearchWord) {
                SaveKeyword(keyword);
            }
            found = isSetNameSearch ? rules_.SearchSetByName(keyword, isDressRoom)
                                    : rules_.SearchWearByName(keyword, isDressRoom);
        }
    } else if (_type == kBrand) {
        found = isSetNameSearch ? rules_.SearchSetByBrand(selectBrandId, isDressRoom)
                                : rules_.SearchWearByBrand(selectBrandId, isDressRoom);
    } else {
        found = rules_.SearchWearByCommon(searchAttributes, searchTags, isDressRoom);
    }
    if (found.empty()) {
        SearchWearNotFound(keyword);
        return;
    }
    switch (CurrentPage()) {
        case eUIPage::UIDressRoom: {
            auto* page = UIManager::Instance().GetCurrentPageInstance<IDressRoomPage>();
            if (page == nullptr) {
                return;
            }
            if (isSetNameSearch) {
                std::vector<int> setIds;
                // The set search returns wears, so one set id can turn up several times; the page
                // is given each id once, in the order of first match.
                for (const auto& wear : found) {
                    if (!Contains(setIds, wear.set_id)) {
                        setIds.push_back(wear.set_id);
                    }
                }
                page->SetSearchSet(setIds);
            } else {
                if (_type == kCommon && !searchAttributes.empty()) {
                    page->SetSearchTypeData(false, searchAttributes);
                }
                if (_type == kCommon && !searchTags.empty()) {
                    page->SetSearchTypeData(true, searchTags);
                }
                page->SetSearchItem(found);
            }
            OnClose();
            return;
        }
        case eUIPage::UICloset:
            if (auto* page = UIManager::Instance().GetCurrentPageInstance<UICloset>()) {
                page->SetSearchItem(found);
                OnClose();
            }
            return;
        case eUIPage::UIShop:
        case eUIPage::UIDesign:
            // The shop and the design hub keep only their rows of the wears found; with none of
            // them the search stays up to be changed.
            if (auto* page = UIManager::Instance().GetCurrentPageInstance<WearSearchTarget>()) {
                if (page->SetSearchItem(found)) {
                    OnClose();
                } else {
                    SearchWearNotFound(keyword);
                }
            }
            return;
        default:
            // Any other page has nothing to narrow.
            return;
    }
}

// Tells a search with nothing entered from one that matched nothing. On the brand tab, for
// example, selectBrandId 0 gives txt_brand_select, while a chosen brand without results gives the
// general txt_cloth_error. The choices are left as they are, so the player can adjust them and
// search again.
void UIPopupWearSearch::SearchWearNotFound(const std::string& keyword) {
    std::string key = "txt_cloth_error";
    if (_type == kName && (keyword.empty() || keyword == kSearchWord)) {
        key = "search_toast_error";
    } else if (_type == kBrand && selectBrandId == 0) {
        key = "txt_brand_select";
    } else if (_type == kCommon && searchAttributes.empty() && searchTags.empty()) {
        key = "txt_tag_status_select";
    }
    UIManager::Instance().SetToastPopup(Text(key));
}
