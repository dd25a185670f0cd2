#pragma once
// One tutorial step played alone, as the tutorial manager plays a row of its table: the tests of
// the page steps start each code this way and then look at what it drew.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "tutorial/TutorialBuilder.h"
#include "tutorial/TutorialManager2.h"

namespace support {

// Starts the step of `code` with `params` as a row of tutorial `tutorialId`, keeps it in `action`
// and gives it six frames to put up its pointer; its result once it has ended.
inline std::shared_ptr<TutorialAction::PlayResult> StartTutorialStep(
    engine::Engine& engine, int tutorialId, int code, std::vector<std::string> params,
    std::shared_ptr<TutorialAction>& action) {
    TableManager::TutorialClientData2 row;
    row.tutorial_id = tutorialId;
    row.action = code;
    TutorialBuilder builder;
    builder.Create(tutorialId).Append(row, code, std::move(params));
    action = builder.Build();
    auto result = std::make_shared<TutorialAction::PlayResult>();
    TutorialManager2::Instance().StartRoutine(action->Play(result));
    engine.RunFrames(6);
    return result;
}

}  // namespace support
