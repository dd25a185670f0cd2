#pragma once
// The help guides: one per content with a guide web page. A guide's page address is the text of
// "GUIDE_" + the value's name (spelled as here, ClubJoruney included), after the game server's v1
// base address; the names are stored keys of the language table, so they never change.

#include <string>

#include <boost/describe/enum.hpp>

enum class eGuideContents {
    None = 0,
    Wishlist = 1,
    MailBox = 2,
    Achievement = 3,
    PeriodMission = 4,
    NoticeList = 5,
    Bingo = 6,
    TempleTower = 7,
    SeasonPass = 8,
    MainLobbyDressroom = 9,
    Closet = 10,
    Collection = 11,
    Friend = 12,
    Journey = 13,
    StageResult = 14,
    JangJourney = 15,
    Dispatch = 16,
    CoinShop = 17,
    BrandShop = 18,
    InappShop = 19,
    LuckyShop = 20,
    Diary = 21,
    Magazine = 22,
    Fashionweek = 23,
    StyleArena = 24,
    Design = 25,
    Upcycle = 26,
    Dye = 27,
    Soul = 28,
    JangCraft = 29,
    Club = 30,
    ClubJoruney = 31,
    Amb = 32,
    Chat = 33,
    Training = 34,
    Stageclear = 35,
    Tagstage = 36,
    Halloffame = 37,
    Stamptour = 38,
    Clubcraft = 39,
    Clubranking = 40,
    ClubRaid = 41,
    Secretlab = 42,
    TheatreMain = 43,
    TheatreMessenger = 44,
};
BOOST_DESCRIBE_ENUM(eGuideContents, None, Wishlist, MailBox, Achievement, PeriodMission, NoticeList,
                    Bingo, TempleTower, SeasonPass, MainLobbyDressroom, Closet, Collection, Friend,
                    Journey, StageResult, JangJourney, Dispatch, CoinShop, BrandShop, InappShop,
                    LuckyShop, Diary, Magazine, Fashionweek, StyleArena, Design, Upcycle, Dye, Soul,
                    JangCraft, Club, ClubJoruney, Amb, Chat, Training, Stageclear, Tagstage,
                    Halloffame, Stamptour, Clubcraft, Clubranking, ClubRaid, Secretlab, TheatreMain,
                    TheatreMessenger)

// The topics of the styling advice.
enum class eJangAdvice {
    none = 0,
    dressroomLobby = 1,
    dressroomStage = 2,
    dye = 3,
    design = 4,
    soul = 5,
    upcycle = 6,
    jangWorkshop = 7,
    fashionWeek = 8,
    styleArena = 9,
    journey = 10,
    jangJourney = 11,
    dispatch = 12,
    club = 13,
    closet = 14,
    collection = 15,
    diary = 16,
    magazine = 17,
    brandAmbbassador1 = 18,
    brandAmbbassador2 = 19,
    secretLab = 20,
    theatre = 21,
};

// The value's name, or its number as text for a value outside the enum.
std::string GuideContentsName(eGuideContents value);
