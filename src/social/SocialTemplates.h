#pragma once
// The templates of the social side: the friends page and its rows, the ranking row.

#include <vector>

class UserProfileCmp;

#include "engine/math.h"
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

inline constexpr const char* kChatSlot = "UI/Components/ChatSlot";
inline constexpr const char* kChatEmoticonSlot = "UI/Components/ChatEmoticonSlot";
inline constexpr const char* kMailBoxItemSlot = "UI/Components/UIMailBoxItemSlot";
inline constexpr const char* kMailBoxBrandSlot = "UI/Components/UIMailBoxBrandSlot";

// A profile thumbnail of `size` at `at` under `parent` (flag, character, frame).
UserProfileCmp* ProfileThumbnail(engine::GameObject* parent, engine::Vec2 at, float size);

// The chat page, its row and the emoticon popups, built in their own file.
std::vector<UITemplateRow> ChatRows();

// The mail box and its rows, built in their own file.
std::vector<UITemplateRow> MailRows();

// Every template of the social side, under its resource path; the game's list takes them in.
std::vector<UITemplateRow> Rows();

}  // namespace SocialTemplates
