// The contest page's creation, entry, the set-up of both contestants, the playback of the rounds
// and leaving while it runs. The verdict and result are in UIContestResult.cpp, the end panel
// and the exits in UIContestEnd.cpp.

#include "story/contest/UIContest.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "analytics/AnalyticsTool.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/eSoundID.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "story/StoryMapWidgets.h"
#include "story/StoryUI.h"
#include "story/contest/UIPopupTagMatch.h"
#include "tables/TableManager.h"
#include "tables/eUIPopup.h"
#include "ui/ITopBar.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UIManager.h"
#include "ui/UIPopupCommonSelect.h"

namespace {

constexpr const char* kTag = "[UIContest]";
constexpr float kNpcScale = 0.645f;

using storyui::SetText;
using storyui::Show;

ITopBar* Hud() { return UIManager::Instance().TopBar(); }
TableManager& Tables() { return TableManager::Instance(); }
DataManager& Data() { return DataManager::Instance(); }

// Tells whether the buff is in today's lucky-day set. DecideContestResult asks once for coin and
// once for exp, and the two answers pick the banner text.
bool LuckyBuff(TableManager::Luckyday::eBuffType buff) {
    return Tables().luckydayToday.contains(buff);
}

// Turns a zero-based round into one of the row's five attribute columns: round 0 reads attribute_1
// and round 4 reads attribute_5. A round outside 0 to 4 gives 0 and does not read past the array.
int AcademyAttribute(const TableManager::FashionAcademySeasonTagData& row, int round) {
    const int columns[] = {row.attribute_1, row.attribute_2, row.attribute_3, row.attribute_4,
                           row.attribute_5};
    return round >= 0 && round < 5 ? columns[round] : 0;
}

}  // namespace

// The row for _stageId, or null when the table has none, so callers must test it. The pointer
// leads into the table's own entry: don't delete it, and don't keep it across a change of the
// table.
const TableManager::StageData* UIContest::Stage() const {
    const auto found = Tables().stageDataDic.find(_stageId);
    return found != Tables().stageDataDic.end() ? &found->second : nullptr;
}

// Goes from the stage row to its chapter row through chapter_id. Null means that either of the two
// rows was not found.
const TableManager::ChapterData* UIContest::StageChapter() const {
    const TableManager::StageData* stage = Stage();
    if (stage == nullptr) {
        return nullptr;
    }
    const auto found = Tables().chapterDataDic.find(stage->chapter_id);
    return found != Tables().chapterDataDic.end() ? &found->second : nullptr;
}

void UIContest::OnAwake() {
    UIPage::OnAwake();
    if (ITopBar* hud = Hud()) {
        hud->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
    Show(clubStageProgressPointObj, false);
    tutorialStopAnim = false;
    for (const auto& label : totalScoreLabel) {
        SetText(label, Text("common_total_score"));
    }
    SetText(exitLabel, Text("common_exit"));
    SetText(replayLabel, Text("common_replay"));
    SetText(clubStageProgressDescLabel, Text("club_stage_progress"));
    SetText(lbFaContestResultTitle, Text("fasionacademy_vs_result_txt"));
    SetText(lbFaUserRankingTitle, Text("contentname_UIRank"));
    SetText(lbFaEnemyRankingTitle, Text("contentname_UIRank"));
    SetText(lbFaUserWearCollectTitle, Text("common_chart_wear"));
    SetText(lbFaEnemyWearCollectTitle, Text("common_chart_wear"));
    SetText(lbFaExitButton, Text("common_exit"));
    SetText(lbFaUserBestScoreTitle, Text("dressroom_high_score"));
    for (const auto* label : {&lbBonusScoreName, &lbFaUserBonusScoreTitle, &lbFaEnemyBonusScoreTitle}) {
        SetText(*label, Text("contest_skill_bonus_score"));
    }
    isContestFinish = false;
    Show(rankChangeObj, false);
    Show(objBonusCoin, false);
    Show(objBonusSoulDesc, false);
    if (animator) {
        // The length of the match clip paces the whole playback: PlayAttributeScoreAnimation
        // subtracts the bar delay from it to get the rest of each round. If no state has the name
        // kMatchClip, the length keeps its earlier value, which starts at 0, and the rounds then
        // have no rest after their bars start.
        for (const engine::AnimationState& state : animator->States()) {
            if (state.name == kMatchClip) {
                matchAnimationLength = state.length;
            }
        }
    }
}

// What the caller hands over: the stage, or the academy's contest.
void UIContest::TakeContestData(const ParameterArray& param) {
    // Reads type and beginPhase, so SetData must have set both from the calling page first. Index
    // 0 of the parameters is that page; what follows it differs per kind of contest.
    if (beginPhase == eBeginPhase::reward) {
        if (ITopBar* hud = Hud()) {
            hud->SetHUDState(eHUDState::DISABLE);
        }
        // The record is copied into the page, so the page does not depend on the parameter list
        // afterwards. If the parameter is not a ServerStageData, the page's current record stays,
        // and _stageId follows that one.
        if (const auto* stage = UIParam::Get<ServerStageData>(param, 1)) {
            serverStageData = *stage;
        }
        _stageId = serverStageData.stage_id;
        serverJourneyContestData = Data().serverJourneyContestData;
    } else {
        switch (type) {
            case eType::fashionAcademy:
                serverAcademyContestData = Data().GetAcademyContestData();
                serverAcademyData = Data().GetServerAcademyData();
                break;
            case eType::clubJourney: _stageId = UIParam::GetOr<int>(param, 1, 0); break;
            case eType::theatre:
                // Theatre passes two values: the chapter row at index 1 and the stage id at index
                // 2. Without a row the optional keeps its state, and ShowTheatreOpponent falls
                // back to zero ids when it is empty.
                if (const auto* chapter = UIParam::Get<TableManager::TheatreChapter>(param, 1)) {
                    _theatreChapter = *chapter;
                }
                _stageId = UIParam::GetOr<int>(param, 2, 0);
                break;
            default:
                if (const auto* stage = UIParam::Get<ServerStageData>(param, 1)) {
                    serverStageData = *stage;
                }
                _stageId = serverStageData.stage_id;
                break;
        }
        // The academy has its own contest record, fetched above; the other kinds share the journey
        // record, whose result text and stage points feed the verdict and the rounds.
        if (type != eType::fashionAcademy) {
            serverJourneyContestData = Data().serverJourneyContestData;
        }
    }
}

void UIContest::DecideContestResult() {
    // The server's text decides the outcome, not the scores shown on the boards. Just the exact
    // text "fail" counts as lost; any other text counts as a win, so these kinds of contest can't
    // end in a draw.
    const bool lost = serverJourneyContestData.result == "fail";
    switch (type) {
        case eType::journey:
        case eType::eventJourney: {
            contestResult = lost ? eResult::lose : eResult::win;
            // Reports the outcome while the data is taken in, before the rounds are played, so
            // leaving the playback early does not change what was reported.
            AnalyticsTool::Stage(!lost, _stageId);
            const bool coin = LuckyBuff(TableManager::Luckyday::eBuffType::coin);
            const bool exp = LuckyBuff(TableManager::Luckyday::eBuffType::exp);
            Show(objLuckyday, coin || exp);
            if (coin || exp) {
                // Coin and exp together use text 1, coin alone text 2, exp alone text 3. With coin
                // false and exp true, the first test fails, the second fails too, and
                // luckyday_journey_3 is shown.
                SetText(lbLuckyday, Text(coin && exp ? "luckyday_journey_1"
                                         : coin      ? "luckyday_journey_2"
                                                     : "luckyday_journey_3"));
            }
            break;
        }
        case eType::clubJourney:
        case eType::theatre:
            contestResult = lost ? eResult::lose : eResult::win;
            Show(objLuckyday, false);
            break;
        case eType::fashionAcademy:
            // The cast relies on Outcome() using the same numbers as eResult: 0 win, 1 lose, 2
            // draw. Renumbering either side would silently change the academy's verdict.
            contestResult = static_cast<eResult>(serverAcademyContestData.Outcome());
            Show(objLuckyday, false);
            break;
    }
}

void UIContest::SetData(const ParameterArray& param) {
    previewPage = UIParam::GetOr<eUIPage>(param, 0, eUIPage::UIMainLobby);
    // The callers and what each one's contest is.
    struct Entry {
        eUIPage page;
        eType type;
        eBeginPhase phase;
    };
    // Maps the calling page to the kind of contest and the phase it starts in. The two story pages
    // start at reward, since their rounds have already been shown; the others start with the
    // playback. A new caller needs a row here, or its type and phase stay as they were and an
    // error is logged.
    static constexpr Entry kEntries[] = {
        {eUIPage::UIFashionAcademyReady, eType::fashionAcademy, eBeginPhase::contest},
        {eUIPage::UIStory, eType::journey, eBeginPhase::reward},
        {eUIPage::UIEventJourney, eType::eventJourney, eBeginPhase::contest},
        {eUIPage::UIEventJourneyStory, eType::eventJourney, eBeginPhase::reward},
        {eUIPage::UIJourney, eType::journey, eBeginPhase::contest},
        {eUIPage::UIClubMain, eType::clubJourney, eBeginPhase::contest},
        {eUIPage::UICreationTheaterMessenger, eType::theatre, eBeginPhase::contest},
    };
    const auto entry = std::find_if(std::begin(kEntries), std::end(kEntries),
                                    [this](const Entry& e) { return e.page == previewPage; });
    if (entry != std::end(kEntries)) {
        type = entry->type;
        beginPhase = entry->phase;
    } else {
        engine::Log::Error(kTag, "Wrong entry point : " + UIPageName(previewPage));
    }
    // The order matters: the page lookup sets type and phase, TakeContestData uses them to choose
    // the source, and DecideContestResult then reads the data that was taken.
    TakeContestData(param);
    DecideContestResult();
}

// Expects SetData to have run, because the opponent, the score steps and the choice between
// playback and verdict all come from it. The reward phase goes straight to the verdict; the
// contest phase starts the routine and keeps its handle in playback_, which IsPlaybackRunning
// reads.
void UIContest::OnStart() {
    UIPage::OnStart();
    InitUI();
    if (beginPhase == eBeginPhase::reward) {
        ShowContestResult();
    } else {
        UIManager::Instance().isEnableAndroidBackButton = true;
        Step("playback");
        playback_ = StartRoutine(PlayAttributeScoreAnimation());
    }
    InitContestPlayer();
    switch (previewPage) {
        case eUIPage::UIStory:
        case eUIPage::UIEventJourney:
        case eUIPage::UIEventJourneyStory:
        case eUIPage::UIJourney:
        case eUIPage::UICreationTheaterMessenger:
            if (ITopBar* hud = Hud()) {
                hud->OverrideBackButtonLabel(eUIPage::UIDressRoom);
            }
            break;
        default: break;
    }
    SoundManager::Instance().PlayBGM(eSoundID::bgm_match_bgm_01, true);
}

void UIContest::InitContestPlayer() {
    // Score marks for one, two and three stars. The academy plays with these defaults, and so does
    // a club stage without a table row. The other kinds take the marks from their stage row, or 0
    // for all three when the row is not found.
    int steps[3] = {5000, 30000, 60000};
    if (type == eType::clubJourney) {
        const auto found = Tables().clubStageDataDic.find(_stageId);
        if (found != Tables().clubStageDataDic.end()) {
            steps[0] = found->second.star1_point;
            steps[1] = found->second.star2_point;
            steps[2] = found->second.star3_point;
        }
    } else if (type != eType::fashionAcademy) {
        const TableManager::StageData* stage = Stage();
        steps[0] = stage != nullptr ? stage->star1_point : 0;
        steps[1] = stage != nullptr ? stage->star2_point : 0;
        steps[2] = stage != nullptr ? stage->star3_point : 0;
    }
    for (const auto& board : uiContestPlayers) {
        if (board) {
            board->Init(steps[0], steps[1], steps[2]);
        }
    }
}

// Dresses the opponent's figure from the chapter's wear set instead of loading an NPC prefab. With
// no chapter all ids are 0, and a wear set that isn't in the table is logged and leaves the figure
// in its default wear.
void UIContest::ShowTheatreOpponent() {
    const int theatreId = _theatreChapter ? _theatreChapter->theatre_id : 0;
    const int designerId = _theatreChapter ? _theatreChapter->designer_id : 0;
    SetText(lbNPCName, Tables().GetStringTheatreDesignerName(theatreId, designerId));
    if (npcNationalFlag) {
        npcNationalFlag->Set("");
    }
    if (enemyCharacter) {
        enemyCharacter->SetDefaultWear();
        const int setId = _theatreChapter ? _theatreChapter->wear_set_id : 0;
        const auto set = Tables().wearSetDataDic.find(setId);
        if (set == Tables().wearSetDataDic.end()) {
            engine::Log::Error(kTag, "can not found set id : " + std::to_string(setId));
        } else {
            for (const auto& [slot, wearId] : set->second.GetWearSetDic()) {
                // Foreground and background objects belong to a scene rather than to the figure,
                // so they are left off the contest stage. A wear id of 0 means an empty slot.
                if (slot != eWearType::foregroundobject && slot != eWearType::backgroundobject &&
                    wearId != 0) {
                    enemyCharacter->SetWearByPrefab(wearId, false, true);
                }
            }
        }
    }
}

void UIContest::ShowAcademyOpponent() {
    SetText(lbNPCName, OpponentName());
    if (npcNationalFlag) {
        npcNationalFlag->Set(OpponentCountry());
    }
    if (enemyCharacter) {
        enemyCharacter->SetDefaultWear();
        for (const auto& [slot, wearId] : serverAcademyData.GetOpponent().opponentWearDic) {
            // Skin goes through its own setter and is tested before the zero check, so a skin id
            // of 0 is still applied, while a 0 in another slot leaves the default wear there.
            if (slot == eWearType::skin) {
                enemyCharacter->SetSkinByPrefab(wearId, false);
            } else if (wearId != 0) {
                enemyCharacter->SetWearByPrefab(wearId, false, true);
            }
        }
    }
    const auto subject = Tables().fashionAcademySubjectDataDic.find(serverAcademyData.tag_set_id);
    SetText(lbFaTitle, subject != Tables().fashionAcademySubjectDataDic.end()
                           ? Text(subject->second.subject_language_id)
                           : "");
    Show(objFaResult, true);
    if (objFaResult) {
        if (engine::GameObject* title = objFaResult->FindChild("FashionAcademyTitle")) {
            title->SetActive(true);
        }
    }
    // The result panels start hidden although objFaResult itself is shown: during the rounds it
    // carries just the title with the subject's text.
    for (const auto* list : {&objFaUserResult, &objFaEnemyResult}) {
        for (const auto& object : *list) {
            Show(object, false);
        }
    }
    Show(objFaContestResult, false);
    Show(objFaScoreResult, false);
}

void UIContest::InitUI() {
    if (curtainBackground) {
        // Journey contests and the academy each choose their own backdrop by page. Club and
        // theatre contests make no choice here and keep the curtain as it stands.
        if (type == eType::journey || type == eType::eventJourney) {
            curtainBackground->SetCurtainBackground(eUIPage::UIContest);
        } else if (type == eType::fashionAcademy) {
            curtainBackground->SetCurtainBackground(eUIPage::UIFashionAcademyReady);
        }
        curtainBackground->ActiveSpotLight(false);
    }
    for (const auto* shown : {&Player, &NPC, &VSObj, &ResultObj}) {
        Show(*shown, true);
    }
    for (const auto* hidden : {&WinEffect, &LoseEffect, &ResultWin, &ResultLose, &JangTalkObj, &WinObj}) {
        Show(*hidden, false);
    }
    if (MyCharacter) {
        MyCharacter->Initialize(eCharacterDataType::NONE);
    }
    const PlayerData* account = Data().m_cMyInfo.get();
    SetText(lbPlayerName, account != nullptr ? account->nickname : "");
    if (playerNationalFlag) {
        playerNationalFlag->Set(account != nullptr ? account->profile_country_code : "");
    }
    // Theatre and academy opponents are dressed figures on enemyCharacter, while the other kinds
    // load a standing NPC by stage id. All three ways also fill in the opponent's name and flag.
    switch (type) {
        case eType::theatre:
            ShowTheatreOpponent();
            break;
        case eType::fashionAcademy:
            ShowAcademyOpponent();
            break;
        default: SetEnemyNPC(_stageId); break;
    }
}

// For the academy the length of the user id decides how the nickname is read. With exactly 13
// characters it is shown as it stands; otherwise it is parsed as a number and used as a key into
// the bot names. Other contests build a text key from the character id, so id 12 gives
// character_name_12. An unknown row gives an empty name.
std::string UIContest::OpponentName() const {
    if (type == eType::fashionAcademy) {
        const ServerOpponentData opponent = serverAcademyData.GetOpponent();
        if (opponent.opp_user_id.size() == 13) {
            return opponent.opponent_nickname;
        }
        const auto bot = Tables().fashionAcademyBotNicknameDataDic.find(
            Utils::IntConvert(opponent.opponent_nickname));
        return bot != Tables().fashionAcademyBotNicknameDataDic.end()
                   ? Text(bot->second.botname_language_id)
                   : "";
    }
    const auto chara = Tables().stageCharaDataDic.find(_stageId);
    return chara != Tables().stageCharaDataDic.end()
               ? Text("character_name_" + std::to_string(chara->second.vs_character_id))
               : "";
}

// Follows the same route as OpponentName, but goes one table further: the stage gives the
// character id, and the NPC row of that id gives the country. An empty text comes back if either
// row is not found.
std::string UIContest::OpponentCountry() const {
    if (type == eType::fashionAcademy) {
        return serverAcademyData.GetOpponent().profile_country_code;
    }
    const auto chara = Tables().stageCharaDataDic.find(_stageId);
    if (chara == Tables().stageCharaDataDic.end()) {
        return "";
    }
    const auto npc = Tables().npcDataDic.find(chara->second.vs_character_id);
    return npc != Tables().npcDataDic.end() ? npc->second.country_code : "";
}

void UIContest::SetEnemyNPC(int stageId) {
    SetText(lbNPCName, OpponentName());
    if (npcNationalFlag) {
        npcNationalFlag->Set(OpponentCountry());
    }
    if (!NPCPosition) {
        return;
    }
    // Removes the figures already standing at the position, so that a second call does not stack
    // two opponents. Counting down keeps the remaining indexes right even if a destroyed child
    // leaves the list at once, and i > 0 ends the loop without the unsigned counter wrapping.
    for (size_t i = NPCPosition->ChildCount(); i > 0; --i) {
        engine::Destroy(NPCPosition->Child(i - 1));
    }
    const auto chara = Tables().stageCharaDataDic.find(stageId);
    if (chara == Tables().stageCharaDataDic.end()) {
        engine::Log::Error(kTag, "StageCharaDataNotFound : " + std::to_string(stageId));
        return;
    }
    const int npcId = chara->second.vs_character_id;
    const auto npc = Tables().npcDataDic.find(npcId);
    if (npc == Tables().npcDataDic.end()) {
        engine::Log::Error(kTag, "NPCDataNotFound : " + std::to_string(npcId));
        return;
    }
    int chapterType = 0;
    int chapterNum = 0;
    // An NPC whose common flag is 0 is loaded with the type and number of its stage's chapter, so
    // both rows must exist or the position stays empty. For other NPCs the chapter values stay 0
    // and 0.
    if (npc->second.common == 0) {
        const auto stage = Tables().stageDataDic.find(stageId);
        if (stage == Tables().stageDataDic.end()) {
            engine::Log::Error(kTag, "can not found stage data : " + std::to_string(stageId));
            return;
        }
        const auto chapter = Tables().chapterDataDic.find(stage->second.chapter_id);
        if (chapter == Tables().chapterDataDic.end()) {
            engine::Log::Error(kTag, "can not found chaper data : " +
                                         std::to_string(stage->second.chapter_id));
            return;
        }
        chapterType = chapter->second.chapter_type;
        chapterNum = chapter->second.chapter_num;
    }
    const engine::Template figure = ResourceManager::Instance().LoadAssetBundleCharacterObj(
        chapterType, chapterNum, npc->second.character_prefab);
    engine::GameObject* copy = figure.Instantiate(NPCPosition.Get());
    if (copy == nullptr) {
        engine::Log::Error(kTag, "Resoure Load Error. Path:" + npc->second.character_prefab);
        return;
    }
    copy->GetTransform().localScale = {kNpcScale, kNpcScale};
    // Uses the prefab's own standing component when it has one and adds one otherwise, so the
    // emotion of this stage can be set on either sort of prefab.
    auto* standing = copy->GetComponent<UICharaterStanding>();
    if (standing == nullptr) {
        standing = copy->AddComponent<UICharaterStanding>();
    }
    standing->SetEmotion(chara->second.vs_emotion_id);
}

// Hands one round's numbers to both boards before the match animation starts. It needs both boards
// and does nothing if either is absent.
void UIContest::SetScoreAndAttributeInGem(int round) {
    if (uiContestPlayers.size() < 2 || !uiContestPlayers[0] || !uiContestPlayers[1]) {
        return;
    }
    if (type == eType::fashionAcademy) {
        const auto& totals = serverAcademyContestData.user_total;
        // Returns 0 for a round the list has no entry for. With three scores, round 2 reads the
        // third one and round 3 gives 0, so a short reply plays out as empty rounds.
        const auto at = [round](const std::vector<int>& list) {
            return round >= 0 && static_cast<size_t>(round) < list.size() ? list[static_cast<size_t>(round)] : 0;
        };
        const auto row = Tables().fashionAcademySeasonTagDataDic.find(serverAcademyData.tag_set_id);
        const int attribute =
            row != Tables().fashionAcademySeasonTagDataDic.end() ? AcademyAttribute(row->second, round) : 0;
        for (size_t side = 0; side < 2; ++side) {
            const ServerContestData contest = side < totals.size() ? totals[side] : ServerContestData{};
            uiContestPlayers[side]->SetScoreAndAttributeInGem(at(contest.score_list),
                                                             at(contest.b_score_list), attribute);
        }
        return;
    }
    const ServerContestStageData& stage =
        serverJourneyContestData.stage_points[static_cast<size_t>(round)];
    uiContestPlayers[0]->SetScoreAndAttributeInGem(stage.user_point, stage.user_b_point, stage.attribute);
    // In these contests the opponent has no bonus part, so its second value is fixed at 0; in the
    // academy both sides get theirs from their own record.
    uiContestPlayers[1]->SetScoreAndAttributeInGem(stage.npc_point, 0, stage.attribute);
}

// Fills the boards for the sixth, extra pass after the five rounds. In the academy both sides have
// a training total; elsewhere the NPC gets 0.
void UIContest::SetTrainingScore() {
    if (uiContestPlayers.size() < 2 || !uiContestPlayers[0] || !uiContestPlayers[1]) {
        return;
    }
    if (type == eType::fashionAcademy) {
        const auto& totals = serverAcademyContestData.user_total;
        uiContestPlayers[0]->SetTrainingScore(!totals.empty() ? totals[0].user_total_t_score : 0);
        uiContestPlayers[1]->SetTrainingScore(totals.size() > 1 ? totals[1].user_total_t_score : 0);
        return;
    }
    uiContestPlayers[0]->SetTrainingScore(serverJourneyContestData.user_total_t_point);
    uiContestPlayers[1]->SetTrainingScore(0);
}

engine::Routine UIContest::PlayAttributeScoreAnimation() {
    // What is left of a round once the bars have started. A clip of 2.0 s leaves 1.5 s after the
    // 0.5 s delay; a clip of 0.3 s would give a negative wait and is held at 0.
    const float roundRest = std::max(matchAnimationLength - kProgressBarDelay, 0.0f);
    const auto playBars = [this] {
        for (const auto& board : uiContestPlayers) {
            if (board) {
                board->PlayProgressBarAnimation(1.0f);
            }
        }
    };
    // Runs after the round's rest, so the stacked total changes when the bars and the clip have
    // had their time, and before the next round's numbers replace the current ones.
    const auto stack = [this] {
        for (const auto& board : uiContestPlayers) {
            if (board) {
                board->UpdateStackedScore();
            }
        }
    };
    const auto fire = [this] {
        if (animator) {
            animator->SetTrigger("Match");
            animator->SetTrigger("MatchEnemy");
        }
        SoundManager::Instance().PlaySFX(eSoundID::sfx_souljam_open_01);
    };
    // Gives OnStart a frame to finish: it calls InitContestPlayer after starting this routine, and
    // the boards need their star marks before the first round fills them.
    co_await engine::NextFrame{};
    for (int round = 0; round < 5; ++round) {
        SetScoreAndAttributeInGem(round);
        Step("round " + std::to_string(round + 1));
        fire();
        co_await engine::WaitForSeconds{kProgressBarDelay};
        playBars();
        // Just the first round can be held for the tutorial, and the flag must be set by then. The
        // bars run for one more second, then the animator and the particles stop where they are.
        if (round == 0 && tutorialStopAnim) {
            co_await engine::WaitForSeconds{kTutorialHoldSeconds};
            if (animator) {
                animator->SetEnabled(false);
            }
            for (const auto& board : uiContestPlayers) {
                for (const auto* effect : {&board->prtMatching, &board->prtUnmatching}) {
                    if (board && *effect) {
                        (*effect)->Stop(true, false);
                    }
                }
            }
            UIManager::IngameEvent().Emit(eEvtType::Tutorial1_ContestAnimationPaused, {});
            // The routine stays here until something else clears tutorialStopAnim; the event sent
            // above tells listeners that the show has paused. The round's normal rest follows
            // afterwards, so the hold lengthens the round and does not eat into it.
            co_await engine::WaitUntil{[this] { return !tutorialStopAnim; }};
            if (animator) {
                animator->SetEnabled(true);
            }
            for (const auto& board : uiContestPlayers) {
                for (const auto* effect : {&board->prtMatching, &board->prtUnmatching}) {
                    if (board && *effect) {
                        (*effect)->Play(true);
                    }
                }
            }
        }
        co_await engine::WaitForSeconds{roundRest};
        stack();
    }
    // The training pass repeats the rhythm of a round, with the same triggers, delay, bars and
    // rest, but without the tutorial hold. The tag check comes after its total has been stacked.
    SetTrainingScore();
    Step("training");
    fire();
    co_await engine::WaitForSeconds{kProgressBarDelay};
    playBars();
    co_await engine::WaitForSeconds{roundRest};
    stack();
    CheckTagResult();
}

// Decides what follows the rounds. An academy contest has a tag match when at least one of the
// season row's four tags is not 0; club and other stages have one when their clear_type is 2. A
// row that isn't found means no tag match, and the verdict comes at once.
void UIContest::CheckTagResult() {
    bool tags = false;
    if (type == eType::fashionAcademy) {
        const auto row = Tables().fashionAcademySeasonTagDataDic.find(serverAcademyData.tag_set_id);
        tags = row != Tables().fashionAcademySeasonTagDataDic.end() &&
               (row->second.tag_1 != 0 || row->second.tag_2 != 0 || row->second.tag_3 != 0 ||
                row->second.tag_4 != 0);
    } else if (type == eType::clubJourney) {
        const auto found = Tables().clubStageDataDic.find(_stageId);
        tags = found != Tables().clubStageDataDic.end() && found->second.clear_type == 2;
    } else {
        const TableManager::StageData* stage = Stage();
        tags = stage != nullptr && stage->clear_type == 2;
    }
    if (tags) {
        ShowTagMatching();
    } else {
        ShowContestResult();
    }
}

// The tag match joins the path of a contest without tags here, so both reach the verdict through
// the same method.
void UIContest::OnFinishedTagMatchingAni() { ShowContestResult(); }

void UIContest::OpenExitConfirmation(const std::string& textKey, bool homeAction) {
    // The confirm callback can run after the page is gone, so it holds a reference it can test
    // instead of a bare this. The time scale is put back before that test, so the game runs on
    // even when the page no longer exists.
    engine::Ref<UIContest> self(this);
    const auto resume = [] { engine::Engine::Get().SetTimeScale(1.0f); };
    UIPopup* popup = UIManager::Instance().SetCommonSelectPopup(
        Text("common_noti"), Text(textKey),
        [self, homeAction] {
            engine::Engine::Get().SetTimeScale(1.0f);
            if (!self) {
                return;
            }
            if (homeAction) {
                // The base class is named on purpose in both branches. A plain call would reach
                // this page's own override, which asks for confirmation instead of leaving.
                self->UIPage::OnMoveUp();
            } else {
                self->UIPage::OnClose();
            }
        },
        resume);
    exitNotiPopup = engine::Ref<UIPopupCommonSelect>(dynamic_cast<UIPopupCommonSelect*>(popup));
    engine::Engine::Get().SetTimeScale(0.0f);
}

void UIContest::OnClose() {
    // Back pressed while the question is open closes the question and lets the show run on; it
    // does not leave the page or open a second popup. The time scale is set here directly, without
    // counting on the popup's callbacks.
    if (exitNotiPopup) {
        engine::Engine::Get().SetTimeScale(1.0f);
        exitNotiPopup->OnClose();
        exitNotiPopup = {};
        return;
    }
    // Once the contest is finished there is nothing left to confirm, so back does the same as the
    // exit button.
    if (isContestFinish) {
        OnClickExitButton();
        return;
    }
    OpenExitConfirmation(type == eType::theatre ? "txt_stage_exit_popup5" : "txt_stage_exit_popup2",
                         false);
}

void UIContest::OnMoveUp() {
    if (exitNotiPopup) {
        engine::Engine::Get().SetTimeScale(1.0f);
        exitNotiPopup->OnClose();
        exitNotiPopup = {};
        return;
    }
    // Unlike OnClose, the home action does nothing after the end, and the page is then left
    // through the end panel or the back button.
    if (isContestFinish) {
        engine::Log::Debug(kTag, "OnMoveUp after the contest's end: nothing to do");
        return;
    }
    // The wording depends on the contest: theatre has its own text, academy and club share one,
    // and the journey kinds use the general one. OnClose chooses between two texts only, theatre
    // and the rest.
    const char* key = type == eType::theatre ? "txt_stage_exit_popup5"
                      : (type == eType::fashionAcademy || type == eType::clubJourney)
                          ? "vs_exit_msg"
                          : "txt_stage_exit_popup";
    OpenExitConfirmation(key, true);
}
