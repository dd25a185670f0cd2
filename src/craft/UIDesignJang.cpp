/*
 * Counts the open workshop slots in the server's records and draws that number and a finished mark
 * on the design hub panel. Start launches a coroutine that recounts through the static
 * GetWorkingCount, then waits a second. The handle in updateRefresh links the two: a restart stops
 * the routine it holds, and the routine empties it on its last pass. Counting needs no panel, so
 * the atelier menu uses the same function for its own mark.
 */
#include "craft/UIDesignJang.h"

#include <optional>

#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "craft/UIDesign.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/IContentsMove.h"
#include "ui/UIManager.h"

void UIDesignJang::Start() {
    if (engine::Label* shop = lbShop.Get()) {
        shop->SetText(TableManager::Instance().GetString("chipshop_name"));
    }
    StartUpdateRefresh();
}

void UIDesignJang::StartUpdateRefresh() {
    if (updateRefresh) {
        // Without this stop, a second loop would run beside the first and both would write the
        // same label and mark.
        StopRoutine(updateRefresh);
    }
    updateRefresh = StartRoutine(UpdateRefresh());
}

void UIDesignJang::RefreshWorkingStatus() {
    if (UIDesign* page = UIManager::Instance().GetCurrentPageInstance<UIDesign>()) {
        if (UIDesignJang* panel = page->uiJang()) {
            panel->StartUpdateRefresh();
        }
    }
}

void UIDesignJang::GetWorkingCount(bool& hasComplete, int& workingCount) {
    hasComplete = false;
    workingCount = 0;
    const DateTime now = TimeManager::Instance().presentServerTime();
    for (const auto& [id, slot] : DataManager::Instance().serverWorkshopDic) {
        const std::optional<DateTime> end = DateTime::TryParse(slot.end_time);
        if (!Utils::ConvertYN(slot.open_yn) || !end) {
            continue;
        }
        ++workingCount;
        // A finished slot still counts as working: one open slot past its end and one still
        // running give a count of 2 and hasComplete true. An end time equal to now is not finished
        // unless complete_yn says so.
        if (*end < now || Utils::ConvertYN(slot.complete_yn)) {
            hasComplete = true;
        }
    }
}

engine::Routine UIDesignJang::UpdateRefresh() {
    while (true) {
        bool hasComplete = false;
        int workingCount = 0;
        GetWorkingCount(hasComplete, workingCount);
        if (engine::GameObject* mark = objNew.Get()) {
            mark->SetActive(hasComplete);
        }
        if (engine::Label* label = lbWorkingCount.Get()) {
            label->SetText(TableManager::Instance().GetString("workshop_craft_msg") + " (" +
                           std::to_string(workingCount) + ")");
        }
        if (workingCount == 0) {
            updateRefresh = {};
            co_return;
        }
        co_await engine::WaitForSeconds{1.0f};
    }
}

void UIDesignJang::OnClickedWorking() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupJangWorkshopSlots, Utils::ToParameter(0), true);
}

void UIDesignJang::OnClickedShop() {
    IContentsMove::Get().MoveContents(eMoveContents::PotatoChipShop);
}
