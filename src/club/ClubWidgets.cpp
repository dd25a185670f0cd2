/*
 * Fills the club's hashtag labels and runs the contents buttons of the club home. A button's type
 * decides everything about it: its caption on waking, its inactive cover in Set, its dot in
 * CheckNewMark and where a click leads. Set ends with CheckNewMark, which can also be called alone
 * to refresh the dot.
 */
#include "club/ClubWidgets.h"

#include "club/UIClubMain.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/INewMarks.h"
#include "ui/UIManager.h"

namespace {

// Any text but "Y" or "y" counts as no, an empty one included.
bool IsY(const std::string& flag) {
    return flag == "Y" || flag == "y";
}

}  // namespace

void ClubTagCmp::Set(int questionId, int answerId) {
    if (lbTag) {
        lbTag->SetText(TableManager::Instance().GetStringClubHashtagAnswer(questionId, answerId));
    }
}

void ClubTagCmp::SetAll(std::span<const engine::Ref<ClubTagCmp>> widgets,
                        const std::vector<ServerClubHashTag>& hashTags) {
    const tsl::ordered_map<int, int> answers = ServerClubHashTag::GetHashTagDic(hashTags);
    for (size_t i = 0; i < widgets.size(); ++i) {
        if (!widgets[i]) {
            // A missing widget still uses up its question: without widget 1, widget 2 still shows
            // question 3.
            continue;
        }
        const int question = static_cast<int>(i) + 1;
        const auto found = answers.find(question);
        // Set runs even without an answer, with 0, so a label does not keep an earlier tag.
        widgets[i]->Set(question, found != answers.end() ? found->second : 0);
    }
}

// Gives nullptr for a type without a caption, and OnAwake then leaves the label as the template
// made it.
const char* ClubContentsBtnCmp::CaptionKey(eClubContents type) {
    switch (type) {
        case eClubContents::member: return "club_contents_member";
        case eClubContents::board: return "club_contents_board";
        case eClubContents::attendance: return "club_contents_attendance";
        case eClubContents::ranking: return "contentname_UIClubRanking";
        case eClubContents::journey: return "club_contents_journey";
        case eClubContents::craft: return "contentname_ClubCraft";
        case eClubContents::raid: return "contentname_UIClubRaid";
        case eClubContents::activity: return "club_contents_activity";
        case eClubContents::tour: return "contentname_UIClubStamptour";
        default: return nullptr;
    }
}

void ClubContentsBtnCmp::OnAwake() {
    if (const char* key = CaptionKey(type); key != nullptr && lbName) {
        lbName->SetText(TableManager::Instance().GetString(key));
    }
}

void ClubContentsBtnCmp::Set() {
    const int value = static_cast<int>(type);
    if (objInactive) {
        // Types 1 to 9 count as usable; 0 or 10 shows the cover, and CheckNewMark returns at once
        // for them.
        objInactive->SetActive(value < 1 || value > 9);
    }
    CheckNewMark();
}

void ClubContentsBtnCmp::CheckNewMark() {
    const int value = static_cast<int>(type);
    if (value < 1 || value > 9) {
        return;
    }
    const INewMarks& marks = INewMarks::Get();
    const auto& member = DataManager::Instance().serverUserClubMember;
    bool dot = false;
    switch (type) {
        case eClubContents::member: dot = marks.CheckClubMemberRequest(); break;
        case eClubContents::attendance:
            if (objRewardBtn) {
                // The member record may be absent, and then both the reward button and the dot are
                // off. The two flags are independent: a reward_yn of "Y" with a daily_care_yn of
                // "N" shows both.
                objRewardBtn->SetActive(member && IsY(member->reward_yn));
            }
            dot = member && !IsY(member->daily_care_yn);
            break;
        case eClubContents::ranking: dot = marks.CheckClubRankReward(); break;
        case eClubContents::journey:
            if (uiNewNotice) {
                uiNewNotice->SetActive(marks.CheckClubNewStage());
            }
            if (objRewardBtn) {
                objRewardBtn->SetActive(false);
            }
            // Journey has already set its notice, so it returns here; a break would reach the
            // shared code below and switch the notice off, because dot is still false.
            return;
        case eClubContents::raid: dot = marks.CheckClubBossPlayCnt(); break;
        default: break;
    }
    if (uiNewNotice) {
        uiNewNotice->SetActive(dot);
    }
}

void ClubContentsBtnCmp::OnClickedBtn() {
    // A click does nothing unless the club home is the current page.
    if (auto* home = UIManager::Instance().GetCurrentPageInstance<UIClubMain>()) {
        home->OnClickedContents(type);
    }
}
