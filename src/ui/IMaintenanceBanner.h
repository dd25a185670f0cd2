#pragma once
// The maintenance banner as the page stack keeps it: the login folder's banner implements this
// on the component its template builds, so the page stack arms it without naming it.

#include <string>

#include "core/DateTime.h"

class IMaintenanceBanner {
public:
    virtual ~IMaintenanceBanner() = default;
    // Arms the banner for a maintenance at `time` of kind `type`.
    virtual void Init(const DateTime& time, const std::string& type) = 0;
};
