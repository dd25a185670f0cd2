/*
 * Runs one exchange page in three modes, chosen by the page that opened it: club stage rewards,
 * theatre sewing, and event-journey goods for anything else. SetData stores the opener, sets the
 * layout, and lets the mode's own method fill the counters, dress the character and add one cell
 * per offer to the reused grid. A cell's click opens the purchase popup and a long press opens the
 * item detail. Arrows step through categories by rebuilding the list, and Refresh updates it from
 * the player's current counts. Callbacks that can outlive the page hold a reference and test it
 * before use.
 */
#include "shop/exchange/UIExchangeShop.h"

#include <algorithm>
#include <memory>
#include <string>

#include <boost/json.hpp>

#include "player/state/club/ClubRecords.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/TutorialGate.h"
#include "core/Utils.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/tween.h"
#include "net/NetworkManager.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"
#include "shop/exchange/UIPopupExchangeShopPurchase.h"
#include "story/UIChapter.h"
#include "tables/TableText.h"
#include "tables/eUIPage.h"
#include "tables/eUIPopup.h"
#include "tables/eUserItemType.h"
#include "ui/Collider2D.h"
#include "ui/CommonWearCellData.h"
#include "ui/IDressRoomPage.h"
#include "ui/ITopBar.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"
#include "ui/UIReuseGrid.h"

namespace {

constexpr const char* kTag = "UIExchangeShop";
// The club mode's three counters and the theatre mode's five, by item id.
constexpr int kClubItems[] = {14001, 14002, 14003};
constexpr int kTheatreItems[] = {22001, 22002, 22003, 22004, 22005};
// Where the list panel and the character stand with the list slid open and closed.
constexpr float kListOpenX = -280.0f;
constexpr float kListClosedX = 180.0f;
constexpr float kCharacterOpenX = -180.0f;
constexpr float kCharacterClosedX = 0.0f;
constexpr float kSlideSeconds = 0.3f;
// Applied by RelayoutCells to the grid's children so that the wide slots sit smaller in the list
// panel.
constexpr float kSmallCellScale = 0.9f;
// event_type of an event journey: the story's own journey and the event chapter.
constexpr int kStoryJourney = 2;
constexpr int kEventChapter = 1;

using State = UIPopupExchangeShopPurchase::eState;

const TableManager& Tables() { return TableManager::Instance(); }
DataManager& Data() { return DataManager::Instance(); }

using UIRefs::SetShown;
using UIRefs::SetText;
int Owned(eUserItemType type, int id) { return Data().GetUserItemCount(type, id); }

// The wear a club exchange row gives (its reward row's wear), 0 without one.
int RewardWear(const TableManager::ClubStageExchange& row) {
    const auto reward = Tables().rewardDataDic.find(row.reward_id);
    return reward != Tables().rewardDataDic.end() ? reward->second.wear_id : 0;
}
// Returns 0 for a wear the table does not know, so such wears would be grouped together as set 0.
int SetOf(int wearId) {
    const auto wear = Tables().wearDataDic.find(wearId);
    return wear != Tables().wearDataDic.end() ? wear->second.set_id : 0;
}

// Reads the player's stage list anew on each call. An unreadable list, an absent stage and any
// cleared_yn other than Y all count as not cleared, which leaves the offer locked.
bool ClubStageCleared(int stageId) {
    const auto stages = answer::Read<std::vector<ServerClubStageData>>(
        Data().serverClubChapterData.user_club_stage, kTag);
    if (!stages) {
        return false;
    }
    return std::any_of(stages->begin(), stages->end(), [stageId](const ServerClubStageData& stage) {
        return stage.stage_id == stageId && stage.cleared_yn == "Y";
    });
}

}  // namespace

// ---- counters ----

void ExchangeItemCnt::SetItem(int id) {
    itemId = id;
    if (itemTexture) {
        itemTexture->SetImage(ResourceManager::Instance().GetItemIcon(itemId, eIconSize::icon));
    }
    RefreshCnt();
}

// Item id 0 means no item is assigned and gives an empty label, so an unused counter does not show
// a count of zero.
void ExchangeItemCnt::RefreshCnt() {
    if (!itemCntLabel) {
        return;
    }
    itemCntLabel->SetText(itemId == 0 ? std::string()
                                      : TextFormat::ToString(Owned(eUserItemType::item, itemId),
                                                             "N0"));
}

// ---- the page ----

void UIExchangeShop::OnAwake() {
    UIPage::OnAwake();
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
}

void UIExchangeShop::OnDestroying() {
    // The timer is registered with TimeManager under a key and does not end with the page by
    // itself. Only the event mode adds it, but removal here covers every mode.
    TimeManager::Instance().RemoveTickEvent(kTimerKey);
    UIPage::OnDestroying();
}

// The mode is never stored separately: it follows from previewPage. When neither this test nor
// IsTheatre holds, the page is in the event-journey mode.
bool UIExchangeShop::IsClub() const { return previewPage == static_cast<int>(eUIPage::UIClubMain); }
bool UIExchangeShop::IsTheatre() const {
    return previewPage == static_cast<int>(eUIPage::UICreationTheaterMessenger);
}

void UIExchangeShop::SetData(const ParameterArray& param) {
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        grid->InitData();
    }
    // Has to be set before SetModeLayout, since IsClub and IsTheatre read it. It also decides the
    // type of the second parameter: a TheatreChapter, a club chapter id, or a vector of exchange
    // rows.
    previewPage = static_cast<int>(UIParam::GetOr<eUIPage>(param, 0, eUIPage{}));
    SetModeLayout();
    if (IsTheatre()) {
        _theatreChapterData = UIParam::GetOr<TableManager::TheatreChapter>(param, 1, {});
        const auto rows = Tables().theatreSewingDic.find(_theatreChapterData.designer_id);
        if (rows == Tables().theatreSewingDic.end()) {
            engine::Log::Error(kTag, "can not found sweing data : " +
                                         std::to_string(_theatreChapterData.designer_id));
            // A designer without sewing rows ends the set-up here, with the title, counters and
            // list not filled.
            return;
        }
        _theatreSewingData = rows->second;
        SetText(titleLabel, Text("theatre_sewing"));
        SetTheatreSewing();
        return;
    }
    if (IsClub()) {
        clubChapterId = UIParam::GetOr<int>(param, 1, 0);
        SetShown(clubTitleObj, true);
        SetText(titleLabel, Text("chapter_name_" + std::to_string(clubChapterId)));
        SetClubExchange();
        return;
    }
    SetShown(clubTitleObj, false);
    exchangedData = UIParam::GetOr<std::vector<TableManager::EventJourneyExchangeData>>(param, 1, {});
    EventExchangeSet();
}

void UIExchangeShop::SetModeLayout() {
    auto counter = [this](size_t index, bool shown) {
        if (itemCntArr[index]) {
            itemCntArr[index]->Owner()->SetActive(shown);
        }
    };
    // The box around the time label is reached as the label's parent, so the box disappears
    // together with its text.
    engine::GameObject* timerBox = remainTimeLabel ? remainTimeLabel->Owner()->Parent() : nullptr;
    if (IsClub()) {
        // Counter 0 is never switched here because every mode uses it. The club mode adds counters
        // 1 and 2 for its three items, the theatre mode shows all of them, and the event mode
        // keeps just the one for its token.
        counter(1, true);
        counter(2, true);
        SetShown(moveEventJourneyButton, false);
        SetShown(clubExchangeObj, true);
        if (timerBox != nullptr) {
            timerBox->SetActive(false);
        }
    } else if (IsTheatre()) {
        for (size_t i = 0; i < itemCntArr.size(); ++i) {
            counter(i, true);
        }
        SetShown(moveEventJourneyButton, false);
        SetShown(clubExchangeObj, false);
        SetShown(arrowObj, false);
        if (timerBox != nullptr) {
            timerBox->SetActive(false);
        }
    } else {
        counter(1, false);
        counter(2, false);
        SetShown(clubExchangeObj, false);
    }
    if (!IsTheatre()) {
        // Only the sewing pays in five materials; the other modes' spare counters stay away.
        for (size_t i = 3; i < itemCntArr.size(); ++i) {
            counter(i, false);
        }
    }
    if (exchangeItemGorupGrid) {
        // Runs after all visibility changes so that the grid lays out the counters that are left.
        exchangeItemGorupGrid->Reposition();
    }
}

void UIExchangeShop::RefreshCounters() {
    for (const engine::Ref<ExchangeItemCnt>& counter : itemCntArr) {
        if (counter) {
            counter->RefreshCnt();
        }
    }
}

// Makes a cell with the long-press handling that all modes share. The caller still has to set the
// ids, counts, prices and the click action before adding it to the grid.
std::shared_ptr<CommonWearCellData> UIExchangeShop::NewCell(int slotState) {
    auto cell = std::make_shared<CommonWearCellData>();
    cell->slotState = static_cast<eCommonWearSlotState>(slotState);
    engine::Ref<UIExchangeShop> self(this);
    cell->slotPressAction = [self](int index) {
        if (self) {
            self->OnPressSlot(index);
        }
    };
    cell->slotReleaseAction = [self](int index) {
        if (self) {
            self->OnReleaseSlot(index);
        }
    };
    // Starting a drag counts as a release, so scrolling the list cancels the long-press timer and
    // does not open the item detail.
    cell->slotDragStartAction = cell->slotReleaseAction;
    return cell;
}

// Returns null without a grid. Callers test the result, as a press or click can arrive with an
// index that no longer has data.
std::shared_ptr<CommonWearCellData> UIExchangeShop::Cell(int index) const {
    const UIReuseGrid* grid = reuseGrid.Get();
    return grid != nullptr ? grid->GetCellData<CommonWearCellData>(index) : nullptr;
}

void UIExchangeShop::RelayoutCells(bool reposition) {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    engine::GameObject* container = grid->Owner();
    // Scaling begins at the second child and leaves the first as it is. The method is called after
    // the cells were added without a redraw, so the update below draws them all in one go.
    for (size_t i = 1; i < container->ChildCount(); ++i) {
        container->Child(i)->GetTransform().localScale = {kSmallCellScale, kSmallCellScale};
    }
    grid->UpdateAllCellData(reposition);
}

void UIExchangeShop::ShowSetName(const std::string& text) {
    SetText(wearListSetNameLabel, text);
    SetText(setNameLabel, text);
}

// With a range of 0 to 2, category 0 shows only the right arrow, 1 shows both and 2 only the left.
// A maximum below the minimum, as for a chapter without sets, hides both.
void UIExchangeShop::UpdateArrows() {
    SetShown(arrowLeft, currentCategory > minCategory);
    SetShown(arrowRight, currentCategory < maxCategory);
}

// ---- club stage exchange ----

void UIExchangeShop::SetClubExchange() {
    isOpenWearList = false;
    for (size_t i = 0; i < std::size(kClubItems); ++i) {
        if (itemCntArr[i]) {
            itemCntArr[i]->SetItem(kClubItems[i]);
        }
    }
    RefreshCounters();
    std::vector<TableManager::ClubStageExchange> rows;
    for (const auto& [id, row] : Tables().clubExchangeDataDic) {
        if (row.chapter_id != clubChapterId) {
            continue;
        }
        // A row whose reward names no wear has no set to stand in: it is left out of the shop.
        if (RewardWear(row) == 0) {
            engine::Log::Error(kTag, "can not found reward wear of club exchange : " +
                                         std::to_string(row.id));
            continue;
        }
        rows.push_back(row);
    }
    // Ranks the rows by order_num, and the stable sort keeps rows with equal numbers in the order
    // the table gave them.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.order_num < b.order_num;
    });
    clubSetList.clear();
    // Keeps each set once, at its first place in the sorted rows. Rows whose sets are 7, 7, 9, 7
    // give the list 7, 9, so the arrows step over two pages and maxCategory becomes 1.
    for (const TableManager::ClubStageExchange& row : rows) {
        const int set = SetOf(RewardWear(row));
        if (std::find(clubSetList.begin(), clubSetList.end(), set) == clubSetList.end()) {
            clubSetList.push_back(set);
        }
    }
    minCategory = 0;
    // No sets at all gives -1, which hides the arrows and makes SetClubExchangeData stop at its
    // range check.
    maxCategory = static_cast<int>(clubSetList.size()) - 1;
    currentCategory = 0;
    SetClubExchangeData();
    if (bgTexture) {
        bgTexture->SetImage(ResourceManager::Instance().GetBGTexture("Exchange_BG", true));
    }
}

// Builds the toast for a locked offer from the chapter's and the stage's display numbers, not
// their ids. A chapter or stage absent from the tables is written as 0.
std::string UIExchangeShop::ClubLockText(const TableManager::ClubStageExchange& row) const {
    const auto chapter = Tables().clubChapterDataDic.find(clubChapterId);
    const auto stage = Tables().clubStageDataDic.find(row.open_stage_id);
    return TextFormat::Format(
        Text("club_stage_inactive_desc"),
        {chapter != Tables().clubChapterDataDic.end() ? chapter->second.chapter_num : 0,
         stage != Tables().clubStageDataDic.end() ? stage->second.stage_num : 0});
}

void UIExchangeShop::SetClubExchangeData() {
    UpdateArrows();
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid != nullptr) {
        // The old cells go first without a redraw, and the character returns to the default wear,
        // so nothing of the previous set is left when the next one is put on.
        grid->ClearItem(false);
    }
    if (character) {
        character->SetDefaultWear();
    }
    // currentCategory is a position in clubSetList and not a set id. An empty list fails this
    // check, and the cleared grid is still redrawn.
    if (currentCategory < 0 || currentCategory >= static_cast<int>(clubSetList.size())) {
        RelayoutCells(true);
        return;
    }
    const int set = clubSetList[static_cast<size_t>(currentCategory)];
    engine::Ref<UIExchangeShop> self(this);
    // Walks the whole table again and picks the rows of this chapter and set. The order_num
    // ranking decides the order of the sets only; cells within a set follow the table.
    for (const auto& [id, row] : Tables().clubExchangeDataDic) {
        if (row.chapter_id != clubChapterId) {
            continue;
        }
        const int wear = RewardWear(row);
        if (wear == 0 || SetOf(wear) != set) {
            continue;
        }
        auto cell = NewCell(static_cast<int>(eCommonWearSlotState::clubExchange));
        // The two ids serve different readers: id is the wear, used by the item detail, and dataID
        // is the exchange row, used by the purchase popup and by Refresh.
        cell->id = wear;
        cell->dataID = row.id;
        cell->rewardType = eRewardType::Wear;
        cell->count = Owned(eUserItemType::wear, wear);
        cell->cost1 = row.ex_item_1_cnt;
        cell->cost1Type = row.ex_item_1_id;
        cell->cost2 = row.ex_item_2_cnt;
        cell->cost2Type = row.ex_item_2_id;
        // Here canBuy means only that the required stage is cleared. Whether the player can pay is
        // not part of it, and the lock text is prepared now for a click on a locked cell.
        cell->canBuy = ClubStageCleared(row.open_stage_id);
        cell->clubInactiveDesc = ClubLockText(row);
        cell->slotClickAction = [self](int index) {
            if (self) {
                self->OpenClubExchangePopup(index);
            }
        };
        if (character) {
            // Each piece is added on top of the ones before it, so the figure ends up wearing the
            // whole set.
            character->SetWearByPrefab(wear, false, true);
        }
        if (grid != nullptr) {
            grid->AddItem(std::move(cell), false);
        }
    }
    RelayoutCells(true);
    ShowSetName(Text("set_name_" + std::to_string(set)));
}

// ---- theatre sewing ----

void UIExchangeShop::FillTheatreCell(CommonWearCellData& cell,
                                     const TableManager::TheatreSewing& row) const {
    // Used when the list is built and again by Refresh, so both follow the same rules. Owning the
    // active wear unlocks the offer, and canMake also needs both materials. With 3 and 5 required
    // and 3 and 4 owned, canBuy is true and canMake is false.
    cell.count = Owned(eUserItemType::wear, row.result_wear_id);
    cell.canBuy = Owned(eUserItemType::wear, row.active_wear_id) >= 1;
    cell.canMake = cell.canBuy &&
                   Owned(eUserItemType::item, row.material_1_id) >= row.material_1_cnt &&
                   Owned(eUserItemType::item, row.material_2_id) >= row.material_2_cnt;
}

void UIExchangeShop::SetTheatreSewing() {
    if (bgTexture) {
        bgTexture->SetImage(ResourceManager::Instance().GetBGTexture("Exchange_BG_2", true));
    }
    isOpenWearList = false;
    currentCategory = minCategory = 0;
    for (size_t i = 0; i < std::size(kTheatreItems); ++i) {
        if (itemCntArr[i]) {
            itemCntArr[i]->SetItem(kTheatreItems[i]);
        }
    }
    RefreshCounters();
    UpdateArrows();
    if (character) {
        character->SetDefaultWear();
    }
    std::string setName;
    // Dresses the figure in every result and takes the set name from the first wear that has one.
    // Later rows are asked only while the name is still empty.
    for (const TableManager::TheatreSewing& row : _theatreSewingData) {
        if (character) {
            character->SetWearByPrefab(row.result_wear_id, false, true);
        }
        if (setName.empty()) {
            setName = Tables().GetStringSetNameByWear(row.result_wear_id);
        }
    }
    ShowSetName(setName);
    UIReuseGrid* grid = reuseGrid.Get();
    engine::Ref<UIExchangeShop> self(this);
    for (const TableManager::TheatreSewing& row : _theatreSewingData) {
        auto cell = NewCell(static_cast<int>(eCommonWearSlotState::theatreSewing));
        // All rows come from one designer, so dataID is the same in every cell and the result wear
        // is what tells the cells apart.
        cell->id = row.result_wear_id;
        cell->dataID = row.designer_id;
        cell->rewardType = eRewardType::Wear;
        FillTheatreCell(*cell, row);
        cell->slotClickAction = [self](int index) {
            if (self) {
                self->OpenTheatreSewingPopup(index);
            }
        };
        if (grid != nullptr) {
            grid->AddItem(std::move(cell), false);
        }
    }
    RelayoutCells(true);
}

// ---- event-journey exchange ----

void UIExchangeShop::EventExchangeSet() {
    if (exchangedData.empty()) {
        // The callers open the page only with rows on sale; with none there is no group to show.
        engine::Log::Error(kTag, "no exchange rows");
        return;
    }
    const TableManager& tables = Tables();
    // The group of the first row stands for the whole page, so the rows passed in are expected to
    // belong to one group.
    exchangeGroup = exchangedData.front().exchange_group;
    eventJourneyData = tables.GetEventJourneyByExchangedId(exchangeGroup);
    std::optional<int> first;
    // Finds the lowest category of the group whatever the table's order: 3, 1, 2 gives 1. This is
    // both the starting page and the left end of the arrows, with 1 used when the group has no
    // category rows.
    for (const auto& [category, row] : tables.eventJourneyCategoryClientDataDic) {
        if (row.exchange_group == exchangeGroup &&
            (!first || row.exchange_category < *first)) {
            first = row.exchange_category;
        }
    }
    currentCategory = minCategory = first.value_or(1);
    const auto client = tables.eventJourneyExchangeClientDataDic.find(exchangeGroup);
    if (client != tables.eventJourneyExchangeClientDataDic.end()) {
        SetText(titleLabel, Text(client->second.exchange_language_id));
    } else {
        engine::Log::Error(kTag, "can not foudn exchage group : " + std::to_string(exchangeGroup));
        SetText(titleLabel, Text("content_name_eventchange"));
    }
    if (bgTexture) {
        bgTexture->SetImage(ResourceManager::Instance().GetBGTexture("EventJourney_BG", true));
    }
    eventExchangeDataList.clear();
    isOpenWearList = false;
    SetInitUI();
}

void UIExchangeShop::SetRemainTime() {
    if (exchangedData.empty() || !remainTimeLabel) {
        return;
    }
    // The first row's end time is used for the whole shop. An empty string means no time is left,
    // so the label changes to the closed text and the timer removes itself.
    const std::string left = Utils::ConvertRemainTimeToString(exchangedData.front().GetEndTime());
    if (left.empty()) {
        remainTimeLabel->SetText(Text("txt_close"));
        TimeManager::Instance().RemoveTickEvent(kTimerKey);
        return;
    }
    remainTimeLabel->SetText(left);
}

void UIExchangeShop::SetInitUI() {
    engine::Log::Debug(kTag, "currentCategory : " + std::to_string(currentCategory));
    // Called once directly so the label is right at once, without waiting for the first tick. The
    // registration below is repeated under the same key on each arrow press and event-mode
    // refresh.
    SetRemainTime();
    engine::Ref<UIExchangeShop> self(this);
    TimeManager::Instance().AddTickEvent(kTimerKey, [self] {
        if (self) {
            self->SetRemainTime();
        }
    });
    // The shortcut to the journey is offered only when the player did not come from the event
    // journey page itself.
    SetShown(moveEventJourneyButton, previewPage != static_cast<int>(eUIPage::UIEventJourney));
    // One token pays for every offer of the group. Without a journey it is 0, which leaves the
    // counter's label empty.
    const int token = eventJourneyData ? eventJourneyData->item_id : 0;
    if (itemCntArr[0]) {
        itemCntArr[0]->SetItem(token);
    }
    RefreshCounters();

    const TableManager& tables = Tables();
    eventExchangeDataList.clear();
    for (const auto& [id, row] : tables.eventJourneyExchangeDataDic) {
        if (row.exchange_group != exchangeGroup) {
            continue;
        }
        if (row.exchange_category == currentCategory) {
            eventExchangeDataList.push_back(row);
        }
        // Set from every row of the group, not only the current category, so the last row visited
        // decides. The table has to end the group with its highest category: 1, 1, 2, 3 leaves 3.
        // UpdateArrows needs this value and therefore comes after the loop.
        maxCategory = row.exchange_category;
    }
    UpdateArrows();
    if (character) {
        // The goods are shown on the character only: the player's own outfit stays as it is.
        character->SetDefaultWear();
    }
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid != nullptr) {
        grid->ClearItem(false);
    }
    for (const TableManager::EventJourneyExchangeData& row : eventExchangeDataList) {
        // One exchange row can give several rewards, and each becomes its own cell. These cells
        // share dataID, so a click on any of them opens the same trade.
        for (const RewardInfo& reward : RewardInfo::CreateRewardList(row.reward_id)) {
            auto cell = NewCell(static_cast<int>(eCommonWearSlotState::eventExchange));
            cell->id = reward.Id;
            cell->dataID = row.id;
            cell->rewardType = reward.rewardType;
            const bool wear = reward.rewardType == eRewardType::Wear;
            // The number has two meanings: for a wear it is how many the player owns, for other
            // rewards how many the trade gives.
            cell->count = wear ? Owned(eUserItemType::wear, reward.Id) : reward.Count;
            cell->cost1 = row.exchange_count;
            cell->cost1Type = token;
            cell->slotClickAction = [self](int index) {
                if (self) {
                    self->OpenPurchasePopup(index);
                }
            };
            if (wear && character) {
                character->SetWearByPrefab(reward.Id, false, true);
            }
            if (grid != nullptr) {
                grid->AddItem(std::move(cell), false);
            }
        }
    }
    RelayoutCells(true);
    if (character) {
        // The saved skin is applied after the goods are on the figure, with 0 used when no skin
        // was saved.
        character->SetSkinByPrefab(engine::Settings::GetInt(IDressRoomPage::kSkinKey, 0), false);
    }
    std::string name;
    for (const auto& [category, row] : tables.eventJourneyCategoryClientDataDic) {
        if (row.exchange_category == currentCategory) {
            name = Text(row.character_language_id);
            break;
        }
    }
    ShowSetName(name);
}

// ---- arrows, slide and taps ----

void UIExchangeShop::OnClickArrow(int direction) {
    // Zero steps back and any other value forward. The result is held between minCategory and
    // maxCategory, so a press at either end rebuilds the same page and does not leave the range.
    if (direction != 0) {
        currentCategory = std::min(currentCategory + 1, maxCategory);
    } else {
        currentCategory = std::max(currentCategory - 1, minCategory);
    }
    if (IsClub()) {
        SetClubExchangeData();
    } else {
        SetInitUI();
    }
}

void UIExchangeShop::OnClickCharacter() {
    engine::GameObject* panel = wearList.Get();
    // The holder is moved and not the figure, so the tap button inside it stays over the
    // character.
    engine::GameObject* figure = character ? character->Owner()->Parent() : nullptr;
    if (panel == nullptr || figure == nullptr) {
        return;
    }
    Collider2D* collider = characterCollider.Get();
    if (collider != nullptr) {
        // Taps are blocked until the slide has finished. A second tap in between would still read
        // the old isOpenWearList and start the same slide again.
        collider->SetColliderEnabled(false);
    }
    // Remembers the state before the slide, because the flag itself changes only when the movement
    // ends. The arrows vanish as soon as the list starts to open but come back only after it has
    // closed.
    const bool open = isOpenWearList;
    if (!open) {
        SetShown(arrowObj, false);
    }
    auto slide = [](engine::GameObject& object, float x) {
        // Only x is animated; y is taken from the object's current position, so the panel and the
        // holder keep their heights.
        engine::TweenPosition* move = engine::TweenPosition::Begin(
            object, kSlideSeconds, {x, object.GetTransform().localPosition.y});
        move->SetCurve(engine::Curve::EaseInOut());
        return move;
    };
    slide(*panel, open ? kListClosedX : kListOpenX);
    engine::TweenPosition* move = slide(*figure, open ? kCharacterClosedX : kCharacterOpenX);
    engine::Ref<UIExchangeShop> self(this);
    // Both slides take the same time, so the end of the character's movement serves as the end of
    // both.
    move->AddOnFinished(
        [self, open] {
            UIExchangeShop* page = self.Get();
            if (page == nullptr) {
                return;
            }
            if (open) {
                page->isOpenWearList = false;
                SetShown(page->arrowObj, true);
            } else {
                page->isOpenWearList = true;
            }
            if (Collider2D* live = page->characterCollider.Get()) {
                live->SetColliderEnabled(true);
            }
        },
        true);
}

void UIExchangeShop::OpenPurchasePopup(int index) {
    const auto cell = Cell(index);
    if (!cell) {
        return;
    }
    // Passes the exchange row id, from which the popup is opened in its event mode. The overload
    // with four parameters does the same for callers that have an id and no cell.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupExchangeShopPurchase,
                                   Utils::ToParameter(cell->dataID, State::eventJourneyExchange));
}

void UIExchangeShop::OpenClubExchangePopup(int index) {
    const auto cell = Cell(index);
    if (!cell) {
        return;
    }
    // A locked offer gives the toast prepared by ClubLockText and never reaches the popup.
    if (cell->canBuy) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupExchangeShopPurchase,
                                       Utils::ToParameter(cell->dataID, State::clubExchange));
        return;
    }
    UIManager::Instance().SetToastPopup(cell->clubInactiveDesc);
}

void UIExchangeShop::OpenTheatreSewingPopup(int index) {
    const auto cell = Cell(index);
    if (!cell) {
        return;
    }
    // Only the active wear is required to open the popup. With too few materials canMake is false,
    // yet the popup still opens.
    if (cell->canBuy) {
        // The result wear goes first and the designer id third, since the designer alone would not
        // say which of the rows was chosen.
        UIManager::Instance().AddPopup(
            eUIPopup::UIPopupExchangeShopPurchase,
            Utils::ToParameter(cell->id, State::theatreSewing, cell->dataID));
        return;
    }
    UIManager::Instance().SetToastPopup(Text("toast_sewing_des"));
}

void UIExchangeShop::OpenPurchasePopup(int exchangeId, int /*itemId*/, int /*rewardType*/,
                                       int /*count*/) {
    const auto& rows = Tables().eventJourneyExchangeDataDic;
    // A negative id is treated as not found without a lookup. Only the id is used to open the
    // trade; the other three parameters are ignored.
    const auto row = exchangeId < 0 ? rows.end() : rows.find(exchangeId);
    if (row == rows.end()) {
        engine::Log::Error(kTag, "can not found data (eventJourneyExchangeDataList) : " +
                                     std::to_string(exchangeId));
        return;
    }
    // The row's group must also belong to an event journey, otherwise the popup is not opened.
    if (!Tables().GetEventJourneyByExchangedId(row->second.exchange_group)) {
        engine::Log::Error(kTag, "can not found data (GetEventJourneyByExchangedId) : " +
                                     std::to_string(exchangeId));
        return;
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupExchangeShopPurchase,
                                   Utils::ToParameter(exchangeId, State::eventJourneyExchange));
}

// ---- refresh ----

void UIExchangeShop::Refresh() {
    UIPage::Refresh();
    RefreshCounters();
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // Club and theatre cells are changed in place and redrawn without repositioning. For the club
    // only the owned count is read again; canBuy keeps the value from when the list was built.
    if (IsClub()) {
        for (int i = 0; i < grid->MaxCellData(); ++i) {
            if (const auto cell = Cell(i)) {
                const auto row = Tables().clubExchangeDataDic.find(cell->dataID);
                if (row != Tables().clubExchangeDataDic.end()) {
                    cell->count = Owned(eUserItemType::wear, RewardWear(row->second));
                }
            }
        }
    } else if (IsTheatre()) {
        for (int i = 0; i < grid->MaxCellData(); ++i) {
            const auto cell = Cell(i);
            if (!cell) {
                continue;
            }
            // Matches on the result wear because every theatre cell carries the same designer id.
            // Owned count, unlocking and materials are then worked out again together.
            const auto row = std::find_if(
                _theatreSewingData.begin(), _theatreSewingData.end(),
                [&](const auto& sewing) { return sewing.result_wear_id == cell->id; });
            if (row != _theatreSewingData.end()) {
                FillTheatreCell(*cell, *row);
            }
        }
    } else {
        // The event mode rebuilds its whole list, which already redraws the cells, so the update
        // at the end is skipped.
        SetInitUI();
        return;
    }
    grid->UpdateAllCellData(false);
}

// ---- the event journey ----

void UIExchangeShop::MoveToChapter(int chapterId) {
    UIManager& ui = UIManager::Instance();
    // Removes the current base page before adding the chapter page, so the chapter takes its
    // place. No member is used after this call; keep it so, since the page being removed may be
    // this one.
    ui.PopUIBaseInfo();
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIChapter), Utils::ToParameter(false, chapterId));
}

void UIExchangeShop::OnClickMoveEventJourney() {
    if (!eventJourneyData) {
        return;
    }
    engine::Ref<UIExchangeShop> self(this);
    switch (eventJourneyData->event_type) {
        case kStoryJourney: {
            // The last chapter's id goes through TutorialGate, and the id it returns is the one
            // used for the data check, the request and the move.
            const int chapter = TutorialGate::Get().HookingChapterId(
                Data().serverJourneyData.lastChapterData.chapter_id);
            // With the chapter's data already present the move happens at once; otherwise it waits
            // for the server's answer.
            if (UIChapter::HasChapterData(chapter)) {
                MoveToChapter(chapter);
                return;
            }
            NetworkManager::Instance().RequestChapterData(
                chapter, [self, chapter](const ParameterArray& result) {
                    // The answer is stored even when the page has gone in the meantime. Only the
                    // move depends on the page still being there.
                    if (const auto* answer = UIParam::Get<boost::json::value>(result, 0)) {
                        Data().InitServerChapterData(*answer, true, 0);
                    }
                    if (self) {
                        self->MoveToChapter(chapter);
                    }
                });
            return;
        }
        case kEventChapter:
            // A journey that is not open yet shows a notice and sends no request.
            if (Data().m_cMyInfo->event_journey_open_yn == "N") {
                UIManager::Instance().SetCommonSelectPopup(Text("common_noti"),
                                                           Text("txt_ready_stage_msg"), {});
                return;
            }
            NetworkManager::Instance().RequestGetEventJourneyChapter(
                [self](const ParameterArray& result) {
                    const auto* answer = UIParam::Get<boost::json::value>(result, 0);
                    if (answer == nullptr) {
                        return;
                    }
                    // Reads msg, user_chapter and chapter_id in turn and checks the type at each
                    // level. An answer holding chapter_id 12 gives 12, and a level that is absent
                    // or of another type leaves 0.
                    int chapter = 0;
                    if (const auto* root = answer->if_object()) {
                        const auto* msg = root->if_contains("msg");
                        const auto* user = msg != nullptr && msg->is_object()
                                               ? msg->get_object().if_contains("user_chapter")
                                               : nullptr;
                        const auto* id = user != nullptr && user->is_object()
                                             ? user->get_object().if_contains("chapter_id")
                                             : nullptr;
                        if (id != nullptr && id->is_number()) {
                            chapter = id->to_number<int>();
                        }
                    }
                    // The chapter data has to be stored before the move, so that the chapter page
                    // finds it when it opens.
                    Data().InitServerChapterData(*answer, false, 0);
                    if (self) {
                        self->MoveToChapter(chapter);
                    }
                });
            return;
        default: return;
    }
}

// ---- long press ----

void UIExchangeShop::OnPressSlot(int index) {
    selectDataIndex = index;
    // Stops a loop left from an earlier press, so that only one adds to fAccumTimer. The total
    // itself is cleared on release and not here.
    StopRoutine(timerLoop_);
    timerLoop_ = StartRoutine(TimerLoop());
}

engine::Routine UIExchangeShop::TimerLoop() {
    while (true) {
        fAccumTimer += engine::Engine::Get().Time().deltaTime;
        // The limit is multiplied by timeScale: at a scale of 2 the accumulated time must pass
        // twice kPressSeconds.
        if (fAccumTimer > kPressSeconds * engine::Engine::Get().Time().timeScale) {
            // Tells OnReleaseSlot that this hold has already done its work. The loop ends right
            // after, so one hold opens the detail at most once.
            stop = true;
            if (const auto cell = Cell(selectDataIndex)) {
                UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonItemDetail,
                                               Utils::ToParameter(cell->id, cell->rewardType, 0),
                                               false);
            }
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void UIExchangeShop::OnReleaseSlot(int index) {
    selectDataIndex = index;
    // Clearing the total lets the next press count from zero. A release before the limit only
    // stops the loop, and the normal click goes on.
    fAccumTimer = 0.0f;
    StopRoutine(timerLoop_);
    if (stop) {
        // The finger that opened the detail must not also tap the offer.
        engine::Input::ClearTouches();
        // Reset so that the next short tap is not taken for the end of a long press.
        stop = false;
    }
}
