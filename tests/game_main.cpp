// The main of every test program that links the game: it starts as the app does, with the
// game's program-wide listeners connected, so the tests see the resets, the notices and the
// lookups the app sees. The templates go with each engine: the fixtures that draw the real pages
// register them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameStartup.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    GameStartup::Listen();
    return RUN_ALL_TESTS();
}
