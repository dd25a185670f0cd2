#include "club/ClubJourneyStageSlot.h"

#include <optional>
#include <string>
#include <vector>

#include "core/SoundManager.h"
#include "core/Utils.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "story/StoryTypes.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"

namespace {

// The club's record of the stage, from the club chapter answer; none when the club has none.
std::optional<ServerClubStageData> ClubStage(int stageId) {
    const auto stages = answer::Read<std::vector<ServerClubStageData>>(
        DataManager::Instance().serverClubChapterData.user_club_stage, "ClubJourneyStageSlot");
    if (stages) {
        for (const ServerClubStageData& stage : *stages) {
            if (stage.stage_id == stageId) {
                return stage;
            }
        }
    }
    return std::nullopt;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void ClubJourneyStageSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    cell_ = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell_) {
        return;
    }
    const auto& rows = TableManager::Instance().clubStageDataDic;
    const auto row = rows.find(cell_->stage_id);
    const int number = row != rows.end() ? row->second.stage_num : 0;
    if (stageNumLabel) {
        stageNumLabel->SetText(std::to_string(number));
    }
    const std::optional<ServerClubStageData> held = ClubStage(cell_->stage_id);
    if (pointLabel) {
        pointLabel->SetText(held ? std::to_string(held->point) : "0");
    }
    Show(lockObj, !held || held->is_open != "Y");
    Show(clearObj, held && held->cleared_yn == "Y");
}

void ClubJourneyStageSlot::OnClickSlot() {
    if (!cell_) {
        return;
    }
    const auto& rows = TableManager::Instance().clubStageDataDic;
    const auto row = rows.find(cell_->stage_id);
    const int chapterId = row != rows.end() ? row->second.chapter_id : 0;
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager::Instance().AddPopup(
        eUIPopup::UIPopupStageInfo,
        Utils::ToParameter(eChapterState::ClubJourney, chapterId, cell_->stage_id), true);
}
