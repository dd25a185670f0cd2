/*
 * Lists the stories of one brand and plays the chosen one in two parts, front story and then back
 * story. The list page filters the story table by brand id and gives the grid one record per
 * story; a tapped slot looks up the chapter and opens the player with chapter, stage and a part
 * flag. In the player isBackStory is the only memory of which part is running, and NextStory and
 * EndStory both steer by it.
 */
#include "brandzone/mall/UIBrandZoneStory.h"

#include "brandzone/mall/UIBrandZoneDesigner.h"
#include "tables/TableText.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

void UIBrandZoneStory::SetData(const ParameterArray& param) {
    _brandId = UIParam::GetOr<int>(param, 0, -1);
    if (sprBrandLogo) {
        sprBrandLogo->SetSpriteName("brand_logo_" + std::to_string(_brandId));
    }
    UIRefs::SetText(lbEmpty, Text("txt_bzitem_empty"));
    SetStoryList();
}

void UIBrandZoneStory::SetStoryList() {
    // Stays false when no row matches and also when there is no grid, so in both cases the empty
    // notice is shown.
    bool any = false;
    if (UICommonGrid2* cells = grid.Get()) {
        cells->ClearAbsolutely();
        cells->onCellChanged = [](int, UICommonGridCell2* cell) {
            if (cell != nullptr && cell->data()) {
                cell->UpdateCell(*cell->data());
            }
        };
        for (const auto& [id, row] : TableManager::Instance().brandPageStoryDic) {
            if (row.brand_id != _brandId) {
                continue;
            }
            auto cell = std::make_shared<UIBrandZoneStorySlot::Data>();
            cell->storyData = row;
            cell->scrollView = scrollView;
            cells->AddItem(cell, false);
            any = true;
        }
        cells->ResizeGrid();
        cells->UpdateAndApplyAllCells(false, false);
    }
    if (objEmpty) {
        objEmpty->SetActive(!any);
    }
}

void UIBrandZoneStorySlot::UpdateCell(const UICommonGridCell2::Data& record) {
    auto* typed = const_cast<Data*>(dynamic_cast<const Data*>(&record));
    if (typed == nullptr) {
        return;
    }
    // Binding comes before the drawing below because SetDesigner takes its story from Bound(), not
    // from the record passed in.
    if (_data.get() != typed) {
        UICommonGridCell2::UpdateCell(record);
        _data = std::make_shared<Data>(*typed);
    }
    if (!typed->dirty) {
        return;
    }
    SetDesigner();
    UIRefs::SetText(lbTitle, Text(typed->storyData.stage_name));
    UIRefs::SetText(lbDesc, Text(typed->storyData.stage_desc));
    if (dragView) {
        dragView->scrollView = typed->scrollView;
    }
    // Marks the record as drawn, so the next refresh with it stops at the check above. Code that
    // changes a record's story must set dirty again to have it redrawn.
    typed->dirty = false;
}

void UIBrandZoneStorySlot::SetDesigner() {
    auto data = Bound();
    if (!data) {
        return;
    }
    const auto& pages = TableManager::Instance().brandPageUIDic;
    const auto page = pages.find(data->storyData.brand_id);
    // A brand without a page row gets the offset 0, 0 and its designer is still placed.
    const float dx = page != pages.end() ? page->second.designer_story_x : 0.0f;
    const float dy = page != pages.end() ? page->second.designer_story_y : 0.0f;
    UIBrandZoneDesigner::PlaceDesigner(trDesignerPos.Get(), data->storyData.brand_id, dx, dy);
}

void UIBrandZoneStorySlot::OnClickSlot() {
    auto data = Bound();
    if (!data) {
        return;
    }
    const auto& stages = TableManager::Instance().stageDataDic;
    const auto stage = stages.find(data->storyData.stage_id);
    // A stage missing from the table opens the player with chapter 0. The false passed below makes
    // it begin with the front story.
    const int chapter = stage != stages.end() ? stage->second.chapter_id : 0;
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIBrandZoneStoryPlay),
                                        Utils::ToParameter(chapter, data->storyData.stage_id, false));
}

// ---- the player ----

void UIBrandZoneStoryPlay::SetData(const ParameterArray& param) {
    _chapterId = UIParam::GetOr<int>(param, 0, 0);
    _stageId = UIParam::GetOr<int>(param, 1, 0);
    isBackStory = UIParam::GetOr<bool>(param, 2, false);
    // The story page's machinery reads the stage from its stage record.
    previewPage = eUIPage::UIBrandZoneStoryPlay;
    serverStageData = ServerStageData{};
    // The stage must be in place before SetStory runs at the end of this method.
    serverStageData.stage_id = _stageId;
    UIRefs::SetShown(testSkipButton, false);
    SetStory();
}

void UIBrandZoneStoryPlay::SetStory() {
    UIStory::SetStory();
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
}

void UIBrandZoneStoryPlay::NextStory() {
    if (isBackStory) {
        EndStory();
        return;
    }
    isBackStory = true;
    SetStory();
}

void UIBrandZoneStoryPlay::EndStory() {
    StopTyping();
    // The end of the front story leads into the back story instead of closing. Starting from
    // false, the first EndStory goes to NextStory, which sets the flag and loads the second part;
    // the next EndStory finds true and closes. The two methods call each other only on opposite
    // flag values, so they do not loop.
    if (!isBackStory) {
        NextStory();
        return;
    }
    if (UIManager::Instance().commonSelectPopup) {
        UIManager::Instance().commonSelectPopup->OnClose();
    }
    OnClose();
}

void UIBrandZoneStoryPlay::OnClose() {
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetBackBtn(true);
    }
    // The waiting routine is stopped before the base class closes the page, and the handle is
    // emptied so that a repeated close does not stop it twice.
    if (waitForEndTyping) {
        StopRoutine(waitForEndTyping);
        waitForEndTyping = {};
    }
    UIPage::OnClose();
}
