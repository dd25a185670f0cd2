// The contest page's end panel: the advisor's words with exit and replay, the chain of popups a
// finished contest brings (level up with its personal offer, content unlock, review, a newly
// opened temple girl; the academy's tier up), and the ways out.

#include <string>

#include "core/TimeManager.h"
#include "core/TutorialGate.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "story/StoryUI.h"
#include "story/contest/ContestRules.h"
#include "story/contest/UIContest.h"
#include "story/contest/UIPopupStageAutoPlay.h"
#include "tables/TableManager.h"
#include "tables/eUIPopup.h"
#include "ui/ContentUnlockNotice.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kTag = "[UIContest]";
// The stage whose first clear asks for a store review.
constexpr int kReviewStage = 21213;

using storyui::SetText;
using storyui::Show;

TableManager& Tables() { return TableManager::Instance(); }
DataManager& Data() { return DataManager::Instance(); }

void LineUp(const engine::Ref<engine::Grid>& grid) {
    if (grid) {
        grid->Reposition();
    }
}

// Takes the top entry off the page stack when it is of `page` (a mismatch is only logged).
void PopIf(eUIPage page) { UIManager::Instance().PopUIBaseInfo(page); }

}  // namespace

// The contest's last phase, reached when the reward popup closes, when there was nothing to pop
// up, or straight from a lost stage. By then isLevelUp means one of two things: a new tier found
// by SettleAcademyContest for the academy, or a changed player level found by ApplyLevelChange for
// a journey.
void UIContest::SetEndPhase() {
    Step("end panel");
    switch (type) {
        case eType::fashionAcademy:
            if (isLevelUp) {
                // TierUpProcess shows the exit button itself, so both branches end with the button
                // on screen.
                TierUpProcess();
            } else {
                Show(objFaExitButton, true);
            }
            return;
        case eType::clubJourney:
            Show(objFaExitButton, true);
            Show(JangTalkObj, true);
            return;
        case eType::theatre:
            Show(JangTalkObj, true);
            if (JangTalk) {
                JangTalk->Owner()->SetActive(false);
            }
            if (texJang) {
                texJang->Owner()->SetActive(false);
            }
            Show(Jangbackground, false);
            Show(ReplayBtn, false);
            // The grid is laid out again after the replay button is hidden, so the layout follows
            // that change.
            LineUp(gridJangBtn);
            return;
        default: break;
    }
    Show(JangTalkObj, true);
    Show(ExpBarObj, false);
    SetBonusSoulData();
    // Without a new level the popup chain starts here at once. With one, CheckContentsOpen is
    // handed to the level popup as its action instead, so the chain is not started twice.
    if (!isLevelUp) {
        CheckContentsOpen();
        return;
    }
    // beforeLevel is the level held before ApplyLevelChange overwrote the account's own, and it is
    // written there only when the level changed, so read it only past the isLevelUp test.
    AutoPlayLevelUpProcess::StoreLevelUpTime(beforeLevel);
    engine::Ref<UIContest> self(this);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupLevelUp, Utils::ToParameter(UIAction([self] {
                                                                 if (self) {
                                                                     self->CheckContentsOpen();
                                                                 }
                                                             }),
                                                             beforeLevel));
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->RefreshPersonalShop();
    }
    AutoPlayLevelUpProcess::RecordPersonalShop(beforeLevel);
}

// Leaves the label and its visibility as they are when the chapter is unknown, has difficulty 1,
// or yields an empty line.
void UIContest::SetBonusSoulData() {
    const TableManager::ChapterData* chapter = StageChapter();
    if (chapter == nullptr || chapter->difficulty == 1) {
        return;
    }
    const std::string line = UIPopupStageAutoPlay::BonusSoulLine(_stageId, serverStageData.bonus_soul_cnt);
    if (!line.empty()) {
        Show(objBonusSoulDesc, true);
        SetText(lbBonusSoulDesc, line);
    }
}

// A draw passes as cleared, since the test is "not lost". CheckReview is reached from the notice's
// callback, so nothing added after that call may assume the rest of the chain has run.
void UIContest::CheckContentsOpen() {
    Step("content unlock");
    engine::Ref<UIContest> self(this);
    ContentUnlockNotice::SetNotifyOpeningContent(contestResult != eResult::lose, _stageId, [self] {
        if (self) {
            self->CheckReview();
        }
    });
}

void UIContest::CheckReview() {
    // RequestStageResultCallBack sets isFirstClear when the best star count went from 0 to more
    // than 0, so a replay does not ask again. CheckTutorial follows either way: from the popup's
    // action here, or directly below.
    if (_stageId == kReviewStage && isFirstClear) {
        Step("review");
        engine::Ref<UIContest> self(this);
        UIManager::Instance().AddPopup(eUIPopup::UIPopupReview, Utils::ToParameter(UIAction([self] {
                                                                    if (self) {
                                                                        self->CheckTutorial();
                                                                    }
                                                                })));
        return;
    }
    CheckTutorial();
}

// The chain's last link: it first trims the panel for a tutorial, then opens the temple girl this
// stage unlocks. The trimming applies to a lost stage too, the girl does not.
void UIContest::CheckTutorial() {
    Step("tutorial step");
    TutorialGate& tutorials = TutorialGate::Get();
    const int playing = tutorials.IsTutorialPlaying() ? tutorials.CurrentTutorialId() : TutorialGate::NONE_TUTORIAL;
    if (playing == 1 || playing == 3) {
        if (texJang) {
            texJang->Owner()->SetActive(false);
        }
        if (JangTalk) {
            JangTalk->Owner()->SetActive(false);
        }
        Show(Jangbackground, false);
        Show(ReplayBtn, false);
    }
    // A stage-clear tutorial waiting on this stage leads on from here, not back into the stage.
    if (tutorials.IsClearConditionStage(_stageId)) {
        Show(ReplayBtn, false);
    }
    // Runs after both places that may hide the replay button, so one layout pass covers them.
    LineUp(gridJangBtn);
    if (contestResult == eResult::lose) {
        return;
    }
    // The reset drops an id left from before; 0 stands for no girl. The first table row whose
    // open_stage_id is this stage wins, and OnClickMoveGirlTempleCharacter later reads the id
    // found here.
    openGirlId = 0;
    for (const auto& [id, row] : Tables().girlTempleStageDic) {
        if (row.open_stage_id == _stageId) {
            openGirlId = id;
            break;
        }
    }
    if (openGirlId < 1) {
        return;
    }
    auto& girls = Data().serverTempleGirlDataDic;
    auto girl = girls.find(openGirlId);
    // A girl who is already open ends the chain, so winning her stage again brings no second
    // popup.
    if (girl != girls.end() && girl->second.is_open) {
        return;
    }
    INewMarks::Get().SetGirlOpenState(openGirlId, true);
    // The subscript creates the record when the player has none yet. Setting is_open in it is what
    // makes the check above stop the next time.
    ServerTempleGirlData& record = girls[openGirlId];
    record.temple_girl_id = openGirlId;
    record.is_open = true;
    record.new_mark = 'Y';
    Step("temple girl");
    UIManager::Instance().AddPopup(eUIPopup::UIPopupLikeabilityUp, Utils::ToParameter(openGirlId));
}

// SettleAcademyContest has already stored the new points, so the tier read here is the new one.
// The stored step must be read before it is overwritten: with step 2 and tier 3 the popup appears,
// with step 3 and tier 3 only the button does.
void UIContest::TierUpProcess() {
    ServerAcademyData& season = Data().GetServerAcademyData();
    // One lookup for the tier, the one the tier-up check reads, so the two never disagree on a
    // point total that two rows hold.
    const int tier = contestrules::TierOf(season.my_point);
    const int before = season.init_tier_reward_step;
    season.init_tier_reward_step = tier;
    serverAcademyData.init_tier_reward_step = tier;
    if (tier > before) {
        Step("tier up");
        UIManager::Instance().AddPopup(eUIPopup::UIPopupTierLevelUp, Utils::ToParameter(tier, true));
    }
    Show(objFaExitButton, true);
}

void UIContest::OnClickExitButton() {
    // The time scale belongs to the engine, not to this page, so a changed speed would carry over
    // to whatever opens next.
    engine::Engine::Get().SetTimeScale(1.0f);
    UIManager& ui = UIManager::Instance();
    switch (type) {
        case eType::journey:
        case eType::eventJourney: {
            // PopIf looks at the top entry, so these calls must follow the stack from top to
            // bottom. In the reward phase the story and the first contest page lie under this one
            // and have to go before the dress room can be reached.
            PopIf(eUIPage::UIContest);
            if (beginPhase == eBeginPhase::reward) {
                PopIf(eUIPage::UIStory);
                PopIf(eUIPage::UIContest);
            }
            PopIf(eUIPage::UIDressRoom);
            PopIf(eUIPage::UIStory);
            PopIf(eUIPage::UIChapter);
            const TableManager::StageData* stage = Stage();
            // The chapter map is added anew rather than uncovered, so that it receives this
            // stage's chapter id, or 0 when the stage has no row.
            ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIChapter),
                             Utils::ToParameter(false, stage != nullptr ? stage->chapter_id : 0));
            return;
        }
        case eType::clubJourney:
        case eType::theatre:
            // The qualified name calls the base class's OnClose directly and bypasses any override
            // in this class.
            UIPage::OnClose();
            ui.RemovePopup();
            return;
        case eType::fashionAcademy:
            // These pops name no page and take the top two entries whatever they are, so adding a
            // page to the academy's flow changes what is removed here.
            for (int i = 0; i < 2; ++i) {
                ui.DebugBaseList();
                ui.PopUIBaseInfo();
            }
            ui.DebugBaseList();
            ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIFashionAcademyReady), {});
            return;
    }
}

void UIContest::OnClickReplayButton() {
    UIManager& ui = UIManager::Instance();
    // Rebuilds the dress room from its own popped entry. At most the first three parameters are
    // copied, so an entry with five comes back with three; without an entry the room opens with
    // none.
    const auto reopenDressRoom = [&ui](int extraPops) {
        for (int i = 0; i < extraPops; ++i) {
            ui.PopUIBaseInfo();
        }
        ui.PopUIBaseInfo(eUIPage::UIContest);
        const auto room = ui.PopUIBaseInfo(eUIPage::UIDressRoom);
        ParameterArray param;
        if (room) {
            for (size_t i = 0; i < room->pageParam.size() && i < 3; ++i) {
                param.push_back(room->pageParam[i]);
            }
        }
        ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDressRoom), std::move(param));
    };
    // In both branches the checks come before the first pop, so a refused replay shows its toast
    // and leaves the page stack untouched.
    if (previewPage == eUIPage::UIClubMain) {
        const auto& member = Data().serverUserClubMember;
        if (!member || member->stage_play_cnt == 0) {
            ui.SetToastPopup(Text("toast_play_count_lack"));
            return;
        }
        reopenDressRoom(0);
        return;
    }
    const TableManager::ChapterData* chapter = StageChapter();
    // Difficulty 1 is not limited by play count. A missing chapter row counts as limited and asks
    // for 0 hearts.
    const bool normal = chapter != nullptr && chapter->difficulty == 1;
    if (!normal && serverStageData.play_cnt <= 0) {
        ui.SetToastPopup(Text("toast_play_count_lack"));
        return;
    }
    if (!ui.CheckWealth(eWealthType::heart, chapter != nullptr ? chapter->require_heart : 0)) {
        ui.SetToastPopup(Text("toast_haert_lack"));
        return;
    }
    Step("replay");
    // After a back story the story's entry and the first contest page lie between this page
    // and the dress room.
    const bool afterBackStory = previewPage == eUIPage::UIEventJourneyStory || previewPage == eUIPage::UIStory;
    // With a back story four entries go in this order: this page, the story, the first contest
    // page, the dress room. The last two are popped by reopenDressRoom.
    if (afterBackStory) {
        ui.PopUIBaseInfo(eUIPage::UIContest);
        ui.PopUIBaseInfo(eUIPage::UIStory);
    }
    reopenDressRoom(0);
}

void UIContest::OnClickMoveGirlTempleCharacter() {
    engine::Engine::Get().SetTimeScale(1.0f);
    UIManager& ui = UIManager::Instance();
    ui.ClearUIBaseInfo();
    // The temple list is pushed straight into the emptied stack, so that it lies beneath the
    // girl's own page added below. It takes a position counted from 0, so girl 3 is passed as 2.
    ui.uiBaseInfoList.push_back(UIBaseInfo::Make(eUIPage::UIGirlTemple, false, Utils::ToParameter(openGirlId - 1)));
    Data().isChapterLastStageClear = false;
    const auto client = Tables().girlTempleClientDataDic.find(openGirlId);
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIGirlTempleCharacter),
                     Utils::ToParameter(client != Tables().girlTempleClientDataDic.end() ? client->second.id : 0));
    engine::Log::Debug(kTag, "to the temple girl " + std::to_string(openGirlId));
}
