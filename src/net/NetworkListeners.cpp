#include "net/NetworkListeners.h"

#include "core/GameManager.h"
#include "net/NetworkManager.h"
#include "net/NetworkServerLink.h"

void RegisterNetworkListeners(std::vector<engine::Connection>& kept) {
    RegisterNetworkServerLink();
    // The request layer starts over rather than clearing: the reset leaves it ready to send.
    kept.push_back(GameManager::Resetting(GameManager::eResetTurn::Network).Connect([] {
        if (NetworkManager* network = NetworkManager::IsExist()) {
            network->Init();
        }
    }));
}
