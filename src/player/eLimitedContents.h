#pragma once
// The contents whose opening the server reports; the values of contents_limit.json's
// contents_type. The four above 10000 are never gated by a server check.

#include <string>

#include <boost/describe/enum.hpp>

enum class eLimitedContents {
    CraftSoul = 1,
    Diary = 2,
    Gachashop = 3,
    Fashionweek = 4,
    FashionAcademy = 5,
    SkillCard = 6,
    Club = 7,
    DesignCraft = 8,
    DesignReform = 9,
    DesignUpcycle = 10,
    DesignJang = 11,
    Closet = 12,
    Collection = 13,
    Friends = 14,
    Journey = 15,
    Achievement = 16,
    DailyMission = 17,
    SecretLab = 18,
    Shop = 10000,
    Bingo = 10001,
    JangDiary = 10002,
    inappShop = 10003,
};
BOOST_DESCRIBE_ENUM(eLimitedContents, CraftSoul, Diary, Gachashop, Fashionweek, FashionAcademy,
                    SkillCard, Club, DesignCraft, DesignReform, DesignUpcycle, DesignJang, Closet,
                    Collection, Friends, Journey, Achievement, DailyMission, SecretLab, Shop, Bingo,
                    JangDiary, inappShop)

// The member's name, or the number as text for a value outside the enum.
std::string LimitedContentsName(eLimitedContents value);
