#pragma once
// The attribution client's manager: starts the client once per run and sends its events.

#include "core/MonoSingleton.h"

// Keeps the base's hooks: its Init and Clear do nothing.
class AdjustManager : public MonoSingleton<AdjustManager> {};
