#pragma once
// Turns one tutorial's table rows into a ready runner: Create names the tutorial, Append adds a
// row's step through the action table (code -> action), Build hands the runner over. A code the
// table does not know appends nothing, silently; the step count then counts appended steps only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tutorial/TutorialAction.h"

class TutorialBuilder {
public:
    // The runner starts as tutorial 1 until Create names it.
    TutorialBuilder();

    TutorialBuilder& Create(int tutorialId);
    TutorialBuilder& Append(const TableManager::TutorialClientData2& tutorialData, int action,
                            std::vector<std::string> param);
    std::shared_ptr<TutorialAction> Build() { return actionInst; }

    // Whether the action table maps the code.
    static bool IsKnown(int action);

private:
    std::shared_ptr<TutorialAction> actionInst;
};
