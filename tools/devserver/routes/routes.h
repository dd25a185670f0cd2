#pragma once
// Every feature area's routes, one file each under routes/; GameApi::Mount adds them all. A new
// feature file declares its Add...Routes here and joins AddAllRoutes.

#include <optional>
#include <string>
#include <vector>

#include "devserver/route_registry.h"

namespace devserver {

// The server status, the maintenance plan, the maintenance pass and the app-version file (below
// the content host's table prefix).
void AddStatusRoutes(RouteRegistry& routes, const std::string& content_prefix);
// Logins, logouts, transfer agreements, restore codes, withdrawal and push consents.
void AddAccountRoutes(RouteRegistry& routes);
// The user tables, the new marks, the asset-package sizes and the players' profiles.
void AddUserDataRoutes(RouteRegistry& routes);
void AddStoryRoutes(RouteRegistry& routes);
void AddDressRoomRoutes(RouteRegistry& routes);
// The content gates, the event packages, the lucky colour, the bingo board and the event
// journey's exchange.
void AddEventRoutes(RouteRegistry& routes);
void AddBingoRoutes(RouteRegistry& routes);
void AddDiceRoutes(RouteRegistry& routes);
void AddQuizRoutes(RouteRegistry& routes);
// The checksums of the owned wears, items and skill cards.
void AddInventoryRoutes(RouteRegistry& routes);
// ---- academy, fashion week, skill cards, temple, profile, design, dispatch, theatre ----
// The fashion academy, its event mission and the friend ranking.
void AddAcademyRoutes(RouteRegistry& routes);
void AddFashionWeekRoutes(RouteRegistry& routes);
// Skill cards and the temple girls' gifts.
void AddSkillCardRoutes(RouteRegistry& routes);
// The own profile's settings and profile country.
void AddProfileRoutes(RouteRegistry& routes);
// Design craft, upcycle, reform, soul realisation and the workshop.
void AddCraftRoutes(RouteRegistry& routes);
// Dispatch and training.
void AddDispatchRoutes(RouteRegistry& routes);
// The designer theatre, the secret lab and the soul and desire exchanges.
void AddTheatreRoutes(RouteRegistry& routes);
// ---- missions, mail, closet, tutorials, wish list ----
// Daily missions, achievements, attendance, guide and welcome missions, the sequential
// attendance, the returning-player offer and the season pass.
void AddMissionRoutes(RouteRegistry& routes);
// The mail box, product mails, free packages and the recharge reward tiers.
void AddMailRoutes(RouteRegistry& routes);
// Disassembling and selling, collection sets and followed brands.
void AddClosetRoutes(RouteRegistry& routes);
void AddTutorialRoutes(RouteRegistry& routes);
// The wish list, the craft-event reward, chat emoticons, the country choice and the download
// reward.
void AddWishListRoutes(RouteRegistry& routes);
// ---- clubs, personal room, brand ambassador ----
// The clubs, their members, raid, journey, rankings, stamp tour and club craft.
void AddClubRoutes(RouteRegistry& routes);
// The personal room (version 2): props, layout, visits, guestbooks and likes.
void AddMyspaceRoutes(RouteRegistry& routes);
void AddAmbassadorRoutes(RouteRegistry& routes);
// The sample clubs of the seed's players, when no club was ever stored (else nothing).
void SeedSampleClubs(Call& call);
// What a profile answer shows of a player's club ({emblem_id, club_mascot_id, name, level}), or
// nothing when they are in none.
std::optional<json::object> ProfileClubOf(Call& call, Account& player);
// The same for each of `players` (nothing for a null one), the clubs read once.
std::vector<std::optional<json::object>> ProfileClubsOf(Call& call,
                                                        const std::vector<Account*>& players);
// A player's ambassador posts as a profile answer carries them: {feed_cloth, feed_cloth_object,
// feed_data}.
json::object ProfileFeedOf(Account& player);
// ---- login ----
// The Apple sign-in page and its signing keys, and the translation service.
void AddSignInRoutes(RouteRegistry& routes);
// ---- friends, shops, diary, vending, quiz, dice, roulette and advertisements ----
void AddFriendRoutes(RouteRegistry& routes);
// The lucky-draw shop, the currency shop, the recharges and the testers' currency change.
void AddShopRoutes(RouteRegistry& routes);
// Store receipts verified and granted: the in-app shop's purchases.
void AddInappRoutes(RouteRegistry& routes);
void AddDiaryRoutes(RouteRegistry& routes);
// The select tickets.
void AddVendingRoutes(RouteRegistry& routes);
// The vending machines: their counters and picks.
void AddVendingMachineRoutes(RouteRegistry& routes);
void AddMiniGameRoutes(RouteRegistry& routes);
void AddRouletteRoutes(RouteRegistry& routes);
// ---- designer favour (test tools) ----
void AddDesignerFavorRoutes(RouteRegistry& routes);
// ---- the operators' admin requests the QA tools make (test mode only) ----
void AddQaAdminRoutes(RouteRegistry& routes);
inline void AddAllRoutes(RouteRegistry& routes, const std::string& content_prefix) {
    AddStatusRoutes(routes, content_prefix);
    AddAccountRoutes(routes);
    AddUserDataRoutes(routes);
    AddStoryRoutes(routes);
    AddDressRoomRoutes(routes);
    AddEventRoutes(routes);
    AddBingoRoutes(routes);
    AddDiceRoutes(routes);
    AddQuizRoutes(routes);
    AddInventoryRoutes(routes);
    AddAcademyRoutes(routes);
    AddFashionWeekRoutes(routes);
    AddSkillCardRoutes(routes);
    AddProfileRoutes(routes);
    AddCraftRoutes(routes);
    AddDispatchRoutes(routes);
    AddTheatreRoutes(routes);
    AddMissionRoutes(routes);
    AddMailRoutes(routes);
    AddClosetRoutes(routes);
    AddTutorialRoutes(routes);
    AddWishListRoutes(routes);
    AddClubRoutes(routes);
    AddMyspaceRoutes(routes);
    AddAmbassadorRoutes(routes);
    AddSignInRoutes(routes);
    // ---- friends, shops, diary, vending, quiz, dice, roulette and advertisements ----
    AddFriendRoutes(routes);
    AddShopRoutes(routes);
    AddInappRoutes(routes);
    AddDiaryRoutes(routes);
    AddVendingRoutes(routes);
    AddVendingMachineRoutes(routes);
    AddMiniGameRoutes(routes);
    AddRouletteRoutes(routes);
    // ---- designer favour (test tools) ----
    AddDesignerFavorRoutes(routes);
    // ---- the operators' admin requests the QA tools make (test mode only) ----
    AddQaAdminRoutes(routes);
}

}  // namespace devserver
