/*
 * Animates an experience bar from the progress before a gain to the progress after it. SetExp
 * stores the numbers in members and starts CoExp, which reads them back, takes level spans from
 * the level table and moves the slider step by step. A step that fills the bar also starts
 * CoMarkerFade, a separate routine for the level-up marker. Starting either routine first stops
 * its running predecessor, so two never write the same widget.
 */
#include "story/contest/UIExpBar.h"

#include <algorithm>

#include "core/Utils.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "tables/TableManager.h"

namespace {

constexpr const char* kTag = "[UIExpBar]";

const TableManager::LevelData* LevelRow(int level) {
    const auto& levels = TableManager::Instance().levelDataDic;
    const auto found = levels.find(level);
    return found != levels.end() ? &found->second : nullptr;
}

int RequiredExp(int level) {
    const TableManager::LevelData* row = LevelRow(level);
    return row != nullptr ? row->required_exp : 0;
}

int LevelStart(int level) {
    const TableManager::LevelData* row = LevelRow(level);
    return row != nullptr ? row->total_exp : 0;
}

}  // namespace

void UIExpBar::OnStart() { HideMarker(); }

void UIExpBar::DontMoveExp(float exp) {
    if (ExpBar) {
        ExpBar->SetValue(exp);
    }
}

void UIExpBar::SetExp(int nCurExp, int nTotalExp, int nGetExp, int nLv,
                      const engine::Ref<engine::Label>& levelLabel) {
    Lv = nLv;
    GetExp = nGetExp;
    TotalExp = nTotalExp;
    CurExp = nCurExp;
    lvLabel = levelLabel;
    HideMarker();
    if (routine_.IsRunning()) {
        StopRoutine(routine_);
    }
    routine_ = StartRoutine(CoExp());
}

// The fade stops before the alpha is cleared; left running, it would write its own alpha again on
// the next frame.
void UIExpBar::HideMarker() {
    if (marker_.IsRunning()) {
        StopRoutine(marker_);
    }
    if (LvUpObj) {
        LvUpObj->SetAlpha(0.0f);
    }
}

void UIExpBar::FlashMarker() {
    if (!LvUpObj) {
        return;
    }
    if (marker_.IsRunning()) {
        StopRoutine(marker_);
    }
    LvUpObj->SetAlpha(1.0f);
    marker_ = StartRoutine(CoMarkerFade());
}

engine::Routine UIExpBar::CoMarkerFade() {
    float elapsed = 0.0f;
    while (elapsed < 1.0f) {
        co_await engine::NextFrame{};
        elapsed += engine::Engine::Get().Time().deltaTime;
        if (LvUpObj) {
            // Elapsed time can overshoot: 0.98 plus a 0.05 frame gives 1.03, and the clamp makes
            // that alpha 0 instead of a negative value.
            LvUpObj->SetAlpha(1.0f - std::min(elapsed, 1.0f));
        }
    }
}

void UIExpBar::SetLevelText(int level) {
    if (lvLabel) {
        lvLabel->SetText("Lv." + Utils::CreateStringBuilderStrFormat("{0:n0}", {level}));
    }
}

engine::Routine UIExpBar::CoExp() {
    engine::Log::Debug(kTag, "GetExp : " + std::to_string(GetExp));
    engine::Log::Debug(kTag, "CurExp : " + std::to_string(CurExp));
    engine::Log::Debug(kTag, "current Lv : " + std::to_string(Lv));
    float start = static_cast<float>(TotalExp - GetExp);
    float added = 0.0f;
    // CurExp is the progress inside level Lv, so a larger gain must have begun in the level below:
    // a gain of 50 with CurExp 20 spent 30 there. An equal gain began exactly at the start of Lv
    // and does not count as crossed.
    const bool crossed = GetExp > CurExp && Lv >= 2;
    TargetExp = crossed ? RequiredExp(Lv) : RequiredExp(Lv + 1);
    SetLevelText(crossed ? Lv - 1 : Lv);
    const auto base = static_cast<float>(crossed ? LevelStart(Lv - 1) : LevelStart(Lv));
    for (int step = 0; step < kSteps; ++step) {
        if (step > 0) {
            co_await engine::NextFrame{};
        }
        added += static_cast<float>(GetExp) / kSteps;
        // A level whose span the table does not give leaves the bar where it is.
        if (TargetExp <= 0) {
            continue;
        }
        // With base 1000, TargetExp 200, TotalExp 1100 and a gain of 60, start is 1040: the first
        // step gives 41 / 200 = 0.205, the last 100 / 200 = 0.5.
        const float value = (added + start - base) / static_cast<float>(TargetExp);
        if (value >= 1.0f) {
            FlashMarker();
            DontMoveExp(0.0f);
            TargetExp = RequiredExp(Lv);
            start -= static_cast<float>(RequiredExp(Lv));
            SetLevelText(Lv);
        } else {
            DontMoveExp(value);
        }
    }
}
