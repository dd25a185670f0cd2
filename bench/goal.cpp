#include "goal.h"

#include <utility>

namespace bench {

namespace {

std::vector<GoalSpec>& Table() {
    // A function's own static: the declarations of every source file run before main, in any
    // order, and each must find the table made.
    static std::vector<GoalSpec> table;
    return table;
}

}  // namespace

int DeclareGoal(GoalSpec goal) {
    Table().push_back(std::move(goal));
    return static_cast<int>(Table().size());
}

const std::vector<GoalSpec>& Goals() {
    return Table();
}

bool Met(const GoalSpec& goal, double figure) {
    return goal.bound == Bound::AtMost ? figure <= goal.limit : figure >= goal.limit;
}

}  // namespace bench
