/*
 * Fills a reused list cell with one club stage and opens that stage's info on a tap. UpdateData
 * keeps the cell data and has SetData write the texts, the cover and the progress on each update,
 * while SetWearData dresses the model when the stage changes. Names and numbers come from the
 * tables, the open state and the points from the club's records. SetData leaves its finding in
 * isOpen, which OnClickSlot relies on.
 */
#include "club/ClubJourneyStageSlot.h"

#include <string>

#include "club/ClubTourRules.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "player/DataManager.h"
#include "player/state/club/ClubEventRecords.h"
#include "tables/TableText.h"
#include "ui/eChapterState.h"
#include "tables/TableManager.h"
#include "ui/ClubView.h"
#include "ui/UIManager.h"

using ClubView::Say;
using ClubView::Show;

namespace {

// Null for a stage the table lacks; the callers then go on with 0 for its chapter, number and
// clear points.
const TableManager::ClubStage* StageRow(int stageId) {
    const auto& rows = TableManager::Instance().clubStageDataDic;
    const auto row = rows.find(stageId);
    return row != rows.end() ? &row->second : nullptr;
}

}  // namespace

void ClubJourneyStageSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell) {
        return;
    }
    SetData();
    // Dressing is skipped while the cell stays on the same stage, so a refresh of the points does
    // not dress the model again. currStage starts at -1, so the first real stage id gets through.
    if (cell->stage_id != currStage) {
        currStage = cell->stage_id;
        SetWearData();
    }
}

void ClubJourneyStageSlot::SetData() {
    const TableManager::ClubStage* row = StageRow(cell->stage_id);
    const auto& chapters = TableManager::Instance().clubChapterDataDic;
    const auto chapter = row != nullptr ? chapters.find(row->chapter_id) : chapters.end();
    const int c = chapter != chapters.end() ? chapter->second.chapter_num : 0;
    const int s = row != nullptr ? row->stage_num : 0;
    Say(stageInfoLabel, TextFormat::Format("{0} - {1}", {c, s}));
    Say(stageTitleLabel, Text("stage_name_" + std::to_string(cell->stage_id)));
    if (stageThemaTexture) {
        stageThemaTexture->SetImage(ResourceManager::Instance().GetClubIconTexure(ClubTourRules::StageThemeIcon(s)));
    }
    Say(stageInactiveLabel, TextFormat::Format(Text("club_stage_inactive_desc"), {c, s - 1}));
    // The slider's parent is what gets switched, so whatever surrounds the slider goes with it.
    engine::GameObject* bar = progressSlider ? progressSlider->Owner()->Parent() : nullptr;
    // The lookup is built anew from the club's records on each call. stage points into held, so
    // held has to live as long as stage is used.
    const ClubChapterDics held = ClubChapterDics::MakeDic(DataManager::Instance().serverClubChapterData);
    const auto stage = held.userClubStageDic.find(cell->stage_id);
    // A stage the club has no record of counts as closed, just like one whose flag is not "Y".
    isOpen = stage != held.userClubStageDic.end() && stage->second.is_open == "Y";
    Show(stageInactiveObj, !isOpen);
    if (bar != nullptr) {
        bar->SetActive(isOpen);
    }
    if (!isOpen) {
        return;
    }
    // What the cell shows of the points stays with the cell: the club's record keeps the server's.
    const ClubTourRules::StageProgress progress =
        ClubTourRules::StageProgressOf(stage->second.point, row != nullptr ? row->clear_point : 0);
    if (progressSlider) {
        progressSlider->SetValue(progress.fill);
    }
    Say(stageProgressLabel, std::to_string(progress.percent) + "%");
}

void ClubJourneyStageSlot::SetWearData() {
    if (!character) {
        return;
    }
    // The default look goes on first: it replaces what the cell's last stage wore, and it is what
    // remains when the stage has no hint row.
    character->SetDefaultWear();
    const auto& hints = TableManager::Instance().stageHintDataDic;
    const auto hint = hints.find(cell->stage_id);
    if (hint == hints.end()) {
        return;
    }
    for (const int wear : hint->second.hintWearIDList) {
        if (wear > 0) {
            character->SetWearByPrefab(wear, false, true);
        }
    }
}

// Goes by the isOpen of the last SetData and does not look the stage up again, so a stage opened
// since then answers as closed until the cell is updated.
void ClubJourneyStageSlot::OnClickSlot() {
    if (!cell) {
        return;
    }
    if (!isOpen) {
        UIManager::Instance().SetToastPopup(Text("stage_close_des"));
        return;
    }
    const TableManager::ClubStage* row = StageRow(cell->stage_id);
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager::Instance().AddPopup(
        eUIPopup::UIPopupStageInfo,
        Utils::ToParameter(eChapterState::ClubJourney, row != nullptr ? row->chapter_id : 0, cell->stage_id), true);
}
