#pragma once
// The network as the core's server link (core/ServerLink.h). Registered when the library loads;
// a program linked against the static library, which drops a file nothing refers to, calls this
// itself as it starts, before anything asks the core for its link.

void RegisterNetworkServerLink();
