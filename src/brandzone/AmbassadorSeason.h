#pragma once
// The brand-ambassador contest's season, as the page, the content hub and the tutorials ask it:
// which season the contest is about and which phase it is in. Reads the season table and, past
// the start, asks the server.

#include <functional>

enum class eAmbassadorSeasonState { ready = 0, openBrand = 1, openRegistration = 2, openFeed = 3 };

namespace AmbassadorSeason {

// The season the contest is about: the first season row in play (when its number is not 0),
// else the first row in table order that starts later than the server time, else 0.
int GetSeasonId();
// Works the season's phase out from the season table and, past the start, from the season
// answer (and the feed answer for the feed phase), and reports it once. A request that fails
// shows its error popup and never reports.
void CheckSeasonState(std::function<void(eAmbassadorSeasonState)> onFinished);

}  // namespace AmbassadorSeason
