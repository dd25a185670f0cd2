#pragma once
// Puts the request layer behind core/ServerLink.h. Called while the program loads, from the
// network manager's own file: a file that only registers itself is left out of a static link,
// and the floors below would then reach no server at all.

void RegisterNetworkServerLink();
