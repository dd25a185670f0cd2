#pragma once
// The in-game maintenance banner, made once under "UI Root/SystemMsg" by
// UIManager::InitInspectionNotice when the maintenance poll finds a plan. So far it keeps the
// announced time and kind and shows itself; the sliding reminder with the time left comes with
// the login subsystem's own work.
//
// Template: "UI/Components/UIGameInspectionNotice" (RegisterTemplate).

#include <string>

#include "core/DateTime.h"
#include "engine/object.h"

class UIGameInspectionNotice : public engine::Component {
public:
    // Shows or updates the notice for a maintenance at `time` (server time) of kind `type`
    // ("r" or "e").
    void Init(const DateTime& time, const std::string& type);

    const DateTime& InspectionTime() const { return inspectionTime; }
    const std::string& InspectionType() const { return inspectionType; }

    static void RegisterTemplate();

private:
    DateTime inspectionTime;
    std::string inspectionType;
};
