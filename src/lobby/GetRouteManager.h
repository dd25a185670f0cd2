#pragma once
// The where-to-get routing hub and the page stack's up action and captions.

#include <string>

#include "core/MonoSingleton.h"

// Keeps the base's hooks: its Init and Clear do nothing.
class GetRouteManager : public MonoSingleton<GetRouteManager> {
public:
    // The up action: empties the page stack and opens a fresh main lobby (no parameters, not a
    // route entry, no popup reopening).
    void DeleteToPreGetRouteBaseInfo();
    // The caption of the back button: the name of the page below the top entry ("contentname_"
    // followed by its page name; "content_name_mission" for the achievement page); empty while
    // the stack holds fewer than two entries.
    std::string SetBackButtonPreInfo() const;
    // The caption of the up button: the main lobby's name.
    std::string GetUpButtonTargetPageName() const;
};
