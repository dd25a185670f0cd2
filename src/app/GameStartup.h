#pragma once
// The game's start-up list: every registration the game makes before its first scene, each an
// explicit call in a written order, so a static link (which leaves out an object file nothing
// else needs) registers exactly what a shared one does. Nothing registers itself from a static
// object.
//
// - Listen connects every folder's program-wide listeners (the reset's turns, the signals the
//   lower floors announce to the higher ones) and registers the lookups the lower floors reach
//   the higher ones through. It connects once in the program's life: the engine may be made
//   again and again (the tests do), the class-wide signals stay, and a second call leaves the
//   listeners as they are rather than connecting them twice.
// - RegisterTemplates registers every folder's template rows (TemplateRows, in one list: a new
//   subsystem adds its folder's rows there, touching no other folder) with the engine's
//   registry, which goes with the engine: it is called once per engine, and listens first; then
//   the lobby lends the floors below it its services and its scene (lobby/LobbyServices.h).
// - RegisterGame is the app's whole start-up: the listeners, the fonts, the rows, the wear and
//   decoration templates of the content and the login scenes.
//
// Main thread only.

#include <vector>

#include "ui/UITemplateList.h"

namespace GameStartup {

void Listen();

// Every folder's rows, the folders in the list's order.
std::vector<UITemplateRow> TemplateRows();

// False (with an error line naming it) when a row was refused.
bool RegisterTemplates();

void RegisterGame();

}  // namespace GameStartup
