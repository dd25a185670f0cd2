/*
 * Turns the stored collection states into the ordered grid of one brand's sets or a search's
 * results, and handles what the player does with a set there. SetData adopts a state record shared
 * with the opener, and DrawTab builds the tab that record names; toggles, searches and claims
 * change the record or the store and end in SetList, which sorts, groups and displays. The cells
 * copy their set's state, re-read the store when they take on a set, and may report a newly
 * collected set to the server. Server answers can arrive after a page or cell is gone, so the
 * callbacks hold Refs and check them before touching either.
 */
#include "closet/UICollectionSetSelect.h"

#include "analytics/FirebaseLogManager.h"

#include "closet/ClosetUi.h"

#include <algorithm>
#include <cctype>

#include <boost/json.hpp>

#include "closet/ClosetReplies.h"
#include "closet/CollectionRules.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"

namespace {

using ClosetUi::SetLabel;
using ClosetUi::Show;

constexpr const char* kTag = "UICollectionSetSelect";

// Applied to both the keyword and the set names, so a search ignores case. The lambda takes
// unsigned char because std::tolower is undefined for negative values, which a plain char can hold
// for bytes above 127.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Points into the loaded table, or is null when the set has no row; callers test for null because
// the server's sets and the table are looked up separately.
const TableManager::WearSetData* SetRow(int setId) {
    const auto& sets = TableManager::Instance().wearSetDataDic;
    const auto row = sets.find(setId);
    return row != sets.end() ? &row->second : nullptr;
}

// The state of a set as the store holds it now (the cell's copy may be older).
ServerWearSetData* StoredState(int setId) {
    auto& states = DataManager::Instance().serverCollectionSetDataDic;
    auto state = states.find(setId);
    // The iterator's value() gives a writable reference, and the pointer returned is into the
    // store itself. Use it at once or copy from it, as the cells do, rather than keep it.
    return state != states.end() ? &state.value() : nullptr;
}

// 0 lets every set through, 1 the complete ones, 2 the incomplete ones. Another id matches
// nothing, so SetList would build an empty list from the store.
bool PassesHaveFilter(int selectHaveId, const ServerWearSetData& set) {
    switch (selectHaveId) {
        case 0: return true;
        case 1: return set.isComplete;
        case 2: return !set.isComplete;
        default: return false;
    }
}

}  // namespace

// Enters the wear types 1 to 29 with wear id 0. The map keeps insertion order, so walking a look
// goes through the types in ascending number whatever is put on later.
tsl::ordered_map<eWearType, int> UICollectionSetSelect::CollectionSetSelectStateData::EmptyLook() {
    tsl::ordered_map<eWearType, int> look;
    for (int type = 1; type <= 29; ++type) {
        look[static_cast<eWearType>(type)] = 0;
    }
    return look;
}

// One set for the whole program, created on first use. It belongs to no cell, so a report sent by
// one cell also holds back another cell that comes to show the same set.
std::set<int>& UICollectionSetSelect::CompletionsInFlight() {
    static std::set<int> inFlight;
    return inFlight;
}

void UICollectionSetSelect::OnAwake() {
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    SetLabel(completeLabels, Text("wardrobe_output_have"));
    SetLabel(inCompleteLabels, Text("wardrobe_output_nothave"));
    SetLabel(lbSubTitle, Text("wishlist_select_sub_title"));
    SetLabel(setListBtnLabel, Text("contentname_UICollectionSetSelect"));
    SetLabel(brandInfoBtnLabel, Text("contentname_UIBrandPage"));
    SetLabel(brandClosetBtnLabel, Text("contentname_UIBrandCloset"));
    SetLabel(costumeLabel, Text("brandpage_cloth"));
    SetLabel(conceptLabel, Text("brandpage_theme"));
    SetLabel(linkLabel, Text("brandpage_link"));
    SetLabel(clothedWearLabel, Text("wear_Information"));
    SetLabel(clothedWearDescLabel, Text("brandcloset_desc_1"));
    SetLabel(brandShopButtonLabel, Text("content_name_actual_puchase_shop"));
}

// A brand id without a table row counts as a real brand here: false comes back both for a missing
// row and for a row that holds brand data.
bool UICollectionSetSelect::IsNoBrand() const {
    const auto& brands = TableManager::Instance().clientBrandDataDic;
    const auto brand = brands.find(currCollectionSetData->brandId);
    return brand != brands.end() && brand->second.IsNoBrandData();
}

void UICollectionSetSelect::SetData(const ParameterArray& param) {
    const StatePtr* state = UIParam::Get<StatePtr>(param, 0);
    if (state == nullptr || !*state) {
        engine::Log::Debug(kTag, "param null");
        return;
    }
    // The pointer is copied, not the record, so later changes to toggles, tab or search are
    // visible to whoever else holds it. A missing or null parameter returns earlier and leaves the
    // page on its own default record.
    currCollectionSetData = *state;
    // A brand search needs this list, since SetList does not rebuild from the store while isSearch
    // is set. For other openings a missing list does no harm: the sets are collected again.
    if (const SetStates* list = UIParam::Get<SetStates>(param, 1)) {
        setScrollElementList = *list;
    }
    const CollectionSetSelectStateData& data = *currCollectionSetData;
    Show(completeShowObj, data.isCompleteShow);
    Show(inCompleteShowObj, data.isInCompleteShow);
    Show(objSubTitle, data.collrectionType == UICollectionBrandSelect::eType::wishList);
    const bool brandSearch = data.searchType == eColletionSearch::brandSelectSearched;
    // Without a real brand, or with results from a brand search, the set list is the one tab
    // offered. The state is forced before SetSetSelectStateUI and DrawTab read it, so a record
    // saved on another tab cannot open a tab whose button is hidden.
    if (IsNoBrand() || brandSearch) {
        currCollectionSetData->collectionDetailState = CollectionSetSelectStateData::eCollectionSetSelectState::SetList;
        Show(brandInfoTabObj, false);
        Show(brandClosetTabObj, false);
    }
    SetSetSelectStateUI();
    if (brandSearch) {
        SetLabel(brandNameLabel, Text("search_results"));
        Show(brandDetailBtnObj, false);
    } else {
        SetLabel(brandNameLabel, Text("brand_name_" + std::to_string(data.brandId)));
    }
    DrawTab();
}

void UICollectionSetSelect::SetSetSelectStateUI() {
    using S = CollectionSetSelectStateData::eCollectionSetSelectState;
    const S shown = currCollectionSetData->collectionDetailState;
    Show(setListObj, shown == S::SetList);
    Show(brandInfoObj, shown == S::BrandInfo);
    Show(brandClosetObj, shown == S::BrandCloset);
    Show(setListBtnActiveObj, shown == S::SetList);
    Show(brandInfoBtnActiveObj, shown == S::BrandInfo);
    Show(brandClosetBtnActiveObj, shown == S::BrandCloset);
}

// Builds the content of the current tab alone. SetSetSelectStateUI does the showing and hiding, so
// a change of collectionDetailState needs both calls.
void UICollectionSetSelect::DrawTab() {
    using S = CollectionSetSelectStateData::eCollectionSetSelectState;
    switch (currCollectionSetData->collectionDetailState) {
        case S::SetList: SetCollectionWearSetList(); break;
        case S::BrandInfo: SetBrandInfo(); break;
        case S::BrandCloset: SetBrandCloset(); break;
    }
}

void UICollectionSetSelect::SetCollectionWearSetList() {
    switch (currCollectionSetData->searchType) {
        // The page was reopened from a saved record that was in a search. The results were not
        // saved with it, so the saved keyword is run again.
        case eColletionSearch::setSelectSearched:
            Search();
            break;
        case eColletionSearch::brandSelectSearched:
            // Setting isSearch before SetList keeps the list handed over by the opener; otherwise
            // SetList would clear it and collect the sets of brandId instead.
            currCollectionSetData->isSearch = true;
            HideSearchObject(true);
            SetList();
            break;
        default:
            SetList();
            break;
    }
}

void UICollectionSetSelect::OnClickContentsTab(int index) {
    if (IsNoBrand()) {
        return;
    }
    using S = CollectionSetSelectStateData::eCollectionSetSelectState;
    // Index 0 is the set list, 1 the brand information, and any other value the brand closet.
    currCollectionSetData->collectionDetailState = index == 0 ? S::SetList : index == 1 ? S::BrandInfo : S::BrandCloset;
    SetSetSelectStateUI();
    DrawTab();
}

void UICollectionSetSelect::HideSearchObject(bool hide) {
    Show(SearchObj, !hide);
    Show(completeObj, !hide);
}

void UICollectionSetSelect::OnClickCompleteShowBtn() {
    currCollectionSetData->isCompleteShow = !currCollectionSetData->isCompleteShow;
    Show(completeShowObj, currCollectionSetData->isCompleteShow);
    SetList();
}

void UICollectionSetSelect::OnClickInComleteShowBtn() {
    currCollectionSetData->isInCompleteShow = !currCollectionSetData->isInCompleteShow;
    Show(inCompleteShowObj, currCollectionSetData->isInCompleteShow);
    SetList();
}

// Rebuilds or reuses the list, groups it, then fills the grid and the progress display. It is the
// common last step after a toggle, a search, a claim or the end of a search, so isSearch and
// searchType must be right before the call.
void UICollectionSetSelect::SetList() {
    const CollectionSetSelectStateData& data = *currCollectionSetData;
    if (!data.isSearch) {
        setScrollElementList.clear();
        for (const auto& [setId, state] : DataManager::Instance().serverCollectionSetDataDic) {
            const TableManager::WearSetData* row = SetRow(setId);
            // Brand 0 means no brand limit and accepts even a set without a table row. With
            // another brand the row is required, as only it tells which brand the set belongs to.
            if ((data.brandId == 0 || (row != nullptr && row->brand_id == data.brandId)) &&
                PassesHaveFilter(selectHaveId, state)) {
                setScrollElementList.push_back(state);
            }
        }
    }
    // Sorted by ascending id and then walked backwards, so each group comes out with the highest
    // id first: 3, 7, 5 becomes 3, 5, 7 and is read as 7, 5, 3.
    std::stable_sort(setScrollElementList.begin(), setScrollElementList.end(),
                     [](const ServerWearSetData& a, const ServerWearSetData& b) { return a.setID < b.setID; });
    completeSetList.clear();
    inCompleteSetList.clear();
    rewadSetList.clear();
    for (auto set = setScrollElementList.rbegin(); set != setScrollElementList.rend(); ++set) {
        // Three groups: complete with a reward waiting, incomplete, and complete with nothing left
        // to claim. If 7 is complete and claimed, 5 incomplete and 3 complete with a reward
        // waiting, the final order is 3, 5, 7, so claimable sets lead. An incomplete set counts as
        // incomplete whatever its isReward says.
        if (set->isComplete && set->isReward) {
            completeSetList.push_back(*set);
        } else if (!set->isComplete) {
            inCompleteSetList.push_back(*set);
        } else {
            rewadSetList.push_back(*set);
        }
    }
    // The member list takes the grouped order of the full selection, whatever the toggles say. The
    // toggles cut down the local displayed list, so turning one back on during a search still
    // finds its sets.
    setScrollElementList = completeSetList;
    setScrollElementList.insert(setScrollElementList.end(), inCompleteSetList.begin(), inCompleteSetList.end());
    setScrollElementList.insert(setScrollElementList.end(), rewadSetList.begin(), rewadSetList.end());
    SetStates displayed;
    // With both toggles off no branch applies and the grid is emptied. With complete sets alone,
    // waiting rewards still come before claimed ones.
    if (data.isCompleteShow && data.isInCompleteShow) {
        displayed = setScrollElementList;
    } else if (data.isCompleteShow) {
        displayed = completeSetList;
        displayed.insert(displayed.end(), rewadSetList.begin(), rewadSetList.end());
    } else if (data.isInCompleteShow) {
        displayed = inCompleteSetList;
    }
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        grid->ClearItem(false);
        for (const ServerWearSetData& set : displayed) {
            auto cell = std::make_shared<CollectionSetCellData>();
            cell->wearSetData = set;
            grid->AddItem(cell, false);
        }
        grid->UpdateAllCellData(true);
    }
    // During a search the lists hold just the matches, so counting them would give a false
    // progress for the brand. The progress display is hidden and its old values stay.
    if (data.searchType != eColletionSearch::none) {
        HideSearchObject(true);
        return;
    }
    // Claimed sets count as complete too: 2 waiting, 3 claimed and 5 incomplete give 5 of 10. With
    // no sets at all the helpers receive 0 and 0.
    const int complete = static_cast<int>(completeSetList.size() + rewadSetList.size());
    const int total = complete + static_cast<int>(inCompleteSetList.size());
    SetLabel(completenessValueLabel, CollectionRules::CountText(complete, total));
    SetLabel(completenessRatioLabel, CollectionRules::PercentText(complete, total));
    if (engine::Slider* slider = completenessSlider.Get()) {
        slider->SetValue(CollectionRules::Share(complete, total));
    }
}

void UICollectionSetSelect::ShowSearchPopup() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCollectionSearch, {}, false);
}

void UICollectionSetSelect::UnShowSearchPopup() { UIManager::Instance().RemovePopup(); }

void UICollectionSetSelect::Search(const std::string& keyword) { RunSearch(keyword, true); }

void UICollectionSetSelect::Search() { RunSearch(currCollectionSetData->searchKeyword, false); }

// Finds the brand's sets whose localized name contains the keyword, and shows them through
// SetList. The popup passes a new keyword; the overload without arguments repeats the saved one,
// after a reopening or a claim.
void UICollectionSetSelect::RunSearch(const std::string& keyword, bool fromPopup) {
    CollectionSetSelectStateData& data = *currCollectionSetData;
    const bool wasSearch = data.isSearch;
    data.isSearch = false;
    data.searchKeyword = Lower(keyword);
    UIManager& ui = UIManager::Instance();
    if (data.searchKeyword.empty()) {
        ui.SetToastPopup(Text("toast_search_0001"));
        return;
    }
    // A repeated brand search keeps the list it was given, since the name filter below looks
    // within a single brand and would not reproduce it. A keyword typed in the popup always starts
    // a fresh search.
    const bool keepList = !fromPopup && data.searchType == eColletionSearch::brandSelectSearched;
    SetStates found = keepList ? setScrollElementList : SetStates{};
    if (!keepList) {
        for (const auto& [setId, state] : DataManager::Instance().serverCollectionSetDataDic) {
            const TableManager::WearSetData* row = SetRow(setId);
            if (row != nullptr && row->brand_id == data.brandId &&
                Lower(Text("set_name_" + std::to_string(setId))).find(data.searchKeyword) != std::string::npos) {
                found.push_back(state);
            }
        }
    }
    if (found.empty()) {
        // The grid still shows the earlier cells: the list stays theirs, so a cell opened from
        // it hands the detail page what the player sees.
        data.isSearch = wasSearch;
        ui.SetToastPopup(Text("toast_search_0002"));
        return;
    }
    setScrollElementList = std::move(found);
    // Must be set before SetList, which would otherwise throw the matches away and list the whole
    // brand.
    data.isSearch = true;
    // The popup closes only once something was found. After an empty keyword or a search without
    // matches it stays open, so the player can try again.
    if (fromPopup) {
        data.searchType = eColletionSearch::setSelectSearched;
        UnShowSearchPopup();
    }
    HideSearchObject(true);
    SetList();
}

// Closing during a search made on this page only ends the search; the next close leaves the page.
// Results of a brand search have no list of their own to return to here, so they close at once.
void UICollectionSetSelect::OnClose() {
    CollectionSetSelectStateData& data = *currCollectionSetData;
    if (data.searchType == eColletionSearch::setSelectSearched) {
        data.isSearch = false;
        HideSearchObject(false);
        // Both isSearch and searchType are reset before SetList: the first makes it collect the
        // brand's sets again, the second lets it get as far as the progress display.
        data.searchType = eColletionSearch::none;
        SetList();
        return;
    }
    UIPage::OnClose();
}

void UICollectionSetSelect::SlotRewardGet(int setId) {
    rewardID = setId;
    // The request can outlive the page. The store update, the reward popup and the mission signal
    // do not depend on the page, so they run even when self no longer leads to one.
    engine::Ref<UICollectionSetSelect> self(this);
    NetworkManager::Instance().RequestGetCollectionReward(setId, [self, setId](const ParameterArray& result) {
        const boost::json::value* reply = UIParam::Get<boost::json::value>(result, 0);
        if (reply == nullptr) {
            return;
        }
        std::vector<RewardInfo> rewards = ClosetReplies::ApplyCollectionReward(setId, *reply);
        if (!rewards.empty()) {
            UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(std::move(rewards)));
        }
        if (UICollectionSetSelect* live = self.Get()) {
            // The page's list holds copies, which the store update does not reach. A kept brand
            // search list is not read from the store again, so its copy has to be changed here for
            // the set to move to the claimed group.
            for (ServerWearSetData& set : live->setScrollElementList) {
                if (set.setID == setId) {
                    set.isReward = false;
                }
            }
            if (live->currCollectionSetData->isSearch) {
                live->Search();
            } else {
                live->SetList();
            }
        }
        NetworkManager::MissionAnswered().Emit(boost::json::serialize(*reply));
    });
}

// The ids follow the grouped order left by SetList, which gives the detail page the order its
// arrows step through.
std::vector<int> UICollectionSetSelect::GetIDList() const {
    std::vector<int> ids;
    ids.reserve(setScrollElementList.size());
    for (const ServerWearSetData& set : setScrollElementList) {
        ids.push_back(set.setID);
    }
    return ids;
}

// In wish-list mode a tapped set is pinned instead of opened. Otherwise the page's state is saved
// first and then the detail page is added.
void UICollectionSetSelect::PageChangeBrandDetail(int setId) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    if (currCollectionSetData->collrectionType == UICollectionBrandSelect::eType::wishList) {
        RegisterWishList(setId);
        return;
    }
    UIManager& ui = UIManager::Instance();
    // The result list of a brand search is saved along with the record because it cannot be
    // collected again. Other lists are rebuilt from the store or the keyword when the page
    // returns, and so pick up changes made meanwhile.
    if (currCollectionSetData->searchType == eColletionSearch::brandSelectSearched) {
        ui.SetCurrentBasePageParam(Utils::ToParameter(currCollectionSetData, setScrollElementList));
    } else {
        ui.SetCurrentBasePageParam(Utils::ToParameter(currCollectionSetData));
    }
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICollectionSetDetail), Utils::ToParameter(setId, GetIDList()), false);
}

void UICollectionSetSelect::RegisterWishList(int setId) {
    const ServerWearSetData* state = StoredState(setId);
    if (state == nullptr) {
        engine::Log::Debug(kTag, "can not found collection set data : " + std::to_string(setId));
        return;
    }
    // A complete set cannot be wished for; the tap ends here without a message.
    if (state->isComplete) {
        return;
    }
    UIManager& ui = UIManager::Instance();
    UIManager::BaseInfoPtr lobby;
    // Searched from the newest entry back, so the latest lobby record is used. Its saved popup
    // parameters tell which slot the player was filling; without the record or the popup entry
    // there is no slot, and nothing is sent.
    for (auto entry = ui.uiBaseInfoList.rbegin(); entry != ui.uiBaseInfoList.rend(); ++entry) {
        if ((*entry)->pageEnum == eUIPage::UIMainLobby) {
            lobby = *entry;
            break;
        }
    }
    if (!lobby) {
        engine::Log::Debug(kTag, "can not found uibase info");
        return;
    }
    const auto recorded = lobby->popupDic.find(eUIPopup::UIPopupWishlist);
    if (recorded == lobby->popupDic.end()) {
        engine::Log::Debug(kTag, "can not found popup data : UIPopupWishlist");
        return;
    }
    for (const auto& [slot, wish] : DataManager::Instance().serverWishList) {
        // A saved_set_id of 0 marks an empty slot and is not a match. A set already pinned in any
        // slot is refused with a toast before the request.
        if (wish.saved_set_id != 0 && wish.saved_set_id == setId) {
            ui.SetToastPopup(Text("wishlist_already_select_set"));
            return;
        }
    }
    const ParameterArray& param = recorded->second;
    // Mode and index are copied out before the popup entry is rewritten, because param refers to
    // that same entry. A missing mode stays an empty any, and a missing index becomes 0.
    const std::any mode = !param.empty() ? param[0] : std::any{};
    const int slotIndex = UIParam::GetOr<int>(param, 1, 0);
    lobby->popupDic[eUIPopup::UIPopupWishlist] = ParameterArray{mode, std::any(slotIndex)};
    engine::Ref<UICollectionSetSelect> self(this);
    NetworkManager::Instance().RequestPostWishList([self, setId, slotIndex](const ParameterArray&) {
        auto& wishes = DataManager::Instance().serverWishList;
        // The popup counts slots from 0, the server and the store from 1: index 0 is saved as slot
        // 1, index 2 as slot 3. The map's operator[] creates the slot when it is not there yet.
        wishes[slotIndex + 1].slot_id = slotIndex + 1;
        wishes[slotIndex + 1].saved_set_id = setId;
        FirebaseLogManager::Instance().OnWishlistSlotRegisterNew(setId);
        if (ITopBar* hud = UIManager::Instance().TopBar()) {
            hud->UpdateHUDWishList();
        }
        if (UICollectionSetSelect* live = self.Get()) {
            UIManager::Instance().PopUIBaseInfo();
            // The base close: this page's own close would only end a search of its own and leave
            // the page open above the brand page's record.
            live->UIPage::OnClose();
        }
    }, setId, slotIndex + 1);
}

// ---- the set cell ----

void UICollectionSetItemSlot::Awake() { SetLabel(unacquisitionLable, Text("common_notobtain")); }

// Called whenever the grid gives this cell an entry. The cell takes the set over, reports it to
// the server if it has just been collected, and draws at once without waiting for the answer.
void UICollectionSetItemSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto cell = std::dynamic_pointer_cast<CollectionSetCellData>(cellData);
    if (!cell) {
        return;
    }
    // Taken before the early return, so a cell that keeps its set but moves to another place still
    // knows its position. The flag shown_ separates a cell that was never filled from one already
    // showing its set.
    index_ = cell->Index();
    if (shown_ && setData.setID == cell->wearSetData.setID) {
        return;
    }
    shown_ = true;
    setData = cell->wearSetData;
    // The entry's copy was made when the list was built, so a newer stored state wins. The copy
    // serves when the store has no such set.
    if (const ServerWearSetData* stored = StoredState(setData.setID)) {
        setData = *stored;
    }
    const int setId = setData.setID;
    auto& inFlight = UICollectionSetSelect::CompletionsInFlight();
    if (!setData.isComplete && !setData.isReward && CollectionRules::IsCollected(setId) && !inFlight.contains(setId)) {
        // Marked before sending, so a second cell that shows the set while the request is open
        // finds it and sends nothing.
        inFlight.insert(setId);
        engine::Ref<UICollectionSetItemSlot> self(this);
        NetworkManager::Instance().RequestCollectionSetComplete(setId, [self, setId](const ParameterArray& result) {
            // Released whatever the answer says, so a report that was not accepted can be sent
            // again when a cell next takes on the set.
            UICollectionSetSelect::CompletionsInFlight().erase(setId);
            const boost::json::value* reply = UIParam::Get<boost::json::value>(result, 0);
            const boost::json::value* msg = reply != nullptr && reply->is_object()
                                                ? reply->get_object().if_contains("msg") : nullptr;
            const boost::json::value* code = reply != nullptr && reply->is_object()
                                                 ? reply->get_object().if_contains("code") : nullptr;
            // Each kind is checked before the value is read, since Boost.JSON's accessors need the
            // matching kind. The set is updated in the store only for code 0 and a first msg entry
            // with both flags "Y".
            if (code != nullptr && code->is_int64() && code->as_int64() == 0 && msg != nullptr &&
                msg->is_array() && !msg->as_array().empty() && msg->as_array()[0].is_object()) {
                const auto& first = msg->as_array()[0].get_object();
                const auto* reward = first.if_contains("set_reward_yn");
                const auto* done = first.if_contains("set_accomplished_yn");
                if (reward && done && reward->is_string() && done->is_string() &&
                    reward->as_string() == "Y" && done->as_string() == "Y") {
                    DataManager::Instance().UpdateServerCollectionData(setId);
                }
            }
            // The cell may have been recycled while waiting. If set 12 was reported and the cell
            // now shows 15, the stored result for 12 stands but the cell is left alone.
            if (UICollectionSetItemSlot* live = self.Get(); live != nullptr && live->setData.setID == setId) {
                if (const ServerWearSetData* stored = StoredState(setId)) {
                    live->setData = *stored;
                }
                live->Init();
            }
        });
    }
    Init();
}

// Draws from setData alone, so it can run again after a completion answer. The character is loaded
// only for sets that have a row in wearSetUIDataDic.
void UICollectionSetItemSlot::Init() {
    SetLabel(NameLabel, Text("set_name_" + std::to_string(setData.setID)));
    SetAquisAmtLable();
    Show(UnHaveIcon, !setData.isComplete);
    Show(RewardIcon, setData.isReward);
    Show(InactiveRewardIcon, !setData.isReward);
    const auto& ui = TableManager::Instance().wearSetUIDataDic;
    if (ui.contains(setData.setID)) {
        Show(rewardNewMark, setData.isReward);
        WearSetDataLoad();
    }
}

void UICollectionSetItemSlot::SetAquisAmtLable() {
    SetLabel(aquisAmtLable, CollectionRules::CountText(CollectionRules::OwnedForDisplay(setData.setID),
                                                       CollectionRules::WearCount(setData.setID)));
}

void UICollectionSetItemSlot::WearSetDataLoad() {
    UIMultiRoleCharacter* character = multiRoleCharacter.Get();
    if (character == nullptr) {
        return;
    }
    // The order matters on a recycled cell: default wear first, then the player's saved skin (0 if
    // none is saved), then the set's wears on top.
    character->SetDefaultWear();
    const TableManager::WearSetData* row = SetRow(setData.setID);
    Show(specialPosIcon, row != nullptr && TableManager::Instance().setRewardDataDic.contains(row->reward_id));
    character->SetSkinByPrefab(engine::Settings::GetInt(UIMultiRoleCharacter::kSkinSettingKey, 0), true);
    character->SetWearBySet(setData.setID, false, true, false);
}

void UICollectionSetItemSlot::OnClickSlotReward() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // The cell keeps no link to its page and asks for the current one. If another kind of page is
    // current, the pointer is null and the tap has no effect beyond the sound.
    if (auto* page = UIManager::Instance().GetCurrentPageInstance<UICollectionSetSelect>()) {
        page->SlotRewardGet(setData.setID);
    }
}

void UICollectionSetItemSlot::ShowAvatar() {
    auto* page = UIManager::Instance().GetCurrentPageInstance<UICollectionSetSelect>();
    // Set id 0 is a cell that was not given a set yet, so there is nothing to open or pin.
    if (page != nullptr && setData.setID != 0) {
        page->PageChangeBrandDetail(setData.setID);
    }
}
