/*
 * Fixes the number of each scripted tutorial and describes the enumerators to Boost, so that code
 * can turn a value into its name, or a name into its value, without keeping a table of its own.
 */
#pragma once
// The tutorials of the scripted table, by the id the server records them under.

#include <boost/describe/enum.hpp>

// The numbers are recorded ids, not positions: a new tutorial takes an unused one, since
// renumbering would make an old record mean another tutorial.
enum class eTutorialId : int {
    JangsJourney1_1 = 1,
    Shop = 2,
    JangsJourney1_2 = 3,
    LuckyShop = 4,
    JangsJourney1_3 = 5,
    GoToLobby = 6,
    GetRoute = 7,
    CraftReform_1 = 8,
    CraftReform_2 = 9,
    CraftReform_3 = 10,
    FashionAcademy = 11,
    SetProfile = 12,
    FashionWeek = 13,
    CraftDesign_1 = 14,
    CraftDesign_2 = 15,
    Tag = 16,
    Diary = 17,
    Goddess = 18,
    Labyrinth_4 = 19,
    Likeability = 20,
    CraftWorkshop_1 = 21,
    CraftWorkshop_2 = 22,
    CraftSoul_1 = 23,
    CraftSoul_2 = 24,
    Bingo = 25,
    Club = 26,
    Dispatch = 27,
    DailyMission = 28,
    Closet_1 = 29,
    Closet_2 = 30,
    BrandAmbbassador_1 = 31,
    BrandAmbbassador_2 = 32,
    BrandAmbbassador_3 = 33,
    SecretLab = 34,
};

// Boost knows just the names listed here; an enumerator left out still compiles but is missing
// from the description.
BOOST_DESCRIBE_ENUM(eTutorialId, JangsJourney1_1, Shop, JangsJourney1_2, LuckyShop,
                    JangsJourney1_3, GoToLobby, GetRoute, CraftReform_1, CraftReform_2,
                    CraftReform_3, FashionAcademy, SetProfile, FashionWeek, CraftDesign_1,
                    CraftDesign_2, Tag, Diary, Goddess, Labyrinth_4, Likeability, CraftWorkshop_1,
                    CraftWorkshop_2, CraftSoul_1, CraftSoul_2, Bingo, Club, Dispatch, DailyMission,
                    Closet_1, Closet_2, BrandAmbbassador_1, BrandAmbbassador_2, BrandAmbbassador_3,
                    SecretLab)
