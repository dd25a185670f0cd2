/*
 * Shows the academy season popup in one of two forms, chosen in SetData: a reuse grid of the
 * season's tag sets, or a fixed list of crown rewards built as plain child objects. Cells in a
 * grid get their content through UpdateData, which casts the shared cell data, keeps it and hands
 * it on to be drawn. Reward slots bypass that path: SetNotLoopList works out positions,
 * CreateWearSlot instantiates a slot and fills it with RewardDataInit, and CreateTouchSpace then
 * measures the finished list. The remaining time runs on a named tick that SetData starts and
 * OnClose must remove.
 */
#include "academy/UIPopupFashionAcademySeasonInfo.h"

#include <cmath>

#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/templates.h"
#include "engine/widgets/widget.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "tables/UtilsTables.h"
#include "ui/CommonTagSlot.h"
#include "ui/TagCellData.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"
#include "ui/UIReuseDragScrollView.h"

using UIRefs::SetShown;
using UIRefs::SetText;

// ---- the wear information cell ----

void UIWearInfoSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // Data of another type leaves cell_ null, so Index() reports 0 and the slot goes on showing
    // what it had.
    cell_ = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell_) {
        return;
    }
    // Both halves are set from the same state on each update, so a slot reused for another state
    // drops its former half, and the empty state hides both.
    SetShown(objName, cell_->slotState == Cell::eSlotState::name);
    SetShown(objWear, cell_->slotState == Cell::eSlotState::wear);
    if (cell_->slotState == Cell::eSlotState::wear) {
        SetWearData(*cell_);
    } else if (cell_->slotState == Cell::eSlotState::name) {
        SetText(lbSetName, cell_->setName);
    }
}

// A count below 1 hides the label instead of printing a zero. The label's owner is wrapped in a
// Ref so that a slot without a count label passes null to SetShown.
void UIWearInfoSlot::SetCount(int count) {
    SetShown(engine::Ref<engine::GameObject>(lbCount ? lbCount->Owner() : nullptr), count >= 1);
    if (count >= 1) {
        SetText(lbCount, TextFormat::ToString(count, "N0"));
    }
}

void UIWearInfoSlot::SetWearData(const Cell& cell) {
    SetShown(objNotHave, !cell.isHave);
    SetShown(objHave, cell.isHave);
    SetShown(objNew, cell.isNew);
    SetShown(objGetReward, cell.isGetReward);
    SetText(lbNotHave, Text("wardrobe_output_nothave"));
    SetCount(cell.count);
    for (size_t i = 0; i < gradeStars.size() && static_cast<int>(i) < cell.grade; ++i) {
        SetShown(gradeStars[i], true);
    }
    SetText(lbName, Text("wear_name_" + std::to_string(cell.wearID)));
    const RewardInfo::UIData look = RewardInfo::GetRewardUIData(eRewardType::Wear, cell.wearID, eIconSize::icon);
    if (engine::Texture* texture = texWear.Get()) {
        texture->SetImage(look.texture);
    }
}

// Fills the slot straight from a reward, without cell data: cell_ is not set here, and the owned,
// not-owned and new marks are switched off whatever the reward is. The caller decides whether the
// reward counts as received.
void UIWearInfoSlot::RewardDataInit(const RewardInfo& reward, bool isGetReward) {
    SetShown(objNotHave, false);
    SetShown(objHave, false);
    SetShown(objNew, false);
    SetShown(objGetReward, isGetReward);
    SetCount(reward.Count);
    const RewardInfo::UIData look = RewardInfo::GetRewardUIData(reward.rewardType, reward.Id, eIconSize::icon);
    if (engine::Texture* texture = texWear.Get()) {
        texture->SetImage(look.texture);
    }
    SetText(lbName, look.name);
}

// ---- the tag-set cell ----

void FashionAcademyTagSetSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    cell_ = std::dynamic_pointer_cast<ItemCellData>(cellData);
    if (cell_) {
        SetData(cell_->m_value);
    }
}

// Resolves the tag set's row into tags and attributes, clears the cell, then fills chips and
// badges from the front. Tags beyond the number of chips are not shown.
void FashionAcademyTagSetSlot::SetData(int tagSetId) {
    const TableManager& tables = TableManager::Instance();
    const auto row = tables.fashionAcademySeasonTagDataDic.find(tagSetId);
    if (row == tables.fashionAcademySeasonTagDataDic.end()) {
        return;
    }
    std::vector<TableManager::TagData> tags;
    for (int entry : row->second.tagList) {
        if (entry == 0) {
            continue;
        }
        // One tagList entry can expand to several tags, so a chip's position follows the flattened
        // list and not the entry's position in the row.
        const std::vector<TableManager::TagData> rows = Utils::GetStageTagList(entry);
        tags.insert(tags.end(), rows.begin(), rows.end());
    }
    // Everything is hidden first and the loops below switch on just what they fill. A reused cell
    // that showed five tags and now has three would otherwise keep two old chips.
    for (const auto& chip : tagSlotArr) {
        if (chip) {
            chip->Owner()->SetActive(false);
        }
    }
    for (const AttributeBadge& badge : attributeSlotArr) {
        SetShown(badge.obj, false);
    }
    for (size_t i = 0; i < tags.size() && i < tagSlotArr.size(); ++i) {
        CommonTagSlot* chip = tagSlotArr[i].Get();
        if (chip == nullptr) {
            continue;
        }
        chip->Owner()->SetActive(true);
        auto data = std::make_shared<TagCellData>();
        if (const auto type = tables.tagTypeDataDic.find(tags[i].tag_id); type != tables.tagTypeDataDic.end()) {
            data = std::make_shared<TagCellData>(type->second);
        }
        // Set after data may have been replaced by a copy of the type row. A tag without a type
        // row still gets a chip, with default data and this id.
        data->tagID = tags[i].tag_id;
        chip->UpdateData(data);
    }
    const auto& attributes = row->second.attributeList;
    const auto& colours = DataManager::Instance().eTypeColor;
    // Attribute and badge share an index, so a 0 leaves its own badge hidden and does not move the
    // next one up: {0, 3} fills just the second badge.
    for (size_t i = 0; i < 2 && i < attributes.size() && i < attributeSlotArr.size(); ++i) {
        const int attribute = attributes[i];
        if (attribute == 0) {
            continue;
        }
        const AttributeBadge& badge = attributeSlotArr[i];
        SetText(badge.label, Text(Utils::GetAttributeName(attribute)));
        // Attributes count from 1 and colours from 0, so attribute 3 takes colours[2]. A negative
        // attribute becomes a huge size_t and fails the bound, which keeps the index in range.
        if (engine::Sprite* shadow = badge.shadow.Get();
            shadow != nullptr && static_cast<size_t>(attribute) <= colours.size()) {
            shadow->SetColor(colours[static_cast<size_t>(attribute - 1)]);
        }
        SetShown(badge.obj, true);
    }
    // Done last, once chips and badges have their final visibility.
    for (engine::Grid* grid : {tagGrid.Get(), attributeGrid.Get()}) {
        if (grid != nullptr) {
            grid->Reposition();
        }
    }
}

// ---- the tier-map cell ----

void FashionAcademyRewardSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    cell_ = std::dynamic_pointer_cast<ItemCellData>(cellData);
    if (cell_) {
        Init(cell_->m_value);
    }
}

// Ranks 1 to 3 show an icon in place of the label. From 4 to 20 the label gives the row id itself
// as the rank, and from 21 on it gives the row's tier and step, which is why that branch needs the
// row to exist.
void FashionAcademyRewardSlot::Init(int rowId) {
    const auto& map = TableManager::Instance().fashionAcademyTierMapDataDic;
    const auto row = map.find(rowId);
    SetShown(rankIcon_1st, rowId == 1);
    SetShown(rankIcon_2nd, rowId == 2);
    SetShown(rankIcon_3rd, rowId == 3);
    const bool label = rowId > 3;
    SetShown(engine::Ref<engine::GameObject>(rankLabel ? rankLabel->Owner() : nullptr), label);
    if (rowId < 21) {
        SetText(rankLabel, Utils::CreateStringBuilderStrFormat(Text("common_ranking_3"), {std::to_string(rowId)}));
    } else if (row != map.end()) {
        SetText(rankLabel, Utils::CreateStringBuilderStrFormat(Text("rank_tier_{0}"), {std::to_string(row->second.tier)}) +
                               " " + std::to_string(row->second.tier_step));
    }
    for (const RewardItem& item : slotItemArr) {
        SetShown(item.obj, false);
    }
    // A missing row asks for reward id 0. Rewards beyond the available item slots are left out,
    // and unused slots stay hidden from the loop above.
    const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(row != map.end() ? row->second.reward_id : 0);
    for (size_t i = 0; i < rewards.size() && i < slotItemArr.size(); ++i) {
        const RewardItem& item = slotItemArr[i];
        const RewardInfo::UIData look = RewardInfo::GetRewardUIData(rewards[i].rewardType, rewards[i].Id, eIconSize::icon);
        SetShown(item.obj, true);
        SetText(item.lbName, look.name);
        SetText(item.lbCount, look.count);
        if (engine::Texture* icon = item.texIcon.Get()) {
            icon->SetImage(look.texture);
        }
    }
}

// ---- the popup ----

void UIPopupFashionAcademySeasonInfo::SetData(const ParameterArray& param) {
    // Without a parameter the popup opens in its tag form.
    isReward = UIParam::GetOr<bool>(param, 0, false);
    SetShown(objTag, !isReward);
    SetShown(objReward, isReward);
    if (isReward) {
        SetText(titleLabel, Text("common_rewardlist"));
        pointRewardIDList.clear();
        for (const auto& [id, row] : TableManager::Instance().fashionAcademyRankPointRewardDataDic) {
            pointRewardIDList.push_back(row);
        }
        // The order matters: CreateTouchSpace reads the position of the last slot SetNotLoopList
        // placed, and the list in turn needs pointRewardIDList filled.
        SetNotLoopList();
        CreateTouchSpace();
    } else {
        const auto& subjects = TableManager::Instance().fashionAcademySubjectDataDic;
        if (const auto first = subjects.find(1); first != subjects.end()) {
            SetText(titleLabel, Text(first->second.subject_language_id));
        }
        if (UIReuseGrid* grid = tagReuseGrid.Get()) {
            grid->ClearItem(false);
            for (const auto& [tagSet, row] : TableManager::Instance().fashionAcademySeasonTagDataDic) {
                auto cell = std::make_shared<ItemCellData>();
                cell->m_value = tagSet;
                grid->AddItem(cell, false);
            }
            grid->UpdateAllCellData(true);
        }
    }
    // Fills the label at once instead of leaving it blank until the first tick.
    UpdateTimeRemain();
    engine::Ref<UIPopupFashionAcademySeasonInfo> self(this);
    // The tick is registered under kTick, the same name OnClose removes it by. The callback tests
    // self first, so a tick that comes after the popup is gone does nothing.
    TimeManager::Instance().AddTickEvent(kTick, [self] {
        if (self) {
            self->UpdateTimeRemain();
        }
    });
}

void UIPopupFashionAcademySeasonInfo::OnClickTabBtn(int tab) {
    SetShown(tagSetInfoObj, tab == 0);
    SetShown(pointRewardInfoObj, tab != 0);
}

// Reads the end date afresh on each call, so a date renewed while the popup is open shows at the
// next tick.
void UIPopupFashionAcademySeasonInfo::UpdateTimeRemain() {
    SetText(progressDateLabel, Utils::ConvertRemainTimeToString(DataManager::Instance().serverAcademyData.end_date));
}

void UIPopupFashionAcademySeasonInfo::OnClose() {
    TimeManager::Instance().RemoveTickEvent(kTick);
    UIPopup::OnClose();
}

void UIPopupFashionAcademySeasonInfo::SetNotLoopList() {
    float y = 0.0f;
    for (size_t r = 0; r < pointRewardIDList.size(); ++r) {
        // Half a row's height is taken before placing and half after, so rows lie 240 apart: the
        // first at y -120, the second at -360, the third at -600. Within a row the columns are at
        // x 0, 185 and 370.
        y -= 120.0f;
        const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(pointRewardIDList[r].reward_id);
        for (size_t j = 0; j < rewards.size(); ++j) {
            CreateWearSlot(static_cast<float>(j % 3) * 185.0f, y, rewards[j], static_cast<int>(r));
        }
        y -= 120.0f;
    }
}

void UIPopupFashionAcademySeasonInfo::CreateWearSlot(float x, float y, const RewardInfo& reward, int row) {
    engine::GameObject* parent = createPos.Get();
    if (parent == nullptr || wearSlotPrefab.empty()) {
        return;
    }
    engine::GameObject* made = engine::Templates::Instantiate(wearSlotPrefab, parent);
    if (made == nullptr) {
        return;
    }
    made->GetTransform().localPosition = {x, y};
    made->SetActive(true);
    if (auto* slot = made->GetComponent<UIWearInfoSlot>()) {
        // A row counts as received by its position in pointRewardIDList, not by its table id, so
        // the list must stay in crown order. With winning_crown 2, rows 0 and 1 are marked and row
        // 2 is not.
        slot->RewardDataInit(reward, row < DataManager::Instance().serverAcademyData.winning_crown);
    }
}

void UIPopupFashionAcademySeasonInfo::CreateTouchSpace() {
    engine::GameObject* parent = createPos.Get();
    if (parent == nullptr || parent->ChildCount() == 0) {
        return;
    }
    // The last child is taken as the lowest slot, so this must run before anything else is added
    // under createPos.
    const float y = parent->Child(parent->ChildCount() - 1)->GetTransform().localPosition.y;
    // The area reaches 77 below the last slot's position. With that slot at y -360 the height is
    // 437, and the area is placed at half of it, y -218.5, midway down the list.
    const float height = std::nearbyint(77.0f - y);
    engine::GameObject* space = engine::GameObject::Create("TouchSpace", parent);
    space->AddComponent<UIReuseDragScrollView>();
    auto* widget = space->AddComponent<engine::Widget>();
    widget->SetSize({550.0f, height});
    widget->SetDepth(200);
    space->GetTransform().localPosition = {161.0f, -(77.0f - y) / 2.0f};
    space->GetTransform().localScale = {1.0f, 1.0f};
}

void UIPopupFashionAcademySeasonInfo::CreateNameSlot(float y, const std::string& text) {
    engine::GameObject* parent = createPos.Get();
    if (parent == nullptr || pointSlotPrefab.empty()) {
        return;
    }
    engine::GameObject* made = engine::Templates::Instantiate(pointSlotPrefab, parent);
    if (made == nullptr) {
        return;
    }
    made->GetTransform().localPosition = {0.0f, y};
    if (auto* slot = made->GetComponent<UIWearInfoSlot>()) {
        SetText(slot->lbSetName, text);
    }
}

