#pragma once
// The chapter map's mode; item 0 of the stage info popup's parameters.

enum class eChapterState { Journey = 0, LabyrinthGarden = 1, EventJourney = 2, ClubJourney = 3 };
