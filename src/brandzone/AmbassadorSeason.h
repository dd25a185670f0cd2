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
// The vote stock's ceiling: the vote season's max_cnt (the current season while in play, else
// the one before it), plus the pass's extra votes when the player owns the pass; 0 without a row.
int GetVoteMaxCount();
// The player's first post joins the season for `brandId`: a season record of that brand with a
// full vote stock (the vote season's, no pass yet) whose refill starts now, and no brands'
// crowding, so the page shows the feed from now on. Nothing for a player in a brand already.
void RecordJoined(int brandId);
// ---- the contest's red dots, the lobby's and the page's alike ----
// Records the current season as seen, in the keys the lobby's red dot reads (the season in play,
// or the one to come).
void RecordSeasonSeen();
// An achievement achieved with its reward waiting; a pass reward to claim; the vote stock full
// (never on the season's first day).
bool AchievementRewardWaiting();
bool PassRewardWaiting();
bool VotesFull(int season);
// Works the season's phase out from the season table and, past the start, from the season
// answer (and the feed answer for the feed phase), and reports it once. A request that fails
// shows its error popup and never reports.
void CheckSeasonState(std::function<void(eAmbassadorSeasonState)> onFinished);

}  // namespace AmbassadorSeason
