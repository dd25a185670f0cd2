#pragma once
// The kinds of scene. The engine scene of each value bears the value's name; End means no scene.

#include <boost/describe/enum.hpp>

enum class eSceneType { Intro = 0, IntroVideo = 1, Login = 2, Opening = 3, MainLobby = 4, End = 5 };
BOOST_DESCRIBE_ENUM(eSceneType, Intro, IntroVideo, Login, Opening, MainLobby, End)
