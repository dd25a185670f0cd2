/*
 * Translates a side-menu entry into the content it opens, through one switch that lists the pairs
 * by hand. It keeps no state and calls nothing else, so the answer depends on the argument alone.
 */
#include "core/EnumExtension.h"

eContentsType EnumExtension::ContentsType(eSideMenuType type) {
    using Menu = eSideMenuType;
    // The two enums do not always share names: eventdice gives Event_Marble and fashionweekevent
    // gives Event_SuperKWeek. With no default label here, a compiler that warns about unhandled
    // enumerators can point at a new entry that has no case.
    switch (type) {
        case Menu::mailbox:
            return eContentsType::MailBox;
        case Menu::dailymission:
            return eContentsType::DailyMission;
        case Menu::achievement:
            return eContentsType::Achievement;
        case Menu::eventpage:
            return eContentsType::Event_Notice;
        case Menu::bingo:
            return eContentsType::Bingo;
        case Menu::eventexchange:
            return eContentsType::Event_JourneyExchange;
        case Menu::inappshop:
            return eContentsType::InAppShop;
        case Menu::eventluckyshop:
            return eContentsType::Event_LuckyShop;
        case Menu::attend:
            return eContentsType::Attendance;
        case Menu::seasonpass:
            return eContentsType::SeasonPass;
        case Menu::eventquiz:
            return eContentsType::Event_Quiz;
        case Menu::eventdice:
            return eContentsType::Event_Marble;
        case Menu::roulette:
            return eContentsType::Roulette;
        case Menu::fashionweekevent:
            return eContentsType::Event_SuperKWeek;
        case Menu::welcomemission:
            return eContentsType::WelcomeMission;
        case Menu::stylearenaevent:
            return eContentsType::Event_AraneStadium;
        case Menu::Luckyday:
            return eContentsType::Event_LuckyDay;
        case Menu::GuideMission:
            return eContentsType::GuideMission;
        case Menu::ComebackUserEvent:
            return eContentsType::Event_Return;
        case Menu::AnniversaryEvent:
            return eContentsType::Event_SequentialAttendance;
        case Menu::EventRecharge:
            return eContentsType::Event_Recharge;
    }
    // Reached by every value without a case above, including an integer cast to the enum that
    // names no entry.
    return eContentsType::none;
}
