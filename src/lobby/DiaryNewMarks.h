#pragma once
// Registers the lobby's diary red dots behind ui/IDiaryNewMarks.h; called from the start-up list.

namespace DiaryNewMarks {

void Register();

}  // namespace DiaryNewMarks
