#pragma once
// The small enumerations the story's pages and widgets share.

// The chapter map's mode; item 0 of the stage info popup's parameters.
enum class eChapterState { Journey = 0, LabyrinthGarden = 1, EventJourney = 2, ClubJourney = 3 };

// The looks of a country entry of the country select page.
enum class eCountrySlotState { Active = 0, Inactive = 1, Lock = 2 };
