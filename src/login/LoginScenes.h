#pragma once
// The start-up scenes: "Intro" and "Login" with their layouts, the templates their parts use,
// and the lobby scene the login ends in. The app and the tests register them before loading
// "Intro".

namespace LoginScenes {

void Register();

}  // namespace LoginScenes
