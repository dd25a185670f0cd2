// The ambassador page's Rank, Pass and Setting tabs.

#include <unordered_map>

#include "brandzone/UIBrandAmbassador.h"
#include "brandzone/ambassador/AmbassadorRules.h"
#include "brandzone/ambassador/AmbassadorSlots.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "tables/eItemType.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

namespace Rules = AmbassadorRules;
namespace Rows = AmbassadorRows;

using UIRefs::SetShown;

// The pass season: the current one while in play, else the one before it.
int PassSeasonKey() {
    const auto& seasons = TableManager::Instance().ambassadorSeasonDic;
    // The season is chosen by server time, so a wrong clock on the device does not move the pass
    // to another season.
    return Rules::VoteSeasonKey(seasons, TimeManager::Instance().presentServerTime());
}

// Looks the key up inside the answer's "msg" object. It gives null when the root or "msg" is not
// an object, or when the key is absent, so callers need one check. The pointer leads into root and
// must not be kept after root is gone.
const boost::json::value* Field(const boost::json::value& root, const char* key) {
    const boost::json::value* msg = root.is_object() ? root.as_object().if_contains("msg") : nullptr;
    return msg != nullptr && msg->is_object() ? msg->as_object().if_contains(key) : nullptr;
}

}  // namespace

// ---- Rank ----

void UIBrandAmbassador::EnterRank() {
    // The answer may come after the page is destroyed, so the callback holds a Ref and asks it for
    // the live page instead of using this.
    engine::Ref<UIBrandAmbassador> self(this);
    NetworkManager::Instance().RequestGetAmbassadorRank([self](const ParameterArray& results) {
        UIBrandAmbassador* live = self.Get();
        const auto* ranks = UIParam::Get<RecvAmbRankData>(results, 0);
        if (live == nullptr || ranks == nullptr) {
            return;
        }
        // The answer belongs to the callback, so it is copied into the page. Both rank tabs later
        // draw from this copy without a new request.
        live->ambRankData = *ranks;
        // Both lists are sorted once, here. ShowRank takes a row's position as its rank, so a list
        // stored unsorted would show wrong numbers.
        for (boost::json::value* list : {&live->ambRankData.all_ranking, &live->ambRankData.brand_ranking}) {
            std::vector<AmbRankData> rows = Rows::ListOf<AmbRankData>(*list);
            // Highest points come first. std::sort promises no order between equal points, so tied
            // players may stand either way round.
            std::sort(rows.begin(), rows.end(),
                      [](const AmbRankData& a, const AmbRankData& b) { return a.collected_point > b.collected_point; });
            boost::json::array sorted;
            for (const AmbRankData& row : rows) {
                // The list is rebuilt from these four fields and anything else in the server's row
                // is dropped. A new field that the rank cells should show has to be added here as
                // well.
                sorted.push_back(boost::json::object{{"collected_point", row.collected_point},
                                                     {"nickname", row.nickname},
                                                     {"profile_country_code", row.profile_country_code},
                                                     {"user_id", row.user_id}});
            }
            *list = std::move(sorted);
        }
        // Draws from ambRankData, so it has to come after both lists are stored. Each entry to the
        // tab starts on the brand ranking.
        live->OnClickRankTabBtn(0);
        live->SetBottomButtonState();
    });
}

// Tab 0 is the brand ranking and any other index draws the total one. The choice is kept in
// rankTab_, and the button whose position equals idx is the one made active.
void UIBrandAmbassador::OnClickRankTabBtn(int idx) {
    rankTab_ = idx;
    for (int tab = 0; tab < 2; ++tab) {
        if (CommonButtonCtrl* button = rankTabBtnArr[static_cast<size_t>(tab)].Get()) {
            button->SetActive(tab == idx);
        }
    }
    if (idx == 0) {
        SetBrandRank();
    } else {
        SetTotalRank();
    }
}

void UIBrandAmbassador::SetBrandRank() {
    // own_data holds two ranks for the player: brand_ranking goes with this list and ranking with
    // the total one. Swapping them would put the wrong number in the player's own row.
    ShowRank(ambRankData.brand_ranking, Rows::OneOf<AmbMyRankData>(ambRankData.own_data).brand_ranking);
}

void UIBrandAmbassador::SetTotalRank() {
    ShowRank(ambRankData.all_ranking, Rows::OneOf<AmbMyRankData>(ambRankData.own_data).ranking);
}

// Fills the grid from an already sorted list, then the player's own row beneath its own null
// check, so either part can be absent from the layout without stopping the other.
void UIBrandAmbassador::ShowRank(const boost::json::value& list, int ownRank) {
    const std::vector<AmbRankData> rows = Rows::ListOf<AmbRankData>(list);
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    std::vector<Rules::RankRow> places;
    places.reserve(rows.size());
    if (UIReuseGrid* grid = rankGrid.Get()) {
        grid->ClearItem(false);
        for (size_t i = 0; i < rows.size(); ++i) {
            auto cell = std::make_shared<AmbassadorRankSlot::Cell>();
            cell->rankData = rows[i];
            // Rank is position plus one: points of 90, 70 and 70 get ranks 1, 2 and 3, so tied
            // players do not share a rank.
            cell->rank = static_cast<int>(i) + 1;
            grid->AddItem(cell, false);
        }
        grid->UpdateAllCellData(true);
    }
    // This list is built outside the grid check because the player's own row needs it even when
    // there is no grid.
    for (const AmbRankData& row : rows) {
        places.push_back({row.user_id, row.nickname, row.profile_country_code, row.collected_point});
    }
    if (AmbassadorRankSlot* own = myRankSlot.Get()) {
        auto cell = std::make_shared<AmbassadorRankSlot::Cell>();
        cell->rankData.nickname = me.nickname;
        cell->rankData.profile_country_code = me.profile_country_code;
        cell->rankData.user_id = me.user_id;
        // Name, country and id come from the local player data, but the points come from the rank
        // answer. They are the same on both tabs; only the rank differs.
        cell->rankData.collected_point = Rows::OneOf<AmbMyRankData>(ambRankData.own_data).collected_point;
        // OwnRank gets both the drawn list and the rank the server sent, so the number in the
        // player's own row is settled there and not in this method.
        cell->rank = Rules::OwnRank(places, me.user_id, ownRank);
        own->UpdateData(cell);
    }
}

// ---- Pass ----

void UIBrandAmbassador::EnterPass() {
    engine::Ref<UIBrandAmbassador> self(this);
    // Both tables are asked for in one request, so the pass and its rewards are stored together
    // before anything is drawn.
    NetworkManager::Instance().RequestUserTable(
        {"user_amb_pass", "user_amb_pass_reward"}, [self](const ParameterArray& results) {
            UIBrandAmbassador* live = self.Get();
            const auto* root = UIParam::Get<boost::json::value>(results, 0);
            if (live == nullptr || root == nullptr) {
                return;
            }
            RecvAmbassadorGetData& season = Season();
            // The table comes as an array, of which the first row is kept as the pass. A missing
            // or empty array leaves the earlier pass_data in place.
            if (const boost::json::value* pass = Field(*root, "user_amb_pass");
                pass != nullptr && pass->is_array() && !pass->as_array().empty()) {
                season.pass_data = pass->as_array().front();
            }
            if (const boost::json::value* rewards = Field(*root, "user_amb_pass_reward")) {
                // Unlike the pass row, the reward list is stored whole, so an empty list from the
                // server replaces the old one.
                season.pass_reward_data = *rewards;
            }
            live->SetPassData(true);
            live->SetBottomButtonState();
        });
}

// Joins three sources into one cell per level: the season's level table, the player's pass level
// and points, and the player's reward rows. It reads stored data and sends no request, so that
// data must be up to date first.
void UIBrandAmbassador::SetPassData(bool reposition) {
    UIReuseGrid* grid = passGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // The grid is emptied before the season is looked up, so a season with no levels ends as an
    // empty grid and not as the previous cells.
    grid->ClearItem(false);
    const int key = PassSeasonKey();
    const RecvAmbassadorGetData& season = Season();
    const AmbPassData pass = Rows::OneOf<AmbPassData>(season.pass_data);
    std::unordered_map<int, AmbPassRewardData> rewards;
    for (const AmbPassRewardData& row : Rows::ListOf<AmbPassRewardData>(season.pass_reward_data)) {
        // Rows of other seasons are passed over, since steps alone do not tell seasons apart. If a
        // step occurs twice, try_emplace keeps the first row.
        if (row.pass_season == key) {
            rewards.try_emplace(row.r_step, row);
        }
    }
    const auto& table = TableManager::Instance().ambassadorPassRewardDataDic;
    const auto levels = table.find(key);
    if (levels == table.end()) {
        grid->UpdateAllCellData(reposition);
        return;
    }
    std::vector<Rules::PassLevelRow> rows;
    for (const auto& [level, row] : levels->second) {
        rows.push_back({row.level, row.req_point});
    }
    // The sums are worked out for all levels together, and the loop below pairs them by position.
    // Both loops walk the same unchanged table, so the order matches; skipping a level in just one
    // of them would shift every later cell.
    const std::vector<Rules::PassCellSums> sums = Rules::PassCells(rows, pass.level, pass.exp);
    size_t at = 0;
    for (const auto& [level, row] : levels->second) {
        auto cell = std::make_shared<AmbassadorPassSlot::Cell>();
        const Rules::PassCellSums& sum = sums[at++];
        cell->level = row.level;
        cell->reqExp = sum.reqExp;
        cell->totalExp = sum.totalExp;
        cell->sliderVal = sum.sliderVal;
        cell->isClear = sum.isClear;
        cell->freeRewardId = row.reward_id;
        cell->passRewardId = row.p_reward_id;
        cell->freeVoteRewardCnt = row.vote_reward_cnt;
        cell->passVoteRewardCnt = row.p_vote_reward_cnt;
        // The level in the table is matched with r_step of the reward row. Without such a row,
        // tableId and receivedReward keep the cell's defaults.
        if (const auto reward = rewards.find(row.level); reward != rewards.end()) {
            cell->tableId = reward->second.id;
            // The flag tells whether a reward is still waiting, so "N" on an existing row means it
            // has been collected.
            cell->receivedReward = reward->second.reward_yn == "N";
        }
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(reposition);
}

// ---- Setting ----

void UIBrandAmbassador::SetSettingTabUI(eAmbassadorSettingState state) {
    // The achievement list takes over the whole tab: in that state both tab buttons are hidden,
    // not just switched off. In the other two states both are visible and the current one is
    // active.
    settingState_ = state;
    if (CommonButtonCtrl* button = recordTabBtn.Get()) {
        button->SetActive(state == eAmbassadorSettingState::Main);
        button->Owner()->SetActive(state != eAmbassadorSettingState::Achivement);
    }
    if (CommonButtonCtrl* button = myFeedTabBtn.Get()) {
        button->SetActive(state == eAmbassadorSettingState::MyFeed);
        button->Owner()->SetActive(state != eAmbassadorSettingState::Achivement);
    }
    SetShown(recordObj, state == eAmbassadorSettingState::Main);
    SetShown(myFeedObj, state == eAmbassadorSettingState::MyFeed);
    SetShown(achievementObj, state == eAmbassadorSettingState::Achivement);
}

// The ambassador's points are not read from a stored total but added up from the achievement
// records on each call, so the records must be stored before this runs.
void UIBrandAmbassador::SetSettingUI() {
    const TableManager& tables = TableManager::Instance();
    int exp = 0;
    for (const AmbassadorAchieveData& record : Rows::ListOf<AmbassadorAchieveData>(Season().user_amb_achieve_data)) {
        // Points count once the reward is collected. With one achieved record of 100 collected and
        // another of 50 still waiting, exp is 100.
        if (record.achieved_yn != "Y" || record.achieved_reward_yn == "Y") {
            continue;
        }
        const auto category = tables.ambassadorAchievementDic.find(record.category);
        if (category == tables.ambassadorAchievementDic.end()) {
            continue;
        }
        const auto step = category->second.find(record.step);
        // A step the table lacks adds nothing, just as an unknown category is skipped above.
        exp += step != category->second.end() ? step->second.exp : 0;
    }
    const Rules::LevelShown shown = Rules::AmbassadorLevel(tables.ambassadorLevelList, exp);
    if (engine::Label* label = levelLabel.Get()) {
        label->SetText(std::to_string(shown.level));
    }
    if (engine::Label* label = expLabel.Get()) {
        label->SetText(TextFormat::ToString(shown.shownExp, "N0"));
    }
    if (engine::Label* label = nextLevelLabel.Get()) {
        // The label shows what is still missing, counted from the full sum and not from shownExp:
        // with next at 1500 and exp at 1200 it shows 300.
        label->SetText(Text("common_next_lavel_1") + " " +
                       TextFormat::Format(Text("common_next_lavel_2"),
                                          {FormatArg(TextFormat::ToString(shown.next - exp, "N0"))}));
    }
    if (engine::Sprite* bar = levelBar.Get()) {
        bar->SetFillAmount(shown.bar);
    }
    SetBadgeGrid();
    if (engine::Texture* icon = levelIcon.Get()) {
        icon->SetImage(ResourceManager::Instance().GetAmbassadorLevelIcon(shown.level));
    }
}

void UIBrandAmbassador::OnClickAchievementButton() {
    engine::Ref<UIBrandAmbassador> self(this);
    NetworkManager::Instance().RequestUserTable({"user_amb_achievement"}, [self](const ParameterArray& results) {
        UIBrandAmbassador* live = self.Get();
        const auto* root = UIParam::Get<boost::json::value>(results, 0);
        if (live == nullptr || root == nullptr) {
            return;
        }
        // If the answer lacks the table, the records already held stay and the list is drawn from
        // those.
        if (const boost::json::value* records = Field(*root, "user_amb_achievement")) {
            Season().user_amb_achieve_data = *records;
        }
        if (ITopBar* bar = UIManager::Instance().PeekTopBar()) {
            bar->OverrideBackButtonLabel(eUIPage::UIBrandAmbassador);
        }
        // The panel changes when the answer arrives, not on the click, so a request without a
        // usable answer leaves the page as it was. The list opens on the achievements in progress.
        live->achievementActiveState = true;
        live->SetSettingTabUI(eAmbassadorSettingState::Achivement);
        live->SetAmbassadorAchievementUI(false);
    });
}

// Draws one of two lists from the stored records: complete picks those achieved and collected, and
// false picks the rest.
void UIBrandAmbassador::SetAmbassadorAchievementUI(bool complete) {
    if (CommonButtonCtrl* button = achievementProgressBtn.Get()) {
        button->SetActive(!complete);
    }
    if (CommonButtonCtrl* button = achievementCompleteBtn.Get()) {
        button->SetActive(complete);
    }
    UIReuseGrid* grid = achievementGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    const auto& table = TableManager::Instance().ambassadorAchievementDic;
    for (const AmbassadorAchieveData& record : Rows::ListOf<AmbassadorAchieveData>(Season().user_amb_achieve_data)) {
        // An achieved record whose reward is still waiting counts as in progress, so the player
        // finds it there with canRecvReward set.
        const bool done = record.achieved_yn == "Y" && record.achieved_reward_yn != "Y";
        const auto category = table.find(record.category);
        if (done != complete || category == table.end()) {
            continue;
        }
        auto cell = std::make_shared<AmbassadorAchievementSlot::Cell>();
        cell->isClear = record.achieved_yn == "Y";
        cell->id = record.id;
        cell->canRecvReward = record.achieved_reward_yn == "Y";
        cell->currCnt = record.current_cnt;
        // A record with an unknown category gets no cell, but one with an unknown step does, with
        // the table's fields left at their defaults.
        if (const auto step = category->second.find(record.step); step != category->second.end()) {
            cell->reqCnt = step->second.req_cnt;
            cell->reward_entitle = step->second.reward_entitle;
            cell->reward_exp = step->second.exp;
            cell->achieveId = step->second.id;
        }
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

void UIBrandAmbassador::SetBadgeGrid() {
    UIReuseGrid* grid = badgeGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    const auto& items = TableManager::Instance().itemDataDic;
    for (const auto& [itemId, owned] : DataManager::Instance().ServerItemDataDict) {
        // The item is looked up by the owned row's item_id, not by the dictionary's own key.
        const auto row = items.find(owned.item_id);
        // A badge the item table lacks is shown too: its picture comes with the item.
        if (row != items.end() && row->second.type != static_cast<int>(eItemType::ambassador_badge)) {
            continue;
        }
        auto cell = std::make_shared<AmbassadorBadgeSlot::Cell>();
        cell->id = owned.item_id;
        cell->count = owned.cnt;
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}
