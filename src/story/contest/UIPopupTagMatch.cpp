/*
 * Plays a contest's tag matching as one timed sequence, then hands control back to the contest
 * page. UIContest::ShowTagMatching gathers the tags, points and matching wears into a Data record
 * and opens the popup with it; SetData copies the record, fills the widgets and starts
 * CoAnimation. For each tag, CoAnimation loads the grid with wear cells, marks the tag's slot and,
 * when the tag is met, starts the cells one by one. The two coroutines meet at waitEnd:
 * CoAnimation raises it and waits, and the last cell's endAction clears it through EndWearMove.
 */
#include "story/contest/UIPopupTagMatch.h"

#include <algorithm>
#include <cmath>

#include "tables/TableManager.h"
#include "ui/CommonWearCompactCellData.h"
#include "engine/engine.h"
#include "engine/widgets/panel.h"
#include "player/DataManager.h"
#include "story/StoryUI.h"
#include "story/contest/ContestRules.h"
#include "tables/UtilsTables.h"
#include "tables/eUIPopup.h"
#include "story/contest/UIContest.h"
#include "ui/UIManager.h"

namespace {

using storyui::SetText;

std::string N0(int value) { return Utils::CreateStringBuilderStrFormat("{0:N0}", {value}); }

float FrameTime() { return engine::Engine::Get().Time().deltaTime; }

// Sort key for the flying wears; an id missing from the wear table ranks 0 instead of failing.
int WearRank(int wearId) {
    const auto& wears = TableManager::Instance().wearDataDic;
    const auto found = wears.find(wearId);
    return found != wears.end() ? found->second.rank : 0;
}

}  // namespace

// ---- the flying cell ----

void TagMatchWearSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // Data of another cell type leaves the member null, and CoSlotMove then has no target and no
    // end action.
    cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell) {
        return;
    }
    if (wearSlot) {
        auto data = std::make_shared<CommonWearCompactCellData>();
        data->m_Index = cell->Index();
        data->slotState = eCommonWearCompactSlotState::wear;
        data->rewardType = eRewardType::Wear;
        data->id = cell->wearId;
        wearSlot->UpdateData(data);
    }
    // The grid reuses its cells and CoSlotMove leaves them at about 0.01 alpha, so the texture
    // must be made opaque again for the next wear.
    if (alphaTexture) {
        alphaTexture->SetAlpha(1.0f);
    }
}

void TagMatchWearSlot::PlayFx() {
    currTime = 0.0f;
    StartRoutine(CoSlotMove());
}

// Runs in three steps: a short wait and fade, a rise that drifts sideways, then a straight run
// into the target. With the default times it lasts at least 0.2 + 0.1 + 0.4 = 0.7 seconds.
engine::Routine TagMatchWearSlot::CoSlotMove() {
    co_await engine::WaitForSeconds{0.2f};
    if (fx) {
        fx->Play(true);
    }
    while (currTime < alphaTime) {
        co_await engine::NextFrame{};
        currTime += FrameTime();
        if (alphaTexture) {
            // Falls from 1 to 0.01 over alphaTime; halfway, at 0.05 of 0.1 seconds, it is 0.505.
            // The min keeps a long frame from taking it lower.
            alphaTexture->SetAlpha(1.0f - 0.99f * std::min(currTime / alphaTime, 1.0f));
        }
    }
    engine::GameObject* self = Owner();
    // Read once, before the cell moves. Without a target the cell stays where it is, but still
    // runs its full time and reports its end.
    const engine::Vec2 target =
        cell && cell->targetTr ? cell->targetTr->WorldPosition() : self->WorldPosition();
    engine::Vec2 start = self->WorldPosition();
    const float dist = std::hypot(target.x - start.x, target.y - start.y) / 5.0f;
    const float phaseOne = animTime * 2.0f / 3.0f;
    const float phaseTwo = animTime / 3.0f;
    currTime = 0.0f;
    while (currTime < phaseOne) {
        co_await engine::NextFrame{};
        currTime += FrameTime();
        // Divided by the whole animTime, not by phaseOne, so this step ends near u = 2/3. From (0,
        // 0) to (300, 400) the distance is 500 and dist 100, which leaves the cell near (-67,
        // 267): two thirds of the height, and a little to the left.
        const float u = std::clamp(currTime / animTime, 0.0f, 1.0f);
        self->SetWorldPosition({start.x - dist * u, start.y + (target.y - start.y) * u});
    }
    // The second step starts from the point really reached, which depends on the frame times, so
    // the cell doesn't jump.
    start = self->WorldPosition();
    currTime = 0.0f;
    while (currTime < phaseTwo) {
        co_await engine::NextFrame{};
        currTime += FrameTime();
        // The clamp brings u to exactly 1 in the last frame, so the cell ends on the target.
        const float u = std::clamp(currTime / phaseTwo, 0.0f, 1.0f);
        self->SetWorldPosition({start.x + (target.x - start.x) * u, start.y + (target.y - start.y) * u});
    }
    self->SetActive(false);
    // No wait comes between hiding the cell and this call, so the popup goes on only once the last
    // wear is out of sight.
    if (cell && cell->endAction) {
        cell->endAction();
    }
}

// ---- the popup ----

void UIPopupTagMatch::OnAwake() {
    UIPopup::OnAwake();
    SetText(lbTitle, Text("txt_vs_tag_matching"));
    SetText(lbTextSuccess, Text("txt_vs_tag_matching_complete"));
}

void UIPopupTagMatch::OnStart() {
    UIPopup::OnStart();
    UIManager::Instance().isEnableAndroidBackButton = false;
}

void UIPopupTagMatch::OnClose() {
    UIPopup::OnClose();
    UIManager::Instance().isEnableAndroidBackButton = true;
}

void UIPopupTagMatch::SetData(const ParameterArray& param) {
    if (const Data* data = UIParam::Get<Data>(param, 0)) {
        resultData = *data;
    }
    // Hidden first because the loop below touches only as many slots as there are tags.
    for (const auto& slot : tagSlotArr) {
        if (slot) {
            slot->Owner()->SetActive(false);
        }
    }
    // Tags beyond the slot array get no slot here, yet CoAnimation still plays them and adds their
    // points.
    for (size_t i = 0; i < resultData.tagList.size() && i < tagSlotArr.size(); ++i) {
        if (tagSlotArr[i]) {
            tagSlotArr[i]->SetSlot(resultData.tagList[i]);
        }
    }
    SetText(scoreLabel, N0(resultData.defaultPoint));
    if (trainingScoreLabel) {
        // The bonus is only displayed; CoAnimation doesn't add it to the running score.
        trainingScoreLabel->Owner()->SetActive(resultData.trainingScore != 0);
        trainingScoreLabel->SetText("Training Bonus " + N0(resultData.trainingScore));
    }
    if (reuseGrid) {
        reuseGrid->ClearItem(false);
        if (!reuseGrid->IsInit()) {
            reuseGrid->InitData();
        }
        reuseGrid->UpdateAllCellData(true);
    }
    StartRoutine(CoAnimation());
}

engine::Routine UIPopupTagMatch::CoAnimation() {
    co_await engine::WaitForSeconds{kOpeningWait};
    // Starts from the same value SetData put in the score label, so the first met tag raises what
    // is already shown.
    int total = resultData.defaultPoint;
    engine::Panel* clip = reuseGrid ? reuseGrid->Owner()->Parent()->GetComponent<engine::Panel>() : nullptr;
    for (size_t i = 0; i < resultData.tagList.size(); ++i) {
        shownTag_ = static_cast<int>(i);
        const TableManager::TagData& tag = resultData.tagList[i];
        if (clip != nullptr) {
            // Clipping is on while the grid is refilled and goes off after the set-up wait, since
            // the cells must leave the panel's area to reach the score.
            clip->SetClipping(engine::Clipping::Clip);
        }
        int flying = 0;
        if (reuseGrid) {
            reuseGrid->ClearItem(false);
            const auto worn = resultData.matchTagWearList.find(tag.id);
            if (worn != resultData.matchTagWearList.end()) {
                // A copy, so sorting doesn't reorder the list in resultData.
                std::vector<int> wears = worn->second;
                if (wears.size() > 1) {
                    // Highest rank first; the stable sort keeps wears of equal rank in their
                    // matched order.
                    std::stable_sort(wears.begin(), wears.end(),
                                     [](int a, int b) { return WearRank(a) > WearRank(b); });
                }
                size_t count = wears.size();
                if (tag.type == 3) {
                    // For this type target_value caps the cells: five wears with a target of 3
                    // show the three of highest rank. The max turns a negative target into 0
                    // before the cast, which would otherwise make it a huge count.
                    count = std::min(count, static_cast<size_t>(std::max(tag.target_value, 0)));
                }
                engine::Ref<UIPopupTagMatch> self(this);
                for (size_t k = 0; k < count; ++k) {
                    auto data = std::make_shared<TagMatchWearSlot::Cell>();
                    data->m_Index = static_cast<int>(k);
                    data->wearId = wears[k];
                    data->targetTr = scoreLabel ? engine::Ref<engine::GameObject>(scoreLabel->Owner())
                                                : engine::Ref<engine::GameObject>();
                    // One report per tag is enough, as the cells are started one after another and
                    // share the same timing.
                    if (k + 1 == count) {
                        data->endAction = [self] {
                            if (self) {
                                self->EndWearMove();
                            }
                        };
                    }
                    reuseGrid->AddItem(data, false);
                }
                flying = static_cast<int>(count);
            }
            reuseGrid->UpdateAllCellData(true);
        }
        const auto granted = resultData.tagAddPointDic.find(tag.id);
        const int points = granted != resultData.tagAddPointDic.end() ? granted->second : 0;
        // The granted points alone decide whether a tag is met; a tag without an entry counts as 0
        // and so as not met, even if wears were listed for it.
        const bool matched = points > 0;
        if (i < tagSlotArr.size() && tagSlotArr[i]) {
            tagSlotArr[i]->SetState(matched);
        }
        total += points;
        co_await engine::WaitForSeconds{kSetUpWait};
        if (clip != nullptr) {
            clip->SetClipping(engine::Clipping::None);
        }
        if (!matched) {
            co_await engine::WaitForSeconds{kUnmatchedRest};
            continue;
        }
        // A met tag that no worn wear shows (none carries it, or it asks for none) has no cell
        // to fly and so no end to wait for: the score goes up at once.
        if (flying > 0) {
            // Raised before any cell starts, so that the end report can't come first and be
            // overwritten, which would leave the wait below without an end.
            waitEnd = true;
            for (const auto& cellObject : reuseGrid->CellListData()) {
                if (cellObject && cellObject->Owner()->ActiveSelf()) {
                    if (auto* slot = dynamic_cast<TagMatchWearSlot*>(cellObject.Get())) {
                        slot->PlayFx();
                        co_await engine::WaitForSeconds{kCellInterval};
                    }
                }
            }
            // With three cells started at 0, 0.1 and 0.2 seconds, the last one reports after about
            // 0.9 seconds.
            co_await engine::WaitUntil{[this] { return !waitEnd; }};
        }
        SetText(scoreLabel, N0(total));
        co_await engine::WaitForSeconds{kMatchedRest};
    }
    OnFinished();
}

void UIPopupTagMatch::EndWearMove() { waitEnd = false; }

void UIPopupTagMatch::OnFinished() {
    // The page is looked up before closing and told afterwards, so it continues with the popup's
    // OnClose done and the back key enabled again.
    UIContest* contest = UIManager::Instance().GetCurrentPageInstance<UIContest>();
    OnClose();
    if (contest != nullptr) {
        contest->OnFinishedTagMatchingAni();
    }
}

// ---- the contest page's side ----

void UIContest::ShowTagMatching() {
    Step("tag match");
    // Switched off already here, before the popup is added; the popup's OnStart sets it again and
    // its OnClose restores it.
    UIManager::Instance().isEnableAndroidBackButton = false;
    UIPopupTagMatch::Data data;
    if (type == eType::fashionAcademy) {
        data.isAcademy = true;
        const auto row = TableManager::Instance().fashionAcademySeasonTagDataDic.find(serverAcademyData.tag_set_id);
        if (row != TableManager::Instance().fashionAcademySeasonTagDataDic.end()) {
            // Each non-zero column is itself looked up as a tag list, and the results are joined
            // in column order.
            for (const int entry : {row->second.tag_1, row->second.tag_2, row->second.tag_3, row->second.tag_4}) {
                if (entry != 0) {
                    const auto tags = Utils::GetStageTagList(entry);
                    data.tagList.insert(data.tagList.end(), tags.begin(), tags.end());
                }
            }
        }
        const auto& totals = serverAcademyContestData.user_total;
        // Only the first total is used. With none, the score stays 0 and no tag has points, so
        // each tag plays as not met.
        if (!totals.empty()) {
            for (const auto& [id, points] : totals[0]._tag_add_score) {
                data.tagAddPointDic[id] = points;
            }
            data.defaultPoint = totals[0].user_total_score;
            data.trainingScore = totals[0].user_total_t_score;
        }
    } else {
        data.tagList = Utils::GetStageTagList(_stageId);
        data.stageId = _stageId;
        data.defaultPoint = serverJourneyContestData.user_total_point;
        data.tagAddPointDic = serverJourneyContestData.tagAddPointDic;
        data.trainingScore = serverJourneyContestData.user_total_t_point;
    }
    // Must follow both branches, because it matches the worn wears against the finished tag list.
    data.matchTagWearList = contestrules::MatchTagWears(data.tagList, DataManager::Instance().wearCurrentDic);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupTagMatch, Utils::ToParameter(data));
}
