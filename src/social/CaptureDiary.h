#pragma once
// The share picture of a question-and-answer diary page: the root component of the template
// named after the page layout's image with "_share" (UIManager::DoCaptureDiaryStory builds it
// directly under "UI Root"). It needs a child object "DiaryPageSlot" to lay the page out in.
//
// So far the picture is this object's tree as the template built it; filling the slot with the
// page's answers and handing the picture to the share sheet come with the diary's own work.

#include "engine/object.h"
#include "engine/render/image.h"
#include "social/DiaryPageDetailData.h"
#include "ui/UIParam.h"

class CaptureDiary : public engine::Component {
public:
    // Takes the picture (to be shared) and runs the finished action. Without a "DiaryPageSlot"
    // below this object it writes "Can't find DiaryPageSlot" to the error log and does nothing
    // else: no picture, no finished action.
    void CaptureStory(UIAction onFinished, const DiaryPageDetailData& page);

    engine::Image picture;
    int capturedPageID = 0;
};
