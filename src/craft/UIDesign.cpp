/*
 * Drives one page whose content depends on nowPageState: SetData picks the state and category,
 * shows the matching frames and fills the list. Category taps, searches, finished reforms and
 * refreshes all refill through SetCategoryData, which hands over to FillGrid or, in the club craft
 * state, to SetClubCraftCat. Those fills read the shared members nCurrKey, isSearch and
 * searchIDList, so a change to them has to be stored before the refill is asked for. A tap on a
 * row travels back through the callbacks set in BindRow to OpenIteminfoPopup, which turns the row
 * into a wear id and opens the popup for the state.
 */
#include "craft/UIDesign.h"

#include <algorithm>
#include <random>
#include <string>

#include "closet/UIPopupBatchDisassemble.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/TutorialGate.h"
#include "craft/CraftRules.h"
#include "craft/UIDesignJang.h"
#include "craft/UIPopupDesignCraft.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "tables/TableText.h"
#include "ui/CustomUIClipper.h"
#include "ui/ITopBar.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIDesign";
using State = eDesignPageState;

using UIRefs::SetShown;

// Finds a table row without inserting one, as operator[] would. The pointer leads into the map
// itself, so it holds only while that entry stays; null means the id has no row.
template <class Map>
const typename Map::mapped_type* Row(const Map& map, int id) {
    const auto it = map.find(id);
    return it != map.end() ? &it->second : nullptr;
}

// Gives -1 for a wear missing from the table, which SetCategoryButtons drops with its range check.
int WearType(int wearId) {
    const auto* wear = Row(TableManager::Instance().wearDataDic, wearId);
    return wear != nullptr ? wear->type : -1;
}

// The row a playing tutorial keeps at the top: its state, tutorial, category and table key.
struct TutorialPin {
    State state;
    int tutorialId;
    int category;
    int key;
};
// ApplyTutorialPin takes the first entry whose state, tutorial and category all match. With
// tutorial 9 playing, the Reform page gets row 209003 on top in category 2 and stays unpinned in
// category 5.
constexpr TutorialPin kPins[] = {
    {State::DesignCraft, 15, 2, 201086},  // by design wear; the key is found below
    {State::Reform, 9, 2, 209003},
    {State::JangWorkshop, 22, 2, 207050},
    {State::SoulRealization, 24, 4, 202005},
};

// The advice steps' wears, one per state.
int AdviceWear(State state) {
    // A state without an entry gives 0, and SetJangAdviceState then looks that id up like any
    // other and searches with an empty list if the table has no such row.
    switch (state) {
        case State::DesignCraft:
            return 101152;
        case State::Reform:
            return 101056;
        case State::Upcycle:
            return 101033;
        case State::JangWorkshop:
            return 201045;
        case State::SoulRealization:
            return 201005;
        default:
            return 0;
    }
}

}  // namespace

// ---- the page base ----

void UIDesign::OnAwake() {
    UIPage::OnAwake();
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    SetUpClubCraft();
}

// SetData has to run before this, because the routine starts only if the state is already
// SoulRealization. The check for an empty name list also protects CoSoulBanner, whose random range
// 0 to count - 1 and modulo by count both need at least one name.
void UIDesign::OnStart() {
    UIPage::OnStart();
    if (nowPageState == State::SoulRealization && !textureNameList.empty()) {
        soulBanner_ = StartRoutine(CoSoulBanner());
    }
}

// Reads param by position: state, category, then a third value whose type depends on the state, a
// bool for the club craft tab and an eSecretLabTab for the secret lab. Missing entries fall back
// to DesignCraft, category 1 and the tab the page already holds. ShowFrames comes first because
// SetCategoryButtons and SetCategoryData both give up when the category strip is inactive, and it
// is ShowFrames that switches the strip on or off.
void UIDesign::SetData(const ParameterArray& param) {
    wearID = -1;
    nowPageState = UIParam::GetOr<State>(param, 0, State::DesignCraft);
    nCurrKey = 1;
    ShowFrames();
    if (TutorialGate::Get().IsTutorialPlaying()) {
        if (engine::GameObject* holder = scrollViewParent.Get()) {
            if (auto* clipper = holder->GetComponentInChildren<CustomUIClipper>()) {
                engine::Destroy(clipper);
            }
        }
    }
    // Indexed by the numeric value of the state, so the order must follow eDesignPageState and a
    // new state needs its own entry here; otherwise the lookup runs past the end.
    static constexpr const char* kTitles[] = {
        "content_name_designmaking", "reform_name", "process_name", "workshop_name",
        "content_name_soulmaking", "contentname_ClubCraft", "contentname_SecretLab"};
    if (engine::Label* title = pageTitle.Get()) {
        title->SetText(Text(kTitles[static_cast<int>(nowPageState)]));
    }
    // The check on uiJang_ keeps a second SetData from mounting another panel. Scale and position
    // are set explicitly so that the panel sits at its parent's origin in full size.
    if (nowPageState == State::JangWorkshop && !uiJang_) {
        engine::GameObject* panel =
            engine::Templates::Instantiate("UI/Components/UIDesignJang", Owner());
        if (panel != nullptr) {
            panel->GetTransform().localScale = {1.0f, 1.0f};
            panel->GetTransform().localPosition = {};
            uiJang_ = panel->GetComponent<UIDesignJang>();
        }
    }
    // isDevState must be taken from param before SetClubTabLooks, which draws the two tabs from
    // it.
    if (nowPageState == State::ClubCraft) {
        if (param.size() > 2) {
            isDevState = UIParam::GetOr<bool>(param, 2, isDevState);
        }
        SetClubTabLooks();
    }
    if (param.size() > 1) {
        nCurrKey = UIParam::GetOr<int>(param, 1, nCurrKey);
    }
    if (nowPageState == State::SecretLab) {
        if (param.size() > 2) {
            secretLabType = static_cast<int>(UIParam::GetOr<eSecretLabTab>(
                param, 2, static_cast<eSecretLabTab>(secretLabType)));
        }
        SetUpSecretLab();
    }
    RefreshCoinLabel();
    // The strip gets its buttons before SetCategoryData marks one of them as selected.
    SetCategoryButtons();
    SetCategoryData(nCurrKey);
    SetSearchBtnObj(false);
}

// Keeps the category and any active search, since the refill reads both from the members.
void UIDesign::Refresh() {
    UIPage::Refresh();
    SetCategoryData(nCurrKey);
    RefreshCoinLabel();
}

// Sets each frame on or off rather than only switching on the wanted one, so it gives the right
// picture whatever was shown before. In the club craft state the values for clubCraftDevObj,
// clubCraftProgrssSortObj and scrollViewParent are only a start: SetClubCraftCat sets them again
// according to the open tab.
void UIDesign::ShowFrames() {
    const State s = nowPageState;
    SetShown(upcycleCoinCntObj, s == State::Upcycle);
    SetShown(objDefaultFrame, s == State::DesignCraft);
    SetShown(objDyehouseFrame, s == State::Reform);
    SetShown(objUpcycleFrame, s == State::Upcycle);
    SetShown(objJangFrame, s == State::JangWorkshop);
    SetShown(objSoulFrame, s == State::SoulRealization);
    SetShown(objClubCraftFrame, s == State::ClubCraft);
    SetShown(objSecretLabFrame, s == State::SecretLab);
    // The banner rotates the souls' pictures: only the soul realisation fills it.
    if (engine::Texture* banner = soulTexture.Get()) {
        banner->Owner()->SetActive(s == State::SoulRealization);
    }
    SetShown(clubCraftDevObj, s == State::ClubCraft);
    SetShown(clubCraftProgrssSortObj, s == State::ClubCraft);
    SetShown(objSecretLab, s == State::SecretLab);
    SetShown(scrollViewParent, s != State::SecretLab);
    SetShown(objSearchBtn, s != State::SecretLab);
    if (CategoryScrollView* strip = categoryView.Get()) {
        strip->Owner()->SetActive(s != State::SecretLab);
    }
}

void UIDesign::RefreshCoinLabel() {
    if (nowPageState != State::Upcycle) {
        return;
    }
    if (engine::Label* label = coinCntLabel.Get()) {
        label->SetText(TextFormat::ToString(
            DataManager::Instance().GetWealth(eWealthType::upcycle_coin), "N0"));
    }
}

// ---- categories and the grid ----

std::vector<int> UIDesign::StateWearTypes() const {
    std::vector<int> wears;
    const TableManager& tables = TableManager::Instance();
    auto add = [&wears](const auto& map) {
        for (const auto& [key, row] : map) {
            wears.push_back(row.design_wear_id);
        }
    };
    switch (nowPageState) {
        case State::DesignCraft:
            add(tables.wearCraftMaterialDic);
            break;
        case State::Reform:
            add(tables.clothReformDataDic);
            break;
        case State::Upcycle:
            add(tables.upcycleDataDic);
            break;
        case State::JangWorkshop:
            add(tables.jangWorkshopDataDic);
            break;
        case State::SoulRealization:
            add(tables.soulDic);
            break;
        case State::ClubCraft:
            for (const auto& [id, row] : tables.clubCraftDataDic) {
                wears.push_back(row.reward_wear_id);
            }
            break;
        case State::SecretLab:
            break;
    }
    return wears;
}

void UIDesign::SetCategoryButtons() {
    CategoryScrollView* strip = categoryView.Get();
    if (strip == nullptr || !strip->Owner()->ActiveInHierarchy()) {
        return;
    }
    // One flag per category removes duplicates and gives ascending order. Wears of types 5, 2, 5
    // and -1 set flags 5 and 2, the -1 is dropped, and the strip receives {2, 5}.
    bool shown[kCategoryCount] = {};
    for (const int wear : StateWearTypes()) {
        const int type = WearType(wear);
        if (type >= 0 && type < kCategoryCount) {
            shown[type] = true;
        }
    }
    std::vector<int> types;
    for (int i = 0; i < kCategoryCount; ++i) {
        if (shown[i]) {
            types.push_back(i);
        }
    }
    // The strip keeps this callback, so it holds a Ref that is checked at each tap instead of a
    // bare this, which would dangle if the page were gone.
    engine::Ref<UIDesign> weak(this);
    strip->Init(types, [weak](int cat) {
        if (UIDesign* live = weak.Get()) {
            live->onClickCategory(cat);
        }
    });
}

void UIDesign::onClickCategory(int cat) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    if (CorvenaScrollBar* bar = reuseScrollBar.Get()) {
        bar->ScrollBarHide();
    }
    SetCategoryData(cat);
}

// Central entry for every refill. In the secret lab, or with an inactive strip, it returns before
// nCurrKey changes, so the remembered category survives; a strip that is not set at all does not
// stop the fill. nCurrKey is stored first because FillGrid and ApplyTutorialPin read the category
// from it and not from the argument.
void UIDesign::SetCategoryData(int nCatKey) {
    CategoryScrollView* strip = categoryView.Get();
    if (nowPageState == State::SecretLab ||
        (strip != nullptr && !strip->Owner()->ActiveInHierarchy())) {
        return;
    }
    nCurrKey = nCatKey;
    if (strip != nullptr) {
        strip->RefreshSelectState(nCatKey);
    }
    if (nowPageState == State::ClubCraft) {
        SetClubCraftCat(nCatKey);
    } else {
        FillGrid();
    }
}

// Gives a row its tap and drag callbacks and returns the same pointer, so calls can be nested in
// AddItem. Rows are shared objects that may outlive the page, hence the Ref checked in each
// callback; the drag callbacks also check the scroll bar, which may not be set.
std::shared_ptr<CommonWearCellData> UIDesign::BindRow(std::shared_ptr<CommonWearCellData> row) {
    engine::Ref<UIDesign> weak(this);
    row->slotClickAction = [weak](int index) {
        if (UIDesign* live = weak.Get()) {
            live->OnClickSlot(index);
        }
    };
    row->slotDragStartAction = [weak](int) {
        if (UIDesign* live = weak.Get(); live != nullptr && live->reuseScrollBar) {
            live->reuseScrollBar->OnDragStart();
        }
    };
    row->slotDragEndAction = [weak](int) {
        if (UIDesign* live = weak.Get(); live != nullptr && live->reuseScrollBar) {
            live->reuseScrollBar->OnDragEnd();
        }
    };
    return row;
}

// Empties the grid, then builds the rows for the current category and search.
// designWearCellDataList and the grid share the same row objects, which is what lets
// RefreshCanMake change a mark in the list and have the grid show it. The pin is applied after the
// rows are in and before the final update, so that its new first row is laid out with the rest.
void UIDesign::FillGrid() {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->RemoveCellAll();
    // A page filled before its grid's first frame, with no row to add (a category the player has
    // no design of), still needs the pool its refresh lays out: adding a row would have made it.
    grid->InitData();
    CraftRules::FillFilter filter;
    filter.category = nCurrKey;
    filter.searchIds = isSearch ? &searchIDList : nullptr;
    filter.now = TimeManager::Instance().presentServerTime();
    designWearCellDataList = CraftRules::FillRows(nowPageState, filter);
    for (auto& row : designWearCellDataList) {
        grid->AddItem(BindRow(row), false);
    }
    ApplyTutorialPin();
    grid->UpdateAllCellData(true);
}

// Puts the row a running tutorial points at on top of the grid. It uses the grid without a null
// check, so it may only be called where the grid is known to exist, as in FillGrid.
void UIDesign::ApplyTutorialPin() {
    const TutorialGate& tutorial = TutorialGate::Get();
    if (!tutorial.IsTutorialPlaying()) {
        return;
    }
    for (const TutorialPin& pin : kPins) {
        if (pin.state != nowPageState || pin.tutorialId != tutorial.CurrentTutorialId() ||
            pin.category != nCurrKey) {
            continue;
        }
        int key = pin.key;
        // For this state the pin holds a key of wearCraftMaterialResultDic, while rows are
        // identified by design: 201086 is looked up there and the design_id of its row becomes the
        // key. Without that row the list stays as it was filled.
        if (pin.state == State::DesignCraft) {
            const auto& recipes = TableManager::Instance().wearCraftMaterialResultDic;
            const auto* recipe = Row(recipes, pin.key);
            if (recipe == nullptr) {
                return;
            }
            key = recipe->design_id;
        }
        UIReuseGrid* grid = reuseGrid.Get();
        auto& list = *grid->DataList();
        const auto found = std::find_if(list.begin(), list.end(), [key](const auto& data) {
            auto cell = std::dynamic_pointer_cast<CommonWearCellData>(data);
            return cell != nullptr && cell->dataID == key;
        });
        // Erasing the row from its old place before inserting the new one keeps the design from
        // appearing twice. If the filter had left it out, nothing is erased and the row is simply
        // added on top.
        if (found != list.end()) {
            list.erase(found);
        }
        list.insert(list.begin(), BindRow(CraftRules::MakeRow(nowPageState, key,
                                                              CraftRules::DesignBuff(),
                                                              CraftRules::ReformBuff())));
        return;
    }
}

// ---- opening the popups ----

void UIDesign::OnClickSlot(int index) { OpenIteminfoPopup(index, false, 1); }

// The meaning of index depends on isGetPath: for a tap it is a position in the grid, for a route
// it is a table key or a wear id. Both ways end in a wear id, which is stored in wearID and passed
// to the popup. needCnt goes through to the craft popup; a tap passes 1.
void UIDesign::OpenIteminfoPopup(int index, bool isGetPath, int needCnt) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager& ui = UIManager::Instance();
    // The saved values must keep the order in which SetData reads them, with the tab as third
    // value for the club craft alone.
    if (nowPageState == State::ClubCraft) {
        ui.SetCurrentBasePageParam(Utils::ToParameter(nowPageState, nCurrKey, isDevState));
    } else {
        ui.SetCurrentBasePageParam(Utils::ToParameter(nowPageState, nCurrKey));
    }
    if (nowPageState == State::SecretLab) {
        return;
    }
    int wear = 0;
    if (isGetPath) {
        // In these three states a route may give a row key, which DesignWearOf translates; a
        // result of 0 means that no wear was found for it. In the other states index is already
        // the wear.
        const bool byKey = nowPageState == State::Upcycle ||
                           nowPageState == State::JangWorkshop ||
                           nowPageState == State::SoulRealization;
        wear = byKey ? CraftRules::DesignWearOf(nowPageState, index) : index;
        if (byKey && wear == 0) {
            wear = index;  // a route names the wear itself when the table keys rows by it
        }
        if (nowPageState == State::ClubCraft) {
            SetClubTabLooks();
        }
    } else {
        // The development tab lists its cells in a grid of its own, so the position of a tap has
        // to be looked up in the grid that was tapped.
        UIReuseGrid* grid = nowPageState == State::ClubCraft && isDevState ? rndReuseGrid.Get()
                                                                           : reuseGrid.Get();
        auto cell = grid != nullptr ? grid->GetCellData<CommonWearCellData>(index) : nullptr;
        if (cell == nullptr) {
            engine::Log::Error(kTag, "can not found row : " + std::to_string(index));
            return;
        }
        wear = CraftRules::DesignWearOf(nowPageState, cell->dataID);
    }
    wearID = wear;
    using T = UIPopupDesignCraft::Type;
    auto craft = [&ui, wear, needCnt](T type) {
        ui.AddPopup(eUIPopup::UIPopupDesignCraft, Utils::ToParameter(type, wear, needCnt), true);
    };
    switch (nowPageState) {
        case State::DesignCraft:
            craft(T::Design);
            break;
        case State::Reform:
            craft(T::Reform);
            break;
        case State::Upcycle:
            craft(T::Upcycle);
            break;
        case State::SoulRealization:
            craft(T::SoulRealization);
            break;
        case State::ClubCraft:
            craft(T::ClubCraft);
            break;
        case State::JangWorkshop:
            ui.AddPopup(eUIPopup::UIPopupJangWorkshop, Utils::ToParameter(wear), true);
            break;
        case State::SecretLab:
            break;
    }
}

// ---- after a craft ----

void UIDesign::OpenItemCraftResultPopup(const ServerWearData& wearData) {
    DataManager& data = DataManager::Instance();
    RewardInfo reward;
    reward.rewardType = eRewardType::Wear;
    reward.Id = wearData.wear_id;
    reward.sortId = wearData.id;
    reward.Count = wearData.cnt - data.GetUserItemCount(eUserItemType::wear, wearData.wear_id);
    reward.isNewCollectionWear = data.CheckNewCollectionWear(wearData.wear_id);
    reward.isNew = !data.IsHaveUserItem(eUserItemType::wear, wearData.wear_id);
    if (!reward.isNewCollectionWear) {
        data.RefreshWearItem(wearData);
    }
    engine::Ref<UIDesign> weak(this);
    UIManager::Instance().SetCommonRewardPopup(
        std::make_shared<std::vector<RewardInfo>>(1, reward), {},
        [weak] {
            if (UIDesign* live = weak.Get()) {
                live->Refresh();
            }
        },
        0, {}, true);
}

void UIDesign::ReformComplete() { SetCategoryData(nCurrKey); }

void UIDesign::RefreshCanMake() {
    // Every row follows the player's holdings: a purchase or a club craft may change any mark.
    const float designBuff = CraftRules::DesignBuff();
    const float reformBuff = CraftRules::ReformBuff();
    for (const auto& row : designWearCellDataList) {
        row->canMake = CraftRules::CanMakeRow(row->slotState, row->dataID, designBuff, reformBuff);
    }
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        grid->UpdateAllCellData(false);
    }
}

// ---- search ----

bool UIDesign::MatchesSearch() const {
    auto found = [this](int wear) {
        return std::find(searchIDList.begin(), searchIDList.end(), wear) != searchIDList.end();
    };
    if (nowPageState == State::ClubCraft) {
        for (const auto& [id, row] : TableManager::Instance().clubCraftDataDic) {
            if (isDevState && CraftRules::IsClubDevComplete(id)) {
                continue;
            }
            if (found(row.reward_wear_id)) {
                return true;
            }
        }
        return false;
    }
    const std::vector<int> wears = StateWearTypes();
    return std::any_of(wears.begin(), wears.end(), found);
}

// Replaces the searched ids and tells the caller whether this page has any of them. Repeated wears
// are logged and skipped, so ids 7, 7, 9 become {7, 9}. With no match it returns false before the
// buttons or the grid are touched.
bool UIDesign::SetSearchItem(const std::vector<TableManager::WearData>& wears) {
    searchIDList.clear();
    for (const TableManager::WearData& wear : wears) {
        if (std::find(searchIDList.begin(), searchIDList.end(), wear.id) != searchIDList.end()) {
            engine::Log::Info(kTag, "already include wear id : " + std::to_string(wear.id));
            continue;
        }
        searchIDList.push_back(wear.id);
    }
    if (nowPageState == State::SecretLab || !MatchesSearch()) {
        return false;
    }
    // Switches isSearch on before the refill, because the fills apply searchIDList only while that
    // flag is set.
    SetSearchBtnObj(true);
    SetCategoryData(nCurrKey);
    return true;
}

void UIDesign::OnClickSearchBtn() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupWearSearch, {}, false);
}

void UIDesign::OnClickSearchCancelBtn() { SearchCancel(); }

// The ids stay in searchIDList, but with isSearch off the refill ignores them and shows the full
// category.
void UIDesign::SearchCancel() {
    SetSearchBtnObj(false);
    SetCategoryData(nCurrKey);
}

// The flag and the two buttons change together here, so that the cancel button shows exactly while
// the filter is on. It does not refill the grid; that is left to the caller.
void UIDesign::SetSearchBtnObj(bool on) {
    isSearch = on;
    SetShown(searchButtonObj, !on);
    SetShown(searchCancelButtonObj, on);
}

// ---- the closet and the advice steps ----

void UIDesign::MoveCloset() {
    UIManager& ui = UIManager::Instance();
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICloset), {}, false);
    auto data = std::make_shared<UIPopupBatchDisassemble::PopupData>();
    data->popupState = UIPopupBatchDisassemble::PopupData::ePopupState::batchDisassemble;
    data->sortOrder = u'n';
    data->selectRoute = 5;
    data->selectMaking = 0;
    data->isCategoryAllSelect = false;
    ui.AddPopup(eUIPopup::UIPopupBatchDisassemble, Utils::ToParameter(data), true);
}

void UIDesign::OnClickMoveCloset() { MoveCloset(); }

// In the secret lab both values of enable do the same: back to the potion tab with amounts, cost
// and study filter at 0. In the other states true narrows the list to the advice wear and false
// cancels the search. The search is set before category 1 is opened, so that the refill for that
// category is already filtered.
void UIDesign::SetJangAdviceState(bool enable) {
    if (nowPageState == State::SecretLab) {
        secretLabType = static_cast<int>(eSecretLabTab::potion);
        secretLabPotionMakeCount = 0;
        secretLabPotionCoinCost = 0;
        secretLabStudyFilter = 0;
        ShowSecretLabTab();
        return;
    }
    if (!enable) {
        SearchCancel();
        return;
    }
    std::vector<TableManager::WearData> wears;
    if (const auto* wear = Row(TableManager::Instance().wearDataDic, AdviceWear(nowPageState))) {
        wears.push_back(*wear);
    }
    SetSearchItem(wears);
    onClickCategory(1);
}

// ---- the soul banner ----

engine::Routine UIDesign::CoSoulBanner() {
    static std::mt19937 random{std::random_device{}()};
    const int count = static_cast<int>(textureNameList.size());
    soulTextureIndex = std::uniform_int_distribution<int>(0, count - 1)(random);
    auto show = [this] {
        if (engine::Texture* texture = soulTexture.Get()) {
            texture->SetImage(ResourceManager::Instance().GetOtherIconTexture(
                textureNameList[static_cast<size_t>(soulTextureIndex)], true));
        }
    };
    auto fade = [this](float alpha) {
        if (engine::Texture* texture = soulTexture.Get()) {
            texture->SetAlpha(alpha);
        }
    };
    show();
    while (true) {
        co_await engine::WaitForSeconds{waitTime};
        for (float t = 0.0f; t < 0.1f; t += engine::Engine::Get().Time().deltaTime) {
            // Runs from 1 down towards 0.01: at t = 0.05 the alpha is 1 - 0.99 * 0.5 = 0.505.
            // Since the loop ends at the first frame with t at 0.1 or more, the exact end value is
            // set after it.
            fade(1.0f - 0.99f * std::min(1.0f, t / 0.1f));
            co_await engine::NextFrame{};
        }
        fade(0.01f);
        // Wraps at the end of the list: with five names, index 4 is followed by 0. The swap
        // happens while the picture is almost invisible, so the change does not show as a jump.
        soulTextureIndex = (soulTextureIndex + 1) % count;
        show();
        for (float t = 0.0f; t < 0.1f; t += engine::Engine::Get().Time().deltaTime) {
            fade(0.01f + 0.99f * std::min(1.0f, t / 0.1f));
            co_await engine::NextFrame{};
        }
        fade(1.0f);
    }
}
