#include "tutorial/TutorialAction.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/log.h"
#include "tutorial/IngameEvtManager.h"

namespace {

constexpr const char* kTag = "Tutorial";

std::string Joined(const std::vector<std::string>& texts) {
    std::string out;
    for (size_t i = 0; i < texts.size(); ++i) {
        out += (i == 0 ? "" : ", ") + texts[i];
    }
    return out;
}

}  // namespace

TutorialAction::TutorialAction(int tutorialId) : tutorialCancelToken(std::make_shared<bool>(false)) {
    sTutorialId = tutorialId;
    sStride = 0;
}

void TutorialAction::Add(const TableManager::TutorialClientData2& tutorialData,
                         TASK_TutorialAction task, Params param) {
    tasks.push_back({tutorialData, std::move(task), std::move(param),
                     std::make_shared<TutorialCompletionSource>()});
}

int TutorialAction::ParamInt(const Params& param, size_t index) {
    if (index >= param.size()) {
        throw std::invalid_argument("tutorial parameter " + std::to_string(index + 1) +
                                    " is missing");
    }
    const std::string& text = param[index];
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw std::invalid_argument("tutorial parameter is not a number: " + text);
    }
    return value;
}

void TutorialAction::StartStep(TutorialTaskParam& step, size_t stepCount) {
    engine::Log::Debug(kTag, "Play tutorial - " + std::to_string(sTutorialId) + " - " +
                                 std::to_string(sStride + 1) + "/" + std::to_string(stepCount) +
                                 " (" + TutorialActionTypeName(step.tutorialData.ActionType()) +
                                 "), param:" + Joined(step.param));
    IngameEvtManager::Instance().FireEvt(
        eEvtType::FinishTutorial, {std::to_string(sTutorialId), std::to_string(sStride)});
    ++sStride;
    try {
        step.task(step.cmplSrc, step.param);
    } catch (const std::exception& e) {
        step.cmplSrc->TrySetException(e.what());
    }
}

engine::Routine TutorialAction::Play(std::shared_ptr<PlayResult> result) {
    // A copy: Cancel empties the list while the run still looks at the group it waits on.
    std::vector<TutorialTaskParam> steps = tasks;
    std::shared_ptr<bool> cancelled = tutorialCancelToken;
    std::vector<size_t> join;
    // Starts the group, then waits until every step of it is done or one has failed; true when
    // the group ended without a failure.
    auto runGroup = [this, &steps, &join, result]() -> engine::Routine {
        co_await engine::NextFrame{};
        for (size_t index : join) {
            StartStep(steps[index], steps.size());
        }
        std::vector<TutorialCmplSrc> sources;
        for (size_t index : join) {
            sources.push_back(steps[index].cmplSrc);
        }
        co_await engine::WaitUntil{[sources] {
            return std::all_of(sources.begin(), sources.end(),
                               [](const TutorialCmplSrc& s) { return !s->IsPending(); }) ||
                   std::any_of(sources.begin(), sources.end(),
                               [](const TutorialCmplSrc& s) { return s->IsFaulted(); });
        }};
        for (const TutorialCmplSrc& source : sources) {
            if (source->IsFaulted()) {
                result->failure = source->State();
                result->error = source->Error();
                co_return;
            }
        }
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i].tutorialData.join_previous) {
            co_await runGroup();
            if (result->failure != TutorialCompletionSource::eState::Pending) {
                co_return;
            }
            join.clear();
        }
        join.push_back(i);
        if (*cancelled) {
            RemoveGuideEffect(std::make_shared<TutorialCompletionSource>(), {});
            result->ended = true;
            result->value = -1;
            co_return;
        }
    }
    // A cancel during the last group is a cancel too: a skipped tutorial must not be recorded
    // as complete.
    if (*cancelled) {
        result->ended = true;
        result->value = -1;
        co_return;
    }
    co_await runGroup();
    if (result->failure != TutorialCompletionSource::eState::Pending) {
        co_return;
    }
    result->ended = true;
    result->value = 0;
}

void TutorialAction::Cancel() {
    *tutorialCancelToken = true;
    for (TutorialTaskParam& step : tasks) {
        step.cmplSrc->TrySetResult();
    }
    tasks.clear();
}

void TutorialAction::PassStride(int stride) {
    if (stride < 0 || static_cast<size_t>(stride) >= tasks.size()) {
        return;
    }
    tasks[static_cast<size_t>(stride)].cmplSrc->TrySetResult();
}
