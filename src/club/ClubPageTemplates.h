#pragma once
// The club pages' template rows: the list, the home, the board and the members
// (club/ClubPageTemplates.cpp, club/ClubMemberTemplates.cpp); the settings, its popups, the
// mascot and the rankings (club/ClubPopupTemplates.cpp); the reward rows and the ticket odds
// (club/ClubRewardTemplates.cpp); the stamp tour (club/ClubTourTemplates.cpp); the raid (club/ClubRaidTemplates.cpp); the club
// journey's popups (club/ClubChapterTemplates.cpp).

#include <vector>

#include "ui/UITemplateList.h"

namespace ClubPageTemplates {

std::vector<UITemplateRow> Rows();
std::vector<UITemplateRow> MemberRows();
std::vector<UITemplateRow> PopupRows();
std::vector<UITemplateRow> RewardRows();
std::vector<UITemplateRow> TourRows();
std::vector<UITemplateRow> RaidRows();
std::vector<UITemplateRow> ChapterRows();

}  // namespace ClubPageTemplates
