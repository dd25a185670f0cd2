#pragma once
// The start-up scenes: "Intro" and "Login" with their layouts; the lobby scene the login ends in
// is the lobby's (LobbyServices::Register). The app and the tests register them, after the game's
// templates (app/GameStartup.h) that their parts use, before loading "Intro".

namespace LoginScenes {

void Register();

}  // namespace LoginScenes
