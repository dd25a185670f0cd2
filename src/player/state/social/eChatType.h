#pragma once
// The chat kind: the first number of the chat socket's path.

enum class eChatType { lobby = 0, club = 1 };
