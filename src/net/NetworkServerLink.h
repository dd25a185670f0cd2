#pragma once
// Puts the request layer behind core/ServerLink.h (net/NetworkListeners.h calls it at the game's
// start-up).

void RegisterNetworkServerLink();
