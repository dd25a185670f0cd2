// The request layer as the floors below it reach it (core/ServerLink.h).

#include "net/NetworkServerLink.h"

#include <functional>
#include <string>
#include <utility>

#include "core/ServerLink.h"
#include "net/NetworkManager.h"
#include "net/eServer.h"
#include "player/DataManager.h"

namespace {

// Holds no manager pointer of its own: every call looks the manager up afresh, so one link object
// stays usable when the manager is destroyed and made again.
class NetworkServerLink final : public ServerLink {
public:
    bool IsLiveServer() const override { return Network().Server() == eServer::LIVE; }
    std::string ApiUriV1() const override { return Network().apiUri_v1; }
    std::string TableUri() const override { return Network().tableUri; }
    std::string AssetUri() const override { return Network().assetUri(); }
    bool HasPendingRequest() const override { return Network().HasPendingRequest(); }
    // Asks IsExist instead of Network(), so the check also works while there is no manager; it
    // then answers false, as it does when networkBlock is unset or its object is inactive in the
    // hierarchy.
    bool IsTouchBlocked() const override {
        const NetworkManager* network = NetworkManager::IsExist();
        return network != nullptr && network->networkBlock &&
               network->networkBlock->ActiveInHierarchy();
    }
    void RequestCommonLogOut() override { Network().RequestCommonLogOut(); }
    void RequestChangeLanguageLogOut(std::function<void()> done) override {
        Network().RequestChangeLanguageLogOut(std::move(done));
    }
    void RequestAssetBundleSize(std::function<void(const AssetBundleSizes&)> done) override {
        // The answer's own results are ignored: the sizes are read from DataManager when the
        // answer arrives, so they must be stored there before this callback runs. An empty done
        // still sends the request.
        Network().RequestAssetBundleSize([done = std::move(done)](const auto& /*results*/) {
            if (done) {
                done(DataManager::Instance().serverAssetbundleSizeDataDic);
            }
        });
    }
    void RequestGetProfile(const std::string& userId,
                           std::function<void(const ParameterArray&)> callback,
                           std::function<void()> onFailed) override {
        Network().RequestGetProfile(userId, std::move(callback), std::move(onFailed));
    }

private:
    static NetworkManager& Network() { return NetworkManager::Instance(); }
};

NetworkServerLink& Link() {
    static NetworkServerLink link;
    return link;
}

}  // namespace

void RegisterNetworkServerLink() {
    // The first function hands out the link in every case; the second gives null while no manager
    // exists, so a caller can test before asking.
    ServerLink::Register(
        []() -> ServerLink& { return Link(); },
        []() -> ServerLink* { return NetworkManager::IsExist() != nullptr ? &Link() : nullptr; });
}
