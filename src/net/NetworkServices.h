#pragma once
// What the request layer lends the ui floor below it: the requests of the page stack's services
// and the common popups, behind ui/IUIRequests.h. The start-up calls Register once, beside the
// lobby's services; the tests that set the game up reach it through the same start-up call.
// Calling it again changes nothing.

namespace NetworkServices {

void Register();

}  // namespace NetworkServices
