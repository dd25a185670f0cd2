/*
 * Fills the page slot of the share template with one diary page, poses its characters and passes
 * the finished action on to the capture.
 */
#include "social/CaptureDiary.h"

#include <utility>
#include <vector>

#include "engine/log.h"
#include "social/diary/DiaryPageSlot.h"
#include "ui/UIMultiRoleCharacter.h"

void CaptureDiary::CaptureStory(UIAction finished, const DiaryPageDetailData& page) {
    engine::GameObject* slot = Owner()->FindChild("DiaryPageSlot");
    if (slot == nullptr) {
        engine::Log::Error("CaptureDiary", "Can't find DiaryPageSlot");
        engine::Destroy(Owner());
        if (finished) {
            finished();
        }
        return;
    }
    capturedPageID = page.pageID;
    if (auto* shown = slot->GetComponent<DiaryPageSlot>()) {
        shown->SetData(page, false, false);
    }
    // The characters are gathered only after SetData, so the search runs over the slot as this
    // page has filled it.
    std::vector<UIMultiRoleCharacter*> characters;
    slot->GetComponentsInChildren(characters, true);
    for (UIMultiRoleCharacter* character : characters) {
        SetCaptureAnimation(character);
    }
    DoCapture(true, std::move(finished));
}
