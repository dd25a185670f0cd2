#pragma once
// The small widgets the club pages share: a hashtag label and one contents button of the club
// home; the club's emblem, which the profile popup shows too, is ui/ClubIconCmp.h.

#include <span>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/state/club/ClubRecords.h"
#include "tables/TableManager.h"
#include "ui/ClubIconCmp.h"
#include "ui/UIBase.h"

class ClubTagCmp : public UIBase {
public:
    engine::Ref<engine::Label> lbTag;

    void Set(int questionId, int answerId);
    // Widget i shows question i + 1's answer of the club's hashtags (an empty text when the list
    // gives none).
    static void SetAll(std::span<const engine::Ref<ClubTagCmp>> widgets,
                       const std::vector<ServerClubHashTag>& hashTags);
};

class ClubContentsBtnCmp : public UIBase {
public:
    eClubContents type = eClubContents::none;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::GameObject> objInactive;
    engine::Ref<engine::GameObject> objRewardBtn;  // may be missing
    engine::Ref<engine::GameObject> uiNewNotice;   // may be missing

    void OnAwake() override;
    void Set();
    void CheckNewMark();
    void OnClickedBtn();
    void OnClickedAttendanceReward() {}

    static const char* CaptionKey(eClubContents type);
};
