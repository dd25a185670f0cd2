#pragma once
// The diary's analytics events and the social side's slugs. The diary's events go through the
// analytics manager's stash wrappers as its own mapping methods do (FirebaseLogManager.h); the
// friend and club events are FirebaseLogManager's own methods, built beside these in
// FirebaseLogManagerSocial.cpp.

#include <cstdint>
#include <vector>

#include "player/RewardInfo.h"

namespace SocialAnalytics {

inline constexpr const char* slug_diary = "다이어리";
inline constexpr const char* slug_like = "좋아요";
inline constexpr const char* slug_following = "팔로잉";
inline constexpr const char* slug_like_rating = "좋아요 평가";
inline constexpr const char* slug_received_like = "받은 좋아요";
inline constexpr const char* slug_friend = "친구";
inline constexpr const char* slug_social = "소셜";
inline constexpr const char* slug_sending_heart = "하트 보내기";
inline constexpr const char* slug_club = "클럽";
inline constexpr const char* custom_ability_slug_club_contribution_point = "클럽 기여도";
inline constexpr const char* slug_care_mascot = "마스코트 돌보기";
inline constexpr const char* slug_club_attendance_reward = "클럽 출석체크 보상";
inline constexpr const char* slug_craft_like = "도안 좋아요";
inline constexpr const char* slug_craft_unlike = "도안 좋아요 취소";
inline constexpr const char* slug_attendance_reward = "출석 보상";

// A like given in the diary feed; `completeLikeCount` is the like count of the reward step the
// like reached (0 for none), which also plays that step's quest.
void OnDiaryLike(int completeLikeCount);
// A diary author followed or unfollowed (the id enters no event).
void OnDiaryFollow(std::int64_t userId);
void OnDiaryUnfollow(std::int64_t userId);
// The daily reward for likes given, and a reward for likes received, already applied.
void OnDiaryGetLikeReward(const std::vector<RewardInfo>& rewards);
void OnDiaryGetLikedReward(const std::vector<RewardInfo>& rewards);

}  // namespace SocialAnalytics
