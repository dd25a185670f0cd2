#include "social/CaptureDiary.h"

#include "engine/log.h"
#include "engine/render/renderer.h"

void CaptureDiary::CaptureStory(UIAction onFinished, const DiaryPageDetailData& page) {
    if (Owner()->FindChild("DiaryPageSlot") == nullptr) {
        engine::Log::Error("CaptureDiary", "Can't find DiaryPageSlot");
        return;
    }
    picture = engine::Renderer::Capture(*Owner());
    capturedPageID = page.pageID;
    if (onFinished) {
        onFinished();
    }
}
