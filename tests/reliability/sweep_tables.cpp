// The failure sweep's tables: every request of the main road and of the tutorials road, in the
// order a fresh install sends them, each with the leg that sends it; and the road scripts'
// requests that neither sends.

#include <string>
#include <vector>

#include "reliability/script_sweep.h"
#include "reliability/sweep.h"

namespace reliability {
namespace {

const std::vector<RoadRequest> kRoad = {
    // The title's checks, the sign-up and the player's data.
    {"GET", "/table/manage/and_app_version/and_app_version.json", 0, "login"},
    {"GET", "/v1/status", 0, "login"},
    {"POST", "/v1/session", 0, "login"},
    {"POST", "/v1/trans", 0, "login"},
    {"POST", "/v1/profile", 0, "login"},
    {"GET", "/v1/data", 0, "login"},
    {"GET", "/v1/new_mark", 0, "login"},
    {"GET", "/v1/chapter/list", 0, "login"},
    {"GET", "/v1/chapter/list", 1, "login"},
    {"GET", "/v1/lucky_shop", 0, "login"},
    {"GET", "/v1/friend", 0, "login"},
    {"GET", "/v1/fashion_academy/season_reward/check", 0, "login"},
    {"GET", "/v1/chapter", 0, "login"},
    {"GET", "/v1/wishlist", 0, "login"},
    {"GET", "/v1/amb", 0, "login"},
    {"GET", "/v1/event/spinner", 0, "login"},
    {"GET", "/v1/welcome_mission", 0, "login"},
    {"GET", "/v1/data", 1, "login"},
    // The tables: the published versions, the archives' sizes, the archives.
    {"GET", "/table/language/version.json", 0, "tables"},
    {"GET", "/table/static/version.json", 0, "tables"},
    {"GET", "/table/client/version.json", 0, "tables"},
    {"GET", "/table/notice/notice_version.json", 0, "tables"},
    {"HEAD", "/table/language/v1.0/language_data.zip", 0, "tables"},
    {"HEAD", "/table/static/v1.0/static_data.zip", 0, "tables"},
    {"HEAD", "/table/client/v1.0/client_data.zip", 0, "tables"},
    {"HEAD", "/table/notice/EN/v.1/notice.zip", 0, "tables"},
    {"GET", "/table/language/v1.0/language_data.zip", 0, "tables"},
    {"GET", "/table/static/v1.0/static_data.zip", 0, "tables"},
    {"GET", "/table/client/v1.0/client_data.zip", 0, "tables"},
    {"GET", "/table/notice/EN/v.1/notice.zip", 0, "tables"},
    // The lobby and its entry queue.
    {"GET", "/v1/maintenance_status", 0, "lobby"},
    {"GET", "/v2/myspace/inventory", 0, "lobby"},
    {"GET", "/v2/myspace/interior", 0, "lobby"},
    // The room's figure wears its owner's look, read from the owner's profile.
    {"GET", "/v1/profile", 0, "lobby"},
    {"GET", "/v1/attendance", 0, "lobby"},
    {"GET", "/v1/achievement", 0, "lobby"},
    {"GET", "/v1/daily_mission", 0, "lobby"},
    {"GET", "/v1/welcome_mission", 1, "lobby"},
    // The dress room: the look saved, then the missions it moved.
    {"POST", "/v1/custom_set", 0, "dress room"},
    {"GET", "/v1/achievement", 1, "dress room"},
    {"GET", "/v1/daily_mission", 1, "dress room"},
    // The journey: the chapter map, the first stage's info, then its contest and result.
    {"GET", "/v1/chapter", 1, "journey"},
    {"GET", "/v1/chapter", 2, "journey"},
    {"GET", "/v1/stage/rank", 0, "journey"},
    {"POST", "/v1/stage", 0, "contest"},
    {"GET", "/v1/stage/result", 0, "contest"},
    // The daily missions: the popup's load, the claim, and the missions it moved.
    {"GET", "/v1/daily_mission", 2, "missions"},
    {"GET", "/v1/achievement", 2, "missions"},
    {"GET", "/v1/daily_mission", 3, "missions"},
    {"GET", "/v1/daily_mission/reward", 0, "missions"},
    {"GET", "/v1/achievement", 3, "missions"},
    {"GET", "/v1/daily_mission", 4, "missions"},
    {"GET", "/v1/daily_mission", 5, "missions"},
    // The lucky shop: its page's load, a ten-draw, then the lobby's missions on the way back.
    {"GET", "/v1/lucky_shop", 1, "lucky shop"},
    {"POST", "/v1/lucky_shop", 0, "lucky shop"},
    {"GET", "/v1/achievement", 4, "lucky shop"},
    {"GET", "/v1/daily_mission", 6, "lucky shop"},
    // The closet, back to the lobby; the collection, whose set page reports the sample set.
    {"GET", "/v1/achievement", 5, "closet"},
    {"GET", "/v1/daily_mission", 7, "closet"},
    {"POST", "/v1/collection/setcomplete", 0, "collection"},
    {"GET", "/v1/achievement", 6, "collection"},
    {"GET", "/v1/daily_mission", 8, "collection"},
    // The in-app shop: the VIP page, then a package bought and verified.
    {"POST", "/v1/shop/inapp/verify", 0, "in-app shop"},
    {"GET", "/v1/achievement", 7, "in-app shop"},
    {"GET", "/v1/daily_mission", 9, "in-app shop"},
    // Photo deco: the decorations' load, a card saved to the gallery.
    {"GET", "/v1/decoration", 0, "photo deco"},
    {"GET", "/v1/achievement", 8, "photo deco"},
    {"GET", "/v1/daily_mission", 10, "photo deco"},
    // The wear search asks the server nothing: only the lobby's missions on the way back.
    {"GET", "/v1/achievement", 9, "wear search"},
    {"GET", "/v1/daily_mission", 11, "wear search"},
    // The wish list: its popup's load, the first slot opened, the set pinned, then the lobby's
    // missions.
    {"GET", "/v1/wishlist", 1, "wish list"},
    {"PUT", "/v1/wishlist", 0, "wish list"},
    {"POST", "/v1/wishlist", 0, "wish list"},
    {"GET", "/v1/achievement", 10, "wish list"},
    {"GET", "/v1/daily_mission", 12, "wish list"},
    // Vending: the machines' counters, the free pick and a paid one, then the lobby's missions.
    {"GET", "/v2/vendingmachine", 0, "vending"},
    {"POST", "/v2/vendingmachine/pick", 0, "vending"},
    {"POST", "/v2/vendingmachine/pick", 1, "vending"},
    {"GET", "/v1/achievement", 11, "vending"},
    {"GET", "/v1/daily_mission", 13, "vending"},
    // The design hub: the coat crafted from the starter materials, then the lobby's missions.
    {"POST", "/v1/craft", 0, "design hub"},
    {"GET", "/v1/achievement", 12, "design hub"},
    {"GET", "/v1/daily_mission", 14, "design hub"},
    // The currency shop: the first row bought for coins, then the lobby's missions.
    {"POST", "/v1/shop", 0, "currency shop"},
    {"GET", "/v1/achievement", 13, "currency shop"},
    {"GET", "/v1/daily_mission", 15, "currency shop"},
    // The bingo: the board's load, a pick, then the lobby's missions.
    {"GET", "/v1/event/bingo", 0, "bingo"},
    {"POST", "/v1/event/bingo/reward", 0, "bingo"},
    {"GET", "/v1/achievement", 14, "bingo"},
    {"GET", "/v1/daily_mission", 16, "bingo"},
    // The brand zone: the collection set's reward taken from its brand's home, then the lobby's
    // missions.
    {"GET", "/v1/collection/reward", 0, "brand zone"},
    {"GET", "/v1/achievement", 15, "brand zone"},
    {"GET", "/v1/daily_mission", 17, "brand zone"},
    // The style arena: its week from the dial, its ranking, then the lobby's missions on the way
    // back.
    {"GET", "/v1/fashion_academy", 0, "style arena"},
    {"GET", "/v1/fashion_academy/top_ranking", 0, "style arena"},
    {"GET", "/v1/achievement", 16, "style arena"},
    {"GET", "/v1/daily_mission", 18, "style arena"},
    // The fashion week: its season from the dial, the vote page's pair, a vote, then the lobby's
    // missions on the way back.
    {"GET", "/v1/fashion_week", 0, "fashion week"},
    {"GET", "/v1/fashion_week/mark", 0, "fashion week"},
    {"POST", "/v1/fashion_week/mark", 0, "fashion week"},
    {"GET", "/v1/achievement", 17, "fashion week"},
    {"GET", "/v1/daily_mission", 19, "fashion week"},
    // The dice board: its load from the side menu, one die, then the lobby's missions.
    {"GET", "/v1/event/marble", 0, "dice board"},
    {"POST", "/v1/event/marble", 0, "dice board"},
    {"GET", "/v1/achievement", 18, "dice board"},
    {"GET", "/v1/daily_mission", 20, "dice board"},
    // The temple: the garden's chapter from the journey's map, the first girl's red dot, a
    // gift, then the lobby's missions on the way back.
    {"GET", "/v1/chapter", 3, "temple"},
    {"PUT", "/v1/new_mark", 0, "temple"},
    {"POST", "/v1/temple/present", 0, "temple"},
    {"GET", "/v1/achievement", 19, "temple"},
    {"GET", "/v1/daily_mission", 21, "temple"},
    // The mail box from the dial: its mail loaded and received all at once; the lobby under the
    // popup asks nothing more.
    {"GET", "/v1/mailbox", 0, "mail box"},
    {"GET", "/v1/mailbox/reward/all", 0, "mail box"},
    // The theatre from the dial: its state, a designer's first chat answered, a garden cell dug,
    // then the lobby's missions.
    {"GET", "/v1/theatre", 0, "theatre"},
    {"POST", "/v1/theatre", 0, "theatre"},
    {"POST", "/v1/theatre/garden", 0, "theatre"},
    {"GET", "/v1/achievement", 20, "theatre"},
    {"GET", "/v1/daily_mission", 22, "theatre"},
    // The club from the social category: the membership checked, the list, the open sample club
    // joined, the membership loaded again and the club's home; then the lobby's missions.
    {"GET", "/v1/data", 2, "club"},
    {"GET", "/v1/club/search", 0, "club"},
    {"POST", "/v1/club/join", 0, "club"},
    {"GET", "/v1/data", 3, "club"},
    {"GET", "/v1/club", 0, "club"},
    {"GET", "/v1/achievement", 21, "club"},
    {"GET", "/v1/daily_mission", 23, "club"},
    // The personal room: a second sofa placed in the editor and the room saved, then the lobby's
    // missions on the way back.
    // Each room the view lays out dresses its owner's figure from the owner's profile.
    {"GET", "/v1/profile", 1, "room"},
    {"POST", "/v2/myspace/interior", 0, "room"},
    {"GET", "/v1/profile", 2, "room"},
    {"GET", "/v1/achievement", 22, "room"},
    {"GET", "/v1/daily_mission", 24, "room"},
    // A room visit from the friends page: its list, the random visit and a like; the lobby's
    // missions on the way back.
    {"GET", "/v1/friend", 1, "room visit"},
    {"GET", "/v2/myspace/visit/random", 0, "room visit"},
    // The visited room holds two owners' figures: the friends page's load and the visit page's
    // ask each owner's profile once, and the page asks its owner's.
    {"GET", "/v1/profile", 3, "room visit"},
    {"GET", "/v1/profile", 4, "room visit"},
    {"GET", "/v1/profile", 5, "room visit"},
    {"GET", "/v1/profile", 6, "room visit"},
    {"GET", "/v1/profile", 7, "room visit"},
    {"POST", "/v2/myspace/vote", 0, "room visit"},
    {"GET", "/v1/achievement", 23, "room visit"},
    {"GET", "/v1/daily_mission", 25, "room visit"},
    // The roulette: its record from the side menu, the day's free spin.
    {"GET", "/v1/event/spinner", 1, "roulette"},
    {"POST", "/v1/ads", 0, "roulette"},
    // The quiz: its state from the side menu, one answer, then the lobby's missions.
    {"GET", "/v1/event/quiz", 0, "quiz"},
    {"POST", "/v1/event/quiz", 0, "quiz"},
    {"GET", "/v1/achievement", 24, "quiz"},
    {"GET", "/v1/daily_mission", 26, "quiz"},
    // The lucky colour: the day's colour from the card hub, its reward, then the lobby's
    // missions.
    {"GET", "/v1/snack/lucky_color", 0, "lucky colour"},
    {"POST", "/v1/snack/lucky_color", 0, "lucky colour"},
    {"GET", "/v1/achievement", 25, "lucky colour"},
    {"GET", "/v1/daily_mission", 27, "lucky colour"},
    // The ambassador contest from the dial: the season asked for again, the page on the brands
    // to join; then the lobby's missions.
    {"GET", "/v1/amb", 1, "ambassador"},
    {"GET", "/v1/achievement", 26, "ambassador"},
    {"GET", "/v1/daily_mission", 28, "ambassador"},
    // The diary from the social category: its load, a nickname search, the sample player's
    // diary and the follow; her page opened in the viewer (which asks whether she is followed)
    // and liked; a page of the player's own made, and the hub back on the player's own pages;
    // the lobby's missions on the way back.
    {"GET", "/v1/diary", 0, "diary"},
    {"GET", "/v1/diary/search", 0, "diary"},
    {"GET", "/v1/diary/user", 0, "diary"},
    {"POST", "/v1/diary/follow", 0, "diary"},
    {"GET", "/v1/diary/follow/check", 0, "diary"},
    {"POST", "/v1/diary/trend", 0, "diary"},
    {"POST", "/v1/diary", 0, "diary"},
    {"GET", "/v1/diary/user", 1, "diary"},
    {"GET", "/v1/achievement", 27, "diary"},
    {"GET", "/v1/daily_mission", 29, "diary"},
    // Dispatch from the journey's chapter map: the trips and the garage loaded, the teammates'
    // new marks told seen; then the lobby's missions.
    {"GET", "/v1/dispatch", 0, "dispatch"},
    {"POST", "/v1/dispatch/teammate", 0, "dispatch"},
    {"GET", "/v1/achievement", 28, "dispatch"},
    {"GET", "/v1/daily_mission", 30, "dispatch"},
    // The friends page from the social category: its list and recommendations, the sample player
    // found by name and asked; the hearts to all send nothing without friends. Then the lobby's
    // missions on the way back.
    {"GET", "/v1/friend", 2, "friends"},
    {"GET", "/v1/friend/rec", 0, "friends"},
    {"GET", "/v1/friend/search", 0, "friends"},
    {"POST", "/v1/friend", 0, "friends"},
    {"GET", "/v1/achievement", 29, "friends"},
    {"GET", "/v1/daily_mission", 31, "friends"},
    // The lobby chat: its line goes over the chat socket, whose upgrade no failure kind here
    // applies to (the chat's own tests fail the socket); then the lobby's missions on the way
    // back.
    {"GET", "/v1/achievement", 30, "chat"},
    {"GET", "/v1/daily_mission", 32, "chat"},
    // The own profile from the top bar's thumbnail, over the lobby, which asks nothing more.
    {"GET", "/v1/profile", 8, "own profile"},
    // The event sets from the side menu's last row: the season's claims, the sample set's reward
    // claimed; then the lobby's missions.
    {"GET", "/v1/fashion_week/event/reward", 0, "event sets"},
    {"POST", "/v1/fashion_week/event/reward", 0, "event sets"},
    {"GET", "/v1/achievement", 31, "event sets"},
    {"GET", "/v1/daily_mission", 33, "event sets"},
    // The workshop from the dress room's atelier: the patchwork top's job started (the slots came
    // with the player's data), the slot list, the job finished now and collected; then the
    // lobby's missions.
    {"POST", "/v1/workshop", 0, "workshop"},
    {"POST", "/v1/workshop/sapphire", 0, "workshop"},
    {"POST", "/v1/workshop/complete", 0, "workshop"},
    {"GET", "/v1/achievement", 32, "workshop"},
    {"GET", "/v1/daily_mission", 34, "workshop"},
    // The hall of fame from the dial: the last season's hall and its mini-game answered; then the
    // lobby's missions on the way back.
    {"GET", "/v1/amb/celeb", 0, "hall of fame"},
    {"POST", "/v1/amb/mini", 0, "hall of fame"},
    {"GET", "/v1/achievement", 33, "hall of fame"},
    {"GET", "/v1/daily_mission", 35, "hall of fame"},
    // The club's raid from the social category's club entry: the membership checked, the club's
    // home, the day's referees, yesterday's tier reward taken, a try judged and its end after
    // the playback; then the lobby's missions on the way back.
    {"GET", "/v1/data", 4, "club raid"},
    {"GET", "/v1/club", 1, "club raid"},
    {"GET", "/v1/club/boss", 0, "club raid"},
    {"POST", "/v1/club/boss/reward", 0, "club raid"},
    {"POST", "/v1/club/boss", 0, "club raid"},
    {"POST", "/v1/club/boss/end", 0, "club raid"},
    {"GET", "/v1/achievement", 34, "club raid"},
    {"GET", "/v1/daily_mission", 36, "club raid"},
    // The grand tour's looks at pages no leg above walks. The dress room's training and its
    // atelier: the lobby's missions on the way back from each.
    {"GET", "/v1/achievement", 35, "training"},
    {"GET", "/v1/daily_mission", 37, "training"},
    {"GET", "/v1/achievement", 36, "atelier"},
    {"GET", "/v1/daily_mission", 38, "atelier"},
    // The achievements from the dial: their page's load, then the lobby's missions.
    {"GET", "/v1/achievement", 37, "achievements"},
    {"GET", "/v1/achievement", 38, "achievements"},
    {"GET", "/v1/daily_mission", 39, "achievements"},
    // The room's inventory from the dial: its figure dressed from the owner's profile, then the
    // lobby's missions.
    {"GET", "/v1/profile", 9, "room inventory"},
    {"GET", "/v1/achievement", 39, "room inventory"},
    {"GET", "/v1/daily_mission", 40, "room inventory"},
    // The side menu's attendance board loaded again; lucky day and the sapphire rewards read
    // what the lobby holds and ask nothing.
    {"GET", "/v1/attendance", 1, "attendance"},
};

// The tutorials road: a new account whose forced tutorials lead it from the sign-in through the
// first stages to the lobby, where the player opens the pages the later tutorials start on. Its
// rows are its requests in the order it sends them.
constexpr Road kTut = Road::Tutorials;
const std::vector<RoadRequest> kTutorialsRoad = {
    // The title's checks, the sign-up and the player's data, as on the main road.
    {"GET", "/table/manage/and_app_version/and_app_version.json", 0, "login", kTut},
    {"GET", "/v1/status", 0, "login", kTut},
    {"POST", "/v1/session", 0, "login", kTut},
    {"POST", "/v1/trans", 0, "login", kTut},
    {"POST", "/v1/profile", 0, "login", kTut},
    {"GET", "/v1/data", 0, "login", kTut},
    {"GET", "/v1/new_mark", 0, "login", kTut},
    {"GET", "/v1/chapter/list", 0, "login", kTut},
    {"GET", "/v1/chapter/list", 1, "login", kTut},
    {"GET", "/v1/lucky_shop", 0, "login", kTut},
    {"GET", "/v1/friend", 0, "login", kTut},
    {"GET", "/v1/fashion_academy/season_reward/check", 0, "login", kTut},
    {"GET", "/v1/chapter", 0, "login", kTut},
    {"GET", "/v1/wishlist", 0, "login", kTut},
    {"GET", "/v1/amb", 0, "login", kTut},
    {"GET", "/v1/event/spinner", 0, "login", kTut},
    {"GET", "/v1/welcome_mission", 0, "login", kTut},
    {"GET", "/v1/data", 1, "login", kTut},
    {"GET", "/table/language/version.json", 0, "tables", kTut},
    {"GET", "/table/static/version.json", 0, "tables", kTut},
    {"GET", "/table/client/version.json", 0, "tables", kTut},
    {"GET", "/table/notice/notice_version.json", 0, "tables", kTut},
    {"HEAD", "/table/language/v1.0/language_data.zip", 0, "tables", kTut},
    {"HEAD", "/table/static/v1.0/static_data.zip", 0, "tables", kTut},
    {"HEAD", "/table/client/v1.0/client_data.zip", 0, "tables", kTut},
    {"HEAD", "/table/notice/EN/v.1/notice.zip", 0, "tables", kTut},
    {"GET", "/table/language/v1.0/language_data.zip", 0, "tables", kTut},
    {"GET", "/table/static/v1.0/static_data.zip", 0, "tables", kTut},
    {"GET", "/table/client/v1.0/client_data.zip", 0, "tables", kTut},
    {"GET", "/table/notice/EN/v.1/notice.zip", 0, "tables", kTut},
    // The lobby loads the progress; the first tutorial's stage through its contest and result, the
    // tutorial's supply, the second stage's contest, the progress reported once the third
    // tutorial is done, and the second stage's result.
    {"GET", "/v1/tutorial", 0, "tutorials", kTut},
    {"GET", "/v1/maintenance_status", 0, "tutorials", kTut},
    {"POST", "/v1/stage", 0, "tutorials", kTut},
    {"GET", "/v1/stage/result", 0, "tutorials", kTut},
    // The second tutorial's blouse, bought in the shop.
    {"POST", "/v1/shop", 0, "tutorials", kTut},
    {"POST", "/v1/tutorial/supply", 0, "tutorials", kTut},
    {"POST", "/v1/stage", 1, "tutorials", kTut},
    {"POST", "/v1/tutorial", 0, "tutorials", kTut},
    {"GET", "/v1/stage/result", 1, "tutorials", kTut},
    // The lucky-shop tutorial leads through the lobby, whose page loads the room and the profile,
    // into the draw page for its draw; the journey's third plays the third stage.
    {"GET", "/v2/myspace/inventory", 0, "lobby", kTut},
    {"GET", "/v2/myspace/interior", 0, "lobby", kTut},
    {"GET", "/v1/profile", 0, "lobby", kTut},
    {"GET", "/v2/vendingmachine", 0, "tutorials", kTut},
    {"POST", "/v1/lucky_shop", 0, "tutorials", kTut},
    {"POST", "/v1/stage", 2, "tutorials", kTut},
    {"GET", "/v1/stage/result", 2, "tutorials", kTut},
    // The garden's last lesson on the chapter map the third contest ends on: its finish reported.
    {"POST", "/v1/tutorial", 1, "tutorials", kTut},
    // Back in the lobby, its entry queue.
    {"GET", "/v1/attendance", 0, "lobby", kTut},
    {"GET", "/v1/achievement", 0, "lobby", kTut},
    {"GET", "/v1/daily_mission", 0, "lobby", kTut},
    {"GET", "/v1/welcome_mission", 1, "lobby", kTut},
    // The workshop's tutorial from the dress room's atelier: the patchwork top's job started, then
    // (after the second's rows below) the lobby's missions on the way back.
    {"POST", "/v1/workshop", 0, "workshop tutorial", kTut},
    // The workshop's second tutorial follows in the slot list: its sapphires supplied, the job
    // finished now and collected, its finish reported.
    {"POST", "/v1/tutorial/supply", 1, "workshop tutorial", kTut},
    {"POST", "/v1/workshop/sapphire", 0, "workshop tutorial", kTut},
    {"POST", "/v1/workshop/complete", 0, "workshop tutorial", kTut},
    {"POST", "/v1/tutorial", 2, "workshop tutorial", kTut},
    {"GET", "/v1/achievement", 1, "workshop tutorial", kTut},
    {"GET", "/v1/daily_mission", 1, "workshop tutorial", kTut},
    // The ambassador's tutorial on the brand ambassador page: the page's season, the tutorial's
    // start and finish reported, then the lobby's missions.
    {"GET", "/v1/amb", 1, "ambassador tutorial", kTut},
    {"POST", "/v1/tutorial", 3, "ambassador tutorial", kTut},
    {"POST", "/v1/tutorial", 4, "ambassador tutorial", kTut},
    {"GET", "/v1/achievement", 2, "ambassador tutorial", kTut},
    {"GET", "/v1/daily_mission", 2, "ambassador tutorial", kTut},
    // The style arena's, fashion week's and the bingo event's tutorials, each on its page from
    // the lobby: the page's season or board, the tutorial's finish reported (the two shops the
    // first two lead to read what the lobby holds), then the lobby's missions.
    {"GET", "/v1/fashion_academy", 0, "style arena tutorial", kTut},
    {"POST", "/v1/tutorial", 5, "style arena tutorial", kTut},
    {"GET", "/v1/achievement", 3, "style arena tutorial", kTut},
    {"GET", "/v1/daily_mission", 3, "style arena tutorial", kTut},
    {"GET", "/v1/fashion_week", 0, "fashion week tutorial", kTut},
    {"POST", "/v1/tutorial", 6, "fashion week tutorial", kTut},
    {"GET", "/v1/achievement", 4, "fashion week tutorial", kTut},
    {"GET", "/v1/daily_mission", 4, "fashion week tutorial", kTut},
    {"GET", "/v1/event/bingo", 0, "bingo tutorial", kTut},
    {"POST", "/v1/tutorial", 7, "bingo tutorial", kTut},
    {"GET", "/v1/achievement", 5, "bingo tutorial", kTut},
    {"GET", "/v1/daily_mission", 5, "bingo tutorial", kTut},
    // The club list's: the membership checked and the list, the finish reported on the club's
    // making page, then the lobby's missions.
    {"GET", "/v1/data", 2, "club tutorial", kTut},
    {"GET", "/v1/club/search", 0, "club tutorial", kTut},
    {"POST", "/v1/tutorial", 8, "club tutorial", kTut},
    {"GET", "/v1/achievement", 6, "club tutorial", kTut},
    {"GET", "/v1/daily_mission", 6, "club tutorial", kTut},
    // The profile's, over the lobby: the player's profile, the tutorial's start and finish.
    {"GET", "/v1/profile", 1, "profile tutorial", kTut},
    {"POST", "/v1/tutorial", 9, "profile tutorial", kTut},
    {"POST", "/v1/tutorial", 10, "profile tutorial", kTut},
};

// The road scripts' requests that neither road above sends, each on the script that first sends
// it, in the order the script sends them.
const std::vector<ScriptRequest> kScriptRows = {
    // The style arena's contest entered and its battle ended, the fashion week's registration
    // and its ranking.
    {"academy_road", "POST", "/v1/fashion_academy", 0},
    {"academy_road", "POST", "/v1/fashion_academy/end", 0},
    {"academy_road", "POST", "/v1/fashion_week/regist", 0},
    {"academy_road", "GET", "/v1/fashion_week/top_ranking", 0},
    // The brand ambassador's feed posted to and read after the post, the catalogue, a vote,
    // the ranking and the player's own posts.
    {"ambassador_road", "POST", "/v1/amb/feed", 0},
    {"ambassador_road", "GET", "/v1/amb/feed", 0},
    {"ambassador_road", "GET", "/v1/amb/catalogue", 0},
    {"ambassador_road", "POST", "/v1/amb/vote", 0},
    {"ambassador_road", "GET", "/v1/amb/ranking", 0},
    {"ambassador_road", "GET", "/v1/amb/feed/my", 0},
    // The club's stamp tour, then its journey: the chapter, the chapter list, a stage played to
    // its result and auto-played to its clear.
    {"club_raid_road", "GET", "/v1/club/stamp_tour", 0},
    {"club_raid_road", "GET", "/v1/club/chapter", 0},
    {"club_raid_road", "GET", "/v1/club/chapter/list", 0},
    {"club_raid_road", "POST", "/v1/club/stage", 0},
    {"club_raid_road", "GET", "/v1/club/stage/result", 0},
    {"club_raid_road", "POST", "/v1/club/stage/auto", 0},
    // A club founded, its members and its mascot cared for, its weekly ranking.
    {"club_road", "POST", "/v1/club", 0},
    {"club_road", "GET", "/v1/club/member", 0},
    {"club_road", "POST", "/v1/club/mascot", 0},
    {"club_road", "GET", "/v1/club/rank/weekly", 0},
    // Dispatch from a cleared hard stage: the journey's last chapter of that difficulty, then a
    // dispatch sent.
    {"dispatch_road", "GET", "/v1/chapter/last", 0},
    {"dispatch_road", "POST", "/v1/dispatch", 0},
    // A training, and a composition of the cards at their cap.
    {"growth_road", "POST", "/v1/training", 0},
    {"growth_road", "POST", "/v1/skill/combine", 0},
    // The player back on the same install: the transfer agreement checked, the caches checked.
    {"returning_player", "GET", "/v1/trans", 0},
    {"returning_player", "POST", "/v1/checksum/wear", 0},
    {"returning_player", "POST", "/v1/checksum/item", 0},
    {"returning_player", "POST", "/v1/checksum/skillcard", 0},
    // The prop inventory: a prop sold.
    {"room_road", "POST", "/v2/myspace/sellprop", 0},
    // The sample player's room visited: her guestbook read, a line written in her timeline.
    {"room_visit_road", "GET", "/v2/myspace/timeline/2024030100005", 0},
    {"room_visit_road", "POST", "/v2/myspace/timeline", 0},
    // A second slot of the workshop bought.
    {"workshop_road", "POST", "/v1/workshop/slot", 0},
};


// The road scripts' requests whose rows do not pass yet. Each of their failures ends in a notice,
// but the sweep's walk from the title after it, when the notice sent the player there, does not
// yet find its way back through a state the script did not expect (a brand already joined):
// the road scripts' test holds every other request of theirs to a row, so this list only
// shrinks.
const std::vector<std::string> kNotYetSwept = {
};

}  // namespace

const std::vector<std::string>& RequestsNotYetSwept() {
    return kNotYetSwept;
}

const std::vector<ScriptRequest>& ScriptRoadRequests() {
    return kScriptRows;
}

const std::vector<RoadRequest>& MainRoadRequests() {
    return kRoad;
}

const std::vector<RoadRequest>& TutorialsRoadRequests() {
    return kTutorialsRoad;
}

}  // namespace reliability
