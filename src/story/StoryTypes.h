#pragma once
// The small enumerations the story's pages and widgets share.

#include "ui/eChapterState.h"

// The looks of a country entry of the country select page.
enum class eCountrySlotState { Active = 0, Inactive = 1, Lock = 2 };
