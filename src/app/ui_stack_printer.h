#pragma once
// The page stack as the runner's "screen" shows it above the UI tree: the stack of pages, the
// live page and popup, the shared small-popup slot and the overlays that are up (toast, loading
// indicators, the top bar's touch block, the network block). Empty when no UI manager exists.

#include <string>

namespace app {

std::string PrintUIStack();

}  // namespace app
