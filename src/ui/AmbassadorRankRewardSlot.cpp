/*
 * Turns one reward row of a ranking into a caption and a line of small reward icons. UpdateData
 * keeps the cell and picks one of two fillers by its cellState. Each filler builds a list of mini
 * cells, with -1 in place of a count that is not passed on, and FillMiniSlots pairs that list with
 * the slots by position. The club filler also fills the icon grid and the title. A tap returns
 * through the slot's index to OnClickSlot, which reads the reward from the slot.
 */
#include "ui/AmbassadorRankRewardSlot.h"

#include "core/TextFormat.h"
#include "tables/TableText.h"
#include "tables/eItemType.h"
#include "ui/UIFashionWeekRewardSlotItem.h"
#include "ui/UIManager.h"
#include "core/Utils.h"

namespace {

using Mini = CommonMiniWearSlot::Cell;

// An id without a row in the item table gives 0, so such a reward still gets its slot.
int ItemTypeOf(int itemId) {
    const auto& items = TableManager::Instance().itemDataDic;
    const auto row = items.find(itemId);
    return row != items.end() ? row->second.type : 0;
}

bool IsSapphire(eRewardType type) { return type == eRewardType::FreeSapphire || type == eRewardType::InappSapphire; }

// Makes a new cell on each call, because FillMiniSlots later writes an index and a click action
// into it.
std::shared_ptr<Mini> MiniOf(CommonMiniWearSlot::eSlotState state, eRewardType type, int id, int count) {
    auto mini = std::make_shared<Mini>();
    mini->state = state;
    mini->rewardType = type;
    mini->id = id;
    mini->count = count;
    return mini;
}

}  // namespace

void AmbassadorRankRewardSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto row = std::dynamic_pointer_cast<Cell>(cellData);
    if (!row) {
        return;
    }
    // Stored before filling, so that Index() answers for the new row even when a filler returns
    // early for want of table data.
    cell_ = row;
    if (row->cellState == Cell::eCellState::clubRankRewardCell) {
        ClubRankRewardSet(*row);
    } else {
        AmbassdorRewardSet(*row);
    }
}

void AmbassadorRankRewardSlot::AmbassdorRewardSet(const Cell& cell) {
    if (!cell.rewardData) {
        return;
    }
    const TableManager::AmbassadorReward& row = *cell.rewardData;
    const std::string place = TextFormat::Format(Text("common_ranking_3"), {FormatArg(row.ranking)});
    std::string caption = place;
    // Two places stand for more than themselves: 4 is captioned as the range 4 ~ 10 and 11 as
    // unranked, while 2, say, keeps its single place.
    if (row.ranking == 4) {
        caption = place + " ~ " + TextFormat::Format(Text("common_ranking_3"), {FormatArg(10)});
    } else if (row.ranking == 11) {
        caption = Text("ambassador_rank_reward_unrank");
    }
    if (engine::Label* label = rankLabel.Get()) {
        label->SetText(caption);
    }
    using State = CommonMiniWearSlot::eSlotState;
    std::vector<std::shared_ptr<Mini>> minis;
    for (const RewardInfo& reward : RewardInfo::CreateRewardList(row.reward_id)) {
        // Amounts are passed on just for sapphires and select tickets: 3 tickets give 3, but 3 of
        // another item give -1.
        const bool counted = IsSapphire(reward.rewardType) ||
                             (reward.rewardType == eRewardType::Item &&
                              ItemTypeOf(reward.Id) == static_cast<int>(eItemType::item_select_ticket));
        minis.push_back(MiniOf(State::Reward, reward.rewardType, reward.Id, counted ? reward.Count : -1));
    }
    // These columns follow the reward_id list in this order, and an id of 0 takes no slot.
    const std::pair<int, State> extras[] = {{row.reward_album, State::Reward},
                                            {row.reward_entitle, State::Entitle},
                                            {row.reward_nametag, State::Reward},
                                            {row.reward_badge, State::Reward}};
    for (const auto& [id, state] : extras) {
        if (id != 0) {
            minis.push_back(MiniOf(state, state == State::Entitle ? eRewardType::Entitle : eRewardType::Item, id, -1));
        }
    }
    FillMiniSlots(std::move(minis), false);
}

void AmbassadorRankRewardSlot::ClubRankRewardSet(const Cell& cell) {
    // Hidden before the data check, so that a reused row without club data keeps no mini icons
    // from its earlier use; FillMiniSlots turns the needed ones on again.
    for (const auto& slot : wearSlotArr) {
        if (CommonMiniWearSlot* live = slot.Get()) {
            live->Owner()->SetActive(false);
        }
    }
    if (!cell.clubRankRewardData) {
        return;
    }
    const TableManager::ClubRankReward& reward = *cell.clubRankRewardData;
    const std::string caption = Text("club_ranking_reward_" + std::to_string(reward.rank_start));
    // Either label may be absent from a layout, so each one present gets the same text. A row
    // starting at rank 1 reads the key club_ranking_reward_1.
    for (engine::Label* label : {rankLabel.Get(), lbCaption.Get()}) {
        if (label != nullptr) {
            label->SetText(caption);
        }
    }
    const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(reward.reward_id);
    using State = CommonMiniWearSlot::eSlotState;
    std::vector<std::shared_ptr<Mini>> minis;
    for (const RewardInfo& entry : rewards) {
        const int itemType = entry.rewardType == eRewardType::Item ? ItemTypeOf(entry.Id) : 0;
        // Frames, name tags and badges are one of a kind: their count says nothing.
        const bool single = itemType >= static_cast<int>(eItemType::profile_frame) &&
                            itemType <= static_cast<int>(eItemType::ambassador_badge);
        // Unlike in the ambassador rows, ordinary items pass their count too: 5 of one give 5,
        // while a badge gives -1.
        const bool counted = IsSapphire(entry.rewardType) || (entry.rewardType == eRewardType::Item && !single);
        minis.push_back(MiniOf(State::Reward, entry.rewardType, entry.Id, counted ? entry.Count : -1));
    }
    if (reward.reward_entitle != 0) {
        minis.push_back(MiniOf(State::Entitle, eRewardType::Entitle, reward.reward_entitle, -1));
    }
    FillMiniSlots(std::move(minis), true);
    FillRewards(rewards);
    // Set runs for 0 as well, so that the slot does not hold on to the title of an earlier row.
    if (titleSlot) {
        titleSlot->Owner()->SetActive(reward.reward_entitle != 0);
        titleSlot->Set(reward.reward_entitle);
    }
}

void AmbassadorRankRewardSlot::FillMiniSlots(std::vector<std::shared_ptr<Mini>> cells, bool hideEmpty) {
    // The click actions hold this reference instead of a bare pointer, so a tap that outlives the
    // row finds null and does nothing.
    engine::Ref<AmbassadorRankRewardSlot> self(this);
    for (size_t i = 0; i < wearSlotArr.size(); ++i) {
        CommonMiniWearSlot* slot = wearSlotArr[i].Get();
        if (slot == nullptr) {
            continue;
        }
        // With 3 cells and 5 slots, slots 3 and 4 get a default cell without a click action; cells
        // beyond the last slot are dropped. A null slot still uses up its position, so its cell is
        // skipped too.
        std::shared_ptr<Mini> mini = i < cells.size() ? cells[i] : std::make_shared<Mini>();
        mini->SetIndex(static_cast<int>(i));
        const bool filled = i < cells.size();
        if (filled) {
            mini->clickAction = [self](int index) {
                if (AmbassadorRankRewardSlot* live = self.Get()) {
                    live->OnClickSlot(index);
                }
            };
        }
        slot->Owner()->SetActive(filled || !hideEmpty);
        slot->UpdateData(mini);
    }
}

void AmbassadorRankRewardSlot::OnClickSlot(int index) {
    if (index < 0 || static_cast<size_t>(index) >= wearSlotArr.size()) {
        return;
    }
    CommonMiniWearSlot* slot = wearSlotArr[static_cast<size_t>(index)].Get();
    if (slot == nullptr || !slot->Data()) {
        return;
    }
    const Mini& mini = *slot->Data();
    // A slot in any state but Reward opens as a title, whatever its rewardType says.
    const eRewardType type = mini.state == CommonMiniWearSlot::eSlotState::Reward ? mini.rewardType : eRewardType::Entitle;
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonItemDetail,
                                   Utils::ToParameter(mini.id, type, 0));
}

void AmbassadorRankRewardSlot::FillRewards(const std::vector<RewardInfo>& rewards) {
    if (!rewardGrid) {
        return;
    }
    rewardGrid->ClearItem(false);
    for (const RewardInfo& reward : rewards) {
        auto icon = std::make_shared<UIFashionWeekRewardSlotItem::CellData>();
        // Each icon owns a copy, since the caller's list ends with the call.
        icon->data = std::make_shared<RewardInfo>(reward);
        rewardGrid->AddItem(icon, false);
    }
    // The first fill sets the grid up once its cells are in; later fills just refresh it.
    if (!rewardGrid->IsInit()) {
        rewardGrid->InitData();
    }
    rewardGrid->UpdateAllCellData(true);
}
