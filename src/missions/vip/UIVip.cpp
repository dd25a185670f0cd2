/*
 * Fills the VIP page from two sources: the player's ServerVipData for the icon, level and
 * experience bar, and the VIP table for the level being looked at. SetData, SetVIPUI and
 * OnClickArrow first set currentSelectVipLevel and then run SetArrows and SetVIPLevelInfo, which
 * read that field rather than take a level. SetVIPLevelInfo writes the texts and goes on to the
 * advantage list and the reward area. SetPlayerInfo runs from SetData alone, so browsing levels
 * leaves the player's own part as it was.
 */
#include "missions/vip/UIVip.h"

#include <string>
#include <vector>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "missions/vip/VipRewardCells.h"
#include "player/DataManager.h"
#include "player/state/missions/ServerVipData.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/ITopBar.h"
#include "ui/MannequinBox.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIVip";
// From this level on the page has no next level to name.
constexpr int kTopShownLevel = 15;

std::string Thousands(int value) {
    return TextFormat::ToString(value, "N0");
}

// The pointer leads into the table's own map, not to a copy. A level without a row gives null,
// which the callers here test before reading a column.
const TableManager::VIPLevelData* VipRow(int level) {
    const auto& rows = TableManager::Instance().vipLevelDataDic;
    const auto found = rows.find(level);
    return found != rows.end() ? &found->second : nullptr;
}

}  // namespace

// ---- the advantage cell ----

void VipAdvantageSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // The grid hands cells over by their base type. A cell of another kind casts to null, and the
    // slot then keeps its earlier index and text.
    const auto line = std::dynamic_pointer_cast<VipAdvantageItemCellData>(cellData);
    if (!line) {
        return;
    }
    index_ = line->Index();
    SetText(lbText, line->text);
}

// ---- the page ----

void UIVip::OnAwake() {
    UIPage::OnAwake();
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
    SetText(lbTitle, "VIP");
    SetText(lbCharge, Text("common_charge2"));
}

void UIVip::SetData(const ParameterArray& param) {
    SetPlayerInfo();
    // A pointer keeps "no level given" apart from a given number; a given level wins over the
    // player's own.
    const int* given = UIParam::Get<int>(param, 0);
    const int own = DataManager::Instance().serverVipData.level;
    currentSelectVipLevel = given != nullptr ? *given : own;
    // Row 0 is the baseline that advantages are measured from, not a level to show, so a player at
    // 0 or a given 0 opens on level 1.
    if (currentSelectVipLevel == 0) {
        currentSelectVipLevel = 1;
    }
    SetArrows();
    SetVIPLevelInfo();
}

void UIVip::SetVIPUI(int vipLevel) {
    currentSelectVipLevel = vipLevel;
    SetArrows();
    SetVIPLevelInfo();
}

// Rows are counted from level 0, so 16 rows numbered 0 to 15 give 15. This relies on the levels
// having no gaps.
int UIVip::LastLevel() {
    return static_cast<int>(TableManager::Instance().vipLevelDataDic.size()) - 1;
}

// The target test also keeps the division from dividing by zero. Both numbers are cast first
// because whole-number division would drop the fraction: 250 of 1000 gives 0.25, not 0.
float UIVip::Progress(const ServerVipData& vip) {
    if (vip.current_exp < 1 || vip.target_exp <= 0) {
        return 0.0f;
    }
    return static_cast<float>(vip.current_exp) / static_cast<float>(vip.target_exp);
}

std::string UIVip::ProgressText(const ServerVipData& vip) {
    return Thousands(vip.current_exp) + "/" + Thousands(vip.target_exp);
}

void UIVip::SetPlayerInfo() {
    const ServerVipData& vip = DataManager::Instance().serverVipData;
    if (texVipIcon) {
        texVipIcon->SetImage(ResourceManager::Instance().GetOtherIconTexture(
            "vip_rank_" + std::to_string(vip.level) + "_icon", true));
        texVipIcon->MakePixelPerfect();
    }
    SetText(lbLevel, Text("txt_level") + std::to_string(vip.level));
    // The message takes the experience still missing and the next level: at level 3 with 200 of
    // 500 points these are 300 and 4. From kTopShownLevel on, a dash stands in their place.
    SetText(lbNeedExp, vip.level < kTopShownLevel
                           ? TextFormat::Format(Text("txt_vip_level_needexp_msg"),
                                                {vip.target_exp - vip.current_exp, vip.level + 1})
                           : std::string("-"));
    SetText(lbProgress, ProgressText(vip));
    if (progressBar) {
        progressBar->SetValue(Progress(vip));
    }
}

void UIVip::SetArrows() {
    if (currentSelectVipLevel < 2) {
        SetShown(leftArrow, false);
        SetShown(rightArrow, true);
        return;
    }
    // With a last level of 15, levels 2 to 14 show both arrows and level 15 only the left one.
    SetShown(leftArrow, true);
    SetShown(rightArrow, currentSelectVipLevel < LastLevel());
}

void UIVip::SetVIPLevelInfo() {
    const int level = currentSelectVipLevel;
    const bool own = level == DataManager::Instance().serverVipData.level;
    SetShown(objCurrentLevel, own);
    SetShown(objOtherLevel, !own);
    const std::string heading = TextFormat::Format(Text("txt_viplevel_buff"), {level});
    // Only the heading of the block just shown is written; the hidden one keeps its old text until
    // its block is shown again.
    SetText(own ? lbCurrentLevel : lbOtherLevel, heading);
    const TableManager::VIPLevelData* row = VipRow(level);
    // A missing row does not end the method: the description is emptied, and the two calls at the
    // end look the row up again and handle its absence themselves, so nothing of the level shown
    // before stays in the lists.
    if (row == nullptr) {
        engine::Log::Error(kTag, "no vip_level row for level " + std::to_string(level));
    }
    SetText(lbAdvantageDesc,
            row != nullptr ? TextFormat::Format(Text("txt_vip_level_exp_msg"),
                                                {Thousands(row->required_exp), Thousands(level)})
                           : std::string());
    SetText(lbRewardCaption, TextFormat::Format(Text("txt_viplevel_gift"), {level}));
    SetAdvantageList();
    SetRewardGird();
}

std::vector<std::string> UIVip::AdvantageLines(int level) {
    std::vector<std::string> lines;
    const TableManager::VIPLevelData* row = VipRow(level);
    if (row == nullptr) {
        return lines;
    }
    // The baseline is copied, with a value-initialised row standing in when row 0 is missing, so
    // the subtractions below need no null test.
    const TableManager::VIPLevelData* baseRow = VipRow(0);
    const TableManager::VIPLevelData base = baseRow != nullptr ? *baseRow : TableManager::VIPLevelData{};
    if (row->daily_reward_id > 0) {
        const auto& rewards = TableManager::Instance().rewardDataDic;
        const auto reward = rewards.find(row->daily_reward_id);
        // A missing reward row costs only the daily lines; the buff lines below are still made.
        if (reward == rewards.end()) {
            engine::Log::Error(kTag, "can not found reward id : " +
                                         std::to_string(row->daily_reward_id));
        } else {
            const auto& r = reward->second;
            const auto daily = [&lines](const std::string& name, int amount) {
                if (amount > 0) {
                    lines.push_back(TextFormat::Format(Text("txt_cash_duration_dec"),
                                                       {name, Thousands(amount)}));
                }
            };
            daily(Text("common_sapphire"), r.sapphire);
            daily(Text("common_coin"), r.coin);
            daily(Text("common_princess_coin"), r.princess_coin);
            daily(Text("common_heart"), r.heart);
            // The item's name key is built from its id, so id 12 looks up "item_name_12"; the test
            // keeps a row without an item from asking for a name.
            if (r.item_id > 0) {
                daily(Text("item_name_" + std::to_string(r.item_id)), r.item_cnt);
            }
        }
    }
    struct Line {
        const char* key;
        int value;
        bool thousands;
    };
    // Counts that row 0 also grants are shown as the gain over it: 5 stage recharges against 3 in
    // row 0 give a line with 2. The free recharges and the extra hearts are taken whole. A result
    // of 0 or less gives no line, and the order here is the order on the page.
    const Line table[] = {
        {"txt_stage_clear_count_charge", row->stage_recharge_cnt - base.stage_recharge_cnt, true},
        {"txt_stage_clear_count_freecharge", row->stage_free_recharge_cnt, true},
        {"txt_sub_stage_clear_count_charge",
         row->sub_stage_recharge_cnt - base.sub_stage_recharge_cnt, true},
        {"txt_sub_stage_clear_count_freecharge", row->sub_stage_free_recharge_cnt, true},
        {"txt_vip_buff_chargeheart_count", row->heart_recharge_cnt - base.heart_recharge_cnt, true},
        {"txt_vip_buff_heart_count", row->additional_max_heart_cnt, true},
        {"txt_vip_buff_chargecoin_count", row->coin_recharge_cnt - base.coin_recharge_cnt, true},
        {"txt_vip_buff_add_attd_count", row->additional_attd_cnt - base.additional_attd_cnt, false},
        {"txt_vip_buff_academy_research_count",
         row->fashion_academy_research_cnt - base.fashion_academy_research_cnt, false},
        {"txt_vip_buff_academy_ticket_buy_count",
         row->fashion_academy_additional_ticket_buy_cnt -
             base.fashion_academy_additional_ticket_buy_cnt,
         false},
    };
    for (const Line& line : table) {
        if (line.value > 0) {
            lines.push_back(TextFormat::Format(
                Text(line.key),
                {line.thousands ? Thousands(line.value) : std::to_string(line.value)}));
        }
    }
    return lines;
}

void UIVip::SetAdvantageList() {
    UIReuseGrid* grid = reuseAdvantageGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    const std::vector<std::string> lines = AdvantageLines(currentSelectVipLevel);
    for (size_t i = 0; i < lines.size(); ++i) {
        auto cell = std::make_shared<VipAdvantageItemCellData>();
        cell->m_Index = static_cast<int>(i);
        cell->text = lines[i];
        grid->AddItem(cell, false);
    }
    // The list is refilled for each level shown, but the grid is initialised only the first time;
    // later passes go straight to the update.
    if (!grid->IsInit()) {
        grid->InitData();
    }
    grid->UpdateAllCellData(true);
}

void UIVip::SetRewardGird() {
    const TableManager::VIPLevelData* row = VipRow(currentSelectVipLevel);
    const int setId = row != nullptr ? row->level_up_reward_collection : 0;
    const TableManager::RewardData* reward = nullptr;
    // Asking only for ids above 0 matters because RewardRow logs an error for an id it cannot
    // find, and a level without a level-up reward is no error.
    if (row != nullptr && row->level_up_reward > 0) {
        reward = VipRewardCells::RewardRow(row->level_up_reward);
    }
    // One of three layouts is chosen: a collection wins over a single wear, and with neither the
    // normal grid stands alone. Both previews share the half grid.
    const bool collection = setId != 0;
    const bool wear = !collection && reward != nullptr && reward->wear_id > 0;
    SetShown(hasGlassParentObj, collection);
    SetShown(hasWearParentObj, wear);
    SetShown(normalGridObj, !collection && !wear);
    SetShown(halfGridObj, collection || wear);
    // Both grids are emptied although one is filled below, so the other cannot keep cells of a
    // level shown earlier.
    for (const engine::Ref<UIReuseGrid>& list : {reuseRewardGrid, glassLessReuseRewardGrid}) {
        if (list) {
            list->ClearItem(false);
        }
    }
    if (collection) {
        SetRewardCollectionUI(setId);
    } else if (wear) {
        SetRewardWearUI(reward->wear_id);
    }
    // This choice must follow the same test as halfGridObj and normalGridObj above, or the cells
    // would go into the grid that belongs to the other layout.
    UIReuseGrid* grid = collection || wear ? reuseRewardGrid.Get() : glassLessReuseRewardGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // A collection can come without a reward row; the grid is then still updated, with no cells.
    // The wear gets a cell only beside a collection, since in the wear layout the mannequin
    // already shows it.
    if (reward != nullptr) {
        const auto cells = VipRewardCells::LevelUpCells(*reward, collection);
        for (size_t i = 0; i < cells.size(); ++i) {
            cells[i]->m_Index = static_cast<int>(i);
            grid->AddItem(cells[i], false);
        }
    }
    if (!grid->IsInit()) {
        grid->InitData();
    }
    grid->UpdateAllCellData(true);
}

void UIVip::SetRewardCollectionUI(int setId) {
    UIMultiRoleCharacter* character = collectionRewardCharacter.Get();
    if (character == nullptr) {
        return;
    }
    character->ClearPivots();
    character->SetDefaultWear();
    character->SetSkinByPrefab(engine::Settings::GetInt(UIMultiRoleCharacter::kSkinSettingKey, 0),
                               false);
    // The set is put on last, over the default wear and the stored skin.
    character->SetWearBySet(setId, false, false, false);
}

void UIVip::SetRewardWearUI(int wearId) {
    if (MannequinBox* box = mannequin.Get()) {
        box->SetSelectItem(wearId);
    }
}

void UIVip::OnClickArrow(int direction) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // Any direction other than 0 counts as up. The step has no range check of its own and relies
    // on SetArrows hiding the arrow that would lead out of range.
    currentSelectVipLevel += direction == 0 ? -1 : 1;
    SetArrows();
    SetVIPLevelInfo();
}

void UIVip::OnClickChargeButton() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager& ui = UIManager::Instance();
    // The page's own entry has to leave the list first, since the test below looks at the last
    // entry, which should be the page underneath.
    const auto own = ui.PopUIBaseInfo(eUIPage::UIVip);
    const bool byRoute = own && own->isGetRoute;
    // A shop entry directly beneath is replaced, so that shop, VIP becomes one shop entry on the
    // sapphire tab instead of two in a row. When the page was opened by a get route, that entry
    // stays. The empty test must come first, because back() on an empty list is undefined.
    if (!byRoute && !ui.uiBaseInfoList.empty() &&
        ui.uiBaseInfoList.back()->pageEnum == eUIPage::UIInAppShop) {
        ui.PopUIBaseInfo(eUIPage::UIInAppShop);
    }
    constexpr int kSapphireTab = 3;
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIInAppShop), Utils::ToParameter(kSapphireTab),
                     false);
}
