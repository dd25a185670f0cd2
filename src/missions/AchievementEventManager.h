#pragma once
// The mission hub: copies the server's mission state from every answer and queues completion
// notices.

#include "core/MonoSingleton.h"

// Keeps the base's hooks: its Init and Clear do nothing.
class AchievementEventManager : public MonoSingleton<AchievementEventManager> {};
