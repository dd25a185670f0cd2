/*
 * Draws one club design in a reused list cell and answers its taps. UpdateData takes the cell
 * data, settles the lock first through SetLimitState and LimitText, and then passes the lock on to
 * the master's mark and to the material rows. A row keeps a copy of its material in SetSlot, and
 * its tap works from that copy, so SetSlot has to run before CanGive or OnClickSlot mean anything.
 * Likes go through the server: the cell data and the player's like set change when the reply
 * arrives.
 */
#include "craft/ClubMakerListSlot.h"

#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "craft/UIPopupSoulSelect.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "player/state/club/ClubRecords.h"
#include "tables/TableText.h"
#include "tables/eUserItemType.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetText;

using UIRefs::SetShown;

bool IsMaster() {
    const auto& member = DataManager::Instance().serverUserClubMember;
    return member && member->member_type == static_cast<int>(eClubMemberType::master);
}

}  // namespace

// ---- a material row ----

void DesignDevMatSlot::SetSlot(const TableManager::ClubCraftDevMatData& mat, int progress, bool isOpen) {
    progressCnt = progress;
    matData = mat;
    dev_id = mat.dev_id;
    materialValue = mat.material_value;
    // Club craft tables number their materials differently from rewards (honour coins are 2 here
    // and 12 there), so the type has to be converted before the reward look-up.
    const eRewardType kind =
        Utils::ConvertClubCraftMatTypeToRewardType(static_cast<eClubCraftMaterialType>(mat.material_type));
    const RewardInfo::UIData ui = RewardInfo::GetRewardUIData(kind, mat.material_value, eIconSize::icon);
    SetText(matNameLabel, mat.material_type == 1 ? Text("common_sapphire") : ui.name);
    if (matTexture) {
        matTexture->SetImage(ui.texture);
    }
    SetText(needCntLabel, TextFormat::ToString(mat.material_cnt, "N0"));
    SetText(progressLabel,
            std::to_string(progress) + "/" + std::to_string(mat.material_check_count));
    if (progressSlider) {
        // With 4 of 10 delivered the slider stands at 0.4. A check count of zero would divide by
        // zero, so it shows an empty slider.
        progressSlider->SetValue(mat.material_check_count > 0
                                     ? static_cast<float>(progress) / static_cast<float>(mat.material_check_count)
                                     : 0.0f);
    }
    SetShown(canGiveFxObj, isOpen && CanGive() && progress < mat.material_check_count);
}

// Compares the player's holdings with `material_cnt` alone, not multiplied by the count still
// open. For types 6 and 7 `material_value` is the id of the wear or item; for types 1 to 5 this
// check does not pass it on.
bool DesignDevMatSlot::CanGive() const {
    const DataManager& data = DataManager::Instance();
    switch (matData.material_type) {
        case 1: case 2: case 3: case 4: case 5:
            return data.IsEnoughWealth(matData.ConvertMatTypeToWealthType(), matData.material_cnt);
        case 6:
            return data.IsEnoughItem(eUserItemType::wear, matData.material_value, matData.material_cnt);
        case 7:
            return data.IsEnoughItem(eUserItemType::item, matData.material_value, matData.material_cnt);
        default:
            return true;
    }
}

void DesignDevMatSlot::OnClickSlot() {
    if (progressCnt >= matData.material_check_count) {
        return;  // complete: nothing more to give
    }
    if (!CanGive()) {
        UIManager::Instance().SetToastPopup(Text("toast_lack_material2"));
        return;
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupSoulSelect,
                                   Utils::ToParameter(UIPopupSoulSelect::eType::clubDesign, matData));
}

// ---- the design cell ----

std::string ClubMakerListSlot::LimitText(const TableManager::ClubCraftDevData& dev) {
    const TableManager& tables = TableManager::Instance();
    const DataManager& data = DataManager::Instance();
    // `limit_value` changes meaning with the type: for type 1 it is a club stage id, for other
    // non-zero types a club level.
    if (dev.limit_type == 0) {
        return "";
    }
    if (dev.limit_type == 1) {
        const auto cleared = data.serverClubCraftStageDataDic.find(dev.limit_value);
        if (cleared != data.serverClubCraftStageDataDic.end() && cleared->second.cleared_yn == "Y") {
            return "";
        }
        std::string label;
        if (const auto stage = tables.clubStageDataDic.find(dev.limit_value); stage != tables.clubStageDataDic.end()) {
            const auto chapter = tables.clubChapterDataDic.find(stage->second.chapter_id);
            // Builds a label such as "3-5" for stage 5 of chapter 3. An unknown chapter gives 0
            // for its number, and an unknown stage leaves the label empty.
            label = std::to_string(chapter != tables.clubChapterDataDic.end() ? chapter->second.chapter_num : 0) +
                    "-" + std::to_string(stage->second.stage_num);
        }
        return TextFormat::Format(Text("club_design_limit_stage"), {label});
    }
    if (data.serverClubData.detail.level >= dev.limit_value) {
        return "";
    }
    return TextFormat::Format(Text("club_design_limit_lv"), {dev.limit_value});
}

bool ClubMakerListSlot::SetLimitState() {
    const auto& devs = TableManager::Instance().clubCraftDevDataDic;
    const auto dev = devs.find(cell->designId);
    // An empty text means unlocked, so a design without a table row stays open. `cell` must be set
    // before this runs, because it is read without a test.
    const std::string text = dev != devs.end() ? LimitText(dev->second) : "";
    SetShown(inActiveObj, !text.empty());
    SetText(inActiveLabel, text);
    return !text.empty();
}

void ClubMakerListSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // Data of another kind, or null, leaves `cell` null and the widgets as they were; the tap
    // handlers then return at once and Index gives 0.
    cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell) {
        return;
    }
    const TableManager& tables = TableManager::Instance();
    SetText(bookMarkLabel, Text("favorite_wear"));
    bool showClubMark = IsMaster() && !cell->isComplete;
    // The cell is reused, so a lock left by the design shown before has to be hidden before this
    // one is examined.
    SetShown(inActiveObj, false);
    bool locked = false;
    if (const auto dev = tables.clubCraftDevDataDic.find(cell->designId);
        dev != tables.clubCraftDevDataDic.end() && dev->second.limit_type != 0) {
        locked = SetLimitState();
    }
    showClubMark = showClubMark && !locked;
    SetShown(clubBookMarkObj, showClubMark);
    for (size_t k = 0; k < designDevMatSlotArr.size(); ++k) {
        DesignDevMatSlot* row = designDevMatSlotArr[k].Get();
        if (row == nullptr) {
            continue;
        }
        const bool used = k < cell->clubCraftMatList.size();
        row->Owner()->SetActive(used);
        if (used) {
            // The two lists run in parallel by index; where the progress list is too short, the
            // progress counts as 0.
            const int progress = k < cell->progrssCntList.size() ? cell->progrssCntList[k] : 0;
            row->SetSlot(cell->clubCraftMatList[k], progress, !locked);
        }
    }
    // The cast cuts off the fraction, so 0.756 shows as 75%.
    SetText(progressLabel, std::to_string(static_cast<int>(cell->sliderVal * 100.0f)) + "%");
    if (progressSlider) {
        progressSlider->SetValue(cell->sliderVal);
    }
    SetShown(bookMarkObj, cell->isLike);
    const auto craft = tables.clubCraftDataDic.find(cell->designId);
    const int wear = craft != tables.clubCraftDataDic.end() ? craft->second.reward_wear_id : 0;
    SetText(designNameLabel, Text("wear_name_" + std::to_string(wear)));
    if (wearTexture) {
        wearTexture->SetImage(ResourceManager::Instance().GetWearIcon(wear));
    }
    if (starGridCtrl) {
        const auto row = tables.wearDataDic.find(wear);
        starGridCtrl->Set(row != tables.wearDataDic.end() ? row->second.rank : 0);
    }
}

void ClubMakerListSlot::OnClickLike() {
    if (!cell) {
        return;
    }
    std::set<int>& likes = DataManager::Instance().serverClubCraftLikeDataSet;
    const bool adding = !cell->isLike;
    // The limit holds for adding alone, so a player with five likes can still take one away.
    if (adding && static_cast<int>(likes.size()) >= kLikeMax) {
        UIManager::Instance().SetToastPopup(Text("club_craft_design_dev_like_limit"));
        return;
    }
    engine::Ref<ClubMakerListSlot> self(this);
    // Keeps hold of the data that was tapped, since the cell may show another design by the time
    // the reply comes.
    const std::shared_ptr<Cell> liked = cell;
    NetworkManager::Instance().RequestPostClubCraftLike(liked->designId, adding, [self, liked, adding](const ParameterArray&) {
        liked->isLike = adding;
        std::set<int>& set = DataManager::Instance().serverClubCraftLikeDataSet;
        if (adding) {
            set.insert(liked->designId);
        } else {
            set.erase(liked->designId);
        }
        // The mark is redrawn if this cell still shows the same data; the stored like above
        // changes in either case.
        if (self && self->cell == liked) {
            SetShown(self->bookMarkObj, adding);
        }
        FirebaseLogManager::Instance().OnClubCraftLike(liked->designId, adding);
    });
}

void ClubMakerListSlot::OnClickWearInfo() {
    if (!cell) {
        return;
    }
    const auto& crafts = TableManager::Instance().clubCraftDataDic;
    const auto craft = crafts.find(cell->designId);
    const int wear = craft != crafts.end() ? craft->second.reward_wear_id : 0;
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonItemDetail,
                                   Utils::ToParameter(wear, eRewardType::Wear, 0));
}
