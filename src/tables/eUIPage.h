/*
 * Numbers the pages and converts between a page's value and its name in both directions. The enum
 * and the name table are parallel lists: a value is also the index of its name, so UIPageName is a
 * bounds check and an array read, while ParseUIPage searches the table and returns the index it
 * stops at. The compile-time checks between them tie the two lists together, so a page has to be
 * added to both at the same position.
 */
#pragma once
// The page ids. A page is built from the template of kind Page named after its value; End (80)
// is no page.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Values run from 0 without gaps because they index kUIPageNames. The fixed underlying type int
// lets a variable of this type hold a number outside the list, which UIPageName allows for.
enum class eUIPage : int {
    UIMainLobby = 0,
    UIDressRoom = 1,
    UICloset = 2,
    UIClosetItemDetail = 3,
    UIShop = 4,
    UIFashionWeekReady = 5,
    UIFashionWeekVote = 6,
    UIRank = 7,
    UIFashionAcademyReady = 8,
    UIContest = 9,
    UIStory = 10,
    UICollectionBrandSelect = 11,
    UICollectionSetSelect = 12,
    UICollectionSetDetail = 13,
    UIDesign = 14,
    UIGachaShop = 15,
    UILuckyColor = 16,
    UIGirlTemple = 17,
    UIGirlTempleCharacter = 18,
    UIGirlTempleTower = 19,
    UIEventJourney = 20,
    UIEventJourneyStory = 21,
    UIEventBingo = 22,
    UIExchangeShop = 23,
    UIJourney = 24,
    UICountrySelect = 25,
    UIChapter = 26,
    UIDiaryMain = 27,
    UIDiaryQnA = 28,
    UIDiaryDetail = 29,
    UIDiaryPageEdit = 30,
    UITurorial = 31,
    UIInAppShop = 32,
    UIFriend = 33,
    UIVip = 34,
    UISeasonResultTopRank = 35,
    UISkillCard = 36,
    UIAchievement = 37,
    UISeasonPass = 38,
    UIClubList = 39,
    UIClubMain = 40,
    UIClubSetting = 41,
    UIClubPet = 42,
    UIClubBoard = 43,
    UIClubMember = 44,
    UIEventQuizMain = 45,
    UIEventQuizQnA = 46,
    UIEventDicegame = 47,
    UIDressRoomDeco = 48,
    UIDispatch = 49,
    UIResourceDownload = 50,
    UISuperKDetail = 51,
    UIChat = 52,
    UIBrandAmbassador = 53,
    UITraining = 54,
    UIBrandAmbassadorTopRank = 55,
    UIAmbassadorTopRankDetail = 56,
    UIClubStamptour = 57,
    UIClubRanking = 58,
    UIClubRaid = 59,
    UIEventArenaStadium = 60,
    UICreationTheaterMain = 61,
    UICreationTheaterField = 62,
    UICreationTheaterMessenger = 63,
    UIMyspaceInterior = 64,
    UIMyspaceInventory = 65,
    UIMyspaceVisitRoom = 66,
    UIMyspaceGuestbook = 67,
    UICaptureMyspace = 68,
    UIVendingShop = 69,
    UIBrandZoneTest = 70,
    UIBrandZoneMain = 71,
    UIBrandZoneHome = 72,
    UIBrandZoneDesigner = 73,
    UIBrandZoneCollection = 74,
    UIBrandZoneBrandExhibition = 75,
    UIBrandZoneShopEntry = 76,
    UIBrandZoneCorvenaSelection = 77,
    UIBrandZoneStory = 78,
    UIBrandZoneStoryPlay = 79,
    // Has to stay last and one above the final page: the size check takes the table's length from
    // it. Inserting a page before it moves it up by one, and the array's declared size has to grow
    // with it.
    End = 80,
};

// The names by value. The enum is too long for Boost.Describe's enumerator limit, so its names
// live here, checked against the values below.
inline constexpr std::array<std::string_view, 81> kUIPageNames = {
    "UIMainLobby",
    "UIDressRoom",
    "UICloset",
    "UIClosetItemDetail",
    "UIShop",
    "UIFashionWeekReady",
    "UIFashionWeekVote",
    "UIRank",
    "UIFashionAcademyReady",
    "UIContest",
    "UIStory",
    "UICollectionBrandSelect",
    "UICollectionSetSelect",
    "UICollectionSetDetail",
    "UIDesign",
    "UIGachaShop",
    "UILuckyColor",
    "UIGirlTemple",
    "UIGirlTempleCharacter",
    "UIGirlTempleTower",
    "UIEventJourney",
    "UIEventJourneyStory",
    "UIEventBingo",
    "UIExchangeShop",
    "UIJourney",
    "UICountrySelect",
    "UIChapter",
    "UIDiaryMain",
    "UIDiaryQnA",
    "UIDiaryDetail",
    "UIDiaryPageEdit",
    "UITurorial",
    "UIInAppShop",
    "UIFriend",
    "UIVip",
    "UISeasonResultTopRank",
    "UISkillCard",
    "UIAchievement",
    "UISeasonPass",
    "UIClubList",
    "UIClubMain",
    "UIClubSetting",
    "UIClubPet",
    "UIClubBoard",
    "UIClubMember",
    "UIEventQuizMain",
    "UIEventQuizQnA",
    "UIEventDicegame",
    "UIDressRoomDeco",
    "UIDispatch",
    "UIResourceDownload",
    "UISuperKDetail",
    "UIChat",
    "UIBrandAmbassador",
    "UITraining",
    "UIBrandAmbassadorTopRank",
    "UIAmbassadorTopRankDetail",
    "UIClubStamptour",
    "UIClubRanking",
    "UIClubRaid",
    "UIEventArenaStadium",
    "UICreationTheaterMain",
    "UICreationTheaterField",
    "UICreationTheaterMessenger",
    "UIMyspaceInterior",
    "UIMyspaceInventory",
    "UIMyspaceVisitRoom",
    "UIMyspaceGuestbook",
    "UICaptureMyspace",
    "UIVendingShop",
    "UIBrandZoneTest",
    "UIBrandZoneMain",
    "UIBrandZoneHome",
    "UIBrandZoneDesigner",
    "UIBrandZoneCollection",
    "UIBrandZoneBrandExhibition",
    "UIBrandZoneShopEntry",
    "UIBrandZoneCorvenaSelection",
    "UIBrandZoneStory",
    "UIBrandZoneStoryPlay",
    "End",
};
// Ties the declared array size to the enum: End is 80, so 81 names are needed. The size alone does
// not prove that 81 strings were written, since missing initializers would leave empty entries at
// the tail.
static_assert(kUIPageNames.size() == static_cast<std::size_t>(eUIPage::End) + 1);
// Samples at 0, 20, 40, 60 and 80. A name left out or added between two samples shifts those after
// it, so the next sample stops matching. The order within a span is kept by hand.
static_assert(kUIPageNames[static_cast<int>(eUIPage::UIMainLobby)] == "UIMainLobby");
static_assert(kUIPageNames[static_cast<int>(eUIPage::UIEventJourney)] == "UIEventJourney");
static_assert(kUIPageNames[static_cast<int>(eUIPage::UIClubMain)] == "UIClubMain");
static_assert(kUIPageNames[static_cast<int>(eUIPage::UIEventArenaStadium)] ==
              "UIEventArenaStadium");
// With a string missing anywhere above, this last slot would be empty and the comparison would
// fail.
static_assert(kUIPageNames[static_cast<int>(eUIPage::End)] == "End");

// The value's name, the name of its template; a number outside the enum gives its number.
inline std::string UIPageName(eUIPage id) {
    const int value = static_cast<int>(id);
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    // End passes the test and gives "End", although it is no page.
    if (value >= 0 && value < static_cast<int>(kUIPageNames.size())) {
        return std::string(kUIPageNames[static_cast<std::size_t>(value)]);
    }
    // For example 81 gives "81" and -1 gives "-1". ParseUIPage does not read such text back.
    return std::to_string(value);
}

// The value whose name is exactly `name`; nothing for any other text.
inline std::optional<eUIPage> ParseUIPage(std::string_view name) {
    // A linear search over 81 entries, with no map to keep in step with the table.
    for (std::size_t i = 0; i < kUIPageNames.size(); ++i) {
        // The comparison is case-sensitive and covers the full length, so "uishop" and "UIShop "
        // both miss. "End" does match and returns eUIPage::End, so a caller that needs a real page
        // has to rule it out itself.
        if (kUIPageNames[i] == name) {
            return static_cast<eUIPage>(i);
        }
    }
    return std::nullopt;
}
