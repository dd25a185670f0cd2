/*
 * Passes the ui layer's requests on to the network manager through one stateless object. Register
 * hands over the accessor function, not the object, which is built when the accessor first runs.
 */
#include "net/NetworkServices.h"

#include <utility>

#include "net/NetworkManager.h"
#include "ui/IUIRequests.h"

namespace {

// Looks the manager up at every call, so a manager made anew after a reset is the one reached.
class NetworkUIRequests final : public IUIRequests {
public:
    void RequestContentsJoinCheck(int contentsID, Answered callback) override {
        NetworkManager::Instance().RequestContentsJoinCheck(contentsID, std::move(callback));
    }
    void RequestPostDailyMissionProcess(int id, Answered callback) override {
        NetworkManager::Instance().RequestPostDailyMissionProcess(id, std::move(callback));
    }
    void RequestDailyMissionList(Answered callback) override {
        NetworkManager::Instance().RequestDailyMissionList(std::move(callback));
    }
    // The callback comes before the id here and in the delete request, the reverse of the first
    // two requests.
    void RequestPostWearFavorite(Answered callback, int wearId) override {
        NetworkManager::Instance().RequestPostWearFavorite(std::move(callback), wearId);
    }
    void RequestDeleteWearFavorite(Answered callback, int wearId) override {
        NetworkManager::Instance().RequestDeleteWearFavorite(std::move(callback), wearId);
    }
};

IUIRequests& UIRequests() {
    // The static lives until the program ends, so a reference to it stays valid even when the
    // manager behind it is replaced.
    static NetworkUIRequests requests;
    return requests;
}

}  // namespace

namespace NetworkServices {

void Register() {
    IUIRequests::Register(&UIRequests);
}

}  // namespace NetworkServices
