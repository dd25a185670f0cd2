/*
 * Builds a tutorial as a list of steps and plays it as a coroutine, group by group. Add gives each
 * step a completion source, StartStep runs its action, and Play waits until the group's sources
 * are settled. Cancel and PassStride steer a run from outside by completing those same sources.
 * The static tutorial id and step counter tell other code where the run stands, so the constructor
 * resets them before any step is added.
 */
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
        // The message counts from 1: a missing index 0 is reported as parameter 1.
        throw std::invalid_argument("tutorial parameter " + std::to_string(index + 1) +
                                    " is missing");
    }
    const std::string& text = param[index];
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed: "12" gives 12, while "12a", " 5", "+5", an empty text and
    // a number too large for int all throw.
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
    // Sent before the step's action runs, with the number of steps already started: the first step
    // sends "0", the second "1".
    IngameEvtManager::Instance().FireEvt(
        eEvtType::FinishTutorial, {std::to_string(sTutorialId), std::to_string(sStride)});
    // Raised before the action is called, so the action sees its own 1-based position.
    ++sStride;
    try {
        step.task(step.cmplSrc, step.param);
    } catch (const std::exception& e) {
        // An exception thrown while the action starts becomes the step's failure, so it reaches
        // Play through the source and does not unwind the coroutine.
        step.cmplSrc->TrySetException(e.what());
    }
}

namespace {

// The sources of the group's steps, once they have started.
std::vector<TutorialCmplSrc> Sources(const std::vector<TutorialAction::TutorialTaskParam>& steps,
                                     const std::vector<size_t>& join) {
    std::vector<TutorialCmplSrc> sources;
    for (size_t index : join) {
        sources.push_back(steps[index].cmplSrc);
    }
    return sources;
}

// Every step of the group is done, or one has failed.
auto GroupEnded(const std::vector<TutorialCmplSrc>& sources) {
    // Keeps a pointer to the vector, not a copy, so the vector has to outlive the wait. An empty
    // group counts as ended at once.
    return [group = &sources] {
        const auto pending = [](const TutorialCmplSrc& s) { return s->IsPending(); };
        const auto faulted = [](const TutorialCmplSrc& s) { return s->IsFaulted(); };
        return std::none_of(group->begin(), group->end(), pending) ||
               std::any_of(group->begin(), group->end(), faulted);
    };
}

// Writes the first failure of the group into the result; false when there is none.
bool Failed(const std::vector<TutorialCmplSrc>& sources, TutorialAction::PlayResult& result) {
    // Searches in row order, so with two failed steps the earlier row is reported, even if the
    // later one failed first.
    for (const TutorialCmplSrc& source : sources) {
        if (source->IsFaulted()) {
            result.failure = source->State();
            result.error = source->Error();
            return true;
        }
    }
    return false;
}

}  // namespace

engine::Routine TutorialAction::Play(std::shared_ptr<PlayResult> result) {
    // A copy: Cancel empties the list while the run still looks at the group it waits on.
    std::vector<TutorialTaskParam> steps = tasks;
    // Shares the flag with Cancel, so a cancel made during a wait is seen once the routine
    // resumes.
    std::shared_ptr<bool> cancelled = tutorialCancelToken;
    std::vector<size_t> join;
    // Runs one index past the end so that the final group is started too. With join flags false,
    // true, false, index 0 flushes an empty group, index 2 plays rows 0 and 1, and index 3 plays
    // row 2.
    for (size_t i = 0; i <= steps.size(); ++i) {
        const bool last = i == steps.size();
        if (last && *cancelled) {
            // A cancel during the last group is a cancel too: a skipped tutorial must not be
            // recorded as complete.
            result->ended = true;
            result->value = -1;
            co_return;
        }
        if (last || !steps[i].tutorialData.join_previous) {
            co_await engine::NextFrame{};
            for (size_t index : join) {
                StartStep(steps[index], steps.size());
            }
            const std::vector<TutorialCmplSrc> sources = Sources(steps, join);
            // The sources live in the coroutine frame, which keeps the predicate's pointer valid
            // across the suspension.
            co_await engine::WaitUntil{GroupEnded(sources)};
            // On failure the result keeps ended as false; the caller learns the reason from
            // failure and error.
            if (Failed(sources, *result)) {
                co_return;
            }
            join.clear();
        }
        if (last) {
            break;
        }
        join.push_back(i);
        if (*cancelled) {
            // Called directly and not as a step, so it gets a source of its own that nothing waits
            // on.
            RemoveGuideEffect(std::make_shared<TutorialCompletionSource>(), {});
            result->ended = true;
            result->value = -1;
            co_return;
        }
    }
    result->ended = true;
    // Catches a cancel made while the final group was running: Cancel completes its sources, so
    // the loop ends normally.
    result->value = *cancelled ? -1 : 0;
}

void TutorialAction::Cancel() {
    *tutorialCancelToken = true;
    // Play's copied steps share these sources, so completing them releases its wait. The flag is
    // already set by then, so the run ends with -1 and does not go on to the next group.
    for (TutorialTaskParam& step : tasks) {
        step.cmplSrc->TrySetResult();
    }
    tasks.clear();
}

void TutorialAction::PassStride(int stride) {
    // The sign is tested before the cast to size_t. After Cancel the list is empty, so every
    // position is ignored.
    if (stride < 0 || static_cast<size_t>(stride) >= tasks.size()) {
        return;
    }
    // Passing a step that has not started does not skip its action; it still starts with its
    // group, which then does not wait for it.
    tasks[static_cast<size_t>(stride)].cmplSrc->TrySetResult();
}
