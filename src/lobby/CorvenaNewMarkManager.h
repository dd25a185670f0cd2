#pragma once
// Red-dot flags that pages check before drawing a mark and release after a visit.

#include "core/MonoSingleton.h"

// Keeps the base's hooks: its Init and Clear do nothing.
class CorvenaNewMarkManager : public MonoSingleton<CorvenaNewMarkManager> {};
