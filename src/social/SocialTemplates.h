#pragma once
// The templates of the social side: the friends page and its rows, the ranking row.

#include <vector>

#include "engine/object.h"
#include "ui/UITemplateList.h"

namespace SocialTemplates {

inline constexpr const char* kFriendUserSlot = "UI/Components/FriendUserSlot";
inline constexpr const char* kRankUserSlot = "UI/Components/UIRankUserSlot";
inline constexpr const char* kChatItemSlot = "UI/Components/ChatItemSlot";
inline constexpr const char* kFriendSlot = "UI/Components/FriendSlot";

// The friends page, built in its own file.
engine::GameObject* BuildFriendPage(engine::GameObject* parent);

// The friend-management and friend-request popups and their row, built in their own file.
std::vector<UITemplateRow> FriendPopupRows();

// The profile popups and their tile, built in their own file.
std::vector<UITemplateRow> ProfileRows();

// Every template of the social side, under its resource path; the game's list takes them in.
std::vector<UITemplateRow> Rows();

}  // namespace SocialTemplates
