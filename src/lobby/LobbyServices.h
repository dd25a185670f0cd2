#pragma once
// What the lobby lends the floors below it: its content hub, its red dots, its where-to-get routes
// and its unlock announcement, each behind the interface on the ui floor that the contents call
// (ui/IContentsMove.h, ui/INewMarks.h, ui/IGetRoutes.h, ui/ContentUnlockNotice.h), and its scene,
// where the login hands over. The start-up calls Register once, after the template list and
// before the first scene load; the tests and benchmarks that set the game up call it in their
// fixtures. Calling it again changes nothing.

namespace LobbyServices {

void Register();

}  // namespace LobbyServices
