/*
 * Fills one row of a ranking list and reports taps on it. UpdateData keeps the bound row in
 * rankingData, which the other methods read, and then either redraws only the texts or goes
 * through Init, which also dresses the thumbnail. A tap passes the row's index to the current
 * page.
 */
#include "social/UIRankUserSlot.h"

#include "core/TextFormat.h"
#include "core/Utils.h"
#include "tables/TableText.h"
#include "ui/IRankSlotPage.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

constexpr int kShownRanks = 20;

}  // namespace

void UIRankUserSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto row = std::dynamic_pointer_cast<RankingCellData>(cellData);
    // The same ranker again keeps its dressed thumbnail, the costly part, while its look stays;
    // rank and points are redrawn, as they change between two loads of the list.
    const bool sameLook = rankingData && row && row->user_id == rankingData->user_id &&
                          row->wearDic == rankingData->wearDic &&
                          row->profile_country_code == rankingData->profile_country_code &&
                          row->using_album == rankingData->using_album;
    rankingData = std::move(row);
    // A null or foreign cell leaves the slot unbound: Index gives -1 and taps are ignored.
    if (!rankingData) {
        return;
    }
    if (sameLook) {
        DrawTexts();
        return;
    }
    Init();
}

void UIRankUserSlot::DrawTexts() {
    const RankingCellData& row = *rankingData;
    Utils::SetNicknameLabel(nameLbl.Get(), row.nickname);
    if (pointLbl) {
        pointLbl->SetText(TextFormat::ToString(row.collected_vote, "N0"));
    }
    user_id = row.user_id;
    SetRankingLbl(row);
}

void UIRankUserSlot::Init() {
    DrawTexts();
    const RankingCellData& row = *rankingData;
    if (userProfileCmp) {
        userProfileCmp->Set(&row.wearDic, row.profile_country_code, row.using_album);
    }
}

void UIRankUserSlot::SetRankingLbl(const RankingCellData& row) {
    if (rankLbl) {
        std::string text;
        // Rank 20 shows as a rank, 21 as a percentile, and a friend row shows its rank even at
        // 150. Outside friend rows, a rank below 1 leaves the text empty.
        if (row.isFriendSlot || (row.ranking >= 1 && row.ranking <= kShownRanks)) {
            text = TextFormat::Format(TableText::GetString("common_ranking_3"), {row.ranking});
        } else if (row.ranking > kShownRanks) {
            text = TextFormat::Format(TableText::GetString("common_ranking_1"), {row.percentile});
        }
        rankLbl->SetText(text);
    }
    const bool medal = row.ranking >= 1 && row.ranking <= 3;
    UIRefs::SetShown(rank_1st, row.ranking == 1);
    UIRefs::SetShown(rank_2nd, row.ranking == 2);
    UIRefs::SetShown(rank_3rd, row.ranking == 3);
    if (rankLbl) {
        // The medal stands in for the text on ranks 1 to 3.
        rankLbl->Owner()->SetActive(!medal);
    }
}

void UIRankUserSlot::OnClickBaseSlot() {
    if (!rankingData) {
        return;
    }
    if (auto* page = UIManager::Instance().GetCurrentPageInstance<IRankSlotPage>()) {
        page->OnRankSlotClicked(rankingData->index);
    }
}
