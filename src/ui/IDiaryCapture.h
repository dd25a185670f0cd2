#pragma once
// The capture of a diary story page for sharing, as the page stack's capture call drives it: the
// stack builds the page layout's share template and hands it the page. The diary builds the
// capture from its own page slots; the stack reaches it through this, without including the
// diary.

#include "player/state/social/DiaryPageDetailData.h"
#include "ui/UIParam.h"

class IDiaryCapture {
public:
    virtual ~IDiaryCapture() = default;

    virtual void CaptureStory(UIAction finished, const DiaryPageDetailData& page) = 0;
};
