#pragma once
// The share picture of a question-and-answer diary page: the root component of the template
// named after the page layout's image with "_share" (UIManager::DoCaptureDiaryStory builds it
// directly under "UI Root"). The page is laid out in its child "DiaryPageSlot"; the picture is
// always shared.

#include "engine/object.h"
#include "player/state/social/DiaryPageDetailData.h"
#include "ui/CaptureShareScreen.h"
#include "ui/IDiaryCapture.h"
#include "ui/UIParam.h"

class CaptureDiary : public CaptureShareScreen, public IDiaryCapture {
public:
    // Freezes the characters of the page slot at their capture pose and shares the picture.
    // Without a "DiaryPageSlot" below this object it writes "Can't find DiaryPageSlot" to the
    // error log, takes no picture, destroys itself and still runs the finished action, so the
    // caller's share lock comes off.
    void CaptureStory(UIAction finished, const DiaryPageDetailData& page) override;

    int capturedPageID = 0;
};
