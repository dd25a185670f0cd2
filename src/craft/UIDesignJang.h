#pragma once
// The workshop's status panel on the design hub: how many timed slots work, a red dot once one
// has finished, and the links to the slot list and the workshop's shop. Its refresh runs once a
// second while a slot works and stops at the first pass that finds none; a slot started later
// restarts it through RefreshWorkingStatus.

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"

class UIDesignJang : public engine::Component {
public:
    engine::Ref<engine::GameObject> objNew;
    engine::Ref<engine::Label> lbWorkingCount;
    engine::Ref<engine::Label> lbShop;

    void StartUpdateRefresh();
    static void RefreshWorkingStatus();
    static void GetWorkingCount(bool& hasComplete, int& workingCount);
    void OnClickedWorking();
    void OnClickedShop();
    bool IsRefreshing() const { return static_cast<bool>(updateRefresh); }

protected:
    void Start() override;

private:
    engine::Routine UpdateRefresh();
    engine::RoutineHandle updateRefresh;
};
