#pragma once
// What the feature request tests share: the player-data fixture with a worn outfit at hand, and
// readers of what the stand-in received.

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/TimeManager.h"
#include "player/player_fixture.h"

namespace featuretest {

using nettest::kMina;
using nettest::BodyOf;
using nettest::KeysOf;
using nettest::Results;

class FeatureTest : public playertest::PlayerTest {
protected:
    // The worn outfit: hair and top, every other type present and empty.
    static void WearHairAndTop() {
        DataManager& data = Data();
        data.WearCurrentDicClear();
        data.wearCurrentDic[eWearType::hair] = 10101;
        data.wearCurrentDic[eWearType::top] = 20102;
    }

    // The one request received on `path` (with `method`, when given); a failure when there is
    // not exactly one.
    devserver::HttpRequest Only(std::string_view path, std::string_view method = {}) {
        std::vector<devserver::HttpRequest> received;
        for (devserver::HttpRequest& request : Received(path)) {
            if (method.empty() || request.method == method) {
                received.push_back(std::move(request));
            }
        }
        EXPECT_EQ(received.size(), 1u) << path;
        return received.empty() ? devserver::HttpRequest{} : received.back();
    }

    template <class T>
    static const T& Item(const Results& results, size_t index) {
        static const T kNone{};
        const T* item = results.At<T>(index);
        EXPECT_NE(item, nullptr) << "no item of the type at " << index;
        return item != nullptr ? *item : kNone;
    }

    // The account record's sapphire pools as the stand-in holds Mina's.
    static void HoldMinasSapphires() { Info().SetSapphire(300, 120); }

    static void SetServerTime(const char* text) {
        TimeManager::Instance().StartTimer(*DateTime::ParseExact(text));
    }
};

}  // namespace featuretest
