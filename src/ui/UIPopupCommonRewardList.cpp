/*
 * Fills the recycling grid of a popup with one kind of reward rows. SetData reads the kind and the
 * page flag from the parameters, empties the grid, and the branch for the kind picks the
 * description, the cell template and the rows out of the static tables and the player's data. Rows
 * are added without a refresh, so the one refresh at the end lays out the whole list.
 */
#include "ui/UIPopupCommonRewardList.h"

#include <memory>

#include "core/ResourceManager.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/UIRewardListSlot.h"

void UIPopupCommonRewardList::OnAwake() {
    UIPopup::OnAwake();
    if (lbTitle) {
        lbTitle->SetText(Text("common_rewardlist"));
    }
    if (lbConfirm) {
        lbConfirm->SetText(Text("common_confirm"));
    }
}

// Swaps the grid's cell template and size, with one column. When the grid already holds a pool,
// GridPrefabChange rebuilds it and empties the data list, so this must run before a branch adds
// its first row; later it would drop the rows just added.
void UIPopupCommonRewardList::UseCell(const char* templateName, int width, int height) {
    engine::Template cell =
        ResourceManager::Instance().CreateUIObject(eUIType::Components, templateName);
    if (!cell) {
        engine::Log::Error("UIPopupCommonRewardList",
                           std::string("cell template not found : ") + templateName);
    }
    grid->GridPrefabChange(cell, width, height, 1);
}

void UIPopupCommonRewardList::SetDesc(const std::string& key) {
    if (lbDesc) {
        lbDesc->SetText(Text(key));
    }
}

void UIPopupCommonRewardList::SetData(const ParameterArray& param) {
    listType = UIParam::GetOr<eRewardListType>(param, 0, eRewardListType::FashionWeek);
    isDiaryPage = UIParam::GetOr<bool>(param, 1, false);
    if (!grid) {
        engine::Log::Error("UIPopupCommonRewardList", "no grid");
        return;
    }
    const TableManager& tables = TableManager::Instance();
    const DataManager& data = DataManager::Instance();
    grid->ClearItem(false);

    switch (listType) {
        case eRewardListType::FashionWeek: {
            SetDesc("fw_reward_des");
            UseCell(kCompetitionCell, 600, 210);
            const int season = data.ServerFashionWeekData_.season;
            const auto& rows = tables.fashionWeekRankRewardList;
            for (size_t i = 0; i < rows.size(); ++i) {
                if (rows[i].season_id == season) {
                    // The row travels as its index in the whole table, not its place among the
                    // season's rows: if rows 40 to 49 match, the cells get 40 to 49. The leading 0
                    // goes with such a table index; the academy branch passes 1 with a tier value.
                    grid->AddItem(std::make_shared<RankRewardCellData>(0, static_cast<int>(i)),
                                  false);
                }
            }
            break;
        }
        case eRewardListType::FashionAcademy: {
            SetDesc("fw_reward_des");
            UseCell(kCompetitionCell, 600, 210);
            const int entries = static_cast<int>(tables.fashionAcademyTierMapDataDic.size());
            for (const auto& [key, row] : tables.fashionAcademyTierMapDataDic) {
                // With 25 entries, key 20 stays 20, key 21 becomes 25 - 21 + 21 = 25 and key 25
                // becomes 21, so the keys above 20 come out in reverse.
                grid->AddItem(
                    std::make_shared<RankRewardCellData>(1, FashionAcademyTierValue(key, entries)),
                    false);
            }
            break;
        }
        case eRewardListType::Diary: {
            SetDesc("diary_reward_comment");
            UseCell(kDiaryCell, 550, 180);
            const int excludedTake = isDiaryPage ? 1 : 0;
            for (const ServerDiaryRewardData& entry : data.diaryRewardDataList) {
                const auto row = tables.diaryFavoriteRewardDic.find(entry.f_id);
                // Without a table row there is no condition or take type to judge the entry by.
                if (row == tables.diaryFavoriteRewardDic.end()) {
                    continue;
                }
                if (row->second.condition_type == 1 && row->second.take_type != excludedTake) {
                    grid->AddItem(std::make_shared<DiaryLikeRewardItemCellData>(entry), false);
                }
            }
            break;
        }
        case eRewardListType::ClubAttendance: {
            SetDesc("club_attendance_reward_desc");
            UseCell(kClubCell, 600, 210);
            const int level = data.serverClubData.detail.level;
            for (const auto& [key, row] : tables.clubAttendanceRewardDataDic) {
                if (row.club_level == level && row.club_mood_level != 0 &&
                    row.club_mood_reward_id != 0) {
                    grid->AddItem(std::make_shared<ClubRewardCellData>(row.club_mood_level,
                                                                       row.club_mood_reward_id),
                                  false);
                }
            }
            break;
        }
        // Adds no rows and leaves the description and the cell template as they were.
        case eRewardListType::ClubRaidPoint:
        default:
            break;
    }
    // An empty list still gets its pool, so the refresh lays out an empty grid.
    if (!grid->IsInit()) {
        grid->InitData();
    }
    grid->UpdateAllCellData(true);
}
